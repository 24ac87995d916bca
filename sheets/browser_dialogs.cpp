#include "sheets/browser_dialogs.h"

#include <cstdio>
#include <cstring>

#include "app/drawing_resources.h"
#include "app/win_main.h"
#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "model/fnd_tables.h"
#include "results/result_sort.h"
#include "sheets/browser_rows.h"
#include "sheets/label_lookup.h"
#include "sheets/result_tables.h"

int32_t sort_dialog_x = 0;
int32_t sort_dialog_y = 0;
int32_t find_kind = 0;
char find_text[200] = "";

namespace {

constexpr int32_t sort_max_id = 990;
constexpr int32_t sort_min_id = 991;
constexpr int32_t sort_abs_id = 980;
constexpr int32_t sort_input_id = 981;
constexpr int32_t find_text_limit = 190;

const char* sort_heading = "";
int32_t sort_column_kind = 0;

// Moves a dialog to the shared position, raised so that its bottom stays 5 pixels above the
// screen's (the raised position is kept for the next dialog).
void place_dialog(HWND dialog)
{
    RECT r{};
    GetWindowRect(dialog, &r);
    const int32_t height = r.bottom - r.top;
    if (screen_height > 0 && sort_dialog_y + height > screen_height - 5) {
        sort_dialog_y = screen_height - height - 6;
        if (sort_dialog_y < 0)
            sort_dialog_y = 0;
    }
    SetWindowPos(dialog, nullptr, sort_dialog_x, sort_dialog_y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

INT_PTR grey_dialog_colours(WPARAM wparam, COLORREF text)
{
    SetTextColor(reinterpret_cast<HDC>(wparam), text);
    SetBkColor(reinterpret_cast<HDC>(wparam), RGB(192, 192, 192));
    return reinterpret_cast<INT_PTR>(dialog_grey_brush);
}

INT_PTR CALLBACK sort_order_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    static const int32_t radios[4] = {sort_max_id, sort_min_id, sort_abs_id, sort_input_id};
    switch (message) {
    case WM_INITDIALOG: {
        place_dialog(dialog);
        char caption[100];
        std::snprintf(caption, sizeof caption, "Sort %s", sort_heading);
        SetWindowText(dialog, caption);
        int32_t on = result_sort_mode >= 1 && result_sort_mode <= 4 ? result_sort_mode - 1 : 0;
        if (sort_column_kind == result_kind_text) {
            // A text column can only go back to input order.
            for (int32_t k = 0; k < 3; ++k)
                EnableWindow(GetDlgItem(dialog, radios[k]), FALSE);
            on = 3;
        }
        CheckRadioButton(dialog, sort_abs_id, sort_min_id, radios[on]);
        SetFocus(GetDlgItem(dialog, IDOK));
        return FALSE;
    }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return grey_dialog_colours(wparam, RGB(0, 0, 0));
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK) {
            result_sort_mode = 1;
            for (int32_t k = 1; k < 4; ++k)
                if (IsDlgButtonChecked(dialog, radios[k]) == BST_CHECKED)
                    result_sort_mode = k + 1;
            EndDialog(dialog, 1);
            return TRUE;
        }
        if (LOWORD(wparam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

INT_PTR CALLBACK find_text_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: {
        place_dialog(dialog);
        const bool foundation = product_variant == 3;
        const char* prompt = nullptr;
        switch (find_kind) {
        case 1: prompt = foundation ? "Point Label to be Found:" : "Joint Label to be Found:"; break;
        case 2: prompt = foundation ? "Beam Label to be Found:" : nullptr; break;
        case 3: prompt = "Plate Label to be Found:"; break;
        case 5: prompt = "Section Label to be Found:"; break;
        default: break;
        }
        if (prompt)
            SetDlgItemText(dialog, find_prompt_id, prompt);
        SendDlgItemMessage(dialog, find_edit_id, EM_LIMITTEXT, find_text_limit, 0);
        SetFocus(GetDlgItem(dialog, find_edit_id));
        return FALSE;
    }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return grey_dialog_colours(wparam, RGB(0, 0, 128));
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK) {
            GetDlgItemText(dialog, find_edit_id, find_text, find_text_limit + 1);
            EndDialog(dialog, 1);
            return TRUE;
        }
        if (LOWORD(wparam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

int32_t item_of_label(int32_t kind)
{
    int32_t index = -1;
    if (kind != 1) {
        find_label(kind, find_text, &index);
        return index;
    }
    for (int32_t p = 0; p < fnd_point_count && index < 0; ++p)
        if (labels_equal(fnd_points[p].label, find_text))
            index = p;
    return index;
}

} // namespace

int32_t results_sort_dialog(HWND owner, const char* heading, int32_t column_kind)
{
    sort_heading = heading ? heading : "";
    sort_column_kind = column_kind;
    return DialogBox(GetModuleHandle(nullptr), "RESSORTDLG", owner, sort_order_proc) == 1 ? 1 : 0;
}

int32_t find_dialog(HWND window, int32_t table_id, int32_t* row)
{
    result_grid_def* def = browser_table_for_id(table_id);
    if (!def) {
        *row = 0;
        return 0;
    }
    const int32_t kind = result_item_kind(table_id);
    if (kind == 0) {
        MessageBox(mdi_client_window, "Sorry, Find is not available here.", "", MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    find_kind = kind;
    *row = 0;
    RECT r{};
    GetWindowRect(window, &r);
    sort_dialog_x = r.left + 100;
    sort_dialog_y = r.top + 60;
    find_text[0] = '\0';
    if (DialogBox(GetModuleHandle(nullptr), "FINDDLG", window, find_text_proc) != 1)
        return 0;
    if (kind != 3)
        pad_text(find_text, label_length);
    const int32_t item = kind == 1 && fnd_point_count < 1 ? -1 : item_of_label(kind);
    if (item < 0) {
        MessageBox(window, "Invalid Label!", "Error", MB_OK | MB_ICONERROR);
        return 0;
    }
    browser_rows_build(table_id, def->grid.floor_index);
    browser_lut_build(table_id, def->grid.floor_index);
    for (int32_t k = 0; k < def->row_count; ++k)
        if (result_row_item(*def, k) == item) {
            *row = k;
            return 1;
        }
    char message[300];
    std::snprintf(message, sizeof message, "Couldn't find %s, perhaps it's excluded?", trim_copy(find_text, 2));
    MessageBox(window, message, "", MB_OK | MB_ICONWARNING);
    return 0;
}
