// The spreadsheet window ("Grid Window"): an MDI child showing one table as rows of cells under a
// column header, with a fixed row-number column, a vertical scroll bar right of the last column
// and one cell editor over the current cell. Its live state is the table's grid_def.
#pragma once

#include <cstdint>

#include "platform/commctrl.h"
#include "platform/windows.h"
#include "sheets/grid_definitions.h"

// Private messages of the spreadsheet windows.
constexpr UINT grid_commit_message = WM_APP + 2;   // store the cell editor's text
constexpr UINT grid_reset_message = WM_APP + 3;    // back to the first cell, then resynchronise
constexpr UINT grid_refresh_message = WM_APP + 5;  // re-read the table and repaint

// Child control ids.
constexpr int32_t grid_header_id = 305;
constexpr int32_t grid_scrollbar_id = 310;
constexpr int32_t grid_editor_id = 320;
constexpr int32_t grid_cell_button_id = 321;
constexpr int32_t grid_previous_button_id = 330;
constexpr int32_t grid_next_button_id = 335;

constexpr int32_t grid_scrollbar_width = 15;
constexpr int32_t min_col_width = 10;

// Shared per-process state, valid for the active grid window only.
extern int32_t block_drag;           // 0 idle, 1 pressed on a data cell, 2 dragging a block
extern int32_t lines_drag;           // 0 idle, 1 pressed on a row number, 2 dragging lines
extern int32_t editor_focus_toggle;  // 1 after F2 put the focus into the editor
extern int32_t shift_marking;        // 1 while Shift and navigation keys extend a block
// 1 once the frame is closing: commit refusals are then not shown.
extern int32_t app_closing;

LRESULT CALLBACK grid_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// Registers the "Grid Window" class for the running product.
bool register_grid_window_class();

// The definition of the window's table (its window data holds the table id), or null.
grid_def* grid_def_of_window(HWND window);
int32_t grid_row_count(const grid_def& def);

// Shared operations of the grid windows.
void create_grid_header(HWND window, grid_def& def);
void create_grid_scrollbar(HWND window, grid_def& def);
void scroll_grid_rows(HWND window, grid_def& def);
void scroll_grid_rows_up(HWND window, grid_def& def);
void update_grid_scroll(HWND window, grid_def& def);
bool scroll_grid_to_column(HWND window, grid_def& def, int32_t column);
LRESULT grid_header_notify(HWND window, grid_def& def, const NMHEADER& notification);
int32_t header_items_width(HWND header, int32_t count);
void set_grid_header_items(HWND window, grid_def& def);
void invalidate_cell_rect(HWND window, const grid_def& def, int32_t screen_row, int32_t column);
void invalidate_row_to_column(HWND window, const grid_def& def, int32_t screen_row, int32_t column);
void redraw_current_row(HWND window, const grid_def& def);
void unmark_block(HWND window, grid_def& def);
// Puts positions and marks back inside the table and reopens the editor; `reload` reloads the
// working list of a load sheet.
void resynchronise_grid(HWND window, grid_def& def, bool reload);
// Sets a button of the frame's toolbars enabled or indeterminate (greyed, still shown).
void set_frame_button_state(int32_t id, bool enabled);
// The buttons of the commands on marked lines follow whether lines are marked.
void set_line_buttons(bool lines_marked);

// Tells the other MDI children to refresh after a change (while the refresh setting is on).
void refresh_other_windows(HWND window);
// The window is the active MDI child.
bool is_active_grid(HWND window);
