// Column interaction checks by code: exponents and factors against the code formulas, the axial
// check against P / (phi Pmax), and the properties of the capped and radial checks.
#include <gtest/gtest.h>

#include <cmath>

#include "core/product_variant.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/column_bar_layouts.h"
#include "design/column_interaction.h"
#include "design/column_section_helpers.h"
#include "design/conc_member_geometry.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "design/section_capacity.h"
#include "model/design_rules.h"
#include "settings/global_params.h"

namespace {

constexpr int32_t bar_3 = 0;
constexpr int32_t bar_9 = 6;

class column_interaction : public ::testing::Test {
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
        stress_block_kind = 250;
        col_shear_cover = 1.5;
        rule_ = design_rule_record{};
        rule_.shear_bar = bar_3;
        get_max_capacity_bars_col(bar_9, 8, 16.0, 16.0, rule_, &bars_);
        clear_warning_log(current_warning_log());
    }
    void TearDown() override
    {
        free_bar_layout_list(bars_);
        product_variant = saved_variant_;
        concrete_code = saved_code_;
        global_params = saved_params_;
        stress_block_kind = saved_kind_;
        set_concrete_code_factors();
        clear_warning_log(current_warning_log());
    }
    void use_code(int32_t code)
    {
        concrete_code = code;
        set_concrete_code_factors();
    }
    // 16 x 16 in, 8 #9, f'c 4000 psi, fy 60000 psi.
    col_check_input input(double p, double my, double mz, int32_t final_check = 1)
    {
        col_check_input in{};
        in.p = p;
        in.my = my;
        in.mz = mz;
        in.state = col_load_state(p, my, mz);
        in.b = in.h = 16.0;
        in.ag = 256.0;
        in.fc = 4000.0;
        in.ec = 57000.0 * std::sqrt(4000.0);
        in.beta1 = 0.85;
        in.fy = 60000.0;
        in.count = 8;
        in.size = bar_9;
        in.bars = bars_;
        in.rule = &rule_;
        in.cover = 1.5;
        in.final_check = final_check;
        in.label = "C9";
        col_axial_strengths(p, in.fc, in.ag, in.count, in.size, in.fy, &in.p0, &in.pmax, &in.as);
        return in;
    }
    col_check_result check(const col_check_input& in)
    {
        col_check_result r{};
        col_interaction_check(in, &r);
        return r;
    }

    design_rule_record rule_{};
    bar_layout* bars_ = nullptr;

private:
    int32_t saved_variant_ = 0;
    int32_t saved_code_ = 0;
    int32_t saved_kind_ = 0;
    global_params_record saved_params_{};
};

TEST_F(column_interaction, load_states)
{
    EXPECT_EQ(col_load_state(1, 1, 1), 1);
    EXPECT_EQ(col_load_state(0, 1, 1), 2);
    EXPECT_EQ(col_load_state(0, 0, 1), 3);
    EXPECT_EQ(col_load_state(0, 1, 0), 4);
    EXPECT_EQ(col_load_state(1, 0, 1), 5);
    EXPECT_EQ(col_load_state(-1, 1, 0), 6);
    EXPECT_EQ(col_load_state(1, 0, 0), 7);
    EXPECT_EQ(col_load_state(0, 0, 0), 8);
}

TEST_F(column_interaction, exponents_and_factors_by_code)
{
    // IS 456: (r + 0.4) / 0.6 between 0.2 and 0.8.
    EXPECT_DOUBLE_EQ(col_contour_exponent(7, 0.5, 0), 1.5);
    EXPECT_DOUBLE_EQ(col_contour_exponent(7, 0.9, 0), 2.0);
    EXPECT_DOUBLE_EQ(col_contour_exponent(7, 0.1, 0), 1.0);
    // AS 3600: 0.7 + 1.7 x 0.3 / 0.6.
    EXPECT_DOUBLE_EQ(col_contour_exponent(8, 0.3, 0), 0.7 + 1.7 * 0.3 / 0.6);
    EXPECT_NEAR(col_contour_exponent(8, 0.3, 0), 1.55, 1e-12);
    // BS EN 1992: the quadratic through (0.1, 1), (0.7, 1.5), (1, 2); a circle takes 2.
    EXPECT_NEAR(col_contour_exponent(13, 0.7, 0), 1.5, 1e-4);
    EXPECT_NEAR(col_contour_exponent(13, 0.1, 0), 1.0, 1e-4);
    EXPECT_NEAR(col_contour_exponent(13, 1.0, 0), 2.0, 1e-4);
    EXPECT_NEAR(col_contour_exponent(13, 0.4, 0), 1.167, 5e-4);
    EXPECT_DOUBLE_EQ(col_contour_exponent(13, 0.7, 1), 2.0);
    // Parme: log 0.5 / log 0.65.
    EXPECT_NEAR(parme_exponent(0.65), 1.609, 5e-4);
    // BS 8110 takes n at most 0.6: beta 0.3; EC 2-1992 at P = 0: beta 1.
    EXPECT_DOUBLE_EQ(col_equivalent_moment_beta(4, 0.8), 0.3);
    EXPECT_DOUBLE_EQ(col_equivalent_moment_beta(4, 0.0), 1.0);
    EXPECT_DOUBLE_EQ(col_equivalent_moment_beta(5, 0.0), 1.0);
    EXPECT_DOUBLE_EQ(col_equivalent_moment_beta(5, 0.5), 1.0 - 0.93 * 0.5);
    EXPECT_DOUBLE_EQ(col_equivalent_moment_beta(5, 0.8), 0.3);
}

TEST_F(column_interaction, axial_load_alone_by_code)
{
    for (const int32_t code : {1, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16}) {
        use_code(code);
        const col_check_input in = input(400000.0, 0.0, 0.0);
        const col_check_result r = check(in);
        EXPECT_NEAR(r.unity, 400000.0 / (phi_factors[1] * in.pmax), 1e-12) << code;
        const col_check_input t = input(-200000.0, 0.0, 0.0);
        EXPECT_NEAR(check(t).unity, -200000.0 / (phi_factors[0] * t.p0), 1e-12) << code;
    }
}

TEST_F(column_interaction, aci_capped_contour_is_one_over_phi_without_moments)
{
    use_code(16);
    global_params.biaxial_method = 1;
    col_check_input in = input(1.0, 0.0, 0.0);
    const double p = 1.2 * 0.65 * in.pmax;
    in = input(p, 1.0, 1.0);
    const col_check_result r = check(in);
    EXPECT_TRUE(r.capped);
    EXPECT_TRUE(r.contour_used);
    EXPECT_NEAR(r.phi, 0.65, 1e-12);
    EXPECT_NEAR(r.unity, 1.0 / 0.65, 1e-3);
    EXPECT_DOUBLE_EQ(r.mnoy, -1.0);
    // Outside the final check the plain contour runs.
    EXPECT_FALSE(check(input(p, 1.0, 1.0, 0)).capped);
}

TEST_F(column_interaction, radial_checks_scale_with_the_load)
{
    // On one load ray the capacity point is fixed: doubling the load doubles the unity while phi
    // stays compression-controlled.
    for (const int32_t code : {3, 9, 16}) {
        use_code(code);
        const col_check_result a = check(input(300000.0, 0.0, 1.2e6));
        const col_check_result b = check(input(600000.0, 0.0, 2.4e6));
        ASSERT_EQ(a.status, 0) << code;
        EXPECT_NEAR(a.phi, phi_factors[1], 1e-12) << code;
        EXPECT_NEAR(b.unity, 2.0 * a.unity, 1e-6 * b.unity) << code;
        EXPECT_NEAR(a.unity, 300000.0 / (a.phi * a.pn), 1e-9) << code;
        EXPECT_GT(a.unity, 0.0);
        EXPECT_LT(a.unity, 1.0);
    }
}

TEST_F(column_interaction, eurocode_biaxial_bending_takes_the_enhanced_moment)
{
    // EC 2-1992 with P = 0: beta = 1, M' = |Mz| + (h'/b') |My| on the depth branch.
    use_code(5);
    const col_check_input in = input(0.0, 2.0e5, 6.0e5);
    const col_check_result r = check(in);
    double mcap = 0.0, pcap = 0.0, strain = 0.0;
    int32_t status = 0;
    const double mz = 6.0e5 + 1.0 * 2.0e5;  // h' = b'
    col_capacity_at_load(0.0, 0.0, mz, in.fy, in.fc, 16.0, 16.0, in.ec, in.beta1, bars_, nullptr, nullptr, &mcap, &pcap,
                         &status, &strain);
    ASSERT_EQ(status, 0);
    EXPECT_NEAR(r.unity, mz / mcap, 1e-12);
}

}  // namespace
