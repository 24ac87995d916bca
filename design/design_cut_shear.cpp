#include "design/design_cut_shear.h"

#include <algorithm>
#include <cmath>

#include "core/warning_log.h"
#include "design/beam_bar_lists.h"
#include "design/concrete_code_factors.h"
#include "design/concrete_vc_by_code.h"
#include "design/design_cut_flexure.h"
#include "model/material_tables.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"

namespace {

constexpr double to_mpa = 0.006894;
constexpr double mpa_to_psi = 145.04;
constexpr double lightweight_density = 6.655092592592593e-05;  // kip/in3, 115 pcf

}  // namespace

double slab_one_way_vc(int32_t code, double fc_psi, double lambda, double b, double d, double h, double as,
                       double mu, double vu, double* strain_x, bool* defined)
{
    *strain_x = 0.0;
    *defined = true;
    const double fc = fc_psi * to_mpa;
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 12:
    case 16:
        return 2.0 * lambda * std::sqrt(fc_psi) * b * d;
    case 15:
        return lambda * (1.0 / 6.0) * std::sqrt(fc) * mpa_to_psi * b * d;
    case 10: {
        const double rho = b * d > 0.0 ? as / (d * b) : 0.0;
        // The code's size factor is on the member depth h.
        return ntc_shear_stress(rho, fc) * ntc_size_factor(h) * mpa_to_psi * b * d;
    }
    case 14: {
        const double root = std::min(std::sqrt(fc), 8.0);
        const double dv = std::max(0.9 * d, 0.72 * h);
        if (as > 0.0)
            *strain_x = std::min((mu / dv + vu) / (2.0 * 29000000.0 * as), 0.003);
        const double sz = dv;
        double sze = fc > 70.0 ? 0.0 : 35.0 * sz * 25.4 / (15.0 + 20.0);
        sze = std::max(sze, 0.85 * sz * 25.4);
        const double beta = (0.4 / (1.0 + 1500.0 * *strain_x)) * (1300.0 / (1000.0 + sze));
        return beta * lambda * root / concrete_gamma_c * mpa_to_psi * b * dv;
    }
    default:
        *defined = false;
        return 0.0;
    }
}

void design_cut_shear(design_cut* cut)
{
    if (cut == nullptr)
        return;
    const double vu = 1000.0 * std::max(std::fabs(cut->force_envelope[2][0]), std::fabs(cut->force_envelope[2][1]));
    const double mu = 1000.0 * std::max(std::fabs(cut->force_envelope[4][0]), std::fabs(cut->force_envelope[4][1]));
    const double f = section_dimension_factor;
    const double h = cut->thickness * f, b = cut->width * f;
    if (h < slab_least_section || b < slab_least_section)
        return;
    double as = 0.0;
    for (const double a : {cut->top.as, cut->bottom.as})
        if (a > 0.0 && (as == 0.0 || a < as))
            as = a;
    as *= f * f;
    const int32_t code = selected_concrete_code();
    double lambda = 1.0, fc_psi = 0.0;
    if (mat_conc_data != nullptr && cut->material >= 0 && cut->material < mat_conc_count) {
        const concrete_material& m = mat_conc_data[cut->material];
        fc_psi = m.fc * strength_unit_factor * 1000.0;
        if (m.weight_density * density_unit_factor <= lightweight_density)
            lambda = 0.75;
        if (code == 12 || code == 14 || code == 16)
            lambda = m.lambda;
    }
    const design_rule_record& rule = slab_design_rule(cut->design_rule);
    const int32_t saved = slab_strip_design;
    slab_strip_design = 1;
    double d_top = h, d_bottom = h;
    bar_layer_effective_depth(&rule, h, &d_top, slab_top_bar(rule), 1);
    bar_layer_effective_depth(&rule, h, &d_bottom, slab_bottom_bar(rule), -1);
    slab_strip_design = saved;
    const double d = slab_rebar_option(rule) == slab_rebar_mid_depth ? h / 2.0 : std::min(d_top, d_bottom);
    double strain_x = 0.0;
    bool defined = true;
    const double vc = slab_one_way_vc(code, fc_psi, lambda, b, d, h, as, mu, vu, &strain_x, &defined);
    const double force_unit = 1000.0 * unit_factor_or_one(factor_slot_forces);
    if (!defined) {
        // One force unit in place of a strength would give a ratio without meaning.
        add_warning_message("Design cuts: the selected concrete code has no one-way shear rule for slabs. "
                            "No shear check made.");
        cut->shear_ratio = 0.0;
        cut->vu = vu / force_unit;
        cut->vc = 0.0;
        cut->strain_x = 0.0;
        return;
    }
    if (std::fabs(vc) > 0.0)
        cut->shear_ratio = vu / (phi_factors[4] * vc);
    cut->vu = vu / force_unit;
    cut->vc = vc / force_unit;
    cut->strain_x = strain_x;
}
