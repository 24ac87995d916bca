// Selecting in the model view the items that marked lines of a result table show.
#pragma once

#include <cstdint>

// Marks (select 1) or unmarks (select 0) in the current model view the points, beams or plates
// shown in rows first_row to last_row (either order) of a result table, and redraws the view.
// Tables whose rows show no such item, and a program without a model view, change nothing.
void select_rows_in_view(int32_t table_id, int32_t floor, int32_t first_row, int32_t last_row, int32_t select);
