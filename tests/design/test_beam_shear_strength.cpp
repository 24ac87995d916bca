// Beam shear strength and stirrup spacing checked against the code formulas worked by hand.
// Pounds, inches and psi; SI terms by f'c(MPa) = psi x 0.006894, mm = in x 25.4, lb = N x 0.2248.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/product_variant.h"
#include "design/beam_shear_strength.h"
#include "design/concrete_code_factors.h"
#include "units/unit_factors.h"
#include "settings/global_params.h"

namespace {

double mpa(double psi) { return psi * 0.006894; }
// A stress in MPa over bw x d (inches), in pounds.
double si_force(double stress_mpa, double bw, double d) { return stress_mpa * bw * 25.4 * d * 25.4 * 0.2248; }

struct shear_out {
    double s = -1.0, vs = -1.0, vc = -1.0, vn = -1.0, req = -1.0, prov = -1.0;
};

struct beam {
    double lambda = 1.0, av = 0.4, fy = 60000.0, d = 21.5, bw = 12.0, fc = 4000.0, h = 24.0, as = 2.0, ex = 0.0;
};

class beam_shear_strength : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_code_ = global_params.fnd_concrete_code;
        std::copy(phi_factors, phi_factors + 5, saved_phi_);
        saved_gc_ = concrete_material_factor;
        saved_gs_ = steel_material_factor;
    }
    void TearDown() override
    {
        global_params.fnd_concrete_code = saved_code_;
        std::copy(saved_phi_, saved_phi_ + 5, phi_factors);
        concrete_material_factor = saved_gc_;
        steel_material_factor = saved_gs_;
        reset_unit_factors();
    }
    void use_code(int32_t code)
    {
        global_params.fnd_concrete_code = code;
        set_concrete_code_factors();
    }
    shear_out design(int32_t code, double vu, const beam& b)
    {
        use_code(code);
        shear_out o;
        conc_shear_reinf_by_code(vu, b.lambda, b.av, b.fy, b.d, b.bw, b.fc, b.h, b.as, b.ex, &o.s, &o.vs, &o.vc,
                                 &o.vn, &o.req, &o.prov);
        return o;
    }
    shear_out check(int32_t code, double vu, const beam& b, double s)
    {
        use_code(code);
        shear_out o;
        conc_shear_capacity_by_code(vu, b.lambda, b.av, b.fy, b.d, b.bw, b.fc, b.h, b.as, b.ex, s, &o.vs, &o.vc,
                                    &o.vn, &o.req, &o.prov);
        return o;
    }

    product_variant_guard variant_{3};

private:
    int32_t saved_code_ = 0;
    double saved_phi_[5] = {};
    double saved_gc_ = 1.0;
    double saved_gs_ = 1.0;
};

// 12 x 24 in grade beam, d = 21.5 in, f'c 4 ksi, fy 60 ksi, #4 two-leg stirrups (Av 0.4), Vu 40 k,
// ACI 318-11 (phi 0.75):
//   Vc = 2 sqrt(4000) 12 21.5 = 32,635 lb; phi Vc = 24,476 lb < Vu
//   Vs,req = (40,000 - 24,476) / 0.75 = 20,698 lb; S_str = 0.4 60,000 21.5 / 20,698 = 24.9 in
//   S_min = min(24,000 / (50 12), 24,000 / (0.75 sqrt(4000) 12)) = 40 in
//   Vu - phi Vc = 15,524 < 4 phi sqrt(f'c) bw d = 48,952: caps 24 in and d / 2 = 10.75 -> 10 in
//   Vs = 0.4 60,000 21.5 / 10 = 51,600 lb; Av/s req = 15,524 / (0.75 60,000 21.5) = 0.01605
TEST_F(beam_shear_strength, aci_318_11_grade_beam_under_40_kips)
{
    const beam b;
    const shear_out o = design(16, 40000.0, b);
    const double vc = 2.0 * std::sqrt(4000.0) * 12.0 * 21.5;
    EXPECT_NEAR(o.vc, vc, 0.01);
    EXPECT_DOUBLE_EQ(o.s, 10.0);
    EXPECT_NEAR(o.vs, 51600.0, 0.01);
    EXPECT_NEAR(o.vn, vc + 51600.0, 0.01);
    EXPECT_NEAR(o.req, (40000.0 - 0.75 * vc) / (0.75 * 60000.0 * 21.5), 1e-9);
    EXPECT_NEAR(o.prov, 0.04, 1e-12);
    EXPECT_GE(0.75 * o.vn, 40000.0);

    const shear_out c = check(16, 40000.0, b, 10.0);
    EXPECT_NEAR(c.vc, vc, 0.01);
    EXPECT_NEAR(c.vs, 51600.0, 0.01);
    EXPECT_NEAR(c.prov, 0.04, 1e-12);
}

// ACI spacing rules, each worked by hand. Vc = 2 sqrt(f'c) bw d.
TEST_F(beam_shear_strength, aci_spacing_rules)
{
    struct row {
        const char* what;
        int32_t code;
        beam b;
        double vu;  // pounds; 0 means the fraction of phi Vc below
        double of_phi_vc;
        double s;
    };
    const double r4 = std::sqrt(4000.0);
    const double vc20 = 2.0 * r4 * 12.0 * 20.0;  // 30,358 lb for bw 12, d 20
    const row rows[] = {
        // Vu = 0.4 phi Vc: below half of phi Vc, nothing.
        {"no stirrups below phi Vc / 2", 3, beam{}, 0.0, 0.4, 0.0},
        // Between phi Vc / 2 and phi Vc but h = 10 in exactly: the minimum is not applied.
        {"shallow beam exempt", 3, beam{1.0, 0.4, 60000.0, 8.0, 12.0, 4000.0, 10.0, 1.0, 0.0}, 0.0, 0.75, 0.0},
        // f'c 6400 psi, bw 12, d 45, Av 0.22: Av fy / (50 bw) = 13,200 / 600 = 22 in (318-99);
        // 318-02 also Av fy / (0.75 sqrt(f'c) bw) = 13,200 / 720 = 18.3 -> 18 in. Vu 50 k lies
        // between phi Vc / 2 and phi Vc for phi 0.85 and 0.75 (Vc = 86,400 lb).
        {"318-99 minimum 50 bw", 1, beam{1.0, 0.22, 60000.0, 45.0, 12.0, 6400.0, 48.0, 4.0, 0.0}, 50000.0, 0, 22.0},
        {"318-02 minimum 0.75 root f'c", 2, beam{1.0, 0.22, 60000.0, 45.0, 12.0, 6400.0, 48.0, 4.0, 0.0}, 50000.0, 0,
         18.0},
        // Av 0.11, d 20: Vs,req = 0.11 60,000 20 / 1.5 = 88,000 lb, Vu = 0.75 (Vc + 88,000); the
        // required 1.5 in becomes 1 in and then the 2 in floor.
        {"two inch floor", 16, beam{1.0, 0.11, 60000.0, 20.0, 12.0, 4000.0, 24.0, 2.0, 0.0},
         0.75 * (vc20 + 88000.0), 0, 2.0},
        // Av 0.8, Vs,req = 5 sqrt(f'c) bw d = 75,892 lb > 4 sqrt(f'c) bw d: S_str = 12.6 in, caps
        // 12 in and d / 4 = 5 in.
        {"quarter depth cap", 16, beam{1.0, 0.8, 60000.0, 20.0, 12.0, 4000.0, 24.0, 2.0, 0.0},
         0.75 * (vc20 + 5.0 * r4 * 240.0), 0, 5.0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        use_code(r.code);
        const double vc = 2.0 * std::sqrt(r.b.fc) * r.b.bw * r.b.d;
        const double vu = r.vu > 0.0 ? r.vu : r.of_phi_vc * phi_factors[4] * vc;
        const shear_out o = design(r.code, vu, r.b);
        EXPECT_DOUBLE_EQ(o.s, r.s);
        EXPECT_NEAR(o.vc, vc, 0.01);
        if (r.s == 0.0) {
            EXPECT_EQ(o.vs, 0.0);
            EXPECT_NEAR(o.vn, vc, 0.01);
            EXPECT_EQ(o.prov, 0.0);
        } else {
            EXPECT_NEAR(o.prov, r.b.av / r.s, 1e-12);  // Av over the truncated spacing
        }
    }
}

// Shear beyond the section: the stirrups count for at most 8 sqrt(f'c) bw d.
TEST_F(beam_shear_strength, aci_section_limit_on_stirrup_strength)
{
    const beam b{1.0, 0.8, 60000.0, 20.0, 12.0, 4000.0, 24.0, 2.0, 0.0};
    const double limit = 8.0 * std::sqrt(4000.0) * 12.0 * 20.0;
    const shear_out o = design(16, 300000.0, b);
    EXPECT_DOUBLE_EQ(o.s, 5.0);  // d / 4
    EXPECT_NEAR(o.vs, limit, 0.01);
    const shear_out c = check(16, 300000.0, b, 3.0);  // 0.8 60,000 20 / 3 = 320,000 > limit
    EXPECT_NEAR(c.vs, limit, 0.01);
    EXPECT_NEAR(c.req, (300000.0 - 0.75 * c.vc) / (0.75 * 60000.0 * 20.0), 1e-9);
}

// AS 3600 and NZS 3101 design the stirrups for (Vu - phi Vc) / phi, so the rounded spacing passes
// phi (Vc + Vs) >= Vu. bw 12, d 26, h 30, f'c 4000 (27.58 MPa), As 3.0, Av 0.4, fy 60 ksi.
TEST_F(beam_shear_strength, as3600_and_nzs3101_spacing_passes_own_strength_check)
{
    const beam b{1.0, 0.4, 60000.0, 26.0, 12.0, 4000.0, 30.0, 3.0, 0.0};
    const double fm = mpa(4000.0);
    // AS 3600: beta1 = max(1.1 (1.6 - 0.660), 1.1) = 1.1; Vuc = 1.1 bw d (As f'c / (bw d))^0.333.
    const double vuc = si_force(1.1 * std::pow(3.0 * fm / (12.0 * 26.0), 0.333), 12.0, 26.0);
    const double vu_as = 120000.0;  // above phi (Vuc + 0.6 bw d)
    ASSERT_GT(vu_as, 0.7 * (vuc + si_force(0.6, 12.0, 26.0)));
    const shear_out a = design(8, vu_as, b);
    EXPECT_NEAR(a.vc, vuc, 1e-3 * vuc);
    EXPECT_DOUBLE_EQ(a.s, std::trunc(0.7 * 0.4 * 60000.0 * 26.0 / (vu_as - 0.7 * vuc)));  // 4.47 -> 4
    const shear_out ac = check(8, vu_as, b, a.s);
    EXPECT_GE(0.7 * ac.vn, vu_as);
    EXPECT_GE(ac.prov, ac.req);

    // NZS 3101: vc = (0.07 + 10 As / (bw d)) sqrt(f'c) MPa; D = v - phi vc; S = phi Av fy / (D bw).
    const double vc_nz = (0.07 + 10.0 * 3.0 / (12.0 * 26.0)) * std::sqrt(fm) * 145.04;
    const double cases[] = {100000.0, 150000.0};  // v - vc below, then above 0.07 f'c (halved)
    for (double vu : cases) {
        SCOPED_TRACE(vu);
        const double v = vu / (12.0 * 26.0);
        double s = std::min(0.75 * 0.4 * 60000.0 / ((v - 0.75 * vc_nz) * 12.0), 13.0);
        if (v - vc_nz > 0.07 * 4000.0) s /= 2.0;
        const shear_out n = design(9, vu, b);
        EXPECT_NEAR(n.vc, vc_nz * 12.0 * 26.0, 1e-3 * n.vc);
        EXPECT_DOUBLE_EQ(n.s, std::trunc(s));
        const shear_out nc = check(9, vu, b, n.s);
        EXPECT_GE(0.75 * nc.vn, vu);
    }
}

// NTC-DF: for p >= 0.015 vcR = 0.16 FH sqrt(0.8 f'c); the spacing floor is 60 mm.
TEST_F(beam_shear_strength, ntc_df_concrete_strength_and_spacing_floor)
{
    const beam b{1.0, 0.4, 60000.0, 20.0, 12.0, 4000.0, 24.0, 4.8, 0.0};  // p = 4.8 / 240 = 0.02
    const double root = std::sqrt(0.8 * mpa(4000.0));
    const shear_out c = check(10, 10000.0, b, 0.0);
    EXPECT_NEAR(c.vc, si_force(0.16 * root, 12.0, 20.0), 1e-3 * c.vc);
    EXPECT_NEAR(c.vn, c.vc, 1e-9);

    // Av 0.11 and a shear that asks for about 40 mm: 60 mm is returned (metric section units).
    section_dimension_factor = 1.0 / 25.4;
    const beam t{1.0, 0.11, 60000.0, 20.0, 12.0, 4000.0, 24.0, 4.8, 0.0};
    const double vc = si_force(0.16 * root, 12.0, 20.0);
    const double vu = 0.8 * vc + 0.8 * 0.11 * 60000.0 * 20.0 / (40.0 / 25.4);
    const shear_out o = design(10, vu, t);
    EXPECT_DOUBLE_EQ(o.s, 60.0);
}

// EN 1992-1-1: no stirrups up to v_Rd,c; the maximum shear uses z = 0.9 d.
TEST_F(beam_shear_strength, en1992_concrete_strength_and_maximum_shear)
{
    const beam b{1.0, 0.4, 60000.0, 20.0, 12.0, 4000.0, 24.0, 2.4, 0.0};  // rho = 0.01
    const double fck = mpa(4000.0);
    const double k = std::min(1.0 + std::sqrt(200.0 / 508.0), 2.0);
    const double vrdc = si_force(0.18 / 1.5 * k * std::cbrt(100.0 * 0.01 * fck), 12.0, 20.0);
    const double nu = 0.6 * (1.0 - fck / 250.0);
    const double vrd_max = si_force(0.5 * nu * fck / 1.5, 12.0, 0.9 * 20.0);

    const shear_out none = design(13, 0.95 * vrdc, b);
    EXPECT_EQ(none.s, 0.0);
    EXPECT_NEAR(none.vn, vrdc, 1e-3 * vrdc);

    use_code(13);
    EXPECT_NEAR(conc_shear_upper_limit_by_code(20.0, 12.0, 4000.0, 24.0), vrd_max, 1e-3 * vrd_max);

    // Above VRd,max the spacing is designed for VRd,max: 0.9 Av fy d / (1.15 VRd,max), below the
    // minimum-steel spacing (98 in) and 0.75 d (15 in): 7.3 in.
    const beam big{1.0, 1.2, 60000.0, 20.0, 12.0, 4000.0, 24.0, 2.4, 0.0};
    const shear_out o = design(13, 2.0 * vrd_max, big);
    EXPECT_DOUBLE_EQ(o.s, std::trunc(0.9 * 1.2 * 60000.0 * 20.0 / (1.15 * vrd_max)));
}

// The other code families, bw 12, d 20, h 24, f'c 4000 psi (27.58 MPa), fy 60 ksi. Where the
// strength spacing governs uncapped, Vc + Vs (at that spacing) equals Vu by construction.
TEST_F(beam_shear_strength, other_code_families_by_hand)
{
    const double fm = mpa(4000.0);
    const double root = std::sqrt(fm);
    const double fy = 60000.0;
    // IS 456, pt = 1.0 %: beta = 0.8 fck / 6.89 = 3.20, tau_c = 0.85 sqrt(0.8 fck) (sqrt(1 + 5 beta) - 1) / (6 beta).
    const double beta = 0.8 * fm / 6.89;
    const double tau_c = 0.85 * std::sqrt(0.8 * fm) * (std::sqrt(1.0 + 5.0 * beta) - 1.0) / (6.0 * beta) * 145.04;
    // EC 2-1992, rho 0.01: VRd1 = 0.035 fck^(2/3) (1.6 - 0.508) (1.2 + 0.4) bw d.
    const double vrd1 = si_force(0.035 * std::pow(fm, 2.0 / 3.0) * (1.6 - 0.508) * 1.6, 12.0, 20.0);
    // CSA A23.3-04, ex 0.001: dv = 18 in = 457.2 mm = sze, beta = 0.4 / 2.5 x 1300 / 1457.2,
    // theta = 36 degrees.
    const double vc_csa = 0.16 * 1300.0 / 1457.2 * root / 1.538 * 145.04;
    const double cot36 = 1.0 / std::tan(36.0 * 3.14159265358979 / 180.0);
    const double v_csa = 40000.0 / (12.0 * 18.0);
    struct row {
        const char* what;
        int32_t code;
        double av, as, ex, vu;
        double vc;         // hand value
        double s;          // inches
        bool vn_is_vu;     // strength spacing uncapped
    };
    const row rows[] = {
        // v = 0.8 tau_c: nominal 0.4 MPa steel, Av fy / (58.016 bw 1.15) = 16.5 in, 300 mm cap.
        {"IS 456 nominal", 7, 0.22, 2.4, 0.0, 0.8 * tau_c * 240.0, tau_c * 240.0, 11.0, false},
        // S = Av fy / (1.15 (v - tau_c) bw) = 6.1 in.
        {"IS 456 strength", 7, 0.22, 2.4, 0.0, 60000.0, tau_c * 240.0,
         std::trunc(0.22 * fy / (1.15 * (250.0 - tau_c) * 12.0)), true},
        // Vu <= VRd1: S = Av / (0.003 bw) = 11.1 in (caps 300 mm and 0.8 d).
        {"EC 2-1992 minimum", 5, 0.4, 2.4, 0.0, 15000.0, vrd1, 11.0, false},
        // S = 0.9 Av fy d / (1.15 (Vu - VRd1)) = 9.3 in (caps 300 mm and 0.6 d).
        {"EC 2-1992 strength", 5, 0.4, 2.4, 0.0, 60000.0, vrd1,
         std::trunc(0.9 * 0.4 * fy * 20.0 / (1.15 * (60000.0 - vrd1))), true},
        // S = Av fy cot(theta) / (1.176 (v - vc) bw) = 10.2 in (caps 600 mm and 0.7 dv).
        {"CSA A23.3-04 strength", 14, 0.2, 2.4, 0.001, 40000.0, vc_csa * 12.0 * 18.0,
         std::trunc(0.2 * fy * cot36 / (1.176 * (v_csa - vc_csa) * 12.0)), true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        const beam b{1.0, r.av, fy, 20.0, 12.0, 4000.0, 24.0, r.as, r.ex};
        const shear_out o = design(r.code, r.vu, b);
        EXPECT_NEAR(o.vc, r.vc, 1e-3 * r.vc);
        EXPECT_DOUBLE_EQ(o.s, r.s);
        if (r.vn_is_vu) {
            EXPECT_NEAR(o.vn, r.vu, 1e-6 * r.vu);
        }
    }
}

// SBC 304: Vc = (1/6) sqrt(f'c) bw d; a shallow beam under heavy shear gets the 50 mm floor and
// Vs stops at (2/3) sqrt(f'c) bw d. bw 12, d 6, h 8 (no minimum-steel rule under 250 mm).
TEST_F(beam_shear_strength, sbc304_floor_and_stirrup_limit)
{
    section_dimension_factor = 1.0 / 25.4;
    const beam b{1.0, 0.4, 60000.0, 6.0, 12.0, 4000.0, 8.0, 1.0, 0.0};
    const double root = std::sqrt(mpa(4000.0));
    // Vu - phi Vc = 23,146 lb > (phi / 3) sqrt(f'c) bw d: caps 250 mm and d / 4 = 1.5 in -> 50 mm.
    const shear_out o = design(15, 30000.0, b);
    EXPECT_NEAR(o.vc, si_force(root / 6.0, 12.0, 6.0), 1e-3 * o.vc);
    EXPECT_DOUBLE_EQ(o.s, 50.0);
    EXPECT_NEAR(o.vs, si_force(2.0 / 3.0 * root, 12.0, 6.0), 1e-3 * o.vs);
}

// BS 8110 above 40 MPa: fcu = 40 in vc and in vmax; a stress above vmax is designed for vmax.
TEST_F(beam_shear_strength, bs8110_strength_cap_and_maximum_stress)
{
    const double fc = 50.0 / 0.006894;  // 50 MPa
    const beam b{1.0, 1.0, 60000.0, 20.0, 12.0, fc, 24.0, 2.4, 0.0};  // p = 1.0 %
    const double kd = std::max(std::pow(400.0 / 508.0, 0.25), 1.0);
    const double vc = 0.79 * std::pow(1.0, 0.3333) * kd / 1.25 * std::pow(40.0 / 25.0, 0.3333) * 145.04;
    const double vmax = std::min(0.8 * std::sqrt(40.0), 5.0) * 145.04;
    const shear_out o = design(4, 2.0 * vmax * 240.0, b);
    EXPECT_NEAR(o.vc, vc * 240.0, 1e-3 * o.vc);
    const double s = 1.0 * 60000.0 / ((vmax - vc) * 12.0 * 1.05);  // 7.7 in, under 0.75 d
    EXPECT_DOUBLE_EQ(o.s, std::trunc(s));
}

// CSA A23.3-94 with d just above 300 mm and a small shear: Vc takes the 260 / (1000 + d) form;
// the check makes the 300 mm test on h.
TEST_F(beam_shear_strength, csa_94_size_effect_form)
{
    const beam b{1.0, 0.4, 60000.0, 12.0, 12.0, 4000.0, 14.0, 2.0, 0.0};  // d 304.8 mm
    const double root = std::sqrt(mpa(4000.0));
    const double vc2 = 260.0 / (1000.0 + 304.8) * root * 12.0 * 25.4 * 12.0 * 25.4 / 1.669 * 0.22481;
    const shear_out o = design(6, 0.4 * vc2, b);
    EXPECT_EQ(o.s, 0.0);
    EXPECT_NEAR(o.vc, vc2, 1e-6 * vc2);
    EXPECT_NEAR(check(6, 0.4 * vc2, b, 0.0).vc, vc2, 1e-6 * vc2);
    const beam low{1.0, 0.4, 60000.0, 10.0, 12.0, 4000.0, 11.5, 2.0, 0.0};  // h 292 mm: Vc1
    const double vc1 = 0.2 * root * 12.0 * 25.4 * 10.0 * 25.4 / 1.669 * 0.22481;
    EXPECT_NEAR(check(6, 100.0, low, 0.0).vc, vc1, 1e-6 * vc1);

    // d 40 in (1016 mm): Vc2 = 260 / 2016 = 0.129 against 0.2 for Vc1. A shear of 0.6 Vc2 is over
    // half of Vc2 but under half of Vc1: minimum stirrups with Vc = Vc1. S = Av fy / (0.06
    // sqrt(f'c) bw) = 0.4 413.6 / (0.06 5.251 12) = 43.8 in; v < 0.1 f'c / 1.669: caps 600 mm
    // (23.622 in) and 0.7 d = 28 in -> 23 in.
    const beam deep{1.0, 0.4, 60000.0, 40.0, 12.0, 4000.0, 44.0, 4.0, 0.0};
    const double vc2_deep = 260.0 / 2016.0 * root * 12.0 * 25.4 * 40.0 * 25.4 / 1.669 * 0.22481;
    const double vc1_deep = 0.2 * root * 12.0 * 25.4 * 40.0 * 25.4 / 1.669 * 0.22481;
    const shear_out m = design(6, 0.6 * vc2_deep, deep);
    EXPECT_DOUBLE_EQ(m.s, 23.0);
    EXPECT_NEAR(m.vc, vc1_deep, 1e-6 * vc1_deep);
}

// AS 3600: h 240 mm under bw / 2 with 0.5 phi Vuc < Vu <= phi Vuc needs no stirrups.
TEST_F(beam_shear_strength, as3600_shallow_wide_section_exempt)
{
    const beam b{1.0, 0.4, 60000.0, 7.5, 23.622, 4000.0, 240.0 / 25.4, 3.0, 0.0};
    const double fm = mpa(4000.0);
    const double b1 = std::max(1.1 * (1.6 - 7.5 * 25.4 / 1000.0), 1.1);
    const double vuc = si_force(b1 * std::pow(3.0 * fm / (23.622 * 7.5), 0.333), 23.622, 7.5);
    const shear_out o = design(8, 0.8 * 0.7 * vuc, b);
    EXPECT_EQ(o.s, 0.0);
    EXPECT_NEAR(o.vn, vuc, 1e-3 * vuc);
}

// The codes whose concrete strength rests on the steel ratio give nothing without tension steel;
// codes 0 and 11 give nothing at all.
TEST_F(beam_shear_strength, capacity_is_zero_without_steel_or_code)
{
    beam b;
    b.as = 0.0;
    for (int32_t code : {4, 5, 7, 8, 9, 10, 13, 0, 11}) {
        SCOPED_TRACE(code);
        const shear_out o = check(code, 20000.0, b, 6.0);
        EXPECT_EQ(o.vs, 0.0);
        EXPECT_EQ(o.vc, 0.0);
        EXPECT_EQ(o.vn, 0.0);
        EXPECT_EQ(o.req, 0.0);
        EXPECT_EQ(o.prov, 0.0);
    }
    const shear_out untouched = design(11, 20000.0, beam{});
    EXPECT_EQ(untouched.s, -1.0);
}

// Metric section units: the ACI 10 in spacing of the grade beam comes back as 250 mm.
TEST_F(beam_shear_strength, metric_spacing_in_steps_of_ten_millimetres)
{
    section_dimension_factor = 1.0 / 25.4;
    EXPECT_DOUBLE_EQ(design(16, 40000.0, beam{}).s, 250.0);
}

// Concrete-only strength and upper shear limit of every code, worked by hand for bw 12 in,
// f'c 4000 psi (27.576 MPa, root 5.2513), As 2.4 in2, CSA A23.3-04 strain 0.001. SI forces are
// MPa x bw_mm x d_mm x 0.2248 lb/N (0.22481 for CSA); MPa to psi x 145.04.
TEST_F(beam_shear_strength, concrete_only_and_upper_limit_by_code)
{
    struct row {
        const char* what;
        int32_t code;
        double d, h;
        double vc;    // pounds
        double vmax;  // pounds
    };
    const row rows[] = {
        // 2 sqrt(4000) 240 = 30,358; 10 sqrt(4000) 240 = 151,789.
        {"ACI 318-08", 12, 20.0, 24.0, 30357.9, 151789.3},
        // p 1.0, K = max((400/508)^0.25, 1) = 1, vc = 0.632 (27.576/25)^0.3333 = 0.6530 MPa;
        // vmax = min(0.8 x 5.2513, 5) = 4.2010 MPa.
        {"BS 8110", 4, 20.0, 24.0, 22730.6, 146236.4},
        // tau 0.035 27.576^0.6667, k 1.092, (1.2 + 0.4); nu = 0.7 - 0.1379, VRd2 = 0.45 nu fck / 1.5.
        {"EC 2-1992", 5, 20.0, 24.0, 19430.7, 161866.3},
        // d 10 in (254 mm): the size form 260/1254 = 0.2073 (not Vc1's 0.2) whatever the depth;
        // Vmax = 5.2513 / 1.669 MPa.
        {"CSA A23.3-94", 6, 10.0, 12.0, 11354.0, 54761.3},
        // pt 1.0, beta 3.202, tau_c 0.6493 MPa; tau_max at 27.576 MPa = 3.1 + 0.4 x 2.576 / 5.
        {"IS 456", 7, 20.0, 24.0, 22600.5, 115083.4},
        // beta1 1.1, Vuc = 1.1 (2.4 x 27.576 / 240)^0.333; 0.2 f'c = 5.515 MPa.
        {"AS 3600", 8, 20.0, 24.0, 27226.2, 191971.0},
        // vc = (0.07 + 0.1) 5.2513 = 0.8927 MPa; vmax = min(9, 5.515, 5.776) MPa.
        {"NZS 3101", 9, 20.0, 24.0, 31075.2, 191982.3},
        // h 36 in (914.4 mm): FH = 1 - 0.0004 x 214.4 = 0.9142; vcR = FH 4.6969 (0.2 + 0.2) 0.3;
        // Vmax = 0.8 x 4.6969 MPa.
        {"NTC-DF", 10, 20.0, 36.0, 17937.1, 130789.6},
        // k = 1.6275, v_Rd,c = 0.12 k (27.576)^(1/3); VRd,max = 0.5 x 0.5338 fck 0.9 / 1.5.
        {"EN 1992-1-1", 13, 20.0, 24.0, 20537.3, 153716.5},
        // dv 18 in = sze 457.2 mm, beta = 0.16 x 1300 / 1457.2, vc = beta 5.2513 / 1.538 MPa;
        // Vmax = 0.25 x 4000 x 12 x 18 / 1.538.
        {"CSA A23.3-04", 14, 20.0, 24.0, 15268.5, 140442.1},
        // (1/6) 5.2513 and (5/6) 5.2513 MPa.
        {"SBC 304", 15, 20.0, 24.0, 30464.2, 152321.0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        use_code(r.code);
        EXPECT_NEAR(conc_shear_concrete_only_by_code(1.0, r.d, 12.0, 4000.0, r.h, 2.4, 0.001), r.vc, 2e-5 * r.vc);
        EXPECT_NEAR(conc_shear_upper_limit_by_code(r.d, 12.0, 4000.0, r.h), r.vmax, 2e-5 * r.vmax);
    }
    use_code(11);
    EXPECT_EQ(conc_shear_concrete_only_by_code(1.0, 20.0, 12.0, 4000.0, 24.0, 2.4, 0.0), 0.0);
    EXPECT_EQ(conc_shear_upper_limit_by_code(20.0, 12.0, 4000.0, 24.0), 0.0);
}

// A fixed 6 in spacing of Av 0.4 on bw 12, d 20, h 24, As 2.4 under Vu 60 k: Vs and the required
// Av/s of every code by hand. Av fy d / s = 80,000 lb; fy d = 1.2e6.
TEST_F(beam_shear_strength, capacity_at_given_spacing_by_code)
{
    struct row {
        const char* what;
        int32_t code;
        double vc, vs, req;
    };
    const row rows[] = {
        // (60,000 - 0.75 x 30,358) / (0.75 x 1.2e6).
        {"ACI 318-08", 12, 30357.9, 80000.0, 0.0413684},
        // 80,000 / 1.05; (60,000 - 22,731) 1.05 / 1.2e6.
        {"BS 8110", 4, 22730.6, 76190.5, 0.0326107},
        // 0.9 x 80,000 / 1.15; (60,000 - VRd1) 1.15 / (0.9 x 1.2e6).
        {"EC 2-1992", 5, 19430.7, 62608.7, 0.0431988},
        // h 610 mm but Vu above half of Vc2 (18,883): Vc1 = 0.2 x 5.2513 / 1.669 MPa over bw d.
        {"CSA A23.3-94", 6, 21904.5, 68027.2, 0.0373336},
        {"IS 456", 7, 22600.5, 69565.2, 0.0358412},
        // (60,000 - 0.7 Vuc) / (0.7 x 1.2e6).
        {"AS 3600", 8, 27226.2, 80000.0, 0.0487401},
        {"NZS 3101", 9, 31075.2, 80000.0, 0.0407707},
        // FH 1, vcR = 4.6969 x 0.4 x 0.3 MPa; (60,000 - 0.8 Vc) / (0.8 x 1.2e6).
        {"NTC-DF", 10, 19619.6, 80000.0, 0.0461503},
        // The concrete term is not subtracted: 1.15 x 60,000 / (0.9 x 1.2e6).
        {"EN 1992-1-1", 13, 20537.3, 62608.7, 0.0638889},
        // theta 36 degrees, dv 18: 0.4 x 60,000 x 18 cot(36) / (1.176 x 6);
        // (60,000 - 15,269) 1.176 tan(36) / (60,000 x 18).
        {"CSA A23.3-04", 14, 15268.5, 84268.3, 0.0353882},
        // Under (2/3) 5.2513 MPa x bw d = 121,855.
        {"SBC 304", 15, 30464.2, 80000.0, 0.0412799},
    };
    const beam b{1.0, 0.4, 60000.0, 20.0, 12.0, 4000.0, 24.0, 2.4, 0.001};
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        const shear_out o = check(r.code, 60000.0, b, 6.0);
        EXPECT_NEAR(o.vc, r.vc, 2e-5 * r.vc);
        EXPECT_NEAR(o.vs, r.vs, 2e-5 * r.vs);
        EXPECT_NEAR(o.vn, o.vc + o.vs, 1e-9 * o.vn);
        EXPECT_NEAR(o.req, r.req, 2e-5 * r.req);
        EXPECT_NEAR(o.prov, 0.4 / 6.0, 1e-12);
    }
    // A shear the concrete carries alone needs no stirrup area.
    EXPECT_EQ(check(12, 1000.0, b, 6.0).req, 0.0);
}

// The remaining spacing branches of the metric codes, each worked by hand (f'c 4000 psi unless
// said; fy 60 ksi, bw 12 in). s in inches, or millimetres where metric is set.
TEST_F(beam_shear_strength, metric_code_spacing_branches_by_hand)
{
    struct row {
        const char* what;
        int32_t code;
        beam b;
        double vu;
        bool metric;
        double s;
        double vc;  // pounds; 0 when not checked
        double vs;  // pounds; 0 when not checked
    };
    const row rows[] = {
        // vc 94.71 psi; v = vc + 30 psi lies in the nominal band up to vc + 58.016:
        // S = 0.11 x 60,000 / (58.016 x 12 x 1.05) = 9.03 in, and Vs = 58.016 bw d = 13,924 lb.
        {"BS 8110 nominal band", 4, beam{1.0, 0.11, 60000.0, 20.0, 12.0, 4000.0, 24.0, 2.4, 0.0}, 29930.6, false,
         9.0, 22730.6, 13923.8},
        // Vu > Vc1 = 21,905: S = 0.22 x 60,000 x 20 / (1.176 x 23,095) = 9.72 in; v = 187.5 psi
        // < 0.1 f'c / 1.669 = 239.7: caps 600 mm and 0.7 d = 14 in.
        {"CSA A23.3-94 strength", 6, beam{1.0, 0.22, 60000.0, 20.0, 12.0, 4000.0, 24.0, 2.4, 0.0}, 45000.0, false,
         9.0, 21904.5, 0.0},
        // Vu - Vc1 above 0.8 x 5.2513 / 1.669 MPa x bw d = 87,618: S = 480,000 / (1.176 x 87,618)
        // = 4.66 in under the caps 300 mm and 0.35 d = 7 in; Vs is that limit.
        {"CSA A23.3-94 stirrup limit", 6, beam{1.0, 0.4, 60000.0, 20.0, 12.0, 4000.0, 24.0, 2.4, 0.0}, 200000.0,
         false, 4.0, 21904.5, 87618.1},
        // d 26, h 30, As 3: phi Vuc = 22,394 < Vu <= phi (Vuc + X) = 41,399: S_min =
        // 0.22 x 60,000 / (50.764 x 12) = 21.67 in; caps 0.75 h = 22.5 and 500 mm.
        {"AS 3600 minimum band", 8, beam{1.0, 0.22, 60000.0, 26.0, 12.0, 4000.0, 30.0, 3.0, 0.0}, 30000.0, false,
         19.0, 31991.6, 0.0},
        {"AS 3600 minimum band, mm", 8, beam{1.0, 0.22, 60000.0, 26.0, 12.0, 4000.0, 30.0, 3.0, 0.0}, 30000.0, true,
         500.0, 0.0, 0.0},
        // Vu far under phi Vuc / 2 (12,043), h 32 in = 813 mm > 750 mm: S_min = 10.83 in.
        {"AS 3600 deep member", 8, beam{1.0, 0.11, 60000.0, 29.0, 12.0, 4000.0, 32.0, 3.0, 0.0}, 5000.0, false,
         10.0, 34408.7, 0.0},
        {"AS 3600 under 750 mm", 8, beam{1.0, 0.11, 60000.0, 26.0, 12.0, 4000.0, 29.0, 3.0, 0.0}, 5000.0, false, 0.0,
         0.0, 0.0},
        // h 36 in: FH 0.9142, p 0.01, vcR = 0.5153 MPa, Vc = 29,596; Vu < phi Vc: S_min =
        // min(0.22 x 413.64 / (0.1 x 4.6969 x 12), 0.5 d) = min(16.15, 16.5).
        {"NTC-DF minimum", 10, beam{1.0, 0.22, 60000.0, 33.0, 12.0, 4000.0, 36.0, 3.96, 0.0}, 10000.0, false, 16.0,
         29596.1, 0.0},
        // Vu 120 k above 0.47 phi sqrt(f*c) bw d = 101,428: VsR = (303.03 - 59.79 psi) 396 =
        // 96,323; S = 0.8 x 0.6 x 60,000 x 33 / 96,323 = 9.87 in, capped at 0.25 d = 8.25.
        {"NTC-DF quarter-depth cap", 10, beam{1.0, 0.6, 60000.0, 33.0, 12.0, 4000.0, 36.0, 3.96, 0.0}, 120000.0,
         false, 8.0, 29596.1, 0.0},
        // d 30, rho 0.01: VRd2 = 242,800, VRd1 = 26,690; Vu = 0.8 VRd2 > (2/3) VRd2:
        // S = 0.9 x 1.2 x 60,000 x 30 / (1.15 x 167,549) = 10.1 in; caps 200 mm and 0.3 d = 9.
        {"EC 2-1992 heavy shear caps", 5, beam{1.0, 1.2, 60000.0, 30.0, 12.0, 4000.0, 34.0, 3.6, 0.0}, 194239.6,
         false, 7.0, 26690.5, 0.0},
        // f'c 5000 psi (34.47 MPa, root 5.871), d 45, h 48: Vc = 76,635; Vu = 0.75 phi Vc:
        // S_min = min(53,376 N / (0.33 x 304.8), 16 x 53,376 / (5.871 x 304.8)) = 477.2 mm, under
        // 500 mm and d / 2; not cut to whole inches (18 in would give 450 mm).
        {"SBC 304 minimum, mm", 15, beam{1.0, 0.2, 60000.0, 45.0, 12.0, 5000.0, 48.0, 3.0, 0.0}, 43107.2, true,
         470.0, 76635.0, 0.0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        section_dimension_factor = r.metric ? 1.0 / 25.4 : 1.0;
        const shear_out o = design(r.code, r.vu, r.b);
        EXPECT_DOUBLE_EQ(o.s, r.s);
        if (r.vc > 0.0) {
            EXPECT_NEAR(o.vc, r.vc, 2e-5 * r.vc);
        }
        if (r.vs > 0.0) {
            EXPECT_NEAR(o.vs, r.vs, 2e-5 * r.vs);
        }
        if (r.s == 0.0) {
            EXPECT_EQ(o.prov, 0.0);
        }
    }
}

}  // namespace
