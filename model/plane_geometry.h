// Plane and space geometry over plain doubles: distances, products, point and segment relations,
// turns, angles, space vectors, plane normals and projections. Leaf functions: no allocation, no
// state. On degenerate input (zero-length segment, zero vector) every function gives a fixed
// value (0, or the input point for the projections), never inf or NaN.
#pragma once

#include <cstdint>

struct floor_plan;

struct vec3 {
    double x, y, z;
};

constexpr double geometry_pi = 3.14159265358979323846;
constexpr double degrees_per_radian = 180.0 / geometry_pi;

double dist_2d(double x1, double y1, double x2, double y2);
double dist_2d_ptr(const double& x1, const double& y1, const double& x2, const double& y2);
double dist_3d(double x1, double y1, double z1, double x2, double y2, double z2);
double dist_3d_ptr(const double& x1, const double& y1, const double& z1, const double& x2, const double& y2,
                   const double& z2);

// (P2 - P1) . (P4 - P3).
double segment_dot_2d(const double& x1, const double& y1, const double& x2, const double& y2, const double& x3,
                      const double& y3, const double& x4, const double& y4);
double segment_dot_3d(const double& x1, const double& y1, const double& z1, const double& x2, const double& y2,
                      const double& z2, const double& x3, const double& y3, const double& z3, const double& x4,
                      const double& y4, const double& z4);

double vec3_dot(double ax, double ay, double az, double bx, double by, double bz);
void vec3_cross(vec3* out, const vec3& a, const vec3& b);
double vec3_length(double x, double y, double z);
void vec3_add(vec3* out, const vec3& a, const vec3& b);
void vec3_sub(vec3* out, const vec3& a, const vec3& b);
void vec3_scale(vec3* out, const vec3& v, double s);

// Distance of Q from the line P1->P2, positive to the left of the direction. 0 when P1 = P2.
double signed_dist_to_line(double x1, double y1, double x2, double y2, double qx, double qy);

// Where Q lies against segment P1P2 (tol: distance from the line).
enum point_segment_code : int32_t {
    segment_point_right = 2,
    segment_point_left = 4,
    segment_point_on = 8,
    segment_point_before = 16,
    segment_point_beyond = 32,
};
int32_t classify_point_segment(double x1, double y1, double x2, double y2, double qx, double qy, double tol);

// Directions only: 1 parallel same way, 2 opposite, 3 a segment shorter than tol, 0 not parallel.
int32_t classify_segment_pair(const double& x1, const double& y1, const double& x2, const double& y2,
                              const double& x3, const double& y3, const double& x4, const double& y4, double tol);

// Turn at P2 of P1->P2->P3: 0 straight on, reversed or a leg under 0.001; the raw cross product of
// the legs for a clear turn; +1 or -1 for a slight one. Positive turning left.
double turn_direction(const double& x1, const double& y1, const double& x2, const double& y2, const double& x3,
                      const double& y3);
// Sine of the turn at P2 (unit legs crossed), positive for a left turn; 0 for a zero-length leg.
double turn_sine_unguarded(const double& x1, const double& y1, const double& x2, const double& y2,
                           const double& x3, const double& y3);

// Angle 0..pi between P1->P2 and P3->P4; 0 when a leg is no longer than 1e-8.
double plan_angle_between(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
// Angle in degrees between P1->P2 and P3->P4 in space; 0 for a zero-length segment.
double segment_angle_3d_deg(const double& x1, const double& y1, const double& z1, const double& x2,
                            const double& y2, const double& z2, const double& x3, const double& y3,
                            const double& z3, const double& x4, const double& y4, const double& z4);

// Third coordinate above plan point G on the sloped segment P1P2; the lower end's when the two
// ends share one plan position.
double offset_along_segment(double x1, double y1, double z1, double x2, double y2, double z2, double gx, double gy);

// out = v / |v|; a zero vector comes back unchanged.
void vec3_normalize(vec3* out, double x, double y, double z);
// Unit vector of (P3 - P1) x (P2 - P1); zero for collinear points.
void plane_normal_3pt(vec3* out, double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                      double y3, double z3);

// Foot F of the perpendicular from Q to line P1P2 (P1 when P1 = P2).
void project_point_on_line_3d_b(double x1, double y1, double z1, double x2, double y2, double z2, double qx,
                                double qy, double qz, double* fx, double* fy, double* fz);
// The same, returning |Q - F|.
double project_point_on_line_3d(double x1, double y1, double z1, double x2, double y2, double z2, double qx,
                                double qy, double qz, double* fx, double* fy, double* fz);

// Per axis pair (a,d), (b,e), (c,f): +1 parallel, -1 opposite, 0 otherwise, within the small value
// threshold.
vec3 axis_alignment_codes(const vec3& a, const vec3& b, const vec3& c, const vec3& d, const vec3& e, const vec3& f);

// Side of Q against the corner path P1->P2->P3: 2 left, 1 right, 0 on it, -1 degenerate.
int32_t corner_side(double x1, double y1, double x2, double y2, double x3, double y3, double qx, double qy,
                    double tol);
// The same decided by turn sines with the band +-tol.
int32_t corner_side_sine(double x1, double y1, double x2, double y2, double x3, double y3, double qx, double qy,
                         double tol);

// Floor plans: plan x is a point's first stored coordinate (z), plan y its second (x). Points and
// members are rows from 0; 0 for a row out of range.
double floor_member_angle(const floor_plan& plan, int32_t member);
double floor_node_angle(const floor_plan& plan, int32_t a, int32_t b);
// The member's line direction folded into [0, pi - tol], directions within tol below pi giving 0.
double floor_member_line_angle(const floor_plan& plan, int32_t member, double tol);
