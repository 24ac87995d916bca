#include "view/fnd_beam_layer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <unordered_map>

#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "model/design_rules.h"
#include "model/fnd_tables.h"
#include "model/material_labels.h"
#include "platform/gdi.h"
#include "units/unit_factors.h"
#include "view/drawing_primitives.h"
#include "view/fnd_member_axes_annotation.h"
#include "view/fnd_model_drawing.h"
#include "view/point_projection.h"
#include "view/view_colours.h"
#include "view/view_record.h"

namespace {

constexpr int32_t variant_fnd = 3;
constexpr int32_t basis_plain = 0;
constexpr int32_t basis_material = 2;
constexpr int32_t basis_shape_group = 3;
constexpr int32_t basis_start_end = 4;
constexpr int32_t max_group_keys = 199;
constexpr int32_t beam_mark_a = 0x40;
constexpr int32_t beam_mark_b = 0x80;
constexpr COLORREF beam_mark_a_color = RGB(0, 255, 0);
constexpr COLORREF beam_mark_b_color = RGB(0, 0, 255);

bool valid_point(int32_t n) { return n >= 1 && n <= fnd_point_count; }

// The design-rule name a beam's shape group goes by, trimmed and in lower case.
std::string rule_name_key(const fnd_beam& beam)
{
    std::string name = beam.design_rule >= 0 && beam.design_rule < member_design_rule_count
                           ? std::string(redesign_data[beam.design_rule].label,
                                         strnlen(redesign_data[beam.design_rule].label, design_rule_label_size))
                           : std::string("None");
    const size_t first = name.find_first_not_of(' '), last = name.find_last_not_of(' ');
    name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

int32_t pen_width(int32_t thickness_bits)
{
    if (thickness_bits & 4)
        return 3;
    return thickness_bits & 2 ? 2 : 1;
}

// The view pixel of plan point (x, z) at elevation 0.
void plan_pixel(double x, double z, double* px, double* py)
{
    double depth;
    model_to_view(x, 0.0, z, px, py, &depth);
}

void draw_plan_line(HDC dc, double x1, double z1, double x2, double z2, COLORREF colour, int32_t width)
{
    double a[2], b[2];
    plan_pixel(x1, z1, &a[0], &a[1]);
    plan_pixel(x2, z2, &b[0], &b[1]);
    int32_t e[4], hidden = 0;
    clip_view_segment(a[0], a[1], b[0], b[1], &e[0], &e[1], &e[2], &e[3], &hidden);
    if (!hidden)
        draw_view_line(dc, e[0], e[1], e[2], e[3], colour, width);
}

}  // namespace

beam_colour_groups build_beam_colour_groups(int32_t basis)
{
    beam_colour_groups groups;
    std::vector<int32_t> beam_keys(fnd_beam_count, 0);
    std::unordered_map<std::string, int32_t> first_of_name;
    for (int32_t i = 0; i < fnd_beam_count; ++i) {
        const fnd_beam& beam = fnd_beams[i];
        if (basis == basis_material)
            beam_keys[i] = material_global_index(beam.material_type, beam.material);
        else
            beam_keys[i] = first_of_name.emplace(rule_name_key(beam), i + 1).first->second;
    }
    std::vector<int32_t> listed;
    std::unordered_map<int32_t, bool> seen;
    for (int32_t key : beam_keys)
        if (static_cast<int32_t>(listed.size()) < max_group_keys && seen.emplace(key, true).second)
            listed.push_back(key);
    std::sort(listed.begin(), listed.end());
    std::unordered_map<int32_t, int32_t> position_of;
    for (size_t p = 0; p < listed.size(); ++p)
        position_of.emplace(listed[p], static_cast<int32_t>(p));
    groups.position.resize(fnd_beam_count, -1);
    for (int32_t i = 0; i < fnd_beam_count; ++i) {
        const auto found = position_of.find(beam_keys[i]);
        if (found != position_of.end())
            groups.position[i] = found->second;
    }
    groups.keys = std::move(listed);
    return groups;
}

void draw_fnd_beam_lines(HDC dc, int32_t beam)
{
    if (!dc || !current_view)
        return;
    view_record& v = *current_view;
    const display_options_block& o = v.display_options;
    int32_t width = pen_width(o.member_thickness);
    if (!(o.member_draw & 1))
        return;
    const bool shadow = fnd_results_available && o.deflected_kind == 1;
    if (shadow && !o.undeflected_shadow)
        return;
    if (shadow)
        width = 1;
    const int32_t basis = o.member_color_basis_fnd;

    // The whole colour list comes first, also when one beam is asked for, so that the legend
    // always matches all beams.
    std::vector<COLORREF> colours(fnd_beam_count + 100, RGB(0, 0, 0));
    if (!shadow && (basis == basis_material || basis == basis_shape_group)) {
        const beam_colour_groups groups = build_beam_colour_groups(basis);
        v.legend_count = static_cast<int32_t>(groups.keys.size());
        std::copy(groups.keys.begin(), groups.keys.end(), v.legend_keys);
        for (int32_t i = 0; i < fnd_beam_count; ++i)
            if (groups.position[i] >= 0)
                colours[i] = legend_palette[groups.position[i] % legend_palette_size];
    }
    // The plain colour is the foreground of the background actually painted, so that a printed
    // page never gets white lines.
    const COLORREF plain = clr_member;
    const double luf = length_unit_factor > 0.0 ? length_unit_factor : 1.0;

    for (int32_t i = beam < 0 ? 0 : beam; i < fnd_beam_count && (beam < 0 || i == beam); ++i) {
        const fnd_beam& b = fnd_beams[i];
        if (v.member_selection && !(v.member_selection[i] & item_selected))
            continue;
        if (!valid_point(b.start_point) || !valid_point(b.end_point))
            continue;
        COLORREF colour = plain;
        if (!shadow && (basis == basis_material || basis == basis_shape_group))
            colour = colours[i];
        else if (!shadow && basis == basis_start_end)
            colour = clr_member;
        const bool marked = b.member_flags & (beam_mark_a | beam_mark_b);
        if (b.member_flags & beam_mark_a)
            colour = beam_mark_a_color;
        if (b.member_flags & beam_mark_b)
            colour = beam_mark_b_color;

        const fnd_point& pi = fnd_points[b.start_point - 1];
        const fnd_point& pj = fnd_points[b.end_point - 1];
        const double length = std::hypot(pj.x - pi.x, pj.z - pi.z);
        const double u[3] = {length > 0.0 ? (pj.x - pi.x) / length : 0.0, 0.0,
                             length > 0.0 ? (pj.z - pi.z) / length : 0.0};
        double ei = 0.0, ej = 0.0;
        support_edge_distance(b.start_point, u, &ei);
        support_edge_distance(b.end_point, u, &ej);
        const double si = std::max(0.0, ei / luf), sj = std::max(0.0, ej / luf);
        double start[2] = {pi.x + si * u[0], pi.z + si * u[2]};
        double end[2] = {pj.x - sj * u[0], pj.z - sj * u[2]};
        if (length * luf <= ei + ej)
            end[0] = start[0], end[1] = start[1];
        double a[2], e[2];
        plan_pixel(start[0], start[1], &a[0], &a[1]);
        plan_pixel(end[0], end[1], &e[0], &e[1]);
        int32_t c[4], hidden = 0;
        clip_view_segment(a[0], a[1], e[0], e[1], &c[0], &c[1], &c[2], &c[3], &hidden);
        if (marked) {
            draw_dashed_line(dc, c[0], c[1], c[2], c[3], colour, width, 1);
            continue;
        }
        if (hidden)
            continue;
        draw_view_line(dc, c[0], c[1], c[2], c[3], colour, width);
        if (basis == basis_start_end && !shadow) {
            const double quarter = length / 4.0;
            draw_plan_line(dc, start[0], start[1], pi.x + quarter * u[0], pi.z + quarter * u[2], RGB(255, 0, 0), width);
            draw_plan_line(dc, pj.x - quarter * u[0], pj.z - quarter * u[2], end[0], end[1], RGB(0, 0, 255), width);
        }
        if (o.beam_labels > 0)
            draw_design_result_text(dc, i, o.beam_labels, shadow, a[0], a[1], e[0], e[1]);
    }
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
}

void draw_design_result_text(HDC dc, int32_t member, int32_t kind, int32_t shadow, double x1, double y1, double x2,
                             double y2)
{
    (void)shadow;
    if (product_variant == variant_fnd)
        draw_fnd_beam_annotation(dc, member, kind, static_cast<int32_t>(x1), static_cast<int32_t>(y1),
                                 static_cast<int32_t>(x2), static_cast<int32_t>(y2));
}

void draw_unselected_members(HDC dc, int32_t* left_for_main_pass)
{
    if (!dc || !current_view || current_view->display_options.member_draw == 0)
        return;
    const view_record& v = *current_view;
    for (int32_t i = 0; i < fnd_beam_count; ++i) {
        const fnd_beam& b = fnd_beams[i];
        const uint8_t flags = v.member_selection ? v.member_selection[i] : item_selected;
        if ((flags & (item_selected | item_hidden)) || !(b.member_flags & item_active_bit)) {
            if (left_for_main_pass)
                *left_for_main_pass = 1;
            continue;
        }
        if (!valid_point(b.start_point) || !valid_point(b.end_point))
            continue;
        const fnd_point& p = fnd_points[b.start_point - 1];
        const fnd_point& q = fnd_points[b.end_point - 1];
        draw_plan_line(dc, p.x, p.z, q.x, q.z, clr_member_unselected, 1);
    }
}
