#include "sheets/browser_view_selection.h"

#include <algorithm>
#include <cstring>

#include "core/frame_windows.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "sheets/browser_rows.h"
#include "sheets/result_tables.h"
#include "view/view_helpers.h"
#include "view/view_record.h"

namespace {

// The window of the current model view, or null.
HWND current_view_window()
{
    if (!current_view || !mdi_client_window)
        return nullptr;
    for (HWND child = GetWindow(mdi_client_window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[32] = {};
        GetClassName(child, name, sizeof name);
        if (std::strcmp(name, "Model View") == 0 &&
            reinterpret_cast<view_record*>(GetWindowLongPtr(child, GWLP_USERDATA)) == current_view)
            return child;
    }
    return nullptr;
}

} // namespace

void select_rows_in_view(int32_t table_id, int32_t floor, int32_t first_row, int32_t last_row, int32_t select)
{
    result_grid_def* def = browser_table_for_id(table_id);
    const int32_t kind = result_item_kind(table_id);
    HWND view = current_view_window();
    if (!def || kind == 0 || !view)
        return;
    uint8_t* flags = nullptr;
    int32_t count = 0;
    switch (kind) {
    case 1: flags = current_view->joint_selection; count = fnd_point_count; break;
    case 2: flags = current_view->member_selection; count = fnd_beam_count; break;
    default: flags = current_view->plate_selection; count = std::min(fnd_plate_count, plate_capacity); break;
    }
    if (!flags)
        return;
    browser_rows_build(table_id, floor);
    browser_lut_build(table_id, floor);
    const int32_t from = std::max(0, std::min(first_row, last_row));
    const int32_t to = std::min(def->row_count - 1, std::max(first_row, last_row));
    for (int32_t row = from; row <= to; ++row) {
        const int32_t item = result_row_item(*def, row);
        if (item < 0 || item >= count)
            continue;
        if (select)
            flags[item] = static_cast<uint8_t>(flags[item] | item_selected);
        else
            flags[item] = static_cast<uint8_t>(flags[item] & ~item_selected);
    }
    redraw_view(view);
}
