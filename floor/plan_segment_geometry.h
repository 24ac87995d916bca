// How plan segments meet: whether a point lies on a segment, and how and where two segments
// cross, touch or overlap.
#pragma once

#include <cstdint>

// Bits of segment_intersection. Segment 1 runs P1 to P2, segment 2 P3 to P4; "left" is the left
// of the directed other line, beyond the tolerance.
constexpr uint32_t seg_p1_on_line2 = 0x2;
constexpr uint32_t seg_p2_on_line2 = 0x4;
constexpr uint32_t seg_p3_on_line1 = 0x8;
constexpr uint32_t seg_p4_on_line1 = 0x10;
constexpr uint32_t seg_1_crosses_line2 = 0x20;
constexpr uint32_t seg_2_crosses_line1 = 0x40;
constexpr uint32_t seg_proper_crossing = 0x80;
constexpr uint32_t seg_t_junction = 0x100;
constexpr uint32_t seg_two_ends_on_lines = 0x200;
constexpr uint32_t seg_collinear = 0x400;
constexpr uint32_t seg_no_common_point = 0x800;
constexpr uint32_t seg_p1_left = 0x1000;
constexpr uint32_t seg_p2_left = 0x2000;
constexpr uint32_t seg_p3_left = 0x4000;
constexpr uint32_t seg_p4_left = 0x8000;
constexpr uint32_t seg_collinear_disjoint = 0x10000;
constexpr uint32_t seg_collinear_overlap = 0x20000;
constexpr uint32_t seg_p3_beyond_p1 = 0x40000;
constexpr uint32_t seg_p3_beyond_p2 = 0x80000;
constexpr uint32_t seg_p4_beyond_p1 = 0x100000;
constexpr uint32_t seg_p4_beyond_p2 = 0x200000;
constexpr uint32_t seg_p1_beyond_p3 = 0x400000;
constexpr uint32_t seg_p1_beyond_p4 = 0x800000;
constexpr uint32_t seg_p2_beyond_p3 = 0x1000000;
constexpr uint32_t seg_p2_beyond_p4 = 0x2000000;
constexpr uint32_t seg_point_on_1 = 0x4000000;
constexpr uint32_t seg_point_on_2 = 0x8000000;
constexpr uint32_t seg_parallel = 0x10000000;

// Classifies segment P1-P2 against P3-P4 within `tol` (signed distances from the other line) and
// writes the meeting point, (0, 0) when there is none: the crossing of a proper crossing, the
// touching end of a T junction or shared end, the last end found on the other segment for a
// collinear overlap, or the crossing of the two lines when the segments do not meet.
uint32_t segment_intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double tol, double* out_x, double* out_y);

// 1 when C lies on segment AB: at A or B within `tol`, or seen from A in the direction of B and
// from B in the direction of A (unit directions equal component by component within `tol`).
int32_t point_on_segment(double ax, double ay, double bx, double by, double cx, double cy,
                         double tol);

// The point-on-segment test under the name the load routines use: 1 when P lies on segment 1-2.
int32_t segments_intersect(double x1, double y1, double x2, double y2, double px, double py,
                           double tol);
