#include "design/retaining_wall_stem.h"

#include <algorithm>
#include <cmath>

#include "design/bar_size_table.h"
#include "design/concrete_code_factors.h"
#include "design/element_plan.h"
#include "design/pedestal_design.h"
#include "design/retaining_wall_design.h"
#include "design/retaining_wall_loads.h"
#include "design/wall_section_strength.h"
#include "model/element_geometry.h"
#include "model/fnd_definitions.h"
#include "model/material_tables.h"
#include "results/combination_factors.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr int32_t dead_load = 0, hydrostatic_load = 9;
constexpr double small_moment = 0.1;  // lb-in

double bar_diameter(int32_t bar) { return bar >= 0 && bar < rebar_data_capacity ? rebar_data[bar].diameter : 0.0; }
double bar_area(int32_t bar) { return bar >= 0 && bar < rebar_data_capacity ? rebar_data[bar].area : 0.0; }

bool strength_combination(int32_t c) { return fnd_LC_data[c].solve && fnd_LC_data[c].solved && fnd_LC_data[c].service != 1; }

double value_or_zero(double v) { return std::fabs(v) < 1e-8 ? 0.0 : v; }

// The plan axes of a wall: along it, and across towards the toe (global X, Y, Z).
struct wall_axes {
    double along[3], up[3], toe[3];
};

wall_axes axes_of(int32_t w)
{
    wall_axes a;
    retaining_wall_axes(w, a.along, a.up, a.toe);
    return a;
}

double dot_xz(const double v[3], double x, double z) { return v[0] * x + v[2] * z; }

// ---- stem analysis ------------------------------------------------------------------------

void analyse_wall(int32_t c, int32_t w, const double* factors)
{
    const fnd_retaining_wall& placed = fnd_retainingwall_values[w];
    const retaining_wall_def& d = fnd_retainwall_defs[placed.definition];
    const double lf = length_unit_factor, df = section_dimension_factor;
    const double force = unit_factor_or_one(factor_slot_forces), moment = unit_factor_or_one(factor_slot_moments);
    double ax, az, bx, bz;
    plan_of(placed.start_point, &ax, &az);
    plan_of(placed.end_point, &bx, &bz);
    const double L = std::hypot(bx - ax, bz - az) * lf;
    if (L <= 0.0)
        return;
    retwall_earth e;
    if (!retwall_earth_pressures(w, e, 0))
        return;
    retwall_results& r = fnd_retwall_results[static_cast<size_t>(w)];
    std::array<double, retwall_lc_value_count>* lc = r.lc[static_cast<size_t>(c)].get();
    const double DL = factors[dead_load], HL = factors[hydrostatic_load];
    const double* p = e.ordinates;
    const double Hw = d.wall_height * lf, hs = d.soil_height * lf, hw = d.water_height * lf, ht = d.toe_depth * lf;
    const double Lh = d.heel_length * lf, t = d.wall_thick * df;
    const double beta = d.backfill_angle * pi / 180.0;
    const double gc = placed.material >= 0 && placed.material < mat_conc_count
                          ? mat_conc_data[placed.material].weight_density * density_unit_factor
                          : 0.0;
    if (HL != 0.0 && lc)
        (*lc)[11] = HL * p[ro_pq];
    // The sloped zone above the soil line at the wall.
    double pq_top = p[ro_pq], slope_force = 0.0;
    if (beta > 1e-8) {
        const double rise = std::tan(beta) * Lh;
        if (rise + hs - hw > 0.0)
            pq_top = p[ro_pq] + rise / (rise + hs - hw) * (p[ro_p1] - p[ro_pq]);
        slope_force = rise * (pq_top + p[ro_pq]) / 2;
    }
    const wall_axes axes = axes_of(w);
    double Fy, Fx, Fz, Mx, Mz, My;
    retwall_applied_loads(c, w, &Fy, &Fx, &Fz, &Mx, &Mz, &My, 0);
    stem_loading s;
    s.height = Hw;
    s.propped = d.propped != 0;
    s.top_axial = Fy / L;
    s.top_force = dot_xz(axes.toe, Fx, Fz) / L;
    s.top_moment = dot_xz(axes.along, Mx, Mz) / L;
    s.self_weight = DL * gc * t;
    if (HL != 0.0) {
        s.top_force += HL * slope_force;
        const double upper_b = s.propped ? p[ro_p1] : p[ro_p2];
        s.loads = {{hw, HL * p[ro_p1], hs, HL * pq_top},
                   {0.0, HL * p[ro_p3], hw, HL * upper_b},
                   {0.0, HL * (p[ro_p4] - p[ro_p3]), hw, 0.0},
                   {0.0, -HL * p[ro_e1], ht, 0.0}};
    }
    // The vertical component of the sloped backfill's thrust.
    double vertical = 0.0;
    if (HL != 0.0 && beta > 1e-8) {
        const double top = std::tan(beta) * Lh + hs;
        vertical = hw > 1e-8 ? (top - hw) * (p[ro_pq] + p[ro_p1]) / 2 + hw * (p[ro_p3] + p[ro_p2]) / 2
                             : top * (p[ro_pq] + p[ro_p1]) / 2;
        vertical *= std::sin(beta) * HL / std::cos(beta);
    }
    std::vector<retwall_station_forces>& out = retwall_LC_forces[static_cast<size_t>(c)];
    for (int32_t j = 0; j < retwall_stations; ++j) {
        const stem_section f = stem_forces_at(s, j * Hw / (retwall_stations - 1));
        double* v = out[static_cast<size_t>(w) * retwall_stations + j].values;
        v[0] = 0.0;
        v[1] = value_or_zero((f.axial + vertical) / force);
        v[2] = value_or_zero(f.shear / force);
        v[3] = value_or_zero(-f.moment / moment * lf);
    }
    if (lc) {
        // Normal force and moment about the wall's axis, positive towards the heel.
        (*lc)[20] = Fy / (force * L);
        (*lc)[21] = -dot_xz(axes.toe, Fx, Fz) / (force * L);
        (*lc)[22] = -dot_xz(axes.along, Mx, Mz) / (moment * L) * lf;
        if (HL != 0.0) {
            const int32_t from[8] = {ro_p1, ro_p2, ro_p4, ro_p5, ro_p6, ro_e1, ro_e2, ro_e3};
            for (int32_t k = 0; k < 8; ++k)
                (*lc)[12 + k] = HL * p[from[k]];
            (*lc)[29] = vertical;
        }
    }
    retwall_applied_loads(c, w, &Fy, &Fx, &Fz, &Mx, &Mz, &My, 1);
    const double envelope[3] = {std::fabs(dot_xz(axes.toe, Mx, Mz)), std::fabs(dot_xz(axes.along, Fx, Fz)), std::fabs(My)};
    double* kept[3] = {&r.in_plane_moment, &r.in_plane_shear, &r.vertical_axis_moment};
    for (int32_t k = 0; k < 3; ++k)
        if (envelope[k] > *kept[k])
            *kept[k] = envelope[k], r.envelope_combs[k] = c + 1;
}

// ---- stem design --------------------------------------------------------------------------

struct face {
    int32_t bar = 0, count = 0;
    double spacing = 0.0, minimum = 0.0, maximum = 0.0, end = 0.0, usable = 0.0;
    double area() const { return count * bar_area(bar); }
};

struct section_check {
    double uc = 0.0, P = 0.0, M = 0.0, Pn = 0.0, Mn = 0.0, phi = 0.0;
};

struct stem_context {
    int32_t code = 0;
    double L = 0.0, t = 0.0, Ag = 0.0, fy = 0.0, fc = 0.0, beta1 = 0.85, increment = 0.0;
    bool single = false;
    face in, ex;
    double in_depth = 0.0, ex_depth = 0.0;  // from the interior face

    std::vector<wall_bar> bars() const
    {
        std::vector<wall_bar> b;
        if (in.count > 0)
            b.push_back({in.area(), in_depth});
        if (!single && ex.count > 0)
            b.push_back({ex.area(), ex_depth});
        return b;
    }
    double steel() const { return in.area() + (single ? 0.0 : ex.area()); }

    double axial_limit(double P) const
    {
        const double As = steel();
        return P >= 0.0 ? 0.8 * (0.85 * fc * (Ag - As) + As * fy) : -As * fy;
    }

    // P (lb, compression positive) and M (lb-in, positive with the exterior face in tension).
    section_check check(double P, double M) const
    {
        drop_negligible_wall_forces(&P, &M, fc, Ag, t);
        section_check s;
        s.P = P, s.M = M;
        const double limit = axial_limit(P);
        if (std::fabs(M) <= small_moment) {
            s.phi = P >= 0.0 ? phi_factors[1] : phi_factors[0];
            s.Pn = limit;
        } else {
            double strain = 0.0;
            wall_pm_capacity(P, M, fy, fc, L, t, beta1, bars(), &s.Pn, &s.Mn, &strain);
            s.phi = concrete_section_phi(code, P, strain);
            s.Pn = P >= 0.0 ? std::min(s.Pn, limit) : std::max(s.Pn, limit);
        }
        double demand, capacity;
        if (std::fabs(P) <= 1e-8) {
            demand = std::fabs(M), capacity = s.phi * s.Mn;
        } else if (M != 0.0) {
            const double e = M / P;
            demand = std::hypot(P, M), capacity = std::fabs(s.phi * s.Pn) * std::sqrt(1.0 + e * e);
        } else {
            demand = std::fabs(P), capacity = std::fabs(s.phi * limit);
        }
        s.uc = capacity > 0.0 ? demand / capacity : (demand > 0.0 ? 1e10 : 0.0);
        if (std::fabs(P) > 1e-8 && M != 0.0)
            s.Mn = std::fabs(s.Pn * M / P);
        return s;
    }

    // Reduces the tension face's spacing until the section holds or the minimum is reached.
    double design(double P, double M)
    {
        double p = P, m = M;
        drop_negligible_wall_forces(&p, &m, fc, Ag, t);
        if (m == 0.0 && std::fabs(p) <= 1e-8)
            return steel();
        for (;;) {
            if (check(P, M).uc <= 1.0)
                break;
            face& f = single || m < 0.0 ? in : ex;
            if (!reduce_wall_bar_spacing(f.usable, &f.count, &f.spacing, f.minimum, increment))
                break;
        }
        return steel();
    }
};

// A governing value of one face over the combinations.
struct face_governing {
    section_check s;
    double height = 0.0;
    int32_t comb = -1;
};

void design_wall(int32_t w)
{
    const fnd_retaining_wall& placed = fnd_retainingwall_values[w];
    const retaining_wall_def& d = fnd_retainwall_defs[placed.definition];
    retwall_results& r = fnd_retwall_results[static_cast<size_t>(w)];
    const double lf = length_unit_factor, df = section_dimension_factor;
    const double force = unit_factor_or_one(factor_slot_forces), moment = unit_factor_or_one(factor_slot_moments);
    double ax, az, bx, bz;
    plan_of(placed.start_point, &ax, &az);
    plan_of(placed.end_point, &bx, &bz);
    stem_context s;
    s.code = global_params.fnd_concrete_code;
    s.L = std::hypot(bx - ax, bz - az) * lf;
    s.t = d.wall_thick * df;
    s.Ag = s.L * s.t;
    if (s.L <= 0.0 || s.t <= 0.0)
        return;
    const double Hw = d.wall_height * lf;
    const concrete_material* mat =
        placed.material >= 0 && placed.material < mat_conc_count ? &mat_conc_data[placed.material] : nullptr;
    if (mat) {
        s.fc = mat->fc * strength_unit_factor * 1000.0;
        s.fy = mat->fy_flexure * strength_unit_factor * 1000.0;
    }
    stress_block_factors(s.code, s.fc, &s.beta1);
    const double lambda = pedestal_lambda(placed.material);
    s.single = d.wall_bar_layers == 1;
    s.increment = d.wall_bar_increment * df;
    const double dh = bar_diameter(d.hor_bar);
    const double outer = !s.single && d.outer_bars != 0 ? dh : 0.0;
    auto setup = [&](face& f, int32_t bar, double maximum, double minimum) {
        f.bar = bar;
        f.maximum = maximum * df, f.minimum = minimum * df;
        f.end = 1.0 + bar_diameter(bar) / 2;
        f.usable = s.L - 2 * f.end - bar_diameter(bar);
        f.spacing = initial_wall_bar_spacing(s.t, f.maximum, f.minimum, s.increment);
        f.count = wall_bar_count(f.usable, f.spacing);
    };
    setup(s.in, d.int_bar, d.max_int_spacing, d.min_int_spacing);
    setup(s.ex, d.ext_bar, d.max_ext_spacing, d.min_ext_spacing);
    if (s.single)
        s.ex.count = 0;
    s.in_depth = d.int_cover * df + bar_diameter(d.int_bar) / 2 + outer;
    s.ex_depth = s.t - (d.ext_cover * df + bar_diameter(d.ext_bar) / 2 + outer);

    const size_t base = static_cast<size_t>(w) * retwall_stations;
    auto station = [&](int32_t c, int32_t j, double* P, double* M) {
        const double* v = retwall_LC_forces[static_cast<size_t>(c)][base + j].values;
        *P = v[1] * s.L * force * 1000.0;
        *M = v[3] * moment * 1000.0 * s.L / lf;
    };
    for (int32_t c = 0; c < fnd_LC_count; ++c) {
        if (!strength_combination(c))
            continue;
        for (int32_t j = 0; j < retwall_stations; ++j) {
            double P, M;
            station(c, j, &P, &M);
            const face in = s.in, ex = s.ex;
            const double before = s.steel();
            if (s.design(P, M) - before < 1e-7)
                s.in = in, s.ex = ex;
        }
    }

    // Vertical steel provided and its minimum.
    r.int_spacing = s.in.spacing / df;
    r.ext_spacing = s.single ? 0.0 : s.ex.spacing / df;
    s.in.count = wall_bar_count(s.in.usable, s.in.spacing);
    s.ex.count = s.single ? 0 : wall_bar_count(s.ex.usable, s.ex.spacing);
    r.int_vert_steel = s.in.area() / (df * df);
    r.int_vert_ratio = s.in.area() / (s.t * s.L);
    r.ext_vert_steel = s.single ? 0.0 : s.ex.area() / (df * df);
    r.ext_vert_ratio = s.single ? 0.0 : s.ex.area() / (s.t * s.L);
    const int32_t largest = s.single ? d.int_bar : std::max(d.int_bar, d.ext_bar);
    r.vert_ratio_min = largest > 2 ? 0.0015 : 0.0012;
    r.vert_steel_min = r.vert_ratio_min * s.L * s.t / (df * df);

    // Final checks of both faces at every station.
    face_governing interior, exterior;
    for (int32_t c = 0; c < fnd_LC_count; ++c) {
        if (!strength_combination(c))
            continue;
        face_governing in_c, ex_c;
        bool in_seen = false, ex_seen = false;
        int32_t compression_station = -1, tension_station = -1;
        double most_compression = 0.0, most_tension = 0.0;
        for (int32_t j = 0; j < retwall_stations; ++j) {
            double P, M;
            station(c, j, &P, &M);
            // The station of an axial-only check: the largest compression, else the largest tension.
            if (P > most_compression)
                most_compression = P, compression_station = j;
            if (P < most_tension)
                most_tension = P, tension_station = j;
            const section_check k = s.check(P, M);
            if (k.M == 0.0)
                continue;
            face_governing& g = k.M < 0.0 ? in_c : ex_c;
            (k.M < 0.0 ? in_seen : ex_seen) = true;
            if (g.comb < 0 || k.uc > g.s.uc)
                g.s = k, g.height = j * Hw / (retwall_stations - 1), g.comb = c + 1;
        }
        const int32_t axial_station = compression_station >= 0 ? compression_station : std::max(tension_station, 0);
        for (face_governing* g : {&in_c, &ex_c}) {
            if ((g == &in_c ? in_seen : ex_seen))
                continue;
            double P, M;
            station(c, axial_station, &P, &M);
            section_check k;
            k.P = P;
            k.phi = P >= 0.0 ? phi_factors[1] : phi_factors[0];
            k.Pn = s.axial_limit(P);
            k.uc = k.phi * k.Pn != 0.0 ? P / (k.phi * k.Pn) : 0.0;
            g->s = k, g->height = axial_station * Hw / (retwall_stations - 1), g->comb = c + 1;
        }
        if (interior.comb < 0 || in_c.s.uc > interior.s.uc)
            interior = in_c;
        if (exterior.comb < 0 || ex_c.s.uc > exterior.s.uc)
            exterior = ex_c;
    }
    auto store = [&](const face_governing& g, double* uc, int32_t* comb, double* location, retwall_stem_section* out) {
        if (g.comb < 0)
            return;
        *uc = value_or_zero(g.s.uc);
        *comb = g.comb;
        *location = value_or_zero(g.height / lf);
        out->Pu = value_or_zero(g.s.P / (s.L * 1000.0 * force));
        out->Pn = value_or_zero(g.s.Pn / (s.L * 1000.0 * force));
        out->Mu = value_or_zero(g.s.M / (s.L * 1000.0 * moment) * lf);
        out->Mn = value_or_zero(g.s.Mn / (s.L * 1000.0 * moment) * lf);
        out->phi = value_or_zero(g.s.phi);
    };
    store(interior, &r.interior_uc, &r.interior_comb, &r.interior_location, &r.interior);
    store(exterior, &r.exterior_uc, &r.exterior_comb, &r.exterior_location, &r.exterior);

    // Horizontal bars at the definition's spacing.
    const double h_end = 1.0 + dh / 2, h_spacing = d.hor_spacing * df;
    r.hor_ratio_min = d.hor_bar > 2 ? 0.0025 : 0.0020;
    int32_t h_count = h_spacing > 0.0 ? wall_bar_count(Hw - 2 * h_end - dh, h_spacing) : 0;
    if (!s.single)
        h_count *= 2;
    const double h_area = h_count * bar_area(d.hor_bar);
    r.hor_steel = h_area / (df * df);
    r.hor_ratio = Hw * s.t > 0.0 ? h_area / (Hw * s.t) : 0.0;
    r.hor_steel_min = r.hor_ratio_min * Hw * s.t / (df * df);
    r.hor_spacing = d.hor_spacing;

    // Stem shear at d above the footing and d below the top.
    const double depth = s.t - (d.int_cover * df + bar_diameter(d.int_bar) / 2) - outer;
    const double Vc = 2.0 * lambda * std::sqrt(std::max(s.fc, 0.0)) * depth;  // lb per inch
    auto shear_at = [&](int32_t c, double z) {
        const double step = Hw / (retwall_stations - 1);
        const double k = std::clamp(z / step, 0.0, static_cast<double>(retwall_stations - 1));
        const int32_t j = std::min(static_cast<int32_t>(k), retwall_stations - 2);
        const double* lo = retwall_LC_forces[static_cast<size_t>(c)][base + j].values;
        const double* hi = retwall_LC_forces[static_cast<size_t>(c)][base + j + 1].values;
        return std::fabs(lo[2] + (hi[2] - lo[2]) * (k - j));
    };
    double Vu = 0.0, V_base = 0.0, V_height = 0.0;
    int32_t V_comb = -1;
    for (int32_t c = 0; c < fnd_LC_count; ++c) {
        if (!strength_combination(c))
            continue;
        const double low = shear_at(c, depth), high = shear_at(c, Hw - depth);
        const double v = std::max(low, high);
        if (V_comb < 0 || v > Vu)
            Vu = v, V_comb = c + 1, V_height = low >= high ? depth : Hw - depth;
        V_base = std::max(V_base, std::fabs(retwall_LC_forces[static_cast<size_t>(c)][base].values[2]));
    }
    const double phi_v = phi_factors[4];
    if (V_comb > 0) {
        r.stem_shear = Vu;
        r.stem_shear_uc = Vc * phi_v > 0.0 ? std::max(Vu * 1000.0 * force / (Vc * phi_v), 0.0) : 0.0;
        r.stem_shear_comb = V_comb;
        r.stem_shear_location = V_height / lf;
    }
    r.stem_Vc = Vc / (1000.0 * force);

    // Dowels: shear friction across the joint at the base.
    double Avf = s.in.spacing > 0.0 ? bar_area(d.int_bar) / s.in.spacing : 0.0;
    if (!s.single && d.foot_dowels != 0 && s.ex.spacing > 0.0)
        Avf += bar_area(d.ext_bar) / s.ex.spacing;
    double mu = 1.0, limit = 0.0;
    stem_shear_friction(d.continuity, s.fc, s.t, lambda, &mu, &limit);
    const double Vn = std::min(limit / 1000.0, s.fy * Avf * mu / 1000.0);  // kips per inch
    r.shear_friction = mu;
    r.dowel_area = Avf * lf / (df * df);
    r.dowel_uc = Vn * phi_v > 0.0 ? V_base * force / (Vn * phi_v) : 0.0;
    r.dowel_spacing = r.int_spacing;
}

}  // namespace

void stem_load_part(const stem_lateral_load& load, double lo, double hi, double about, double* force, double* moment)
{
    *force = *moment = 0.0;
    const double h = load.z2 - load.z1;
    lo = std::max(lo, load.z1), hi = std::min(hi, load.z2);
    if (h <= 0.0 || hi <= lo)
        return;
    // Ordinates at the part's ends; a trapezoid's force and its centroid.
    const double qa = load.a + (load.b - load.a) * (lo - load.z1) / h;
    const double qb = load.a + (load.b - load.a) * (hi - load.z1) / h;
    const double len = hi - lo;
    *force = (qa + qb) / 2 * len;
    // First moment of the uniform part qa and of the triangle (qb - qa) about `about`.
    *moment = qa * len * (lo + len / 2 - about) + (qb - qa) * len / 2 * (lo + 2 * len / 3 - about);
}

double stem_prop_force(const stem_loading& stem)
{
    const double H = stem.height;
    if (!stem.propped || H <= 0.0)
        return 0.0;
    // A lateral force at height a on a stem fixed at its base and held at its top:
    // R = F a^2 (3H - a) / (2 H^3); a moment M at a: R = 3 M a (2H - a) / (2 H^3).
    // Three Gauss points integrate the cubic influence times a linear load exactly.
    static const double xg[3] = {-0.7745966692414834, 0.0, 0.7745966692414834};
    static const double wg[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
    double R = stem.top_force + 1.5 * stem.top_moment / H;
    for (const stem_lateral_load& l : stem.loads) {
        const double lo = std::max(l.z1, 0.0), hi = std::min(l.z2, H);
        if (hi <= lo || l.z2 <= l.z1)
            continue;
        for (int32_t k = 0; k < 3; ++k) {
            const double a = (lo + hi) / 2 + (hi - lo) / 2 * xg[k];
            const double q = l.a + (l.b - l.a) * (a - l.z1) / (l.z2 - l.z1);
            R += wg[k] * (hi - lo) / 2 * q * a * a * (3 * H - a) / (2 * H * H * H);
        }
    }
    return R;
}

stem_section stem_forces_at(const stem_loading& stem, double z)
{
    const double H = stem.height, R = stem_prop_force(stem);
    stem_section s{stem.top_axial + stem.self_weight * (H - z), stem.top_force - R,
                   (stem.top_force - R) * (H - z) + stem.top_moment};
    for (const stem_lateral_load& l : stem.loads) {
        double f, m;
        stem_load_part(l, std::max(z, 0.0), H, z, &f, &m);
        s.shear += f;
        s.moment += m;
    }
    return s;
}

double initial_wall_bar_spacing(double t, double maximum, double minimum, double increment)
{
    const int32_t code = global_params.fnd_concrete_code;
    static double limit = 18.0;
    if (code == 1 || code == 2 || code == 3 || code == 12 || code == 16)
        limit = std::min(3.0 * t, 18.0);
    double s = maximum;
    if (increment <= 0.0)
        s = std::min(maximum, limit);
    else
        while (s - limit >= 0.00001)
            s -= increment;
    return std::ceil(std::max(s, minimum) - 1e-9);
}

int32_t wall_bar_count(double usable, double spacing)
{
    if (spacing <= 0.0 || usable <= 0.0)
        return 1;
    return static_cast<int32_t>(std::floor(std::round(usable / spacing * 10000.0) / 10000.0)) + 1;
}

bool reduce_wall_bar_spacing(double usable, int32_t* count, double* spacing, double minimum, double increment)
{
    const int32_t entry = *count;
    if (increment <= 0.0)
        *spacing = minimum;  // no step: straight to the smallest spacing allowed
    while (*count <= entry && std::fabs(*spacing - minimum) > 1e-8 && *spacing > minimum) {
        *spacing -= increment;
        *count = wall_bar_count(usable, *spacing);
    }
    if (*spacing <= minimum + 1e-8) {
        *spacing = minimum;
        *count = wall_bar_count(usable, minimum);
        return false;
    }
    return true;
}

void stem_shear_friction(int32_t continuity, double fc, double t, double lambda, double* mu, double* limit)
{
    const double rough = std::min({0.2 * fc * t, (480.0 + 0.08 * fc) * t, 1600.0 * t});
    switch (continuity) {
    case 1: *mu = 1.4 * lambda, *limit = rough; break;                         // monolithic
    case 2: *mu = 0.6, *limit = std::min(0.2 * fc * t, 800.0 * t); break;      // smooth joint
    default: *mu = 1.0, *limit = rough; break;                                 // roughened joint
    }
}

void retwall_stem_analysis_and_design(const std::vector<char>& usable)
{
    const int32_t walls = std::min(fnd_retaining_wall_count, static_cast<int32_t>(fnd_retwall_results.size()));
    auto designed = [&](int32_t w) {
        const fnd_retaining_wall& placed = fnd_retainingwall_values[w];
        return w < static_cast<int32_t>(usable.size()) && usable[static_cast<size_t>(w)] &&
               !(fnd_retwall_results[static_cast<size_t>(w)].flags & retwall_flag_intersecting) &&
               placed.definition >= 0 && placed.definition < fnd_retainwall_def_count && placed.start_point >= 1 &&
               placed.start_point <= fnd_point_count && placed.end_point >= 1 && placed.end_point <= fnd_point_count;
    };
    for (int32_t c = 0; c < fnd_LC_count && c < static_cast<int32_t>(retwall_LC_forces.size()); ++c) {
        if (!fnd_LC_data[c].solve)
            continue;
        double factors[fnd_load_category_count] = {};
        fnd_combination_factors(c, factors);
        for (int32_t w = 0; w < walls; ++w)
            if (designed(w))
                analyse_wall(c, w, factors);
    }
    for (int32_t w = 0; w < walls; ++w)
        if (designed(w))
            design_wall(w);
}
