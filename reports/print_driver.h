// One print job of a report: the printer chosen in the print dialog, a page 650 logical units
// across its shorter printable side, the "Printing" monitor with Cancel, the report tables of
// the running program, and the end, abort or printer error of the job.
#pragma once

#include "platform/windows.h"

#include <cstdint>

constexpr int32_t report_page_units = 650;

// The page of the current job, read by the page frame.
extern int32_t page_logical_size;
extern int32_t print_area_width;   // printable width between the margins, printer pixels
extern int32_t print_area_height;
// Set when the printer fails to end a page; cleared when a job starts. The Cancel flag is
// print_cancelled and the monitor window printing_dialog_window (app/frame_dialogs.h).
extern int32_t print_error;

// The report tables of a program: (context, body left, body top, body right, final y out,
// selected-rows flag). Each prints the whole report with its page breaks and last footer.
using report_tables_function = void (*)(HDC, int32_t, int32_t, int32_t, int32_t*, int32_t);
// The report tables that print jobs of a product variant call; returns the one replaced.
report_tables_function set_report_tables(int32_t variant, report_tables_function function);

struct page_rect {
    int32_t left, top, right, bottom;
};
// The page rectangle in logical units for a mapping `logical_width` units wide over the printable
// area of the context, with the printable width and height in printer pixels. `centre` moves the
// body to the middle of a wider printable area. The bottom is the printable height in units.
page_rect printer_page_metrics(HDC dc, int32_t centre, int32_t logical_width, int32_t* width, int32_t* height);

// Prints the current report on a printer the user chooses; `selected_rows` is passed to the
// report tables.
void print_report(HWND owner, int32_t selected_rows);

INT_PTR CALLBACK print_monitor_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Printer geometry rounds as truncate(value + 0.4999).
inline int32_t printer_round(double value) { return static_cast<int32_t>(value + 0.4999); }
