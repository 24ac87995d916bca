// Local axes of a floor-program beam or column with its rotation applied.
#pragma once

#include <cstdint>

struct floor_plan;

constexpr int32_t floor_member_beam = 1;
constexpr int32_t floor_member_column = 2;

// Beam (kind 1): x along the beam in plan, y up, z = x cross y. Column (kind 2): x up, and at
// rotation 0 y = -X, z = +Z, both turned about x by the column's rotation (degrees). Returns 0
// (axes untouched) for an index outside the floor's table or another kind.
int32_t floor_member_geometry(const floor_plan& floor, int32_t member, int32_t kind, double x[3], double y[3],
                              double z[3]);
