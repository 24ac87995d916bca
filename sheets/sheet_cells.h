// The columns of each data spreadsheet, the text of its cells and the storing of typed cells.
// Sheets with a full definition (sheet_columns.h) are served from it; the other foundation tables
// still carry only their main columns, and the remaining tables a title and no columns.
#pragma once

#include <cstdint>

#include "platform/windows.h"
#include "sheets/grid_definitions.h"

// Refills the columns, headers, title and fixed state of one definition; widths saved in the
// definition by an earlier window are kept.
void input_grid_def(int32_t table_id, grid_def* def);

// Fills the header texts from the column patterns and the current unit labels, and the header of
// the sheet's open window.
void grid_unit_headers(int32_t table_id, grid_def* def);

// Writes the display text (at most 199 characters, "No Val" for a cell without an entry) and
// colour of one cell; flag 1 when the cell shows a label or name.
void input_cell_texts(const grid_def* def, int32_t row, int32_t column, int32_t floor, char* text,
                      COLORREF* colour, int32_t* flag);

// The text of a cell with the default qualifier.
void input_cell_texts_simple(const grid_def* def, int32_t row, int32_t column, char* text);

// Whether an edit of the table may go ahead: the user is asked before results are cleared, except
// on the sheets that close their reports or redesign in place instead.
bool sheet_edit_allowed(int32_t table_id);

// Checks and stores a typed cell. result 1: the row's display changed; 2: the whole sheet. A
// refusal leaves the model and its saved flag as they were, sets error_id and result 0. Returns 0
// when the user declined to clear the results (nothing changed), else 1.
int32_t store_cell_value(const grid_def* def, int32_t row, int32_t column, int32_t* result, const char* text);

// Fills the drop-down list of a list column and selects the current value.
void fill_cell_choices(HWND combo, int32_t table_id, int32_t column, int32_t screen_row, int32_t first_row);

// The value of a check-symbol cell: 0 clear, 1 set.
int32_t check_cell_value(const grid_def* def, int32_t row, int32_t column);
void set_check_cell_value(const grid_def* def, int32_t row, int32_t column, int32_t value);

// Shows the column's help and unit on the frame's status line; row is the table row of the current
// cell (not its screen row); (0, 0, 0, 0) clears it.
void status_help_text(int32_t table_id, int32_t column, int32_t row, int32_t rows);
