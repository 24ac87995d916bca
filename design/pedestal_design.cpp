#include "design/pedestal_design.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "analysis/fnd_plan_outlines.h"
#include "core/error_state.h"
#include "core/progress.h"
#include "design/bar_size_table.h"
#include "model/pile_cap_geometry.h"
#include "design/concrete_code_factors.h"
#include "design/concrete_grade_tables.h"
#include "design/design_cut_flexure.h"
#include "design/footing_design.h"
#include "design/footing_work_record.h"
#include "design/pedestal_bars.h"
#include "design/pedestal_envelope.h"
#include "design/pedestal_punching.h"
#include "design/pedestal_reinforcement.h"
#include "design/pedestal_ties.h"
#include "design/punching_capacity.h"
#include "design/punching_perimeters.h"
#include "design/punching_records.h"
#include "design/section_capacity.h"
#include "sections/shape_props.h"
#include "model/design_rules.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/material_tables.h"
#include "model/result_records.h"
#include "results/combination_factors.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"

namespace {

// The footing pedestal design's input for a pedestal b x h of `height`, with the bars, ties and
// cover of `rule` (cover in section-dimension units times dim).
void set_pedestal_design_input(double b, double h, double height, const design_rule_record& rule, double dim, double fc,
                               double Ec, double fy)
{
    pedestal_design_input = {};
    pedestal_design_input.b = b;
    pedestal_design_input.h = h;
    pedestal_design_input.height = height;
    pedestal_design_input.cover = rule.rebar_value_c * dim;
    pedestal_design_input.fc = fc;
    pedestal_design_input.Ec = Ec;
    pedestal_design_input.fy = fy;
    pedestal_design_input.bar_size = rule.rebar_ints[5];
    pedestal_design_input.tie_size = rule.rebar_ints[6];
}

constexpr double pi = 3.14159265358979323846;
constexpr double light_density = 6.655092592592593e-05;  // kip/in^3, 115 pcf
constexpr double mpa_per_ksi = 6.8948;
constexpr int32_t cancel_error = 2062;



// The rule a punching block names: a strip's rule, -2 the default rule, -1 the first rule.
const design_rule_record& block_rule(int32_t rule)
{
    if (rule >= 0)
        return slab_design_rule(rule);
    if (rule == -1 && member_design_rule_count > 0)
        return redesign_data[0];
    return slab_design_rule(-1);
}

bool over_a_slab(int32_t point)
{
    return find_plan_item_at(plan_item_slab, fnd_points[point - 1].z, fnd_points[point - 1].x, plan_filter_all) > 0;
}

struct point_shears {
    double Pv = 0.0, Vx = 0.0, Vz = 0.0;
    double Mx = 0.0, Mz = 0.0;  // the point's moment loads about X and Z
};

// The longitudinal bars the footing pedestal design left in its work record.
void copy_bar_design(const footing_solution& work, double dim, pedestal_design_envelope& e)
{
    e.unity = work.pedestal_unity;
    e.governing = work.pedestal_governing_comb;
    e.section = work.pedestal_section;
    e.bar_count = work.pedestal_bar_count;
    e.bar_size = pedestal_design_input.bar_size;
    e.steel_area = work.pedestal_bar_count * bar_area_times(pedestal_design_input.bar_size, 1) / (dim * dim);
    e.phi = work.pedestal_phi;
    e.pu = work.pedestal_pu;
    e.pn = work.pedestal_pn;
    e.mux = work.pedestal_mux;
    e.muz = work.pedestal_muz;
    e.mnx = work.pedestal_mnx;
    e.mnz = work.pedestal_mnz;
    e.mnox = work.pedestal_mnox;
    e.mnoz = work.pedestal_mnoz;
}

void design_ties(footing_solution* work, const pedestal_shear_values& input, pedestal_design_envelope& e)
{
    pedestal_shear_input = input;
    pedestal_shear_design(work);
    // The spacing the tie design chose (none: 0); the bar design's own value is stale here.
    work->pedestal_tie_spacing = work->tie_spacing > 0.0 ? work->tie_spacing : 0.0;
    e.tie_spacing = work->pedestal_tie_spacing;
    e.shear_unity = work->pedestal_shear_uc;
    e.vc[0] = work->pedestal_vc_x;
    e.vs[0] = work->pedestal_vs_x;
    e.vn[0] = work->pedestal_vn_x;
    e.vu[0] = work->pedestal_vu_x;
    e.vc[1] = work->pedestal_vc_z;
    e.vs[1] = work->pedestal_vs_z;
    e.vn[1] = work->pedestal_vn_z;
    e.vu[1] = work->pedestal_vu_z;
}

point_shears loads_at_point(int32_t point, const double* factors)
{
    point_shears s;
    for (int32_t k = 0; k < fnd_point_load_count; ++k) {
        const fnd_point_load& l = fnd_point_loads[k];
        if (l.point != point || l.category < 0 || l.category >= fnd_load_category_count)
            continue;
        const double v = factors[l.category] * l.magnitude;
        if (l.direction == 'Y')
            s.Pv += v;
        else if (l.direction == 'X')
            s.Vx += v;
        else if (l.direction == 'Z')
            s.Vz += v;
        else if (l.direction == 'x')
            s.Mx += v;
        else if (l.direction == 'z')
            s.Mz += v;
    }
    return s;
}

}  // namespace

double pedestal_lambda(int32_t material)
{
    if (material < 0 || material >= mat_conc_count)
        return 1.0;
    const int32_t code = global_params.fnd_concrete_code;
    if (code == 12 || code == 14 || code == 16)
        return mat_conc_data[material].lambda;
    return mat_conc_data[material].weight_density * density_unit_factor <= light_density ? 0.75 : 1.0;
}

double pedestal_shear_strain(double V, double M, double N, double dv, double As)
{
    const double numerator = (dv > 0.0 ? std::fabs(M) / dv : 0.0) + std::fabs(V) - 0.5 * N;
    if (numerator <= 0.0)
        return 0.0;
    return As > 0.0 ? std::min(numerator / (2.0 * 29000.0 * As), 0.003) : 0.003;
}

namespace {

// What the CSA strains of a pedestal's shear need of its section, sides a and b: the shear
// depth across each side and the tension half of the bars (section units).
struct strain_section {
    double dv_a, dv_b, As;
};

strain_section pedestal_strain_section(const design_rule_record& rule, double a, double b, double steel_area,
                                       double dim)
{
    const double cover = std::min(rule.rebar_value_c * dim, std::min(a, b) / 4);
    const double inset = pedestal_bar_diameter(rule.rebar_ints[6]) + cover + pedestal_bar_diameter(rule.rebar_ints[5]) / 2;
    return {pedestal_shear_depth(a - inset, a), pedestal_shear_depth(b - inset, b), steel_area * dim * dim / 2};
}

}  // namespace

double dowel_compression_length(int32_t code, double fy, double fc, double db, double lambda, double other)
{
    const double root = std::sqrt(std::max(1000.0 * fc, 0.0));
    switch (code) {
    case 1: case 2: case 3: case 10:
        return root > 0.0 ? std::max(20.0 * fy * db / root, 0.3 * fy * db) : 0.3 * fy * db;
    case 12: case 16:
        return root > 0.0 && lambda > 0.0 ? std::max(20.0 * fy * db / (root * lambda), 0.3 * fy * db) : 0.3 * fy * db;
    case 7: {
        double tau = 0.0;
        bond_stress_by_grade(mpa_per_ksi * fc, &tau);
        const double denom = steel_material_factor * 4.0 * 1.25 * tau;
        return denom > 0.0 ? fy * mpa_per_ksi * db / denom : other;
    }
    case 6: case 14: case 15: {
        const double fy_mpa = mpa_per_ksi * fy, fc_mpa = mpa_per_ksi * fc, db_mm = 25.4 * db;
        const double floor_term = (code == 15 ? 0.043 : 0.044) * fy_mpa * db_mm;
        const double main = fc_mpa > 0.0 ? 0.24 * fy_mpa * db_mm / std::sqrt(fc_mpa) : 0.0;
        return std::max(main, floor_term) / 25.4;
    }
    default:
        return other;
    }
}

double pedestal_modulus_fallback(int32_t code, double w, double fc, double given)
{
    const double root_psi = std::sqrt(std::max(1000.0 * fc, 0.0));
    const double root_mpa = std::sqrt(std::max(mpa_per_ksi * fc, 0.0));
    switch (code) {
    case 1: case 2: case 3: case 12: case 16:
        return (w >= 90.0 && w <= 155.0 ? 33.0 * std::pow(w, 1.5) : 57000.0) * root_psi / 1000.0;
    case 7:
        return concrete_material_factor > 0.0
                   ? std::sqrt(mpa_per_ksi * fc / concrete_material_factor) * 797720.0 / 1000.0
                   : given;
    case 10:
        return root_mpa * (w >= 118.6113 && w <= 137.3394 ? 362600.0 : 638176.0) / 1000.0;
    case 14:
        return root_mpa * 652680.0 / 1000.0;
    case 15:
        return w >= 93.6405 && w <= 156.0675 ? 0.043 * std::pow(16.019 * w, 1.5) * root_mpa * 145.04 / 1000.0
                                             : root_mpa * 681688.0 / 1000.0;
    default:
        return given;
    }
}

void design_pedestals()
{
    const double dim = unit_factor_or_one(factor_slot_dimensions);
    const double force = unit_factor_or_one(factor_slot_forces), moment = unit_factor_or_one(factor_slot_moments);
    const int32_t code = global_params.fnd_concrete_code;
    for (int32_t i = 0; i < fnd_pedestal_count && i < static_cast<int32_t>(fnd_pedestal_results.size()); ++i) {
        punching_block& b = fnd_pedestal_results[static_cast<size_t>(i)].block;
        b.d = slab_punching_depth(fnd_pedestals[i].point, &b.slab, &b.rule, 1);
    }
    auto work = std::make_unique<footing_solution>();
    init_footing_result(work.get());
    for (int32_t i = 0; i < fnd_pedestal_count && i < static_cast<int32_t>(fnd_pedestal_results.size()); ++i) {
        pedestal_result& r = fnd_pedestal_results[static_cast<size_t>(i)];
        const fnd_pedestal& ped = fnd_pedestals[i];
        const double H = ped.height * dim;
        // Over no slab there is no slab to design against: the punching check reports it.
        if (H < 1e-8 || ped.point < 1 || ped.point > fnd_point_count || !over_a_slab(ped.point))
            continue;
        double D, W;
        int32_t shape;
        pedestal_size(i, &D, &W, &shape);
        if (shape == shape_concrete_round)
            D = W = D * 4.0 / pi;  // the section design takes the diameter
        const int32_t m = ped.material;
        const concrete_material* mat = m >= 0 && m < mat_conc_count ? &mat_conc_data[m] : nullptr;
        const double fc = mat ? mat->fc * modulus_unit_factor : 0.0;
        const double density = mat ? mat->weight_density * density_unit_factor : 0.0;
        const double fy = mat ? mat->fy_flexure * modulus_unit_factor : 0.0;
        double Ec = mat ? mat->elastic_modulus * modulus_unit_factor : 0.0;
        if (Ec <= 0.0)
            Ec = pedestal_modulus_fallback(code, density * 1000.0 * 1728.0, fc, Ec);
        const double lambda = pedestal_lambda(m);
        const design_rule_record& rule = slab_design_rule(ped.design_rule);
        const double weight = W * D * H * density;
        set_pedestal_design_input(W, D, H, rule, dim, fc, Ec, fy);
        stress_block_kind = shape == shape_concrete_round ? circular_pedestal_kind : shape_concrete_rectangle;
        int32_t n = 0;
        double xs[16], zs[16];
        pedestal_corners(i, &n, zs, xs, 0);
        double c = 1.0, s = 0.0;
        if (std::fabs(ped.angle) > 0.01)
            c = std::cos(ped.angle * pi / 180.0), s = std::sin(ped.angle * pi / 180.0);
        point_shears max_x, max_z;
        bool designed = false;
        pedestal_first_combination = 1;
        for (int32_t k = 0; k < fnd_LC_count && k < footing_combination_capacity; ++k) {
            const fnd_load_combination& lc = fnd_LC_data[k];
            if (!lc.solve || lc.service == 1)
                continue;
            double factors[fnd_load_category_count] = {};
            fnd_combination_factors(k, factors);
            const point_shears at = loads_at_point(ped.point, factors);
            if (at.Vx * at.Vx > max_x.Vx * max_x.Vx)
                max_x = at;
            if (at.Vz * at.Vz > max_z.Vz * max_z.Vz)
                max_z = at;
            designed = true;
            double P, MX, MZ, qsw;
            pedestal_footprint_loads(k, i, xs, zs, n, &P, &MX, &MZ, &qsw, 2);
            pedestal_design_input.top_p = P / force;
            pedestal_design_input.top_m1 = (c * MX + s * MZ) / moment;
            pedestal_design_input.top_m2 = (-s * MX + c * MZ) / moment;
            pedestal_footprint_loads(k, i, xs, zs, n, &P, &MX, &MZ, &qsw, 3);
            pedestal_design_input.base_p = (factors[0] * weight + P) / force;
            pedestal_design_input.base_m1 = (c * MX + s * MZ) / moment;
            pedestal_design_input.base_m2 = (-s * MX + c * MZ) / moment;
            pedestal_reinforcement(work.get(), k, code);
            footing_rebar_check(work.get(), k);
            pedestal_first_combination = 0;
        }
        if (designed) {
            r.designed = 1;
            copy_bar_design(*work, dim, r.envelope);
            r.design_values[0] = work->pedestal_min_steel;
        }
        // Dowels developed in compression into the slab under the pedestal.
        const design_rule_record& slab_rule = block_rule(r.block.slab >= 1 ? r.block.rule : -1);
        const int32_t slab = r.block.slab;
        const double thickness = slab >= 1 && slab <= fnd_slab_count ? fnd_slabs[slab - 1].thickness * dim : 0.0;
        const double embedment = thickness - slab_rule.cover_bottom * dim - 2.0 * pedestal_bar_diameter(slab_bottom_bar(slab_rule)) -
                                 pedestal_bar_diameter(slab_rule.rebar_ints[5]);
        const double ldc = dowel_compression_length(code, fy, fc, pedestal_bar_diameter(rule.rebar_ints[5]), lambda, r.design_values[1] * dim);
        r.design_values[1] = ldc / dim;
        r.design_values[2] = embedment / dim;
        free_footing_work_lists();
        if (designed) {
            design_ties(work.get(), {max_x.Vx, max_x.Pv, max_z.Vz, max_z.Pv, D, W, H, rule.rebar_value_c * dim, fc, fy, lambda,
                                     rule.rebar_ints[6]},
                        r.envelope);
            // CSA: the longitudinal strains for shear, from the tension half of the bars.
            if (code == 6 || code == 14) {
                const strain_section section = pedestal_strain_section(rule, D, W, r.envelope.steel_area, dim);
                const double dv_D = section.dv_a, dv_W = section.dv_b, As = section.As;
                double strain_x = 0.0, strain_z = 0.0;
                for (int32_t k = 0; k < fnd_LC_count && k < footing_combination_capacity; ++k) {
                    if (!fnd_LC_data[k].solve || fnd_LC_data[k].service == 1)
                        continue;
                    double factors[fnd_load_category_count] = {};
                    fnd_combination_factors(k, factors);
                    const point_shears at = loads_at_point(ped.point, factors);
                    const double Vx = at.Vx * force, Vz = at.Vz * force;
                    double P, MX, MZ, qsw;
                    pedestal_footprint_loads(k, i, xs, zs, n, &P, &MX, &MZ, &qsw, 2);
                    const double top_z = pedestal_shear_strain(Vz, c * MX + s * MZ, P, dv_W, As);
                    const double top_x = pedestal_shear_strain(Vx, -s * MX + c * MZ, P, dv_D, As);
                    pedestal_footprint_loads(k, i, xs, zs, n, &P, &MX, &MZ, &qsw, 3);
                    const double base_p = factors[0] * weight + P;
                    const double base_x = pedestal_shear_strain(Vx, -s * MX + c * MZ, base_p, dv_D, As);
                    const double base_z = pedestal_shear_strain(Vz, c * MX + s * MZ, base_p, dv_W, As);
                    strain_x = std::max({strain_x, top_x, base_x});
                    strain_z = std::max({strain_z, top_z, base_z});
                }
                r.envelope.strain_x = strain_x;
                r.envelope.strain_z = strain_z;
            }
        }
    }
}

void pile_cap_design_check()
{
    const std::vector<int32_t> rows = pile_cap_support_rows();
    progress().set_text(progress_line::step, "Perform Pile Cap Design Check..");
    progress().begin_stage(static_cast<int32_t>(rows.size()));
    const double dim = unit_factor_or_one(factor_slot_dimensions);
    const double force = unit_factor_or_one(factor_slot_forces), moment = unit_factor_or_one(factor_slot_moments);
    const int32_t code = global_params.fnd_concrete_code;
    auto work = std::make_unique<footing_solution>();
    init_footing_result(work.get());
    for (size_t k = 0; k < rows.size() && k < pile_cap_results.size(); ++k) {
        progress().step();
        if (progress().cancelled()) {
            error_id = cancel_error;
            break;
        }
        const fnd_point_support& s = fnd_point_supports[rows[k]];
        const int32_t def = pile_cap_definition_row(s);
        if (def < 0)
            continue;
        const pile_cap_def& cd = fnd_pilecap_defs[def];
        const double hp = cd.ped_height * dim, bx = cd.ped_x * dim, bz = cd.ped_z * dim;
        if (hp < 1e-8)
            continue;
        pile_cap_record& cap = pile_cap_results[k];
        cap.definition = def;
        const int32_t m = cd.material;
        const concrete_material* mat = m >= 0 && m < mat_conc_count ? &mat_conc_data[m] : nullptr;
        const double fc = mat ? mat->fc * modulus_unit_factor : 0.0;
        const double gamma = mat ? mat->weight_density * density_unit_factor : 0.0;
        const double fy = mat ? mat->fy_flexure * modulus_unit_factor : 0.0;
        double Ec = mat ? mat->elastic_modulus * modulus_unit_factor : 0.0;
        if (Ec <= 0.0)
            Ec = pedestal_modulus_fallback(code, gamma * 1000.0 * 1728.0, fc, Ec);
        const design_rule_record& rule = slab_design_rule(cd.design_rule);
        set_pedestal_design_input(bx, bz, hp, rule, dim, fc, Ec, fy);
        stress_block_kind = shape_concrete_rectangle;
        const double Wp = bx * bz * hp * gamma;
        double ax[3], ay[3], az[3];
        support_local_axes(rows[k], ax, ay, az);
        point_shears max_x, max_z;
        int32_t comb_x = -1, comb_z = -1;
        bool designed = false;
        pedestal_first_combination = 1;
        for (int32_t c = 0; c < fnd_LC_count && c < footing_combination_capacity; ++c) {
            if (!fnd_LC_data[c].solve || fnd_LC_data[c].service == 1)
                continue;
            double factors[fnd_load_category_count] = {};
            fnd_combination_factors(c, factors);
            const point_shears at = loads_at_point(s.point, factors);
            if (at.Vx * at.Vx > max_x.Vx * max_x.Vx)
                max_x = at, comb_x = c + 1;
            if (at.Vz * at.Vz > max_z.Vz * max_z.Vz)
                max_z = at, comb_z = c + 1;
            // Moments at the top from the point's moment loads; at the base the shears act over hp.
            const double Mx = at.Mx, Mz = at.Mz;
            const double dMx = hp * at.Vz * force / moment, dMz = -hp * at.Vx * force / moment;
            pedestal_design_input.top_p = at.Pv;
            pedestal_design_input.top_m1 = ax[0] * Mx + ax[2] * Mz;
            pedestal_design_input.top_m2 = az[0] * Mx + az[2] * Mz;
            pedestal_design_input.base_p = at.Pv + factors[0] * Wp / force;
            pedestal_design_input.base_m1 = ax[0] * (Mx + dMx) + ax[2] * (Mz + dMz);
            pedestal_design_input.base_m2 = az[0] * (Mx + dMx) + az[2] * (Mz + dMz);
            pedestal_reinforcement(work.get(), c, code);
            footing_rebar_check(work.get(), c);
            pedestal_first_combination = 0;
            designed = true;
        }
        if (!designed)
            continue;
        cap.pedestal_designed = 1;
        copy_bar_design(*work, dim, cap.pedestal);
        free_footing_work_lists();
        design_ties(work.get(), {max_x.Vx, max_x.Pv, max_z.Vz, max_z.Pv, bx, bz, hp, rule.rebar_value_c * dim, fc, fy,
                                 pedestal_lambda(m), rule.rebar_ints[6]},
                    cap.pedestal);
        cap.pedestal_shear_comb = work->pedestal_shear_direction == pedestal_shear_z_governs ? comb_z : comb_x;
        // CSA: the longitudinal strains for shear, from the tension half of the bars; at the top
        // without and at the base with the shears' lever over the pedestal height.
        if (code == 6 || code == 14) {
            const strain_section section = pedestal_strain_section(rule, bx, bz, cap.pedestal.steel_area, dim);
            const double dv_x = section.dv_a, dv_z = section.dv_b, As = section.As;
            double strain_x = 0.0, strain_z = 0.0;
            for (int32_t c = 0; c < fnd_LC_count && c < footing_combination_capacity; ++c) {
                if (!fnd_LC_data[c].solve || fnd_LC_data[c].service == 1)
                    continue;
                double factors[fnd_load_category_count] = {};
                fnd_combination_factors(c, factors);
                const point_shears at = loads_at_point(s.point, factors);
                const double Mx = at.Mx, Mz = at.Mz;
                const double dMx = hp * at.Vz * force / moment, dMz = -hp * at.Vx * force / moment;
                const double Vx = at.Vx * force, Vz = at.Vz * force, N = at.Pv * force;
                const double N_base = N + factors[0] * Wp;
                for (int32_t end = 0; end < 2; ++end) {
                    const double mx = Mx + (end ? dMx : 0.0), mz = Mz + (end ? dMz : 0.0);
                    const double m1 = (ax[0] * mx + ax[2] * mz) * moment, m2 = (az[0] * mx + az[2] * mz) * moment;
                    strain_z = std::max(strain_z, pedestal_shear_strain(Vz, m1, end ? N_base : N, dv_z, As));
                    strain_x = std::max(strain_x, pedestal_shear_strain(Vx, m2, end ? N_base : N, dv_x, As));
                }
            }
            cap.pedestal.strain_x = strain_x;
            cap.pedestal.strain_z = strain_z;
        }
    }
    free_footing_work_lists();
}
