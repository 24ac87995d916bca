#include "commands/units_dialog.h"

#include "app/drawing_resources.h"
#include "app/help_launcher.h"
#include "app/save_check.h"
#include "app/unit_settings_snapshot.h"
#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "model/load_lists.h"
#include "model/undo_snapshots.h"
#include "settings/product_setup.h"
#include "sheets/result_tables.h"
#include "sheets/results_browser.h"
#include "units/model_unit_conversion.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"
#include "units/units_default_file.h"
#include "view/grid_refresh.h"

int32_t units_data_converted = 0;

namespace {

const char* const picture_names[unit_kind_count] = {
    "LENSHOW", "DIMSHOW", "MATLSHOW", "DENSSHOW", "TSPRSHOW", "RSPRSHOW", "TEMPSHOW",
    "FORCSHOW", "LFORSHOW", "MOMTSHOW", "PRESSHOW", "DEFLSHOW", "STRSSHOW"};

// "Standard Metric": m, mm, MPa, kg/m^3, kN/mm, kN-m/rad, Celsius, kN, kN/m, kN-m, kPa, mm, MPa.
const int32_t metric_choices[unit_kind_count] = {2, 2, 2, 7, 3, 2, 1, 2, 4, 4, 5, 2, 2};

HWND list_of(HWND dialog, int32_t kind) { return GetDlgItem(dialog, units_first_list_id + kind - 1); }

// The selection of a list, 0 when the template has no such list or nothing is selected.
int32_t selected_choice(HWND dialog, int32_t kind)
{
    HWND list = list_of(dialog, kind);
    if (!list)
        return 0;
    const LRESULT choice = SendMessage(list, CB_GETCURSEL, 0, 0);
    return choice == CB_ERR ? 0 : static_cast<int32_t>(choice);
}

void select_choices(HWND dialog, const int32_t* choices)
{
    for (int32_t kind = 1; kind <= unit_kind_count; ++kind)
        if (HWND list = list_of(dialog, kind))
            SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(choices[kind - 1]), 0);
}

void on_choice_changed(HWND dialog)
{
    HWND convert = GetDlgItem(dialog, units_convert_id);
    if (convert && !IsWindowEnabled(convert))
        EnableWindow(convert, TRUE);
    CheckDlgButton(dialog, units_convert_id, BST_CHECKED);
    show_unit_pictures(dialog);
}

BOOL on_init(HWND dialog)
{
    HWND parent = GetParent(dialog);
    if (!parent)
        MessageBox(dialog, "Using Desktop", "", MB_OK);
    RECT own{}, over{};
    GetWindowRect(dialog, &own);
    if (parent)
        GetWindowRect(parent, &over);
    else
        over = own;
    const int width = own.right - own.left;
    const int left = over.left + ((over.right - over.left) - width) / 2;
    SetWindowPos(dialog, nullptr, left, own.top + 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    fill_unit_choice_lists(dialog);
    EnableWindow(GetDlgItem(dialog, units_convert_id), FALSE);
    CheckDlgButton(dialog, units_save_default_id, BST_UNCHECKED);
    show_unit_pictures(dialog);
    SetFocus(GetDlgItem(dialog, IDOK));
    return FALSE;
}

void on_ok(HWND dialog)
{
    const bool convert = IsDlgButtonChecked(dialog, units_convert_id) == BST_CHECKED;
    if (!convert && !confirm_clear_results(0))
        return;
    save_undo_state();
    for (int32_t slot = 0; slot < unit_factor_slot_count; ++slot)
        old_units_factors[slot] = units_factors[slot];
    for (int32_t kind = 1; kind <= unit_kind_count; ++kind)
        old_units_selection[kind - 1] = unit_choice_of(units_selection, kind);
    for (int32_t kind = 1; kind <= unit_kind_count; ++kind)
        unit_choice_of(units_selection, kind) = selected_choice(dialog, kind);
    units_selection.consistent_units = 0;
    units_data_converted = convert ? 1 : 0;
    convert_model_units(units_data_converted);
    load_current_blc_loads(0);
    display_fractions = 0;
    if (IsDlgButtonChecked(dialog, units_save_default_id) == BST_CHECKED)
        write_units_defaults();  // a file that cannot be written is skipped silently
    if (product_variant == 3 && mdi_client_window)
        if (HWND detail = FindWindowEx(mdi_client_window, nullptr, "Footing Detail", nullptr))
            DestroyWindow(detail);
    EndDialog(dialog, 0);
}

void on_command(HWND dialog, int id)
{
    if (id >= units_first_list_id && id < units_first_list_id + unit_kind_count) {
        on_choice_changed(dialog);
        return;
    }
    switch (id) {
    case units_imperial_id: {
        const int32_t imperial[unit_kind_count] = {};
        select_choices(dialog, imperial);
        on_choice_changed(dialog);
        return;
    }
    case units_metric_id:
        select_choices(dialog, metric_choices);
        on_choice_changed(dialog);
        return;
    case units_help_id:
        show_help_topic(dialog, help_file_path, 15, units_command_id);
        return;
    case IDCANCEL:
        EndDialog(dialog, 0);
        return;
    case IDOK:
        on_ok(dialog);
        return;
    default:
        return;
    }
}

// "Plate Element Forces Browser", the foundation program's plate forces browser and
// "Envelope Plate Element Forces Browser".
constexpr int32_t plate_force_browsers[] = {806, 30114, 892};

void reopen_plate_force_browsers()
{
    if (!mdi_client_window)
        return;
    for (int32_t table : plate_force_browsers) {
        result_grid_def* def = browser_table_for_id(table);
        if (!def)
            continue;
        char title[300] = "";
        browser_window_title(table, *def, title, sizeof title);
        HWND window = FindWindowEx(mdi_client_window, nullptr, "Browser Window", title);
        if (!window)
            continue;
        SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
        open_results_browser(table, -1, -1, -1, -1);
    }
}

void refresh_after_unit_change()
{
    refresh_all_grids(1);
}

INT_PTR on_color(UINT message, HDC dc)
{
    SetTextColor(dc, RGB(0, 0, 0));
    if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX) {
        SetBkColor(dc, RGB(255, 255, 255));
        return reinterpret_cast<INT_PTR>(white_brush);
    }
    SetBkColor(dc, RGB(192, 192, 192));
    return reinterpret_cast<INT_PTR>(dialog_grey_brush);
}

}  // namespace

void start_new_model_units()
{
    snapshot_unit_settings();
    read_units_defaults();
    convert_model_units(1);
}

void install_unit_change_hooks()
{
    set_unit_change_window_hooks({reopen_plate_force_browsers, refresh_after_unit_change});
}

void fill_unit_choice_lists(HWND dialog)
{
    for (int32_t kind = 1; kind <= unit_kind_count; ++kind) {
        HWND list = list_of(dialog, kind);
        if (!list)
            continue;
        for (int32_t choice = 0; choice < unit_choice_count(kind); ++choice)
            SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(find_unit_choice(kind, choice)->dialog_text));
        SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(unit_choice_of(units_selection, kind)), 0);
    }
}

void show_unit_pictures(HWND dialog)
{
    for (int32_t kind = 1; kind <= unit_kind_count; ++kind)
        if (HWND picture = GetDlgItem(dialog, units_first_picture_id + kind - 1))
            SendMessage(picture, STM_SETIMAGE, IMAGE_BITMAP,
                        reinterpret_cast<LPARAM>(find_program_bitmap(picture_names[kind - 1])));
}

const char* units_dialog_template()
{
    if (product_variant == 3)
        return "FND_UNITS_DIALOG";
    return product_variant == 1 ? "UNITS_DIALOG_2D" : "UNITS_DIALOG";
}

void run_units_command()
{
    DialogBox(GetModuleHandle(nullptr), units_dialog_template(), mdi_client_window, units_dialog_proc);
}

INT_PTR CALLBACK units_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return on_init(dialog);
    case WM_COMMAND:
        on_command(dialog, LOWORD(wparam));
        return TRUE;
    case WM_HELP:
        show_help_topic(dialog, help_file_path, 15, units_command_id);
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
        return on_color(message, reinterpret_cast<HDC>(wparam));
    default:
        return FALSE;
    }
}
