// Inserting one row into the model table behind a spreadsheet, with the table's defaults, a
// unique label, and every stored reference to the rows that moved renumbered.
#pragma once

#include <cstdint>

#include "sheets/grid_definitions.h"

// Inserts one row before `row` (after it when `below`), as a copy of the row that ends up above
// it when `copy_previous` (the definition tables always copy). `row_count` is the sheet's row
// count now. A refusal sets error_id (1002, 1004, 2180 or 2266) and changes nothing.
void addline(int32_t copy_previous, grid_def* sheet, int32_t row, int32_t row_count, int32_t below);

// Raises by one every material reference of the family (0 general, 1 hot-rolled, 2 cold-formed,
// 3 wood, 4 masonry, 5 concrete, 6 aluminum) at `index` or above; the new material already
// stands at `index`.
void shift_material_references(int32_t family, int32_t index);

// Capacity of the sheet's table in the running program; 0 for sheets whose rows are drawn.
int32_t sheet_insert_capacity(int32_t table_id);
