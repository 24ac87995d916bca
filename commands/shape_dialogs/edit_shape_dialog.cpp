#include "commands/shape_dialogs/edit_shape_dialog.h"

#include <cstdio>
#include <cstring>
#include <numbers>

#include "app/drawing_resources.h"
#include "app/error_dialog.h"
#include "app/help_launcher.h"
#include "commands/shape_dialogs/edit_shape_reading.h"
#include "commands/shape_dialogs/shape_dialog_controls.h"
#include "commands/shape_dialogs/shape_page_print.h"
#include "core/error_state.h"
#include "core/frame_windows.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "sections/shapes/edit_shape_fields.h"
#include "sections/shapes/edit_shape_store.h"
#include "sections/shapes/shape_add.h"
#include "sections/shapes/section_properties.h"
#include "sections/shapes/shape_dialog_state.h"
#include "sections/shapes/shape_types.h"
#include "settings/product_setup.h"
#include "settings/shape_records.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

namespace {

constexpr int name_box = 7038;
constexpr int picture_box = 7035;
constexpr int clear_button = 7030;
constexpr int create_general_button = 7018;
constexpr int calc_button = 7031;
constexpr int print_button = 7076;
constexpr int help_button = 3052;
constexpr int first_calc_static = 7200;
constexpr int32_t edit_shape_help_context = 232;

bool tapered() { return cur_shape_type == 91; }

double inches_per_unit() { return unit_factor_or_one(factor_slot_dimensions); }

HWND make(HWND dialog, const char* type, const char* text, DWORD style, int id, int x, int y, int w, int h)
{
    return make_dialog_control(dialog, type, text, style, id, x, y, w, h);
}

// A right-aligned label ending at box_x - 5, the box and its unit.
void label_edit_pair(HWND dialog, const char* label, int id, int label_x, int box_x, int width, int y,
                     const char* unit, bool read_only)
{
    make(dialog, "STATIC", label, SS_RIGHT, -1, label_x, y + 2, box_x - label_x - 5, 16);
    make(dialog, "EDIT", "", WS_BORDER | ES_AUTOHSCROLL | (read_only ? ES_READONLY : 0), id, box_x, y, width, 18);
    if (unit && unit[0])
        make(dialog, "STATIC", unit, 0, -1, box_x + width + 4, y + 2, unit[0] == '(' ? 55 : 35, 16);
}

bool in_left_column(int32_t type, int32_t slot, const char* label)
{
    const shape_slot_layout rows = shape_slot_rows(type);
    for (const shape_slot_row& row : rows.left)
        if (row.slot == slot && (std::strcmp(row.label, label) == 0 || label[0] == 'k'))
            return true;
    return false;
}

// The stored value of a box in its display unit.
double shown_value(const edit_shape_field& field, double stored)
{
    return field.kind == shape_slot_kind::angle ? stored * 180.0 / std::numbers::pi
                                                 : stored / shape_slot_divisor(field.kind, inches_per_unit());
}

void create_value_boxes(HWND dialog, bool read_only)
{
    const int32_t type = cur_shape_type;
    const auto fields = edit_shape_fields(type);
    int left_y = tapered() ? 70 : (type == 99 ? 65 : 60);
    int right_y = left_y;
    const int step = tapered() || type == 99 ? 25 : 22;
    for (size_t i = 0; i < fields.size(); ++i) {
        const edit_shape_field& field = fields[i];
        char unit[16];
        shape_slot_unit(field.kind, dimension_unit_label, unit, sizeof unit);
        const bool left = tapered() ? i < 6 : in_left_column(type, field.slot, field.label);
        const int label_x = left ? 220 : (tapered() ? 385 : 420);
        const int box_x = left ? 300 : (tapered() ? 465 : 460);
        int& y = left ? left_y : right_y;
        label_edit_pair(dialog, field.label, field.control, label_x, box_x, tapered() ? 60 : 85, y, unit, read_only);
        const int32_t slot = tapered() ? tapered_reference_slot(static_cast<int32_t>(i)) : field.slot;
        SetDlgItemText(dialog, field.control, format_spread_number(shown_value(field, shape_edit_copy[slot])));
        y += step;
    }
    if (tapered()) {
        make(dialog, "STATIC", "Taper WF Start", SS_RIGHT, 7060, 270, 50, 85, 20);
        make(dialog, "STATIC", "Taper WF End", SS_RIGHT, 7061, 445, 50, 80, 20);
        make(dialog, "BUTTON", "Calculated Properties", BS_GROUPBOX, 7034, 7, 270, 450, 123);
        static const char* names[6] = {"Area", "Iyy", "Izz", "J", "Zyy", "Zzz"};
        for (int block = 0; block < 2; ++block)
            for (int r = 0; r < 6; ++r) {
                const int label_end = block ? 318 : 97;
                make(dialog, "STATIC", names[r], SS_RIGHT, -1, label_end - 60, 287 + 17 * r, 60, 16);
                make(dialog, "STATIC", "", 0, first_calc_static + block * 6 + r, label_end + 10, 287 + 17 * r, 85,
                     16);
            }
        make(dialog, "BUTTON", "Calc", BS_PUSHBUTTON, calc_button, 470, 300, 70, 22);
    }
}

void create_buttons(HWND dialog, bool read_only)
{
    const int y = tapered() ? 400 : 280;
    const int x0 = tapered() ? 122 : 136;
    // A section-program shape is never edited in place: its values become a new general shape.
    if (!read_only && cur_shape_db == 3)
        make(dialog, "BUTTON", "Create General Shape", BS_PUSHBUTTON, create_general_button, x0 - 68, y, 140, 22);
    else if (!read_only)
        make(dialog, "BUTTON", "OK", BS_DEFPUSHBUTTON, IDOK, x0, y, 70, 22);
    make(dialog, "BUTTON", read_only ? "Close" : "Cancel", BS_PUSHBUTTON, IDCANCEL, x0 + 85, y, 70, 22);
    int x = x0 + 170;
    if (!read_only && !tapered()) {
        make(dialog, "BUTTON", "Clear Data", BS_PUSHBUTTON, clear_button, x, y, 70, 22);
        x += 85;
    }
    make(dialog, "BUTTON", "Print", BS_PUSHBUTTON, print_button, x, y, 70, 22);
    make(dialog, "BUTTON", "Help", BS_PUSHBUTTON, help_button, x + 85, y, 70, 22);
}

INT_PTR on_init(HWND dialog)
{
    pad_text(edit_shape_name, label_length);
    begin_shape_edit();
    for (int32_t i = 1; i <= shape_count && i < static_cast<int32_t>(shapename.size()); ++i)
        if (labels_equal(shapename[i].data(), edit_shape_name)) {
            current_shape_index = i;
            break;
        }
    if (current_shape_index < 0) {
        MessageBox(mdi_client_window, "Problem with shape!", "", MB_OK | MB_ICONERROR);
        EndDialog(dialog, 0);
        return FALSE;
    }
    RECT owner{};
    HWND parent = GetParent(dialog);
    if (!parent) {
        MessageBox(dialog, "Using Desktop", "", MB_OK);
        parent = GetDesktopWindow();
    }
    if (parent)
        GetWindowRect(parent, &owner);
    SetWindowPos(dialog, nullptr, owner.left + 40, owner.top + 10, tapered() ? 570 : 610, tapered() ? 460 : 345,
                 SWP_NOZORDER);
    std::copy(db_parms[current_shape_index].props, db_parms[current_shape_index].props + 24, shape_edit_copy);
    if (cur_shape_type == 99)
        for (int32_t slot : {8, 9, 14, 15})
            shape_edit_copy[slot] = std::min(shape_edit_copy[slot], 1.0);
    const bool read_only = shape_view_only(cur_shape_db, cur_shape_family, cur_shape_type) != 0;
    HWND picture = make(dialog, "STATIC", "", SS_BITMAP | SS_SUNKEN, picture_box, 7, 10, 200, 250);
    if (HBITMAP bitmap = LoadBitmap(GetModuleHandle(nullptr), shape_type_picture(cur_shape_type)))
        SendMessage(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    make(dialog, "STATIC", "Shape Name", SS_RIGHT, -1, 220, 27, 75, 16);
    make(dialog, "EDIT", trim_copy(edit_shape_name, 2), WS_BORDER | ES_AUTOHSCROLL, name_box, 300, 25,
         tapered() ? 235 : 245, 18);
    create_value_boxes(dialog, read_only);
    create_buttons(dialog, read_only);
    SetFocus(GetDlgItem(dialog, IDCANCEL));
    return FALSE;
}

void on_ok(HWND dialog)
{
    int32_t changed = 0, rz_accepted = 0;
    read_edit_shape_fields(dialog, shape_edit_copy, &changed, &rz_accepted);
    if (error_id >= 1) {
        show_error_dialog();
        return;
    }
    char typed[32] = "";
    GetDlgItemText(dialog, name_box, typed, sizeof typed);
    const int32_t stored = store_edited_shape(current_shape_index, cur_shape_type, typed, edit_shape_name,
                                              shape_edit_copy, changed, rz_accepted, inches_per_unit(),
                                              &edit_shape_name_changed);
    if (!stored) {
        show_error_dialog();
        return;
    }
    EndDialog(dialog, 1);
}

void on_create_general(HWND dialog)
{
    const double f = inches_per_unit();
    auto text_of = [dialog](int32_t control, char* text, int32_t size) { GetDlgItemText(dialog, control, text, size); };
    read_general_shape_values(text_of, f, shape_edit_copy);
    char typed[100] = "";
    GetDlgItemText(dialog, name_box, typed, sizeof typed);
    char name[33];
    if (!check_new_shape_values(shape_edit_copy, general_shape_value_count, f) || !check_new_shape_name(typed, name)) {
        show_error_dialog();
        return;
    }
    section_properties(cur_shape_type, shape_edit_copy, shape_calc_props);
    ++shape_count;
    if (!shape_count_guard()) {
        show_error_dialog();
        return;
    }
    store_shape_row(name, 0, cur_shape_db);
    EndDialog(dialog, 1);
}

void on_clear(HWND dialog)
{
    for (const edit_shape_field& field : edit_shape_fields(cur_shape_type))
        SetDlgItemText(dialog, field.control, field.kind == shape_slot_kind::factor ? "1" : "0");
}

void on_calc(HWND dialog)
{
    if (!tapered())
        return;
    const double f = inches_per_unit();
    const auto fields = edit_shape_fields(91);
    for (size_t i = 0; i < fields.size(); ++i) {
        char text[100] = "";
        GetDlgItemText(dialog, fields[i].control, text, sizeof text);
        shape_edit_copy[i] = leading_number(text) * f;
    }
    const double* d = shape_edit_copy;
    auto inconsistent = [&](bool bad, double value) {
        if (!bad)
            return;
        error_id = 1112;
        std::snprintf(error_entry_text, sizeof error_entry_text, "%g", value / f);
    };
    inconsistent(d[0] <= d[3] + d[5], d[0]);
    inconsistent(d[6] <= d[9] + d[11], d[6]);
    inconsistent(d[1] >= d[2], d[1]);
    inconsistent(d[1] >= d[4], d[1]);
    inconsistent(d[7] >= d[8], d[7]);
    inconsistent(d[7] >= d[10], d[7]);
    for (int i = 0; i < 12; ++i)
        if (!(d[i] > 0)) {
            error_id = 1108;
            std::snprintf(error_entry_text, sizeof error_entry_text, "%g", d[i] / f);
            break;
        }
    if (error_id >= 1) {
        show_error_dialog();
        return;
    }
    section_properties(91, shape_edit_copy, shape_calc_props);
    const double f2 = f * f, f3 = f2 * f, f4 = f2 * f2;
    const double shown[12] = {shape_calc_props[0] / f2,  shape_calc_props[7] / f4,  shape_calc_props[6] / f4,
                              shape_calc_props[10] / f4, shape_calc_props[16] / f3, shape_calc_props[17] / f3,
                              shape_calc_props[18] / f2, shape_calc_props[19] / f4, shape_calc_props[20] / f4,
                              shape_calc_props[21] / f4, shape_calc_props[22] / f3, shape_calc_props[23] / f3};
    for (int i = 0; i < 12; ++i)
        SetDlgItemText(dialog, first_calc_static + i, format_spread_number(shown[i]));
}

void on_print(HWND dialog)
{
    PRINTDLG record{};
    record.lStructSize = sizeof record;
    record.hwndOwner = dialog;
    record.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE;
    if (!PrintDlg(&record) || !record.hDC)
        return;
    print_shape_page_job(dialog, record.hDC, PLAT_PRINTER_NAME);
}

} // namespace

int shape_view_only(int db, int family, int type)
{
    return (db == 3 && family == 1) || db == 4 || db == 32 || (db == 28 && type >= 205 && type <= 207);
}

namespace {

// Group captions blue; computed tapered-flange values and read-only value boxes dark green.
COLORREF text_colour(int id, bool white)
{
    const bool green = (id >= 7200 && id <= 7220) || id == 7074 || id == 7077 || id == 7104 || id == 7105;
    if (white)
        return RGB(0, 0, 0);
    return id == 7033 || id == 7034 ? RGB(0, 0, 255) : green ? RGB(0, 128, 0) : RGB(0, 0, 0);
}

}  // namespace

INT_PTR CALLBACK edit_shape_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    INT_PTR colours = 0;
    if (shape_dialog_colours(message, wparam, lparam, text_colour, &colours))
        return colours;
    switch (message) {
    case WM_INITDIALOG: return on_init(dialog);
    case WM_HELP:
        SendMessage(dialog, WM_COMMAND, help_button, 0);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case IDOK: on_ok(dialog); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case clear_button: on_clear(dialog); return TRUE;
        case create_general_button: on_create_general(dialog); return TRUE;
        case calc_button: on_calc(dialog); return TRUE;
        case print_button: on_print(dialog); return TRUE;
        case help_button: show_help_topic(mdi_client_window, help_file_path, 15, edit_shape_help_context); return TRUE;
        default: return FALSE;
        }
    }
    return FALSE;
}

INT_PTR run_edit_shape_dialog(HWND owner)
{
    return DialogBox(GetModuleHandle(nullptr), "EditShape_Dialog", owner, edit_shape_dialog_proc);
}
