#include "design/concrete_code_factors.h"

#include <algorithm>
#include <cmath>

#include "core/product_variant.h"
#include "design/concrete_code.h"
#include "settings/global_params.h"


double phi_factors[5] = {0.9, 0.65, 0.75, 0.9, 0.75};
double phi_bearing = 0.65;
double concrete_material_factor = 1.0;
double steel_material_factor = 1.0;
double concrete_ultimate_strain = -0.003;
double concrete_peak_strain = -0.002;

double& concrete_gamma_c = concrete_material_factor;

namespace {

// A code's factor columns: phi_factors[0..4], then bearing.
struct phi_row {
    double phi[5];
    double bearing;
};

void set_phi(const phi_row& row)
{
    std::copy(row.phi, row.phi + 5, phi_factors);
    phi_bearing = row.bearing;
}

// The partial-factor codes: phi all 1, the safety lies in the material factors.
void set_partial_factors(double concrete, double steel)
{
    set_phi({{1.0, 1.0, 1.0, 1.0, 1.0}, 1.0});
    concrete_ultimate_strain = -0.0035;
    concrete_material_factor = concrete;
    steel_material_factor = steel;
}

bool modern_aci(int32_t code) { return code == 3 || code == 12 || code == 16; }

double interpolated_phi(int32_t code, double e)
{
    return modern_aci(code) ? 0.65 + (e - 0.002) * 83.333333 : 0.48 + 83.0 * e;
}

double clamp_range(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }

}  // namespace

int32_t selected_concrete_code()
{
    return product_variant == 3 ? global_params.fnd_concrete_code : concrete_code;
}

void set_concrete_code_factors()
{
    concrete_material_factor = 1.0;
    steel_material_factor = 1.0;
    concrete_ultimate_strain = -0.003;
    switch (selected_concrete_code()) {
    case 1: set_phi({{0.9, 0.7, 0.75, 0.9, 0.85}, 0.7}); break;
    case 2:
    case 3:
    case 12:
    case 15:
    case 16: set_phi({{0.9, 0.65, 0.75, 0.9, 0.75}, 0.65}); break;
    case 4: set_partial_factors(1.5, 1.05); break;
    case 5:
    case 7:
    case 13: set_partial_factors(1.5, 1.15); break;
    case 6: set_partial_factors(1.669, 1.176); break;
    case 14: set_partial_factors(1.538, 1.176); break;
    case 8: set_phi({{0.8, 0.6, 0.8, 0.8, 0.7}, 0.6}); break;
    case 9: set_phi({{0.85, 0.85, 0.85, 0.85, 0.75}, 0.65}); break;
    case 10: set_phi({{0.8, 0.8, 0.85, 0.9, 0.8}, 0.7}); break;
    default: break;  // no code: the previous factors stand
    }
}

void strength_reduction_factor(int32_t* unchanged, double strain, double* phi, int32_t mode)
{
    if (phi == nullptr) return;
    const int32_t code = selected_concrete_code();
    const double e = std::fabs(strain);
    double candidate;
    switch (mode) {
    case 1:
        *phi = e <= 0.002 ? 0.65 : e < 0.005 ? interpolated_phi(code, e) : 0.9;
        return;
    case 2:
        if (e < 0.004)
            *phi = std::max(interpolated_phi(code, e), 0.65);
        else
            *phi = e < 0.005 ? interpolated_phi(code, e) : 0.9;
        return;
    case 3:
        candidate = e <= 0.002 ? 0.65 : e < 0.005 ? interpolated_phi(code, e) : 0.9;
        break;
    case 4:
        if (e <= 0.004) return;
        candidate = e < 0.005 ? interpolated_phi(code, e) : 0.9;
        break;
    default: return;
    }
    if (std::fabs(candidate - *phi) < 0.01) {
        if (unchanged != nullptr) *unchanged = 0;
    } else {
        *phi = candidate;
    }
}

void stress_block_factors(int32_t code, double fc, double* beta1)
{
    if (beta1 == nullptr) return;
    const double fm = fc * 0.006894;  // MPa
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 12:
    case 16: *beta1 = clamp_range(0.85 - 0.05 * (fc - 4000.0) / 1000.0, 0.65, 0.85); break;
    case 4:
    case 7:
        *beta1 = 0.9;
        concrete_peak_strain = -2.4 * std::sqrt(std::fabs(fc * 0.00689 / concrete_material_factor)) / 10000.0;
        return;
    case 5:
    case 13: *beta1 = 0.8; break;
    case 6:
    case 14: *beta1 = std::max(0.97 - 0.0025 * fm, 0.67); break;
    case 8: *beta1 = clamp_range(0.85 - 0.007 * (fm - 28.0), 0.65, 0.85); break;
    case 9: *beta1 = clamp_range(0.85 - 0.008 * (fm - 30.0), 0.65, 0.85); break;
    case 10: {
        const double f = 0.8 * fm;
        *beta1 = f <= 28.0 ? 0.85 : clamp_range(1.05 - f / 140.0, 0.65, 0.85);
        break;
    }
    case 15:
        *beta1 = fm <= 30.0 ? 0.85 : clamp_range(0.85 - 0.05 * (fc - 4351.2) / 1015.0, 0.65, 0.85);
        break;
    default: return;  // no code
    }
    concrete_peak_strain = -0.002;
}
