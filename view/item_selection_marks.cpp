#include "view/item_selection_marks.h"

#include <algorithm>
#include <cstring>

#include "core/frame_windows.h"
#include "model/fnd_tables.h"
#include "results/design_cut_list.h"
#include "view/view_state.h"
#include "view/view_record.h"

namespace {

// The model view behind a window, made current; null for any other window.
view_record* model_view_of(HWND window)
{
    char class_name[201] = "";
    GetClassName(window, class_name, sizeof class_name);
    if (std::strcmp(class_name, "Model View") != 0)
        return nullptr;
    auto* view = reinterpret_cast<view_record*>(GetWindowLong(window, GWL_USERDATA));
    if (view)
        current_view = view;
    return view;
}

BOOL mark_in(uint8_t* view_record::*flags, HWND window, LPARAM row)
{
    view_record* view = model_view_of(window);
    if (view && view->*flags && row >= 0)
        (view->*flags)[row] = item_selected;
    return TRUE;
}

}  // namespace

BOOL CALLBACK mark_joint_selected_cb(HWND window, LPARAM row)
{
    return mark_in(&view_record::joint_selection, window, row);
}

BOOL CALLBACK mark_member_selected_cb(HWND window, LPARAM row)
{
    return mark_in(&view_record::member_selection, window, row);
}

BOOL CALLBACK mark_plate_selected_cb(HWND window, LPARAM row)
{
    return mark_in(&view_record::plate_selection, window, row);
}

BOOL CALLBACK mark_wall_panel_selected_cb(HWND window, LPARAM row)
{
    return mark_in(&view_record::wall_panel_selection, window, row);
}

BOOL CALLBACK mark_solid_selected_cb(HWND window, LPARAM row)
{
    return mark_in(&view_record::solid_selection, window, row);
}

BOOL CALLBACK mark_retaining_wall_selected_cb(HWND window, LPARAM row)
{
    return mark_in(&view_record::fndretainwallselect, window, row);
}

BOOL CALLBACK mark_fnd_slab_selected_cb(HWND window, LPARAM row)
{
    return mark_in(&view_record::slab_select, window, row);
}

BOOL CALLBACK mark_soil_region_selected_cb(HWND window, LPARAM row)
{
    return mark_in(&view_record::soilregion_select, window, row);
}

BOOL CALLBACK mark_design_strip_selected_cb(HWND window, LPARAM row)
{
    return mark_in(&view_record::designstrip_select, window, row);
}

BOOL CALLBACK insert_beam_select_slot_cb(HWND window, LPARAM row)
{
    view_record* view = model_view_of(window);
    if (!view || !view->member_selection || row < 0 || row >= fnd_beam_count)
        return TRUE;
    uint8_t* flags = view->member_selection;
    std::memmove(flags + row + 1, flags + row, static_cast<size_t>(fnd_beam_count - 1 - row));
    flags[row] = item_selected;
    return TRUE;
}

BOOL CALLBACK views_flag_design_cut(HWND window, LPARAM index)
{
    view_record* view = model_view_of(window);
    if (view && view->designcut_select && index >= 0 && index < design_cut_flag_capacity)
        view->designcut_select[index] = 1;
    return TRUE;
}

BOOL CALLBACK views_remove_design_cut_flag(HWND window, LPARAM index)
{
    view_record* view = model_view_of(window);
    if (!view || !view->designcut_select || index < 0)
        return TRUE;
    uint8_t* flags = view->designcut_select;
    const int32_t count = std::min(static_cast<int32_t>(free_design_cuts.size()), design_cut_flag_capacity - 1);
    for (int32_t i = static_cast<int32_t>(index); i < count; ++i)
        flags[i] = flags[i + 1];
    flags[count] = 1;
    return TRUE;
}

void mark_in_model_views(WNDENUMPROC callback, int32_t row)
{
    if (!mdi_client_window)
        return;
    view_record* const saved = current_view;
    EnumChildWindows(mdi_client_window, callback, static_cast<LPARAM>(row));
    current_view = saved;
}
