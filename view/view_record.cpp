#include "view/view_record.h"

#include <cstdio>

#include "core/product_variant.h"
#include "units/unit_factors.h"

view_record* current_view = nullptr;

void init_view_grid_and_tools(view_record* view)
{
    view->grid_shown = 0;
    // X-Z, the plan, in the floor and foundation programs; X-Y in the frame programs.
    view->grid_plane = product_variant == 0 || product_variant == 3 ? 2 : 1;
    view->grid_radial = 0;
    view->grid_x_count = 30;
    view->grid_y_count = 30;
    for (int32_t i = 0; i < grid_increment_capacity; ++i) {
        view->grid_a_increments[i] = i < 30 ? 1.0 : 0.0;
        view->grid_b_increments[i] = i < 30 ? 1.0 : 0.0;
        view->grid_angles[i] = 0.0;
        view->grid_radii[i] = 0.0;
    }
    view->grid_start_angle = 0.0;
    view->grid_angle_count = 9;
    view->grid_angles[0] = view->grid_start_angle;
    for (int32_t k = 1; k < 9; ++k)
        view->grid_angles[k] = 22.5;
    view->grid_radius_count = 11;
    view->grid_radii[0] = 10.0;
    for (int32_t m = 1; m < 11; ++m)
        view->grid_radii[m] = 2.0;
    view->grid_origin[0] = view->grid_origin[1] = view->grid_origin[2] = 0.0;
    view->grid_skew_angle = 0.0;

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
