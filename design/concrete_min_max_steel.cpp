#include "design/concrete_min_max_steel.h"

#include <algorithm>
#include <cmath>

#include "core/product_variant.h"
#include "design/concrete_code_factors.h"
#include "design/section_capacity.h"

int32_t floor_in_3d = 0;

namespace {

constexpr double mpa_per_psi_fc = 0.00689;
constexpr double mpa_per_psi_fy = 0.0068948;
constexpr double psi_per_mpa = 145.04;

struct steel_section {
    double d, bw, bf, hf, h, fy, fc, beta1;
    double fc_mpa, fy_mpa;
};

bool is_flanged(int32_t kind) { return kind == 252 || kind == 253; }

// The flange is in tension and counts in the minimum only for a floor member linked to a slab.
bool flange_in_tension(const void* element, int32_t side)
{
    if (!(product_variant == 0 || floor_in_3d) || !is_flanged(stress_block_kind) || side != 1)
        return false;
    if (element == nullptr)
        return false;
    const auto* slabs = static_cast<const int32_t*>(element);
    return !(slabs[0] == -1 && slabs[1] == -1);
}

double minimum_steel(int32_t code, const steel_section& s, bool flange_tension)
{
    const double bwd = s.bw * s.d;
    const double flange_bd = std::min(s.bf, 2.0 * s.bw) * s.d;
    double as = flange_tension ? 3.0 * std::sqrt(s.fc) * flange_bd / s.fy
                               : std::max(3.0 * std::sqrt(s.fc), 200.0) * bwd / s.fy;
    switch (code) {
    case 15:
        as = flange_tension ? std::sqrt(s.fc_mpa) / 4.0 * flange_bd / s.fy_mpa
                            : std::max(std::sqrt(s.fc_mpa) / 4.0, 1.4) * bwd / s.fy_mpa;
        break;
    case 4: as = (s.fy <= 36260.0 ? 0.0024 : 0.0013) * s.bw * s.h; break;
    case 5: as = std::max(0.6 * bwd / s.fy_mpa, 0.0015 * bwd); break;
    case 13: {
        const double fctm = 0.30 * std::pow(s.fc_mpa, 2.0 / 3.0) * psi_per_mpa;
        as = std::max(0.26 * fctm * bwd / s.fy, 0.0013 * bwd);
        break;
    }
    case 6:
    case 14: as = 0.2 * std::sqrt(s.fc_mpa) * s.bw * s.h / s.fy_mpa; break;
    case 7: as = 0.85 * bwd / s.fy_mpa; break;
    case 9: as = std::sqrt(s.fc_mpa) * bwd / (4.0 * s.fy_mpa); break;
    case 10: as = 0.22 * std::sqrt(s.fc_mpa) * bwd / s.fy_mpa; break;
    case 8: {
        // Ratio 0.22 (D/d)^2 f'cf/fsy of b d, with the flexural tensile strength f'cf = 0.6 sqrt(f'c).
        const double fcf = 0.6 * std::sqrt(s.fc_mpa);
        as = 0.22 * (s.h / s.d) * (s.h / s.d) * fcf / s.fy_mpa * bwd;
        break;
    }
    default: break;
    }
    return as;
}

// The maximum ratio of a rectangular section and the depth of its limiting compression block
// as a fraction of d; false for code 11 and unknown codes.
bool maximum_ratio(int32_t code, const steel_section& s, double* rho, double* block)
{
    const double aci_limit = 87000.0 / (87000.0 + s.fy);
    const double rho_b = 0.85 * s.beta1 * s.fc / s.fy * aci_limit;
    *block = s.beta1 * aci_limit;
    switch (code) {
    case 1: *rho = 0.75 * rho_b; return true;
    case 2:
    case 3:
    case 12:
    case 16: *rho = 0.7 * rho_b; return true;
    case 15:
        *rho = 0.85 * s.beta1 * s.fc / s.fy * 0.375;
        *block = s.beta1 * 0.375;
        return true;
    case 4: *rho = 0.211 * s.fc / s.fy; *block = 0.9 * 0.5; return true;
    case 5: *rho = 0.275 * 0.85 * s.fc / s.fy; *block = 0.8 * 0.45; return true;
    case 13: *rho = 0.275 * s.fc / s.fy; *block = 0.8 * 0.45; return true;
    case 6:
    case 14: {
        const double alpha1 = std::max(0.85 - 0.0015 * s.fc_mpa, 0.67);
        const double c = 700.0 / (700.0 + s.fy_mpa);
        *rho = alpha1 * s.beta1 * (s.fc / concrete_material_factor) / (s.fy / steel_material_factor) * c;
        *block = s.beta1 * c;
        return true;
    }
    case 7: {
        const double xu = 700.0 / (1100.0 + 0.87 * s.fy_mpa);
        *rho = 0.36 * s.fc / (0.87 * s.fy) * xu;
        *block = xu;
        return true;
    }
    case 8: {
        const double gamma = std::clamp(0.85 - 0.007 * (s.fc_mpa - 28.0), 0.65, 0.85);
        *rho = gamma * 0.68 * 0.85 * s.fc / s.fy * aci_limit;
        *block = gamma * aci_limit;
        return true;
    }
    case 9: {
        const double alpha1 = std::clamp(0.85 - 0.004 * (s.fc_mpa - 55.0), 0.75, 0.85);
        *rho = 0.75 * alpha1 * s.beta1 * s.fc / s.fy * aci_limit;
        return true;
    }
    case 10: {
        const double c = 600.0 / (600.0 + s.fy_mpa);
        *rho = 0.75 * 0.8 * 0.85 * s.beta1 * s.fc / s.fy * c;
        *block = s.beta1 * c;
        return true;
    }
    default: return false;
    }
}

// Area of the compression zone of depth a of a T- or L-section; the flange is at the top.
double compression_zone(const steel_section& s, double flange_width, double a, int32_t side)
{
    if (side != 1)
        return s.hf < a ? flange_width * s.hf + s.bw * (a - s.hf) : flange_width * a;
    const double web = s.h - s.hf;
    return web < a ? s.bw * web + flange_width * (a - web) : s.bw * a;
}

double flanged_maximum(int32_t code, const steel_section& s, double rho, double block, int32_t side)
{
    double flange_width = s.bf;
    if (code == 14 && side == 1)
        flange_width = std::min(flange_width, (stress_block_kind == 253 ? 2.5 : 1.5) * s.bw);
    const double a = block * s.d;
    if (a <= 0.0)
        return 0.0;
    // The rectangular ratio fixes the code's stress over the block; the zone's shape scales it.
    return rho * s.d / a * compression_zone(s, flange_width, a, side);
}

}  // namespace

void conc_as_min(int32_t, const void* element, double d, double bw, double bf, double hf, double h,
                 double fy, double fc, double beta1, double, double, double* as_min, double* as_max,
                 double* rho_min, double* rho_max, int32_t side)
{
    const steel_section s{d, bw, bf, hf, h, fy, fc, beta1, fc * mpa_per_psi_fc, fy * mpa_per_psi_fy};
    const int32_t code = selected_concrete_code();
    const double bwd = bw * d;
    *as_max = 0.0;
    *rho_max = 0.0;
    *as_min = 0.0;
    *rho_min = 0.0;
    // A section without depth, width or steel strength has no limits (and no divisions by zero).
    if (!(d > 0.0 && bw > 0.0 && fy > 0.0))
        return;
    *as_min = minimum_steel(code, s, flange_in_tension(element, side));
    *rho_min = *as_min / bwd;

    double rho = 0.0;
    double block = 0.0;
    if (!maximum_ratio(code, s, &rho, &block))
        return;
    *as_max = is_flanged(stress_block_kind) ? flanged_maximum(code, s, rho, block, side) : rho * bwd;
    *rho_max = *as_max / bwd;
}
