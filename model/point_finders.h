// Finding model points by position: joints of the frame programs, points of a floor, foundation
// points. Positions are in the current length unit; the merge tolerance applies.
#pragma once

#include <cstdint>

// The merge tolerance in the current length unit.
double merge_tolerance_current();

// Number (from 1) of the joint lying at (x, y, z) within the merge tolerance; the foundation
// program looks among the foundation points and compares the plan coordinates x and z only.
// When none lies there a new one is added (labelled with its number; label prefixes come with
// the settings), *added is set to 1 and its number returned. -1 when the table is full.
// `staged` is kept for the staged construction of the frame programs.
int32_t find_or_add_joint(double x, double y, double z, int32_t* added, int32_t staged);

// Lists the points lying on the segment from point `first` to point `second` within the merge
// tolerance, both ends included, ordered from first to second. Variants 1 and 2 search the
// joints, 3 the foundation points (numbers from 1), 0 the points of floor `floor` (rows from 0).
// `count` points are searched; `list` has room for `room` entries; *listed is the list length.
void find_points_on_segment(int32_t variant, int32_t first, int32_t second, int32_t count,
                            int32_t* list, int32_t room, int32_t* listed, int32_t floor);

// The plan point where segment c-d crosses segment a-b: 1 with the point in (*x, *z), or 0 when
// the segments are parallel or do not meet.
int32_t offset_along_segment(double ax, double az, double bx, double bz, double cx, double cz,
                             double dx, double dz, double* x, double* z);

// Floor program. Inserts a point at plan (z, x) into floor `floor` at `row` (the point count
// appends) as insert_floor_point does, with elevation offset 0. Returns the row, or -1 when the
// floor is missing or full or the row is outside 0..count.
int32_t add_floor_point(double z, double x, const char* prefix, int32_t floor, int32_t row,
                        int32_t* count);
// Row (from 0) of the floor's first point within the merge tolerance of plan (z, x) in both
// coordinates; when none, marks the model unsaved, adds one with the prefix and returns its row.
// -1 when the floor is missing or full.
int32_t find_floor_point(int32_t floor, double z, double x, const char* prefix);
// The same, given x, y (the elevation offset of a new point) and z.
int32_t find_or_add_floor_point(int32_t floor, double x, double y, double z, const char* prefix);
