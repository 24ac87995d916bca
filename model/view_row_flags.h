// Keeping the model views' per-row selection flags in step when a foundation row is deleted.
#pragma once

#include <cstdint>

enum view_flag_table : int32_t {
    view_flags_points = 1,
    view_flags_beams = 2,
    view_flags_plates = 3,
    view_flags_slabs = 4,
    view_flags_retaining_walls = 5,
    view_flags_soil_regions = 6,
    view_flags_strips = 7,
};

// In every "Model View" window, moves the table's flags after `row` (0-based) down by one and
// sets the flag freed at `count_before` - 1 to selected. Tables whose flags the views do not keep
// are left alone. The current view is restored afterwards.
void view_flags_row_deleted(int32_t table, int32_t row, int32_t count_before);
