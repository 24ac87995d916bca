// How many rows each spreadsheet shows, and which stored record stands behind the rows of the
// load sheets that share one working list between two sheets.
#pragma once

#include <cstdint>

#include "sheets/grid_definitions.h"

// Rows of the sheet now; 0 for a sheet without rows or without a known table.
void sheet_row_count(const grid_def* def, int32_t floor, int32_t* count);
int32_t sheet_row_count(const grid_def* def);

// The load categories that carry foundation loads, ascending, with their point, line and area
// load counts at the same positions (categories 0-64).
constexpr int32_t used_category_slots = 65;
extern int32_t used_category_list[used_category_slots];
extern int32_t used_category_point_counts[used_category_slots];
extern int32_t used_category_line_counts[used_category_slots];
extern int32_t used_category_area_counts[used_category_slots];
// Refills the four lists from the whole load tables; returns the number of used categories.
int32_t used_load_categories();

// Index in the working list of the n-th (from 0) entry of the element kind, or -1; and the number
// of entries of that kind.
int32_t nth_point_load_of_kind(int32_t n, int32_t kind);
int32_t count_point_loads_of_kind(int32_t kind);
int32_t nth_direct_dist_load_of_kind(int32_t n, int32_t kind);
int32_t count_direct_dist_loads_of_kind(int32_t kind);
int32_t nth_surface_load_of_kind(int32_t n, int32_t kind);
int32_t count_surface_loads_of_kind(int32_t kind);

// Members of the material type whose member-type code is selected by the bits (0: all).
int32_t count_members_of_material(int32_t material, int32_t type_bits, int32_t floor);
