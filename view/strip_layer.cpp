#include "view/strip_layer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/number_format.h"
#include "design/bar_size_table.h"
#include "design/design_cut_flexure.h"
#include "files/fnd_results_file.h"
#include "model/design_rules.h"
#include "model/fnd_tables.h"
#include "platform/gdi.h"
#include "settings/fnd_mesh_settings.h"
#include "results/strip_design_cuts.h"
#include "tools/text_rotated.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"
#include "view/drawing_primitives.h"
#include "view/layer_text.h"
#include "view/point_projection.h"
#include "view/view_colours.h"
#include "view/view_record.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double shortest_chord = 24.0;  // inches

COLORREF strip_outline_color() { return clr_lateral; }
COLORREF strip_text_color() { return clr_load_group_a; }
COLORREF unselected_outline_color() { return clr_unselected; }

std::string trimmed(const char* text, size_t size)
{
    std::string s(text, strnlen(text, size));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// Pixel of a model point (length unit), rounded.
POINT pixel_of(double x, double y, double z)
{
    double px, py, depth;
    model_to_view(x, y, z, &px, &py, &depth);
    return {static_cast<int32_t>(px), static_cast<int32_t>(py)};
}

// Outlines the strip and returns the rounded mean of its projected corners.
POINT outline_strip(HDC dc, const fnd_strip& strip, COLORREF colour)
{
    const int32_t n = std::clamp(strip.point_count, 0, fnd_polygon_size);
    std::vector<POINT> corners(static_cast<size_t>(n));
    double sx = 0.0, sy = 0.0;
    for (int32_t k = 0; k < n; ++k) {
        corners[static_cast<size_t>(k)] = pixel_of(strip.vertex_x[k], 0.0, strip.vertex_z[k]);
        sx += corners[static_cast<size_t>(k)].x, sy += corners[static_cast<size_t>(k)].y;
    }
    for (int32_t k = 0; k < n; ++k) {
        const POINT& a = corners[static_cast<size_t>(k)];
        const POINT& b = corners[static_cast<size_t>((k + 1) % n)];
        draw_view_line(dc, a.x, a.y, b.x, b.y, colour, 1);
    }
    if (n == 0)
        return {0, 0};
    double cx = sx / n, cy = sy / n;
    round_for_int(&cx), round_for_int(&cy);
    return {static_cast<int32_t>(cx), static_cast<int32_t>(cy)};
}

double longest_cut(int32_t row)
{
    double longest = 0.0;
    for (const design_cut& cut : fnd_strip_cuts[row])
        longest = std::max(longest, std::sqrt(std::pow(cut.end_2[0] - cut.end_1[0], 2) +
                                              std::pow(cut.end_2[1] - cut.end_1[1], 2) +
                                              std::pow(cut.end_2[2] - cut.end_1[2], 2)));
    return longest;
}

std::string rule_name(int32_t rule)
{
    if (rule < 0 || rule >= std::min(member_design_rule_count, design_rule_capacity))
        return "Default";
    return trimmed(redesign_data[rule].label, design_rule_label_size);
}

// "bar@spacing unit" of one face, or empty when the face has no spacing or no known bar.
std::string face_text(const strip_face_result& face, const char* suffix)
{
    if (!(face.spacing > 0.0) || face.bar_size < 0 || face.bar_size >= rebar_data_count)
        return "";
    const std::string bar = trimmed(rebar_data[face.bar_size].name, rebar_name_size);
    const std::string spacing = format_spread_number(face.spacing);
    std::string text = bar + "@" + spacing + dimension_unit_label + suffix;
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The strip's corners in inches.
void strip_corners(const fnd_strip& strip, std::vector<double>* x, std::vector<double>* z)
{
    const int32_t n = std::clamp(strip.point_count, 0, fnd_polygon_size);
    x->resize(static_cast<size_t>(n)), z->resize(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k) {
        (*x)[static_cast<size_t>(k)] = strip.vertex_x[k] * length_unit_factor;
        (*z)[static_cast<size_t>(k)] = strip.vertex_z[k] * length_unit_factor;
    }
}

// The span arrow of an undesigned plan: a double-headed arrow a quarter of the chord long.
void draw_span_arrow(HDC dc, const double a[3], const double b[3])
{
    const double m[3] = {(a[0] + b[0]) / 2, 0.0, (a[2] + b[2]) / 2};
    const double length = std::hypot(b[0] - a[0], b[2] - a[2]);
    const double e[2] = {(b[0] - a[0]) / length, (b[2] - a[2]) / length};
    const double p[2] = {-e[1], e[0]};
    const double u = length / 100.0;
    auto at = [&](double along, double across, double out[3]) {
        out[0] = m[0] + along * u * e[0] + across * u * p[0];
        out[1] = 0.0;
        out[2] = m[2] + along * u * e[1] + across * u * p[1];
    };
    double s[3], t[3], barb[3];
    at(-12, 0, s), at(12, 0, t);
    line_to_screen(dc, s, t, strip_outline_color(), 0);
    at(9, 3, barb);
    line_to_screen(dc, t, barb, strip_outline_color(), 0);
    at(-9, -3, barb);
    line_to_screen(dc, s, barb, strip_outline_color(), 0);
}

// A reinforcement text on its chord: the chord twice as wide, the text along it.
void draw_reinforcement(HDC dc, const std::string& text, const double a[3], const double b[3], int32_t placement)
{
    line_to_screen(dc, a, b, strip_outline_color(), 2);
    double x1, y1, x2, y2, depth;
    model_to_view(a[0] / length_unit_factor, a[1] / length_unit_factor, a[2] / length_unit_factor, &x1, &y1, &depth);
    model_to_view(b[0] / length_unit_factor, b[1] / length_unit_factor, b[2] / length_unit_factor, &x2, &y2, &depth);
    draw_text_rotated(dc, text.c_str(), x1, y1, x2, y2, 0, placement, strip_outline_color());
}

void span_marks(HDC dc, int32_t row, double size, int32_t placement)
{
    const fnd_strip& strip = fnd_strips[row];
    std::vector<double> x, z;
    strip_corners(strip, &x, &z);
    if (x.empty())
        return;
    double cx = 0.0, cz = 0.0;
    for (size_t k = 0; k < x.size(); ++k)
        cx += x[k], cz += z[k];
    cx /= static_cast<double>(x.size()), cz /= static_cast<double>(z.size());
    const double theta = -(strip.rebar_angle + 90.0) * pi / 180.0;
    const double dx = std::cos(theta), dz = std::sin(theta);
    const int32_t n = static_cast<int32_t>(x.size());
    double a[3], b[3];
    cut_plane plane;

    if (!fnd_results_available) {
        if (span_plane(cx, cz, dx, dz, size, &plane) && strip_chord(x.data(), z.data(), n, plane, a, b))
            draw_span_arrow(dc, a, b);
        return;
    }
    const design_rule_record& rule = slab_design_rule(strip.design_rule);
    const strip_design_result& design = fnd_strip_designs[row];
    const std::string bottom =
        face_text(design.bottom, slab_rebar_option(rule) == slab_rebar_mid_depth ? " (M)" : " (B)");
    const std::string top = face_text(design.top, "(T)");
    if (bottom.empty() && top.empty())
        return;
    if (bottom.empty() || top.empty()) {
        if (span_plane(cx, cz, dx, dz, size, &plane) && strip_chord(x.data(), z.data(), n, plane, a, b))
            draw_reinforcement(dc, bottom.empty() ? top : bottom, a, b, placement);
        return;
    }
    // Bottom and top on two lines a quarter of the size to either side of the centroid.
    const double off_x = size / 4.0 * std::sin(theta), off_z = size / 4.0 * std::cos(theta);
    cut_plane lower, upper;
    if (!span_plane(cx - off_x, cz - off_z, dx, dz, size, &lower) ||
        !span_plane(cx + off_x, cz + off_z, dx, dz, size, &upper))
        return;
    if (std::fabs(lower.d - upper.d) < small_value_threshold)
        upper.d += upper.d < 0.0 ? -2.0 : 2.0;
    if (strip_chord(x.data(), z.data(), n, lower, a, b))
        draw_reinforcement(dc, bottom, a, b, placement);
    if (strip_chord(x.data(), z.data(), n, upper, a, b))
        draw_reinforcement(dc, top, a, b, placement);
}

}  // namespace

void line_to_screen(HDC dc, const double a[3], const double b[3], COLORREF colour, int32_t width)
{
    double x1, y1, x2, y2, depth;
    model_to_view(a[0] / length_unit_factor, a[1] / length_unit_factor, a[2] / length_unit_factor, &x1, &y1, &depth);
    model_to_view(b[0] / length_unit_factor, b[1] / length_unit_factor, b[2] / length_unit_factor, &x2, &y2, &depth);
    draw_view_line(dc, static_cast<int32_t>(std::floor(x1)), static_cast<int32_t>(std::floor(y1)),
                   static_cast<int32_t>(std::floor(x2)), static_cast<int32_t>(std::floor(y2)), colour, width);
}

bool span_plane(double qx, double qz, double dx, double dz, double half, cut_plane* plane)
{
    const double segment[3] = {2.0 * half * dx, 0.0, 2.0 * half * dz};
    static const double vertical[3] = {0.0, 1.0, 0.0};
    double normal[3];
    vec3_cross(segment, vertical, normal);
    const double length = std::sqrt(vec3_dot(normal, normal));
    if (!(length * length > small_value_threshold))
        return false;
    plane->a = normal[0] / length, plane->b = normal[1] / length, plane->c = normal[2] / length;
    plane->d = -(plane->a * qx + plane->c * qz);
    return true;
}

bool strip_chord(const double* x, const double* z, int32_t count, const cut_plane& plane, double a[3], double b[3])
{
    std::vector<std::pair<double, double>> crossings;
    for (int32_t k = 0; k < count; ++k) {
        const int32_t l = (k + 1) % count;
        const double p0[3] = {x[k], 0.0, z[k]}, p1[3] = {x[l], 0.0, z[l]};
        const double t = vec3_compute(p0, p1, plane);
        if (t >= 0.0)
            crossings.push_back({p0[0] + t * (p1[0] - p0[0]), p0[2] + t * (p1[2] - p0[2])});
    }
    double c2 = 0.0;
    std::pair<double, double> s{}, e{};
    for (size_t i = 0; i < crossings.size(); ++i)
        for (size_t j = i + 1; j < crossings.size(); ++j) {
            const double d2 = std::pow(crossings[j].first - crossings[i].first, 2) +
                              std::pow(crossings[j].second - crossings[i].second, 2);
            if (d2 > c2)
                c2 = d2, s = crossings[i], e = crossings[j];
        }
    if (!(c2 > small_value_threshold))
        return false;
    const double c = std::sqrt(c2);
    double from = 0.05, to = 0.95;
    if (0.9 * c < shortest_chord) {
        const double t = (shortest_chord - 0.9 * c) / (1.8 * c) * 0.9;
        from -= t, to += t;
    }
    a[0] = s.first + from * (e.first - s.first), a[1] = 0.0, a[2] = s.second + from * (e.second - s.second);
    b[0] = s.first + to * (e.first - s.first), b[1] = 0.0, b[2] = s.second + to * (e.second - s.second);
    return true;
}

void draw_design_strips(HDC dc, int32_t pass)
{
    if (!current_view)
        return;
    const view_record& v = *current_view;
    const display_options_block& o = v.display_options;
    if (o.results_drawable || o.show_design_strips)
        SetTextColor(dc, strip_text_color());
    if (!(o.show_design_strips & 1))
        return;
    int32_t placement = 3;
    if (o.span_label_points & 2)
        placement = 0;
    if (o.span_label_points & 4)
        placement = 4;

    HGDIOBJ old_font = SelectObject(dc, view_text_font());
    SetBkMode(dc, TRANSPARENT);
    for (int32_t i = 0; i < fnd_strip_count; ++i) {
        const uint8_t flag = v.designstrip_select ? v.designstrip_select[i] : item_selected;
        if (flag & item_hidden)
            continue;
        const bool selected = flag & item_selected;
        if (pass == 0) {
            if (!selected)
                outline_strip(dc, fnd_strips[i], unselected_outline_color());
            continue;
        }
        if (!selected)
            continue;
        const fnd_strip& strip = fnd_strips[i];
        const POINT centre = outline_strip(dc, strip, strip_outline_color());

        SIZE extent{};
        GetTextExtentPoint32(dc, "Default", 7, &extent);
        const double size = std::min(2.0 * extent.cy, longest_cut(i) / 2.0);  // inches from here on

        if (o.design_strip_labels == 1 || o.design_strip_labels == 2) {
            const std::string text =
                o.design_strip_labels == 1 ? trimmed(strip.label, label_size) : rule_name(strip.design_rule);
            SIZE t{};
            GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &t);
            SetTextColor(dc, strip_text_color());
            TextOut(dc, centre.x - t.cx / 2, centre.y - t.cy / 2, text.c_str(), static_cast<int>(text.size()));
        }
        // A strip without cuts has no span size; it keeps its outline and label only.
        if ((o.strip_span_flags & 1) && size > 0.0)
            span_marks(dc, i, size, placement);
    }
    SelectObject(dc, old_font);
}
