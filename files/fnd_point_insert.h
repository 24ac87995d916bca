// Inserting foundation points, and removing the points that the slab mesher generated.
#pragma once

#include <cstdint>

// Inserts a point at plan (z, x) at `row` of the point table (appends when row is the count),
// shifting later rows and raising every reference to them, and labels it with the prefix and
// the first number that gives a label no other point holds. `count` is the point count, raised
// by one. Returns the new row, or -1 when the table is full or the row is outside 0..count.
int32_t insert_fnd_point(double z, double x, const char* prefix, int32_t row, int32_t* count);

// While one of these lives, the numbers taken under the last prefix are remembered from one
// insert to the next, so that a run of inserts (a mesh import) finds each free label without
// reading every point again. Only inserts may change point labels while it lives; a change of
// the count by anything else is noticed and the numbers are read again.
class fnd_point_insert_run {
public:
    fnd_point_insert_run();
    ~fnd_point_insert_run();
    fnd_point_insert_run(const fnd_point_insert_run&) = delete;
    fnd_point_insert_run& operator=(const fnd_point_insert_run&) = delete;
};

// Removes the slab mesh and the points the mesher generated (kind 4), renumbering every reference
// to the points that stay, and marks the mesh as not built.
void clear_generated_points();
