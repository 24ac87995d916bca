// Moving the current cell of a grid window with keys, mouse and wheel, marking blocks and lines,
// typing into cells, and the row commands that insert lines.
#pragma once

#include <cstdint>

#include "platform/windows.h"
#include "sheets/grid_definitions.h"

LRESULT grid_key_down(HWND window, grid_def& def, WPARAM key);
LRESULT grid_char(HWND window, grid_def& def, WPARAM character);
LRESULT grid_left_button_down(HWND window, grid_def& def, LPARAM lparam);
LRESULT grid_mouse_move(HWND window, grid_def& def, WPARAM wparam, LPARAM lparam);
LRESULT grid_left_button_up(HWND window, grid_def& def);
LRESULT grid_mouse_wheel(HWND window, grid_def& def, WPARAM wparam);
// A click on header item `item`: marks the whole column when it is enterable text.
LRESULT grid_header_click(HWND window, grid_def& def, int32_t item);
// The corner buttons, marking and row commands; false for other ids.
bool grid_navigation_command(HWND window, grid_def& def, int32_t id);

// One row up or down as the Up and Down keys move, and one page as PgUp and PgDn.
void grid_move_up(HWND window, grid_def& def);
void grid_move_down(HWND window, grid_def& def);
void grid_page_up(HWND window, grid_def& def);
void grid_page_down(HWND window, grid_def& def);

// Insert Line (before the current row) or Repeat Line (after it, as a copy); also the first row
// of an empty sheet. Asks about results first, writes one undo snapshot, and shows a refusal.
void grid_insert_line(HWND window, grid_def& def, bool below, bool copy_previous);

// Command ids of the row and marking commands.
constexpr int32_t cmd_insert_line = 5000;
constexpr int32_t cmd_repeat_line = 5002;
constexpr int32_t cmd_select_all = 5009;
constexpr int32_t cmd_unmark_lines = 5014;
constexpr int32_t cmd_mark_all_lines = 5021;
constexpr int32_t cmd_save_defaults = 5022;
