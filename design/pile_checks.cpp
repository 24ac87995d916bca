#include "design/pile_checks.h"
#include "design/element_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/error_state.h"
#include "core/progress.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/pedestal_bars.h"
#include "design/pedestal_design.h"
#include "design/pile_cap_flexure.h"
#include "design/punching_capacity.h"
#include "design/punching_perimeters.h"
#include "design/punching_records.h"
#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/design_rules.h"
#include "model/material_tables.h"
#include "model/pile_cap_geometry.h"
#include "design/design_cut_flexure.h"
#include "results/combination_factors.h"
#include "sections/shape_props.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr int32_t csa_a23_3_04 = 14;
constexpr int32_t sbc_304_2007 = 15;
constexpr double csa_min_depth = 11.811023622047244;  // 300 mm
constexpr double sbc_min_depth = 3.937007874015748;   // 100 mm





const pile_def* pile_of_row(int32_t support_row)
{
    const int32_t def = fnd_point_supports[support_row].definition - fnd_footing_def_count;
    return fnd_pile_defs && def >= 0 && def < fnd_pile_def_count ? &fnd_pile_defs[def] : nullptr;
}

// Side of a pile's punching square (in): a round pile as the square of equal perimeter.
double square_side(const pile_def& p)
{
    const double c = p.diameter * section_dimension_factor;
    return p.shape == 0 ? pi * c / 4.0 : c;
}

}  // namespace

const reaction_result* reaction_at(int32_t k, int32_t point)
{
    if (k < 0 || k >= static_cast<int32_t>(fnd_results.combinations.size()))
        return nullptr;
    for (const reaction_result& r : fnd_results.combinations[static_cast<size_t>(k)].reactions)
        if (r.item == point)
            return &r;
    return nullptr;
}

namespace {

// Two convex plan polygons overlap over an area (separating-axis test; touching is apart).
bool convex_overlap(const double* ax, const double* az, int32_t na, const double* bx, const double* bz, int32_t nb)
{
    auto separated = [](const double* px, const double* pz, int32_t np, const double* qx, const double* qz, int32_t nq) {
        for (int32_t i = 0; i < np; ++i) {
            const int32_t j = (i + 1) % np;
            const double nx = -(pz[j] - pz[i]), nz = px[j] - px[i];
            double pmin = 1e300, pmax = -1e300, qmin = 1e300, qmax = -1e300;
            for (int32_t k = 0; k < np; ++k) {
                const double v = nx * px[k] + nz * pz[k];
                pmin = std::min(pmin, v), pmax = std::max(pmax, v);
            }
            for (int32_t k = 0; k < nq; ++k) {
                const double v = nx * qx[k] + nz * qz[k];
                qmin = std::min(qmin, v), qmax = std::max(qmax, v);
            }
            const double scale = std::hypot(nx, nz);
            if (pmax <= qmin + 1e-9 * scale || qmax <= pmin + 1e-9 * scale)
                return true;
        }
        return false;
    };
    return !separated(ax, az, na, bx, bz, nb) && !separated(bx, bz, nb, ax, az, na);
}

void cap_group_punching();

void punching_depths_of_piles(const std::vector<int32_t>& rows)
{
    for (size_t k = 0; k < rows.size(); ++k) {
        pile_check_record& r = pile_code_checks[k];
        const fnd_point_support& s = fnd_point_supports[rows[k]];
        const pile_def* p = pile_of_row(rows[k]);
        int32_t rule = -1;
        const double d = slab_punching_depth(s.point, &r.block.slab, &rule, 2) -
                         (p ? p->embed * section_dimension_factor : 0.0);
        r.block.d = std::max(d, 0.0);
    }
}

}  // namespace

void pile_square_corners(int32_t support, double x, double z, double a, double b, double* xs, double* zs)
{
    double ax[3], ay[3], az[3];
    support_local_axes(support, ax, ay, az);
    // Plan x is global Z (component 2), plan z global X (component 0).
    const double ux[2] = {ax[2], ax[0]}, uz[2] = {az[2], az[0]};
    const double lf = length_unit_factor;
    const double signs[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    for (int32_t k = 0; k < 4; ++k) {
        xs[k] = x * lf + signs[k][0] * a * ux[0] + signs[k][1] * b * uz[0];
        zs[k] = z * lf + signs[k][0] * a * ux[1] + signs[k][1] * b * uz[1];
    }
}

void pile_group_punching(int32_t mode)
{
    if (mode == 2) {
        const std::vector<int32_t> rows = pile_support_rows();
        const size_t n = std::min(rows.size(), pile_code_checks.size());
        auto square = [&](size_t k, double* xs, double* zs) {
            const fnd_point_support& s = fnd_point_supports[rows[k]];
            const pile_def* p = pile_of_row(rows[k]);
            const double half = 0.5 * pile_code_checks[k].block.d + 0.5 * (p ? square_side(*p) : 0.0);
            double x = 0.0, z = 0.0;
            if (s.point >= 1 && s.point <= fnd_point_count)
                plan_of(s.point, &x, &z);
            pile_square_corners(rows[k], x, z, half, half, xs, zs);
        };
        for (size_t k = 0; k < n; ++k) {
            if (pile_code_checks[k].block.flags & (punching_flag_on_beam | punching_flag_no_perimeter | punching_flag_group_overlap))
                continue;
            double xs[4], zs[4];
            square(k, xs, zs);
            for (size_t j = 0; j < n; ++j) {
                if (j == k)
                    continue;
                double ox[4], oz[4];
                square(j, ox, oz);
                if (!convex_overlap(xs, zs, 4, ox, oz, 4))
                    continue;
                char text[warning_text_length + 1];
                const std::string a = point_label(fnd_point_supports[rows[k]].point);
                const std::string b = point_label(fnd_point_supports[rows[j]].point);
                std::snprintf(text, sizeof text,
                              "Piles at %s and %s have overlapping punching shear perimeters. Group punching shear check not done",
                              a.c_str(), b.c_str());
                add_warning_message(text);
                pile_code_checks[k].block.flags |= punching_flag_group_overlap;
                pile_code_checks[j].block.flags |= punching_flag_group_overlap;
                break;
            }
        }
    } else if (mode == 4) {
        cap_group_punching();
    }
}

namespace {

// Punching squares of the piles of each cap overlapping one another: both entries lose their
// perimeter.
void cap_group_punching()
{
    const std::vector<int32_t> rows = pile_cap_support_rows();
    for (size_t k = 0; k < rows.size() && k < pile_cap_results.size(); ++k) {
        const fnd_point_support& s = fnd_point_supports[rows[k]];
        const int32_t def = pile_cap_definition_row(s);
        if (def < 0)
            continue;
        pile_cap_record& cap = pile_cap_results[k];
        double pile_x[pile_work_size], pile_z[pile_work_size];
        int32_t piles = 0;
        pile_cap_geometry(def, s.point, rows[k], nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pile_x,
                          pile_z, &piles, 1);
        if (piles > pile_cap_max_piles)
            continue;
        const int32_t pd = fnd_pilecap_defs[def].pile_def;
        const double c = fnd_pile_defs && pd >= 0 && pd < fnd_pile_def_count ? square_side(fnd_pile_defs[pd]) : 0.0;
        const double half = 0.5 * cap.pile_depth * section_dimension_factor + 0.5 * c;
        constexpr int32_t excluded = punching_flag_on_beam | punching_flag_no_perimeter | punching_flag_group_overlap;
        for (int32_t i = 0; i < piles; ++i) {
            if (cap.piles[i].block.flags & excluded)
                continue;
            double xs[4], zs[4];
            pile_square_corners(rows[k], pile_x[i], pile_z[i], half, half, xs, zs);
            for (int32_t j = 0; j < piles; ++j) {
                double ox[4], oz[4];
                pile_square_corners(rows[k], pile_x[j], pile_z[j], half, half, ox, oz);
                if (j == i || !convex_overlap(xs, zs, 4, ox, oz, 4))
                    continue;
                for (pile_check_record* e : {&cap.piles[i], &cap.piles[j]}) {
                    e->block.perimeter_kind = 0;
                    e->block.flags |= punching_flag_group_overlap;
                }
                break;
            }
        }
    }
}

}  // namespace

void pile_punching_all()
{
    progress().set_text(progress_line::step, "Pile Punching Shear Check..");
    const std::vector<int32_t> rows = pile_support_rows();
    progress().begin_stage(static_cast<int32_t>(rows.size()));
    punching_depths_of_piles(rows);
    pile_group_punching(2);
    punching_perimeters(punching_owner_pile);
    perimeter_dimensions(punching_owner_pile);
    const double dim = unit_factor_or_one(factor_slot_dimensions), force = unit_factor_or_one(factor_slot_forces);
    for (size_t k = 0; k < rows.size() && k < pile_code_checks.size(); ++k) {
        pile_check_record& r = pile_code_checks[k];
        const fnd_point_support& s = fnd_point_supports[rows[k]];
        r.point = s.point;
        r.pile_def = s.definition - fnd_footing_def_count;
        const pile_def* p = pile_of_row(rows[k]);
        if (r.block.perimeter_kind == 0) {
            warn_no_punching_check(r.block, s.point, "Pile at %s no punching shear check for piles under beams",
                                   "Pile at %s could not find a punching shear perimeter; no punching shear check done.");
            continue;
        }
        const int32_t slab = r.block.slab;
        const int32_t material = slab >= 1 && slab <= fnd_slab_count ? fnd_slabs[slab - 1].material : -1;
        const double fc = material >= 0 && material < mat_conc_count ? mat_conc_data[material].fc * modulus_unit_factor : 0.0;
        double best = 0.0;
        r.block.governing = -1;
        for (int32_t c = 0; c < fnd_LC_count; ++c) {
            if (!fnd_LC_data[c].solve || fnd_LC_data[c].service)
                continue;
            const reaction_result* reaction = reaction_at(c, s.point);
            double v = reaction ? reaction->values[1] * force : 0.0;
            if (v < 1e-8)
                v = 0.0;
            if (v > best)
                best = v, r.block.governing = c + 1;
        }
        r.punching_load = best;
        const double side = p ? p->diameter * section_dimension_factor : 0.0;
        const int32_t shape = p && p->shape == 0 ? shape_concrete_round : shape_concrete_rectangle;
        r.punching_capacity = punching_capacity_stress(fc, pedestal_lambda(material), r.block.d, side, side, shape,
                                                       r.block.perimeter_kind) *
                              r.block.Ac;
        r.block.d /= dim;
        r.punching_capacity /= force;
        r.punching_load /= force;
    }
}

void pile_service_envelope()
{
    const std::vector<int32_t> rows = pile_support_rows();
    for (size_t k = 0; k < rows.size() && k < pile_code_checks.size(); ++k) {
        pile_check_record& r = pile_code_checks[k];
        const int32_t point = fnd_point_supports[rows[k]].point;
        r.point = point;
        r.pile_def = fnd_point_supports[rows[k]].definition - fnd_footing_def_count;
        for (int32_t c = 0; c < fnd_LC_count; ++c) {
            if (!fnd_LC_data[c].solve || fnd_LC_data[c].service != 1)
                continue;
            const reaction_result* reaction = reaction_at(c, point);
            if (!reaction)
                continue;
            const double* v = reaction->values;
            const double shear = std::hypot(v[0], v[2]);
            if (shear > r.max_shear)
                r.max_shear = shear, r.shear_comb = c + 1;
            if (v[1] > 0.0 && v[1] > r.max_compression)
                r.max_compression = v[1], r.compression_comb = c + 1;
            if (v[1] <= 0.0 && -v[1] > r.max_tension)
                r.max_tension = -v[1], r.tension_comb = c + 1;
        }
        if (const pile_def* p = pile_of_row(rows[k])) {
            r.shear_capacity = p->shear_capacity;
            r.compression_capacity = p->comp_capacity;
            r.tension_capacity = p->ten_capacity;
        }
    }
}

void pile_punching_check()
{
    pile_code_checks.assign(pile_support_rows().size(), pile_check_record{});
    if (strength_combination_solved())
        pile_punching_all();
    pile_service_envelope();
}

void pile_group_inertia(int32_t support, double Fy, double Mx, double Mz, const double* dx, const double* dz, int32_t n,
                        double* forces)
{
    if (n <= 0)
        return;
    double ax[3], ay[3], az[3];
    support_local_axes(support, ax, ay, az);
    // Offsets in global (X, Z): plan z is global X, plan x global Z.
    double saa = 0.0, sbb = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        const double a = dz[i] * ax[0] + dx[i] * ax[2], b = dz[i] * az[0] + dx[i] * az[2];
        saa += a * a, sbb += b * b;
    }
    // A pile's upward reaction R at (X, Z) gives -Z R about X and X R about Z; a rigid cap shares
    // (Mz, -Mx) in proportion to each pile's offset along the local axes.
    const double A = saa >= 1e-8 ? (Mz * ax[0] - Mx * ax[2]) / saa : 0.0;
    const double B = sbb >= 1e-8 ? (Mz * az[0] - Mx * az[2]) / sbb : 0.0;
    for (int32_t i = 0; i < n; ++i) {
        const double a = dz[i] * ax[0] + dx[i] * ax[2], b = dz[i] * az[0] + dx[i] * az[2];
        forces[i] = -(Fy / n + A * a + B * b);
    }
}

void pile_cap_min_depth()
{
    const std::vector<int32_t> rows = pile_cap_support_rows();
    const double lf = length_unit_factor, force = unit_factor_or_one(factor_slot_forces), moment = unit_factor_or_one(factor_slot_moments);
    for (size_t k = 0; k < rows.size() && k < pile_cap_results.size(); ++k) {
        pile_cap_record& cap = pile_cap_results[k];
        const fnd_point_support& s = fnd_point_supports[rows[k]];
        const int32_t def = pile_cap_definition_row(s);
        cap.point = s.point;
        if (def < 0 || s.point < 1 || s.point > fnd_point_count)
            continue;
        const pile_cap_def& cd = fnd_pilecap_defs[def];
        double cap_x[pile_work_size], cap_z[pile_work_size], pile_x[pile_work_size], pile_z[pile_work_size];
        double plan[4] = {0.0, 0.0, 0.0, 0.0};
        int32_t corners = 0, piles = 0;
        pile_cap_geometry(def, s.point, rows[k], cap_x, cap_z, &plan[0], &plan[1], &plan[2], &plan[3], &corners, pile_x,
                          pile_z, &piles, 1);
        if (piles > pile_cap_max_piles)
            continue;  // refused by the driver
        cap.pile_count = piles;
        double x0, z0;
        plan_of(s.point, &x0, &z0);
        double dx[pile_work_size], dz[pile_work_size], r2 = 0.0;
        for (int32_t i = 0; i < piles; ++i) {
            dx[i] = (pile_x[i] - x0) * lf, dz[i] = (pile_z[i] - z0) * lf;
            r2 += dx[i] * dx[i] + dz[i] * dz[i];
        }
        double max_c = 0.0, max_t = 0.0, max_v = 0.0;
        for (int32_t c = 0; c < fnd_LC_count && c < static_cast<int32_t>(cap.lc.size()); ++c) {
            if (!cap.lc[static_cast<size_t>(c)])
                continue;
            const reaction_result* reaction = reaction_at(c, s.point);
            if (!reaction)
                continue;
            const double* v = reaction->values;
            double axial[pile_work_size];
            pile_group_inertia(rows[k], v[1] * force, v[3] * moment, v[5] * moment, dx, dz, piles, axial);
            pilecap_pile_LC_result& out = *cap.lc[static_cast<size_t>(c)];
            const double My = v[4] * moment;
            for (int32_t i = 0; i < piles; ++i) {
                double f = axial[i] / force;
                if (std::fabs(f) < 1e-8)
                    f = 0.0;
                out.values[pile_lc_tension][i] = f > 0.0 ? f : 0.0;
                out.values[pile_lc_compression][i] = f < 0.0 ? -f : 0.0;
                out.values[pile_lc_punching][i] = out.values[pile_lc_compression][i];
                // Direct shears plus the torsion shared in proportion to the radius (global X, Z).
                const double t = r2 >= 1e-8 ? My / r2 : 0.0;
                const double hx = v[0] * force / piles + t * dx[i], hz = v[2] * force / piles - t * dz[i];
                out.values[pile_lc_shear][i] = std::hypot(hx, hz) / force;
                if (fnd_LC_data[c].service != 1)
                    continue;
                const double comp = out.values[pile_lc_compression][i], ten = out.values[pile_lc_tension][i];
                const double shear = out.values[pile_lc_shear][i];
                if (comp * comp > max_c * max_c)
                    max_c = comp, cap.compression_pile = i + 1, cap.compression_comb = c + 1;
                if (ten * ten > max_t * max_t)
                    max_t = ten, cap.tension_pile = i + 1, cap.tension_comb = c + 1;
                if (shear * shear > max_v * max_v)
                    max_v = shear, cap.shear_pile = i + 1, cap.shear_comb = c + 1;
            }
        }
        const pile_def* p = fnd_pile_defs && cd.pile_def >= 0 && cd.pile_def < fnd_pile_def_count ? &fnd_pile_defs[cd.pile_def] : nullptr;
        auto capacity = [](double value) { return value <= 1e-8 ? 1e-8 : value; };
        cap.compression_uc = max_c * cd.axial_reduction / capacity(p ? p->comp_capacity : 0.0);
        cap.tension_uc = max_t * cd.axial_reduction / capacity(p ? p->ten_capacity : 0.0);
        cap.shear_uc = max_v * cd.shear_reduction / capacity(p ? p->shear_capacity : 0.0);
        for (int32_t m = 0; m < 4; ++m)
            cap.plan[m] = plan[m] / lf;
        const double depth = (cd.thickness - (p ? p->embed : 0.0)) * section_dimension_factor;
        const int32_t code = global_params.fnd_concrete_code;
        if (code == csa_a23_3_04 && depth < csa_min_depth)
            add_warning_message("Pile cap thickness violates the minimum depth requirement per clause 15.8.3 of CSA A23.3-2004");
        else if (code == sbc_304_2007 && depth < sbc_min_depth)
            add_warning_message("Pile cap thickness violates the minimum depth requirement per clause 14.4.1 of SBC 304-2007");
    }
}

void pile_cap_design()
{
    const std::vector<int32_t> rows = pile_cap_support_rows();
    const int32_t first_cap = fnd_footing_def_count + fnd_pile_def_count;
    pile_cap_results.clear();
    pile_cap_results.resize(rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        pile_cap_record& cap = pile_cap_results[k];
        const fnd_point_support& s = fnd_point_supports[rows[k]];
        cap.point = s.point;
        // The per-pile arrays hold 40 piles: a larger cap is refused before any per-pile work.
        int32_t piles = 0;
        pile_cap_geometry(s.definition - first_cap, s.point, rows[k], nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr, &piles, 0);
        if (piles > pile_cap_max_piles) {
            char text[warning_text_length + 1];
            std::snprintf(text, sizeof text, "Pile cap at %s has more than %d piles; not designed", point_label(s.point).c_str(),
                          pile_cap_max_piles);
            add_warning_message(text);
            continue;
        }
        cap.lc.resize(fnd_LC_count > 0 ? static_cast<size_t>(fnd_LC_count) : 0);
        for (int32_t c = 0; c < fnd_LC_count; ++c)
            if (fnd_LC_data[c].solve)
                cap.lc[static_cast<size_t>(c)] = std::make_unique<pilecap_pile_LC_result>();
    }
    if (error_id == 0)
        pile_cap_min_depth();
    if (strength_combination_solved()) {
        pile_cap_design_check();
        if (error_id == 0)
            pile_cap_flexure();
        if (error_id == 0)
            pile_cap_pedestal_punching();
    }
    if (strength_combination_solved() && error_id == 0)
        pile_cap_pile_punching();
}

double plan_polygon_area(const double* x, const double* z, int32_t n)
{
    const double lf = length_unit_factor;
    double sum = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t j = (i + 1) % n;
        sum += (x[i] * lf) * (z[j] * lf) - (x[j] * lf) * (z[i] * lf);
    }
    return std::fabs(sum) / 2.0;
}

void pile_cap_depths(int32_t type)
{
    const std::vector<int32_t> rows = pile_cap_support_rows();
    const double dim = unit_factor_or_one(factor_slot_dimensions);
    for (size_t k = 0; k < rows.size() && k < pile_cap_results.size(); ++k) {
        const int32_t def = pile_cap_definition_row(fnd_point_supports[rows[k]]);
        if (def < 0)
            continue;
        const pile_cap_def& cd = fnd_pilecap_defs[def];
        pile_cap_record& cap = pile_cap_results[k];
        const design_rule_record& rule = slab_design_rule(cd.design_rule);
        const double T = cd.thickness * dim;
        const double embed =
            fnd_pile_defs && cd.pile_def >= 0 && cd.pile_def < fnd_pile_def_count ? fnd_pile_defs[cd.pile_def].embed * dim : 0.0;
        if (type == 3) {
            const double cover = std::min(rule.cover_bottom * dim, 0.25 * T);
            cap.bottom_depth = std::max(T - (cover + pedestal_bar_diameter(rule.rebar_ints[4])) - embed, 0.0) / dim;
        } else if (type == 4) {
            const double cover = std::min(rule.cover_top * dim, 0.5 * T);
            const int32_t layers = (cap.design_steel[2] > 1e-8) + (cap.design_steel[3] > 1e-8);
            const double top = layers == 2 ? cover + pedestal_bar_diameter(rule.rebar_ints[3])
                             : layers == 1 ? cover + pedestal_bar_diameter(rule.rebar_ints[3]) / 2.0
                                           : 0.0;
            cap.pile_depth = std::max(T - top - embed, 0.0) / dim;
        }
    }
}

void pile_cap_pedestal_punching()
{
    pile_cap_depths(3);
    const std::vector<int32_t> rows = pile_cap_support_rows();
    const double dim = unit_factor_or_one(factor_slot_dimensions), force = unit_factor_or_one(factor_slot_forces);
    const double moment = unit_factor_or_one(factor_slot_moments), pressure = unit_factor_or_one(factor_slot_area_loads);
    const double lf = length_unit_factor;
    for (size_t k = 0; k < rows.size() && k < pile_cap_results.size(); ++k) {
        const fnd_point_support& s = fnd_point_supports[rows[k]];
        const int32_t def = pile_cap_definition_row(s);
        pile_cap_record& cap = pile_cap_results[k];
        if (def < 0 || s.point < 1 || s.point > fnd_point_count)
            continue;
        const pile_cap_def& cd = fnd_pilecap_defs[def];
        double cap_x[pile_work_size], cap_z[pile_work_size], pile_x[pile_work_size], pile_z[pile_work_size];
        double length_z = 0.0, length_x = 0.0;
        int32_t corners = 0, piles = 0;
        pile_cap_geometry(def, s.point, rows[k], cap_x, cap_z, &length_z, &length_x, nullptr, nullptr, &corners, pile_x,
                          pile_z, &piles, 1);
        if (piles > pile_cap_max_piles)
            continue;
        const int32_t m = cd.material;
        const concrete_material* mat = m >= 0 && m < mat_conc_count ? &mat_conc_data[m] : nullptr;
        const double gamma = mat ? mat->weight_density * density_unit_factor : 0.0;
        const double fc = mat ? mat->fc * modulus_unit_factor : 0.0;
        const double t = cd.thickness * dim, d = cap.bottom_depth * dim;
        double bx = cd.ped_x * dim, bz = cd.ped_z * dim;
        const bool has_pedestal = cd.ped_height * dim > 1e-8;
        const double area = plan_polygon_area(cap_x, cap_z, corners);
        const double q = cd.overburden * pressure;
        const double Wc = area * t * gamma;
        const double Wo = has_pedestal ? q * (area - bx * bz) : q * area;
        if (!(bx + d < length_x) || !(bz + d < length_z)) {
            cap.ped_stress = -999.0;
            continue;
        }
        const double b1x = bx + d, b1z = bz + d, b0d = d * (2 * b1x + 2 * b1z);
        double x0, z0;
        plan_of(s.point, &x0, &z0);
        double ax[3], ay[3], az[3];
        support_local_axes(rows[k], ax, ay, az);
        // Offsets in inches and which pile centres lie inside the critical section.
        double dx[pile_work_size], dz[pile_work_size];
        bool inside[pile_work_size];
        for (int32_t i = 0; i < piles; ++i) {
            dx[i] = (pile_x[i] - x0) * lf, dz[i] = (pile_z[i] - z0) * lf;
            const double a = dz[i] * ax[0] + dx[i] * ax[2], b = dz[i] * az[0] + dx[i] * az[2];
            inside[i] = std::fabs(a) <= b1x / 2 && std::fabs(b) <= b1z / 2;
        }
        // The overburden inside the section stands on the pedestal's ring, not on the pedestal.
        const double Wo_out = Wo - q * (has_pedestal ? b1x * b1z - bx * bz : b1x * b1z);
        const double Wc_out = Wc - b1x * b1z * t * gamma;
        if (bx < 1e-8)
            bx = bz;
        if (bz < 1e-8)
            bz = bx;
        double best = -1.0;
        for (int32_t c = 0; c < fnd_LC_count; ++c) {
            if (!fnd_LC_data[c].solve || fnd_LC_data[c].service)
                continue;
            const reaction_result* reaction = reaction_at(c, s.point);
            if (!reaction)
                continue;
            double factors[fnd_load_category_count] = {};
            fnd_combination_factors(c, factors);
            const double fDL = factors[0];
            const double* v = reaction->values;
            double axial[pile_work_size];
            pile_group_inertia(rows[k], v[1] * force, v[3] * moment, v[5] * moment, dx, dz, piles, axial);
            double S = 0.0;
            for (int32_t i = 0; i < piles; ++i)
                if (inside[i])
                    S += axial[i];
            double Vu = v[1] * force - std::fabs(S) - Wc_out * fDL - Wo_out * fDL;
            if (Vu < 1e-8)
                Vu = 0.0;
            // Moments about the local x and z axes (global X and Z components).
            double M1 = -(v[3] * ax[0] + v[5] * ax[2]) * moment, M2 = -(v[3] * az[0] + v[5] * az[2]) * moment;
            if (std::fabs(M1) < 1e-8)
                M1 = 0.0;
            if (std::fabs(M2) < 1e-8)
                M2 = 0.0;
            const double c1s[2] = {bz, bx}, c2s[2] = {bx, bz}, Ms[2] = {M1, M2};
            double vm[2];
            for (int32_t i = 0; i < 2; ++i) {
                const double b1 = c1s[i] + d, b2 = c2s[i] + d;
                const double Jc = d * b1 * b1 * b1 / 6 + b1 * d * d * d / 6 + d * b2 * b1 * b1 / 2;
                cap.ped_Jc[i] = Jc;
                cap.ped_gamma_v[i] = b2 > 0.0 ? 1.0 - 1.0 / (1.0 + (2.0 / 3.0) * std::sqrt(b1 / b2)) : 0.0;
                vm[i] = Jc > 1e-8 ? b1 / 2 * cap.ped_gamma_v[i] * std::fabs(Ms[i]) / Jc : 0.0;
            }
            const double vd = b0d > 1e-8 ? std::fabs(Vu) / b0d : 0.0;
            cap.ped_vd = vd, cap.ped_vm1 = vm[0], cap.ped_vm2 = vm[1];
            const double stress = std::max(std::fabs(vm[0]) + std::fabs(vm[1]) + vd, std::fabs(vd - std::fabs(vm[1]) - std::fabs(vm[0])));
            if (stress > best) {
                best = stress;
                cap.ped_stress = stress, cap.ped_Vu = Vu, cap.ped_M1 = M1, cap.ped_M2 = M2, cap.ped_comb = c + 1;
            }
        }
        cap.ped_capacity = punching_capacity_stress(fc, pedestal_lambda(m), d, bx, bz, shape_concrete_rectangle, 1);
        const double stress_factor = unit_factor_or_one(factor_slot_stresses);
        cap.ped_b1x = b1x / dim, cap.ped_b1z = b1z / dim;
        cap.ped_Jc[0] /= dim * dim * dim * dim, cap.ped_Jc[1] /= dim * dim * dim * dim;
        cap.ped_stress /= stress_factor, cap.ped_capacity /= stress_factor;
        cap.ped_Vu /= force, cap.ped_M1 /= moment, cap.ped_M2 /= moment;
    }
}

void pile_cap_pile_punching()
{
    pile_cap_depths(4);
    pile_group_punching(4);
    punching_perimeters(punching_owner_cap_pile);
    perimeter_dimensions(punching_owner_cap_pile);
    const std::vector<int32_t> rows = pile_cap_support_rows();
    const double dim = unit_factor_or_one(factor_slot_dimensions), force = unit_factor_or_one(factor_slot_forces);
    for (size_t k = 0; k < rows.size() && k < pile_cap_results.size(); ++k) {
        const int32_t def = pile_cap_definition_row(fnd_point_supports[rows[k]]);
        pile_cap_record& cap = pile_cap_results[k];
        if (def < 0 || cap.pile_count > pile_cap_max_piles)
            continue;
        const pile_cap_def& cd = fnd_pilecap_defs[def];
        const pile_def* p = fnd_pile_defs && cd.pile_def >= 0 && cd.pile_def < fnd_pile_def_count ? &fnd_pile_defs[cd.pile_def] : nullptr;
        const int32_t m = cd.material;
        const double fc = m >= 0 && m < mat_conc_count ? mat_conc_data[m].fc * modulus_unit_factor : 0.0;
        const int32_t shape = p && p->shape == 0 ? shape_concrete_round : shape_concrete_rectangle;
        const double c = p ? p->diameter * dim : 0.0, dp = cap.pile_depth * dim;
        // Without top steel the cap resists pile punching with plain concrete.
        const bool plain = cap.design_steel[2] < 1e-8 && cap.design_steel[3] < 1e-8 &&
                           global_params.fnd_concrete_code != csa_a23_3_04;
        double best = 0.0;
        for (int32_t i = 0; i < cap.pile_count; ++i) {
            pile_check_record& e = cap.piles[i];
            if (e.block.perimeter_kind == 0)
                continue;
            e.punching_capacity = punching_capacity_stress(fc, pedestal_lambda(m), dp, c, c, shape, e.block.perimeter_kind) *
                                  e.block.Ac * (plain ? 0.5 : 1.0);
            double load = 0.0;
            int32_t comb = -1;
            for (int32_t j = 0; j < fnd_LC_count && j < static_cast<int32_t>(cap.lc.size()); ++j) {
                if (!cap.lc[static_cast<size_t>(j)] || fnd_LC_data[j].service)
                    continue;
                double v = cap.lc[static_cast<size_t>(j)]->values[pile_lc_punching][i] * force;
                if (v < 1e-8)
                    v = 0.0;
                if (v > load)
                    load = v, comb = j + 1;
            }
            e.punching_load = load;
            e.block.governing = comb;
            const double ratio = e.punching_capacity > 1e-8 ? load / e.punching_capacity : 0.0;
            if (ratio > best)
                best = ratio, cap.punching_pile = i + 1, cap.punching_comb = comb;
            e.punching_capacity /= force;
            e.punching_load /= force;
        }
        cap.punching_uc = best;
    }
}
