#include "commands/shape_dialogs/add_shape_dialog.h"

#include <algorithm>

#include "app/error_dialog.h"
#include "commands/shape_dialogs/shape_dialog_controls.h"
#include "core/error_state.h"
#include "sections/shapes/edit_shape_fields.h"
#include "sections/shapes/section_properties.h"
#include "sections/shapes/shape_add.h"
#include "sections/shapes/shape_dialog_state.h"
#include "sections/shapes/shape_names.h"
#include "sections/shapes/shape_types.h"
#include "settings/shape_database_globals.h"
#include "settings/shape_records.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

namespace {

constexpr int name_box = 7038;
constexpr int rows_per_column = 12;

double inches_per_unit() { return unit_factor_or_one(factor_slot_dimensions); }

INT_PTR on_init(HWND dialog)
{
    const auto fields = edit_shape_fields(cur_shape_type);
    const int columns = fields.size() > rows_per_column ? 2 : 1;
    SetWindowPos(dialog, nullptr, 0, 0, 40 + 270 * columns, 120 + 24 * rows_per_column, SWP_NOMOVE | SWP_NOZORDER);
    make_dialog_control(dialog, "STATIC", "Shape Name", SS_RIGHT, -1, 10, 12, 90, 16);
    make_dialog_control(dialog, "EDIT", "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, name_box, 105, 10, 160, 20,
                        WS_EX_CLIENTEDGE);
    for (size_t i = 0; i < fields.size(); ++i) {
        const int x = 270 * static_cast<int>(i / rows_per_column);
        const int y = 45 + 24 * static_cast<int>(i % rows_per_column);
        char unit[16];
        shape_slot_unit(fields[i].kind, dimension_unit_label, unit, sizeof unit);
        make_dialog_control(dialog, "STATIC", fields[i].label, SS_RIGHT, -1, x + 10, y + 2, 90, 16);
        make_dialog_control(dialog, "EDIT", fields[i].kind == shape_slot_kind::factor ? "1" : "0",
                            WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, fields[i].control, x + 105, y, 85, 20,
                            WS_EX_CLIENTEDGE);
        make_dialog_control(dialog, "STATIC", unit, SS_LEFT, -1, x + 195, y + 2, 65, 16);
    }
    const int y = 60 + 24 * rows_per_column;
    make_dialog_control(dialog, "BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, 60, y, 70, 22);
    make_dialog_control(dialog, "BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, 145, y, 70, 22);
    SetFocus(GetDlgItem(dialog, name_box));
    return FALSE;
}

// The typed values in the record layout of the type, in shape_calc_props; false with error_id set.
bool read_values(HWND dialog)
{
    const double f = inches_per_unit();
    auto text_of = [dialog](int32_t control, char* text, int32_t size) { GetDlgItemText(dialog, control, text, size); };
    if (cur_shape_type == 99) {
        read_general_shape_values(text_of, f, shape_edit_copy);
        if (!check_new_shape_values(shape_edit_copy, general_shape_value_count, f))
            return false;
        section_properties(99, shape_edit_copy, shape_calc_props);
        return true;
    }
    const double zero[shape_prop_count] = {};
    std::fill(shape_edit_copy, shape_edit_copy + shape_prop_count, 0.0);
    int32_t rz_accepted = 0;
    read_shape_fields(cur_shape_type, text_of, zero, shape_edit_copy, &rz_accepted, f, general_tolerance);
    std::copy(shape_edit_copy, shape_edit_copy + shape_prop_count, shape_calc_props);
    return error_id == 0;
}

void on_ok(HWND dialog)
{
    error_id = 0;
    char typed[100] = "";
    GetDlgItemText(dialog, name_box, typed, sizeof typed);
    char name[composed_name_size];
    if (!read_values(dialog) || !check_new_shape_name(typed, name)) {
        show_error_dialog();
        return;
    }
    ++shape_count;
    if (!shape_count_guard()) {
        show_error_dialog();
        return;
    }
    store_shape_row(name, cur_shape_db, cur_shape_db);
    EndDialog(dialog, 1);
}

}  // namespace

INT_PTR CALLBACK add_shape_dialog(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: return on_init(dialog);
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case IDOK: on_ok(dialog); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        default: return FALSE;
        }
    default: return FALSE;
    }
}

INT_PTR run_add_shape_dialog(HWND owner)
{
    return DialogBox(GetModuleHandle(nullptr), "AddShape_Dialog", owner, add_shape_dialog);
}
