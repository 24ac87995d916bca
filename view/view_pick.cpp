#include "view/view_pick.h"

#include <cmath>
#include <cstdio>

#include "analysis/fnd_plan_outlines.h"
#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "results/design_cut_list.h"
#include "results/solution_flags.h"
#include "results/strip_design_cuts.h"
#include "units/unit_factors.h"
#include "floor/floor_plans.h"
#include "model/floor_tables.h"
#include "model/frame_tables.h"
#include "model/point_finders.h"
#include "model/wall_tables.h"
#include "walls/wall_floor_joints.h"
#include "walls/wall_panel_geometry.h"
#include "view/point_projection.h"
#include "view/view_geometry.h"
#include "view/view_projection.h"
#include "view/view_record.h"
#include "view/view_state.h"

char picked_cut_name[36] = "";

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double zero_tolerance = 1e-10;

struct pixel {
    int32_t x, y;
    bool visible;
};

struct pick_result {
    int32_t number = -1;
    int32_t kind = 0;
    int32_t redraw = 0;
    int32_t member_end = -1;
};

// The floor the view shows in the floor program; null elsewhere or for no real floor.
const floor_plan* shown_floor(const view_record& v)
{
    if (product_variant != 0 || v.floor_index < 0 || v.floor_index >= floor_count ||
        v.floor_index >= floor_table_capacity)
        return nullptr;
    return floor_plan_table[v.floor_index];
}

// Client pixel of a model point: picture pixel truncated, less the blit origin.
pixel client_pixel(double x, double y, double z)
{
    double px, py, depth;
    model_to_view(x, y, z, &px, &py, &depth);
    const view_record& v = *current_view;
    return {static_cast<int32_t>(px) - v.blit_x, static_cast<int32_t>(py) - v.blit_y,
            view_depth_visible(v, depth)};
}

// Client pixel of joint or point n (from 1) of the running program.
pixel joint_pixel(int32_t n)
{
    double px, py, depth;
    project_joint(n, &px, &py, &depth);
    const view_record& v = *current_view;
    return {static_cast<int32_t>(px) - v.blit_x, static_cast<int32_t>(py) - v.blit_y, view_depth_visible(v, depth)};
}

bool point_hit(const pixel& p, int32_t cx, int32_t cy)
{
    const view_record& v = *current_view;
    if (!p.visible || p.x < v.draw_left || p.x > v.draw_right || p.y < v.draw_top || p.y > v.draw_bottom)
        return false;
    const double dx = p.x - cx, dy = p.y - cy;
    return static_cast<int32_t>(std::sqrt(dx * dx + dy * dy)) <= pick_radius;
}

// The segment a-b clipped to the drawing area: false when nothing of it is there.
bool clipped_segment(const double a[3], const double b[3], int32_t ends[4])
{
    double p[3] = {a[0], a[1], a[2]}, q[3] = {b[0], b[1], b[2]};
    if (!clip_segment_to_near_plane(*current_view, p, q))
        return false;
    double x1, y1, x2, y2, depth;
    model_to_view(p[0], p[1], p[2], &x1, &y1, &depth);
    model_to_view(q[0], q[1], q[2], &x2, &y2, &depth);
    const view_record& v = *current_view;
    int32_t outside = 0;
    clip_segment_to_client(static_cast<int32_t>(x1) - v.blit_x, static_cast<int32_t>(y1) - v.blit_y,
                      static_cast<int32_t>(x2) - v.blit_x, static_cast<int32_t>(y2) - v.blit_y, ends, &outside);
    return !outside;
}

bool segment_hit(const double a[3], const double b[3], int32_t cx, int32_t cy, int32_t ends[4])
{
    return clipped_segment(a, b, ends) && pick_distance(ends[0], ends[1], ends[2], ends[3], cx, cy);
}

bool locked(const uint8_t* flags, int32_t i)
{
    return flags && (flags[i] & item_hidden);
}

bool selected(const uint8_t* flags, int32_t i)
{
    return !flags || (flags[i] & item_selected);
}

// Adds 1 when unselected, takes 1 when selected: the lock bit stays.
void toggle(uint8_t* flags, int32_t i)
{
    if (!flags)
        return;
    if (flags[i] & item_selected)
        flags[i] -= 1;
    else
        flags[i] += 1;
}

bool click_mode_on(const view_record& v)
{
    return v.detail_click_mode || v.design_click_mode || v.connection_click_mode;
}

// The index of the position-th (from 1) item not locked, or -1.
int32_t unlocked_index(const uint8_t* flags, int32_t count, int32_t position)
{
    for (int32_t i = 0; i < count; ++i)
        if (!locked(flags, i) && --position == 0)
            return i;
    return -1;
}

// The item of plan kind under the click, by plan polygon test; -1 when none.
int32_t plan_polygon_at(int32_t plan_kind, const uint8_t* flags, int32_t count, int32_t cx, int32_t cy, int32_t filter)
{
    double x, z;
    project_point_on_member(cx, cy, 1, &x, &z, 0.0);
    if (x == -9999.0 && z == -9999.0)
        return -1;
    // The outlines take a point's stored coordinates in their order: z first, then x.
    const int32_t position = find_plan_item_at(plan_kind, z, x, filter);
    if (position < 1)
        return -1;
    return unlocked_index(flags, count, position);
}

// A detail click on foundation point i: its footing, pedestal or pile cap. False when the point
// carries none of them or is fully unselected.
bool detail_pick(const view_record& v, int32_t i, pick_result& r)
{
    if (v.joint_selection && v.joint_selection[i] == 0)
        return false;
    for (int32_t s = 0; s < fnd_point_support_count; ++s) {
        const fnd_point_support& support = fnd_point_supports[s];
        if (support.point == i + 1 && support.definition >= 0 && support.definition < fnd_footing_def_count) {
            r.number = i;
            r.kind = pick_kind_joint;
            return true;
        }
    }
    for (int32_t p = 0; p < fnd_pedestal_count; ++p)
        if (fnd_pedestals[p].point == i + 1) {
            r.number = p;
            r.kind = pick_kind_pedestal;
            return true;
        }
    int32_t code = -1, support = -1;
    if (find_point_support_at(i, &code, &support)) {
        r.number = support;
        r.kind = pick_kind_pile_cap;
        return true;
    }
    return false;
}

bool floor_wall_ends(const view_record& v, const floor_plan& floor, int32_t i, double a[3], double b[3]);

// The first unlocked wall panel whose segment on the shown floor passes through floor point i.
int32_t wall_panel_through_point(const view_record& v, const floor_plan& floor, int32_t i)
{
    if (!wallPanel)
        return -1;
    const floor_point& p = floor.points[i];
    const double tolerance = merge_tolerance_current();
    for (int32_t k = 0; k < wall_panel_count; ++k) {
        double a[3], b[3];
        if (locked(v.wall_panel_selection, k) || !floor_wall_ends(v, floor, k, a, b))
            continue;
        const double length = std::hypot(b[0] - a[0], b[2] - a[2]);
        if (std::hypot(p.x - a[0], p.z - a[2]) + std::hypot(p.x - b[0], p.z - b[2]) < length + tolerance)
            return k;
    }
    return -1;
}

// A column standing on floor point i, else a wall panel through it, is picked before the point:
// a plain click toggles it, an armed tool takes it when selected. True when the call ends.
bool floor_item_at_point(view_record& v, const floor_plan& floor, int32_t i, pick_result& r)
{
    int32_t column = -1;
    for (int32_t c = 0; c < floor.column_count && c < floor_column_capacity; ++c)
        if (floor.columns[c].point == i + 1 && !locked(v.column_select, c)) {
            column = c;
            break;
        }
    const int32_t panel = column < 0 ? wall_panel_through_point(v, floor, i) : -1;
    if (column >= 0 && (!v.edit_tool || selected(v.column_select, column))) {
        r.number = column;
        r.kind = pick_kind_column;
        if (!v.edit_tool) {
            toggle(v.column_select, column);
            if (!selected(v.column_select, column))
                r.redraw = 1;
        }
        return true;
    }
    if (panel >= 0 && (!v.edit_tool || selected(v.wall_panel_selection, panel))) {
        r.number = panel;
        r.kind = pick_kind_wall_panel;
        if (!v.edit_tool) {
            toggle(v.wall_panel_selection, panel);
            r.redraw = 1;
        }
        return true;
    }
    return false;
}

// Points (foundation) or joints (frame programs). True when the call ends.
bool pick_points(view_record& v, int32_t cx, int32_t cy, pick_result& r)
{
    const bool foundation = product_variant == 3;
    const bool detail_results = foundation && fnd_results_available;
    if ((v.detail_click_mode || v.design_click_mode) && !(v.detail_click_mode && detail_results))
        return false;
    const floor_plan* floor = shown_floor(v);
    const int32_t count = foundation ? fnd_point_count
                          : floor    ? floor->point_count
                                     : (joint_data ? joint_count : 0);
    for (int32_t i = 0; i < count; ++i) {
        if (locked(v.joint_selection, i))
            continue;
        if (foundation && fnd_points[i].point_kind == fnd_point_kind_generated && !v.display_options.show_generated_points)
            continue;
        pixel p = foundation ? client_pixel(fnd_points[i].x, 0.0, fnd_points[i].z)
                  : floor    ? joint_pixel(i + 1)
                             : client_pixel(joint_data[i].x, joint_data[i].y, joint_data[i].z);
        if (!point_hit(p, cx, cy))
            continue;
        if (v.detail_click_mode) {
            if (foundation && detail_pick(v, i, r))
                return true;
            if (!foundation) {
                r.number = i;
                r.kind = pick_kind_joint;
                return true;
            }
            continue;
        }
        if (v.display_options.show_joints) {
            r.number = i;
            r.kind = pick_kind_joint;
        }
        if (floor && floor_item_at_point(v, *floor, i, r))
            return true;
        if (!v.edit_tool) {
            if (!v.display_options.show_joints)
                return true;  // hidden points end the call with nothing picked
            toggle(v.joint_selection, i);
            if (!selected(v.joint_selection, i))
                r.redraw = 1;
            return true;
        }
        if (selected(v.joint_selection, i) && (foundation || v.display_options.show_joints)) {
            r.number = i;
            r.kind = pick_kind_joint;
            return true;
        }
        r.number = -1;
    }
    return false;
}

// Foundation line loads (the delete tool only).
bool pick_line_loads(view_record& v, int32_t cx, int32_t cy, pick_result& r)
{
    if (!v.display_options.show_dist_loads || v.detail_click_mode || v.edit_tool != 12)
        return false;
    for (int32_t i = 0; i < fnd_line_load_count; ++i) {
        const fnd_line_load& load = fnd_line_loads[i];
        if (load.category != v.display_options.load_category_fnd || load.start_point < 1 || load.start_point > fnd_point_count ||
            load.end_point < 1 || load.end_point > fnd_point_count)
            continue;
        const fnd_point& s = fnd_points[load.start_point - 1];
        const fnd_point& e = fnd_points[load.end_point - 1];
        const double a[3] = {s.x, 0.0, s.z}, b[3] = {e.x, 0.0, e.z};
        int32_t ends[4];
        if (segment_hit(a, b, cx, cy, ends)) {
            r.number = i;
            r.kind = pick_kind_line_load;
            return true;
        }
    }
    return false;
}

// A design cut under the click: its end points are kept in inches. Keeps the label on a hit.
bool design_cut_hit(const design_cut& cut, int32_t cx, int32_t cy)
{
    const double to_length = length_unit_factor > 0.0 ? 1.0 / length_unit_factor : 1.0;
    const double a[3] = {cut.end_1[0] * to_length, cut.end_1[1] * to_length, cut.end_1[2] * to_length};
    const double b[3] = {cut.end_2[0] * to_length, cut.end_2[1] * to_length, cut.end_2[2] * to_length};
    int32_t ends[4];
    if (!segment_hit(a, b, cx, cy, ends))
        return false;
    std::snprintf(picked_cut_name, sizeof picked_cut_name, "%s", cut.label);
    return true;
}

// The automatic cuts of the shown, selected design strips: the strip's number, kind 103.
bool pick_strip_cuts(view_record& v, int32_t cx, int32_t cy, pick_result& r)
{
    const display_options_block& o = v.display_options;
    if (!(o.show_design_strips & 1) || !(o.strip_span_flags & 2) || !v.designstripcut_select_list)
        return false;
    for (int32_t s = 0; s < fnd_strip_count && s < fnd_strip_capacity; ++s) {
        if (locked(v.designstrip_select, s) || !selected(v.designstrip_select, s))
            continue;
        const std::vector<design_cut>& cuts = fnd_strip_cuts[s];
        strip_cut_select_entry* flags = v.designstripcut_select_list[s].cuts;
        for (size_t k = 0; k < cuts.size() && k < static_cast<size_t>(strip_cut_select_entries); ++k) {
            int32_t& flag = flags[k].selected;
            if ((flag & item_hidden) || (v.detail_click_mode && !(flag & item_selected)))
                continue;
            if (!design_cut_hit(cuts[k], cx, cy))
                continue;
            r.number = s;
            r.kind = pick_kind_strip_cut;
            if (!v.edit_tool && !v.detail_click_mode) {
                flag += (flag & item_selected) ? -1 : 1;
                r.redraw = 1;
            }
            return true;
        }
    }
    return false;
}

// Free design cuts, cuts of design strips and retaining walls (foundation program).
bool pick_cuts_and_walls(view_record& v, int32_t cx, int32_t cy, pick_result& r)
{
    if (v.display_options.show_design_cuts || v.edit_tool == 12) {
        const int32_t cuts = static_cast<int32_t>(free_design_cuts.size());
        for (int32_t i = 0; i < cuts && i < design_cut_flag_capacity; ++i) {
            if (locked(v.designcut_select, i) || (v.detail_click_mode && !selected(v.designcut_select, i)))
                continue;
            if (!design_cut_hit(free_design_cuts[i], cx, cy))
                continue;
            r.kind = pick_kind_design_cut;
            if (!v.edit_tool && !v.detail_click_mode) {
                toggle(v.designcut_select, i);
                r.redraw = 1;
            }
            return true;
        }
    }
    if (pick_strip_cuts(v, cx, cy, r))
        return true;
    if (v.display_options.show_retaining_walls > 0) {
        const bool only_selected = v.detail_click_mode || v.draw_retaining_wall_state || v.edit_tool;
        for (int32_t i = 0; fnd_retainingwall_values && i < fnd_retaining_wall_count && i < fnd_retaining_wall_capacity; ++i) {
            const fnd_retaining_wall& wall = fnd_retainingwall_values[i];
            if (locked(v.fndretainwallselect, i) || (only_selected && !selected(v.fndretainwallselect, i)))
                continue;
            if (wall.start_point < 1 || wall.start_point > fnd_point_count || wall.end_point < 1 ||
                wall.end_point > fnd_point_count)
                continue;
            const fnd_point& s = fnd_points[wall.start_point - 1];
            const fnd_point& e = fnd_points[wall.end_point - 1];
            const double a[3] = {s.x, 0.0, s.z}, b[3] = {e.x, 0.0, e.z};
            int32_t ends[4];
            if (!segment_hit(a, b, cx, cy, ends))
                continue;
            r.number = i;
            r.kind = pick_kind_retaining_wall;
            if (!v.edit_tool && !v.detail_click_mode) {
                toggle(v.fndretainwallselect, i);
                r.redraw = 1;
            }
            return true;
        }
    }
    return false;
}

// The floor's column c stands at a point of the floor; its client pixel.
bool column_pixel(const floor_plan& floor, const floor_column& column, pixel* p)
{
    const floor_point* at = column_plan_point(floor, column);
    if (!at)
        return false;
    *p = client_pixel(at->x, at->elevation, at->z);
    return true;
}

// Detail click in the floor program: a selected column at its point (no toggle).
bool pick_detail_columns(view_record& v, int32_t cx, int32_t cy, pick_result& r)
{
    const floor_plan* floor = shown_floor(v);
    if (!floor || !v.detail_click_mode || r.number >= 0)
        return false;
    for (int32_t c = 0; c < floor->column_count && c < floor_column_capacity; ++c) {
        pixel p;
        if (floor->columns[c].mark == 2 || !selected(v.column_select, c) || locked(v.column_select, c) ||
            !column_pixel(*floor, floor->columns[c], &p) || !point_hit(p, cx, cy))
            continue;
        r.number = c;
        r.kind = pick_kind_column;
        return true;
    }
    return false;
}

// Columns of the shown floor by their plan size (floor program).
bool pick_columns_by_size(view_record& v, int32_t cx, int32_t cy, pick_result& r)
{
    const floor_plan* floor = shown_floor(v);
    if (!floor || v.detail_click_mode || v.design_click_mode || r.number >= 0)
        return false;
    const double to_length = length_unit_factor > 0.0 ? 1.0 / length_unit_factor : 1.0;
    for (int32_t c = 0; c < floor->column_count && c < floor_column_capacity; ++c) {
        const floor_column& column = floor->columns[c];
        pixel p;
        if (locked(v.column_select, c) || !column_pixel(*floor, column, &p) || !p.visible)
            continue;
        const int32_t d1 = static_cast<int32_t>(column.heights[0] * to_length * v.scale);
        const int32_t d2 = static_cast<int32_t>(column.heights[1] * to_length * v.scale);
        const double dx = p.x - cx, dy = p.y - cy;
        if (static_cast<int32_t>(std::sqrt(dx * dx + dy * dy)) > (d1 > d2 ? d1 : d2) / 2)
            continue;
        if (v.edit_tool && !selected(v.column_select, c))
            continue;
        r.number = c;
        r.kind = pick_kind_column;
        if (!v.edit_tool) {
            toggle(v.column_select, c);
            if (!selected(v.column_select, c))
                r.redraw = 1;
        }
        return true;
    }
    return false;
}

// The ends of wall panel i on the shown floor, as model points; false when it has none there.
bool floor_wall_ends(const view_record& v, const floor_plan& floor, int32_t i, double a[3], double b[3])
{
    int32_t bottom = -1, top = -1;
    if (!wall_panel_floor_joints(i, v.floor_index, &bottom, &top))
        return false;
    if (bottom < 1 || bottom > floor.point_count || top < 1 || top > floor.point_count)
        return false;
    const floor_point& s = floor.points[bottom - 1];
    const floor_point& e = floor.points[top - 1];
    a[0] = s.x; a[1] = s.elevation; a[2] = s.z;
    b[0] = e.x; b[1] = e.elevation; b[2] = e.z;
    return true;
}

// Wall panels of the shown floor, by the segment they draw on it (floor program).
bool pick_floor_wall_panels(view_record& v, int32_t cx, int32_t cy, pick_result& r)
{
    const floor_plan* floor = shown_floor(v);
    if (!floor || v.design_click_mode || r.number >= 0 || !wallPanel)
        return false;
    for (int32_t i = 0; i < wall_panel_count; ++i) {
        if (!(wallPanel[i].activity_flags & 2) || locked(v.wall_panel_selection, i))
            continue;
        if (v.edit_tool && !selected(v.wall_panel_selection, i))
            continue;
        double a[3], b[3];
        int32_t ends[4];
        if (!floor_wall_ends(v, *floor, i, a, b) || !segment_hit(a, b, cx, cy, ends))
            continue;
        r.number = i;
        r.kind = pick_kind_wall_panel;
        if (!v.edit_tool && !v.draw_member_state && !v.draw_wall_state && !click_mode_on(v)) {
            toggle(v.wall_panel_selection, i);
            r.redraw = 1;
        }
        return true;
    }
    return false;
}

// Members (frame programs) or foundation beams.
bool pick_members(view_record& v, int32_t cx, int32_t cy, pick_result& r)
{
    const bool foundation = product_variant == 3;
    const floor_plan* floor = shown_floor(v);
    if (product_variant == 0 && !floor)
        return false;
    const int32_t count = foundation ? fnd_beam_count : floor ? floor->beam_count : (bm_data ? member_count : 0);
    const bool only_selected = click_mode_on(v) || v.edit_tool || v.draw_member_state;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t flags =
            foundation ? fnd_beams[i].member_flags : floor ? floor->beams[i].member_flags : bm_data[i].member_flags;
        if (!(flags & 2) || locked(v.member_selection, i))
            continue;
        if (floor && floor->beams[i].mark == 2)
            continue;
        if (only_selected && !selected(v.member_selection, i))
            continue;
        double a[3], b[3];
        if (floor) {
            const floor_beam& beam = floor->beams[i];
            if (beam.i_point < 1 || beam.i_point > floor->point_count || beam.j_point < 1 ||
                beam.j_point > floor->point_count)
                continue;
            const floor_point& s = floor->points[beam.i_point - 1];
            const floor_point& e = floor->points[beam.j_point - 1];
            a[0] = s.x; a[1] = s.elevation; a[2] = s.z;
            b[0] = e.x; b[1] = e.elevation; b[2] = e.z;
        } else if (foundation) {
            const fnd_beam& beam = fnd_beams[i];
            if (beam.start_point < 1 || beam.start_point > fnd_point_count || beam.end_point < 1 ||
                beam.end_point > fnd_point_count)
                continue;
            const fnd_point& s = fnd_points[beam.start_point - 1];
            const fnd_point& e = fnd_points[beam.end_point - 1];
            a[0] = s.x; a[1] = 0.0; a[2] = s.z;
            b[0] = e.x; b[1] = 0.0; b[2] = e.z;
        } else {
            const member_record& m = bm_data[i];
            if (m.i_joint < 1 || m.i_joint > joint_count || m.j_joint < 1 || m.j_joint > joint_count)
                continue;
            const joint_record& s = joint_data[m.i_joint - 1];
            const joint_record& e = joint_data[m.j_joint - 1];
            a[0] = s.x; a[1] = s.y; a[2] = s.z;
            b[0] = e.x; b[1] = e.y; b[2] = e.z;
        }
        int32_t ends[4];
        if (!segment_hit(a, b, cx, cy, ends))
            continue;
        r.number = i;
        r.kind = pick_kind_member;
        if (v.edit_tool || v.draw_member_state || v.draw_wall_state)
            return true;
        if (!click_mode_on(v)) {
            toggle(v.member_selection, i);
            r.redraw = 1;
        }
        if (v.connection_click_mode) {
            const double lx = ends[2] - ends[0], ly = ends[3] - ends[1];
            const int32_t quarter = static_cast<int32_t>((lx * lx + ly * ly) / 16.0);
            auto near_end = [&](int32_t ex, int32_t ey) {
                const double dx = ex - cx, dy = ey - cy;
                return dx * dx + dy * dy - quarter <= 1e-6;
            };
            if (near_end(ends[0], ends[1]))
                r.member_end = 0;
            if (near_end(ends[2], ends[3]))
                r.member_end = 1;
        }
        return true;
    }
    return false;
}

// Design strips, then soil regions (foundation program).
bool pick_strips_and_regions(view_record& v, int32_t cx, int32_t cy, pick_result& r)
{
    if ((v.display_options.show_design_strips & 1) || v.edit_tool == 175) {
        const int32_t filter = v.detail_click_mode ? plan_filter_selected : plan_filter_shown;
        const int32_t i = plan_polygon_at(plan_item_strip, v.designstrip_select, fnd_strip_count, cx, cy, filter);
        if (i >= 0) {
            r.number = i;
            r.kind = pick_kind_design_strip;
            if (!v.edit_tool && !v.detail_click_mode && (v.display_options.show_design_strips & 1)) {
                toggle(v.designstrip_select, i);
                r.redraw = 1;
            }
            return true;
        }
    }
    if (v.display_options.show_soil_regions > 0) {
        const int32_t i =
            plan_polygon_at(plan_item_soil_region, v.soilregion_select, fnd_soil_region_count, cx, cy, plan_filter_shown);
        if (i >= 0) {
            r.number = i;
            r.kind = pick_kind_soil_region;
            if (!v.edit_tool || selected(v.soilregion_select, i)) {
                if (!v.edit_tool) {
                    toggle(v.soilregion_select, i);
                    r.redraw = 1;
                }
                return true;
            }
        }
    }
    return false;
}

bool joint_pixels(const int32_t* joints, int32_t count, int32_t px[], int32_t py[]);

// Corner pixels of plate i; false when a corner is missing or behind the eye.
bool plate_corners(int32_t i, int32_t px[4], int32_t py[4], int32_t* corners)
{
    const plate_record& plate = plate_data[i];
    const int32_t d = plate.corners[3];
    *corners = d == 0 || d == plate.corners[2] || d == plate.corners[0] ? 3 : 4;
    return joint_pixels(plate.corners, *corners, px, py);
}

bool area_hit(const int32_t px[4], const int32_t py[4], int32_t corners, int32_t cx, int32_t cy)
{
    int32_t inside = 0;
    const int32_t ax[3] = {px[0], px[1], px[2]}, ay[3] = {py[0], py[1], py[2]};
    pixel_in_triangle(cx, cy, ax, ay, &inside);
    if (!inside && corners == 4) {
        const int32_t bx[3] = {px[0], px[3], px[2]}, by[3] = {py[0], py[3], py[2]};
        pixel_in_triangle(cx, cy, bx, by, &inside);
    }
    return inside != 0;
}

// Plates (frame programs), then foundation slabs.
bool pick_plates_and_slabs(view_record& v, int32_t cx, int32_t cy, pick_result& r)
{
    if (r.number < 0 && (v.edit_tool == 9 || v.edit_tool == 10))
        return false;
    if (product_variant != 3 && !v.detail_click_mode && !v.design_click_mode && r.number < 0 && plate_data) {
        for (int32_t i = 0; i < plate_count; ++i) {
            if (!(plate_data[i].plate_flags & 2) || locked(v.plate_selection, i))
                continue;
            if (v.edit_tool && !selected(v.plate_selection, i))
                continue;
            int32_t px[4], py[4], corners = 0;
            if (!plate_corners(i, px, py, &corners) || !area_hit(px, py, corners, cx, cy))
                continue;
            r.number = i;
            r.kind = pick_kind_plate;
            if (!v.edit_tool) {
                toggle(v.plate_selection, i);
                if (!selected(v.plate_selection, i))
                    r.redraw = 1;
            }
            return true;
        }
    }
    if (product_variant == 3 && v.display_options.plate_draw > 0) {
        const int32_t i = plan_polygon_at(plan_item_slab, v.slab_select, fnd_slab_count, cx, cy, plan_filter_shown);
        if (i >= 0) {
            r.number = i;
            r.kind = pick_kind_fnd_slab;
            if (!v.edit_tool || selected(v.slab_select, i)) {
                if (!v.edit_tool) {
                    toggle(v.slab_select, i);
                    r.redraw = 1;
                }
                return true;
            }
        }
    }
    return false;
}

// Corner pixels of model joints (1-based numbers); false when one is missing or behind the eye.
bool joint_pixels(const int32_t* joints, int32_t count, int32_t px[], int32_t py[])
{
    for (int32_t k = 0; k < count; ++k) {
        const int32_t j = joints[k];
        if (!joint_data || j < 1 || j > joint_count)
            return false;
        const pixel p = client_pixel(joint_data[j - 1].x, joint_data[j - 1].y, joint_data[j - 1].z);
        if (!p.visible)
            return false;
        px[k] = p.x;
        py[k] = p.y;
    }
    return true;
}

// Wall panels of the frame programs.
bool pick_wall_panels(view_record& v, int32_t cx, int32_t cy, pick_result& r)
{
    if (product_variant == 0 || product_variant == 3 || v.design_click_mode || r.number >= 0 || !wallPanel)
        return false;
    for (int32_t i = 0; i < wall_panel_count; ++i) {
        const wall_panel_record& panel = wallPanel[i];
        if (wall_panel_inactive(i) || !(panel.activity_flags & 2) || locked(v.wall_panel_selection, i))
            continue;
        if (v.edit_tool && !selected(v.wall_panel_selection, i))
            continue;
        int32_t px[4], py[4];
        if (!joint_pixels(panel.corner_joints, 4, px, py))
            continue;
        if (v.edit_tool == 9 || v.edit_tool == 10) {
            // The load tools take an edge: 1000 + edge, corners 1-2, 2-3, 3-4, 4-1.
            for (int32_t e = 0; e < 4; ++e) {
                int32_t ends[4] = {px[e], py[e], px[(e + 1) % 4], py[(e + 1) % 4]};
                int32_t outside = 0;
                clip_segment_to_client(ends[0], ends[1], ends[2], ends[3], ends, &outside);
                if (!outside && pick_distance(ends[0], ends[1], ends[2], ends[3], cx, cy)) {
                    r.number = i;
                    r.kind = 1000 + e;
                    return true;
                }
            }
            continue;
        }
        if (!area_hit(px, py, 4, cx, cy))
            continue;
        r.number = i;
        r.kind = pick_kind_wall_panel;
        if (!v.edit_tool && !v.detail_click_mode) {
            toggle(v.wall_panel_selection, i);
            if (!selected(v.wall_panel_selection, i))
                r.redraw = 1;
        }
        return true;
    }
    return false;
}

// Solids of the 3D program; among the solids hit, the nearest projected centroid wins.
bool pick_solids(view_record& v, int32_t cx, int32_t cy, pick_result& r)
{
    if (product_variant != 2 || v.detail_click_mode || v.design_click_mode || r.number >= 0 || !solid_data)
        return false;
    static const int32_t faces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                        {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    double nearest = 100000000.0;
    int32_t found = -1;
    for (int32_t i = 0; i < solid_count; ++i) {
        const solid_record& solid = solid_data[i];
        if (!(solid.solid_flags & 2) || locked(v.solid_selection, i))
            continue;
        if (v.edit_tool && !selected(v.solid_selection, i))
            continue;
        int32_t px[8], py[8];
        if (!joint_pixels(solid.corners, 8, px, py))
            continue;
        bool hit = false;
        for (const auto& f : faces) {
            const int32_t fx[4] = {px[f[0]], px[f[1]], px[f[2]], px[f[3]]};
            const int32_t fy[4] = {py[f[0]], py[f[1]], py[f[2]], py[f[3]]};
            if (area_hit(fx, fy, 4, cx, cy)) {
                hit = true;
                break;
            }
        }
        if (!hit)
            continue;
        double mx = 0.0, my = 0.0;
        for (int32_t k = 0; k < 8; ++k) {
            mx += px[k] / 8.0;
            my += py[k] / 8.0;
        }
        const double d = std::sqrt((mx - cx) * (mx - cx) + (my - cy) * (my - cy));
        if (d < nearest) {
            nearest = d;
            found = i;
        }
    }
    if (found < 0)
        return false;
    r.number = found;
    r.kind = pick_kind_solid;
    if (!v.edit_tool) {
        toggle(v.solid_selection, found);
        if (!selected(v.solid_selection, found))
            r.redraw = 1;
    }
    return true;
}

// Edges of the shown floor's slabs, then of its openings (floor program).
bool pick_floor_edges(view_record& v, int32_t cx, int32_t cy, pick_result& r)
{
    const floor_plan* floor = shown_floor(v);
    if (!floor || v.detail_click_mode || v.design_click_mode || r.number >= 0)
        return false;
    struct edge_family {
        int32_t kind, count, per_item, pick_kind;
        uint8_t* flags;
    } families[] = {
        {1, floor->slab_count, floor_slab_edge_points, pick_kind_slab_edge, v.slab_edge_select},
        {2, floor->opening_count, floor_opening_edge_points, pick_kind_opening_edge, v.opening_edge_select},
    };
    for (const edge_family& f : families) {
        const int32_t capacity = f.kind == 1 ? floor_slab_capacity : floor_opening_capacity;
        for (int32_t item = 0; item < f.count && item < capacity; ++item) {
            const std::vector<double> edges = area_load_segments(*floor, item, f.kind);
            for (size_t e = 0; e * 5 + 4 < edges.size(); ++e) {
                const double* edge = &edges[e * 5];
                if (edge[0] == edge[2] && edge[1] == edge[3])
                    continue;  // degenerate
                const int32_t number = item * f.per_item + static_cast<int32_t>(e);
                if (v.edit_tool && !selected(f.flags, number))
                    continue;
                const double a[3] = {edge[0], 0.0, edge[1]}, b[3] = {edge[2], 0.0, edge[3]};
                int32_t ends[4];
                if (!segment_hit(a, b, cx, cy, ends))
                    continue;
                r.number = number;
                r.kind = f.pick_kind;
                if (!v.edit_tool) {
                    toggle(f.flags, number);
                    r.redraw = 1;
                }
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::vector<double> area_load_segments(const floor_plan& floor, int32_t number, int32_t kind)
{
    std::vector<double> edges;
    const bool slab = kind == 1;
    if (number < 0 || number >= (slab ? floor_slab_capacity : floor_opening_capacity))
        return edges;
    const int32_t count = slab ? floor.slabs[number].vertex_count : floor.openings[number].vertex_count;
    const int32_t limit = slab ? floor_slab_edge_points : floor_opening_edge_points;
    if (count < 0 || count > limit)
        return edges;
    const int32_t* first = slab ? floor.slabs[number].first_point : floor.openings[number].first_point;
    const int32_t* second = slab ? floor.slabs[number].second_point : floor.openings[number].second_point;
    const double* thickness = slab ? floor.slabs[number].thickness : floor.openings[number].thickness;
    edges.reserve(5 * static_cast<size_t>(count));
    for (int32_t e = 0; e < count; ++e) {
        const int32_t p = first[e], q = second[e];
        if (p < 1 || p > floor.point_count || q < 1 || q > floor.point_count)
            continue;
        const floor_point& a = floor.points[p - 1];
        const floor_point& b = floor.points[q - 1];
        edges.insert(edges.end(), {a.x, a.z, b.x, b.z, thickness[e]});
    }
    return edges;
}

void view_pick(int32_t* number, int32_t* kind, int32_t* redraw, int32_t x, int32_t y, int32_t* member_end)
{
    pick_result r;
    auto done = [&] {
        *number = r.number;
        *kind = r.kind;
        *redraw = r.redraw;
        if (member_end)
            *member_end = r.member_end;
    };
    if (!current_view) {
        done();
        return;
    }
    view_record& v = *current_view;
    if (product_variant == 0 && !shown_floor(v)) {
        done();
        return;
    }
    // An inactive floor has no results to show details of.
    if (product_variant == 0 && v.detail_click_mode && floor_solution_state && shown_floor(v)->inactive) {
        done();
        return;
    }
    // Routing by the armed tool: some tools pick only members or only plates.
    // The kinds are tried in stages: 3 points and the foundation's line items, 5 members, 6 strips
    // and soil regions, 7 plates and slabs, 9 wall panels, 10 solids, 12 floor edges; a tool may
    // start later.
    int32_t first_stage = 3;
    const int32_t tool = v.edit_tool;
    // The diaphragm region tool picks only regions, which this version does not draw yet; the
    // deleting tools of edges and strips pick nothing.
    const bool other_items = tool == 123;
    if (tool == 42 || tool == 52 || tool == 162 || (tool >= 175 && tool <= 178) || other_items) {
        done();
        return;
    }
    if (v.draw_member_state > 0 || tool == 1 || tool == 2 || tool == 3 || tool == 9 || tool == 10 ||
        tool == 50 || tool == 101)
        first_stage = 5;
    else if (tool == 4 || tool == 5 || tool == 11)
        first_stage = 7;
    else if (tool == 17 || tool == 18)
        first_stage = 9;
    else if (tool == 41 || tool == 43)
        first_stage = 12;
    const bool foundation = product_variant == 3;
    bool finished = false;
    if (first_stage <= 3) {
        finished = pick_points(v, x, y, r);
        if (!finished && foundation)
            finished = pick_line_loads(v, x, y, r) || pick_cuts_and_walls(v, x, y, r);
    }
    if (!finished && first_stage <= 5 && r.number < 0)
        finished = pick_detail_columns(v, x, y, r) || pick_members(v, x, y, r);
    if (!finished && first_stage <= 6 && foundation && r.number < 0)
        finished = pick_strips_and_regions(v, x, y, r);
    if (!finished && first_stage <= 7)
        finished = pick_plates_and_slabs(v, x, y, r);
    if (!finished && first_stage <= 9)
        finished = pick_wall_panels(v, x, y, r) || pick_floor_wall_panels(v, x, y, r);
    if (!finished && first_stage <= 10)
        finished = pick_solids(v, x, y, r);
    if (!finished && first_stage <= 11)
        finished = pick_columns_by_size(v, x, y, r);
    if (!finished)
        pick_floor_edges(v, x, y, r);
    done();
}

int32_t find_point_support_at(int32_t point, int32_t* code, int32_t* support)
{
    *code = *support = -1;
    const int32_t caps_from = fnd_footing_def_count + fnd_pile_def_count;
    for (int32_t s = 0; s < fnd_point_support_count; ++s) {
        const fnd_point_support& row = fnd_point_supports[s];
        if (row.point == point + 1 && row.definition >= caps_from &&
            row.definition < caps_from + fnd_pilecap_def_count) {
            *code = row.definition;
            *support = s;
            return 1;
        }
    }
    return 0;
}

void view_item_at(int32_t* number, int32_t* kind, int32_t* redraw, int32_t x, int32_t y)
{
    int32_t member_end = -1;
    view_pick(number, kind, redraw, x, y, &member_end);
}

void pixel_in_triangle(int32_t x, int32_t y, const int32_t vx[3], const int32_t vy[3], int32_t* inside)
{
    *inside = 0;
    auto all = [&](auto test) { return test(0) && test(1) && test(2); };
    if (all([&](int k) { return x < vx[k]; }) || all([&](int k) { return x > vx[k]; }) ||
        all([&](int k) { return y < vy[k]; }) || all([&](int k) { return y > vy[k]; }))
        return;
    double angle[3];
    for (int32_t k = 0; k < 3; ++k) {
        const double dx = vx[k] - x, dy = y - vy[k];  // screen y points down
        const double d2 = dx * dx + dy * dy;
        if (d2 < zero_tolerance)
            return;  // on a vertex: outside
        double a = std::atan2(dy, dx);
        if (a < 0.0)
            a += 2.0 * pi;
        angle[k] = a;
    }
    double gaps[3];
    for (int32_t k = 0; k < 3; ++k) {
        double g = std::fabs(angle[k] - angle[(k + 1) % 3]);
        if (g > pi)
            g = 2.0 * pi - g;
        gaps[k] = g;
    }
    double largest = gaps[0], sum = 0.0;
    for (double g : gaps) {
        sum += g;
        if (g > largest)
            largest = g;
    }
    // Inside, the three directions spread round the full turn: the two smaller gaps exceed pi.
    *inside = sum - largest > pi + 1e-12 ? 1 : 0;
}

void model_to_view_flat(double x, double y, double z, double* px, double* py, double* depth)
{
    model_to_view(x, product_variant == 0 ? 0.0 : y, z, px, py, depth);
}

void project_point_on_member(double px, double py, int32_t, double* a, double* b, double level)
{
    *a = *b = -9999.0;
    if (!current_view)
        return;
    // Two points of the line of sight through the pixel; where it meets the plane y = level.
    double p0[3], p1[3];
    const double e = current_view->eye_distance;
    screen_to_world(px, py, e, &p0[0], &p0[1], &p0[2]);
    screen_to_world(px, py, e + 1.0, &p1[0], &p1[1], &p1[2]);
    const double dy = p1[1] - p0[1];
    if (std::fabs(dy) < 1e-12)
        return;
    const double t = (level - p0[1]) / dy;
    *a = p0[0] + t * (p1[0] - p0[0]);
    *b = p0[2] + t * (p1[2] - p0[2]);
}

bool pick_distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cx, int32_t cy)
{
    // Bresenham's walk from the first end.
    const int32_t dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int32_t sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int32_t err = dx + dy, x = x1, y = y1;
    for (;;) {
        const double ex = x - cx, ey = y - cy;
        if (static_cast<int32_t>(std::sqrt(ex * ex + ey * ey)) <= pick_radius)
            return true;
        if (x == x2 && y == y2)
            return false;
        const int32_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}
