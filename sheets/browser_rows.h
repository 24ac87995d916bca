// The rows of a result table: how many it has now (browser_rows_build) and what each displayed row
// shows (browser_lut_build). Rows are never stored; both are rebuilt at every browser message.
#pragma once

#include <cstdint>

#include "results/result_sort.h"
#include "sheets/result_tables.h"

// The row count the current results give a table (in the running program), or -1 for an id
// without a rule.
int32_t result_table_rows(int32_t table_id);
// Writes the table's row count from the current results; an id without a rule changes nothing.
void browser_rows_build(int32_t table_id, int32_t floor);
// Fills the table's look-up columns over exactly the counted rows, in display order.
void browser_lut_build(int32_t table_id, int32_t floor);
// Exclude After: clears the listed flag of every record that the table lists after the record of
// `row` (0-based, over the whole table). Tables without exclusion and rows outside the table
// change nothing.
void exclude_rows_after(int32_t table_id, int32_t row);
// Unexclude: lists every excluded record of the table again.
void unexclude_table_results(int32_t table_id);
// Frees every look-up column of the table.
void browser_lut_free(result_grid_def& def);

// The kind of item whose rows a foundation result table shows (1 points, 2 beams, 3 plates), or
// 0 for a table without such rows.
int32_t result_item_kind(int32_t table_id);
// The item (0-based point, beam or plate) that row r of such a table shows after its look-up
// table was built, or -1.
int32_t result_row_item(const result_grid_def& def, int32_t r);
