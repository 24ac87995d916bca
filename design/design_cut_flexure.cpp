#include "design/design_cut_flexure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/number_format.h"
#include "core/text_fields.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/beam_bar_lists.h"
#include "design/beam_section_flexure.h"
#include "design/concrete_code_factors.h"
#include "design/concrete_section_strength.h"
#include "design/section_capacity.h"
#include "model/material_tables.h"
#include "model/table_basics.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

namespace {

double bar_ab(int32_t index) { return bar_area_times(index, 1); }
double bar_dia(int32_t index) { return slab_bar_diameter(index); }
void warn(const char* format, const char* label) { warn_slab_cut(format, label); }
void warn_least_section(const char* format) { warn_least_slab_section(format); }

struct spacing_rules {
    double smax[2], smin[2];   // [0] top, [1] bottom, inches
    double ab[2];
    double increment;          // section-dimension units
    double step;               // inches
    double base[2];            // minimum spacings, section-dimension units
};

spacing_rules spacing_rules_of(const design_rule_record& rule)
{
    const double f = section_dimension_factor;
    spacing_rules r{};
    r.smax[0] = rule.spacings[0] * f;
    r.smin[0] = rule.spacings[1] * f;
    r.smax[1] = rule.spacings[2] * f;
    r.smin[1] = rule.spacings[3] * f;
    r.base[0] = rule.spacings[1];
    r.base[1] = rule.spacings[3];
    r.ab[0] = bar_ab(slab_top_bar(rule));
    r.ab[1] = bar_ab(slab_bottom_bar(rule));
    r.increment = slab_spacing_increment(rule);
    r.step = r.increment * f < 1e-8 ? 1.0 : r.increment * f;
    return r;
}

// Ab w / As rounded down to the face's increments; at least something positive.
double rounded_spacing(const spacing_rules& r, int32_t face, double spacing)
{
    round_down_to_increment(&spacing, r.increment, r.base[face]);
    return spacing <= 0.0 ? r.smin[face] : spacing;
}

const char* const spacing_failure[2] = {"%s : Failed to satisfy top minimum rebar spacing requirement",
                                        "%s : Failed to satisfy bottom minimum rebar spacing requirement"};

// One face carries its own steel (the other needs none); the other face takes what the minimum
// asks beyond it. face 0 top, 1 bottom.
void one_face_spacing(const spacing_rules& r, int32_t face, double as, double as_min, const double w[2],
                      const char* label, bool mid_depth, double s[2], int32_t flag[2])
{
    const int32_t other = 1 - face;
    // A face that needs exactly no steel starts from its widest spacing.
    s[face] = as == 0.0 && face == 1 ? r.smax[face] : rounded_spacing(r, face, r.ab[face] * w[face] / as);
    if (s[face] < r.smin[face]) {
        warn(spacing_failure[face], label);
        flag[face] = face == 0 ? 2 : 4;
        return;
    }
    const double extra = std::max(0.0, as_min - as);
    s[face] = rounded_spacing(r, face, r.ab[face] * w[face] / (as + extra));
    if (s[face] >= r.smin[face]) {
        s[face] = std::min(s[face], r.smax[face]);
        return;
    }
    s[face] = r.smin[face];
    if (mid_depth && face == 1)
        return;  // the mid-depth bars alone
    s[other] = rounded_spacing(r, other,
                               r.ab[other] * w[other] / (extra - (r.ab[face] * w[face] / s[face] - as)));
    if (s[other] <= r.smin[other]) {
        s[other] = r.smin[other];
        return;
    }
    s[other] = std::min(s[other], r.smax[other]);
    s[face] = r.smax[face];
    auto total = [&] { return r.ab[0] * w[0] / s[0] + r.ab[1] * w[1] / s[1]; };
    const int32_t limit = static_cast<int32_t>((r.smax[face] - r.smin[face]) / r.step + 10);
    for (int32_t n = 0; n < limit && total() < as_min; ++n) {
        if (s[face] - r.step < r.smin[face])
            break;
        s[face] -= r.step;
    }
}

}  // namespace

double slab_bar_diameter(int32_t index)
{
    return bar_area_times(index, 1) > 0.0 ? rebar_data[index].diameter : 0.0;
}

void warn_slab_cut(const char* format, const char* label)
{
    char text[300];
    std::snprintf(text, sizeof text, format, trim_copy(label, 2));
    add_warning_message(text);
}

void warn_least_slab_section(const char* format)
{
    char size[40];
    std::snprintf(size, sizeof size, "%s", format_fixed_number(slab_least_section / section_dimension_factor, 2));
    char text[200];
    std::snprintf(text, sizeof text, format, size, dimension_unit_label);
    add_warning_message(text);
}

slab_section slab_section_of(const design_cut& cut, const design_rule_record& rule)
{
    const double f = section_dimension_factor;
    slab_section s{};
    s.h = cut.thickness * f;
    s.b = cut.width * f;
    s.code = selected_concrete_code();
    s.rule = &rule;
    s.label = cut.label;
    if (mat_conc_data != nullptr && cut.material >= 0 && cut.material < mat_conc_count) {
        const concrete_material& m = mat_conc_data[cut.material];
        s.fc = m.fc * strength_unit_factor * 1000.0;
        s.fy = m.fy_flexure * strength_unit_factor * 1000.0;
        s.Ec = m.elastic_modulus * modulus_unit_factor * 1000.0;
    }
    if (s.Ec <= 0.0)
        s.Ec = 57000.0 * std::sqrt(std::max(s.fc, 0.0));
    s.beta1 = 0.85;
    stress_block_factors(s.code, s.fc, &s.beta1);
    return s;
}

const design_rule_record& slab_design_rule(int32_t index)
{
    if (index >= 0 && index < std::min(member_design_rule_count, design_rule_capacity))
        return redesign_data[index];
    return default_rules[material_concrete < default_rule_count ? material_concrete : 0];
}

void round_down_to_increment(double* s, double increment, double base)
{
    const double f = section_dimension_factor;
    if (increment < 1e-8 || *s <= f * base)
        return;
    const double k = std::trunc((*s - f * base) / (increment * f));
    const double next = f * (base + (k + 1.0) * increment);
    *s = std::fabs(*s - next) <= 0.01 ? next : f * (base + k * increment);
}

slab_spacings slab_strip_bar_spacing(double as_top, double as_bottom, double as_min, double wt, double wb,
                                     const char* label, const design_rule_record& rule)
{
    slab_spacings out;
    const spacing_rules r = spacing_rules_of(rule);
    const double w[2] = {wt, wb};
    double s[2] = {0.0, 0.0};
    int32_t flag[2] = {0, 0};
    const bool mid_depth = slab_rebar_option(rule) == slab_rebar_mid_depth;
    const bool top = as_top != -2.0, bottom = as_bottom != -2.0;
    if (top && !bottom) {
        one_face_spacing(r, 0, as_top, as_min, w, label, mid_depth, s, flag);
    } else if (bottom && !top) {
        one_face_spacing(r, 1, as_bottom, as_min, w, label, mid_depth, s, flag);
    } else if (top && bottom) {
        const double as[2] = {as_top, as_bottom};
        // What each face's own steel asks; a face without steel of its own asks nothing.
        auto own = [&](int32_t face) {
            return as[face] > 0.0 ? rounded_spacing(r, face, r.ab[face] * w[face] / as[face]) : r.smax[face];
        };
        if (as_top + as_bottom >= as_min) {
            for (int32_t face = 0; face < 2; ++face) {
                s[face] = own(face);
                if (s[face] < r.smin[face]) {
                    warn(spacing_failure[face], label);
                    flag[face] = face == 0 ? 2 : 4;
                }
                s[face] = std::min(s[face], r.smax[face]);
            }
        } else {
            s[0] = r.smax[0];
            s[1] = r.smax[1];
            int32_t face = as_top >= as_bottom ? 0 : 1;
            const int32_t limit = static_cast<int32_t>((r.smax[1] - r.smin[1]) / r.step +
                                                       (r.smax[0] - r.smin[0]) / r.step + 10);
            for (int32_t n = 0; n < limit; ++n) {
                if (r.ab[0] * w[0] / s[0] + r.ab[1] * w[1] / s[1] >= as_min ||
                    (s[0] <= r.smin[0] && s[1] <= r.smin[1]))
                    break;
                s[face] = std::max(s[face] - r.step, r.smin[face]);
                face = 1 - face;
            }
            for (int32_t f = 0; f < 2; ++f)
                s[f] = std::min(s[f], std::max(own(f), r.smin[f]));
        }
    }
    out.top = s[0];
    out.bottom = s[1];
    out.flag_2 = flag[0];
    out.flag_3 = flag[1];
    return out;
}

slab_face_check slab_face_capacity(const slab_section& s, int32_t face, int32_t bar, double w, double spacing)
{
    slab_face_check out;
    slab_strip_design = 1;  // slab bars: no stirrup in the depth
    out.phi = s.code == 14 ? 1.0 : phi_factors[3];
    const double ab = bar_ab(bar);
    if (ab <= 0.0 || spacing <= 0.0)
        return out;
    const double wanted = ab * w / spacing;
    out.count = static_cast<int32_t>(std::ceil(std::round(wanted / ab * 10000.0) / 10000.0));
    out.as = out.count * ab;
    bar_layer_effective_depth(s.rule, s.h, &out.d, bar, face);
    out.rho = out.d > 0.0 ? out.as / (s.b * out.d) : 0.0;
    switch (s.code) {
    case 1:
    case 2:
    case 3:
    case 12:
    case 15:
    case 16: {
        const double r = out.rho, d = out.d;
        out.mn = r * s.b * d * s.fy * (d - r * d * s.fy / (2.0 * 0.85 * s.fc));
        if (s.code == 1)
            break;
        double strain = 0.0;
        steel_tensile_strain(s.code, s.fc, s.b, s.h, out.as, s.fy, d, &strain);
        const double limit = s.code == 15 ? 0.005 : 0.004;
        if (std::fabs(strain) <= limit) {
            warn(s.code == 15 ? "Section %s: The tensile strain in steel is less than 0.005"
                              : "Section %s: The tensile strain in steel is less than 0.004(ACI 318 10.3.5)",
                 s.label);
        } else {
            int32_t unchanged = 1;
            strength_reduction_factor(&unchanged, strain, &out.phi, 1);
        }
        break;
    }
    case 10:
    case 14: {
        bar_layout* bars = nullptr;
        uniform_bar_layer(bar, out.count, w, s.h, s.rule, face, &bars);
        double moment = 0.0, strain = 0.0;
        int32_t status = 0;
        conc_section_capacity(s.fy, s.fc, s.b, s.h, 0.0, 0.0, s.Ec, s.beta1, bars, face == 1 ? -1 : 1, &moment,
                              &status, &strain);
        free_bar_layout_list(bars);
        out.mn = std::fabs(moment);
        break;
    }
    default:
        break;
    }
    return out;
}

void force_top_and_bottom(double as_min, double* as_top, double* as_bottom)
{
    double* faces[2] = {as_top, as_bottom};
    for (int32_t face = 0; face < 2; ++face) {
        double& mine = *faces[face];
        double& other = *faces[1 - face];
        if (mine > 0.0)
            continue;
        if (other >= as_min / 2.0) {
            mine = as_min - other;
            if (mine < 0.0)
                mine = 0.001;
        } else {
            mine = other = as_min / 2.0;
        }
    }
}

void store_cut_faces(design_cut* cut, const slab_section& s, const slab_face_check& top,
                     const slab_face_check& bottom, double top_moment, double bottom_moment,
                     bool top_on_bottom_bars, double top_spacing, double bottom_spacing)
{
    const double f2 = section_dimension_factor * section_dimension_factor;
    const double moment_unit = 1000.0 * unit_factor_or_one(factor_slot_moments);
    const struct {
        design_cut_face* out;
        const slab_face_check* in;
        int32_t bar;
    } faces[2] = {{&cut->top, &top, slab_top_bar(*s.rule)}, {&cut->bottom, &bottom, slab_bottom_bar(*s.rule)}};
    for (const auto& face : faces) {
        if (face.in->count > 0) {
            face.out->bar_count = face.in->count;
            face.out->bar_size = face.bar;
            face.out->as = face.in->as / f2;
        }
        if (face.out->as_required > 0.0)
            face.out->as_required /= f2;
        face.out->rho = face.in->rho;
        face.out->mn = face.in->mn / moment_unit;
        face.out->phi = face.in->phi;
    }
    if (top_on_bottom_bars) {
        if (bottom.mn != 0.0)
            cut->top.ratio = std::fabs(top_moment / (bottom.phi * bottom.mn));
    } else if (top.mn != 0.0) {
        cut->top.ratio = std::fabs(top_moment / (top.phi * top.mn));
    }
    if (bottom.mn != 0.0)
        cut->bottom.ratio = std::fabs(bottom_moment / (bottom.phi * bottom.mn));
    cut->top_spacing = top_spacing;
    cut->bottom_spacing = bottom_spacing;
}

namespace {

void set_face_start(design_cut_face& face)
{
    face.as = -2.0;
    face.as_required = -1.0;
}

// Required and provided steel of one face for the design moment (pound-inches).
void design_face(const slab_section& s, int32_t face, double moment, design_cut_face* out)
{
    double phi = 0, as_req = -1, as_prov = -2, ratio = 0, rho_max = 0, rho_min = 0, mn = 0;
    int32_t count = -1, index = -1;
    beam_section_flexure_design(-1, nullptr, moment, s.b, s.h, s.b, s.b, 0.0, s.fy, s.fc, s.beta1, s.Ec, 0.0, s.b,
                                s.rule, nullptr, s.label, nullptr, 0, &phi, &count, &index, &as_req, &as_prov,
                                &ratio, &rho_max, &rho_min, &mn, face);
    out->as_required = as_req;
    out->as = as_prov;
}

}  // namespace

void design_strip_flexure(design_cut* cut)
{
    if (cut == nullptr)
        return;
    slab_strip_design = 1;
    const design_rule_record& rule = slab_design_rule(cut->design_rule);
    const double R = rule.max_bending_check > 0.0 ? rule.max_bending_check : 1.0;
    if (cut->designed)
        return;
    set_face_start(cut->top);
    set_face_start(cut->bottom);
    const double f = section_dimension_factor;
    const slab_section s = slab_section_of(*cut, rule);
    if (s.h < slab_least_section) {
        warn_least_section("No Design of Slabs with Thickness < %s %s");
        return;
    }
    if (s.b < slab_least_section) {
        warn_least_section("No Design of Design Cuts with Width < %s %s");
        return;
    }
    const int32_t top_bar = slab_top_bar(rule), bottom_bar = slab_bottom_bar(rule);
    double top_cover = rule.cover_top * f, bottom_cover = rule.cover_bottom * f;
    const double m_pos = 1000.0 * cut->force_envelope[4][0];
    const double m_neg = 1000.0 * std::fabs(cut->force_envelope[4][1]);
    const bool mid_depth = slab_rebar_option(rule) == slab_rebar_mid_depth;
    double mt = m_pos, mb = m_neg;
    if (mid_depth) {
        bottom_cover = s.h / 2.0 - bar_dia(bottom_bar) / 2.0;
        mt = 0.0;
        mb = std::max(std::fabs(m_pos), std::fabs(m_neg));
    } else {
        if (0.4 * s.h < top_cover) {
            warn(" %s: Top cover value too large.  40%% of thickness used instead.", cut->label);
            top_cover = 0.4 * s.h;
        }
        if (0.4 * s.h < bottom_cover) {
            warn(" %s: Bottom cover value too large.  40%% of thickness used instead.", cut->label);
            bottom_cover = 0.4 * s.h;
        }
    }
    double side_cover = slab_side_cover(rule) * f;
    if (0.25 * s.b < side_cover) {
        warn(" %s: Side cover value too large.  25%% of width used instead.", cut->label);
        side_cover = 0.25 * s.b;
    }
    beam_top_cover = top_cover;
    beam_bottom_cover = bottom_cover;
    beam_side_cover = side_cover;

    if (std::fabs(mt) > 0.1) {
        design_face(s, 1, mt / R, &cut->top);
        cut->top.bar_size = top_bar;
    }
    if (std::fabs(mb) > 0.1) {
        design_face(s, -1, mb / R, &cut->bottom);
        cut->bottom.bar_size = bottom_bar;
    }
    // The minimum flexural steel is relieved to 4/3 of the steel required.
    const struct {
        design_cut_face* face;
        double moment, cover;
        int32_t bar;
    } faces[2] = {{&cut->top, mt, top_cover, top_bar}, {&cut->bottom, mb, bottom_cover, bottom_bar}};
    for (const auto& fc : faces) {
        if (std::fabs(fc.moment) <= 0.1)
            continue;
        const double d = s.h - (bar_dia(fc.bar) / 2.0 + fc.cover);
        const double rho_min = min_flexural_steel_ratio(s.fy, s.fc, s.h, d, 1);
        if (4.0 / 3.0 * fc.face->as < rho_min * s.b * d)
            fc.face->as = 4.0 / 3.0 * fc.face->as;
    }
    if (cut->strip_cut != 0)
        return;  // the strip's common reinforcement finishes it

    const double wt = s.b - 2.0 * side_cover - bar_dia(top_bar);
    const double wb = s.b - 2.0 * side_cover - bar_dia(bottom_bar);
    const double as_min = min_reinforcement_ratio() * s.b * s.h;
    double as_top = cut->top.as, as_bottom = cut->bottom.as;
    if (std::fabs(mt) <= 0.1 && std::fabs(mb) <= 0.1) {
        as_top = -2.0;
        as_bottom = 0.0;
    }
    if (slab_rebar_option(rule) == slab_rebar_top_and_bottom)
        force_top_and_bottom(as_min, &as_top, &as_bottom);
    const slab_spacings sp = slab_strip_bar_spacing(as_top, as_bottom, as_min, wt, wb, cut->label, rule);
    const slab_face_check top = slab_face_capacity(s, 1, top_bar, wt, sp.top);
    const slab_face_check bottom = slab_face_capacity(s, -1, bottom_bar, wb, sp.bottom);
    if (std::max(top.as, 0.0) + std::max(bottom.as, 0.0) < as_min) {
        warn("%s : Failed to satisfy minimum rebar (Temperature + Shrinkage) requirement", cut->label);
        cut->state_bits |= 1;
    }
    store_cut_faces(cut, s, top, bottom, mid_depth ? m_pos : mt, mb, mid_depth, sp.top, sp.bottom);
    cut->state_bits |= sp.flag_2 | sp.flag_3;
    cut->designed = 1;
}
