// Finding model points by position: joints of the frame programs, points of a floor, foundation
// points. Positions are in the current length unit; the merge tolerance applies.
#pragma once

#include <cstdint>

// The merge tolerance in the current length unit.
double merge_tolerance_current();

// 1 when a stored and a wanted coordinate (current length unit) match within `tolerance` inches,
// both converted to inches first.
int32_t coordinate_matches(double stored, double wanted, double tolerance);

// Adds a joint (frame programs), a foundation point (foundation program) or a point on floor
// `row` (floor program) at (x, y, z), labelled uniquely from `prefix`. Returns its number from 1,
// or -1 when the table is full. With `staged` set, the frame programs add an analysis joint beyond the joint table.
int32_t add_joint(int32_t row, double x, double y, double z, const char* prefix, int32_t generated);
// Floor program: appends a point at plan (z, x) to the floor with y as its elevation offset.
// Returns its row, or -1 when the floor is missing or full.
int32_t add_floor_point_limited(int32_t floor, double x, double y, double z, const char* prefix);

// Number (from 1) of the first joint whose x, y and z each match within the merge tolerance;
// 0 when none.
int32_t find_joint_at(double x, double y, double z);
// 1 when joints `first` and `second` (rows from 0) lie at the same place within the merge
// tolerance.
int32_t joints_coincide(int32_t first, int32_t second);

// Number (from 1) of the joint at (x, y, z) within the merge tolerance, coordinate by coordinate.
// The foundation program looks among its points with its own merge tolerance, matching the plan
// x and z and requiring y to be 0. When none lies there one is added (label from the joint
// prefix setting), *added is set to 1 and its number returned. -1 when the table is full: a
// caller must not take another point for the one it asked for.
int32_t find_or_add_joint(double x, double y, double z, int32_t* added, int32_t generated);

// Lists the points lying on the segment from point `first` to point `second`, ordered from first
// to second: first, the interior points nearest first, second. Variants 1 and 2 search the
// joints, 3 the foundation points (numbers from 1), 0 the points of floor `floor` (rows from 0);
// other variants give the two ends only. `count` points are searched; positions are compared in
// inches within the merge tolerance (the foundation program's in the foundation program). A joint
// search tests the distance from the line, or with `direction_test` set the direction from first.
// `list` has room for `room` entries; *listed is the list length. More interior points than the
// room leaves (or than 999 joints) set error_id 1044 with *listed 0.
void find_points_on_segment(int32_t variant, int32_t first, int32_t second, int32_t count,
                            int32_t* list, int32_t room, int32_t* listed, int32_t floor,
                            int32_t direction_test = 0);

// The plan point where segment c-d crosses segment a-b: 1 with the point in (*x, *z), or 0 when
// the segments are parallel or do not meet.
int32_t segment_crossing_point(double ax, double az, double bx, double bz, double cx, double cz,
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
// The same; a point it adds carries `third` as its elevation offset.
int32_t find_floor_point_3d(int32_t floor, double z, double x, double third, const char* prefix);
// The same, given x, y (the elevation offset of a new point) and z.
int32_t find_or_add_floor_point(int32_t floor, double x, double y, double z, const char* prefix);
// Number (from 1) of the floor's first point at plan (z, x) within the merge tolerance; 0 when
// none. Never adds.
int32_t find_point_on_layout(int32_t floor, double z, double x);

// 1 when plan point (px, py) lies within the merge tolerance of the infinite line through
// (x1, y1) and (x2, y2); 0 for a line of no length.
int32_t point_on_line_tol(double x1, double y1, double x2, double y2, double px, double py);
