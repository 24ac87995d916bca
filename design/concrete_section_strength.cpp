#include "design/concrete_section_strength.h"

#include <algorithm>
#include <cmath>

#include "design/concrete_code_factors.h"

namespace {

constexpr double psi_to_mpa = 0.006894;

bool aci_group(int32_t code)
{
    return code == 1 || code == 2 || code == 3 || code == 12 || code == 15 || code == 16;
}

// Net tensile strain at depth d for a compression depth c.
double strain_at_depth(double eu, double d, double c) { return eu * d / c - eu; }

}  // namespace

void steel_tensile_strain(int32_t code, double fc, double b, double h, double as, double fy, double d,
                          double* strain)
{
    if (strain == nullptr) return;
    *strain = 0.0;
    double beta1 = 0.85;
    stress_block_factors(code, fc, &beta1);  // refreshes the peak strain as well
    // No steel, no concrete or no depth: no meaningful neutral axis, so report no tension.
    if (fc <= 0.0 || b <= 0.0 || as <= 0.0 || fy <= 0.0 || d <= 0.0) return;
    const double eu = std::fabs(concrete_ultimate_strain);
    switch (code) {
    case 2:
    case 3:
    case 12:
    case 15:
    case 16: {
        const double c = as * fy / (0.85 * fc * b) / beta1;
        *strain = strain_at_depth(eu, d, c);
        return;
    }
    case 6:
    case 14: {
        const double fm = fc * psi_to_mpa;
        const double alpha1 = std::max(0.85 - 0.0015 * fm, 0.67);
        const double a = (as * fy * psi_to_mpa) / ((alpha1 * fm / concrete_material_factor) * steel_material_factor * b);
        const double c = a / beta1;
        if (c >= h / 2.0 || c >= d) return;
        const double mid = (h / 2.0 - c) * strain_at_depth(eu, d, c) / (d - c);
        *strain = std::min(std::max(mid, 0.0), 0.003);
        return;
    }
    default: return;
    }
}

void concrete_section_strength(double p, double fc, double fy, double ag, double ast, double* p_max,
                               double* p_0)
{
    if (p_max == nullptr || p_0 == nullptr) return;
    const int32_t code = selected_concrete_code();
    if (code < 1 || code > 16 || code == 11) return;
    const double gs = steel_material_factor;
    const double gc = concrete_material_factor;
    if (p <= 0.0) {
        const bool partial = code == 4 || code == 5 || code == 6 || code == 7 || code == 13 || code == 14;
        *p_max = 0.0;
        *p_0 = partial ? -fy * ast / gs : -fy * ast;
        return;
    }
    const double ac = ag - ast;
    switch (code) {
    case 4:
        *p_0 = fy * ast / gs + 0.67 * fc * ac / gc;
        *p_max = 0.85 * fy * ast / gs + 0.6 * fc * ac / gc;
        break;
    case 5:
    case 13:
        *p_0 = fy * ast / gs + 0.85 * fc * ac / gc;
        *p_max = 0.9 * fy * ast / gs + 0.765 * fc * ac / gc;
        break;
    case 6:
    case 14: {
        const double a1 = std::max(0.85 - 0.000010335 * fc, 0.67);
        *p_0 = ast * fy / gs + a1 * fc * ac / gc;
        *p_max = 0.8 * *p_0;
        break;
    }
    case 7:
        *p_0 = fy * ast / gs + 0.67 * fc * ac / gc;
        *p_max = 0.6 * fc * ac / gc + 0.77 * fy * ast / gs;
        break;
    case 8:
        *p_0 = ast * fy + 0.85 * fc * ac;
        *p_max = 0.75 * *p_0;
        break;
    case 9: {
        const double a1 = std::min(std::max(0.85 - 0.004 * (fc * 0.00689 - 55.0), 0.75), 0.85);
        *p_0 = a1 * fc * ac + fy * ast;
        *p_max = 0.85 * *p_0;
        break;
    }
    case 10:
        *p_0 = ast * fy + 0.68 * fc * ac;
        *p_max = 0.8 * *p_0;
        break;
    default:  // the ACI group
        *p_0 = ast * fy + 0.85 * fc * ac;
        *p_max = 0.8 * *p_0;
        break;
    }
}

double min_flexural_steel_ratio(double fy, double fc, double h, double d, int32_t with_sqrt_term)
{
    if (fy <= 0.0) return 0.0;
    const int32_t code = selected_concrete_code();
    const double root_mpa = std::sqrt(std::max(fc * 0.00689, 0.0));
    if (aci_group(code)) {
        const double root = std::sqrt(std::max(fc, 0.0));
        return with_sqrt_term == 1 && 3.0 * root > 200.0 ? 3.0 * root / fy : 200.0 / fy;
    }
    if (code == 10) return 0.22 * root_mpa / (fy * 0.0068948);
    if (code == 14 && d > 0.0) return 0.2 * root_mpa * h / (fy * 0.0068948) / d;
    return 0.0;
}

double min_reinforcement_ratio()
{
    switch (selected_concrete_code()) {
    case 1:
    case 2:
    case 3:
    case 10:
    case 12:
    case 15:
    case 16: return 0.0018;
    case 14: return 0.002;
    default: return 0.0;
    }
}
