// Plain points, frames and the 2D/3D geometry tests of the refinement framework, shared by the
// quad mesher's input model, its checks and the refinement itself.
#pragma once

#include <cstdint>

struct zqPoint_R2 {
    double x = 0.0;
    double y = 0.0;
};

struct zqPoint_R3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

zqPoint_R2 operator-(const zqPoint_R2& a, const zqPoint_R2& b);
zqPoint_R2 operator+(const zqPoint_R2& a, const zqPoint_R2& b);
zqPoint_R2 operator*(const zqPoint_R2& a, double s);
double dot(const zqPoint_R2& a, const zqPoint_R2& b);
double cross(const zqPoint_R2& a, const zqPoint_R2& b);
double length(const zqPoint_R2& a);

zqPoint_R3 operator-(const zqPoint_R3& a, const zqPoint_R3& b);
zqPoint_R3 operator+(const zqPoint_R3& a, const zqPoint_R3& b);
zqPoint_R3 operator*(const zqPoint_R3& a, double s);
double dot(const zqPoint_R3& a, const zqPoint_R3& b);
zqPoint_R3 cross(const zqPoint_R3& a, const zqPoint_R3& b);
double length(const zqPoint_R3& a);
// The vector scaled to length 1; a zero vector stays zero.
zqPoint_R3 normalised(const zqPoint_R3& a);

// Rows: first axis, second axis, third axis.
struct zq_matrix_3 {
    zqPoint_R3 row[3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
};

// Third row the normal; second row normal x (1,0,0), or normal x (0,0,1) when that is shorter than
// 1e-8; first row second x third; every row normalised.
zq_matrix_3 frame_from_normal(const zqPoint_R3& normal);

class zqCoordinateSystem_R3 {
public:
    zqCoordinateSystem_R3() = default;
    zqCoordinateSystem_R3(const zqPoint_R3& origin, const zqPoint_R3& first, const zqPoint_R3& second,
                          const zqPoint_R3& third);
    zqPoint_R3 local(const zqPoint_R3& model_point) const;
    zqPoint_R3 model(const zqPoint_R3& local_point) const;

    zqPoint_R3 origin;
    zqPoint_R3 axis[3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
};

// Relation of two planes: 3 crossing (line point and unit direction returned), 0 parallel and
// apart, 1 coplanar with normals the same way, 2 coplanar with opposite normals.
int32_t plane_relation(const zqPoint_R3& normal_a, const zqPoint_R3& origin_a, const zqPoint_R3& normal_b,
                       const zqPoint_R3& origin_b, zqPoint_R3& line_point, zqPoint_R3& line_direction,
                       double tolerance);

double distance_to_plane(const zqPoint_R3& point, const zqPoint_R3& normal, const zqPoint_R3& origin);
double distance_to_segment(const zqPoint_R3& point, const zqPoint_R3& a, const zqPoint_R3& b);

// Relations of two plane segments a1-a2 and b1-b2. Apart and the four ways of meeting at one end
// are the acceptable relations of two edges of one facet.
enum zq_segment_relation : int32_t {
    segments_apart = 1,
    segments_crossing = 2,        // interiors cross at one point
    segments_overlapping = 3,     // collinear with a common stretch
    segments_meet_a1_b1 = 4,
    segments_meet_a1_b2 = 5,
    segments_touching = 6,        // an end of one lies on the other away from its ends
    segments_meet_a2_b1 = 7,
    segments_meet_a2_b2 = 8,
    segments_same = 9,            // both ends shared
};
int32_t classify_segments(const zqPoint_R2& a1, const zqPoint_R2& a2, const zqPoint_R2& b1,
                          const zqPoint_R2& b2, zqPoint_R2& point);
bool segment_relation_acceptable(int32_t relation);
// True when the interiors of the two segments cross.
bool segments_cross(const zqPoint_R2& a1, const zqPoint_R2& a2, const zqPoint_R2& b1, const zqPoint_R2& b2);

// 1 when v lies along a, 2 along b (within 1e-8 radians), 0 strictly inside the counter-clockwise
// sector from a to b, 3 otherwise.
int32_t sector_test(const zqPoint_R2& v, const zqPoint_R2& a, const zqPoint_R2& b);
