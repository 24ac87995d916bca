#include "mesh/zq_geometry.h"

#include <cmath>
#include <initializer_list>

namespace {
constexpr double two_pi = 6.283185307179586;
constexpr double angle_tolerance = 1e-8;
constexpr double point_tolerance = 1e-8;

// Counter-clockwise angle from a to b in [0, 2 pi).
double ccw_angle(const zqPoint_R2& a, const zqPoint_R2& b)
{
    double angle = std::atan2(cross(a, b), dot(a, b));
    if (angle < 0.0)
        angle += two_pi;
    return angle;
}

bool near(const zqPoint_R2& a, const zqPoint_R2& b) { return length(a - b) < point_tolerance; }

// Distance of p from the line through a and b, signed by side; plain cross product for a
// degenerate line.
double side_distance(const zqPoint_R2& a, const zqPoint_R2& b, const zqPoint_R2& p)
{
    double l = length(b - a);
    double c = cross(b - a, p - a);
    return l > 0.0 ? c / l : c;
}

bool on_segment_interior(const zqPoint_R2& p, const zqPoint_R2& a, const zqPoint_R2& b)
{
    if (near(p, a) || near(p, b))
        return false;
    if (std::fabs(side_distance(a, b, p)) >= point_tolerance)
        return false;
    double t = dot(p - a, b - a);
    return t > 0.0 && t < dot(b - a, b - a);
}
}  // namespace

zqPoint_R2 operator-(const zqPoint_R2& a, const zqPoint_R2& b) { return {a.x - b.x, a.y - b.y}; }
zqPoint_R2 operator+(const zqPoint_R2& a, const zqPoint_R2& b) { return {a.x + b.x, a.y + b.y}; }
zqPoint_R2 operator*(const zqPoint_R2& a, double s) { return {a.x * s, a.y * s}; }
double dot(const zqPoint_R2& a, const zqPoint_R2& b) { return a.x * b.x + a.y * b.y; }
double cross(const zqPoint_R2& a, const zqPoint_R2& b) { return a.x * b.y - a.y * b.x; }
double length(const zqPoint_R2& a) { return std::sqrt(dot(a, a)); }

zqPoint_R3 operator-(const zqPoint_R3& a, const zqPoint_R3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
zqPoint_R3 operator+(const zqPoint_R3& a, const zqPoint_R3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
zqPoint_R3 operator*(const zqPoint_R3& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(const zqPoint_R3& a, const zqPoint_R3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
zqPoint_R3 cross(const zqPoint_R3& a, const zqPoint_R3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double length(const zqPoint_R3& a) { return std::sqrt(dot(a, a)); }
zqPoint_R3 normalised(const zqPoint_R3& a)
{
    double l = length(a);
    return l > 0.0 ? a * (1.0 / l) : a;
}

zq_matrix_3 frame_from_normal(const zqPoint_R3& normal)
{
    zq_matrix_3 frame;
    zqPoint_R3 n = normalised(normal);
    zqPoint_R3 second = cross(n, zqPoint_R3{1.0, 0.0, 0.0});
    if (length(second) < 1e-8)
        second = cross(n, zqPoint_R3{0.0, 0.0, 1.0});
    second = normalised(second);
    frame.row[2] = n;
    frame.row[1] = second;
    frame.row[0] = normalised(cross(second, n));
    return frame;
}

zqCoordinateSystem_R3::zqCoordinateSystem_R3(const zqPoint_R3& origin_, const zqPoint_R3& first,
                                             const zqPoint_R3& second, const zqPoint_R3& third)
    : origin(origin_), axis{first, second, third}
{
}

zqPoint_R3 zqCoordinateSystem_R3::local(const zqPoint_R3& model_point) const
{
    zqPoint_R3 d = model_point - origin;
    return {dot(d, axis[0]), dot(d, axis[1]), dot(d, axis[2])};
}

zqPoint_R3 zqCoordinateSystem_R3::model(const zqPoint_R3& l) const
{
    return origin + axis[0] * l.x + axis[1] * l.y + axis[2] * l.z;
}

int32_t plane_relation(const zqPoint_R3& normal_a, const zqPoint_R3& origin_a, const zqPoint_R3& normal_b,
                       const zqPoint_R3& origin_b, zqPoint_R3& line_point, zqPoint_R3& line_direction,
                       double tolerance)
{
    zqPoint_R3 na = normalised(normal_a);
    zqPoint_R3 nb = normalised(normal_b);
    zqPoint_R3 u = cross(na, nb);
    double u2 = dot(u, u);
    if (std::sqrt(u2) > tolerance) {
        // The point of the common line nearest the model origin: for planes n.x = h,
        // p = (ha (nb x u) + hb (u x na)) / |u|^2.
        double ha = dot(na, origin_a);
        double hb = dot(nb, origin_b);
        line_point = (cross(nb, u) * ha + cross(u, na) * hb) * (1.0 / u2);
        line_direction = normalised(u);
        return 3;
    }
    if (distance_to_plane(origin_b, na, origin_a) > tolerance)
        return 0;
    return dot(na, nb) > 0.0 ? 1 : 2;
}

double distance_to_plane(const zqPoint_R3& point, const zqPoint_R3& normal, const zqPoint_R3& origin)
{
    return std::fabs(dot(normal, point - origin));
}

double distance_to_segment(const zqPoint_R3& point, const zqPoint_R3& a, const zqPoint_R3& b)
{
    zqPoint_R3 ab = b - a;
    double l2 = dot(ab, ab);
    double t = l2 > 0.0 ? dot(point - a, ab) / l2 : 0.0;
    if (t < 0.0)
        t = 0.0;
    if (t > 1.0)
        t = 1.0;
    return length(point - (a + ab * t));
}

int32_t classify_segments(const zqPoint_R2& a1, const zqPoint_R2& a2, const zqPoint_R2& b1,
                          const zqPoint_R2& b2, zqPoint_R2& point)
{
    bool s11 = near(a1, b1), s12 = near(a1, b2), s21 = near(a2, b1), s22 = near(a2, b2);
    if ((s11 && s22) || (s12 && s21)) {
        point = a1;
        return segments_same;
    }
    if (s11 || s12 || s21 || s22) {
        // One common end: the segments may still run along each other from it.
        const zqPoint_R2& common = s11 || s12 ? a1 : a2;
        const zqPoint_R2& a_far = s11 || s12 ? a2 : a1;
        const zqPoint_R2& b_far = s11 || s21 ? b2 : b1;
        point = common;
        bool collinear = std::fabs(side_distance(common, a_far, b_far)) < point_tolerance ||
                         std::fabs(side_distance(common, b_far, a_far)) < point_tolerance;
        if (collinear && dot(a_far - common, b_far - common) > 0.0)
            return segments_overlapping;
        return s11 ? segments_meet_a1_b1 : s12 ? segments_meet_a1_b2 : s21 ? segments_meet_a2_b1 : segments_meet_a2_b2;
    }
    int32_t on = 0;
    for (const zqPoint_R2* p : {&b1, &b2})
        if (on_segment_interior(*p, a1, a2)) {
            point = *p;
            ++on;
        }
    for (const zqPoint_R2* p : {&a1, &a2})
        if (on_segment_interior(*p, b1, b2)) {
            point = *p;
            ++on;
        }
    if (on > 1)
        return segments_overlapping;
    if (on == 1)
        return segments_touching;
    double d1 = side_distance(a1, a2, b1), d2 = side_distance(a1, a2, b2);
    double d3 = side_distance(b1, b2, a1), d4 = side_distance(b1, b2, a2);
    if (((d1 > 0.0 && d2 < 0.0) || (d1 < 0.0 && d2 > 0.0)) && ((d3 > 0.0 && d4 < 0.0) || (d3 < 0.0 && d4 > 0.0))) {
        double t = d3 / (d3 - d4);
        point = a1 + (a2 - a1) * t;
        return segments_crossing;
    }
    return segments_apart;
}

bool segment_relation_acceptable(int32_t relation)
{
    return relation == segments_apart || relation == segments_meet_a1_b1 || relation == segments_meet_a1_b2 ||
           relation == segments_meet_a2_b1 || relation == segments_meet_a2_b2;
}

bool segments_cross(const zqPoint_R2& a1, const zqPoint_R2& a2, const zqPoint_R2& b1, const zqPoint_R2& b2)
{
    zqPoint_R2 point;
    return classify_segments(a1, a2, b1, b2, point) == segments_crossing;
}

int32_t sector_test(const zqPoint_R2& v, const zqPoint_R2& a, const zqPoint_R2& b)
{
    double from_a = ccw_angle(a, v);
    double to_b = ccw_angle(v, b);
    if (from_a < angle_tolerance || two_pi - from_a < angle_tolerance)
        return 1;
    if (to_b < angle_tolerance || two_pi - to_b < angle_tolerance)
        return 2;
    return from_a + to_b < two_pi ? 0 : 3;
}
