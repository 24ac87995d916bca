// How two plan segments meet, by hand-drawn cases.
#include <gtest/gtest.h>

#include "model/edge_crossing.h"

namespace {

TEST(edge_crossing, codes_and_contact_points)
{
    struct {
        double s[8];
        int32_t code;
        double x, y;
    } cases[] = {
        {{0, 0, 2, 2, 0, 2, 2, 0}, edges_cross, 1, 1},
        {{0, 0, 4, 0, 1, -1, 3, 3}, edges_cross, 1.5, 0},    // line x = 1 + (y + 1) / 2
        {{0, 0, 2, 0, 1, 0, 1, 2}, edges_touch, 1, 0},       // T: an end inside the other
        {{1, 0, 1, 2, 0, 0, 2, 0}, edges_touch, 1, 0},       // the same, operands exchanged
        {{0, 0, 2, 0, 2, 0, 3, 1}, edges_meet_at_ends, 2, 0},
        {{0, 0, 2, 0, 1, 0, 3, 0}, edges_meet_at_ends, -1, -1},  // collinear overlap
        {{0, 0, 1, 0, 2, 0, 3, 0}, edges_apart, 0, 0},       // collinear, apart
        {{0, 0, 1, 0, 0, 1, 1, 1}, edges_apart, 0, 0},       // parallel
        {{0, 0, 1, 0, 3, -1, 3, 1}, edges_apart, 0, 0},      // lines cross beyond the first
        {{0, 0, 0.005, 0.005, 0, 2, 2, 0}, edges_apart, 0, 0},  // first segment below tol
    };
    for (const auto& c : cases) {
        const double* s = c.s;
        double x = 99, y = 99;
        EXPECT_EQ(edge_crossing(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], &x, &y, 0.01), c.code)
            << s[4] << "," << s[5] << " " << s[6] << "," << s[7];
        if (c.x >= 0) {
            EXPECT_NEAR(x, c.x, 1e-12);
            EXPECT_NEAR(y, c.y, 1e-12);
        } else {  // an end lying on the other segment
            EXPECT_TRUE((x == 1 && y == 0) || (x == 2 && y == 0)) << x << "," << y;
        }
    }
}

TEST(edge_crossing, integer_segments_cross_only_through_their_interiors)
{
    EXPECT_TRUE(edge_crossing_int(0, 0, 10, 10, 0, 10, 10, 0));
    EXPECT_FALSE(edge_crossing_int(0, 0, 10, 0, 0, 5, 10, 5));
    EXPECT_FALSE(edge_crossing_int(0, 0, 10, 0, 20, -5, 20, 5));
}

}  // namespace
