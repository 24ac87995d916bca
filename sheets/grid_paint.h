// Painting the data area of an input spreadsheet: stripes, marks, rules, cell texts, check
// symbols, row numbers and the notice of an empty sheet. The header and the scroll bar are
// controls and paint themselves.
#pragma once

#include <cstdint>

#include "platform/windows.h"
#include "sheets/grid_definitions.h"

// Paints what of the grid lies in `update` from the definition's state; `rows` is the table's
// row count now.
void paint_grid(HDC dc, const RECT& update, HWND scrollbar, const grid_def& def, int32_t rows);

// A 12 x 12 check box centred on (x, y): 0 empty, 1 black check, 2 green check, 3 greyed empty,
// 4 greyed check. `highlight` does not change the drawing.
void draw_cell_symbol(HDC dc, int32_t x, int32_t y, int32_t highlight, int32_t kind);

// The notice lines of an empty input sheet.
const char* empty_sheet_second_line(int32_t table_id);
