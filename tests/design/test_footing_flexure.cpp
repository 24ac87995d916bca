// The footing flexure stage on records filled as the sizing and shear stages leave them, checked
// by hand. US units: plan in feet, thickness and covers in inches, moments in kip-feet, f'c and
// fy in ksi, areas in square inches. ACI 318-11, f'c 4 ksi, fy 60 ksi, 24 in thick, covers 3 in,
// #7 bars (d = 24 - 3 - 0.875 = 20.125 in, bar area pi 0.875^2 / 4 = 0.60132 in2), steel ratio
// 0.0018 to 0.0075.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/product_variant.h"
#include "design/bar_size_table.h"
#include "design/concrete_code_factors.h"
#include "design/footing_design.h"
#include "design/footing_flexure_design.h"
#include "design/footing_work_record.h"
#include "model/result_records.h"
#include "units/unit_factors.h"
#include "settings/global_params.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr int32_t bar7 = 7;
constexpr double bar7_area = pi * 0.875 * 0.875 / 4.0;
constexpr double fc = 4000.0, fy = 60000.0, h = 24.0, d = 20.125;
constexpr int32_t strength = 1;  // position of the strength combination

// ACI closed form: As = 0.85 f'c b d / fy (1 - sqrt(1 - 2 Mu / (0.9 x 0.85 f'c b d^2))), Mu in
// kip-feet, b in inches.
double hand_area(double mu_kft, double b, double depth)
{
    const double mu = mu_kft * 12000.0;
    return 0.85 * fc * b * depth / fy * (1.0 - std::sqrt(1.0 - 2.0 * mu / (0.9 * 0.85 * fc * b * depth * depth)));
}

class footing_flexure : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_code_ = global_params.fnd_concrete_code;
        saved_count_ = rebar_data_count;
        saved_bar_ = rebar_data[bar7];
        saved_increment_ = footing_size_increment;
        std::copy(units_factors, units_factors + unit_factor_slot_count, saved_units_);
        global_params.fnd_concrete_code = 16;
        set_concrete_code_factors();
        reset_unit_factors();
        length_unit_factor = 12.0;                 // feet
        units_factors[factor_slot_moments] = 12.0;  // kip-feet
        rebar_data_count = std::max(rebar_data_count, bar7 + 1);
        rebar_data[bar7] = {"#7", 0.875, bar7_area};
        footing_force_square = 0;
        footing_force_top_bar = 0;
        footing_size_increment = 0.5;

        init_footing_result(r_.get());
        r_->length = r_->width = 9.0;
        r_->thickness = h;
        r_->ecc_x = r_->ecc_z = 0.0;
        r_->top_bars_required = 0;
    }
    void TearDown() override
    {
        global_params.fnd_concrete_code = saved_code_;
        set_concrete_code_factors();
        std::copy(saved_units_, saved_units_ + unit_factor_slot_count, units_factors);
        rebar_data_count = saved_count_;
        rebar_data[bar7] = saved_bar_;
        footing_size_increment = saved_increment_;
        footing_force_square = 0;
        footing_force_top_bar = 0;
    }
    // Face moments of the one strength combination, kip-feet: xbars bends the x bars (mu_zz).
    void bottom_moments(double xbars, double zbars)
    {
        r_->governing_mu_zz = r_->mu_zz[strength] = xbars;
        r_->governing_mu_xx = r_->mu_xx[strength] = zbars;
    }
    int32_t run() { return footing_flexure_stage(r_.get(), inputs_); }

    product_variant_guard variant_{3};
    footing_design_inputs inputs_{0, 4.0, 0.150, 60.0, 0.0018, 0.0075, 1.5, 3.0, 3.0, 3605.0, 1.0,
                                  bar7, bar7, bar7, 3, 16};
    std::unique_ptr<footing_solution> r_ = std::make_unique<footing_solution>();

private:
    int32_t saved_code_ = 0, saved_count_ = 0;
    rebar_size saved_bar_{};
    double saved_increment_ = 0.0;
    double saved_units_[unit_factor_slot_count] = {};
};

// The 9 ft square footing under 1.2D + 1.6L = 480 k: q_u = 480 / 81 ksf, cantilever from the
// 18 in pedestal c = (9 - 1.5) / 2 = 3.75 ft, Mu = q_u B c^2 / 2 = 375 k-ft on b = 108 in.
// As = 4.213 in2; the flexural minimum 200 / fy x d b = 7.245 in2 exceeds it, so 4/3 As = 5.617 in2
// governs (above 0.0018 x 24 x 108 = 4.666 in2): ceil(5.617 / 0.60132) = 10 #7.
// phi Mn = 0.9 As fy (d - a / 2) with As = 10 x 0.60132 = 6.0132 in2, a = As fy / (0.85 f'c b) =
// 0.9826 in: 6375.4 k-in = 531.3 k-ft.
TEST_F(footing_flexure, square_footing_worked_case)
{
    const double mu = 480.0 / 81.0 * 9.0 * 3.75 * 3.75 / 2.0;
    ASSERT_NEAR(mu, 375.0, 1e-9);
    bottom_moments(mu, mu);
    ASSERT_EQ(run(), 0);

    const double required = hand_area(375.0, 108.0, d);
    EXPECT_NEAR(required, 4.213, 0.0005);
    EXPECT_NEAR(r_->as_req_x[strength], required, 1e-6);
    EXPECT_NEAR(r_->as_req_z[strength], required, 1e-6);
    EXPECT_NEAR(r_->as_min_flexure_x, 200.0 / fy * d * 108.0, 1e-9);
    EXPECT_NEAR(r_->as_min_ts_x, 0.0018 * h * 108.0, 1e-9);
    EXPECT_NEAR(r_->bottom_as_x, 4.0 / 3.0 * required, 1e-6);
    EXPECT_NEAR(r_->bottom_as_z, 4.0 / 3.0 * required, 1e-6);
    EXPECT_EQ(r_->bottom_bar_count_x, 10);
    EXPECT_EQ(r_->bottom_bar_count_z, 10);
    EXPECT_EQ(r_->steel_status_x_bottom, 1);
    EXPECT_EQ(r_->controlling_direction, 0);
    EXPECT_EQ(r_->region_bar_count[1], 0);
    EXPECT_NEAR(r_->phi_mn_x, 531.3, 0.05);
    EXPECT_NEAR(r_->phi_mn_z, 531.3, 0.05);
    EXPECT_NEAR(footing_provided_steel_x, 10.0 * bar7_area, 1e-9);
    EXPECT_DOUBLE_EQ(r_->bottom_steel_offset, 3.875);
    EXPECT_EQ(r_->top_bar_count_x, 0);
}

// Light moments: the footing minimum max(0.0018 x 24 x 108, 0.0018 x 24 x 108) = 4.6656 in2
// governs, ceil(4.6656 / 0.60132) = 8 bars. A moment below 0.1 kip-inch / 1000 designs nothing.
TEST_F(footing_flexure, minimum_steel_governs_light_moments)
{
    for (const double mu : {50.0, 5e-6, 0.0}) {
        SCOPED_TRACE(mu);
        bottom_moments(mu, mu);
        ASSERT_EQ(run(), 0);
        const double required = mu > 1e-5 ? hand_area(mu, 108.0, d) : 0.0;
        EXPECT_NEAR(r_->as_req_x[strength], required, 1e-6);
        EXPECT_NEAR(r_->bottom_as_x, 0.0018 * h * 108.0, 1e-9);
        EXPECT_EQ(r_->bottom_bar_count_x, 8);
        EXPECT_EQ(r_->steel_status_x_bottom, 1);
    }
    // The minimum steel ratio argument governs when it exceeds temperature and shrinkage.
    inputs_.min_steel_ratio = 0.0025;
    bottom_moments(50.0, 50.0);
    ASSERT_EQ(run(), 0);
    EXPECT_NEAR(r_->bottom_as_z, 0.0025 * h * 108.0, 1e-9);
}

// Length 12 ft, width 6 ft (beta 2) under the minimum: the x bars (b = 144 in) need
// 0.0018 x 24 x 144 = 6.2208 in2, two thirds (4.1472) in the central 72 in band, the rest split
// by width. The z bars (b = 72 in) are not banded.
TEST_F(footing_flexure, rectangular_footing_bands_the_short_bars)
{
    r_->length = 12.0;
    r_->width = 6.0;
    bottom_moments(1.0, 1.0);
    const double total = 0.0018 * h * 144.0, band = 2.0 / 3.0 * total;

    ASSERT_EQ(run(), 0);
    EXPECT_EQ(r_->controlling_direction, 1);
    EXPECT_NEAR(r_->region_width[0], 36.0, 1e-9);
    EXPECT_NEAR(r_->region_width[1], 72.0, 1e-9);
    EXPECT_NEAR(r_->region_width[2], 36.0, 1e-9);
    EXPECT_NEAR(r_->region_steel[1], band, 1e-9);
    EXPECT_NEAR(r_->region_steel[0], (total - band) / 2.0, 1e-9);
    // ceil(4.1472 / 0.60132) = 7 in the band, ceil(1.0368 / 0.60132) = 2 each side.
    EXPECT_EQ(r_->region_bar_count[1], 7);
    EXPECT_EQ(r_->region_bar_count[0], 2);
    EXPECT_EQ(r_->region_bar_count[2], 2);
    EXPECT_EQ(r_->bottom_bar_count_x, 11);
    EXPECT_NEAR(footing_provided_steel_x, 11.0 * bar7_area, 1e-9);
    EXPECT_EQ(r_->bottom_bar_count_z, 6);  // ceil(0.0018 x 24 x 72 / 0.60132) = ceil(5.17)

    // The pedestal 12 in off centre: region 1 = 72 - 12 - 36 = 24 in, region 3 = 48 in, the
    // outer steel shared 1 : 2.
    r_->ecc_z = 12.0;
    ASSERT_EQ(run(), 0);
    EXPECT_NEAR(r_->region_width[0], 24.0, 1e-9);
    EXPECT_NEAR(r_->region_width[2], 48.0, 1e-9);
    EXPECT_NEAR(r_->region_steel[0], (total - band) / 3.0, 1e-9);
    EXPECT_NEAR(r_->region_steel[2], 2.0 * (total - band) / 3.0, 1e-9);
}

TEST_F(footing_flexure, banded_direction_by_plan_shape)
{
    struct shape_case {
        double length, width;
        int32_t force_square;
        double increment;
        int32_t banded;
    };
    const shape_case cases[] = {
        {10.0, 10.001, 0, 0.5, 0},  // within 0.1%: square
        {10.0, 10.02, 0, 0.5, 2},
        {12.0, 6.0, 0, 0.5, 1},
        {6.0, 12.0, 0, 0.5, 2},
        {12.0, 6.0, 1, 0.5, 0},  // Force Square with an increment
        {12.0, 6.0, 1, 0.0, 1},  // Force Square on a fixed size
    };
    bottom_moments(1.0, 1.0);
    for (const shape_case& c : cases) {
        SCOPED_TRACE(c.width);
        r_->length = c.length;
        r_->width = c.width;
        footing_force_square = c.force_square;
        footing_size_increment = c.increment;
        ASSERT_EQ(run(), 0);
        EXPECT_EQ(r_->controlling_direction, c.banded);
    }
}

// Uplift bends the 9 ft footing the other way: top moment 150 k-ft on each side. The plain
// section carries 0.55 x 5 sqrt(4000) x 108 x 22^2 / 6 = 1515.2 k-in = 126.27 k-ft, less than
// 150, so top steel is designed at the top depth 20.125 in: As = 1.666 in2, raised to 4/3 As by
// the flexural minimum. The bottom has no moment; the minimum 4.6656 in2 exceeds bottom + top,
// and half the shortfall goes to each face.
TEST_F(footing_flexure, uplift_designs_top_steel)
{
    bottom_moments(0.0, 0.0);
    r_->top_bars_required = 1;
    r_->top_mu_zz = r_->top_mu_xx = 150.0;
    ASSERT_EQ(run(), 0);

    const double plain = 0.55 * 5.0 * std::sqrt(fc) * 108.0 * 22.0 * 22.0 / 6.0 / 1000.0 / 12.0;
    EXPECT_NEAR(plain, 126.27, 0.01);
    EXPECT_NEAR(r_->plain_moment_capacity_zz, plain, 1e-9);
    const double top_required = hand_area(150.0, 108.0, d);
    EXPECT_NEAR(r_->top_as_req_x, top_required, 1e-6);
    const double top = 4.0 / 3.0 * top_required, minimum = 0.0018 * h * 108.0;
    const double half_short = (minimum - top) / 2.0;
    EXPECT_NEAR(r_->bottom_as_x, half_short, 1e-6);
    EXPECT_NEAR(r_->top_as_x, top + half_short, 1e-6);
    EXPECT_EQ(r_->steel_status_x_bottom, 1);
    EXPECT_EQ(r_->steel_status_x_top, 1);
    EXPECT_EQ(r_->top_bar_count_x, static_cast<int32_t>(std::ceil((top + half_short) / bar7_area)));
    EXPECT_EQ(r_->has_top_bars, 1);
    EXPECT_DOUBLE_EQ(r_->bottom_steel_offset, 3.875);

    // 100 k-ft stays within the plain capacity: no top bars, the bottom takes the minimum.
    r_->top_mu_zz = r_->top_mu_xx = 100.0;
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(r_->has_top_bars, 0);
    EXPECT_EQ(r_->top_bar_count_x, 0);
    EXPECT_NEAR(r_->bottom_as_x, minimum, 1e-9);
}

// Force Top Bar without top tension: a bottom below half the minimum gives half to each face;
// a bottom above it leaves the top minimum - bottom.
TEST_F(footing_flexure, force_top_bar_splits_the_minimum)
{
    footing_force_top_bar = 1;
    const double minimum = 0.0018 * h * 108.0;
    bottom_moments(20.0, 20.0);
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(r_->top_bars_required, 1);
    EXPECT_NEAR(r_->bottom_as_x, minimum / 2.0, 1e-9);
    EXPECT_NEAR(r_->top_as_x, minimum / 2.0, 1e-9);
    EXPECT_EQ(r_->top_bar_count_x, 4);  // ceil(2.3328 / 0.60132)

    // 200 k-ft: As = 2.207 in2, 4/3 As = 2.943 in2 > 2.3328, top = 4.6656 - 2.943.
    r_->top_bars_required = 0;
    bottom_moments(200.0, 200.0);
    ASSERT_EQ(run(), 0);
    const double bottom = 4.0 / 3.0 * hand_area(200.0, 108.0, d);
    EXPECT_NEAR(r_->bottom_as_x, bottom, 1e-6);
    EXPECT_NEAR(r_->top_as_x, minimum - bottom, 1e-6);
}

// Steel above the limits: ACI 318-99 10.3.3 allows 0.75 x 0.85 beta1 (f'c / fy) 87000 / (87000 +
// fy) = 0.02138 of b d (As > 46.47 in2 on 108 x 20.125; 3500 k-ft needs 48.0 in2); every code
// marks more than max ratio x b h (0.002 x 24 x 108 = 5.184 in2 < the 5.617 in2 of 375 k-ft).
TEST_F(footing_flexure, steel_above_the_limits_is_marked)
{
    struct limit_case {
        int32_t code;
        double max_ratio, moment;
        int32_t mark;
    };
    const limit_case cases[] = {{1, 0.05, 3500.0, -1}, {16, 0.002, 375.0, -2}, {16, 0.0075, 375.0, 1}};
    for (const limit_case& c : cases) {
        SCOPED_TRACE(c.code);
        global_params.fnd_concrete_code = inputs_.code = c.code;
        set_concrete_code_factors();
        inputs_.max_steel_ratio = c.max_ratio;
        bottom_moments(c.moment, c.moment);
        ASSERT_EQ(run(), 0);
        EXPECT_EQ(r_->steel_status_x_bottom, c.mark);
    }
    EXPECT_NEAR(hand_area(3500.0, 108.0, d), 48.0, 0.1);
}

// CSA A23.3-04: the longitudinal strain of the x bars is (M / dv + V) / (2 Es As) with the
// z-cut shear they cross, dv = max(0.9 d, 0.72 h) = 18.1125 in; capped at 0.003.
TEST_F(footing_flexure, csa_strain_from_the_provided_steel)
{
    global_params.fnd_concrete_code = inputs_.code = 14;
    set_concrete_code_factors();
    bottom_moments(300.0, 300.0);
    r_->vu_one_way_z[strength] = 150.0;
    r_->vu_one_way_x[strength] = 0.0;
    ASSERT_EQ(run(), 0);
    ASSERT_GT(footing_provided_steel_x, 0.0);
    const double dv = 0.9 * d;
    EXPECT_NEAR(r_->csa_strain_x, (300.0 * 12.0 / dv + 150.0) / (2.0 * 29000.0 * footing_provided_steel_x), 1e-12);
    EXPECT_NEAR(r_->csa_strain_z, 300.0 * 12.0 / dv / (2.0 * 29000.0 * footing_provided_steel_z), 1e-12);
    EXPECT_GT(r_->vc_one_way_x, 0.0);

    r_->vu_one_way_z[strength] = 1e6;
    ASSERT_EQ(run(), 0);
    EXPECT_DOUBLE_EQ(r_->csa_strain_x, 0.003);
}

// A moment the section cannot carry: 999 in both bottom areas, the status untouched.
TEST_F(footing_flexure, section_too_small_fails_the_bottom_steel)
{
    r_->status = 4.5;
    bottom_moments(8000.0, 10.0);
    EXPECT_EQ(run(), footing_flexure_failed);
    EXPECT_EQ(r_->bottom_as_x, 999.0);
    EXPECT_EQ(r_->bottom_as_z, 999.0);
    EXPECT_EQ(r_->status, 4.5);
}

}  // namespace
