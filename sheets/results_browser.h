// The results browser: an MDI child "Browser Window" that shows one result table as a read-only
// spreadsheet (results_browser.cpp), and the opener that every result command goes through
// (browser_open.cpp).
#pragma once

#include <cstdint>

#include "platform/windows.h"
#include "sheets/result_tables.h"

// Private messages of the browser windows.
constexpr UINT browser_reset_message = WM_APP + 3;   // reset the view and refresh
constexpr UINT browser_update_message = WM_APP + 5;  // update the scroll bar and control strip

// Opens or brings up the browser of a result command at a place (left -1: where the table was last
// placed; otherwise a rectangle in MDI-client coordinates).
void open_results_browser(int32_t command, int32_t x, int32_t y, int32_t width, int32_t height);

LRESULT CALLBACK browser_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
bool register_browser_window_class();

// 1 while the floor program runs its lateral (3D) solution.
extern int32_t floor_3d_mode;
// The code-check table of the steel or masonry code in force for a table of that family; any
// other table is returned as it is.
int32_t browser_code_table(int32_t table_id);
// Frame programs: the envelope or per-combination table that fits the solution, and for the joint
// reactions the ordinary or overstrength table (setting the group's tab) when the solution has
// only one kind of combination.
int32_t browser_solution_table(int32_t table_id);
// Cached solution_mixes_overstrength, renewed whenever the joint reactions are asked for.
extern int32_t mixed_overstrength_solution;
// 1 when there is no envelope solution or no combination, or every combination of the solution
// is an overstrength combination; else 0.
int32_t envelope_lacks_ordinary_combinations();
// 3D program only: 1 when the solution has both overstrength and ordinary combinations.
int32_t solution_mixes_overstrength();

// The results gate of the running program: its results exist, or the table is its warning log.
bool browser_results_available(int32_t table_id);
// Column edges from the row-number width and the widths; the width a browser needs for them.
void set_browser_column_edges(grid_def& g);
int32_t browser_table_width(const grid_def& g);

// The width a window's tab strip (control 300) needs: its items' widths plus 20.
int32_t tab_strip_width(HWND window);
// The title under which a table's browser opens now: presentation suffix, no trailing blanks.
void browser_window_title(int32_t table_id, const result_grid_def& def, char* title, int32_t size);
