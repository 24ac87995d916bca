// Flexure and one-way shear of a design cut, checked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "core/number_format.h"
#include "design/beam_bar_lists.h"
#include "design/concrete_vc_by_code.h"
#include "design/design_cut_flexure.h"
#include "design/design_cut_shear.h"
#include "tests/design/slab_design_fixture.h"
#include "settings/global_params.h"

namespace {

using design_cut_flexure = slab_design_test;

TEST_F(design_cut_flexure, spacings_round_down_to_the_increment_above_the_minimum)
{
    struct row {
        double s, expected;
    };
    // Minimum 3, increment 0.5: 3 + 12 x 0.5 = 9.0; 9.495 lies within 0.01 of 9.5.
    for (const row r : {row{9.37, 9.0}, row{9.495, 9.5}, row{2.0, 2.0}, row{13.42, 13.0}}) {
        double s = r.s;
        round_down_to_increment(&s, 0.5, 3.0);
        EXPECT_DOUBLE_EQ(s, r.expected) << r.s;
    }
    double s = 9.37;
    round_down_to_increment(&s, 0.0, 3.0);  // no increment
    EXPECT_DOUBLE_EQ(s, 9.37);
}

TEST_F(design_cut_flexure, bottom_steel_below_the_minimum_is_spaced_for_the_minimum)
{
    // b 120, h 12, #5 bottom, covers 3: As,min = 0.0018 x 120 x 12 = 2.592; the clear width
    // 120 - 2 x 3 - 0.625 = 113.375; with As = 2.5 the bottom carries the minimum alone:
    // s = 0.30680 x 113.375 / 2.592 = 13.42, rounded to 13.0.
    const double as_min = 0.0018 * 120 * 12;
    EXPECT_NEAR(as_min, 2.592, 1e-12);
    const double w = 120 - 2 * 3 - 0.625;
    const slab_spacings sp = slab_strip_bar_spacing(-2.0, 2.5, as_min, w - 0.0, w, "X1", rule());
    EXPECT_DOUBLE_EQ(sp.bottom, 13.0);
    EXPECT_EQ(sp.top, 0.0);
    EXPECT_EQ(sp.flag_2 | sp.flag_3, 0);

    // The bars at 13 in: 0.30680 x 113.375 / 13 = 2.676 -> 9 bars, As = 2.761, d = 8.6875,
    // a = 2.761 x 60000 / (0.85 x 4000 x 120) = 0.4061, Mn = As fy (d - a/2) = 1,405,622 lb-in.
    beam_bottom_cover = 3.0;
    slab_section s{120, 12, 4000, 60000, 3605000, 0.85, aci_318_11, &rule(), "X1"};
    const slab_face_check f = slab_face_capacity(s, -1, bar_5, w, sp.bottom);
    EXPECT_EQ(f.count, 9);
    EXPECT_NEAR(f.as, 9 * ab5(), 1e-12);
    EXPECT_NEAR(f.as, 2.761, 0.001);
    EXPECT_DOUBLE_EQ(f.d, 12 - 3 - 0.625 / 2);
    const double a = f.as * 60000 / (0.85 * 4000 * 120);
    EXPECT_NEAR(a, 0.4061, 1e-4);
    EXPECT_NEAR(f.mn, f.as * 60000 * (f.d - a / 2), 1e-6);
    EXPECT_NEAR(f.mn, 1405622, 5);
    // eps_t = 0.003 (d - c) / c = 0.0516 with c = a / 0.85: tension-controlled.
    EXPECT_NEAR(0.003 * (f.d - a / 0.85) / (a / 0.85), 0.0516, 1e-4);
    EXPECT_DOUBLE_EQ(f.phi, 0.9);
    EXPECT_NEAR(f.phi * f.mn / 12000, 105.42, 0.01);  // k-ft
}

TEST_F(design_cut_flexure, spacing_failures_and_shared_minimum)
{
    const double w = 100.0;
    // Top only, needing more than the minimum spacing allows: 0.3068 x 100 / 6 = 5.1 needed.
    slab_spacings sp = slab_strip_bar_spacing(6.0, -2.0, 1.0, w, w, "X9", rule());
    EXPECT_EQ(sp.flag_2, 2);
    EXPECT_EQ(warnings().back(), "X9 : Failed to satisfy top minimum rebar spacing requirement");
    // Both faces short of the minimum together: both start at 18 in and tighten in turn, the top
    // first (it needs more), until 0.3068 x 100 (1/st + 1/sb) reaches 4.0.
    sp = slab_strip_bar_spacing(0.4, 0.3, 4.0, w, w, "X9", rule());
    const double provided = ab5() * w / sp.top + ab5() * w / sp.bottom;
    EXPECT_GE(provided, 4.0);
    EXPECT_LT(ab5() * w / (sp.top + 0.5) + ab5() * w / sp.bottom, 4.0 + 1e-9);
    EXPECT_LE(std::fabs(sp.top - sp.bottom), 0.5);
    EXPECT_EQ(sp.flag_2 | sp.flag_3, 0);
    // Both faces need nothing.
    sp = slab_strip_bar_spacing(-2.0, -2.0, 4.0, w, w, "X9", rule());
    EXPECT_EQ(sp.top + sp.bottom, 0.0);
}

TEST_F(design_cut_flexure, a_free_cut_without_moment_gets_the_minimum_steel_at_the_bottom)
{
    design_cut cut = free_cut(120, 12, 0.00005, -0.00005);
    design_strip_flexure(&cut);
    EXPECT_EQ(cut.designed, 1);
    EXPECT_EQ(cut.top.as, -2.0);
    EXPECT_EQ(cut.top.bar_count, -1);
    EXPECT_DOUBLE_EQ(cut.bottom_spacing, 13.0);
    EXPECT_EQ(cut.bottom.bar_count, 9);
    EXPECT_EQ(cut.bottom.bar_size, bar_5);
    EXPECT_NEAR(cut.bottom.as, 9 * ab5(), 1e-12);
    EXPECT_NEAR(cut.bottom.mn, 1405.622, 0.005);  // kip-in
    EXPECT_NEAR(cut.bottom.phi, 0.9, 1e-12);
    EXPECT_NEAR(cut.bottom.ratio, 0.05 / (0.9 * 1405622), 1e-12);  // the 0.05 lb-in left
    EXPECT_EQ(cut.state_bits, 0);
    // Designed cuts are left alone.
    cut.bottom_spacing = 99;
    design_strip_flexure(&cut);
    EXPECT_EQ(cut.bottom_spacing, 99);
}

TEST_F(design_cut_flexure, thin_or_narrow_sections_and_large_covers)
{
    design_cut thin = free_cut(120, 5.9, 10, -10);
    design_strip_flexure(&thin);
    EXPECT_EQ(thin.designed, 0);
    EXPECT_EQ(thin.top.as, -2.0);
    EXPECT_EQ(thin.bottom.as_required, -1.0);
    EXPECT_EQ(warnings().back(), std::string("No Design of Slabs with Thickness < ") + format_fixed_number(6.0, 2) + " in");

    // Top cover 5 in a 10 in slab: 40 % (4 in); side cover 30 on 100 wide: 25 %.
    rule().cover_top = 5.0;
    rule().rebar_value_b = 30.0;
    design_cut cut = free_cut(100, 10, 50, 0);
    design_strip_flexure(&cut);
    const std::vector<std::string> w = warnings();
    EXPECT_NE(std::find(w.begin(), w.end(), "X1: Top cover value too large.  40% of thickness used instead."), w.end());
    EXPECT_NE(std::find(w.begin(), w.end(), "X1: Side cover value too large.  25% of width used instead."), w.end());
    EXPECT_DOUBLE_EQ(beam_top_cover, 4.0);
    EXPECT_DOUBLE_EQ(beam_side_cover, 25.0);
    EXPECT_GT(cut.top.bar_count, 0);
    // Top bars at d = 10 - 4 - 0.3125 carry 50 kip-in: the ratio is Mu / (phi Mn) of those bars.
    const double d = 10 - 4 - 0.3125, as = cut.top.as;
    const double mn = as * 60 * (d - as * 60 / (2 * 0.85 * 4 * 100));
    EXPECT_NEAR(cut.top.mn, mn, 1e-9);
    EXPECT_NEAR(cut.top.ratio, 50 / (0.9 * mn), 1e-9);
}

TEST_F(design_cut_flexure, mid_depth_bars_carry_both_moments)
{
    rule().rebar_ints[2] = slab_rebar_mid_depth;
    design_cut cut = free_cut(120, 12, 300, -100);
    design_strip_flexure(&cut);
    EXPECT_EQ(cut.top.bar_count, -1);
    ASSERT_GT(cut.bottom.bar_count, 0);
    // Bars at h / 2: d = 6.
    const double as = cut.bottom.as, d = 6.0;
    const double mn = as * 60 * (d - as * 60 / (2 * 0.85 * 4 * 120));
    EXPECT_NEAR(cut.bottom.mn, mn, 1e-9);
    EXPECT_NEAR(cut.top.ratio, 300 / (0.9 * mn), 1e-9);
    EXPECT_NEAR(cut.bottom.ratio, 300 / (0.9 * mn), 1e-9);
}

TEST_F(design_cut_flexure, one_way_shear_by_code)
{
    double ex = 0;
    bool defined = false;
    // ACI: 2 sqrt(4000) 12 x 8 = 12,143 lb.
    EXPECT_NEAR(slab_one_way_vc(1, 4000, 1.0, 12, 8, 10, 0, 0, 0, &ex, &defined), 2 * std::sqrt(4000.0) * 96, 1e-9);
    EXPECT_NEAR(slab_one_way_vc(1, 4000, 1.0, 12, 8, 10, 0, 0, 0, &ex, &defined), 12143, 1);
    // CSA A23.3-04, b 12, h 12, d 9, As 0.5, Mu 120,000, Vu 8,000, gamma_c 1.538:
    // dv = max(8.1, 8.64); eps_x = (Mu/dv + Vu) / (2 x 29e6 x 0.5) = 7.548e-4; sze = 35 x 8.64 x
    // 25.4 / 35 = 219.5 mm; beta = 0.4/(1 + 1500 eps_x) x 1300/(1000 + sze) = 0.2000;
    // Vc = beta sqrt(fc) / gamma_c x 145.04 x b dv = 10,268 lb.
    const double saved = concrete_gamma_c;
    concrete_gamma_c = 1.538;
    const double vc = slab_one_way_vc(14, 4000, 1.0, 12, 9, 12, 0.5, 120000, 8000, &ex, &defined);
    EXPECT_NEAR(ex, (120000 / 8.64 + 8000) / (2 * 29e6 * 0.5), 1e-12);
    EXPECT_NEAR(ex, 7.548e-4, 1e-7);
    const double sze = 35 * 8.64 * 25.4 / 35;
    const double beta = 0.4 / (1 + 1500 * ex) * 1300 / (1000 + sze);
    EXPECT_NEAR(beta, 0.2000, 1e-4);
    EXPECT_NEAR(vc, beta * std::sqrt(4000 * 0.006894) / 1.538 * 145.04 * 12 * 8.64, 1e-6);
    EXPECT_NEAR(vc, 10268, 2);
    // No steel: eps_x 0 and beta = 0.4 x 1300 / (1000 + sze).
    slab_one_way_vc(14, 4000, 1.0, 12, 9, 12, 0.0, 120000, 8000, &ex, &defined);
    EXPECT_EQ(ex, 0.0);
    concrete_gamma_c = saved;
    // NTC-DF at rho = 0.015 (b 12, d 20, h 24): 0.16 sqrt(0.8 fc) x 145.04 b d = 26,160 lb.
    const double ntc = slab_one_way_vc(10, 4000, 1.0, 12, 20, 24, 3.6, 0, 0, &ex, &defined);
    EXPECT_NEAR(ntc_shear_stress(0.015, 4000 * 0.006894), 0.16 * std::sqrt(0.8 * 4000 * 0.006894), 1e-15);
    EXPECT_NEAR(ntc, 0.16 * std::sqrt(0.8 * 4000 * 0.006894) * 145.04 * 240, 1e-6);
    EXPECT_NEAR(ntc, 26160, 5);
    // Its size factor is taken on h: 40 in gives 1 - 0.0004 (1016 - 700) = 0.8736.
    EXPECT_NEAR(ntc_size_factor(40), 0.8736, 1e-12);
    EXPECT_EQ(ntc_size_factor(27.56), 1.0);
    // A code without a slab rule reports no check.
    EXPECT_EQ(slab_one_way_vc(11, 4000, 1.0, 12, 8, 10, 0, 0, 0, &ex, &defined), 0.0);
    EXPECT_FALSE(defined);
}

TEST_F(design_cut_flexure, the_cut_shear_check_takes_its_governing_shear)
{
    design_cut cut = free_cut(12, 12, 0, 0);
    cut.force_envelope[2][0] = 3.0;
    cut.force_envelope[2][1] = -5.0;
    beam_top_cover = beam_bottom_cover = 3.0;
    design_cut_shear(&cut);
    // d = 12 - 3 - 0.3125 on both faces; Vc = 2 sqrt(4000) 12 d; Vu = 5 kips.
    const double vc = 2 * std::sqrt(4000.0) * 12 * (12 - 3.3125);
    EXPECT_NEAR(cut.vc, vc / 1000, 1e-9);
    EXPECT_NEAR(cut.vu, 5.0, 1e-12);
    EXPECT_NEAR(cut.shear_ratio, 5000 / (0.75 * vc), 1e-9);
    // Lightweight concrete (110 pcf) under ACI 318-99 takes lambda 0.75.
    global_params.fnd_concrete_code = 1;
    mat_conc_data[0].weight_density = 0.110 / 1728.0;
    design_cut_shear(&cut);
    EXPECT_NEAR(cut.vc, 0.75 * vc / 1000, 1e-9);
    // Codes without a slab rule: no ratio, one warning however many cuts.
    global_params.fnd_concrete_code = 11;
    design_cut_shear(&cut);
    design_cut_shear(&cut);
    EXPECT_EQ(cut.shear_ratio, 0.0);
    EXPECT_EQ(current_warning_log().count, 1);
}

}  // namespace
