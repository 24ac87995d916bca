#include "view/fnd_beam_layer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

#include "core/number_format.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "files/fnd_results_file.h"
#include "model/design_rules.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "model/member_geometry.h"
#include "model/material_labels.h"
#include "platform/gdi.h"
#include "tools/text_rotated.h"
#include "units/unit_factors.h"
#include "view/drawing_primitives.h"
#include "view/fnd_member_axes_annotation.h"
#include "view/fnd_model_drawing.h"
#include "view/point_projection.h"
#include "view/symbol_primitives.h"
#include "view/view_colours.h"
#include "view/view_painting.h"
#include "view/view_projection.h"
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

fnd_beam_line_painter::fnd_beam_line_painter()
{
    if (!current_view)
        return;
    view_record& v = *current_view;
    const display_options_block& o = v.display_options;
    width_ = pen_width(o.member_thickness);
    if (!(o.member_draw & 1))
        return;
    shadow_ = fnd_results_available && o.deflected_kind == 1;
    if (shadow_ && !o.undeflected_shadow)
        return;
    if (shadow_)
        width_ = 1;
    active_ = true;
    basis_ = o.member_color_basis_fnd;
    // The whole colour list comes first, also when one beam is asked for, so that the legend
    // always matches all beams.
    colours_.assign(fnd_beam_count + 100, RGB(0, 0, 0));
    if (!shadow_ && (basis_ == basis_material || basis_ == basis_shape_group)) {
        const beam_colour_groups groups = build_beam_colour_groups(basis_);
        v.legend_count = static_cast<int32_t>(groups.keys.size());
        std::copy(groups.keys.begin(), groups.keys.end(), v.legend_keys);
        for (int32_t i = 0; i < fnd_beam_count; ++i)
            if (groups.position[i] >= 0)
                colours_[i] = legend_palette[groups.position[i] % legend_palette_size];
    }
}

void draw_fnd_beam_lines(HDC dc, int32_t beam)
{
    const fnd_beam_line_painter painter;
    painter.draw(dc, beam);
}

void fnd_beam_line_painter::draw(HDC dc, int32_t beam) const
{
    if (!dc || !active_ || !current_view)
        return;
    const view_record& v = *current_view;
    const display_options_block& o = v.display_options;
    const bool shadow = shadow_;
    const int32_t basis = basis_, width = width_;
    const std::vector<COLORREF>& colours = colours_;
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

void format_unity_ratio(double ratio, int32_t status, char* text, int32_t size)
{
    if (size <= 0)
        return;
    if (status == 2 || ratio > 89.0) {
        std::snprintf(text, static_cast<size_t>(size), "NC");
        return;
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%-5.2f", ratio);
    trim_text(buffer, 2);
    const char* shown = buffer[0] == '0' ? buffer + 1 : buffer;
    std::snprintf(text, static_cast<size_t>(size), "%s", shown);
}

void format_concrete_ratio(double ratio, char* text, int32_t size)
{
    format_unity_ratio(std::min(ratio, 9.99), 0, text, size);
}

void format_unbraced_length(double value, double clear_length, char* text, int32_t size)
{
    if (value >= 0.0)
        std::snprintf(text, static_cast<size_t>(size), "%s", format_spread_number(value));
    else if (value == -1.0)
        std::snprintf(text, static_cast<size_t>(size), "%s", format_spread_number(clear_length));
    else
        std::snprintf(text, static_cast<size_t>(size), "Seg");
}

void frame_annotation_text(int32_t member, int32_t kind, double clear_length, char* text, int32_t size)
{
    if (size <= 0)
        return;
    text[0] = '\0';
    if (!bm_data || member < 0 || member >= member_count)
        return;
    const member_record& m = bm_data[member];
    const aisc_parms_record* d = aisc_parms ? &aisc_parms[member] : nullptr;
    auto put = [&](const char* t) { std::snprintf(text, static_cast<size_t>(size), "%s", t); };
    auto padded = [&](const char* field) { put(std::string(field, strnlen(field, label_size)).c_str()); };
    char buffer[64] = "";
    switch (kind) {
    case 1: std::snprintf(text, static_cast<size_t>(size), "%-d", member + 1); break;
    case 2: padded(m.shape); break;
    case 3: {
        section_set_record* const tables[] = {GEN_section_set_data, HR_section_set_data, CF_section_set_data,
                                              NDS_section_set_data, nullptr, CONC_section_set_data,
                                              AL_section_set_data};
        const int32_t counts[] = {GEN_section_set_count, HR_section_set_count, CF_section_set_count,
                                  NDS_section_set_count, 0, CONC_section_set_count, AL_section_set_count};
        if (m.material_type == material_masonry || m.material_type < 0 || m.material_type > material_aluminum)
            break;
        if (m.section_set < 0 || m.section_set >= counts[m.material_type] || !tables[m.material_type])
            put("na");
        else
            padded(tables[m.material_type][m.section_set].label);
        break;
    }
    case 4: {
        char label[label_size + 1] = "";
        get_material_label(label, m.material, m.material_type);
        put(label);
        break;
    }
    case 6: padded(m.label); break;
    case 7:
    case 8:
        if (d) {
            const double k = kind == 7 ? d->k_yy : d->k_zz;
            put(k < 0.0 ? "1" : format_spread_number(k));
        }
        break;
    // The unbraced lengths are held in the sheet's order: Lb out (yy), Lb in (zz), Lcomp top,
    // Lcomp bottom.
    case 9:
    case 10:
    case 17:
        if (d)
            format_unbraced_length(d->values_before_k[kind == 9 ? 0 : kind == 10 ? 1 : 3], clear_length, text, size);
        break;
    case 11:
        if (d)
            format_unbraced_length(d->values_before_k[2] == -1.0 ? d->values_before_k[0] : d->values_before_k[2],
                                   clear_length, text, size);
        break;
    case 12: put(d && d->sway_yy ? "Yes" : "No"); break;
    case 13: put(d && d->sway_zz ? "Yes" : "No"); break;
    case 14: put(format_spread_number(clear_length)); break;
    // No frame code-check results are kept yet, so no ratio is shown.
    case 15:
    case 16: put("NC"); break;
    default: break;
    }
    (void)buffer;
    trim_text(text, 2);
}

void draw_design_result_text(HDC dc, int32_t member, int32_t kind, int32_t shadow, double x1, double y1, double x2,
                             double y2)
{
    if (product_variant == variant_fnd) {
        draw_fnd_beam_annotation(dc, member, kind, static_cast<int32_t>(x1), static_cast<int32_t>(y1),
                                 static_cast<int32_t>(x2), static_cast<int32_t>(y2));
        return;
    }
    if (product_variant != 1 && product_variant != 2)
        return;  // the floor program's labels are its own layer's
    if (!bm_data || member < 0 || member >= member_count || !current_view)
        return;
    const COLORREF colour = shadow ? clr_text_unselected : clr_text;
    double offset_i = 0.0, offset_j = 0.0, length = 0.0;
    member_end_offsets(member, &offset_i, &offset_j);
    member_length(member, &length);
    const double clear = length - offset_i - offset_j;
    if (kind == 5) {
        double axes[3][3];
        element_local_axes(member, 1, axes[0], axes[1], axes[2]);
        double ou, ov, depth;
        world_to_screen(0, 0, 0, &ou, &ov, &depth);
        const int32_t mx = static_cast<int32_t>(x1 + (x2 - x1) * 0.5 + 0.49999);
        const int32_t my = static_cast<int32_t>(y1 + (y2 - y1) * 0.5 + 0.49999);
        if (product_variant == 2) {
            for (int32_t k = 0; k < 3; ++k)
                draw_axis_arrow(dc, k + 1, axes[k], ou, ov, mx, my, shadow);
            return;
        }
        draw_axis_arrow(dc, 1, axes[0], ou, ov, mx, my, shadow);
        const double r = bm_data[member].rotate;
        double second[3];
        const double sign = (r == 90.0 || r == 180.0) ? -1.0 : 1.0;
        const double* source = (r == 0.0 || r == 180.0) ? axes[1] : (r == 90.0 || r == 270.0) ? axes[2] : nullptr;
        if (!source)
            return;
        for (int32_t k = 0; k < 3; ++k)
            second[k] = sign * source[k];
        draw_axis_arrow(dc, 2, second, ou, ov, mx, my, shadow);
        return;
    }
    char text[128];
    frame_annotation_text(member, kind, clear, text, sizeof text);
    if (text[0])
        draw_text_rotated(dc, text, x1, y1, x2, y2, 0, 0, colour);
}

void draw_unselected_members(HDC dc, int32_t* left_for_main_pass)
{
    if (!dc || !current_view || current_view->display_options.member_draw == 0)
        return;
    const view_record& v = *current_view;
    if (product_variant != 3) {
        for (int32_t i = 0; bm_data && i < member_count; ++i) {
            const member_record& m = bm_data[i];
            const uint8_t flags = v.member_selection ? v.member_selection[i] : item_selected;
            if (flags & (item_selected | item_hidden)) {
                if (left_for_main_pass)
                    *left_for_main_pass = 1;
                continue;
            }
            if (m.i_joint < 1 || m.i_joint > joint_count || m.j_joint < 1 || m.j_joint > joint_count)
                continue;
            const joint_record& a = joint_data[m.i_joint - 1];
            const joint_record& b = joint_data[m.j_joint - 1];
            const double p[3] = {a.x, a.y, a.z}, q[3] = {b.x, b.y, b.z};
            draw_model_segment(dc, p, q, clr_member_unselected, 1);
        }
        return;
    }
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
