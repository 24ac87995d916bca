#include "design/slab_stability.h"
#include "design/element_plan.h"

#include <algorithm>
#include <cmath>

#include "analysis/fnd_plan_outlines.h"
#include "design/punching_perimeters.h"
#include "floor/plan_polygon_predicates.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/member_geometry.h"
#include "model/polygon_boolean.h"
#include "model/polygon_engine.h"
#include "model/section_lookup.h"
#include "results/combination_factors.h"
#include "sections/shape_props.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"

std::vector<slab_stability_results> fnd_slab_stability;

namespace {

constexpr double cut_tolerance = 0.001;



bool valid(int32_t point) { return point >= 1 && point <= fnd_point_count; }

double unit_weight(int32_t material)
{
    return material >= 0 && material < mat_conc_count ? mat_conc_data[material].weight_density * density_unit_factor : 0.0;
}

double shape_area(const char* name)
{
    int32_t type = -1, family = -1;
    section_props props{};
    get_shape_props(name, &type, &family, &props, 0.0);
    return props.area;
}

// One slab's working state for one combination.
struct slab_block {
    polygon_record* polygon = nullptr;
    int32_t turn = 0;
    concave_scan* scan = nullptr;
    double x_min = 0, x_max = 0, z_min = 0, z_max = 0;
    double sums[8] = {};
    double Fx = 0, Fz = 0, P = 0;

    bool inside(double x, double z) const
    {
        return polygon && point_in_polygon(x, z, polygon, turn, scan, nullptr) != 0;
    }
    // A downward force (kips) at plan (x, z).
    void vertical(double F, double x, double z)
    {
        double a, c, b, d;
        load_edge_moments(F, x_min, x_max, z_min, z_max, x, z, &a, &c, &b, &d);
        split_edge_moments(a, b, c, d, sums);
        P += F;
    }
};

// The pieces of segment a-b inside the slab: the crossings with its edges and the inside ends
// cut it; a piece counts when its midpoint is inside.
void line_load_pieces(slab_block& s, double ax, double az, double bx, double bz, double w, double lf)
{
    std::vector<double> cuts;
    if (s.inside(ax, az))
        cuts.push_back(0.0);
    if (s.inside(bx, bz))
        cuts.push_back(1.0);
    const polygon_vertex* v = s.polygon ? s.polygon->ring : nullptr;
    const double rx = bx - ax, rz = bz - az, length = std::hypot(rx, rz);
    if (v && length > 0.0)
        do {
            const double sx = v->next->x - v->x, sz = v->next->z - v->z;
            const double denom = rx * sz - rz * sx;
            if (std::fabs(denom) > 1e-12) {
                const double t = ((v->x - ax) * sz - (v->z - az) * sx) / denom;
                const double u = ((v->x - ax) * rz - (v->z - az) * rx) / denom;
                const double edge = std::hypot(sx, sz);
                if (t >= -cut_tolerance / length && t <= 1 + cut_tolerance / length && u >= -cut_tolerance / edge &&
                    u <= 1 + cut_tolerance / edge)
                    cuts.push_back(std::clamp(t, 0.0, 1.0));
            }
            v = v->next;
        } while (v != s.polygon->ring);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end(), [&](double p, double q) { return (q - p) * length < cut_tolerance; }),
               cuts.end());
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        const double tm = (cuts[k] + cuts[k + 1]) / 2;
        const double mx = ax + tm * rx, mz = az + tm * rz;
        if (s.inside(mx, mz))
            s.vertical(w * (cuts[k + 1] - cuts[k]) * length * lf, mx, mz);
    }
}

void area_load_pieces(slab_block& s, int32_t load, double F_per_area, double lf)
{
    int32_t count = 0;
    polygon_record* area = calc_soil(plan_item_area_load, &count, load, plan_filter_row);
    if (!area || !s.polygon)
        return free_polygon_list(area);
    working_polygon_a = s.polygon;
    working_polygon_b = area;
    const int32_t code = polygon_boolean(2);
    working_polygon_a = working_polygon_b = nullptr;
    std::vector<polygon_record*> pieces;
    if (code == boolean_built)
        for (polygon_record* p = boolean_result_2; p; p = p->forward)
            pieces.push_back(p);
    else if (code == boolean_b_inside_a || code == boolean_identical)
        pieces.push_back(area);
    else if (code == boolean_a_inside_b)
        pieces.push_back(s.polygon);
    for (polygon_record* p : pieces) {
        double A = 0.0, cx = 0.0, cz = 0.0;
        const polygon_vertex* v = p->ring;
        if (v)
            do {
                const double c = v->x * v->next->z - v->next->x * v->z;
                A += c / 2, cx += (v->x + v->next->x) * c / 6, cz += (v->z + v->next->z) * c / 6;
                v = v->next;
            } while (v != p->ring);
        if (std::fabs(A) < 1e-8)
            continue;
        s.vertical(std::fabs(A) * lf * lf * F_per_area, cx / A, cz / A);
    }
    free_polygon_list(boolean_result_2);
    boolean_result_2 = nullptr;
    free_polygon_list(area);
}

// The governing edge of a pair: the first, unless the second's factor is smaller (both set) or
// the first has none.
void governing_pair(const double* first, const double* second, double* Mo, double* Ms)
{
    auto sf = [](const double* e) { return e[0] * e[0] > 1e-8 ? std::fabs(e[1] / e[0]) : 0.0; };
    const double a = sf(first), b = sf(second);
    const double* g = ((a > 1e-8 && b > 1e-8 && b < a) || (a < 1e-8 && b > 1e-8)) ? second : first;
    *Mo = std::fabs(g[0]);
    *Ms = std::fabs(g[1]);
}

}  // namespace

void load_edge_moments(double P, double x_min, double x_max, double z_min, double z_max, double x, double z, double* mA,
                       double* mC, double* mB, double* mD)
{
    const double lf = length_unit_factor;
    *mA = P * (x - x_min) * lf;
    *mC = P * (z_max - z) * lf;
    *mB = -P * (x_max - x) * lf;
    *mD = -P * (z - z_min) * lf;
}

void split_edge_moments(double a, double b, double c, double d, double sums[8])
{
    auto holds_down = [](double value, double* overturning, double* resisting) {
        if (value < 0.0)
            *overturning += -value;
        else
            *resisting += value;
    };
    auto lifts = [](double value, double* overturning, double* resisting) {
        if (value > 0.0)
            *overturning += value;
        else
            *resisting += value;
    };
    holds_down(a, &sums[0], &sums[1]);
    lifts(b, &sums[2], &sums[3]);
    holds_down(c, &sums[4], &sums[5]);
    lifts(d, &sums[6], &sums[7]);
}

void overturning_sliding_check()
{
    const size_t n = fnd_LC_count > 0 ? static_cast<size_t>(fnd_LC_count) + 10 : 10;
    fnd_slab_stability.assign(fnd_slab_count > 0 ? static_cast<size_t>(fnd_slab_count) : 0, slab_stability_results{});
    for (slab_stability_results& r : fnd_slab_stability)
        for (std::vector<double>* v : {&r.Mo_xx, &r.Mo_zz, &r.Ms_xx, &r.Ms_zz, &r.Va_xx, &r.Va_zz, &r.Vr_xx, &r.Vr_zz})
            v->assign(n, 0.0);
    overturning_sliding_slab();
}

void overturning_sliding_slab()
{
    const double lf = length_unit_factor, dim = unit_factor_or_one(factor_slot_dimensions);
    const double force = unit_factor_or_one(factor_slot_forces), moment = unit_factor_or_one(factor_slot_moments);
    const double line = unit_factor_or_one(factor_slot_linear_forces), pressure = unit_factor_or_one(factor_slot_area_loads);
    for (int32_t s = 0; s < fnd_slab_count && s < static_cast<int32_t>(fnd_slab_stability.size()); ++s) {
        const fnd_slab& slab = fnd_slabs[s];
        slab_block base;
        int32_t count = 0;
        base.polygon = calc_soil(plan_item_slab, &count, s, plan_filter_row);
        if (!base.polygon)
            continue;
        base.turn = polygon_turn_flags(base.polygon);
        if (base.turn == 3)
            base.scan = prep_concave3(base.polygon);
        double A = 0.0, cx = 0.0, cz = 0.0;
        bool first = true;
        for (int32_t k = 0; k < slab.point_count && k < fnd_polygon_size; ++k) {
            if (!valid(slab.points[k]))
                continue;
            double x, z, nx, nz;
            plan_of(slab.points[k], &x, &z);
            const int32_t next = slab.points[(k + 1) % slab.point_count];
            if (valid(next))
                plan_of(next, &nx, &nz);
            else
                nx = x, nz = z;
            const double c = x * nz - nx * z;
            A += c / 2, cx += (x + nx) * c / 6, cz += (z + nz) * c / 6;
            if (first)
                base.x_min = base.x_max = x, base.z_min = base.z_max = z, first = false;
            base.x_min = std::min(base.x_min, x), base.x_max = std::max(base.x_max, x);
            base.z_min = std::min(base.z_min, z), base.z_max = std::max(base.z_max, z);
        }
        if (std::fabs(A) > 0.0)
            cx /= A, cz /= A;
        const double t = slab.thickness * dim, gamma = unit_weight(slab.material);
        slab_stability_results& out = fnd_slab_stability[static_cast<size_t>(s)];
        for (int32_t j = 0; j < fnd_LC_count; ++j) {
            if (!fnd_LC_data[j].solve || fnd_LC_data[j].service != 1)
                continue;
            slab_block b = base;
            std::fill(std::begin(b.sums), std::end(b.sums), 0.0);
            b.Fx = b.Fz = b.P = 0.0;
            double factors[fnd_load_category_count] = {};
            fnd_combination_factors(j, factors);
            for (int32_t c = 0; c < fnd_load_category_count; ++c) {
                const double f = factors[c];
                if (f == 0.0)
                    continue;
                for (int32_t k = 0; k < fnd_point_load_count; ++k) {
                    const fnd_point_load& l = fnd_point_loads[k];
                    if (l.category != c || !valid(l.point))
                        continue;
                    double x, z;
                    plan_of(l.point, &x, &z);
                    if (!b.inside(x, z))
                        continue;
                    const double F = l.magnitude * force * f;
                    double h = t / 2;
                    for (int32_t p = 0; p < fnd_pedestal_count; ++p)
                        if (fnd_pedestals[p].point == l.point) {
                            h = t + fnd_pedestals[p].height * dim;
                            break;
                        }
                    double M1 = 0.0, M2 = 0.0, mA = 0.0, mB = 0.0, mC = 0.0, mD = 0.0;
                    switch (l.direction) {
                    case 'x': M1 = l.magnitude * f * moment; break;
                    case 'z': M2 = l.magnitude * f * moment; break;
                    case 'X': M2 -= h * F, b.Fx += F; break;
                    case 'Z': M1 += h * F, b.Fz += F; break;
                    case 'Y':
                        load_edge_moments(F, b.x_min, b.x_max, b.z_min, b.z_max, x, z, &mA, &mC, &mB, &mD);
                        b.P += F;
                        break;
                    default: break;
                    }
                    split_edge_moments(mA + M1, mB + M1, mC + M2, mD + M2, b.sums);
                }
                for (int32_t k = 0; k < fnd_line_load_count; ++k) {
                    const fnd_line_load& l = fnd_line_loads[k];
                    if (l.category != c || l.start_point == l.end_point || !valid(l.start_point) || !valid(l.end_point) ||
                        (l.start_magnitude == 0.0 && l.end_magnitude == 0.0))
                        continue;
                    double ax, az, bx, bz;
                    plan_of(l.start_point, &ax, &az);
                    plan_of(l.end_point, &bx, &bz);
                    const double w = (l.start_magnitude + l.end_magnitude) / 2 * line * f;
                    if (b.inside(ax, az) && b.inside(bx, bz))
                        b.vertical(w * std::hypot(bx - ax, bz - az) * lf, (ax + bx) / 2, (az + bz) / 2);
                    else
                        line_load_pieces(b, ax, az, bx, bz, w, lf);
                }
                for (int32_t k = 0; k < fnd_area_load_count; ++k)
                    if (fnd_area_loads[k].category == c)
                        area_load_pieces(b, k, fnd_area_loads[k].magnitude * pressure * f, lf);
                if (c != 0)
                    continue;
                b.vertical(std::fabs(A) * lf * lf * t * gamma * f, cx, cz);
                for (int32_t p = 0; p < fnd_pedestal_count; ++p) {
                    const fnd_pedestal& ped = fnd_pedestals[p];
                    double x, z;
                    if (!valid(ped.point))
                        continue;
                    plan_of(ped.point, &x, &z);
                    if (b.inside(x, z))
                        b.vertical(shape_area(ped.shape) * ped.height * dim * unit_weight(ped.material) * f, x, z);
                }
                for (int32_t k = 0; k < fnd_beam_count; ++k) {
                    const fnd_beam& beam = fnd_beams[k];
                    if (!valid(beam.start_point) || !valid(beam.end_point))
                        continue;
                    double ax, az, bx, bz, length = 0.0;
                    plan_of(beam.start_point, &ax, &az);
                    plan_of(beam.end_point, &bx, &bz);
                    if (!b.inside(ax, az) || !b.inside(bx, bz))
                        continue;
                    beam_plan_length(k, &length);
                    b.vertical(length * lf * shape_area(beam.shape) * unit_weight(beam.material) * f, (ax + bx) / 2,
                               (az + bz) / 2);
                }
            }
            double Mo, Ms;
            governing_pair(&b.sums[0], &b.sums[2], &Mo, &Ms);
            out.Mo_xx[static_cast<size_t>(j)] = Mo / moment, out.Ms_xx[static_cast<size_t>(j)] = Ms / moment;
            governing_pair(&b.sums[4], &b.sums[6], &Mo, &Ms);
            out.Mo_zz[static_cast<size_t>(j)] = Mo / moment, out.Ms_zz[static_cast<size_t>(j)] = Ms / moment;
            out.Va_xx[static_cast<size_t>(j)] = std::fabs(b.Fx) / force;
            out.Va_zz[static_cast<size_t>(j)] = std::fabs(b.Fz) / force;
            if (b.P > 1e-8)
                out.Vr_xx[static_cast<size_t>(j)] = out.Vr_zz[static_cast<size_t>(j)] =
                    global_params.friction_coefficient * b.P / force;
        }
        if (base.scan)
            free_concave_scan(base.scan);
        free_polygon_list(base.polygon);
    }
}
