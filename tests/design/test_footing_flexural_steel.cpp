// Required flexural steel against the ACI rectangular stress block worked by hand. psi, inches,
// pound-inches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/product_variant.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "design/footing_flexural_steel.h"
#include "design/section_capacity.h"
#include "settings/global_params.h"

namespace {

constexpr double fc = 4000.0, fy = 60000.0, b = 12.0, h = 24.0, d = 20.0;

// As = (0.85 f'c b d / fy) (1 - sqrt(1 - 2 Mu / (phi 0.85 f'c b d^2)))
double hand_area(double mu, double phi)
{
    return 0.85 * fc * b * d / fy * (1.0 - std::sqrt(1.0 - 2.0 * mu / (phi * 0.85 * fc * b * d * d)));
}

// phi As fy (d - a/2), a = As fy / (0.85 f'c b)
double hand_design_moment(double as, double phi)
{
    return phi * as * fy * (d - as * fy / (0.85 * fc * b) / 2.0);
}

class required_flexural_steel_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::copy(phi_factors, phi_factors + 5, saved_phi_);
        saved_kind_ = stress_block_kind;
        saved_code_ = concrete_code;
        saved_fnd_code_ = global_params.fnd_concrete_code;
        saved_strip_ = strip_design_mode;
        phi_factors[3] = 0.9;
        stress_block_kind = 250;
        strip_design_mode = 0;
    }
    void TearDown() override
    {
        std::copy(saved_phi_, saved_phi_ + 5, phi_factors);
        stress_block_kind = saved_kind_;
        concrete_code = saved_code_;
        global_params.fnd_concrete_code = saved_fnd_code_;
        strip_design_mode = saved_strip_;
    }

    double closed_form(double mu, int32_t code, int32_t* strain_flag)
    {
        return required_flexural_steel(mu, fy, fc, b, h, d, 0, 0, 0, 0, 0, nullptr, code, 1, strain_flag,
                                       nullptr, 0);
    }

private:
    double saved_phi_[5] = {};
    int32_t saved_kind_ = 0, saved_code_ = 0, saved_fnd_code_ = 0, saved_strip_ = 0;
};

TEST_F(required_flexural_steel_test, tension_controlled_section_matches_the_closed_form)
{
    // Mu = 1.5e6: Rn = 347.2, As = 0.05667 (1 - sqrt(1 - 0.20425)) 240 = 1.468 in2; the strain
    // 0.003 (d - c) / c with c = 2.54 is far above 0.005, so phi stays 0.9 for every ACI code.
    const double mu = 1.5e6;
    for (int32_t code : {1, 2, 3, 12, 15, 16}) {
        SCOPED_TRACE(code);
        int32_t flag = -1;
        const double as = closed_form(mu, code, &flag);
        EXPECT_NEAR(as, hand_area(mu, 0.9), 1e-9);
        EXPECT_NEAR(as, 1.4681, 1e-4);
        EXPECT_NEAR(hand_design_moment(as, 0.9), mu, 1e-3);
        EXPECT_EQ(flag, 0);
    }
}

TEST_F(required_flexural_steel_test, no_moment_needs_no_steel)
{
    // A cantilever that has lifted off carries no moment; that is no strain failure.
    for (int32_t code : {1, 3, 15}) {
        int32_t flag = -1;
        EXPECT_EQ(closed_form(0.0, code, &flag), 0.0);
        EXPECT_EQ(flag, 0);
    }
}

TEST_F(required_flexural_steel_test, section_too_small_gives_no_area)
{
    // 2 Rn / (0.85 f'c) > 1 when Mu > phi 0.425 f'c b d^2 = 7.344e6.
    int32_t flag = -1;
    EXPECT_EQ(closed_form(7.5e6, 1, &flag), -1.0);
    EXPECT_EQ(flag, 0);
}

TEST_F(required_flexural_steel_test, net_tensile_strain_limits)
{
    // Mu = 6e6: As = 7.78, c = 13.47, strain 0.003 (20 - 13.47) / 13.47 = 0.00145 < 0.004.
    int32_t flag = 0;
    EXPECT_EQ(closed_form(6e6, 3, &flag), -1.0);
    EXPECT_EQ(flag, 1);
    // Code 1 has no strain limit and returns the area.
    flag = -1;
    EXPECT_NEAR(closed_form(6e6, 1, &flag), hand_area(6e6, 0.9), 1e-9);
    EXPECT_EQ(flag, 0);

    // Strain 0.0045 at phi 0.9: c = 0.4 d = 8, a = 6.8, As = 4.624, Mu = 0.9 As fy (d - a/2).
    const double mu = hand_design_moment(4.624, 0.9);
    // SBC 304 needs more than 0.005.
    flag = 0;
    EXPECT_EQ(closed_form(mu, 15, &flag), -1.0);
    EXPECT_EQ(flag, 1);
}

// Mu that gives the net tensile strain e at phi 0.9: c = 0.003 d / (0.003 + e), a = 0.85 c.
double moment_for_strain(double e)
{
    const double a = 0.85 * 0.003 * d / (0.003 + e);
    return hand_design_moment(a * 0.85 * fc * b / fy, 0.9);
}

TEST_F(required_flexural_steel_test, transition_strain_lowers_phi)
{
    // ACI 318-05 lowers phi to 0.65 + (e - 0.002) 250/3, ACI 318-02 to 0.48 + 83 e. An area that is
    // returned must carry Mu with a phi within 0.01 of the one its own strain gives. Lowering phi
    // raises the area and lowers the strain again, so a strain of 0.0045 at phi 0.9 ends below
    // 0.004 (318-05: phi 0.858, strain 0.00406; phi 0.822, strain 0.00367).
    struct transition_case {
        int32_t code;
        double strain_at_09;
        bool carried;
        double (*phi_of)(double);
    };
    auto phi_05 = [](double e) { return 0.65 + (e - 0.002) * 250.0 / 3.0; };
    auto phi_02 = [](double e) { return 0.48 + 83.0 * e; };
    const transition_case cases[] = {
        {3, 0.0049, true, phi_05},   // 0.892 is within 0.01 of 0.9: the phi 0.9 area stands
        {2, 0.0049, true, phi_02},   // 0.887 is not: the area grows
        {3, 0.0045, false, phi_05},
        {2, 0.0045, false, phi_02},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.code << " " << c.strain_at_09);
        const double mu = moment_for_strain(c.strain_at_09);
        int32_t flag = -1;
        const double as = closed_form(mu, c.code, &flag);
        if (!c.carried) {
            EXPECT_EQ(as, -1.0);
            EXPECT_EQ(flag, 1);
            continue;
        }
        EXPECT_EQ(flag, 0);
        ASSERT_GE(as, hand_area(mu, 0.9) - 1e-9);
        // c = a / beta1 with beta1 = 0.85 at 4000 psi.
        const double depth_c = as * fy / (0.85 * fc * b) / 0.85;
        const double strain = 0.003 * (d - depth_c) / depth_c;
        ASSERT_GT(strain, 0.004);
        const double phi_used = mu / (as * fy * (d - as * fy / (0.85 * fc * b) / 2.0));
        EXPECT_NEAR(phi_used, c.phi_of(strain), 0.01);
        if (c.code == 2) {
            EXPECT_GT(as, hand_area(mu, 0.9) + 0.1);
        }
    }
}

// The capacity path: a T-section whose flange is the whole section (kind 253 takes the iterative
// route) has the rectangular capacity, so the area must agree with the closed form within the
// iteration's 2 % tolerance on phi Mn.
class required_flexural_steel_iteration : public required_flexural_steel_test {
protected:
    double iterate(double mu, double area_start, int32_t fixed)
    {
        bar_layer bottom{0.0, h - d, 0.0, 1.0, {0.0, 0.0}, nullptr};
        const double ec = 57000.0 * std::sqrt(fc);
        int32_t flag = -1;
        const double as = required_flexural_steel(mu, fy, fc, b, h, d, b, h, ec, 0.85, area_start, &bottom, 3, 1,
                                                  &flag, nullptr, fixed);
        EXPECT_EQ(bottom.bar_area, 0.0);  // the caller's layer is left alone
        EXPECT_EQ(flag, 0);
        return as;
    }
    void SetUp() override
    {
        required_flexural_steel_test::SetUp();
        stress_block_kind = 253;
        concrete_code = 3;
        global_params.fnd_concrete_code = 3;
    }
};

TEST_F(required_flexural_steel_iteration, area_matches_the_closed_form)
{
    const double mu = 1.5e6;
    const double expected = hand_area(mu, 0.9);  // 1.468 in2
    EXPECT_NEAR(iterate(mu, 2.0, 0), expected, 0.025 * expected);
    EXPECT_NEAR(iterate(mu, 2.0, 1), expected, 0.025 * expected);
    // A start below the need is refused in the normal mode, searched upward in the fixed mode.
    EXPECT_EQ(iterate(mu, 1.0, 0), -1.0);
    EXPECT_NEAR(iterate(mu, 1.0, 1), expected, 0.025 * expected);
    // Even five times the start cannot carry the moment.
    EXPECT_EQ(iterate(mu, 0.2, 0), -1.0);
    EXPECT_EQ(iterate(mu, 0.2, 1), -1.0);
}

}  // namespace
