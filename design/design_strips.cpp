#include "design/design_strips.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/error_state.h"
#include "core/number_format.h"
#include "core/progress.h"
#include "core/text_fields.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/beam_bar_lists.h"
#include "design/concrete_code_factors.h"
#include "design/concrete_section_strength.h"
#include "design/design_cut_flexure.h"
#include "design/design_cut_forces.h"
#include "design/design_cut_shear.h"
#include "model/material_tables.h"
#include "results/design_cut_list.h"
#include "results/fnd_design_cuts.h"
#include "results/strip_design_cuts.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

namespace {

constexpr int32_t cancelled_error = 2062;

double bar_dia(int32_t index) { return slab_bar_diameter(index); }

void padded(char* out, const char* text)
{
    std::snprintf(out, design_cut_label_size, "%s", text);
    pad_text(out, label_size - 1);
}

// The section of one cut with the covers the capacity routines read.
slab_section cut_section(const design_cut& cut, const design_rule_record& rule)
{
    const double f = section_dimension_factor;
    const slab_section s = slab_section_of(cut, rule);
    beam_top_cover = std::min(rule.cover_top * f, 0.4 * s.h);
    beam_bottom_cover = slab_rebar_option(rule) == slab_rebar_mid_depth
                            ? s.h / 2.0 - bar_dia(slab_bottom_bar(rule)) / 2.0
                            : std::min(rule.cover_bottom * f, 0.4 * s.h);
    return s;
}

// Each cut takes its rule's side cover, at most a quarter of its width, rather than whatever the
// flexural design of the strip's last cut left behind.
double cut_side_cover(const design_rule_record& rule, double b)
{
    beam_side_cover = std::min(slab_side_cover(rule) * section_dimension_factor, 0.25 * b);
    return beam_side_cover;
}

}  // namespace

void design_strip_reinforcement(int32_t row)
{
    if (row < 0 || row >= fnd_strip_count)
        return;
    std::vector<design_cut>& cuts = fnd_strip_cuts[row];
    if (cuts.empty())
        return;
    slab_strip_design = 1;
    const fnd_strip& strip = fnd_strips[row];
    const design_rule_record& rule = slab_design_rule(strip.design_rule);
    const double f = section_dimension_factor;
    const int32_t top_bar = slab_top_bar(rule), bottom_bar = slab_bottom_bar(rule);

    // The governing cut of each face needs the most steel per unit of clear width.
    double r_top = -2.0, r_bottom = -2.0, widest = -1e32, thickest = -1e32;
    char top_governing[design_cut_label_size] = "", bottom_governing[design_cut_label_size] = "";
    for (const design_cut& cut : cuts) {
        const double h = cut.thickness * f, b = cut.width * f;
        const double clear = b - 2.0 * cut_side_cover(rule, b);
        if (cut.top.as != -2.0 && cut.top.as / (clear - bar_dia(top_bar)) > r_top) {
            r_top = cut.top.as / (clear - bar_dia(top_bar));
            std::snprintf(top_governing, sizeof top_governing, "%s", cut.label);
        }
        if (cut.bottom.as != -2.0 && cut.bottom.as / (clear - bar_dia(bottom_bar)) > r_bottom) {
            r_bottom = cut.bottom.as / (clear - bar_dia(bottom_bar));
            std::snprintf(bottom_governing, sizeof bottom_governing, "%s", cut.label);
        }
        widest = std::max(widest, b);
        thickest = std::max(thickest, h);
    }
    if (thickest < slab_least_section) {
        warn_least_slab_section("No Design of Slabs with Thickness < %s %s");
        return;
    }
    if (widest < slab_least_section) {
        warn_least_slab_section("No Design of Design Cuts with Width < %s %s");
        return;
    }
    pad_text(top_governing, label_size - 1);
    pad_text(bottom_governing, label_size - 1);
    if ((r_top == -2.0 && r_bottom == -2.0) || (r_top == 0.0 && r_bottom == 0.0)) {
        r_top = -2.0;
        r_bottom = 0.0;
    }
    // Per unit width.
    const double as_min_unit = min_reinforcement_ratio() * thickest;
    if (slab_rebar_option(rule) == slab_rebar_top_and_bottom)
        force_top_and_bottom(as_min_unit, &r_top, &r_bottom);
    const slab_spacings sp = slab_strip_bar_spacing(r_top, r_bottom, as_min_unit, 1.0, 1.0, strip.label, rule);
    double st = sp.top, sb = sp.bottom;
    strip_design_result& result = fnd_strip_designs[row];
    result.top.bar_size = top_bar;
    result.bottom.bar_size = bottom_bar;
    padded(result.top.governing, top_governing);
    padded(result.bottom.governing, bottom_governing);

    const double step = slab_spacing_increment(rule) * f < 1e-8 ? 1.0 : slab_spacing_increment(rule) * f;
    const double smax_t = rule.spacings[0] * f, smin_t = rule.spacings[1] * f;
    const double smax_b = rule.spacings[2] * f, smin_b = rule.spacings[3] * f;
    const int32_t limit = static_cast<int32_t>((smax_b - smin_b) / step + (smax_t - smin_t) / step + 10);
    int32_t used = 0;
    const bool mid_depth = slab_rebar_option(rule) == slab_rebar_mid_depth;
    for (size_t i = 0; i < cuts.size(); ++i) {
        design_cut& cut = cuts[i];
        slab_section s = cut_section(cut, rule);
        if (s.h < slab_least_section || s.b < slab_least_section)
            continue;
        const double side = cut_side_cover(rule, s.b);
        const double wt = s.b - 2.0 * side - bar_dia(top_bar);
        const double wb = s.b - 2.0 * side - bar_dia(bottom_bar);
        const slab_face_check top = slab_face_capacity(s, 1, top_bar, wt, st);
        const slab_face_check bottom = slab_face_capacity(s, -1, bottom_bar, wb, sb);
        bool short_of_minimum = false;
        if (std::max(top.as, 0.0) + std::max(bottom.as, 0.0) < min_reinforcement_ratio() * s.b * s.h) {
            if (used <= limit && (sb > smin_b || st > smin_t)) {
                // Tighter bars for every cut: the check starts again from the first.
                if (sb > smin_b)
                    sb = std::max(sb - step, smin_b);
                else
                    st = std::max(st - step, smin_t);
                ++used;
                i = static_cast<size_t>(-1);
                continue;
            }
            warn_slab_cut("%s : Failed to satisfy minimum rebar (Temperature + Shrinkage) requirement", cut.label);
            short_of_minimum = true;
        }
        result.top.spacing = st / f;
        result.bottom.spacing = sb / f;
        const double m_pos = 1000.0 * cut.force_envelope[4][0];
        const double m_neg = 1000.0 * std::fabs(cut.force_envelope[4][1]);
        store_cut_faces(&cut, s, top, bottom, m_pos, m_neg, mid_depth, st, sb);
        if (short_of_minimum)
            cut.state_bits |= 1;
        if (sp.flag_2 != 0 && std::strcmp(cut.label, top_governing) == 0)
            cut.state_bits |= 2;
        if (sp.flag_3 != 0 && std::strcmp(cut.label, bottom_governing) == 0)
            cut.state_bits |= 4;
        design_cut_shear(&cut);
        cut.designed = 1;
    }
}

void design_one_strip(int32_t row)
{
    for (design_cut& cut : fnd_strip_cuts[row])
        design_strip_results(&cut);
    design_strip_reinforcement(row);
    fnd_strip_designs[row].designed = 1;
}

void design_strips_and_cuts()
{
    progress().begin_stage(fnd_strip_count);
    for (int32_t row = 0; row < fnd_strip_count; ++row) {
        progress().step();
        if (progress().cancelled()) {
            error_id = cancelled_error;
            set_error_entry_text("");
            return;
        }
        design_one_strip(row);
    }
    for (design_cut& cut : free_design_cuts)
        design_strip_results(&cut);
}
