// Concrete code factors checked against the code formulas worked by hand. Stresses in ksi unless
// a case says otherwise; fm is f'c in MPa = f'c(psi) x 0.006894.
#include <gtest/gtest.h>

#include <cmath>

#include "core/product_variant.h"
#include "design/concrete_bar_layout.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "design/concrete_grade_tables.h"
#include "design/concrete_section_strength.h"
#include "design/concrete_shear_strength.h"
#include "units/unit_factors.h"
#include "settings/global_params.h"

namespace {

constexpr double ksi = 0.14504;  // MPa to ksi, as the routines convert

double mpa(double psi) { return psi * 0.006894; }

// Saves and restores every global these routines read or write.
class concrete_code_factors : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_fnd_code_ = global_params.fnd_concrete_code;
        saved_code_ = concrete_code;
        std::copy(phi_factors, phi_factors + 5, saved_phi_);
        saved_bearing_ = phi_bearing;
        saved_gc_ = concrete_material_factor;
        saved_gs_ = steel_material_factor;
        saved_eu_ = concrete_ultimate_strain;
        saved_peak_ = concrete_peak_strain;
        saved_rho_ = footing_shear_steel_ratio;
    }
    void TearDown() override
    {
        global_params.fnd_concrete_code = saved_fnd_code_;
        concrete_code = saved_code_;
        std::copy(saved_phi_, saved_phi_ + 5, phi_factors);
        phi_bearing = saved_bearing_;
        concrete_material_factor = saved_gc_;
        steel_material_factor = saved_gs_;
        concrete_ultimate_strain = saved_eu_;
        concrete_peak_strain = saved_peak_;
        footing_shear_steel_ratio = saved_rho_;
        reset_unit_factors();
        rebar_data_count = 0;
    }
    // Selects a code for the foundation program and sets its factors.
    void use_code(int32_t code)
    {
        global_params.fnd_concrete_code = code;
        set_concrete_code_factors();
    }

    product_variant_guard variant_{3};

private:
    int32_t saved_fnd_code_ = 0, saved_code_ = 0;
    double saved_phi_[5] = {};
    double saved_bearing_ = 0, saved_gc_ = 0, saved_gs_ = 0, saved_eu_ = 0, saved_peak_ = 0, saved_rho_ = 0;
};

TEST_F(concrete_code_factors, sets_the_factors_of_each_code)
{
    struct row {
        int32_t code;
        double phi[5], bearing, ultimate, gc, gs;
    };
    const row rows[] = {
        {1, {0.9, 0.7, 0.75, 0.9, 0.85}, 0.7, -0.003, 1.0, 1.0},
        {2, {0.9, 0.65, 0.75, 0.9, 0.75}, 0.65, -0.003, 1.0, 1.0},
        {16, {0.9, 0.65, 0.75, 0.9, 0.75}, 0.65, -0.003, 1.0, 1.0},
        {4, {1, 1, 1, 1, 1}, 1.0, -0.0035, 1.5, 1.05},
        {13, {1, 1, 1, 1, 1}, 1.0, -0.0035, 1.5, 1.15},
        {6, {1, 1, 1, 1, 1}, 1.0, -0.0035, 1.669, 1.176},
        {14, {1, 1, 1, 1, 1}, 1.0, -0.0035, 1.538, 1.176},
        {8, {0.8, 0.6, 0.8, 0.8, 0.7}, 0.6, -0.003, 1.0, 1.0},
        {9, {0.85, 0.85, 0.85, 0.85, 0.75}, 0.65, -0.003, 1.0, 1.0},
        {10, {0.8, 0.8, 0.85, 0.9, 0.8}, 0.7, -0.003, 1.0, 1.0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.code);
        use_code(r.code);
        for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(phi_factors[i], r.phi[i]);
        EXPECT_DOUBLE_EQ(phi_bearing, r.bearing);
        EXPECT_DOUBLE_EQ(concrete_ultimate_strain, r.ultimate);
        EXPECT_DOUBLE_EQ(concrete_material_factor, r.gc);
        EXPECT_DOUBLE_EQ(concrete_gamma_c, r.gc);
        EXPECT_DOUBLE_EQ(steel_material_factor, r.gs);
    }
}

TEST_F(concrete_code_factors, no_code_keeps_phi_but_resets_material_factors_and_strain)
{
    for (int32_t none : {11, 0, 17}) {
        SCOPED_TRACE(none);
        use_code(4);
        use_code(1);  // phi of ACI 318-99 stand afterwards
        use_code(4);
        use_code(none);
        EXPECT_DOUBLE_EQ(phi_factors[4], 1.0);
        EXPECT_DOUBLE_EQ(phi_bearing, 1.0);
        EXPECT_DOUBLE_EQ(concrete_material_factor, 1.0);
        EXPECT_DOUBLE_EQ(steel_material_factor, 1.0);
        EXPECT_DOUBLE_EQ(concrete_ultimate_strain, -0.003);
    }
}

TEST_F(concrete_code_factors, frame_programs_read_their_own_code)
{
    global_params.fnd_concrete_code = 4;
    concrete_code = 1;
    {
        product_variant_guard frame(2);
        set_concrete_code_factors();
        EXPECT_DOUBLE_EQ(phi_factors[4], 0.85);  // ACI 318-99, not BS 8110
        EXPECT_EQ(selected_concrete_code(), 1);
    }
    EXPECT_EQ(selected_concrete_code(), 4);
}

TEST_F(concrete_code_factors, phi_from_net_tensile_strain_modes_1_and_2)
{
    // Modern ACI: 0.65 + (e - 0.002) 250/3; others 0.48 + 83 e.
    struct row {
        int32_t code, mode;
        double strain, phi;
    };
    const row rows[] = {
        {3, 1, 0.0035, 0.775},    // 0.65 + 0.0015 x 83.333333
        {2, 1, 0.0035, 0.7705},   // 0.48 + 83 x 0.0035
        {3, 1, -0.0035, 0.775},   // sign ignored
        {3, 1, 0.002, 0.65},      // compression controlled up to 0.002
        {2, 1, 0.005, 0.9},       // tension controlled from 0.005
        {2, 2, 0.001, 0.65},      // 0.48 + 0.083 = 0.563 raised to 0.65
        {2, 2, 0.003, 0.729},     // 0.48 + 0.249
        {3, 2, 0.0045, 0.65 + 0.0025 * 83.333333},
        {3, 2, 0.007, 0.9},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "code " << r.code << " mode " << r.mode << " e " << r.strain);
        global_params.fnd_concrete_code = r.code;
        int32_t flag = 1;
        double phi = 0.0;
        strength_reduction_factor(&flag, r.strain, &phi, r.mode);
        EXPECT_NEAR(phi, r.phi, 1e-6);
        EXPECT_EQ(flag, 1);
    }
}

TEST_F(concrete_code_factors, phi_convergence_modes_3_and_4)
{
    global_params.fnd_concrete_code = 3;
    int32_t flag = 1;
    double phi = 0.7;
    strength_reduction_factor(&flag, 0.0035, &phi, 3);  // candidate 0.775, moved
    EXPECT_NEAR(phi, 0.775, 1e-6);
    EXPECT_EQ(flag, 1);
    strength_reduction_factor(&flag, 0.0035, &phi, 3);  // same candidate: converged
    EXPECT_NEAR(phi, 0.775, 1e-6);
    EXPECT_EQ(flag, 0);

    flag = 1;
    phi = 0.5;
    strength_reduction_factor(&flag, 0.003, &phi, 4);  // up to 0.004 nothing changes
    EXPECT_DOUBLE_EQ(phi, 0.5);
    EXPECT_EQ(flag, 1);
    strength_reduction_factor(&flag, 0.0045, &phi, 4);
    EXPECT_NEAR(phi, 0.65 + 0.0025 * 83.333333, 1e-6);
    phi = 0.895;
    strength_reduction_factor(&flag, 0.006, &phi, 4);  // 0.9 lies within 0.01
    EXPECT_DOUBLE_EQ(phi, 0.895);
    EXPECT_EQ(flag, 0);

    flag = 1;
    strength_reduction_factor(&flag, 0.006, &phi, 5);  // unknown mode does nothing
    EXPECT_DOUBLE_EQ(phi, 0.895);
    EXPECT_EQ(flag, 1);
}

TEST_F(concrete_code_factors, stress_block_depth_factor)
{
    struct row {
        int32_t code;
        double fc, beta1;
    };
    const row rows[] = {
        {1, 3000, 0.85},                                   // 0.90 limited to 0.85
        {1, 4000, 0.85},                                   //
        {2, 5000, 0.80},                                   // 0.85 - 0.05
        {12, 8000, 0.65},                                  // 0.85 - 0.20
        {1, 9000, 0.65},                                   // 0.60 limited to 0.65
        {5, 4000, 0.8},                                    //
        {6, 5000, 0.97 - 0.0025 * mpa(5000)},              // 0.8838
        {14, 20000, 0.67},                                 // 0.6253 raised to 0.67
        {8, 5000, 0.85 - 0.007 * (mpa(5000) - 28)},        // 0.8047
        {9, 5000, 0.85 - 0.008 * (mpa(5000) - 30)},        // 0.8142
        {10, 5000, 0.85},                                  // 0.8 fm = 27.58 <= 28
        {10, 8000, 1.05 - 0.8 * mpa(8000) / 140},          // 0.7348
        {15, 4000, 0.85},                                  // fm 27.58 <= 30
        {15, 6000, 0.85 - 0.05 * (6000 - 4351.2) / 1015},  // 0.7688
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "code " << r.code << " fc " << r.fc);
        double beta1 = 0.0;
        concrete_peak_strain = 0.0;
        stress_block_factors(r.code, r.fc, &beta1);
        EXPECT_NEAR(beta1, r.beta1, 1e-9);
        EXPECT_DOUBLE_EQ(concrete_peak_strain, -0.002);
    }
}

TEST_F(concrete_code_factors, stress_block_peak_strain_of_bs_and_is_and_no_code)
{
    use_code(4);  // gamma_c 1.5
    double beta1 = 0.0;
    stress_block_factors(4, 4000, &beta1);
    EXPECT_DOUBLE_EQ(beta1, 0.9);
    // -2.4e-4 sqrt(fcu / gamma_c) = -2.4e-4 sqrt(27.56 / 1.5)
    EXPECT_NEAR(concrete_peak_strain, -2.4e-4 * std::sqrt(4000 * 0.00689 / 1.5), 1e-12);
    EXPECT_NEAR(concrete_peak_strain, -0.0010287, 1e-7);

    beta1 = 0.5;
    concrete_peak_strain = -0.0042;
    stress_block_factors(11, 4000, &beta1);
    stress_block_factors(42, 4000, &beta1);
    EXPECT_DOUBLE_EQ(beta1, 0.5);
    EXPECT_DOUBLE_EQ(concrete_peak_strain, -0.0042);
}

TEST_F(concrete_code_factors, net_tensile_strain_of_a_rectangular_section)
{
    use_code(3);
    // b 12, h 20, d 17.5, As 2 in2, fy 60 ksi, f'c 4 ksi: a = 120000 / (0.85 x 4000 x 12) = 2.941;
    // c = a / 0.85 = 3.460; e = 0.003 x 17.5 / c - 0.003 = 0.01217.
    double strain = -1.0;
    steel_tensile_strain(3, 4000, 12, 20, 2, 60000, 17.5, &strain);
    const double c = 2.0 * 60000 / (0.85 * 4000 * 12) / 0.85;
    EXPECT_NEAR(strain, 0.003 * 17.5 / c - 0.003, 1e-12);
    EXPECT_NEAR(strain, 0.0121725, 1e-6);

    steel_tensile_strain(1, 4000, 12, 20, 2, 60000, 17.5, &strain);  // ACI 318-99 has no such rule
    EXPECT_DOUBLE_EQ(strain, 0.0);
    // No steel or no width: no neutral axis, no tension (not infinity).
    for (double as : {0.0, -1.0}) {
        steel_tensile_strain(3, 4000, 12, 20, as, 60000, 17.5, &strain);
        EXPECT_DOUBLE_EQ(strain, 0.0);
    }
    steel_tensile_strain(3, 4000, 0, 20, 2, 60000, 17.5, &strain);
    EXPECT_DOUBLE_EQ(strain, 0.0);
}

TEST_F(concrete_code_factors, csa_mid_depth_strain)
{
    use_code(14);  // gamma_c 1.538, gamma_s 1.176, eu 0.0035
    const double fm = mpa(4000);
    const double alpha1 = 0.85 - 0.0015 * fm;  // 0.8086
    const double beta1 = 0.97 - 0.0025 * fm;   // 0.9011
    // As 4 in2: a = As fy / (alpha1 fm / gc x gs x b) in consistent MPa; c = a / beta1 = 8.97 in;
    // mid-depth strain = (h/2 - c) (eu d / c - eu) / (d - c) = 0.0004.
    const double c = (4 * 60000 * 0.006894) / ((alpha1 * fm / 1.538) * 1.176 * 12) / beta1;
    double strain = -1.0;
    steel_tensile_strain(14, 4000, 12, 20, 4, 60000, 17.5, &strain);
    EXPECT_NEAR(strain, (10 - c) * (0.0035 * 17.5 / c - 0.0035) / (17.5 - c), 1e-12);
    EXPECT_NEAR(strain, 0.000400, 5e-6);
    // As 2 in2: c = 4.49 in gives 0.0043 at mid-depth, limited to 0.003.
    steel_tensile_strain(14, 4000, 12, 20, 2, 60000, 17.5, &strain);
    EXPECT_DOUBLE_EQ(strain, 0.003);
    // As 8 in2: c beyond h/2, 0.
    steel_tensile_strain(14, 4000, 12, 20, 8, 60000, 17.5, &strain);
    EXPECT_DOUBLE_EQ(strain, 0.0);
}

TEST_F(concrete_code_factors, punching_shear_aci_takes_the_least_of_three)
{
    const double root = std::sqrt(4000.0);  // 63.25
    struct row {
        int32_t code;
        double lambda, alpha_s, beta_c, b0, d, factor;  // v = lambda sqrt(f'c) factor / 1000
    };
    const row rows[] = {
        {1, 1.0, 40, 1, 40, 10, 4.0},           // min(40 x 10/40 + 2 = 12, 4/1 + 2 = 6, 4)
        {3, 1.0, 40, 3, 40, 10, 4.0 / 3 + 2},   // long column: 4/3 + 2 = 3.33
        {12, 1.0, 20, 1, 200, 10, 3.0},         // corner on a wide perimeter: 20 x 10/200 + 2 = 3
        {16, 0.75, 40, 1, 40, 10, 4.0},         // lightweight
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.code);
        EXPECT_NEAR(punching_shear_capacity(r.code, root, 4000, r.lambda, r.alpha_s, r.beta_c, r.b0, r.d),
                    r.lambda * root * r.factor / 1000, 1e-12);
    }
    EXPECT_NEAR(punching_shear_capacity(1, root, 4000, 1, 40, 1, 40, 10), 0.252982, 1e-6);
}

TEST_F(concrete_code_factors, punching_shear_of_the_other_codes)
{
    use_code(14);
    footing_shear_steel_ratio = 0.005;
    const double fm = mpa(4000);  // 27.58 MPa
    const double s = std::sqrt(fm);
    const double d500 = 500 / 25.4, d300 = 300 / 25.4;
    struct row {
        int32_t code;
        double beta_c, b0, d, expected;
    };
    const row rows[] = {
        // CSA: 0.38 lambda sqrt(fm) / gc governs (alpha_s d / 10 b0 + 0.19 > 0.38 on b0 100);
        // 500 mm deep: x 1300 / (1000 + 500).
        {14, 1, 100, d500, 0.38 * s / 1.538 * ksi * 1300.0 / 1500.0},
        {14, 1, 100, d300, 0.38 * s / 1.538 * ksi},  // 300 mm: no size reduction
        {14, 1, 400, d300, (4 * d300 / 400 + 0.19) * s / 1.538 * ksi},  // perimeter term governs
        // BS 8110: 100 rho = 0.5, d = 200 mm: k = (400/200)^0.25; fcu 27.58 > 25.
        {4, 1, 100, 200 / 25.4,
         0.79 * std::pow(0.5, 0.3333) * std::pow(2.0, 0.25) / 1.25 * std::pow(fm / 25, 0.3333) * ksi},
        // EC 2: 0.035 fm^0.666 (1.6 - 0.254) (1.2 + 40 x 0.005).
        {5, 1, 100, 10, 0.035 * std::pow(fm, 0.666) * 1.346 * 1.4 * ksi},
        {7, 2, 100, 10, 1.0 * 0.25 * s * ksi},          // ks = min(0.5 + 0.5, 1)
        {7, 4, 100, 10, 0.75 * 0.25 * s * ksi},         // ks = 0.25 + 0.5
        {8, 1, 100, 10, 0.34 * s * ksi},                // min(0.17 x 3, 0.34)
        {8, 4, 100, 10, 0.17 * 1.5 * s * ksi},          // 0.17 (2/4 + 1)
        {9, 1, 100, 10, 0.33 * s * ksi},
        {10, 1, 100, 10, 0.3 * std::sqrt(0.8 * 4000 * 0.006894) * ksi},          // min(0.45, 0.3)
        {10, 4, 100, 10, 0.3 * 0.75 * std::sqrt(0.8 * 4000 * 0.006894) * ksi},   // 0.3 (1/4 + 0.5)
        {15, 1, 40, 10, s / 3 * ksi},                   // min(12/12, 3/6, 1/3)
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "code " << r.code << " beta_c " << r.beta_c << " d " << r.d);
        EXPECT_NEAR(punching_shear_capacity(r.code, std::sqrt(4000.0), 4000, 1, 40, r.beta_c, r.b0, r.d),
                    r.expected, 1e-9);
    }
}

TEST_F(concrete_code_factors, punching_shear_without_a_rule_or_with_bad_input_is_zero)
{
    const double root = std::sqrt(4000.0);
    for (int32_t code : {11, 0, -3, 17})
        EXPECT_EQ(punching_shear_capacity(code, root, 4000, 1, 40, 1, 40, 10), 0.0) << code;
    EXPECT_EQ(punching_shear_capacity(1, root, 4000, 1, 40, 1, 0, 10), 0.0);   // no perimeter
    EXPECT_EQ(punching_shear_capacity(4, root, 4000, 1, 40, 1, 40, -10), 0.0); // negative depth
    EXPECT_EQ(punching_shear_capacity(8, root, 4000, 1, 40, 0, 40, 10), 0.0);  // zero side ratio
    EXPECT_EQ(punching_shear_capacity(9, root, -4000, 1, 40, 1, 40, 10), 0.0); // sqrt of negative f'c
}

TEST_F(concrete_code_factors, one_way_shear_aci_and_sbc)
{
    // ACI: 2 lambda sqrt(f'c) psi = 2 x 63.25 / 1000 ksi; SBC: lambda sqrt(fm) / 6 MPa.
    EXPECT_NEAR(one_way_shear_capacity(0.003, 2, 4000, 0, 0, 1, 12, 20, 17.5, 2), 0.126491, 1e-6);
    EXPECT_NEAR(one_way_shear_capacity(0.003, 16, 4000, 0, 0, 0.85, 12, 20, 17.5, 2),
                0.85 * 2 * std::sqrt(4000.0) / 1000, 1e-12);
    EXPECT_NEAR(one_way_shear_capacity(0.003, 15, 4000, 0, 0, 1, 12, 20, 17.5, 2),
                std::sqrt(mpa(4000)) / 6 * ksi, 1e-12);
}

TEST_F(concrete_code_factors, one_way_shear_bs8110_limits)
{
    // bw 12, d 10 (254 mm): k = (400/254)^0.25. 100 As/(bw d) below 0.15 uses 0.15; fcu above 40
    // uses 40.
    const double k = std::pow(400 / 254.0, 0.25);
    const double fc50 = 50 / 0.006894;
    const double low_steel = one_way_shear_capacity(0, 4, fc50, 0, 0, 1, 12, 20, 10, 0.12);  // 0.1 %
    EXPECT_NEAR(low_steel, 0.79 * std::pow(0.15, 0.3333) * k / 1.25 * std::pow(40 / 25.0, 0.3333) * ksi, 1e-9);
    EXPECT_NEAR(low_steel, one_way_shear_capacity(0, 4, 40 / 0.006894, 0, 0, 1, 12, 20, 10, 0.18), 1e-9);
    // 4 % uses 3 %; fcu 20 takes no grade factor.
    EXPECT_NEAR(one_way_shear_capacity(0, 4, 20 / 0.006894, 0, 0, 1, 12, 20, 10, 4.8),
                0.79 * std::pow(3.0, 0.3333) * k / 1.25 * ksi, 1e-9);
}

TEST_F(concrete_code_factors, one_way_shear_ntc_steel_ratio_and_size)
{
    const double s = std::sqrt(0.8 * mpa(4000));
    const double h600 = 600 / 25.4, h1200 = 1200 / 25.4;
    struct row {
        double h, as, expected;  // bw 12, d 10: p = As / 120
    };
    const row rows[] = {
        {h600, 1.8, 0.16 * s * ksi},                  // p = 0.015: the 0.16 form
        {h600, 1.2, (20 * 0.01 + 0.2) * 0.3 * s * ksi},  // p = 0.01
        {h1200, 1.8, 0.16 * s * 0.8 * ksi},           // 1 - 0.0004 x 500 = 0.8
        {2000 / 25.4, 1.8, 0.16 * s * 0.8 * ksi},     // 0.48 limited to 0.8
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "h " << r.h << " As " << r.as);
        EXPECT_NEAR(one_way_shear_capacity(0, 10, 4000, 0, 0, 1, 12, r.h, 10, r.as), r.expected, 1e-9);
    }
}

TEST_F(concrete_code_factors, one_way_shear_metric_codes)
{
    use_code(14);  // gamma_c 1.538
    const double fm = mpa(4000);
    const double s = std::sqrt(fm);
    // CSA, strain 0.001, h 20, d 17.5: dv = max(14.4, 15.75) in = 400.05 mm; ag 20:
    // sze = max(35 dv / 35, 0.85 dv) = 400.05; beta = 0.4 / 2.5 x 1300 / 1400.05.
    const double dv = 15.75 * 25.4;
    EXPECT_NEAR(one_way_shear_capacity(0.001, 14, 4000, 0, 0, 1, 12, 20, 17.5, 2),
                0.4 / 2.5 * 1300 / (dv + 1000) * s / 1.538 * ksi, 1e-12);
    // IS 456, fck 25, pt 1 %: b = 20 / 6.89 = 2.903; tau_c = 0.85 sqrt(20) (sqrt(1 + 5b) - 1) / 6b
    // = 0.64 MPa, the table value of M25 at 1 %.
    const double v_is = one_way_shear_capacity(0, 7, 25 / 0.006894, 0, 0, 1, 12, 20, 10, 1.2);
    EXPECT_NEAR(v_is / ksi, 0.64, 0.005);
    const double b = 20 / 6.89;
    EXPECT_NEAR(v_is, 0.85 * std::sqrt(20.0) * (std::sqrt(1 + 5 * b) - 1) / (6 * b) * ksi, 1e-9);

    struct row {
        int32_t code;
        double as, expected;  // bw 12, d 10 (254 mm): As / (bw d) = As / 120
    };
    const row rows[] = {
        {5, 1.2, 0.035 * std::pow(fm, 0.666) * 1.346 * (40 * 0.01 + 1.2) * ksi},
        {13, 3.6, 0.035 * std::pow(fm, 0.666) * 1.346 * (40 * 0.02 + 1.2) * ksi},  // 0.03 limited
        {8, 1.2, 1.1 * (1.6 - 0.254) * std::pow(fm * 0.01, 0.333) * ksi},
        {9, 1.2, 0.17 * s * ksi},  // 10 x 0.01 + 0.07
        {9, 2.4, 0.2 * s * ksi},   // 0.27 limited to 0.2
        {9, 0.0, 0.08 * s * ksi},  // 0.07 raised to 0.08
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "code " << r.code << " As " << r.as);
        EXPECT_NEAR(one_way_shear_capacity(0, r.code, 4000, 0, 0, 1, 12, 20, 10, r.as), r.expected, 1e-9);
    }
}

TEST_F(concrete_code_factors, one_way_shear_without_a_rule_or_with_bad_input_is_zero)
{
    for (int32_t code : {11, 0, 99})
        EXPECT_EQ(one_way_shear_capacity(0, code, 4000, 0, 0, 1, 12, 20, 10, 1.2), 0.0) << code;
    EXPECT_EQ(one_way_shear_capacity(0, 4, 4000, 0, 0, 1, 0, 20, 10, 1.2), 0.0);   // no web
    EXPECT_EQ(one_way_shear_capacity(0, 5, 4000, 0, 0, 1, 12, 20, -10, 1.2), 0.0); // negative depth
    EXPECT_EQ(one_way_shear_capacity(0, 2, -4000, 0, 0, 1, 12, 20, 10, 1.2), 0.0); // sqrt of negative f'c
}

TEST_F(concrete_code_factors, bearing_strength_by_code)
{
    use_code(6);  // gamma_c 1.669
    // f'c 4 ksi on 100 in2.
    struct row {
        int32_t code;
        double confinement, expected;
    };
    const row rows[] = {
        {1, 2, 0.85 * 4 * 100 * 2}, {9, 1, 0.85 * 4 * 100}, {4, 2, 0.4 * 4 * 100 * 2},
        {13, 1, 0.4 * 4 * 100},     {7, 1, 0.45 * 4 * 100}, {8, 2, 0.45 * 4 * 100 * 2},
        {10, 1, 0.8 * 4 * 100},
        {6, 1.5, 0.85 * 4 * 100 * 1.5 / 1.669},  // 510 below 1.7 x 400 = 680
        {6, 2.5, 1.7 * 4 * 100 / 1.669},         // 850 limited to 680
        {11, 1, 0.0}, {0, 1, 0.0}, {17, 1, 0.0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.code);
        EXPECT_NEAR(bearing_strength(r.code, 4, 100, r.confinement), r.expected, 1e-9);
    }
}

TEST_F(concrete_code_factors, axial_strength_in_compression)
{
    // 12 x 12 column, 4 in2 of steel: ac = 140; f'c 4000 psi, fy 60000 psi.
    const double as_fy = 4 * 60000.0, fc_ac = 4000 * 140.0;
    struct row {
        int32_t code;
        double p_0, p_max;
    };
    const double a1_csa = 0.85 - 0.000010335 * 4000;  // 0.8087
    const row rows[] = {
        {2, as_fy + 0.85 * fc_ac, 0.8 * (as_fy + 0.85 * fc_ac)},  // 716000, 572800
        {4, as_fy / 1.05 + 0.67 * fc_ac / 1.5, 0.85 * as_fy / 1.05 + 0.6 * fc_ac / 1.5},
        {5, as_fy / 1.15 + 0.85 * fc_ac / 1.5, 0.9 * as_fy / 1.15 + 0.765 * fc_ac / 1.5},
        {14, as_fy / 1.176 + a1_csa * fc_ac / 1.538, 0.8 * (as_fy / 1.176 + a1_csa * fc_ac / 1.538)},
        {7, as_fy / 1.15 + 0.67 * fc_ac / 1.5, 0.6 * fc_ac / 1.5 + 0.77 * as_fy / 1.15},
        {8, as_fy + 0.85 * fc_ac, 0.75 * (as_fy + 0.85 * fc_ac)},
        {9, 0.85 * fc_ac + as_fy, 0.85 * (0.85 * fc_ac + as_fy)},  // a1 1.11 limited to 0.85
        {10, as_fy + 0.68 * fc_ac, 0.8 * (as_fy + 0.68 * fc_ac)},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.code);
        use_code(r.code);
        double p_max = -1, p_0 = -1;
        concrete_section_strength(1, 4000, 60000, 144, 4, &p_max, &p_0);
        EXPECT_NEAR(p_0, r.p_0, 1e-6);
        EXPECT_NEAR(p_max, r.p_max, 1e-6);
    }
    // NZS at f'c 10000 psi (68.9 MPa): a1 = 0.85 - 0.004 x 13.9 = 0.7944.
    use_code(9);
    double p_max = 0, p_0 = 0;
    concrete_section_strength(1, 10000, 60000, 144, 4, &p_max, &p_0);
    EXPECT_NEAR(p_0, (0.85 - 0.004 * (68.9 - 55)) * 10000 * 140 + as_fy, 1e-6);
}

TEST_F(concrete_code_factors, axial_strength_in_tension_and_without_a_code)
{
    struct row {
        int32_t code;
        double p_0;
    };
    const row rows[] = {{2, -240000.0}, {4, -240000.0 / 1.05}, {14, -240000.0 / 1.176}, {8, -240000.0}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.code);
        use_code(r.code);
        double p_max = -1, p_0 = 0;
        concrete_section_strength(0, 4000, 60000, 144, 4, &p_max, &p_0);
        EXPECT_DOUBLE_EQ(p_max, 0.0);
        EXPECT_NEAR(p_0, r.p_0, 1e-6);
    }
    use_code(11);
    double p_max = 7, p_0 = 8;
    concrete_section_strength(1, 4000, 60000, 144, 4, &p_max, &p_0);
    EXPECT_EQ(p_max, 7.0);
    EXPECT_EQ(p_0, 8.0);
}

TEST_F(concrete_code_factors, minimum_steel_ratios)
{
    global_params.fnd_concrete_code = 2;
    EXPECT_NEAR(min_flexural_steel_ratio(60000, 4000, 20, 17.5, 1), 200.0 / 60000, 1e-12);  // 3 x 63.2 < 200
    EXPECT_NEAR(min_flexural_steel_ratio(60000, 5000, 20, 17.5, 1), 3 * std::sqrt(5000.0) / 60000, 1e-12);
    EXPECT_NEAR(min_flexural_steel_ratio(60000, 5000, 20, 17.5, 0), 200.0 / 60000, 1e-12);
    EXPECT_DOUBLE_EQ(min_reinforcement_ratio(), 0.0018);
    EXPECT_EQ(min_flexural_steel_ratio(0, 4000, 20, 17.5, 1), 0.0);  // no yield strength

    global_params.fnd_concrete_code = 10;
    EXPECT_NEAR(min_flexural_steel_ratio(60000, 4000, 20, 17.5, 0),
                0.22 * std::sqrt(4000 * 0.00689) / (60000 * 0.0068948), 1e-12);
    EXPECT_DOUBLE_EQ(min_reinforcement_ratio(), 0.0018);

    global_params.fnd_concrete_code = 14;  // 0.2 sqrt(fm) h / (fy d)
    EXPECT_NEAR(min_flexural_steel_ratio(60000, 4000, 20, 17.5, 0),
                0.2 * std::sqrt(4000 * 0.00689) * 20 / (60000 * 0.0068948) / 17.5, 1e-12);
    EXPECT_DOUBLE_EQ(min_reinforcement_ratio(), 0.002);

    for (int32_t code : {4, 5, 9, 11, 13}) {
        global_params.fnd_concrete_code = code;
        EXPECT_EQ(min_flexural_steel_ratio(60000, 4000, 20, 17.5, 1), 0.0) << code;
        EXPECT_EQ(min_reinforcement_ratio(), 0.0) << code;
    }
}

TEST(concrete_grade_tables, shear_and_bond_stress_by_grade)
{
    // IS 456 tau_c,max (M15 2.5 ... M40 4.0) and plain-bar bond (M20 1.2 ... M40 1.9) x 1.6.
    struct row {
        double fck, tau_max, tau_bd;
    };
    const row rows[] = {
        {10, 2.5, 1.2 * 1.6},  {15, 2.5, 1.2 * 1.6},  {17.5, 2.65, 1.2 * 1.6}, {20, 2.8, 1.2 * 1.6},
        {22.5, 2.95, 1.3 * 1.6}, {25, 3.1, 1.4 * 1.6}, {27.5, 3.3, 1.45 * 1.6}, {30, 3.5, 1.5 * 1.6},
        {35, 3.7, 1.7 * 1.6},  {37.5, 3.85, 1.8 * 1.6}, {40, 4.0, 1.9 * 1.6},  {60, 4.0, 1.9 * 1.6},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.fck);
        double tau_max = 0, tau_bd = 0;
        max_shear_stress_by_grade(r.fck, &tau_max);
        bond_stress_by_grade(r.fck, &tau_bd);
        EXPECT_NEAR(tau_max, r.tau_max, 1e-12);
        EXPECT_NEAR(tau_bd, r.tau_bd, 1e-12);
    }
}

TEST_F(concrete_code_factors, bar_spacing_rounds_down_in_the_dimension_unit)
{
    struct row {
        double factor, length, rounded;  // factor: inches per dimension unit
    };
    const row rows[] = {
        {0.03937, 157.9, 150},  // mm: to 10 mm
        {0.3937, 15.79, 15},    // cm: whole centimetres
        {1.0, 7.9, 7},          // inches
        {1.0, -7.9, -7},        // toward zero
        {0.03937, -157.9, -150},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.factor << " " << r.length);
        section_dimension_factor = r.factor;
        double rounded = 0;
        round_bar_spacing(r.length, &rounded);
        EXPECT_DOUBLE_EQ(rounded, r.rounded);
    }
}

TEST_F(concrete_code_factors, face_bar_layout_takes_the_bar_from_the_table)
{
    rebar_data_count = 4;
    rebar_data[3] = {"#4", 0.5, 0.2};
    struct row {
        int32_t bar_size, face;
        double distance, area, diameter;
    };
    const row rows[] = {
        {3, 1, 24 - 3, 0.2, 0.5},   // top: thickness - cover
        {3, -1, 3, 0.2, 0.5},       // bottom: cover
        {4, -1, 3, 0.0, 0.0},       // past the table: no bar rather than a stray read
        {-1, -1, 3, 0.0, 0.0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.bar_size << " " << r.face);
        bar_layer* layer = nullptr;
        make_face_bar_layout(r.bar_size, 3, 24, r.face, &layer);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->layer, 0.0);
        EXPECT_EQ(layer->distance, r.distance);
        EXPECT_EQ(layer->bar_area, r.area);
        EXPECT_EQ(layer->bar_diameter, r.diameter);
        EXPECT_EQ(layer->extra[0], 0.0);
        EXPECT_EQ(layer->extra[1], 0.0);
        EXPECT_EQ(layer->next, nullptr);
        free_rebar_layer_list(layer);
    }
}

}  // namespace
