#include "view/view_notices.h"

#include <cstring>

#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "floor/current_floor.h"
#include "floor/floor_plans.h"
#include "model/fnd_tables.h"
#include "model/view_notices.h"
#include "view/floor_removal_windows.h"
#include "view/grid_refresh.h"
#include "view/item_selection_marks.h"
#include "view/view_helpers.h"
#include "view/view_record.h"

namespace {

struct flag_shift {
    int32_t table;
    int32_t row;
    int32_t count;
};

uint8_t* flags_of(view_record& view, int32_t table)
{
    switch (table) {
    case view_flags_points: return view.joint_selection;
    case view_flags_beams: return view.member_selection;
    case view_flags_plates: return view.plate_selection;
    case view_flags_slabs: return view.slab_select;
    case view_flags_retaining_walls: return view.fndretainwallselect;
    case view_flags_soil_regions: return view.soilregion_select;
    case view_flags_strips: return view.designstrip_select;
    case view_flags_wall_panels: return view.wall_panel_selection;
    case view_flags_solids: return view.solid_selection;
    default: return nullptr;
    }
}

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

// Foundation deletes: `count` is the table's count before the delete.
BOOL CALLBACK shift_flags_down(HWND window, LPARAM data)
{
    view_record* view = model_view_of(window);
    if (!view)
        return TRUE;
    const auto* shift = reinterpret_cast<const flag_shift*>(data);
    uint8_t* flags = flags_of(*view, shift->table);
    if (!flags || shift->row < 0 || shift->row >= shift->count)
        return TRUE;
    for (int32_t i = shift->row; i < shift->count - 1; ++i)
        flags[i] = flags[i + 1];
    flags[shift->count - 1] = item_selected;
    return TRUE;
}

// Frame deletes: `count` is the table's count after the delete.
BOOL CALLBACK shift_flags_after_removal(HWND window, LPARAM data)
{
    view_record* view = model_view_of(window);
    if (!view)
        return TRUE;
    const auto* shift = reinterpret_cast<const flag_shift*>(data);
    uint8_t* flags = flags_of(*view, shift->table);
    if (!flags || shift->row < 0 || shift->count < 0)
        return TRUE;
    for (int32_t i = shift->row; i < shift->count; ++i)
        flags[i] = flags[i + 1];
    flags[shift->count] = item_selected;
    return TRUE;
}

WNDENUMPROC mark_selected_cb(int32_t table)
{
    switch (table) {
    case view_flags_points: return mark_joint_selected_cb;
    case view_flags_beams: return mark_member_selected_cb;
    case view_flags_plates: return mark_plate_selected_cb;
    case view_flags_slabs: return mark_fnd_slab_selected_cb;
    case view_flags_retaining_walls: return mark_retaining_wall_selected_cb;
    case view_flags_soil_regions: return mark_soil_region_selected_cb;
    case view_flags_strips: return mark_design_strip_selected_cb;
    case view_flags_wall_panels: return mark_wall_panel_selected_cb;
    case view_flags_solids: return mark_solid_selected_cb;
    default: return nullptr;
    }
}

void row_added(int32_t table, int32_t row)
{
    if (WNDENUMPROC callback = mark_selected_cb(table))
        mark_in_model_views(callback, row);
}

void beam_inserted(int32_t row)
{
    mark_in_model_views(insert_beam_select_slot_cb, row);
}

void row_deleted(int32_t table, int32_t row, int32_t count_before)
{
    if (!main_window)
        return;
    view_record* const saved = current_view;
    flag_shift shift{table, row, count_before};
    EnumChildWindows(main_window, shift_flags_down, reinterpret_cast<LPARAM>(&shift));
    current_view = saved;
}

void row_removed(int32_t table, int32_t row, int32_t count_after)
{
    HWND parent = mdi_client_window ? mdi_client_window : main_window;
    if (!parent)
        return;
    view_record* const saved = current_view;
    flag_shift shift{table, row, count_after};
    EnumChildWindows(parent, shift_flags_after_removal, reinterpret_cast<LPARAM>(&shift));
    current_view = saved;
}

// The views of the floor open a slot at the row; the views and the current floor are left as
// they were.
void floor_point_inserted(int32_t floor, int32_t position)
{
    if (!main_window)
        return;
    view_record* const view = current_view;
    const int32_t floor_before = current_floor;
    current_floor = floor;
    EnumChildWindows(main_window, shift_view_point_flags, position);
    current_floor = floor_before;
    current_view = view;
}

void floor_removed(int32_t floor)
{
    if (!main_window)
        return;
    view_record* const view = current_view;
    EnumChildWindows(main_window, floor_removed_window_enum, floor);
    current_view = view;
}

const floor_plan* floor_at(int32_t floor)
{
    if (floor < 0 || floor >= floor_count)
        return nullptr;
    return floor_plan_table[floor];
}

}  // namespace

void install_view_notices()
{
    set_view_notices({row_added, beam_inserted, row_deleted, row_removed, floor_point_inserted, floor_removed,
                      [](int32_t mode) { refresh_all_grids(mode); }});
}

BOOL CALLBACK shift_view_point_flags(HWND window, LPARAM position)
{
    view_record* view = model_view_record(window);
    if (!view)
        return TRUE;
    current_view = view;
    int32_t count = 0;
    int32_t capacity = 0;
    if (product_variant == 3) {
        count = fnd_point_count;
        capacity = fnd_point_capacity;
    } else {
        const floor_plan* plan = floor_at(current_floor);
        if (!plan || view->floor_index != current_floor)
            return TRUE;
        count = plan->point_count;
        capacity = floor_point_capacity;
    }
    const auto p = static_cast<int32_t>(position);
    uint8_t* flags = view->joint_selection;
    if (!flags || p < 0 || p > count || count >= capacity)
        return TRUE;
    for (int32_t i = count; i > p; --i)
        flags[i] = flags[i - 1];
    flags[p] = item_selected;
    return TRUE;
}
