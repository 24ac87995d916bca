#include "view/view_helpers.h"
#include "view/view_list.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/child_windows.h"
#include "app/main_frame.h"
#include "app/frame_toolbars.h"
#include "core/frame_windows.h"
#include "core/message_pump.h"
#include "core/product_variant.h"
#include "floor/floor_plans.h"
#include "fnd_input/toolbar_button_state.h"
#include "platform/clock.h"
#include "platform/commctrl.h"
#include "platform/windows.h"
#include "core/text_fields.h"
#include "results/solution_flags.h"
#include "view/fnd_drawing_tool.h"
#include "view/view_commands.h"
#include "view/view_extent.h"
#include "view/drawing_feedback.h"
#include "view/view_legends.h"
#include "view/view_orientation.h"
#include "view/view_record.h"
#include "view/view_painting.h"
#include "view/view_state.h"
#include "view/view_windows.h"

int32_t palette_display = 0;
int32_t picture_outdated = 0;
int32_t rebuild_suppressed = 0;
int32_t snap_default = 0;

namespace {

constexpr int32_t view_client_id = 350;

double round_half_away(double value)
{
    return value < 0.0 ? std::ceil(value - 0.5) : std::floor(value + 0.5);
}

void set_cursor_named(const char* name)
{
    HCURSOR cursor = name ? LoadCursor(GetModuleHandle(nullptr), name) : nullptr;
    SetCursor(cursor ? cursor : LoadCursor(nullptr, IDC_ARROW));
}

const char* edit_tool_cursor(int32_t tool)
{
    struct entry {
        int32_t from, to;
        const char* cursor;
    };
    static const entry table[] = {
        {1, 1, "MODBEAMCURSOR"}, {16, 16, "MODBEAMCURSOR"}, {101, 102, "MODBEAMCURSOR"}, {171, 171, "MODBEAMCURSOR"},
        {178, 178, "MODBEAMCURSOR"}, {2, 2, "MODAISCCURSOR"}, {3, 3, "BMSPLITCURSOR"}, {4, 4, "MODPLATECURSOR"},
        {170, 170, "MODPLATECURSOR"}, {5, 5, "QUADSPLITCURSOR"}, {6, 6, "TRISPLITCURSOR"}, {7, 7, "MODBOUNDCURSOR"},
        {8, 8, "JTLOADCURSOR"}, {47, 47, "JTLOADCURSOR"}, {172, 172, "JTLOADCURSOR"}, {9, 9, "DISTLOADCURSOR"},
        {10, 10, "PTLOADCURSOR"}, {11, 11, "SURFLOADCURSOR"}, {12, 12, "DELETECURSOR"}, {121, 123, "DELETECURSOR"},
        {162, 162, "DELETECURSOR"}, {175, 177, "DELETECURSOR"}, {182, 182, "DELETECURSOR"},
        {13, 13, "EXTRUDEPLATECURSOR"}, {14, 14, "MODSOLIDCURSOR"}, {15, 15, "SOLIDSPLITCURSOR"},
        {17, 17, "MODPANELCURSOR"}, {103, 103, "MODPANELCURSOR"}, {161, 161, "MODPANELCURSOR"},
        {18, 18, "WPSURFLOADCURSOR"}, {30, 30, "DRAWCOLCURSOR"}, {40, 40, "BOXSLABCURSOR"}, {41, 41, "SLABEDGECURSOR"},
        {42, 42, "DELEDGECURSOR"}, {52, 52, "DELEDGECURSOR"}, {43, 43, "DELSLABCURSOR"}, {45, 45, "BOXAREACURSOR"},
        {46, 46, "BOXOPENCURSOR"}, {48, 48, "DRAWBOXDECK"}, {50, 51, "HANDCURSOR"}, {55, 56, "HANDCURSOR"},
        {104, 106, "HANDCURSOR"}, {150, 150, "HANDCURSOR"}, {160, 160, "HANDCURSOR"}, {120, 120, "DELETELOADCURSOR"},
        {180, 180, "CONNECTIONCURSOR"}, {181, 181, "FNDSUPPORTCURSOR"},
    };
    for (const entry& e : table)
        if (tool >= e.from && tool <= e.to)
            return e.cursor;
    return nullptr;
}

}  // namespace

view_record* view_of_window(HWND window)
{
    return window ? reinterpret_cast<view_record*>(GetWindowLongPtr(window, GWLP_USERDATA)) : nullptr;
}

view_record* model_view_record(HWND window)
{
    char class_name[64] = "";
    GetClassName(window, class_name, sizeof class_name);
    if (std::strcmp(class_name, "Model View") != 0)
        return nullptr;
    return reinterpret_cast<view_record*>(GetWindowLong(window, GWL_USERDATA));
}

HWND active_mdi_child()
{
    return mdi_client_window ? reinterpret_cast<HWND>(SendMessage(mdi_client_window, WM_MDIGETACTIVE, 0, 0))
                             : nullptr;
}

void set_status_text(int32_t part, const char* text)
{
    if (status_bar)
        SendMessage(status_bar, SB_SETTEXT, part, reinterpret_cast<LPARAM>(text ? text : ""));
}

void redraw_view(HWND window)
{
    if (current_view && current_view->mem_dc)
        paint_model_view(current_view->mem_dc, current_view->gdiplus_graphics, 0, 0, picture_side - 1,
                         picture_side - 1);
    if (window) {
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
    }
    picture_outdated = 0;
}

void redraw_throttle(uint64_t* last)
{
    // A monotonic clock: the repaint keeps coming across midnight and clock changes.
    const uint64_t now = GetTickCount64();
    if (*last + 2000 >= now && *last != 0)
        return;
    *last = now;
    const UINT flags = RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_UPDATENOW | RDW_ALLCHILDREN;
    for (HWND window : {main_window, data_entry_bar, results_bar})
        if (window)
            RedrawWindow(window, nullptr, nullptr, flags);
}

void update_view_scrollbars(HWND window)
{
    if (!current_view || !window)
        return;
    const view_record& v = *current_view;
    struct axis {
        int bar;
        double span, pan;
        int32_t page;
    } axes[] = {{SB_HORZ, v.extent_x_max - v.extent_x_min, v.pan_x, v.draw_right - v.draw_left},
                {SB_VERT, v.extent_y_max - v.extent_y_min, v.pan_y, v.draw_bottom - v.draw_top}};
    for (const axis& a : axes) {
        const int32_t range = static_cast<int32_t>(round_half_away(a.span * v.scale));
        SCROLLINFO info = {};
        info.cbSize = sizeof info;
        info.fMask = SIF_PAGE | SIF_RANGE | SIF_POS;
        info.nMin = 0;
        info.nPage = a.page;
        info.nMax = a.page + range;
        info.nPos = static_cast<int>(range / 2 - v.scale * a.pan);
        SetScrollInfo(window, a.bar, &info, TRUE);
        ShowScrollBar(window, a.bar, TRUE);
    }
}

HBITMAP create_dib_section(HDC dc, int32_t width, int32_t height)
{
    palette_display = GetDeviceCaps(dc, BITSPIXEL) < 9 ? 1 : 0;
    const int32_t entries = palette_display ? 256 : 65536;
    const int32_t step = palette_display ? 51 : 7;
    const int32_t levels = 255 / step + 1;
    std::vector<uint8_t> memory(sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD) * entries, 0);
    BITMAPINFO* info = reinterpret_cast<BITMAPINFO*>(memory.data());
    info->bmiHeader.biSize = 40;
    info->bmiHeader.biWidth = width;
    info->bmiHeader.biHeight = height;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = palette_display ? 8 : 16;
    info->bmiHeader.biCompression = BI_RGB;
    info->bmiHeader.biClrUsed = entries;
    static const uint8_t fixed[16][3] = {{0, 0, 0},     {0, 0, 128},   {0, 128, 0},     {0, 128, 128},
                                         {128, 0, 128}, {128, 128, 128}, {230, 0, 0},   {204, 102, 0},
                                         {192, 192, 192}, {255, 255, 0}, {0, 0, 255},   {0, 255, 0},
                                         {255, 0, 0},   {0, 255, 255}, {255, 0, 255},   {255, 255, 255}};
    RGBQUAD* table = info->bmiColors;
    for (int32_t i = 0; i < entries; ++i)
        table[i] = RGBQUAD{255, 255, 255, 0};
    for (int32_t i = 0; i < 16; ++i)
        table[i] = RGBQUAD{fixed[i][2], fixed[i][1], fixed[i][0], 0};
    int32_t k = 16;
    for (int32_t r = 0; r < levels; ++r)
        for (int32_t g = 0; g < levels; ++g)
            for (int32_t b = 0; b < levels && k < entries; ++b, ++k)
                table[k] = RGBQUAD{static_cast<BYTE>(b * step), static_cast<BYTE>(g * step),
                                   static_cast<BYTE>(r * step), 0};
    HDC memory_dc = CreateCompatibleDC(dc);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory_dc, info, DIB_RGB_COLORS, &bits, nullptr, 0);
    GdiFlush();
    DeleteDC(memory_dc);
    return bitmap;
}

int32_t legend_button_state(int32_t legend_id)
{
    return toolbar_button_state(legend_id);
}

void layout_legends(HWND model_view, int32_t which)
{
    view_record* view = view_of_window(model_view);
    HWND client = GetDlgItem(model_view, view_client_id);
    if (!view || !client)
        return;
    RECT r;
    GetClientRect(client, &r);
    // Legends are measured at the size setting of 200 by their drawing layer; until it measures
    // them the stored widths stand.
    int32_t* width_fields[legend_slot_count] = {
        &view->member_legend_width, &view->plate_legend_width, &view->wall_panel_legend_width,
        &view->solid_legend_width,  &view->footing_legend_width, &view->pile_legend_width,
        &view->wall_legend_width,   &view->clip_legend_width,  &view->area_deck_legend_width,
        &view->area_deck_legend_width, &view->plot_info_legend_width};
    bool visible[legend_slot_count];
    int32_t widths[legend_slot_count], heights[legend_slot_count];
    for (int32_t k = 0; k < legend_slot_count; ++k) {
        visible[k] = legend_button_state(legend_ids[k]) != 0;
        widths[k] = *width_fields[k];
        heights[k] = 200;
    }
    widths[legend_diaphragm] = view->area_deck_legend_width + 20;
    legend_place places[legend_slot_count];
    place_legends(visible, widths, heights, r.right, r.bottom, places);
    for (int32_t k = 0; k < legend_slot_count; ++k) {
        if (which != -1 && which != legend_ids[k])
            continue;
        HWND legend = GetDlgItem(client, legend_ids[k]);
        if (!legend)
            continue;
        if (!visible[k]) {
            ShowWindow(legend, SW_HIDE);
            continue;
        }
        ShowWindow(legend, SW_SHOW);
        MoveWindow(legend, places[k].x, places[k].y, widths[k], heights[k], FALSE);
    }
}

void place_axes_and_legends(HWND view_client)
{
    view_record* view = view_of_window(GetParent(view_client));
    if (view && view->display_options.show_axes == 1) {
        HWND axes = GetDlgItem(view_client, 360);
        if (axes) {
            MoveWindow(axes, 1, 1, axes_window_size, axes_window_size, TRUE);
            ShowWindow(axes, SW_SHOW);
        }
    }
    layout_legends(GetParent(view_client), -1);
}

LRESULT CALLBACK view_axes_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    view_record* const saved = current_view;
    if (view_record* view = view_of_window(GetParent(GetParent(window))))
        current_view = view;
    switch (message) {
    case WM_CREATE:
        InvalidateRect(window, nullptr, TRUE);
        break;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        draw_global_axes(dc, axes_window_size / 2, axes_window_size / 2, axes_window_size);
        EndPaint(window, &ps);
        current_view = saved;
        return 0;
    }
    case WM_COMMAND:
        SendMessage(GetParent(window), message, wparam, lparam);
        break;
    }
    const LRESULT result = DefWindowProc(window, message, wparam, lparam);
    current_view = saved;
    return result;
}

LRESULT CALLBACK legend_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}

const char* view_cursor_name(const view_record& v)
{
    if (v.pan_state >= 1 && v.pan_state <= 3)
        return v.pan_state == 2 ? "OPENHANDCURSOR" : "GRABHANDCURSOR";
    if (v.rotate_state >= 1 && v.rotate_state <= 3)
        return v.rotate_state == 2 ? "HANDROTATECURSOR" : "GRABROTATECURSOR";
    if (v.zoom_box_state > 0)
        return "ZOOMCURSOR";
    const char* cursor = nullptr;  // the standard arrow
    if ((product_variant == 2 || product_variant == 0) && v.connection_click_mode)
        cursor = "JCONNCURSOR";
    if (v.detail_click_mode) {
        cursor = "DETAILCURSOR";
        if (product_variant == 3)
            return cursor;
    }
    if (v.design_click_mode)
        cursor = "HANDCURSOR";
    const bool gesture = v.box_select_state || v.line_select_state || v.polygon_select_state;
    if (v.edit_tool > 0 && !gesture)
        if (const char* c = edit_tool_cursor(v.edit_tool))
            cursor = c;
    if (!gesture) {
        if (v.draw_member_state > 0) cursor = "DRAWBEAMCURSOR";
        if (v.draw_area_state > 0) cursor = "DRAWAREACURSOR";
        if (v.draw_wall_state > 0) cursor = "DRAWWALLCURSOR";
        if (v.draw_retaining_wall_state > 0) cursor = "DRAWWALLCURSOR";
        if (v.poly_draw_count > 0) {
            if (v.poly_draw_kind == 1) cursor = "DRAWPOLYAREA";
            if (v.poly_draw_kind == 2) cursor = "DRAWPOLYDECK";
            if (v.poly_draw_kind == 3) cursor = "HANDCURSOR";
            if (v.poly_draw_kind == 6) cursor = "SURFLOADCURSOR";
        }
        if (v.draw_plate_state > 0) cursor = "DRAWPLATECURSOR";
        if (v.draw_panel_state > 0) cursor = "DRAWWALLCURSOR";
    }
    if (v.box_select_state > 0) {
        if (v.gesture_command == 5702) cursor = "SELECTBOXCURSOR";
        if (v.gesture_command == 5703) cursor = "UNSELECTBOXCURSOR";
    }
    if (v.polygon_select_state > 0) {
        if (v.gesture_command == 5704) cursor = "SELECTPOLYCURSOR";
        if (v.gesture_command == 5705) cursor = "UNSELECTPOLYCURSOR";
    }
    if (v.line_select_state > 0) {
        if (v.gesture_command == 5706) cursor = "SELECTLINECURSOR";
        if (v.gesture_command == 5707) cursor = "UNSELECTLINECURSOR";
    }
    if (v.pick_point_mode)
        cursor = "HANDCURSOR";
    if (gesture)
        return cursor;
    if (v.distance_state >= 2)
        return "DISTANCECURSOR";
    if (v.cut3_state || v.contour_cut_state || v.cut2_state)
        cursor = "CUTTINGCURSOR";
    else if (v.region_state)
        cursor = "DRAWDIAPHREGCURSOR";
    return cursor;
}

HCURSOR set_view_cursor(view_record* view)
{
    HCURSOR previous = GetCursor();
    if (view)
        set_cursor_named(view_cursor_name(*view));
    return previous;
}

void finish_view_command(HWND model_view)
{
    view_model_extent(0, 1.0);
    HWND client = GetDlgItem(model_view, view_client_id);
    update_view_scrollbars(client);
    redraw_view(client);
    set_view_cursor(current_view);
    layout_legends(model_view, -1);
}

void end_view_modes(view_record& view)
{
    end_view_tools(view);
    view.box_select_state = view.line_select_state = view.polygon_select_state = 0;
    view.edit_tool = 0;
    view.edit_box_state = 0;
    view.pick_point_mode = 0;
    fnd_tool_end_gesture(view);
}

void floor_view_title(const view_record& view, char* title, size_t size)
{
    if (view.floor_index < 0 || view.floor_index >= floor_count || !floor_plan_table[view.floor_index]) {
        std::snprintf(title, size, "Full Model");
        return;
    }
    const floor_plan& plan = *floor_plan_table[view.floor_index];
    char name[label_size + 1];
    std::snprintf(name, sizeof name, "%.*s", label_size, plan.label);
    trim_right(name);
    if (floor_solution_state && plan.inactive)
        std::snprintf(title, size, "%s (Inactive)", name);
    else
        std::snprintf(title, size, "%s", name);
}

void retitle_floor_view(HWND model_view, const view_record& view)
{
    char title[label_size + 16];
    floor_view_title(view, title, sizeof title);
    SetWindowText(model_view, title);
}

void show_edit_tools(HWND model_view, view_record& view)
{
    view.edit_tools_shown = 1;
    if (view_toolbar)
        SendMessage(view_toolbar, TB_PRESSBUTTON, 5618, TRUE);
    RECT r;
    GetClientRect(model_view, &r);
    MoveWindow(GetDlgItem(model_view, view_client_id), 2, toolbar_height, r.right - 4,
               r.bottom - toolbar_height - 2, TRUE);
    HWND bar = CreateWindowEx(0, "View Edit Tools", "", WS_CHILD | WS_VISIBLE, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                              toolbar_height, model_view,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(edit_tools_child_id)),
                              GetModuleHandle(nullptr), nullptr);
    view.edit_toolbar = bar ? GetDlgItem(bar, 843) : nullptr;
}

void hide_edit_tools(HWND model_view, view_record& view)
{
    if (tool_dialog) {
        DestroyWindow(tool_dialog);
        tool_dialog = nullptr;
    }
    if (view.slab_edge_drag_state || view.opening_edge_drag_state)
        clear_dragged_edge(view);
    view.edit_tools_shown = 0;
    view.draw_member_state = view.draw_plate_state = view.draw_panel_state = 0;
    view.draw_area_state = view.draw_wall_state = 0;
    view.slab_edge_drag_state = view.opening_edge_drag_state = view.line_load_state = 0;
    view.poly_draw_count = view.poly_draw_kind = 0;
    view.edit_tool = view.edit_box_state = 0;
    if (view_toolbar)
        SendMessage(view_toolbar, TB_PRESSBUTTON, 5618, FALSE);
    if (HWND bar = GetDlgItem(model_view, edit_tools_child_id))
        DestroyWindow(bar);
    view.edit_toolbar = nullptr;
    RECT r;
    GetClientRect(model_view, &r);
    MoveWindow(GetDlgItem(model_view, view_client_id), 2, 2, r.right - 4, r.bottom - 4, TRUE);
}

void open_model_view()
{
    int32_t floor = new_view_floor;
    if (product_variant == 0) {
        HWND active = active_mdi_child();
        char name[32] = "";
        if (active)
            GetClassName(active, name, sizeof name);
        if (std::strcmp(name, "Model View") == 0)
            if (view_record* view = view_of_window(active))
                floor = view->floor_index;
    }
    close_all_child_windows();
    rebuild_results_toolbar(840);
    if (mdi_client_window)
        UpdateWindow(mdi_client_window);
    new_view_floor = floor;
    RECT r = {};
    if (mdi_client_window)
        GetClientRect(mdi_client_window, &r);
    HWND window = nullptr;
    create_model_view_window(&window, 0, 0, r.right, r.bottom);
}

void open_view_edit_tools()
{
    rebuild_suppressed = 1;
    close_all_child_windows();
    if (mdi_client_window)
        UpdateWindow(mdi_client_window);
    rebuild_suppressed = 0;
    RECT r = {};
    if (mdi_client_window)
        GetClientRect(mdi_client_window, &r);
    HWND window = nullptr;
    create_model_view_window(&window, 0, 0, r.right, r.bottom);
    view_record* view = view_of_window(window);
    if (!window || !view)
        return;
    current_view = view;
    ShowWindow(window, SW_MAXIMIZE);
    view->grid_shown = 1;
    view->universal_snap_on = snap_default;
    show_edit_tools(window, *view);
    if (product_variant == 3)
        reset_view_plan(view);
    else
        reset_view_elevation(view);
    view_model_extent(1, 1.0);
    HWND client = GetDlgItem(window, view_client_id);
    update_view_scrollbars(client);
    redraw_view(client);
    SendMessage(mdi_client_window, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(window), 0);
}
