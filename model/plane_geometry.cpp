#include "model/plane_geometry.h"

#include <algorithm>
#include <cmath>

#include "model/floor_tables.h"
#include "settings/fnd_mesh_settings.h"

double dist_2d(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

double dist_2d_ptr(const double& x1, const double& y1, const double& x2, const double& y2)
{
    return dist_2d(x1, y1, x2, y2);
}

double dist_3d(double x1, double y1, double z1, double x2, double y2, double z2)
{
    const double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double dist_3d_ptr(const double& x1, const double& y1, const double& z1, const double& x2, const double& y2,
                   const double& z2)
{
    return dist_3d(x1, y1, z1, x2, y2, z2);
}

double segment_dot_2d(const double& x1, const double& y1, const double& x2, const double& y2, const double& x3,
                      const double& y3, const double& x4, const double& y4)
{
    return (x2 - x1) * (x4 - x3) + (y2 - y1) * (y4 - y3);
}

double segment_dot_3d(const double& x1, const double& y1, const double& z1, const double& x2, const double& y2,
                      const double& z2, const double& x3, const double& y3, const double& z3, const double& x4,
                      const double& y4, const double& z4)
{
    return (x2 - x1) * (x4 - x3) + (y2 - y1) * (y4 - y3) + (z2 - z1) * (z4 - z3);
}

double vec3_dot(double ax, double ay, double az, double bx, double by, double bz)
{
    return ax * bx + ay * by + az * bz;
}

void vec3_cross(vec3* out, const vec3& a, const vec3& b)
{
    *out = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double vec3_length(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

void vec3_add(vec3* out, const vec3& a, const vec3& b) { *out = {a.x + b.x, a.y + b.y, a.z + b.z}; }

void vec3_sub(vec3* out, const vec3& a, const vec3& b) { *out = {a.x - b.x, a.y - b.y, a.z - b.z}; }

void vec3_scale(vec3* out, const vec3& v, double s) { *out = {s * v.x, s * v.y, s * v.z}; }

double signed_dist_to_line(double x1, double y1, double x2, double y2, double qx, double qy)
{
    const double length = dist_2d(x1, y1, x2, y2);
    if (length == 0.0)
        return 0.0;
    return ((x1 - qx) * (y2 - qy) - (y1 - qy) * (x2 - qx)) / length;
}

int32_t classify_point_segment(double x1, double y1, double x2, double y2, double qx, double qy, double tol)
{
    const double length = dist_2d(x1, y1, x2, y2);
    const double d = signed_dist_to_line(x1, y1, x2, y2, qx, qy);
    if (std::fabs(d) > tol)
        return d > tol ? segment_point_left : segment_point_right;
    const double r1 = dist_2d(qx, qy, x1, y1), r2 = dist_2d(qx, qy, x2, y2);
    if (r1 <= length && r2 <= length)
        return segment_point_on;
    return r1 < r2 ? segment_point_before : segment_point_beyond;
}

int32_t classify_segment_pair(const double& x1, const double& y1, const double& x2, const double& y2,
                              const double& x3, const double& y3, const double& x4, const double& y4, double tol)
{
    const double l1 = dist_2d(x1, y1, x2, y2);
    if (l1 < tol)
        return 3;
    const double l2 = dist_2d(x3, y3, x4, y4);
    if (l2 < tol)
        return 3;
    if (l1 == 0.0 || l2 == 0.0)  // tol of 0 or below
        return 3;
    const double u1x = (x2 - x1) / l1, u1y = (y2 - y1) / l1;
    const double u2x = (x4 - x3) / l2, u2y = (y4 - y3) / l2;
    if (std::fabs(u1x - u2x) < tol && std::fabs(u1y - u2y) < tol)
        return 1;
    if (std::fabs(u1x + u2x) < tol && std::fabs(u1y + u2y) < tol)
        return 2;
    return 0;
}

double turn_direction(const double& x1, const double& y1, const double& x2, const double& y2, const double& x3,
                      const double& y3)
{
    const double c = (x2 - x1) * (y3 - y2) - (x3 - x2) * (y2 - y1);
    const double l1 = dist_2d(x1, y1, x2, y2);
    if (l1 < 0.001)
        return 0.0;
    const double l2 = dist_2d(x2, y2, x3, y3);
    if (l2 < 0.001)
        return 0.0;
    const double u1x = (x2 - x1) / l1, u1y = (y2 - y1) / l1;
    const double u2x = (x3 - x2) / l2, u2y = (y3 - y2) / l2;
    const double dx = u1x - u2x, dy = u1y - u2y, sx = u1x + u2x, sy = u1y + u2y;
    if (std::fabs(dx) < 1e-6 && std::fabs(dy) < 1e-6)
        return 0.0;
    if (std::fabs(sx) < 1e-6 && std::fabs(sy) < 1e-6)
        return 0.0;
    if (std::fabs(dx) >= 0.1 && std::fabs(dy) >= 0.1)
        return c;
    if (std::fabs(sx) >= 0.1 && std::fabs(sy) >= 0.1)
        return c;
    return c >= 0.0 ? 1.0 : -1.0;
}

double turn_sine_unguarded(const double& x1, const double& y1, const double& x2, const double& y2,
                           const double& x3, const double& y3)
{
    const double l1 = dist_2d(x1, y1, x2, y2), l2 = dist_2d(x2, y2, x3, y3);
    if (l1 == 0.0 || l2 == 0.0)
        return 0.0;
    return ((x2 - x1) * (y3 - y2) - (x3 - x2) * (y2 - y1)) / (l1 * l2);
}

double plan_angle_between(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    const double l1 = dist_2d(x1, y1, x2, y2), l2 = dist_2d(x3, y3, x4, y4);
    if (l1 <= 1e-8 || l2 <= 1e-8)
        return 0.0;
    const double c = segment_dot_2d(x1, y1, x2, y2, x3, y3, x4, y4) / (l1 * l2);
    return std::acos(std::clamp(c, -1.0, 1.0));
}

double segment_angle_3d_deg(const double& x1, const double& y1, const double& z1, const double& x2,
                            const double& y2, const double& z2, const double& x3, const double& y3,
                            const double& z3, const double& x4, const double& y4, const double& z4)
{
    const double l = dist_3d(x1, y1, z1, x2, y2, z2) * dist_3d(x3, y3, z3, x4, y4, z4);
    if (l == 0.0)
        return 0.0;
    const double c = segment_dot_3d(x1, y1, z1, x2, y2, z2, x3, y3, z3, x4, y4, z4) / l;
    return std::acos(std::clamp(c, -1.0, 1.0)) * degrees_per_radian;
}

double offset_along_segment(double x1, double y1, double z1, double x2, double y2, double z2, double gx, double gy)
{
    double bx = x1, by = y1, bz = z1, ox = x2, oy = y2;
    if (z1 - z2 >= 1e-5) {
        bx = x2, by = y2, bz = z2, ox = x1, oy = y1;
    }
    const double length = dist_2d(bx, by, ox, oy);
    if (length == 0.0)
        return bz;
    const double theta = std::atan2(oy - by, ox - bx);
    const double t = std::fabs(z1 - z2) / length * dist_2d(bx, by, gx, gy);
    const double p = std::cos(theta) * (gx - bx) + std::sin(theta) * (gy - by);
    return p > 1e-5 ? bz + t : bz - t;
}

void vec3_normalize(vec3* out, double x, double y, double z)
{
    double length = vec3_length(x, y, z);
    if (length == 0.0)
        length = 1.0;
    *out = {x / length, y / length, z / length};
}

void plane_normal_3pt(vec3* out, double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                      double y3, double z3)
{
    vec3 n;
    vec3_cross(&n, {x3 - x1, y3 - y1, z3 - z1}, {x2 - x1, y2 - y1, z2 - z1});
    vec3_normalize(out, n.x, n.y, n.z);
}

void project_point_on_line_3d_b(double x1, double y1, double z1, double x2, double y2, double z2, double qx,
                                double qy, double qz, double* fx, double* fy, double* fz)
{
    vec3 u;
    vec3_normalize(&u, x2 - x1, y2 - y1, z2 - z1);
    // A zero u leaves F at P1.
    const double s = vec3_dot(qx - x1, qy - y1, qz - z1, u.x, u.y, u.z);
    *fx = x1 + s * u.x;
    *fy = y1 + s * u.y;
    *fz = z1 + s * u.z;
}

double project_point_on_line_3d(double x1, double y1, double z1, double x2, double y2, double z2, double qx,
                                double qy, double qz, double* fx, double* fy, double* fz)
{
    project_point_on_line_3d_b(x1, y1, z1, x2, y2, z2, qx, qy, qz, fx, fy, fz);
    return dist_3d(qx, qy, qz, *fx, *fy, *fz);
}

namespace {

double alignment_code(const vec3& p, const vec3& q)
{
    vec3 a, b;
    vec3_normalize(&a, p.x, p.y, p.z);
    vec3_normalize(&b, q.x, q.y, q.z);
    const double d = vec3_dot(a.x, a.y, a.z, b.x, b.y, b.z);
    if (std::fabs(std::fabs(d) - 1.0) > small_value_threshold)
        return 0.0;
    return d > 0.0 ? 1.0 : d < 0.0 ? -1.0 : 0.0;
}

}  // namespace

vec3 axis_alignment_codes(const vec3& a, const vec3& b, const vec3& c, const vec3& d, const vec3& e, const vec3& f)
{
    return {alignment_code(a, d), alignment_code(b, e), alignment_code(c, f)};
}

int32_t corner_side(double x1, double y1, double x2, double y2, double x3, double y3, double qx, double qy,
                    double tol)
{
    if (dist_2d(x1, y1, x2, y2) < tol || dist_2d(x2, y2, x3, y3) < tol)
        return -1;
    const int32_t c = classify_point_segment(x1, y1, x2, y2, x3, y3, tol);
    if (c == segment_point_on || c == segment_point_before)
        return -1;
    const int32_t f1 = classify_point_segment(x1, y1, x2, y2, qx, qy, tol);
    if (f1 == segment_point_on || f1 == segment_point_before)
        return 0;
    const int32_t f2 = classify_point_segment(x2, y2, x3, y3, qx, qy, tol);
    if (f2 == segment_point_on || f2 == segment_point_beyond)
        return 0;
    if (c == segment_point_beyond)
        return f1 == segment_point_left ? 2 : 1;
    if (c == segment_point_right)
        return f1 == segment_point_left || f2 == segment_point_left ? 2 : 1;
    return f1 == segment_point_right || f2 == segment_point_right ? 1 : 2;
}

namespace {

// -1 right, 1 left, 0 within the band.
int32_t sine_side(double s, double band) { return s < -band ? -1 : s > band ? 1 : 0; }

int32_t side_code(int32_t g) { return g < 0 ? 1 : g > 0 ? 2 : 0; }

}  // namespace

int32_t corner_side_sine(double x1, double y1, double x2, double y2, double x3, double y3, double qx, double qy,
                         double tol)
{
    const double b = turn_sine_unguarded(x1, y1, x2, y2, x3, y3);
    if (!std::isfinite(b) || dist_2d(x1, y1, x2, y2) == 0.0 || dist_2d(x2, y2, x3, y3) == 0.0)
        return -1;
    const int32_t c = sine_side(turn_sine_unguarded(x1, y1, x2, y2, qx, qy), tol);
    const int32_t g = sine_side(turn_sine_unguarded(x2, y2, x3, y3, qx, qy), tol);
    const int32_t corner = sine_side(b, tol);
    if (corner == 0)
        return c != 0 ? side_code(c) : side_code(g);
    if (corner < 0) {  // right turn
        if (c > 0)
            return 2;
        if (c == 0)
            return g > 0 ? 2 : 0;
        return side_code(g);
    }
    if (c < 0)
        return 1;
    if (c == 0)
        return g < 0 ? 1 : 0;
    return side_code(g);
}

namespace {

const floor_point* floor_plan_point(const floor_plan& plan, int32_t row)
{
    return row >= 0 && row < plan.point_count && row < floor_point_capacity ? &plan.points[row] : nullptr;
}

// Beam end points count from 1.
bool floor_member_ends(const floor_plan& plan, int32_t member, const floor_point** i, const floor_point** j)
{
    if (member < 0 || member >= plan.beam_count || member >= floor_beam_capacity)
        return false;
    *i = floor_plan_point(plan, plan.beams[member].i_point - 1);
    *j = floor_plan_point(plan, plan.beams[member].j_point - 1);
    return *i && *j;
}

}  // namespace

double floor_member_angle(const floor_plan& plan, int32_t member)
{
    const floor_point *i, *j;
    if (!floor_member_ends(plan, member, &i, &j))
        return 0.0;
    return std::atan2(j->x - i->x, j->z - i->z);
}

double floor_node_angle(const floor_plan& plan, int32_t a, int32_t b)
{
    const floor_point* p = floor_plan_point(plan, a);
    const floor_point* q = floor_plan_point(plan, b);
    if (!p || !q)
        return 0.0;
    return std::atan2(q->x - p->x, q->z - p->z);
}

double floor_member_line_angle(const floor_plan& plan, int32_t member, double tol)
{
    double theta = floor_member_angle(plan, member);
    if (theta < 0.0)
        theta += geometry_pi;
    return theta > geometry_pi - tol ? 0.0 : theta;
}
