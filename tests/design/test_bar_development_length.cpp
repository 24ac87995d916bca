// Development lengths of beam bars against hand calculations of each code's formula.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "tests/support/program/fnd_state.h"
#include "core/product_variant.h"
#include "design/bar_development_length.h"
#include "design/bar_size_table.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "design/beam_bar_lists.h"
#include "design/conc_design_records.h"
#include "model/design_rules.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"
#include "settings/global_params.h"

namespace {

constexpr double pcf = 1.0 / 1000.0 / 1728.0;  // lb per cubic foot to kip per cubic inch
constexpr double mpa = 1.0 / 0.006894;          // MPa to psi, so that psi x 0.006894 is exact

// ASTM A615: d3 is the #6 bar, d8 the #11 bar.
development_context context(int32_t code, double fc, double fy)
{
    development_context c{};
    c.code = code;
    c.fc = fc;
    c.fy = fy;
    c.rho = 150.0 * pcf;
    c.lambda = 1.0;
    c.d3 = 0.75;
    c.d8 = 1.41;
    c.gamma_s = 1.0;
    c.gamma_c = 1.0;
    return c;
}

development_bar bar(double db, double face_cover, double side_cover, int32_t top = 0, double depth = 0.0)
{
    return {db, face_cover, side_cover, top, depth};
}

struct length_case {
    const char* what;
    development_context c;
    development_bar b;
    double ld, ldh;  // by hand, inches
};

void check_cases(const length_case* cases, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        const length_case& k = cases[i];
        SCOPED_TRACE(k.what);
        development_lengths out{-1.0, -1.0};
        ASSERT_EQ(bar_development_length(k.c, k.b, &out), 1);
        EXPECT_NEAR(out.straight, k.ld, 0.01);
        EXPECT_NEAR(out.hooked, k.ldh, 0.01);
    }
}

// ACI: ld = alpha db fy psi_t lambda / sqrt(fc) >= 12; ldh = 1200 db / sqrt(fc) (fy/60000) psi_h lambda
// >= 6 and >= 8 db. sqrt(4000) = 63.2456, sqrt(10000) = 100.
TEST(bar_development_length, aci_family_by_hand)
{
    development_context light = context(3, 4000, 60000);
    light.rho = 110.0 * pcf;
    development_context aci11 = context(16, 4000, 60000);
    aci11.lambda = 0.75;
    development_context aci11_unset = context(16, 4000, 60000);
    aci11_unset.lambda = 0.0;  // no lightweight factor entered: normal weight, not a division by zero
    development_context aci05_lambda = context(3, 4000, 60000);
    aci05_lambda.lambda = 0.75;
    const length_case cases[] = {
        // #8 bottom, alpha 0.05: 0.05 x 60000 / 63.2456 = 47.434; hook 1200 / 63.2456 = 18.974
        {"#8 bottom, side cover 1.5", context(3, 4000, 60000), bar(1.0, 1.5, 1.5), 47.434, 18.974},
        // side cover 2.5 and #8 within #11: psi_h 0.7 -> 13.282
        {"#8 bottom, side cover 2.5", context(3, 4000, 60000), bar(1.0, 1.5, 2.5), 47.434, 13.282},
        // #14 is above #11: no hook reduction
        {"#14 side cover 2.5", context(3, 4000, 60000), bar(1.693, 2.0, 2.5), 0.05 * 1.693 * 60000 / 63.2456,
         1200 * 1.693 / 63.2456},
        // top layer deeper than 12 in: psi_t 1.3 -> 61.664; a shallower top layer stays 47.434
        {"#8 top, depth 20", context(3, 4000, 60000), bar(1.0, 1.5, 1.5, 1, 20.0), 61.664, 18.974},
        {"#8 top, depth 12", context(3, 4000, 60000), bar(1.0, 1.5, 1.5, 1, 12.0), 47.434, 18.974},
        // alpha rows: #6 within cover 0.04, #6 beyond cover 0.06, #8 beyond cover 0.075
        {"#6 within cover", context(1, 4000, 60000), bar(0.75, 1.5, 1.5), 0.04 * 0.75 * 60000 / 63.2456,
         1200 * 0.75 / 63.2456},
        {"#6 beyond cover", context(1, 4000, 60000), bar(0.75, 0.5, 1.5), 0.06 * 0.75 * 60000 / 63.2456,
         1200 * 0.75 / 63.2456},
        {"#8 beyond cover", context(2, 4000, 60000), bar(1.0, 0.75, 1.5), 0.075 * 60000 / 63.2456, 18.974},
        // #3 at 10000 psi: ld 0.04 x 0.375 x 60000 / 100 = 9 -> 12; ldh 4.5 -> 6
        {"minimums 12 and 6", context(12, 10000, 60000), bar(0.375, 1.5, 1.5), 12.0, 6.0},
        // #8, fy 40000, 10000 psi, psi_h 0.7: ldh 12 x 0.667 x 0.7 = 5.6 -> 8 db = 8; ld 0.05 x 40000 / 100
        {"8 db governs the hook", context(3, 10000, 40000), bar(1.0, 1.5, 2.5), 20.0, 8.0},
        // lightweight: 110 pcf under ACI 318-05 takes 1.3; ACI 318-11 takes 1 / 0.75 even at 150 pcf;
        // ACI 318-05 ignores the material's lambda at 150 pcf
        {"ACI 318-05 at 110 pcf", light, bar(1.0, 1.5, 1.5), 1.3 * 47.434, 1.3 * 18.974},
        {"ACI 318-11 lambda 0.75", aci11, bar(1.0, 1.5, 1.5), 47.434 / 0.75, 18.974 / 0.75},
        {"ACI 318-11 lambda unset", aci11_unset, bar(1.0, 1.5, 1.5), 47.434, 18.974},
        {"ACI 318-05 lambda 0.75 normal weight", aci05_lambda, bar(1.0, 1.5, 1.5), 47.434, 18.974},
        // CSA A23.3-04 takes the ACI row with 1 / lambda
        {"CSA A23.3-04", context(14, 4000, 60000), bar(1.0, 1.5, 1.5), 47.434, 18.974},
    };
    check_cases(cases, std::size(cases));
}

// SBC 304-2007 in MPa: fcm = 27.576, sqrt 5.25128; fym = 413.64.
// ld = alpha db fym psi_t lambda / sqrt(fcm) >= 300 mm; ldh = 0.24 db fym / sqrt(fcm) psi_h lambda
// >= 150 mm and 8 db.
TEST(bar_development_length, sbc_by_hand)
{
    const length_case cases[] = {
        // alpha 0.6: 0.6 x 413.64 / 5.25128 = 47.262; hook 0.24 x 413.64 / 5.25128 = 18.905
        {"#8 bottom", context(15, 4000, 60000), bar(1.0, 1.5, 1.5), 47.262, 18.905},
        // top layer deeper than 300 mm: 1.3; side cover of 60 mm: 0.7
        {"#8 top, side 60 mm", context(15, 4000, 60000), bar(1.0, 1.5, 2.362204724409449, 1, 11.9), 1.3 * 47.262,
         0.7 * 18.905},
        // #3 at 10000 psi (fcm 68.94, sqrt 8.30301): 0.48 x 0.375 x 413.64 / 8.30301 = 8.967 -> 300 mm;
        // hook 0.24 x 0.375 x 413.64 / 8.30301 = 4.484 -> 150 mm
        {"minimums", context(15, 10000, 60000), bar(0.375, 1.5, 1.5), 11.811023622047244, 5.905511811023622},
    };
    check_cases(cases, std::size(cases));
}

// Anchorage-length codes: ld = fym db / (gamma_s 4 fbd), the hook ld less 12 db (8 db for IS).
TEST(bar_development_length, anchorage_codes_by_hand)
{
    development_context bs = context(4, 30 * mpa, 460 * mpa);
    bs.gamma_s = 1.05;
    development_context ec2 = context(5, 22 * mpa, 460 * mpa);
    ec2.gamma_s = 1.15;
    development_context is = context(7, 25 * mpa, 415 * mpa);
    is.gamma_s = 1.15;
    development_context en = context(13, 30 * mpa, 500 * mpa);
    en.gamma_s = 1.15;
    en.gamma_c = 1.5;
    const length_case cases[] = {
        // fbd 0.4 sqrt(30) = 2.19089: 460 / (1.05 x 4 x 2.19089) = 49.990
        {"BS 8110", bs, bar(1.0, 1.5, 1.5), 49.990, 37.990},
        // fbd 2.46 at 22 MPa: 460 / (1.15 x 4 x 2.46) = 40.650
        {"EC 2-1992", ec2, bar(1.0, 1.5, 1.5), 40.650, 28.650},
        // tau_bd 1.4 x 1.6 = 2.24 at M25: 415 / (1.15 x 4 x 2.24) = 40.275
        {"IS 456", is, bar(1.0, 1.5, 1.5), 40.275, 32.275},
        // fbd 2.25 x 0.7 x 0.3 x 30^(2/3) / 1.5 = 3.04133: 500 / (1.15 x 4 x 3.04133) = 35.739
        {"BS EN 1992-1-1", en, bar(1.0, 1.5, 1.5), 35.739, 35.739},
        // a 0.1 in bar: lb 3.574 under both 10 db and 3.94 in
        {"BS EN 1992-1-1 minimum", en, bar(0.1, 1.5, 1.5), 3.94, 3.5739},
    };
    check_cases(cases, std::size(cases));
}

TEST(bar_development_length, other_metric_codes_by_hand)
{
    const length_case cases[] = {
        // AS 3600: Ab = 3.14 x 25.4^2 / 4 = 506.45 mm2; 2.4 x 500 x 506.45 / (sqrt(32) x (3 + 1) x 25.4)
        // / 25.4 = 41.631 in; hook half of it
        {"AS 3600", context(8, 32 * mpa, 500 * mpa), bar(1.0, 1.5, 1.5), 41.631, 20.815},
        // side cover 10 in: 201.42 mm / 25.4 = 7.93 in -> 25 db
        {"AS 3600 minimum 25 db", context(8, 32 * mpa, 500 * mpa), bar(1.0, 1.5, 10.0), 25.0, 12.5},
        // NZS 3101: 0.65 x 300 / sqrt(30) = 35.602; 0.24 x 300 / sqrt(30) = 13.145
        {"NZS 3101", context(9, 30 * mpa, 300 * mpa), bar(1.0, 1.5, 1.5), 35.602, 13.145},
        // #3: 0.65 x 300 x 0.375 / 5.47723 = 13.351; hook 4.929 -> 8 db 3.0 -> 6
        {"NZS 3101 small bar", context(9, 30 * mpa, 300 * mpa), bar(0.375, 1.5, 1.5), 13.351, 6.0},
        // NTC-DF: fcm 25, fym 420, kf 2 - 412 / 420 = 1.019048, alpha 1 (db above #6):
        // pi / 4 x 420 x 1.15 / (1.5 x 5) x 1.019048 = 51.543 (over 0.36 x 420 / 5 = 30.24);
        // hook 0.24 x 420 / sqrt(0.00689 x 3626.34) = 20.166
        {"NTC-DF", context(10, 25 * mpa, 420 * mpa), bar(1.0, 1.5, 1.5), 51.543, 20.166},
    };
    check_cases(cases, std::size(cases));
}

// SBC 304-2007 size-factor rows and lightweight factor beyond the #8 case above.
TEST(bar_development_length, sbc_factors_by_hand)
{
    development_context light = context(15, 4000, 60000);
    light.rho = 110.0 * pcf;
    light.lambda = 0.75;  // SBC goes by the density, not the material's lambda
    const length_case cases[] = {
        // #6 beyond a 0.5 in cover, alpha 0.72: 0.72 x 0.75 x 413.64 / 5.25128 = 42.535;
        // hook 0.24 x 0.75 x 413.64 / 5.25128 = 14.178
        {"#6 beyond cover", context(15, 4000, 60000), bar(0.75, 0.5, 1.5), 42.535, 14.178},
        // #8 beyond a 0.75 in cover, alpha 0.9: 0.9 x 413.64 / 5.25128 = 70.892
        {"#8 beyond cover", context(15, 4000, 60000), bar(1.0, 0.75, 1.5), 70.892, 18.905},
        // 110 pcf: 1.3 on both lengths
        {"#8 at 110 pcf", light, bar(1.0, 1.5, 1.5), 1.3 * 47.262, 1.3 * 18.905},
        // #11 at 10000 psi, fy 40000 (fym 275.76), side cover 2.5: ld 0.6 x 1.41 x 275.76 / 8.30301
        // = 28.097; hook 0.7 x 0.24 x 1.41 x 275.76 / 8.30301 = 7.867 -> 8 db = 11.28
        {"#11 hook at 8 db", context(15, 10000, 40000), bar(1.41, 1.5, 2.5), 28.097, 11.28},
    };
    check_cases(cases, std::size(cases));
}

// NTC-DF 2004 factors: alpha_n 0.8 up to the #6, lambda_n 1.3 up to 19 kN/m3 (about 121 pcf),
// psi_h 0.7 from 2.366 in of side cover, and each minimum.
TEST(bar_development_length, ntc_df_factors_by_hand)
{
    development_context light = context(10, 25 * mpa, 420 * mpa);
    light.rho = 118.0 * pcf;  // light for NTC-DF, normal weight for the ACI rule
    development_context heavy = light;
    heavy.rho = 121.0 * pcf;
    const length_case cases[] = {
        // #6 at 118 pcf, ct 1.5, side 2.366: pi / 4 x 0.5625 x 420 x 0.8 x 1.15 / (1.5 x 5) x 1.019048
        // x 1.3 = 30.153 (over 0.36 x 0.75 x 420 / 5 = 22.68); hook 0.24 x 0.75 x 420 / 4.998548
        // x 1.3 x 0.7 = 13.763
        {"#6 light, side 2.366", light, bar(0.75, 1.5, 2.366), 30.153, 13.763},
        // 121 pcf is above the limit: no 1.3. ld 30.153 / 1.3 = 23.194; hook 15.124 x 0.7 = 10.587
        {"#6 at 121 pcf", heavy, bar(0.75, 1.5, 2.366), 23.194, 10.587},
        // #8 under 4 in of cover: 51.543 x 1.5 / 4 = 19.329, raised to 0.36 x 420 / 5 = 30.24
        {"0.36 minimum", context(10, 25 * mpa, 420 * mpa), bar(1.0, 4.0, 1.5), 30.24, 20.166},
        // #3 at 64 MPa, ct 3: ld 1.812 and 0.36 x 0.375 x 420 / 8 = 7.09 -> 11.81;
        // hook 0.24 x 0.375 x 420 / sqrt(0.00689 x 9283.43) = 4.726 -> 5.9 (8 db = 3)
        {"11.81 and 5.9", context(10, 64 * mpa, 420 * mpa), bar(0.375, 3.0, 1.5), 11.81, 5.9},
        // #11 (the row-8 bar itself, so psi_h 0.7) at 64 MPa, fym 300 (kf 0.626667):
        // ld pi / 4 x 1.9881 x 300 x 1.15 / (1.5 x 8) x 0.626667 = 28.132; hook 8.886 -> 8 db = 11.28
        {"#11 hook at 8 db", context(10, 64 * mpa, 300 * mpa), bar(1.41, 1.5, 2.366), 28.132, 11.28},
    };
    check_cases(cases, std::size(cases));
}

TEST(bar_development_length, nzs_minimums_by_hand)
{
    // #3 at 64 MPa, fym 300: ld 0.65 x 300 x 0.375 / 8 = 9.14 -> 12; hook 3.375 -> 6
    const length_case cases[] = {
        {"NZS 3101 minimums", context(9, 64 * mpa, 300 * mpa), bar(0.375, 1.5, 1.5), 12.0, 6.0},
    };
    check_cases(cases, std::size(cases));
}

TEST(bar_development_length, codes_without_a_row_leave_the_lengths)
{
    development_context c = context(11, 4000, 60000);
    development_lengths out{7.0, 8.0};
    EXPECT_EQ(bar_development_length(c, bar(1.0, 1.5, 1.5), &out), 0);
    c.code = 6;  // CSA A23.3-94: no row in the foundation program, the ACI row elsewhere
    c.fnd_program = 1;
    EXPECT_EQ(bar_development_length(c, bar(1.0, 1.5, 1.5), &out), 0);
    EXPECT_EQ(out.straight, 7.0);
    EXPECT_EQ(out.hooked, 8.0);
    c.fnd_program = 0;
    ASSERT_EQ(bar_development_length(c, bar(1.0, 1.5, 1.5), &out), 1);
    EXPECT_NEAR(out.straight, 47.434, 0.01);
    // A concrete without strength would divide by zero.
    c.fc = 0.0;
    out = {7.0, 8.0};
    EXPECT_EQ(bar_development_length(c, bar(1.0, 1.5, 1.5), &out), 0);
    EXPECT_EQ(out.straight, 7.0);
    // NTC-DF divides the straight length by the face cover: without cover the lengths stay.
    c = context(10, 25 * mpa, 420 * mpa);
    EXPECT_EQ(bar_development_length(c, bar(1.0, 0.0, 1.5), &out), 0);
    EXPECT_EQ(out.straight, 7.0);
    EXPECT_EQ(out.hooked, 8.0);
}

TEST(bar_development_length, ec2_bond_stress_by_grade)
{
    const struct {
        double fck, fbd;
    } cases[] = {{8, 1.6},  {12, 1.6}, {14, 1.8}, {16, 2.0},  {18, 2.15},
                 {20, 2.3}, {22, 2.46}, {27, 2.82}, {47.5, 4.15}, {50, 4.3}, {60, 4.3}};
    for (const auto& k : cases) {
        double fbd = -1.0;
        ec2_bond_stress_for_code(5, k.fck, 1.5, &fbd);
        EXPECT_NEAR(fbd, k.fbd, 1e-9) << k.fck;
    }
    // BS EN 1992-1-1: 2.25 x 0.7 x 0.3 x 30^(2/3) / 1.5 = 3.04133
    double fbd = -1.0;
    ec2_bond_stress_for_code(13, 30.0, 1.5, &fbd);
    EXPECT_NEAR(fbd, 3.04133, 1e-4);
    fbd = -1.0;
    ec2_bond_stress_for_code(3, 30.0, 1.5, &fbd);
    EXPECT_EQ(fbd, -1.0);
}

// A beam through the per-beam work: covers, top-bar depth, stored units and empty groups.
class beam_development : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        saved_code_ = concrete_code;
        saved_set_ = conc_rebar_set;
        product_variant_guard frame{2};
        conc_rebar_set = 0;
        init_rebar_data();
    }
    void TearDown() override
    {
        concrete_code = saved_code_;
        conc_rebar_set = saved_set_;
        set_concrete_code_factors();
        fnd_state_test::TearDown();
    }
    static beam_development_inputs beam(double h, double top_cover)
    {
        beam_development_inputs b{};
        b.h = h;
        b.b = 12.0;
        b.fc = 4000;
        b.fy = 60000;
        b.rho = 150.0 * pcf;
        b.lambda = 1.0;
        b.cover_top = top_cover;
        b.cover_bottom = 1.5;
        b.cover_side = 1.5;
        b.tie_bar = 1;  // #4
        b.dimension_factor = 1.0;
        return b;
    }
    int32_t saved_code_ = 0, saved_set_ = 0;
};

TEST_F(beam_development, span_groups_top_factor_and_covers)
{
    product_variant_guard frame{2};
    concrete_code = 3;
    set_concrete_code_factors();
    span_bar_groups spans[2] = {};
    for (span_bar_groups& s : spans)
        for (int32_t g = 0; g < bar_group_count; ++g) {
            s.count[g] = 3;
            s.size[g] = 5;  // #8
        }
    spans[1].count[group_mid_top] = 0;
    spans[1].size[group_j_bottom] = -1;
    spans[1].straight[group_mid_top] = 99.0;
    spans[1].straight[group_j_bottom] = 77.0;

    // 24 in deep: top depth 24 - 1.5 - 0.5 - 0.5 = 21.5 > 12, so top bars take 1.3.
    const beam_covers covers = beam_development_lengths(beam(24.0, 1.5), spans, 2);
    EXPECT_DOUBLE_EQ(covers.top, 1.5);
    for (int32_t g = 0; g < bar_group_count; ++g) {
        SCOPED_TRACE(g);
        const double factor = is_top_bar_group(g) ? 1.3 : 1.0;
        EXPECT_NEAR(spans[0].straight[g], 47.434 * factor, 0.01);
        EXPECT_NEAR(spans[0].hooked[g], 18.974, 0.01);
    }
    EXPECT_EQ(spans[1].straight[group_mid_top], 99.0);
    EXPECT_EQ(spans[1].straight[group_j_bottom], 77.0);
    EXPECT_NEAR(spans[1].straight[group_i_top], 61.664, 0.01);

    // 16 in deep with 5 in top cover: the cover is taken as 4 in, depth 16 - 4 - 0.5 - 0.5 = 11 -> 1.0.
    span_bar_groups shallow = spans[0];
    const beam_covers limited = beam_development_lengths(beam(16.0, 5.0), &shallow, 1);
    EXPECT_DOUBLE_EQ(limited.top, 4.0);
    EXPECT_DOUBLE_EQ(limited.side, 1.5);
    EXPECT_NEAR(shallow.straight[group_i_top], 47.434, 0.01);
}

TEST_F(beam_development, lengths_are_stored_in_section_units)
{
    product_variant_guard frame{2};
    concrete_code = 3;
    set_concrete_code_factors();
    // #3 at 10000 psi: ld raised to 12 in, stored in millimetres as 304.8; hook 6 in as 152.4.
    beam_development_inputs b = beam(24.0, 1.5 * 25.4);
    b.fc = 10000;
    b.cover_top = b.cover_bottom = b.cover_side = 1.5 * 25.4;
    b.dimension_factor = 1.0 / 25.4;
    span_bar_groups span{};
    span.count[group_i_bottom] = 2;
    span.size[group_i_bottom] = 0;
    for (int32_t g = 0; g < bar_group_count; ++g)
        if (g != group_i_bottom)
            span.size[g] = -1;
    beam_development_lengths(b, &span, 1);
    EXPECT_NEAR(span.straight[group_i_bottom], 304.8, 1e-9);
    EXPECT_NEAR(span.hooked[group_i_bottom], 152.4, 1e-9);
    EXPECT_EQ(span.straight[group_i_top], 0.0);
}

// A grade beam through the foundation program's walk: a 24 x 12 in beam 240 in long, 4 ksi
// normal-weight concrete, 60 ksi bars, covers 1.5 in with #4 stirrups, #8 top and bottom bars at
// the I end.
class fnd_beam_detailing : public beam_development {
protected:
    void SetUp() override
    {
        beam_development::SetUp();
        saved_fnd_code_ = global_params.fnd_concrete_code;
        saved_rule_ = default_rules[material_concrete];
        saved_units_ = units_selection;
        reset_unit_factors();
        units_selection.consistent_units = 0;
        product_variant_guard fnd{3};
        global_params.fnd_rebar_set = 0;
        init_rebar_data();

        concrete_material& c = mat_conc_data[0];
        c.fc = 4.0;
        c.fy_flexure = 60.0;
        c.weight_density = 0.150 / 1728.0;
        c.lambda = 1.0;
        if (mat_conc_count < 1)
            mat_conc_count = 1;
        design_rule_record& r = default_rules[material_concrete];
        r.cover_top = r.cover_bottom = r.cover_side = 1.5;
        r.shear_bar = 1;

        for (int32_t i = 0; i < 2; ++i) {
            fnd_point& p = fnd_points[i];
            p = fnd_point{};
            p.x = 240.0 * i;
        }
        fnd_point_count = 2;
        for (int32_t b = 0; b < 2; ++b) {
            fnd_beam& beam = fnd_beams[b];
            beam = fnd_beam{};
            beam.member_flags = b == 0 ? 0x13 : 0x3;  // the second is not included in design
            beam.start_point = 1;
            beam.end_point = 2;
            beam.material_type = material_concrete;
            beam.material = 0;
            beam.design_rule = -1;
            std::snprintf(beam.shape, sizeof beam.shape, "%-32s", "CRECT24X12");
        }
        fnd_beam_count = 2;
        global_params.fnd_concrete_code = 3;
        for (int32_t b = 0; b < 2; ++b) {
            alloc_fnd_beam_terms(b);
            cur_tenstl_term* head = nullptr;
            init_tenstl_results(&head, 1, 1);
            for (auto& group : head->bars)
                group[0] = 0, group[1] = -1;
            head->bars[group_i_top][0] = head->bars[group_i_bottom][0] = 3;
            head->bars[group_i_top][1] = head->bars[group_i_bottom][1] = 5;  // #8
            fnd_bm_terms[b].tenstl->head = head;
        }
        env_conc_ready = 1;
    }
    void TearDown() override
    {
        for (int32_t b = 0; b < 2; ++b) {
            free_conc_result_list_a(static_cast<cur_tenstl_term*>(fnd_bm_terms[b].tenstl->head));
            fnd_bm_terms[b].tenstl->head = nullptr;
        }
        env_conc_ready = 0;
        global_params.fnd_concrete_code = saved_fnd_code_;
        default_rules[material_concrete] = saved_rule_;
        units_selection = saved_units_;
        refresh_unit_labels();
        beam_development::TearDown();
    }
    static const cur_tenstl_term& span(int32_t beam)
    {
        return *static_cast<cur_tenstl_term*>(fnd_bm_terms[beam].tenstl->head);
    }
    int32_t saved_fnd_code_ = 0;
    design_rule_record saved_rule_{};
    unit_selection saved_units_{};
};

TEST_F(fnd_beam_detailing, writes_hooked_then_straight_lengths_of_included_beams)
{
    product_variant_guard fnd{3};
    beam_top_cover = beam_bottom_cover = beam_side_cover = -1.0;
    conc_beam_detailing(-1);
    // hooked first: 1200 / sqrt(4000) = 18.974 both faces; straight: bottom 47.434, top 1.3 x that
    // (top depth 24 - 1.5 - 0.5 - 0.5 = 21.5 in)
    const cur_tenstl_term& t = span(0);
    EXPECT_NEAR(t.development[group_i_top], 18.974, 0.01);
    EXPECT_NEAR(t.development[group_i_bottom], 18.974, 0.01);
    EXPECT_NEAR(t.development[bar_group_count + group_i_top], 61.664, 0.01);
    EXPECT_NEAR(t.development[bar_group_count + group_i_bottom], 47.434, 0.01);
    EXPECT_EQ(t.development[group_mid_top], 0.0);
    EXPECT_EQ(t.development[bar_group_count + group_j_bottom], 0.0);
    EXPECT_DOUBLE_EQ(beam_top_cover, 1.5);
    EXPECT_DOUBLE_EQ(beam_side_cover, 1.5);
    // The beam not included in design, and any beam while the results are not ready, keep theirs.
    for (double v : span(1).development)
        EXPECT_EQ(v, 0.0);
    env_conc_ready = 0;
    cur_tenstl_term& first = *static_cast<cur_tenstl_term*>(fnd_bm_terms[0].tenstl->head);
    first.development[group_i_top] = 5.0;
    conc_beam_detailing(-1);
    EXPECT_EQ(first.development[group_i_top], 5.0);
}

// The frame programs' walk: six 24 x 12 in members between two joints 240 apart, 4 ksi concrete
// of 150 pcf, 60 ksi bars. Only concrete beams flagged for design with a clear length are detailed:
//   0  default rule (covers 1.5, #4 ties), #8 bottom bars at the I end
//   1  a column; 2  flags 0x03; 3  end offsets that take the whole length; 4  steel
//   5  rule 0 (top 2, bottom 1.5, side 2.5, #3 ties), #8 top bars at the I end and #8 bottom
//      bars at midspan
class frame_beam_detailing : public beam_development {
protected:
    static constexpr double untouched = -7.0;

    void SetUp() override
    {
        beam_development::SetUp();
        product_variant = 2;
        saved_default_ = default_rules[material_concrete];
        saved_rule_ = redesign_data[0];
        saved_units_ = units_selection;
        units_selection.consistent_units = 0;

        if (mat_conc_count < 1)
            mat_conc_count = 1;
        concrete_material& c = mat_conc_data[0];
        c = concrete_material{};
        c.fc = 4.0;
        c.fy_flexure = 60.0;
        c.weight_density = 0.150 / 1728.0;
        c.lambda = 1.0;
        design_rule_record& d = default_rules[material_concrete];
        d.cover_top = d.cover_bottom = d.cover_side = 1.5;
        d.shear_bar = 1;
        design_rule_record& r = redesign_data[0];
        r.cover_top = 2.0;
        r.cover_bottom = 1.5;
        r.cover_side = 2.5;
        r.shear_bar = 0;

        for (int32_t j = 0; j < 2; ++j) {
            init_node(&joint_data[j]);
            joint_data[j].x = 240.0 * j;
        }
        joint_count = 2;
        for (int32_t m = 0; m < 6; ++m) {
            member_record& b = bm_data[m];
            init_bm_data(&b);
            init_aisc_parms(&aisc_parms[m]);
            b.i_joint = 1;
            b.j_joint = 2;
            b.material_type = material_concrete;
            b.material = 0;
            b.design_rule = m == 5 ? 0 : -1;
            b.member_flags = 0x13;
            set_padded_text(b.shape, "CRECT24X12", label_size - 1);
            aisc_parms[m].int_first = 1;
        }
        aisc_parms[1].int_first = 2;
        bm_data[2].member_flags = 0x03;
        bm_data[3].i_offset = bm_data[3].j_offset = 120.0;
        bm_data[4].material_type = material_hot_rolled;
        member_count = 6;
        clear_conc_results();
        for (int32_t m = 0; m < 6; ++m) {
            cur_tenstl_term* head = nullptr;
            init_tenstl_results(&head, 1, 1);
            for (auto& group : head->bars)
                group[0] = 0, group[1] = -1;
            for (double& v : head->development)
                v = untouched;
            head->bars[group_i_bottom][0] = 3;
            head->bars[group_i_bottom][1] = 5;  // #8
            env_conc_bm_tenstl_results[m].head = head;
        }
        cur_tenstl_term& last = span(5);
        last.bars[group_i_bottom][0] = 0;
        last.bars[group_i_top][0] = last.bars[group_mid_bottom][0] = 3;
        last.bars[group_i_top][1] = last.bars[group_mid_bottom][1] = 5;
        env_conc_ready = 1;
    }
    void TearDown() override
    {
        product_variant = 2;
        free_env_conc_results();
        env_conc_ready = 0;
        default_rules[material_concrete] = saved_default_;
        redesign_data[0] = saved_rule_;
        units_selection = saved_units_;
        beam_development::TearDown();
    }
    static cur_tenstl_term& span(int32_t member)
    {
        return *static_cast<cur_tenstl_term*>(env_conc_bm_tenstl_results[member].head);
    }
    static double hooked(int32_t member, int32_t group) { return span(member).development[group]; }
    static double straight(int32_t member, int32_t group)
    {
        return span(member).development[bar_group_count + group];
    }
    design_rule_record saved_default_{}, saved_rule_{};
    unit_selection saved_units_{};
};

// CSA A23.3-94 takes the ACI row in the frame programs (sqrt(4000) = 63.2456):
//   member 0, #8 bottom: ld 0.05 x 60000 / 63.2456 = 47.434; ldh 1200 / 63.2456 = 18.974
//   member 5, #8 top: depth 24 - 2 - 0.375 - 0.5 = 21.125 > 12, ld 1.3 x 47.434 = 61.664;
//   side cover 2.5 and #8 within #11: ldh 0.7 x 18.974 = 13.282; #8 bottom: 47.434 and 13.282
TEST_F(frame_beam_detailing, details_only_designed_concrete_beams)
{
    concrete_code = 6;
    beam_top_cover = beam_bottom_cover = beam_side_cover = -1.0;
    conc_beam_detailing(-1);
    EXPECT_NEAR(straight(0, group_i_bottom), 47.434, 0.005);
    EXPECT_NEAR(hooked(0, group_i_bottom), 18.974, 0.005);
    EXPECT_EQ(straight(0, group_i_top), untouched);
    for (int32_t m = 1; m < 5; ++m)
        for (double v : span(m).development)
            EXPECT_EQ(v, untouched) << "member " << m;
    EXPECT_NEAR(straight(5, group_i_top), 61.664, 0.005);
    EXPECT_NEAR(hooked(5, group_i_top), 13.282, 0.005);
    EXPECT_NEAR(straight(5, group_mid_bottom), 47.434, 0.005);
    EXPECT_NEAR(hooked(5, group_mid_bottom), 13.282, 0.005);
    EXPECT_EQ(hooked(5, group_i_bottom), untouched);
    // The shared covers are those of member 5, the last one detailed.
    EXPECT_DOUBLE_EQ(beam_top_cover, 2.0);
    EXPECT_DOUBLE_EQ(beam_bottom_cover, 1.5);
    EXPECT_DOUBLE_EQ(beam_side_cover, 2.5);
}

// The same beams held with stresses in psi and lengths in feet while E stays in ksi give the same
// lengths as in kip-inch units: f'c is read in its own unit (CSA A23.3-94 on the ACI row, hand
// values as above).
TEST_F(frame_beam_detailing, lengths_are_the_same_in_every_unit_system)
{
    struct unit_system {
        const char* name;
        double length, stress;  // inches and ksi per model unit
    };
    const unit_system systems[] = {{"kip-inch", 1.0, 1.0}, {"psi, feet", 12.0, 0.001}};
    concrete_code = 6;
    for (const unit_system& u : systems) {
        SCOPED_TRACE(u.name);
        units_factors[factor_slot_lengths] = u.length;
        units_factors[factor_slot_stresses] = u.stress;
        mat_conc_data[0].fc = 4.0 / u.stress;
        mat_conc_data[0].fy_flexure = 60.0 / u.stress;
        joint_data[1].x = 240.0 / u.length;
        for (int32_t m : {0, 5})
            for (double& v : span(m).development)
                v = untouched;
        conc_beam_detailing(-1);
        EXPECT_NEAR(straight(0, group_i_bottom), 47.434, 0.005);
        EXPECT_NEAR(hooked(0, group_i_bottom), 18.974, 0.005);
        EXPECT_NEAR(straight(5, group_i_top), 61.664, 0.005);
        EXPECT_NEAR(hooked(5, group_i_top), 13.282, 0.005);
    }
}

// BS EN 1992-1-1 through the walk takes the code's material factors (gamma_s 1.15, gamma_c 1.5):
// fcm 27.576, fym 413.64, fbd 2.25 x 0.7 x 0.3 x 27.576^(2/3) / 1.5 = 2.87518,
// lb = 413.64 / (1.15 x 4 x 2.87518) = 31.275 for the #8, above 10 db and 3.94 in.
TEST_F(frame_beam_detailing, eurocode_takes_the_code_factors)
{
    concrete_code = 13;
    conc_beam_detailing(-1);
    EXPECT_NEAR(straight(0, group_i_bottom), 31.275, 0.005);
    EXPECT_NEAR(hooked(0, group_i_bottom), 31.275, 0.005);
}

TEST_F(frame_beam_detailing, nothing_without_ready_results_or_with_consistent_units)
{
    concrete_code = 3;
    env_conc_ready = 0;
    conc_beam_detailing(-1);
    EXPECT_EQ(straight(0, group_i_bottom), untouched);
    env_conc_ready = 1;
    units_selection.consistent_units = 1;
    conc_beam_detailing(-1);
    EXPECT_EQ(straight(0, group_i_bottom), untouched);
    units_selection.consistent_units = 0;
    concrete_code = 0;
    conc_beam_detailing(-1);
    EXPECT_EQ(straight(0, group_i_bottom), untouched);
}

}  // namespace
