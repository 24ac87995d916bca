#include "exchange/dxf/footing_detail_dxf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/number_format.h"
#include "design/bar_size_table.h"
#include "design/footing_solution.h"
#include "exchange/dxf/dxf_writer.h"
#include "reports/report_drawing.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

namespace {

double length_inches() { return length_unit_factor > 0 ? length_unit_factor : 1.0; }
double dimension_inches() { return section_dimension_factor > 0 ? section_dimension_factor : 1.0; }

std::string bar_name(int32_t bar) { return rebar_name(bar, 2); }

void text(std::FILE* f, double x, double y, const std::string& value, double height)
{
    write_dxf_text(f, "TITLE", x, y, 0, 0, value.c_str(), height, 1, 0, 0);
}

void line(std::FILE* f, const char* layer, double x1, double y1, double x2, double y2)
{
    write_dxf_line(f, layer, x1, y1, 0, x2, y2, 0);
}

// A closed outline of four corners.
void outline(std::FILE* f, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3)
{
    const double xs[] = {x0, x1, x2, x3}, ys[] = {y0, y1, y2, y3};
    write_dxf_polyline(f, "LINES", 4, 1, 2, xs, ys);
}

// A bar drawn as a wide two-vertex polyline.
void bar(std::FILE* f, const char* layer, double x1, double y1, double x2, double y2, double thickness = 4)
{
    const double xs[] = {x1, x2}, ys[] = {y1, y2};
    write_dxf_polyline(f, layer, 2, 1, thickness, xs, ys);
}

void dot(std::FILE* f, double x, double y, double radius = 1) { write_dxf_circle(f, "CIRCLES", x, y, 0, 2, radius, 0, 0); }

// Arrowhead lines at a tip: 5 back along (dx, dy) and 2 to either side.
void arrowhead(std::FILE* f, double tx, double ty, int32_t dx, int32_t dy)
{
    line(f, "LINES", tx, ty, tx + 5 * dx + 2 * dy, ty + 5 * dy + 2 * dx);
    line(f, "LINES", tx, ty, tx + 5 * dx - 2 * dy, ty + 5 * dy - 2 * dx);
}

std::string dimension_text(double value) { return format_length_fraction(value, 2); }

// "%s @ %s" of a bar set of n over a side of S inches; "NA" when no spacing exists.
std::string spacing_label(const std::string& name, double side, double cover, int32_t n, const char* na_format)
{
    const double spacing = n >= 2 ? (side - 2 * cover) / (n - 1) : 0.0;
    char out[160];
    if (n < 2 || spacing <= 0) {
        std::snprintf(out, sizeof out, na_format, name.c_str(), "NA");
    } else {
        const double shown = std::atof(format_fixed_number(spacing / dimension_inches(), 2));
        std::snprintf(out, sizeof out, "%s @ %s", name.c_str(), dimension_text(shown).c_str());
    }
    return out;
}

std::string two_decimals(double v) { return format_fixed_number(v, 2); }

// Evenly spaced offsets k * step for k in [first, last] while within span + 0.001; a step of 0
// or less is taken as 1 so that a degenerate set still ends.
std::vector<double> offsets(int32_t first, int32_t last, double step, double span)
{
    std::vector<double> at;
    if (step <= 0)
        step = 1;
    for (int32_t k = first; k <= last && k * step <= span + 0.001; ++k)
        at.push_back(k * step);
    return at;
}

struct plan_geometry {
    double L, W;      // inches
    int32_t Li, Wi;
    int32_t X0;
    double cover;     // bottom cover, inches
};

// The steel note of one direction: "X Dir. Steel: ..." or its "(min)" form.
std::string steel_note(char axis, double area, int32_t count, const std::string& name, bool minimum)
{
    char out[200];
    std::snprintf(out, sizeof out, minimum ? "%c Dir. Steel: %s %s2 (min)(%d %s)" : "%c Dir. Steel: %s %s2 (%d %s)",
                  axis, two_decimals(area).c_str(), dimension_unit_label, count, name.c_str());
    return out;
}

// Outline, corner letters and the two dimensions of a plan whose footing corner is (X0 + 10, yc).
void plan_frame(std::FILE* f, const plan_geometry& g, double yc)
{
    const int32_t X0 = g.X0;
    outline(f, X0 + 9, yc - 1, X0 + 9, yc + g.W + 1, X0 + g.L + 11, yc + g.W + 1, X0 + g.L + 11, yc - 1);
    text(f, X0 + 3, yc - 9, "D", 6);
    text(f, X0 + 6, yc + g.W + 3, "A", 6);
    text(f, X0 + g.L + 13, yc + g.W + 3, "B", 6);
    text(f, X0 + g.L + 13, yc - 9, "C", 6);
    dxf_dimension(f, X0 + 9, static_cast<int32_t>(yc), static_cast<int32_t>(g.L), 8, 1, 2,
                  format_length_fraction(g.L / length_inches(), 1).c_str());
    dxf_dimension(f, static_cast<int32_t>(X0 + g.L + 11), static_cast<int32_t>(yc - 1), static_cast<int32_t>(g.W), 8,
                  2, 2, format_length_fraction(g.W / length_inches(), 1).c_str());
}

// The leaders and labels of the two bar sets of a plan; an empty label omits its leader.
void plan_leaders(std::FILE* f, const plan_geometry& g, double yc, const std::string& first, const std::string& second)
{
    const int32_t X0 = g.X0, Li = g.Li, Wi = g.Wi;
    if (!first.empty()) {
        const double ty = yc + 3;
        line(f, "LINES", X0 + Li + 25, ty, X0 + Li + 10, ty);
        arrowhead(f, X0 + Li + 10, ty, 1, 0);
        line(f, "LINES", X0 + Li + 25, ty, X0 + Li + 30, ty);
        text(f, X0 + Li + 20, ty, first, 3);
    }
    if (!second.empty()) {
        const double tx = X0 + Li - 10, ty = yc + Wi;
        line(f, "LINES", tx, ty, tx, ty - 10);
        arrowhead(f, tx, ty, 0, -1);
        line(f, "LINES", tx, ty - 10, X0 + Li + 30, ty - 10);
        text(f, X0 + Li + 20, yc + Wi - 10, second, 3);
    }
}

void top_plan(std::FILE* f, const footing_solution& r, const footing_dxf_settings& s, const plan_geometry& g, int32_t Y0)
{
    const double yc = Y0 + 60;
    plan_frame(f, g, yc);
    const int32_t nx = r.top_bar_count_x, nz = r.top_bar_count_z;
    for (int32_t k = 0; nx > 1 && k < nx; ++k) {
        const double x = g.X0 + 10 + k * g.L / (nx - 1);
        line(f, "REBARS", x, yc, x, yc + g.Wi);
    }
    for (int32_t k = 0; nz > 1 && k < nz; ++k) {
        const double y = yc + k * g.W / (nz - 1);
        line(f, "REBARS", g.X0 + 10, y, g.X0 + 10 + g.Li, y);
    }
    const std::string name = bar_name(s.bars.top_bar_size);
    plan_leaders(f, g, yc, spacing_label(name, g.L, g.cover, nx, "%s @ %s "),
                 spacing_label(name, g.W, g.cover, nz, "%s %s)"));
    text(f, g.X0 + 10, Y0 + 40, steel_note('X', nx * r.top_bar_area, nx, name, r.steel_status_x_top == 1), 3);
    text(f, g.X0 + 10, Y0 + 35, steel_note('Z', nz * r.top_bar_area, nz, name, r.steel_status_z_top == 1), 3);
    text(f, g.X0 + 10, Y0 + 25, "Top Rebar Plan", 4);
}

// Bar offsets (inches from the footing edge) of one bottom direction; `banded` tells whether
// they were placed by region.
std::vector<double> bottom_offsets(const footing_solution& r, const footing_dxf_settings& s, int32_t direction,
                                   double span, bool* banded)
{
    const double w = dimension_inches();
    const double A1 = r.region_width[0] * w, A2 = r.region_width[1] * w, A3 = r.region_width[2] * w;
    const int32_t N1 = r.region_bar_count[0], N2 = r.region_bar_count[1], N3 = r.region_bar_count[2];
    const int32_t n = direction == 1 ? r.bottom_bar_count_x : r.bottom_bar_count_z;
    *banded = false;
    std::vector<double> at;
    if (r.controlling_direction == direction && !s.no_banded_reinforcing) {
        *banded = true;
        if (N1 >= 1)
            for (double o : offsets(0, N1, A1 / N1, A1))
                at.push_back(o);
        if (N2 >= 2)
            for (double o : offsets(0, N2 - 1, A2 / (N2 - 1), A2))
                at.push_back(A1 + o);
        if (N3 >= 1)
            for (double o : offsets(1, N3, A3 / N3, A3))
                at.push_back(A1 + A2 + o);
        return at;
    }
    // Equal spacing at the middle region's spacing; without two middle bars, the whole set spread.
    if (r.controlling_direction == direction && N2 >= 2)
        return offsets(0, 1 << 20, A2 / (N2 - 1), span);
    if (n >= 2)
        return offsets(0, n - 1, span / (n - 1), span);
    return at;
}

// The region notes of a banded direction, from y downwards; returns the y of the last note.
double region_notes(std::FILE* f, const footing_solution& r, const footing_dxf_settings& s, int32_t X0, double y)
{
    const char* u = dimension_unit_label;
    const std::string name = bar_name(s.bars.bottom_bar_size);
    text(f, X0 + 10, y,
         r.controlling_direction == 1 ? "Controlling X dir. steel requires the following placement:"
                                      : "Controlling Z direction steel requires the following placement:",
         3);
    const char* heads[] = {"Region 1 (starts at A):", "Region 2 (middle):",
                           r.controlling_direction == 1 ? "Region 3 (ends at B):" : "Region 3 (ends at D):"};
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t n = r.region_bar_count[k];
        const double clear = k == 1 ? r.region_width[k] : r.region_width[k] - s.bars.bottom_cover;
        const double spacing = n >= 2 ? clear / (n - 1) : 0.0;
        const std::string width = two_decimals(r.region_width[k]), area = two_decimals(n * r.bottom_bar_area);
        char out[300];
        if (n >= 2 && spacing > 0)
            std::snprintf(out, sizeof out, "%s%s %s Steel: %s %s2 (%d %s @%s %s)", heads[k], width.c_str(), u,
                          area.c_str(), u, n, name.c_str(), two_decimals(spacing).c_str(), u);
        else if (k == 2)
            std::snprintf(out, sizeof out, "%s%s %s Steel: %s %s2 (%d %s @%s %s)", heads[k], width.c_str(), u,
                          area.c_str(), u, n, name.c_str(), "NA", u);
        else
            std::snprintf(out, sizeof out, k == 0 ? "%s%s %s Steel: %s %s2 (%d %s @%s )" : "%s%s %s Steel: %s %s2 (%d %s @%s)",
                          heads[k], width.c_str(), u, area.c_str(), u, n, name.c_str(), "NA");
        y -= 5;
        text(f, X0 + 10, y, out, 2.5);
    }
    return y;
}

double bottom_plan(std::FILE* f, const footing_solution& r, const footing_dxf_settings& s, const plan_geometry& g,
                   int32_t Y0)
{
    const double Yb = Y0 + g.Wi + 120;
    const int32_t X0 = g.X0;
    plan_frame(f, g, Yb);
    line(f, "LINES", X0 + g.L + 11, Yb + g.W + 26, X0 + g.L + 11, Yb + g.W + 36);
    arrowhead(f, X0 + g.L + 11, Yb + g.W + 36, 0, -1);
    text(f, X0 + g.L + 14, Yb + g.W + 30, "X", 3);
    line(f, "LINES", X0 + g.L + 11, Yb + g.W + 26, X0 + g.L + 1, Yb + g.W + 26);
    arrowhead(f, X0 + g.L + 1, Yb + g.W + 26, 1, 0);
    text(f, X0 + g.L + 1, Yb + g.W + 22, "Z", 3);

    bool banded_x = false, banded_z = false;
    for (double o : bottom_offsets(r, s, 1, g.L, &banded_x))
        line(f, "REBARS", X0 + 10 + o, Yb, X0 + 10 + o, Yb + g.Wi);
    for (double o : bottom_offsets(r, s, 2, g.W, &banded_z)) {
        const double y = banded_z ? std::min(std::trunc(Yb + o), Yb + g.W) : Yb + o;
        line(f, "REBARS", X0 + 10, y, X0 + 10 + g.Li, y);
    }
    const std::string name = bar_name(s.bars.bottom_bar_size);
    const double w = dimension_inches();
    auto set_label = [&](int32_t direction, double side, int32_t n, bool banded, const char* na) {
        if (banded)
            return std::string();
        if (s.no_banded_reinforcing && r.controlling_direction == direction)
            return spacing_label(name, r.region_width[1] * w + 2 * g.cover, g.cover, r.region_bar_count[1], na);
        return spacing_label(name, side, g.cover, n, na);
    };
    plan_leaders(f, g, Yb, set_label(1, g.L, r.bottom_bar_count_x, banded_x, "%s @ %s "),
                 set_label(2, g.W, r.bottom_bar_count_z, banded_z, "%s @ %s "));

    double y = Y0 + g.Wi + 100;
    if (r.controlling_direction != 0 && !s.no_banded_reinforcing) {
        y = region_notes(f, r, s, X0, y);
    } else {
        const int32_t nx = r.bottom_bar_count_x, nz = r.bottom_bar_count_z;
        text(f, X0 + 10, y, steel_note('X', nx * r.bottom_bar_area, nx, name, r.steel_status_x_bottom == 1), 3);
        y -= 5;
        text(f, X0 + 10, y, steel_note('Z', nz * r.bottom_bar_area, nz, name, r.steel_status_z_bottom == 1), 3);
    }
    y -= 10;
    text(f, X0 + 10, y, "Bottom Rebar Plan", 4);
    text(f, X0 + g.Li + 100, y + 10, "Footing Elevation", 4);
    return Yb;
}

void elevation(std::FILE* f, const footing_solution& r, const footing_dxf_settings& s, const plan_geometry& g, int32_t Y0)
{
    const double w = dimension_inches();
    const int32_t Lr = static_cast<int32_t>(g.L + 0.4999), Wr = static_cast<int32_t>(g.W + 0.4999);
    const int32_t t = static_cast<int32_t>(r.thickness * w), h = static_cast<int32_t>(s.pedestal_height * w);
    const int32_t pz = static_cast<int32_t>(s.pedestal_pz * w);
    const int32_t Xf = g.X0 + Lr + 90, Yf = Y0 + Wr + 120, T = Yf + t, P = T + h;
    const int32_t xp = Xf + static_cast<int32_t>(g.L / 2 - (r.ecc_z + s.pedestal_pz / 2) * w);
    outline(f, xp, T, xp + pz, T, xp + pz, P, xp, P);
    if (s.pedestal_height > 0)
        dxf_dimension(f, xp + pz, T, static_cast<int32_t>(s.pedestal_height * w - 2), 8, 2, 2,
                      dimension_text(s.pedestal_height).c_str());
    outline(f, Xf, Yf, Xf, T, Xf + Lr, T, Xf + Lr, Yf);
    dxf_dimension(f, Xf + Lr, Yf, static_cast<int32_t>(r.thickness * w - 2), 8, 2, 2, dimension_text(r.thickness).c_str());
    text(f, Xf - 2, Yf - 10, "D", 6);
    text(f, Xf + Lr + 2, Yf - 10, "C", 6);
    if (s.pedestal_height > 0) {
        bar(f, "REBARS", xp + 2, P - 2, xp + 2, Yf + 2);
        bar(f, "REBARS", xp + pz - 2, P - 2, xp + pz - 2, Yf + 2);
    }
    if (r.has_pedestal) {
        const double spacing = r.pedestal_tie_spacing * w;
        for (int32_t k = 0; spacing > 0 && k * spacing <= h - 2; ++k)
            line(f, "REBARS", xp + 2, P - 2 - k * spacing, xp + pz - 2, P - 2 - k * spacing);
        line(f, "REBARS", xp + 2, T, xp + pz - 2, T);
        line(f, "LINES", xp + 4, P - 2, xp + 4, P - 12);
        line(f, "LINES", xp + 4, P - 2, xp + 2, P - 7);
        line(f, "LINES", xp + 4, P - 2, xp + 6, P - 7);
        line(f, "LINES", xp + 4, P - 12, xp - 6, P - 12);
        char label[160];
        std::snprintf(label, sizeof label, "%s @ %d %s ", bar_name(s.bars.tie_size).c_str(),
                      static_cast<int32_t>(std::round(r.pedestal_tie_spacing * 10000.0) / 10000.0), dimension_unit_label);
        text(f, xp - 26, P - 12, label, 3);
    }
    bar(f, "REBARS", Xf + 2, Yf + 2, Xf + Lr - 2, Yf + 2);
    dxf_dimension(f, Xf - 6, Yf, 0, 8, 2, 1, dimension_text(s.bars.bottom_cover).c_str());
    // The x bars cut by the elevation.
    const double A1 = r.region_width[0] * w, A2 = r.region_width[1] * w, A3 = r.region_width[2] * w;
    const int32_t N1 = r.region_bar_count[0], N2 = r.region_bar_count[1], N3 = r.region_bar_count[2];
    const int32_t n = r.bottom_bar_count_x;
    if (r.controlling_direction == 1 && !s.no_banded_reinforcing) {
        if (N1 >= 1)
            for (double o : offsets(0, 1 << 20, (A1 - 2) / N1, A1 - 2))
                dot(f, Xf + 2 + o, Yf + 3);
        if (N2 >= 2)
            for (double o : offsets(0, 1 << 20, A2 / (N2 - 1), A2))
                dot(f, Xf + A1 + o, Yf + 3);
        if (N3 >= 1)
            for (double o : offsets(1, 1 << 20, (A3 - 2) / N3, A3 - 2))
                dot(f, Xf + 2 + A1 + A2 + o, Yf + 3);
    } else if (r.controlling_direction == 1 && N2 >= 2) {
        for (double o : offsets(0, 1 << 20, A2 / (N2 - 1), g.L - 4))
            dot(f, Xf + 2 + o, Yf + 3);
    } else if (n >= 2) {
        for (int32_t k = 0; k < n; ++k)
            dot(f, Xf + 2 + k * (g.L - 4) / (n - 1), Yf + 3);
    }
    if (r.has_top_bars) {
        bar(f, "REBARS", Xf + 2, T - 2, Xf + Lr - 2, T - 2);
        dxf_dimension(f, Xf - 14, T - 2, 0, 8, 2, 1, dimension_text(s.bars.top_cover).c_str());
        const int32_t m = r.top_bar_count_x;
        for (int32_t k = 0; m > 1 && k < m; ++k)
            dot(f, Xf + 2 + k * (g.L - 4) / (m - 1), T - 3);
    }
}

// The bars of a rectangular tie: b per side from the top-left corner, 4b in all; with fewer
// than four bars (no spacing exists) the bars stand at the tie's corners.
void tie_bars(std::FILE* f, double x, double top, double across, double down, int32_t count, double radius)
{
    const int32_t b = count / 4;
    if (b == 0) {
        const double cx[] = {x, x + across, x + across, x}, cy[] = {top, top, top - down, top - down};
        for (int32_t k = 0; k < std::min(count, 4); ++k)
            dot(f, cx[k], cy[k], radius);
        return;
    }
    const double sa = across / b, sd = down / b;
    for (int32_t i = 0; i <= b; ++i)
        dot(f, x + i * sa, top, radius);
    for (int32_t i = 1; i <= b; ++i)
        dot(f, x + b * sa, top - i * sd, radius);
    for (int32_t i = 1; i <= b; ++i)
        dot(f, x, top - i * sd, radius);
    for (int32_t i = 1; i < b; ++i)
        dot(f, x + i * sa, top - b * sd, radius);
}

void pedestal_plan(std::FILE* f, const footing_solution& r, const footing_dxf_settings& s, const plan_geometry& g,
                   int32_t Y0)
{
    const double w = dimension_inches();
    const int32_t Lr = static_cast<int32_t>(g.L + 0.4999);
    const double px = 1.5 * s.pedestal_px * w, pz = 1.5 * s.pedestal_pz * w;
    const double Xq = g.X0 + Lr + 105, Yq = Y0 + 60;
    outline(f, Xq, Yq, Xq, Yq + px, Xq + pz, Yq + px, Xq + pz, Yq);
    dxf_dimension(f, static_cast<int32_t>(Xq), static_cast<int32_t>(Yq), static_cast<int32_t>(pz - 2), 8, 1, 2,
                  dimension_text(s.pedestal_pz).c_str());
    dxf_dimension(f, static_cast<int32_t>(Xq - 8), static_cast<int32_t>(Yq), static_cast<int32_t>(px - 2), 8, 2, 1,
                  dimension_text(s.pedestal_px).c_str());
    dxf_dimension(f, static_cast<int32_t>(Xq + pz + 2), static_cast<int32_t>(Yq), 0, 8, 2, 2,
                  dimension_text(s.bars.pedestal_cover).c_str());
    line(f, "LINES", Xq + pz + 8, Yq + px - 2, Xq + pz - 2, Yq + px - 2);
    line(f, "LINES", Xq + pz - 2, Yq + px - 2, Xq + pz + 3, Yq + px - 4);
    line(f, "LINES", Xq + pz - 2, Yq + px - 2, Xq + pz + 3, Yq + px);
    char label[160];
    std::snprintf(label, sizeof label, "%d %s ", r.pedestal_bar_count, bar_name(s.bars.pedestal_bar_size).c_str());
    text(f, Xq + pz + 5, Yq + px - 2, label, 3);
    outline(f, Xq + 2, Yq + 2, Xq + 2, Yq + px - 2, Xq + pz - 2, Yq + px - 2, Xq + pz - 2, Yq + 2);
    tie_bars(f, Xq + 3, Yq + px - 3, pz - 6, px - 6, r.pedestal_bar_count, 1);
    text(f, g.X0 + Lr + 90, Y0 + 40, "Pedestal Rebar Plan", 4);
}

}  // namespace

void dxf_dimension(std::FILE* f, int32_t x, int32_t y, int32_t d, int32_t e, int32_t direction, int32_t side,
                   const char* value)
{
    const bool has_text = value && value[0];
    if (direction == 1) {
        line(f, "LINES", x, y, x, y - e);
        line(f, "LINES", x, y - e / 2, x + d + 2, y - e / 2);
        line(f, "LINES", x + d + 2, y, x + d + 2, y - e);
        if (has_text)
            text(f, x + (d - 1) / 2, side == 1 ? y + 2 : y - e - 1, value, 3);
        return;
    }
    line(f, "LINES", x, y, x + e, y);
    line(f, "LINES", x + e / 2, y, x + e / 2, y + d + 2);
    line(f, "LINES", x, y + d + 2, x + e, y + d + 2);
    if (has_text) {
        const double tx = side == 1 ? x - 1 : x + e, ty = side == 1 ? y + (d - 1) / 2 : y + (d - 1) / 2 + 1;
        write_dxf_text(f, "TITLE", tx, ty, 0, 90, value, 3, 1, 1, 3);
    }
}

void draw_footing_dxf(std::FILE* f, const footing_solution& r, const footing_dxf_settings& s, double* y, double x)
{
    plan_geometry g{};
    g.L = r.length * length_inches();
    g.W = r.width * length_inches();
    g.Li = static_cast<int32_t>(g.L);
    g.Wi = static_cast<int32_t>(g.W);
    g.X0 = static_cast<int32_t>(x);
    g.cover = s.bars.bottom_cover * dimension_inches();
    const int32_t Y0 = static_cast<int32_t>(*y);
    if (r.has_top_bars)
        top_plan(f, r, s, g, Y0);
    const double Yb = bottom_plan(f, r, s, g, Y0);
    elevation(f, r, s, g, Y0);
    if (r.has_pedestal)
        pedestal_plan(f, r, s, g, Y0);
    std::string label(r.label, strnlen(r.label, sizeof r.label));
    label.erase(label.find_last_not_of(' ') + 1);
    text(f, g.X0 + 60, Y0, label, 10);
    *y = Yb + g.W + 46;
}
