// The Detail Report command of a results browser: the detail window of the item in a row.
#pragma once

#include <cstdint>

// Opens the detail window of the item that row `row` (0-based) of result table `table` stands
// for, with the row's combination when it has one. Nothing without results or for a row that
// names no item; tables whose items have no detail window yet open nothing.
void open_beam_detail(int32_t table, int32_t row, int32_t floor);
