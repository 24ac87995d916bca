#include "view/drawing_feedback.h"

#include <cmath>
#include <vector>

#include "app/refresh_setting.h"
#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "floor/floor_plans.h"
#include "model/floor_tables.h"
#include "model/element_geometry.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/point_finders.h"
#include "model/undo_snapshots.h"
#include "view/drawing_grid_points.h"
#include "view/fnd_drawing_tool.h"
#include "view/joint_drawing.h"
#include "view/model_view_window.h"
#include "view/other_views_refresh.h"
#include "view/view_helpers.h"
#include "view/view_mode_cancel.h"
#include "view/view_pick.h"
#include "view/view_projection.h"
#include "view/view_record.h"

int32_t edge_modify_pick = 0;
int32_t infill_orientation_pick = 0;
int32_t infill_orientation_by_member = 0;
int32_t infill_choices_pending = 0;
int32_t infill_orientation_reference = 0;
int32_t dragged_edge_number = -1;
int32_t dragged_edge_kind = 0;
polygon_vertex polygon_vertices[polygon_vertex_capacity];
int32_t polygon_rubber_shown = 0;

namespace {

struct segment {
    int32_t x1, y1, x2, y2;
};

bool two_point_placing(const view_record& v)
{
    return v.draw_member_state == 2 || v.draw_wall_state == 2 || v.draw_retaining_wall_state == 2 ||
           v.line_load_state == 2 || v.slab_edge_drag_state == 2 || v.opening_edge_drag_state == 2;
}

int32_t& corner_state(view_record& v)
{
    if (v.draw_plate_state > 1)
        return v.draw_plate_state;
    if (v.draw_panel_state > 1)
        return v.draw_panel_state;
    return v.draw_area_state;
}

bool corner_placing(const view_record& v)
{
    return v.draw_plate_state > 1 || v.draw_panel_state > 1 || v.draw_area_state > 1;
}

// The foundation slab and soil region tools collect their polygons themselves.
bool polygon_drawing(const view_record& v)
{
    return v.poly_draw_count >= 1 && !v.polygon_draw_on;
}

void corner_pixel(const view_record& v, int32_t k, int32_t* px, int32_t* py)
{
    *px = *py = 0;
    const int32_t point = v.quad_corners[k];
    if (!joint_data || point < 1 || point > joint_count)
        return;
    double x, y;
    world_to_client(joint_data[point - 1].x, joint_data[point - 1].y, joint_data[point - 1].z, &x, &y);
    *px = static_cast<int32_t>(std::floor(x));
    *py = static_cast<int32_t>(std::floor(y));
}

// What the active drawing tool shows with its loose end at (ex, ey).
std::vector<segment> rubber_segments(view_record& v, int32_t ex, int32_t ey)
{
    std::vector<segment> lines;
    if (two_point_placing(v)) {
        lines.push_back({v.rubber_anchor_x, v.rubber_anchor_y, ex, ey});
    } else if (corner_placing(v)) {
        const int32_t placed = corner_state(v) - 1;
        int32_t px[4], py[4];
        for (int32_t k = 0; k < placed && k < 4; ++k)
            corner_pixel(v, k, &px[k], &py[k]);
        for (int32_t k = 1; k < placed && k < 4; ++k)
            lines.push_back({px[k - 1], py[k - 1], px[k], py[k]});
        if (placed >= 1 && placed <= 4)
            lines.push_back({ex, ey, px[placed - 1], py[placed - 1]});
    } else if (polygon_drawing(v) && v.poly_draw_count >= 2) {
        const int32_t placed = v.poly_draw_count - 1;
        for (int32_t k = 1; k < placed; ++k)
            lines.push_back({polygon_vertices[k - 1].px, polygon_vertices[k - 1].py, polygon_vertices[k].px,
                             polygon_vertices[k].py});
        lines.push_back({ex, ey, polygon_vertices[0].px, polygon_vertices[0].py});
        if (placed > 1)
            lines.push_back({ex, ey, polygon_vertices[placed - 1].px, polygon_vertices[placed - 1].py});
    }
    return lines;
}

// XOR drawing: the same lines drawn twice leave the window as it was.
void xor_lines(HWND client, const std::vector<segment>& lines)
{
    if (lines.empty())
        return;
    HDC dc = GetDC(client);
    if (!dc)
        return;
    select_tool_pens();
    const int old_rop = SetROP2(dc, R2_NOTXORPEN);
    HGDIOBJ old_pen = SelectObject(dc, tool_pen_a);
    for (const segment& s : lines) {
        MoveToEx(dc, s.x1, s.y1, nullptr);
        LineTo(dc, s.x2, s.y2);
    }
    SelectObject(dc, old_pen);
    SetROP2(dc, old_rop);
    ReleaseDC(client, dc);
}

void show_rubber(HWND client, view_record& v)
{
    xor_lines(client, rubber_segments(v, v.rubber_end_x, v.rubber_end_y));
    polygon_rubber_shown = 1;
}

bool beyond_right_or_bottom(HWND client, int32_t x, int32_t y)
{
    RECT r;
    GetClientRect(client, &r);
    return x > r.right || y > r.bottom;
}

bool outside(HWND client, int32_t x, int32_t y)
{
    RECT r;
    GetClientRect(client, &r);
    return x < r.left || y < r.top || x > r.right || y > r.bottom;
}

void hit_existing(view_point_hit& hit, int32_t index, double x, double y, double z, int32_t cx, int32_t cy,
                  double* best)
{
    double px, py;
    world_to_client(x, y, z, &px, &py);
    const double d = std::hypot(px - cx, py - cy);
    if (d > pick_radius || d >= *best)
        return;
    *best = d;
    hit.index = index;
    hit.x = x;
    hit.y = y;
    hit.z = z;
    hit.px = static_cast<int32_t>(std::floor(px));
    hit.py = static_cast<int32_t>(std::floor(py));
}

// The point number (from 1) of a hit, adding a point at a grid hit (drawn on the window at once);
// 0 for a design strip, which keeps coordinates only; -1 when the table is full.
int32_t point_of_hit(HWND client, const view_record& v, const view_point_hit& hit, bool snapshot)
{
    if (hit.kind == 1)
        return hit.index + 1;
    if (v.poly_draw_kind == polygon_design_strip)
        return 0;
    if (snapshot)
        save_undo_state();
    const char* prefix = product_variant == 3 ? v.point_prefix : "";
    const int32_t number = add_joint(v.floor_index, hit.x, product_variant == 3 ? 0.0 : hit.y, hit.z, prefix, 0);
    if (number <= 0)
        return number;
    if (HDC dc = GetDC(client)) {
        draw_node_symbols(dc, number - 1, hit.px, hit.py);
        ReleaseDC(client, dc);
    }
    if (immediate_refresh)
        refresh_other_views();
    return number;
}

bool same_vertex(const view_record& v, const polygon_vertex& a, const polygon_vertex& b)
{
    if (v.poly_draw_kind == polygon_design_strip)
        return std::fabs(a.x - b.x) <= 0.001 && std::fabs(a.y - b.y) <= 0.001 && std::fabs(a.z - b.z) <= 0.001;
    return a.point == b.point;
}

// Hands the finished polygon on by its kind: the foundation slab, soil region, area load and
// design strip are added here; the floor and plate kinds' commits belong to their own tools.
void commit_polygon(int32_t kind, int32_t count)
{
    if (kind < polygon_fnd_slab || kind > polygon_design_strip)
        return;
    std::vector<double> x(static_cast<size_t>(count)), z(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        x[i] = polygon_vertices[i].x;
        z[i] = polygon_vertices[i].z;
    }
    finish_fnd_polygon(kind, count, x.data(), z.data());
}

void finish_polygon(HWND client, view_record& v, int32_t listed)
{
    // The list ends with the repeated point; the item is made of the points before it.
    commit_polygon(v.poly_draw_kind, listed - 1);
    redraw_view(client);
    if (immediate_refresh)
        refresh_other_views();
    InvalidateRect(client, nullptr, FALSE);
    v.poly_draw_count = 1;
    polygon_rubber_shown = 0;
    ReleaseCapture();
}

bool crossing(int32_t placed)
{
    std::vector<int32_t> xs(static_cast<size_t>(placed)), ys(static_cast<size_t>(placed));
    for (int32_t i = 0; i < placed; ++i) {
        xs[i] = polygon_vertices[i].px;
        ys[i] = polygon_vertices[i].py;
    }
    return !polygon_is_simple(xs.data(), ys.data(), placed);
}

}  // namespace

int32_t polygon_kind_button(int32_t kind)
{
    switch (kind) {
    case polygon_floor_area_load: return 4322;
    case polygon_floor_deck: return 4321;
    case polygon_fnd_slab: return 4301;
    case polygon_soil_region: return 4302;
    case polygon_fnd_area_load: return 18010;
    default: return 0;
    }
}

view_point_hit find_view_point(int32_t cx, int32_t cy)
{
    view_point_hit hit;
    if (!current_view)
        return hit;
    double best = pick_radius + 1.0;
    if (product_variant == 3) {
        for (int32_t i = 0; i < fnd_point_count; ++i)
            hit_existing(hit, i, fnd_points[i].x, 0.0, fnd_points[i].z, cx, cy, &best);
    } else if (joint_data) {
        for (int32_t i = 0; i < joint_count; ++i)
            hit_existing(hit, i, joint_data[i].x, joint_data[i].y, joint_data[i].z, cx, cy, &best);
    }
    if (hit.index >= 0) {
        hit.kind = 1;
        return hit;
    }
    if (!current_view->grid_shown)
        return hit;
    const int32_t count = drawing_grid_point_count(*current_view);
    std::vector<double> points(static_cast<size_t>(count) * 3);
    drawing_grid_points(*current_view, points.data());
    for (int32_t i = 0; i < count; ++i)
        hit_existing(hit, i, points[3 * i], points[3 * i + 1], points[3 * i + 2], cx, cy, &best);
    if (hit.index >= 0) {
        hit.kind = 2;
        hit.index = -1;
    }
    return hit;
}

bool polygon_draw_press(HWND client, view_record& v, int32_t x, int32_t y)
{
    if (!polygon_drawing(v))
        return false;
    if (v.poly_draw_count > 1 && polygon_rubber_shown) {
        xor_lines(client, rubber_segments(v, v.rubber_end_x, v.rubber_end_y));
        polygon_rubber_shown = 0;
    }
    const view_point_hit hit = find_view_point(x, y);
    if (hit.kind < 1)
        return true;
    const int32_t placed = v.poly_draw_count - 1;
    if (placed >= polygon_vertex_capacity)
        return true;
    const bool snapshot = placed == 0 || v.draw_area_state < 4;
    const int32_t point = point_of_hit(client, v, hit, snapshot);
    if (point < 0)
        return true;
    if (placed == 0)
        SetCapture(client);
    polygon_vertices[placed] = {point, hit.px, hit.py, hit.x, hit.y, hit.z};
    v.rubber_end_x = hit.px;
    v.rubber_end_y = hit.py;
    ++v.poly_draw_count;
    const int32_t listed = placed + 1;
    if (listed >= 3 && (same_vertex(v, polygon_vertices[placed], polygon_vertices[placed - 1]) ||
                        same_vertex(v, polygon_vertices[placed], polygon_vertices[0]))) {
        finish_polygon(client, v, listed);
        return true;
    }
    if (crossing(listed)) {
        MessageBox(mdi_client_window, "Invalid Polygon! Lines can't cross.", "Error", MB_OK | MB_ICONERROR);
        cancel_view_mode(client, v);
        context_menu_suppressed = 0;  // no right button is coming up to be held back
        return true;
    }
    show_rubber(client, v);
    return true;
}

bool polygon_draw_double_click(HWND client, view_record& v)
{
    if (!polygon_drawing(v) || v.poly_draw_count < 2)
        return false;
    const int32_t placed = v.poly_draw_count - 1;
    if (placed < 3 || placed >= polygon_vertex_capacity)
        return false;
    erase_drawing_rubber(client, v);
    polygon_vertices[placed] = polygon_vertices[placed - 1];
    finish_polygon(client, v, placed + 1);
    return true;
}

bool drawing_tool_move(HWND client, view_record& v, int32_t x, int32_t y)
{
    if (v.box_select_state || v.line_select_state || v.polygon_select_state || v.zoom_box_state)
        return false;
    if (two_point_placing(v) || corner_placing(v)) {
        if (polygon_rubber_shown)
            xor_lines(client, rubber_segments(v, v.rubber_end_x, v.rubber_end_y));
        else
            SetCapture(client);
        polygon_rubber_shown = 0;
        v.rubber_end_x = x;
        v.rubber_end_y = y;
        if (beyond_right_or_bottom(client, x, y)) {
            ReleaseCapture();
            if (corner_placing(v))
                corner_state(v) = 1;  // the corners placed are dropped; the tool stays armed
            else
                v.rubber_end_x = v.rubber_anchor_x, v.rubber_end_y = v.rubber_anchor_y;
            return true;
        }
        show_rubber(client, v);
        return true;
    }
    if (!polygon_drawing(v) || v.poly_draw_count < 2)
        return false;
    if (polygon_rubber_shown) {
        xor_lines(client, rubber_segments(v, v.rubber_end_x, v.rubber_end_y));
    } else {
        // The picture may have moved since the lines were drawn.
        for (int32_t i = 0; i < v.poly_draw_count - 1; ++i) {
            double px, py;
            world_to_client(polygon_vertices[i].x, polygon_vertices[i].y, polygon_vertices[i].z, &px, &py);
            polygon_vertices[i].px = static_cast<int32_t>(std::floor(px));
            polygon_vertices[i].py = static_cast<int32_t>(std::floor(py));
        }
    }
    polygon_rubber_shown = 0;
    v.rubber_end_x = x;
    v.rubber_end_y = y;
    screen_to_world(x, y, 0.0, &v.last_pick_x, &v.last_pick_y, &v.last_pick_z);
    if (outside(client, x, y)) {
        ReleaseCapture();
        return true;
    }
    show_rubber(client, v);
    return true;
}

void erase_drawing_rubber(HWND client, view_record& v)
{
    if (polygon_rubber_shown)
        xor_lines(client, rubber_segments(v, v.rubber_end_x, v.rubber_end_y));
    polygon_rubber_shown = 0;
}

bool edge_drag_pick(HWND client, view_record& v, int32_t kind, int32_t number, int32_t x, int32_t y)
{
    if (!edge_modify_pick || product_variant != 0 || (kind != pick_kind_slab_edge && kind != pick_kind_opening_edge))
        return false;
    if (v.floor_index < 0 || v.floor_index >= floor_count || !floor_plan_table[v.floor_index] || number < 0)
        return true;
    const floor_plan& floor = *floor_plan_table[v.floor_index];
    const bool slab = kind == pick_kind_slab_edge;
    const int32_t per_item = slab ? floor_slab_edge_points : floor_opening_edge_points;
    const int32_t item = number / per_item, edge = number % per_item;
    if (item >= (slab ? floor.slab_count : floor.opening_count))
        return true;
    const int32_t parent = slab ? floor.slabs[item].parent_link : floor.openings[item].parent_link;
    if (parent != -1) {
        MessageBox(mdi_client_window,
                   slab ? "Can't use this edge, it is part of a child slab!\nSelect an edge on a different slab or\n"
                          "select this edge on the parent floor."
                        : "Can't use this edge, it is part of a child opening!\nSelect an edge on a different "
                          "opening or\nselect this edge on the parent floor.",
                   "Error", MB_OK | MB_ICONERROR);
        return true;
    }
    const int32_t ends[2] = {slab ? floor.slabs[item].first_point[edge] : floor.openings[item].first_point[edge],
                             slab ? floor.slabs[item].second_point[edge] : floor.openings[item].second_point[edge]};
    int32_t px[2], py[2];
    RECT r;
    GetClientRect(client, &r);
    for (int32_t k = 0; k < 2; ++k) {
        if (ends[k] < 1 || ends[k] > floor.point_count)
            return true;
        const floor_point& p = floor.points[ends[k] - 1];
        double fx, fy;
        world_to_client(p.x, 0.0, p.z, &fx, &fy);
        px[k] = static_cast<int32_t>(std::floor(fx));
        py[k] = static_cast<int32_t>(std::floor(fy));
        // An end off the window cannot be dragged: the tool waits for another edge.
        if (px[k] < r.left || py[k] < r.top || px[k] > r.right || py[k] > r.bottom)
            return true;
    }
    save_undo_state();
    edge_modify_pick = 0;
    const int32_t near = std::hypot(px[1] - x, py[1] - y) < std::hypot(px[0] - x, py[0] - y) ? 1 : 0;
    v.edge_moving_point = ends[near];
    v.rubber_anchor_x = v.rubber_end_x = px[near];
    v.rubber_anchor_y = v.rubber_end_y = py[near];
    SetCapture(client);
    (slab ? v.slab_edge_drag_state : v.opening_edge_drag_state) = 2;
    if (uint8_t* marks = slab ? v.slab_edge_select : v.opening_edge_select)
        marks[number] += 8;
    dragged_edge_number = number;
    dragged_edge_kind = kind;
    redraw_view(client);
    return true;
}

void clear_dragged_edge(view_record& v)
{
    uint8_t* marks = dragged_edge_kind == pick_kind_slab_edge     ? v.slab_edge_select
                     : dragged_edge_kind == pick_kind_opening_edge ? v.opening_edge_select
                                                                   : nullptr;
    if (marks && dragged_edge_number >= 0 && marks[dragged_edge_number] >= 8)
        marks[dragged_edge_number] -= 8;
    dragged_edge_number = -1;
    dragged_edge_kind = 0;
}
