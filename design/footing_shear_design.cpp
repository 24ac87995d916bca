// The shear stage of the footing design: from the thickness the sizing reached, the first one
// (by Thick Increment, up to Max Thickness) at which one-way and punching shear pass for every
// strength combination, with the face moments and top moments the flexural design works from.
// Faces run +x, -x, +z, -z: the x faces bend the x bars (mu_zz) and their cuts at d span the
// length (the "z cut"); the z faces bend the z bars (mu_xx), their cuts span the width.
// top_moment_comb[0] goes with top_mu_zz (x bars), [1] with top_mu_xx (z bars).
// Working units: kips, inches, ksi.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/error_state.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/concrete_code_factors.h"
#include "design/concrete_shear_strength.h"
#include "design/footing_design.h"
#include "design/footing_sizing.h"
#include "design/footing_soil_pressure.h"
#include "design/footing_work_record.h"
#include "model/fnd_tables.h"
#include "units/unit_factors.h"

namespace {

constexpr int32_t foundation_variant = 3;
constexpr double not_applicable = -999.0;
constexpr int32_t xp = 0, xn = 1, zp = 2, zn = 3;  // faces +x, -x, +z, -z

// The stage's inputs in kips, inches and ksi (f'c and fy also in psi for the code formulas).
struct shear_values {
    double fc_psi, sqrt_fc, fy_psi, Ec, lambda, ratio_steel;
    double bar_diameter, cover, phi_v;
    int32_t code;
};

struct footing_shape {
    double B, L, ex, ez, px, pz, t, d;
};

struct shear_sections {
    double flex[4], shear[4];
    double x1, x2, z1, z2;  // punching region
    double b0, alpha;
    bool punching;          // false: the critical perimeter leaves the footing ("NA")
};

struct weights {
    double total;     // footing + overburden - displaced overburden + pedestal (kips)
    double pedestal;  // pedestal weight less the overburden it displaces
    double w;         // slab weight and overburden per unit area (ksi)
};

struct combination_forces {
    double p, ex, ez;  // total vertical load with weights, resultant position
    double pedestal_p; // bearing demand: vertical load without the footing weight and overburden
    double dead;
};

// Keeps a section position inside a footing of dimension `dimension`.
double clamp_inside(double value, double dimension)
{
    return std::clamp(value, -0.4995 * dimension, 0.4995 * dimension);
}

double force_f() { return units_factors[factor_slot_forces]; }
double moment_f() { return units_factors[factor_slot_moments]; }

shear_values read_values(const footing_design_inputs& in)
{
    shear_values v{};
    v.fc_psi = in.fc * strength_unit_factor * 1000.0;
    v.sqrt_fc = std::min(std::sqrt(std::max(v.fc_psi, 0.0)), 100.0);
    v.fy_psi = in.fy * strength_unit_factor * 1000.0;
    v.Ec = in.Ec * modulus_unit_factor;
    v.lambda = in.lambda;
    v.ratio_steel = footing_shear_steel_ratio;
    const bool bar_ok = in.bottom_bar >= 0 && in.bottom_bar < rebar_data_capacity;
    v.bar_diameter = bar_ok ? rebar_data[in.bottom_bar].diameter : 0.0;
    v.cover = in.bottom_cover * section_dimension_factor;
    v.phi_v = phi_factors[4];
    v.code = in.code;
    return v;
}

void point_label(const footing_solution* r, char* out, size_t size)
{
    out[0] = '\0';
    if (product_variant == foundation_variant && r->support_index >= 0 && r->support_index < fnd_point_count)
        std::snprintf(out, size, "%s", fnd_points[r->support_index].label);
    else if (const char* sep = std::strstr(r->label, " - "))
        std::snprintf(out, size, "%s", sep + 3);
    trim_right(out);
    char* start = out;
    while (*start == ' ') ++start;
    std::memmove(out, start, std::strlen(start) + 1);
}

// A cover over half the thickness leaves no room for the bars: a quarter of it is used.
void check_cover(const footing_solution* r, shear_values& v)
{
    const double t = r->thickness * section_dimension_factor;
    if (v.cover <= t / 2.0)
        return;
    char label[96];
    point_label(r, label, sizeof label);
    char text[200];
    std::snprintf(text, sizeof text, " %s: Footing bottom cover value too large.  25%% of thickness used instead.",
                  label);
    add_warning_message(text);
    v.cover = 0.25 * t;
}

footing_shape read_shape(const footing_solution* r, const shear_values& v)
{
    const double s = section_dimension_factor;
    footing_shape g{};
    g.B = r->width * length_unit_factor;
    g.L = r->length * length_unit_factor;
    g.ex = r->ecc_x * s;
    g.ez = r->ecc_z * s;
    g.px = std::fabs(pedestal_px) * s;
    g.pz = std::fabs(pedestal_pz) * s;
    g.t = r->thickness * s;
    g.d = g.t - (v.cover + v.bar_diameter);
    return g;
}

// Punching perimeter by the number of sides the footing edges leave, and its region.
void punching_perimeter(const footing_shape& g, shear_sections& s)
{
    const double d = g.d, hb = g.B / 2.0, hl = g.L / 2.0;
    const double cx = hb - (g.px / 2.0 + std::fabs(g.ex));
    const double cz = hl - (g.pz / 2.0 + std::fabs(g.ez));
    s.punching = !((d > hb - g.px / 2.0 - g.ex && d > hb - g.px / 2.0 + g.ex) ||
                   (d > hl - g.pz / 2.0 - g.ez && d > hl - g.pz / 2.0 + g.ez));
    const bool open_x = d > cx, open_z = d > cz;
    if (!open_x && !open_z) {
        s.b0 = 2.0 * (g.px + d) + 2.0 * (g.pz + d);
        s.alpha = 40.0;
    } else if (open_x && d < cz) {
        s.b0 = 2.0 * (d / 2.0 + g.px + cx) + (g.pz + d);
        s.alpha = 30.0;
    } else if (open_z && d < cx) {
        s.b0 = 2.0 * (d / 2.0 + g.pz + cz) + (g.px + d);
        s.alpha = 30.0;
    } else {
        s.b0 = (d / 2.0 + g.px + cx) + (d / 2.0 + g.pz + cz);
        s.alpha = 20.0;
    }
    s.x1 = g.ex - g.px / 2.0 - d / 2.0;
    s.x2 = g.ex + g.px / 2.0 + d / 2.0;
    s.z1 = g.ez - g.pz / 2.0 - d / 2.0;
    s.z2 = g.ez + g.pz / 2.0 + d / 2.0;
    // An open side of the perimeter runs to the near edge, so its region does too.
    if (open_x) (g.ex >= 0.0 ? s.x2 : s.x1) = g.ex >= 0.0 ? hb : -hb;
    if (open_z) (g.ez >= 0.0 ? s.z2 : s.z1) = g.ez >= 0.0 ? hl : -hl;
    s.x1 = clamp_inside(s.x1, g.B);
    s.x2 = clamp_inside(s.x2, g.B);
    s.z1 = clamp_inside(s.z1, g.L);
    s.z2 = clamp_inside(s.z2, g.L);
}

shear_sections make_sections(const footing_shape& g)
{
    shear_sections s{};
    s.flex[xp] = clamp_inside(g.ex + g.px / 2.0, g.B);
    s.flex[xn] = clamp_inside(g.ex - g.px / 2.0, g.B);
    s.flex[zp] = clamp_inside(g.ez + g.pz / 2.0, g.L);
    s.flex[zn] = clamp_inside(g.ez - g.pz / 2.0, g.L);
    s.shear[xp] = clamp_inside(g.ex + g.px / 2.0 + g.d, g.B);
    s.shear[xn] = clamp_inside(g.ex - g.px / 2.0 - g.d, g.B);
    s.shear[zp] = clamp_inside(g.ez + g.pz / 2.0 + g.d, g.L);
    s.shear[zn] = clamp_inside(g.ez - g.pz / 2.0 - g.d, g.L);
    punching_perimeter(g, s);
    return s;
}

// Length of footing beyond a section on its face's side, and the width across it.
double beyond(const footing_shape& g, int32_t face, double position)
{
    switch (face) {
    case xp: return g.B / 2.0 - position;
    case xn: return position + g.B / 2.0;
    case zp: return g.L / 2.0 - position;
    default: return position + g.L / 2.0;
    }
}

double across(const footing_shape& g, int32_t face) { return face <= xn ? g.L : g.B; }

weights footing_weight_values(const footing_solution* r)
{
    weights w{};
    footing_weight_total(r, r->length, r->width, &w.total, &w.pedestal);
    // The slab and its overburden spread evenly, as they go into the base loads.
    const double area = r->length * r->width * length_unit_factor * length_unit_factor;
    w.w = area > 0.0 ? (w.total - w.pedestal) / area : 0.0;
    return w;
}

combination_forces combination_at_base(const footing_solution* r, int32_t k, const weights& w)
{
    const footing_base_loads b = footing_combination_base_loads(r, k);
    combination_forces f{};
    f.dead = b.dead_factor;
    f.p = b.p;
    f.pedestal_p = b.p - f.dead * (w.total - w.pedestal);
    if (b.p * b.p > 0.00001) {
        f.ex = b.mz / b.p;
        f.ez = -b.mx / b.p;
    }
    return f;
}

struct section_results {
    double moment[4], shear[4], top[4];
    double punching;
    bool top_tension;
};

// Soil moments and shears of a load whose resultant lies off the footing: the reaction is the
// vertical load concentrated at the resultant.
void concentrated_soil(const combination_forces& f, const shear_sections& s, double* m, double* v, double* net)
{
    const double pos[4] = {f.ex, f.ex, f.ez, f.ez};
    for (int32_t i = 0; i < 4; ++i) {
        const double sign = (i == xp || i == zp) ? 1.0 : -1.0;
        const bool past_face = sign * (pos[i] - s.flex[i]) > 0.0;
        m[i] = past_face ? std::fabs(f.p * (pos[i] - s.flex[i])) : 0.0;
        v[i] = sign * (pos[i] - s.shear[i]) > 0.0 ? f.p : 0.0;
    }
    *net = f.p;
}

// Face moments, one-way shears, punching shear and top moments of one strength combination.
// Returns the failure code of the soil pressure solution (0 on success).
int32_t section_demands(const footing_shape& g, const shear_sections& s, const combination_forces& f,
                        const weights& w, section_results& out)
{
    double m[4] = {}, v[4] = {}, net = 0.0;
    const bool lifted = f.p <= 0.0;
    const bool inside = std::fabs(f.ex) + 0.000001 < g.B / 2.0 && std::fabs(f.ez) + 0.000001 < g.L / 2.0;
    if (!lifted && inside) {
        double q[4], nx, nz;
        int32_t contact = 0, failure = 0;
        footing_section_forces(g.B, g.L, f.p, f.ex, f.ez, s.x1, s.x2, s.z1, s.z2, s.shear[xp], s.shear[xn],
                               s.shear[zp], s.shear[zn], s.flex[xp], s.flex[xn], s.flex[zp], s.flex[zn], &q[0],
                               &q[1], &q[2], &q[3], &nx, &nz, &net, &m[xp], &m[xn], &m[zp], &m[zn], &v[xp],
                               &v[xn], &v[zp], &v[zn], &contact, &failure);
        if (failure != 0)
            return failure;
    } else if (!lifted) {
        concentrated_soil(f, s, m, v, &net);
    }
    out.top_tension = lifted;
    for (int32_t i = 0; i < 4; ++i) {
        const double c = beyond(g, i, s.flex[i]);
        const double weight_moment = w.w * across(g, i) * c * c / 2.0;
        const double weight_shear = w.w * across(g, i) * beyond(g, i, s.shear[i]);
        const double wm = std::fabs(weight_moment * f.dead);
        if (lifted)
            out.moment[i] = wm;
        else if (inside)
            out.moment[i] = std::fabs(m[i]) > wm ? std::fabs(m[i]) - wm : 0.0;
        else
            out.moment[i] = m[i] > 0.0 ? std::fabs(std::fabs(m[i]) - wm) : 0.0;
        out.shear[i] = std::fabs(std::fabs(v[i]) - std::fabs(weight_shear * f.dead));
        out.top[i] = 0.0;
        if (lifted) {
            out.top[i] = weight_moment;
        } else if (weight_moment > std::fabs(m[i])) {
            out.top[i] = std::fabs(std::fabs(m[i]) - weight_moment);
            out.top_tension = true;
        }
    }
    // Equilibrium of the footing outside the critical perimeter: the soil there less the weight
    // there (the weight inside rides on the soil inside).
    const double outside_area = g.B * g.L - (s.x2 - s.x1) * (s.z2 - s.z1);
    const double outside_weight = std::fabs(w.w * outside_area * f.dead);
    out.punching = (!lifted && s.punching && std::fabs(net) > outside_weight) ? std::fabs(net) - outside_weight
                                                                             : not_applicable;
    return 0;
}

struct capacities {
    double x_cut, z_cut, punching;  // nominal, kips
};

capacities shear_capacities(const footing_shape& g, const shear_sections& s, const shear_values& v)
{
    const bool csa = v.code == 6 || v.code == 14;
    const double depth = csa ? std::max(0.9 * g.d, 0.72 * g.t) : g.d;
    auto one_way = [&](double width) {
        const double area = v.ratio_steel * width * g.t;
        return one_way_shear_capacity(0.003, v.code, v.fc_psi, v.Ec, v.fy_psi, v.lambda, width, g.t, depth, area) *
               depth * width;
    };
    capacities c{};
    c.x_cut = one_way(g.B);
    c.z_cut = one_way(g.L);
    const double lo = std::min(g.px, g.pz), hi = std::max(g.px, g.pz);
    const double beta = lo > 0.0 ? std::max(hi / lo, 1.0) : 1.0;
    c.punching = punching_shear_capacity(v.code, v.sqrt_fc, v.fc_psi, v.lambda, s.alpha, beta, s.b0, g.d) * s.b0 * g.d;
    return c;
}

void reset_shear_results(footing_solution* r)
{
    r->governing_mu_xx = r->governing_mu_zz = 0.0;
    r->max_mu_xx = r->max_mu_zz = 0.0;
    r->max_mu_xx_comb = r->max_mu_zz_comb = 0;
    r->governing_as_x_comb = r->governing_as_z_comb = 0;
    r->punching_ratio = r->one_way_ratio_x = r->one_way_ratio_z = r->service_load_ratio = 0.0;
    r->max_punching_ratio = 0.0;
    r->punching_comb = 0;
    r->one_way_comb_x = r->one_way_comb_z = 0;
    r->bearing_demand = 0.0;
    r->bearing_demand_comb = 0;
    r->top_mu_xx = r->top_mu_zz = 0.0;
    r->top_moment_comb[0] = r->top_moment_comb[1] = 0;
    r->top_bars_required = 0;
}

// A later combination takes a governing value only when strictly larger.
void keep_larger(double value, int32_t k, double& best, int32_t& comb)
{
    if (value > best) {
        best = value;
        comb = k;
    }
}

double safe_ratio(double demand, double capacity)
{
    if (demand <= 0.0)
        return 0.0;
    return capacity > 0.0 ? demand / capacity : 999.0;
}

// Stores one combination's results and governing values; true when its ratios pass.
bool store_combination(footing_solution* r, int32_t k, const section_results& d, const capacities& c,
                       const shear_values& v, const combination_forces& f)
{
    const double ff = force_f(), mf = moment_f();
    r->mu_zz[k] = std::max(d.moment[xp], d.moment[xn]) / mf;
    r->mu_xx[k] = std::max(d.moment[zp], d.moment[zn]) / mf;
    r->vu_one_way_z[k] = std::max(d.shear[xp], d.shear[xn]) / ff;
    r->vu_one_way_x[k] = std::max(d.shear[zp], d.shear[zn]) / ff;
    r->vu_punching[k] = d.punching == not_applicable ? not_applicable : d.punching / ff;
    r->bu_bearing[k] = f.pedestal_p / ff;
    keep_larger(r->bu_bearing[k], k, r->bearing_demand, r->bearing_demand_comb);
    keep_larger(r->mu_zz[k], k, r->governing_mu_zz, r->governing_as_x_comb);
    keep_larger(r->mu_xx[k], k, r->governing_mu_xx, r->governing_as_z_comb);
    if (d.top_tension) {
        r->top_bars_required = 1;
        keep_larger(std::max(d.top[xp], d.top[xn]) / mf, k, r->top_mu_zz, r->top_moment_comb[0]);
        keep_larger(std::max(d.top[zp], d.top[zn]) / mf, k, r->top_mu_xx, r->top_moment_comb[1]);
    }
    const double rx = safe_ratio(std::max(d.shear[zp], d.shear[zn]), v.phi_v * c.x_cut);
    const double rz = safe_ratio(std::max(d.shear[xp], d.shear[xn]), v.phi_v * c.z_cut);
    const double rp = d.punching == not_applicable ? 0.0 : safe_ratio(d.punching, v.phi_v * c.punching);
    keep_larger(rx, k, r->one_way_ratio_x, r->one_way_comb_x);
    keep_larger(rz, k, r->one_way_ratio_z, r->one_way_comb_z);
    keep_larger(rp, k, r->punching_ratio, r->punching_comb);
    return rx <= 1.0 && rz <= 1.0 && rp <= 1.0;
}

// |(W + P) / (W + G) - 1| of the first service combination; false when above 1.
bool service_load_check(footing_solution* r, const weights& w, int32_t count)
{
    for (int32_t k = 0; k < count; ++k) {
        if (!footing_LC_data[k].solve || footing_LC_data[k].service != 1)
            continue;
        const double W = footing_dead_load_factor(footing_LC_data[k], nullptr) * w.total;
        const double P = r->combination_loads[k].p * force_f();
        const double G = footing_positive_category_load[k];
        r->service_load_ratio = std::fabs(W + G) > 1e-12 ? std::fabs((W + P) / (W + G) - 1.0) : 0.0;
        return r->service_load_ratio <= 1.0;
    }
    return true;
}

enum class pass_outcome { passes, fails, unstable };

// Steps 2 to 7 at the record's current thickness.
pass_outcome check_thickness(footing_solution* r, const shear_values& v, int32_t count)
{
    reset_shear_results(r);
    const footing_shape g = read_shape(r, v);
    const shear_sections s = make_sections(g);
    const capacities c = shear_capacities(g, s, v);
    const weights w = footing_weight_values(r);
    const double ff = force_f();
    r->vc_one_way_x = c.x_cut / ff;
    r->vc_one_way_z = c.z_cut / ff;
    r->vc_punching = c.punching / ff;
    bool passes = true;
    for (int32_t k = 0; k < count; ++k) {
        if (!footing_LC_data[k].solve || footing_LC_data[k].service == 1)
            continue;
        const combination_forces f = combination_at_base(r, k, w);
        section_results d{};
        if (const int32_t failure = section_demands(g, s, f, w, d)) {
            r->status = footing_status_unstable;
            r->status_combination = k;
            error_id = 30 + failure;
            return pass_outcome::unstable;
        }
        passes = store_combination(r, k, d, c, v, f) && passes;
    }
    r->max_mu_xx = r->governing_mu_xx;
    r->max_mu_xx_comb = r->governing_as_z_comb;
    r->max_mu_zz = r->governing_mu_zz;
    r->max_mu_zz_comb = r->governing_as_x_comb;
    r->max_punching_ratio = r->punching_ratio;
    if (!s.punching) {
        r->vc_punching = r->punching_ratio = r->max_punching_ratio = not_applicable;
        r->punching_comb = -1;
    }
    if (passes)
        passes = service_load_check(r, w, count);
    return passes ? pass_outcome::passes : pass_outcome::fails;
}

}  // namespace

int32_t footing_shear_stage(footing_solution* r, const footing_design_inputs& in)
{
    shear_values v = read_values(in);
    check_cover(r, v);
    r->bottom_steel_offset = (v.cover + v.bar_diameter) / section_dimension_factor;
    const int32_t count = std::clamp(footing_LC_count, 0, footing_combination_capacity);
    const double max_t = footing_max_thickness;
    for (;;) {
        const pass_outcome outcome = check_thickness(r, v, count);
        if (outcome == pass_outcome::unstable)
            return -1;
        if (outcome == pass_outcome::passes || r->thickness >= 0.999 * max_t ||
            footing_thickness_increment < 0.001)
            return 0;
        r->thickness = std::min(r->thickness + footing_thickness_increment, max_t);
    }
}
