// Local axis triads of foundation members: beams, slab-mesh plates and the frame engine's current
// member. Vectors are (X, Y, Z) with Y vertical; a foundation point stores Z before X.
#pragma once

#include <cstdint>

// Member kinds of member_local_axes_by_type.
constexpr int32_t axes_kind_beam = 1;
constexpr int32_t axes_kind_quad_plate = 2;
constexpr int32_t axes_kind_triangle_plate = 3;
constexpr int32_t axes_kind_engine_member = 4;
constexpr int32_t axes_kind_engine_record = 5;

// The frame engine's current member as the axes of kinds 4 and 5 read it: two point numbers and
// a direction code ('X', 'Y', 'Z', or those plus 3) for kind 4, and the address of a record
// whose first, third and fourth integers are the orientation, end and start points for kind 5.
// Point numbers run from 1 in fnd_points.
extern int32_t axes_member_start;
extern int32_t axes_member_end;
extern int32_t axes_member_direction;
extern const int32_t* axes_member_record;

// Turns z about the unit axis x by `angle` degrees (right-hand rule) unless the angle is 0, and
// then sets y = z x x; both normalised.
void rotate_about_axis(const double x[3], double y[3], double z[3], double angle);

// Beam `beam` (row from 0 in fnd_beams) for type 1: x along the beam in plan, z horizontal to
// its left, turned 90 degrees about x when the beam is rotated; y = z x x. Any other type, a
// beam outside the table or one of no length gives three zero vectors (x the zero vector).
void member_local_axes(int32_t beam, int32_t type, double x[3], double y[3], double z[3]);

// Axes of beam (type 1, row from 0), quadrilateral plate (2) or triangular plate (3) `index`
// (row from 0 in fnd_plate_data), or the engine's current member (4, 5); a plate's third corner
// turns z to the plate's normal. Other types give three zero vectors.
void member_local_axes_by_type(int32_t index, int32_t type, double x[3], double y[3], double z[3]);

// Axes of the line from point 2 towards point 1.
void local_axes_from_points(double x1, double y1, double z1, double x2, double y2, double z2,
                            double x[3], double y[3], double z[3]);
