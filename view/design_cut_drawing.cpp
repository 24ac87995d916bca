#include "view/design_cut_drawing.h"

#include <algorithm>
#include <cmath>

#include "core/product_variant.h"
#include "design/bar_size_table.h"
#include "design/design_cut_flexure.h"
#include "files/fnd_results_file.h"
#include "model/design_rules.h"
#include "model/fnd_tables.h"
#include "model/plane_geometry.h"
#include "platform/gdi.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "tools/text_rotated.h"
#include "units/unit_factors.h"
#include "view/point_projection.h"
#include "view/strip_layer.h"
#include "view/view_colours.h"
#include "view/view_record.h"

namespace {

constexpr int32_t variant_fnd = 3;
constexpr int32_t view_flag_hidden = 2;
constexpr int32_t design_cut_display_bit = 2;  // of the strip span flags

std::string trimmed(const char* text, size_t size)
{
    std::string s(text, strnlen(text, size));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

std::string bar_text(const design_cut_face& face)
{
    return format_rebar_text(face.bar_count, face.bar_size, 0, 0);
}

const design_rule_record* rule_of(int32_t rule)
{
    if (rule < 0 || rule >= std::min(member_design_rule_count, design_rule_capacity))
        return nullptr;
    return &redesign_data[rule];
}

struct cut_drawing {
    HDC dc;
    bool results;
    bool lines;  // the design-cut display bit
};

void draw_one_cut(const cut_drawing& d, design_cut& cut, double s, COLORREF colour, const std::string& label)
{
    if (!d.results)
        reset_design_cut(&cut);
    if (!d.lines)
        return;
    line_to_screen(d.dc, cut.end_1, cut.end_2, colour, -2);
    double p[4][3];
    design_cut_tick(cut, s, p);
    line_to_screen(d.dc, p[0], p[1], colour, 0);
    line_to_screen(d.dc, p[0], p[2], colour, 0);
    line_to_screen(d.dc, p[1], p[3], colour, 0);
    if (label.empty())
        return;
    double x1, y1, x2, y2, depth;
    const double f = length_unit_factor;
    model_to_view(cut.end_1[0] / f, cut.end_1[1] / f, cut.end_1[2] / f, &x1, &y1, &depth);
    model_to_view(cut.end_2[0] / f, cut.end_2[1] / f, cut.end_2[2] / f, &x2, &y2, &depth);
    draw_text_rotated(d.dc, label.c_str(), (x1 + x2) / 2.0, (y1 + y2) / 2.0, x2, y2, 0, 1, colour);
}

int32_t strip_cut_flag(const view_record& v, int32_t strip, size_t k)
{
    if (!v.designstripcut_select_list || k >= static_cast<size_t>(strip_cut_select_entries))
        return item_selected;
    return v.designstripcut_select_list[strip].cuts[k].selected;
}

}  // namespace

double strip_tick_scale(const std::vector<design_cut>& cuts)
{
    if (cuts.size() < 2)
        return 1.0;
    const design_cut& a = cuts[0];
    const double d = 0.8 * std::fabs(signed_dist_to_line(a.end_1[0], a.end_1[2], a.end_2[0], a.end_2[2],
                                                         cuts[1].end_1[0], cuts[1].end_1[2]));
    if (d > 24.0)
        return 1.0;
    return std::max(d, 6.0) / 24.0;
}

void design_cut_tick(const design_cut& cut, double s, double points[4][3])
{
    const double dx = cut.end_2[0] - cut.end_1[0], dz = cut.end_2[2] - cut.end_1[2];
    const double length = std::hypot(dx, dz);
    const double a = length > 0.0 ? dz / length : 1.0, b = length > 0.0 ? dx / length : 0.0;
    const double m[3] = {(cut.end_1[0] + cut.end_2[0]) / 2.0, (cut.end_1[1] + cut.end_2[1]) / 2.0,
                         (cut.end_1[2] + cut.end_2[2]) / 2.0};
    const double ends[4][2] = {{12.0 * a * s, -12.0 * b * s},
                               {-12.0 * a * s, 12.0 * b * s},
                               {(9.0 * a + 3.0 * b) * s, (3.0 * a - 9.0 * b) * s},
                               {-(9.0 * a + 3.0 * b) * s, (9.0 * b - 3.0 * a) * s}};
    for (int32_t k = 0; k < 4; ++k) {
        points[k][0] = m[0] + ends[k][0];
        points[k][1] = m[1];
        points[k][2] = m[2] + ends[k][1];
    }
}

std::string design_cut_label(const design_cut& cut, int32_t mode, const design_rule_record* rule)
{
    switch (mode) {
    case 1:
        return trimmed(cut.label, sizeof cut.label);
    case 2: {
        const bool top = cut.top.bar_count != -1, bottom = cut.bottom.bar_count != -1;
        const char* bottom_mark = rule && slab_rebar_option(*rule) == slab_rebar_mid_depth ? "(M)" : "(B)";
        if (top && bottom)
            return bar_text(cut.top) + "(T)  " + bar_text(cut.bottom) + "(B)";
        if (top)
            return bar_text(cut.top) + "(T)";
        if (bottom)
            return bar_text(cut.bottom) + bottom_mark;
        return "";
    }
    case 3:
        return rule ? trimmed(rule->label, sizeof rule->label) : "Default";
    default:
        return "";
    }
}

void draw_design_cuts(HDC dc)
{
    if (!dc || !current_view || product_variant != variant_fnd)
        return;
    const view_record& v = *current_view;
    const display_options_block& o = v.display_options;
    const cut_drawing d{dc, fnd_results_available != 0, (o.strip_span_flags & design_cut_display_bit) != 0};
    double largest = 0.0;
    if (o.show_design_strips && (!d.results || d.lines)) {
        for (int32_t row = 0; row < fnd_strip_count && row < fnd_strip_capacity; ++row) {
            const uint8_t strip_flag = v.designstrip_select ? v.designstrip_select[row] : item_selected;
            if (strip_flag & view_flag_hidden)
                continue;
            const design_rule_record* rule = rule_of(fnd_strips[row].design_rule);
            std::vector<design_cut>& cuts = fnd_strip_cuts[row];
            const double s = strip_tick_scale(cuts);
            largest = std::max(largest, s);
            for (size_t k = 0; k < cuts.size(); ++k) {
                const int32_t flag = strip_cut_flag(v, row, k);
                if (flag & view_flag_hidden)
                    continue;
                const bool chosen = (strip_flag & item_selected) && (flag & item_selected);
                const COLORREF colour = chosen ? clr_lateral : clr_unselected;
                std::string label;
                if (chosen && d.lines) {
                    if (!d.results)
                        reset_design_cut(&cuts[k]);
                    label = design_cut_label(cuts[k], o.auto_cut_labels <= 2 ? o.auto_cut_labels : 0, rule);
                }
                draw_one_cut(d, cuts[k], s, colour, label);
            }
        }
    }
    if (!o.show_design_cuts || free_design_cuts.empty())
        return;
    const double s = largest > 0.0 ? largest : 1.0;
    for (size_t n = 0; n < free_design_cuts.size(); ++n) {
        const uint8_t flag = v.designcut_select ? v.designcut_select[n] : item_selected;
        if (flag & view_flag_hidden)
            continue;
        design_cut& cut = free_design_cuts[n];
        const COLORREF colour = (flag & item_selected) ? clr_load_group_b : clr_unselected;
        if (!d.results)
            reset_design_cut(&cut);
        const std::string label =
            (flag & item_selected) ? design_cut_label(cut, o.design_cut_labels, rule_of(cut.design_rule)) : "";
        // Free cuts are drawn with their lines whenever the view shows them.
        const cut_drawing free{dc, d.results, true};
        draw_one_cut(free, cut, s, colour, label);
    }
}
