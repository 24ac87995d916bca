// Self weight of beams, pedestals and pile caps against hand calculations. Kip-inch units.
#include "test_fnd_boundary_fixture.h"

#include "analysis/fnd_dof.h"
#include "analysis/fnd_point_loads.h"
#include "analysis/fnd_self_weight.h"
#include "model/material_tables.h"
#include "sparse_solver/plate_self_weight.h"
#include "settings/global_params.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double concrete = 0.15 / 1728.0;  // 150 pcf in kip per cubic inch

class SelfWeight : public fnd_boundary_test {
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
        init_concrete_material(&mat_conc_data[0]);
        mat_conc_data[0].weight_density = concrete;
        mat_conc_count = 1;
        gravity_factors[0] = gravity_factors[2] = 0;
        gravity_factors[1] = -1.5;
    }
    void TearDown() override
    {
        fnd_nodedof = nullptr;
        fnd_num_equations = 0;
        load_vector = nullptr;
        gravity_factors[0] = gravity_factors[1] = gravity_factors[2] = 0;
        global_params.merge_tolerance = saved_merge_tolerance;
        global_params.fnd_merge_tolerance = saved_fnd_merge_tolerance;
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
        loads.assign((size_t)fnd_num_equations + 100, 0.0);
        load_vector = loads.data();
    }
    void concrete_beam(int32_t a, int32_t b, const char* shape)
    {
        beam(a, b);
        fnd_beam& row = fnd_beams[fnd_beam_count - 1];
        std::snprintf(row.shape, sizeof row.shape, "%-32s", shape);
        std::snprintf(row.label, sizeof row.label, "%-32s", "B1");
    }
    fnd_pedestal& pedestal(int32_t at, const char* shape, double height)
    {
        fnd_pedestal& p = fnd_pedestals[fnd_pedestal_count++];
        init_fnd_pedestal(&p);
        p.point = at;
        p.material = 0;
        std::snprintf(p.shape, sizeof p.shape, "%-32s", shape);
        p.height = height;
        return p;
    }
    double at(int32_t point, int32_t direction) const { return loads[6 * (point - 1) + direction]; }
    double total(int32_t direction) const
    {
        double sum = 0;
        for (int32_t n = 1; n <= fnd_point_count; ++n)
            sum += at(n, direction);
        return sum;
    }
};

TEST_F(SelfWeight, BeamWeightReachesEachSegmentsEnds)
{
    // A 12 x 24 beam (288 in^2) 120 long along X with a point 40 from its start, laid out in
    // both directions: w = 288 x 0.15/1728 = 0.025 kip/in, times -1.5. Each segment of length L
    // puts q L / 2 on each end and q L^2 / 12 about Z (positive at the low-X end for a load
    // along -Y: M = q L^2/12 with q = -0.0375).
    const double q = -1.5 * 288 * concrete;
    for (bool reversed : {false, true}) {
        restore_fnd_startup_state();
        SetUp();
        const int32_t a = point(0, 0), m = point(0, 40), b = point(0, 120);
        concrete_beam(reversed ? b : a, reversed ? a : b, "CRECT12X24");
        number_all();
        beam_self_weight_loads();
        ASSERT_EQ(error_id, 0);
        EXPECT_NEAR(total(1), q * 120, 1e-12);
        EXPECT_NEAR(at(a, 1), q * 40 / 2, 1e-12) << reversed;
        EXPECT_NEAR(at(m, 1), q * (40 + 80) / 2, 1e-12) << reversed;
        EXPECT_NEAR(at(b, 1), q * 80 / 2, 1e-12) << reversed;
        EXPECT_NEAR(at(a, 5), q * 40 * 40 / 12, 1e-10) << reversed;
        EXPECT_NEAR(at(m, 5), -q * 40 * 40 / 12 + q * 80 * 80 / 12, 1e-10) << reversed;
        EXPECT_NEAR(at(b, 5), -q * 80 * 80 / 12, 1e-10) << reversed;
        for (int32_t n : {a, m, b})
            for (int32_t d : {0, 2, 3, 4})
                EXPECT_NEAR(at(n, d), 0, 1e-12) << n << " " << d;
    }
}

TEST_F(SelfWeight, BeamAlongZTurnsAboutX)
{
    // Along +Z a downward load bends about X: the start end gets -q L^2 / 12 about X.
    const double q = -1.5 * 144 * concrete;
    const int32_t a = point(0, 0), b = point(96, 0);
    concrete_beam(a, b, "CRECT12X12");
    number_all();
    beam_self_weight_loads();
    EXPECT_NEAR(at(a, 1), q * 48, 1e-12);
    EXPECT_NEAR(at(b, 1), q * 48, 1e-12);
    EXPECT_NEAR(at(a, 3), -q * 96 * 96 / 12, 1e-10);
    EXPECT_NEAR(at(b, 3), q * 96 * 96 / 12, 1e-10);
    EXPECT_NEAR(at(a, 5), 0, 1e-12);
}

TEST(BeamSegmentWeightActions, AnyAxesGiveTheSameGlobalActions)
{
    // Local y up, or local z up (the load then bends the x-z plane): the global end actions of
    // q = -2 over L = 10 are the same, -10 per end and -/+ 16.67 about Z.
    const double up_y[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const double up_z[3][3] = {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}};
    for (const auto* axes : {up_y, up_z}) {
        double g[12];
        ASSERT_TRUE(beam_segment_weight_actions(axes, 10, -2, 0, g));
        EXPECT_NEAR(g[1], -10, 1e-12);
        EXPECT_NEAR(g[7], -10, 1e-12);
        EXPECT_NEAR(g[5], -2 * 100 / 12.0, 1e-10);
        EXPECT_NEAR(g[11], 2 * 100 / 12.0, 1e-10);
        EXPECT_NEAR(g[3] + g[4] + g[9] + g[10], 0, 1e-12);
    }
    // A load along the member goes half to each end.
    const double vertical[3][3] = {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
    double g[12];
    ASSERT_TRUE(beam_segment_weight_actions(vertical, 10, -2, 0, g));
    EXPECT_NEAR(g[1], -10, 1e-12);
    EXPECT_NEAR(g[7], -10, 1e-12);
}

TEST(BeamSegmentWeightActions, ReleasesMirrorOrRefuse)
{
    const double axes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // I end free in both planes (shear and moment released): a cantilever from J takes the
    // whole load, q L = -20, and q L^2 / 2 = -100 about Z... with the sign of its J end: +100.
    const int32_t i_free = (1 << 1) | (1 << 5) | (1 << 2) | (1 << 4);
    double g[12];
    ASSERT_TRUE(beam_segment_weight_actions(axes, 10, -2, i_free, g));
    EXPECT_NEAR(g[1], 0, 1e-12);
    EXPECT_NEAR(g[5], 0, 1e-12);
    EXPECT_NEAR(g[7], -20, 1e-12);
    EXPECT_NEAR(g[11], 100, 1e-10);
    // Every freedom released at both ends: no fixed-end actions exist.
    EXPECT_FALSE(beam_segment_weight_actions(axes, 10, -2, 0xFFF, g));
    for (double v : g)
        EXPECT_EQ(v, 0);
}

TEST_F(SelfWeight, PedestalOnSlabCornerLoadsOnlyThatPoint)
{
    // 12 x 12 x 24 high: 3456 in^3 x 0.15/1728 = 0.3 kips, times -1.5.
    const int32_t a = point(0, 0), b = point(48, 0), c = point(48, 48), d = point(0, 48);
    plate(a, b, c, d);
    pedestal(c, "CRECT12X12", 24);
    number_all();
    pedestal_self_weight_loads();
    ASSERT_EQ(error_id, 0);
    EXPECT_NEAR(at(c, 1), -0.45, 1e-12);
    EXPECT_NEAR(total(1), -0.45, 1e-12);
}

TEST_F(SelfWeight, PedestalInsidePlateSplitsToCorners)
{
    // Round 12 diameter, 48 high: pi 36 x 48 x 0.15/1728 x -1.5, a quarter to each corner.
    const int32_t a = point(0, 0), b = point(48, 0), c = point(48, 48), d = point(0, 48);
    const int32_t centre = point(24, 24);
    plate(a, b, c, d);
    pedestal(centre, "CRND12", 48);
    number_all();
    pedestal_self_weight_loads();
    const double w = -1.5 * M_PI * 36 * 48 * concrete;
    for (int32_t corner : {a, b, c, d})
        EXPECT_NEAR(at(corner, 1), w / 4, 1e-12);
    EXPECT_NEAR(at(centre, 1), 0, 1e-12);
}

TEST_F(SelfWeight, PedestalOnBeamPointOrSplitByLeverRule)
{
    // A pedestal on a point listed on the beam loads that point. One within 0.001 of the beam
    // but beyond the merge tolerance is not listed: a quarter of the way along segment a-on, a
    // takes three quarters and `on` one quarter. One on nothing adds nothing.
    global_params.merge_tolerance = 1e-5;
    global_params.fnd_merge_tolerance = 1e-5;  // the foundation program's own
    const int32_t a = point(0, 0), b = point(0, 100), on = point(0, 60);
    const int32_t near = point(0.0005, 15), off = point(30, 30);
    concrete_beam(a, b, "None");
    pedestal(on, "CRECT12X12", 24);
    pedestal(near, "CRECT12X12", 48);
    pedestal(off, "CRECT12X12", 24);
    number_all();
    pedestal_self_weight_loads();
    EXPECT_NEAR(at(on, 1), -0.45 - 0.9 * 0.25, 1e-6);
    EXPECT_NEAR(at(a, 1), -0.9 * 0.75, 1e-6);
    EXPECT_EQ(at(b, 1), 0);
    EXPECT_EQ(at(near, 1), 0);
    EXPECT_NEAR(total(1), -1.35, 1e-12);
}

TEST(PileCapWeight, CapPedestalAndOverburdenByHand)
{
    // 60 x 60 cap 30 thick, 18 x 18 pedestal 24 high, 150 pcf, 0.5 ksf overburden, g = -1:
    // cap 108000 in^3, pedestal 7776 in^3, overburden on 3600 - 324 in^2 at 0.5/144 ksi.
    const double q = 0.5 / 144;
    EXPECT_NEAR(pile_cap_weight(3600, 30, 18, 18, 24, concrete, q, -1),
                -(108000 * concrete + 7776 * concrete + 3276 * q), 1e-12);
    // Without a pedestal the overburden covers the whole cap.
    EXPECT_NEAR(pile_cap_weight(3600, 30, 18, 18, 0, concrete, q, -1),
                -(108000 * concrete + 3600 * q), 1e-12);
    // A cap smaller than its pedestal carries no (negative) overburden.
    EXPECT_NEAR(pile_cap_weight(100, 30, 18, 18, 24, concrete, q, -1),
                -(3000 * concrete + 7776 * concrete), 1e-12);
}

TEST_F(SelfWeight, PileCapWeightGoesToItsSupportPoint)
{
    // One footing and one pile definition come first; the cap is definition 2. Four piles of
    // 12 in at factor 3 with 15 in edges: a 66 x 66 in cap, A = 4356 in^2, 30 thick, with an
    // 18 x 18 x 24 pedestal and 0.5 ksf overburden on A - 324. g = -1.5:
    //   W = -1.5 (4356 x 30 x 0.15/1728 + 7776 x 0.15/1728 + 4032 x 0.5/144) = -39.0281 kips.
    fnd_footing_def_count = 1;
    define_four_pile_cap();
    const int32_t p = point(10, 10), other = point(50, 50);
    support(p, 2).angle = 30;  // turning the cap keeps its area
    support(other, 1);         // a pile, not a cap
    number_all();
    pile_cap_self_weight_loads();
    const double area = 66.0 * 66;
    EXPECT_NEAR(at(p, 1), -1.5 * (area * 30 * concrete + 7776 * concrete + (area - 324) * 0.5 / 144),
                1e-9);
    EXPECT_NEAR(at(p, 1), -39.028125, 1e-6);
    EXPECT_EQ(at(other, 1), 0);
}

}  // namespace
