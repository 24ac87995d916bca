// The label prompts that open detail reports: "Member Detail Report" (modal) and
// "Diaphragm Detail Report" (modeless, one at a time).
#include "app/frame_dialogs.h"

#include "app/frame_dialogs_common.h"
#include "app/main_frame.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "floor/floor_plans.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "sheets/label_lookup.h"
#include "view/diaphragm_report_window.h"
#include "walls/diaphragms.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int member_label_text_size = 190;  // 189 characters
constexpr int diaphragm_label_text_size = 32;  // 31 characters

// The label field of a member row, in the table find_label searches; null for no such row.
const char* member_label(int32_t row)
{
    if (product_variant == 3)
        return row >= 0 && row < fnd_beam_count && row < fnd_beam_capacity ? fnd_beams[row].label : nullptr;
    return bm_data && row >= 0 && row < member_count ? bm_data[row].label : nullptr;
}

INT_PTR on_member_init(HWND dialog)
{
    place_dialog_below_top(dialog, main_window, 100);
    if (!member_label(detail_report_member))
        detail_report_member = 0;
    char label[label_length + 1] = "";
    if (const char* field = member_label(detail_report_member)) {
        std::memcpy(label, field, label_length);
        label[label_length] = '\0';
        trim_right(label);
    }
    SetDlgItemText(dialog, detail_member_label_id, label);
    return TRUE;
}

void on_member_ok(HWND dialog)
{
    char text[member_label_text_size] = "";
    GetDlgItemText(dialog, detail_member_label_id, text, sizeof text);
    int32_t row = -1;
    find_label(label_kind_member, text, &row);
    if (row < 0) {
        MessageBox(dialog, "Invalid Member Label!", "Error", MB_OK | MB_ICONERROR);
        return;
    }
    detail_report_member = row;
    EndDialog(dialog, 1);
}

// ---------------------------------------------------------------------------------------------
// Diaphragms

bool floor_is_active(int32_t floor)
{
    return floor >= 0 && floor < floor_count && floor < floor_table_capacity &&
           floor_plan_table[floor] && !floor_plan_table[floor]->inactive;
}

void diaphragm_label(int32_t row, char (&label)[label_length + 1])
{
    std::memcpy(label, diaphragms[row].label, label_length);
    label[label_length] = '\0';
    trim_in_place(label, 2);
}

void fill_diaphragms(HWND dialog)
{
    HWND list = GetDlgItem(dialog, combination_list_id);
    LRESULT selected = 0;
    for (int32_t row = 0; row < diaphragm_count; ++row) {
        if (!floor_is_active(diaphragms[row].floor))
            continue;
        char label[label_length + 1];
        diaphragm_label(row, label);
        const LRESULT index = SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(label));
        if (row == last_reviewed_diaphragm)
            selected = index;
    }
    SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

INT_PTR on_diaphragm_init(HWND dialog)
{
    if (diaphragm_report_dialog && diaphragm_report_dialog != dialog && IsWindow(diaphragm_report_dialog))
        DestroyWindow(diaphragm_report_dialog);
    diaphragm_report_dialog = dialog;
    place_dialog_below_top(dialog, main_window, 100);
    if (diaphragm_count <= 0 || !diaphragms) {
        MessageBox(dialog, "No Kazmira based diaphragms to review.", "Warning", MB_OK | MB_ICONWARNING);
        DestroyWindow(dialog);
        return FALSE;
    }
    fill_diaphragms(dialog);
    return TRUE;
}

int32_t find_diaphragm(const char* text)
{
    for (int32_t row = 0; row < diaphragm_count; ++row) {
        char label[label_length + 1];
        diaphragm_label(row, label);
        if (labels_equal(label, text))
            return row;
    }
    return -1;
}

// Brings the report of the diaphragm forward, making its window when there is none.
void show_diaphragm_report(int32_t row)
{
    const int32_t count = diaphragm_report_count(diaphragm_reports);
    for (int32_t n = 0; n < count; ++n) {
        diaphragm_report_link* link = diaphragm_report_at(diaphragm_reports, n);
        if (link->diaphragm != row)
            continue;
        if (link->window && IsWindow(link->window)) {
            SendMessage(mdi_client_window, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(link->window), 0);
            SetFocus(link->window);
        } else {
            link->window = create_diaphragm_report_window(row);
        }
        return;
    }
    HWND window = create_diaphragm_report_window(row);
    if (window)
        diaphragm_report_append(diaphragm_reports, diaphragm_report_link{window, row, nullptr, nullptr, nullptr});
}

void on_diaphragm_open(HWND dialog)
{
    char text[diaphragm_label_text_size] = "";
    HWND list = GetDlgItem(dialog, combination_list_id);
    const LRESULT index = SendMessage(list, CB_GETCURSEL, 0, 0);
    char item[256] = "";
    if (index >= 0 && SendMessage(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0) < LRESULT(sizeof item))
        SendMessage(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item));
    std::snprintf(text, sizeof text, "%.*s", diaphragm_label_text_size - 1, item);
    trim_in_place(text, 2);

    const int32_t row = find_diaphragm(text);
    if (row < 0) {
        MessageBox(dialog, "Invalid Diaphragm Label!", "Error", MB_OK | MB_ICONERROR);
        DestroyWindow(dialog);
        return;
    }
    last_reviewed_diaphragm = row;
    show_diaphragm_report(row);
}

} // namespace

INT_PTR CALLBACK member_detail_report_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG:
        return on_member_init(dialog);
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK) {
            on_member_ok(dialog);
            return TRUE;
        }
        if (LOWORD(wparam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    }
    if (is_frame_dialog_colour(message))
        return frame_dialog_paint(wparam, frame_dialog_navy);
    (void)lparam;
    return FALSE;
}

INT_PTR CALLBACK diaphragm_report_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return on_diaphragm_init(dialog);
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK) {
            on_diaphragm_open(dialog);
            return TRUE;
        }
        if (LOWORD(wparam) == IDCANCEL) {
            DestroyWindow(dialog);
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        if (diaphragm_report_dialog == dialog)
            diaphragm_report_dialog = nullptr;
        return FALSE;
    }
    if (is_frame_dialog_colour(message))
        return frame_dialog_paint(wparam, frame_dialog_navy);
    return FALSE;
}
