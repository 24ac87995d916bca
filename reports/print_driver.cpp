#include "reports/print_driver.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/default_printer.h"
#include "app/drawing_resources.h"
#include "app/frame_dialogs.h"
#include "app/frame_dialogs_common.h"
#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "platform/common_dialogs.h"
#include "reports/fnd_report_tables.h"
#include "reports/print_monitor.h"
#include "settings/product_identity.h"
#include "settings/settings_values.h"
#include "tools/tool_dialogs.h"

int32_t page_logical_size = report_page_units;
int32_t print_area_width = 0;
int32_t print_area_height = 0;
int32_t print_error = 0;

namespace {

report_tables_function tables_of_variant[4] = {nullptr, nullptr, nullptr, print_fnd_report_tables};

struct printable_area {
    int32_t width, height;  // between the margins, printer pixels
    double scale;           // printer pixels per logical unit
    int32_t left, top;      // logical units from the printable origin
};

printable_area measure(HDC dc, int32_t logical_width)
{
    const double lx = GetDeviceCaps(dc, LOGPIXELSX);
    const double ly = GetDeviceCaps(dc, LOGPIXELSY);
    const int32_t ml = printer_round(print_options.margin_left / 1000.0 * lx);
    const int32_t mt = printer_round(print_options.margin_top / 1000.0 * ly);
    const int32_t mr = printer_round(print_options.margin_right / 1000.0 * lx);
    const int32_t mb = printer_round(print_options.margin_bottom / 1000.0 * ly);
    printable_area a{};
    a.width = GetDeviceCaps(dc, PHYSICALWIDTH) - ml - mr;
    a.height = GetDeviceCaps(dc, PHYSICALHEIGHT) - mt - mb;
    // Margins that leave no paper still give a usable scale rather than a division by zero.
    a.scale = std::max(1, std::min(a.width, a.height)) / static_cast<double>(logical_width);
    a.left = printer_round((ml - GetDeviceCaps(dc, PHYSICALOFFSETX)) / a.scale);
    a.top = printer_round((mt - GetDeviceCaps(dc, PHYSICALOFFSETY)) / a.scale);
    return a;
}

void show_printer_error()
{
    MessageBox(main_window, " Printer Error ", "", MB_OK);
}

void set_monitor_texts(HWND monitor, HDC dc, const PRINTDLG& record)
{
    char device[CCHDEVICENAME + 1] = "";
    if (const DEVNAMES* names = record.hDevNames ? static_cast<const DEVNAMES*>(GlobalLock(record.hDevNames)) : nullptr) {
        std::snprintf(device, sizeof device, "%s", reinterpret_cast<const char*>(names) + names->wDeviceOffset);
        GlobalUnlock(record.hDevNames);
    }
    SetDlgItemText(monitor, printing_printer_text_id, device);
    char resolution[64];
    std::snprintf(resolution, sizeof resolution, "%d DPI x %d DPI  ", GetDeviceCaps(dc, LOGPIXELSX),
                  GetDeviceCaps(dc, LOGPIXELSY));
    SetDlgItemText(monitor, printing_resolution_text_id, resolution);
}

void keep_chosen_settings(const PRINTDLG& record)
{
    const DEVMODE* mode = record.hDevMode ? static_cast<const DEVMODE*>(GlobalLock(record.hDevMode)) : nullptr;
    if (!mode)
        return;
    std::memcpy(print_monitor_state.devmode, mode, sizeof print_monitor_state.devmode);
    print_monitor_state.landscape = mode->dmOrientation == DMORIENT_LANDSCAPE ? 1 : 0;
    GlobalUnlock(record.hDevMode);
}

// An end of page that fails because the user cancelled is the cancel, not a printer error.
bool page_ended(HDC dc)
{
    if (EndPage(dc) > 0)
        return true;
    if (!print_cancelled)
        print_error = 1;
    return false;
}

void run_job(HWND owner, HDC dc, const PRINTDLG& record, int32_t selected_rows)
{
    const printable_area a = measure(dc, report_page_units);
    const int32_t right = print_monitor_state.landscape
                              ? a.left + static_cast<int32_t>(report_page_units * static_cast<double>(a.width) / a.height)
                              : a.left + report_page_units;
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExtEx(dc, report_page_units, report_page_units, nullptr);
    SetViewportExtEx(dc, a.width, a.height, nullptr);
    page_logical_size = report_page_units;
    print_area_width = a.width;
    print_area_height = a.height;
    SetAbortProc(dc, print_abort_proc);

    HWND monitor = CreateDialog(GetModuleHandle(nullptr), "PRINTMONITORDLG", owner, print_monitor_proc);
    printing_dialog_window = monitor;
    set_monitor_texts(monitor, dc, record);
    if (owner)
        EnableWindow(owner, FALSE);

    char program[product_name_size] = "";
    product_name(product_index(), program, sizeof program);
    char document[64];
    std::snprintf(document, sizeof document, "%s Report Data", program);
    DOCINFO info{};
    info.cbSize = sizeof info;
    info.lpszDocName = document;
    StartDoc(dc, &info);

    print_error = 0;
    print_cancelled = 0;
    SetDlgItemText(monitor, printing_page_text_id, "Page 1");
    StartPage(dc);
    bool error_shown = false;
    if (!print_cancelled) {
        int32_t y = 0;
        if (report_tables_function tables = tables_of_variant[std::clamp(product_variant, 0, 3)])
            tables(dc, a.left + 2, a.top + 2, right, &y, selected_rows);
        // A page break that failed inside the tables started no page: the error shows once.
        if (print_error || (!print_cancelled && !page_ended(dc) && print_error)) {
            show_printer_error();
            error_shown = true;
        }
    }
    if (!error_shown) {
        if (print_cancelled)
            AbortDoc(dc);
        else
            EndDoc(dc);
    }
    // The job of an error is discarded with the context.
    close_tool_dialog(monitor);
    printing_dialog_window = nullptr;
    if (owner)
        EnableWindow(owner, TRUE);
}

} // namespace

report_tables_function set_report_tables(int32_t variant, report_tables_function function)
{
    const int32_t v = std::clamp(variant, 0, 3);
    const report_tables_function old = tables_of_variant[v];
    tables_of_variant[v] = function;
    return old;
}

page_rect printer_page_metrics(HDC dc, int32_t centre, int32_t logical_width, int32_t* width, int32_t* height)
{
    const int32_t n = std::max(1, logical_width);
    const printable_area a = measure(dc, n);
    page_rect r{};
    r.left = a.left;
    r.top = a.top;
    if (centre)
        r.left += printer_round((a.width / a.scale - n) / 2.0);
    r.right = r.left + n;
    r.bottom = r.top + static_cast<int32_t>(a.height / a.scale);
    if (width)
        *width = a.width;
    if (height)
        *height = a.height;
    return r;
}

void print_report(HWND owner, int32_t selected_rows)
{
    PRINTDLG record;
    print_monitor_printer(record, 0);
    record.hwndOwner = owner;
    const bool chosen = PrintDlg(&record) != FALSE && record.hDC;
    if (chosen) {
        keep_chosen_settings(record);
        run_job(owner, record.hDC, record, selected_rows);
    }
    if (record.hDC)
        DeleteDC(record.hDC);
    if (record.hDevMode)
        GlobalFree(record.hDevMode);
    if (record.hDevNames)
        GlobalFree(record.hDevNames);
}

INT_PTR CALLBACK print_monitor_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        if (HBITMAP picture = find_program_bitmap("PRINTER"))
            SendDlgItemMessage(dialog, printing_picture_id, STM_SETIMAGE, IMAGE_BITMAP,
                               reinterpret_cast<LPARAM>(picture));
        print_cancelled = 0;
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) {
            print_cancelled = 1;
            return TRUE;
        }
        return FALSE;
    }
    if (is_frame_dialog_colour(message))
        return frame_dialog_paint(wparam, frame_dialog_black);
    return FALSE;
}
