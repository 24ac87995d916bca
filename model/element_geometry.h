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

// Plan distance of foundation points a and b (numbers from 1); 0 when either is outside the table.
void plan_point_distance(int32_t a, int32_t b, double* distance);
// Distance of joints a and b (numbers from 1); 0 when either is outside the table.
double distance_between_joints(int32_t a, int32_t b);

// 1 when no two non-adjacent edges between consecutive points cross, else 0; three points or
// fewer are always simple.
int32_t polygon_is_simple(const int32_t* first, const int32_t* second, int32_t count);
