// The shear stage of the footing design against hand calculations. Kip-inch units (every unit
// factor 1): forces in kips, lengths in inches, pressures in ksi, moments in kip-inches.
// ACI 318-11 (phi shear 0.75, lambda 1), f'c 4 ksi, fy 60 ksi, concrete 0.150 kcf, bottom cover
// 3 in, #7 bars (db 0.875), pedestal 18 x 18 in of height 0, no overburden.
// Loads: DL 200 k, LL 150 k; service D + L, strength 1.2D + 1.6L = 480 k at the pedestal.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "core/error_state.h"
#include "core/product_variant.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/concrete_code_factors.h"
#include "design/footing_design.h"
#include "design/footing_sizing.h"
#include "design/footing_work_record.h"
#include "model/fnd_tables.h"
#include "model/result_records.h"
#include "units/unit_factors.h"
#include "settings/global_params.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr int32_t code = 16;
constexpr int32_t dead = 0, live = 1, wind = 2;
const double sqrt_fc = std::sqrt(4000.0);  // psi

// Hand closed forms of a concentric square footing under uniform net pressure Pu / A (kips,
// inches): B side, c pedestal side, d depth.
double one_way_ratio(double pu, double B, double c, double d)
{
    const double vu = pu / B * ((B - c) / 2.0 - d);                // q_net B (cantilever - d)
    const double phi_vc = 0.75 * 2.0 * sqrt_fc * B * d / 1000.0;  // 2 lambda sqrt(f'c) b d
    return vu / phi_vc;
}

double punching_ratio(double pu, double B, double c, double d)
{
    const double side = c + d;
    const double vu = pu * (1.0 - side * side / (B * B));               // Pu - q_net (c + d)^2
    const double phi_vc = 0.75 * 4.0 * sqrt_fc * 4.0 * side * d / 1000.0;  // 4 lambda sqrt(f'c) b0 d
    return vu / phi_vc;
}

class footing_shear_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int32_t i = 0; i < 10; ++i) saved_rebar_[i] = rebar_data[i];
        saved_code_ = global_params.fnd_concrete_code;
        saved_lc_count_ = footing_LC_count;
        for (int32_t k = 0; k < 3; ++k) {
            saved_lc_[k] = footing_LC_data[k];
            saved_positive_[k] = footing_positive_category_load[k];
        }
        saved_point_ = fnd_points[0];
        saved_point_count_ = fnd_point_count;
        saved_px_ = pedestal_px;
        saved_pz_ = pedestal_pz;
        saved_height_ = pedestal_height;
        saved_overburden_ = footing_overburden;
        saved_density_ = current_footing_concrete_density;
        saved_max_t_ = footing_max_thickness;
        saved_inc_t_ = footing_thickness_increment;

        rebar_data[7] = {"#7", 0.875, pi * 0.875 * 0.875 / 4.0};
        reset_unit_factors();
        global_params.fnd_concrete_code = code;
        set_concrete_code_factors();
        pedestal_px = pedestal_pz = 18.0;
        pedestal_height = 0.0;
        footing_overburden = 0.0;
        current_footing_concrete_density = 0.15 / 1728.0;
        footing_max_thickness = 48.0;
        footing_thickness_increment = 2.0;
        error_id = 0;
        clear_all_warning_logs();
        std::strcpy(fnd_points[0].label, "F7                              ");
        fnd_point_count = 1;

        record_ = std::make_unique<footing_solution>();
        init_footing_result(record_.get());
        record_->support_index = 0;
        record_->width = record_->length = 108.0;  // 9 ft square
        record_->thickness = 24.0;
        record_->ecc_x = record_->ecc_z = 0.0;
        record_->category_loads[dead] = {dead, 200.0, 0.0, 0.0, 0.0, 0.0};
        record_->category_loads[live] = {live, 150.0, 0.0, 0.0, 0.0, 0.0};
        set_combination(0, 1, 350.0, {{dead, 1.0}, {live, 1.0}});
        set_combination(1, 0, 480.0, {{dead, 1.2}, {live, 1.6}});
        footing_positive_category_load[0] = 350.0;
        footing_positive_category_load[1] = 350.0;
        footing_LC_count = 2;
        in_ = {1, 4.0, 0.15 / 1728.0, 60.0, 0.0018, 0.0075, 1.5, 3.0, 3.0, 3605.0, 1.0, 7, 7, 8, 3, code};
    }
    void TearDown() override
    {
        clear_all_warning_logs();
        for (int32_t i = 0; i < 10; ++i) rebar_data[i] = saved_rebar_[i];
        global_params.fnd_concrete_code = saved_code_;
        set_concrete_code_factors();
        footing_LC_count = saved_lc_count_;
        for (int32_t k = 0; k < 3; ++k) {
            footing_LC_data[k] = saved_lc_[k];
            footing_positive_category_load[k] = saved_positive_[k];
        }
        fnd_points[0] = saved_point_;
        fnd_point_count = saved_point_count_;
        pedestal_px = saved_px_;
        pedestal_pz = saved_pz_;
        pedestal_height = saved_height_;
        footing_overburden = saved_overburden_;
        current_footing_concrete_density = saved_density_;
        footing_max_thickness = saved_max_t_;
        footing_thickness_increment = saved_inc_t_;
        error_id = 0;
    }

    void set_combination(int32_t k, int32_t service, double p,
                         std::initializer_list<std::pair<int32_t, double>> slots)
    {
        footing_LC_record& lc = footing_LC_data[k];
        init_footing_LC_record(&lc);
        lc.service = service;
        int32_t s = 0;
        for (const auto& [category, factor] : slots) {
            lc.categories[s] = category;
            lc.factors[s++] = factor;
        }
        record_->combination_loads[k] = {p, 0.0, 0.0, 0.0, 0.0};
    }

    int32_t warnings_containing(const char* text)
    {
        const warning_list& log = current_warning_log();
        int32_t n = 0;
        for (int32_t i = 0; i < log.count; ++i)
            if (std::strstr(log.entries[i], text)) ++n;
        return n;
    }

    product_variant_guard variant_{3};
    std::unique_ptr<footing_solution> record_;
    footing_design_inputs in_{};

private:
    rebar_size saved_rebar_[10] = {};
    footing_LC_record saved_lc_[3] = {};
    double saved_positive_[3] = {};
    fnd_point saved_point_{};
    int32_t saved_code_ = 0, saved_lc_count_ = 0, saved_point_count_ = 0;
    double saved_px_ = 0, saved_pz_ = 0, saved_height_ = 0, saved_overburden_ = 0, saved_density_ = 0;
    double saved_max_t_ = 0, saved_inc_t_ = 0;
};

// d = 24 - (3 + 0.875) = 20.125 in.
// One-way: Vu = (480 / 108) x (45 - 20.125) = 110.556 k, phi Vc = 0.75 x 2 x 63.246 x 108 x 20.125
// / 1000 = 206.19 k, ratio 0.536.
// Punching: critical square 18 + 20.125 = 38.125 in, b0 = 152.5 in; Vu = 480 - (480 / 11664) x
// 38.125^2 = 480 - 59.82 = 420.18 k (the slab weight inside rides on the soil inside, so it is
// not subtracted); phi Vc = 0.75 x 4 x 63.246 x 152.5 x 20.125 / 1000 = 582.32 k, ratio 0.722.
// Face moment: (480 / 108) x 45^2 / 2 = 4500 k-in (375 k-ft), the footing weight cancelling with
// its share of the soil.
TEST_F(footing_shear_test, worked_square_footing_passes_at_its_thickness)
{
    ASSERT_EQ(0, footing_shear_stage(record_.get(), in_));
    footing_solution& r = *record_;
    EXPECT_DOUBLE_EQ(24.0, r.thickness);
    EXPECT_NEAR(3.875, r.bottom_steel_offset, 1e-12);

    EXPECT_NEAR(110.556, r.vu_one_way_x[1], 0.001);
    EXPECT_NEAR(110.556, r.vu_one_way_z[1], 0.001);
    EXPECT_NEAR(206.19 / 0.75, r.vc_one_way_x, 0.01);
    EXPECT_NEAR(0.536, r.one_way_ratio_x, 0.0005);
    EXPECT_NEAR(0.536, r.one_way_ratio_z, 0.0005);
    EXPECT_NEAR(one_way_ratio(480.0, 108.0, 18.0, 20.125), r.one_way_ratio_x, 1e-9);

    EXPECT_NEAR(420.18, r.vu_punching[1], 0.005);
    EXPECT_NEAR(582.32 / 0.75, r.vc_punching, 0.02);
    EXPECT_NEAR(0.722, r.punching_ratio, 0.0005);
    EXPECT_NEAR(punching_ratio(480.0, 108.0, 18.0, 20.125), r.punching_ratio, 1e-9);
    EXPECT_EQ(1, r.punching_comb);
    EXPECT_EQ(1, r.one_way_comb_x);

    EXPECT_NEAR(4500.0, r.mu_xx[1], 1e-6);
    EXPECT_NEAR(4500.0, r.mu_zz[1], 1e-6);
    EXPECT_NEAR(4500.0, r.governing_mu_xx, 1e-6);
    EXPECT_EQ(1, r.governing_as_x_comb);
    EXPECT_EQ(0, r.top_bars_required);
    EXPECT_DOUBLE_EQ(480.0, r.bearing_demand);  // no pedestal weight
    EXPECT_EQ(1, r.bearing_demand_comb);
    // Service D + L: W = 24.3 k, P = G = 350 k, |(W + P) / (W + G) - 1| = 0.
    EXPECT_NEAR(0.0, r.service_load_ratio, 1e-12);
    // The service combination carries no strength results.
    EXPECT_DOUBLE_EQ(0.0, r.vu_one_way_x[0]);
}

// From 12 in by 2 in the hand ratios are (punching, one-way):
//   20 in, d 16.125: 1.035, 0.777 -> fails; 22 in, d 18.125: 0.858, 0.643 -> passes.
TEST_F(footing_shear_test, thin_footing_grows_to_the_first_passing_thickness)
{
    record_->thickness = 12.0;
    ASSERT_EQ(0, footing_shear_stage(record_.get(), in_));
    EXPECT_DOUBLE_EQ(22.0, record_->thickness);
    EXPECT_GT(punching_ratio(480.0, 108.0, 18.0, 16.125), 1.0);
    EXPECT_NEAR(0.858, record_->punching_ratio, 0.0005);
    EXPECT_NEAR(punching_ratio(480.0, 108.0, 18.0, 18.125), record_->punching_ratio, 1e-9);
    EXPECT_NEAR(one_way_ratio(480.0, 108.0, 18.0, 18.125), record_->one_way_ratio_x, 1e-9);
    EXPECT_EQ(0, error_id);
}

// Max Thickness 18 in (d 14.125): punching 1.271 stays above 1; the design goes on with it.
TEST_F(footing_shear_test, search_stops_at_max_thickness_with_failing_ratios)
{
    record_->thickness = 12.0;
    footing_max_thickness = 18.0;
    footing_thickness_increment = 4.0;  // 12, 16, then clamped to 18
    ASSERT_EQ(0, footing_shear_stage(record_.get(), in_));
    EXPECT_DOUBLE_EQ(18.0, record_->thickness);
    EXPECT_NEAR(1.2705, record_->punching_ratio, 0.0005);
    EXPECT_NEAR(punching_ratio(480.0, 108.0, 18.0, 14.125), record_->punching_ratio, 1e-9);
    EXPECT_NEAR(one_way_ratio(480.0, 108.0, 18.0, 14.125), record_->one_way_ratio_z, 1e-9);
}

// Cover 7 in on a 12 in footing (half 6): a quarter of 12 = 3 in is used, the warning once.
TEST_F(footing_shear_test, cover_over_half_the_thickness_uses_a_quarter)
{
    record_->thickness = 12.0;
    in_.bottom_cover = 7.0;
    footing_max_thickness = 12.0;
    ASSERT_EQ(0, footing_shear_stage(record_.get(), in_));
    EXPECT_NEAR(3.0 + 0.875, record_->bottom_steel_offset, 1e-12);
    EXPECT_EQ(1, warnings_containing("F7: Footing bottom cover value too large.  25% of thickness used instead."));
    ASSERT_EQ(0, footing_shear_stage(record_.get(), in_));
    EXPECT_EQ(1, warnings_containing("Footing bottom cover value too large."));
}

// A 4 ft wide footing at its maximum thickness of 24 in: 24 - 9 = 15 in of clear distance on
// each side in x, less than d = 20.125, so punching does not apply. One-way shear still does: the
// x cut at d from the z faces carries Vu = (480 / 108) x (45 - 20.125) = 110.556 k across the
// 48 in width, phi Vc = 0.75 x 2 x 63.246 x 48 x 20.125 / 1000 = 91.64 k, ratio 1.206; the z cut
// at d from the x faces lies past the edge and is held just inside it.
TEST_F(footing_shear_test, perimeter_past_both_edges_makes_punching_not_applicable)
{
    record_->width = 48.0;
    footing_max_thickness = 24.0;
    ASSERT_EQ(0, footing_shear_stage(record_.get(), in_)) << error_id;
    EXPECT_DOUBLE_EQ(24.0, record_->thickness);
    EXPECT_DOUBLE_EQ(-999.0, record_->vc_punching);
    EXPECT_DOUBLE_EQ(-999.0, record_->punching_ratio);
    EXPECT_EQ(-1, record_->punching_comb);
    EXPECT_DOUBLE_EQ(-999.0, record_->vu_punching[1]);
    EXPECT_NEAR(110.556, record_->vu_one_way_x[1], 0.001);
    EXPECT_NEAR(110.556 / 91.64, record_->one_way_ratio_x, 0.001);
}

// Pedestal 30 in off centre in x with Mz = -480 x 30 k-in: the resultant stays at the centre, so
// the pressure is uniform (q_net = 480 / 11664 ksi). Clear distance on the near side 54 - 9 - 30
// = 15 in < d = 20.125, on the far side 75 in: a three-sided perimeter,
//   b0 = 2 (d/2 + 18 + 15) + (18 + d) = 124.25 in, alpha_s 30 (4 sqrt(f'c) still governs),
//   Vc = 4 x 63.246 x 124.25 x 20.125 / 1000 = 632.59 k,
//   the open side runs to the edge, held at 0.999 x 54 = 53.946 in like every section, so the
//   area inside = (53.946 - (30 - 9 - d/2)) x 38.125 = 1639.70 in^2,
//   Vu = 480 - 480 x 1639.70 / 11664 = 412.52 k, ratio 412.52 / (0.75 x 632.59) = 0.8695.
// The -x face (at 21 in) has 75 in of cantilever: Mu = (480 / 108) x 75^2 / 2 = 12500 k-in; its
// z cut at 30 - 9 - 20.125 = 0.875 in: Vu = (480 / 108) x (54 + 0.875) = 243.89 k, ratio
// 243.89 / 206.19 = 1.183 (the thickness is held at its maximum).
TEST_F(footing_shear_test, offset_pedestal_punches_on_three_sides)
{
    record_->ecc_x = 30.0;
    record_->combination_loads[1].m2 = -480.0 * 30.0;
    record_->combination_loads[0].m2 = -350.0 * 30.0;
    footing_max_thickness = 24.0;
    ASSERT_EQ(0, footing_shear_stage(record_.get(), in_)) << error_id;
    EXPECT_NEAR(632.59, record_->vc_punching, 0.01);
    EXPECT_NEAR(412.52, record_->vu_punching[1], 0.01);
    EXPECT_NEAR(0.8695, record_->punching_ratio, 0.0001);
    EXPECT_NEAR(12500.0, record_->mu_zz[1], 1e-6);
    EXPECT_NEAR(243.889, record_->vu_one_way_z[1], 0.001);
    EXPECT_NEAR(1.1828, record_->one_way_ratio_z, 0.0001);
    EXPECT_EQ(1, record_->one_way_comb_z);
}

// 1.6L alone (no dead-load slot, so no weights) with P 100 k and Mz 6000 k-in: the resultant at
// x = 60 in lies off the 108 in footing. The reaction acts there as a point load: the +x face at
// 9 in gets 100 x (60 - 9) = 5100 k-in, the cut at 29.125 in and the punching perimeter carry the
// whole 100 k, the -x side nothing.
TEST_F(footing_shear_test, resultant_off_the_footing_reacts_at_its_position)
{
    set_combination(2, 0, 100.0, {{live, 1.6}});
    record_->combination_loads[2].m2 = 6000.0;
    footing_LC_count = 3;
    ASSERT_EQ(0, footing_shear_stage(record_.get(), in_)) << error_id;
    EXPECT_NEAR(5100.0, record_->mu_zz[2], 1e-9);
    EXPECT_NEAR(100.0, record_->vu_one_way_z[2], 1e-9);
    EXPECT_NEAR(100.0, record_->vu_punching[2], 1e-9);
    EXPECT_DOUBLE_EQ(0.0, record_->mu_xx[2]);
}

// 0.9D + 1.0W with W = -300 k lifts the footing off: top steel, with the full unfactored weight
// moment at each face, w B c^2 / 2 = (24.3 / 11664) x 108 x 45^2 / 2 = 227.81 k-in.
TEST_F(footing_shear_test, lifted_off_combination_needs_top_steel)
{
    record_->category_loads[wind] = {wind, -300.0, 0.0, 0.0, 0.0, 0.0};
    set_combination(2, 0, 0.9 * 200.0 - 300.0, {{dead, 0.9}, {wind, 1.0}});
    footing_LC_count = 3;
    ASSERT_EQ(0, footing_shear_stage(record_.get(), in_));
    EXPECT_EQ(1, record_->top_bars_required);
    EXPECT_NEAR(227.8125, record_->top_mu_xx, 1e-9);
    EXPECT_NEAR(227.8125, record_->top_mu_zz, 1e-9);
    EXPECT_EQ(2, record_->top_moment_comb[0]);
    EXPECT_EQ(2, record_->top_moment_comb[1]);
    EXPECT_DOUBLE_EQ(-999.0, record_->vu_punching[2]);
    // The gravity combination still governs the bottom steel and the shear.
    EXPECT_EQ(1, record_->governing_as_x_comb);
    EXPECT_EQ(1, record_->punching_comb);
}

}  // namespace
