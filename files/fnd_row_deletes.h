// Deleting rows of the foundation layout tables. Each closes the gap, lowers the count and marks
// the model unsaved; a row outside its table changes nothing. Rows are 0-based unless said.
#pragma once

#include <cstdint>
#include <functional>

// Point loads: mode 1 takes `row` as a row of the whole table, mode 2 as the row-th load of the
// point-load sheet's current category; any other mode removes every load at point row + 1 of the
// category the current view shows.
void delete_point_load_row(int32_t row, int32_t mode);

// The category a point-load delete takes from the current model view: the view layer installs a
// function that returns its shown category, or `no_view_category` when no view is current. None
// installed means no view. Returns the function it replaces.
using shown_category_function = int32_t (*)(int32_t no_view_category);
shown_category_function set_shown_category_function(shown_category_function function);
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
// Also releases the strip's design cuts; the later strips' cuts move with their strips.
void delete_design_strip_row(int32_t row);

// Deletes point `row`: items that cannot stand without it go (beams, area loads, walls, loads,
// supports, pedestals, plates, strips), slabs and soil regions only lose the corner unless 2 or
// fewer remain; then every reference to a later point is lowered by one.
void delete_point_row(int32_t row);

// Calls `change` with every point reference (numbered from 1) held by the layout tables and the
// slab mesh, so that inserts and deletes renumber the same set.
void for_each_fnd_point_reference(const std::function<void(int32_t&)>& change);

// Switches of the category copy: which load kinds are copied (0/1), kept between uses.
extern int32_t category_copy_point_loads;
extern int32_t category_copy_line_loads;
extern int32_t category_copy_area_loads;

// Room for loads that a category copy may fill up to.
constexpr int32_t fnd_point_load_copy_limit = 49997;
constexpr int32_t fnd_line_load_copy_limit = 1997;
constexpr int32_t fnd_area_load_copy_limit = 1997;

// The load category at `position` of the All Load Categories sheet: the categories (0-based)
// that carry any point, line or area load, in ascending order. -1 past the end.
int32_t used_category_at(int32_t position);

// Appends a copy of every load of the category at sheet row `source_position` to category
// `target`, for each load kind whose copy switch is on; copies carry no generated-load mark.
// A kind that would pass its limit copies the first loads that fit and says so once.
void copy_load_category_loads(int32_t source_position, int32_t target);
// Deletes every point, line and area load of the category at sheet row `position`.
void clear_load_category_loads(int32_t position);
