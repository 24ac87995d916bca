// How two plan segments meet, and whether a point lies on a segment.
#include "floor/plan_segment_geometry.h"

#include <gtest/gtest.h>

namespace {

constexpr double tol = 0.001;

TEST(SegmentIntersection, classes_and_reported_points)
{
    struct row {
        const char* name;
        double x1, y1, x2, y2, x3, y3, x4, y4;
        uint32_t set, clear;
        double px, py;
    };
    const row cases[] = {
        // The diagonals of a square cross at its centre.
        {"proper crossing", 0, 0, 2, 2, 0, 2, 2, 0, 0x80 | 0x20 | 0x40 | 0x4000000 | 0x8000000,
         0x800, 1, 1},
        // Crossing off-centre at (1, 0.5): t = |s1| / (|s1| + |s2|) along segment 1.
        {"uneven crossing", 0, 0, 4, 2, 1, -1, 1, 3, 0x80, 0x800, 1, 0.5},
        {"P1 touches segment 2", 1, 0, 1, 5, 0, 0, 2, 0, 0x100 | 0x4000000 | 0x8000000 | 0x2, 0x800, 1, 0},
        {"P3 touches segment 1", 0, 0, 2, 0, 1, 0, 1, 5, 0x100 | 0x4000000 | 0x8, 0x8000000 | 0x800, 1, 0},
        {"shared end", 0, 0, 2, 0, 2, 0, 2, 3, 0x200 | 0x4000000 | 0x8000000, 0x800, 2, 0},
        // Collinear overlap: P3 (1,0) and P2 (2,0) lie on the other segment; P2 is found last.
        {"collinear overlap", 0, 0, 2, 0, 1, 0, 3, 0, 0x400 | 0x20000 | 0x200000, 0x10000, 2, 0},
        {"collinear disjoint", 0, 0, 1, 0, 2, 0, 3, 0, 0x400 | 0x10000 | 0x80000 | 0x200000, 0x20000, 0, 0},
        {"parallel", 0, 0, 2, 0, 0, 1, 2, 1, 0x800 | 0x10000000, 0x400, 0, 0},
        // Lines cross at (3, 0), beyond segment 1's end; segment 2 crosses line 1.
        {"lines cross beyond an end", 0, 0, 2, 0, 3, -1, 3, 1, 0x800 | 0x40 | 0x8000000,
         0x4000000 | 0x80, 3, 0},
        // Neither meets the other's line: the crossing of the lines (2, 2) is reported.
        {"apart, lines cross", 0, 0, 1, 1, 4, 0, 3, 1, 0x800, 0x80 | 0x10000000, 2, 2},
    };
    for (const row& r : cases) {
        double x = -99, y = -99;
        const uint32_t bits =
            segment_intersection(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.x4, r.y4, tol, &x, &y);
        EXPECT_EQ(bits & r.set, r.set) << r.name << std::hex << " bits 0x" << bits;
        EXPECT_EQ(bits & r.clear, 0u) << r.name << std::hex << " bits 0x" << bits;
        EXPECT_NEAR(x, r.px, 1e-12) << r.name;
        EXPECT_NEAR(y, r.py, 1e-12) << r.name;
    }
}

TEST(PointOnSegment, ends_interior_and_beyond)
{
    struct row {
        double cx, cy;
        int32_t expected;
    };
    const row cases[] = {
        {0, 0, 1}, {4, 3, 1}, {0.0004, 0.0003, 1}, {2, 1.5, 1},  // ends, near A, middle
        {8, 6, 0}, {-4, -3, 0},                                  // on the line beyond either end
        {2, 1.6, 0},                                             // off the line
    };
    for (const row& r : cases) {
        EXPECT_EQ(point_on_segment(0, 0, 4, 3, r.cx, r.cy, tol), r.expected) << r.cx << " " << r.cy;
        EXPECT_EQ(segments_intersect(0, 0, 4, 3, r.cx, r.cy, tol), r.expected) << r.cx << " " << r.cy;
    }
}

}  // namespace
