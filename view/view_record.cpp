#include "view/view_record.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/product_variant.h"
#include "model/increment_list.h"
#include "units/unit_factors.h"
#include "view/view_orientation.h"

view_record* current_view = nullptr;

namespace {

// The texts in turn fill one list of at most grid_increment_limit values.
int32_t parse_grid_texts(const char* const* texts, int32_t text_count, double* values)
{
    std::vector<double> list(grid_increment_capacity, 0.0);
    int32_t count = 0;
    for (int32_t t = 0; t < text_count; ++t)
        if (!parse_increments(texts[t], &count, list.data(), grid_increment_limit))
            break;
    std::copy(list.begin(), list.end(), values);
    return count;
}

}  // namespace

void init_view_grid_and_tools(view_record* view)
{
    const drawing_grid_settings& g = drawing_grid_defaults;
    const drawing_snap_settings& snap = drawing_snap_defaults;
    const bool plan_program = product_variant == 0 || product_variant == 3;
    view->grid_shown = 0;
    view->grid_show_as = g.show_as;
    view->grid_plane = plan_program ? 2 : g.plane;
    view->grid_radial = g.radial;
    view->grid_relocate_pending = 0;
    for (int32_t k = 0; k < 3; ++k)
        view->grid_origin[k] = g.origin[k];
    if (product_variant == 0)
        view->grid_origin[1] = 0.0;
    view->grid_skew_angle = g.skew_angle;
    view->grid_start_angle = g.start_angle;
    view->snap_quarter_points = snap.quarter_points;
    view->snap_third_points = snap.third_points;
    view->snap_universal = snap.universal;
    view->snap_plane = product_variant == 0 ? 1 : snap.plane;
    view->snap_increment_1 = snap.increment_1;
    view->snap_increment_2 = snap.increment_2;
    view->snap_location = product_variant == 0 ? 0.0 : snap.location;
    view->marker_shown = view->marker_x = view->marker_y = 0;
    std::memcpy(view->grid_a_text, g.a_text, sizeof view->grid_a_text);
    std::memcpy(view->grid_b_text, g.b_text, sizeof view->grid_b_text);
    std::memcpy(view->grid_angle_text, g.angle_text, sizeof view->grid_angle_text);
    std::memcpy(view->grid_radial_text, g.radial_text, sizeof view->grid_radial_text);
    parse_view_grid_texts(view);

    // 12 inches in the section-dimension unit, as a new wall panel.
    const double thickness = 12.0 / (section_dimension_factor > 0.0 ? section_dimension_factor : 1.0);
    view->plate_tool = plate_tool_settings{};
    view->plate_tool.material_type = 5;
    view->plate_tool.thickness = thickness;
    view->wall_panel_tool = wall_panel_tool_settings{};
    view->wall_panel_tool.material_type = 5;
    view->wall_panel_tool.thickness = thickness;
    std::snprintf(view->plate_prefix, sizeof view->plate_prefix, "P");
    std::snprintf(view->label_prefix_wall, sizeof view->label_prefix_wall, "WP");
}

void parse_view_grid_texts(view_record* view)
{
    const char* a[3] = {view->grid_a_text[0], view->grid_a_text[1], view->grid_a_text[2]};
    const char* b[3] = {view->grid_b_text[0], view->grid_b_text[1], view->grid_b_text[2]};
    view->grid_x_count = parse_grid_texts(a, 3, view->grid_a_increments);
    view->grid_y_count = parse_grid_texts(b, 3, view->grid_b_increments);
    // The start angle is the first station; the increments follow it.
    double angles[grid_increment_capacity];
    const char* angle_text = view->grid_angle_text;
    const int32_t n = parse_grid_texts(&angle_text, 1, angles);
    view->grid_angle_count = n + 1;
    view->grid_angles[0] = view->grid_start_angle;
    std::copy(angles, angles + grid_increment_capacity - 1, view->grid_angles + 1);
    const char* radial_text = view->grid_radial_text;
    view->grid_radius_count = parse_grid_texts(&radial_text, 1, view->grid_radii);
}

void turn_view_azimuth(double* azimuth, double step, double b, double* h1, double* h2)
{
    constexpr double pi = std::numbers::pi;
    *azimuth += step;
    if (*azimuth > 1.9999 * pi)
        *azimuth -= 2.0 * pi;
    else if (*azimuth < 1e-7)
        *azimuth += 2.0 * pi;
    if (b * b > 0.99999) {
        *h1 = *h2 = 0.0;
        view_rotate_increment(step);
        return;
    }
    const double c = std::cos(*azimuth), s = std::sin(*azimuth), r = std::sqrt(1.0 - b * b);
    if (s * s < 1e-6) {
        *h1 = std::copysign(r, c);
        *h2 = 0.0;
    } else if (c * c < 1e-6) {
        *h1 = 0.0;
        *h2 = std::copysign(r, s);
    } else {
        *h2 = std::copysign(std::sqrt((1.0 - b * b) / (c * c / (s * s) + 1.0)), s);
        *h1 = c / s * *h2;
    }
}
