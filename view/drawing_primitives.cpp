#include "view/drawing_primitives.h"

#include <cmath>
#include <numbers>

#include "model/small_geometry.h"
#include "platform/gdi.h"
#include "view/view_pick.h"
#include "view/view_projection.h"
#include "view/view_record.h"
#include "view/view_state.h"

double print_line_scale = 1.0;
int32_t report_to_printer = 0;

namespace {

constexpr double pi = std::numbers::pi;

// Half away from zero.
int32_t round_pixel(double v) { return static_cast<int32_t>(v < 0.0 ? v - 0.5 : v + 0.5); }

struct area {
    int32_t left, top, right, bottom;
};

// The print rectangle while printing, otherwise the whole picture.
area drawing_area()
{
    if (report_to_printer && current_view)
        return {current_view->draw_left, current_view->draw_top, current_view->draw_right,
                current_view->draw_bottom};
    return {0, 0, picture_side - 1, picture_side - 1};
}

bool beyond_one_side(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const area a = drawing_area();
    return (x1 < a.left && x2 < a.left) || (x1 > a.right && x2 > a.right) || (y1 < a.top && y2 < a.top) ||
           (y1 > a.bottom && y2 > a.bottom);
}

int32_t scaled(double size) { return static_cast<int32_t>(size * print_line_scale); }

// A pen or brush selected for one primitive, deselected and deleted on leaving.
class selected_pen {
public:
    selected_pen(HDC dc, int style, int width, COLORREF colour)
        : dc_(dc), pen_(CreatePen(style, width, colour)), old_(SelectObject(dc, pen_))
    {
    }
    ~selected_pen()
    {
        SelectObject(dc_, old_);
        DeleteObject(pen_);
    }
    selected_pen(const selected_pen&) = delete;
    selected_pen& operator=(const selected_pen&) = delete;

private:
    HDC dc_;
    HPEN pen_;
    HGDIOBJ old_;
};

class selected_brush {
public:
    selected_brush(HDC dc, COLORREF colour)
        : dc_(dc), brush_(CreateSolidBrush(colour)), old_(SelectObject(dc, brush_))
    {
    }
    ~selected_brush()
    {
        SelectObject(dc_, old_);
        DeleteObject(brush_);
    }
    selected_brush(const selected_brush&) = delete;
    selected_brush& operator=(const selected_brush&) = delete;

private:
    HDC dc_;
    HBRUSH brush_;
    HGDIOBJ old_;
};

void line(HDC dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

void filled_triangle(HDC dc, const POINT points[3], COLORREF colour)
{
    selected_pen pen(dc, PS_SOLID, 0, colour);
    selected_brush brush(dc, colour);
    Polygon(dc, points, 3);
}

bool inside(int32_t x, int32_t y, int32_t left, int32_t right, int32_t top, int32_t bottom)
{
    return x >= left && x <= right && y >= top && y <= bottom;
}

}  // namespace

void draw_view_line(HDC dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, COLORREF colour, int32_t width)
{
    if ((x1 == x2 && y1 == y2) || beyond_one_side(x1, y1, x2, y2))
        return;
    selected_pen pen(dc, width < 0 ? PS_DASH : PS_SOLID, width < 0 ? 0 : scaled(width), colour);
    line(dc, x1, y1, x2, y2);
}

void draw_clipped_line(HDC dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, COLORREF colour)
{
    if (beyond_one_side(x1, y1, x2, y2))
        return;
    selected_pen pen(dc, PS_SOLID, scaled(3), colour);
    line(dc, x1, y1, x2, y2);
}

void draw_dashed_line(HDC dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, COLORREF colour, int32_t width,
                      int32_t dashed)
{
    if ((x1 < 0 && x2 < 0) || (y1 < 0 && y2 < 0))
        return;
    selected_pen pen(dc, PS_SOLID, scaled(width), colour);
    if (!dashed) {
        line(dc, x1, y1, x2, y2);
        return;
    }
    const double dx = (x2 - x1) / 11.0, dy = (y2 - y1) / 11.0;
    for (int32_t part = 0; part <= 10; part += 2)
        line(dc, round_pixel(x1 + part * dx), round_pixel(y1 + part * dy), round_pixel(x1 + (part + 1) * dx),
             round_pixel(y1 + (part + 1) * dy));
}

void draw_circle_marker(HDC dc, int32_t x, int32_t y, int32_t r, COLORREF colour, int32_t filled, int32_t width)
{
    selected_pen pen(dc, PS_SOLID, width, colour);
    selected_brush brush(dc, colour);
    if (filled)
        Ellipse(dc, x - r, y - r, x + r, y + r);
    else
        Arc(dc, x - r, y - r, x + r, y + r, x - r, y - r, x - r, y - r);
}

void draw_xor_marker(HDC dc, int32_t x, int32_t y)
{
    SetROP2(dc, R2_NOTXORPEN);
    draw_circle_marker(dc, x, y, 5, 0x0000FF, 1, 0);
}

void clip_view_segment(double x1, double y1, double x2, double y2, int32_t* out_x1, int32_t* out_y1,
                       int32_t* out_x2, int32_t* out_y2, int32_t* hidden)
{
    constexpr double far_out = 32000.0;
    // Rounded in doubles first: a far end must not overflow the integer before it is pulled in.
    auto clamp_round = [](double v) {
        const double r = v < 0.0 ? v - 0.5 : v + 0.5;
        return static_cast<int32_t>(std::fmax(-2.0e9, std::fmin(2.0e9, std::trunc(r))));
    };
    *out_x1 = clamp_round(x1), *out_y1 = clamp_round(y1), *out_x2 = clamp_round(x2), *out_y2 = clamp_round(y2);
    *hidden = 0;
    const area a = drawing_area();
    if ((x1 < a.left && x2 < a.left) || (x1 > a.right && x2 > a.right) || (y1 < a.top && y2 < a.top) ||
        (y1 > a.bottom && y2 > a.bottom)) {
        *hidden = 1;
        return;
    }
    const bool first_far = std::fabs(x1) > far_out || std::fabs(y1) > far_out;
    const bool second_far = std::fabs(x2) > far_out || std::fabs(y2) > far_out;
    if (!first_far && !second_far)
        return;
    if (first_far && second_far) {
        *hidden = 1;
        return;
    }
    double d[3] = {x2 - x1, y2 - y1, 0.0};
    normalize_vector(d);
    const double reach = a.right + a.bottom;
    if (first_far) {
        *out_x1 = round_pixel(x2 - reach * d[0]);
        *out_y1 = round_pixel(y2 - reach * d[1]);
    } else {
        *out_x2 = round_pixel(x1 + reach * d[0]);
        *out_y2 = round_pixel(y1 + reach * d[1]);
    }
}

void draw_force_arrow(HDC dc, const double direction[3], const double tip[3], double value, double scale,
                      int32_t tip_x, int32_t tip_y, int32_t filled, int32_t* tail_x, int32_t* tail_y,
                      int32_t* quadrant, COLORREF colour, int32_t clip_left, int32_t clip_right, int32_t clip_top,
                      int32_t clip_bottom, double reference_x, double reference_y, int32_t origin_x,
                      int32_t origin_y, double zoom)
{
    const bool visible = inside(tip_x, tip_y, clip_left, clip_right, clip_top, clip_bottom);
    const double length = value * scale;
    double u = 0.0, w = 0.0, depth = 0.0;
    world_to_screen(tip[0] - length * direction[0], tip[1] - length * direction[1], tip[2] - length * direction[2],
                    &u, &w, &depth);
    *tail_x = round_pixel((u - reference_x) * zoom + origin_x);
    *tail_y = round_pixel(zoom * (w - reference_y) + origin_y);
    const double dx = *tail_x - tip_x, dy = -(*tail_y - tip_y);
    const double n2 = dx * dx + dy * dy;
    if (n2 <= 1.0) {
        // Seen end-on: a dot, ringed when filled.
        const double view_scale = current_view ? current_view->scale : 1.0;
        const int32_t k = static_cast<int32_t>(std::fabs(view_scale * length / 6.0) + 0.49999);
        if (visible) {
            if (filled)
                draw_circle_marker(dc, tip_x, tip_y, k, colour, 0, 1);
            draw_circle_marker(dc, tip_x, tip_y, report_to_printer ? scaled(2) : 2, colour, 1, 0);
        }
        *tail_x = filled ? tip_x + k : tip_x;
        *tail_y = filled ? tip_y - k : tip_y;
        *quadrant = 1;
        return;
    }
    const double n = std::sqrt(n2);
    const double c = std::fmax(-0.9999999, std::fmin(0.9999999, dx / n));
    const double s = std::fmax(-0.9999999, std::fmin(0.9999999, dy / n));
    double angle = 0.0;
    int32_t q = 1;
    if (c >= 0 && s >= 0)
        angle = std::asin(s), q = 1;
    if (c <= 0 && s >= 0)
        angle = std::acos(c), q = 2;
    if (c <= 0 && s <= 0)
        angle = pi - std::asin(s), q = 3;
    if (c >= 0 && s <= 0)
        angle = std::asin(s) + 2.0 * pi, q = 4;
    *quadrant = q;
    const double head = 0.3 * n;
    const POINT points[3] = {
        {tip_x, tip_y},
        {tip_x + round_pixel(head * std::cos(angle - 0.393)), tip_y - round_pixel(head * std::sin(angle - 0.393))},
        {tip_x + round_pixel(head * std::cos(angle + 0.393)), tip_y - round_pixel(head * std::sin(angle + 0.393))},
    };
    for (const POINT& p : points)
        if (!inside(p.x, p.y, clip_left, clip_right, clip_top, clip_bottom))
            return;
    if (filled) {
        filled_triangle(dc, points, colour);
        draw_view_line(dc, tip_x, tip_y, *tail_x, *tail_y, colour, 0);
    } else {
        draw_view_line(dc, tip_x, tip_y, points[1].x, points[1].y, colour, 0);
        draw_view_line(dc, tip_x, tip_y, points[2].x, points[2].y, colour, 0);
        draw_view_line(dc, tip_x, tip_y, *tail_x, *tail_y, colour, 0);
    }
}

void draw_moment_arc(HDC dc, int32_t cx, int32_t cy, double radius, const double u[3], const double v[3],
                     COLORREF colour, int32_t sense, int32_t* label_x, int32_t* label_y)
{
    static constexpr double arc[17][2] = {
        {-0.7071, 0.7071},  {-0.3827, 0.9239}, {0.0, 1.0},      {0.3827, 0.9239},  {0.7071, 0.7071},
        {0.9239, 0.3827},   {1.0, 0.0},        {0.9239, -0.3827}, {0.7071, -0.7071}, {0.3827, -0.9239},
        {0.0, -1.0},        {-0.3827, -0.9239}, {-0.7071, -0.7071}, {-0.7071, 1.2929}, {0.0, 0.7071},
        {-0.7071, -1.2929}, {0.0, -0.7071},
    };
    if (!current_view)
        return;
    const view_record& view = *current_view;
    if (!inside(cx, cy, view.draw_left, view.draw_right, view.draw_top, view.draw_bottom))
        return;
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    const int32_t text_height = metrics.tmHeight + metrics.tmExternalLeading;
    POINT p[17];
    for (int32_t k = 0; k < 17; ++k) {
        double m[3];
        for (int32_t c = 0; c < 3; ++c)
            m[c] = radius * (arc[k][0] * u[c] + arc[k][1] * v[c]);
        double x = 0.0, y = 0.0, depth = 0.0;
        world_to_screen(m[0], m[1], m[2], &x, &y, &depth);
        // As a vector about the centre: the picture pixel less the origin's.
        p[k].x = view.extent_pixel_x + round_pixel((x - view.extent_x_min) * view.scale) - view.origin_pixel_x + cx;
        p[k].y = view.extent_pixel_y + round_pixel((y - view.extent_y_min) * view.scale) - view.origin_pixel_y + cy;
    }
    int32_t top = view.draw_bottom;
    for (int32_t k = 0; k < 12; ++k)
        draw_view_line(dc, p[k].x, p[k].y, p[k + 1].x, p[k + 1].y, colour, 0);
    for (int32_t k = 0; k < 12; ++k)
        if (p[k].y < top)
            top = p[k].y;
    const POINT head[3] = {sense == 2 ? p[12] : p[0], sense == 2 ? p[15] : p[13], sense == 2 ? p[16] : p[14]};
    filled_triangle(dc, head, colour);
    *label_x = p[2].x;
    *label_y = top - text_height;
}

int32_t model_to_client(double x, double y, double z, int32_t cursor_x, int32_t cursor_y, int32_t* out_x,
                        int32_t* out_y)
{
    *out_x = *out_y = 0;
    if (!current_view)
        return 0;
    const view_record& view = *current_view;
    double px = 0.0, py = 0.0, depth = 0.0;
    view_picture_pixel(view, x, y, z, &px, &py, &depth);
    *out_x = static_cast<int32_t>(px) - view.blit_x;
    *out_y = static_cast<int32_t>(py) - view.blit_y;
    if (*out_x < view.draw_left || *out_x > view.draw_right || *out_y < view.draw_top || *out_y > view.draw_bottom)
        return 0;
    const double dx = *out_x - cursor_x, dy = *out_y - cursor_y;
    return static_cast<int32_t>(std::sqrt(dx * dx + dy * dy)) <= pick_radius ? 1 : 0;
}

void plan_direction_angle(double* angle, double x, double y)
{
    const double n = std::sqrt(x * x + y * y);
    if (n * n <= 1e-6)
        return;
    const double c = x / n, s = y / n;
    const double a = c < -0.9999999 ? pi : c > 0.9999999 ? 0.0 : std::acos(c);
    const double b = s < -0.9999999 ? -pi / 2 : s > 0.9999999 ? pi / 2 : std::asin(s);
    if (c >= 0 && s >= 0)
        *angle = b;
    else if (c <= 0)
        *angle = s >= 0 ? a : pi - b;
    else
        *angle = b + 2.0 * pi;
}

void rotate_about_global_axis(int32_t axis, double x, double y, double z, double angle, double* out_x,
                              double* out_y, double* out_z)
{
    const double t = angle * pi / 180.0;
    const double c = std::cos(t), s = std::sin(t);
    switch (axis) {
    case 1: *out_x = x * c - y * s, *out_y = x * s + y * c, *out_z = z; break;
    case 2: *out_z = z * c - x * s, *out_x = z * s + x * c, *out_y = y; break;
    case 3: *out_y = y * c - z * s, *out_z = y * s + z * c, *out_x = x; break;
    default: break;
    }
}
