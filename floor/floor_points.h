// Distances between the points of a floor.
#pragma once

#include <cstdint>

// Plan or spatial distance of points a and b (rows from 0) of floor `floor`; returns 0 and sets
// nothing when the floor or a point is not there.
int32_t floor_point_distance_2d(int32_t floor, int32_t a, int32_t b, double* distance);
int32_t floor_point_distance_3d(int32_t floor, int32_t a, int32_t b, double* distance);
