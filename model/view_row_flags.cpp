#include "model/view_row_flags.h"

#include <cstring>

#include "app/main_frame.h"
#include "platform/windows.h"
#include "view/view_record.h"

namespace {

struct flag_shift {
    int32_t table;
    int32_t row;
    int32_t count_before;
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
    default: return nullptr;
    }
}

BOOL CALLBACK shift_flags_down(HWND window, LPARAM data)
{
    char class_name[64] = "";
    GetClassName(window, class_name, sizeof class_name);
    if (std::strcmp(class_name, "Model View") != 0)
        return TRUE;
    auto* view = reinterpret_cast<view_record*>(GetWindowLong(window, GWL_USERDATA));
    const auto* shift = reinterpret_cast<const flag_shift*>(data);
    if (!view)
        return TRUE;
    current_view = view;
    uint8_t* flags = flags_of(*view, shift->table);
    if (!flags || shift->row < 0 || shift->row >= shift->count_before)
        return TRUE;
    for (int32_t i = shift->row; i < shift->count_before - 1; ++i)
        flags[i] = flags[i + 1];
    flags[shift->count_before - 1] = item_selected;
    return TRUE;
}

}  // namespace

void view_flags_row_deleted(int32_t table, int32_t row, int32_t count_before)
{
    if (!main_window)
        return;
    view_record* const saved = current_view;
    flag_shift shift{table, row, count_before};
    EnumChildWindows(main_window, shift_flags_down, reinterpret_cast<LPARAM>(&shift));
    current_view = saved;
}
