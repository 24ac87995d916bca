// Concrete shear strength of a grade beam section by concrete code.
#include <gtest/gtest.h>

#include <cmath>

#include "design/concrete_vc_by_code.h"

namespace {

// b 12, d 20, h 24, As 2.4 (rho 0.01), f'c 4000 psi, lambda 1: fc = 27.576 MPa.
beam_vc_inputs section(int32_t code)
{
    return beam_vc_inputs{code, 4000.0, 1.0, 12.0, 20.0, 24.0, 2.4, 0.0, 1.0};
}

TEST(concrete_vc_by_code, table_of_codes)
{
    const double fc = 4000 * 0.006894, bd = 240, mm = 25.4 * 25.4;
    struct row {
        int32_t code;
        double gamma_c, strain_x;
        double formula, rounded;
    };
    const double tau5 = 0.035 * std::pow(fc, 0.6667);
    const double beta7 = 0.8 * fc / 6.89;
    const row rows[] = {
        {16, 1.0, 0, 2 * std::sqrt(4000.0) * bd, 30358},
        // BS 8110: p = 1, r = 1 (400/508 < 1), vc = 0.79 / 1.25 x (0.04 fc)^0.3333.
        {4, 1.0, 0, 0.79 / 1.25 * std::pow(0.04 * fc, 0.3333) * 145.04 * bd, 22731},
        // EC 2: k = 1.6 - 0.508 = 1.092.
        {5, 1.0, 0, tau5 * 1.092 * (1.2 + 0.4) * bd * mm * 0.2248, 19431},
        // CSA-94: 260 / 1508 = 0.1724 (between 0.1 and 0.2).
        {6, 1.669, 0, 260.0 / 1508 * std::sqrt(fc) * bd * mm * 0.22481 / 1.669, 18883},
        {7, 1.0, 0, 0.85 * std::sqrt(0.8 * fc) * (std::sqrt(1 + 5 * beta7) - 1) / (6 * beta7) * 145.04 * bd, 22601},
        {8, 1.0, 0, 1.1 * 1.092 * std::pow(fc * 0.01, 0.333) * 145.04 * bd, 27228},
        {9, 1.0, 0, std::min(0.17 * std::sqrt(fc), 0.2 * std::sqrt(fc)) * 145.04 * bd, 31075},
        {10, 1.0, 0, 0.3 * 0.4 * std::sqrt(0.8 * fc) * 145.04 * bd, 19620},
        // CSA-04: dv = 18, sze = 35 x 25.4 x 18 / 35 = 457.2, beta = 0.4 / 2.5 x 1300 / 1457.2.
        {14, 1.538, 0.001, 0.16 * 1300 / 1457.2 * std::sqrt(fc) / 1.538 * 12 * 18 * mm * 0.2248, 15268},
        {15, 1.0, 0, std::sqrt(fc) / 6 * bd * mm * 0.2248, 30464},
    };
    for (const row& r : rows) {
        beam_vc_inputs in = section(r.code);
        in.gamma_c = r.gamma_c;
        in.strain_x = r.strain_x;
        bool defined = false;
        const double vc = grade_beam_vc(in, &defined);
        EXPECT_TRUE(defined) << r.code;
        EXPECT_NEAR(vc, r.formula, 1e-6 * r.formula) << r.code;
        EXPECT_NEAR(vc, r.rounded, 2.0) << r.code;
    }
    for (int32_t code : {11, 13, 0}) {
        bool defined = true;
        EXPECT_EQ(grade_beam_vc(section(code), &defined), 0.0);
        EXPECT_FALSE(defined);
    }
}

TEST(concrete_vc_by_code, limits_and_mended_rules)
{
    bool defined = false;
    // NTC-DF at rho = 0.015: 0.16 sqrt(0.8 fc), without the (0.2 + 20 rho) factor: 26,160 lb.
    beam_vc_inputs in = section(10);
    in.as = 3.6;
    EXPECT_NEAR(grade_beam_vc(in, &defined), 26160, 5);
    // CSA-94 at d = 10 in: 260 / 1254 = 0.207 is capped at 0.2.
    in = section(6);
    in.d = 10;
    in.gamma_c = 1.669;
    const double fc = 4000 * 0.006894;
    EXPECT_NEAR(grade_beam_vc(in, &defined), 0.2 * std::sqrt(fc) * 120 * 645.16 * 0.22481 / 1.669, 1e-6);
    // BS 8110 without steel uses p = 0.15; at fc 50 MPa the strength factor stops at 40 MPa.
    in = section(4);
    in.as = 0;
    in.fc_psi = 50 / 0.006894;
    EXPECT_NEAR(grade_beam_vc(in, &defined),
                0.79 * std::pow(0.15, 0.3333) / 1.25 * std::pow(1.6, 0.3333) * 145.04 * 240, 1e-6);
    // CSA-04 at fc 80 MPa: sqrt(fc) stops at 8 and ag is 0.
    in = section(14);
    in.fc_psi = 80 / 0.006894;
    in.gamma_c = 1.538;
    const double sze = std::max(35 * 25.4 * 18 / 15.0, 0.85 * 25.4 * 18);
    EXPECT_NEAR(grade_beam_vc(in, &defined), 0.4 * 1300 / (1000 + sze) * 8 / 1.538 * 12 * 18 * 645.16 * 0.2248, 1e-6);
    // NTC size factor on h: 40 in gives 0.8736.
    in = section(10);
    in.h = 40;
    EXPECT_NEAR(grade_beam_vc(in, &defined), 0.3 * 0.4 * std::sqrt(0.8 * fc) * 0.8736 * 145.04 * 240, 1e-6);
}

}  // namespace
