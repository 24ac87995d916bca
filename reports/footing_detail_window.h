// The "Footing Detail" window: its record of report options, its painting and printing of the
// footing report, the Report Options and redesign-size dialogs, the report's drawing objects and
// the defaults file of the options.
#pragma once

#include "platform/windows.h"

#include <cstdint>
#include <string>

#include "reports/footing_report_frame.h"

struct footing_solution;

// The record the next "Footing Detail" window shows.
extern footing_solution* footing_solution_ptr;
// Width and height of a new "Footing Detail" window.
extern int32_t footing_window_size[2];

// Report drawing objects: black pens of width 1 and 2, 15 solid pens and brushes and the
// 20-step red-to-blue ramp.
extern HPEN footing_report_pens[15];
extern HBRUSH footing_report_brushes[15];
extern HPEN footing_ramp_pens[20];
extern HBRUSH footing_ramp_brushes[20];
extern HPEN footing_black_pen, footing_black_pen_2;
void create_footing_report_pens();
void delete_footing_report_pens();
// The ramp colour of step i: 0 red, 1 ... 18 (255 - 13 i, 0, 13 i), 19 blue.
COLORREF footing_ramp_colour(int32_t step);

LRESULT CALLBACK footing_detail_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK footing_detail_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK footing_report_options_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK footing_redesign_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK solution_progress_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// The record of a "Footing Detail" window (null for another window).
foot_detail_parms* footing_window_parms(HWND window);

// The height of a new picture: (service combinations / 5) x 300 + strength combinations x 50
// + 5300, counting the design combinations of the footing combination list.
int32_t footing_picture_height();
// A picture bitmap from `make`, lowering *height by 1000 after each failure until a bitmap is
// made or a height of at most 1999 was tried (then null).
HBITMAP footing_picture_bitmap(HDC dc, int32_t width, int32_t* height, HBITMAP (*make)(HDC, int32_t, int32_t));
// Makes the window's picture child again (at the creation size, then moved to the current size),
// which draws the report of the record the window now shows.
void rebuild_footing_picture(HWND window);

// Opens Report Options for the window and repaints it after OK.
void open_footing_report_options(HWND window);

// Prints the window's report on a printer context chosen by the caller: one job of one page, the
// printable area inside the report margins mapped W - 4 units across. Returns the report height of the last page, -1 when the job did not start.
int32_t print_footing_report(HDC printer, foot_detail_parms& p, const char* output = nullptr);

// "%sdetail.def" in the data folder: line 1 the 17 section flags, line 2 the header choice and
// the further int. Written through a temporary file; false when it could not be written.
std::string footing_defaults_path();
std::string footing_defaults_text(const int32_t* settings);
bool save_footing_report_defaults(const int32_t* settings);
// Reads the file into report_option_defaults; a missing or broken file changes nothing.
bool read_footing_report_defaults();
