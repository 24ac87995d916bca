// Column shear strength and tie spacing by code, against the code formulas worked by hand.
// Pounds, inches, psi; SI terms by f'c(MPa) = psi x 0.006894, mm = in x 25.4, lb = N x 0.2248.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/product_variant.h"
#include "design/column_shear_strength.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "units/unit_factors.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// The 16 x 16 in column: d 13.5 in both ways, #3 ties with two legs, 8 #9.
constexpr double b = 16.0;
constexpr double h = 16.0;
constexpr double d = 13.5;
constexpr double fc = 4000.0;
constexpr double fy = 60000.0;
constexpr double db = 1.128;
constexpr double dt = 0.375;
const double av = 2.0 * pi * dt * dt / 4.0;
const double as = 8.0 * pi * db * db / 4.0;
const double fm = fc * 0.006894;
const double fy_mpa = fy * 0.006894;
const double avfy = av * fy;

double si_force(double mpa, double w, double dd) { return mpa * w * 25.4 * dd * 25.4 * 0.2248; }

class column_shear_strength : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_variant_ = product_variant;
        saved_code_ = concrete_code;
        product_variant = 2;
        reset_unit_factors();
        csa_strain_y = csa_strain_z = 0.0;
    }
    void TearDown() override
    {
        product_variant = saved_variant_;
        concrete_code = saved_code_;
        set_concrete_code_factors();
        csa_strain_y = csa_strain_z = 0.0;
    }
    static void use_code(int32_t code)
    {
        concrete_code = code;
        set_concrete_code_factors();
    }
    static double spacing(double v, int32_t z = 0, double dd = d)
    {
        double sy = -1.0, sz = -1.0;
        conc_col_shear_reinf_by_code(v, 0.0, 1.0, av, fy, db, dt, dd, dd, b, fc, h, z, as, &sy, &sz);
        return sy;
    }
    static col_shear_capacity capacity(double v, double s, int32_t z = 0, double hh = h, double dd = d)
    {
        col_shear_capacity c{};
        conc_col_shear_capacity_by_code(v, v, 1.0, av, fy, dd, dd, b, fc, hh, z, as, s, &c);
        return c;
    }

private:
    int32_t saved_variant_ = 0;
    int32_t saved_code_ = 0;
};

TEST_F(column_shear_strength, aci_318_11_column_as_worked_by_hand)
{
    use_code(16);
    const double phi = 0.75;
    const double vc = 2.0 * std::sqrt(fc) * b * d;
    EXPECT_NEAR(vc, 27322.0, 1.0);
    // ss = Av fy d / ((V - phi Vc) / phi) = 14.11; sm = min(Av fy / 50 w, Av fy / 0.75 sqrt(fc) w) = 16.57;
    // V - phi Vc = 9,508 below 4 phi sqrt(fc) w d: d / 2 = 6.75 governs, cut to 6 in.
    EXPECT_NEAR(avfy * d / ((30000.0 - phi * vc) / phi), 14.11, 0.005);
    EXPECT_NEAR(std::min(avfy / (50.0 * b), avfy / (0.75 * std::sqrt(fc) * b)), 16.57, 0.005);
    double sy = 0.0, sz = 0.0;
    conc_col_shear_reinf_by_code(30000.0, 30000.0, 1.0, av, fy, db, dt, d, d, b, fc, h, 0, as, &sy, &sz);
    EXPECT_DOUBLE_EQ(sy, 6.0);
    EXPECT_DOUBLE_EQ(sz, 6.0);

    const col_shear_capacity c = capacity(30000.0, 6.0);
    EXPECT_NEAR(c.vc_y, 27322.0, 1.0);
    EXPECT_NEAR(c.vs_y, avfy * d / 6.0, 1e-9);
    EXPECT_NEAR(c.vs_y, 29821.0, 1.0);
    EXPECT_NEAR(c.vn_y, 57143.0, 1.0);
    EXPECT_NEAR(c.avs_req_y, (30000.0 - phi * vc) / (phi * fy * d), 1e-12);
    EXPECT_NEAR(c.avs_req_y, 0.01565, 1e-5);
    EXPECT_NEAR(c.avs_provided, 0.03682, 1e-5);
    EXPECT_DOUBLE_EQ(c.vn_z, c.vn_y);
}

TEST_F(column_shear_strength, aci_limits)
{
    use_code(16);
    // No shear: the least of h, b, 16 db and 48 dt, even above d / 2.
    EXPECT_DOUBLE_EQ(spacing(0.0), 16.0);
    // V - phi Vc above 4 phi sqrt(fc) w d: d / 4 = 3.375 and 12 in; ss = 2.71 cut to 2 in.
    EXPECT_DOUBLE_EQ(spacing(70000.0), 2.0);
    // With Z the concrete is ignored and the upper limit becomes 8 sqrt(fc) w d.
    EXPECT_NEAR(col_shear_upper_limit(b, d, h, fc, 1), 8.0 * std::sqrt(fc) * b * d, 1e-9);
    EXPECT_NEAR(col_shear_upper_limit(b, d, h, fc, 0), 10.0 * std::sqrt(fc) * b * d, 1e-9);
    EXPECT_DOUBLE_EQ(capacity(30000.0, 6.0, 1).vc_y, 0.0);
    double vy = 0.0, vz = 0.0;
    col_shear_concrete_only(0.0, 0.0, 1.0, d, d, b, fc, h, 1, as, &vy, &vz);
    EXPECT_DOUBLE_EQ(vy, 0.0001);
}

TEST_F(column_shear_strength, tie_spacing_by_code)
{
    struct row {
        int32_t code;
        double v;
        double inches;  // spacing from the code formula before the round-down
    };
    // Concrete strengths of the section by each code's row.
    const double gs_bs = 1.05, gs_eu = 1.15;
    const double bs_vc = [] {
        const double p = std::min(100.0 * as / (b * d), 3.0);
        const double r = std::max(std::pow(400.0 / (25.4 * d), 0.25), 1.0);
        return 0.79 * std::pow(p, 0.3333) * r / 1.25 * std::pow(0.04 * std::min(fm, 40.0), 0.3333) * 145.04;
    }();  // psi
    const double ec2_vc = si_force(0.035 * std::pow(fm, 0.6667) * std::max(1.6 - 0.0254 * d, 1.0) * (1.2 + 40.0 * 0.02), b, d);
    const double is_tc = [] {
        const double pt = std::min(100.0 * as / (b * d), 3.0);
        const double beta = std::max(0.8 * fm / (6.89 * pt), 1.0);
        return 0.85 * std::sqrt(0.8 * fm) * (std::sqrt(1.0 + 5.0 * beta) - 1.0) / (6.0 * beta) * 145.04;
    }();
    const double as_vc = 1.1 * (1.6 - 25.4 * d / 1000.0) * std::pow(fm * as / (b * d), 0.333) * 145.04 * b * d;
    const double nzs_vb = 0.2 * std::sqrt(fm) * 145.04;  // (0.07 + 10 rho) above the 0.2 cap
    const double ntc_vc = 0.16 * std::sqrt(0.8 * fm) * 145.04;  // rho >= 0.015: no (20 rho + 0.2)
    const double csa_dv = std::max(0.9 * d, 0.72 * h);
    const double csa_vc = 0.4 * 1300.0 / (1000.0 + std::max(35.0 * 25.4 * csa_dv / 35.0, 0.85 * 25.4 * csa_dv)) *
                          std::sqrt(fm) / 1.538 * 145.04;  // psi over w dv
    const double csa_theta = 29.0 * pi / 180.0;
    const double en_vrd_max = si_force(0.45 * 0.6 * (1.0 - fm / 250.0) * fm / 1.5, b, d);
    const row rows[] = {
        // BS 8110: v above vc + 0.4 N/mm2.
        {4, 60000.0, avfy / (gs_bs * b * (60000.0 / (b * d) - bs_vc))},
        // EC 2-1992: V between Vc and VRd2.
        {5, 60000.0, 0.9 * avfy * d / (gs_eu * (60000.0 - ec2_vc))},
        // IS 456: tc / 2 < tv <= tc gives the minimum links, capped at 300 mm.
        {7, 0.8 * is_tc * b * d, std::min(avfy / (gs_eu * 58.016 * b), 11.811)},
        // AS 3600: phi on the ties, s = phi Av fy d / (V - phi Vc).
        {8, 80000.0, 0.7 * avfy * d / (80000.0 - 0.7 * as_vc)},
        // NZS 3101: phi on the ties, s = phi Av fy / (w (v - phi vb)).
        {9, 60000.0, 0.75 * avfy / (b * (60000.0 / (b * d) - 0.75 * nzs_vb))},
        // NTC-DF: d / 2 below 0.47 phi sqrt(0.8 fc) w d.
        {10, 40000.0, std::min(d / 2.0, 0.8 * avfy * d / (b * d * (40000.0 / (b * d) - 0.8 * ntc_vc)))},
        // BS EN 1992: no concrete share, V below VRd,max.
        {13, 60000.0, 0.9 * avfy * d / (gs_eu * 60000.0)},
        {13, 150000.0, 0.9 * avfy * d / (gs_eu * en_vrd_max)},
        // CSA A23.3-04 with ex = 0: theta 29 degrees.
        {14, 60000.0, avfy * csa_dv / (1.176 * b * csa_dv * (60000.0 / (b * csa_dv) - csa_vc) * std::tan(csa_theta))},
        // SBC 304: d / 2 governs.
        {15, 30000.0, d / 2.0},
    };
    for (const row& x : rows) {
        use_code(x.code);
        EXPECT_DOUBLE_EQ(spacing(x.v), std::floor(x.inches + 0.002)) << "code " << x.code << " s " << x.inches;
    }
    // The mends move whole inches here: without phi AS would give 3 in and NZS 5 in.
    use_code(8);
    EXPECT_DOUBLE_EQ(spacing(80000.0), 2.0);
    use_code(9);
    EXPECT_DOUBLE_EQ(spacing(60000.0), 3.0);
    EXPECT_NEAR(ntc_vc * b * d, [] {
        use_code(10);
        return capacity(0.0, 0.0).vc_y;
    }(), 1e-6 * ntc_vc * b * d);
}

TEST_F(column_shear_strength, no_strength_ties_give_the_code_maximum)
{
    struct row {
        int32_t code;
        double s;
    };
    const row rows[] = {
        {16, 16.0},                        // min(h, b, 16 db, 48 dt)
        {4, std::floor(12.0 * db)},        // 12 db
        {13, std::floor(std::min({16.0, 20.0 * db, 15.748}))},
        {9, std::floor(d / 2.0)},          // no least-dimension limit: d / 2
        {8, std::floor(std::min({16.0, 15.0 * db}))},
        {6, 16.0},
    };
    for (const row& x : rows) {
        use_code(x.code);
        EXPECT_DOUBLE_EQ(spacing(0.0), x.s) << "code " << x.code;
    }
    // AS 3600: a section deeper than 750 mm takes minimum ties even below half phi Vuc.
    use_code(8);
    double sy = 0.0, sz = 0.0;
    conc_col_shear_reinf_by_code(100.0, 0.0, 1.0, av, fy, db, dt, 30.0, 14.0, 16.0, fc, 32.0, 0, as, &sy, &sz);
    EXPECT_DOUBLE_EQ(sy, std::floor(avfy / (50.764 * 16.0) + 0.002));
}

TEST_F(column_shear_strength, csa_94_size_form_and_required_areas)
{
    use_code(6);
    const double vc2 = 0.2 * std::sqrt(fm) / 1.669 * b * 25.4 * d * 25.4 * 0.22481;
    const double vcs = std::max(260.0 / (1000.0 + 25.4 * d), 0.1) * std::sqrt(fm) / 1.669 * b * 25.4 * d * 25.4 * 0.22481;
    // h of 16 in reaches 300 mm: a small shear takes the size form, a larger one the 0.2 form.
    EXPECT_NEAR(capacity(0.0, 0.0).vc_y, vcs, 1e-6);
    EXPECT_NEAR(capacity(0.6 * vcs, 0.0).vc_y, vc2, 1e-6);
    EXPECT_NEAR(capacity(0.0, 0.0, 0, 11.8, 9.0).vc_y,
                0.2 * std::sqrt(fm) / 1.669 * b * 25.4 * 9.0 * 25.4 * 0.22481, 1e-6);
    double vy = 0.0, vz = 0.0;
    col_shear_concrete_only(0.0, 0.0, 1.0, d, d, b, fc, h, 0, as, &vy, &vz);
    EXPECT_NEAR(vy, vc2, 1e-6);

    // Required Av/s with phi on both terms where the code has a phi.
    struct row {
        int32_t code;
        double phi;
    };
    for (const row& x : {row{8, 0.7}, row{9, 0.75}, row{10, 0.8}, row{16, 0.75}}) {
        use_code(x.code);
        const col_shear_capacity c = capacity(90000.0, 4.0);
        EXPECT_NEAR(c.avs_req_y, (90000.0 - x.phi * c.vc_y) / (x.phi * fy * d), 1e-12) << x.code;
        EXPECT_NEAR(c.vs_y, avfy * d / 4.0, 1e-9) << x.code;
    }
    // BS EN 1992 ignores the concrete share; CSA A23.3-04 carries tan theta.
    use_code(13);
    EXPECT_NEAR(capacity(90000.0, 4.0).avs_req_y, 90000.0 * 1.15 / (0.9 * fy * d), 1e-12);
    use_code(14);
    csa_strain_y = 0.001;
    const double theta = (29.0 + 7.0) * pi / 180.0;
    const col_shear_capacity c = capacity(90000.0, 4.0);
    const double dv = std::max(0.9 * d, 0.72 * h);
    EXPECT_NEAR(c.vs_y, avfy * dv / (4.0 * 1.176 * std::tan(theta)), 1e-9);
    EXPECT_NEAR(c.avs_req_y, std::tan(theta) * (90000.0 - c.vc_y) * 1.176 / (fy * dv), 1e-12);
    // A spacing of 0: no tie strength, Vn = Vc, the required area still formed.
    use_code(16);
    const col_shear_capacity none = capacity(90000.0, 0.0);
    EXPECT_DOUBLE_EQ(none.vs_y, 0.0);
    EXPECT_DOUBLE_EQ(none.avs_provided, 0.0);
    EXPECT_DOUBLE_EQ(none.vn_y, none.vc_y);
    EXPECT_GT(none.avs_req_y, 0.0);
}

TEST_F(column_shear_strength, upper_shear_limits_by_code)
{
    struct row {
        int32_t code;
        double vmax;
    };
    const row rows[] = {
        {4, si_force(std::min(0.8 * std::sqrt(fm), 5.0), b, d)},
        {5, si_force(0.45 * std::max(0.7 - fm / 200.0, 0.5) * fm / 1.5, b, d)},
        {8, si_force(0.2 * fm, b, d)},
        {9, si_force(std::min({0.2 * fm, 9.0, 1.1 * std::sqrt(fm)}), b, d)},
        {10, si_force(0.6 * std::sqrt(0.8 * fm), b, d)},
        // 0.45 nu fcd w d (0.5 nu fcd w z, z = 0.9 d)
        {13, si_force(0.45 * 0.6 * (1.0 - fm / 250.0) * fm / 1.5, b, d)},
        {14, si_force(0.25 * fm / 1.538, b, std::max(0.9 * d, 0.72 * h))},
        {15, si_force(5.0 / 6.0 * std::sqrt(fm), b, d)},
    };
    for (const row& x : rows) {
        use_code(x.code);
        EXPECT_NEAR(col_shear_upper_limit(b, d, h, fc, 0), x.vmax, 1e-9 * x.vmax) << "code " << x.code;
    }
    use_code(11);
    EXPECT_DOUBLE_EQ(col_shear_upper_limit(b, d, h, fc, 0), 0.0);
}

}  // namespace
