#include "design/concrete_vc_by_code.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double to_mpa = 0.006894;
constexpr double mpa_to_psi = 145.04;
constexpr double mm2_per_in2 = 25.4 * 25.4;
constexpr double n_to_lb = 0.2248;

}  // namespace

double ntc_shear_stress(double rho, double fc_mpa)
{
    const double root = std::sqrt(0.8 * fc_mpa);
    // At and above 1.5 % of steel the stress no longer grows with rho.
    return rho < 0.015 ? 0.3 * (0.2 + 20.0 * rho) * root : 0.16 * root;
}

double ntc_size_factor(double h)
{
    if (h <= 27.56)
        return 1.0;
    return std::clamp(1.0 - 0.0004 * (25.4 * h - 700.0), 0.8, 1.0);
}

double grade_beam_vc(const beam_vc_inputs& in, bool* defined)
{
    *defined = true;
    const double fc = in.fc_psi * to_mpa;
    const double bd = in.b * in.d;
    const double rho = bd > 0.0 ? in.as / bd : 0.0;
    switch (in.code) {
    case 1:
    case 2:
    case 3:
    case 12:
    case 16:
        return 2.0 * in.lambda * std::sqrt(in.fc_psi) * bd;
    case 4: {
        const double p = std::clamp(100.0 * rho, 0.15, 3.0);
        const double r = std::max(std::pow(400.0 / (25.4 * in.d), 0.25), 1.0);
        double vc = 0.79 * std::pow(p, 0.3333) * r / 1.25;
        if (fc > 25.0)
            vc *= std::pow(0.04 * std::min(fc, 40.0), 0.3333);
        return vc * mpa_to_psi * bd;
    }
    case 5: {
        const double tau = 0.035 * std::pow(fc, 0.6667);
        const double k = std::max(1.6 - 0.0254 * in.d, 1.0);
        return tau * k * (1.2 + 40.0 * std::min(rho, 0.02)) * bd * mm2_per_in2 * n_to_lb;
    }
    case 6: {
        // 260 / (1000 + d) is the size effect of members deeper than 300 mm; it never exceeds 0.2.
        const double factor = std::max(std::min(260.0 / (1000.0 + 25.4 * in.d), 0.2), 0.1);
        return factor * std::sqrt(fc) * bd * mm2_per_in2 * 0.22481 / in.gamma_c;
    }
    case 7: {
        const double pt = std::clamp(100.0 * rho, 0.15, 3.0);
        const double beta = std::max(0.8 * fc / (6.89 * pt), 1.0);
        const double tau = 0.85 * std::sqrt(0.8 * fc) * (std::sqrt(1.0 + 5.0 * beta) - 1.0) / (6.0 * beta);
        return tau * mpa_to_psi * bd;
    }
    case 8: {
        const double beta1 = std::max(1.1 * (1.6 - 25.4 * in.d / 1000.0), 1.1);
        return beta1 * std::pow(fc * rho, 0.333) * mpa_to_psi * bd;
    }
    case 9: {
        const double root = std::sqrt(fc);
        const double vc = std::clamp((0.07 + 10.0 * rho) * root, 0.08 * root, 0.2 * root);
        return vc * mpa_to_psi * bd;
    }
    case 10:
        return ntc_shear_stress(rho, fc) * ntc_size_factor(in.h) * mpa_to_psi * bd;
    case 14: {
        const double s = std::min(std::sqrt(fc), 8.0);
        const double dv = std::max(0.9 * in.d, 0.72 * in.h);
        const double ag = fc > 70.0 ? 0.0 : 20.0;
        const double sze = std::max(35.0 * 25.4 * dv / (15.0 + ag), 0.85 * 25.4 * dv);
        const double beta = 0.4 / (1.0 + 1500.0 * in.strain_x) * 1300.0 / (1000.0 + sze);
        return beta * in.lambda * s / in.gamma_c * in.b * dv * mm2_per_in2 * n_to_lb;
    }
    case 15:
        return in.lambda * std::sqrt(fc) / 6.0 * bd * mm2_per_in2 * n_to_lb;
    default:
        *defined = false;
        return 0.0;
    }
}
