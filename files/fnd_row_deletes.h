// Deleting rows of the foundation layout tables. Each closes the gap, lowers the count and marks
// the model unsaved; a row outside its table changes nothing. Rows are 0-based unless said.
#pragma once

#include <cstdint>
#include <functional>

// Point loads: mode 2 takes `row` as the row-th load of the current point-load category, mode 1
// as a row of the whole table.
void delete_point_load_row(int32_t row, int32_t mode);
// Line and area loads: mode 0 takes `row` as the row-th load of the current category, any other
// mode as a row of the whole table.
void delete_line_load_row(int32_t row, int32_t mode);
void delete_area_load_row(int32_t row, int32_t mode);

// Beam and pedestal numbers run from 1.
void delete_beam_row(int32_t n);
void delete_pedestal_row(int32_t n);
void delete_slab_row(int32_t row);
void delete_retaining_wall_row(int32_t row);
void delete_soil_region_row(int32_t row);
void delete_point_support_row(int32_t row);
void delete_design_strip_row(int32_t row);

// Deletes point `row` after every item that refers to it, then lowers the references to later
// points by one.
void delete_point_row(int32_t row);

// Calls `change` with every point reference (numbered from 1) held by the layout tables, so
// that inserts and deletes renumber the same set.
void for_each_fnd_point_reference(const std::function<void(int32_t&)>& change);
