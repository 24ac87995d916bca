// Forces summed across a cutting plane, checked against statics by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "results/cut_line_forces.h"

namespace {

// The horizontal plane y = 0 with axes 1 = x, 2 = y (normal), 3 = z.
design_cut level_cut()
{
    design_cut cut{};
    cut.axis_1[0] = 1.0;
    cut.axis_2[1] = 1.0;
    cut.axis_3[2] = 1.0;
    cut.plane_constant = 0.0;
    return cut;
}

// A column along y at plan (x, z) with constant axial force and moment about local z growing
// linearly over its sections. Local axes: x up, y = -X, z = Z.
cut_line_member column(double x, double z, double axial, std::vector<double> moments)
{
    cut_line_member m{};
    m.a[0] = m.b[0] = x;
    m.a[2] = m.b[2] = z;
    m.a[1] = -50.0;
    m.b[1] = 50.0;
    m.x[1] = 1.0;
    m.y[0] = -1.0;
    m.z[2] = 1.0;
    m.area = 10.0;
    for (double moment : moments)
        m.sections.push_back({axial, 0.0, 0.0, 0.0, 0.0, moment});
    return m;
}

}  // namespace

TEST(cut_line_forces, section_results_are_taken_between_the_neighbouring_sections)
{
    struct row {
        double t;
        int32_t count, i, j;
        double fraction;
    };
    const row rows[] = {{0.6, 5, 2, 3, 0.4}, {0.0, 5, 0, 0, 0.0}, {1.0, 5, 4, 4, 0.0}, {0.5, 3, 1, 1, 0.0},
                        {0.7, 1, 0, 0, 0.0}};
    for (const row& r : rows) {
        int32_t i, j;
        double f;
        member_section_span(r.t, r.count, &i, &j, &f);
        EXPECT_EQ(i, r.i) << r.t;
        EXPECT_EQ(j, r.j) << r.t;
        EXPECT_NEAR(f, r.fraction, 1e-12) << r.t;
    }
}

TEST(cut_line_forces, a_column_gives_up_its_axial_force_and_interpolated_moment)
{
    // Axes reversed to face the part below: F = -(P x') with x' = -y, so F = (0, P, 0); the moment
    // about local z at mid-height is 5 and turns with z' = -Z to (0, 0, 5).
    const cut_line_resultant r = sum_cut_line_forces(level_cut(), {column(0, 0, 10.0, {0.0, 5.0, 10.0})}, {});
    ASSERT_EQ(r.found, 1);
    EXPECT_NEAR(r.forces[0], 0.0, 1e-12);
    EXPECT_NEAR(r.forces[1], 10.0, 1e-12);
    EXPECT_NEAR(r.moments[2], 5.0, 1e-12);
}

TEST(cut_line_forces, two_columns_in_opposite_axial_force_give_the_couple_about_their_centroid)
{
    // P = 10 at x = -10 and -10 at x = +10: no net force, a couple of P d = 10 x 20 = 200.
    const cut_line_resultant r =
        sum_cut_line_forces(level_cut(), {column(-10, 0, 10.0, {0, 0}), column(10, 0, -10.0, {0, 0})}, {});
    ASSERT_EQ(r.found, 1);
    EXPECT_NEAR(r.centroid[0], 0.0, 1e-12);
    EXPECT_NEAR(r.forces[1], 0.0, 1e-12);
    EXPECT_NEAR(std::fabs(r.moments[2]), 200.0, 1e-9);
    design_cut cut = level_cut();
    store_cut_line_resultant(cut, r);
    EXPECT_EQ(cut.force_envelope[0][0], 0.0);  // F along axis 2, against a start of 0
}

TEST(cut_line_forces, a_member_in_the_plane_or_nothing_cut_gives_nothing)
{
    cut_line_member lying = column(0, 0, 10.0, {1.0, 1.0});
    lying.a[1] = lying.b[1] = 0.0;
    lying.b[0] = 100.0;
    const cut_line_resultant r = sum_cut_line_forces(level_cut(), {lying}, {});
    EXPECT_EQ(r.found, 0);
    EXPECT_EQ(r.forces[1], 0.0);
    EXPECT_EQ(sum_cut_line_forces(level_cut(), {}, {}).found, 0);
}

TEST(cut_line_forces, plate_corners_just_above_the_plane_count_on_the_negative_side)
{
    // A wall plate in the x-y plane, its upper corners at height h, each with a force of 1 along x.
    struct row {
        double h;
        double f1;
    };
    const row rows[] = {{0.003, 0.0}, {0.005, 0.0}, {0.006, -2.0}, {10.0, -2.0}};
    for (const row& r : rows) {
        cut_line_plate p{};
        p.corner_count = 4;
        const double corners[4][3] = {{0, -10, 0}, {10, -10, 0}, {10, r.h, 0}, {0, r.h, 0}};
        for (int32_t k = 0; k < 4; ++k)
            for (int32_t i = 0; i < 3; ++i)
                p.corners[k][i] = corners[k][i];
        p.forces[2][0] = p.forces[3][0] = 1.0;
        const cut_line_resultant res = sum_cut_line_forces(level_cut(), {}, {p});
        EXPECT_NEAR(res.forces[0], r.f1, 1e-12) << r.h;
    }
}
