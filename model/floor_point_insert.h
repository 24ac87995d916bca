// Inserting a point into a floor of the floor program while keeping every point reference of the
// floor, the floors copied from it and the open model views in step. Floors are numbered from 0,
// point rows from 0; the item tables hold point numbers from 1 (row + 1).
#pragma once

#include <cstdint>

// Inserts a point at row `position` of floor `floor` (the point count appends), storing the
// first plan coordinate in z, the second in x and `third` as the elevation offset, labelled with
// the prefix and the first free number from the point count + 1. References to the points from
// the row on move up by one; a floor that is not a copy hands the point on to each of its copies
// (appended there and linked to the new point). `count` receives the floor's new point count.
// Returns the row, or -1 when the floor is missing, the row is outside 0..count, or the floor or
// one of its copies is full (then nothing changes).
int32_t insert_floor_point(double first, double second, double third, const char* prefix, int32_t floor,
                           int32_t position, int32_t* count);
