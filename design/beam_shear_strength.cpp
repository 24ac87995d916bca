#include "design/beam_shear_strength.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "design/concrete_bar_layout.h"
#include "design/concrete_code_factors.h"
#include "design/concrete_grade_tables.h"
#include "design/concrete_shear_rows.h"
#include "design/concrete_shear_strength.h"
#include "units/unit_factors.h"

namespace {

constexpr double psi_to_mpa = 0.006894;
constexpr double mpa_to_psi = 145.04;
constexpr double in_to_mm = 25.4;
constexpr double newton_to_lb = 0.2248;
constexpr double csa_newton_to_lb = 0.22481;
constexpr double lb_to_newton = 4.448;

// Millimetre limits as inches.
constexpr double mm300 = 11.811;
constexpr double mm600 = 23.622;
constexpr double mm200 = 7.874;
constexpr double mm500 = 19.685;
constexpr double mm250 = 9.8425;
constexpr double mm250_sbc = 9.84251968503937;
constexpr double mm750 = 29.5275;
constexpr double mm60 = 2.3622;
constexpr double mm50 = 1.968503937007874;
constexpr double psi_04 = 58.016;   // 0.4 MPa
constexpr double psi_035 = 50.764;  // 0.35 MPa

// A spacing demand with nothing to carry is unbounded; the caps then govern.
constexpr double unbounded = 1.0e30;

struct section {
    int32_t code;
    double vu, lambda, av, fy, d, bw, fc, h, as, ex;

    double fm() const { return fc * psi_to_mpa; }
    double fy_mpa() const { return fy * psi_to_mpa; }
    double avfy() const { return av * fy; }
    double stress() const { return vu / (bw * d); }  // psi
    // A stress in MPa acting over bw d, in pounds (the SI way: MPa x mm x mm x N-to-lb).
    double si_force(double mpa, double n_to_lb = newton_to_lb) const
    {
        return mpa * (bw * in_to_mm) * (d * in_to_mm) * n_to_lb;
    }
    double csa_dv() const { return std::max(0.9 * d, 0.72 * h); }
};

// Spacing of a stirrup set of force av_fy_d (Av fy d, or Av fy for a stress demand) for a demand.
double spacing_for(double numerator, double demand) { return demand > 0.0 ? numerator / demand : unbounded; }

bool is_aci(int32_t code) { return code == 1 || code == 2 || code == 3 || code == 12 || code == 16; }

bool uses_steel_ratio(int32_t code) { return (code >= 4 && code <= 10 && code != 6) || code == 13; }

bool is_known_code(int32_t code) { return (code >= 1 && code <= 16) && code != 11; }

double phi_v() { return phi_factors[4]; }

shear_row_section row_of(const section& x) { return {x.code, x.lambda, x.d, x.bw, x.fc, x.h, x.as, x.ex}; }

// Concrete stress of the shared one-way kernel, in psi.
double kernel_stress(const section& x)
{
    return 1000.0 * one_way_shear_capacity(x.ex, x.code, x.fc, 0.0, 0.0, x.lambda, x.bw, x.h, x.d, x.as);
}

double csa94_vc1(const section& x) { return csa94_vc_basic(row_of(x)); }
double csa94_vc2(const section& x) { return csa94_vc_size(row_of(x)); }
// Concrete-only strength; CSA A23.3-94 takes its size-effect form whatever the depth.
double concrete_only(const section& x) { return shear_row_vc(row_of(x)); }
double en_max_shear(const section& x) { return en1992_vrd_max(row_of(x)); }
double ec2_vrd2(const section& x) { return ::ec2_vrd2(row_of(x)); }

// Spacing by code; Vc goes out through vc. A spacing of 0 or less needs no stirrups.
struct design_terms {
    double vc = 0.0;
    double s = 0.0;
};

double smaller_nonzero(double a, double b)
{
    if (a > 0.0 && b > 0.0) return std::min(a, b);
    return std::max(a, b);
}

design_terms design_aci(const section& x)
{
    const double root = std::sqrt(x.fc);
    const double phi = phi_v();
    design_terms t;
    t.vc = 2.0 * x.lambda * root * x.bw * x.d;
    double s_min = 0.0;
    if (x.vu > 0.5 * phi * t.vc && x.h > 10.0) {
        s_min = x.avfy() / (50.0 * x.bw);
        if (x.code != 1) s_min = std::min(s_min, x.avfy() / (0.75 * root * x.bw));
    }
    double s_str = 0.0;
    if (x.vu > phi * t.vc) {
        const double vs_req = std::min((x.vu - phi * t.vc) / phi, 8.0 * root * x.bw * x.d);
        s_str = spacing_for(x.avfy() * x.d, vs_req);
    }
    double s = smaller_nonzero(s_min, s_str);
    if (s <= 0.0) return t;
    if (x.vu - phi * t.vc > 4.0 * phi * root * x.bw * x.d)
        s = std::min({s, 12.0, x.d / 4.0});
    else
        s = std::min({s, 24.0, x.d / 2.0});
    t.s = std::max(std::trunc(s), 2.0);
    return t;
}

design_terms design_sbc(const section& x)
{
    const double root = std::sqrt(x.fm());
    const double phi = phi_v();
    design_terms t;
    t.vc = concrete_only(x);
    double s_min = 0.0;
    if (x.vu > 0.5 * phi * t.vc && x.h > mm250_sbc) {
        const double avfy_n = x.avfy() * lb_to_newton;
        const double bw_mm = x.bw * in_to_mm;
        s_min = std::min(avfy_n / (0.33 * bw_mm), 16.0 * avfy_n / (root * bw_mm)) / in_to_mm;
    }
    double s_str = 0.0;
    if (x.vu > phi * t.vc) {
        const double vs_req = std::min((x.vu - phi * t.vc) / phi, x.si_force(2.0 / 3.0 * root));
        s_str = spacing_for(x.avfy() * x.d, vs_req);
    }
    double s = smaller_nonzero(s_min, s_str);
    if (s <= 0.0) return t;
    if (x.vu - phi * t.vc > x.si_force(phi / 3.0 * root))
        s = std::min({s, mm250_sbc, x.d / 4.0});
    else
        s = std::min({s, mm500, x.d / 2.0});
    t.s = std::max(s, mm50);
    return t;
}

// BS 8110 and IS 456: a nominal-stress band, then the stirrups carry what the concrete does not.
design_terms design_bs_is(const section& x)
{
    const double vc = kernel_stress(x);
    double vmax = 0.0;
    if (x.code == 4) {
        vmax = std::min(0.8 * std::sqrt(std::min(x.fm(), 40.0)), 5.0) * mpa_to_psi;
    } else {
        max_shear_stress_by_grade(x.fm(), &vmax);
        vmax *= mpa_to_psi;
    }
    const double v = x.stress();
    const double gs = steel_material_factor;
    design_terms t;
    t.vc = vc * x.bw * x.d;
    if (v <= 0.5 * vc) return t;
    const double nominal_top = x.code == 4 ? vc + psi_04 : vc;
    if (v <= nominal_top)
        t.s = x.avfy() / (psi_04 * x.bw * gs);
    else
        t.s = spacing_for(x.avfy(), std::fabs(std::min(v, vmax) - vc) * x.bw * gs);
    t.s = std::min(t.s, 0.75 * x.d);
    if (x.code == 7) t.s = std::min(t.s, mm300);
    return t;
}

design_terms design_ec2(const section& x)
{
    const double gs = steel_material_factor;
    const double vrd2 = ec2_vrd2(x);
    design_terms t;
    t.vc = concrete_only(x);
    const double vstar = x.vu < vrd2 ? x.vu : vrd2;
    if (x.vu <= t.vc)
        t.s = x.av / (0.003 * x.bw);
    else
        t.s = spacing_for(0.9 * x.avfy() * x.d, gs * std::fabs(vstar - t.vc));
    if (x.vu <= 0.2 * vrd2)
        t.s = std::min({t.s, mm300, 0.8 * x.d});
    else if (x.vu <= 2.0 / 3.0 * vrd2)
        t.s = std::min({t.s, mm300, 0.6 * x.d});
    else
        t.s = std::min({t.s, mm200, 0.3 * x.d});
    return t;
}

design_terms design_en(const section& x)
{
    const double gs = steel_material_factor;
    design_terms t;
    t.vc = concrete_only(x);
    if (x.vu <= t.vc) return t;
    const double vstar = std::min(x.vu, en_max_shear(x));
    const double s_str = spacing_for(0.9 * x.avfy() * x.d, gs * vstar);
    const double s_min = x.av * x.fy_mpa() / (0.08 * std::sqrt(x.fm()) * x.bw);
    t.s = std::min({s_str, s_min, mm600, 0.75 * x.d});
    return t;
}

design_terms design_csa94(const section& x)
{
    const double root = std::sqrt(x.fm());
    const double gc = concrete_material_factor;
    const double gs = steel_material_factor;
    design_terms t;
    t.vc = csa94_vc1(x);
    if (x.d >= mm300) {
        // At this depth a shear above half the size-effect strength needs stirrups, even where it
        // stays under half of Vc1: those stations take the minimum spacing below.
        const double vc2 = csa94_vc2(x);
        if (x.vu <= 0.5 * vc2) {
            t.vc = vc2;
            return t;
        }
    } else if (x.vu <= 0.5 * t.vc) {
        return t;
    }
    if (x.vu <= t.vc) {
        t.s = x.av * x.fy_mpa() / (0.06 * root * x.bw);
    } else {
        const double limit = x.si_force(0.8 * root / gc, csa_newton_to_lb);
        t.s = spacing_for(x.avfy() * x.d, gs * std::min(std::fabs(x.vu - t.vc), limit));
    }
    if (x.stress() < 0.1 * x.fc / gc)
        t.s = std::min({t.s, mm600, 0.7 * x.d});
    else
        t.s = std::min({t.s, mm300, 0.35 * x.d});
    return t;
}

double csa04_theta(const section& x) { return ::csa04_theta(x.ex); }

design_terms design_csa04(const section& x)
{
    const double gc = concrete_material_factor;
    const double gs = steel_material_factor;
    const double dv = x.csa_dv();
    const double vc = kernel_stress(x);
    const double v = x.vu / (x.bw * dv);
    design_terms t;
    t.vc = vc * x.bw * dv;
    if (v <= vc) return t;
    const double vmax = 0.25 * x.fc / gc;
    const double cot = 1.0 / std::tan(csa04_theta(x));
    const double s_str = spacing_for(x.avfy() * dv * cot, gs * std::fabs(std::min(v, vmax) - vc) * x.bw * dv);
    const double s_min = x.av * x.fy_mpa() / (0.06 * std::sqrt(x.fm()) * x.bw);
    t.s = std::min(s_str, s_min);
    if (v < 0.125 * x.lambda * x.fc / gc)
        t.s = std::min({t.s, mm600, 0.7 * dv});
    else
        t.s = std::min({t.s, mm300, 0.35 * dv});
    return t;
}

design_terms design_as3600(const section& x)
{
    const double phi = phi_v();
    design_terms t;
    t.vc = concrete_only(x);
    const double vu_max = x.si_force(0.2 * x.fm());
    const double x_min = x.si_force(0.6);
    const double s_min = x.avfy() / (psi_035 * x.bw);
    const bool strength = x.vu > phi * (t.vc + x_min);
    if (x.vu <= 0.5 * phi * t.vc)
        t.s = x.h > mm750 ? s_min : 0.0;
    else if (x.vu <= phi * t.vc)
        t.s = (x.h < mm250 && x.h < x.bw / 2.0) ? 0.0 : s_min;
    else if (!strength)
        t.s = s_min;
    else  // phi on the stirrups too, so that phi (Vuc + Vs) reaches Vu
        t.s = spacing_for(phi * x.avfy() * x.d, std::fabs(std::min(x.vu, vu_max) - phi * t.vc));
    if (t.s <= 0.0) return t;
    if (strength)
        t.s = std::min({t.s, 0.5 * x.h, mm300});
    else
        t.s = std::min({t.s, 0.75 * x.h, mm500});
    t.s = std::min({t.s, x.h, mm600});
    return t;
}

design_terms design_nzs(const section& x)
{
    const double phi = phi_v();
    const double fm = x.fm();
    const double vc = kernel_stress(x);
    const double vmax = std::min({0.2 * fm, 1.1 * std::sqrt(fm), 9.0}) * mpa_to_psi;
    const double v = x.stress();
    design_terms t;
    t.vc = vc * x.bw * x.d;
    if (v <= 0.5 * phi * vc) return t;
    if (v <= phi * (vc + psi_035))
        t.s = x.avfy() / (psi_035 * x.bw);
    else  // phi on the stirrups too, so that phi (Vc + Vs) reaches Vu
        t.s = spacing_for(phi * x.avfy(), std::fabs(std::min(v, vmax) - phi * vc) * x.bw);
    t.s = std::min({t.s, 0.5 * x.d, mm600});
    if (v - vc > 0.07 * x.fc) t.s /= 2.0;
    return t;
}

design_terms design_ntc(const section& x)
{
    const double phi = phi_v();
    const double root = std::sqrt(0.8 * x.fm());
    const double vcr = kernel_stress(x);
    const double vmax = 0.8 * phi * root * mpa_to_psi;
    design_terms t;
    t.vc = vcr * x.bw * x.d;
    const double s_min = std::min(x.av * x.fy_mpa() / (0.1 * root * x.bw), 0.5 * x.d);
    if (x.vu < phi * t.vc) {
        t.s = s_min;
    } else {
        const double vsr = std::fabs(std::min(x.stress(), vmax) - phi * vcr) * x.bw * x.d;
        t.s = spacing_for(phi * x.avfy() * x.d, vsr);
        const double cap = x.vu < x.si_force(0.47 * phi * root) ? 0.5 * x.d : 0.25 * x.d;
        t.s = std::min({t.s, cap, s_min});
    }
    t.s = std::max(t.s, mm60);
    return t;
}

design_terms design_by_code(const section& x)
{
    if (is_aci(x.code)) return design_aci(x);
    switch (x.code) {
    case 4:
    case 7: return design_bs_is(x);
    case 5: return design_ec2(x);
    case 6: return design_csa94(x);
    case 8: return design_as3600(x);
    case 9: return design_nzs(x);
    case 10: return design_ntc(x);
    case 13: return design_en(x);
    case 14: return design_csa04(x);
    case 15: return design_sbc(x);
    default: return {};
    }
}

// Stirrup strength Vs at spacing s and the stirrup area per unit length the shear needs.
struct stirrup_terms {
    double vs = 0.0;
    double avs_req = 0.0;
};

stirrup_terms stirrups_at(const section& x, double vc, double s)
{
    const shear_steel_terms t = shear_steel_by_code(row_of(x), x.vu, vc, x.av, x.fy, s);
    return {t.vs, t.avs_req};
}

bool section_is_sound(const section& x) { return x.bw > 0.0 && x.d > 0.0 && x.fc > 0.0 && x.fy > 0.0; }

section make_section(double vu, double lambda, double av, double fy, double d, double bw, double fc, double h,
                     double as, double ex)
{
    return section{selected_concrete_code(), std::fabs(vu), lambda, av, fy, d, bw, fc, h, as, ex};
}

void put(double* out, double value)
{
    if (out != nullptr) *out = value;
}

}  // namespace

void conc_shear_reinf_by_code(double vu, double lambda, double av, double fy, double d, double bw, double fc,
                              double h, double as, double ex, double* s, double* vs, double* vc, double* vn,
                              double* avs_req, double* avs_prov)
{
    const section x = make_section(vu, lambda, av, fy, d, bw, fc, h, as, ex);
    if (!is_known_code(x.code)) return;
    design_terms t;
    if (section_is_sound(x)) t = design_by_code(x);
    stirrup_terms st;
    double spacing = 0.0;
    double provided = 0.0;
    if (t.s > 0.0) {
        st = stirrups_at(x, t.vc, t.s);
        provided = av / t.s;
        spacing = round_spacing_down(t.s);
    }
    put(s, spacing);
    put(vs, st.vs);
    put(vc, t.vc);
    put(vn, t.vc + st.vs);
    put(avs_req, st.avs_req);
    put(avs_prov, provided);
}

void conc_shear_capacity_by_code(double vu, double lambda, double av, double fy, double d, double bw, double fc,
                                 double h, double as, double ex, double s, double* vs, double* vc, double* vn,
                                 double* avs_req, double* avs_prov)
{
    put(vs, 0.0);
    put(vc, 0.0);
    put(vn, 0.0);
    put(avs_req, 0.0);
    put(avs_prov, 0.0);
    const section x = make_section(vu, lambda, av, fy, d, bw, fc, h, as, ex);
    if (!is_known_code(x.code) || !section_is_sound(x)) return;
    if (uses_steel_ratio(x.code) && as == 0.0) return;
    double concrete = concrete_only(x);
    if (x.code == 6) {
        // The size-effect form only where the whole section is 300 mm or deeper and the shear small.
        concrete = csa94_vc1(x);
        if (x.h >= mm300 && x.vu <= 0.5 * csa94_vc2(x)) concrete = csa94_vc2(x);
    }
    stirrup_terms st;
    if (s > 0.0) {
        st = stirrups_at(x, concrete, s);
        put(avs_prov, av / s);
    }
    put(vs, st.vs);
    put(vc, concrete);
    put(vn, concrete + st.vs);
    put(avs_req, st.avs_req);
}

double conc_shear_concrete_only_by_code(double lambda, double d, double bw, double fc, double h, double as,
                                        double ex)
{
    const section x = make_section(0.0, lambda, 0.0, 1.0, d, bw, fc, h, as, ex);
    if (!is_known_code(x.code) || !section_is_sound(x)) return 0.0;
    return concrete_only(x);
}

double conc_shear_upper_limit_by_code(double d, double bw, double fc, double h)
{
    const section x = make_section(0.0, 1.0, 0.0, 1.0, d, bw, fc, h, 0.0, 0.0);
    if (!is_known_code(x.code) || !section_is_sound(x)) return 0.0;
    const double fm = x.fm();
    const double gc = concrete_material_factor;
    if (is_aci(x.code)) return 10.0 * std::sqrt(fc) * bw * d;
    switch (x.code) {
    case 4: return std::min(0.8 * std::sqrt(fm), 5.0) * mpa_to_psi * bw * d;
    case 5: return ec2_vrd2(x);
    case 6: return x.si_force(std::sqrt(fm) / gc, csa_newton_to_lb);
    case 7: {
        double tau = 0.0;
        max_shear_stress_by_grade(fm, &tau);
        return tau * mpa_to_psi * bw * d;
    }
    case 8: return x.si_force(0.2 * fm);
    case 9: return std::min({9.0, 0.2 * fm, 1.1 * std::sqrt(fm)}) * mpa_to_psi * bw * d;
    case 10: return x.si_force(0.8 * std::sqrt(0.8 * fm));
    case 13: return en_max_shear(x);
    case 14: return 0.25 * fc * bw * x.csa_dv() / gc;
    case 15: return x.si_force(5.0 / 6.0 * std::sqrt(fm));
    default: return 0.0;
    }
}
