#include "design/pile_cap_flexure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/warning_log.h"
#include "design/beam_bar_lists.h"
#include "design/concrete_bar_layout.h"
#include "design/concrete_code_factors.h"
#include "design/concrete_section_strength.h"
#include "design/concrete_vc_by_code.h"
#include "design/design_cut_flexure.h"
#include "design/element_plan.h"
#include "design/footing_interaction.h"
#include "design/pedestal_bars.h"
#include "design/pedestal_design.h"
#include "design/pile_checks.h"
#include "design/punching_records.h"
#include "design/section_capacity.h"
#include "model/design_rules.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/material_tables.h"
#include "model/pile_cap_geometry.h"
#include "model/result_records.h"
#include "results/combination_factors.h"
#include "units/unit_factors.h"
#include "walls/rounding_helpers.h"

namespace {

constexpr int32_t csa_a23_3_94 = 6;
constexpr int32_t ntc_df_2004 = 10;
constexpr int32_t csa_a23_3_04 = 14;
constexpr int32_t sbc_304_2007 = 15;
constexpr double steel_modulus = 29000.0;  // ksi
constexpr double smallest_moment = 0.1;    // kip-in
constexpr double max_bar_spacing = 18.0;   // in

bool aci_family(int32_t code)
{
    return code == 1 || code == 2 || code == 3 || code == 12 || code == 16 || code == sbc_304_2007;
}

// A governing value with its 1-based combination; squares compared so that sign does not matter.
struct envelope {
    double value = 0.0;
    int32_t comb = -1;
    void offer(double v, int32_t c)
    {
        if (v * v > value * value)
            value = v, comb = c;
    }
};

// Layers in the order bottom A, bottom B, top A, top B.
enum { bottom_a, bottom_b, top_a, top_b };

struct cap_context {
    int32_t code = 0;
    const char* label = "";
    double fc = 0.0, fy = 0.0, Ec = 0.0, beta1 = 0.85;  // psi
    double t = 0.0;
    const design_rule_record* rule = nullptr;
};

// Factored flexural capacity phi Mn (lb-in) of one layer of `count` bars of size `bar`.
double layer_capacity(const cap_context& c, double as, double width, double depth, int32_t bar, int32_t count, int32_t side)
{
    if (as <= 1e-8 || depth <= 0.0 || width <= 0.0)
        return 0.0;
    double phi = phi_factors[3];
    if (aci_family(c.code)) {
        const double a = as * c.fy / (0.85 * c.fc * width);
        const double mn = as * c.fy * (depth - a / 2.0);
        if (c.code != 1) {
            double strain = 0.0;
            steel_tensile_strain(c.code, c.fc, width, c.t, as, c.fy, depth, &strain);
            if (strain > (c.code == sbc_304_2007 ? 0.005 : 0.004)) {
                int32_t unchanged = 1;
                strength_reduction_factor(&unchanged, strain, &phi, 1);
            } else {
                char text[warning_text_length + 1];
                std::snprintf(text, sizeof text,
                              c.code == sbc_304_2007 ? "Pile cap at %s: The tensile strain in steel is less than 0.005"
                                                     : "Pile cap at %s: The tensile strain in steel is less than 0.004(ACI 318 10.3.5)",
                              c.label);
                add_warning_message(text);
            }
        }
        return phi * mn;
    }
    if (c.code == ntc_df_2004 || c.code == csa_a23_3_04) {
        bar_layout* bars = nullptr;
        uniform_bar_layer(bar, count, width, c.t, c.rule, side, &bars);
        double moment = 0.0, strain = 0.0;
        int32_t status = 0;
        conc_section_capacity(c.fy, c.fc, width, c.t, 0.0, 0.0, c.Ec, c.beta1, bars, side == 1 ? -1 : 1, &moment, &status,
                              &strain);
        free_bar_layout_list(bars);
        return phi * std::fabs(moment);
    }
    return 0.0;
}

}  // namespace

void pile_cap_section_forces(const pile_cap_section_input& in, int32_t n, const double* a, const double* b,
                             const double* compression, double out[8])
{
    // Each section: the pile coordinate across it, its offset, and the sign of its outward normal.
    const double* coord[8] = {a, a, b, b, a, a, b, b};
    const double offset[8] = {in.bx / 2, in.bx / 2, in.bz / 2, in.bz / 2, in.sx_pos, in.sx_neg, in.sz_pos, in.sz_neg};
    const double sense[8] = {1, -1, 1, -1, 1, -1, 1, -1};
    for (int32_t s = 0; s < 8; ++s) {
        double sum = 0.0;
        for (int32_t i = 0; i < n; ++i) {
            const double beyond = sense[s] * coord[s][i] - offset[s];
            // A pile counts when its centre, moved outward by the location tolerance, is past the line.
            if (beyond + in.tolerance < 0.005)
                continue;
            sum += s < 4 ? compression[i] * beyond : compression[i];
        }
        out[s] = sum;
    }
    const double w = in.t * in.gamma + in.q;
    const double hx = in.width / 2 - in.bx / 2, hz = in.length / 2 - in.bz / 2;
    out[0] -= w * hx * hx / 2 * in.length * in.fDL;
    out[1] -= w * hx * hx / 2 * in.length * in.fDL;
    out[2] -= w * hz * hz / 2 * in.width * in.fDL;
    out[3] -= w * hz * hz / 2 * in.width * in.fDL;
    // Each shear section is relieved by the weight beyond its own offset.
    const double over[4] = {(in.width / 2 - in.sx_pos) * in.length, (in.width / 2 - in.sx_neg) * in.length,
                            (in.length / 2 - in.sz_pos) * in.width, (in.length / 2 - in.sz_neg) * in.width};
    for (int32_t s = 0; s < 4; ++s)
        out[4 + s] = std::fabs(std::fabs(out[4 + s]) - std::fabs(over[s] * w * in.fDL));
}

double pile_cap_shear_strength(int32_t code, double strain_x, double Mu, double Vu, double fc, double fy, double gamma_c,
                               double lambda, double b, double h, double d, double rho_w, double d_over_a)
{
    (void)fy, (void)gamma_c, (void)b;
    if (aci_family(code)) {
        const double r = Vu > 1e-8 && d > 0.0 ? std::fabs(Mu / (Vu * d)) : 0.0;
        const double k = r > 0.0 ? std::min(1.0, 1.0 / r) : 1.0;
        const double root = std::sqrt(std::max(fc, 0.0));
        const double base = 1.9 * lambda * root + 2500.0 * rho_w * k;
        // No pile near the face (d/a of 0) is an ordinary beam section.
        const double a_over_d = d_over_a > 1e-8 ? 1.0 / d_over_a : 2.0;
        double v;
        if (a_over_d > 1.0)
            v = std::max(base, 2.0 * lambda * root);
        else if (a_over_d >= 1e-8)
            v = std::min((3.5 - 2.5 * std::min(r, 1.0)) * d_over_a * base, 10.0 * lambda * root);
        else
            v = 0.0;
        return v / 1000.0;
    }
    if (code == csa_a23_3_94 || code == csa_a23_3_04) {
        const double fc_mpa = fc * 0.006894;
        const double root = std::min(std::sqrt(std::max(fc_mpa, 0.0)), 8.0);
        const double sz = std::max(0.72 * h, 0.9 * d) * 25.4;
        const double sze = fc_mpa > 70.0 ? 0.0 : std::max(35.0 * sz / (15.0 + 20.0), 0.85 * sz);
        const double beta = 0.4 / (1.0 + 1500.0 * strain_x) * 1300.0 / (1000.0 + sze);
        return beta * lambda * root / concrete_gamma_c * 0.14504;
    }
    if (code == ntc_df_2004)
        return ntc_shear_stress(rho_w, fc * 0.006894) * ntc_size_factor(h) * 0.14504;
    return 0.0;
}

namespace {

// One cap: the governing forces from the strength combinations, then the four layers.
void design_cap(size_t k, int32_t support_row)
{
    const fnd_point_support& s = fnd_point_supports[support_row];
    const int32_t def = pile_cap_definition_row(s);
    pile_cap_record& cap = pile_cap_results[k];
    if (def < 0 || s.point < 1 || s.point > fnd_point_count)
        return;
    const pile_cap_def& cd = fnd_pilecap_defs[def];
    const double dim = unit_factor_or_one(factor_slot_dimensions), force = unit_factor_or_one(factor_slot_forces);
    const double moment = unit_factor_or_one(factor_slot_moments), pressure = unit_factor_or_one(factor_slot_area_loads);
    const double lf = length_unit_factor;
    double cap_x[pile_work_size], cap_z[pile_work_size], pile_x[pile_work_size], pile_z[pile_work_size];
    double length_z = 0.0, length_x = 0.0;
    int32_t corners = 0, piles = 0;
    pile_cap_geometry(def, s.point, support_row, cap_x, cap_z, &length_z, &length_x, nullptr, nullptr, &corners, pile_x,
                      pile_z, &piles, 1);
    if (piles > pile_cap_max_piles)
        return;
    const std::string label = point_label(s.point);
    cap_context c;
    c.code = selected_concrete_code();
    c.label = label.c_str();
    const int32_t m = cd.material;
    const concrete_material* mat = m >= 0 && m < mat_conc_count ? &mat_conc_data[m] : nullptr;
    if (mat) {
        c.fc = mat->fc * strength_unit_factor * 1000.0;
        c.fy = mat->fy_flexure * strength_unit_factor * 1000.0;
        c.Ec = mat->elastic_modulus * modulus_unit_factor * 1000.0;
    }
    if (c.Ec <= 0.0)
        c.Ec = 57000.0 * std::sqrt(std::max(c.fc, 0.0));
    stress_block_factors(c.code, c.fc, &c.beta1);
    const design_rule_record& rule = slab_design_rule(cd.design_rule);
    c.rule = &rule;
    c.t = cd.thickness * dim;
    const double t = c.t, W = length_x, L = length_z;
    const double bx = cd.ped_x * dim, bz = cd.ped_z * dim;
    const double db = cap.bottom_depth * dim;
    const double gamma = mat ? mat->weight_density * density_unit_factor : 0.0;

    // Covers beyond a quarter of the thickness are taken as a quarter.
    double covers[2] = {rule.cover_top * dim, rule.cover_bottom * dim};
    const char* names[2] = {"top", "bot"};
    for (int32_t i = 0; i < 2; ++i)
        if (covers[i] > t / 4) {
            covers[i] = t / 4;
            char text[warning_text_length + 1];
            std::snprintf(text, sizeof text, " %s: Pile cap %s cover value too large.  25%% of cap thickness used instead.",
                          c.label, names[i]);
            add_warning_message(text);
        }
    const int32_t top_bar = rule.rebar_ints[3], bottom_bar = rule.rebar_ints[4];
    const double dt = t - (covers[0] + pedestal_bar_diameter(top_bar));
    const double side_cover = covers[1];

    // Pile offsets on the local axes and the nearest pile on each side of the pedestal.
    double x0, z0;
    plan_of(s.point, &x0, &z0);
    double ax[3], ay[3], az[3];
    support_local_axes(support_row, ax, ay, az);
    double dx[pile_work_size], dz[pile_work_size], pa[pile_work_size], pb[pile_work_size];
    double near_x[2] = {0.0, 0.0}, near_z[2] = {0.0, 0.0};  // positive side, negative side
    for (int32_t i = 0; i < piles; ++i) {
        dx[i] = (pile_x[i] - x0) * lf, dz[i] = (pile_z[i] - z0) * lf;
        pa[i] = dz[i] * ax[0] + dx[i] * ax[2], pb[i] = dz[i] * az[0] + dx[i] * az[2];
        if (std::fabs(pa[i]) < 1e-8)
            pa[i] = 0.0;
        if (std::fabs(pb[i]) < 1e-8)
            pb[i] = 0.0;
        if (std::fabs(dx[i]) < 1e-8 && std::fabs(dz[i]) < 1e-8)
            continue;
        if (pa[i] > 0.0 && (near_x[0] == 0.0 || pa[i] < near_x[0]))
            near_x[0] = pa[i];
        if (pa[i] < 0.0 && (near_x[1] == 0.0 || pa[i] > near_x[1]))
            near_x[1] = pa[i];
        if (pb[i] > 0.0 && (near_z[0] == 0.0 || pb[i] < near_z[0]))
            near_z[0] = pb[i];
        if (pb[i] < 0.0 && (near_z[1] == 0.0 || pb[i] > near_z[1]))
            near_z[1] = pb[i];
    }
    const double gx[2] = {std::max(near_x[0] - bx / 2, 0.0), std::max(-near_x[1] - bx / 2, 0.0)};
    const double gz[2] = {std::max(near_z[0] - bz / 2, 0.0), std::max(-near_z[1] - bz / 2, 0.0)};
    // A pile closer than d to a face puts that side's shear section at the face.
    auto section = [db](double half_ped, double half_cap, double g) {
        return g > 0.0 && g < db ? half_ped : std::min(half_ped + db, half_cap);
    };
    pile_cap_section_input in;
    in.width = W, in.length = L, in.t = t, in.bx = bx, in.bz = bz;
    in.gamma = gamma, in.q = cd.overburden * pressure, in.tolerance = cd.location_tolerance * dim;
    in.sx_pos = section(bx / 2, W / 2, gx[0]), in.sx_neg = section(bx / 2, W / 2, gx[1]);
    in.sz_pos = section(bz / 2, L / 2, gz[0]), in.sz_neg = section(bz / 2, L / 2, gz[1]);

    envelope pos_x, neg_x, pos_z, neg_z, shear_x, shear_z;
    for (int32_t j = 0; j < fnd_LC_count; ++j) {
        if (!fnd_LC_data[j].solve || fnd_LC_data[j].service == 1)
            continue;
        const reaction_result* reaction = reaction_at(j, s.point);
        if (!reaction)
            continue;
        double factors[fnd_load_category_count] = {};
        fnd_combination_factors(j, factors);
        in.fDL = factors[0];
        const double* v = reaction->values;
        double axial[pile_work_size], compression[pile_work_size], out[8];
        pile_group_inertia(support_row, v[1] * force, v[3] * moment, v[5] * moment, dx, dz, piles, axial);
        for (int32_t i = 0; i < piles; ++i)
            compression[i] = -axial[i];
        pile_cap_section_forces(in, piles, pa, pb, compression, out);
        // Each face moment goes to the envelope of its sign.
        for (int32_t f = 0; f < 2; ++f) {
            (out[f] > 0.0 ? pos_x : neg_x).offer(out[f], j + 1);
            (out[2 + f] > 0.0 ? pos_z : neg_z).offer(out[2 + f], j + 1);
        }
        shear_x.offer(std::max(std::fabs(out[4]), std::fabs(out[5])), j + 1);
        shear_z.offer(std::max(std::fabs(out[6]), std::fabs(out[7])), j + 1);
    }

    // Required, minimum and design steel of the layers (bottom A, bottom B, top A, top B).
    const double widths[4] = {W, L, W, L}, depths[4] = {db, db, dt, dt};
    const double governing[4] = {pos_z.value, pos_x.value, neg_z.value, neg_x.value};
    const int32_t sides[4] = {-1, -1, 1, 1}, bars_of[4] = {bottom_bar, bottom_bar, top_bar, top_bar};
    const double max_steel = c.fy > 0.0 ? 0.75 * 0.85 * c.beta1 * c.fc / c.fy * 87000.0 / (87000.0 + c.fy) * db * W : 0.0;
    const double max_uc = rule.max_bending_check > 0.0 ? rule.max_bending_check : 1.0;
    double required[4] = {0.0, 0.0, 0.0, 0.0}, design[4] = {0.0, 0.0, 0.0, 0.0}, flex_min[4];
    bool active[4];
    for (int32_t l = 0; l < 4; ++l) {
        flex_min[l] = min_flexural_steel_ratio(c.fy, c.fc, t, depths[l], 1) * depths[l] * widths[l];
        active[l] = std::fabs(governing[l]) > smallest_moment;
        if (!active[l])
            continue;
        bar_layer* bars = nullptr;
        make_face_bar_layout(bars_of[l], t - depths[l], t, sides[l], &bars);
        int32_t failure = 0;
        double as = footing_interaction(std::fabs(governing[l]) * 1000.0 / max_uc, c.fy, c.fc, widths[l], t, depths[l], 0.0,
                                        0.0, c.Ec, c.beta1, max_steel, bars, c.code, sides[l], &failure, nullptr, 0);
        free_rebar_layer_list(bars);
        if (as == -1.0)
            as = 10.0 * 1e-8;
        required[l] = as;
        design[l] = as;
        if (flex_min[l] > as && flex_min[l] < 4.0 / 3.0 * as)
            design[l] = flex_min[l];
        else if (c.code != csa_a23_3_04 && c.code != sbc_304_2007 && flex_min[l] > 4.0 / 3.0 * as)
            design[l] = 4.0 / 3.0 * as;
    }
    const double ts_min[2] = {min_reinforcement_ratio() * t * W, min_reinforcement_ratio() * t * L};
    // A rectangular cap puts more of the short direction's steel in the band under the pedestal.
    if (L > 0.0 && W > 0.0 && W != L) {
        const double beta = W > L ? W / L : L / W, band = 2.0 * beta / (beta + 1.0);
        const int32_t layers[2][2] = {{bottom_a, top_a}, {bottom_b, top_b}};
        for (int32_t l : layers[W > L ? 0 : 1])
            if (active[l])
                design[l] = std::max(design[l], required[l] * band);
    }
    // The cap's own minimum and maximum, shared between the faces when top steel exists.
    const double total[2] = {std::min(std::max(ts_min[0], cd.min_steel_ratio * t * W), cd.max_steel_ratio * t * W),
                             std::min(std::max(ts_min[1], cd.min_steel_ratio * t * L), cd.max_steel_ratio * t * L)};
    const bool top_steel = design[top_a] > 1e-8 || design[top_b] > 1e-8;
    for (int32_t dir = 0; dir < 2; ++dir) {
        double& bottom = design[dir == 0 ? bottom_a : bottom_b];
        double& top = design[dir == 0 ? top_a : top_b];
        if (top_steel && total[dir] > top + bottom && top > 1e-8) {
            const double half = (total[dir] - top - bottom) / 2.0;
            top += half, bottom += half;
        } else {
            bottom = std::max(bottom, total[dir]);
        }
    }
    // Bars, spaced at most 18 in apart in a face that has steel.
    int32_t count[4];
    for (int32_t l = 0; l < 4; ++l) {
        const double area = bar_area_times(bars_of[l], 1);
        count[l] = area > 0.0 ? static_cast<int32_t>(std::ceil(round_to_ten_thousandth(design[l] / area))) : 0;
    }
    const double clear[4] = {W - 2 * side_cover, L - 2 * side_cover, W - 2 * side_cover, L - 2 * side_cover};
    for (int32_t face = 0; face < 2; ++face) {
        const int32_t first = face == 0 ? bottom_a : top_a;
        if (design[first] <= 0.0 && design[first + 1] <= 0.0)
            continue;
        for (int32_t l = first; l < first + 2; ++l) {
            const double spacing = count[l] > 1 ? clear[l] / (count[l] - 1) : max_bar_spacing + 0.01;
            if (spacing > max_bar_spacing && bar_area_times(bars_of[l], 1) > 0.0)
                count[l] = static_cast<int32_t>(std::ceil(round_to_ten_thousandth(clear[l] / max_bar_spacing))) + 1;
        }
    }
    double phi_mn[4];
    for (int32_t l = 0; l < 4; ++l) {
        design[l] = bar_area_times(bars_of[l], count[l]);
        phi_mn[l] = layer_capacity(c, design[l], widths[l], depths[l], bars_of[l], count[l], sides[l]);
    }

    // One-way shear of the sections: A over the Width (z sections), B over the Length (x sections).
    const double dv = std::max(0.72 * t, 0.9 * db);
    const double lambda = pedestal_lambda(m);
    const envelope* pos[2] = {&pos_z, &pos_x};
    const envelope* neg[2] = {&neg_z, &neg_x};
    const envelope* shear[2] = {&shear_z, &shear_x};
    const double* clear_pos[2] = {&gz[0], &gx[0]};
    double strain[2], capacity[2];
    for (int32_t dir = 0; dir < 2; ++dir) {
        const double mu = std::max(std::fabs(pos[dir]->value), std::fabs(neg[dir]->value));
        const double vu = std::fabs(shear[dir]->value);
        const double bottom = design[dir == 0 ? bottom_a : bottom_b], top = design[dir == 0 ? top_a : top_b];
        strain[dir] = 0.003;
        if (c.code == csa_a23_3_04) {
            // The steel on the flexural tension side of the governing moment.
            const double as = std::fabs(pos[dir]->value) >= std::fabs(neg[dir]->value) ? bottom : top;
            if (as > 1e-8 && dv > 0.0)
                strain[dir] = std::min((vu + mu / dv) / (2.0 * steel_modulus * as), 0.003);
        }
        const double b = dir == 0 ? W : L;
        const double a = *clear_pos[dir] + in.tolerance;
        const double d_over_a = a > 1e-8 ? db / a : 0.0;
        const double rho = db > 0.0 && b > 0.0 ? bottom / (db * b) : 0.0;
        const double stress = pile_cap_shear_strength(c.code, strain[dir], mu, vu, c.fc, c.fy, gamma, lambda, b, t, db, rho, d_over_a);
        capacity[dir] = stress * b * (c.code == csa_a23_3_04 ? dv : db);
    }

    // Stored in user units.
    const double area = dim * dim;
    for (int32_t l = 0; l < 4; ++l) {
        cap.required_steel[l] = required[l] / area;
        cap.design_steel[l] = design[l] / area;
        cap.min_steel[l] = flex_min[l] / area;
    }
    cap.min_steel[4] = ts_min[0] / area, cap.min_steel[5] = ts_min[1] / area;
    const envelope* moments[4] = {&pos_z, &pos_x, &neg_z, &neg_x};
    for (int32_t i = 0; i < 4; ++i)
        cap.face_moment[i] = moments[i]->value / moment, cap.face_moment_comb[i] = moments[i]->comb;
    cap.section_shear[0] = shear_z.value / force, cap.section_shear_comb[0] = shear_z.comb;
    cap.section_shear[1] = shear_x.value / force, cap.section_shear_comb[1] = shear_x.comb;
    cap.strain_x[0] = strain[1], cap.strain_x[1] = strain[0];
    const int32_t capacity_order[4] = {top_a, top_b, bottom_a, bottom_b};
    for (int32_t i = 0; i < 4; ++i)
        cap.phi_mn[i] = phi_mn[capacity_order[i]] / (moment * 1000.0);
    cap.shear_capacity[0] = capacity[0] / force, cap.shear_capacity[1] = capacity[1] / force;
}

}  // namespace

void pile_cap_flexure()
{
    pile_cap_depths(3);
    const std::vector<int32_t> rows = pile_cap_support_rows();
    for (size_t k = 0; k < rows.size() && k < pile_cap_results.size(); ++k)
        design_cap(k, rows[k]);
}
