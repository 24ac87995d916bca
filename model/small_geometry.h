// Small numeric and plane-geometry helpers shared by many subsystems: relative differences,
// descending sorts that carry an index array, point-to-line distance, plan rotations, colour
// scaling and the envelope update of the result sorts.
#pragma once

#include <cstdint>

// 0 when |a - b| < 0.005; otherwise the difference relative to b, or relative to a when b is
// (nearly) zero and a is not.
double relative_difference(double a, double b);

// Selection sort of values[0 .. n-1] into descending order; index[0 .. n-1] is permuted with
// them. Among equal values the first one found is taken first.
void max_sort_with_index(int32_t n, double* values, int32_t* index);

// Fills index[0 .. n-1] with 1 .. n, then sorts values in descending order as
// max_sort_with_index does, permuting second_values and index with them.
void sort_with_index(int32_t n, double* values, double* second_values, int32_t* index);

// Distance from p to the line through a and b, and the foot of the perpendicular. Returns 1 when
// the foot lies on the segment ab, else 0 (a point behind a, or beyond b). Lengths are in the
// current length unit; the merge tolerance decides which side of a the foot is on.
int point_line_distance(const double a[3], const double b[3], const double p[3], double* distance,
                        double foot[3]);

void add_offset(double* x, double* y, double dx, double dy);

// Turns (x, y) counter-clockwise by `angle` radians, in place.
void rotate_vector_2d(double* x, double* y, double angle);

// Turns the point (x, y) about (centre_x, centre_y) by `angle` radians, in place.
void rotate_point_about(double* x, double* y, double centre_x, double centre_y, double angle);

// Multiplies the red, green and blue bytes of a colour (0x00BBGGRR) by factor, each clamped to
// 0 .. 255 and truncated.
uint32_t scale_rgb(uint32_t colour, double factor);

// Envelope update: mode 0 keeps the larger of *value and x, mode 1 the smaller, mode 2 the
// largest magnitude as a non-negative number. Other modes change nothing.
void clamp_to_magnitude(int32_t mode, double* value, double x);

// Normalises v in place: a vector whose squared length is below the small value becomes zero,
// and components whose square is under 1e-7 become 0.
void normalize_vector(double v[3]);
