#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "test_fnd_boundary_fixture.h"

#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_dof.h"
#include "analysis/fnd_results_recovery.h"
#include "analysis/frame_solution_state.h"
#include "core/error_state.h"
#include "core/warning_log.h"
#include "files/fnd_results_file_store.h"

namespace {

class fnd_recovery_test : public fnd_boundary_test {
protected:
    int32_t dofs[8][6] = {};

    void SetUp() override
    {
        fnd_boundary_test::SetUp();
        clear_fnd_results_store();
        clear_all_warning_logs();
        current_combination = 0;
        std::strcpy(fnd_LC_data[0].label, "DL+LL   ");
        spring_iteration_state = 0;
        fnd_applied_load_known = 0;
        fnd_comp_deflect_results.clear();
    }
    void TearDown() override
    {
        fnd_nodedof = nullptr;  // points at the fixture's own array
        fnd_num_equations = 0;
        fnd_applied_load_known = 0;
        clear_all_warning_logs();
        clear_fnd_results_store();
        fnd_boundary_test::TearDown();
    }
    // Gives every direction of points 1 .. count equations 6(p-1)+1 .. 6p.
    void number_all(int32_t count)
    {
        for (int32_t p = 0; p < count; ++p)
            for (int32_t k = 0; k < 6; ++k)
                dofs[p][k] = 6 * p + k + 1;
        fnd_nodedof = dofs;
        fnd_num_equations = 6 * count;
    }
    boundary_record& vertical(int32_t number, int32_t code, double spring)
    {
        boundary_record& b = fnd_boundary_codes[fnd_boundary_record_count++];
        init_boundary_record(&b);
        b.joint = number;
        b.codes[1] = code;
        b.springs[1] = spring;
        return b;
    }
    const fnd_combination_results& lc() const { return fnd_results.combinations.at(0); }
    int32_t warnings() const { return current_warning_log().count; }
    std::string warning(int32_t i) const { return current_warning_log().entries[i]; }
};

TEST_F(fnd_recovery_test, DeflectionsAndSpringReactionsAreKTimesW)
{
    point(0, 0);
    point(10, 0);
    number_all(2);
    vertical(1, boundary_spring, 50.0);
    vertical(2, boundary_reaction, 0.0);
    std::vector<double> u(12, 0.0);
    u[1] = -0.02;      // point 1 down
    u[3] = 0.001;      // a rotation passes through unchanged
    u[7] = -3.0e-20;   // the rigid support's tiny movement
    recover_fnd_results(u.data());
    ASSERT_EQ(error_id, 0);
    EXPECT_DOUBLE_EQ(lc().deflections[0].values[1], -0.02);
    EXPECT_DOUBLE_EQ(lc().deflections[0].values[3], 0.001);
    EXPECT_EQ(lc().deflections[1].header.item, 1);
    ASSERT_EQ(lc().reactions.size(), 3u);
    // R = -k w: 50 x 0.02 = 1.0 up; rigid: 1e20 x 3e-20 = 3.0 up; total 4.0
    EXPECT_EQ(lc().reactions[0].item, 1);
    EXPECT_DOUBLE_EQ(lc().reactions[0].values[1], 1.0);
    EXPECT_DOUBLE_EQ(lc().reactions[1].values[1], 3.0);
    EXPECT_EQ(lc().reactions[2].item, reaction_total_number);
    EXPECT_DOUBLE_EQ(lc().reactions[2].values[1], 4.0);
    EXPECT_EQ(fnd_results.nreact, 3);
}

TEST_F(fnd_recovery_test, UnitFactorsConvertDeflectionsAndReactions)
{
    point(0, 0);
    number_all(1);
    vertical(1, boundary_spring, 2.0);  // 2 k/in per spring unit below
    length_unit_factor = 12.0;                       // feet
    units_factors[factor_slot_trans_springs] = 12.0;  // one spring unit = 12 k/in
    units_factors[factor_slot_forces] = 2.0;         // force unit = 2 kips
    std::vector<double> u(6, 0.0);
    u[1] = -0.6;  // inches
    recover_fnd_results(u.data());
    // w = 0.6 in / 12 = 0.05 ft; R = 0.6 in x 2 x 12 k/in = 14.4 kips = 7.2 force units
    EXPECT_DOUBLE_EQ(lc().deflections[0].values[1], -0.05);
    EXPECT_DOUBLE_EQ(lc().reactions[0].values[1], 7.2);
}

TEST_F(fnd_recovery_test, CompressionOnlySpringInTensionIsSwitchedOff)
{
    point(0, 0);
    point(10, 0);
    number_all(2);
    vertical(1, boundary_compression_spring, 100.0);
    vertical(2, boundary_compression_spring, 100.0);
    std::vector<double> u(12, 0.0);
    u[1] = 0.01;    // uplift: the spring carries nothing and has changed state
    u[7] = -0.01;   // bearing: R = 100 x 0.01 = 1.0
    spring_iteration_state = 1;
    stiffness_factor_valid = 1;
    recover_fnd_results(u.data());
    EXPECT_DOUBLE_EQ(lc().reactions[0].values[1], 0.0);
    EXPECT_DOUBLE_EQ(lc().reactions[1].values[1], 1.0);
    EXPECT_EQ(spring_iteration_state, 2);
    EXPECT_EQ(stiffness_factor_valid, 0);
    ASSERT_EQ(fnd_comp_deflect_results.size(), 2u);
    EXPECT_DOUBLE_EQ(fnd_comp_deflect_results[0].values[1], 0.01);

    // Second cycle: the same signs again means converged.
    recover_fnd_results(u.data());
    EXPECT_EQ(spring_iteration_state, 0);
}

TEST_F(fnd_recovery_test, LaterCyclesCountOnlySignChangesAboveTheThreshold)
{
    point(0, 0);
    number_all(1);
    vertical(1, boundary_tension_spring, 10.0);
    struct { double before, now; int32_t state; } cases[] = {
        {0.01, -0.01, 2},     // clear sign change
        {1.0e-9, -0.01, 0},   // previous value within the threshold
        {0.01, -1.0e-9, 0},   // new value within the threshold
        {-0.01, -0.02, 0},    // same sign
    };
    for (const auto& c : cases) {
        fnd_comp_deflect_results.assign(1, force_result{});
        fnd_comp_deflect_results[0].values[1] = c.before;
        spring_iteration_state = 2;
        std::vector<double> u(6, 0.0);
        u[1] = c.now;
        recover_fnd_results(u.data());
        EXPECT_EQ(spring_iteration_state, c.state) << c.before << " -> " << c.now;
    }
}

TEST_F(fnd_recovery_test, PileUsesItsDefinitionStiffnessVertically)
{
    point(0, 0);
    number_all(1);
    fnd_pile_def_count = 1;
    init_pile(&fnd_pile_defs[0]);
    fnd_pile_defs[0].comp_stiffness = 300.0;
    boundary_record& b = vertical(1, boundary_compression_spring, 1.0);
    b.footing = fnd_footing_def_count;  // the first pile
    std::vector<double> u(6, 0.0);
    u[1] = -0.01;
    recover_fnd_results(u.data());
    EXPECT_DOUBLE_EQ(lc().reactions[0].values[1], 3.0);  // 300 x 0.01
}

TEST_F(fnd_recovery_test, InstabilityThresholds)
{
    struct { int32_t direction; double value; double length; bool unstable; } cases[] = {
        {1, 100001.0, 1.0, true},
        {1, 99999.0, 1.0, false},
        {1, 9000.0 * 12.0, 12.0, true},   // 9,000 ft = 108,000 in
        {3, 100001.0, 1.0, true},
        {5, -100001.0, 1.0, true},
        {4, 1.0e6, 1.0, false},          // rotation about the vertical is not tested
        {0, 1.0e6, 1.0, false},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        length_unit_factor = c.length;
        point(3, 4);
        point(7, 8);
        number_all(2);
        vertical(2, boundary_spring, 1.0);
        std::vector<double> u(12, 0.0);
        u[6 + c.direction] = c.value;
        recover_fnd_results(u.data());
        EXPECT_EQ(error_id == instability_error, c.unstable) << c.direction << " " << c.value;
        if (c.unstable) {
            EXPECT_TRUE(lc().reactions.empty());
            ASSERT_EQ(warnings(), 1);
            EXPECT_EQ(warning(0).rfind("DL+LL: Instabilities detected at or around (Z= 7", 0), 0u) << warning(0);
            EXPECT_NE(warning(0).find("X= 8"), std::string::npos);
            EXPECT_STREQ(error_args.first, "DL+LL");
        }
        error_id = 0;
    }
}

TEST_F(fnd_recovery_test, PointInsidePlateTakesInverseDistanceMean)
{
    const int32_t a = point(0, 0), b = point(1, 0), c = point(1, 1), d = point(0, 1);
    plate(a, b, c, d);
    const int32_t centre = point(0.5, 0.5);
    const int32_t off = point(0.25, 0.25);
    const int32_t outside = point(2, 2);
    fnd_pedestal_count = 3;
    fnd_pedestals[0].point = centre;
    fnd_pedestals[1].point = off;
    fnd_pedestals[2].point = outside;
    number_all(4);  // only the plate corners have equations
    std::vector<double> u(24, 0.0);
    const double w[4] = {-1.0, -2.0, -3.0, -4.0};
    for (int32_t i = 0; i < 4; ++i)
        u[6 * i + 1] = w[i];
    recover_fnd_results(u.data());
    ASSERT_EQ(error_id, 0);
    // Equal distances: the plain mean (-1-2-3-4)/4
    EXPECT_DOUBLE_EQ(lc().deflections[centre - 1].values[1], -2.5);
    // Sum(w_i/d_i)/Sum(1/d_i), d = |(0.25,0.25) - corner|
    const double da = std::sqrt(0.125), db = std::sqrt(0.625), dc = std::sqrt(1.125), dd = db;
    const double expect = (w[0] / da + w[1] / db + w[2] / dc + w[3] / dd) / (1 / da + 1 / db + 1 / dc + 1 / dd);
    EXPECT_NEAR(lc().deflections[off - 1].values[1], expect, 1e-12);
    EXPECT_DOUBLE_EQ(lc().deflections[outside - 1].values[1], 0.0);
}

TEST_F(fnd_recovery_test, TotalSkipsTheNoValueMarker)
{
    point(0, 0);
    point(1, 0);
    number_all(2);
    vertical(1, boundary_spring, 1.0);
    vertical(2, boundary_spring, 1.0);
    std::vector<double> u(12, 0.0);
    u[1] = -no_reaction_value;  // R = 1.234e-10, the marker itself
    u[7] = -2.0;
    recover_fnd_results(u.data());
    EXPECT_DOUBLE_EQ(lc().reactions[0].values[1], no_reaction_value);
    EXPECT_DOUBLE_EQ(lc().reactions.back().values[1], 2.0);
}

TEST_F(fnd_recovery_test, LoadReactionMismatchIsWarned)
{
    point(0, 0);
    number_all(1);
    vertical(1, boundary_spring, 50.0);
    std::vector<double> loads(6, 0.0);
    loads[1] = -1.0;  // 1 kip down; w = P/k = -0.02
    record_fnd_applied_load(loads.data(), static_cast<int32_t>(loads.size()));
    std::vector<double> u(6, 0.0);
    u[1] = -0.02;
    recover_fnd_results(u.data());
    EXPECT_EQ(warnings(), 0);  // R = 1 balances P = -1

    u[1] = -0.018;  // a reaction of 0.9 leaves 10 % of the load unbalanced
    recover_fnd_results(u.data());
    ASSERT_EQ(warnings(), 1);
    EXPECT_EQ(warning(0).rfind("DL+LL: The total reaction", 0), 0u) << warning(0);

    const double applied[3] = {0.0, -5.0, 0.0};
    const double roundoff[3] = {0.0, 5.0 + 1.0e-12, 0.0};
    EXPECT_EQ(check_load_reaction_balance(applied, roundoff), 0);

    // A load of 1e308 overflows the solution: infinite or undefined sums balance nothing, even
    // though they compare as "small" against an infinite scale or drop out of the maximum.
    const double huge[3] = {0.0, -1.0e308, 0.0};
    const double overflowed[3] = {0.0, HUGE_VAL, 0.0}, undefined[3] = {0.0, NAN, 0.0};
    EXPECT_EQ(check_load_reaction_balance(huge, overflowed), 1);
    EXPECT_EQ(check_load_reaction_balance(applied, undefined), 1);
    EXPECT_EQ(warnings(), 3);
}

}  // namespace
