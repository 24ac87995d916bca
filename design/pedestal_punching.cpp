#include "design/pedestal_punching.h"
#include "design/element_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "analysis/plate_element_forces.h"
#include "core/progress.h"
#include "core/warning_log.h"
#include "design/concrete_code_factors.h"
#include "design/pedestal_bars.h"
#include "design/pedestal_design.h"
#include "design/punching_capacity.h"
#include "design/punching_perimeters.h"
#include "design/punching_records.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "results/combination_factors.h"
#include "results/cut_geometry.h"
#include "sections/shape_props.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double inside_tolerance = 1e-9;
constexpr double light_density = 6.655092592592593e-05;  // kip/in^3, 115 pcf


struct direction_terms {
    double b1, b2, c_ab, e, Jc;
};

// The eccentric-shear terms of one direction; first and second are the edge distances across
// and along the direction.
direction_terms direction(int32_t kind, double c1, double c2, double d, double Ac, double first, double second)
{
    direction_terms t{};
    switch (kind) {
    case 2:
        t.b1 = c1 + d, t.b2 = c2 + d / 2 + second, t.c_ab = t.b1 / 2;
        t.Jc = t.b1 * d * d * d / 12 + d * t.b1 * t.b1 * t.b1 / 12 + t.b1 * t.b1 * t.b2 * d / 2;
        break;
    case 3: {
        t.b1 = c1 + d / 2 + first, t.b2 = c2 + d / 2 + second;
        t.c_ab = Ac > 0.0 ? t.b1 * t.b1 * d / (2 * Ac) : 0.0;
        const double c_cd = t.b1 - t.c_ab;
        t.e = t.b1 - t.c_ab - c1 / 2 - first;
        t.Jc = t.b1 * d * d * d / 12 + (c_cd * c_cd * c_cd + t.c_ab * t.c_ab * t.c_ab) * d / 3 + t.c_ab * t.c_ab * d * t.b2;
        break;
    }
    case 4: {
        t.b1 = c1 + d / 2 + first, t.b2 = c2 + d;
        t.c_ab = Ac > 0.0 ? t.b1 * t.b1 * d / Ac : 0.0;
        const double c_cd = t.b1 - t.c_ab;
        t.e = t.b1 - t.c_ab - c1 / 2 - first;
        t.Jc = t.b1 * d * d * d / 6 + (c_cd * c_cd * c_cd + t.c_ab * t.c_ab * t.c_ab) * 2 * d / 3 + t.c_ab * t.c_ab * t.b2 * d;
        break;
    }
    default:
        t.b1 = c1 + d, t.b2 = c2 + d, t.c_ab = t.b1 / 2;
        t.Jc = d * t.b1 * t.b1 * t.b1 / 6 + t.b1 * d * d * d / 6 + d * t.b2 * t.b1 * t.b1 / 2;
        break;
    }
    return t;
}


// Inside part [t0, t1] of the segment a-b in the convex ring xs/zs; false when none.
bool clip_segment(double ax, double az, double bx, double bz, const double* xs, const double* zs, int32_t n,
                  double* t0, double* t1)
{
    // The ring may run either way: take the side of its centroid as inside.
    double cx = 0.0, cz = 0.0;
    for (int32_t k = 0; k < n; ++k)
        cx += xs[k] / n, cz += zs[k] / n;
    *t0 = 0.0, *t1 = 1.0;
    for (int32_t k = 0; k < n; ++k) {
        const int32_t j = (k + 1) % n;
        const double ex = xs[j] - xs[k], ez = zs[j] - zs[k];
        double nx = -ez, nz = ex;
        if (nx * (cx - xs[k]) + nz * (cz - zs[k]) < 0.0)
            nx = -nx, nz = -nz;
        const double fa = nx * (ax - xs[k]) + nz * (az - zs[k]);
        const double fb = nx * (bx - xs[k]) + nz * (bz - zs[k]);
        if (fa < 0.0 && fb < 0.0)
            return false;
        if (fa < 0.0)
            *t0 = std::max(*t0, fa / (fa - fb));
        else if (fb < 0.0)
            *t1 = std::min(*t1, fa / (fa - fb));
    }
    return *t1 - *t0 > 1e-12;
}

// The part of polygon (px, pz) inside the convex ring xs/zs, clipped edge by edge; its signed
// area and centroid are those of the overlap.
std::vector<std::pair<double, double>> clip_polygon(std::vector<std::pair<double, double>> poly, const double* xs,
                                                    const double* zs, int32_t n)
{
    double cx = 0.0, cz = 0.0;
    for (int32_t k = 0; k < n; ++k)
        cx += xs[k] / n, cz += zs[k] / n;
    for (int32_t k = 0; k < n && !poly.empty(); ++k) {
        const int32_t j = (k + 1) % n;
        double nx = -(zs[j] - zs[k]), nz = xs[j] - xs[k];
        if (nx * (cx - xs[k]) + nz * (cz - zs[k]) < 0.0)
            nx = -nx, nz = -nz;
        auto f = [&](const std::pair<double, double>& p) { return nx * (p.first - xs[k]) + nz * (p.second - zs[k]); };
        std::vector<std::pair<double, double>> out;
        for (size_t i = 0; i < poly.size(); ++i) {
            const auto& a = poly[i];
            const auto& b = poly[(i + 1) % poly.size()];
            const double fa = f(a), fb = f(b);
            if (fa >= 0.0)
                out.push_back(a);
            if ((fa >= 0.0) != (fb >= 0.0)) {
                const double t = fa / (fa - fb);
                out.emplace_back(a.first + t * (b.first - a.first), a.second + t * (b.second - a.second));
            }
        }
        poly = std::move(out);
    }
    return poly;
}

// Integral over t in [t0, t1] of the intensity running linearly from w1 to w2.
double linear_integral(double w1, double w2, double t0, double t1)
{
    return w1 * (t1 - t0) + (w2 - w1) * (t1 * t1 - t0 * t0) / 2.0;
}

double slab_thickness(int32_t slab)
{
    return slab >= 1 && slab <= fnd_slab_count ? fnd_slabs[slab - 1].thickness * section_dimension_factor : 0.0;
}

double slab_density(int32_t slab)
{
    if (slab < 1 || slab > fnd_slab_count)
        return 0.0;
    const int32_t m = fnd_slabs[slab - 1].material;
    return m >= 0 && m < mat_conc_count ? mat_conc_data[m].weight_density * density_unit_factor : 0.0;
}


}  // namespace

punching_stress pedestal_punching_stress(const punching_section& s, double Vu, double M1, double M2)
{
    punching_stress out;
    double c1 = s.W, c2 = s.D;
    if (c1 < 1e-8)
        c1 = c2;
    if (c2 < 1e-8)
        c2 = c1;
    const int32_t swapped = s.kind == 2 ? 4 : s.kind == 4 ? 2 : s.kind;
    const int32_t kinds[2] = {s.kind, swapped};
    const double firsts[2] = {s.e_x, s.e_z}, seconds[2] = {s.e_z, s.e_x};
    const double angles[2] = {s.angle1, swapped == 2 || swapped == 4 ? s.angle1 : s.angle2};
    const double c1s[2] = {c1, c2}, c2s[2] = {c2, c1};
    const double moments[2] = {M1, M2};
    out.vu = s.Ac > 0.0 ? std::fabs(Vu) / s.Ac : 0.0;
    for (int32_t k = 0; k < 2; ++k) {
        const direction_terms t = direction(kinds[k], c1s[k], c2s[k], s.d, s.Ac, firsts[k], seconds[k]);
        const double M = moments[k] + std::cos(angles[k] * pi / 180.0) * std::fabs(Vu) * t.e;
        out.gamma_v[k] = t.b2 != 0.0 ? 1.0 - 1.0 / (1.0 + (2.0 / 3.0) * std::sqrt(std::fabs(t.b1) / std::fabs(t.b2))) : 0.0;
        out.Jc[k] = t.Jc;
        out.vM[k] = t.Jc > 0.0 ? out.gamma_v[k] * std::fabs(M) * t.c_ab / t.Jc : 0.0;
    }
    const double m = std::fabs(out.vM[0]) + std::fabs(out.vM[1]);
    out.stress = std::max(std::fabs(out.vu + m), std::fabs(out.vu - m));
    return out;
}

void pedestal_footprint_loads(int32_t combination, int32_t pedestal, const double* xs, const double* zs, int32_t n,
                              double* P_out, double* MX_out, double* MZ_out, double* qsw_out, int32_t mode)
{
    double P = 0.0, MX = 0.0, MZ = 0.0, qsw = 0.0;
    const fnd_pedestal& ped = fnd_pedestals[pedestal];
    const int32_t slab = pedestal < static_cast<int32_t>(fnd_pedestal_results.size())
                             ? fnd_pedestal_results[static_cast<size_t>(pedestal)].block.slab
                             : 0;
    const double H = ped.height * section_dimension_factor;
    const double t = slab_thickness(slab);
    const double density = slab_density(slab);
    const double lf = length_unit_factor;
    const double force = unit_factor_or_one(factor_slot_forces), moment = unit_factor_or_one(factor_slot_moments);
    const double line = unit_factor_or_one(factor_slot_linear_forces), pressure = unit_factor_or_one(factor_slot_area_loads);
    double x0 = 0.0, z0 = 0.0;
    if (ped.point >= 1 && ped.point <= fnd_point_count)
        plan_of(ped.point, &x0, &z0);
    const double lever = mode == 1 ? t / 2 + H : mode == 3 ? H : 0.0;
    double factors[fnd_load_category_count] = {};
    fnd_combination_factors(combination, factors);
    auto inside = [&](double x, double z) { return point_in_polygon_tol(n, xs, zs, x, z, inside_tolerance) != 0; };
    for (int32_t category = 0; category < fnd_load_category_count; ++category) {
        const double f = factors[category];
        if (f == 0.0)
            continue;
        if (category == 0)
            qsw += f * density * t;
        for (int32_t k = 0; k < fnd_point_load_count; ++k) {
            const fnd_point_load& l = fnd_point_loads[k];
            if (l.category != category || l.point < 1 || l.point > fnd_point_count)
                continue;
            double x, z;
            plan_of(l.point, &x, &z);
            if (!inside(x, z))
                continue;
            const double F = f * l.magnitude * force;
            switch (l.direction) {
            case 'Y': P += F; break;
            case 'x': MX += f * l.magnitude * moment; break;
            case 'z': MZ += f * l.magnitude * moment; break;
            case 'X': if (l.point == ped.point) MZ -= F * lever; break;
            case 'Z': if (l.point == ped.point) MX += F * lever; break;
            default: break;
            }
        }
        for (int32_t k = 0; k < fnd_line_load_count; ++k) {
            const fnd_line_load& l = fnd_line_loads[k];
            if (l.category != category || l.start_point == l.end_point || l.start_point < 1 ||
                l.start_point > fnd_point_count || l.end_point < 1 || l.end_point > fnd_point_count ||
                (l.start_magnitude == 0.0 && l.end_magnitude == 0.0))
                continue;
            double ax, az, bx, bz;
            plan_of(l.start_point, &ax, &az);
            plan_of(l.end_point, &bx, &bz);
            const double length = std::hypot(bx - ax, bz - az) * lf;
            if (inside(ax, az) && inside(bx, bz)) {
                const double F = f * (l.start_magnitude + l.end_magnitude) / 2 * line * length;
                P += F;
                MX += ((ax + bx) / 2 - x0) * lf * F;
                MZ -= ((az + bz) / 2 - z0) * lf * F;
                continue;
            }
            double t0, t1;
            if (clip_segment(ax, az, bx, bz, xs, zs, n, &t0, &t1))
                P += f * linear_integral(l.start_magnitude, l.end_magnitude, t0, t1) * line * length;
        }
        for (int32_t k = 0; k < fnd_area_load_count; ++k) {
            const fnd_area_load& a = fnd_area_loads[k];
            if (a.category != category || a.point_count < 3)
                continue;
            std::vector<std::pair<double, double>> poly;
            for (int32_t i = 0; i < a.point_count && i < fnd_polygon_size; ++i)
                if (a.points[i] >= 1 && a.points[i] <= fnd_point_count) {
                    double x, z;
                    plan_of(a.points[i], &x, &z);
                    poly.emplace_back(x, z);
                }
            poly = clip_polygon(std::move(poly), xs, zs, n);
            double A = 0.0, sx = 0.0, sz = 0.0;
            for (size_t i = 0; i < poly.size(); ++i) {
                const auto& p = poly[i];
                const auto& q = poly[(i + 1) % poly.size()];
                const double c = p.first * q.second - q.first * p.second;
                A += c / 2, sx += (p.first + q.first) * c / 6, sz += (p.second + q.second) * c / 6;
            }
            if (std::fabs(A) < 1e-8)
                continue;
            const double F = f * std::fabs(A) * lf * lf * a.magnitude * pressure;
            double dx = sx / A - x0, dz = sz / A - z0;
            if (std::fabs(dx) < 1e-8)
                dx = 0.0;
            if (std::fabs(dz) < 1e-8)
                dz = 0.0;
            P += F;
            MX += dx * lf * F;
            MZ -= dz * lf * F;
        }
    }
    *P_out = std::fabs(P) < 1e-8 ? 0.0 : P;
    *MX_out = std::fabs(MX) < 1e-8 ? 0.0 : MX;
    *MZ_out = std::fabs(MZ) < 1e-8 ? 0.0 : MZ;
    *qsw_out = qsw;
}

void reset_pedestal_results()
{
    fnd_pedestal_results.assign(fnd_pedestal_count > 0 ? static_cast<size_t>(fnd_pedestal_count) : 0, pedestal_result{});
    // A footing redesign may have left a fixed design; the pedestals are designed afresh.
    group_fixed_reinforcement = 0;
    group_pedestal_bar_count = 0;
    group_tie_spacing = 0.0;
}

void pedestal_punching_checks()
{
    progress().set_text(progress_line::step, "Perform Punching Shear Check..");
    progress().begin_stage(2 * fnd_pedestal_count);
    punching_perimeters(punching_owner_pedestal);
    perimeter_dimensions(punching_owner_pedestal);
    const double dim = unit_factor_or_one(factor_slot_dimensions);
    for (int32_t i = 0; i < fnd_pedestal_count && i < static_cast<int32_t>(fnd_pedestal_results.size()); ++i) {
        pedestal_result& r = fnd_pedestal_results[static_cast<size_t>(i)];
        const fnd_pedestal& ped = fnd_pedestals[i];
        if (r.block.perimeter_kind == 0) {
            warn_no_punching_check(r.block, ped.point, "Pedestal at %s no punching shear check for pedestals on beams",
                                   "Pedestal at %s could not find a punching shear perimeter; no punching shear check done");
            continue;
        }
        double D, W;
        int32_t shape;
        pedestal_size(i, &D, &W, &shape);
        int32_t material = -1;
        if (r.block.slab >= 1 && r.block.slab <= fnd_slab_count)
            material = fnd_slabs[r.block.slab - 1].material;
        const double fc = material >= 0 && material < mat_conc_count ? mat_conc_data[material].fc * modulus_unit_factor : 0.0;
        const double lambda = pedestal_lambda(material);
        double c = 1.0, s = 0.0;
        if (std::fabs(ped.angle) > 0.01)
            c = std::cos(ped.angle * pi / 180.0), s = std::sin(ped.angle * pi / 180.0);
        int32_t n = 0;
        double xs[16], zs[16];
        pedestal_corners(i, &n, zs, xs, 0);
        double x0 = 0.0, z0 = 0.0;
        if (ped.point >= 1 && ped.point <= fnd_point_count)
            plan_of(ped.point, &x0, &z0);
        const punching_section section{r.block.perimeter_kind, r.block.angle1, r.block.angle2, r.block.e_x, r.block.e_z,
                                       W, D, r.block.d, r.block.Ac};
        const double b1 = r.block.b1 * dim, b2 = r.block.b2 * dim;
        double governing = -1.0;
        for (int32_t k = 0; k < fnd_LC_count; ++k) {
            const fnd_load_combination& lc = fnd_LC_data[k];
            if (!lc.solve || lc.service != 0)
                continue;
            double P, MX, MZ, qsw;
            pedestal_footprint_loads(k, i, xs, zs, n, &P, &MX, &MZ, &qsw, 1);
            double q = 0.0;
            if (k < static_cast<int32_t>(fnd_results.combinations.size()) && ped.point >= 1 &&
                static_cast<size_t>(ped.point) <= fnd_results.combinations[static_cast<size_t>(k)].node_stresses.size())
                q = fnd_results.combinations[static_cast<size_t>(k)].node_stresses[static_cast<size_t>(ped.point - 1)]
                        .values[fnd_ns_soil_pressure] *
                    unit_factor_or_one(factor_slot_area_loads);
            if (q < 0.0)
                q = qsw = 0.0;
            double Vu = P - b2 * b1 * (q - qsw);
            if (Vu < 1e-8)
                Vu = 0.0;
            const double M1 = c * MX + s * MZ, M2 = -s * MX + c * MZ;
            const punching_stress st = pedestal_punching_stress(section, Vu, M1, M2);
            r.vu = st.vu, r.vM1 = st.vM[0], r.vM2 = st.vM[1];
            r.Jc1 = st.Jc[0], r.Jc2 = st.Jc[1], r.gamma_v1 = st.gamma_v[0], r.gamma_v2 = st.gamma_v[1];
            if (st.stress > governing) {
                governing = st.stress;
                r.stress = st.stress, r.Vu = Vu, r.M1 = M1, r.M2 = M2;
                r.block.governing = k + 1;
            }
        }
        // The capacity routine squares a round owner itself.
        const double round = shape == shape_concrete_round ? 4.0 / pi : 1.0;
        r.capacity = punching_capacity_stress(fc, lambda, r.block.d, D * round, W * round, shape, r.block.perimeter_kind);
        const double stress_factor = unit_factor_or_one(factor_slot_stresses);
        r.block.d /= dim;
        r.Jc1 /= dim * dim * dim * dim;
        r.Jc2 /= dim * dim * dim * dim;
        r.stress /= stress_factor;
        r.capacity /= stress_factor;
        r.Vu /= unit_factor_or_one(factor_slot_forces);
        r.M1 /= unit_factor_or_one(factor_slot_moments);
        r.M2 /= unit_factor_or_one(factor_slot_moments);
    }
}

void pedestal_punching_check()
{
    reset_pedestal_results();
    design_pedestals();
    pedestal_punching_checks();
}
