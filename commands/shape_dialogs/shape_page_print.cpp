#include "commands/shape_dialogs/shape_page_print.h"

#include <cstdio>

#include "app/drawing_resources.h"
#include "app/frame_dialogs.h"
#include "commands/shape_dialogs/shape_page.h"
#include "core/frame_windows.h"
#include "files/model_paths.h"

namespace {

constexpr int page_width = 514;
constexpr int page_height = 532;
constexpr int monitor_printer_name = 14000;
constexpr int monitor_resolution = 14001;
constexpr int monitor_page = 14002;

void print_error(const char* text)
{
    MessageBox(mdi_client_window, text, "", MB_OK);
}

} // namespace

void print_shape_page_job(HWND dialog, HDC printer, const char* device_name)
{
    if (!printer)
        return;
    SetMapMode(printer, MM_ISOTROPIC);
    SetWindowExtEx(printer, page_width, page_height, nullptr);
    SetViewportExtEx(printer, GetDeviceCaps(printer, HORZRES), GetDeviceCaps(printer, VERTRES), nullptr);
    SetAbortProc(printer, print_abort_proc);

    HWND monitor = CreateDialog(GetModuleHandle(nullptr), "PRINTDLG", dialog, printing_dialog_proc);
    char text[120];
    if (monitor) {
        SetDlgItemText(monitor, monitor_printer_name, device_name ? device_name : "");
        std::snprintf(text, sizeof text, "%d DPI x %d DPI  ", GetDeviceCaps(printer, LOGPIXELSX),
                      GetDeviceCaps(printer, LOGPIXELSY));
        SetDlgItemText(monitor, monitor_resolution, text);
    }
    EnableWindow(dialog, FALSE);

    std::snprintf(text, sizeof text, "%s Section Properties", product_title);
    DOCINFO document{};
    document.cbSize = sizeof document;
    document.lpszDocName = text;
    if (StartDoc(printer, &document) < 1)
        print_error(" StartDoc Error ");
    int32_t failed = 0;
    print_cancelled = 0;
    if (monitor)
        SetDlgItemText(monitor, monitor_page, "Page 1");
    if (StartPage(printer) < 1)
        print_error(" StartPage Error ");
    print_shape_page(dialog, printer, 0, 0, page_width, page_height);
    if (EndPage(printer) < 1)
        failed = 1;
    delete_pens_brushes();
    create_pens_brushes();
    // A cancelled or failed document is aborted, so that no half file is left behind; a cancel
    // is the user's wish, not a printer error.
    if (print_cancelled) {
        AbortDoc(printer);
    } else if (failed) {
        AbortDoc(printer);
        print_error(" Printer Error ");
    } else {
        EndDoc(printer);
    }

    if (monitor)
        DestroyWindow(monitor);
    EnableWindow(dialog, TRUE);
    DeleteDC(printer);
}
