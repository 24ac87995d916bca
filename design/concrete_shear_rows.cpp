#include "design/concrete_shear_rows.h"

#include <algorithm>
#include <cmath>

#include "design/concrete_bar_layout.h"
#include "design/concrete_code_factors.h"
#include "design/concrete_shear_strength.h"
#include "units/unit_factors.h"

namespace {

constexpr double psi_to_mpa = 0.006894;
constexpr double in_to_mm = 25.4;
constexpr double csa_newton_to_lb = 0.22481;
constexpr double pi = 3.14159265358979323846;

double fm(const shear_row_section& x) { return x.fc * psi_to_mpa; }

// Concrete stress of the shared one-way kernel, in psi.
double kernel_stress(const shear_row_section& x)
{
    return 1000.0 * one_way_shear_capacity(x.ex, x.code, x.fc, 0.0, 0.0, x.lambda, x.w, x.depth, x.d, x.as);
}

double sbc_vc(const shear_row_section& x) { return shear_row_si_force(x, x.lambda * std::sqrt(fm(x)) / 6.0); }

double en_vc(const shear_row_section& x)
{
    const double fck = fm(x);
    const double k = std::min(1.0 + std::sqrt(200.0 / (x.d * in_to_mm)), 2.0);
    const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck);
    const double rho = std::min(x.as / (x.w * x.d), 0.02);
    const double v = (0.18 / concrete_material_factor) * k * std::cbrt(100.0 * rho * fck);
    return shear_row_si_force(x, std::max(v, vmin));
}

// EC 2-1992 VRd1; the member rule takes the exponent 0.6667 where the footing kernel takes 0.666.
double ec2_vrd1(const shear_row_section& x)
{
    const double tau = 0.035 * std::pow(fm(x), 0.6667);
    const double k = std::max(1.6 - x.d * 0.0254, 1.0);
    const double rho = std::min(x.as / (x.w * x.d), 0.02);
    return shear_row_si_force(x, tau * k * (1.2 + 40.0 * rho));
}

// AS 3600 Vuc (beta2 = beta3 = 1).
double as3600_vuc(const shear_row_section& x)
{
    const double beta1 = std::max(1.1 * (1.6 - x.d * in_to_mm / 1000.0), 1.1);
    return shear_row_si_force(x, beta1 * std::pow(std::max(x.as, 0.0) * fm(x) / (x.w * x.d), 0.333));
}

bool is_aci(int32_t code) { return code == 1 || code == 2 || code == 3 || code == 12 || code == 16; }

}  // namespace

double shear_row_si_force(const shear_row_section& x, double mpa, double newton_to_lb)
{
    return mpa * (x.w * in_to_mm) * (x.d * in_to_mm) * newton_to_lb;
}

double csa94_vc_basic(const shear_row_section& x)
{
    return shear_row_si_force(x, 0.2 * std::sqrt(fm(x)) / concrete_material_factor, csa_newton_to_lb);
}

double csa94_vc_size(const shear_row_section& x)
{
    const double f = std::max(260.0 / (1000.0 + x.d * in_to_mm), 0.1);
    return shear_row_si_force(x, f * std::sqrt(fm(x)) / concrete_material_factor, csa_newton_to_lb);
}

double csa04_shear_depth(const shear_row_section& x) { return std::max(0.9 * x.d, 0.72 * x.depth); }

double csa04_theta(double ex) { return (29.0 + 7000.0 * std::fabs(ex)) * pi / 180.0; }

double shear_row_vc(const shear_row_section& x)
{
    if (is_aci(x.code)) return 2.0 * x.lambda * std::sqrt(x.fc) * x.w * x.d;
    switch (x.code) {
    case 15: return sbc_vc(x);
    case 5: return ec2_vrd1(x);
    case 13: return en_vc(x);
    case 6: return csa94_vc_size(x);
    case 8: return as3600_vuc(x);
    case 14: return kernel_stress(x) * x.w * csa04_shear_depth(x);
    default: return kernel_stress(x) * x.w * x.d;
    }
}

double ec2_vrd2(const shear_row_section& x)
{
    const double fck = fm(x);
    const double nu = std::max(0.7 - fck / 200.0, 0.5);
    return shear_row_si_force(x, 0.45 * nu * fck / concrete_material_factor);
}

double en1992_vrd_max(const shear_row_section& x)
{
    const double fck = fm(x);
    const double nu = 0.6 * (1.0 - fck / 250.0);
    return shear_row_si_force(x, 0.5 * nu * fck * 0.9 / concrete_material_factor);
}

double round_spacing_down(double inches)
{
    double spacing = 0.0;
    if (section_dimension_factor > 0.0) round_bar_spacing(inches / section_dimension_factor + 0.002, &spacing);
    return spacing;
}

shear_steel_terms shear_steel_by_code(const shear_row_section& x, double v, double vc, double av, double fy,
                                      double s)
{
    const double phi = phi_factors[4];
    const double gs = steel_material_factor;
    const double avfy = av * fy;
    const double fyd = fy * x.d;
    const bool spaced = s > 0.0;
    shear_steel_terms t{0.0, 0.0};
    if (is_aci(x.code) || x.code == 15) {
        const double limit = x.code == 15 ? shear_row_si_force(x, 2.0 / 3.0 * std::sqrt(fm(x)))
                                          : 8.0 * std::sqrt(x.fc) * x.w * x.d;
        if (spaced) t.vs = std::min(avfy * x.d / s, limit);
        t.avs_req = (v - phi * vc) / (phi * fyd);
    } else if (x.code == 5 || x.code == 13) {
        if (spaced) t.vs = 0.9 * avfy * x.d / (s * gs);
        t.avs_req = (x.code == 5 ? v - vc : v) * gs / (0.9 * fyd);
    } else if (x.code == 14) {
        const double dv = csa04_shear_depth(x);
        const double theta = csa04_theta(x.ex);
        if (spaced) t.vs = avfy * dv / std::tan(theta) / (gs * s);
        t.avs_req = (v - vc) * gs * std::tan(theta) / (fy * dv);
    } else if (x.code == 4 || x.code == 6 || x.code == 7) {
        if (spaced) t.vs = avfy * x.d / (s * gs);
        t.avs_req = (v - vc) * gs / fyd;
    } else {  // AS 3600, NZS 3101, NTC-DF: phi on the steel as on the concrete
        if (spaced) t.vs = avfy * x.d / s;
        t.avs_req = (v - phi * vc) / (phi * fyd);
    }
    t.avs_req = std::max(t.avs_req, 0.0);
    return t;
}
