#include "view/box_selection.h"

#include <algorithm>
#include <functional>
#include <new>
#include <vector>

#include "core/alloc_failure.h"
#include "core/product_variant.h"
#include "design/punching_perimeters.h"
#include "floor/floor_plans.h"
#include "floor/plan_polygon_predicates.h"
#include "model/floor_tables.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/plan_item_geometry.h"
#include "model/polygon_engine.h"
#include "model/wall_tables.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "units/unit_factors.h"
#include "view/point_projection.h"
#include "view/view_pick.h"
#include "view/view_record.h"
#include "view/view_select_bar.h"
#include "view/view_state.h"
#include "walls/wall_panel_geometry.h"

namespace {

constexpr int32_t floor_program = 0, frame_3d = 2, foundation = 3;

// What counts as inside: client pixels for items made of nodes, plan points (global X, Z) for
// the foundation items that carry their own coordinates.
struct selection_region {
    std::function<bool(int32_t x, int32_t y)> pixel_inside;
    polygon_record* plan = nullptr;
    int32_t turn_flags = 0;
    concave_scan* scan = nullptr;

    bool plan_inside(double x, double z) const
    {
        return plan && point_in_polygon(x, z, plan, turn_flags, scan, nullptr) != 0;
    }
};

// The plan polygon of client pixels, with its turn flags and, when concave, its scan data.
void make_plan_polygon(selection_region& region, const std::vector<POINT>& corners)
{
    std::vector<double> xs, zs;
    for (const POINT& p : corners) {
        double x = 0.0, z = 0.0;
        project_point_on_member(p.x, p.y, 1, &x, &z, 0.0);
        // A view looking along the plan has no plan point under its pixels.
        if (x == -9999.0 && z == -9999.0)
            return;
        xs.push_back(x);
        zs.push_back(z);
    }
    region.plan = make_polygon(xs.data(), zs.data(), static_cast<int32_t>(xs.size()));
    region.turn_flags = polygon_turn_flags(region.plan);
    if (region.turn_flags == 3)
        region.scan = prep_concave3(region.plan);
}

void free_plan_polygon(selection_region& region)
{
    if (region.scan)
        free_concave_scan(region.scan);
    if (region.plan)
        free_polygon(region.plan);
    region.scan = nullptr;
    region.plan = nullptr;
}

class region_selector {
public:
    region_selector(view_record& view, const selection_region& region, bool select)
        : v_(view), region_(region), select_(select)
    {
    }

    void run()
    {
        const int32_t nodes = node_count();
        if (nodes < 0)
            return;
        // The node table is read once; every item made of nodes looks its nodes up in it.
        uint8_t* inside = new (std::nothrow) uint8_t[static_cast<size_t>(nodes) + 100];
        if (!inside)
            alloc_failure_exit("node_inside");
        std::fill(inside, inside + nodes, 0);
        inside_ = inside;
        nodes_ = nodes;
        mark_nodes();
        members();
        if (!select_)
            plates_and_panels();
        if (product_variant == foundation)
            foundation_items();
        if (select_)
            plates_and_panels();
        if (product_variant == frame_3d)
            solids();
        if (product_variant == floor_program)
            floor_items();
        delete[] inside;
        inside_ = nullptr;
    }

private:
    template <typename Flag>
    void change(Flag& flag) const
    {
        if (select_ && flag == 0)
            flag = 1;
        else if (!select_ && flag == 1)
            flag = 0;
    }
    void change_at(uint8_t* flags, int32_t i) const
    {
        if (flags)
            change(flags[i]);
    }

    bool node_in(int32_t n) const { return n >= 1 && n <= nodes_ && inside_[n - 1]; }
    bool nodes_in(const int32_t* list, int32_t count) const
    {
        if (count <= 0)
            return false;
        for (int32_t i = 0; i < count; ++i)
            if (!node_in(list[i]))
                return false;
        return true;
    }

    const floor_plan* floor() const
    {
        if (v_.floor_index < 0 || v_.floor_index >= floor_count || v_.floor_index >= floor_table_capacity)
            return nullptr;
        return floor_plan_table[v_.floor_index];
    }

    // -1: nothing to do (the floor program's full-model view).
    int32_t node_count() const
    {
        if (product_variant == floor_program) {
            const floor_plan* f = floor();
            return f ? std::min(f->point_count, floor_point_capacity) : -1;
        }
        if (product_variant == foundation)
            return std::min(fnd_point_count, fnd_point_capacity);
        return std::min(joint_count, joint_capacity);
    }

    void mark_nodes()
    {
        for (int32_t n = 1; n <= nodes_; ++n) {
            double px, py, depth;
            project_joint(n, &px, &py, &depth);
            const int32_t x = static_cast<int32_t>(px) - v_.blit_x, y = static_cast<int32_t>(py) - v_.blit_y;
            if (region_.pixel_inside(x, y)) {
                inside_[n - 1] = 1;
                change_at(v_.joint_selection, n - 1);
            }
        }
    }

    void members()
    {
        if (product_variant == floor_program) {
            const floor_plan& f = *floor();
            for (int32_t b = 0; b < std::min(f.beam_count, floor_beam_capacity); ++b)
                if (node_in(f.beams[b].i_point) && node_in(f.beams[b].j_point))
                    change_at(v_.member_selection, b);
        } else if (product_variant == foundation) {
            for (int32_t b = 0; b < std::min(fnd_beam_count, fnd_beam_capacity); ++b)
                if (node_in(fnd_beams[b].start_point) && node_in(fnd_beams[b].end_point))
                    change_at(v_.member_selection, b);
        } else if (bm_data) {
            for (int32_t m = 0; m < std::min(member_count, member_capacity); ++m)
                if (node_in(bm_data[m].i_joint) && node_in(bm_data[m].j_joint))
                    change_at(v_.member_selection, m);
        }
    }

    bool outline_in(const int32_t* points, int32_t count) const
    {
        return nodes_in(points, std::min(count, fnd_polygon_size));
    }

    bool cut_in(const design_cut& cut) const
    {
        const double f = length_unit_factor;
        return region_.plan_inside(cut.end_1[0] / f, cut.end_1[2] / f) &&
               region_.plan_inside(cut.end_2[0] / f, cut.end_2[2] / f);
    }

    bool wall_outline_in(int32_t row) const
    {
        double first[wall_box_entries], second[wall_box_entries];
        first[8] = second[8] = -1e300;
        member_end_coords(row, first, nullptr, second);
        if (first[8] == -1e300)
            return false;
        // The outline keeps the plan Z first.
        for (int32_t k = 8; k < 12; ++k)
            if (!region_.plan_inside(second[k], first[k]))
                return false;
        return true;
    }

    void foundation_items()
    {
        const int32_t walls = fnd_retainingwall_values ? std::min(fnd_retaining_wall_count, fnd_retaining_wall_capacity) : 0;
        for (int32_t w = 0; w < walls; ++w) {
            const fnd_retaining_wall& wall = fnd_retainingwall_values[w];
            if ((node_in(wall.start_point) && node_in(wall.end_point)) || wall_outline_in(w))
                change_at(v_.fndretainwallselect, w);
        }
        for (int32_t s = 0; s < std::min(fnd_slab_count, fnd_slab_capacity); ++s)
            if (outline_in(fnd_slabs[s].points, fnd_slabs[s].point_count))
                change_at(v_.slab_select, s);
        for (int32_t r = 0; r < std::min(fnd_soil_region_count, fnd_soil_region_capacity); ++r)
            if (outline_in(fnd_soil_regions[r].points, fnd_soil_regions[r].point_count))
                change_at(v_.soilregion_select, r);
        const int32_t free_cuts = std::min(static_cast<int32_t>(free_design_cuts.size()), design_cut_flag_capacity);
        for (int32_t c = 0; c < free_cuts; ++c)
            if (cut_in(free_design_cuts[c]))
                change_at(v_.designcut_select, c);
        for (int32_t s = 0; s < std::min(fnd_strip_count, fnd_strip_capacity); ++s) {
            const fnd_strip& strip = fnd_strips[s];
            const int32_t n = std::min(strip.point_count, fnd_polygon_size);
            bool inside = n > 0;
            for (int32_t k = 0; k < n && inside; ++k)
                inside = region_.plan_inside(strip.vertex_x[k], strip.vertex_z[k]);
            if (inside)
                change_at(v_.designstrip_select, s);
            if (!v_.designstripcut_select_list)
                continue;
            const int32_t cuts = std::min(static_cast<int32_t>(fnd_strip_cuts[s].size()), strip_cut_select_entries);
            for (int32_t k = 0; k < cuts; ++k)
                if (cut_in(fnd_strip_cuts[s][k]))
                    change(v_.designstripcut_select_list[s].cuts[k].selected);
        }
    }

    void plates_and_panels()
    {
        if (product_variant == floor_program)
            return;
        if (product_variant != foundation && plate_data)
            for (int32_t p = 0; p < std::min(plate_count, plate_capacity); ++p) {
                const int32_t* c = plate_data[p].corners;
                // A triangle repeats a corner or leaves the fourth empty: its first corner stands in.
                const bool triangle = c[3] == 0 || c[3] == c[2] || c[3] == c[0];
                const int32_t corners[4] = {c[0], c[1], c[2], triangle ? c[0] : c[3]};
                if (nodes_in(corners, 4))
                    change_at(v_.plate_selection, p);
            }
        if (wallPanel)
            for (int32_t w = 0; w < wall_panel_count; ++w)
                if (!wall_panel_inactive(w) && nodes_in(wallPanel[w].corner_joints, 4))
                    change_at(v_.wall_panel_selection, w);
    }

    void solids()
    {
        if (!solid_data)
            return;
        for (int32_t s = 0; s < std::min(solid_count, solid_capacity); ++s)
            if (nodes_in(solid_data[s].corners, 8))
                change_at(v_.solid_selection, s);
    }

    void floor_items()
    {
        const floor_plan& f = *floor();
        for (int32_t c = 0; c < std::min(f.column_count, floor_column_capacity); ++c)
            if (node_in(f.columns[c].point))
                change_at(v_.column_select, c);
        for (int32_t s = 0; s < std::min(f.slab_count, floor_slab_capacity); ++s)
            for (int32_t e = 0; e < std::min(f.slabs[s].vertex_count, floor_slab_edge_points); ++e)
                if (node_in(f.slabs[s].first_point[e]) && node_in(f.slabs[s].second_point[e]))
                    change_at(v_.slab_edge_select, s * floor_slab_edge_points + e);
        for (int32_t o = 0; o < std::min(f.opening_count, floor_opening_capacity); ++o)
            for (int32_t e = 0; e < std::min(f.openings[o].vertex_count, floor_opening_edge_points); ++e)
                if (node_in(f.openings[o].first_point[e]) && node_in(f.openings[o].second_point[e]))
                    change_at(v_.opening_edge_select, o * floor_opening_edge_points + e);
    }

    view_record& v_;
    const selection_region& region_;
    bool select_;
    uint8_t* inside_ = nullptr;
    int32_t nodes_ = 0;
};

void select_in_region(selection_region& region, const std::vector<POINT>& plan_corners, bool select)
{
    if (product_variant == foundation)
        make_plan_polygon(region, plan_corners);
    region_selector(*current_view, region, select).run();
    free_plan_polygon(region);
    selection_status_text(current_view);
}

// Crossings of a ray to the right: the pixel polygon's inside, its edges included.
bool pixel_in_polygon(int32_t x, int32_t y, int32_t count, const int32_t* xs, const int32_t* ys)
{
    bool inside = false;
    for (int32_t i = 0, j = count - 1; i < count; j = i++) {
        const int64_t xi = xs[i], yi = ys[i], xj = xs[j], yj = ys[j];
        // On the edge: collinear and within its bounds.
        const int64_t cross = (xj - xi) * (y - yi) - (yj - yi) * (x - xi);
        if (cross == 0 && x >= std::min(xi, xj) && x <= std::max(xi, xj) && y >= std::min(yi, yj) &&
            y <= std::max(yi, yj))
            return true;
        if ((yi > y) != (yj > y)) {
            const double at = xi + static_cast<double>(xj - xi) * (y - yi) / static_cast<double>(yj - yi);
            if (x < at)
                inside = !inside;
        }
    }
    return inside;
}

}  // namespace

void box_select_items(int32_t right, int32_t bottom, int32_t left, int32_t top)
{
    if (!current_view)
        return;
    const int32_t command = current_view->gesture_command;
    if (command != box_select_command && command != box_unselect_command)
        return;
    selection_region region;
    region.pixel_inside = [=](int32_t x, int32_t y) { return x >= left && x <= right && y >= top && y <= bottom; };
    // The plan rectangle through the plan points of two opposite corners.
    std::vector<POINT> corners;
    double x1 = 0, z1 = 0, x2 = 0, z2 = 0;
    project_point_on_member(right, bottom, 1, &x1, &z1, 0.0);
    project_point_on_member(left, top, 1, &x2, &z2, 0.0);
    if (product_variant == foundation && !(x1 == -9999.0 && z1 == -9999.0) && !(x2 == -9999.0 && z2 == -9999.0)) {
        const double xs[4] = {x1, x1, x2, x2}, zs[4] = {z1, z2, z2, z1};
        region.plan = make_polygon(xs, zs, 4);
        region.turn_flags = polygon_turn_flags(region.plan);
        if (region.turn_flags == 3)
            region.scan = prep_concave3(region.plan);
    }
    region_selector(*current_view, region, command == box_select_command).run();
    free_plan_polygon(region);
    selection_status_text(current_view);
}

void poly_pnt(int32_t command, int32_t count, const int32_t* xs, const int32_t* ys)
{
    if (!current_view || count < 3 || (command != polygon_select_command && command != polygon_unselect_command))
        return;
    selection_region region;
    region.pixel_inside = [=](int32_t x, int32_t y) { return pixel_in_polygon(x, y, count, xs, ys); };
    std::vector<POINT> corners;
    for (int32_t i = 0; i < count; ++i)
        corners.push_back({xs[i], ys[i]});
    select_in_region(region, corners, command == polygon_select_command);
}
