#include "view/view_commands.h"
#include "tools/tool_page_memory.h"
#include "view/view_edit_tools.h"

#include <cmath>

#include "analysis/frame_solution_state.h"
#include "app/child_windows.h"
#include "app/help_launcher.h"
#include "app/main_frame.h"
#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "floor/current_floor.h"
#include "floor/floor_plans.h"
#include "fnd_input/toolbar_button_state.h"
#include "model/frame_tables.h"
#include "model/undo_ring.h"
#include "model/undo_snapshots.h"
#include "model/wall_tables.h"
#include "platform/commctrl.h"
#include "platform/windows.h"
#include "reports/detail_window.h"
#include "results/contour_cut_record.h"
#include "settings/product_setup.h"
#include "sheets/spreadsheet_open.h"
#include "view/fnd_drawing_tool.h"
#include "view/grid_refresh.h"
#include "view/model_view_window.h"
#include "view/plot_options.h"
#include "view/plot_options_sheet.h"
#include "view/relabel_dialogs.h"
#include "view/saved_views.h"
#include "view/view_extent.h"
#include "view/view_helpers.h"
#include "view/view_list.h"
#include "view/view_orientation.h"
#include "view/view_record.h"
#include "view/view_windows.h"


namespace {

HWND client_of(HWND window)
{
    return GetDlgItem(window, view_client_control);
}

void press_view_button(int32_t id, bool pressed)
{
    if (view_toolbar)
        SendMessage(view_toolbar, TB_PRESSBUTTON, id, pressed ? TRUE : FALSE);
}

void rotate_command(view_record& view, int32_t id)
{
    const int32_t axis = (id - 5602) / 2 + 1;
    const bool plus = (id - 5602) % 2 == 0;
    const double r = view.rotation_increment;
    const double d[3] = {view.view_dir_x, view.view_dir_y, view.view_dir_z};
    const double c = d[axis - 1];
    if (c * c >= 0.99999) {
        // Looking along the axis: the picture turns in its plane.
        view_rotate_increment(plus ? r : -r);
        return;
    }
    rotate_view_about_axis(axis, plus ? -r : r);
}

void toggle_zoom_box(HWND window, view_record& view)
{
    if (view.zoom_box_state) {
        view.zoom_box_state = 0;
        press_view_button(5614, false);
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
        set_status_text(0, "");
        return;
    }
    view.zoom_box_state = 1;
    press_view_button(5614, true);
    set_view_cursor(&view);
    char text[128] = "Draw a box around the part of the model to be zoomed";
    LoadString(GetModuleHandle(nullptr), 5614, text, sizeof text);
    set_status_text(0, text);
    (void)window;
}

void clone_view(HWND window)
{
    view_copy_source = view_of_window(window);
    view_copy_pending = 1;
    RECT r;
    GetWindowRect(window, &r);
    HWND clone = nullptr;
    create_model_view_window(&clone, CW_USEDEFAULT, CW_USEDEFAULT, r.right - r.left + 1, r.bottom - r.top + 1);
    view_copy_pending = 0;
}

bool real_floor_shown(const view_record& view)
{
    return view.floor_index >= 0 && view.floor_index < floor_count;
}

void show_prompt(const char* text)
{
    set_status_text(0, text);
}

void redraw_with_cursor(HWND window, view_record& view)
{
    redraw_view(client_of(window));
    set_view_cursor(&view);
}

// "Sum of Internal Forces at Cutting Plane": the foundation cut needs no results to start; the
// frame programs' cut works on one solved combination.
void start_cutting_plane(HWND window, view_record& view)
{
    if (product_variant == 3) {
        end_view_modes(view);
        view.cut2_state = 1;
    } else {
        if (!frame_solution_done) {
            MessageBox(mdi_client_window, "This tool requires that the model be solved.", "", MB_OK);
            return;
        }
        if (envelope_solution_done) {
            MessageBox(mdi_client_window,
                       "This tool requires either a single combination or batch solution, not an envelope.", "",
                       MB_OK);
            return;
        }
        view.cut3_state = 1;
    }
    redraw_with_cursor(window, view);
    show_prompt("Pick the First Cutting Point ...");
}

void start_contour_cut(HWND window, view_record& view)
{
    if (current_contour_cut == view.contour_cut)
        current_contour_cut = nullptr;
    free_view_object(static_cast<contour_cut_record*>(view.contour_cut));
    view.contour_cut = nullptr;
    view.contour_cut_state = 1;
    redraw_with_cursor(window, view);
}

void open_contour_cut_diagram(const view_record& view)
{
    expand_diagram_code = 0;
    current_contour_cut = view.contour_cut;
    if (!view.contour_cut || !mdi_client_window)
        return;
    CreateWindowEx(WS_EX_MDICHILD, "Detail Expand", "", WS_CHILD | WS_VISIBLE | WS_BORDER, CW_USEDEFAULT,
                   CW_USEDEFAULT, contour_cut_window_width, contour_cut_window_height, mdi_client_window, nullptr,
                   GetModuleHandle(nullptr), nullptr);
}

void relabel_selected(view_record& view, int32_t id)
{
    const bool floor_checked = id == 5510 || id == 5511 || id == 5514;
    if (floor_checked && product_variant == 0) {
        if (!real_floor_shown(view))
            return;
        current_floor = view.floor_index;
    }
    const char* dialog = id == 5510   ? "JOINTRELABELSELECTEDDLG"
                         : id == 5511 ? "MEMBERRELABELSELECTEDDLG"
                         : id == 5512 ? "PLATERELABELSELECTEDDLG"
                         : id == 5513 ? "SOLIDRELABELSELECTEDDLG"
                                      : "WALLPANELRELABELSELECTEDDLG";
    relabel_kind = id;
    if (DialogBox(GetModuleHandle(nullptr), dialog, main_window, relabel_dialog_proc) == 1)
        refresh_all_grids(0);
}

void recall_saved_views(HWND window, view_record& view)
{
    // Only the foundation program's list is kept so far.
    if (product_variant == 3 && DialogBox(GetModuleHandle(nullptr), "SAVEVIEWDLG", window, saved_views_proc) == 1)
        after_saved_view_recalled(window, view);
}

// The drawing and modify tools live on the view's "View Edit Tools" bar, opened on demand.
void send_to_edit_tools(HWND window, view_record& view, int32_t id)
{
    if (!view.edit_tools_shown) {
        if (product_variant == 0 && !real_floor_shown(view))
            return;
        show_edit_tools(window, view);
    }
    // A bar that hands a command it does not take back to the view ends it here.
    static bool sending = false;
    HWND bar = GetDlgItem(window, edit_tools_child_id);
    if (!bar || sending)
        return;
    sending = true;
    SendMessage(bar, WM_COMMAND, id, 0);
    sending = false;
}

void floor_beam_tool(HWND window, view_record& view, int32_t id)
{
    floor_beam_tool_page = id - 16603;
    send_to_edit_tools(window, view, 4314);
}

void recall_last_dialog(HWND window, view_record& view)
{
    // Ends any gesture first.
    SendMessage(client_of(window), WM_RBUTTONDOWN, 0, 0);
    context_menu_suppressed = 0;  // no right button comes up after this press
    const int32_t last = view.tool_command;
    if (last < 1)
        return;
    if (last == 5601) {
        open_plot_options(window);
        return;
    }
    if (last == 30300) {
        if (view_select_bar)
            SendMessage(view_select_bar, WM_COMMAND, last, 0);
        return;
    }
    send_to_edit_tools(window, view, last);
}

void undo_command(bool redo)
{
    if (redo) {
        if (redo_count > 0)
            undo_last_edit(1);
        return;
    }
    undo_from_current_state();
}

}  // namespace

bool contour_cut_allowed(const view_record& view)
{
    if (product_variant == 0)
        return false;
    const bool foundation = product_variant == 3;
    const bool has_plates = foundation ? fnd_plate_count > 0 : plate_count > 0;
    const bool has_panels = !foundation && wall_panel_count > 0;
    if (!has_plates && !has_panels)
        return false;
    const bool results = foundation ? fnd_results_available != 0 : frame_solution_done && !envelope_solution_done;
    if (!results)
        return false;
    const display_options_block& d = view.display_options;
    if (d.deflected_kind == 1 && d.undeflected_shadow)
        return false;
    const bool plate_contours = has_plates && ((d.plate_draw == 1 && d.plate_contours) ||
                                               (d.plate_draw == 2 && d.plate_color_basis == 3));
    const bool panel_contours = has_panels && ((d.wall_draw == 1 && d.wall_contours) ||
                                               (d.wall_draw == 2 && d.wall_color_basis == 2));
    return plate_contours || panel_contours;
}

void after_saved_view_recalled(HWND window, view_record& view)
{
    rebuild_results_toolbar(841);
    if (HWND axes = GetDlgItem(client_of(window), 360))
        ShowWindow(axes, view.display_options.show_axes == 1 ? SW_SHOW : SW_HIDE);
    if (!toolbar_button_state(363))
        if (HWND legend = GetDlgItem(client_of(window), 363))
            ShowWindow(legend, SW_HIDE);
    if (product_variant == 0)
        retitle_floor_view(window, view);
    finish_view_command(window);
}

void change_depth_effect(view_record& view, double factor)
{
    view.eye_distance *= factor;
    if (factor < 1.0) {
        if (view.eye_distance < view.eye_distance_min)
            view.eye_distance = view.eye_distance_min;
        view.orthographic = view.eye_distance < 1e-6 ? 1 : 0;
        return;
    }
    if (view.eye_distance > view.eye_distance_max) {
        view.eye_distance = view.eye_distance_max;
        view.orthographic = 1;
    }
}

void zoom_full(view_record& view)
{
    view.pan_x = view.pan_y = 0.0;
    view.eye_distance = view.eye_distance_max;
    view.orthographic = 1;
    view_record* const saved = current_view;
    current_view = &view;
    view_model_extent(1, 1.0);
    current_view = saved;
}

bool model_view_command(HWND window, int32_t id)
{
    view_record* view = view_of_window(window);
    if (!view)
        return false;
    if (view->region_state == 3)
        view->region_state = 1;
    switch (id) {
    case 221:
        clone_view(window);
        return true;
    case 38034:
        // "Set as Default": the view's settings become the plot options of new views.
        write_plot_options(*view);
        return true;
    case 5005:
        undo_command(true);
        return true;
    case 5020:
        show_help_topic(window, help_file_path, help_context_command, 300);
        return true;
    case 5006:
        undo_command(false);
        return true;
    case 5602: case 5603: case 5604: case 5605: case 5606: case 5607:
        rotate_command(*view, id);
        break;
    case 5608:
        reset_view_isometric(view);
        break;
    case 5609:
        reset_view_elevation(view);
        break;
    case 5610:
        reset_view_plan(view);
        break;
    case 5611:
        reset_view_yz(view);
        break;
    case 5612:
        view->scale *= view->zoom_ratio;
        break;
    case 5613:
        if (view->zoom_ratio != 0.0)
            view->scale /= view->zoom_ratio;
        break;
    case 5614:
        toggle_zoom_box(window, *view);
        return true;
    case 5615: change_depth_effect(*view, 0.5); break;
    case 5636: change_depth_effect(*view, 0.125); break;
    case 5616: change_depth_effect(*view, 2.0); break;
    case 5637: change_depth_effect(*view, 8.0); break;
    case 5617:
        zoom_full(*view);
        update_view_scrollbars(client_of(window));
        break;
    case 5641:
        PostMessage(window, WM_KEYDOWN, VK_F3, 0);
        return true;
    case 5642:
        PostMessage(window, WM_KEYDOWN, VK_F4, 0);
        return true;
    case 5643:
        view->rotate_state = 2;
        set_view_cursor(view);
        return true;
    case 5644:
        view->pan_state = 2;
        set_view_cursor(view);
        return true;
    case 5645:
    case 38032:
        SendMessage(window, WM_KEYDOWN, VK_F5, 0);
        return true;
    case 950:
        recall_last_dialog(window, *view);
        return true;
    case 209:
    case 228:
        start_cutting_plane(window, *view);
        return true;
    case 220:
        start_contour_cut(window, *view);
        return true;
    case 225:
        open_contour_cut_diagram(*view);
        return true;
    case 502:
    case 560:
        open_spreadsheet(id, -1, -1, -1, -1);
        return true;
    case 5023:
        if (HWND combo = view_toolbar ? GetDlgItem(view_toolbar, 844) : nullptr)
            SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
        return true;
    case 5510: case 5511: case 5512: case 5513: case 5514:
        relabel_selected(*view, id);
        return true;
    case 5624:
    case 5625:
        recall_saved_views(window, *view);
        return true;
    case 16603: case 16604: case 16605: case 16606:
        if (product_variant != 0)
            return false;
        floor_beam_tool(window, *view, id);
        return true;
    case 5601:
        open_plot_options(window);
        return true;
    case 5618:
        // The floor program offers the drawing tools only on a real floor.
        if (product_variant == 0 && !view->edit_tools_shown && (view->floor_index < 0 || view->floor_index >= floor_count))
            return true;
        if (view->edit_tools_shown)
            hide_edit_tools(window, *view);
        else
            show_edit_tools(window, *view);
        break;
    default:
        if (is_edit_tool_command(id)) {
            send_to_edit_tools(window, *view, id);
            return true;
        }
        if ((id >= 5700 && id <= 5712) || (id >= 5721 && id <= 5730) || (id >= 5733 && id <= 5743) || id == 5033 ||
            id == 5054) {
            if (view_select_bar)
                SendMessage(view_select_bar, WM_COMMAND, id, 0);
            return true;
        }
        return false;
    }
    finish_view_command(window);
    return true;
}

void model_view_context_menu(HWND window, LPARAM position)
{
    if (active_mdi_child() != window) {
        SendMessage(mdi_client_window, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(window), 0);
        return;
    }
    if (context_menu_suppressed) {
        context_menu_suppressed = 0;
        return;
    }
    view_record* view = view_of_window(window);
    if (view)
        view->pick_point_mode = 0;
    const char* name = product_variant == 0 ? "FLOORPLAN_POPUP_MENU"
                       : product_variant == 3 ? "FNDPLAN_POPUP_MENU"
                                              : "VIEW_POPUP_MENU";
    HMENU menu = LoadMenu(GetModuleHandle(nullptr), name);
    if (!menu)
        return;
    HMENU popup = GetSubMenu(menu, 0);
    const bool results = product_variant == 3 ? fnd_results_available != 0 : frame_solution_done != 0;
    if (!results)
        EnableMenuItem(popup, 228, MF_BYCOMMAND | MF_GRAYED);
    if (!view || !view->contour_cut)
        EnableMenuItem(popup, 225, MF_BYCOMMAND | MF_GRAYED);
    if (!view || !contour_cut_allowed(*view)) {
        EnableMenuItem(popup, 220, MF_BYCOMMAND | MF_GRAYED);
        EnableMenuItem(popup, 225, MF_BYCOMMAND | MF_GRAYED);
    }
    const int x = GET_X_LPARAM(position), y = GET_Y_LPARAM(position);
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON, x, y, 0, window, nullptr));
    DestroyMenu(menu);
    set_status_text(0, "");
    if (chosen)
        SendMessage(window, WM_COMMAND, chosen, 0);
}
