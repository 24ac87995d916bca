#include "view/click_dispatch.h"

#include <algorithm>
#include <vector>

#include "analysis/frame_solution_state.h"
#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "floor/click_tools.h"
#include "floor/floor_plans.h"
#include "model/floor_tables.h"
#include "model/element_geometry.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "platform/windows.h"
#include "results/solution_flags.h"
#include "view/box_selection.h"
#include "view/drawing_feedback.h"
#include "view/item_details.h"
#include "view/point_pick_tools.h"
#include "view/point_projection.h"
#include "view/view_helpers.h"
#include "view/view_pick.h"
#include "view/view_projection.h"
#include "view/view_record.h"
#include "view/view_select_bar.h"

namespace {

constexpr int32_t floor_program = 0, frame_3d = 2, foundation = 3;
constexpr int32_t infill_edit_tool = 35;  // "Generate beams within bays"
constexpr int32_t infill_polygon_command = 4315;
constexpr const char* orientation_prompt = "Now select the member upon which to base the secondary member orientation";

// The gesture's pixels between messages; one gesture runs at a time, in the active view.
struct gesture_geometry {
    int32_t box[4] = {};        // left, top, right, bottom (right and bottom follow the cursor)
    int32_t line[4] = {};       // start x, y, end x, y
    std::vector<int32_t> xs, ys;  // polygon vertices
    int32_t cursor_x = 0, cursor_y = 0;
    bool rubber_drawn = false;   // last vertex to cursor
    bool closing_drawn = false;  // cursor to first vertex
};
gesture_geometry g;

bool beyond_client(HWND client, int32_t x, int32_t y)
{
    RECT r;
    GetClientRect(client, &r);
    return x > r.right || y > r.bottom;
}

// Rubber figures in NOT-XOR with the selection pen: drawing one again erases it.
class rubber_dc {
public:
    explicit rubber_dc(HWND window) : window_(window), dc_(GetDC(window))
    {
        select_tool_pens();
        rop_ = SetROP2(dc_, R2_NOTXORPEN);
        pen_ = SelectObject(dc_, tool_pen_a);
        brush_ = SelectObject(dc_, GetStockObject(NULL_BRUSH));
    }
    ~rubber_dc()
    {
        SelectObject(dc_, brush_);
        SelectObject(dc_, pen_);
        SetROP2(dc_, rop_);
        ReleaseDC(window_, dc_);
    }
    void box(const int32_t b[4]) { Rectangle(dc_, b[0], b[1], b[2], b[3]); }
    void line(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        MoveToEx(dc_, x1, y1, nullptr);
        LineTo(dc_, x2, y2);
    }
    rubber_dc(const rubber_dc&) = delete;
    rubber_dc& operator=(const rubber_dc&) = delete;

private:
    HWND window_;
    HDC dc_;
    int rop_;
    HGDIOBJ pen_, brush_;
};

int32_t vertex_count(const view_record& v)
{
    return v.polygon_select_state - 1;
}

// Takes the polygon's rubber lines off the window.
void erase_polygon_rubber(HWND client)
{
    if (g.xs.empty())
        return;
    rubber_dc dc(client);
    if (g.rubber_drawn)
        dc.line(g.xs.back(), g.ys.back(), g.cursor_x, g.cursor_y);
    if (g.closing_drawn)
        dc.line(g.cursor_x, g.cursor_y, g.xs.front(), g.ys.front());
    g.rubber_drawn = g.closing_drawn = false;
}

void finish_polygon(HWND client, view_record& v)
{
    ReleaseCapture();
    erase_polygon_rubber(client);
    const int32_t count = vertex_count(v);
    if (v.gesture_command == infill_polygon_command && infill_orientation_by_member == 1) {
        // The polygon is kept until the member the infill follows has been clicked.
        v.polygon_select_state = 0;
        set_status_text(0, orientation_prompt);
        infill_orientation_pick = 1;
        SetCapture(client);
        return;
    }
    v.polygon_select_state = 1;
    poly_pnt(v.gesture_command, count, g.xs.data(), g.ys.data());
    g.xs.clear();
    g.ys.clear();
    redraw_view(client);
}

void polygon_press(HWND client, view_record& v, int32_t x, int32_t y)
{
    if (v.polygon_select_state == 1) {
        SetCapture(client);
        g.xs.clear();
        g.ys.clear();
        g.rubber_drawn = g.closing_drawn = false;
    } else if (v.polygon_select_state > 3 && x == g.xs.back() && y == g.ys.back()) {
        finish_polygon(client, v);
        return;
    }
    if (!g.xs.empty()) {
        // The rubber line to this vertex stays as the polygon's edge; the closing line goes.
        rubber_dc dc(client);
        if (g.closing_drawn)
            dc.line(g.cursor_x, g.cursor_y, g.xs.front(), g.ys.front());
        if (g.rubber_drawn && (g.cursor_x != x || g.cursor_y != y))
            dc.line(g.xs.back(), g.ys.back(), g.cursor_x, g.cursor_y);
        if (!g.rubber_drawn || g.cursor_x != x || g.cursor_y != y)
            dc.line(g.xs.back(), g.ys.back(), x, y);
    }
    g.rubber_drawn = g.closing_drawn = false;
    g.cursor_x = x;
    g.cursor_y = y;
    g.xs.push_back(x);
    g.ys.push_back(y);
    ++v.polygon_select_state;
    if (!polygon_is_simple(g.xs.data(), g.ys.data(), static_cast<int32_t>(g.xs.size()))) {
        MessageBox(mdi_client_window, "Invalid Polygon! Lines can't cross.", "Error", MB_OK | MB_ICONERROR);
        // Cancelled as a right click would: the gesture ends and its button comes up.
        ReleaseCapture();
        end_selection_gesture(v);
        g.xs.clear();
        g.ys.clear();
        redraw_view(client);
    }
}

void polygon_move(HWND client, view_record& v, int32_t x, int32_t y)
{
    erase_polygon_rubber(client);
    if (beyond_client(client, x, y)) {
        ReleaseCapture();
        v.polygon_select_state = 1;
        g.xs.clear();
        g.ys.clear();
        redraw_view(client);
        return;
    }
    rubber_dc dc(client);
    g.cursor_x = x;
    g.cursor_y = y;
    dc.line(g.xs.back(), g.ys.back(), x, y);
    g.rubber_drawn = true;
    if (g.xs.size() >= 3) {
        dc.line(x, y, g.xs.front(), g.ys.front());
        g.closing_drawn = true;
    }
}

// The box of a box selection or of the edit box; out of the window it is dropped and the gesture
// stays armed.
void box_move(HWND client, int32_t& state, int32_t x, int32_t y)
{
    rubber_dc dc(client);
    dc.box(g.box);
    if (beyond_client(client, x, y)) {
        ReleaseCapture();
        state = 1;
        return;
    }
    g.box[2] = x;
    g.box[3] = y;
    dc.box(g.box);
}

void line_move(HWND client, view_record& v, int32_t x, int32_t y)
{
    rubber_dc dc(client);
    dc.line(g.line[0], g.line[1], g.line[2], g.line[3]);
    if (beyond_client(client, x, y)) {
        ReleaseCapture();
        v.line_select_state = 1;
        return;
    }
    g.line[2] = x;
    g.line[3] = y;
    dc.line(g.line[0], g.line[1], g.line[2], g.line[3]);
}

void switch_off_stale_click_modes(view_record& v)
{
    const bool static_results = frame_solution_done != 0;
    bool detail_results = false;
    switch (product_variant) {
    case floor_program: detail_results = floor_solution_state != 0; break;
    case foundation: detail_results = fnd_results_available != 0; break;
    default: detail_results = static_results && !envelope_solution_done; break;
    }
    if (!detail_results)
        v.detail_click_mode = 0;
    if (product_variant == floor_program && !floor_solution_state)
        v.design_click_mode = 0;
    if ((product_variant == frame_3d && !static_results) || (product_variant == floor_program && !floor_solution_state))
        v.connection_click_mode = 0;
}

// The bays inside the kept edit box or polygon get their infill members.
void fill_bays(HWND client, view_record& v)
{
    if (v.edit_tool == infill_edit_tool) {
        int32_t changed = 0;
        click_select(client, &v, std::min(g.box[0], g.box[2]), std::min(g.box[1], g.box[3]),
                     std::max(g.box[0], g.box[2]), std::max(g.box[1], g.box[3]), &changed);
    } else if (!g.xs.empty()) {
        poly_pnt(infill_polygon_command, static_cast<int32_t>(g.xs.size()), g.xs.data(), g.ys.data());
        g.xs.clear();
        g.ys.clear();
    }
    redraw_view(client);
}

// The member (kind 2) or wall (kind 7) the infill members are to follow, clicked after their box
// or polygon; true when the infill tool was waiting for it.
bool infill_orientation_click(HWND client, view_record& v, int32_t number, int32_t kind)
{
    if (!infill_orientation_pick || number < 0 || (kind != pick_kind_member && kind != pick_kind_wall_panel))
        return false;
    infill_orientation_pick = 0;
    ReleaseCapture();
    set_status_text(0, "Click In (or Drag Box Around) Bays to Fill With Secondary Members");
    infill_orientation_reference = kind == pick_kind_member ? number + 1 : ~number;
    fill_bays(client, v);
    return true;
}

// The edit box is let go: the bay-fill tool that follows a member asks for that member first (the
// box is kept for it); every other edit tool is applied to the items in the box.
void edit_box_release(HWND client, view_record& v, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    v.edit_box_state = 1;
    if (v.edit_tool == infill_edit_tool && infill_orientation_by_member == 1) {
        set_status_text(0, orientation_prompt);
        infill_orientation_pick = 1;
        SetCapture(client);
        return;
    }
    int32_t changed = 0;
    click_select(client, &v, left, top, right, bottom, &changed);
    if (changed)
        redraw_view(client);
}

// 1 or -1 by the turn of a-b-c, 0 when they lie on one line.
int32_t turn(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t cx, int64_t cy)
{
    const int64_t cross = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    return cross > 0 ? 1 : cross < 0 ? -1 : 0;
}

bool on_segment(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t px, int64_t py)
{
    return px >= std::min(ax, bx) && px <= std::max(ax, bx) && py >= std::min(ay, by) && py <= std::max(ay, by);
}

bool segments_cross(const int32_t p[4], const int32_t q[4])
{
    const int32_t d1 = turn(q[0], q[1], q[2], q[3], p[0], p[1]), d2 = turn(q[0], q[1], q[2], q[3], p[2], p[3]);
    const int32_t d3 = turn(p[0], p[1], p[2], p[3], q[0], q[1]), d4 = turn(p[0], p[1], p[2], p[3], q[2], q[3]);
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    return (d1 == 0 && on_segment(q[0], q[1], q[2], q[3], p[0], p[1])) ||
           (d2 == 0 && on_segment(q[0], q[1], q[2], q[3], p[2], p[3])) ||
           (d3 == 0 && on_segment(p[0], p[1], p[2], p[3], q[0], q[1])) ||
           (d4 == 0 && on_segment(p[0], p[1], p[2], p[3], q[2], q[3]));
}

// Client pixel of node n of the running program.
void node_pixel(int32_t n, int32_t* x, int32_t* y)
{
    double px, py, depth;
    project_joint(n, &px, &py, &depth);
    *x = static_cast<int32_t>(px) - current_view->blit_x;
    *y = static_cast<int32_t>(py) - current_view->blit_y;
}

}  // namespace

bool gesture_left_press(HWND client, view_record& v, int32_t x, int32_t y)
{
    const bool edit_box = v.edit_box_state == 1 && !v.line_select_state && !v.polygon_select_state;
    if (v.box_select_state == 1 || edit_box) {
        // A drawing tool with its first end placed takes the press for its line instead.
        if (v.box_select_state != 1 &&
            (v.draw_member_state == 2 || v.draw_wall_state == 2 || v.draw_retaining_wall_state == 2))
            return false;
        SetCapture(client);
        g.box[0] = g.box[2] = x;
        g.box[1] = g.box[3] = y;
        (v.box_select_state == 1 ? v.box_select_state : v.edit_box_state) = 2;
        return true;
    }
    if (v.polygon_select_state) {
        polygon_press(client, v, x, y);
        return true;
    }
    if (v.line_select_state == 1) {
        SetCapture(client);
        g.line[0] = g.line[2] = x;
        g.line[1] = g.line[3] = y;
        v.line_select_state = 2;
        return true;
    }
    return false;
}

void click_pick(HWND client, view_record& v, int32_t x, int32_t y)
{
    int32_t number = -1, kind = 0, redraw = 0, member_end = -1;
    view_pick(&number, &kind, &redraw, x, y, &member_end);
    if (number >= 0)
        selection_status_text(&v);
    if (infill_orientation_click(client, v, number, kind) || edge_drag_pick(client, v, kind, number, x, y) ||
        beam_offset_click(client, v, number, kind, x, y))
        return;
    const bool floor_ok = product_variant != floor_program || (v.floor_index >= 0 && v.floor_index < floor_count);
    if (v.edit_tool && floor_ok && number >= 0) {
        int32_t changed = 0;
        if (click_modify(client, MAKELPARAM(x, y), &v, kind, number + 1, &changed) == 0)
            return;
    }
    if (view_detail_click(client, v, number, kind, member_end))
        return;
    // The whole picture is drawn again: it shows the new selection colour of the item exactly as
    // a redraw of the one item would, and a miss or a colour-filled view needs it anyway.
    redraw_view(client);
}

void gesture_mouse_move(HWND client, view_record& v, int32_t x, int32_t y, WPARAM buttons)
{
    switch_off_stale_click_modes(v);
    set_view_cursor(&v);
    if (active_mdi_child() != GetParent(client))
        return;
    if (v.box_select_state == 2 && (buttons & MK_LBUTTON))
        box_move(client, v.box_select_state, x, y);
    else if (v.edit_box_state == 2 && (buttons & MK_LBUTTON))
        box_move(client, v.edit_box_state, x, y);
    else if (v.line_select_state == 2)
        line_move(client, v, x, y);
    else if (v.polygon_select_state >= 2 && !g.xs.empty())
        polygon_move(client, v, x, y);
}

bool gesture_left_release(HWND client, view_record& v, int32_t x, int32_t y)
{
    if (v.box_select_state == 2 || v.edit_box_state == 2) {
        {
            rubber_dc dc(client);
            dc.box(g.box);
        }
        ReleaseCapture();
        const int32_t left = std::min(g.box[0], g.box[2]), right = std::max(g.box[0], g.box[2]);
        const int32_t top = std::min(g.box[1], g.box[3]), bottom = std::max(g.box[1], g.box[3]);
        if (v.box_select_state != 2) {
            edit_box_release(client, v, left, top, right, bottom);
            return true;
        }
        v.box_select_state = 1;
        if (right - left > 2 && bottom - top > 2)
            box_select_items(right, bottom, left, top);
        redraw_view(client);
        return true;
    }
    if (v.line_select_state == 2) {
        {
            rubber_dc dc(client);
            dc.line(g.line[0], g.line[1], g.line[2], g.line[3]);
        }
        g.line[2] = x;
        g.line[3] = y;
        ReleaseCapture();
        v.line_select_state = 1;
        draw_member_results();
        redraw_view(client);
        return true;
    }
    return false;
}

bool gesture_double_click(HWND client, view_record& v)
{
    if (v.polygon_select_state < 2 || g.xs.empty())
        return false;
    finish_polygon(client, v);
    return true;
}

void draw_member_results()
{
    if (!current_view)
        return;
    view_record& v = *current_view;
    const bool select = v.gesture_command == line_select_command;
    if (!select && v.gesture_command != line_unselect_command)
        return;
    auto crossed = [](int32_t from, int32_t to) {
        int32_t m[4];
        node_pixel(from, &m[0], &m[1]);
        node_pixel(to, &m[2], &m[3]);
        return segments_cross(m, g.line);
    };
    auto change = [&](int32_t i) {
        uint8_t& flag = v.member_selection[i];
        if (select && flag == 0)
            flag = 1;
        else if (!select && flag == 1)
            flag = 0;
    };
    if (!v.member_selection)
        return;
    if (product_variant == foundation) {
        for (int32_t b = 0; b < std::min(fnd_beam_count, fnd_beam_capacity); ++b)
            if (crossed(fnd_beams[b].start_point, fnd_beams[b].end_point))
                change(b);
    } else if (product_variant == floor_program) {
        if (v.floor_index < 0 || v.floor_index >= floor_count || !floor_plan_table[v.floor_index])
            return;
        const floor_plan& f = *floor_plan_table[v.floor_index];
        for (int32_t b = 0; b < std::min(f.beam_count, floor_beam_capacity); ++b)
            if (crossed(f.beams[b].i_point, f.beams[b].j_point))
                change(b);
    } else if (bm_data) {
        for (int32_t m = 0; m < std::min(member_count, member_capacity); ++m)
            if (crossed(bm_data[m].i_joint, bm_data[m].j_joint))
                change(m);
    }
    selection_status_text(&v);
}
