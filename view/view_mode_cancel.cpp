#include "view/view_mode_cancel.h"

#include "app/main_frame.h"
#include "app/refresh_setting.h"
#include "core/frame_windows.h"
#include "core/message_pump.h"
#include "core/product_variant.h"
#include "floor/floor_plans.h"
#include "model/floor_marks.h"
#include "platform/commctrl.h"
#include "tools/fnd_tool_dialog.h"
#include "tools/tool_dialogs.h"
#include "view/drawing_feedback.h"
#include "view/fnd_drawing_tool.h"
#include "view/model_view_window.h"
#include "view/other_views_refresh.h"
#include "view/point_pick_tools.h"
#include "view/view_helpers.h"
#include "view/view_record.h"

namespace {

constexpr int32_t select_bar_toolbar = 845;
constexpr int32_t zoom_box_button = 5614;

void arrow()
{
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

void clear_status()
{
    set_status_text(0, "");
}

void clear_both_status()
{
    set_status_text(0, "");
    set_status_text(1, "");
}

void release_tool(const view_record& view, int32_t id)
{
    if (view.edit_toolbar && id)
        SendMessage(view.edit_toolbar, TB_PRESSBUTTON, id, FALSE);
}

void release_gesture(view_record& view)
{
    if (view_select_bar)
        if (HWND bar = GetDlgItem(view_select_bar, select_bar_toolbar))
            SendMessage(bar, TB_PRESSBUTTON, view.gesture_command, FALSE);
    view.gesture_command = 0;
}

int32_t member_button()
{
    return product_variant == 0 ? 4314 : product_variant == 3 ? 4303 : 3602;
}

// A two-point tool: the first press drops the placed end, the next disarms the tool.
bool two_point_tool(HWND client, view_record& view, int32_t& state, int32_t button)
{
    if (state == 2) {
        erase_drawing_rubber(client, view);
        ReleaseCapture();
        state = 1;
        return true;
    }
    if (state == 1) {
        release_tool(view, button);
        state = 0;
        set_status_text(0, " ");
        return true;
    }
    return false;
}

// A foundation click tool (supports, pedestals, point loads, delete) is disarmed at once; its
// clicks go back to picking.
bool click_tool(view_record& view, int32_t& armed, int32_t button)
{
    if (!armed)
        return false;
    armed = 0;
    view.click_mode = view.click_box = 0;
    release_tool(view, button);
    set_status_text(0, " ");
    return true;
}

// A corner tool (plates, wall panels, member area loads): the same two stages.
bool corner_tool(HWND client, view_record& view, int32_t& state, int32_t button)
{
    if (state > 1) {
        erase_drawing_rubber(client, view);
        ReleaseCapture();
        state = 1;
        return true;
    }
    if (state == 1) {
        release_tool(view, button);
        state = 0;
        set_status_text(0, " ");
        return true;
    }
    return false;
}

// The foundation drawing tools keep their own switches: a beam chain and the slab and soil region
// polygons.
bool fnd_drawing_tools(view_record& view)
{
    if (view.beam_draw_on) {
        if (view.draw_from_set) {
            view.draw_from_set = 0;
            redraw_active_model_view();
            return true;
        }
        ReleaseCapture();
        arrow();
        view.beam_draw_on = 0;
        release_tool(view, 4303);
        set_status_text(0, " ");
        return true;
    }
    if (view.polygon_draw_on) {
        if (view.poly_draw_count > 0) {
            view.poly_draw_count = 0;
            ReleaseCapture();
            redraw_active_model_view();
            return true;
        }
        ReleaseCapture();
        arrow();
        release_tool(view, polygon_kind_button(view.polygon_kind));
        view.polygon_draw_on = view.polygon_kind = 0;
        view.slab_draw_on = view.soil_region_draw_on = view.area_draw_on = 0;
        view.strip_draw_on = view.area_load_tool_on = 0;
        set_status_text(0, " ");
        return true;
    }
    return false;
}

bool polygon_tool(HWND client, view_record& view)
{
    if (view.poly_draw_count > 1) {
        erase_drawing_rubber(client, view);
        ReleaseCapture();
        view.poly_draw_count = 1;
        if (product_variant == 3)
            redraw_active_model_view();
        return true;
    }
    if (view.poly_draw_count == 1) {
        ReleaseCapture();
        arrow();
        release_tool(view, polygon_kind_button(view.poly_draw_kind));
        view.poly_draw_count = view.poly_draw_kind = 0;
        view.slab_draw_on = view.soil_region_draw_on = view.strip_draw_on = 0;
        set_status_text(0, " ");
        return true;
    }
    return false;
}

bool edge_drag(HWND client, view_record& view, int32_t& state)
{
    if (state != 2)
        return false;
    release_tool(view, 4318);
    set_status_text(0, " ");
    clear_dragged_edge(view);
    erase_drawing_rubber(client, view);
    ReleaseCapture();
    state = 0;
    redraw_active_model_view();
    return true;
}

// The modes without points to drop, each cleared at once; true when one was.
bool plain_modes(HWND client, view_record& view)
{
    struct mode {
        int32_t* state;
        bool arrow, both_parts, invalidate;
    };
    const mode modes[] = {
        {&view.cut3_state, false, true, true},         {&view.roof_plane_state, false, true, true},
        {&view.region_state, false, true, true},       {&view.contour_cut_state, false, false, true},
        {&view.cut2_state, false, false, true},        {&view.distance_state, false, false, true},
        {&view.pick_point_mode, false, false, false},
    };
    for (const mode& m : modes) {
        if (!*m.state)
            continue;
        if (m.state == &view.region_state)
            ReleaseCapture();
        *m.state = 0;
        m.both_parts ? clear_both_status() : clear_status();
        if (m.invalidate)
            InvalidateRect(client, nullptr, FALSE);
        return true;
    }
    return false;
}

// The floor program's bay choices still waiting: their candidate marks are dropped.
bool infill_choices(HWND client, const view_record& view)
{
    if (!infill_choices_pending || product_variant != 0 || view.floor_index < 0 || view.floor_index >= floor_count)
        return false;
    infill_choices_pending = 0;
    clear_floor_flags(view.floor_index);
    redraw_view(client);
    if (immediate_refresh)
        refresh_other_views();
    return true;
}

bool click_modes(HWND client, view_record& view)
{
    for (int32_t* mode : {&view.detail_click_mode, &view.connection_click_mode, &view.design_click_mode}) {
        if (!*mode)
            continue;
        arrow();
        *mode = 0;
        clear_status();
        return true;
    }
    for (int32_t* pick : {&copy_rotate_pick, &rotate_pick, &copy_distance_state, &beam_offset_state}) {
        if (!*pick)
            continue;
        arrow();
        *pick = 0;
        clear_status();
        InvalidateRect(client, nullptr, FALSE);
        return true;
    }
    return false;
}

// An edit tool whose own drawing is in mid-line keeps the tool: the line is dropped first.
bool edit_tool_in_line(const view_record& view)
{
    return ((view.edit_tool == 31 || view.edit_tool == 51) && view.draw_member_state == 2) ||
           (view.edit_tool == 32 && view.draw_wall_state == 2);
}

// The drawing tools, in the order they are cancelled.
bool drawing_tools(HWND client, view_record& view)
{
    if (view.draw_member_state == 1) {
        ReleaseCapture();
        arrow();
        view.draw_member_state = 0;
        release_tool(view, member_button());
        set_status_text(0, " ");
        return true;
    }
    if (view.draw_member_state == 2) {
        erase_drawing_rubber(client, view);
        ReleaseCapture();
        view.draw_member_state = view.edit_tool == 51 ? 0 : 1;
        return true;
    }
    if (fnd_drawing_tools(view))
        return true;
    if (two_point_tool(client, view, view.draw_wall_state, 4311) || click_tool(view, view.support_tool_on, 18015) ||
        click_tool(view, view.pedestal_draw_on, 4304) ||
        two_point_tool(client, view, view.draw_retaining_wall_state, 4306) ||
        click_tool(view, view.point_load_tool_on, 18008) || click_tool(view, view.delete_tool_on, 18007) ||
        two_point_tool(client, view, view.line_load_state, product_variant == 3 ? 18009 : 4323))
        return true;
    if (edge_modify_pick) {
        edge_modify_pick = 0;
        ReleaseCapture();
        return true;
    }
    if (edge_drag(client, view, view.slab_edge_drag_state) || edge_drag(client, view, view.opening_edge_drag_state))
        return true;
    if (corner_tool(client, view, view.draw_plate_state, 3608) || corner_tool(client, view, view.draw_panel_state, 3598))
        return true;
    if (view.draw_area_state == 1) {
        view.draw_area_state = 0;
        close_tool_dialog(tool_dialog);
        tool_dialog = nullptr;
        release_tool(view, 3623);
        set_status_text(0, " ");
        return true;
    }
    if (corner_tool(client, view, view.draw_area_state, 3623))
        return true;
    return polygon_tool(client, view);
}

// The edit tool is cleared and the cancel goes on with the drawing tools.
bool drawing_modes(HWND client, view_record& view)
{
    bool cleared = false;
    if (view.edit_tool && !edit_tool_in_line(view)) {
        ReleaseCapture();
        arrow();
        view.edit_tool = view.edit_box_state = 0;
        clear_status();
        cleared = true;
    }
    return drawing_tools(client, view) || cleared;
}

bool navigation(HWND client, view_record& view)
{
    if (view.pan_state || view.rotate_state) {
        (view.pan_state ? view.pan_state : view.rotate_state) = 0;
        clear_status();
        InvalidateRect(client, nullptr, FALSE);
        return true;
    }
    return false;
}

bool gestures(view_record& view)
{
    for (int32_t* state : {&view.box_select_state, &view.line_select_state, &view.polygon_select_state}) {
        if (!*state)
            continue;
        ReleaseCapture();
        arrow();
        *state = 0;
        release_gesture(view);
        clear_status();
        return true;
    }
    return false;
}

}  // namespace

bool cancel_view_mode(HWND client, view_record& view)
{
    context_menu_suppressed = 0;
    infill_orientation_reference = 0;
    if (navigation(client, view)) {
        context_menu_suppressed = 1;
        return true;
    }
    if (infill_orientation_pick) {
        infill_orientation_pick = 0;
        ReleaseCapture();
    }
    if (view.zoom_box_state) {
        // The zoom box alone lets the popup menu follow.
        ReleaseCapture();
        arrow();
        view.zoom_box_state = 0;
        if (view_toolbar)
            SendMessage(view_toolbar, TB_PRESSBUTTON, zoom_box_button, FALSE);
        clear_status();
        return true;
    }
    if (gestures(view) || plain_modes(client, view) || infill_choices(client, view) || click_modes(client, view) ||
        drawing_modes(client, view)) {
        context_menu_suppressed = 1;
        return true;
    }
    return false;
}

void cancel_drawing_modes(view_record& view)
{
    view.draw_member_state = view.draw_wall_state = view.draw_retaining_wall_state = view.line_load_state = 0;
    view.draw_plate_state = view.draw_panel_state = view.draw_area_state = 0;
    view.slab_edge_drag_state = view.opening_edge_drag_state = 0;
    const int32_t kind_button = polygon_kind_button(view.poly_draw_kind);
    view.poly_draw_kind = 0;
    reset_view_draw_modes(view);
    for (int32_t id : {member_button(), 4311, 4306, 4323, 18009, 3608, 3598, 3623, 4318, kind_button})
        release_tool(view, id);
    polygon_rubber_shown = 0;
}
