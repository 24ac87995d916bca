// The columns of each data spreadsheet, the text of its cells and the storing of typed cells.
// For now the foundation tables carry their main columns; the other tables have a title and no
// columns until their definitions are written.
#pragma once

#include <cstdint>

#include "platform/windows.h"
#include "sheets/grid_definitions.h"

// Refills the columns, headers, title and fixed state of one definition; widths saved in the
// definition by an earlier window are kept.
void input_grid_def(int32_t table_id, grid_def* def);

// Writes the display text (at most 199 characters) and colour of one cell; flag is 0.
void input_cell_texts(const grid_def* def, int32_t row, int32_t column, int32_t floor, char* text,
                      COLORREF* colour, int32_t* flag);

// Checks and stores a typed cell. result 1: the row's display changed; 2: the whole sheet. A
// refusal leaves the model as it was, sets error_id and result 0.
void store_cell_value(const grid_def* def, int32_t row, int32_t column, int32_t* result, const char* text);

// Fills the drop-down list of a list column and selects the current value.
void fill_cell_choices(HWND combo, int32_t table_id, int32_t column, int32_t screen_row, int32_t first_row);

// The value of a check-symbol cell: 0 clear, 1 set.
int32_t check_cell_value(const grid_def* def, int32_t row, int32_t column);
void set_check_cell_value(const grid_def* def, int32_t row, int32_t column, int32_t value);

// Shows the column's help on the frame's status line; (0, 0, 0, 0) clears it.
void status_help_text(int32_t table_id, int32_t column, int32_t row, int32_t rows);
