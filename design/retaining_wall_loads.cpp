#include "design/retaining_wall_loads.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/warning_log.h"
#include "design/element_plan.h"
#include "design/retaining_wall_design.h"
#include "floor/plan_segment_geometry.h"
#include "model/fnd_definitions.h"
#include "model/material_tables.h"
#include "results/combination_factors.h"
#include "units/unit_factors.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double water_density = 0.000036122685185185185;  // kip/in^3, 62.42 pcf
constexpr double on_wall_tolerance = 0.001;

bool tiny(double h) { return h <= 1e-8; }

// The root of cos^2(beta) - cos^2(phi); false when it is not real.
bool rankine_root(double beta, double phi, double* r)
{
    const double s = std::cos(beta) * std::cos(beta) - std::cos(phi) * std::cos(phi);
    if (s < 0.0)
        return false;
    *r = std::sqrt(s);
    return true;
}

}  // namespace

bool active_earth_coefficient(double beta, double phi, double* K)
{
    double r;
    if (!rankine_root(beta, phi, &r))
        return false;
    const double c = std::cos(beta);
    *K = c * (c - r) / (c + r);
    return true;
}

bool passive_earth_coefficient(double beta, double phi, double* K)
{
    double r;
    const double c = std::cos(beta);
    if (!rankine_root(beta, phi, &r) || c - r <= 0.0)
        return false;
    *K = c * (c + r) / (c - r);
    return true;
}

int32_t walls_at_point(int32_t point)
{
    if (point < 1 || point > fnd_point_count)
        return 1;
    double x, z;
    plan_of(point, &x, &z);
    int32_t n = 0;
    for (int32_t w = 0; w < fnd_retaining_wall_count; ++w) {
        const fnd_retaining_wall& wall = fnd_retainingwall_values[w];
        if (wall.start_point < 1 || wall.start_point > fnd_point_count || wall.end_point < 1 ||
            wall.end_point > fnd_point_count)
            continue;
        double ax, az, bx, bz;
        plan_of(wall.start_point, &ax, &az);
        plan_of(wall.end_point, &bx, &bz);
        if (point == wall.start_point || point == wall.end_point ||
            segments_intersect(ax, az, bx, bz, x, z, on_wall_tolerance))
            ++n;
    }
    return n > 0 ? n : 1;
}

bool retwall_earth_pressures(int32_t wall, retwall_earth& out, int32_t mode)
{
    out = retwall_earth{};
    if (wall < 0 || wall >= fnd_retaining_wall_count)
        return false;
    const fnd_retaining_wall& placed = fnd_retainingwall_values[wall];
    if (!fnd_retainwall_defs || placed.definition < 0 || placed.definition >= fnd_retainwall_def_count)
        return false;
    const retaining_wall_def& d = fnd_retainwall_defs[placed.definition];
    const double lf = length_unit_factor, df = section_dimension_factor, rho = density_unit_factor;
    const double T = d.toe_length * lf, Lh = d.heel_length * lf, tf = d.foot_thick * df, t = d.wall_thick * df;
    const double Hw = d.wall_height * lf, hs = d.soil_height * lf, hw = d.water_height * lf, ht = d.toe_depth * lf;
    const double kd = d.key_depth * df, kw = d.key_width * df;
    const double gh = d.gamma_heel * rho, gs = d.gamma_sat_heel * rho, gt = d.gamma_toe * rho;
    const double gc = placed.material >= 0 && placed.material < mat_conc_count ? mat_conc_data[placed.material].weight_density * rho : 0.0;
    const double q = d.heel_surcharge * area_load_unit_factor;
    const double beta = d.backfill_angle * pi / 180.0;
    double Kh = d.k_lat_heel, Ks = d.k_lat_sat_heel, Kt = d.k_lat_toe;
    bool real = true;
    if (Kh < 1e-8)
        real = d.propped ? (Kh = 1.0 - std::sin(d.phi_heel * pi / 180.0), true)
                         : active_earth_coefficient(beta, d.phi_heel * pi / 180.0, &Kh);
    if (Ks < 1e-8 && real)
        real = d.propped ? (Ks = 1.0 - std::sin(d.phi_sat_heel * pi / 180.0), true)
                         : active_earth_coefficient(beta, d.phi_sat_heel * pi / 180.0, &Ks);
    if (Kt < 1e-8 && real)
        real = d.propped ? (Kt = 1.0 - std::sin(d.phi_toe * pi / 180.0), true)
                         : passive_earth_coefficient(beta, d.phi_toe * pi / 180.0, &Kt);
    if (!real) {
        // A backfill as steep as a soil's friction angle has no Rankine pressure.
        char text[warning_text_length + 1];
        std::snprintf(text, sizeof text,
                      "Retaining wall %.*s: the backfill angle is not below a soil friction angle. No retaining wall design!",
                      label_size - 1, placed.label);
        add_warning_message(text);
        return false;
    }
    if (wall < static_cast<int32_t>(fnd_retwall_results.size())) {
        retwall_results& r = fnd_retwall_results[static_cast<size_t>(wall)];
        r.K_heel = Kh, r.K_toe = Kt, r.K_heel_saturated = Ks;
    }
    double* W = out.weights;
    W[rw_stem] = t * Hw * gc * 12;
    W[rw_footing] = gc * (t + T + Lh) * tf * 12;
    W[rw_key] = gc * kw * kd * 12;
    W[rw_heel_soil] = Lh * ((hs - hw) * gh + hw * gs) * 12;
    W[rw_surcharge] = Lh * q * 12;
    W[rw_toe_soil] = T * ht * gt * 12;
    double hs_eff = hs;
    if (beta > 1e-8) {
        W[rw_backfill] = std::tan(beta) * Lh * Lh / 2 * gh * 12;
        hs_eff = hs + std::tan(beta) * Lh;
    }
    const double hd = hs_eff - hw, cb = std::cos(beta);
    double* p = out.ordinates;
    auto upper = [&] {
        p[ro_pq] = Kh * q;
        p[ro_p1] = p[ro_pq] + Kh * hd * gh;
        p[ro_p2] = Ks * (hd * gh + q);
    };
    upper();
    p[ro_p3] = p[ro_p2] + (gs - water_density) * Ks * hw;
    p[ro_p4] = p[ro_p3] + hw * water_density / cb;
    if (!tiny(hw)) {
        p[ro_p5] = (gs - water_density) * Ks * (hw + tf) + p[ro_p2] + (hw + tf) * water_density / cb;
        p[ro_p6] = (gs - water_density) * Ks * (hw + tf + kd) + p[ro_p2] + (hw + tf + kd) * water_density / cb;
        if (tiny(hd))
            p[ro_p1] = p[ro_pq] = 0.0;
    } else {
        p[ro_p1] = hs_eff * gh * Kh + p[ro_pq];
        p[ro_p2] = p[ro_p3] = p[ro_p4] = 0.0;
        p[ro_p5] = Kh * (hs_eff + tf) * gh + p[ro_pq];
        p[ro_p6] = Kh * (hs_eff + tf + kd) * gh + p[ro_pq];
    }
    if (!tiny(ht)) {
        p[ro_e1] = ht * Kt * gt, p[ro_e2] = (ht + tf) * Kt * gt, p[ro_e3] = (ht + tf + kd) * Kt * gt;
    } else {
        p[ro_e3] = kd * Kt * gt;
    }
    if (mode == 1 || mode == 2) {
        const bool arms = mode == 1;
        const double L = hw + tf + (mode == 2 ? kd : 0.0);
        double pl[ro_count];
        for (int32_t k = 0; k < ro_count; ++k)
            pl[k] = p[k];
        const double saved[3] = {p[ro_pq], p[ro_p1], p[ro_p2]};
        upper();
        for (int32_t k = 0; k < 3; ++k)
            pl[k] = p[k], p[k] = saved[k];
        const double p3 = pl[ro_p2] + (gs - water_density) * Ks * L;
        const double p4 = p3 + L * water_density / cb;
        auto put = [&](retwall_resultant k, double force, double arm) {
            out.resultants[k][0] = force;
            out.resultants[k][1] = arms ? arm : 0.0;
        };
        if (!tiny(hw)) {
            put(rr_surcharge, hd * pl[ro_pq], L + hd / 2);
            put(rr_soil, hd * (pl[ro_p1] - pl[ro_pq]) / 2, L + hd / 3);
            put(rr_water_uniform, L * pl[ro_p2], L / 2);
            put(rr_water_triangle, L * (p3 - pl[ro_p2]) / 2, L / 3);
            put(rr_water, L * (p4 - p3) / 2, L / 3);
        } else {
            const double z = hs_eff + tf + (mode == 2 ? kd : 0.0);
            const double bottom = mode == 2 ? p[ro_p6] : p[ro_p5];
            put(rr_surcharge, z * pl[ro_pq], z / 2);
            put(rr_soil, z * (bottom - pl[ro_pq]) / 2, z / 3);
        }
        if (mode == 1 && !tiny(ht))
            out.toe[0] = (ht + tf) * p[ro_e2] / 2, out.toe[1] = (ht + tf) / 3;
        else if (mode == 2) {
            const double h = tiny(ht) ? kd : kd + ht + tf;
            out.toe[0] = h * p[ro_e3] / 2, out.toe[1] = h / 3;
        }
        for (auto& r : out.resultants)
            r[0] *= cb * 12;
        out.toe[0] *= cb * 12;
    }
    for (int32_t k = ro_pq; k <= ro_p6; ++k)
        p[k] *= cb;
    return true;
}

void retwall_applied_loads(int32_t combination, int32_t wall, double* Fy, double* Fx, double* Fz, double* Mx,
                           double* Mz, double* My, int32_t mode, int32_t category)
{
    double F[3] = {0.0, 0.0, 0.0}, M[3] = {0.0, 0.0, 0.0};  // global X, Y, Z
    *Fy = *Fx = *Fz = *Mx = *Mz = *My = 0.0;
    if (wall < 0 || wall >= fnd_retaining_wall_count)
        return;
    const fnd_retaining_wall& w = fnd_retainingwall_values[wall];
    if (w.start_point < 1 || w.start_point > fnd_point_count || w.end_point < 1 || w.end_point > fnd_point_count)
        return;
    const retaining_wall_def* d = fnd_retainwall_defs && w.definition >= 0 && w.definition < fnd_retainwall_def_count
                                      ? &fnd_retainwall_defs[w.definition]
                                      : nullptr;
    const double Hw = d ? d->wall_height * length_unit_factor : 0.0;
    const double height = mode == 1 ? Hw : mode == 2 ? Hw + (d ? d->foot_thick * section_dimension_factor : 0.0) : 0.0;
    const double force = unit_factor_or_one(factor_slot_forces), moment = unit_factor_or_one(factor_slot_moments);
    const double line = unit_factor_or_one(factor_slot_linear_forces);
    double ax, az, bx, bz;
    plan_of(w.start_point, &ax, &az);
    plan_of(w.end_point, &bx, &bz);
    const double wall_length = std::hypot(bx - ax, bz - az);
    double factors[fnd_load_category_count] = {};
    fnd_combination_factors(combination, factors);
    if (category >= 0)
        for (int32_t k = 0; k < fnd_load_category_count; ++k)
            if (k != category)
                factors[k] = 0.0;
    for (int32_t k = 0; k < fnd_point_load_count; ++k) {
        const fnd_point_load& l = fnd_point_loads[k];
        if (l.category < 0 || l.category >= fnd_load_category_count || factors[l.category] == 0.0 || l.point < 1 ||
            l.point > fnd_point_count)
            continue;
        double x, z;
        plan_of(l.point, &x, &z);
        if (l.point != w.start_point && l.point != w.end_point && !segments_intersect(ax, az, bx, bz, x, z, on_wall_tolerance))
            continue;
        const double v = factors[l.category] * l.magnitude / walls_at_point(l.point);
        switch (l.direction) {
        case 'X': F[0] += v * force, M[2] -= force * v * height; break;
        case 'Y': F[1] += v * force; break;
        case 'Z': F[2] += v * force, M[0] += force * v * height; break;
        case 'x': M[0] += v * moment; break;
        case 'y': M[1] += v * moment; break;
        case 'z': M[2] += v * moment; break;
        default: break;
        }
    }
    for (int32_t k = 0; k < fnd_line_load_count && wall_length > 0.0; ++k) {
        const fnd_line_load& l = fnd_line_loads[k];
        if (l.category < 0 || l.category >= fnd_load_category_count || factors[l.category] == 0.0 ||
            l.start_point < 1 || l.start_point > fnd_point_count || l.end_point < 1 || l.end_point > fnd_point_count)
            continue;
        double px, pz, qx, qz;
        plan_of(l.start_point, &px, &pz);
        plan_of(l.end_point, &qx, &qz);
        // The load counts where it runs along the wall: both its ends on the wall's line, the
        // overlap of the two spans along it.
        const double ux = (bx - ax) / wall_length, uz = (bz - az) / wall_length;
        const double off_p = std::fabs((px - ax) * uz - (pz - az) * ux), off_q = std::fabs((qx - ax) * uz - (qz - az) * ux);
        if (off_p > on_wall_tolerance || off_q > on_wall_tolerance)
            continue;
        const double sp = (px - ax) * ux + (pz - az) * uz, sq = (qx - ax) * ux + (qz - az) * uz;
        const double overlap = std::min(std::max(sp, sq), wall_length) - std::max(std::min(sp, sq), 0.0);
        if (overlap <= on_wall_tolerance)
            continue;
        F[1] += overlap * (l.start_magnitude + l.end_magnitude) / 2 * line * length_unit_factor * factors[l.category];
    }
    double* out[6] = {Fx, Fy, Fz, Mx, My, Mz};
    const double values[6] = {F[0], F[1], F[2], M[0], M[1], M[2]};
    for (int32_t k = 0; k < 6; ++k)
        *out[k] = std::fabs(values[k]) < 1e-8 ? 0.0 : values[k];
}
