// One framed sheet per pile cap: its plan, bottom and top rebar plans, elevation and pedestal
// rebar plan, each cap drawn in its own axes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/number_format.h"
#include "design/bar_size_table.h"
#include "design/design_cut_flexure.h"
#include "design/punching_records.h"
#include "exchange/dxf/detail_dxf.h"
#include "exchange/dxf/dxf_tables.h"
#include "exchange/dxf/dxf_writer.h"
#include "exchange/dxf/plan_drawing.h"
#include "exchange/dxf_exports.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/pile_cap_geometry.h"
#include "units/unit_labels.h"
#include "walls/rounding_helpers.h"

namespace {

constexpr int32_t bottom_z = 0, bottom_x = 1, top_z = 2, top_x = 3;

struct sheet_writer {
    plan_drawing& d;
    std::string PL, PC;
    double h;          // text height of callouts and view titles
    double LF = 1;     // inches per length unit
    double left = -175, top = 175, right = 0, bottom = 0;

    double drawn_inches(double inches) const { return inches * d.S * d.U; }
    double drawn_dimension(double value) const { return value * d.DF * d.S * d.U; }

    void line(const std::string& layer, double x1, double y1, double x2, double y2) const
    {
        if (!layer.empty())
            write_dxf_line(d.file, layer.c_str(), x1, y1, 0, x2, y2, 0);
    }
    void polygon(const std::string& layer, const std::vector<plan_point>& points, double thickness) const
    {
        if (!layer.empty())
            write_closed_polyline(d.file, layer.c_str(), static_cast<int32_t>(points.size()), points.data(), thickness);
    }
    void box(const std::string& layer, double x0, double y0, double x1, double y1) const
    {
        polygon(layer, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, 2);
    }
    void circle(double x, double y, double radius, double thickness) const
    {
        if (!PL.empty())
            write_dxf_circle(d.file, PL.c_str(), x, y, 0, thickness, radius, 0, 0);
    }
    // Callout texts: left and top justified unless `centred`.
    void text(double x, double y, const std::string& value, bool centred = false) const
    {
        if (!PC.empty())
            write_dxf_text(d.file, PC.c_str(), x, y, 0, 0, dxf_text_value(value.c_str()).c_str(), h, 1,
                           centred ? 1 : 0, 3);
    }
    void arrow(double x1, double y1, double x2, double y2) const
    {
        if (!PL.empty())
            write_dxf_arrow(d.file, PL.c_str(), x1, y1, x2, y2, 2, M_PI / 6);
    }
};

std::string bar_name(int32_t bar)
{
    return bar >= 0 && bar < rebar_data_count ? trimmed(rebar_data[bar].name) : std::string();
}

int32_t bar_count(double area, int32_t bar, double DF)
{
    const double one = bar >= 0 && bar < rebar_data_count ? rebar_data[bar].area / (DF * DF) : 0.0;
    return one > 0 ? static_cast<int32_t>(area / one + 0.499999) : 0;
}

std::string one_decimal(double value, const char* unit) { return std::string(format_fixed_number(value, 1)) + " " + unit; }

int truncated_spacing(double value) { return static_cast<int>(round_to_ten_thousandth(value)); }

struct cap_shape {
    std::vector<plan_point> outline;  // drawn, relative to the outline's top-left corner
    std::vector<plan_point> piles;
    plan_point support;
    double L = 0, B = 0;              // inches
    double a = 0, b = 0;              // inches; six corners only
    double Ld = 0, Bd = 0;            // drawn
    bool six = false;
};

cap_shape cap_in_its_axes(const sheet_writer& w, int32_t def, int32_t point)
{
    double cz[pile_work_size], cx[pile_work_size], pz[pile_work_size], px[pile_work_size];
    double lz = 0, lx = 0, tip = 0, back = 0;
    int32_t nc = 0, np = 0;
    // Support row -1: the cap unturned, in its own axes, whatever the support's angle.
    pile_cap_geometry(def, point, -1, cz, cx, &lz, &lx, &tip, &back, &nc, pz, px, &np, 0);
    nc = std::clamp(nc, 0, pile_work_size);
    np = std::clamp(np, 0, pile_work_size);
    cap_shape s;
    if (nc == 0)
        return s;
    double min_x = cx[0], max_y = cz[0], max_x = cx[0], min_y = cz[0];
    for (int32_t k = 0; k < nc; ++k) {
        min_x = std::min(min_x, cx[k]), max_x = std::max(max_x, cx[k]);
        min_y = std::min(min_y, cz[k]), max_y = std::max(max_y, cz[k]);
    }
    const double f = w.LF * w.d.S * w.d.U;
    for (int32_t k = 0; k < nc; ++k)
        s.outline.push_back({(cx[k] - min_x) * f, (cz[k] - max_y) * f});
    for (int32_t k = 0; k < np; ++k)
        s.piles.push_back({(px[k] - min_x) * f, (pz[k] - max_y) * f});
    const plan_point p = w.d.point(point);
    s.support = {p.x / w.d.F * f - min_x * f, p.y / w.d.F * f - max_y * f};
    s.L = (max_x - min_x) * w.LF;
    s.B = (max_y - min_y) * w.LF;
    s.Ld = w.drawn_inches(s.L);
    s.Bd = w.drawn_inches(s.B);
    s.six = nc == 6;
    if (s.six) {
        double top_min = 1e300, top_max = -1e300, side_min = 1e300;
        for (const plan_point& c : s.outline) {
            if (std::fabs(c.y) < 1e-9)
                top_min = std::min(top_min, c.x), top_max = std::max(top_max, c.x);
            if (std::fabs(c.x) < 1e-9)
                side_min = std::min(side_min, c.y);
        }
        double side_max = -1e300;
        for (const plan_point& c : s.outline)
            if (std::fabs(c.x) < 1e-9)
                side_max = std::max(side_max, c.y);
        s.a = top_max > top_min ? (top_max - top_min) / (w.d.S * w.d.U) : 0;
        s.b = side_max > side_min ? (side_max - side_min) / (w.d.S * w.d.U) : 0;
    }
    return s;
}

std::vector<plan_point> moved(const std::vector<plan_point>& points, double x0, double y0)
{
    std::vector<plan_point> out;
    for (const plan_point& p : points)
        out.push_back({p.x + x0, p.y + y0});
    return out;
}

double lowest(const std::vector<plan_point>& points)
{
    double y = 1e300;
    for (const plan_point& p : points)
        y = std::min(y, p.y);
    return y;
}

double rightmost(const std::vector<plan_point>& points)
{
    double x = -1e300;
    for (const plan_point& p : points)
        x = std::max(x, p.x);
    return x;
}

// A rebar plan at (x0, y0); returns its title's y.
double write_rebar_plan(sheet_writer& w, const cap_shape& s, double x0, double y0, int32_t nx, int32_t nz, int32_t bar,
                        double area_x, double area_z, double cover, const char* title)
{
    const double Ld = s.Ld, Bd = s.Bd;
    const auto outline = moved(s.outline, x0, y0);
    w.polygon(w.PL, outline, 2);
    const double k = s.six && s.L > s.a ? (s.B - s.b) / ((s.L - s.a) / 2) : 0;
    const double cut = w.drawn_inches(s.B - s.b), a_left = w.drawn_inches((s.L - s.a) / 2),
                 a_right = w.drawn_inches((s.L + s.a) / 2);
    for (int32_t i = 0; i < nx; ++i) {
        double x = nx == 1 ? x0 + Ld / 2 : x0 + 1 + i * (Ld - 2) / (nx - 1);
        x = std::min(x, x0 + Ld - 0.75);
        const double r = x - x0;
        double start = y0 - 1;
        if (s.six && std::fabs(k) >= 0.0001) {
            if (r < a_left)
                start = y0 + k * r - cut - 1;
            else if (r > a_right)
                start = y0 - 1 - k * (r - a_right);
        }
        w.line(w.PL, x, start, x, y0 - Bd + 1);
    }
    for (int32_t i = 0; i < nz; ++i) {
        double y = nz == 1 ? y0 - Bd / 2 : y0 - 1 - i * (Bd - 2) / (nz - 1);
        y = std::max(y, y0 - Bd + 0.75);
        const double depth = y0 - y;
        double from = x0 + 1, to = x0 + Ld - 1;
        if (s.six && std::fabs(k) >= 0.0001 && depth < cut) {
            from = x0 + (cut + 1 - depth) / k;
            to = x0 + a_right + (depth - 1) / k;
        }
        w.line(w.PL, from, y, to, y);
    }
    const double DF = w.d.DF;
    char text[160];
    if (nx > 1) {
        w.arrow(x0 + Ld + 20, y0 - 5, s.six ? x0 + Ld / 2 : x0 + Ld - 10, y0 - 5);
        std::snprintf(text, sizeof text, "%s@%d %s", bar_name(bar).c_str(),
                      truncated_spacing((s.L - cover * DF) / (nx - 1) / DF), dimension_unit_label);
        w.text(x0 + Ld + 18, y0 - 3, text);
    }
    if (nz > 1) {
        w.line(w.PL, x0 + Ld + 20, y0 - Bd + 10, x0 + Ld - 5, y0 - Bd + 10);
        w.arrow(x0 + Ld - 5, y0 - Bd + 10, x0 + Ld - 5, y0 - Bd + 20);
        std::snprintf(text, sizeof text, "%s@%d %s", bar_name(bar).c_str(),
                      truncated_spacing((s.B - cover * DF) / (nz - 1) / DF), dimension_unit_label);
        w.text(x0 + Ld + 18, y0 - Bd + 8, text);
    }
    const char* length_label = units_labels[label_slot_lengths];
    const double low = lowest(outline);
    write_dxf_dimension(w.d.file, x0, low - 5, Ld, 8, 1, 2, one_decimal(s.L / w.LF, length_label).c_str());
    write_dxf_dimension(w.d.file, x0 + Ld + 5, y0, Bd, 8, 2, 2, one_decimal(s.B / w.LF, length_label).c_str());
    if (s.six) {
        write_dxf_dimension(w.d.file, x0 + s.support.x - w.drawn_inches(s.a) / 2, y0 + 15, w.drawn_inches(s.a), 8, 1, 1,
                            one_decimal(s.a / w.LF, length_label).c_str());
        write_dxf_dimension(w.d.file, x0 - 15, low + w.drawn_inches(s.b), w.drawn_inches(s.b), 8, 2, 1,
                            one_decimal(s.b / w.LF, length_label).c_str());
    }
    const double middle = x0 + Ld / 2;
    double y = low - 5 * w.h;
    std::snprintf(text, sizeof text, "x Dir. Steel %s %s^ 2 (%d %s)", format_spread_number(area_x), dimension_unit_label,
                  nx, bar_name(bar).c_str());
    w.text(middle, y, text, true);
    y -= w.d.th;
    std::snprintf(text, sizeof text, "z Dir. Steel %s %s^ 2 (%d %s)", format_spread_number(area_z), dimension_unit_label,
                  nz, bar_name(bar).c_str());
    w.text(middle, y, text, true);
    y -= 1.5 * w.d.th;
    w.text(middle, y, title, true);
    return y;
}

void write_sheet(sheet_writer& w, const fnd_point_support& support, int32_t def, const pile_cap_record& r,
                 int32_t number)
{
    const pile_cap_def& D = fnd_pilecap_defs[def];
    const design_rule_record& rule = slab_design_rule(D.design_rule);
    const pile_def* E = D.pile_def >= 0 && D.pile_def < fnd_pile_def_count ? &fnd_pile_defs[D.pile_def] : nullptr;
    const cap_shape s = cap_in_its_axes(w, def, support.point);
    if (s.outline.empty())
        return;
    const double DF = w.d.DF;
    const int32_t top_bar = rule.rebar_ints[3], bottom_bar = rule.rebar_ints[4];
    const int32_t nx = bar_count(r.design_steel[bottom_x], bottom_bar, DF);
    const int32_t nz = bar_count(r.design_steel[bottom_z], bottom_bar, DF);
    const int32_t ntx = bar_count(r.design_steel[top_x], top_bar, DF);
    const int32_t ntz = bar_count(r.design_steel[top_z], top_bar, DF);
    char text[200];

    // Pile cap plan.
    const double x0 = w.left + 175, y0 = w.top - 175;
    const auto outline = moved(s.outline, x0, y0);
    w.polygon(w.PL, outline, 2);
    const double ymin = lowest(outline), xmax = rightmost(outline);
    const double pile_size = E ? w.drawn_dimension(E->diameter) : 0;
    for (const plan_point& p : moved(s.piles, x0, y0)) {
        if (E && E->shape != 0) {
            const double q = pile_size / 2;
            w.polygon(w.PL, {{p.x - q, p.y - q}, {p.x - q, p.y + q}, {p.x + q, p.y + q}, {p.x + q, p.y - q}}, 2);
        } else {
            w.circle(p.x, p.y, pile_size / 2, 1);
        }
    }
    double ty = ymin + 4 * w.d.th;
    const std::string lines[] = {
        "Pile Type: " + (E ? trimmed(E->label) : std::string()),
        "No of Piles: " + std::to_string(D.pile_count + 2),
        "Dia/Side Dim: " + one_decimal(E ? E->diameter : 0, dimension_unit_label),
        "Pile Embed: " + one_decimal(E ? E->embed : 0, dimension_unit_label),
    };
    for (size_t k = 0; k < 4; ++k, ty -= w.d.th)
        w.text(xmax + 15, ty, lines[k]);
    w.text(((xmax + 15) + xmax) / 2 - 50, ty + w.d.th - 2 * w.d.th, "Pile Cap Plan", true);
    w.right = xmax + 175;
    w.bottom = ymin - 175;

    // Rebar plans.
    const double plan_y = ymin - 5 * w.d.th;
    double title_y = write_rebar_plan(w, s, w.left + 175, plan_y, nx, nz, bottom_bar, r.design_steel[bottom_x],
                                      r.design_steel[bottom_z], rule.cover_bottom, "Bottom Rebar Plan");
    if (ntx || ntz)
        title_y = write_rebar_plan(w, s, w.left + 175, title_y - 75, ntx, ntz, top_bar, r.design_steel[top_x],
                                   r.design_steel[top_z], rule.cover_bottom, "Top Rebar Plan");
    w.bottom = std::min(w.bottom, title_y - 175);

    // Elevation.
    const double xe = xmax + 300, ye = plan_y, px = s.support.x + xe;
    const double ped_z = w.drawn_dimension(D.ped_z), ped_x = w.drawn_dimension(D.ped_x);
    const double ped_h = w.drawn_dimension(D.ped_height), T = w.drawn_dimension(D.thickness);
    const bool pedestal = r.pedestal_designed != 0;
    if (pedestal)
        w.box(w.PL, px - ped_z / 2, ye - ped_h, px + ped_z / 2, ye);
    const double cap_top = ye - ped_h, underside = cap_top - T;
    w.box(w.PL, px - s.Ld / 2, underside, px + s.Ld / 2, cap_top);
    w.right = std::max(w.right, px + s.Ld / 2) + 175;
    const double embed = E ? E->embed : 0;
    const double bottom_level = underside + w.drawn_dimension(embed + rule.cover_bottom);
    const double top_level = cap_top - w.drawn_dimension(rule.cover_top);
    const double ped_cover = w.drawn_dimension(rule.rebar_value_c);
    if (pedestal) {
        for (int side : {-1, 1}) {
            const double bx = px + side * (ped_z / 2 - ped_cover);
            w.line(w.PL, bx, ye - 1, bx, bottom_level + 2);
            w.line(w.PL, bx, bottom_level + 2, bx + side * ped_z / 2, bottom_level + 2);
        }
        const int32_t n = r.pedestal.tie_spacing > 0 ? static_cast<int32_t>(D.ped_height / r.pedestal.tie_spacing + 0.499999) : 0;
        for (int32_t i = 0; i < n; ++i) {
            const double y = n == 1 ? ye - ped_h / 2 : ye - 1 - i * (ped_h - 1) / (n - 1);
            w.line(w.PL, px - ped_z / 2 + ped_cover, y, px + ped_z / 2 - ped_cover, y);
        }
    }
    if (nz > 0)
        w.line(w.PL, xe + 1, bottom_level, xe + s.Ld - 1, bottom_level);
    if (ntz > 0)
        w.line(w.PL, xe + 1, top_level, xe + s.Ld - 1, top_level);
    for (int32_t layer = 0; layer < 2; ++layer) {
        const int32_t n = layer == 0 ? nx : ntx;
        const double y = layer == 0 ? bottom_level + 1 : top_level - 1;
        for (int32_t i = 0; i < n; ++i)
            w.circle(n == 1 ? xe + s.Ld / 2 + 1 : xe + 2 + i * (s.Ld - 4) / (n - 1), y, 1, 1);
    }
    if (pedestal) {
        const double mid = ye - ped_h / 2, face = px + ped_z / 2;
        w.line(w.PL, face + 50, mid, px + 1, mid);
        w.arrow(px + 1, mid, px + 1, ye - 5);
        std::snprintf(text, sizeof text, "%s@%d %s", bar_name(rule.rebar_ints[6]).c_str(),
                      truncated_spacing(r.pedestal.tie_spacing), dimension_unit_label);
        w.text(face + 52, mid + w.h / 2, text);
        write_dxf_dimension(w.d.file, px - ped_z / 2 - 5, ye, ped_h, 8, 2, 1,
                            one_decimal(D.ped_height, dimension_unit_label).c_str());
    }
    write_dxf_dimension(w.d.file, px + s.Ld / 2 + 5, cap_top, T, 8, 2, 2,
                        one_decimal(D.thickness, dimension_unit_label).c_str());
    write_dxf_dimension(w.d.file, xe - 15, bottom_level, bottom_level - underside, 8, 2, 1,
                        one_decimal(embed + rule.cover_bottom, dimension_unit_label).c_str());
    w.text(xe + s.Ld / 2, underside - 2 * w.h, "Pile Cap Elevation", true);

    // Pedestal rebar plan.
    const double pt = ye - (w.drawn_dimension(D.thickness + D.ped_height) + 100);
    const double pl = xe + (s.Ld - ped_z) / 2, pr = pl + ped_z, pb = pt - ped_x;
    w.box(w.PL, pl, pb, pr, pt);
    w.box(w.PL, pl + ped_cover, pb + ped_cover, pr - ped_cover, pt - ped_cover);
    const int32_t per_side = r.pedestal.bar_count / 4;
    const double bl = pl + ped_cover + 1, br = pr - ped_cover - 1, bb = pb + ped_cover + 1, bt = pt - ped_cover - 1;
    for (int32_t i = 0; per_side > 0 && i < per_side; ++i) {
        const double f = static_cast<double>(i) / per_side;
        w.circle(bl, bb + f * (bt - bb), 1, 1);
        w.circle(bl + f * (br - bl), bt, 1, 1);
        w.circle(br, bt - f * (bt - bb), 1, 1);
        w.circle(br - f * (br - bl), bb, 1, 1);
    }
    w.arrow(pr + 30, pt - ped_cover, pr - ped_cover, pt - ped_cover);
    std::snprintf(text, sizeof text, "%d%s", r.pedestal.bar_count, bar_name(r.pedestal.bar_size).c_str());
    w.text(pr + 32, pt - ped_cover + w.h / 2, text);
    write_dxf_dimension(w.d.file, pl - 15, pt, ped_x, 8, 2, 1, one_decimal(D.ped_x, dimension_unit_label).c_str());
    write_dxf_dimension(w.d.file, pl, pb, ped_z, 8, 1, 2, one_decimal(D.ped_z, dimension_unit_label).c_str());
    write_dxf_dimension(w.d.file, pr, pb + ped_cover, ped_cover, 8, 2, 2,
                        one_decimal(rule.rebar_value_c, dimension_unit_label).c_str());
    const double ped_title = pb - 5 * w.h;
    w.text((pl + pr) / 2, ped_title, "Pedestal Rebar Plan", true);
    if (pt < w.bottom)
        w.bottom = pt - 175;
    if (ped_title < w.bottom)
        w.bottom = ped_title - 175;

    // Frame and sheet title.
    if (!w.PC.empty()) {
        w.box(w.PC, w.left, w.bottom, w.right, w.top);
        w.line(w.PC, w.left, w.bottom + 20, w.left + 50, w.bottom + 20);
        w.line(w.PC, w.left + 50, w.bottom + 20, w.left + 50, w.bottom);
        std::snprintf(text, sizeof text, "PC%d", number);
        write_dxf_text(w.d.file, w.PC.c_str(), w.left + 25, w.bottom + 10, 0, 0, text, w.h, 1, 1, 2);
    }
    const std::string title = trimmed(D.label) + " - " + trimmed(fnd_points[support.point - 1].label);
    write_dxf_text(w.d.file, "TITLE", (pl + pr) / 2, ped_title - 100, 0, 0, dxf_text_value(title.c_str()).c_str(), 10, 1,
                   1, 3);
    w.left = w.right;
}

}  // namespace

int32_t export_pile_cap_detail_sheets_dxf(const char* path)
{
    dxf_output output(path);
    if (!output.file())
        return report_open_failure(path) ? 1 : 0;
    plan_drawing d(output.file());
    sheet_writer w{d, d.layers[dxf_layer_pilecap], d.layers[dxf_layer_pilecap_callout], 0.3 * d.th};
    w.LF = d.F / (d.U * d.S);
    write_dxf_section_start(d.file, "ENTITIES");
    int32_t sheets = 0;
    for (int32_t row = 0; row < fnd_point_support_count; ++row) {
        const fnd_point_support& support = fnd_point_supports[row];
        const int32_t def = support.definition - fnd_footing_def_count - fnd_pile_def_count;
        if (support.definition < 0 || def < 0 || def >= fnd_pilecap_def_count || support.point < 1 ||
            support.point > fnd_point_count)
            continue;
        const auto found = std::find_if(pile_cap_results.begin(), pile_cap_results.end(),
                                        [&](const pile_cap_record& r) { return r.point == support.point; });
        if (found == pile_cap_results.end())
            continue;
        write_sheet(w, support, def, *found, ++sheets);
    }
    write_dxf_section_end(d.file);
    write_dxf_eof(d.file);
    return output.commit() ? 1 : 0;
}
