#include "design/concrete_shear_strength.h"

#include <algorithm>
#include <cmath>

#include "design/concrete_code_factors.h"
#include "design/concrete_vc_by_code.h"

// Stands until the global parameters carry it; the footing parameters' minimum steel default.
double footing_shear_steel_ratio = 0.0018;

namespace {

constexpr double psi_to_mpa = 0.006894;
constexpr double mpa_to_ksi = 0.14504;

double clamp_range(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }

// A stress that came out negative or not a number (bad input) counts as no strength.
double sound_stress(double v) { return std::isfinite(v) && v > 0.0 ? v : 0.0; }

// BS 8110 vc in MPa for a steel percentage (already limited), depth in mm and f'c in MPa.
double bs8110_vc(double percent, double d_mm, double fm)
{
    const double k = std::max(std::pow(400.0 / d_mm, 0.25), 1.0);
    double v = 0.79 * std::pow(percent, 0.3333) * k / 1.25;
    const double fcu = std::min(fm, 40.0);
    if (fcu > 25.0) v *= std::pow(fcu / 25.0, 0.3333);
    return v;
}

// EC 2-1992 tau_Rd k (1.2 + 40 rho) in MPa.
double ec2_vc(double fm, double rho, double d)
{
    const double tau = 0.035 * std::pow(fm, 0.666);
    const double k = std::max(1.6 - d * 0.0254, 1.0);
    return tau * k * (1.2 + 40.0 * std::min(rho, 0.02));
}

double csa_one_way(double strain_x, double fm, double lambda, double h, double d)
{
    const double s = std::min(std::sqrt(fm), 8.0);
    const double dv = std::max(0.72 * h, 0.9 * d);
    const double ag = fm > 70.0 ? 0.0 : 20.0;
    const double sze = std::max(35.0 * dv * 25.4 / (ag + 15.0), 0.85 * dv * 25.4);
    const double beta = (0.4 / (1500.0 * strain_x + 1.0)) * 1300.0 / (sze + 1000.0);
    return beta * lambda * s / concrete_material_factor * mpa_to_ksi;
}

double is456_one_way(double fm, double bw, double d, double as)
{
    const double pt = clamp_range(100.0 * as / (bw * d), 0.15, 3.0);
    const double f = 0.8 * fm;
    const double b = std::max(f / (6.89 * pt), 1.0);
    return 0.85 * std::sqrt(f) * (std::sqrt(1.0 + 5.0 * b) - 1.0) / (6.0 * b) * mpa_to_ksi;
}

double nzs_one_way(double fm, double bw, double d, double as)
{
    const double root = std::sqrt(fm);
    const double v = clamp_range((10.0 * as / (bw * d) + 0.07) * root, 0.08 * root, 0.2 * root);
    return v * mpa_to_ksi;
}

double ntc_one_way(double fm, double bw, double h, double d, double as)
{
    return ntc_shear_stress(as / (bw * d), fm) * ntc_size_factor(h) * mpa_to_ksi;
}

}  // namespace

double punching_shear_capacity(int32_t code, double sqrt_fc, double fc, double lambda, double alpha_s,
                               double beta_c, double b0, double d)
{
    if (b0 <= 0.0 || d <= 0.0 || beta_c <= 0.0) return 0.0;
    const double fm = fc * psi_to_mpa;
    const double dm = d * 25.4;
    double v = 0.0;
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 12:
    case 16:
        v = lambda * sqrt_fc * std::min({alpha_s * d / b0 + 2.0, 4.0 / beta_c + 2.0, 4.0}) / 1000.0;
        break;
    case 4: v = bs8110_vc(100.0 * footing_shear_steel_ratio, dm, fm) * mpa_to_ksi; break;
    case 5:
    case 13: v = ec2_vc(fm, footing_shear_steel_ratio, d) * mpa_to_ksi; break;
    case 6:
    case 14: {
        const double s = std::min(std::sqrt(fm), 8.0);
        const double vm = std::min({(alpha_s / 10.0) * d / b0 + 0.19, 0.19 * (2.0 / beta_c + 1.0), 0.38}) *
                          lambda * s / concrete_material_factor;
        v = vm * mpa_to_ksi;
        if (dm > 300.0) v *= 1300.0 / (1000.0 + dm);  // size effect on deep slabs
        break;
    }
    case 7: v = std::min(1.0 / beta_c + 0.5, 1.0) * 0.25 * std::sqrt(fm) * mpa_to_ksi; break;
    case 8: {
        const double s = std::sqrt(fm);
        v = std::min(0.17 * (2.0 / beta_c + 1.0) * s, 0.34 * s) * mpa_to_ksi;
        break;
    }
    case 9: v = 0.33 * std::sqrt(fm) * mpa_to_ksi; break;
    case 10: {
        const double s = std::sqrt(fc * 0.0055152);  // sqrt of 0.8 f'c in MPa
        v = std::min(0.3 * (1.0 / beta_c + 0.5) * s, 0.3 * s) * mpa_to_ksi;
        break;
    }
    case 15: {
        const double s = std::sqrt(fm);
        v = std::min({(alpha_s * d / b0 + 2.0) / 12.0, (2.0 / beta_c + 1.0) / 6.0, 1.0 / 3.0}) * lambda * s *
            mpa_to_ksi;
        break;
    }
    default: return 0.0;  // no code
    }
    return sound_stress(v);
}

double one_way_shear_capacity(double strain_x, int32_t code, double fc, double /*extra_1*/, double /*extra_2*/,
                              double lambda, double bw, double h, double d, double as)
{
    if (bw <= 0.0 || d <= 0.0) return 0.0;
    as = std::max(as, 0.0);
    const double fm = fc * psi_to_mpa;
    double v = 0.0;
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 12:
    case 16: v = 2.0 * lambda * std::sqrt(fc) / 1000.0; break;
    case 4:
        v = bs8110_vc(clamp_range(100.0 * as / (bw * d), 0.15, 3.0), d * 25.4, fm) * mpa_to_ksi;
        break;
    case 5:
    case 13: v = ec2_vc(fm, as / (bw * d), d) * mpa_to_ksi; break;
    case 6:
    case 14: v = csa_one_way(strain_x, fm, lambda, h, d); break;
    case 7: v = is456_one_way(fm, bw, d, as); break;
    case 8: {
        const double b1 = std::max(1.1 * (1.6 - d * 25.4 / 1000.0), 1.1);
        v = b1 * std::pow(fm * as / (bw * d), 0.333) * mpa_to_ksi;
        break;
    }
    case 9: v = nzs_one_way(fm, bw, d, as); break;
    case 10: v = ntc_one_way(fm, bw, h, d, as); break;
    case 15: v = lambda * std::sqrt(fm) / 6.0 * mpa_to_ksi; break;
    default: return 0.0;  // no code
    }
    return sound_stress(v);
}

double bearing_strength(int32_t code, double fc, double a1, double confinement)
{
    switch (code) {
    case 4:
    case 5:
    case 13: return 0.4 * fc * a1 * confinement;
    case 6:
    case 14: return std::min(0.85 * fc * a1 * confinement, 1.7 * fc * a1) / concrete_material_factor;
    case 7:
    case 8: return 0.45 * fc * a1 * confinement;
    case 10: return 0.8 * fc * a1 * confinement;
    case 1:
    case 2:
    case 3:
    case 9:
    case 12:
    case 15:
    case 16: return 0.85 * fc * a1 * confinement;
    default: return 0.0;  // no code
    }
}
