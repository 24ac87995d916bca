// The plot options property sheet of a model view ("Set Options for Current View", F2).
#pragma once

#include <cstdint>

#include "platform/win_types.h"

struct view_record;

// The page each family of programs opens at next: frame programs, foundation, floor.
extern int32_t plot_options_last_page[3];
// What the pages work on while the sheet is open: the view's window, and a full copy of its
// record taken before the sheet opened (the pages' undo copy).
extern HWND plot_options_window;
extern view_record* plot_options_undo_copy;
extern int32_t plot_options_changed;

// Opens the sheet for the model view `window` with the running program's pages; afterwards the
// view remembers the plot options as its last dialog.
void open_plot_options(HWND window);
