// Inserting foundation points, and removing the points that the slab mesher generated.
#pragma once

#include <cstdint>

// Inserts a point at plan (z, x) at `row` of the point table (appends when row is the count),
// shifting later rows and raising every reference to them, and labels it with the prefix and
// the first number that gives a label no other point holds. `count` is the point count, raised
// by one. Returns the new row, or -1 when the table is full or the row is outside 0..count.
int32_t insert_fnd_point(double z, double x, const char* prefix, int32_t row, int32_t* count);

// Removes the slab mesh and the points the mesher generated (kind 4), renumbering every reference
// to the points that stay, and marks the mesh as not built.
void clear_generated_points();
