#include "test_fnd_boundary_fixture.h"

#include "analysis/fnd_dof.h"
#include "analysis/fnd_point_loads.h"
#include "analysis/fnd_point_loads_geometry.h"
#include "analysis/frame_solution_state.h"
#include "core/warning_log.h"
#include "settings/global_params.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Bilinear shape functions on corners 1..4 at natural (1,1), (-1,1), (-1,-1), (1,-1).
double shape(int32_t k, double xi, double eta)
{
    const double s[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    return (1 + s[k][0] * xi) * (1 + s[k][1] * eta) / 4;
}

TEST(SolveQuadratic, roots_in_documented_order)
{
    struct row {
        double a, b, c;
        int32_t count;
        double first, second;
    };
    const row cases[] = {
        {1, 0, -4, 2, 2, -2},   // t^2 = 4
        {0, 2, -4, 1, 2, 0},    // linear: 2t = 4
        {1, -2, 1, 1, 1, 0},    // (t-1)^2, double root
        {1, 2, 5, 0, 0, 0},     // discriminant -16
        {2, -2, -12, 2, 3, -2}, // 2(t-3)(t+2)
        {0, 0, 3, 0, 0, 0},     // no unknown left: no root
    };
    for (const row& r : cases) {
        double roots[2] = {};
        ASSERT_EQ(solve_quadratic(r.a, r.b, r.c, roots), r.count) << r.a << " " << r.b << " " << r.c;
        if (r.count >= 1) {
            EXPECT_DOUBLE_EQ(roots[0], r.first);
        }
        if (r.count == 2) {
            EXPECT_DOUBLE_EQ(roots[1], r.second);
        }
    }
}

// A distorted quadrilateral (no two sides parallel), corners 1..4 at (3,2), (0,3), (0,0), (2,0).
const double quad_u[4] = {3, 0, 0, 2};
const double quad_v[4] = {2, 3, 0, 0};

TEST(InverseBilinearShares, corners_reproduce_themselves_and_shares_sum_to_the_force)
{
    for (int32_t k = 0; k < 4; ++k) {
        double shares[4];
        inverse_bilinear_shares(0, quad_u, quad_v, quad_u[k], quad_v[k], 5.0, shares);
        for (int32_t m = 0; m < 4; ++m)
            EXPECT_NEAR(shares[m], m == k ? 5.0 : 0.0, 1e-9) << "corner " << k << " share " << m;
    }
    const double points[][2] = {{1.0, 1.0}, {0.2, 2.5}, {2.4, 1.1}, {0.5, 0.1}};
    for (const auto& p : points) {
        double shares[4];
        inverse_bilinear_shares(0, quad_u, quad_v, p[0], p[1], 7.0, shares);
        EXPECT_NEAR(shares[0] + shares[1] + shares[2] + shares[3], 7.0, 1e-9);
        // The shares, used as weights, put the force back at its point (bilinear reproduces x, y).
        double u = 0, v = 0;
        for (int32_t k = 0; k < 4; ++k) {
            u += shares[k] / 7.0 * quad_u[k];
            v += shares[k] / 7.0 * quad_v[k];
        }
        EXPECT_NEAR(u, p[0], 1e-9);
        EXPECT_NEAR(v, p[1], 1e-9);
    }
}

TEST(InverseBilinearShares, distorted_quad_finds_natural_coordinates)
{
    // Forward map by hand: a0 = 1.25, a_xi = 1.25, a_eta = 0.25, a_xieta = 0.25;
    // b0 = 1.25, b_xi = -0.25, b_eta = 1.25, b_xieta = -0.25. At (xi, eta) = (0.5, -0.25):
    // u = 1.25 + 0.625 - 0.0625 - 0.03125 = 1.78125, v = 1.25 - 0.125 - 0.3125 + 0.03125 = 0.84375.
    double shares[4];
    inverse_bilinear_shares(0, quad_u, quad_v, 1.78125, 0.84375, 1.0, shares);
    EXPECT_NEAR(shares[0], 0.28125, 1e-9);  // (1.5)(0.75)/4
    EXPECT_NEAR(shares[1], 0.09375, 1e-9);  // (0.5)(0.75)/4
    EXPECT_NEAR(shares[2], 0.15625, 1e-9);  // (0.5)(1.25)/4
    EXPECT_NEAR(shares[3], 0.46875, 1e-9);  // (1.5)(1.25)/4
    for (int32_t k = 0; k < 4; ++k)
        EXPECT_NEAR(shares[k], shape(k, 0.5, -0.25), 1e-9);
}

TEST(InverseBilinearShares, triangle_centroid_splits_in_thirds)
{
    // Triangle I (0,2), K (0,0), J (2,0) taken as I, I, K, J; linear shape functions give 1/3 at
    // the centroid (2/3, 2/3) and nothing to the repeated first entry.
    const double u[4] = {0, 0, 0, 2};
    const double v[4] = {2, 2, 0, 0};
    double shares[4];
    inverse_bilinear_shares(1, u, v, 2.0 / 3.0, 2.0 / 3.0, 3.0, shares);
    EXPECT_EQ(shares[0], 0.0);
    EXPECT_NEAR(shares[1], 1.0, 1e-9);
    EXPECT_NEAR(shares[2], 1.0, 1e-9);
    EXPECT_NEAR(shares[3], 1.0, 1e-9);
}

class PointLoads : public fnd_boundary_test {
protected:
    int32_t dofs[32][6] = {};
    std::vector<double> loads;
    double saved_merge_tolerance = 0;
    double saved_fnd_merge_tolerance = 0;

    void SetUp() override
    {
        fnd_boundary_test::SetUp();
        saved_merge_tolerance = global_params.merge_tolerance;
        saved_fnd_merge_tolerance = global_params.fnd_merge_tolerance;
        init_fnd_load_combination(&fnd_LC_data[0]);
        fnd_LC_data[0].categories[0] = 2;
        fnd_LC_data[0].factors[0] = 1.5;
        fnd_LC_count = 1;
        current_combination = 0;
        clear_all_warning_logs();
    }
    void TearDown() override
    {
        fnd_nodedof = nullptr;
        fnd_num_equations = 0;
        global_params.merge_tolerance = saved_merge_tolerance;
        global_params.fnd_merge_tolerance = saved_fnd_merge_tolerance;
        clear_all_warning_logs();
        fnd_boundary_test::TearDown();
    }
    // Every direction of every point free: equation 6 (n - 1) + d + 1.
    void number_all()
    {
        for (int32_t n = 0; n < fnd_point_count; ++n)
            for (int32_t d = 0; d < 6; ++d)
                dofs[n][d] = 6 * n + d + 1;
        fnd_nodedof = dofs;
        fnd_num_equations = 6 * fnd_point_count;
    }
    void load(int32_t point, int32_t direction, double magnitude, int32_t category = 2)
    {
        add_fnd_point_load(category, point, direction, magnitude);
    }
    void run()
    {
        number_all();
        loads.assign((size_t)fnd_num_equations + 100, 0.0);
        calc_point_loads_into(loads.data());
    }
    double at(int32_t point, int32_t direction) const { return loads[6 * (point - 1) + direction]; }
    double total() const
    {
        double sum = 0;
        for (double v : loads)
            sum += v;
        return sum;
    }
};

TEST_F(PointLoads, centre_of_parallelogram_plate_gives_each_corner_a_quarter)
{
    const int32_t a = point(0, 0), b = point(4, 0), c = point(6, 3), d = point(2, 3);
    const int32_t centre = point(3, 1.5);
    plate(a, b, c, d);
    load(centre, 'Y', 8.0);  // times factor 1.5 = 12 down
    run();
    for (int32_t corner : {a, b, c, d})
        EXPECT_NEAR(at(corner, 1), -3.0, 1e-9) << corner;
    EXPECT_EQ(at(centre, 1), 0.0);
    EXPECT_NEAR(total(), -12.0, 1e-9);
}

TEST_F(PointLoads, load_on_a_corner_goes_to_that_point_only)
{
    const int32_t a = point(0, 0), b = point(4, 0), c = point(4, 4), d = point(0, 4);
    plate(a, b, c, d);
    load(c, 'Y', 2.0);
    run();
    EXPECT_DOUBLE_EQ(at(c, 1), -3.0);
    EXPECT_DOUBLE_EQ(total(), -3.0);
}

TEST_F(PointLoads, categories_outside_the_combination_add_nothing)
{
    const int32_t a = point(0, 0), b = point(4, 0), c = point(4, 4), d = point(0, 4);
    plate(a, b, c, d);
    load(c, 'Y', 2.0, 3);
    run();
    EXPECT_EQ(total(), 0.0);
}

TEST_F(PointLoads, horizontal_load_under_pedestal_adds_its_moment)
{
    // X 10 (x1.5 = 15) at a slab point under a 24 high pedestal, slab 12 thick: lever 24 + 6,
    // rotation about Z gets -15 x 30; Z 2 (x1.5 = 3) gets +3 x 30 about X.
    fnd_slab& s = slab(-1, -1, 5, 5);
    s.thickness = 12;
    const int32_t a = point(0, 0), b = point(4, 0), c = point(4, 4), d = point(0, 4);
    plate(a, b, c, d);
    fnd_pedestal& ped = fnd_pedestals[fnd_pedestal_count++];
    init_fnd_pedestal(&ped);
    ped.point = c;
    ped.height = 24;
    load(c, 'X', 10.0);
    load(c, 'Z', 2.0);
    load(b, 'X', 10.0);  // no pedestal: no moment
    run();
    EXPECT_DOUBLE_EQ(at(c, 0), 15.0);
    EXPECT_DOUBLE_EQ(at(c, 5), -450.0);
    EXPECT_DOUBLE_EQ(at(c, 2), 3.0);
    EXPECT_DOUBLE_EQ(at(c, 3), 90.0);
    EXPECT_DOUBLE_EQ(at(b, 0), 15.0);
    EXPECT_EQ(at(b, 5), 0.0);
}

TEST_F(PointLoads, footing_lever_and_dropped_equations)
{
    // Footing 12 to 18 thick with a 6 high pedestal: lever 30/4 + 6 = 13.5.
    init_footing(&fnd_footing_defs[0]);
    fnd_footing_defs[0].min_thickness = 12;
    fnd_footing_defs[0].max_thickness = 18;
    fnd_footing_defs[0].ped_height = 6;
    fnd_footing_def_count = 1;
    const int32_t p = point(10, 10);
    support(p, 0);
    load(p, 'Z', 4.0);
    run();
    EXPECT_DOUBLE_EQ(at(p, 2), 6.0);
    EXPECT_DOUBLE_EQ(at(p, 3), 6.0 * 13.5);
    // A restrained direction has no equation: the force is dropped, its moment still applied.
    loads.assign(loads.size(), 0.0);
    dofs[p - 1][2] = 0;
    calc_point_loads_into(loads.data());
    EXPECT_EQ(at(p, 2), 0.0);
    EXPECT_DOUBLE_EQ(at(p, 3), 6.0 * 13.5);
}

TEST_F(PointLoads, beam_point_and_lever_rule_between_beam_points)
{
    const int32_t a = point(0, 0), b = point(8, 0);
    beam(a, b);
    const int32_t on = point(6, 10);
    beam(point(0, 10), point(8, 10));
    load(on, 'Y', 2.0);
    // A point within 0.001 of the beam but beyond the merge tolerance is not listed on it: split
    // by the lever rule, a quarter of the way from a gives a three quarters.
    global_params.merge_tolerance = 1e-5;
    global_params.fnd_merge_tolerance = 1e-5;  // the foundation program's own
    const int32_t near = point(2, 0.0005);
    load(near, 'Y', 4.0);  // 6 after the factor
    run();
    EXPECT_DOUBLE_EQ(at(on, 1), -3.0);
    EXPECT_NEAR(at(a, 1), -4.5, 1e-6);
    EXPECT_NEAR(at(b, 1), -1.5, 1e-6);
    EXPECT_EQ(at(near, 1), 0.0);
}

TEST_F(PointLoads, load_on_nothing_is_warned_with_its_point)
{
    const int32_t a = point(0, 0), b = point(4, 0), c = point(4, 4), d = point(0, 4);
    plate(a, b, c, d);
    const int32_t off = point(10, 10);
    std::memcpy(fnd_points[off - 1].label, "P9   ", 5);
    const int32_t pile = point(20, 20);
    fnd_pile_def_count = 1;
    support(pile, fnd_footing_def_count);  // a pile: carries no point load
    load(off, 'Y', 1.0);
    load(pile, 'Y', 1.0);
    run();
    EXPECT_EQ(total(), 0.0);
    const warning_list& log = current_warning_log();
    ASSERT_EQ(log.count, 2);
    EXPECT_NE(std::string(log.entries[0]).find("Point load 1 at point P9 "), std::string::npos);
    EXPECT_NE(std::string(log.entries[1]).find("Point load 2"), std::string::npos);
}

}  // namespace
