// Column axial strengths, steel limits, minimum eccentricities, bar arrangements and cracked
// inertia factors against the code formulas. Pounds, inches, psi.
#include <gtest/gtest.h>

#include <cmath>

#include "core/product_variant.h"
#include "design/bar_size_table.h"
#include "design/beam_bar_lists.h"
#include "design/column_section_helpers.h"
#include "design/column_slenderness.h"
#include "design/conc_member_geometry.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "design/section_capacity.h"
#include "model/design_rules.h"
#include "settings/global_params.h"

namespace {

constexpr int32_t bar_3 = 0;
constexpr int32_t bar_8 = 5;
constexpr int32_t bar_9 = 6;
constexpr int32_t bar_10 = 7;

class column_section_helpers : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_variant_ = product_variant;
        saved_code_ = concrete_code;
        saved_params_ = global_params;
        saved_kind_ = stress_block_kind;
        product_variant = 2;
        conc_rebar_set = 0;
        init_rebar_data();
        global_params.column_max_steel_pct = 8.0;
        global_params.column_min_steel_pct = 1.0;
        min_one_bar_spacing = 0;
        col_shear_cover = 1.5;
        stress_block_kind = 250;
        col_design_state = {};
        rule_ = design_rule_record{};
        rule_.min_flexural_bar = bar_8;
        rule_.max_flexural_bar = bar_10;
        rule_.shear_bar = bar_3;
    }
    void TearDown() override
    {
        product_variant = saved_variant_;
        concrete_code = saved_code_;
        global_params = saved_params_;
        stress_block_kind = saved_kind_;
        set_concrete_code_factors();
    }
    void use_code(int32_t code)
    {
        concrete_code = code;
        set_concrete_code_factors();
    }
    design_rule_record rule_{};

private:
    int32_t saved_variant_ = 0;
    int32_t saved_code_ = 0;
    int32_t saved_kind_ = 0;
    global_params_record saved_params_{};
};

TEST_F(column_section_helpers, axial_strengths_by_code)
{
    // 16 x 16 in, 8 #9 (As = 8 pi 1.128^2 / 4), f'c 4000, fy 60000.
    const double ag = 256.0;
    const double fc = 4000.0;
    const double fy = 60000.0;
    const double as = 8.0 * 3.14159265358979323846 * 1.128 * 1.128 / 4.0;
    const double ac = ag - as;
    struct row {
        int32_t code;
        double gc, gs;  // material factors the code sets
        double p0, pmax;
        bool steel_factor_in_tension;
    };
    const double csa_a1 = std::max(0.85 - 0.000010335 * fc, 0.67);
    const double nzs_a1 = std::min(std::max(0.85 - 0.004 * (0.00689 * fc - 55.0), 0.75), 0.85);
    const row rows[] = {
        {16, 1.0, 1.0, as * fy + 0.85 * fc * ac, 0.8 * (as * fy + 0.85 * fc * ac), false},
        {4, 1.5, 1.05, as * fy / 1.05 + 0.67 * fc * ac / 1.5, 0.9 * as * fy / 1.05 + 0.6 * fc * ac / 1.5, true},
        {5, 1.5, 1.15, as * fy / 1.15 + 0.85 * fc * ac / 1.5, 0.765 * fc * ac / 1.5 + 0.9 * as * fy / 1.15, true},
        {14, 1.538, 1.176, as * fy / 1.176 + csa_a1 * fc * ac / 1.538, 0.8 * (as * fy / 1.176 + csa_a1 * fc * ac / 1.538),
         true},
        {7, 1.5, 1.15, as * fy / 1.15 + 0.67 * fc * ac / 1.5, 0.77 * as * fy / 1.15 + 0.6 * fc * ac / 1.5, true},
        {8, 1.0, 1.0, as * fy + 0.85 * fc * ac, 0.75 * (as * fy + 0.85 * fc * ac), false},
        {9, 1.0, 1.0, as * fy + nzs_a1 * fc * ac, 0.85 * (as * fy + nzs_a1 * fc * ac), false},
        {10, 1.0, 1.0, as * fy + 0.68 * fc * ac, 0.8 * (as * fy + 0.68 * fc * ac), false},
        // 27.6 MPa: eta = 1.
        {13, 1.5, 1.15, as * fy / 1.15 + fc * ac / 1.5, 0.9 * as * fy / 1.15 + 0.9 * fc * ac / 1.5, true},
    };
    for (const row& x : rows) {
        use_code(x.code);
        EXPECT_DOUBLE_EQ(concrete_material_factor, x.gc) << x.code;
        EXPECT_DOUBLE_EQ(steel_material_factor, x.gs) << x.code;
        double p0 = 0.0, pmax = 0.0, steel = 0.0;
        col_axial_strengths(1.0, fc, ag, 8, bar_9, fy, &p0, &pmax, &steel);
        EXPECT_NEAR(steel, 7.9946, 1e-4);
        EXPECT_NEAR(p0, x.p0, 1e-9 * x.p0) << x.code;
        EXPECT_NEAR(pmax, x.pmax, 1e-9 * x.pmax) << x.code;
        col_axial_strengths(-1.0, fc, ag, 8, bar_9, fy, &p0, &pmax, &steel);
        EXPECT_NEAR(p0, -as * fy / (x.steel_factor_in_tension ? x.gs : 1.0), 1e-6) << x.code;
        EXPECT_DOUBLE_EQ(pmax, 0.0);
    }
    // The ACI numbers.
    use_code(16);
    double p0 = 0.0, pmax = 0.0, steel = 0.0;
    col_axial_strengths(300000.0, fc, ag, 8, bar_9, fy, &p0, &pmax, &steel);
    EXPECT_NEAR(p0, 1322896.0, 1.0);
    EXPECT_NEAR(pmax, 1058317.0, 1.0);
    // BS EN 1992 above C50: eta = 1 - (fck - 50) / 200.
    use_code(13);
    const double fc70 = 70.0 / 0.006894;
    col_axial_strengths(1.0, fc70, ag, 8, bar_9, fy, &p0, &pmax, &steel);
    EXPECT_NEAR(p0, as * fy / 1.15 + 0.9 * fc70 * ac / 1.5, 1e-6);
    // No code: only As.
    use_code(11);
    p0 = pmax = -5.0;
    col_axial_strengths(1.0, fc, ag, 8, bar_9, fy, &p0, &pmax, &steel);
    EXPECT_DOUBLE_EQ(p0, -5.0);
    EXPECT_NEAR(steel, as, 1e-12);
}

TEST_F(column_section_helpers, steel_limits_follow_the_settings_within_the_code)
{
    double lo = 0.0, hi = 0.0;
    use_code(3);
    global_params.column_min_steel_pct = 0.0;
    global_params.column_max_steel_pct = 10.0;
    col_steel_limits(256.0, &lo, &hi, 60000.0);
    EXPECT_DOUBLE_EQ(lo, 2.56);
    EXPECT_DOUBLE_EQ(hi, 0.08 * 256.0);
    use_code(8);
    global_params.column_min_steel_pct = 1.5;
    col_steel_limits(256.0, &lo, &hi, 60000.0);
    EXPECT_DOUBLE_EQ(lo, 0.015 * 256.0);
    EXPECT_DOUBLE_EQ(hi, 0.04 * 256.0);
    // NTC-DF: 2 Ag / fy(MPa); the maximum never below the minimum.
    use_code(10);
    global_params.column_min_steel_pct = 0.0;
    global_params.column_max_steel_pct = 0.1;
    col_steel_limits(256.0, &lo, &hi, 60000.0);
    EXPECT_DOUBLE_EQ(lo, 2.0 * 256.0 / (60000.0 * 0.006894));
    EXPECT_DOUBLE_EQ(hi, lo);
}

TEST_F(column_section_helpers, minimum_eccentricity_by_code)
{
    struct row {
        int32_t code;
        double x;
        double l;
        double e;
    };
    const row rows[] = {
        {16, 16.0, 0.0, 0.6 + 0.03 * 16.0},  // 1.08 in
        {15, 16.0, 0.0, 15.0 / 25.4 + 0.48},
        {14, 10.0, 0.0, 0.9},
        {4, 23.62, 0.0, 0.7877},              // min(1.181, 0.7877)
        {4, 10.0, 0.0, 0.5},
        {5, 10.0, 0.0, 0.5},
        {7, 12.0, 118.0, 0.7874},             // 0.236 + 0.4 raised
        {7, 30.0, 500.0, 1.0 + 1.0},
        {8, 10.0, 0.0, 0.5},
        {9, 10.0, 0.0, (15.0 + 0.03 * 254.0) * 0.03937},
        {13, 30.0, 0.0, 1.0},                 // max(1.0, 0.7877)
        {13, 12.0, 0.0, 0.7877},
    };
    for (const row& x : rows) {
        use_code(x.code);
        col_design_state.axis[0].l = x.l;
        col_design_state.axis[1].l = x.l;
        double ma = 0.0, mb = 0.0;
        col_min_eccentricity_moments(x.x, x.x, 1000.0, &ma, &mb);
        EXPECT_NEAR(ma, 1000.0 * x.e, 1e-9) << x.code << " " << x.x;
        EXPECT_NEAR(mb, 1000.0 * x.e, 1e-9) << x.code << " " << x.x;
    }
}

TEST_F(column_section_helpers, next_arrangement_takes_the_smallest_excess)
{
    use_code(3);
    int32_t count = 4, size = bar_8, done = -1;
    next_col_bar_arrangement(16.0, 16.0, 256.0, rule_, &count, &size, &done, 60000.0, 1.0);
    // 8 #8 adds 3.14 in2, 4 #10 1.93 in2, 4 #9 0.86 in2.
    EXPECT_EQ(done, 0);
    EXPECT_EQ(size, bar_9);
    EXPECT_EQ(count, 4);
    EXPECT_NEAR(4 * rebar_data[bar_9].area - 4 * rebar_data[bar_8].area, 0.86, 0.005);
    // Growing from there never goes back and ends done when nothing larger fits.
    double last = 4 * rebar_data[bar_9].area;
    for (int32_t i = 0; i < 40 && done == 0; ++i) {
        next_col_bar_arrangement(16.0, 16.0, 256.0, rule_, &count, &size, &done, 60000.0, 1.0);
        const double as = count * rebar_data[size].area;
        if (done == 0) {
            EXPECT_GT(as, last);
        }
        EXPECT_LE(as, 0.08 * 256.0 + 1e-12);
        EXPECT_EQ(count % 4, 0);
        last = as;
    }
    EXPECT_EQ(done, 1);
}

TEST_F(column_section_helpers, circular_arrangements_use_even_counts)
{
    use_code(16);
    stress_block_kind = 251;
    rule_.min_flexural_bar = bar_8;
    rule_.max_flexural_bar = bar_8;
    // 7 bars' worth of steel rounds to 8.
    int32_t count = 6, size = bar_8, done = -1;
    for (int32_t i = 0; i < 10 && done == 0; ++i) {
        next_col_bar_arrangement(24.0, 24.0, 452.4, rule_, &count, &size, &done, 60000.0, 1.0);
        EXPECT_EQ(count % 2, 0);
        EXPECT_NE(count, 7);
    }
    count = 6;
    size = bar_8;
    done = -1;
    next_col_bar_arrangement(24.0, 24.0, 452.4, rule_, &count, &size, &done, 60000.0, 1.0);
    EXPECT_EQ(count, 8);
}

TEST_F(column_section_helpers, initial_arrangement_meets_the_load_and_minimum_steel)
{
    use_code(16);
    // P = 0: the smallest arrangement of at least 1 % of Ag; 4 #8 (3.14 in2) on 16 x 16 is enough.
    int32_t count = 0, size = -1;
    double ratio = -1.0;
    initial_col_bar_arrangement(0.0, 1.0, 16.0, 16.0, 256.0, 60000.0, 4000.0, rule_, &count, &size, &ratio);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(size, bar_8);
    EXPECT_DOUBLE_EQ(ratio, 0.0);
    // A load that 4 #8 cannot carry: the ratio P / (phi_c Pmax) of the chosen bars is within the limit.
    const double p = 0.8;
    const double pu = 720000.0;
    initial_col_bar_arrangement(pu, 1.0, 16.0, 16.0, 256.0, 60000.0, 4000.0, rule_, &count, &size, &ratio);
    const double as = count * rebar_data[size].area;
    const double pmax = p * (as * 60000.0 + 0.85 * 4000.0 * (256.0 - as));
    EXPECT_NEAR(ratio, pu / (phi_factors[1] * pmax), 1e-12);
    EXPECT_LE(ratio, 1.0);
    EXPECT_GT(as, 4 * rebar_data[bar_8].area);
}

TEST_F(column_section_helpers, cracked_section_factors)
{
    double iy = 0.0, iz = 0.0;
    use_code(16);
    global_params.use_cracked_sections = 0;
    cracked_inertia_factors(2, 0.0, 5, 100.0, 200.0, &iy, &iz);
    EXPECT_DOUBLE_EQ(iy, 100.0);
    global_params.use_cracked_sections = 1;
    cracked_inertia_factors(2, 0.0, 5, 100.0, 200.0, &iy, &iz);
    EXPECT_DOUBLE_EQ(iy, 70.0);
    EXPECT_DOUBLE_EQ(iz, 140.0);
    cracked_inertia_factors(1, 0.0, 5, 100.0, 200.0, &iy, &iz);
    EXPECT_DOUBLE_EQ(iy, 35.0);
    cracked_inertia_factors(2, 0.6, 5, 100.0, 200.0, &iy, &iz);
    EXPECT_DOUBLE_EQ(iz, 120.0);
    cracked_inertia_factors(2, 0.0, 1, 100.0, 200.0, &iy, &iz);  // steel
    EXPECT_DOUBLE_EQ(iy, 100.0);
    use_code(10);
    cracked_inertia_factors(2, 0.0, 5, 100.0, 200.0, &iy, &iz);
    EXPECT_DOUBLE_EQ(iy, 50.0);
}

}  // namespace
