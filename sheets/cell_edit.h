// The editor over the current cell of a grid window: a text box, a drop-down list, a text box
// with a cell button, or an owner-drawn check button, chosen by the column's kind. The editor
// commits its text to the grid (grid_commit_message) when it loses the focus.
#pragma once

#include <cstdint>

#include "platform/windows.h"
#include "sheets/grid_definitions.h"

// Places and fills the editor over the current cell; true when one was created.
bool begin_cell_edit(HWND window, grid_def& def);
// Commits (by taking the focus from the editor) and removes the editor; true when something was
// done. A refused commit leaves error_id pending for the caller. Without keep_focus the focus is
// left where it went (a window being deactivated).
bool end_cell_edit(HWND window, grid_def& def, bool keep_focus = true);
// Ends the edit before an operation; when the store refused the text the operation stops (false),
// the error is cleared and the editor comes back with the stored value.
bool finish_cell_edit(HWND window, grid_def& def);

// The screen row and column under client (x, y); rows: -1 header band, -2 above it or off screen,
// visible_rows the partial row, visible_rows + 1 below; columns: -1 row-number column,
// col_count right of the last column, -2 off screen. False on a rule or when either is missing.
bool grid_cell_at_point(HWND window, const grid_def& def, int32_t x, int32_t y, int32_t* row, int32_t* column);

// The error id of a commit that the store refused while the editor was being ended; the commit
// showed it, and end_cell_edit leaves it pending so that the operation that ended the edit stops.
extern int32_t refused_commit_error;

LRESULT CALLBACK cell_edit_proc(HWND editor, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK check_cell_button_proc(HWND button, UINT message, WPARAM wparam, LPARAM lparam);
