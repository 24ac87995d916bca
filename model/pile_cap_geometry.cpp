#include "model/pile_cap_geometry.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "settings/fnd_mesh_settings.h"
#include "units/unit_factors.h"

namespace {

constexpr double h = std::numbers::sqrt3 / 2;
constexpr double r3 = std::numbers::inv_sqrt3;
constexpr double r2 = 1 / std::numbers::sqrt2;

struct pile_at {
    double u, w;  // local x, local z, in pile spacings
};

struct pile_pattern {
    int32_t count;
    pile_at piles[14];
};

// By decreasing u, then decreasing w: callers keep their per-pile results in this order.
constexpr pile_pattern patterns[pile_pattern_count] = {
    {2, {{0, .5}, {0, -.5}}},
    {3, {{r3, 0}, {-r3 / 2, .5}, {-r3 / 2, -.5}}},
    {4, {{.5, .5}, {.5, -.5}, {-.5, .5}, {-.5, -.5}}},
    {5, {{r2, r2}, {r2, -r2}, {0, 0}, {-r2, r2}, {-r2, -r2}}},
    {6, {{.5, 1}, {.5, 0}, {.5, -1}, {-.5, 1}, {-.5, 0}, {-.5, -1}}},
    {7, {{h, .5}, {h, -.5}, {0, 1}, {0, 0}, {0, -1}, {-h, .5}, {-h, -.5}}},
    {8, {{h, 1}, {h, 0}, {h, -1}, {0, .5}, {0, -.5}, {-h, 1}, {-h, 0}, {-h, -1}}},
    {9, {{1, 1}, {1, 0}, {1, -1}, {0, 1}, {0, 0}, {0, -1}, {-1, 1}, {-1, 0}, {-1, -1}}},
    {10, {{h, 1}, {h, 0}, {h, -1}, {0, 1.5}, {0, .5}, {0, -.5}, {0, -1.5}, {-h, 1}, {-h, 0},
          {-h, -1}}},
    {11, {{h, 1.5}, {h, .5}, {h, -.5}, {h, -1.5}, {0, 1}, {0, 0}, {0, -1}, {-h, 1.5}, {-h, .5},
          {-h, -.5}, {-h, -1.5}}},
    {12, {{1, 1.5}, {1, .5}, {1, -.5}, {1, -1.5}, {0, 1.5}, {0, .5}, {0, -.5}, {0, -1.5},
          {-1, 1.5}, {-1, .5}, {-1, -.5}, {-1, -1.5}}},
    {13, {{1, 2 * h}, {1, 0}, {1, -2 * h}, {.5, h}, {.5, -h}, {0, 2 * h}, {0, 0}, {0, -2 * h},
          {-.5, h}, {-.5, -h}, {-1, 2 * h}, {-1, 0}, {-1, -2 * h}}},
    {14, {{.5 + h, 1}, {.5 + h, 0}, {.5 + h, -1}, {.5, 1.5}, {.5, .5}, {.5, -.5}, {.5, -1.5},
          {-.5, 1.5}, {-.5, .5}, {-.5, -.5}, {-.5, -1.5}, {-.5 - h, 1}, {-.5 - h, 0},
          {-.5 - h, -1}}},
};

void put(double* out, double value)
{
    if (out)
        *out = value;
}

// Whole inches: a fraction up to 0.1 is dropped, a larger one rounds up.
double round_size(double v)
{
    const double n = std::trunc(v);
    return v - n > 0.1 ? std::ceil(v) : n;
}

}  // namespace

void support_local_axes(int32_t support, double local_x[3], double local_y[3], double local_z[3])
{
    const double a = support >= 0 && support < fnd_point_support_count
                         ? fnd_point_supports[support].angle
                         : 0.0;
    double c = 1.0, s = 0.0;
    if (!(a - 0.01 <= 0.0 && 0.0 <= a + 0.01)) {
        const double radians = a / (180.0 / std::numbers::pi);
        c = std::cos(radians);
        s = std::sin(radians);
    }
    local_x[0] = c, local_x[1] = 0, local_x[2] = s;
    local_y[0] = 0, local_y[1] = -1, local_y[2] = 0;
    local_z[0] = s, local_z[1] = 0, local_z[2] = -c;
}

void pile_cap_geometry(int32_t definition, int32_t point, int32_t support, double* corner_z,
                       double* corner_x, double* length_z, double* length_x, double* tip_cut,
                       double* back_cut, int32_t* corner_count, double* pile_z, double* pile_x,
                       int32_t* pile_count, int32_t rounding)
{
    const pile_cap_def* def = fnd_pilecap_defs && definition >= 0 &&
                                      definition < fnd_pilecap_def_count
                                  ? &fnd_pilecap_defs[definition]
                                  : nullptr;
    // A stored pattern outside the thirteen has no layout: no piles and no outline.
    const pile_pattern* pattern = def && def->pile_count >= 0 &&
                                          def->pile_count < pile_pattern_count
                                      ? &patterns[def->pile_count]
                                      : nullptr;
    if (!pattern) {
        put(length_z, 0.0);
        put(length_x, 0.0);
        put(tip_cut, 0.0);
        put(back_cut, 0.0);
        if (corner_count)
            *corner_count = 0;
        if (pile_count)
            *pile_count = 0;
        return;
    }

    // Edge distance and pile spacing in plan length units.
    const double e = def->edge_distance * section_dimension_factor / length_unit_factor;
    const double diameter = fnd_pile_defs && def->pile_def >= 0 && def->pile_def < fnd_pile_def_count
                                ? fnd_pile_defs[def->pile_def].diameter
                                : 0.0;
    const double s = diameter * section_dimension_factor / length_unit_factor *
                     def->pile_spacing_factor;

    const bool three = pattern->count == 3;
    double u_min = 0, u_max = 0, w_min = 0, w_max = 0;
    for (int32_t i = 0; i < pattern->count; ++i) {
        const pile_at& p = pattern->piles[i];
        u_min = std::fmin(u_min, p.u), u_max = std::fmax(u_max, p.u);
        w_min = std::fmin(w_min, p.w), w_max = std::fmax(w_max, p.w);
    }
    const double lx = (u_max - u_min) * s + 2 * e;
    const double lz = (w_max - w_min) * s + 2 * e;
    const double tip = three ? 2 * e * r3 : 0.0;
    const double back = three ? e * (3 - std::numbers::sqrt3) : 0.0;

    const double sizes[4] = {lz, lx, tip, back};
    double* outs[4] = {length_z, length_x, tip_cut, back_cut};
    for (int32_t k = 0; k < 4; ++k) {
        const double inches = sizes[k] * length_unit_factor;
        put(outs[k], rounding ? round_size(inches) : inches);
    }
    if (corner_count)
        *corner_count = three ? 6 : 4;
    if (pile_count)
        *pile_count = pattern->count;

    double ax[3], ay[3], az[3];
    support_local_axes(support, ax, ay, az);
    const bool placed = point >= 1 && point <= fnd_point_count;
    const double px = placed ? fnd_points[point - 1].x : 0.0;
    const double pz = placed ? fnd_points[point - 1].z : 0.0;
    // Global X is component 0 of an axis, global Z component 2.
    auto place = [&](double u, double w, double* out_z, double* out_x) {
        *out_x = px + u * ax[0] + w * az[0];
        *out_z = pz + u * ax[2] + w * az[2];
    };

    if (corner_z && corner_x) {
        if (three) {
            const double t = 2 - std::numbers::sqrt3;  // tan 15 degrees
            const double back_u = s * r3 / 2;
            const double local[6][2] = {
                {-(back_u + e), -(s / 2 + e)}, {-(back_u + e), s / 2 + e},
                {-back_u + t * e, s / 2 + e},  {s * r3 + e, e * r3},
                {s * r3 + e, -e * r3},         {-back_u + t * e, -(s / 2 + e)},
            };
            for (int32_t k = 0; k < 6; ++k)
                place(local[k][0], local[k][1], &corner_z[k], &corner_x[k]);
        } else {
            const double local[4][2] = {
                {lx / 2, -lz / 2}, {-lx / 2, -lz / 2}, {-lx / 2, lz / 2}, {lx / 2, lz / 2}};
            for (int32_t k = 0; k < 4; ++k)
                place(local[k][0], local[k][1], &corner_z[k], &corner_x[k]);
        }
    }
    if (pile_z && pile_x)
        for (int32_t i = 0; i < pattern->count; ++i)
            place(pattern->piles[i].u * s, pattern->piles[i].w * s, &pile_z[i], &pile_x[i]);
}

void pile_cap_pile_reactions(int32_t point, int32_t support, double p, double mx, double mz,
                             const double* pile_z, const double* pile_x, int32_t n, double* force)
{
    if (n <= 0 || !pile_z || !pile_x || !force)
        return;
    double ax[3], ay[3], az[3];
    support_local_axes(support, ax, ay, az);
    const bool placed = point >= 1 && point <= fnd_point_count;
    const double px = placed ? fnd_points[point - 1].x : 0.0;
    const double pz = placed ? fnd_points[point - 1].z : 0.0;
    const double m1 = mx * ax[0] + mz * ax[2];  // about local x
    const double m2 = mx * az[0] + mz * az[2];  // about local z
    std::vector<double> u(static_cast<size_t>(n)), w(static_cast<size_t>(n));
    double su = 0.0, sw = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        const double dx = pile_x[i] - px, dz = pile_z[i] - pz;
        u[i] = dx * ax[0] + dz * ax[2];
        w[i] = dx * az[0] + dz * az[2];
        su += u[i] * u[i];
        sw += w[i] * w[i];
    }
    const bool use_u = std::fabs(su) >= small_value_threshold;
    const bool use_w = std::fabs(sw) >= small_value_threshold;
    for (int32_t i = 0; i < n; ++i) {
        double share = p / n;
        if (use_u)
            share += u[i] * m2 / su;
        if (use_w)
            share -= w[i] * m1 / sw;
        force[i] = -share;
    }
}
