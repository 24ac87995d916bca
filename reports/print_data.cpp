#include "reports/print_data.h"

#include <algorithm>

#include "app/drawing_resources.h"
#include "core/product_variant.h"
#include "reports/fnd_report_tables.h"
#include "reports/print_driver.h"

int32_t print_data_first_line = -1;
int32_t print_data_last_line = -1;
int32_t print_data_table = 0;

namespace {

void print_data_rows(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y_out, int32_t marked_only)
{
    const int32_t first = marked_only ? std::min(print_data_first_line, print_data_last_line) : 0;
    const int32_t last = marked_only ? std::max(print_data_first_line, print_data_last_line) : -1;
    print_result_table_rows(dc, left, top, right, y_out, print_data_table, first, last);
}

INT_PTR CALLBACK print_data_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: {
        const bool marked = print_data_first_line >= 0 && print_data_last_line >= 0;
        EnableWindow(GetDlgItem(dialog, print_marked_lines_id), marked ? TRUE : FALSE);
        CheckRadioButton(dialog, print_all_rows_id, print_marked_lines_id,
                         marked ? print_marked_lines_id : print_all_rows_id);
        return TRUE;
    }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        SetTextColor(reinterpret_cast<HDC>(wparam), RGB(0, 0, 0));
        SetBkColor(reinterpret_cast<HDC>(wparam), RGB(192, 192, 192));
        return reinterpret_cast<INT_PTR>(dialog_grey_brush);
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK) {
            EndDialog(dialog, IsDlgButtonChecked(dialog, print_marked_lines_id) == BST_CHECKED ? 2 : 1);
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

} // namespace

int32_t print_data_dialog(HWND owner)
{
    const INT_PTR answer = DialogBox(GetModuleHandle(nullptr), "PRINTDATA_DIALOG", owner, print_data_proc);
    if (answer != 1 && answer != 2)
        return 0;
    // The job prints this one table in place of the program's report.
    const report_tables_function report = set_report_tables(product_variant, print_data_rows);
    print_report(owner, answer == 2 ? 1 : 0);
    set_report_tables(product_variant, report);
    return 1;
}
