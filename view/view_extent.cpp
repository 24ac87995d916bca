#include "view/view_extent.h"

#include <vector>

#include "core/number_format.h"
#include "core/product_variant.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/floor_tables.h"
#include "model/frame_tables.h"
#include "model/drawing_grids.h"
#include "model/pile_cap_geometry.h"
#include "model/wall_tables.h"
#include "settings/global_params.h"
#include "floor/floor_plans.h"
#include "units/unit_factors.h"
#include "walls/wall_floor_joints.h"
#include "view/drawing_grid_points.h"
#include "view/floor_story_height.h"
#include "view/view_projection.h"
#include "view/view_record.h"

namespace {

constexpr int32_t variant_floor = 0;
constexpr int32_t variant_foundation = 3;
constexpr double pile_stub_inches = 36.0;
constexpr double short_column_inches = 48.0;
constexpr int32_t columns_full_length = 4;  // bit of the floor member options

double push(double value)
{
    round_for_int(&value);
    return value;
}

double inches_to_length(double inches)
{
    return length_unit_factor > 0.0 ? inches / length_unit_factor : inches;
}

double dimension_to_length(double value)
{
    return inches_to_length(value * section_dimension_factor);
}

void gather_foundation(extent_gather& g)
{
    for (int32_t i = 0; i < fnd_point_count; ++i)
        g.add(fnd_points[i].x, 0.0, fnd_points[i].z);
    g.started = true;  // with no points the extents stay 0 and the later lists widen from there
    for (int32_t i = 0; i < fnd_point_support_count; ++i) {
        const fnd_point_support& support = fnd_point_supports[i];
        if (support.point < 1 || support.point > fnd_point_count)
            continue;
        const fnd_point& p = fnd_points[support.point - 1];
        const int32_t code = support.definition;
        const int32_t piles_from = fnd_footing_def_count, caps_from = fnd_footing_def_count + fnd_pile_def_count;
        if (code < piles_from)
            continue;
        if (code < caps_from) {
            g.add(p.x, -inches_to_length(pile_stub_inches), p.z);
            continue;
        }
        const int32_t def = code - caps_from;
        if (def >= fnd_pilecap_def_count)
            continue;
        const pile_cap_def& cap = fnd_pilecap_defs[def];
        g.add(p.x, -inches_to_length(cap.thickness * section_dimension_factor + pile_stub_inches), p.z);
        g.add(p.x, dimension_to_length(cap.ped_height), p.z);
        std::vector<double> corner_z(45), corner_x(45);
        double length_z, length_x, tip_cut, back_cut;
        int32_t corners = 0, piles = 0;
        pile_cap_geometry(def, support.point, i, corner_z.data(), corner_x.data(), &length_z, &length_x, &tip_cut,
                          &back_cut, &corners, nullptr, nullptr, &piles, 0);
        for (int32_t k = 0; k < corners && k < 45; ++k)
            g.add(corner_x[k], 0.0, corner_z[k]);
    }
    for (int32_t i = 0; i < fnd_pedestal_count; ++i) {
        const fnd_pedestal& ped = fnd_pedestals[i];
        if (ped.point < 1 || ped.point > fnd_point_count)
            continue;
        const fnd_point& p = fnd_points[ped.point - 1];
        g.add(p.x, dimension_to_length(ped.height), p.z);
    }
}

void gather_floor(extent_gather& g, const view_record& view)
{
    const int32_t floor_index = view.floor_index;
    const int32_t floors = floor_count < floor_table_capacity ? floor_count : floor_table_capacity;
    if (floor_index < 0 || floors <= 0)
        return;
    auto add_points = [&](const floor_plan& plan, double y) {
        for (int32_t k = 0; k < plan.point_count && k < floor_point_capacity; ++k)
            g.add(plan.points[k].x, y, plan.points[k].z);
    };
    // Columns reach down from the floor to the one below.
    auto add_columns = [&](const floor_plan& plan, double y) {
        for (int32_t c = 0; c < plan.column_count && c < floor_column_capacity; ++c)
            if (const floor_point* p = column_plan_point(plan, plan.columns[c]))
                g.add(p->x, y, p->z);
    };
    // A wall panel's two end points on floor f (frame-program panels have none there).
    auto add_wall_ends = [&](int32_t panel, int32_t f, double y) {
        if (f < 0 || f >= floors || !floor_plan_table[f])
            return;
        const floor_plan& plan = *floor_plan_table[f];
        int32_t ends[2] = {-1, -1};
        if (!wall_panel_floor_joints(panel, f, &ends[0], &ends[1]))
            return;
        for (int32_t n : ends)
            if (n >= 1 && n <= plan.point_count && n <= floor_point_capacity)
                g.add(plan.points[n - 1].x, y, plan.points[n - 1].z);
    };
    const int32_t panels = wallPanel ? wall_panel_count : 0;
    if (floor_index < floors) {
        const floor_plan* plan = floor_plan_table[floor_index];
        if (!plan)
            return;
        add_points(*plan, 0.0);
        g.started = true;
        const double h = (view.display_options.floor_option_f & columns_full_length)
                             ? floor_elevation_info(floor_index)
                             : inches_to_length(short_column_inches);
        add_columns(*plan, -h);
        // The walls reach down as the columns do, from the floor's points at 0.
        for (int32_t k = 0; k < panels; ++k)
            add_wall_ends(k, floor_index, -h);
        return;
    }
    for (int32_t f = 0; f < floors; ++f)
        if (floor_plan_table[f] && !floor_plan_table[f]->inactive && floor_plan_table[f]->point_count > 0)
            add_points(*floor_plan_table[f], floor_plan_table[f]->elevation);
    g.started = true;
    for (int32_t f = 0; f < floors; ++f)
        if (floor_plan_table[f] && !floor_plan_table[f]->inactive && floor_plan_table[f]->point_count > 0)
            add_columns(*floor_plan_table[f], floor_plan_table[f]->elevation - floor_elevation_info(f));
    for (int32_t k = 0; k < panels; ++k) {
        const wall_panel_record& panel = wallPanel[k];
        const int32_t bottom = panel.bottom_floor_index, top = panel.top_floor_index;
        if (bottom >= 0 && bottom < floors && floor_plan_table[bottom])
            add_wall_ends(k, bottom, floor_plan_table[bottom]->elevation);
        if (top >= 0 && top < floors && floor_plan_table[top])
            add_wall_ends(k, top, floor_plan_table[top]->elevation - floor_elevation_info(top));
    }
}

// The four corners of the project grid, when it is shown and has lines both ways.
void gather_project_grid(extent_gather& g, const view_record& view)
{
    const int32_t verticals = pg_v_count < grid_line_capacity ? pg_v_count : grid_line_capacity;
    const int32_t horizontals = pg_h_count < grid_line_capacity ? pg_h_count : grid_line_capacity;
    if (!(view.display_options.project_grid & 1) || verticals <= 1 || horizontals <= 1)
        return;
    if (g.count == 0)
        g.started = false;  // nothing projected yet: the first corner sets the extents
    const double e = project_grid_elevation;
    const int32_t corners[4][2] = {{0, 0}, {0, horizontals - 1}, {verticals - 1, horizontals - 1}, {verticals - 1, 0}};
    for (const auto& c : corners) {
        const double a = pg_v_location[c[0]], b = pg_h_location[c[1]];
        if (product_variant == variant_floor) {
            g.add(a, 0.0, b);
            continue;
        }
        switch (global_params.vertical_axis) {
        case 1: g.add(e, b, a); break;
        case 2: g.add(a, e, b); break;
        case 3: g.add(b, a, e); break;
        }
    }
}

}  // namespace

void extent_gather::add(double x, double y, double z)
{
    double u, w, depth;
    project_view_point(*view, x, y, z, &u, &w, &depth);
    if (!view_depth_visible(*view, depth))
        return;  // at or behind the eye: perspective cannot place it
    ++count;
    if (!started) {
        view->extent_x_min = view->extent_x_max = u;
        view->extent_y_min = view->extent_y_max = w;
        view->extent_depth_min = view->extent_depth_max = depth;
        started = true;
        return;
    }
    if (u > view->extent_x_max) view->extent_x_max = u;
    if (u < view->extent_x_min) view->extent_x_min = u;
    if (w > view->extent_y_max) view->extent_y_max = w;
    if (w < view->extent_y_min) view->extent_y_min = w;
    if (depth > view->extent_depth_max) view->extent_depth_max = depth;
    if (depth < view->extent_depth_min) view->extent_depth_min = depth;
}

void place_view_extent(view_record& v, int32_t fit, double zoom_factor)
{
    const double x_span = v.extent_x_max - v.extent_x_min, y_span = v.extent_y_max - v.extent_y_min;
    const double width = v.draw_right - v.draw_left + 1, height = v.draw_bottom - v.draw_top + 1;
    const double fx = x_span * x_span > 1e-8 ? width / x_span : -1.0;
    const double fy = y_span * y_span > 1e-8 ? height / y_span : -1.0;
    if (fit == 1) {
        double scale = 1.0;
        if (fx > 0.0)
            scale = fx;
        if (fy > 0.0 && (fx < 0.0 || fy < fx))
            scale = fy;
        v.scale = scale * 0.75 * zoom_factor;
        v.fit_scale = v.scale;
    }
    const int32_t hx = static_cast<int32_t>(push((width - x_span * v.scale) * 0.5));
    const int32_t hy = static_cast<int32_t>(push((height - y_span * v.scale) * 0.5));
    v.extent_pixel_x = static_cast<int32_t>(hx + push(v.scale * v.pan_x)) + v.draw_left + v.blit_x;
    v.extent_pixel_y = static_cast<int32_t>(hy + push(v.scale * v.pan_y)) + v.draw_top + v.blit_y;
    const double depth_span = v.extent_depth_max - v.extent_depth_min;
    v.eye_distance_max = 50.0 * depth_span;
    v.eye_distance_min = 1.5 * depth_span;

    double u, w, depth;
    project_view_point(v, 0.0, 0.0, 0.0, &u, &w, &depth);
    v.origin_pixel_x = static_cast<int32_t>(v.extent_pixel_x + push((u - v.extent_x_min) * v.scale));
    v.origin_pixel_y = static_cast<int32_t>(v.extent_pixel_y + push((w - v.extent_y_min) * v.scale));

    double px, py;
    view_picture_pixel(v, v.last_pick_x, v.last_pick_y, v.last_pick_z, &px, &py, &depth);
    v.rubber_anchor_x = v.rubber_end_x = static_cast<int32_t>(push(px) - v.blit_x);
    v.rubber_anchor_y = v.rubber_end_y = static_cast<int32_t>(push(py) - v.blit_y);
}

void view_model_extent(int32_t fit, double zoom_factor)
{
    if (!current_view)
        return;
    view_record& view = *current_view;
    view.extent_x_min = view.extent_x_max = view.extent_y_min = view.extent_y_max = 0.0;
    view.extent_depth_min = view.extent_depth_max = 0.0;
    extent_gather g{&view};
    if (product_variant == variant_foundation)
        gather_foundation(g);
    else if (product_variant == variant_floor)
        gather_floor(g, view);
    else
        for (int32_t i = 0; joint_data && i < joint_count; ++i)
            g.add(joint_data[i].x, joint_data[i].y, joint_data[i].z);
    g.started = true;  // an empty first list leaves the extents at 0
    if (view.grid_shown) {
        const int32_t nodes = drawing_grid_point_count(view);
        if (nodes > 1) {
            std::vector<double> points(3 * static_cast<size_t>(nodes) + 3);
            drawing_grid_points(view, points.data());
            for (int32_t k = 0; k < nodes; ++k)
                g.add(points[3 * k], points[3 * k + 1], points[3 * k + 2]);
        }
    }
    gather_project_grid(g, view);
    place_view_extent(view, fit, zoom_factor);
}
