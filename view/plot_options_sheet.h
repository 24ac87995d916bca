// The plot options property sheet of a model view ("Set Options for Current View", F2) and the
// protocol every page of it follows: filled from the view when made, read back when left,
// repainted on Apply, the whole view record restored on Cancel.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

struct view_record;

// The page each family of programs opens at next: frame programs, foundation, floor.
extern int32_t plot_options_last_page[3];
// What the pages work on while the sheet is open: the view's window, and a full copy of its
// record taken before the sheet opened (restored by Cancel).
extern HWND plot_options_window;
extern view_record* plot_options_undo_copy;
// 1 once a page has been left since the last Apply; survives between sheets.
extern int32_t plot_options_changed;
// 1 once Apply repainted the view; cleared when the sheet opens.
extern int32_t plot_options_applied;

// Opens the sheet for the model view `window` with the running program's pages; afterwards the
// view remembers the plot options as its last dialog.
void open_plot_options(HWND window);

// The common part of every plot-option page's procedure. Pages' own option controls come with
// their pages; until then every page is this procedure.
INT_PTR CALLBACK plot_page_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);

// A page's percentage slider: a trackbar 50 x 18 pixels at (x, y) with 11 positions 0 to 10, the
// thumb at percent / 10.
HWND create_percent_slider(HWND page, int32_t id, int32_t x, int32_t y, int32_t percent);
// WM_HSCROLL from a page's slider: the new position (from the message while the thumb is dragged
// or dropped, from the slider otherwise), shown as "<position x 10>%" in the value label, and
// Apply made available. End-of-scroll changes nothing and gives -1.
int32_t percent_slider_scroll(HWND page, WPARAM wparam, LPARAM lparam, int32_t label_id);
