// The last footing design stage against hand calculations. Kip-inch units (every unit factor
// 1): forces in kips, lengths in inches, pressures in ksi. ACI 318-11, f'c 4 ksi, fy 60 ksi,
// bottom cover 3 in, #7 bottom bars (db 0.875), #8 pedestal bars (db 1.0), #3 ties.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "analysis/plate_element_forces.h"
#include "core/product_variant.h"
#include "core/warning_log.h"
#include "design/concrete_code_factors.h"
#include "design/footing_completion.h"
#include "design/footing_design.h"
#include "design/footing_sizing.h"
#include "design/footing_work_record.h"
#include "design/pedestal_bars.h"
#include "design/section_capacity.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_tables.h"
#include "model/result_records.h"
#include "units/unit_factors.h"
#include "settings/global_params.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr int32_t code = 16;

class footing_completion_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int32_t i = 0; i < 10; ++i) saved_rebar_[i] = rebar_data[i];
        saved_count_ = rebar_data_count;
        saved_code_ = global_params.fnd_concrete_code;
        saved_lc_count_ = footing_LC_count;
        saved_lc_ = footing_LC_data[0];
        saved_point_ = fnd_points[0];
        saved_px_ = pedestal_px;
        saved_pz_ = pedestal_pz;
        saved_height_ = pedestal_height;
        saved_density_ = current_footing_concrete_density;
        saved_peaks_ = footing_shear_peaks;
        rebar_data_count = 10;
        rebar_data[3] = {"#3", 0.375, pi * 0.375 * 0.375 / 4.0};
        rebar_data[7] = {"#7", 0.875, pi * 0.875 * 0.875 / 4.0};
        rebar_data[8] = {"#8", 1.0, pi / 4.0};
        reset_unit_factors();
        global_params.fnd_concrete_code = code;
        set_concrete_code_factors();
        stress_block_kind = 250;
        group_fixed_reinforcement = 0;
        footing_LC_count = 0;
        pedestal_px = pedestal_pz = 18.0;
        pedestal_height = 0.0;
        current_footing_concrete_density = 0.0;
        footing_shear_peaks = {0.0, -1, 0.0, 0.0, -1, 0.0};
        clear_all_warning_logs();

        record_ = std::make_unique<footing_solution>();
        init_footing_result(record_.get());
        record_->width = record_->length = 108.0;  // 9 ft square
        record_->thickness = 24.0;
        record_->ecc_x = record_->ecc_z = 0.0;
        record_->support_index = 0;
        in_ = {1, 4.0, 0.15 / 1728.0, 60.0, 0.0018, 0.0075, 1.5, 3.0, 3.0, 3605.0, 1.0, 7, 7, 8, 3, code};
    }
    void TearDown() override
    {
        free_footing_work_lists();
        clear_all_warning_logs();
        for (int32_t i = 0; i < 10; ++i) rebar_data[i] = saved_rebar_[i];
        rebar_data_count = saved_count_;
        global_params.fnd_concrete_code = saved_code_;
        set_concrete_code_factors();
        footing_LC_count = saved_lc_count_;
        footing_LC_data[0] = saved_lc_;
        fnd_points[0] = saved_point_;
        pedestal_px = saved_px_;
        pedestal_pz = saved_pz_;
        pedestal_height = saved_height_;
        current_footing_concrete_density = saved_density_;
        footing_shear_peaks = saved_peaks_;
    }
    static void one_combination(int32_t service, const char* label)
    {
        init_footing_LC_record(&footing_LC_data[0]);
        std::snprintf(footing_LC_data[0].label, footing_combination_label_size, "%s", label);
        footing_LC_data[0].service = service;
        footing_LC_data[0].combination = 3;
        footing_LC_data[0].categories[0] = 0;
        footing_LC_data[0].factors[0] = 1.2;
        footing_LC_count = 1;
    }

    std::unique_ptr<footing_solution> record_;
    footing_design_inputs in_{};
    product_variant_guard variant_{3};

private:
    rebar_size saved_rebar_[10] = {};
    int32_t saved_count_ = 0, saved_code_ = 0, saved_lc_count_ = 0;
    footing_LC_record saved_lc_{};
    fnd_point saved_point_{};
    double saved_px_ = 0, saved_pz_ = 0, saved_height_ = 0, saved_density_ = 0;
    footing_pedestal_shear_peaks saved_peaks_{};
};

// The square worked case: Pu = 1.2 x 200 + 1.6 x 150 = 480 k on an 18 x 18 in pedestal,
// footing 108 in square, 24 in thick. A2 grows by min(45, 45, 2 x 24) = 45 in: 108 x 108,
// sqrt(A2/A1) = 6, capped at 2. Pn = 0.85 x 4 x 324 x 2 = 2203.2 k; phi = 0.65 once:
// demand 480 / 0.65 = 738.46 k, ratio 738.46 / 2203.2 = 0.335.
TEST_F(footing_completion_test, bearing_of_the_worked_case)
{
    record_->bearing_demand = 480.0;
    footing_completion_stage(record_.get(), in_);
    EXPECT_NEAR(record_->bearing_capacity, 2203.2, 1e-9);
    EXPECT_NEAR(record_->bearing_demand, 480.0 / 0.65, 1e-9);
    EXPECT_NEAR(record_->bearing_demand / record_->bearing_capacity, 0.335, 0.0005);
    EXPECT_EQ(record_->designed, 1);
    EXPECT_EQ(record_->has_pedestal, 0);  // height 0: no pedestal design
    EXPECT_DOUBLE_EQ(footing_max_bar_spacing, 18.0);  // min(18, 3 x 24)

    // Without the bearing check nothing is computed and the demand stays as it was.
    init_footing_result(record_.get());
    record_->width = record_->length = 108.0;
    record_->thickness = 24.0;
    record_->bearing_demand = 480.0;
    in_.bearing_check = 0;
    footing_completion_stage(record_.get(), in_);
    EXPECT_EQ(record_->bearing_capacity, 0.0);
    EXPECT_EQ(record_->bearing_demand, 480.0);
}

// A2 grows by the smallest edge distance, at most twice the thickness; the ratio is capped at 2.
TEST_F(footing_completion_test, bearing_confinement_cases)
{
    struct row {
        double footing, thickness, ex, ratio;
    } rows[] = {
        {30.0, 24.0, 0.0, std::sqrt(900.0 / 324.0)},  // edge 6 in: A2 = 30 x 30
        {40.0, 2.0, 0.0, 26.0 / 18.0},  // 2t = 4 in governs: A2 = (18 + 2 x 4)^2 = 26 x 26
        {108.0, 24.0, 40.0, 28.0 / 18.0},  // offset pedestal: edge 54 - 40 - 9 = 5 in
        {108.0, 24.0, 0.0, 2.0},  // cap
    };
    for (const row& r : rows) {
        double confinement = 0.0;
        const double pn = pedestal_bearing_capacity(code, 4.0, 18.0, 18.0, r.ex, 0.0, r.footing, r.footing,
                                                    r.thickness, &confinement);
        EXPECT_NEAR(confinement, r.ratio, 1e-12) << r.footing << " " << r.ex;
        EXPECT_NEAR(pn, 0.85 * 4.0 * 324.0 * r.ratio, 1e-9);
    }
}

// ACI compression development of the #8 pedestal bars: ldc = max(0.02 fy db / (lambda sqrt f'c),
// 0.0003 fy db) = max(1200 / 63.246, 18) = 18.97 in (25.30 in with lambda 0.75 under 318-11).
// Available: 24 - 3 - 2 x 0.875 - 1.0 = 18.25 in. One strength combination P = 480 k designs
// the pedestal (four #8: 480 / (0.65 x 0.8 x (0.85 x 4 x 320.86 + 60 x 3.14)) = 0.72).
TEST_F(footing_completion_test, pedestal_and_development_length)
{
    EXPECT_NEAR(pedestal_development_length(code, 1.0, 60.0, 4000.0, 1.0), 1200.0 / std::sqrt(4000.0), 1e-9);
    EXPECT_NEAR(pedestal_development_length(code, 1.0, 60.0, 4000.0, 0.75), 1600.0 / std::sqrt(4000.0), 1e-9);
    EXPECT_NEAR(pedestal_development_length(code, 0.5, 60.0, 9000.0, 1.0), 0.3 * 0.5 * 60.0, 1e-9);  // floor

    pedestal_height = 24.0;
    one_combination(0, "1.2D+1.6L");
    record_->combination_loads[0] = {480.0, 10.0, 0.0, 0.0, 0.0};
    footing_shear_peaks = {10.0, 0, 480.0, 0.0, -1, 0.0};
    in_.bearing_check = 0;
    footing_completion_stage(record_.get(), in_);
    EXPECT_NEAR(record_->development_length_required, 1200.0 / std::sqrt(4000.0), 1e-9);
    EXPECT_NEAR(record_->development_length_available, 18.25, 1e-12);
    EXPECT_EQ(record_->has_pedestal, 1);
    EXPECT_EQ(record_->pedestal_bar_count, 4);
    EXPECT_EQ(record_->pedestal_governing_comb, 3);  // the load combination row, not the position
    const double as = 4 * pi / 4.0;
    EXPECT_NEAR(record_->pedestal_unity, 0.0 + 480.0 / (0.52 * (0.85 * 4.0 * (324.0 - as) + 60.0 * as)), 1e-6);
    EXPECT_GT(record_->tie_spacing, 0.0);
    EXPECT_EQ(record_->pedestal_shear_comb, 0);
    for (int32_t k = 0; k < footing_combination_capacity; ++k)
        ASSERT_EQ(footing_work_lists.design[k], nullptr);
}

// 5 ksf = 0.0347222 ksi allowable; the service combination's largest pressure 0.04 ksi exceeds
// it gross. Net, the stored weight total 100 k over 108 x 108 in adds 0.008573 ksi: 0.043295
// ksi, no warning.
TEST_F(footing_completion_test, soil_pressure_warning)
{
    one_combination(1, "D+L   ");
    std::snprintf(fnd_points[0].label, sizeof fnd_points[0].label, "%-32s", "P7");
    record_->allowable_bearing = 5.0 / 144.0;
    record_->allowable_is_gross = 1;
    record_->max_bearing[0] = 0.04;
    record_->sw_ob_weight = 100.0;
    in_.bearing_check = 0;
    const int32_t saved_points = fnd_point_count;
    fnd_point_count = 1;
    clear_fnd_results_store();
    fnd_results_for_combination(2);  // load combination row 3 of the footing's combination
    footing_completion_stage(record_.get(), in_);
    const double* node = fnd_results.combinations[2].node_stresses[0].values;
    EXPECT_DOUBLE_EQ(node[fnd_ns_soil_pressure], 0.04);
    EXPECT_DOUBLE_EQ(node[fnd_ns_allowable], 5.0 / 144.0);
    clear_fnd_results_store();
    fnd_point_count = saved_points;
    const warning_list& log = current_warning_log();
    ASSERT_EQ(log.count, 1);
    const char* expected = "D+L: The soil pressure exceeds the allowable bearing at node P7";
    EXPECT_EQ(std::strncmp(log.entries[0], expected, std::strlen(expected)), 0) << log.entries[0];

    footing_bearing_warnings(record_.get());  // the same text again is refused
    EXPECT_EQ(log.count, 1);

    clear_all_warning_logs();
    record_->allowable_is_gross = 0;
    footing_bearing_warnings(record_.get());
    EXPECT_EQ(current_warning_log().count, 0);
}

}  // namespace
