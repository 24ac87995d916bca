#include "design/column_shear_strength.h"

#include <algorithm>
#include <cmath>

#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "design/concrete_grade_tables.h"
#include "design/concrete_shear_rows.h"

double csa_strain_y = 0.0;
double csa_strain_z = 0.0;

namespace {

constexpr double psi_to_mpa = 0.006894;
constexpr double mpa_to_psi = 145.04;
constexpr double in_to_mm = 25.4;
constexpr double csa_lb_to_newton = 4.4482;
constexpr double sbc_lb_to_newton = 4.448;
constexpr double csa_newton_to_lb = 0.22481;

constexpr double mm300 = 11.811;
constexpr double mm600 = 23.622;
constexpr double mm400 = 15.748;
constexpr double mm750 = 29.5275;
constexpr double mm250 = 9.8425;
constexpr double mm500 = 19.685;
constexpr double mm60 = 2.3622;
constexpr double mm50 = 1.9685;
constexpr double psi_04 = 58.016;   // 0.4 MPa
constexpr double psi_035 = 50.764;  // 0.35 MPa

constexpr double unbounded = 1.0e30;

bool is_aci(int32_t code) { return code == 1 || code == 2 || code == 3 || code == 12 || code == 16; }

bool known_code(int32_t code) { return code >= 1 && code <= 16 && code != 11; }

double phi_v() { return phi_factors[4]; }

// One shear direction of the column section.
struct direction {
    int32_t code;
    double v;       // design shear, not negative
    double lambda, av, fy, db, dt;
    double w, d, depth;
    double fc, as, ex;
    double b, h;    // the section, for the least-dimension limits
    bool z;

    shear_row_section row() const { return {code, lambda, d, w, fc, depth, as, ex}; }
    double fm() const { return fc * psi_to_mpa; }
    double fy_mpa() const { return fy * psi_to_mpa; }
    double avfy() const { return av * fy; }
    double least() const { return std::min(h, b); }
    double si_force(double mpa) const { return shear_row_si_force(row(), mpa); }
};

direction make_direction(double v, double lambda, double av, double fy, double db, double dt, double w, double d,
                         double depth, double fc, double as, double ex, double b, double h, int32_t z)
{
    return direction{concrete_code, std::fabs(v), lambda, av, fy, db, dt, w, d, depth, fc, as, ex, b, h, z != 0};
}

// CSA A23.3-94: the size form counts where the depth tested reaches 300 mm.
struct csa94_forms {
    double vc;
    bool no_ties;
};
csa94_forms csa94_choice(const direction& x, double tested_depth)
{
    const double vc2 = x.z ? 0.0 : csa94_vc_basic(x.row());
    const double vcs = x.z ? 0.0 : csa94_vc_size(x.row());
    if (tested_depth >= mm300) {
        if (x.v > 0.5 * vcs) return {vc2, false};
        return {vcs, true};
    }
    return {vc2, x.v < 0.5 * vc2};
}

double concrete_strength(const direction& x)
{
    if (x.z) return 0.0;
    return shear_row_vc(x.row());
}

double spacing_for(double numerator, double demand) { return demand > 0.0 ? numerator / demand : unbounded; }

// ACI 318 and SBC 304 share the way the minimum and strength spacings combine.
double combine(double sm, double ss, double smax, bool* neither)
{
    *neither = sm <= 0.0 && ss <= 0.0;
    if (*neither) return smax;
    if (ss <= 0.0) return sm;
    return (sm > 0.0 && sm < ss) ? sm : ss;
}

double spacing_aci(const direction& x)
{
    const double root = std::sqrt(x.fc);
    const double phi = phi_v();
    const double vc = concrete_strength(x);
    double sm = 0.0;
    if (x.v > 0.5 * phi * vc) {
        sm = x.avfy() / (50.0 * x.w);
        if (x.code != 1) sm = std::min(sm, x.avfy() / (0.75 * root * x.w));
    }
    double ss = 0.0;
    const double excess = x.v - phi * vc;
    if (excess > 0.0) ss = x.avfy() * x.d / std::min(8.0 * root * x.w * x.d, excess / phi);
    const double smax = std::min({x.h, x.b, 16.0 * x.db, 48.0 * x.dt});
    bool neither = false;
    double s = combine(sm, ss, smax, &neither);
    if (!neither) {
        s = std::min(s, smax);
        if (excess > 4.0 * phi * root * x.w * x.d)
            s = std::min({s, 12.0, x.d / 4.0});
        else
            s = std::min({s, 24.0, x.d / 2.0});
    }
    return std::max(std::trunc(s), 2.0);
}

double spacing_sbc(const direction& x)
{
    const double root = std::sqrt(x.fm());
    const double phi = phi_v();
    const double vc = concrete_strength(x);
    double sm = 0.0;
    if (x.v > 0.5 * phi * vc) {
        const double avfy_n = x.avfy() * sbc_lb_to_newton;
        const double w_mm = x.w * in_to_mm;
        sm = std::min(16.0 * avfy_n / (root * w_mm), avfy_n / (0.33 * w_mm)) / in_to_mm;
    }
    double ss = 0.0;
    const double excess = x.v - phi * vc;
    if (excess > 0.0) ss = x.avfy() * x.d / std::min(x.si_force(2.0 / 3.0 * root), excess / phi);
    const double smax = std::min({x.h, x.b, 16.0 * x.db, 48.0 * x.dt});
    bool neither = false;
    double s = combine(sm, ss, smax, &neither);
    if (!neither) {
        s = std::min(s, smax);
        if (excess > x.si_force(phi / 3.0 * root))
            s = std::min({s, mm250, x.d / 4.0});
        else
            s = std::min({s, mm500, x.d / 2.0});
    }
    return std::max(s, mm50);
}

// BS 8110 and IS 456: a nominal-stress band, then the ties carry what the concrete does not.
double spacing_bs_is(const direction& x)
{
    const double gs = steel_material_factor;
    const double v = x.v / (x.w * x.d);
    const double vc = concrete_strength(x) / (x.w * x.d);
    double vmax = 0.0;
    if (x.code == 4) {
        vmax = std::min(0.8 * std::sqrt(x.fm()), 5.0) * mpa_to_psi;
    } else {
        max_shear_stress_by_grade(x.fm(), &vmax);
        vmax *= mpa_to_psi;
    }
    const double band_top = x.code == 4 ? vc + psi_04 : vc;
    double s = 0.0;
    if (v <= 0.5 * vc)
        s = 0.0;
    else if (v <= band_top)
        s = x.avfy() / (gs * psi_04 * x.w);
    else
        s = spacing_for(x.avfy(), gs * x.w * std::fabs(std::min(v, vmax) - vc));
    double smax = x.least();
    if (s < 1e-8) s = smax;
    if (x.code == 4) return std::min({s, smax, 12.0 * x.db});
    smax = std::min(smax, 16.0 * x.db);
    return std::min({s, smax, mm300});
}

double spacing_ec2(const direction& x)
{
    const double gs = steel_material_factor;
    const double vc = concrete_strength(x);
    double s = 0.0;
    if (x.v <= vc) {
        s = x.av / (0.003 * x.w);
    } else {
        const double vrd2 = ec2_vrd2(x.row());
        const double vstar = x.v >= vrd2 ? vrd2 : x.v;
        s = spacing_for(0.9 * x.avfy() * x.d, gs * std::fabs(vstar - vc));
    }
    if (s < 1e-8) s = x.least();
    return std::min({s, x.least(), 12.0 * x.db, mm300});
}

double spacing_csa94(const direction& x)
{
    const double gc = concrete_material_factor;
    const double gs = steel_material_factor;
    const csa94_forms f = csa94_choice(x, x.d);
    const double root = std::sqrt(x.fm());
    double s = 0.0;
    if (f.no_ties) {
        s = 0.0;
    } else if (0.5 * f.vc < x.v && x.v <= f.vc) {
        s = x.avfy() * csa_lb_to_newton / (0.06 * root * x.w * in_to_mm) / in_to_mm;
    } else if (x.v > f.vc) {
        const double limit_n = 0.8 * root * x.w * x.d * in_to_mm * in_to_mm / gc;
        const double vs_n = std::min(limit_n, csa_lb_to_newton * std::fabs(x.v - f.vc));
        s = spacing_for(x.avfy() * x.d, gs * vs_n * csa_newton_to_lb);
    }
    const double smax = std::min({x.h, x.b, 16.0 * x.db, 48.0 * x.dt});
    if (s < 1e-8) s = smax;
    return std::min(s, smax);
}

double spacing_as3600(const direction& x)
{
    const double phi = phi_v();
    const double vc = concrete_strength(x);
    const double vu_max = 0.2 * x.fm() * mpa_to_psi * x.w * x.d;
    const double s_min = x.avfy() / (psi_035 * x.w);
    double s = 0.0;
    if (x.v <= 0.5 * phi * vc) {
        s = x.h > mm750 ? s_min : 0.0;
    } else if (x.v <= phi * (vc + 0.6 * (in_to_mm * x.w) * (in_to_mm * x.d) * 0.2248)) {
        s = (x.v <= phi * vc && x.h < mm250 && x.h < x.b / 2.0) ? 0.0 : s_min;
    } else {
        // phi on the ties too, so that phi (Vuc + Vs) reaches V.
        s = spacing_for(phi * x.avfy() * x.d, std::fabs(std::min(x.v, vu_max) - phi * vc));
    }
    const double smax = std::min({x.h, x.b, 15.0 * x.db});
    if (s < 1e-8) s = smax;
    return std::min(s, smax);
}

double spacing_nzs(const direction& x)
{
    const double phi = phi_v();
    const double fm = x.fm();
    const double v = x.v / (x.w * x.d);
    const double vb = concrete_strength(x) / (x.w * x.d);
    const double vmax = std::min({0.2 * fm, 9.0, 1.1 * std::sqrt(fm)}) * mpa_to_psi;
    double s = 0.0;
    if (v <= 0.5 * phi * vb)
        s = 0.0;
    else if (v <= phi * (vb + psi_035))
        s = x.avfy() / (psi_035 * x.w);
    else  // phi on the ties too, so that phi (vb + vs) reaches v
        s = spacing_for(phi * x.avfy(), x.w * std::fabs(std::min(v, vmax) - phi * vb));
    if (s < 1e-8) s = x.d / 2.0;
    s = std::min(s, mm600);
    if (v - vb > 0.07 * x.fc) s /= 2.0;
    return s;
}

double spacing_ntc(const direction& x)
{
    const double phi = phi_v();
    const double root = std::sqrt(0.8 * x.fm());
    const double vc = concrete_strength(x);
    const double sl = std::min(x.av * x.fy_mpa() / (0.1 * root * x.w), x.d / 2.0);
    double s = 0.0;
    if (x.v < phi * vc) {
        s = sl;
    } else {
        const double v = x.v / (x.w * x.d);
        const double vr = x.w * x.d * (std::min(v, 0.6 * phi * root * mpa_to_psi) - phi * vc / (x.w * x.d));
        const double ss = spacing_for(phi * x.avfy() * x.d, vr);
        s = x.v < x.si_force(0.47 * phi * root) ? std::min(x.d / 2.0, ss) : std::min(x.d / 4.0, ss);
    }
    const double smax = x.least() / 2.0;
    if (s < 1e-8) s = smax;
    s = std::min({s, sl, smax, 48.0 * x.dt, 269.0 * x.db / std::sqrt(x.fy_mpa())});
    return std::max(s, mm60);
}

double spacing_en(const direction& x)
{
    const double gs = steel_material_factor;
    const double vc = concrete_strength(x);
    double s = 0.0;
    if (x.v > vc) {
        const double vstar = std::min(x.v, en1992_vrd_max(x.row()));
        s = spacing_for(0.9 * x.avfy() * x.d, gs * vstar);
        s = std::min(s, x.av * x.fy_mpa() / (0.08 * std::sqrt(x.fm()) * x.w));
    }
    if (s < 1e-8) s = x.least();
    return std::min({s, x.least(), 20.0 * x.db, mm400});
}

double spacing_csa04(const direction& x)
{
    const double gc = concrete_material_factor;
    const double gs = steel_material_factor;
    const double dv = csa04_shear_depth(x.row());
    const double v = x.v / (x.w * dv);
    const double vc = concrete_strength(x) / (x.w * dv);
    const double vmax = 0.25 * x.fm() / gc * mpa_to_psi;
    const double vs = x.w * dv * (v > vmax ? std::min(v, vmax) - vc : v - vc);
    double s = 0.0;
    if (vs > 0.0) s = x.avfy() * dv / (gs * vs * std::tan(csa04_theta(x.ex)));
    if (vc < v && s > 0.0) s = std::min(s, x.av * x.fy_mpa() / (0.06 * std::sqrt(x.fm()) * x.w));
    const double smax = std::min({x.h, x.b, 16.0 * x.db, 48.0 * x.dt});
    if (s < 1e-8) s = smax;
    return std::min(s, smax);
}

double spacing_by_code(const direction& x)
{
    if (is_aci(x.code)) return spacing_aci(x);
    switch (x.code) {
    case 4:
    case 7: return spacing_bs_is(x);
    case 5: return spacing_ec2(x);
    case 6: return spacing_csa94(x);
    case 8: return spacing_as3600(x);
    case 9: return spacing_nzs(x);
    case 10: return spacing_ntc(x);
    case 13: return spacing_en(x);
    case 14: return spacing_csa04(x);
    case 15: return spacing_sbc(x);
    default: return 0.0;
    }
}

// Vc of the capacity routine; CSA A23.3-94 tests the section depth h for the size form.
double capacity_vc(const direction& x)
{
    if (x.code == 6) return csa94_choice(x, x.h).vc;
    return concrete_strength(x);
}

}  // namespace

void conc_col_shear_reinf_by_code(double vu_y, double vu_z, double lambda, double av, double fy, double db,
                                  double dt, double d_y, double d_z, double b, double fc, double h, int32_t z,
                                  double as, double* s_y, double* s_z)
{
    if (!known_code(concrete_code)) return;
    const direction y = make_direction(vu_y, lambda, av, fy, db, dt, b, d_y, h, fc, as, csa_strain_y, b, h, z);
    const direction zz = make_direction(vu_z, lambda, av, fy, db, dt, h, d_z, b, fc, as, csa_strain_z, b, h, z);
    *s_y = round_spacing_down(spacing_by_code(y));
    *s_z = round_spacing_down(spacing_by_code(zz));
}

void conc_col_shear_capacity_by_code(double vu_y, double vu_z, double lambda, double av, double fy, double d_y,
                                     double d_z, double b, double fc, double h, int32_t z, double as, double s,
                                     col_shear_capacity* out)
{
    *out = col_shear_capacity{};
    if (!known_code(concrete_code)) return;
    const direction y = make_direction(vu_y, lambda, av, fy, 0.0, 0.0, b, d_y, h, fc, as, csa_strain_y, b, h, z);
    const direction zz = make_direction(vu_z, lambda, av, fy, 0.0, 0.0, h, d_z, b, fc, as, csa_strain_z, b, h, z);
    out->vc_y = capacity_vc(y);
    out->vc_z = capacity_vc(zz);
    const shear_steel_terms ty = shear_steel_by_code(y.row(), y.v, out->vc_y, av, fy, s);
    const shear_steel_terms tz = shear_steel_by_code(zz.row(), zz.v, out->vc_z, av, fy, s);
    out->vs_y = ty.vs;
    out->vs_z = tz.vs;
    out->vn_y = out->vc_y + ty.vs;
    out->vn_z = out->vc_z + tz.vs;
    out->avs_req_y = ty.avs_req;
    out->avs_req_z = tz.avs_req;
    if (s > 0.0) out->avs_provided = av / s;
}

double col_shear_upper_limit(double w, double d, double depth, double fc, int32_t z)
{
    const direction x = make_direction(0.0, 1.0, 0.0, 0.0, 0.0, 0.0, w, d, depth, fc, 0.0, 0.0, w, depth, z);
    const double fm = x.fm();
    const double gc = concrete_material_factor;
    if (is_aci(x.code)) return (x.z ? 8.0 : 10.0) * std::sqrt(fc) * w * d;
    switch (x.code) {
    case 4: return x.si_force(std::min(0.8 * std::sqrt(fm), 5.0));
    case 5: return ec2_vrd2(x.row());
    case 6: return x.si_force(std::sqrt(fm) / gc);
    case 7: {
        double tau = 0.0;
        max_shear_stress_by_grade(fm, &tau);
        return x.si_force(tau);
    }
    case 8: return x.si_force(0.2 * fm);
    case 9: return x.si_force(std::min({0.2 * fm, 9.0, 1.1 * std::sqrt(fm)}));
    case 10: return x.si_force(0.6 * std::sqrt(0.8 * fm));
    case 13: return en1992_vrd_max(x.row());
    case 14: {
        shear_row_section r = x.row();
        r.d = csa04_shear_depth(r);
        return shear_row_si_force(r, 0.25 * fm / gc);
    }
    case 15: return x.si_force((x.z ? 2.0 / 3.0 : 5.0 / 6.0) * std::sqrt(fm));
    default: return 0.0;
    }
}

void col_shear_concrete_only(double vu_y, double vu_z, double lambda, double d_y, double d_z, double b, double fc,
                             double h, int32_t z, double as, double* vc_y, double* vc_z)
{
    if (z != 0) {
        *vc_y = 0.0001;
        *vc_z = 0.0001;
        return;
    }
    if (!known_code(concrete_code)) {
        *vc_y = 0.0;
        *vc_z = 0.0;
        return;
    }
    const direction y = make_direction(vu_y, lambda, 0.0, 0.0, 0.0, 0.0, b, d_y, h, fc, as, csa_strain_y, b, h, 0);
    const direction zz = make_direction(vu_z, lambda, 0.0, 0.0, 0.0, 0.0, h, d_z, b, fc, as, csa_strain_z, b, h, 0);
    if (concrete_code == 6) {
        *vc_y = csa94_vc_basic(y.row());
        *vc_z = csa94_vc_basic(zz.row());
        return;
    }
    *vc_y = concrete_strength(y);
    *vc_z = concrete_strength(zz);
}
