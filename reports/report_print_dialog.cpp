#include "reports/report_print_dialog.h"

namespace {

// Choosing and printing reports is not built yet: the dialog only closes.
INT_PTR CALLBACK report_print_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND && (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL)) {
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
