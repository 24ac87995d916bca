#include "view/view_navigation.h"

#include <cmath>
#include <utility>

#include "core/product_variant.h"
#include "view/view_orientation.h"
#include "view/view_projection.h"
#include "view/view_record.h"
#include "view/view_state.h"

namespace {

constexpr double pi = 3.14159265358979323846;

int32_t round_half_away(double value)
{
    return static_cast<int32_t>(value < 0.0 ? std::ceil(value - 0.5) : std::floor(value + 0.5));
}

}  // namespace

void pan_by_drag(view_record& v, int32_t dx, int32_t dy, int32_t* sx, int32_t* sy)
{
    const double old_x = v.pan_x, old_y = v.pan_y;
    v.pan_x += dx / v.scale;
    v.pan_y += dy / v.scale;
    *sx = round_half_away(v.scale * v.pan_x - v.scale * old_x);
    *sy = round_half_away(v.scale * v.pan_y - v.scale * old_y);
    v.blit_x -= *sx;
    v.blit_y -= *sy;
}

bool window_leaves_picture(const view_record& v)
{
    return v.blit_x < picture_margin || v.blit_y < picture_margin ||
           picture_side - picture_margin < v.draw_right + v.blit_x - v.draw_left + 1 ||
           picture_side - picture_margin < v.draw_bottom + v.blit_y - v.draw_top + 1;
}

void centre_window_in_picture(view_record& v)
{
    v.blit_x = (picture_side - (v.draw_right - v.draw_left + 1)) / 2;
    v.blit_y = (picture_side - (v.draw_bottom - v.draw_top + 1)) / 2;
}

void set_rotate_rates(view_record& v, bool have_box, int32_t box_width, int32_t box_height)
{
    const bool flat = box_width <= 1 || box_height <= 1;
    if (!have_box || product_variant == 3 || flat) {
        v.rotate_rate_x = v.rotate_rate_y = v.rotation_increment / 10.0;
        return;
    }
    v.rotate_rate_x = pi / box_width;
    v.rotate_rate_y = pi / box_height;
}

int32_t choose_rotate_axis(const double c[3])
{
    if (c[0] <= c[1] && c[2] >= c[0])
        return 1;
    if (c[0] >= c[1] && c[2] >= c[1])
        return 2;
    return 3;
}

bool rotate_by_drag(int32_t dx, int32_t dy)
{
    if (!current_view)
        return false;
    view_record& v = *current_view;
    if (std::abs(dx) < 3 && std::abs(dy) < 3)
        return false;
    double ou, ow, od;
    world_to_screen(0.0, 0.0, 0.0, &ou, &ow, &od);
    double a[3][2];
    for (int32_t k = 0; k < 3; ++k) {
        double p[3] = {0.0, 0.0, 0.0};
        p[k] = 10.0;
        double u, w, d;
        world_to_screen(p[0], p[1], p[2], &u, &w, &d);
        a[k][0] = u - ou;
        a[k][1] = w - ow;
    }
    const double length = std::sqrt(double(dx) * dx + double(dy) * dy);
    const double d[2] = {dx / length, dy / length};
    double c[3];
    for (int32_t k = 0; k < 3; ++k) {
        const double m = std::sqrt(a[k][0] * a[k][0] + a[k][1] * a[k][1]);
        if (m > 1e-5) {
            a[k][0] /= m;
            a[k][1] /= m;
            c[k] = std::fabs(a[k][0] * d[0] + a[k][1] * d[1]);
        } else {
            c[k] = 2.0;
        }
    }
    if (v.rotate_axis == 0)
        v.rotate_axis = choose_rotate_axis(c);
    const double* axis = a[v.rotate_axis - 1];
    const double cross = d[0] * axis[1] - d[1] * axis[0];
    const double sign = cross > 0.0 ? 1.0 : (cross < 0.0 ? -1.0 : 0.0);
    const double angle =
        std::sqrt(std::pow(dx * v.rotate_rate_x, 2) + std::pow(dy * v.rotate_rate_y, 2)) * sign;
    rotate_view_about_axis(v.rotate_axis, angle);
    return true;
}

bool zoom_to_box(view_record& v, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const int32_t w = right - left, h = bottom - top;
    if (w <= 2 || h <= 2)
        return false;
    const int32_t cx = v.draw_left + (v.draw_right - v.draw_left) / 2;
    const int32_t cy = v.draw_top + (v.draw_bottom - v.draw_top) / 2;
    v.pan_x += (cx - (left + w / 2)) / v.scale;
    v.pan_y += (cy - (top + h / 2)) / v.scale;
    const double fx = double(v.draw_right - v.draw_left) / w;
    const double fy = double(v.draw_bottom - v.draw_top) / h;
    v.scale *= fx < fy ? fx : fy;
    return true;
}
