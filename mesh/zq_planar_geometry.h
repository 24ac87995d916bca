// The mesher's geometric predicates and constructions: segment intersections, orientation and
// direction tests, angles, point location in a polygon, node relocation for smoothing, the
// angle classification of a quadrilateral, and the spatial distances and plane intersection
// used when facets are set up. Return codes and tolerances are relied on by every caller.
#pragma once

#include <cstdint>
#include <vector>

#include "mesh/zq_geometry.h"
#include "mesh/zq_point_interfaces.h"

// Absolute tolerance on lengths, unit-vector products, angles in radians and segment parameters.
constexpr double zq_epsilon = 1e-8;

double direction_and_length(const zqPoint_R2& a, const zqPoint_R2& b, zqPoint_R2& out);
bool points_coincide_r2(const zqPoint_R2& p, const zqPoint_R2& q);
// atan2(y, x) in [0, 2 pi); within 1e-8 of zero counts as zero.
double normalized_angle(double y, double x);
// Counterclockwise angle from u to v, radians and degrees.
double angle_between(const zqPoint_R2& u, const zqPoint_R2& v);
double angle_between_degrees(const zqPoint_R2& u, const zqPoint_R2& v);
// Degrees, counterclockwise at p from the direction p->b to the direction p->a.
double angle_at(const zqPoint_R2& p, const zqPoint_R2& a, const zqPoint_R2& b);
zqPoint_R2 midpoint(const zqPoint_R2& a, const zqPoint_R2& b);
double triangle_area(const zqPoint_R2& a, const zqPoint_R2& b, const zqPoint_R2& c);
double polygon_double_area(const CArrayPoint_R2_Intf& points);
void min_max_of_four(double a, double b, double c, double d, double& least, double& greatest);
double straight_angle_tolerance();

bool same_side(const zqPoint_R2& p1, const zqPoint_R2& p2, const zqPoint_R2& a, const zqPoint_R2& b);
// 0 left of a->b, 1 right, 2 beyond b, 3 behind a, 4 strictly between, 5 at a, 6 at b.
int32_t turn_class(const zqPoint_R2& p, const zqPoint_R2& a, const zqPoint_R2& b);
// 1 along from, 2 along to, 0 strictly inside the counterclockwise sweep from -> to, 3 outside.
int32_t direction_between(const zqPoint_R2& v, const zqPoint_R2& from, const zqPoint_R2& to);
bool is_direction_between(const zqPoint_R2& v, const zqPoint_R2& from, const zqPoint_R2& to);

// 0 crossing at p + t d = q + u e; 1 parallel lines; 2 the same line (t and u untouched).
int32_t line_intersection(const zqPoint_R2& p, const zqPoint_R2& d, const zqPoint_R2& q, const zqPoint_R2& e,
                          double& t, double& u);
// As line_intersection on the two segments, with t and u 0 and 1 at the segment ends.
int32_t segment_intersection_params(const zqPoint_R2& p1, const zqPoint_R2& p2, const zqPoint_R2& q1,
                                    const zqPoint_R2& q2, double& t, double& u);
int32_t line_intersection_point(const zqPoint_R2& p1, const zqPoint_R2& p2, const zqPoint_R2& q1,
                                const zqPoint_R2& q2, zqPoint_R2& point);
// 0 cross at point; 1 parallel apart; 2 collinear overlap; 4 lines cross outside a segment;
// 5 collinear apart; 6 the same segment; 7 collinear touching at p1 or p2 (point); 8 touching
// at an end point (point).
int32_t segment_intersection_R2(const zqPoint_R2& p1, const zqPoint_R2& p2, const zqPoint_R2& q1,
                                const zqPoint_R2& q2, zqPoint_R2& point);
bool segments_intersect_R2(const zqPoint_R2& p1, const zqPoint_R2& p2, const zqPoint_R2& q1,
                           const zqPoint_R2& q2);

bool polyline_is_closed(const CPolyLine_R2_Intf& pl);
bool polyline_is_simple(const CPolyLine_R2_Intf& pl);
bool polyline_is_counterclockwise(const CArrayPoint_R2_Intf& pl);
bool polyline_is_ccw_ring(const CPolyLine_R2_Intf& pl);
// 1 inside, 0 outside, -1 on an edge, -2 at a vertex.
int32_t point_in_polyline_by_angle(const zqPoint_R2& p, const CArrayPoint_R2_Intf& pl);
// a and b are point objects of the polygon, found by identity.
bool diagonal_inside_polygon(const CArrayPoint_R2_Intf& polygon, const zqPoint_R2* a, const zqPoint_R2* b);

zqPoint_R2 laplace_position(const zqPoint_R2& p, const std::vector<zqPoint_R2>& neighbours, double f);
zqPoint_R2 weighted_laplace_position(const zqPoint_R2& p, const std::vector<zqPoint_R2>& neighbours, double f);
zqPoint_R2 angle_based_position(const zqPoint_R2& p, const std::vector<zqPoint_R2>& ring);

// 0 convex, 1 one straight angle, 2..4 one to four reflex (3 two, 4 four, 6 three), 5 straight
// and reflex, 7 two or more straight.
int32_t classify_quad_angles(double a1, double a2, double a3, double a4);

bool points_coincide_r3(const zqPoint_R3& p, const zqPoint_R3& q);
double distance_to_line_dir(const zqPoint_R3& p, const zqPoint_R3& a, const zqPoint_R3& d);
double distance_to_line(const zqPoint_R3& p, const zqPoint_R3& a, const zqPoint_R3& b);
double distance_to_segment(const zqPoint_R3& p, const zqPoint_R3& a, const zqPoint_R3& b);
double distance_to_plane(const zqPoint_R3& p, const zqPoint_R3& n, const zqPoint_R3& q);
bool point_in_plane(const zqPoint_R3& p, const zqPoint_R3& n, const zqPoint_R3& q);
// Unit normals na, nb through qa, qb: 3 crossing (point on the line, unit direction), 0
// parallel apart, 1 the same plane with normals alike, 2 the same plane with normals opposite.
int32_t plane_intersection(const zqPoint_R3& na, const zqPoint_R3& qa, const zqPoint_R3& nb, const zqPoint_R3& qb,
                           double tolerance, zqPoint_R3& point, zqPoint_R3& direction);
