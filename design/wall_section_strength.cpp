#include "design/wall_section_strength.h"

#include <algorithm>
#include <cmath>

#include "design/concrete_code_factors.h"

namespace {

constexpr double ultimate_strain = 0.003;
constexpr double steel_modulus = 29.0e6;  // psi

struct section_point {
    double P, M, strain;
};

// Forces at a neutral axis depth c from the compression face; bar depths from that face.
section_point forces_at(double c, double fy, double fc, double b, double h, double beta1, const std::vector<wall_bar>& bars,
                        const std::vector<double>& depth)
{
    const double a = std::min(beta1 * c, h);
    section_point s{0.85 * fc * a * b, 0.85 * fc * a * b * (h / 2 - a / 2), 0.0};
    double deepest = 0.0;
    for (size_t i = 0; i < bars.size(); ++i) {
        const double d = depth[i];
        double fs = std::clamp(steel_modulus * ultimate_strain * (c - d) / c, -fy, fy);
        if (d < a)
            fs -= 0.85 * fc;  // the bar displaces concrete of the block
        s.P += bars[i].area * fs;
        s.M += bars[i].area * fs * (h / 2 - d);
        deepest = std::max(deepest, d);
    }
    s.strain = ultimate_strain * (deepest - c) / c;
    return s;
}

}  // namespace

void wall_pm_capacity(double P, double M, double fy, double fc, double length, double thickness, double beta1,
                      const std::vector<wall_bar>& bars, double* pn, double* mn, double* strain)
{
    *pn = *mn = *strain = 0.0;
    const double h = thickness, b = length;
    if (h <= 0.0 || b <= 0.0 || fc <= 0.0)
        return;
    // Depths from the compression face of the moment's sense.
    std::vector<double> depth(bars.size());
    for (size_t i = 0; i < bars.size(); ++i)
        depth[i] = M >= 0.0 ? bars[i].depth : h - bars[i].depth;
    auto at = [&](double c) { return forces_at(c, fy, fc, b, h, beta1, bars, depth); };
    const double c_lo = 1e-6 * h, c_hi = 100.0 * h;
    // Pure bending: P rises with c.
    double lo = c_lo, hi = c_hi;
    for (int32_t k = 0; k < 200; ++k) {
        const double c = 0.5 * (lo + hi);
        (at(c).P > 0.0 ? hi : lo) = c;
    }
    const section_point bending = at(0.5 * (lo + hi));
    *mn = std::fabs(bending.M);
    if (P == 0.0) {
        *strain = bending.strain;
        return;
    }
    // The point of the interaction curve on the ray through (P, |M|): its angle falls as c grows.
    const double target = std::atan2(std::fabs(M), P);
    auto angle = [&](const section_point& s) { return std::atan2(std::max(s.M, 0.0), s.P); };
    lo = c_lo, hi = c_hi;
    section_point s = at(hi);
    if (angle(s) < target) {
        section_point t = at(lo);
        if (angle(t) > target) {
            for (int32_t k = 0; k < 200; ++k) {
                const double c = 0.5 * (lo + hi);
                (angle(at(c)) > target ? lo : hi) = c;
            }
            s = at(0.5 * (lo + hi));
        } else {
            s = t;
        }
    }
    *pn = s.P;
    *strain = s.strain;
}

double concrete_section_phi(int32_t code, double P, double strain)
{
    if (code == 3 || code == 12 || code == 16) {
        double phi = phi_factors[0];
        int32_t unchanged = 1;
        strength_reduction_factor(&unchanged, strain, &phi, 1);
        return std::clamp(phi, std::min(phi_factors[1], phi_factors[0]), std::max(phi_factors[1], phi_factors[0]));
    }
    return P >= 0.0 ? phi_factors[1] : phi_factors[0];
}

void drop_negligible_wall_forces(double* P, double* M, double fc, double gross_area, double thickness)
{
    if (std::fabs(*M) > 10.0 && std::fabs(*P) < 0.01 * fc * gross_area)
        *P = 0.0;
    if (std::fabs(*M) < 10.0)
        *M = 0.0;
    else if (*P != 0.0 && std::fabs(*M / *P) < 0.01 * thickness)
        *M = 0.0;
}
