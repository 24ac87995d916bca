// Preparing a footing record and the service-load helpers, checked against hand calculations in
// feet, inches, kips, kip-feet, ksf and kcf (results in kips and kip-inches).
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "footing_test_fixture.h"
#include "core/product_variant.h"
#include "design/footing_work_record.h"
#include "model/fnd_definitions.h"
#include "model/result_records.h"
#include "units/unit_selection.h"

namespace {

class footing_work_record : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        select_footing_units();
        record = std::make_unique<footing_solution>();
        init_footing_result(record.get());
    }
    void TearDown() override
    {
        clear_current_footing();
        free_footing_work_lists();
        fnd_state_test::TearDown();
    }
    // A definition with a 16 x 16 in pedestal, 24 in high, under 0.25 ksf of overburden.
    static void use_definition(int32_t row)
    {
        footing_def& d = fnd_footing_defs[row];
        init_footing(&d);
        d.max_length = 10.0;
        d.min_length = 3.0;
        d.max_width = 9.0;
        d.min_width = 2.0;
        d.max_thickness = 36.0;
        d.min_thickness = 12.0;
        d.lw_increment = 0.5;
        d.thick_increment = 2.0;
        d.ped_x = 16.0;
        d.ped_z = 16.0;
        d.ped_height = 24.0;
        d.ecc_x = 1.0;
        d.ecc_z = 2.0;
        d.bl_x = 30.0;
        d.bl_z = 40.0;
        d.overburden = 0.25;
        d.passive = 0.3;
        d.friction_coeff = 0.45;
        d.option_a = 1;
        d.use_bl = 1;
        d.options_b[0] = 1;
        d.options_b[1] = 0;
        fnd_footing_def_count = row + 1;
        load_footing_definition(row);
    }
    std::unique_ptr<footing_solution> record;
};

TEST_F(footing_work_record, context_init_resets_design_fields_and_keeps_the_rest)
{
    footing_solution& r = *record;
    r.support_index = 7;
    r.footing_def_index = 1;
    r.status = -3.0;
    r.status_combination = 4;
    r.allowable_bearing = 4.0;
    r.allowable_is_gross = 1;
    r.max_bearing[10] = 2.5;
    r.top_as_x = 1.2;
    r.steel_status_x_bottom = 1;
    // Left over from an earlier design.
    r.designed = 1;
    r.length = r.width = 8.0;
    r.thickness = 30.0;
    r.bottom_bar_count_set_z = 9;
    r.min_osf_xx = 2.0;
    r.min_sr_zz_comb = 6;
    r.pedestal_mnx = 50.0;
    r.pedestal_unity = 0.8;
    r.development_length_available = 20.0;

    use_definition(0);
    use_definition(1);
    footing_context_init(&r, 1);

    EXPECT_EQ(0, r.designed);
    EXPECT_EQ(0, r.footing_number);
    EXPECT_EQ(12.0, r.thickness);
    EXPECT_EQ(-1.0, r.length);
    EXPECT_EQ(-1.0, r.width);
    EXPECT_EQ(3.5, r.bottom_steel_offset);
    EXPECT_EQ(0, r.bottom_bar_count_set_z);
    EXPECT_EQ(1.0, r.development_length_available);
    EXPECT_EQ(1, r.max_bearing_comb);
    EXPECT_EQ(1, r.max_mu_zz_comb);
    for (double factor : {r.min_osf_xx, r.min_osf_zz, r.min_sr_xx, r.min_sr_zz})
        EXPECT_EQ(1000.0, factor);
    for (int32_t comb : {r.min_osf_xx_comb, r.min_osf_zz_comb, r.min_sr_xx_comb, r.min_sr_zz_comb})
        EXPECT_EQ(1, comb);
    EXPECT_EQ(-1.0, r.pedestal_mnx);
    EXPECT_EQ(-1.0, r.pedestal_pn);
    EXPECT_EQ(0.0, r.pedestal_unity);

    EXPECT_EQ(7, r.support_index);
    EXPECT_EQ(1, r.footing_def_index);
    EXPECT_EQ(-3.0, r.status);
    EXPECT_EQ(4, r.status_combination);
    EXPECT_EQ(2.5, r.max_bearing[10]);
    EXPECT_EQ(1.2, r.top_as_x);
    EXPECT_EQ(1, r.steel_status_x_bottom);

    EXPECT_EQ(4.0, current_allowable_bearing);
    EXPECT_EQ(1, current_bearing_is_gross);
    EXPECT_EQ(10.0, footing_max_length);
    EXPECT_EQ(2.0, footing_min_width);
    EXPECT_EQ(36.0, footing_max_thickness);
    EXPECT_EQ(0.5, footing_size_increment);
    EXPECT_EQ(2.0, footing_thickness_increment);
    EXPECT_EQ(24.0, pedestal_height);
    EXPECT_EQ(40.0, footing_edge_distance_z);
    EXPECT_EQ(0.45, footing_friction_coeff);
    EXPECT_EQ(1, footing_int_options[1]);
}

TEST_F(footing_work_record, a_missing_definition_leaves_the_current_values)
{
    use_definition(0);
    load_footing_definition(1);   // past the count
    load_footing_definition(-1);
    {
        product_variant_guard frame(1);
        fnd_footing_defs[0].ped_height = 99.0;
        load_footing_definition(0);
    }
    EXPECT_EQ(24.0, pedestal_height);
    footing_context_init(nullptr, 0);  // nothing to reset; the definition still loads
    EXPECT_EQ(99.0, pedestal_height);
}

TEST_F(footing_work_record, pedestal_loads_move_to_the_base)
{
    use_definition(0);           // pedestal 24 in high
    record->thickness = 18.0;    // arm h = 42 in
    record->ecc_x = 3.0;
    record->ecc_z = -6.0;
    double p = 10.0, mx_c = 1.0, mz_c = 2.0, mx_p = 3.0, mz_p = 4.0;
    // 100 k, Vx 5 k, Vz -4 k, Mx 20 k-ft, Mz -10 k-ft.
    pedestal_loads_to_base(record.get(), &p, &mx_c, &mz_c, &mx_p, &mz_p, 100.0, 5.0, -4.0, 20.0, -10.0);
    EXPECT_DOUBLE_EQ(10.0 + 100.0, p);
    // Mx = -P ez - Vz h + Mx = 600 + 168 + 240; about the pedestal without -P ez.
    EXPECT_DOUBLE_EQ(1.0 + 1008.0, mx_c);
    EXPECT_DOUBLE_EQ(3.0 + 408.0, mx_p);
    // Mz = P ex + Vx h + Mz = 300 + 210 - 120.
    EXPECT_DOUBLE_EQ(2.0 + 390.0, mz_c);
    EXPECT_DOUBLE_EQ(4.0 + 90.0, mz_p);
}

TEST_F(footing_work_record, weights_of_a_square_footing_with_overburden)
{
    use_definition(0);
    record->thickness = 18.0;
    current_footing_concrete_density = 0.15;  // kcf
    global_concrete_density = 0.145;
    double ob_footing = 0.0, ob_pedestal = 0.0, w_footing = 0.0, w_pedestal = 0.0;
    footing_weights(record.get(), 6.0, 6.0, &ob_footing, &ob_pedestal, &w_footing, &w_pedestal);
    EXPECT_NEAR(0.25 * 6.0 * 6.0, ob_footing, 1e-12);                               // 9 k
    EXPECT_NEAR(0.25 * (16.0 / 12.0) * (16.0 / 12.0), ob_pedestal, 1e-12);          // 0.444 k
    EXPECT_NEAR(6.0 * 6.0 * 1.5 * 0.15, w_footing, 1e-12);                          // 8.1 k
    EXPECT_NEAR((16.0 / 12.0) * (16.0 / 12.0) * 2.0 * 0.15, w_pedestal, 1e-12);     // 0.533 k

    product_variant_guard frame(1);
    footing_weights(record.get(), 6.0, 6.0, &ob_footing, &ob_pedestal, &w_footing, &w_pedestal);
    EXPECT_NEAR(6.0 * 6.0 * 1.5 * 0.145, w_footing, 1e-12);
}

TEST_F(footing_work_record, overturning_and_resisting_moments_about_the_four_edges)
{
    use_definition(0);  // pedestal 24 in high; with a 12 in footing the shear arm is 36 in
    struct load_case {
        const char* name;
        double ecc_2, ecc_1, load, v_2, v_1, m_1, m_2;  // in, k, k-ft
        double over[4], resist[4];                       // k-in
    };
    // Footing 8 ft along dim_1 (half 48 in) by 6 ft along dim_2 (half 36 in).
    const load_case cases[] = {
        // P dim/2 resists about every edge.
        {"centred", 0, 0, 40, 0, 0, 0, 0, {0, 0, 0, 0}, {1920, 1920, 1440, 1440}},
        // edge 1: 50(48-6)=2100 resists, V1 h=72 and |M1|=120 tip; edge 2: 50(54)+72+120;
        // edge 3: 50(36+3)+|V2 h|=108 resists, M2=180 tips; edge 4: 50(33)+180, V2 h tips.
        {"mixed", -3, 6, 50, -3, 2, -10, 15, {192, 0, 180, 108}, {2100, 2892, 2058, 1830}},
        // Resultant past edge 1: 10(48-60) tips it.
        {"off the footing", 0, 60, 10, 0, 0, 0, 0, {120, 0, 0, 0}, {0, 1080, 360, 360}},
    };
    for (const load_case& c : cases) {
        double over[4] = {1, 1, 1, 1}, resist[4] = {1, 1, 1, 1};  // sums accumulate
        overturning_moments(8.0, 6.0, 12.0, c.ecc_2, c.ecc_1, c.load, c.v_2, c.v_1, c.m_1, c.m_2, &over[0],
                            &resist[0], &over[1], &resist[1], &over[2], &resist[2], &over[3], &resist[3]);
        for (int32_t e = 0; e < 4; ++e) {
            EXPECT_NEAR(1.0 + c.over[e], over[e], 1e-9) << c.name << " edge " << e + 1;
            EXPECT_NEAR(1.0 + c.resist[e], resist[e], 1e-9) << c.name << " edge " << e + 1;
        }
    }
}

TEST_F(footing_work_record, work_lists_are_freed_once_and_cleared)
{
    footing_work_lists.governing[0] = static_cast<pedestal_governing*>(std::calloc(1, 64));
    footing_work_lists.design[4999] = static_cast<pedestal_design*>(std::calloc(1, 64));
    free_footing_work_lists();
    EXPECT_EQ(nullptr, footing_work_lists.governing[0]);
    EXPECT_EQ(nullptr, footing_work_lists.design[4999]);
    free_footing_work_lists();  // only null pointers left
}

}  // namespace
