// Local axes of pedestals and retaining walls, plan and joint distances and the simple-polygon
// test, shared by the drawing, analysis and design of the foundation items.
#pragma once

#include <cstdint>

// Pedestal row `row` (0-based): x = (0, -1, 0) down the pedestal; y, z horizontal, turned by
// the pedestal's angle (exactly (1, 0, 0) and (0, 0, 1) within 0.01 degree of 0). A row outside
// the table counts as angle 0.
void pedestal_local_axes(int32_t row, double x[3], double y[3], double z[3]);

// Placed retaining wall `row` (0-based): x along the wall from its start point to its end point
// in plan, z horizontal to its left, y = z x x (up). A wall of no length, or a row or point
// outside the tables, gives zero vectors.
void retaining_wall_axes(int32_t row, double x[3], double y[3], double z[3]);

constexpr int32_t retaining_wall_outline_points = 27;
// The 27 corner points of placed wall `row` as global X, elevation Y and Z: stem top and bottom
// (0-3, 4-7), footing top and bottom (8-11, 12-15), key top and bottom (16-19, 20-23), each in
// the order (+a, +u), (-a, +u), (-a, -u), (+a, -u) along the wall's x (half its length a) and
// across along its z; point 24 is not set; 25 and 26 stand over stem corners 1 and 0 at the soil
// height. The heel lies on +z, the toe on -z. Nothing is written for a row, a point or a
// definition outside its table, or a wall of no length.
void retaining_wall_outline(int32_t row, double* X, double* Y, double* Z);

// Plan distance of foundation points a and b (numbers from 1); 0 when either is outside the table.
void plan_point_distance(int32_t a, int32_t b, double* distance);
// Distance of joints a and b (numbers from 1); 0 when either is outside the table.
double distance_between_joints(int32_t a, int32_t b);

// 1 when no two non-adjacent edges between consecutive points cross, else 0; three points or
// fewer are always simple.
int32_t polygon_is_simple(const int32_t* first, const int32_t* second, int32_t count);

// Axes of wall panel `panel` (0-based) from its origin O (first corner), x point X (second) and
// plane point P (fourth): x = X - O, z = x x (P - O) when P lies off the line O-X, else the
// default axis rule; y = z x x. Plain normalisation throughout. A panel of no width, or a row
// outside the table, gives zero vectors.
void wall_panel_axes_from_points(int32_t panel, double x[3], double y[3], double z[3]);

// Floor program: axes of wall panel `panel` (0-based) from its segment on the floor it stands
// on: x along the segment in plan, y up, z = x cross y; x and z normalised. Outputs untouched
// when the panel is inactive or has no segment there.
void wall_panel_plan_axes(int32_t panel, double x[3], double y[3], double z[3]);

// 1 when a column (member type 2) whose x axis is vertical (within 0.0001) ends at joint `joint`
// (0-based): z = that member's y, y = down the vertical axis, x = y x z. 0, outputs untouched,
// when no member qualifies.
int32_t column_axes_at_joint(int32_t joint, double x[3], double y[3], double z[3]);

// The six codes and springs of the boundary row that applies to all joints (joint number -99),
// from the running program's table. Codes are 0 and springs untouched when there is none.
void get_all_boundary_condition(int32_t codes[6], double springs[6]);

// One piece of a moving load's path: its two joints (numbers from 1), its member (0-based) and
// its start offset along that member (negative when the piece runs against the member).
struct moving_load_segment {
    int32_t joints[2];
    int32_t member;
    double start_offset;
};
// Places the axles of moving load `load` (0-based) whose lead axle stands `lead` (inches) along
// the path: axle i stands the sum of the spacings before it behind the lead. Per axle: the member
// (from 1) it stands on and its position along that member in inches, or the first piece's
// member and -1 before it entered the path (flag 1) or past the path's end (flag 0). Returns the
// number of axles; 0 for a load or pattern outside its table.
int32_t place_moving_load_axles(int32_t load, double lead, const moving_load_segment* path, int32_t segments,
                                int32_t* axle_member, double* axle_position, int32_t* on_path);
