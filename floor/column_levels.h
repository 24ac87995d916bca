// Where a floor column stands relative to the columns of the floors below it. Floors are
// numbered from 0, columns are rows from 0; lengths are in internal length units.
#pragma once

#include <cstdint>

// Finds the column that stands under `column` of `floor` on the next lower active floor (floors
// taken by elevation): 1 with its floor and row in the outputs, else 0. An inactive floor, or a
// floor or column that is not there, has none.
int32_t column_under(int32_t floor, int32_t column, int32_t* lower_floor, int32_t* lower_column);

// Non-zero when a column of the next lower floor stands under the column.
int32_t column_below(int32_t floor, int32_t column);

// The column's level measured from the base of its stack: its point's offset plus the floor's
// elevation, less the elevation and point offset of the lowest column under it when there is one.
double column_bottom_elevation(int32_t floor, int32_t column);

// The height of the column's segment in its column stack (down to the segment below in the same
// stack); 0 when the column has no segment, as before the stacks are built.
double column_height_on_floor(int32_t floor, int32_t column);
