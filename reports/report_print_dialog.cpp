#include "reports/report_print_dialog.h"

#include "core/product_variant.h"
#include "reports/print_driver.h"
#include "reports/report_items.h"

namespace {

// Until reports can be composed here, OK prints the current report, or every section of the
// running program when none was composed yet.
void print_current_report(HWND dialog)
{
    if (report_item_list.empty()) {
        report_item_list.push_back(report_title_three_lines);
        for (const named_report& report : builtin_named_reports(product_variant))
            if (report.name == "All Input and Output")
                report_item_list.insert(report_item_list.end(), report.items.begin(), report.items.end());
        report_item_list.push_back(report_footer_marker);
    }
    print_report(dialog, 0);
}

INT_PTR CALLBACK report_print_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND && (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL)) {
        if (LOWORD(wparam) == IDOK)
            print_current_report(dialog);
        EndDialog(dialog, LOWORD(wparam));
        return TRUE;
    }
    return FALSE;
}

} // namespace

INT_PTR print_report_dialog(HWND owner)
{
    return DialogBox(GetModuleHandle(nullptr), "PRINTREPORT_DIALOG", owner, report_print_proc);
}
