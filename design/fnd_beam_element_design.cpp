#include "design/fnd_beam_element_design.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "analysis/solution_progress.h"
#include "core/alloc_failure.h"
#include "core/number_format.h"
#include "core/progress.h"
#include "core/text_fields.h"
#include "core/warning_log.h"
#include "design/bar_development_length.h"
#include "design/bar_size_table.h"
#include "design/beam_bar_lists.h"
#include "design/beam_section_flexure.h"
#include "design/beam_shear_strength.h"
#include "design/conc_design_records.h"
#include "design/concrete_code_factors.h"
#include "design/fnd_beam_design_pass.h"
#include "design/concrete_vc_by_code.h"
#include "design/grade_beam_zones.h"
#include "design/rebar_layout_lookup.h"
#include "design/stirrup_region_cut.h"
#include "design/stirrup_regions.h"
#include "model/design_rules.h"
#include "model/fnd_tables.h"
#include "model/material_tables.h"
#include "model/table_basics.h"
#include "model/section_lookup.h"
#include "settings/stirrup_offset_setting.h"
#include "sections/shape_props.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"
#include "units/unit_selection.h"
#include "model/member_geometry.h"
#include "settings/global_params.h"

namespace {

constexpr int32_t designed_bits = 0x10 | 0x2;

// One grade beam in working units (inches, psi, pounds) with what its design reads.
struct grade_beam {
    int32_t row;
    double h, bw, L;          // inches
    double fc, fy, fyv, lambda, Ec, beta1;
    const design_rule_record* rule;
    fnd_beam_station_forces forces;  // model units
    double force, moment;     // model unit to pounds, pound-inches
};

const design_rule_record* fnd_beam_rule(int32_t rule)
{
    if (rule >= 0 && rule < design_rule_capacity)
        return &redesign_data[rule];
    return &default_rules[material_concrete < default_rule_count ? material_concrete : 0];
}

double positive_or_one(double f) { return f > 0.0 ? f : 1.0; }

bool read_grade_beam(int32_t row, grade_beam* g)
{
    if (fnd_bm_terms == nullptr || (fnd_bm_terms[row].flags & designed_bits) != designed_bits ||
        fnd_bm_terms[row].unity == nullptr || fnd_bm_terms[row].tenstl == nullptr ||
        fnd_bm_terms[row].shrstl == nullptr)
        return false;
    const fnd_beam& b = fnd_beams[row];
    if (b.material_type != material_concrete || mat_conc_data == nullptr || b.material < 0 ||
        b.material >= mat_conc_count)
        return false;
    int32_t type = 0, family = 0;
    section_props props{};
    if (get_shape_props(b.shape, &type, &family, &props, 0.0) != shape_concrete_rectangle)
        return false;
    g->row = row;
    g->h = props.dimensions[0];
    g->bw = props.dimensions[1];
    double length = 0.0;
    beam_plan_length(row, &length);
    g->L = length * length_unit_factor;
    const concrete_material& c = mat_conc_data[b.material];
    g->fc = c.fc * strength_unit_factor * 1000.0;
    g->fy = c.fy_flexure * strength_unit_factor * 1000.0;
    g->fyv = c.fy_shear * strength_unit_factor * 1000.0;
    // Lightweight concrete (115 pcf or less) takes 0.75 unless the code reads the material's factor.
    const int32_t code = selected_concrete_code();
    g->lambda = c.weight_density * density_unit_factor <= 6.655092592592593e-05 ? 0.75 : 1.0;
    if (code == 12 || code == 14 || code == 16)
        g->lambda = c.lambda > 0.0 ? c.lambda : 1.0;
    g->Ec = c.elastic_modulus * modulus_unit_factor * 1000.0;
    stress_block_factors(selected_concrete_code(), g->fc, &g->beta1);
    g->rule = fnd_beam_rule(b.design_rule);
    g->force = 1000.0 * positive_or_one(units_factors[factor_slot_forces]);
    g->moment = 1000.0 * positive_or_one(units_factors[factor_slot_moments]);
    fnd_beam_design.station_forces(row, &g->forces);
    return g->h > 0.0 && g->bw > 0.0 && g->L > 0.0 && g->forces.moment_max.size() >= 2;
}

// The covers the bar routines read, limited as the detailing limits them.
void set_beam_covers(const grade_beam& g)
{
    beam_development_inputs in{};
    in.h = g.h;
    in.b = g.bw;
    in.cover_top = g.rule->cover_top;
    in.cover_bottom = g.rule->cover_bottom;
    in.cover_side = g.rule->cover_side;
    in.dimension_factor = section_dimension_factor;
    const beam_covers covers = limited_beam_covers(in);
    beam_top_cover = covers.top;
    beam_bottom_cover = covers.bottom;
    beam_side_cover = covers.side;
}

bool design_pending()
{
    return global_params.fnd_concrete_code != 0 && units_selection.consistent_units == 0 && fnd_bm_terms != nullptr;
}

uc_term* unity_record(fnd_bm_term& t)
{
    if (t.unity->uc == nullptr) {
        t.unity->uc = static_cast<uc_term*>(std::calloc(1, sizeof(uc_term)));
        if (t.unity->uc == nullptr)
            alloc_failure_exit("fnd_bm_term->unity->uc");
    }
    return t.unity->uc;
}

// The design of one face at one station.
struct face_design {
    double Mu = 0.0;        // pound-inches
    double phi = 0.0;
    int32_t count = -1;
    int32_t index = -1;
    double As_req = 0.0, As_provided = 0.0, ratio = 0.0, rho_max = 0.0, rho_min = 0.0, Mn = 0.0;
    int32_t station = -1;   // 0-based
};

face_design design_face(const grade_beam& g, const bm_flex_layout* layout, int32_t* flags, double Mu,
                        double x, int32_t side)
{
    face_design f;
    f.Mu = Mu;
    beam_section_flexure_design(g.row, nullptr, Mu, g.bw, g.h, g.bw, g.bw, 0.0, g.fy, g.fc, g.beta1, g.Ec,
                                x, g.L, g.rule, layout, fnd_beams[g.row].label, flags, 0, &f.phi, &f.count,
                                &f.index, &f.As_req, &f.As_provided, &f.ratio, &f.rho_max, &f.rho_min, &f.Mn,
                                side);
    return f;
}

// The beam's flexural layout from the rebar database unless it is "Optimize"; its bar set becomes
// the dynamic one the bar lists read.
const bm_flex_layout* beam_layout(const fnd_beam& b)
{
    char name[label_size];
    char optimize[label_size];
    set_padded_text(name, b.flexural_layout, label_size - 1);
    set_padded_text(optimize, "Optimize", label_size - 1);
    bm_flex_layout* layout = nullptr;
    if (!rebar_layout_name_equal(name, optimize))
        find_beam_flex_layout(name, &layout);
    if (layout) {
        dynamic_rebar_set = layout->rebar_set;
        init_dynamic_rebar_data();
    }
    return layout;
}

// Zones of the tension-steel term: blocks in the order left, middle, right top then bottom; bar
// groups in the order left top, left bottom, middle top, middle bottom, right top, right bottom.
int32_t zone_group(int32_t face, int32_t zone) { return 2 * zone + face; }
int32_t zone_block(int32_t face, int32_t zone) { return 3 * face + zone; }

// The zone whose bars act at x (inches from the span start) on a face: left before the left zone's
// end, right after the right zone's start, else middle; a zone without bars hands over to the
// middle and then to the far one.
int32_t zone_at(const cur_tenstl_term& term, int32_t face, double x_length)
{
    const double a = face == 0 ? term.top_left_end : term.bot_left_end;
    const double b = face == 0 ? term.top_right_start : term.bot_right_start;
    auto has = [&](int32_t zone) { return term.bars[zone_group(face, zone)][0] > 0; };
    int32_t order[3];
    if (std::fabs(a - b) <= 1e-8) {
        const bool left = x_length <= a;
        order[0] = left ? 0 : 2;
        order[1] = 1;
        order[2] = left ? 2 : 0;
    } else {
        order[0] = x_length < a ? 0 : (x_length > b ? 2 : 1);
        order[1] = order[0] == 1 ? 0 : 1;
        order[2] = 3 - order[0] - order[1];
    }
    for (const int32_t zone : order)
        if (has(zone))
            return zone;
    return order[0];
}

void write_block(const grade_beam& g, const face_design& f, int32_t block, int32_t group,
                 cur_tenstl_term* term)
{
    const double area_unit = section_dimension_factor * section_dimension_factor;
    term->bars[group][0] = f.count;
    term->bars[group][1] = f.index;
    tenstl_region_block& out = term->blocks[block];
    out.capacity = f.Mn / g.moment;
    out.station = f.station + 1;
    out.steel_ratio = f.ratio;
    out.max_steel_ratio = f.rho_max;
    out.min_steel_ratio = f.rho_min;
    out.area_provided = f.As_provided / area_unit;
    term->area_required[block] = std::max(f.As_req, 0.0) / area_unit;
}

// The governing unity of one face, kept while a later section gives a strictly larger one.
struct face_unity_check {
    double ratio = 0.0;
    int32_t section = 0;      // from 0
    double mn = 0.0, mu = 0.0, phi = 0.0;
    bool any = false;
    void offer(double mu_, double phi_, double mn_, int32_t s)
    {
        if (mn_ <= 0.0)
            return;
        const double r = std::fabs(mu_ / (phi_ * mn_));
        if (any && !(r > ratio))
            return;
        ratio = r;
        section = s;
        mn = mn_;
        mu = mu_;
        phi = phi_;
        any = true;
    }
};

void write_unity(const grade_beam& g, const face_unity_check& f, uc_group* group, double* moment, double* phi)
{
    group->ratio = f.ratio;
    group->station = f.section + 1;
    group->capacity = f.mn / g.moment;
    *moment = f.mu / g.moment;
    *phi = f.phi;
}

void warn_beam(const char* format, const char* label)
{
    char text[300];
    std::snprintf(text, sizeof text, format, trim_copy(label, 2));
    add_warning_message(text);
}

// The rule's covers; without a layout of its own each is cut to a quarter of the section, with a
// warning.
void set_flexure_covers(const grade_beam& g, bool layout_found)
{
    const double f = section_dimension_factor;
    beam_top_cover = g.rule->cover_top * f;
    beam_bottom_cover = g.rule->cover_bottom * f;
    beam_side_cover = g.rule->cover_side * f;
    if (layout_found)
        return;
    const char* label = fnd_beams[g.row].label;
    if (beam_top_cover > 0.25 * g.h) {
        warn_beam("Member %s: Beam Top Cover Value too large.  25%% of member depth used instead.", label);
        beam_top_cover = 0.25 * g.h;
    }
    if (beam_bottom_cover > 0.25 * g.h) {
        warn_beam("Member %s: Beam Bottom Cover Value too large.  25%% of member depth used instead.", label);
        beam_bottom_cover = 0.25 * g.h;
    }
    if (beam_side_cover > 0.25 * g.bw) {
        warn_beam("Member %s: Beam Side Cover Value too large.  25%% of member width used instead.", label);
        beam_side_cover = 0.25 * g.bw;
    }
}

void mark_no_check(uc_term* uc)
{
    uc->top.ratio = uc->bottom.ratio = uc->shear.ratio = conc_failed_unity;
}

// Moment envelopes of the faces by section, in model units: top >= 0, bottom <= 0.
struct face_envelopes {
    std::vector<double> top, bottom;
};
face_envelopes envelopes_of(const grade_beam& g)
{
    face_envelopes e;
    for (size_t s = 0; s < g.forces.moment_max.size(); ++s) {
        e.top.push_back(std::max(g.forces.moment_max[s], 0.0));
        e.bottom.push_back(std::min(g.forces.moment_min[s], 0.0));
    }
    return e;
}

// Required steel per section for the detail page: top positive, bottom negative.
void required_steel_by_section(const grade_beam& g, const bm_flex_layout* layout, int32_t s0, int32_t s1,
                               double dx)
{
    fnd_bm_term& t = fnd_bm_terms[g.row];
    const face_envelopes e = envelopes_of(g);
    const double R = layout == nullptr && g.rule->max_bending_check > 0.0 ? g.rule->max_bending_check : 1.0;
    const double area_unit = section_dimension_factor * section_dimension_factor;
    int32_t flags = 0;
    for (int32_t s = s0; s <= s1 && s < conc_capacity_stations; ++s) {
        const double x = std::min(s * dx, g.L);
        t.ast_req[s] = 0.0;
        const double top = e.top[(size_t)s] * g.moment, bottom = -e.bottom[(size_t)s] * g.moment;
        if (top != 0.0) {
            const face_design f = design_face(g, layout, &flags, top / R, x, 1);
            t.ast_req[s] = std::max(f.As_req, 0.0) / area_unit;
        }
        if (bottom != 0.0) {
            const face_design f = design_face(g, layout, &flags, bottom / R, x, -1);
            t.ast_req[s] = -std::max(f.As_req, 0.0) / area_unit;
        }
    }
}

void design_beam_flexure(const grade_beam& beam)
{
    fnd_bm_term& t = fnd_bm_terms[beam.row];
    const fnd_beam& row = fnd_beams[beam.row];
    const bm_flex_layout* layout = beam_layout(row);
    // A layout's bars are of its own grade.
    grade_beam g = beam;
    if (layout)
        g.fy = layout->fy * strength_unit_factor * 1000.0;
    set_flexure_covers(g, layout != nullptr);
    // The custom-layout warnings are written once per beam.
    layout_min_steel_warning_gate = 1;
    layout_max_steel_warning_gate = 1;
    layout_outside_warning_gate = 1;
    const int32_t n = static_cast<int32_t>(g.forces.moment_max.size());
    const double dx = g.L / (n - 1);
    // The span's sections: a fraction above one half rounds up, exactly one half down.
    auto section_at = [&](double x) {
        const double q = x / dx;
        const double whole = std::floor(q);
        return static_cast<int32_t>(q - whole > 0.5 ? whole + 1 : whole);
    };
    const int32_t s0 = section_at(0.0);
    const int32_t s1 = std::min(section_at(g.L), n - 1);
    if (conc_single_member_mode != 0) {
        // One beam for its detail page: the steel each section needs, the results left alone.
        if (g.L > 12.0 && s1 - s0 + 1 >= 5)
            required_steel_by_section(g, layout, s0, s1, dx);
        return;
    }

    free_conc_result_list_a(static_cast<cur_tenstl_term*>(t.tenstl->head));
    cur_tenstl_term* head = nullptr;
    init_tenstl_results(&head, 1, 1);
    t.tenstl->head = head;
    t.tenstl->state = conc_state_designed;
    head->span = 1;
    head->span_start = 0.0;
    head->span_end = g.L / length_unit_factor;
    uc_term* uc = unity_record(t);
    *uc = uc_term{};
    uc->top.station = uc->bottom.station = uc->shear.station = 1;
    t.unity->state = conc_state_designed;
    if (g.L <= 12.0) {
        t.unity->flags |= conc_flag_short_span;
        mark_no_check(uc);
        return;
    }
    if (s1 - s0 + 1 < 5) {
        t.unity->flags |= conc_flag_few_stations;
        mark_no_check(uc);
        return;
    }
    const face_envelopes e = envelopes_of(g);
    int32_t flags = 0;
    face_unity_check checks[2];
    if (layout == nullptr) {
        const double R = g.rule->max_bending_check > 0.0 ? g.rule->max_bending_check : 1.0;
        moment_zones zones[2];
        face_design designs[2][3];
        for (int32_t face = 0; face < 2; ++face) {
            moment_zone_input in{};
            in.envelope = face == 0 ? e.top.data() : e.bottom.data();
            in.top_envelope = e.top.data();
            in.bottom_envelope = e.bottom.data();
            in.s0 = s0;
            in.s1 = s1;
            in.bottom = face == 1;
            in.moment_factor = g.moment;
            in.section_spacing = dx;
            in.span_length = g.L;
            in.length_factor = length_unit_factor;
            const moment_zones& z = zones[face] = beam_moment_zones(in);
            const double moments[3] = {z.left, z.middle, z.right};
            const int32_t sections[3] = {s0, z.middle_section, s1};
            for (int32_t zone = 0; zone < 3; ++zone) {
                if (!(moments[zone] > 0.1) || (zone == 1 && sections[zone] <= 0))
                    continue;
                face_design f = design_face(g, nullptr, &flags, moments[zone] / R, sections[zone] * dx, face == 0 ? 1 : -1);
                f.station = sections[zone];
                const bool failed_bars = f.count <= 0;
                if (face == 0 ? (failed_bars || f.Mn <= 0.0) : (failed_bars || f.Mn == 0.0 || f.Mn == -1.0)) {
                    if (f.Mn == -1.0) {
                        warn_beam("Member %s: Could not provide proper reinforcement distribution less than the "
                                  "maximum allowable. No Code Check Possible.", row.label);
                        t.unity->flags |= conc_flag_limits_exceeded;
                    } else {
                        warn_beam("Member %s: Could not use 2 Minimum Flexural Bars.  No Code Check Possible.",
                                  row.label);
                        t.unity->flags |= conc_flag_min_bars_unusable;
                    }
                }
                designs[face][zone] = f;
                write_block(g, f, zone_block(face, zone), zone_group(face, zone), head);
            }
        }
        head->top_left_end = zones[0].left_end;
        head->top_right_start = zones[0].right_start;
        head->bot_left_end = zones[1].left_end;
        head->bot_right_start = zones[1].right_start;
        const int32_t mid[2] = {zones[0].middle_section, zones[1].middle_section};
        // Checked at the span's ends and at the two middle sections, each face by the zone that
        // holds the section.
        for (int32_t s = s0; s <= s1; ++s) {
            if (s != s0 && s != s1 && s != mid[0] && s != mid[1])
                continue;
            for (int32_t face = 0; face < 2; ++face) {
                const int32_t other = 1 - face;
                if (s == mid[other] && s != s0 && s != s1 && mid[0] != mid[1])
                    continue;
                const int32_t zone = s == s0 ? 0 : (s == mid[face] ? 1 : (s == s1 ? 2 : -1));
                if (zone < 0)
                    continue;
                const face_design& f = designs[face][zone];
                if (f.station < 0)
                    continue;
                const double mu = std::fabs((face == 0 ? e.top : e.bottom)[(size_t)s]) * g.moment;
                checks[face].offer(mu, f.phi, f.Mn, s);
            }
        }
        if (t.unity->flags & (conc_flag_min_bars_unusable | conc_flag_limits_exceeded)) {
            write_unity(g, checks[0], &uc->top, &uc->top_moment, &uc->phi_top);
            write_unity(g, checks[1], &uc->bottom, &uc->bottom_moment, &uc->phi_bottom);
            mark_no_check(uc);
            return;
        }
    } else {
        bool missing_reported = false;
        for (int32_t s = s0; s <= s1; ++s) {
            const double x = std::min(s * dx, g.L);
            double last_capacity = 0.0;
            for (int32_t face = 0; face < 2; ++face) {
                const double mu = std::fabs((face == 0 ? e.top : e.bottom)[(size_t)s]) * g.moment;
                if (mu == 0.0)
                    continue;
                const face_design f = design_face(g, layout, &flags, mu, x, face == 0 ? 1 : -1);
                last_capacity = f.Mn;
                checks[face].offer(mu, f.phi, f.Mn, s);
            }
            if (last_capacity == flexure_no_layout_bar && !missing_reported) {
                char at[64];
                std::snprintf(at, sizeof at, "%s %s", format_browse_number(x / length_unit_factor),
                              units_labels[label_slot_lengths]);
                char text[300];
                std::snprintf(text, sizeof text, "Beam %s at %s: The rebar does not exist. No Capacity Calculated.",
                              trim_copy(row.label, 2), at);
                add_warning_message(text);
                t.unity->flags |= conc_flag_bar_size_missing;
                missing_reported = true;
            }
        }
    }
    write_unity(g, checks[0], &uc->top, &uc->top_moment, &uc->phi_top);
    write_unity(g, checks[1], &uc->bottom, &uc->bottom_moment, &uc->phi_bottom);
    if (t.unity->flags & conc_flag_min_bars_unusable)
        mark_no_check(uc);
}

// One station's shear section: the tension face's bars of its zone give d and As.
struct shear_station {
    double vu = 0.0;    // pounds, over the rule's shear limit
    double d = 0.0;
    double as = 0.0;
};

shear_station station_shear(const grade_beam& g, const cur_tenstl_term& term, int32_t s, double x)
{
    shear_station st;
    const bool top = g.forces.moment_max[(size_t)s] > -g.forces.moment_min[(size_t)s];
    const int32_t face = top ? 0 : 1;
    const int32_t group = zone_group(face, zone_at(term, face, x / length_unit_factor));
    const int32_t index = term.bars[group][1], count = term.bars[group][0];
    st.d = g.h;
    bar_layer_effective_depth(g.rule, g.h, &st.d, index >= 0 ? index : -1, top ? 1 : -1);
    st.as = bar_area_times(index, count);
    st.vu = std::max(std::fabs(g.forces.shear_max[(size_t)s]), std::fabs(g.forces.shear_min[(size_t)s])) * g.force;
    if (g.rule->max_shear_check > 0.0)
        st.vu /= g.rule->max_shear_check;
    return st;
}

// What the stirrup design of one beam keeps between its steps.
struct shear_pass {
    const grade_beam* g = nullptr;
    int32_t bar = -1, legs = 2;
    double av = 0.0;
    double dx = 0.0;                      // station spacing, inches
    int32_t last = 0;                     // last station
    std::vector<shear_station> stations;
    shrstl_term* rec = nullptr;
    double strain_x = 0.0;                // CSA A23.3 codes
};

// Concrete strength alone at a station (pounds); false for the codes that have no rule.
bool concrete_only_vc(const shear_pass& p, int32_t station, double* vc)
{
    const grade_beam& g = *p.g;
    const shear_station& st = p.stations[(size_t)station];
    bool defined = false;
    *vc = grade_beam_vc({selected_concrete_code(), g.fc, g.lambda, g.bw, st.d, g.h, st.as, p.strain_x,
                         concrete_material_factor},
                        &defined);
    return defined;
}

// The longitudinal strain of the CSA A23.3 codes: the largest over the stations, with the steel
// at mid-span; a station without steel keeps the previous station's strain.
double csa_strain(const shear_pass& p)
{
    const grade_beam& g = *p.g;
    const int32_t n = p.last + 1;
    const shear_station& mid = p.stations[(size_t)(n / 2)];
    const double as = mid.as;
    const double dv = std::max(0.72 * g.h, 0.9 * mid.d);
    double strain = 0.0, largest = 0.0;
    for (int32_t k = 0; k < n; ++k) {
        const double m = std::max(std::fabs(g.forces.moment_max[(size_t)k]), std::fabs(g.forces.moment_min[(size_t)k]));
        const double v = std::max(std::fabs(g.forces.shear_max[(size_t)k]), std::fabs(g.forces.shear_min[(size_t)k]));
        if (as != 0.0)
            strain = std::min((m * g.moment / dv + v * g.force) / (2.0 * as * 29000000.0), 0.003);
        if (strain * strain > largest * largest)
            largest = strain;
    }
    return largest;
}

// Strengths of region r, whose stirrups the cut has placed, designed at station gov.
void region_strength(shear_pass& p, int32_t r, int32_t gov)
{
    const grade_beam& g = *p.g;
    shrstl_term& rec = *p.rec;
    const shear_station& st = p.stations[(size_t)gov];
    const double sf = section_dimension_factor;
    double vs = 0, vc = 0, vn = 0, req = 0, prov = 0;
    conc_shear_capacity_by_code(st.vu, g.lambda, p.av, g.fyv, st.d, g.bw, g.fc, g.h, st.as, p.strain_x, rec.spacing[r] * sf,
                                &vs, &vc, &vn, &req, &prov);
    rec.bar[r] = rec.spacing[r] > 0 ? p.bar : -1;
    rec.vs[r] = vs / g.force;
    rec.vc[r] = vc / g.force;
    rec.vn[r] = vn / g.force;
    rec.avs_required[r] = req / sf;
    rec.avs_provided[r] = prov / sf;
}

// The beam is one span between its ends; regions start and end the first stirrup in from them.
stirrup_span_frame beam_frame(const shear_pass& p)
{
    stirrup_span_frame frame;
    frame.last = p.last;
    frame.dx = p.dx;
    frame.start_distance = first_stirrup_offset * section_dimension_factor;
    frame.end_distance = p.g->L - frame.start_distance;
    frame.spacing_unit = section_dimension_factor;
    return frame;
}

// No station needs stirrups: fixed regions with the concrete strength alone, taken at the span's
// start for the first region, at its end for the last and at mid-span for the middle ones.
void fixed_regions(shear_pass& p)
{
    stirrup_region_stations at;
    fixed_stirrup_regions(beam_frame(p), p.rec, &at);
    const int32_t n = p.last;
    const int32_t station[4] = {0, n / 2, n / 2, n};
    for (int32_t r = 0; r < 4; ++r) {
        if (at.governing[r] < 0)
            continue;
        double vc = 0.0;
        concrete_only_vc(p, station[r], &vc);
        p.rec->vc[r] = p.rec->vn[r] = vc / p.g->force;
    }
}

// Each region is designed at the station of its largest Vu.
void form_regions(shear_pass& p, int32_t* sec, int32_t uniform)
{
    std::vector<double> vu;
    for (const shear_station& st : p.stations)
        vu.push_back(st.vu);
    stirrup_region_stations at;
    cut_stirrup_regions(sec, vu.data(), beam_frame(p), uniform, p.rec, &at);
    for (const int32_t r : stirrup_region_order)
        if (at.governing[r] >= 0)
            region_strength(p, r, at.governing[r]);
}

// Unity per station against its region's strength (the concrete alone outside the regions).
void span_unity(const shear_pass& p)
{
    const grade_beam& g = *p.g;
    fnd_bm_term& t = fnd_bm_terms[g.row];
    uc_term* uc = unity_record(t);
    for (int32_t j = 0; j <= p.last; ++j) {
        const shear_station& st = p.stations[(size_t)j];
        const int32_t r = shear_region_of_station(p.rec->bounds, j);
        double vn = 0.0;
        if (r >= 0) {
            vn = p.rec->vn[r] * g.force;
        } else if (!concrete_only_vc(p, j, &vn)) {
            // No concrete strength by this code: nothing to check against.
            mark_no_check(uc);
            return;
        }
        const double phi_vn = phi_factors[4] * vn;
        const double ratio = phi_vn > 0.0 ? st.vu / phi_vn : conc_failed_unity;
        if (j > 0 && !(ratio > uc->shear.ratio))
            continue;
        uc->shear.ratio = ratio;
        uc->shear.station = j + 1;
        uc->shear.capacity = vn / g.force;
        uc->shear_value = st.vu / g.force;
    }
}

// The beam's shear layout from the rebar database unless it is "Optimize"; its bar set becomes
// the dynamic one.
const shear_layout* beam_shear_layout(const fnd_beam& b)
{
    char name[label_size];
    char optimize[label_size];
    set_padded_text(name, b.shear_layout, label_size - 1);
    set_padded_text(optimize, "Optimize", label_size - 1);
    shear_layout* layout = nullptr;
    if (!rebar_layout_name_equal(name, optimize))
        find_shear_layout(name, &layout);
    if (layout) {
        dynamic_rebar_set = layout->rebar_set;
        init_dynamic_rebar_data();
    }
    return layout;
}

// A named shear layout is checked section by section with its own stirrups; no regions are
// formed. A section whose strength comes out as nothing keeps the previous section's unity.
void check_shear_layout(const shear_pass& p, const shear_layout& layout)
{
    const grade_beam& g = *p.g;
    uc_term* uc = unity_record(fnd_bm_terms[g.row]);
    const bm_flex_layout* flexural = beam_layout(fnd_beams[g.row]);
    const double fyv = layout.fy * strength_unit_factor * 1000.0;
    double ratio = 0.0;
    for (int32_t k = 0; k <= p.last; ++k) {
        const shear_station& st = p.stations[(size_t)k];
        const double x = std::min(k * p.dx, g.L);
        double d = st.d, as = st.as;
        if (flexural != nullptr) {
            const bool top = g.forces.moment_max[(size_t)k] > -g.forces.moment_min[(size_t)k];
            max_capacity_bars_beam(flexural, x, g.h, g.L, top ? 1 : -1, nullptr, &as, &d, nullptr, 0);
        }
        double bar_area = 0.0, spacing = 0.0;
        int32_t bar = 0, count = 0;
        shear_layout_bars(&layout, x, g.L, &bar_area, &spacing, &bar, &count);
        const double av = layout.legs * bar_area;
        double vs = 0, vc = 0, vn = 0, req = 0, prov = 0;
        conc_shear_capacity_by_code(st.vu, g.lambda, av, fyv, d, g.bw, g.fc, g.h, as, p.strain_x, spacing, &vs, &vc,
                                    &vn, &req, &prov);
        if (vn > 0.0)
            ratio = st.vu / (phi_factors[4] * vn);
        if (k > 0 && !(ratio > uc->shear.ratio))
            continue;
        uc->shear.ratio = ratio;
        uc->shear.station = k + 1;
        uc->shear.capacity = vn / g.force;
        uc->shear_value = st.vu / g.force;
    }
}

void design_beam_shear(const grade_beam& g)
{
    fnd_bm_term& t = fnd_bm_terms[g.row];
    const cur_tenstl_term& term = *static_cast<cur_tenstl_term*>(t.tenstl->head);
    set_beam_covers(g);
    shear_pass p;
    p.g = &g;
    p.bar = g.rule->shear_bar;
    p.legs = g.rule->legs_per_stirrup > 0 ? g.rule->legs_per_stirrup : 2;
    p.av = bar_area_times(p.bar, p.legs);
    // The station lists of one envelope are read side by side.
    const size_t size = g.forces.shear_max.size();
    if (size < 2 || g.forces.shear_min.size() != size || g.forces.moment_max.size() != size ||
        g.forces.moment_min.size() != size)
        return;
    const int32_t n = static_cast<int32_t>(size);
    p.last = n - 1;
    p.dx = g.L / (n - 1);
    // A span too short or with too few sections gets no design and no code check.
    auto undesigned = [&](const char* format, int32_t flag) {
        char text[300];
        std::snprintf(text, sizeof text, format, trim_copy(fnd_beams[g.row].label, 2), 1);
        add_warning_message(text);
        t.unity->flags |= flag;
        mark_no_check(unity_record(t));
    };
    if (g.L <= 12.0) {
        undesigned("Member %s : Span %d length is less than 1 foot.  No design for this span.", conc_flag_short_span);
        return;
    }
    if (n < 5) {
        undesigned("Beam %s : Span %d qualifies as a 'Deep Beam'.  No Design for this Span.", conc_flag_few_stations);
        return;
    }
    for (int32_t s = 0; s < n; ++s)
        p.stations.push_back(station_shear(g, term, s, s * p.dx));
    const int32_t code = selected_concrete_code();
    if (code == 6 || code == 14)
        p.strain_x = csa_strain(p);
    if (const shear_layout* layout = beam_shear_layout(fnd_beams[g.row])) {
        shrstl_term* head = static_cast<shrstl_term*>(t.shrstl->head);
        init_shrstl_results(&head, 1);
        t.shrstl->head = p.rec = head;
        t.shrstl->state = conc_state_designed;
        head->strain = p.strain_x;
        check_shear_layout(p, *layout);
        return;
    }
    std::vector<int32_t> sec(static_cast<size_t>(n) + 5, 0);
    double smallest = 1000.0;
    bool needs = false;
    for (int32_t s = 0; s < n; ++s) {
        const shear_station& st = p.stations[(size_t)s];
        double spacing = 0, vs = 0, vc = 0, vn = 0, req = 0, prov = 0;
        conc_shear_reinf_by_code(st.vu, g.lambda, p.av, g.fyv, st.d, g.bw, g.fc, g.h, st.as, p.strain_x, &spacing,
                                 &vs, &vc, &vn, &req, &prov);
        if (spacing > 0.0) {
            needs = true;
            smallest = std::min(smallest, spacing);
        }
        sec[(size_t)s] = static_cast<int32_t>(spacing);
    }

    shrstl_term* head = static_cast<shrstl_term*>(t.shrstl->head);
    init_shrstl_results(&head, 1);
    t.shrstl->head = p.rec = head;
    t.shrstl->state = conc_state_designed;
    head->strain = p.strain_x;
    if (!needs) {
        fixed_regions(p);
    } else {
        int32_t flag = fill_stirrup_gaps(sec.data(), 0, p.last);
        round_spacings(sec.data(), smallest, 0, p.last);
        const int32_t uniform = shear_regions(sec.data(), &flag, p.dx, 0, p.last);
        form_regions(p, sec.data(), uniform);
    }
    span_unity(p);
}

// Designs each readable grade beam (one, or every beam with -1) with `design`, polling for
// cancel every third row. With a step text, the run over every beam shows it on the solution
// dialog and steps its bar at each poll.
template <typename Design>
void design_grade_beams(int32_t beam, const char* step_text, Design design)
{
    if (!design_pending())
        return;
    set_concrete_code_factors();
    const bool shown = step_text != nullptr && beam < 0;
    if (shown)
        begin_solution_step(step_text, fnd_beam_count / 3);
    const int32_t first = beam < 0 ? 0 : beam;
    const int32_t last = beam < 0 ? fnd_beam_count - 1 : std::min(beam, fnd_beam_count - 1);
    for (int32_t row = first; row <= last; ++row) {
        if (row % 3 == 0) {
            if (shown)
                step_solution_progress();
            if (progress().cancelled())
                return;
        }
        grade_beam g{};
        if (read_grade_beam(row, &g))
            design(row, g);
    }
}

}  // namespace

void design_concrete_beam_flexure(int32_t beam)
{
    slab_strip_design = 0;
    design_grade_beams(beam, "Perform Concrete Beam Bending Design...", [](int32_t, grade_beam& g) {
        design_beam_flexure(g);
        env_conc_ready = 1;
    });
}

void design_concrete_beam_shear(int32_t beam)
{
    design_grade_beams(beam, nullptr, [](int32_t row, grade_beam& g) {
        if (fnd_bm_terms[row].tenstl->head != nullptr)
            design_beam_shear(g);
    });
}
