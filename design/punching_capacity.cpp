#include "design/punching_capacity.h"

#include <algorithm>
#include <cmath>

#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/concrete_code_factors.h"
#include "design/concrete_shear_strength.h"
#include "design/design_cut_flexure.h"
#include "model/design_rules.h"
#include "model/fnd_tables.h"
#include "results/cut_geometry.h"
#include "units/unit_factors.h"
#include "settings/global_params.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double plan_tolerance = 1e-9;

double bar_dia(int32_t index) { return bar_area_times(index, 1) > 0.0 ? rebar_data[index].diameter : 0.0; }

// Depth to the face's bars by one rule; `warn` reports a cover cut to 40 % of the thickness.
double depth_by_rule(const design_rule_record& rule, double h, int32_t face, bool warn)
{
    if (slab_rebar_option(rule) == slab_rebar_mid_depth)
        return h / 2.0;
    double cover = (face == 1 ? rule.cover_bottom : rule.cover_top) * section_dimension_factor;
    if (0.4 * h < cover) {
        if (warn)
            add_warning_message("Cover value too large in punching shear check. 40% of thickness used instead.");
        cover = 0.4 * h;
    }
    const int32_t bar = face == 1 ? slab_bottom_bar(rule) : slab_top_bar(rule);
    return h - cover - bar_dia(bar) / 2.0;
}

bool polygon_holds(const int32_t* points, int32_t count, double x, double z)
{
    double px[fnd_polygon_size], pz[fnd_polygon_size];
    if (count < 3 || count > fnd_polygon_size)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        if (points[i] < 1 || points[i] > fnd_point_count)
            return false;
        px[i] = fnd_points[points[i] - 1].x;
        pz[i] = fnd_points[points[i] - 1].z;
    }
    return point_in_polygon_tol(count, px, pz, x, z, plan_tolerance) != 0;
}

}  // namespace

double punching_capacity_stress(double fc, double lambda, double d, double D, double W, int32_t shape_kind,
                                int32_t perimeter_kind)
{
    const double fcp = 1000.0 * fc;
    const double root = std::min(std::sqrt(std::max(fcp, 0.0)), 100.0);
    if (shape_kind == punching_shape_circular)
        D = W = pi * D / 4.0;  // the square of equal perimeter
    if (W < 1e-8)
        W = D;
    if (D < 1e-8)
        D = W;
    const double beta = D > 0.0 && W > 0.0 ? std::max(D / W, W / D) : 0.0;
    double alpha_s = 40.0, b0 = 2.0 * (W + d) + 2.0 * (D + d);
    switch (perimeter_kind) {
    case 2:
        alpha_s = 30.0;
        b0 = W + d + 2.0 * (D + d / 2.0);
        break;
    case 3:
        alpha_s = 20.0;
        b0 = (D + d / 2.0) + (W + d / 2.0);
        break;
    case 4:
        alpha_s = 30.0;
        b0 = D + d + 2.0 * (W + d / 2.0);
        break;
    default:
        break;
    }
    return punching_shear_capacity(global_params.fnd_concrete_code, root, fcp, lambda, alpha_s, beta, b0, d) * phi_factors[4];
}

double slab_punching_depth(int32_t point, int32_t* slab, int32_t* rule, int32_t face)
{
    *slab = 1;
    *rule = -1;
    if (point < 1 || point > fnd_point_count)
        return 0.0;
    const double x = fnd_points[point - 1].x, z = fnd_points[point - 1].z;
    int32_t found = -1;
    for (int32_t s = 0; s < fnd_slab_count && found < 0; ++s)
        if (polygon_holds(fnd_slabs[s].points, fnd_slabs[s].point_count, x, z))
            found = s;
    if (found < 0)
        return 0.0;
    *slab = found + 1;
    const double h = fnd_slabs[found].thickness * section_dimension_factor;
    bool any = false;
    double best = 0.0;
    for (int32_t k = 0; k < fnd_strip_count; ++k) {
        const fnd_strip& strip = fnd_strips[k];
        if (strip.point_count < 3 || strip.point_count > fnd_polygon_size ||
            point_in_polygon_tol(strip.point_count, strip.vertex_x, strip.vertex_z, x, z, plan_tolerance) == 0)
            continue;
        const double d = depth_by_rule(slab_design_rule(strip.design_rule), h, face, false);
        if (!any || d < best) {
            best = d;
            *rule = strip.design_rule < 0 ? -2 : strip.design_rule;
            any = true;
        }
    }
    if (any)
        return best;
    return depth_by_rule(member_design_rule_count > 0 ? redesign_data[0] : slab_design_rule(-1), h, face, true);
}
