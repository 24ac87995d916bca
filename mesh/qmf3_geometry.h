// The small plane and space routines every qmf3 stage rests on. Rings run counter-clockwise with
// the interior on the left; tolerances are absolute, in the input's length unit.
#pragma once

#include <cstdint>

#include "mesh/qmf3_model.h"

constexpr double qmf3_epsilon = 1e-8;

double qmf3_dist2d(const qmf3_plane_point* a, const qmf3_plane_point* b);
double qmf3_dist3d(const qmf3_point* a, const qmf3_point* b);

// Interior angle at p between the ring neighbours next and prev, in [0, 2 pi].
double qmf3_angle(const qmf3_plane_point* p, const qmf3_plane_point* next, const qmf3_plane_point* prev);

// -1 when c lies left of a->b, 1 when right, 0 when collinear.
int32_t qmf3_orientation(const qmf3_plane_point* a, const qmf3_plane_point* b, const qmf3_plane_point* c);

// 1 when d lies strictly inside the ring's angle at apex a (b the previous, c the next neighbour).
int32_t qmf3_in_cone(const qmf3_plane_point* a, const qmf3_plane_point* b, const qmf3_plane_point* c,
                     const qmf3_plane_point* d);

// 1 when segments a-b and c-d cross, touch or overlap.
int32_t qmf3_segments_cross(const qmf3_plane_point* a, const qmf3_plane_point* b, const qmf3_plane_point* c,
                            const qmf3_plane_point* d);

// 0 when the foot of p lies inside a-b, 1 when it is a, 2 when it is b.
int32_t qmf3_project_to_segment(const qmf3_plane_point* p, const qmf3_plane_point* a, const qmf3_plane_point* b,
                                double foot[2], double* distance);

// 1 when the chord v1-v2 is not free inside the subregion. Mode 1 lets the chord pass between the
// two sides of a joint where a ring touches itself.
int32_t qmf3_segment_blocked(const qmf3_subregion* subregion, const qmf3_vertex* v1, const qmf3_vertex* v2,
                             int32_t mode);

void qmf3_rotate(const double matrix[3][3], const double point[3], double out[3]);
void qmf3_to_plane(const qmf3_polygon* polygon, const qmf3_point* point, qmf3_plane_point* out);
void qmf3_to_global(const qmf3_polygon* polygon, const qmf3_plane_point* point, qmf3_point* out);

int32_t qmf3_subregion_is_convex(const qmf3_subregion* subregion);

// Area enclosed by the ring chain first..last closed by the chord last->first.
double qmf3_chain_area(const qmf3_vertex* first, const qmf3_vertex* last);

void qmf3_incentre(const qmf3_plane_point* p, const qmf3_plane_point* a, const qmf3_plane_point* b, double* u,
                   double* v);

void qmf3_enclosing_circle(const qmf3_subregion* subregion, double centre[2], double* radius);
double qmf3_enclosing_diameter(const qmf3_subregion* subregion);
