// The points of a view's drawing grid in model coordinates.
#pragma once

#include <cstdint>

struct view_record;

// Points of the view's drawing grid: rectangular (x count + 1) x (y count + 1), radial
// 1 + angle stations x radius stations.
int32_t drawing_grid_point_count(const view_record& view);

// Fills `points` (3 doubles per point, room for drawing_grid_point_count points) with the model
// coordinates of the grid points. Rectangular: for i over the first axis (outer) and j over the
// second, point i * (y count + 1) + j. Radial: the centre first, then for each angle station k
// (from 0) and radius station m (from 0) point 1 + k * radius stations + m.
void drawing_grid_points(const view_record& view, double* points);
