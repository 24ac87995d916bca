#include "design/design_cut_forces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/product_variant.h"
#include "core/progress.h"
#include "design/design_cut_flexure.h"
#include "design/design_cut_shear.h"
#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "results/cut_geometry.h"
#include "results/force_summation.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"

namespace {

constexpr double parameter_tolerance = 1e-8;

struct vec {
    double v[3];
    double& operator[](int i) { return v[i]; }
    double operator[](int i) const { return v[i]; }
};

vec operator-(const vec& a, const vec& b) { return {{a[0] - b[0], a[1] - b[1], a[2] - b[2]}}; }
vec operator+(const vec& a, const vec& b) { return {{a[0] + b[0], a[1] + b[1], a[2] + b[2]}}; }
vec operator*(double k, const vec& a) { return {{k * a[0], k * a[1], k * a[2]}}; }
vec cross(const vec& a, const vec& b)
{
    vec r{};
    vec3_cross(a.v, b.v, r.v);
    return r;
}
double dot(const vec& a, const vec& b) { return vec3_dot(a.v, b.v); }
double norm(const vec& a) { return std::sqrt(dot(a, a)); }


// What one plate adds to one combination.
struct plate_share {
    vec chord_centroid;
    double chord_length;
    double k;            // share of the plate's forces the cut takes
};

// The part of the cut inside one plate, or false when the cut does not pass through it.
bool clip_plate_chord(const design_cut& cut, const vec p[4], int32_t m, plate_share* out)
{
    const cut_plane plane{cut.axis_2[0], cut.axis_2[1], cut.axis_2[2], cut.plane_constant};
    std::vector<vec> q;
    for (int32_t i = 0; i < m; ++i) {
        const vec& a = p[i];
        const vec& b = p[(i + 1) % m];
        const double t = vec3_compute(a.v, b.v, plane);
        if (t == -1.0)
            continue;
        const vec x = a + t * (b - a);
        const bool known = std::any_of(q.begin(), q.end(), [&](const vec& y) {
            return std::fabs(x[0] - y[0]) < cut_tolerance && std::fabs(x[1] - y[1]) < cut_tolerance &&
                   std::fabs(x[2] - y[2]) < cut_tolerance;
        });
        if (!known)
            q.push_back(x);
    }
    if (q.empty())
        return false;
    const vec e1{{cut.end_1[0], cut.end_1[1], cut.end_1[2]}};
    const vec e2{{cut.end_2[0], cut.end_2[1], cut.end_2[2]}};
    const bool along_z = std::fabs(e2[0] - e1[0]) <= std::fabs(e2[2] - e1[2]);
    auto parameter = [&](const vec& x) {
        return along_z ? (x[2] - e1[2]) / (e2[2] - e1[2]) : (x[0] - e1[0]) / (e2[0] - e1[0]);
    };
    const bool inside = std::any_of(q.begin(), q.end(), [&](const vec& x) {
        const double t = parameter(x);
        return t >= parameter_tolerance && t <= 1.0 - parameter_tolerance;
    });
    // The plate in plan, in the model length unit.
    double px[4], pz[4];
    for (int32_t i = 0; i < m; ++i) {
        px[i] = p[i][0] / length_unit_factor;
        pz[i] = p[i][2] / length_unit_factor;
    }
    auto holds = [&](const vec& e) {
        return point_in_polygon_tol(m, px, pz, e[0] / length_unit_factor, e[2] / length_unit_factor, 1e-9) != 0;
    };
    const bool in1 = holds(e1), in2 = holds(e2);
    const vec direction = e2 - e1;
    out->k = 1.0;
    if (!inside) {
        if (!(in1 && in2))
            return false;
        const double found = norm(q.back() - q.front());
        const bool apart = dot(q.back() - q.front(), direction) < 0.0;
        q = apart ? std::vector<vec>{e2, e1} : std::vector<vec>{e1, e2};
        if (found > 0.0)
            out->k = std::min(norm(direction) / found, 1.0);
    } else {
        if (q.size() > 2) {
            // The two crossings farthest apart; ties keep the earlier pair.
            size_t a = 0, b = 1;
            double best = norm(q[1] - q[0]);
            for (size_t i = 0; i < q.size(); ++i)
                for (size_t j = i + 1; j < q.size(); ++j)
                    if (norm(q[j] - q[i]) > best) {
                        best = norm(q[j] - q[i]);
                        a = i;
                        b = j;
                    }
            q = {q[a], q[b]};
        }
        const double before = norm(q.back() - q.front());
        const double cos_gamma = dot(q.back() - q.front(), direction);
        // An end inside the plate cuts the chord there; a plate holding both ends is cut at both.
        if (in2)
            (cos_gamma < 0.0 ? q.front() : q.back()) = e2;
        if (in1)
            (cos_gamma > 0.0 ? q.front() : q.back()) = e1;
        if ((in1 || in2) && before > 0.0)
            out->k = std::min(norm(q.back() - q.front()) / before, 1.0);
    }
    vec c{};
    for (const vec& x : q)
        c = c + x;
    out->chord_centroid = (1.0 / static_cast<double>(q.size())) * c;
    out->chord_length = std::max(norm(q.back() - q.front()), cut_tolerance);
    return true;
}

double material_fc(int32_t material)
{
    if (mat_conc_data == nullptr || material < 0 || material >= mat_conc_count)
        return 1e20;
    return mat_conc_data[material].fc;
}

// First-combination section data.
struct section_data {
    double thickness = 1e20;
    double chord_sum = 0.0;
    double fc = 1e20;
    int32_t material = 0;
};

}  // namespace

void design_strip_results(design_cut* cut)
{
    if (cut == nullptr || product_variant == 0)
        return;
    if (fnd_results_available == 0) {
        progress().warning("No analysis results are available.\nSolve the structure first!!!", "Vexa Warning ...");
        return;
    }
    const double lf = length_unit_factor, df = section_dimension_factor;
    const double ff = unit_factor_or_one(factor_slot_forces), mf = unit_factor_or_one(factor_slot_moments);
    const vec axis1{{cut->axis_1[0], cut->axis_1[1], cut->axis_1[2]}};
    const vec axis2{{cut->axis_2[0], cut->axis_2[1], cut->axis_2[2]}};
    const vec axis3{{cut->axis_3[0], cut->axis_3[1], cut->axis_3[2]}};
    std::vector<std::array<double, 6>> per_combination;
    section_data first;
    bool first_done = false;
    vec centroid{};
    for (int32_t lc = 0; lc < fnd_LC_count; ++lc) {
        if (fnd_LC_data[lc].solved == 0 || fnd_LC_data[lc].service != 0 ||
            static_cast<size_t>(lc) >= fnd_results.combinations.size())
            continue;
        const std::vector<corner_forces_result>& corner_forces = fnd_results.combinations[(size_t)lc].corner_forces;
        vec F{}, M{};
        double S = 0, Sx = 0, Sy = 0, Sz = 0;
        for (int32_t plate = 0; plate < fnd_plate_count && static_cast<size_t>(plate) < corner_forces.size(); ++plate) {
            const plate_record& row = fnd_plate_data[plate];
            vec p[4];
            double s[4];
            bool valid = true, above = false, below = false;
            for (int32_t i = 0; i < 4; ++i) {
                const int32_t point = row.corners[i];
                valid = valid && point >= 1 && point <= fnd_point_count;
                if (!valid)
                    break;
                p[i] = {{fnd_points[point - 1].x * lf, 0.0, fnd_points[point - 1].z * lf}};
                s[i] = dot(axis2, p[i]) + cut->plane_constant;
                above = above || s[i] >= cut_tolerance;
                below = below || s[i] <= cut_tolerance;
            }
            // The corner test comes first: most plates lie wholly on one side.
            if (!valid || !above || !below)
                continue;
            const int32_t m = (row.corners[3] == row.corners[0] || row.corners[3] == row.corners[2]) ? 3 : 4;
            plate_share share{};
            if (!clip_plate_chord(*cut, p, m, &share))
                continue;
            const vec& c = share.chord_centroid;
            vec Fp{}, Mp{};
            const double* values = corner_forces[(size_t)plate].values;
            for (int32_t i = 0; i < m; ++i) {
                if (s[i] <= cut_tolerance)
                    continue;
                const vec f{{values[6 * i] * ff, values[6 * i + 1] * ff, values[6 * i + 2] * ff}};
                const vec mo{{values[6 * i + 3] * mf, values[6 * i + 4] * mf, values[6 * i + 5] * mf}};
                Fp = Fp - f;
                Mp = Mp - (mo + cross(p[i] - c, f));
            }
            Fp = share.k * Fp;
            Mp = share.k * Mp;
            F = F + Fp;
            M = M + Mp + cross(c, Fp);
            const double w = row.thickness * df * share.chord_length;
            S += w;
            Sx += c[0] * w;
            Sy += c[1] * w;
            Sz += c[2] * w;
            if (!first_done) {
                first.thickness = std::min(first.thickness, row.thickness);
                first.chord_sum += share.chord_length;
                if (material_fc(row.material) < first.fc) {
                    first.fc = material_fc(row.material);
                    first.material = row.material;
                }
            }
        }
        std::array<double, 6> q{};
        centroid = vec{};
        if (S != 0.0) {
            centroid = {{Sx / S, Sy / S, Sz / S}};
            const vec Mc = M - cross(centroid, F);
            q = {dot(F, axis2), dot(F, axis1), dot(F, axis3), dot(Mc, axis2), dot(Mc, axis1), dot(Mc, axis3)};
            force_summation_record& r = force_summation_result;
            const vec axes[3] = {axis1, axis2, axis3};
            for (int i = 0; i < 3; ++i) {
                r.normal[i] = axis2[i];
                r.centre[i] = centroid[i] / lf;
                r.forces[i] = dot(F, axes[i]) / ff;
                r.moments[i] = dot(Mc, axes[i]) / mf;
            }
        }
        per_combination.push_back(q);
        first_done = true;
    }
    for (auto& pair : cut->force_envelope)
        pair[0] = pair[1] = 0.0;
    for (const auto& q : per_combination)
        for (int j = 0; j < 6; ++j) {
            cut->force_envelope[j][0] = std::max(cut->force_envelope[j][0], q[(size_t)j]);
            cut->force_envelope[j][1] = std::min(cut->force_envelope[j][1], q[(size_t)j]);
        }
    for (int i = 0; i < 3; ++i)
        cut->centroid[i] = centroid[i];
    cut->thickness = first.thickness >= 1e20 ? 0.0 : first.thickness;
    const double length = std::sqrt((cut->end_2[0] - cut->end_1[0]) * (cut->end_2[0] - cut->end_1[0]) +
                                    (cut->end_2[1] - cut->end_1[1]) * (cut->end_2[1] - cut->end_1[1]) +
                                    (cut->end_2[2] - cut->end_1[2]) * (cut->end_2[2] - cut->end_1[2]));
    cut->width = std::min(length, first.chord_sum) / df;
    cut->material = first.material;
    design_strip_flexure(cut);
    if (cut->strip_cut == 0)
        design_cut_shear(cut);
}
