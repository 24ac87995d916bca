#include "view/view_list.h"

#include <algorithm>
#include <cstring>

#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "floor/floor_plans.h"
#include "platform/commctrl.h"
#include "platform/windows.h"
#include "view/fnd_drawing_tool.h"
#include "view/model_view_window.h"
#include "view/results_choice.h"
#include "view/results_toolbar.h"
#include "view/view_helpers.h"
#include "view/view_orientation.h"
#include "view/view_record.h"

namespace {

constexpr int32_t variant_floor = 0;
constexpr int32_t variant_fnd = 3;

bool floor_is_active(int32_t floor)
{
    return floor >= 0 && floor < floor_count && floor_plan_table[floor] && !floor_plan_table[floor]->inactive;
}

// Width of the drop-down part: the longest entry, trailing blanks left out, in average characters
// of the view window's font.
void widen_drop_down(HWND view_window, HWND list)
{
    const int count = static_cast<int>(SendMessage(list, CB_GETCOUNT, 0, 0));
    int longest = 0;
    for (int i = 0; i < count; ++i) {
        const LRESULT length = SendMessage(list, CB_GETLBTEXTLEN, i, 0);
        if (length <= 0)
            continue;
        char text[512] = {};
        if (length >= static_cast<LRESULT>(sizeof text))
            continue;
        SendMessage(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        int n = static_cast<int>(std::strlen(text));
        while (n > 0 && text[n - 1] == ' ')
            --n;
        longest = std::max(longest, n);
    }
    HDC dc = GetDC(view_window);
    HGDIOBJ old = nullptr;
    if (HFONT font = reinterpret_cast<HFONT>(SendMessage(view_window, WM_GETFONT, 0, 0)))
        old = SelectObject(dc, font);
    TEXTMETRIC metrics = {};
    GetTextMetrics(dc, &metrics);
    if (old)
        SelectObject(dc, old);
    ReleaseDC(view_window, dc);
    SendMessage(list, CB_SETDROPPEDWIDTH, longest * metrics.tmAveCharWidth, 0);
}

bool view_shows_loads(const view_record& v)
{
    const display_options_block& o = v.display_options;
    if (product_variant == variant_fnd)
        return o.load_kind > 0 || o.fnd_load_kind > 0;
    if (product_variant == variant_floor)
        return o.floor_load_kind > 0;
    return o.load_kind > 0;
}

int32_t choose_load(HWND view_window, view_record& v, HWND list)
{
    const int32_t position = static_cast<int32_t>(SendMessage(list, CB_GETCURSEL, 0, 0));
    view_apply_results_choice(position);
    view_set_results_combination(position);
    if (!view_shows_loads(v))
        return 1;
    redraw_view(GetDlgItem(view_window, view_client_control));
    return 0;
}

int32_t choose_floor(HWND view_window, view_record& v, HWND list)
{
    if (floor_count <= 0)
        return 0;
    const int32_t n = static_cast<int32_t>(SendMessage(list, CB_GETCURSEL, 0, 0));
    if (n < 0 || n > floor_count || n == v.floor_index)
        return n == v.floor_index ? 1 : 0;
    HWND active = active_mdi_child();
    if (!active)
        active = view_window;
    const bool full_model = n == floor_count;
    if (full_model) {
        SetWindowText(active, "Full Model");
    } else if (floor_plan_table[n]) {
        char title[label_size + 1] = {};
        std::memcpy(title, floor_plan_table[n]->label, label_size);
        SetWindowText(active, title);
    }
    move_detail_click_mode(v, n);
    if (v.floor_index == floor_count) {
        v.display_options.member_draw = 1;
        v.display_options.wall_draw = 1;
        reset_view_plan(&v);
    }
    v.floor_index = n;
    if (full_model) {
        if (v.edit_tools_shown)
            SendMessage(active, WM_COMMAND, 5618, 0);
        v.display_options.member_draw = 3;
        v.display_options.wall_draw = 3;
    } else {
        select_floor_items(v, n);
    }
    add_detail_report_button();
    add_design_button();
    if (full_model) {
        reset_view_isometric(&v);
        SendMessage(active, WM_COMMAND, 5617, 0);
    } else {
        SendMessage(active, view_refresh_message, 0, 0);
    }
    return 1;
}

void release(HWND toolbar, int32_t button)
{
    if (toolbar && button)
        SendMessage(toolbar, TB_PRESSBUTTON, button, FALSE);
}

void end_tool(view_record& v, int32_t& state, int32_t button)
{
    if (!state)
        return;
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    state = 0;
    release(v.edit_toolbar, button);
}

}  // namespace

void move_detail_click_mode(view_record& v, int32_t n)
{
    const bool showing_active = floor_is_active(v.floor_index);
    if (floor_is_active(n) && !showing_active) {
        v.detail_click_mode = v.parked_detail_click_mode;
        v.parked_detail_click_mode = 0;
    } else if (!floor_is_active(n) && showing_active) {
        v.parked_detail_click_mode = v.detail_click_mode;
        v.detail_click_mode = 0;
    }
}

void select_floor_items(view_record& v, int32_t n)
{
    if (n < 0 || n >= floor_count || !floor_plan_table[n])
        return;
    const floor_plan& f = *floor_plan_table[n];
    auto select = [](uint8_t* flags, int32_t count, int32_t capacity) {
        for (int32_t i = 0; flags && i < std::min(count, capacity); ++i)
            if (!(flags[i] & (item_selected | item_hidden)))
                ++flags[i];
    };
    select(v.joint_selection, f.point_count, floor_point_capacity);
    select(v.member_selection, f.beam_count, floor_beam_capacity);
    select(v.column_select, f.column_count, floor_column_capacity);
    for (int32_t s = 0; v.slab_edge_select && s < std::min(f.slab_count, floor_slab_capacity); ++s)
        select(v.slab_edge_select + s * floor_slab_edge_points, f.slabs[s].vertex_count, floor_slab_edge_points);
    for (int32_t o = 0; v.opening_edge_select && o < std::min(f.opening_count, floor_opening_capacity); ++o)
        select(v.opening_edge_select + o * floor_opening_edge_points, f.openings[o].vertex_count,
               floor_opening_edge_points);
}

int32_t results_toolbar_command(HWND view_window, WPARAM command, HWND control)
{
    view_record* v = current_view;
    if (!v || !control)
        return 0;
    const int32_t id = LOWORD(command), code = HIWORD(command);
    if (id == results_toolbar_list && code == CBN_DROPDOWN) {
        widen_drop_down(view_window, control);
        return 0;
    }
    if (id == results_toolbar_list && code == CBN_SELCHANGE)
        return choose_load(view_window, *v, control);
    if (id == floor_list_control && code == CBN_SELCHANGE)
        return choose_floor(view_window, *v, control);
    return 0;
}

void end_view_tools()
{
    if (current_view)
        end_view_tools(*current_view);
}

void end_view_tools(view_record& v)
{
    const bool floor = product_variant == variant_floor, fnd = product_variant == variant_fnd;
    end_tool(v, v.draw_plate_state, 3608);
    end_tool(v, v.draw_panel_state, 3598);
    end_tool(v, v.draw_area_state, floor ? 4322 : fnd ? 18010 : 3623);
    end_tool(v, v.draw_member_state, floor ? 4314 : fnd ? 4303 : 3602);
    end_tool(v, v.draw_wall_state, 4311);
    end_tool(v, v.poly_draw_count, 0);
    end_tool(v, v.draw_retaining_wall_state, 4306);
    // The foundation tools keep their modes in their own fields: slabs, soil regions, beams and
    // area loads drawn, and the modify clicks.
    if (v.slab_draw_on || v.soil_region_draw_on)
        v.poly_draw_kind = 0;
    end_tool(v, v.slab_draw_on, 4301);
    end_tool(v, v.soil_region_draw_on, 4302);
    end_tool(v, v.beam_draw_on, 4303);
    end_tool(v, v.area_draw_on, 18010);
    end_tool(v, v.pedestal_draw_on, 4304);
    end_tool(v, v.strip_draw_on, 0);
    end_tool(v, v.support_tool_on, 18015);
    end_tool(v, v.point_load_tool_on, 18008);
    end_tool(v, v.area_load_tool_on, 18010);
    end_tool(v, v.delete_tool_on, 18007);
    if (v.polygon_draw_on || v.click_mode)
        reset_view_draw_modes(v);
    v.cut2_state = 0;
    v.contour_cut_state = 0;
}
