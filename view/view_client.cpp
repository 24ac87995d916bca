#include "view/view_client.h"

#include <cmath>
#include <cstdio>

#include "app/main_frame.h"
#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "floor/floor_plans.h"
#include "fnd_input/toolbar_button_state.h"
#include "model/frame_tables.h"
#include "platform/commctrl.h"
#include "platform/windows.h"
#include "view/click_dispatch.h"
#include "view/cut_picks.h"
#include "view/drawing_feedback.h"
#include "view/fnd_drawing_tool.h"
#include "view/item_details.h"
#include "view/model_view_window.h"
#include "view/view_extent.h"
#include "view/view_helpers.h"
#include "view/view_legends.h"
#include "view/view_mode_cancel.h"
#include "view/view_navigation.h"
#include "view/point_pick_tools.h"
#include "view/view_pick.h"
#include "view/view_projection.h"
#include "view/view_record.h"
#include "view/view_state.h"
#include "view/view_windows.h"

namespace {

int32_t round_half_away(double value)
{
    return static_cast<int32_t>(value < 0.0 ? std::ceil(value - 0.5) : std::floor(value + 0.5));
}

struct legend_child {
    const char* name;
    int32_t id;
    bool floor_only;
    bool not_floor;
};

const legend_child legend_children[] = {
    {"Member Legend", 361, false, false},     {"Plate Legend", 362, false, true},
    {"Wall Panel Legend", 364, false, true},  {"Solid Legend", 359, false, true},
    {"Footing Legend", 356, false, true},     {"Pile Legend", 357, false, true},
    {"Wall Legend", 358, false, true},        {"Clip Legend", 376, true, false},
    {"Area Deck Legend", 377, true, false},   {"Diaphragm Type Legend", 9376, false, false},
    {"Plot Info Legend", 363, false, false},
};

void create_children(HWND window, view_record& view)
{
    HINSTANCE instance = GetModuleHandle(nullptr);
    const DWORD style = WS_CHILD | WS_BORDER;
    CreateWindowEx(0, "View Axes", "", style | (view.display_options.show_axes == 1 ? WS_VISIBLE : 0), 1, 1, axes_window_size,
                   axes_window_size, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(360)), instance, nullptr);
    for (const legend_child& legend : legend_children) {
        if ((legend.floor_only && product_variant != 0) || (legend.not_floor && product_variant == 0))
            continue;
        const bool shown = toolbar_button_state(legend.id) != 0;
        CreateWindowEx(0, legend.name, "", style | (shown ? WS_VISIBLE : 0), 1, 1, 100, 100, window,
                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(legend.id)), instance, nullptr);
    }
}

LRESULT on_create(HWND window, view_record& view)
{
    RECT r;
    GetClientRect(window, &r);
    view_state_init(&view, 0, 0, r.right - 1, r.bottom - 1);
    if (view_copy_pending && view_copy_source) {
        view_state_copy(view_copy_source, &view);
        view.edit_tools_shown = 0;
        view_copy_pending = 0;
    }
    HDC dc = GetDC(window);
    view.mem_dc = CreateCompatibleDC(dc);
    view.picture = create_dib_section(dc, picture_side, picture_side);
    if (!view.picture) {
        ReleaseDC(window, dc);
        char text[200];
        std::snprintf(text, sizeof text,
                      " Unable to open a new view (%d)!\nTry closing other windows and/or applications and, then "
                      "try again.",
                      static_cast<int>(GetLastError()));
        MessageBox(mdi_client_window, text, "", MB_OK | MB_ICONERROR);
        return -1;
    }
    SelectObject(view.mem_dc, view.picture);
    create_children(window, view);
    ReleaseDC(window, dc);
    return 0;
}

void move_rubber_ends(view_record& v, int32_t sx, int32_t sy)
{
    v.rubber_end_x += sx;
    v.rubber_anchor_x += sx;
    v.rubber_end_y += sy;
    v.rubber_anchor_y += sy;
}

// After the picture moved by (sx, sy): keep inside the picture or re-render, and repaint.
void after_picture_move(HWND window, view_record& v, int32_t sx, int32_t sy, bool small)
{
    if (window_leaves_picture(v)) {
        centre_window_in_picture(v);
        view_model_extent(0, 1.0);
        redraw_view(window);
    } else if (small && (sx || sy)) {
        ScrollWindow(window, -sx, -sy, nullptr, nullptr);
        place_axes_and_legends(window);
    } else {
        InvalidateRect(window, nullptr, FALSE);
    }
    move_rubber_ends(v, sx, sy);
}

void on_scroll(HWND window, view_record& v, int32_t bar, int32_t request, int32_t track)
{
    if (v.region_state == 3)
        v.region_redraw = 1;
    if (request == SB_THUMBPOSITION) {
        place_axes_and_legends(window);
        return;
    }
    const int32_t shift = scroll_pan(v, bar, request, track);
    update_view_scrollbars(window);
    if (shift == 0)
        return;
    const bool horizontal = bar == SB_HORZ;
    const int32_t page = horizontal ? v.draw_right - v.draw_left : v.draw_bottom - v.draw_top;
    if (horizontal)
        v.blit_x -= shift;
    else
        v.blit_y -= shift;
    after_picture_move(window, v, horizontal ? shift : 0, horizontal ? 0 : shift, std::abs(shift) < page);
}

void draw_zoom_box(HWND window, const view_record& v)
{
    HDC dc = GetDC(window);
    select_tool_pens();
    const int old_rop = SetROP2(dc, R2_NOTXORPEN);
    HGDIOBJ old_pen = SelectObject(dc, tool_pen_a);
    HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, v.zoom_box[0], v.zoom_box[1], v.zoom_box[2], v.zoom_box[3]);
    SelectObject(dc, old_brush);
    SelectObject(dc, old_pen);
    SetROP2(dc, old_rop);
    ReleaseDC(window, dc);
}

void start_rotate_drag(view_record& v, int32_t x, int32_t y)
{
    if (v.rotate_state == 0)
        v.rotate_state = 1;
    v.drag_start_x = x;
    v.drag_start_y = y;
    bool have_box = false;
    if (product_variant != 3 && joint_data) {
        for (int32_t i = 0; i < joint_count; ++i) {
            double px, py;
            world_to_client(joint_data[i].x, joint_data[i].y, joint_data[i].z, &px, &py);
            const int32_t ix = static_cast<int32_t>(px), iy = static_cast<int32_t>(py);
            if (!have_box) {
                v.joint_box_x_min = v.joint_box_x_max = ix;
                v.joint_box_y_min = v.joint_box_y_max = iy;
                have_box = true;
            }
            if (ix < v.joint_box_x_min) v.joint_box_x_min = ix;
            if (ix > v.joint_box_x_max) v.joint_box_x_max = ix;
            if (iy < v.joint_box_y_min) v.joint_box_y_min = iy;
            if (iy > v.joint_box_y_max) v.joint_box_y_max = iy;
        }
    }
    set_rotate_rates(v, have_box, v.joint_box_x_max - v.joint_box_x_min, v.joint_box_y_max - v.joint_box_y_min);
    v.rotate_axis = 0;
}

void middle_down(HWND window, view_record& v, int32_t x, int32_t y)
{
    if (!middle_button_navigation)
        return;
    if (v.region_state == 3)
        v.region_redraw = 1;
    if (GetKeyState(VK_SHIFT) < 0 || v.rotate_state == 3) {
        start_rotate_drag(v, x, y);
    } else {
        v.drag_start_x = x;
        v.drag_start_y = y;
        if (v.pan_state == 0)
            v.pan_state = 1;
    }
    SetCapture(window);
    set_view_cursor(&v);
}

void middle_up(HWND window, view_record& v)
{
    if (v.pan_state != 0)
        redraw_view(window);
    if (v.pan_state != 2)
        v.pan_state = 0;
    if (v.rotate_state != 0 && v.rotate_state != 2)
        v.rotate_state = 0;
    ReleaseCapture();
    set_view_cursor(&v);
}

void mouse_move(HWND window, view_record& v, int32_t x, int32_t y, WPARAM buttons)
{
    if (v.pan_state == 1 || v.pan_state == 3) {
        ReleaseCapture();
        v.drag_now_x = x;
        v.drag_now_y = y;
        int32_t sx = 0, sy = 0;
        pan_by_drag(v, v.drag_now_x - v.drag_start_x, v.drag_now_y - v.drag_start_y, &sx, &sy);
        v.drag_start_x = x;
        v.drag_start_y = y;
        after_picture_move(window, v, sx, sy, false);
        update_view_scrollbars(window);
        set_view_cursor(&v);
        layout_legends(GetParent(window), -1);
        return;
    }
    if (v.rotate_state == 1 || v.rotate_state == 3) {
        ReleaseCapture();
        v.drag_now_x = x;
        v.drag_now_y = y;
        if (!rotate_by_drag(x - v.drag_start_x, y - v.drag_start_y))
            return;
        v.drag_start_x = x;
        v.drag_start_y = y;
        view_model_extent(0, 1.0);
        update_view_scrollbars(window);
        redraw_view(window);
        set_view_cursor(&v);
        layout_legends(GetParent(window), -1);
        return;
    }
    gesture_mouse_move(window, v, x, y, buttons);
    if (v.zoom_box_state == 2 && (buttons & MK_LBUTTON)) {
        RECT r;
        GetClientRect(window, &r);
        draw_zoom_box(window, v);
        if (x > r.right || y > r.bottom || x < 0 || y < 0) {
            // Out of the window: the box is dropped and the tool stays armed.
            ReleaseCapture();
            v.zoom_box_state = 1;
            return;
        }
        v.zoom_box[2] = x;
        v.zoom_box[3] = y;
        draw_zoom_box(window, v);
        return;
    }
    cut_pick_move(window, v, x, y);
    if (!drawing_tool_move(window, v, x, y))
        point_pick_move(window, v, x, y);
}

void finish_zoom_box(HWND window, view_record& v)
{
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    draw_zoom_box(window, v);
    ReleaseCapture();
    v.zoom_box_state = 0;
    if (view_toolbar)
        SendMessage(view_toolbar, TB_PRESSBUTTON, 5614, FALSE);
    if (zoom_to_box(v, v.zoom_box[0], v.zoom_box[1], v.zoom_box[2], v.zoom_box[3])) {
        view_model_extent(0, 1.0);
        update_view_scrollbars(window);
        redraw_view(window);
    }
}

// A left press goes to the first armed tool that wants it, in a fixed order; with none armed the
// click picks the item under the cursor.
void left_down(HWND window, view_record& v, int32_t x, int32_t y)
{
    if (v.distance_state == 1) {
        // The distance is measured once per arming: this press is an ordinary one.
        v.distance_state = 0;
        set_status_text(1, "");
    }
    if (v.zoom_box_state) {
        if (v.zoom_box_state == 1) {
            SetCapture(window);
            v.zoom_box[0] = v.zoom_box[2] = x;
            v.zoom_box[1] = v.zoom_box[3] = y;
            v.zoom_box_state = 2;
        }
        return;
    }
    const bool gesture = v.box_select_state || v.line_select_state || v.polygon_select_state;
    // A member whose first end was just placed waits for the cursor to move off it.
    if (!gesture && v.draw_member_state == 2 && v.rubber_anchor_x == v.rubber_end_x &&
        v.rubber_anchor_y == v.rubber_end_y)
        return;
    // The floor program works on one floor at a time.
    if (product_variant == 0 && (v.floor_index < 0 || v.floor_index >= floor_count))
        return;
    if (infill_orientation_pick || edge_modify_pick || infill_choices_pending) {
        click_pick(window, v, x, y);
        return;
    }
    if (v.pick_point_mode) {
        reference_point_press(window, v, x, y);
        return;
    }
    if (gesture_left_press(window, v, x, y))
        return;
    if (v.pan_state == 2 && !gesture) {
        v.pan_state = 3;
        middle_down(window, v, x, y);
        return;
    }
    if (v.rotate_state == 2 && !gesture) {
        v.rotate_state = 3;
        middle_down(window, v, x, y);
        return;
    }
    if (cut_pick_press(window, v, x, y) || point_pick_press(window, v, x, y) ||
        polygon_draw_press(window, v, x, y))
        return;
    if (fnd_tool_click(window, v, x, y))
        return;
    click_pick(window, v, x, y);
}

void left_up(HWND window, view_record& v, int32_t x, int32_t y)
{
    if (gesture_left_release(window, v, x, y))
        return;
    axis_point_release(window, x, y);
    if (v.pan_state == 3)
        v.pan_state = 2;
    if (v.rotate_state == 3)
        v.rotate_state = 2;
    if (v.zoom_box_state == 2)
        finish_zoom_box(window, v);
    // A polygon being drawn or an edge end being dragged keeps the mouse so that leaving the
    // window takes its rubber lines off.
    const bool edge_dragged = v.slab_edge_drag_state == 2 || v.opening_edge_drag_state == 2;
    if ((v.poly_draw_count < 2 || v.polygon_draw_on) && !edge_dragged)
        ReleaseCapture();
}

void on_key(HWND window, view_record& v, WPARAM key)
{
    const struct {
        WPARAM key;
        int32_t message, request;
    } keys[] = {{VK_TAB, WM_HSCROLL, SB_LINEDOWN}, {VK_RIGHT, WM_HSCROLL, SB_LINEDOWN},
                {VK_LEFT, WM_HSCROLL, SB_LINEUP},  {VK_UP, WM_VSCROLL, SB_LINEUP},
                {VK_DOWN, WM_VSCROLL, SB_LINEDOWN}, {VK_PRIOR, WM_VSCROLL, SB_PAGEUP},
                {VK_NEXT, WM_VSCROLL, SB_PAGEDOWN}};
    for (const auto& k : keys)
        if (k.key == key) {
            if (v.region_state == 3)
                v.region_redraw = 1;
            SendMessage(window, k.message, k.request, 0);
            return;
        }
    if (key == VK_ESCAPE) {
        // No button comes up after a key: nothing to keep the popup menu from.
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
        cancel_view_mode(window, v);
        context_menu_suppressed = 0;
    }
}

}  // namespace

int32_t scroll_pan(view_record& v, int32_t bar, int32_t request, int32_t track)
{
    const bool horizontal = bar == SB_HORZ;
    double& pan = horizontal ? v.pan_x : v.pan_y;
    const double span = horizontal ? v.extent_x_max - v.extent_x_min : v.extent_y_max - v.extent_y_min;
    const double range = round_half_away(span * v.scale);
    const double page = horizontal ? v.draw_right - v.draw_left + 1 : v.draw_bottom - v.draw_top + 1;
    const double page_units = page / v.scale, line = page_units / 10.0, half = range / v.scale / 2.0;
    const double old = pan;
    switch (request) {
    case SB_LINEUP: pan = std::min(pan + line, half); break;
    case SB_LINEDOWN: pan = std::max(pan - line, -half); break;
    case SB_PAGEUP: pan = std::min(pan + page_units, half); break;
    case SB_PAGEDOWN: pan = std::max(pan - page_units, -half); break;
    case SB_THUMBTRACK:
        if (range > 0.0)
            pan = half - (range / v.scale) * (track / range);
        break;
    default: return 0;
    }
    return round_half_away(v.scale * pan - v.scale * old);
}

void resize_view(view_record& v, int32_t width, int32_t height)
{
    auto axis = [](int32_t size, int32_t now, int32_t& blit, int32_t& end, int32_t& anchor, double& rest) {
        const int32_t d = size - 1 - now;
        const int32_t h = d / 2;
        blit -= h;
        end += h;
        anchor += h;
        rest += d / 2.0 - h;
        if (std::fabs(rest) >= 1.0) {
            const int32_t whole = static_cast<int32_t>(rest);
            end += whole;
            anchor += whole;
            blit -= whole;
            rest = 0.0;
        }
    };
    axis(width, v.draw_right - v.draw_left, v.blit_x, v.rubber_end_x, v.rubber_anchor_x, v.resize_rest_x);
    axis(height, v.draw_bottom - v.draw_top, v.blit_y, v.rubber_end_y, v.rubber_anchor_y, v.resize_rest_y);
    v.draw_left = v.draw_top = 0;
    v.draw_right = width - 1;
    v.draw_bottom = height - 1;
}

LRESULT CALLBACK view_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    GdiFlush();
    HWND parent = GetParent(window);
    view_record* view = view_of_window(parent);
    if (!view) {
        if (message == WM_NCCREATE || message == WM_NCDESTROY || message == WM_DESTROY)
            return DefWindowProc(window, message, wparam, lparam);
        MessageBox(mdi_client_window, " Couldn't get pGP!", "Error", MB_OK | MB_ICONERROR);
        SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(parent), 0);
        return 0;
    }
    current_view_scope scope(parent);
    view_record& v = *view;
    const int32_t x = GET_X_LPARAM(lparam), y = GET_Y_LPARAM(lparam);
    switch (message) {
    case WM_CREATE:
        return on_create(window, v);
    case WM_SIZE:
        resize_view(v, LOWORD(lparam), HIWORD(lparam));
        view_model_extent(0, 1.0);
        update_view_scrollbars(window);
        layout_legends(parent, -1);
        InvalidateRect(window, nullptr, FALSE);
        break;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        layout_legends(parent, -1);
        const RECT& r = ps.rcPaint;
        if (v.mem_dc)
            BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, v.mem_dc, v.blit_x + r.left,
                   v.blit_y + r.top, SRCCOPY);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_SETFOCUS:
        current_contour_cut = v.contour_cut;
        break;
    case WM_KILLFOCUS:
        if (v.region_state == 3) {
            v.region_state = 1;
            redraw_view(window);
            v.region_redraw = 0;
            ReleaseCapture();
        }
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        on_scroll(window, v, message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wparam),
                  static_cast<int16_t>(HIWORD(wparam)));
        return 0;
    case WM_MOUSEWHEEL:
        // With wheel navigation on, the model view zooms about the cursor; otherwise it scrolls.
        if (middle_button_navigation)
            return SendMessage(parent, message, wparam, lparam);
        if (GET_WHEEL_DELTA_WPARAM(wparam) > 0)
            SendMessage(window, WM_VSCROLL, SB_LINEUP, 0);
        else if (GET_WHEEL_DELTA_WPARAM(wparam) < 0)
            SendMessage(window, WM_VSCROLL, SB_LINEDOWN, 0);
        return 0;
    case WM_KEYDOWN:
        on_key(window, v, wparam);
        return 0;
    case WM_MOUSEMOVE:
        mouse_move(window, v, x, y, wparam);
        break;
    case WM_LBUTTONDOWN:
        left_down(window, v, x, y);
        break;
    case WM_LBUTTONUP:
        left_up(window, v, x, y);
        break;
    case WM_LBUTTONDBLCLK:
        if (!polygon_draw_double_click(window, v) && !gesture_double_click(window, v))
            view_item_double_click(window, v, x, y);
        return 0;
    case WM_MBUTTONDOWN:
        middle_down(window, v, x, y);
        break;
    case WM_MBUTTONUP:
        middle_up(window, v);
        break;
    case WM_MBUTTONDBLCLK:
        if (main_window)
            SendMessage(main_window, WM_COMMAND, 5617, 0);
        return 0;
    case WM_RBUTTONDOWN:
        cancel_view_mode(window, v);
        break;
    }
    return DefWindowProc(window, message, wparam, lparam);
}
