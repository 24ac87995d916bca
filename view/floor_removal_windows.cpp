#include "view/floor_removal_windows.h"

#include <cstdio>
#include <cstring>

#include "core/frame_windows.h"
#include "floor/floor_plans.h"
#include "sheets/grid_definitions.h"
#include "view/view_record.h"

namespace {

bool class_is(HWND window, const char* name)
{
    char class_name[64] = "";
    GetClassName(window, class_name, sizeof class_name);
    return std::strcmp(class_name, name) == 0;
}

HWND mdi_client_of(HWND child)
{
    return GetParent(child);
}

bool is_active_mdi_child(HWND window)
{
    HWND client = mdi_client_of(window);
    return client && reinterpret_cast<HWND>(SendMessage(client, WM_MDIGETACTIVE, 0, 0)) == window;
}

void model_view_floor_removed(HWND window, view_record& view, int32_t removed)
{
    if (view.floor_index == removed) {
        SendMessage(mdi_client_of(window), WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
        return;
    }
    if (view.floor_index > removed)
        --view.floor_index;
    if (!is_active_mdi_child(window) || !main_window)
        return;
    HWND toolbar = GetDlgItem(main_window, view_toolbar_id);
    HWND chooser = toolbar ? GetDlgItem(toolbar, view_floor_chooser_id) : nullptr;
    if (chooser)
        fill_view_floor_chooser(chooser, view.floor_index);
}

void grid_window_floor_removed(HWND window, int32_t removed)
{
    const auto table_id = static_cast<int32_t>(GetWindowLong(window, GWL_USERDATA));
    grid_def* def = grid_definition_of(table_id);
    if (!def)
        return;
    if (def->floor_index == removed && table_id != floor_list_table_id) {
        SendMessage(mdi_client_of(window), WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
        return;
    }
    if (def->floor_index > removed)
        --def->floor_index;
    // The floor list sheet may have shown the last floor, which is gone now.
    if (def->floor_index >= floor_count)
        def->floor_index = floor_count > 0 ? floor_count - 1 : 0;
    HWND chooser = GetDlgItem(window, grid_floor_chooser_id);
    if (!chooser)
        return;
    SendMessage(chooser, CB_DELETESTRING, removed, 0);
    SendMessage(chooser, CB_SETCURSEL, def->floor_index, 0);
}

}  // namespace

BOOL CALLBACK floor_removed_window_enum(HWND window, LPARAM removed)
{
    const auto r = static_cast<int32_t>(removed);
    if (class_is(window, "Model View")) {
        auto* view = reinterpret_cast<view_record*>(GetWindowLong(window, GWL_USERDATA));
        if (view) {
            current_view = view;
            model_view_floor_removed(window, *view, r);
        }
    } else if (class_is(window, "Grid Window")) {
        grid_window_floor_removed(window, r);
    }
    return TRUE;
}

void fill_view_floor_chooser(HWND combo, int32_t floor)
{
    SendMessage(combo, CB_RESETCONTENT, 0, 0);
    if (floor_count <= 0) {
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("No Floor Plans Exist"));
        SendMessage(combo, CB_SETCURSEL, 0, 0);
        return;
    }
    char entry[label_size + 16];
    for (int32_t f = 0; f < floor_count; ++f) {
        std::snprintf(entry, sizeof entry, "%-d: %s", f + 1, floor_plan_table[f]->label);
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    }
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Full Model"));
    SendMessage(combo, CB_SETCURSEL, floor >= 0 && floor < floor_count ? floor : floor_count, 0);
}
