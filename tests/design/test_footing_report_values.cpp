// The values a footing's report shows that the design settles at its end: recounts over the
// spacing limit, moment strengths of the placed bars, governing service and strength values.
// Units: ft, in, kips, k-ft, ksf; ACI 318-11 unless a test says otherwise.
#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

#include "footing_test_fixture.h"
#include "design/footing_completion.h"
#include "design/footing_report_values.h"

namespace {

class footing_report_values_test : public footing_test {
protected:
    void SetUp() override
    {
        footing_test::SetUp();
        rebar_data[6] = {"#6", 0.75, pi * 0.75 * 0.75 / 4.0};
        fresh_record();
        set_concrete_code_factors();
        in_.fc = 4.0;
        in_.fy = 60.0;
        in_.bottom_cover = 3.0;
        in_.bottom_bar = 6;
        in_.top_bar = 6;
        in_.code = aci_318_11;
    }
    int32_t add_row(int32_t service, double abif = 1.0)
    {
        footing_LC_record& row = footing_LC_data[footing_LC_count];
        init_footing_LC_record(&row);
        std::snprintf(row.label, footing_LC_label_size, "C%d", footing_LC_count + 1);
        row.service = service;
        row.abif = abif;
        row.combination = footing_LC_count + 1;
        return footing_LC_count++;
    }
    // V5's footing after the design: 10 x 6 ft, 24 in, x bars banded 2 / 9 / 2 #6 over
    // regions of 24, 72 and 24 in, 10 #6 z bars; one strength row.
    void v5_record()
    {
        footing_solution& r = *record_;
        r.status = 5.6125;
        r.length = 10.0;
        r.width = 6.0;
        r.thickness = 24.0;
        r.bottom_bar_area = rebar_data[6].area;
        r.controlling_direction = 1;
        r.region_width[0] = r.region_width[2] = 24.0;
        r.region_width[1] = 72.0;
        r.region_bar_count[0] = r.region_bar_count[2] = 2;
        r.region_bar_count[1] = 9;
        r.bottom_bar_count_x = 13;
        r.bottom_bar_count_z = 10;
        add_row(0);
    }
    footing_report_inputs in_;
};

TEST_F(footing_report_values_test, v5_banded_bars_over_the_spacing_limit_are_redistributed)
{
    v5_record();
    footing_report_values(record_.get(), in_);
    // Region 1: (24 - 3) / (2 - 1) = 21 in > 18 in, so
    // n = ceil((120 - 2 x 3) / min(18, 72 / 8 = 9)) + 1 = ceil(12.67) + 1 = 14 #6, bands cleared.
    EXPECT_EQ(record_->bottom_bar_count_set_x, 14);
    EXPECT_EQ(record_->bottom_bar_count_x, 14);
    EXPECT_EQ(record_->controlling_direction, 0);
    // z bars: (72 - 6) / 9 = 7.33 in, kept.
    EXPECT_EQ(record_->bottom_bar_count_set_z, 0);
    EXPECT_EQ(record_->bottom_bar_count_z, 10);
    // 14 #6 = 6.185 in^2 over b = 120 in, d = 24 - 3 - 0.75 = 20.25 in:
    // a = 6.185 x 60 / (0.85 x 4 x 120) = 0.9096 in, phi Mn = 0.9 As fy (d - a/2) / 12 = 550.95 k-ft.
    const double as = 14 * pi * 0.75 * 0.75 / 4.0, a = as * 60.0 / (0.85 * 4.0 * 120.0);
    EXPECT_NEAR(record_->phi_mn_x, 0.9 * as * 60.0 * (20.25 - a / 2.0) / 12.0, 1e-6);
    EXPECT_NEAR(record_->phi_mn_x, 550.95, 0.1);
    EXPECT_NEAR(record_->bottom_steel_offset, 3.75, 1e-12);

    // Drawing the report again (a printed copy) changes nothing.
    const footing_solution once = *record_;
    footing_report_values(record_.get(), in_);
    EXPECT_EQ(record_->bottom_bar_count_x, once.bottom_bar_count_x);
    EXPECT_EQ(record_->phi_mn_x, once.phi_mn_x);
}

TEST_F(footing_report_values_test, the_limit_is_the_footings_own_not_the_last_designed)
{
    // A 4 in slab-like footing: its own limit is 3 x 4 = 12 in whatever the last design left.
    v5_record();
    record_->thickness = 4.0;
    record_->controlling_direction = 0;
    record_->bottom_bar_count_x = 9;  // (120 - 6) / 8 = 14.25 in
    footing_max_bar_spacing = 18.0;
    EXPECT_DOUBLE_EQ(footing_bar_spacing_limit(record_.get(), aci_318_11), 12.0);
    footing_report_values(record_.get(), in_);
    EXPECT_EQ(record_->bottom_bar_count_x, 11);  // ceil(114 / 12) + 1
}

TEST_F(footing_report_values_test, ntc_one_way_strengths_are_scaled_once)
{
    // Code 10: rho below 0.015 gives (20 rho + 0.2) x 0.3, from 0.015 up 0.16 alone.
    v5_record();
    in_.code = 10;
    record_->controlling_direction = 0;
    record_->bottom_bar_count_x = 14;
    record_->bottom_bar_count_z = 10;
    record_->bottom_as_x = 4.0;
    record_->bottom_as_z = 30.0;   // a ratio above 0.015
    record_->vc_one_way_x = record_->vc_one_way_z = 100.0;
    footing_report_values(record_.get(), in_);
    const double d = 24.0 - 3.75, B = 72.0, L = 120.0, bar = pi * 0.75 * 0.75 / 4.0;
    auto phi = [](double rho) { return rho < 0.015 ? (20.0 * rho + 0.2) * 0.3 : 0.16; };
    const double x = 100.0 * phi(10 * bar / (B * d)) / phi(4.0 / (B * d));
    const double z = 100.0 * phi(14 * bar / (L * d)) / phi(30.0 / (L * d));
    EXPECT_NEAR(record_->vc_one_way_x, x, 1e-9);
    EXPECT_NEAR(record_->vc_one_way_z, z, 1e-9);
    footing_report_values(record_.get(), in_);
    EXPECT_NEAR(record_->vc_one_way_x, x, 1e-9);
    EXPECT_NEAR(record_->vc_one_way_z, z, 1e-9);
}

TEST_F(footing_report_values_test, governing_bearing_is_the_largest_pressure_and_equality_fails)
{
    record_->status = 4.5;
    record_->length = record_->width = 9.0;
    const int32_t a = add_row(1, 1.0), b = add_row(1, 1.33);
    record_->max_bearing[a] = 4.0;  // ratio 0.800
    record_->max_bearing[b] = 4.5;  // ratio 4.5 / 6.65 = 0.677
    footing_service_governing(record_.get(), in_);
    EXPECT_DOUBLE_EQ(record_->max_bearing_value, 4.5);
    EXPECT_EQ(record_->max_bearing_comb, 2);
    EXPECT_NEAR(record_->max_bearing_ratio, 4.5 / (5.0 * 1.33), 1e-12);
    EXPECT_NEAR(record_->max_bearing_ratio, 0.677, 0.0005);
    EXPECT_FALSE(footing_bearing_fails(record_.get()));

    // A pressure equal to the allowable fails: status -8 and nothing of strength is settled.
    record_->max_bearing[a] = 5.0;
    record_->phi_mn_x = 7.0;
    footing_report_values(record_.get(), in_);
    EXPECT_EQ(record_->status, footing_status_bearing_failure);
    EXPECT_TRUE(footing_bearing_fails(record_.get()));
    EXPECT_EQ(record_->phi_mn_x, 7.0);
    // A halted design is left alone.
    record_->status = footing_status_net_uplift;
    record_->max_bearing_value = -1.0;
    footing_report_values(record_.get(), in_);
    EXPECT_EQ(record_->max_bearing_value, -1.0);
}

TEST_F(footing_report_values_test, net_allowable_takes_weight_over_the_plan_area)
{
    // Net 3 ksf with 40 k of self weight and overburden on 5 x 4 ft: (3 + 40 / 20) x 1.33 = 6.65.
    record_->length = 5.0;
    record_->width = 4.0;
    record_->sw_ob_weight = 40.0;
    EXPECT_NEAR(footing_gross_allowable(record_.get(), 3.0, 0) * 1.33, 6.65, 1e-9);
    EXPECT_DOUBLE_EQ(footing_gross_allowable(record_.get(), 3.0, 1), 3.0);
}

TEST_F(footing_report_values_test, governing_moments_punching_and_safety_factors)
{
    v5_record();
    footing_LC_count = 0;
    const int32_t s = add_row(1);
    record_->max_bearing[s] = 1.0;
    record_->osf_xx[s] = 999.0;   // "NA" never governs
    record_->osf_zz[s] = 2.5;
    record_->va_xx[s] = 0.0;      // no sliding force: 999
    record_->va_zz[s] = 10.0;
    record_->vr_zz[s] = 15.0;
    const double mu[] = {12.0, 40.0, 40.0};
    const double vu[] = {-999.0, 200.0, 100.0};
    record_->vc_punching = 500.0;
    record_->max_punching_ratio = 0.9;  // never lowered
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t row = add_row(0);
        record_->mu_xx[row] = mu[k];
        record_->vu_punching[row] = vu[k];
    }
    footing_report_values(record_.get(), in_);
    EXPECT_DOUBLE_EQ(record_->max_mu_xx, 40.0);
    EXPECT_EQ(record_->max_mu_xx_comb, 3);  // the first 40: combination 3 (row 2)
    EXPECT_DOUBLE_EQ(record_->max_punching_ratio, 0.9);
    EXPECT_DOUBLE_EQ(record_->min_osf_xx, 1000.0);
    EXPECT_DOUBLE_EQ(record_->min_osf_zz, 2.5);
    EXPECT_DOUBLE_EQ(record_->min_sr_xx, 1000.0);
    EXPECT_DOUBLE_EQ(record_->min_sr_zz, 1.5);
    record_->max_punching_ratio = 0.0;
    footing_strength_governing(record_.get(), in_);
    EXPECT_NEAR(record_->max_punching_ratio, 200.0 / (500.0 * 0.75), 1e-12);
}

// V1 through the whole design: the settled values are the report's.
TEST_F(footing_report_values_test, v1_design_moment_strength)
{
    define_v1_footing();
    record_->category_loads[0].p = 200.0;
    record_->category_loads[1].p = 150.0;
    add_row(1);
    footing_LC_data[0].categories[0] = 0, footing_LC_data[0].factors[0] = 1.0;
    footing_LC_data[0].categories[1] = 1, footing_LC_data[0].factors[1] = 1.0;
    record_->combination_loads[0] = {350.0, 0, 0, 0, 0};
    add_row(0);
    footing_LC_data[1].categories[0] = 0, footing_LC_data[1].factors[0] = 1.2;
    footing_LC_data[1].categories[1] = 1, footing_LC_data[1].factors[1] = 1.6;
    record_->combination_loads[1] = {480.0, 0, 0, 0, 0};
    design();
    ASSERT_EQ(record_->designed, 1);
    in_.bottom_bar = 7;
    footing_report_values(record_.get(), in_);
    // 10 #7 = 6.013 in^2, d = 20.125 in, b = 108 in: a = 0.983 in, Mn = 590.3 k-ft,
    // phi Mn = 531.3 k-ft; Mu = 5.926 x 9 x 3.75^2 / 2 = 375.0 k-ft, UC 0.706.
    const double as = 10 * pi * 0.875 * 0.875 / 4.0, a = as * 60.0 / (0.85 * 4.0 * 108.0);
    EXPECT_NEAR(a, 0.983, 0.0005);
    EXPECT_NEAR(record_->phi_mn_z, 0.9 * as * 60.0 * (20.125 - a / 2.0) / 12.0, 1e-6);
    EXPECT_NEAR(record_->phi_mn_z, 531.3, 0.05);
    EXPECT_NEAR(record_->max_mu_xx, 375.0, 0.05);
    EXPECT_NEAR(record_->max_mu_xx / record_->phi_mn_z, 0.706, 0.0005);
    EXPECT_EQ(record_->bottom_bar_count_x, 10);  // (108 - 6) / 9 = 11.3 in: no recount
    EXPECT_NEAR(record_->max_bearing_value, 4.621, 0.0005);
}

}  // namespace
