// Column widths of the spreadsheets kept between runs: entries of a table id and its widths.
#pragma once

#include <cstdint>

constexpr int32_t grid_width_entry_count = 400;
constexpr int32_t grid_width_columns = 40;

struct grid_width_entry {
    int32_t table_id;  // 0 for an unused entry
    int32_t widths[grid_width_columns];
};

extern grid_width_entry grid_col_widths[grid_width_entry_count];

// The first entry of the table id, or null.
const grid_width_entry* find_grid_col_widths(int32_t table_id);
