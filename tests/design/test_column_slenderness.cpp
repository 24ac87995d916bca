// Slender column moments by code, against the code formulas worked by hand. Pounds, inches, psi.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "core/product_variant.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/column_slenderness.h"
#include "design/conc_design_records.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"

namespace {

constexpr double pi = 3.14159265358979323846;

class column_slenderness : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_variant_ = product_variant;
        saved_code_ = concrete_code;
        product_variant = 2;
        conc_rebar_set = 0;
        init_rebar_data();
        clear_warning_log(current_warning_log());
        col_design_state = {};
        col_design_state.gamma_c = 1.0;
        col_design_state.gamma_s = 1.0;
        col_design_state.cover = 1.5;
    }
    void TearDown() override
    {
        clear_warning_log(current_warning_log());
        product_variant = saved_variant_;
        concrete_code = saved_code_;
        conc_redesign_active = 0;
        set_concrete_code_factors();
    }
    void use_code(int32_t code)
    {
        concrete_code = code;
        set_concrete_code_factors();
    }
    // The 16 x 16 in column, 20 ft, f'c 4000 psi, Pu 300 k, end moments 100 and 50 k-ft in
    // single curvature about axis 1; axis 2 short.
    static slender_column_inputs column16()
    {
        slender_column_inputs in{};
        const double ig = 16.0 * 16.0 * 16.0 * 16.0 / 12.0;
        in.r[0] = -0.5;
        in.r[1] = -0.5;
        in.pu = 300000.0;
        in.p = 300000.0;
        in.ec = 57000.0 * std::sqrt(4000.0);
        in.i[0] = ig;
        in.i[1] = ig;
        in.fc = 4000.0;
        in.ag = 256.0;
        in.h1 = 16.0;
        in.fy = 60000.0;
        in.ma[0] = 1.2e6;
        in.mb[0] = 0.6e6;
        in.ms[0] = 0.6e6;
        in.mmin[0] = 300000.0 * (0.6 + 0.03 * 16.0);
        in.mmin[1] = in.mmin[0];
        in.bar = 6;
        in.tie_bar = 0;
        in.report = 1;
        in.label = "C1                              ";
        return in;
    }
    static void set_axis(int32_t a, double kl, double r_gyration, int32_t sway)
    {
        col_design_state.axis[a].k = 1.0;
        col_design_state.axis[a].l = kl;
        col_design_state.axis[a].kl_r = kl / r_gyration;
        col_design_state.axis[a].lu_r = kl / r_gyration;
        col_design_state.axis[a].sway = sway;
    }
    static slender_column_outputs outputs(double m1, double m2)
    {
        slender_column_outputs o{};
        o.m[0] = m1;
        o.m[1] = m2;
        for (int a = 0; a < 2; ++a) o.mc[a] = o.mchk[a] = o.cm[a] = o.d[a] = 777.0;
        return o;
    }
    static bool logged(const char* text)
    {
        const warning_list& log = current_warning_log();
        for (int32_t i = 0; i < log.count; ++i)
            if (std::strncmp(log.entries[i], text, std::strlen(text)) == 0) return true;
        return false;
    }

private:
    int32_t saved_variant_ = 0;
    int32_t saved_code_ = 0;
};

TEST_F(column_slenderness, braced_aci_318_11_column_is_magnified_as_worked_by_hand)
{
    use_code(16);
    set_axis(0, 240.0, 4.8, 0);  // KL/r 50 above 34 - 6 = 28
    set_axis(1, 48.0, 4.8, 0);   // KL/r 10: short
    col_design_state.h2 = 16.0;
    const slender_column_inputs in = column16();
    slender_column_outputs o = outputs(1.2e6, 0.0);
    uint32_t flags = 0;
    slender_column(in, &o, &flags, nullptr);
    const double ei = 0.25 * 57000.0 * std::sqrt(4000.0) * 16.0 * 16.0 * 16.0 * 16.0 / 12.0;
    const double pc = pi * pi * ei / (240.0 * 240.0);
    EXPECT_NEAR(pc, 843375.0, 1.0);
    const double delta = 0.8 / (1.0 - 300000.0 / (0.75 * pc));
    EXPECT_NEAR(delta, 1.5217, 1e-4);
    EXPECT_DOUBLE_EQ(o.cm[0], 0.8);
    EXPECT_NEAR(o.mc[0], 1826084.0, 1.0);
    EXPECT_NEAR(o.mc[0], delta * 1.2e6, 1e-6);
    EXPECT_DOUBLE_EQ(o.mchk[0], o.mc[0]);
    EXPECT_DOUBLE_EQ(o.mc[1], -1.0);
    EXPECT_EQ(flags, 0u);
}

TEST_F(column_slenderness, slenderness_limit_by_code)
{
    struct row {
        int32_t code;
        double r;
        double kl_r;
        int32_t sway;
        bool slender;
    };
    // Radius of gyration 4.8 in on a 16 in section: KL/h = KL/r x 0.3.
    const row rows[] = {
        {3, 0.6, 39.0, 0, false},   // min(34 + 7.2, 40) = 40
        {3, 0.6, 41.0, 0, true},
        {3, -0.5, 29.0, 0, true},   // 28
        {16, 0.0, 21.0, 1, false},  // sway: 22
        {16, 0.0, 23.0, 1, true},
        {9, -1.0, 21.0, 0, false},  // 34 - 12 = 22
        {9, -1.0, 23.0, 0, true},
        {10, 1.0, 45.0, 0, false},  // 34 + 12 = 46, no cap at 40
        {10, 1.0, 47.0, 0, true},
        {8, 0.0, 24.0, 0, false},   // braced 25
        {8, 0.0, 26.0, 0, true},
        {8, 0.0, 23.0, 1, true},    // sway 22
        {4, 0.0, 49.0, 0, false},   // KL/h 14.7 against 15
        {4, 0.0, 51.0, 0, true},
        {4, 0.0, 34.0, 1, true},    // KL/h 10.2 against 10
        {7, 0.0, 39.0, 0, false},   // KL/h 11.7 against 12
        {7, 0.0, 41.0, 1, true},
    };
    for (const row& x : rows) {
        use_code(x.code);
        set_axis(0, x.kl_r * 4.8, 4.8, x.sway);
        set_axis(1, 10.0, 4.8, 0);
        col_design_state.h2 = 16.0;
        slender_column_inputs in = column16();
        in.r[0] = x.r;
        in.pu = in.p = 50000.0;
        slender_column_outputs o = outputs(1.2e6, 0.0);
        uint32_t flags = 0;
        slender_column(in, &o, &flags, nullptr);
        EXPECT_EQ(o.mc[0] != -1.0, x.slender) << "code " << x.code << " KL/r " << x.kl_r;
    }
}

TEST_F(column_slenderness, csa_limit_and_cm_take_r_as_at_most_half)
{
    use_code(14);
    // Pu / (fc Ag) = 0.25: limit (25 + 10 x 0.5) / 0.5 = 60.
    slender_column_inputs in = column16();
    in.pu = in.p = 0.25 * 4000.0 * 256.0;
    in.r[0] = 0.9;
    in.ma[0] = 1.0e5;
    in.mb[0] = -0.9e5;
    in.mmin[0] = 0.0;
    col_design_state.h2 = 16.0;
    set_axis(1, 10.0, 4.8, 0);
    set_axis(0, 59.0 * 4.8, 4.8, 0);
    slender_column_outputs o = outputs(2.0e5, 0.0);
    slender_column(in, &o, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(o.mc[0], -1.0);
    set_axis(0, 61.0 * 4.8, 4.8, 0);
    o = outputs(2.0e5, 0.0);
    slender_column(in, &o, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(o.cm[0], 0.4);  // 0.6 - 0.4 x 0.5
}

TEST_F(column_slenderness, end_moment_of_larger_magnitude_governs_with_its_sign)
{
    use_code(16);
    set_axis(0, 240.0, 4.8, 0);
    set_axis(1, 10.0, 4.8, 0);
    col_design_state.h2 = 16.0;
    slender_column_inputs in = column16();
    in.pu = in.p = 1000.0;
    in.ma[0] = -50.0;
    in.mb[0] = 30.0;
    in.mmin[0] = 0.0;
    slender_column_outputs o = outputs(20.0, 0.0);
    slender_column(in, &o, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(o.m[0], -50.0);
    // The minimum moment takes over with the sign of M.
    in.mmin[0] = 80.0;
    o = outputs(20.0, 0.0);
    slender_column(in, &o, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(o.m[0], -80.0);
}

TEST_F(column_slenderness, euler_failure_of_aci_318_11_leaves_axis_2_untreated)
{
    use_code(16);
    set_axis(0, 240.0, 4.8, 0);
    set_axis(1, 240.0, 4.8, 0);
    col_design_state.h2 = 16.0;
    slender_column_inputs in = column16();
    in.pu = in.p = 700000.0;  // above 0.75 Pc = 632,531 lb
    slender_column_outputs o = outputs(1.2e6, 1.2e6);
    uint32_t flags = 0;
    slender_column(in, &o, &flags, nullptr);
    EXPECT_DOUBLE_EQ(o.mc[0], -1.0);
    EXPECT_DOUBLE_EQ(o.cm[0], 1.0);
    EXPECT_DOUBLE_EQ(o.mc[1], 777.0);
    EXPECT_EQ(flags, slender_flag_failure | slender_flag_failure_reported);
    EXPECT_TRUE(logged("Member C1: Compression Pu exceeds 0.75*Pc (Euler buckling)"));

    // Other codes go on to axis 2 with their own message; in redesign only the failure flag.
    use_code(3);
    clear_warning_log(current_warning_log());
    o = outputs(1.2e6, 1.2e6);
    flags = 0;
    conc_redesign_active = 1;
    slender_column(in, &o, &flags, nullptr);
    EXPECT_DOUBLE_EQ(o.mc[1], -1.0);
    EXPECT_EQ(flags, slender_flag_failure);
    EXPECT_EQ(current_warning_log().count, 0);
}

TEST_F(column_slenderness, sway_column_without_pdelta_is_warned)
{
    use_code(10);
    set_axis(0, 240.0, 4.8, 1);
    set_axis(1, 10.0, 4.8, 0);
    col_design_state.h2 = 16.0;
    slender_column_inputs in = column16();
    in.pu = in.p = 0.0;  // NTC-DF: a sway column is slender even without compression
    slender_column_outputs o = outputs(1.2e6, 0.0);
    uint32_t flags = 0;
    slender_column(in, &o, &flags, nullptr);
    EXPECT_DOUBLE_EQ(o.mc[0], 1.2e6);  // delta = max(1, Cm / (1 - 0))
    EXPECT_DOUBLE_EQ(o.mc[1], -1.0);
    EXPECT_EQ(flags, slender_flag_sway_warned);
    EXPECT_TRUE(logged("Member C1: is slender and can sway, but P-Delta Analysis was NOT run."));
}

TEST_F(column_slenderness, additional_moment_codes)
{
    // BS 8110 braced: Madd = N h (le/h)^2 / 2000; Mi = max(0.4 M1s + 0.6 M, 0.4 M).
    use_code(4);
    set_axis(0, 300.0, 4.8, 0);  // le/h 18.75
    set_axis(1, 10.0, 4.8, 0);
    col_design_state.h2 = 16.0;
    slender_column_inputs in = column16();
    in.mmin[0] = 0.0;
    slender_column_outputs o = outputs(1.2e6, 0.0);
    slender_column(in, &o, nullptr, nullptr);
    const double madd = 300000.0 * 16.0 * 18.75 * 18.75 / 2000.0;
    const double mi = std::max(0.4 * 0.6e6 + 0.6 * 1.2e6, 0.4 * 1.2e6);
    EXPECT_NEAR(o.mc[0], std::max({mi + madd, 0.6e6 + madd / 2.0, 1.2e6}), 1e-6);
    EXPECT_DOUBLE_EQ(o.mchk[0], o.mc[0]);
    // A wall-like section (other side at least 3 h) drops Mi.
    col_design_state.h2 = 48.0;
    o = outputs(1.2e6, 0.0);
    slender_column(in, &o, nullptr, nullptr);
    EXPECT_NEAR(o.mc[0], std::max({madd, 0.6e6 + madd / 2.0, 1.2e6}), 1e-6);
    // IS 456 sway: |M| + Madd.
    use_code(7);
    col_design_state.h2 = 16.0;
    set_axis(0, 300.0, 4.8, 1);
    o = outputs(1.2e6, 0.0);
    slender_column(in, &o, nullptr, nullptr);
    EXPECT_NEAR(o.mc[0], 1.2e6 + madd, 1e-6);
}

TEST_F(column_slenderness, eurocode_rules)
{
    // BS EN 1992-1-1: braced limit 15.4 C / sqrt(n), C = 1.7 - rm, rm = M01/M02 = 0.5 in single
    // curvature; n = P gamma_c / (fc Ag).
    use_code(13);
    col_design_state.gamma_c = 1.5;
    col_design_state.gamma_s = 1.15;
    col_design_state.h2 = 16.0;
    slender_column_inputs in = column16();
    const double n = 300000.0 * 1.5 / (4000.0 * 256.0);
    const double limit = 15.4 * (1.7 - 0.5) / std::sqrt(n);
    set_axis(1, 10.0, 4.8, 0);
    set_axis(0, (limit - 0.5) * 4.8, 4.8, 0);
    slender_column_outputs o = outputs(1.2e6, 0.0);
    slender_column(in, &o, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(o.mc[0], -1.0);
    const double kl = (limit + 0.5) * 4.8;
    set_axis(0, kl, 4.8, 0);
    o = outputs(1.2e6, 0.0);
    slender_column(in, &o, nullptr, nullptr);
    // Nominal curvature: M0e = 0.6 M02 + 0.4 M01; d = 16 - (0.375 + 1.5 + 1.128/2).
    const double d = 16.0 - (0.375 + 1.5 + 1.128 / 2.0);
    const double eyd = 60000.0 / (1.15 * 29.0e6);
    const double nu = 1.0 + 0.04 * (60000.0 / 1.15) / (4000.0 / 1.5);
    const double kr = std::min(1.0, std::fabs((nu - n) / (nu - 0.4)));
    const double m = 0.6 * 1.2e6 + 0.4 * 0.6e6 + 300000.0 * kr * eyd / (0.45 * d) * kl * kl / 10.0;
    EXPECT_NEAR(o.d[0], d, 1e-12);
    EXPECT_NEAR(o.mc[0], m, 1e-6 * m);

    // EC 2-1992 with equal end moments in single curvature: e0 = |Me| / P.
    use_code(5);
    in.r[0] = -1.0;
    in.me = 1.2e6;
    in.m2s_ec = 1.2e6;
    set_axis(0, 60.0 * 4.8, 4.8, 0);  // above 25 (2 - 1) = 25 and 35: K1 = 1
    o = outputs(1.2e6, 0.0);
    slender_column(in, &o, nullptr, nullptr);
    const double l = 60.0 * 4.8;
    const double e2 = l * l / 10.0 * 2.0 * eyd / (0.9 * d);
    EXPECT_NEAR(o.mc[0], 300000.0 * (1.2e6 / 300000.0 + 0.005 * l / 2.0 + e2), 1e-6);
}

TEST_F(column_slenderness, kl_r_limit_warnings_by_code)
{
    const char* label = "C7  ";
    col_design_state.max_kl_r = 110.0;
    use_code(16);
    kl_r_limits(1000.0, label, nullptr);
    EXPECT_EQ(current_warning_log().count, 0);
    use_code(8);
    kl_r_limits(1000.0, label, nullptr);
    EXPECT_EQ(current_warning_log().count, 0);
    col_design_state.max_kl_r = 121.0;
    kl_r_limits(0.0, label, nullptr);  // not in compression
    EXPECT_EQ(current_warning_log().count, 0);
    kl_r_limits(1000.0, label, nullptr);
    EXPECT_TRUE(logged("Member C7: KL/r > 120 for this compression member.  See AS 10.5.1 : 2001"));
    // The floor program's flag mode collects a flag instead.
    product_variant = 0;
    floor_warning_mode = 1;
    use_code(3);
    uint32_t stack = 0;
    kl_r_limits(1000.0, label, &stack);
    floor_warning_mode = 0;
    EXPECT_EQ(stack, stack_flag_kl_r_limit);
    EXPECT_FALSE(logged("Member C7: KL/r > 100"));
}

}  // namespace
