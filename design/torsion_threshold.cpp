#include "design/torsion_threshold.h"

#include <algorithm>
#include <cmath>

#include "analysis/frame_solution_state.h"
#include "analysis/frame_station_results.h"
#include "design/concrete_code.h"
#include "design/section_capacity.h"
#include "model/frame_tables.h"
#include "model/member_span_fields.h"
#include "results/combination_expansion.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"

namespace {

constexpr int32_t circular_section = 251;
constexpr int32_t code_aci_318_99 = 1;
// Overhang of one flange side: at most four flange thicknesses, the web's projection below the
// flange (h - t) and its effective width. A fixed cap would over-count shallow beams.
double side_overhang(double thickness, double width, double h)
{
    return std::max(0.0, std::min({4.0 * thickness, h - thickness, width}));
}

}  // namespace

void torsion_section(double b, double h, const member_span_record* parms, double* acp, double* pcp)
{
    if (stress_block_kind == circular_section) {
        *acp = 0.7853975 * b * b;
        *pcp = 3.14159 * b;
        return;
    }
    *acp = b * h;
    *pcp = 2.0 * (b + h);
    if (!parms || parms->flanged != 1)
        return;
    const double df = section_dimension_factor;
    const double t_left = parms->left_slab_thickness * df, t_right = parms->right_slab_thickness * df;
    const double ov_left = side_overhang(t_left, parms->overhangs_1[0] * df, h);
    const double ov_right = side_overhang(t_right, parms->overhangs_1[1] * df, h);
    const double a = *acp + ov_left * t_left + ov_right * t_right;
    const double p = *pcp + 2.0 * (ov_left + ov_right);
    if (p > 0.0 && a * a / p > *acp * *acp / *pcp) {
        *acp = a;
        *pcp = p;
    }
}

int32_t torsion_combination_counts(int32_t combination)
{
    if (!LC_data || combination < 0 || combination >= LC_count)
        return 0;
    const load_combination_record& lc = LC_data[combination];
    if (!lc.design_concrete || lc_has_moving_loads)
        return 0;
    // The solution kind stands for "results of a batch or envelope solution".
    const bool batch = solution_kind == solution_batch || solution_kind == solution_envelope;
    return (batch ? lc.solve : lc.solved) != 0;
}

int32_t torsion_exceeds_threshold(int32_t member, int32_t combination, double fc_psi, double b,
                                  double h, int32_t, double phi, double lambda,
                                  const member_span_record* parms)
{
    const int32_t code = concrete_code;
    if (code != 12 && code != 16)
        lambda = 1.0;
    double acp = 0.0, pcp = 0.0;
    torsion_section(b, h, parms, &acp, &pcp);
    if (member_result_stations < 2 || acp <= 0.0 || pcp <= 0.0 || fc_psi <= 0.0)
        return 0;
    const double root_fc = std::sqrt(fc_psi);
    const double base = phi * lambda * root_fc * acp * acp / pcp;
    const double force_factor = units_factors[factor_slot_forces] * 1000.0;
    const double moment_factor = units_factors[factor_slot_moments] * 1000.0;
    for (int32_t s = 1; s < member_result_stations; ++s) {
        const member_station_forces* f = station_forces_of(combination, member, s);
        if (!f)
            return 0;
        // Axial compression raises the threshold; a tension that leaves no root falls back to
        // the plain value, and ACI 318-99 has no axial term.
        const double F = 1.0 + f->axial * force_factor * 0.25 / acp / root_fc;
        const double threshold = (F > 0.0 && code != code_aci_318_99) ? base * std::sqrt(F) : base;
        if (threshold < std::fabs(f->torque) * moment_factor)
            return 1;
    }
    return 0;
}

int32_t torsion_check_needed(int32_t member, double fc_psi, double b, double h, int32_t spare,
                             double phi, double lambda, const member_span_record* parms)
{
    for (int32_t lc = 0; lc < LC_count; ++lc)
        if (torsion_combination_counts(lc) &&
            torsion_exceeds_threshold(member, lc, fc_psi, b, h, spare, phi, lambda, parms))
            return 1;
    return 0;
}
