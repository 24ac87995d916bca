#include "view/view_select_bar.h"
#include "view/view_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <vector>

#include "analysis/frame_solution_state.h"
#include "app/main_frame.h"
#include "app/toolbar_buttons.h"
#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "floor/floor_plans.h"
#include "model/floor_tables.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/wall_tables.h"
#include "platform/commctrl.h"
#include "platform/windows.h"
#include "results/design_cut_list.h"
#include "results/solution_flags.h"
#include "results/strip_design_cuts.h"
#include "view/exclude_results.h"
#include "view/model_view_window.h"
#include "view/saved_selections.h"
#include "view/view_extent.h"
#include "view/view_helpers.h"
#include "view/view_record.h"
#include "view/view_state.h"
#include "view/view_windows.h"
#include "walls/wall_panel_geometry.h"

namespace {

constexpr int32_t floor_program = 0, frame_2d = 1, frame_3d = 2, foundation = 3;

HWND toolbar_window = nullptr;

// ---------------------------------------------------------------------------------------------
// Whole-model changes

template <typename Flag>
Flag changed_flag(Flag flag, selection_change change)
{
    switch (change) {
    case selection_change::select_all: return flag == 0 ? 1 : flag;
    case selection_change::unselect_all: return flag == 1 ? 0 : flag;
    case selection_change::invert: return flag == 0 ? 1 : flag == 1 ? 0 : flag;
    case selection_change::lock: return flag == 0 ? 2 : flag;
    case selection_change::unlock: return flag == 2 ? 0 : flag;
    }
    return flag;
}

void change_range(uint8_t* flags, int32_t count, int32_t capacity, selection_change change)
{
    if (!flags)
        return;
    count = std::min(count, capacity);
    for (int32_t i = 0; i < count; ++i)
        flags[i] = changed_flag<uint8_t>(flags[i], change);
}

void change_foundation(view_record& v, selection_change change)
{
    change_range(v.joint_selection, fnd_point_count, fnd_point_capacity, change);
    change_range(v.member_selection, fnd_beam_count, fnd_beam_capacity, change);
    change_range(v.slab_select, fnd_slab_count, fnd_slab_capacity, change);
    for (int32_t s = 0; s < std::min(fnd_strip_count, fnd_strip_capacity); ++s) {
        if (v.designstrip_select)
            v.designstrip_select[s] = changed_flag<uint8_t>(v.designstrip_select[s], change);
        // Invert leaves the cuts of a strip as they are.
        if (!v.designstripcut_select_list || change == selection_change::invert)
            continue;
        const int32_t cuts = std::min(static_cast<int32_t>(fnd_strip_cuts[s].size()), strip_cut_select_entries);
        for (int32_t k = 0; k < cuts; ++k) {
            int32_t& flag = v.designstripcut_select_list[s].cuts[k].selected;
            flag = changed_flag<int32_t>(flag, change);
        }
    }
    change_range(v.soilregion_select, fnd_soil_region_count, fnd_soil_region_capacity, change);
    change_range(v.fndretainwallselect, fnd_retaining_wall_count, fnd_retaining_wall_capacity, change);
    change_range(v.designcut_select, static_cast<int32_t>(free_design_cuts.size()), design_cut_flag_capacity,
                 change);
}

void change_frame(view_record& v, selection_change change)
{
    change_range(v.joint_selection, joint_count, joint_capacity, change);
    change_range(v.member_selection, member_count, member_capacity, change);
    change_range(v.plate_selection, plate_count, plate_capacity, change);
    if (v.wall_panel_selection)
        for (int32_t i = 0; i < wall_panel_count; ++i)
            if (!wall_panel_inactive(i))
                v.wall_panel_selection[i] = changed_flag<uint8_t>(v.wall_panel_selection[i], change);
    if (product_variant == frame_3d)
        change_range(v.solid_selection, solid_count, solid_capacity, change);
}

void change_floor(view_record& v, selection_change change)
{
    if (v.floor_index < 0 || v.floor_index >= floor_count || v.floor_index >= floor_table_capacity ||
        !floor_plan_table[v.floor_index])
        return;
    const floor_plan& floor = *floor_plan_table[v.floor_index];
    change_range(v.joint_selection, floor.point_count, floor_point_capacity, change);
    change_range(v.member_selection, floor.beam_count, floor_beam_capacity, change);
    change_range(v.column_select, floor.column_count, floor_column_capacity, change);
    for (int32_t s = 0; s < std::min(floor.slab_count, floor_slab_capacity); ++s)
        change_range(v.slab_edge_select ? v.slab_edge_select + s * floor_slab_edge_points : nullptr,
                     floor.slabs[s].vertex_count, floor_slab_edge_points, change);
    for (int32_t o = 0; o < std::min(floor.opening_count, floor_opening_capacity); ++o)
        change_range(v.opening_edge_select ? v.opening_edge_select + o * floor_opening_edge_points : nullptr,
                     floor.openings[o].vertex_count, floor_opening_edge_points, change);
}

// ---------------------------------------------------------------------------------------------
// The bar's window work

HWND active_model_view()
{
    HWND child = active_mdi_child();
    if (!child)
        return nullptr;
    char name[64] = "";
    GetClassName(child, name, sizeof name);
    if (strcasecmp(name, "Model View") != 0)
        return nullptr;
    return view_of_window(child) ? child : nullptr;
}

void press_button(int32_t command, bool pressed)
{
    if (toolbar_window)
        SendMessage(toolbar_window, TB_PRESSBUTTON, command, pressed ? TRUE : FALSE);
}

void show_lock_buttons(bool locked)
{
    if (!toolbar_window)
        return;
    SendMessage(toolbar_window, TB_HIDEBUTTON, lock_command, locked ? TRUE : FALSE);
    SendMessage(toolbar_window, TB_HIDEBUTTON, unlock_command, locked ? FALSE : TRUE);
    SendMessage(toolbar_window, TB_ENABLEBUTTON, locked ? unlock_command : lock_command, TRUE);
    SendMessage(toolbar_window, TB_PRESSBUTTON, unlock_command, locked ? TRUE : FALSE);
}

void command_status_text(int32_t command)
{
    set_status_text(0, " ");
    char text[256] = "";
    if (LoadString(GetModuleHandle(nullptr), command, text, sizeof text) > 0)
        set_status_text(0, text);
}

void refresh_view(HWND model_view)
{
    picture_outdated = 0;
    view_model_extent(0, 1.0);
    HWND client = GetDlgItem(model_view, view_client_control);
    if (!client)
        return;
    update_view_scrollbars(client);
    redraw_view(client);
}

int32_t& gesture_state(view_record& v, int32_t command)
{
    if (command == box_select_command || command == box_unselect_command)
        return v.box_select_state;
    if (command == polygon_select_command || command == polygon_unselect_command)
        return v.polygon_select_state;
    return v.line_select_state;
}

void toggle_gesture(view_record& v, int32_t command)
{
    if (v.gesture_command == command) {
        press_button(command, false);
        gesture_state(v, command) = 0;
        v.gesture_command = 0;
        set_status_text(0, " ");
        return;
    }
    if (v.gesture_command)
        press_button(v.gesture_command, false);
    v.box_select_state = v.line_select_state = v.polygon_select_state = 0;
    gesture_state(v, command) = 1;
    v.gesture_command = command;
    press_button(command, true);
}

void toggle_lock(view_record& v)
{
    if (v.unselection_lock) {
        show_lock_buttons(false);
        v.unselection_lock = 0;
        change_view_selection(v, selection_change::unlock);
    } else {
        show_lock_buttons(true);
        v.unselection_lock = 1;
        change_view_selection(v, selection_change::lock);
    }
}

void end_cutting_tools(view_record& v)
{
    v.cut2_state = v.cut3_state = v.contour_cut_state = 0;
}

bool detail_results_present()
{
    if (product_variant == floor_program)
        return floor_solution_state != 0;
    const bool static_results = frame_solution_done && !envelope_solution_done;
    return static_results || (product_variant == foundation && fnd_results_available);
}

void toggle_detail_click(view_record& v)
{
    if (v.detail_click_mode) {
        v.detail_click_mode = 0;
        return;
    }
    if (!detail_results_present())
        return;
    v.detail_click_mode = 1;
    v.design_click_mode = v.connection_click_mode = 0;
    end_cutting_tools(v);
    v.poly_draw_count = v.poly_draw_kind = 0;
    set_status_text(0, "Click on members to create detail reports");
}

void toggle_design_click(view_record& v)
{
    if (v.design_click_mode) {
        v.design_click_mode = 0;
        set_status_text(0, "");
        return;
    }
    if (product_variant != floor_program || !floor_solution_state)
        return;
    v.design_click_mode = 1;
    v.detail_click_mode = 0;
    set_status_text(0, "Click on members to design them individually");
}

void toggle_connection_click(view_record& v)
{
    if (v.connection_click_mode) {
        v.connection_click_mode = 0;
        return;
    }
    const bool results = (product_variant == frame_3d && frame_solution_done) ||
                         (product_variant == floor_program && floor_solution_state);
    if (!results)
        return;
    v.connection_click_mode = 1;
    v.detail_click_mode = v.design_click_mode = 0;
    end_cutting_tools(v);
    v.poly_draw_count = v.poly_draw_kind = 0;
    set_status_text(0, "Click on members to launch Jointra");
}

// Closes the distribution windows of the view's contour cut.
void close_cut_distributions(const view_record& v)
{
    if (v.contour_cut)
        close_contour_cut_windows(v.contour_cut);
}

// The drawing tools armed in the view end before the design-strip tool starts.
void end_drawing_tools(view_record& v)
{
    end_view_tools(v);
    end_cutting_tools(v);
}

bool is_criteria_command(int32_t id)
{
    return id == selection_criteria_command || (id >= 5721 && id <= 5730) || (id >= 5733 && id <= 5743);
}

void run_criteria(HWND model_view, view_record& v, int32_t id)
{
    end_selection_gesture(v);
    // The sheet opens on this page with this preset once the criteria pages exist; they apply
    // themselves to the view. Until then the view only shows its state again.
    int32_t preset = 1;
    (void)criteria_start_page(id, 0, &preset);
    selection_status_text(&v);
    refresh_view(model_view);
}

LRESULT on_command(HWND window, WPARAM wparam, LPARAM lparam)
{
    const int32_t id = LOWORD(wparam);
    HWND model_view = active_model_view();
    // The floor program selects on one floor at a time, never in the full model.
    if (product_variant == floor_program &&
        (floor_count <= 0 || (model_view && view_of_window(model_view)->floor_index >= floor_count)))
        return DefWindowProc(window, WM_COMMAND, wparam, lparam);
    if (!model_view)
        return 0;
    current_view = view_of_window(model_view);
    view_record& v = *current_view;
    command_status_text(id);
    switch (id) {
    case select_all_command:
    case unselect_all_command:
    case invert_selection_command:
        end_selection_gesture(v);
        change_view_selection(v, id == select_all_command     ? selection_change::select_all
                                 : id == unselect_all_command ? selection_change::unselect_all
                                                              : selection_change::invert);
        selection_status_text(&v);
        refresh_view(model_view);
        return 0;
    case lock_command:
    case unlock_command:
        end_selection_gesture(v);
        toggle_lock(v);
        refresh_view(model_view);
        return 0;
    case box_select_command:
    case box_unselect_command:
    case polygon_select_command:
    case polygon_unselect_command:
    case line_select_command:
    case line_unselect_command:
        toggle_gesture(v, id);
        return 0;
    case selection_states_command:
        end_selection_gesture(v);
        // Only the foundation program's states are kept so far.
        if (product_variant == foundation &&
            DialogBox(GetModuleHandle(nullptr), "SAVESELDLG", window, saved_selection_states_proc) == 1) {
            selection_status_text(&v);
            refresh_view(model_view);
        }
        return 0;
    case exclude_results_command:
        // The browsers' listing of selected items only is not built yet; the question is.
        (void)confirm_exclude_results(window);
        return 0;
    case detail_click_command:
        toggle_detail_click(v);
        return 0;
    case design_click_command:
        toggle_design_click(v);
        return 0;
    case connection_click_command:
        toggle_connection_click(v);
        return 0;
    case contour_cut_command:
        close_cut_distributions(v);
        [[fallthrough]];
    case cutting_plane_command:
        end_cutting_tools(v);
        v.detail_click_mode = v.connection_click_mode = 0;
        SendMessage(model_view, WM_COMMAND, wparam, lparam);
        return 0;
    case design_strip_command:
        if (product_variant != foundation)
            return 0;
        end_drawing_tools(v);
        v.detail_click_mode = 0;
        v.tool_command = design_strip_command;
        return 0;
    }
    if (is_criteria_command(id)) {
        run_criteria(model_view, v, id);
        return 0;
    }
    return DefWindowProc(window, WM_COMMAND, wparam, lparam);
}

}  // namespace

void change_view_selection(view_record& view, selection_change change)
{
    switch (product_variant) {
    case foundation: change_foundation(view, change); break;
    case floor_program: change_floor(view, change); break;
    default: change_frame(view, change); break;
    }
}

void end_selection_gesture(view_record& view)
{
    view.box_select_state = view.line_select_state = view.polygon_select_state = 0;
    if (view.gesture_command)
        press_button(view.gesture_command, false);
    view.gesture_command = 0;
}

int32_t criteria_start_page(int32_t command, int32_t remembered, int32_t* select_preset)
{
    const bool unselect_group = command >= 5733 && command <= 5743;
    *select_preset = unselect_group ? 0 : 1;
    struct start {
        int32_t command, page;
    };
    static const start floor_starts[] = {{5725, 0}, {5742, 0}, {5726, 1}, {5739, 1},
                                         {5727, 2}, {5740, 2}, {5728, 3}, {5741, 3}};
    static const start fnd_starts[] = {{5721, 0}, {5722, 1}, {5723, 2}, {5724, 3}};
    static const start frame3d_starts[] = {{5721, 0}, {5733, 0}, {5722, 1}, {5734, 1}, {5723, 2}, {5735, 2},
                                           {5730, 3}, {5743, 3}, {5729, 4}, {5737, 4}, {5724, 5}, {5736, 5}};
    static const start frame2d_starts[] = {{5721, 0}, {5733, 0}, {5722, 1}, {5734, 1}, {5723, 2},
                                           {5735, 2}, {5730, 3}, {5743, 3}, {5724, 4}, {5736, 4}};
    const start* table = nullptr;
    int32_t count = 0;
    switch (product_variant) {
    case floor_program: table = floor_starts; count = 8; break;
    case foundation:
        // The foundation pages only select; an unselect command opens nothing.
        if (unselect_group)
            return -1;
        table = fnd_starts;
        count = 4;
        break;
    case frame_2d: table = frame2d_starts; count = 10; break;
    default: table = frame3d_starts; count = 12; break;
    }
    for (int32_t i = 0; i < count; ++i)
        if (table[i].command == command)
            return table[i].page;
    if (product_variant == frame_2d)
        return remembered == 5 ? 4 : 2;
    return remembered;
}

void selection_status_text(const view_record* view)
{
    if (!view || (product_variant != frame_2d && product_variant != frame_3d))
        return;
    auto count = [](const uint8_t* flags, int32_t n) {
        int32_t selected = 0;
        for (int32_t i = 0; flags && i < n; ++i)
            selected += flags[i] & 1;
        return selected;
    };
    const int32_t joints = count(view->joint_selection, std::min(joint_count, joint_capacity));
    const int32_t members = count(view->member_selection, std::min(member_count, member_capacity));
    const int32_t plates = count(view->plate_selection, std::min(plate_count, plate_capacity));
    const int32_t solids = count(view->solid_selection, std::min(solid_count, solid_capacity));
    int32_t panels = 0;
    for (int32_t i = 0; view->wall_panel_selection && i < wall_panel_count; ++i)
        if (!wall_panel_inactive(i))
            panels += view->wall_panel_selection[i] & 1;
    if (joints + members + plates + solids + panels == 0) {
        set_status_text(0, "");
        return;
    }
    char text[200];
    std::snprintf(text, sizeof text,
                  "Selected Objects:  Joints = %d,  Members = %d,  Plates = %d,  Solids = %d, Wall Panels = %d",
                  joints, members, plates, solids, panels);
    set_status_text(0, text);
}

HWND selection_toolbar()
{
    return toolbar_window && IsWindow(toolbar_window) ? toolbar_window : nullptr;
}

HWND create_selection_toolbar(const view_record* view)
{
    if (selection_toolbar())
        DestroyWindow(toolbar_window);
    toolbar_window = nullptr;
    HWND holder = view_select_bar ? GetDlgItem(view_select_bar, select_holder_control) : nullptr;
    const int32_t table = context_table_of(selection_toolbar_control);
    if (!holder || table < 0)
        return nullptr;
    // Each picture of the strip sits at the command's offset from 5700; the unlock button starts
    // hidden behind the lock button.
    std::vector<TBBUTTON> buttons(context_buttons[table], context_buttons[table] + context_button_counts[table]);
    for (TBBUTTON& b : buttons) {
        if (b.fsStyle & TBSTYLE_SEP)
            continue;
        b.iBitmap = b.idCommand - select_all_command;
        if (b.idCommand == unlock_command)
            b.fsState |= TBSTATE_HIDDEN;
    }
    toolbar_window = CreateToolbarEx(holder, WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_WRAPABLE | TBSTYLE_TOOLTIPS,
                                     selection_toolbar_control, 13, GetModuleHandle(nullptr),
                                     selection_toolbar_bitmap, buttons.data(), static_cast<int>(buttons.size()), 0,
                                     0, 18, 17, sizeof(TBBUTTON));
    if (!toolbar_window)
        return nullptr;
    SetClassLongPtr(toolbar_window, GCLP_HCURSOR,
                    reinterpret_cast<LONG_PTR>(LoadCursor(GetModuleHandle(nullptr), "HANDCURSOR")));
    show_lock_buttons(view && view->unselection_lock);
    if (view && view->gesture_command)
        press_button(view->gesture_command, true);
    return toolbar_window;
}

LRESULT CALLBACK view_select_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_NOTIFY: {
        NMHDR* header = reinterpret_cast<NMHDR*>(lparam);
        if (header && header->code == TTN_GETDISPINFO) {
            NMTTDISPINFO* info = reinterpret_cast<NMTTDISPINFO*>(lparam);
            info->hinst = GetModuleHandle(nullptr);
            info->lpszText = MAKEINTRESOURCE(header->idFrom);
            return 0;
        }
        break;
    }
    case WM_COMMAND:
        return on_command(window, wparam, lparam);
    case WM_DESTROY:
        if (toolbar_window && GetParent(toolbar_window) == window)
            toolbar_window = nullptr;
        break;
    }
    return DefWindowProc(window, message, wparam, lparam);
}
