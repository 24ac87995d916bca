// Planes crossing segments and plates, and the design cut record's geometry.
#include <gtest/gtest.h>

#include <cmath>

#include "results/cut_geometry.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "tests/support/program/fnd_state.h"

namespace {

TEST(cut_geometry, segment_crossings_snap_to_ends_within_the_tolerance)
{
    // Plane x = 0.3 over a segment whose length along x is 0.3 / t: the crossing lies at t.
    struct row {
        double t, expected;
    };
    for (const row r : {row{1.003, 1.0}, row{0.996, 1.0}, row{-0.004, 0.0}, row{1.006, -1.0}, row{0.5, 0.5}}) {
        const double p0[3] = {0, 0, 0};
        const double p1[3] = {0.3 / r.t, 0, 0};
        EXPECT_DOUBLE_EQ(vec3_compute(p0, p1, {1, 0, 0, -0.3}), r.expected) << r.t;
    }
    // Less than 0.005 along the normal counts as parallel.
    const double p0[3] = {0, 0, 0}, p1[3] = {0.004, 10, 0};
    EXPECT_EQ(vec3_compute(p0, p1, {1, 0, 0, -0.002}), -1.0);
}

TEST(cut_geometry, plate_parts_on_the_positive_side)
{
    const double x[4] = {0, 10, 10, 0}, y[4] = {0, 0, 0, 0}, z[4] = {0, 0, 10, 10};
    struct row {
        cut_plane plane;
        double area, fraction, cx, cz;
    };
    const row rows[] = {
        {{1, 0, 0, -4}, 60, 0.6, 7, 5},    // x - 4 = 0
        {{-1, 0, 0, 4}, 40, 0.4, 2, 5},    // -x + 4 = 0
        {{1, 0, 0, 5}, 100, 1.0, 5, 5},    // all on the positive side
        {{1, 0, 0, -20}, 0, 0.0, 0, 0},    // none
    };
    for (const row& r : rows) {
        const element_cut_part part = intersect_cut_with_element(x, y, z, r.plane);
        EXPECT_NEAR(part.area, r.area, 1e-9);
        EXPECT_NEAR(part.fraction, r.fraction, 1e-12);
        EXPECT_NEAR(part.centroid[0], r.cx, 1e-9);
        EXPECT_NEAR(part.centroid[1], 0.0, 1e-9);
        EXPECT_NEAR(part.centroid[2], r.cz, 1e-9);
    }
    // A triangle passed with its first corner repeated: part x > 4 of (0,0,0) (10,0,0) (10,0,10) is
    // the triangle (4,0,0) (10,0,0) (10,0,6) plus the trapezoid above it: area 50 - 8 = 42.
    const double tx[4] = {0, 10, 10, 0}, tz[4] = {0, 0, 10, 0};
    const element_cut_part tri = intersect_cut_with_element(tx, y, tz, {1, 0, 0, -4});
    EXPECT_NEAR(tri.area, 42.0, 1e-9);
    EXPECT_NEAR(tri.fraction, 0.84, 1e-12);
    // Centroid: (whole triangle 50 at (20/3, 10/3) minus the triangle 8 at (8/3, 4/3)) / 42.
    EXPECT_NEAR(tri.centroid[0], (50 * 20.0 / 3 - 8 * 8.0 / 3) / 42, 1e-4);
    EXPECT_NEAR(tri.centroid[2], (50 * 10.0 / 3 - 8 * 4.0 / 3) / 42, 1e-4);
    EXPECT_NEAR(tri.centroid[0], 7.4286, 1e-4);
    EXPECT_NEAR(tri.centroid[2], 3.7143, 1e-4);
}

TEST(cut_geometry, point_in_polygon_with_a_tolerance_band)
{
    const double sx[4] = {0, 10, 10, 0}, sy[4] = {0, 0, 10, 10};
    EXPECT_EQ(point_in_polygon_tol(4, sx, sy, 5, 5, 0.01), 1);
    EXPECT_EQ(point_in_polygon_tol(4, sx, sy, 10.005, 5, 0.01), 2);
    EXPECT_EQ(point_in_polygon_tol(4, sx, sy, 10.02, 5, 0.01), 0);
    // Concave; the upward ray from (5, 2) passes through the reflex vertex (5, 5), where two edges
    // running the same way meet: it is counted once.
    const double cx[5] = {0, 10, 10, 5, 0}, cy[5] = {0, 0, 10, 5, 10};
    EXPECT_EQ(point_in_polygon_tol(5, cx, cy, 5.0, 2.0, 1e-6), 1);
    EXPECT_EQ(point_in_polygon_tol(5, cx, cy, 5.0, 8.0, 1e-6), 0);
}

TEST(cut_geometry, design_cut_axes_follow_its_end_points)
{
    struct row {
        double end[3];
        double axis_1[3], axis_2[3], axis_3[3];
    };
    const double s = std::sqrt(0.5);
    const row rows[] = {
        {{120, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 0, 120}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{120, 0, 120}, {s, 0, s}, {s, 0, -s}, {0, 1, 0}},
    };
    for (const row& r : rows) {
        design_cut cut;
        init_design_cut(&cut);
        cut.end_2[0] = r.end[0];
        cut.end_2[2] = r.end[2];
        cut.top.as = 5.0;
        cut.designed = 1;
        cut.state_bits = 1 | 2 | 4 | 8;
        reset_design_cut(&cut);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(cut.axis_1[i], r.axis_1[i], 1e-12);
            EXPECT_NEAR(cut.axis_2[i], r.axis_2[i], 1e-12);
            EXPECT_NEAR(cut.axis_3[i], r.axis_3[i], 1e-12);
            EXPECT_EQ(cut.plane_normal[i], cut.axis_2[i]);
        }
        EXPECT_NEAR(cut.plane_constant, 0.0, 1e-12);
        EXPECT_EQ(cut.designed, 0);
        EXPECT_EQ(cut.state_bits, 8);
        EXPECT_EQ(cut.top.as, 0.0);
        EXPECT_EQ(cut.top.bar_count, -1);
        EXPECT_EQ(cut.bottom.bar_size, -1);
    }
}

class design_cut_lists : public fnd_state_test {
protected:
    void TearDown() override
    {
        free_design_cuts.clear();
        fnd_strip_cuts[0].clear();
        fnd_state_test::TearDown();
    }
};

TEST_F(design_cut_lists, deleting_outside_the_list_changes_nothing)
{
    for (const char* label : {"X1", "X2", "X3"}) {
        design_cut cut;
        init_design_cut(&cut);
        std::snprintf(cut.label, sizeof cut.label, "%s", label);
        free_design_cuts.push_back(cut);
    }
    delete_design_cut(3);
    delete_design_cut(-2);
    ASSERT_EQ(free_design_cuts.size(), 3u);
    delete_design_cut(0);
    ASSERT_EQ(free_design_cuts.size(), 2u);
    EXPECT_STREQ(free_design_cuts[0].label, "X2");
    delete_design_cut(-1);
    EXPECT_TRUE(free_design_cuts.empty());
    delete_design_cut(0);  // an empty list
}

TEST_F(design_cut_lists, a_strip_reset_clears_its_cuts_and_its_results)
{
    fnd_strip_count = 1;
    fnd_strip_designs[0].designed = 1;
    fnd_strip_designs[0].top.bar_size = 3;
    fnd_strip_designs[0].top.spacing = 12;
    reset_strip_design_cuts(0);  // no cuts: the results are reset all the same
    EXPECT_EQ(fnd_strip_designs[0].designed, 0);
    EXPECT_EQ(fnd_strip_designs[0].top.bar_size, -1);
    EXPECT_EQ(fnd_strip_designs[0].bottom.bar_size, -1);
    EXPECT_EQ(fnd_strip_designs[0].top.spacing, 0.0);
    design_cut cut;
    init_design_cut(&cut);
    cut.end_2[0] = 10;
    cut.designed = 1;
    fnd_strip_cuts[0].push_back(cut);
    reset_strip_design_cuts(0);
    EXPECT_EQ(fnd_strip_cuts[0][0].designed, 0);
    EXPECT_NEAR(fnd_strip_cuts[0][0].axis_1[0], 1.0, 1e-12);
}

}  // namespace
