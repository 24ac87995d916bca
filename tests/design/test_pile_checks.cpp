// Piles under slabs (punching and service envelope) and pile caps (pile forces, service checks
// and minimum depth).
#include <gtest/gtest.h>

#include <cmath>

#include "design/pile_checks.h"
#include "tests/design/element_design_fixture.h"

namespace {

class pile_checks : public element_design_test {
protected:
    void SetUp() override
    {
        element_design_test::SetUp();
        rule().rebar_ints[0] = 5;  // #8 slab top bars
        fnd_pile_def_count = 1;
        init_pile(&fnd_pile_defs[0]);
        fnd_pile_defs[0].shape = 1;  // square
        fnd_pile_defs[0].diameter = 12.0;
        fnd_pile_defs[0].embed = 0.0;
        fnd_pile_defs[0].comp_capacity = 100.0;
        fnd_pile_defs[0].ten_capacity = 40.0;
        fnd_pile_defs[0].shear_capacity = 10.0;
    }
    int32_t pile_at(double x, double z, const char* label)
    {
        const int32_t p = point(x, z, label);
        support(p, fnd_footing_def_count);
        return p;
    }
};

// A 24 in slab with 3 in top cover and #8 bars: d = 24 - 3 - 0.5 = 20.5; an interior 12 in pile
// has b0 = 4 (12 + 20.5) and capacity 4 sqrt(4000) 0.75 / 1000 x b0 d.
TEST_F(pile_checks, interior_pile_punching_and_service_envelope)
{
    slab(0, 0, 400, 400, 24);
    const int32_t p = pile_at(200, 200, "N1");
    combination(0, {{0, 1.0}});   // strength
    combination(1, {{0, 1.0}});   // service
    combination(0, {{0, 1.0}});   // strength, uplift
    solved(0), solved(1), solved(2);
    reaction(0, p, {0, 120, 0, 0, 0, 0});
    reaction(1, p, {3, 80, 4, 0, 0, 0});
    reaction(2, p, {0, -30, 0, 0, 0, 0});
    pile_punching_check();
    ASSERT_EQ(pile_code_checks.size(), 1u);
    const pile_check_record& r = pile_code_checks[0];
    EXPECT_EQ(r.block.perimeter_kind, 1);
    EXPECT_DOUBLE_EQ(r.block.d, 20.5);
    const double b0 = 4 * (12 + 20.5);
    EXPECT_DOUBLE_EQ(r.block.Ac, b0 * 20.5);
    EXPECT_NEAR(r.punching_capacity, 0.75 * 4 * std::sqrt(4000.0) / 1000 * b0 * 20.5, 1e-9);
    EXPECT_DOUBLE_EQ(r.punching_load, 120.0);
    EXPECT_EQ(r.block.governing, 1);
    // Service: only combination 2.
    EXPECT_DOUBLE_EQ(r.max_shear, 5.0);
    EXPECT_DOUBLE_EQ(r.max_compression, 80.0);
    EXPECT_EQ(r.compression_comb, 2);
    EXPECT_EQ(r.tension_comb, -1);
    EXPECT_DOUBLE_EQ(r.compression_capacity, 100.0);
    EXPECT_DOUBLE_EQ(r.tension_capacity, 40.0);
}

// d = 20, 12 in piles: half-size 16 in; piles 30 in apart overlap, 40 in apart do not.
TEST_F(pile_checks, overlapping_punching_squares_and_uplift_only)
{
    slab(0, 0, 400, 400, 23.5);  // d = 23.5 - 3 - 0.5 = 20
    const int32_t a = pile_at(100, 200, "A");
    const int32_t b = pile_at(130, 200, "B");
    const int32_t c = pile_at(300, 200, "C");
    const int32_t d = pile_at(340, 200, "D");
    combination(0, {{0, 1.0}});
    solved(0);
    for (int32_t p : {a, b, c, d})
        reaction(0, p, {0, -5, 0, 0, 0, 0});
    pile_punching_check();
    EXPECT_EQ(warnings(), std::vector<std::string>{
                              "Piles at A and B have overlapping punching shear perimeters. Group punching shear check not done"});
    EXPECT_EQ(pile_code_checks[0].block.flags, 4);
    EXPECT_EQ(pile_code_checks[1].block.flags, 4);
    EXPECT_EQ(pile_code_checks[0].block.perimeter_kind, 0);
    EXPECT_EQ(pile_code_checks[2].block.flags, 0);
    // Uplift everywhere: no punching load and no governing combination.
    EXPECT_DOUBLE_EQ(pile_code_checks[2].punching_load, 0.0);
    EXPECT_EQ(pile_code_checks[2].block.governing, -1);
    // Interior at d = 20: b0 = 4 (12 + 20) = 128, Ac = 2,560 in2, capacity 0.18974 x 2,560.
    EXPECT_EQ(pile_code_checks[2].block.perimeter_kind, 1);
    EXPECT_NEAR(pile_code_checks[2].block.Ac, 2560.0, 1e-9);
    EXPECT_NEAR(pile_code_checks[2].punching_capacity, 485.7, 0.05);
}

TEST_F(pile_checks, no_strength_combination_leaves_punching_alone)
{
    slab(0, 0, 400, 400, 24);
    const int32_t p = pile_at(200, 200, "N1");
    combination(1, {{0, 1.0}});
    solved(0);
    reaction(0, p, {0, -12, 0, 0, 0, 0});
    pile_punching_check();
    const pile_check_record& r = pile_code_checks[0];
    EXPECT_EQ(r.block.perimeter_kind, 0);
    EXPECT_DOUBLE_EQ(r.punching_capacity, 0.0);
    EXPECT_DOUBLE_EQ(r.max_tension, 12.0);
    EXPECT_EQ(r.tension_comb, 1);
    EXPECT_DOUBLE_EQ(r.shear_capacity, 10.0);
}

TEST(pile_group_inertia, rigid_cap_statics)
{
    // Four piles at (+-18, +-18) in: each pile carries Fy/4 plus its share of the moments, and the
    // forces (tension positive) balance the reaction Fy, Mx = -sum Z R and Mz = sum X R, with plan
    // x = global Z and plan z = global X.
    const double dx[4] = {18, 18, -18, -18}, dz[4] = {18, -18, -18, 18};
    for (double angle : {0.0, 30.0}) {
        fnd_point_support_count = 1;
        init_point_support(&fnd_point_supports[0]);
        fnd_point_supports[0].angle = angle;
        double f[4];
        pile_group_inertia(0, 200.0, 360.0, -720.0, dx, dz, 4, f);
        double sum = 0, mx = 0, mz = 0;
        for (int32_t i = 0; i < 4; ++i) {
            const double R = -f[i];
            sum += R, mx += -dx[i] * R, mz += dz[i] * R;
        }
        EXPECT_NEAR(sum, 200.0, 1e-9);
        EXPECT_NEAR(mx, 360.0, 1e-9);
        EXPECT_NEAR(mz, -720.0, 1e-9);
    }
    fnd_point_support_count = 0;
    // Piles on one line along global X: the moment about that line is not shared.
    const double lx[2] = {0, 0}, lz[2] = {-20, 20};
    double f[2];
    pile_group_inertia(-1, 100.0, 500.0, 0.0, lx, lz, 2, f);
    EXPECT_DOUBLE_EQ(f[0], -50.0);
    EXPECT_DOUBLE_EQ(f[1], -50.0);
}

class pile_caps : public element_design_test {};

// Four 12 in piles at 36 in, a 30 in cap: pure compression P gives P/4 on every pile.
TEST_F(pile_caps, pile_forces_service_checks_and_minimum_depth)
{
    pile_cap_def& cap = define_four_pile_cap();
    fnd_pile_defs[0].comp_capacity = 50.0;
    fnd_pile_defs[0].ten_capacity = 0.0;
    fnd_pile_defs[0].shear_capacity = 10.0;
    const int32_t p = point(100, 100, "C1");
    support(p, fnd_footing_def_count + fnd_pile_def_count);
    combination(1, {{0, 1.0}});
    combination(1, {{0, 1.0}});
    fnd_LC_data[1].solve = 0;
    solved(0);
    reaction(0, p, {8, 160, 0, 0, 0, 0});
    pile_cap_design();
    ASSERT_EQ(pile_cap_results.size(), 1u);
    const pile_cap_record& r = pile_cap_results[0];
    ASSERT_EQ(r.pile_count, 4);
    ASSERT_TRUE(r.lc[0]);
    EXPECT_FALSE(r.lc[1]);  // not marked for solution
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(r.lc[0]->values[pile_lc_compression][i], 40.0);
        EXPECT_DOUBLE_EQ(r.lc[0]->values[pile_lc_punching][i], 40.0);
        EXPECT_DOUBLE_EQ(r.lc[0]->values[pile_lc_tension][i], 0.0);
        EXPECT_DOUBLE_EQ(r.lc[0]->values[pile_lc_shear][i], 2.0);
    }
    EXPECT_DOUBLE_EQ(r.compression_uc, 40.0 / 50.0);
    EXPECT_EQ(r.compression_pile, 1);
    EXPECT_EQ(r.compression_comb, 1);
    EXPECT_DOUBLE_EQ(r.shear_uc, 0.2);
    EXPECT_DOUBLE_EQ(r.tension_uc, 0.0);
    EXPECT_EQ(r.tension_comb, -1);
    EXPECT_DOUBLE_EQ(r.plan[0], 66.0);
    EXPECT_TRUE(warnings().empty());
    // Service combinations only: no flexure, pedestal or punching results.
    EXPECT_EQ(r.face_moment_comb[0], -1);
    EXPECT_DOUBLE_EQ(r.design_steel[0], 0.0);
    EXPECT_EQ(r.ped_comb, -1);
    EXPECT_EQ(r.punching_comb, -1);
    EXPECT_EQ(r.pedestal_designed, 0);

    // CSA A23.3-04: 299 mm above the piles warns, 300 mm does not.
    global_params.fnd_concrete_code = 14;
    fnd_pile_defs[0].embed = 0.0;
    for (double mm : {299.0, 300.0}) {
        clear_all_warning_logs();
        cap.thickness = mm / 25.4;
        pile_cap_design();
        EXPECT_EQ(warnings().size(), mm < 300.0 ? 1u : 0u) << mm;
    }
}

// A pile in tension against a zero tension capacity reads as a very large unity check.
TEST_F(pile_caps, uplift_against_no_tension_capacity)
{
    define_four_pile_cap();
    fnd_pile_defs[0].ten_capacity = 0.0;
    const int32_t p = point(100, 100, "C1");
    support(p, fnd_footing_def_count + fnd_pile_def_count);
    combination(1, {{0, 1.0}});
    solved(0);
    reaction(0, p, {0, -40, 0, 0, 0, 0});
    pile_cap_design();
    EXPECT_DOUBLE_EQ(pile_cap_results[0].tension_uc, 10.0 / 1e-8);
}

}  // namespace

namespace {

// Four 12 in piles at 48 in (offsets 24 in) in a 78 in square cap 30 in thick, an 18 x 18
// pedestal, overburden 0.5 ksf, #8 bottom bars under 3 in: d = 30 - 3 - 1 = 26, b1 = 44.
class pile_cap_punching : public element_design_test {
protected:
    void SetUp() override
    {
        element_design_test::SetUp();
        at_ = place_four_pile_cap();
    }
    int32_t at_ = 0;
};

TEST_F(pile_cap_punching, pedestal_punching_with_the_ring_overburden)
{
    reaction(0, at_, {0, 300, 0, 1200, 0, 0});
    pile_cap_design();
    const pile_cap_record& r = pile_cap_results[0];
    EXPECT_DOUBLE_EQ(r.bottom_depth, 26.0);
    EXPECT_DOUBLE_EQ(r.ped_b1x, 44.0);
    // No pile inside the section; the cap's own weight and the overburden outside it relieve Vu:
    // (78^2 - 44^2) 30 x 0.15/1728 and 0.5/144 (78^2 - 18^2 - (44^2 - 18^2)).
    const double ring = 78.0 * 78.0 - 44.0 * 44.0;
    const double Vu = 300.0 - ring * 30.0 * 0.15 / 1728.0 - 0.5 / 144.0 * ring;
    EXPECT_NEAR(r.ped_Vu, Vu, 1e-9);
    EXPECT_NEAR(r.ped_M1, -1200.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.ped_M2, 0.0);
    const double Jc = 26.0 * std::pow(44.0, 3) / 6 + 44.0 * std::pow(26.0, 3) / 6 + 26.0 * 44.0 * 44.0 * 44.0 / 2;
    EXPECT_NEAR(r.ped_Jc[0], Jc, 1e-6);
    EXPECT_NEAR(r.ped_stress, Vu / (26.0 * 4 * 44.0) + 22.0 * 0.4 * 1200.0 / Jc, 1e-12);
    EXPECT_NEAR(r.ped_capacity, 0.75 * 4 * std::sqrt(4000.0) / 1000, 1e-12);
    EXPECT_EQ(r.ped_comb, 1);
    // Piles punching up: every pile is a corner, 15 in edges, e = 15 - 6 = 9 in, b1 = b2 = 12 + 15
    // + 9 = 36, Ac = 72 x 30; without top steel the capacity is halved. The heaviest pile takes
    // 300/4 + 1200 x 24 / (4 x 24^2) = 87.5 k.
    EXPECT_DOUBLE_EQ(r.pile_depth, 30.0);
    const pile_check_record& pile = r.piles[0];
    EXPECT_EQ(pile.block.perimeter_kind, 3);
    EXPECT_NEAR(pile.block.e_x, 9.0, 1e-9);
    EXPECT_NEAR(pile.block.Ac, 72.0 * 30.0, 1e-9);
    const double capacity = 0.75 * 4 * std::sqrt(4000.0) / 1000 * 72.0 * 30.0 * 0.5;
    EXPECT_NEAR(pile.punching_capacity, capacity, 1e-9);
    EXPECT_NEAR(r.punching_uc, 87.5 / capacity, 1e-12);
    EXPECT_EQ(r.punching_comb, 1);
}

TEST_F(pile_cap_punching, piles_inside_the_section_and_an_oversized_pedestal)
{
    fnd_pilecap_defs[0].pile_spacing_factor = 3;  // offsets 18 in, inside b1/2 = 22
    reaction(0, at_, {0, 300, 0, 0, 0, 0});
    pile_cap_design();
    EXPECT_DOUBLE_EQ(pile_cap_results[0].ped_Vu, 0.0);
    // A pedestal with bx + d equal to the cap width (66 in) has no perimeter in the cap.
    fnd_pilecap_defs[0].ped_x = 40;
    pile_cap_design();
    EXPECT_DOUBLE_EQ(pile_cap_results[0].ped_stress, -999.0);
}

}  // namespace

namespace {

class pile_cap_pedestals : public element_design_test {};

// The first cap has no pedestal, the second an 18 x 18 x 24 in one under 100 k and a 5 k shear:
// only the second record is designed, with at least four bars and ties.
TEST_F(pile_cap_pedestals, only_caps_with_a_pedestal_are_designed)
{
    define_four_pile_cap();
    rule().rebar_ints[5] = 5;
    rule().rebar_ints[6] = 0;
    rule().rebar_value_c = 1.5;
    fnd_pilecap_defs[0].design_rule = 0;
    fnd_pilecap_defs[1] = fnd_pilecap_defs[0];
    fnd_pilecap_defs[1].ped_height = 0.0;
    fnd_pilecap_def_count = 2;
    mat_conc_data[0].elastic_modulus = 0.0;  // taken from f'c and the unit weight
    const int32_t first_cap = fnd_footing_def_count + fnd_pile_def_count;
    const int32_t a = point(100, 100, "C1"), b = point(400, 100, "C2");
    support(a, first_cap + 1);
    support(b, first_cap);
    point_load(b, 0, 'Y', 100.0);
    point_load(b, 0, 'X', 5.0);
    combination(0, {{0, 1.0}});
    solved(0);
    reaction(0, a, {0, 100, 0, 0, 0, 0});
    reaction(0, b, {5, 100, 0, 0, 0, 0});
    pile_cap_design();
    ASSERT_EQ(pile_cap_results.size(), 2u);
    EXPECT_EQ(pile_cap_results[0].pedestal_designed, 0);
    EXPECT_EQ(pile_cap_results[0].pedestal.bar_count, 0);
    const pile_cap_record& r = pile_cap_results[1];
    EXPECT_EQ(r.pedestal_designed, 1);
    EXPECT_EQ(r.definition, 0);
    EXPECT_GE(r.pedestal.bar_count, 4);
    EXPECT_GT(r.pedestal.unity, 0.0);
    EXPECT_LT(r.pedestal.unity, 1.0);
    EXPECT_EQ(r.pedestal_shear_comb, 1);
}

// Under CSA A23.3-04 the cap's pedestal keeps the longitudinal strain of its shear: 30 k along
// global X over the 24 in pedestal gives 720 kip-in at its base, with 100 k plus the pedestal's
// weight; at its top the axial load alone closes the strain.
TEST_F(pile_cap_pedestals, csa_longitudinal_strains_for_shear)
{
    global_params.fnd_concrete_code = 14;
    set_concrete_code_factors();
    define_four_pile_cap();
    rule().rebar_ints[5] = 5;
    rule().rebar_ints[6] = 0;
    rule().rebar_value_c = 1.5;
    fnd_pilecap_defs[0].design_rule = 0;
    const int32_t first_cap = fnd_footing_def_count + fnd_pile_def_count;
    const int32_t b = point(400, 100, "C2");
    support(b, first_cap);
    point_load(b, 0, 'Y', 100.0);
    point_load(b, 0, 'X', 30.0);
    combination(0, {{0, 1.0}});
    solved(0);
    reaction(0, b, {30, 100, 0, 0, 0, 0});
    pile_cap_design();
    ASSERT_EQ(pile_cap_results.size(), 1u);
    const pedestal_design_envelope& e = pile_cap_results[0].pedestal;
    ASSERT_GT(e.steel_area, 0.0);
    const double As = e.steel_area / 2, weight = 18.0 * 18.0 * 24.0 * 0.15 / 1728.0, dv = 0.9 * 15.625;
    EXPECT_NEAR(e.strain_x, (720.0 / dv + 30.0 - 0.5 * (100.0 + weight)) / (2 * 29000 * As), 1e-12);
    EXPECT_DOUBLE_EQ(e.strain_z, 0.0);
}

}  // namespace
