#include "design/column_interaction.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/product_variant.h"
#include "core/text_fields.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/column_section_helpers.h"
#include "design/conc_design_records.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "design/section_integrators.h"
#include "model/design_rules.h"
#include "settings/global_params.h"

namespace {

constexpr int32_t phi_iteration_limit = 20;

bool phi_from_strain(int32_t code) { return code == 2 || code == 3 || code == 12 || code == 15 || code == 16; }
bool is_aci_family(int32_t code) { return code == 1 || phi_from_strain(code); }
bool material_factor_code(int32_t code)
{
    return (code >= 4 && code <= 7) || code == 13 || code == 14;
}

double phi_t() { return phi_factors[0]; }
double phi_c() { return phi_factors[1]; }
double phi_f() { return phi_factors[3]; }

struct capacity {
    double pcap = 0.0;
    double mcap = 0.0;
    double strain = 0.0;
    double na_y = -999.0;
    double na_z = -999.0;
    int32_t status = 0;
};

capacity capacity_at(const col_check_input& in, double p, double my, double mz)
{
    capacity c;
    col_capacity_at_load(p, my, mz, in.fy, in.fc, in.b, in.h, in.ec, in.beta1, in.bars, &c.na_y, &c.na_z, &c.mcap,
                         &c.pcap, &c.status, &c.strain);
    return c;
}

double bar_diameter(int32_t row) { return (row >= 0 && row < rebar_data_capacity) ? rebar_data[row].diameter : 0.0; }

double low_axial_phi(const col_check_input& in)
{
    double phi = phi_c();
    col_low_axial_phi(in.p, in.p, in.my, in.mz, in.fy, 1, in.h, in.b, in.ag, in.size, in.count, in.ec, in.fc,
                      in.beta1, *in.rule, in.bars, &phi);
    return phi;
}

// phi of a compression check: phi_c above 0.1 f'c Ag (of phi_c Pcap, or of P), else rising.
double compression_phi(const col_check_input& in, double axial)
{
    if (in.p < 0.0) return phi_t();
    return axial > 0.1 * in.fc * in.ag ? phi_c() : low_axial_phi(in);
}

void warn_phi(const col_check_input& in)
{
    if (conc_redesign_active != 0) return;
    char text[300];
    std::snprintf(text, sizeof text, "Member %s: Unable to Iterate Phi for a Given Rebar Strain.",
                  trim_copy(in.label != nullptr ? in.label : "", 2));
    add_warning_message(text);
}

double contour_sum(double my, double mz, double phi, double mnoy, double mnoz, double alpha)
{
    if (mnoy < 1e-8) mnoy = 1.0;
    if (mnoz < 1e-8) mnoz = 1.0;
    return std::pow(std::fabs(my) / phi / mnoy, alpha) + std::pow(std::fabs(mz) / phi / mnoz, alpha);
}

bool beyond_axial(const col_check_input& in, double p_required)
{
    return p_required >= 0.0 ? p_required > in.pmax : std::fabs(p_required) > std::fabs(in.p0);
}

double capped_unity(const col_check_input& in, double phi, double mnoy, double mnoz)
{
    const double demand = std::sqrt(in.p * in.p + in.my * in.my + in.mz * in.mz);
    return demand / std::sqrt(std::pow(phi * mnoy, 2) + std::pow(phi * in.p, 2) + std::pow(phi * mnoz, 2));
}

// BS 8110 and EC 2-1992, states 1 and 2.
void equivalent_uniaxial(const col_check_input& in, int32_t code, col_check_result* out)
{
    const double beta = col_equivalent_moment_beta(code, in.p / (in.b * in.h * in.fc));
    const double edge = bar_diameter(in.rule->shear_bar) + in.cover + bar_diameter(in.size) / 2.0;
    const double bp = in.b - edge;
    const double hp = in.h - edge;
    double myp = 0.0;
    double mzp = 0.0;
    if (std::fabs(in.my) < 1e-12 || hp / bp <= std::fabs(in.mz / in.my)) {
        mzp = std::max(std::fabs(in.mz) + beta * (hp / bp) * std::fabs(in.my), std::fabs(in.p) * std::min(0.05 * hp, 0.7877));
    } else {
        myp = std::max(std::fabs(in.my) + beta * (bp / hp) * std::fabs(in.mz), std::fabs(in.p) * std::min(0.05 * bp, 0.7877));
    }
    const double m = mzp != 0.0 ? mzp : myp;
    if (in.state == 1) {
        const capacity c = capacity_at(in, in.p, myp, mzp);
        const double mcap = c.pcap * std::fabs(m / in.p);
        out->unity = std::hypot(in.p, m) / std::hypot(c.pcap, mcap);
        out->phi = 1.0;
        out->pn = c.pcap;
        (mzp != 0.0 ? out->v : out->u) = mcap;
        out->status = c.status;
        out->na_y = c.na_y;
        out->na_z = c.na_z;
    } else {
        const capacity c = capacity_at(in, 0.0, myp, mzp);
        const double mcap = c.mcap <= 0.0 ? 1.0 : c.mcap;
        out->unity = std::fabs(m) / mcap;
        out->phi = phi_f();
        (mzp != 0.0 ? out->v : out->u) = mcap;
        out->status = c.status;
    }
}

// CSA and NTC-DF, states 1 and 2.
void reciprocal_load(const col_check_input& in, int32_t code, col_check_result* out)
{
    const bool csa = code != 10;
    const double gc = concrete_material_factor;
    const double gs = steel_material_factor;
    double p0 = 0.0;
    if (in.p >= 0.0) {
        const double alpha1 = std::max(0.85 - 0.000010335 * in.fc, 0.67);
        p0 = csa ? (in.ag - in.as) * alpha1 * in.fc / gc + in.as * in.fy / gs
                 : (in.ag - in.as) * 0.68 * in.fc + in.as * in.fy;
    } else {
        p0 = csa ? -in.as * in.fy / gs : -in.as * in.fy;
    }
    out->p0 = p0;
    if (in.state == 1) {
        const capacity cy = capacity_at(in, in.p, in.my, 0.0);
        const capacity cz = capacity_at(in, in.p, 0.0, in.mz);
        out->u = std::fabs(cy.pcap * in.my / in.p);
        out->v = std::fabs(cz.pcap * in.mz / in.p);
        out->status = cy.status != 0 ? cy.status : cz.status;
        if (csa) {
            out->pn = 1.0 / (1.0 / cy.pcap + 1.0 / cz.pcap - 1.0 / p0);
            out->unity = in.p / out->pn;
            out->phi = 1.0;
            return;
        }
        const double phi = in.p < 0.0 ? phi_t() : phi_c();
        out->phi = phi;
        out->pn = 1.0 / (1.0 / (phi * cy.pcap) + 1.0 / (phi * cz.pcap) - 1.0 / (phi * p0));
        if (out->pn / p0 < 0.1)
            out->unity = std::fabs(in.mz) / (phi * out->v) + std::fabs(in.my) / (phi * out->u);
        else
            out->unity = in.p / out->pn;
        return;
    }
    const capacity cy = capacity_at(in, 0.0, in.my, 0.0);
    const capacity cz = capacity_at(in, 0.0, 0.0, in.mz);
    out->u = cy.mcap;
    out->v = cz.mcap;
    out->status = cy.status != 0 ? cy.status : cz.status;
    out->unity = std::fabs(in.mz) / out->v + std::fabs(in.my) / out->u;
    out->phi = csa ? 1.0 : phi_c();
    if (!csa) out->unity /= phi_c();
}

// phi of AS 3600 about one axis from its balanced axial load.
double as3600_phi(const col_check_input& in, double my, double mz)
{
    if (in.p < 0.0) return phi_t();
    balanced_point_request = 1;
    const capacity c = capacity_at(in, 0.0, my, mz);
    balanced_point_request = 0;
    const double nub = c.pcap;
    if (in.p >= nub) return phi_c();
    return 0.6 + 0.2 * (1.0 - std::fabs(in.p / nub));
}

// IS 456, AS 3600 and BS EN 1992, states 1 and 2.
void code_exponent_contour(const col_check_input& in, int32_t code, col_check_result* out)
{
    capacity cy;
    capacity cz;
    if (in.state == 1) {
        cy = capacity_at(in, in.p, in.my, 0.0);
        cz = capacity_at(in, in.p, 0.0, in.mz);
        out->u = std::fabs(cy.pcap * in.my / in.p);
        out->v = std::fabs(cz.pcap * in.mz / in.p);
    } else {
        cy = capacity_at(in, 0.0, in.my, 0.0);
        cz = capacity_at(in, 0.0, 0.0, in.mz);
        out->u = cy.mcap;
        out->v = cz.mcap;
    }
    out->status = cy.status != 0 ? cy.status : cz.status;
    const double gc = concrete_material_factor;
    const double gs = steel_material_factor;
    const double tension = -in.as * in.fy / gs;
    double a = 1.0;
    double phi_y = 1.0;
    double phi_z = 1.0;
    if (code == 7) {
        const double puz = in.p >= 0.0 ? (in.ag - in.as) * 0.67 * in.fc / gc + in.as * in.fy / gs : tension;
        a = col_contour_exponent(7, in.p / puz, in.round);
    } else if (code == 13) {
        const double nrd = in.p >= 0.0 ? in.ag * in.fc / gc + in.as * in.fy / gs : tension;
        a = col_contour_exponent(13, in.p / nrd, in.round);
    } else {
        const double nuo = in.p >= 0.0 ? (in.ag - in.as) * 0.85 * in.fc + in.as * in.fy : -in.as * in.fy;
        if (in.state == 1) {
            phi_y = as3600_phi(in, in.my, 0.0);
            phi_z = as3600_phi(in, 0.0, in.mz);
            a = col_contour_exponent(8, in.p / nuo, in.round);
        } else {
            phi_y = phi_z = phi_f();
            a = 1.0;
        }
    }
    out->exponent = a;
    out->phi = code == 8 ? std::min(phi_y, phi_z) : 1.0;
    out->unity = std::pow(std::fabs(in.my) / (phi_y * out->u), a) + std::pow(std::fabs(in.mz) / (phi_z * out->v), a);
}

// The contour capacities at the required axial level, iterating phi where the code takes it
// from the strain. Returns the phi used.
double contour_with_phi(const col_check_input& in, double phi, int32_t code, double* mnoy, double* mnoz,
                        int32_t* status)
{
    for (int32_t counter = 0;; ++counter) {
        double strain = 0.0;
        col_biaxial_capacities(in.p0, in.pmax, in.p / phi, in.my / phi, in.mz / phi, in.size, in.count, in.b, in.h,
                               in.beta1, in.ec, in.fc, in.fy, *in.rule, in.bars, mnoy, mnoz, status, &strain);
        if (!phi_from_strain(code)) break;
        int32_t changed = 1;
        strength_reduction_factor(&changed, strain, &phi, 3);
        if (counter > phi_iteration_limit) {
            warn_phi(in);
            break;
        }
        if (changed == 0) break;
    }
    return phi;
}

// One uniaxial capacity at P = 0 with the phi iterations of the strain codes.
double flexure_with_phi(const col_check_input& in, int32_t code, double my, double mz, double* phi, int32_t* status)
{
    capacity c;
    for (int32_t counter = 0;; ++counter) {
        c = capacity_at(in, 0.0, my, mz);
        if (c.status != 0) *status = c.status;
        if (!phi_from_strain(code)) break;
        int32_t changed = 1;
        strength_reduction_factor(&changed, c.strain, phi, 3);
        if (counter > phi_iteration_limit) {
            warn_phi(in);
            break;
        }
        if (changed == 0) break;
    }
    return c.mcap;
}

void parme_contour(const col_check_input& in, col_check_result* out)
{
    const double alpha = parme_exponent(global_params.parme_beta);
    double mnoy = 0.0;
    double mnoz = 0.0;
    double phi = 0.0;
    if (in.state == 1) {
        phi = in.p < 0.0 ? phi_t() : phi_c();
        double strain = 0.0;
        col_biaxial_capacities(in.p0, in.pmax, in.p / phi, in.my / phi, in.mz / phi, in.size, in.count, in.b, in.h,
                               in.beta1, in.ec, in.fc, in.fy, *in.rule, in.bars, &mnoy, &mnoz, &out->status, &strain);
        if (in.final_check != 0 && beyond_axial(in, in.p / phi)) {
            out->capped = true;
            out->unity = capped_unity(in, phi, mnoy, mnoz);
        } else {
            out->unity = contour_sum(in.my, in.mz, phi, mnoy, mnoz, alpha);
        }
    } else {
        phi = phi_f();
        mnoy = capacity_at(in, 0.0, in.my, 0.0).mcap;
        mnoz = capacity_at(in, 0.0, 0.0, in.mz).mcap;
        out->unity = contour_sum(in.my, in.mz, phi, mnoy, mnoz, alpha);
        out->contour_used = true;
    }
    out->phi = phi;
    out->mnoy = mnoy;
    out->mnoz = mnoz;
}

void aci_biaxial(const col_check_input& in, int32_t code, col_check_result* out)
{
    if (global_params.biaxial_method == 2) {
        const capacity c = capacity_at(in, in.p, in.my, in.mz);
        if (c.status == 0) {
            double phi = compression_phi(in, phi_c() * c.pcap);
            const double pcap = in.p >= 0.0 ? std::min(c.pcap, in.pmax) : c.pcap;
            out->u = std::fabs(pcap * in.my / in.p);
            out->v = std::fabs(pcap * in.mz / in.p);
            if (phi_from_strain(code)) strength_reduction_factor(nullptr, c.strain, &phi, 1);
            out->phi = phi;
            out->pn = pcap;
            out->na_y = c.na_y;
            out->na_z = c.na_z;
            out->unity = std::sqrt(in.p * in.p + in.my * in.my + in.mz * in.mz) /
                         std::sqrt(std::pow(phi * pcap, 2) + std::pow(phi * out->u, 2) + std::pow(phi * out->v, 2));
            return;
        }
    }
    out->contour_used = true;
    double phi = in.p < 0.0 ? phi_t() : (in.p > 0.1 * in.fc * in.ag ? phi_c() : low_axial_phi(in));
    double mnoy = 0.0;
    double mnoz = 0.0;
    phi = contour_with_phi(in, phi, code, &mnoy, &mnoz, &out->status);
    out->phi = phi;
    out->mnoy = mnoy;
    out->mnoz = mnoz;
    out->pn = in.p / phi;
    if (in.final_check != 0 && beyond_axial(in, in.p / phi)) {
        out->capped = true;
        out->unity = capped_unity(in, phi, mnoy, mnoz);
        return;
    }
    out->unity = contour_sum(in.my, in.mz, phi, mnoy, mnoz, parme_exponent(global_params.parme_beta));
}

void aci_flexure_biaxial(const col_check_input& in, int32_t code, col_check_result* out)
{
    double phi = phi_f();
    const double mnoy = flexure_with_phi(in, code, in.my, 0.0, &phi, &out->status);
    const double mnoz = flexure_with_phi(in, code, 0.0, in.mz, &phi, &out->status);
    out->phi = phi;
    out->mnoy = mnoy;
    out->mnoz = mnoz;
    out->contour_used = true;
    out->unity = contour_sum(in.my, in.mz, phi, mnoy, mnoz, parme_exponent(global_params.parme_beta));
}

void one_moment(const col_check_input& in, int32_t code, col_check_result* out)
{
    const capacity c = capacity_at(in, 0.0, in.my, in.mz);
    double phi = phi_f();
    if (phi_from_strain(code)) strength_reduction_factor(nullptr, c.strain, &phi, 1);
    if (material_factor_code(code)) phi = 1.0;
    const double mcap = c.mcap <= 0.0 ? 1.0 : c.mcap;
    (in.state == 3 ? out->v : out->u) = mcap;
    out->phi = phi;
    out->status = c.status;
    out->na_y = c.na_y;
    out->na_z = c.na_z;
    out->unity = std::fabs(in.state == 3 ? in.mz : in.my) / (phi * mcap);
}

void axial_and_moment(const col_check_input& in, int32_t code, col_check_result* out)
{
    const capacity c = capacity_at(in, in.p, in.my, in.mz);
    double phi = 0.0;
    if (code == 10) {
        phi = in.p < 0.0 ? phi_t() : phi_c();
    } else {
        phi = compression_phi(in, phi_c() * c.pcap);
        if (phi_from_strain(code)) strength_reduction_factor(nullptr, c.strain, &phi, 1);
        if (material_factor_code(code)) phi = 1.0;
    }
    double pcap = c.pcap;
    if (in.p >= 0.0) pcap = std::min(pcap, in.pmax);
    if (in.final_check != 0 && in.p < 0.0 && std::fabs(pcap) > std::fabs(in.p0)) pcap = std::copysign(std::fabs(in.p0), pcap);
    if (code == 8) phi = in.state == 5 ? as3600_phi(in, 0.0, in.mz) : as3600_phi(in, in.my, 0.0);
    const double m = in.state == 5 ? in.mz : in.my;
    const double mcap = pcap * std::fabs(m / in.p);
    (in.state == 5 ? out->v : out->u) = std::fabs(mcap);
    out->phi = phi;
    out->pn = pcap;
    out->status = c.status;
    out->na_y = c.na_y;
    out->na_z = c.na_z;
    out->unity = std::hypot(in.p, m) / std::hypot(phi * pcap, phi * mcap);
}

void axial_only(const col_check_input& in, col_check_result* out)
{
    if (in.p >= 0.0) {
        out->phi = phi_c();
        out->pn = in.pmax;
        out->unity = in.p / (out->phi * in.pmax);
    } else {
        out->phi = phi_t();
        out->pn = in.p0;
        out->unity = in.p / (out->phi * in.p0);
    }
}

}  // namespace

int32_t col_load_state(double p, double my, double mz)
{
    const bool hp = p != 0.0;
    const bool hy = my != 0.0;
    const bool hz = mz != 0.0;
    if (hp && hz && hy) return 1;
    if (hz && hy) return 2;
    if (hz && !hp) return 3;
    if (hy && !hp) return 4;
    if (hp && hz) return 5;
    if (hp && hy) return 6;
    if (hp) return 7;
    return 8;
}

double col_equivalent_moment_beta(int32_t code, double n)
{
    if (code == 4) {
        n = std::clamp(n, 0.0, 0.6);
        return (0.6 - n) * 7.0 / 6.0 + 0.3;
    }
    if (n >= 0.75) return 0.3;
    if (n <= 0.0) return 1.0;
    return 1.0 - 0.93 * n;
}

double col_contour_exponent(int32_t code, double r, int32_t round)
{
    switch (code) {
    case 7:
        if (r > 0.8) return 2.0;
        if (r < 0.2) return 1.0;
        return (std::fabs(r) + 0.4) / 0.6;
    case 13:
        if (round != 0 || r > 1.0) return 2.0;
        if (r < 0.1) return 1.0;
        return 0.9259 * r * r + 0.0926 * std::fabs(r) + 0.9815;
    case 8: return std::clamp(0.7 + 1.7 * std::fabs(r) / 0.6, 1.0, 2.0);
    default: return 1.0;
    }
}

double parme_exponent(double beta) { return std::log(0.5) / std::log(beta); }

void col_interaction_check(const col_check_input& in, col_check_result* out)
{
    const int32_t code = concrete_code;
    const double previous_exponent = out->exponent;
    const double previous_unity = out->unity;
    *out = col_check_result{};
    out->exponent = previous_exponent;
    out->unity = previous_unity;
    out->phi = 1.0;
    out->p0 = in.p0;
    out->pn = 0.0;
    out->u = out->v = -1.0;
    out->mnoy = out->mnoz = -1.0;
    out->na_y = out->na_z = -999.0;
    if (code < 1 || code > 16 || code == 11 || in.state < 1 || in.state > 7) return;
    if (in.state == 7) {
        axial_only(in, out);
        return;
    }
    if (in.state == 3 || in.state == 4) {
        one_moment(in, code, out);
        return;
    }
    if (in.state == 5 || in.state == 6) {
        axial_and_moment(in, code, out);
        return;
    }
    switch (code) {
    case 4: case 5: equivalent_uniaxial(in, code, out); break;
    case 6: case 14: case 10: reciprocal_load(in, code, out); break;
    case 7: case 8: case 13: code_exponent_contour(in, code, out); break;
    case 9: parme_contour(in, out); break;
    default:
        if (!is_aci_family(code)) break;
        if (in.state == 1)
            aci_biaxial(in, code, out);
        else
            aci_flexure_biaxial(in, code, out);
        break;
    }
    if (out->capped || !out->contour_used) {
        out->mnoy = -1.0;
        out->mnoz = -1.0;
    }
}
