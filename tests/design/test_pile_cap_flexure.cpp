// Pile cap flexure and one-way shear: section statics, the shear stress by code and the design of
// a four-pile cap by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "design/concrete_code_factors.h"
#include "design/pile_cap_flexure.h"
#include "design/pile_checks.h"
#include "tests/design/element_design_fixture.h"

namespace {

// Four piles at (+-24, +-24) in carrying 75 k each in a 78 in square cap 30 in thick under an
// 18 in pedestal; w = 30 x 0.15/1728 + 0.5/144 ksi.
pile_cap_section_input four_pile_section()
{
    pile_cap_section_input in;
    in.width = in.length = 78.0, in.t = 30.0, in.bx = in.bz = 18.0;
    in.gamma = 0.15 / 1728.0, in.q = 0.5 / 144.0, in.fDL = 1.2;
    in.sx_pos = in.sx_neg = in.sz_pos = in.sz_neg = 9.0;
    return in;
}

const double pa[4] = {24, 24, -24, -24}, pb[4] = {24, -24, 24, -24};

TEST(pile_cap_section_forces, face_moments_shears_and_weight_relief)
{
    pile_cap_section_input in = four_pile_section();
    const double P[4] = {75, 75, 75, 75};
    const double w = 30 * 0.15 / 1728.0 + 0.5 / 144.0;
    double out[8];
    pile_cap_section_forces(in, 4, pa, pb, P, out);
    // Two piles 15 in beyond each face, less the overhang 30 in wide: w 30^2/2 x 78 x 1.2.
    const double M = 2 * 75 * 15.0 - w * 30 * 30 / 2 * 78 * 1.2;
    for (int32_t s = 0; s < 4; ++s)
        EXPECT_NEAR(out[s], M, 1e-9) << s;
    for (int32_t s = 4; s < 8; ++s)
        EXPECT_NEAR(out[s], 150.0 - 30 * w * 78 * 1.2, 1e-9) << s;

    // Each side's shear is relieved by its own overhang: +x at 20 in (piles beyond), -x at 30 in
    // (no pile beyond).
    in.sx_pos = 20.0, in.sx_neg = 30.0;
    pile_cap_section_forces(in, 4, pa, pb, P, out);
    EXPECT_NEAR(out[4], 150.0 - 19 * w * 78 * 1.2, 1e-9);
    EXPECT_NEAR(out[5], 9 * w * 78 * 1.2, 1e-9);

    // A pile within the tolerance of the section line counts; one short of it by more does not.
    in = four_pile_section();
    in.sx_pos = in.sx_neg = 24.004;
    in.fDL = 0.0;
    pile_cap_section_forces(in, 4, pa, pb, P, out);
    EXPECT_DOUBLE_EQ(out[4], 0.0);
    in.tolerance = 0.01;
    pile_cap_section_forces(in, 4, pa, pb, P, out);
    EXPECT_DOUBLE_EQ(out[4], 150.0);

    // Piles in tension bend the cap with tension at the top.
    const double T[4] = {-40, -40, -40, -40};
    in = four_pile_section();
    in.fDL = 0.0;
    pile_cap_section_forces(in, 4, pa, pb, T, out);
    EXPECT_DOUBLE_EQ(out[0], -2 * 40 * 15.0);
    EXPECT_DOUBLE_EQ(out[3], -2 * 40 * 15.0);
}

TEST(pile_cap_shear_strength, stress_by_code)
{
    const int32_t saved = global_params.fnd_concrete_code;
    const double root = std::sqrt(4000.0), rho = 0.002;
    struct row {
        int32_t code;
        double Mu, Vu, d_over_a, expected;
    };
    // ACI: Mu/(Vu d) = 2 halves the steel term, then 2 sqrt(f'c) governs; a deep section
    // (a/d 0.5, r 0.5) takes (3.5 - 1.25) d/a (1.9 sqrt(f'c) + 2500 rho); d/a 0 (no pile near) is a
    // beam section; ten sqrt(f'c) caps a very deep one.
    const row rows[] = {
        {16, 2 * 100 * 26, 100, 0.5, 2 * root / 1000},
        {16, 0.5 * 100 * 26, 100, 2.0, 2.25 * 2 * (1.9 * root + 2500 * rho) / 1000},
        {16, 2 * 100 * 26, 100, 0.0, 2 * root / 1000},
        {16, 0.0, 100, 8.0, 10 * root / 1000},
        {15, 0.0, 0.0, 1e9, 0.0},  // a/d below 1e-8
        {11, 0.0, 100, 1.0, 0.0},
    };
    for (const row& r : rows) {
        global_params.fnd_concrete_code = r.code;
        EXPECT_NEAR(pile_cap_shear_strength(r.code, 0.003, r.Mu, r.Vu, 4000, 60000, 0, 1.0, 78, 30, 26, rho, r.d_over_a),
                    r.expected, 1e-12)
            << r.code << " " << r.d_over_a;
    }
    // CSA A23.3-04: sz = max(0.72 x 30, 0.9 x 26) in mm, sze = sz with ag 20 mm; phi_c 0.65.
    global_params.fnd_concrete_code = 14;
    set_concrete_code_factors();
    const double sz = 23.4 * 25.4, fc = 4000 * 0.006894;
    for (double ex : {0.001, 0.003}) {
        const double beta = 0.4 / (1 + 1500 * ex) * 1300 / (1000 + sz);
        EXPECT_NEAR(pile_cap_shear_strength(14, ex, 0, 100, 4000, 60000, 0, 1.0, 78, 30, 26, rho, 1.0),
                    beta * std::sqrt(fc) / 1.538 * 0.14504, 1e-12);
    }
    // NTC-DF: from 1.5 % of steel on, 0.16 sqrt(0.8 f'c) with no steel term; 40 in deep: size
    // factor 1 - 0.0004 (1016 - 700).
    global_params.fnd_concrete_code = 10;
    const double ntc = 0.16 * std::sqrt(0.8 * fc) * (1 - 0.0004 * (40 * 25.4 - 700)) * 0.14504;
    EXPECT_NEAR(pile_cap_shear_strength(10, 0.003, 0, 100, 4000, 60000, 0, 1.0, 78, 40, 36, 0.02, 1.0), ntc, 1e-12);
    EXPECT_NEAR(pile_cap_shear_strength(10, 0.003, 0, 100, 4000, 60000, 0, 1.0, 78, 20, 16, 0.005, 1.0),
                0.3 * 0.3 * std::sqrt(0.8 * fc) * 0.14504, 1e-12);
    global_params.fnd_concrete_code = saved;
    set_concrete_code_factors();
}

// The four-pile cap of the punching tests (78 in square, 30 in, #8 bars under 3 in covers,
// d = 26) under 300 k with no moment, ACI 318-11.
class pile_cap_flexure_test : public element_design_test {
protected:
    void SetUp() override
    {
        element_design_test::SetUp();
        at_ = place_four_pile_cap();
        rule().rebar_ints[3] = 5;
        rule().max_bending_check = 1.0;
    }
    int32_t at_ = 0;
};

TEST_F(pile_cap_flexure_test, four_pile_cap_by_hand)
{
    reaction(0, at_, {0, 300, 0, 0, 0, 0});
    pile_cap_design();
    const pile_cap_record& r = pile_cap_results[0];
    const double w = 30 * 0.15 / 1728.0 + 0.5 / 144.0;
    const double M = 2 * 75 * 15.0 - w * 30 * 30 / 2 * 78;
    EXPECT_NEAR(r.face_moment[0], M, 1e-9);
    EXPECT_NEAR(r.face_moment[1], M, 1e-9);
    EXPECT_EQ(r.face_moment_comb[0], 1);
    EXPECT_DOUBLE_EQ(r.face_moment[2], 0.0);
    EXPECT_EQ(r.face_moment_comb[2], -1);
    // The piles are 15 in clear of the pedestal, less than d: the shear sections lie at the faces.
    const double V = 150.0 - 30 * w * 78;
    EXPECT_NEAR(r.section_shear[0], V, 1e-9);
    EXPECT_NEAR(r.section_shear[1], V, 1e-9);
    // Required steel: Mu = phi As fy (d - As fy / (1.7 f'c b)) with phi 0.9.
    const double Rn = M / (0.9 * 78 * 26 * 26);
    const double As = 0.85 * 4 / 60 * (1 - std::sqrt(1 - 2 * Rn / (0.85 * 4))) * 78 * 26;
    EXPECT_NEAR(r.required_steel[0], As, 1e-3 * As);
    EXPECT_DOUBLE_EQ(r.required_steel[2], 0.0);  // no negative moment
    EXPECT_NEAR(r.min_steel[0], 200.0 / 60000 * 26 * 78, 1e-9);  // 3 sqrt(4000)/60000 is smaller
    EXPECT_NEAR(r.min_steel[4], 0.0018 * 30 * 78, 1e-9);
    // 4/3 As (1.95) is below the cap minimum 0.0018 x 30 x 78 = 4.21: six #8 bars, 14.4 in apart.
    const double ab = pi / 4;
    EXPECT_NEAR(r.design_steel[0], 6 * ab, 1e-12);
    EXPECT_NEAR(r.design_steel[1], 6 * ab, 1e-12);
    EXPECT_DOUBLE_EQ(r.design_steel[2], 0.0);
    EXPECT_DOUBLE_EQ(r.design_steel[3], 0.0);
    // phi Mn of the bottom layers, tension-controlled.
    const double As6 = 6 * ab, a = As6 * 60 / (0.85 * 4 * 78);
    EXPECT_NEAR(r.phi_mn[2], 0.9 * As6 * 60 * (26 - a / 2), 1e-6);
    EXPECT_DOUBLE_EQ(r.phi_mn[0], 0.0);
    // Deep-beam shear with a/d = 15/26.
    const double ratio = M / (V * 26), k = std::min(1.0, 1 / ratio);
    const double v = std::min((3.5 - 2.5 * std::min(ratio, 1.0)) * 26 / 15 *
                                  (1.9 * std::sqrt(4000.0) + 2500 * As6 / (26 * 78) * k),
                              10 * std::sqrt(4000.0)) / 1000;
    EXPECT_NEAR(r.shear_capacity[0], v * 78 * 26, 1e-9);
    EXPECT_DOUBLE_EQ(r.strain_x[0], 0.003);
    EXPECT_TRUE(warnings().empty());
}

TEST_F(pile_cap_flexure_test, uplift_designs_top_steel_and_large_covers_are_trimmed)
{
    rule().cover_top = 8.0;
    rule().cover_bottom = 8.0;
    reaction(0, at_, {0, -200, 0, 0, 0, 0});
    pile_cap_design();
    const pile_cap_record& r = pile_cap_results[0];
    const std::vector<std::string> w = warnings();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0], "C1: Pile cap top cover value too large.  25% of cap thickness used instead.");
    EXPECT_EQ(w[1], "C1: Pile cap bot cover value too large.  25% of cap thickness used instead.");
    // 50 k pulls on each pile, plus the weight over the face: both faces negative.
    const double wt = 30 * 0.15 / 1728.0 + 0.5 / 144.0;
    const double M = -2 * 50 * 15.0 - wt * 30 * 30 / 2 * 78;
    EXPECT_NEAR(r.face_moment[2], M, 1e-9);
    EXPECT_NEAR(r.face_moment[3], M, 1e-9);
    EXPECT_DOUBLE_EQ(r.face_moment[0], 0.0);
    EXPECT_GT(r.required_steel[2], 0.0);
    EXPECT_DOUBLE_EQ(r.required_steel[0], 0.0);
    // Top steel exists: the cap minimum 4.212 in2 is shared, half of the shortfall to each face.
    // Top A 4/3 As rounds up to whole #8 bars; the bottom gets bars at no more than 18 in over
    // 78 - 2 x 7.5.
    EXPECT_NEAR(r.design_steel[0], 5 * pi / 4, 1e-12);  // ceil(63/18) + 1
    EXPECT_GE(r.design_steel[0] + r.design_steel[2], 0.0018 * 30 * 78);
    // The pile punching depth now runs to the top bars (two top layers, cover 8 in).
    EXPECT_NEAR(r.pile_depth, 30 - 8 - 1, 1e-12);
}

// Uplift with a moment: piles pull 75 k on one side and 25 k on the other. The heavier face, +
// or -, governs the top steel of its direction whichever way the moment turns.
TEST_F(pile_cap_flexure_test, both_faces_in_negative_bending_reach_the_envelope)
{
    const double wt = (30 * 0.15 / 1728.0 + 0.5 / 144.0) * 30 * 30 / 2 * 78;
    for (double M : {2400.0, -2400.0}) {
        clear_fnd_results_store();
        solved(0);
        reaction(0, at_, {0, -200, 0, 0, 0, M});
        pile_cap_design();
        const pile_cap_record& r = pile_cap_results[0];
        const double lo = std::min(r.face_moment[2], r.face_moment[3]), hi = std::max(r.face_moment[2], r.face_moment[3]);
        EXPECT_NEAR(lo, -2 * 75 * 15.0 - wt, 1e-9) << M;
        EXPECT_NEAR(hi, -2 * 50 * 15.0 - wt, 1e-9) << M;
    }
}

// CSA A23.3-04: the longitudinal strain takes the steel on the tension side of the governing
// moment (the bottom layer under compression piles), at most 0.003.
TEST_F(pile_cap_flexure_test, csa_longitudinal_strain_from_the_tension_steel)
{
    global_params.fnd_concrete_code = 14;
    set_concrete_code_factors();
    const double dv = std::max(0.72 * 30, 0.9 * 26);
    for (double P : {300.0, 4000.0}) {
        reaction(0, at_, {0, P, 0, 0, 0, 0});
        pile_cap_design();
        const pile_cap_record& r = pile_cap_results[0];
        ASSERT_GT(r.design_steel[0], 0.0);
        const double expected = std::min((r.section_shear[0] + r.face_moment[0] / dv) / (2 * 29000 * r.design_steel[0]), 0.003);
        EXPECT_NEAR(r.strain_x[1], expected, 1e-15) << P;
        EXPECT_LE(r.strain_x[0], 0.003);
        EXPECT_GT(r.shear_capacity[0], 0.0);
        EXPECT_NEAR(r.shear_capacity[0], pile_cap_shear_strength(14, r.strain_x[1], r.face_moment[0], r.section_shear[0], 4000,
                                                                  60000, 0, 1.0, 78, 30, 26, r.design_steel[0] / (26 * 78),
                                                                  26.0 / 15) * 78 * dv, 1e-9);
        clear_fnd_results_store();
        solved(0);
    }
}

}  // namespace

namespace {

// The three-pile cap is 72 in along local x and 78 in along z: the B layers (over the Length)
// take 2 (1/beta) / (1/beta + 1) times their required steel, beta = 72/78. Under CSA A23.3-04 a
// flexural minimum above 4/3 As leaves As, so the band factor shows.
TEST_F(pile_cap_flexure_test, band_factor_of_a_rectangular_cap)
{
    global_params.fnd_concrete_code = 14;
    set_concrete_code_factors();
    fnd_pilecap_defs[0].pile_count = 1;
    reaction(0, at_, {0, 3080, 0, 0, 0, 0});
    pile_cap_design();
    const pile_cap_record& r = pile_cap_results[0];
    ASSERT_DOUBLE_EQ(r.plan[0], 78.0);
    ASSERT_DOUBLE_EQ(r.plan[1], 72.0);
    const double inv = 78.0 / 72.0, band = 2 * inv / (inv + 1);
    const double ab = pi / 4;
    ASSERT_GT(r.required_steel[1] * band, 0.0018 * 30 * 78);  // above the cap minimum
    // The load is chosen so that the band factor adds a bar.
    ASSERT_NE(std::ceil(r.required_steel[1] * band / ab), std::ceil(r.required_steel[1] / ab));
    EXPECT_NEAR(r.design_steel[1], std::ceil(r.required_steel[1] * band / ab) * ab, 1e-9);
    EXPECT_NEAR(r.design_steel[0], std::ceil(r.required_steel[0] / ab) * ab, 1e-9);
}

}  // namespace
