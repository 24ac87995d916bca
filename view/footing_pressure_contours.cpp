#include "view/footing_pressure_contours.h"

#include <algorithm>
#include <cmath>

#include "app/drawing_resources.h"
#include "design/footing_solution.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/footing_axes.h"
#include "reports/report_text.h"
#include "units/unit_factors.h"
#include "view/plate_contours.h"
#include "view/point_projection.h"
#include "view/symbol_primitives.h"

namespace {

double LF() { return length_unit_factor > 0 ? length_unit_factor : 1.0; }
double DF() { return section_dimension_factor > 0 ? section_dimension_factor : 1.0; }

// A point in footing coordinates: a along the length from the governing corner's side, b along
// the width; the corner's own signs say which way that runs in local axes.
struct corner_axes {
    double sz, sx;  // +1 / -1: the local z and x of the corner
};

corner_axes corner_signs(int32_t corner)
{
    switch (corner) {
    case 2: return {-1, 1};
    case 3: return {-1, -1};
    case 4: return {1, -1};
    default: return {1, 1};
    }
}

// The convex polygon of the rectangle [a0, a1] x [b0, b1] cut by lo <= a * ka + b * kb <= hi.
std::vector<std::pair<double, double>> clip_strip(double a0, double a1, double b0, double b1, double ka, double kb,
                                                  double lo, double hi)
{
    std::vector<std::pair<double, double>> poly = {{a0, b0}, {a1, b0}, {a1, b1}, {a0, b1}};
    auto cut = [&](double sign, double limit) {
        std::vector<std::pair<double, double>> out;
        auto inside = [&](const std::pair<double, double>& p) { return sign * (p.first * ka + p.second * kb - limit) >= 0; };
        for (size_t i = 0; i < poly.size(); ++i) {
            const auto& p = poly[i];
            const auto& q = poly[(i + 1) % poly.size()];
            const bool pin = inside(p), qin = inside(q);
            if (pin)
                out.push_back(p);
            if (pin != qin) {
                const double fp = p.first * ka + p.second * kb - limit, fq = q.first * ka + q.second * kb - limit;
                const double t = fp / (fp - fq);
                out.push_back({p.first + t * (q.first - p.first), p.second + t * (q.second - p.second)});
            }
        }
        poly = out;
    };
    cut(1, lo);
    if (!poly.empty())
        cut(-1, hi);
    return poly;
}

}  // namespace

footing_pressure_frame footing_pressure_frame_of(const footing_solution& r, const double local_x[3],
                                                 const double local_z[3])
{
    footing_pressure_frame f;
    std::copy(local_x, local_x + 3, f.local_x);
    std::copy(local_z, local_z + 3, f.local_z);
    const double k = DF() / LF();
    if (r.designed == 1) {
        f.length = r.length;
        f.width = r.width;
        f.y = -r.thickness * k;
    } else if (r.footing_def_index >= 0 && r.footing_def_index < fnd_footing_def_count) {
        // Not designed yet: the definition's mean size, one dimension unit below the point.
        const footing_def& d = fnd_footing_defs[r.footing_def_index];
        f.length = (d.min_length + d.max_length) / 2;
        f.width = (d.min_width + d.max_width) / 2;
        f.y = -k;
    }
    double px = 0, pz = 0;
    if (r.support_index >= 0 && r.support_index < fnd_point_count) {
        px = fnd_points[r.support_index].x;
        pz = fnd_points[r.support_index].z;
    }
    const double ex = r.ecc_x * k, ez = r.ecc_z * k;
    f.cx = px - ex * local_x[0] - ez * local_z[0];
    f.cz = pz - ex * local_x[2] - ez * local_z[2];
    f.half_length = f.length / 2 + 2 * k;
    f.half_width = f.width / 2 + 2 * k;
    return f;
}

std::vector<footing_pressure_band> footing_pressure_bands(const footing_pressure_frame& f, int32_t corner,
                                                          double p_max, double p_min, double dz, double dx)
{
    std::vector<footing_pressure_band> bands;
    // Band count and the legend band of the greatest pressure.
    int32_t above = 0;
    for (int32_t k = 0; k < contour_level_count; ++k)
        above += contour_level_bounds[k] > p_max ? 1 : 0;
    const int32_t n = contour_band_count - above, e = contour_band(p_max, contour_table_plate);
    const double step = n > 1 ? (p_max - p_min) / (n - 1) : 0.0;
    auto band_of = [&](int32_t k) { return n == 1 ? e : contour_band(p_max - k * step, contour_table_plate); };

    const corner_axes s = corner_signs(corner);
    const double k = DF() / LF();
    const double L = f.length, W = f.width, m = 2 * k;
    // Footing coordinates (a, b) from the governing corner into the footing, to plan.
    auto add = [&](footing_pressure_band& b, double a, double w) {
        const double lz = s.sz * (L / 2 - a), lx = s.sx * (W / 2 - w);
        b.x.push_back(f.cx + lx * f.local_x[0] + lz * f.local_z[0]);
        b.z.push_back(f.cz + lx * f.local_x[2] + lz * f.local_z[2]);
    };
    auto strip = [&](double a0, double a1, double b0, double b1, int32_t band) {
        footing_pressure_band b;
        b.band = band;
        add(b, a0, b0), add(b, a1, b0), add(b, a1, b1), add(b, a0, b1);
        bands.push_back(b);
    };
    const double dz_l = dz != -1 ? dz * k : -1, dx_l = dx != -1 ? dx * k : -1;
    const bool has_z = dz_l != -1 && dz_l > 1e-8, has_x = dx_l != -1;
    if (!has_z && !has_x) {
        strip(-m, L + m, -m, W + m, p_max == 0 ? contour_band_count - 1 : e);
        return bands;
    }
    if (has_z != has_x) {
        // Strips across one direction from the governing corner's edge.
        const double extent = has_z ? L : W, reach = has_z ? dz_l : dx_l;
        const double w = n > 0 ? (reach < extent ? reach : extent) / n : 0.0;
        for (int32_t j = 0; j < n; ++j) {
            const double lo = j == 0 ? -m : j * w, hi = j == n - 1 && reach >= extent ? extent + m : (j + 1) * w;
            if (has_z)
                strip(lo, hi, -m, W + m, band_of(j));
            else
                strip(-m, L + m, lo, hi, band_of(j));
        }
        return bands;
    }
    // Oblique: lines a / dz + b / dx = t, reaching no further than the line through the far corner.
    double ez = dz_l, ex = dx_l;
    const double dmax = (ex / ez) * L + W;
    const bool capped = ex > dmax;
    if (capped)
        ez *= dmax / ex, ex = dmax;
    for (int32_t j = 0; j < n; ++j) {
        // Capped at the far corner, the last band takes the margin beyond it as well.
        const double lo = j == 0 ? -1e30 : static_cast<double>(j) / n;
        const double hi = j == n - 1 && capped ? 1e30 : static_cast<double>(j + 1) / n;
        const auto poly = clip_strip(-m, L + m, -m, W + m, 1.0 / ez, 1.0 / ex, lo, hi);
        if (poly.size() < 3)
            continue;
        footing_pressure_band b;
        b.band = band_of(j);
        for (const auto& [a, w] : poly)
            add(b, a, w);
        bands.push_back(b);
    }
    return bands;
}

void draw_footing_pressure_contours(HDC dc, void* graphics, const footing_solution& r, int32_t corner, double p_max,
                                    double p_min, double dz, double dx)
{
    double local_x[3] = {1, 0, 0}, local_y[3] = {0, 1, 0}, local_z[3] = {0, 0, 1};
    for (int32_t s = 0; s < fnd_point_support_count; ++s)
        if (fnd_point_supports[s].point == r.support_index + 1) {
            footing_local_axes(fnd_point_supports[s].definition, r.support_index, s, local_x, local_y, local_z);
            break;
        }
    const footing_pressure_frame f = footing_pressure_frame_of(r, local_x, local_z);
    auto project = [&](double x, double z, int32_t* px, int32_t* py) {
        double vx = 0, vy = 0, depth = 0;
        model_to_view(x, f.y, z, &vx, &vy, &depth);
        auto away = [](double v) { return static_cast<int32_t>(v > 0 ? v + 0.499999 : v - 0.499999); };
        *px = away(vx);
        *py = away(vy);
    };
    for (const footing_pressure_band& b : footing_pressure_bands(f, corner, p_max, p_min, dz, dx)) {
        std::vector<int32_t> xs(b.x.size()), ys(b.x.size());
        for (size_t i = 0; i < b.x.size(); ++i)
            project(b.x[i], b.z[i], &xs[i], &ys[i]);
        draw_filled_polygon(dc, graphics, xs.data(), ys.data(), contour_level_color(b.band, contour_table_plate), 1.0,
                            static_cast<int32_t>(xs.size()));
    }
    // Corner letters of the painted rectangle: A and B 10 pixels above their corners.
    static const char* const letters[] = {"A", "B", "C", "D"};
    for (int32_t c = 1; c <= 4; ++c) {
        const corner_axes s = corner_signs(c);
        const double lx = s.sx * f.half_width, lz = s.sz * f.half_length;
        int32_t px = 0, py = 0;
        project(f.cx + lx * f.local_x[0] + lz * f.local_z[0], f.cz + lx * f.local_x[2] + lz * f.local_z[2], &px, &py);
        SelectObject(dc, small_fonts[0]);
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkMode(dc, TRANSPARENT);
        report_text(dc, px, c <= 2 ? py - 10 : py, letters[c - 1]);
    }
    SelectObject(dc, GetStockObject(BLACK_PEN));
}
