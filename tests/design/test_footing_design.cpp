// Sizing a spread footing from its service combinations, through design_footing, against hand
// calculations. Units: plan lengths in ft, dimensions in in, kips, k-ft, ksf, k/ft^3.
// Concrete ACI 318-11, f'c 4 ksi, fy 60 ksi, #7 bars.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "footing_test_fixture.h"
#include "core/error_state.h"
#include "core/product_variant.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/concrete_code_factors.h"
#include "design/footing_design.h"
#include "design/footing_sizing.h"
#include "design/footing_work_record.h"
#include "model/fnd_definitions.h"
#include "model/result_records.h"
#include "units/unit_selection.h"

namespace {

constexpr int32_t dead = 0;
constexpr int32_t live = 1;

class footing_design_test : public footing_test {
protected:
    void SetUp() override
    {
        footing_test::SetUp();
        fresh_case();
    }
    // The worked case's definition, an empty record and no combinations.
    void fresh_case()
    {
        clear_all_warning_logs();
        definition_ = {};
        init_footing(&definition_);
        // The square worked case: 18 x 18 in pedestal, 4 to 12 ft by 0.5 ft, square, 24 in.
        definition_.max_length = definition_.max_width = 12.0;
        definition_.min_length = definition_.min_width = 4.0;
        definition_.lw_increment = 0.5;
        definition_.max_thickness = definition_.min_thickness = 24.0;
        definition_.thick_increment = 0.0;
        definition_.ped_x = definition_.ped_z = 18.0;
        definition_.ped_height = 0.0;
        definition_.ecc_x = definition_.ecc_z = 0.0;
        definition_.bl_x = definition_.bl_z = 0.0;
        definition_.overburden = 0.0;
        definition_.passive = 0.0;
        definition_.friction_coeff = 0.5;
        definition_.option_a = 1;  // force square
        definition_.use_bl = 0;

        fresh_record();
    }

    // A combination of (category, factor) pairs with its factored pedestal loads summed from the
    // record's category table.
    void add_combination(int32_t service, std::initializer_list<std::pair<int32_t, double>> slots, double sf = 1.0)
    {
        footing_LC_record& row = footing_LC_data[footing_LC_count];
        init_footing_LC_record(&row);
        std::snprintf(row.label, footing_LC_label_size, "C%d", footing_LC_count + 1);
        row.service = service;
        row.sf = sf;
        row.combination = footing_LC_count + 1;
        combination_load sum{};
        int32_t k = 0;
        for (const auto& [category, factor] : slots) {
            row.categories[k] = category;
            row.factors[k++] = factor;
            const category_load& c = record_->category_loads[category];
            sum.p += factor * c.p;
            sum.v1 += factor * c.v1;
            sum.v2 += factor * c.v2;
            sum.m1 += factor * c.m1;
            sum.m2 += factor * c.m2;
        }
        record_->combination_loads[footing_LC_count++] = sum;
    }
    void worked_case_loads()
    {
        record_->category_loads[dead].p = 200.0;
        record_->category_loads[live].p = 150.0;
        add_combination(1, {{dead, 1.0}, {live, 1.0}});
        add_combination(0, {{dead, 1.2}, {live, 1.6}});
    }

};

// D + L = 350 k. At 9 ft the footing weighs 0.150 x 9 x 9 x 2 = 24.3 k:
// q = (350 + 24.3) / 81 = 4.621 ksf < 5. At 8.5 ft: (350 + 0.150 x 72.25 x 2) / 72.25
// = 5.144 ksf > 5, so 9 ft is the smallest passing size.
TEST_F(footing_design_test, worked_square_case_sizes_to_nine_feet)
{
    worked_case_loads();
    design();
    EXPECT_DOUBLE_EQ(record_->length, 9.0);
    EXPECT_DOUBLE_EQ(record_->width, 9.0);
    EXPECT_DOUBLE_EQ(record_->thickness, 24.0);
    EXPECT_NEAR(record_->status, 374.3 / 81.0, 1e-9);
    EXPECT_NEAR(record_->status, 4.621, 0.0005);
    EXPECT_NEAR(record_->min_bearing, 374.3 / 81.0, 1e-9);
    EXPECT_EQ(record_->status_combination, 0);
    for (double q : {record_->q_a[0], record_->q_b[0], record_->q_c[0], record_->q_d[0]})
        EXPECT_NEAR(q, 374.3 / 81.0, 1e-9);
    EXPECT_EQ(record_->neutral_axis_x[0], -1.0);
    EXPECT_EQ(record_->neutral_axis_z[0], -1.0);
    // No moments and no shears: nothing tips the footing.
    EXPECT_EQ(record_->osf_xx[0], 999.0);
    EXPECT_EQ(record_->osf_zz[0], 999.0);
    // Strength combination: not a service result.
    EXPECT_EQ(record_->max_bearing[1], 0.0);
}

// One-way moment, no weights (density 0): P = 100 k with Mz = 50 k-ft puts the resultant
// e = 50 / 100 = 0.5 ft along x. Square B: q = P / B^2 (1 + 6 e / B) while e <= B / 6.
//   B = 6: 100 / 36 x 1.5 = 4.167 ksf > 4   B = 7: 100 / 49 x (1 + 3/7) = 2.916 ksf < 4
// (concentric, 6 ft would pass: 2.78 ksf). Minimum 100 / 49 x (1 - 3/7) = 1.166 ksf.
// Overturning about the +x edge: resisting P x B/2 = 350 k-ft, overturning 50 k-ft: SF 7.
TEST_F(footing_design_test, moment_grows_the_size_until_the_corner_pressure_fits)
{
    current_footing_concrete_density = 0.0;
    definition_.min_length = definition_.min_width = 4.0;
    definition_.lw_increment = 1.0;
    definition_.max_thickness = definition_.min_thickness = 12.0;
    record_->allowable_bearing = 4.0;
    record_->category_loads[dead].p = 100.0;
    record_->category_loads[dead].m2 = 50.0;
    add_combination(1, {{dead, 1.0}});
    design();
    EXPECT_DOUBLE_EQ(record_->length, 7.0);
    EXPECT_DOUBLE_EQ(record_->width, 7.0);
    const double q0 = 100.0 / 49.0;
    EXPECT_NEAR(record_->status, q0 * (1.0 + 3.0 / 7.0), 1e-9);
    EXPECT_NEAR(record_->min_bearing, q0 * (1.0 - 3.0 / 7.0), 1e-9);
    EXPECT_EQ(record_->status_corner, 1);  // corners A and B at +x tie: the first wins
    EXPECT_NEAR(record_->q_a[0], record_->q_b[0], 1e-12);
    EXPECT_NEAR(record_->q_c[0], q0 * (1.0 - 3.0 / 7.0), 1e-9);
    EXPECT_EQ(record_->neutral_axis_z[0], -1.0);

    EXPECT_NEAR(record_->osf_zz[0], 7.0, 1e-9);
    EXPECT_NEAR(record_->ms_zz[0], 350.0, 1e-9);
    EXPECT_NEAR(record_->mo_zz[0], 50.0, 1e-9);
    EXPECT_EQ(record_->osf_xx[0], 999.0);
    EXPECT_NEAR(record_->smallest_osf_zz, 7.0, 1e-9);
}

// With 1.5 ft of eccentricity (Mz = 150 k-ft on 100 k) and a required safety factor of 3,
// overturning governs: SF = 100 x B/2 / 150 >= 3 needs B >= 9 ft, while bearing alone
// (allowable 20 ksf) passes far smaller sizes. Flag off: the size comes from bearing, the SF
// is still stored.
TEST_F(footing_design_test, overturning_governs_only_when_asked)
{
    current_footing_concrete_density = 0.0;
    definition_.lw_increment = 1.0;
    definition_.max_thickness = definition_.min_thickness = 12.0;
    record_->allowable_bearing = 20.0;
    record_->category_loads[dead].p = 100.0;
    record_->category_loads[dead].m2 = 150.0;
    add_combination(1, {{dead, 1.0}}, 3.0);
    design();
    EXPECT_DOUBLE_EQ(record_->width, 9.0);
    EXPECT_NEAR(record_->osf_zz[0], 100.0 * 4.5 / 150.0, 1e-9);

    // Without the flag bearing decides: e = 1.5 ft > B/6, so the contact is partial and
    // q = 2 P / (3 B (B/2 - e)): B = 4 gives 200 / (3 x 4 x 0.5) = 33.3 > 20 ksf, B = 5 gives
    // 200 / (3 x 5 x 1.0) = 13.3 ksf and passes. Its SF, 100 x 2.5 / 150, is still stored.
    footing_overturning_governs = 0;
    design();
    EXPECT_DOUBLE_EQ(record_->width, 5.0);
    EXPECT_NEAR(record_->osf_zz[0], 100.0 * 2.5 / 150.0, 1e-9);
}

// The early stops: each leaves its status, combination and the increments as they were.
TEST_F(footing_design_test, early_stops_set_their_status)
{
    struct stop_case {
        const char* name;
        double status;
        int32_t combination;
        bool maxima;
    };
    const stop_case cases[] = {
        {"pedestal overhangs", footing_status_pedestal_overhangs, 0, true},
        {"net uplift", footing_status_net_uplift, 0, true},
        {"moments without load", footing_status_moments_without_load, 1, true},
        {"no service combination", footing_status_no_service_combination, 0, false},
        {"boundary line inside pedestal", footing_status_geometry_impossible, 0, false},
    };
    for (const stop_case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_case();
        const std::string name = c.name;
        if (name == "pedestal overhangs") {
            // 24 in pedestal at ex = 10 in: 12 + 10 = 22 in > 3 ft / 2 = 18 in.
            definition_.max_width = 3.0;
            definition_.option_a = 0;
            definition_.ped_x = 24.0;
            definition_.ecc_x = 10.0;
            worked_case_loads();
        } else if (name == "net uplift") {
            current_footing_concrete_density = 0.0;
            record_->category_loads[dead].p = -50.0;
            add_combination(1, {{dead, 1.0}});
        } else if (name == "moments without load") {
            worked_case_loads();
            record_->category_loads[live].p = 0.0;
            record_->category_loads[live].m1 = 40.0;
            footing_LC_count = 1;
            add_combination(1, {{dead, 0.0}, {live, 1.0}});
        } else if (name == "no service combination") {
            worked_case_loads();
            footing_LC_data[0].service = 0;
        } else {
            // BLx = 0.5 ft = 6 in is not beyond half the 18 in pedestal.
            worked_case_loads();
            definition_.use_bl = 1;
            definition_.bl_x = 0.5;
        }
        design();
        EXPECT_EQ(record_->status, c.status);
        EXPECT_EQ(record_->status_combination, c.combination);
        if (c.maxima) {
            EXPECT_EQ(record_->length, definition_.max_length);
            EXPECT_EQ(record_->width, definition_.max_width);
        }
        EXPECT_EQ(footing_size_increment, definition_.lw_increment);
        EXPECT_EQ(footing_thickness_increment, definition_.thick_increment);
    }
}

// Sized at 12 in, q = (350 + 0.150 x B^2 x t / 12) / B^2 < 5 first passes at B = 8.5 ft:
// 350 / 72.25 + 0.150 = 4.994 ksf. Punching under 480 k on the 18 in pedestal then needs more
// than 12 in; by 3 in steps (d = t - 3.875 in, b0 = 4 (18 + d)):
//   t = 18: d = 14.125, phi Vc = 0.75 x 4 sqrt(4000) x 128.5 x 14.125 / 1000 = 344 k < ~430 k
//   t = 21: d = 17.125, phi Vc = 0.75 x 4 sqrt(4000) x 140.5 x 17.125 / 1000 = 457 k > ~425 k
// At 21 in the 8.5 ft plan carries 350 / 72.25 + 0.2625 = 5.107 ksf > 5, so the plan is sized
// again at 21 in: 9 ft gives 350 / 81 + 0.2625 = 4.583 ksf, and 21 in still passes shear there
// (punching b0 and d unchanged, less load inside; one-way 480 / 81 x 9 x 27.875 / 12 = 124 k
// against 0.75 x 2 sqrt(4000) x 108 x 17.125 / 1000 = 175 k).
// With the plan limited to 8.5 ft no size carries the 21 in footing: it is not designed, with a
// bearing failure and the soil pressure warning, and the pressure stays stored.
TEST_F(footing_design_test, shear_thickening_sizes_the_plan_again)
{
    const auto thickening_case = [this](double max_size) {
        fresh_case();
        definition_.max_length = definition_.max_width = max_size;
        definition_.min_thickness = 12.0;
        definition_.max_thickness = 48.0;
        definition_.thick_increment = 3.0;
        worked_case_loads();
        design();
    };
    const double t_ft = 21.0 / 12.0;

    thickening_case(12.0);
    EXPECT_DOUBLE_EQ(record_->thickness, 21.0);
    EXPECT_DOUBLE_EQ(record_->length, 9.0);
    EXPECT_DOUBLE_EQ(record_->width, 9.0);
    const double q = (350.0 + 0.150 * 81.0 * t_ft) / 81.0;
    EXPECT_NEAR(record_->status, q, 1e-9);
    EXPECT_NEAR(record_->status, 4.583, 0.0005);
    EXPECT_NEAR(record_->max_bearing[0], q, 1e-9);
    EXPECT_LT(record_->punching_ratio, 1.0);
    EXPECT_LT(record_->one_way_ratio_x, 1.0);
    EXPECT_LT(record_->one_way_ratio_z, 1.0);
    EXPECT_EQ(record_->designed, 1);
    EXPECT_EQ(current_warning_log().count, 0);

    thickening_case(8.5);
    EXPECT_EQ(record_->status, footing_status_bearing_failure);
    EXPECT_EQ(record_->designed, 0);
    EXPECT_DOUBLE_EQ(record_->thickness, 21.0);
    EXPECT_DOUBLE_EQ(record_->length, 8.5);
    const double q_max = (350.0 + 0.150 * 72.25 * t_ft) / 72.25;
    EXPECT_NEAR(record_->max_bearing[0], q_max, 1e-9);
    EXPECT_NEAR(record_->max_bearing[0], 5.107, 0.0005);
    const warning_list& log = current_warning_log();
    ASSERT_EQ(log.count, 1);
    const char* expected = "C1: The soil pressure exceeds the allowable bearing at node";
    EXPECT_EQ(std::strncmp(log.entries[0], expected, std::strlen(expected)), 0) << log.entries[0];
}

// The same loads with Max Thickness 18 in: punching needs 21 in (above), so at 18 in
// (d = 14.125 in, b0 = 4 (18 + 14.125) = 128.5 in) the ratio stays about 430 / 344 = 1.25 > 1.
// The results keep the ratio, but the footing is not designed.
TEST_F(footing_design_test, shear_failing_at_max_thickness_is_not_designed)
{
    fresh_case();
    definition_.max_length = definition_.max_width = 12.0;
    definition_.min_thickness = 12.0;
    definition_.max_thickness = 18.0;
    definition_.thick_increment = 3.0;
    worked_case_loads();
    design();
    EXPECT_DOUBLE_EQ(record_->thickness, 18.0);
    EXPECT_GT(record_->punching_ratio, 1.2);
    EXPECT_LT(record_->punching_ratio, 1.3);
    EXPECT_GT(record_->status, 0.0);
    EXPECT_EQ(record_->designed, 0);
}

// Boundary line 1 ft from the pedestal centre in +x, plan 4 ft long, widths from 2 ft by 0.5,
// no weights, allowable 8 ksf. P = 70 k with Mz = -35 k-ft.
// Round 1, pedestal centred: the line allows W <= 2 ft; the resultant sits 0.5 ft off centre,
// partial contact q = 2 P / (3 L (W/2 - e)) = 140 / (3 x 4 x 0.5) = 23.3 ksf: no size passes.
// Round 2, pedestal moved 0.5 ft (6 in) towards the line: the resultant is centred
// (70 x 0.5 - 35 = 0), W = 2.5 ft is within the line (1.25 - 0.5 <= 1) and
// q = 70 / (4 x 2.5) = 7 ksf < 8.
TEST_F(footing_design_test, boundary_line_moves_the_pedestal_until_a_size_fits)
{
    current_footing_concrete_density = 0.0;
    definition_.option_a = 0;
    definition_.use_bl = 1;
    definition_.bl_x = 1.0;
    definition_.min_width = 2.0;
    definition_.max_width = 6.0;
    definition_.min_length = definition_.max_length = 4.0;
    record_->allowable_bearing = 8.0;
    record_->category_loads[dead].p = 70.0;
    record_->category_loads[dead].m2 = -35.0;
    add_combination(1, {{dead, 1.0}});
    design();
    EXPECT_DOUBLE_EQ(record_->ecc_x, 6.0);
    EXPECT_DOUBLE_EQ(record_->ecc_z, 0.0);
    EXPECT_DOUBLE_EQ(record_->width, 2.5);
    EXPECT_DOUBLE_EQ(record_->length, 4.0);
    EXPECT_NEAR(record_->status, 7.0, 1e-9);

    // Pushed further than the pedestal can go inside the maximum plan: geometry impossible.
    fresh_case();
    current_footing_concrete_density = 0.0;
    definition_.option_a = 0;
    definition_.use_bl = 1;
    definition_.bl_x = 1.0;
    definition_.min_length = definition_.max_length = 4.0;
    definition_.max_width = 6.0;
    record_->allowable_bearing = 1.0;  // 70 k needs more than 6 x 4 ft at any offset
    record_->category_loads[dead].p = 70.0;
    add_combination(1, {{dead, 1.0}});
    design();
    EXPECT_EQ(record_->status, footing_status_geometry_impossible);
}

// A fixed 4 x 4 ft plan, P = 10 k dead with Mz, 0.150 kcf concrete (2.4 k per ft of
// thickness), thickness 12 to 24 in by 12. e = Mz / (10 + 2.4 t):
//   Mz = 25 k-ft: t = 1 ft gives 25 / 12.4 = 2.016 ft >= 2 (off); t = 2 ft gives
//   25 / 14.8 = 1.689 ft, inside. Partial contact: q = 2 P / (3 L (W/2 - e))
//   = 29.6 / (12 x 0.3108) = 7.936 ksf.
//   Mz = 40 k-ft: 40 / 14.8 = 2.70 ft is still off at the largest thickness: status -1, also
//   when the last step was cut back to the largest thickness (12 + 18 > 24).
TEST_F(footing_design_test, thickness_grows_to_keep_the_resultant_on_the_footing)
{
    struct resultant_case {
        double mz;
        double status;
        double thickness;
        double increment;
    };
    const double p = 14.8, e = 25.0 / 14.8;
    for (const resultant_case& c : {resultant_case{25.0, 2.0 * p / (3.0 * 4.0 * (2.0 - e)), 24.0, 12.0},
                                    resultant_case{40.0, footing_status_resultant_off, 24.0, 12.0},
                                    resultant_case{40.0, footing_status_resultant_off, 24.0, 18.0}}) {
        SCOPED_TRACE(c.mz + c.increment);
        fresh_case();
        definition_.min_length = definition_.max_length = 4.0;
        definition_.min_width = definition_.max_width = 4.0;
        definition_.lw_increment = 0.0;
        definition_.min_thickness = 12.0;
        definition_.max_thickness = 24.0;
        definition_.thick_increment = c.increment;
        definition_.ped_x = definition_.ped_z = 12.0;
        record_->allowable_bearing = 100.0;
        record_->category_loads[dead].p = 10.0;
        record_->category_loads[dead].m2 = c.mz;
        add_combination(1, {{dead, 1.0}});
        design();
        EXPECT_NEAR(record_->status, c.status, 1e-9);
        EXPECT_DOUBLE_EQ(record_->thickness, c.thickness);
        EXPECT_EQ(record_->status_combination, 0);
    }
}

// P = 100 k, no weights, allowable 4.2 ksf: the plan needs more than 23.8 ft^2. On whole
// feet from 2 to 12 ft, 2 x 12, 3 x 8, 4 x 6, 6 x 4 ... all give 24 ft^2: the squarest found
// first (length 4, width 6) wins. With Min Width 0 every row starts at the 12 ft maximum, so
// only 2 x 12 gives 24 ft^2.
TEST_F(footing_design_test, equal_areas_go_to_the_squarer_size)
{
    struct size_case {
        double min_width;
        double length;
        double width;
    };
    for (const size_case& c : {size_case{2.0, 4.0, 6.0}, size_case{0.0, 2.0, 12.0}}) {
        SCOPED_TRACE(c.min_width);
        fresh_case();
        current_footing_concrete_density = 0.0;
        footing_overturning_governs = 0;
        definition_.option_a = 0;
        definition_.ped_x = definition_.ped_z = 12.0;
        definition_.min_length = 2.0;
        definition_.min_width = c.min_width;
        definition_.lw_increment = 1.0;
        record_->allowable_bearing = 4.2;
        record_->category_loads[dead].p = 100.0;
        add_combination(1, {{dead, 1.0}});
        design();
        EXPECT_DOUBLE_EQ(record_->length, c.length);
        EXPECT_DOUBLE_EQ(record_->width, c.width);
        EXPECT_NEAR(record_->status, 100.0 / 24.0, 1e-9);
    }
}

}  // namespace
