// The whole footing design through design_footing, checked against hand calculations.
// Units: plan lengths in ft, dimensions in in, kips, k-ft, ksf, k/ft^3. ACI 318-11, fy 60 ksi,
// #7 bars (area pi 0.875^2 / 4 = 0.60132 in^2).
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "footing_test_fixture.h"
#include "core/product_variant.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/concrete_code_factors.h"
#include "design/footing_design.h"
#include "design/footing_flexure_design.h"
#include "design/footing_sizing.h"
#include "design/footing_work_record.h"
#include "model/fnd_definitions.h"
#include "model/result_records.h"
#include "units/unit_selection.h"

namespace {

constexpr int32_t dead = 0;
constexpr int32_t live = 1;

class footing_worked_case : public footing_test {
protected:
    void SetUp() override
    {
        footing_test::SetUp();

        define_v1_footing();

        fresh_record();
    }

    // A combination of (category, factor) pairs; its pedestal loads are summed from the record's
    // category table.
    void add_combination(int32_t service, std::initializer_list<std::pair<int32_t, double>> slots)
    {
        footing_LC_record& row = footing_LC_data[footing_LC_count];
        init_footing_LC_record(&row);
        std::snprintf(row.label, footing_LC_label_size, "C%d", footing_LC_count + 1);
        row.service = service;
        row.combination = footing_LC_count + 1;
        combination_load sum{};
        int32_t k = 0;
        for (const auto& [category, factor] : slots) {
            row.categories[k] = category;
            row.factors[k++] = factor;
            sum.p += factor * record_->category_loads[category].p;
        }
        record_->combination_loads[footing_LC_count++] = sum;
    }

};

// D: P 200 k, L: P 150 k; service D + L, strength 1.2 D + 1.6 L; f'c 4 ksi, 5.0 ksf gross.
TEST_F(footing_worked_case, concentric_square_footing_from_end_to_end)
{
    record_->category_loads[dead].p = 200.0;
    record_->category_loads[live].p = 150.0;
    add_combination(1, {{dead, 1.0}, {live, 1.0}});
    add_combination(0, {{dead, 1.2}, {live, 1.6}});
    design();
    const int32_t strength = 1;

    ASSERT_EQ(record_->designed, 1);
    // Size: at 9 ft the footing weighs 0.150 x 81 x 2 = 24.3 k, q = (350 + 24.3) / 81
    // = 4.621 ksf <= 5; at 8.5 ft (350 + 0.150 x 72.25 x 2) / 72.25 = 5.144 ksf > 5.
    EXPECT_DOUBLE_EQ(record_->length, 9.0);
    EXPECT_DOUBLE_EQ(record_->width, 9.0);
    EXPECT_DOUBLE_EQ(record_->thickness, 24.0);
    EXPECT_NEAR(record_->status, 374.3 / 81.0, 1e-9);
    EXPECT_NEAR(record_->status, 4.621, 0.0005);

    // Strength: Pu = 1.2 x 200 + 1.6 x 150 = 480 k, qu = 480 / 81 = 5.926 ksf (the footing's
    // own weight makes no shear or moment). d = 24 - 3 - 0.875 = 20.125 in; sqrt(4000) = 63.246.
    const double d = 20.125, qu = 480.0 / 81.0, root_fc = std::sqrt(4000.0);

    // One-way at d from the pedestal face: (108 - 18) / 2 - 20.125 = 24.875 in of overhang,
    // Vu = 5.926 x 9 x 24.875 / 12 = 110.56 k; phi Vc = 0.75 x 2 sqrt(f'c) x 108 x 20.125
    // = 206.20 k; ratio 0.536.
    const double vu_one_way = qu * 9.0 * (45.0 - d) / 12.0;
    const double phi_vc_one_way = 0.75 * 2.0 * root_fc * 108.0 * d / 1000.0;
    EXPECT_NEAR(record_->one_way_ratio_x, vu_one_way / phi_vc_one_way, 1e-4);
    EXPECT_NEAR(record_->one_way_ratio_z, vu_one_way / phi_vc_one_way, 1e-4);
    EXPECT_NEAR(record_->one_way_ratio_x, 0.536, 0.0005);

    // Punching at d/2: side 18 + 20.125 = 38.125 in, Vu = 480 - 5.926 x (38.125 / 12)^2
    // = 420.18 k; phi Vc = 0.75 x 4 sqrt(f'c) x (4 x 38.125) x 20.125 = 582.31 k; ratio 0.722.
    const double side = 18.0 + d;
    const double vu_punching = 480.0 - qu * side * side / 144.0;
    EXPECT_NEAR(vu_punching, 420.18, 0.005);
    EXPECT_NEAR(record_->vu_punching[strength], vu_punching, 1e-3);
    EXPECT_NEAR(record_->punching_ratio, vu_punching / (0.75 * 4.0 * root_fc * 4.0 * side * d / 1000.0), 1e-4);
    EXPECT_NEAR(record_->punching_ratio, 0.722, 0.0005);

    // Flexure at the pedestal face: 45 in of overhang, Mu = 5.926 x 9 x 3.75^2 / 2 = 375 k-ft.
    // phi As fy (d - a/2) = Mu with a = As fy / (0.85 f'c b) = As / 6.12:
    // 4.4118 As^2 - 1086.75 As + 4500 = 0 gives As = 4.213 in^2 each way.
    const double a_coef = 0.9 * 60.0 / (2.0 * 0.85 * 4.0 * 108.0) * 60.0, b_coef = 0.9 * 60.0 * d;
    const double required = (b_coef - std::sqrt(b_coef * b_coef - 4.0 * a_coef * 4500.0)) / (2.0 * a_coef);
    EXPECT_NEAR(required, 4.213, 0.0005);
    EXPECT_NEAR(record_->as_req_x[strength], required, 1e-4);
    EXPECT_NEAR(record_->as_req_z[strength], required, 1e-4);

    // Below the flexural minimum 200 / fy b d = 7.245 in^2, so 4/3 x 4.213 = 5.617 in^2 is
    // provided (above 0.0018 x 108 x 24 = 4.666): 5.617 / 0.60132 = 9.34, 10 #7 each way.
    EXPECT_NEAR(record_->bottom_as_x, 4.0 / 3.0 * required, 1e-4);
    EXPECT_EQ(record_->bottom_bar_count_x, 10);
    EXPECT_EQ(record_->bottom_bar_count_z, 10);

    // 10 #7 = 6.0132 in^2: a = 6.0132 x 60 / (0.85 x 4 x 108) = 0.9825 in,
    // phi Mn = 0.9 x 360.79 x (20.125 - 0.4913) / 12 = 531.3 k-ft.
    const double as = 10.0 * pi * 0.875 * 0.875 / 4.0;
    const double a = as * 60.0 / (0.85 * 4.0 * 108.0);
    const double phi_mn = 0.9 * as * 60.0 * (d - a / 2.0) / 12.0;
    EXPECT_NEAR(phi_mn, 531.3, 0.05);
    EXPECT_NEAR(record_->phi_mn_x, phi_mn, 0.01);
    EXPECT_NEAR(record_->phi_mn_z, phi_mn, 0.01);

    // Bearing on the footing: A1 = 18 x 18 = 324 in^2, A2 reaches the footing edge 45 in out,
    // sqrt(A2 / A1) = 108 / 18 = 6, capped at 2: Pn = 0.85 x 4 x 324 x 2 = 2203.2 k; demand
    // Pu / 0.65 = 738.46 k; ratio 480 / (0.65 x 2203.2) = 0.335.
    EXPECT_NEAR(record_->bearing_capacity, 2203.2, 1e-6);
    EXPECT_NEAR(record_->bearing_demand, 480.0 / 0.65, 1e-6);
    EXPECT_NEAR(record_->bearing_demand / record_->bearing_capacity, 0.335, 0.0005);
}

// f'c 100 psi, 12 ft square fixed plan, 44 in pedestal, no weights, one dead load P = 176 k:
// qu = 176 / 144 ksf = 8.488 psi over 50 in of overhang, d = 20.125 in.
//   One-way: 8.488 x 144 x 29.875 = 36.5 k against 0.75 x 2 x 10 x 144 x 20.125 = 43.5 k.
//   Punching: 176 - 1.2222 x (64.125 / 12)^2 = 141.1 k against 0.75 x 4 x 10 x 256.5 x 20.125
//   = 154.9 k.
//   Flexure: Mu = 8.488 x 144 x 50^2 / 2 = 1528 k-in, above even the nominal strength at the
//   tension-controlled limit (c = 3/7 d, a = 7.33 in: 0.085 x 144 x 7.33 x 16.46 = 1477 k-in).
// The flexure fails: the pedestal and bearing checks are skipped, the footing is not designed,
// and the soil pressure warning (1.222 ksf over an allowable of 1.0) is still logged; that
// pressure also makes the status a bearing failure.
TEST_F(footing_worked_case, flexure_failure_skips_to_the_bearing_warning)
{
    current_footing_concrete_density = 0.0;
    definition_.min_length = definition_.max_length = 12.0;
    definition_.min_width = definition_.max_width = 12.0;
    definition_.lw_increment = 0.0;
    definition_.ped_x = definition_.ped_z = 44.0;
    definition_.ped_height = 12.0;
    record_->allowable_bearing = 1.0;
    record_->support_index = -1;
    record_->category_loads[dead].p = 176.0;
    add_combination(1, {{dead, 1.0}});
    add_combination(0, {{dead, 1.0}});
    design(0.1);

    EXPECT_EQ(record_->status, footing_status_bearing_failure);
    EXPECT_NEAR(record_->max_bearing[0], 176.0 / 144.0, 1e-9);
    EXPECT_LT(record_->one_way_ratio_x, 1.0);
    EXPECT_LT(record_->punching_ratio, 1.0);
    EXPECT_EQ(record_->bottom_as_x, 999.0);
    EXPECT_EQ(record_->bottom_as_z, 999.0);
    EXPECT_EQ(record_->designed, 0);
    EXPECT_EQ(record_->has_pedestal, 0);
    EXPECT_EQ(record_->bearing_capacity, 0.0);

    const warning_list& log = current_warning_log();
    ASSERT_EQ(log.count, 1);
    EXPECT_EQ(std::strncmp(log.entries[0], "C1: The soil pressure exceeds the allowable bearing at node",
                           std::strlen("C1: The soil pressure exceeds the allowable bearing at node")),
              0);
}

}  // namespace
