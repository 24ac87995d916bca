#include "view/view_projection.h"

#include "core/number_format.h"
#include "platform/gdi.h"
#include "settings/global_params.h"
#include "view/view_record.h"

HPEN tool_pen_a = nullptr;
HPEN tool_pen_b = nullptr;
HPEN tool_pen_c = nullptr;

namespace {

double push(double value)
{
    round_for_int(&value);
    return value;
}

double near_depth(const view_record& view)
{
    return near_plane_share * view.eye_distance;
}

}  // namespace

void project_view_point(const view_record& v, double x, double y, double z, double* u, double* w, double* depth)
{
    const double A = v.azim_sin, B = v.azim_cos, C = v.elev_sin, D = v.elev_cos, E = v.eye_distance;
    double u0 = x * B - y * A;
    const double s = x * A + y * B;
    double w0 = z * D - s * C;
    const double d = E - (s * D + z * C);
    if (!v.orthographic && E != 0.0) {
        // A point at or behind the eye is held at the near plane instead of dividing by its depth.
        const double ratio = (d > near_depth(v) ? d : near_depth(v)) / E;
        u0 /= ratio;
        w0 /= ratio;
    }
    const double p = v.upright_cos * w0 - v.upright_sin * u0;
    const double q = v.upright_sin * w0 + v.upright_cos * u0;
    *u = v.roll_sin * p + v.roll_cos * q;
    *w = v.roll_cos * p - v.roll_sin * q;
    *depth = d;
}

void view_point_to_world(const view_record& v, double u, double w, double depth, double* x, double* y, double* z)
{
    const double A = v.azim_sin, B = v.azim_cos, C = v.elev_sin, D = v.elev_cos, E = v.eye_distance;
    const double P = u * v.roll_cos - w * v.roll_sin;
    const double Q = u * v.roll_sin + w * v.roll_cos;
    double U = P * v.upright_cos - Q * v.upright_sin;
    double W = P * v.upright_sin + Q * v.upright_cos;
    if (!v.orthographic && E != 0.0) {
        U *= depth / E;
        W *= depth / E;
    }
    const double e = depth - E;
    *x = U * B - W * A * C - e * A * D;
    *y = -U * A - W * B * C - e * B * D;
    *z = W * D - e * C;
}

bool view_depth_visible(const view_record& view, double depth)
{
    return view.orthographic || depth > near_depth(view);
}

bool clip_segment_to_near_plane(const view_record& view, double a[3], double b[3])
{
    if (view.orthographic)
        return true;
    double u, w, da, db;
    project_view_point(view, a[0], a[1], a[2], &u, &w, &da);
    project_view_point(view, b[0], b[1], b[2], &u, &w, &db);
    // Cut a little in front of the near plane so the cut end itself stays visible.
    const double limit = 2.0 * near_depth(view);
    const bool a_in = da > limit, b_in = db > limit;
    if (a_in && b_in)
        return true;
    if (!a_in && !b_in)
        return false;
    double* behind = a_in ? b : a;
    const double d_front = a_in ? da : db, d_behind = a_in ? db : da;
    const double t = (d_front - limit) / (d_front - d_behind);
    const double* front = a_in ? a : b;
    for (int i = 0; i < 3; ++i)
        behind[i] = front[i] + t * (behind[i] - front[i]);
    return true;
}

void view_picture_pixel(const view_record& view, double x, double y, double z, double* px, double* py,
                        double* depth)
{
    double u, w;
    project_view_point(view, x, y, z, &u, &w, depth);
    *px = view.extent_pixel_x + push((u - view.extent_x_min) * view.scale);
    *py = view.extent_pixel_y + push((w - view.extent_y_min) * view.scale);
}

void world_to_screen(double x, double y, double z, double* u, double* w, double* depth)
{
    if (!current_view) {
        *u = *w = *depth = 0.0;
        return;
    }
    project_view_point(*current_view, x, y, z, u, w, depth);
}

void view_to_world(double u, double w, double depth, double* x, double* y, double* z)
{
    if (!current_view) {
        *x = *y = *z = 0.0;
        return;
    }
    view_point_to_world(*current_view, u, w, depth, x, y, z);
}

void screen_to_world(double px, double py, double depth, double* x, double* y, double* z)
{
    if (!current_view || current_view->scale == 0.0) {
        *x = *y = *z = 0.0;
        return;
    }
    const view_record& v = *current_view;
    const double u = (v.blit_x + px - v.extent_pixel_x) / v.scale + v.extent_x_min;
    const double w = (v.blit_y + py - v.extent_pixel_y) / v.scale + v.extent_y_min;
    view_point_to_world(v, u, w, depth, x, y, z);
}

void world_to_client(double x, double y, double z, double* px, double* py)
{
    if (!current_view) {
        *px = *py = 0.0;
        return;
    }
    double depth;
    view_picture_pixel(*current_view, x, y, z, px, py, &depth);
    *px -= current_view->blit_x;
    *py -= current_view->blit_y;
}

void extended_line_ends(HWND, int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy,
                        int32_t* p1x, int32_t* p1y, int32_t* p2x, int32_t* p2y)
{
    *p1x = cx + 3000 * (ax - bx);
    *p1y = cy + 3000 * (ay - by);
    *p2x = cx + 3000 * (bx - ax);
    *p2y = cy + 3000 * (by - ay);
}

void select_tool_pens()
{
    struct pen_set {
        HPEN a, b, c;
    };
    static pen_set on_white = {CreatePen(PS_SOLID, 1, RGB(0, 0, 255)), CreatePen(PS_SOLID, 1, RGB(255, 0, 255)),
                               CreatePen(PS_SOLID, 1, RGB(255, 0, 0))};
    static pen_set on_black = {CreatePen(PS_SOLID, 1, RGB(204, 102, 0)), CreatePen(PS_SOLID, 1, RGB(0, 128, 0)),
                               CreatePen(PS_SOLID, 1, RGB(0, 128, 128))};
    const pen_set& set = current_view && current_view->display_options.black_background == 1 ? on_black : on_white;
    tool_pen_a = set.a;
    tool_pen_b = set.b;
    tool_pen_c = set.c;
}

namespace {

// +1 when the vector points up the vertical axis, -1 down, 0 otherwise.
int32_t along_vertical(const double v[3])
{
    const int32_t k = global_params.vertical_axis - 1;
    for (int32_t i = 0; i < 3; ++i)
        if (i != k && !(v[i] > -0.001 && v[i] < 0.001))
            return 0;
    if (v[k] > 0.999 && v[k] < 1.001)
        return 1;
    if (v[k] > -1.001 && v[k] < -0.999)
        return -1;
    return 0;
}

}  // namespace

int32_t is_axis_aligned_orientation(const double[3], const double y_axis[3], const double z_axis[3])
{
    if (global_params.vertical_axis < 1 || global_params.vertical_axis > 3)
        return 0;
    int32_t code = 0;
    const int32_t y = along_vertical(y_axis), z = along_vertical(z_axis);
    if (y == 1) code = 1;
    if (y == -1) code = 2;
    if (z == 1) code = 3;
    if (z == -1) code = 4;
    return code;
}
