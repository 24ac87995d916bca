#include "design/beam_shear_design.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "analysis/conc_design_gate.h"
#include "analysis/solution_progress.h"
#include "analysis/frame_solution_state.h"
#include "analysis/frame_station_results.h"
#include "analysis/joint_distance.h"
#include "core/alloc_failure.h"
#include "core/progress.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/beam_bar_lists.h"
#include "design/beam_section_flexure.h"
#include "design/beam_shear_strength.h"
#include "design/conc_member_geometry.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "design/concrete_min_max_steel.h"
#include "design/rebar_layout_lookup.h"
#include "design/stirrup_region_cut.h"
#include "design/stirrup_regions.h"
#include "floor/stored_region_shear.h"
#include "model/design_rules.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "model/member_span_fields.h"
#include "model/section_lookup.h"
#include "sections/shape_props.h"
#include "settings/stirrup_offset_setting.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"
#include "model/member_geometry.h"
#include "settings/global_params.h"

double member_max_unity = conc_failed_unity;

namespace {

constexpr int32_t design_flag_bits = 0x10 | 0x2;
constexpr int32_t beam_member_type = 1;
constexpr double light_weight_limit = 6.655092592592593e-05;  // kip per cubic inch: 115 pcf
constexpr double short_span_limit = 12.0;                      // inches between faces
constexpr int32_t fewest_design_stations = 5;
constexpr double steel_modulus_psi = 29000000.0;
constexpr double largest_strain = 0.003;

// Codes whose concrete shear strength rests on the tension steel, and CSA A23.3-04.
bool needs_tension_steel(int32_t code)
{
    switch (code) {
    case 4: case 5: case 7: case 8: case 9: case 10: case 13: case 14:
        return true;
    default:
        return false;
    }
}

bool is_optimize(const char* name)
{
    const char* t = trim_copy(name, 2);
    const char* word = "optimize";
    for (; *word; ++t, ++word)
        if (std::tolower(static_cast<unsigned char>(*t)) != *word)
            return false;
    return *t == '\0';
}

struct work_buffers {
    int32_t* sec_spacing = nullptr;
    double* psheary = nullptr;
};

// What one member's design keeps between its spans.
struct member_pass {
    int32_t m = 0;
    int32_t code = 0;
    int32_t span_count = 1;
    bool redesign = false;
    bool single = false;
    const member_record* member = nullptr;
    bm_term* terms = nullptr;
    conc_unity_row* unity = nullptr;
    const design_rule_record* rule = nullptr;
    shear_layout* shear = nullptr;
    bm_flex_layout* flex = nullptr;
    double F = 1000.0, Fm = 1000.0, sf = 1.0, lf = 1.0;
    double h = 0.0, bw = 0.0, fc = 0.0, lambda = 1.0, fy = 0.0, av = 0.0, u = 1.0, phi = 0.75;
    double full_length = 0.0;  // inches, before the end offsets come off
    double i_off = 0.0, j_off = 0.0;  // inches
    double Lc = 0.0, dx = 0.0;
    double d = 0.0;            // effective depth last computed
    double ex = 0.0;
    bool ratio_written = false;
    char label[label_length + 1] = {};  // trimmed
};

struct span_pass {
    int32_t k = 0;
    double a = 0.0, b = 0.0, Lk = 0.0, P = 0.0;
    int32_t s0 = 0, s1 = 0;
    shrstl_term* record = nullptr;
    cur_3D_term* own = nullptr;
    const cur_3D_term* floor = nullptr;
};

const design_rule_record* member_rule(const member_record& m)
{
    if (m.design_rule >= 0 && m.design_rule < design_rule_capacity)
        return &redesign_data[m.design_rule];
    const int32_t type = m.material_type >= 0 && m.material_type < default_rule_count ? m.material_type : 0;
    return &default_rules[type];
}

// +1 when the station's largest moment is positive and outweighs the smallest (top tension).
int32_t moment_sign(const member_pass& mp, int32_t j)
{
    const double mx = mp.terms->pmoment_zz_max ? mp.terms->pmoment_zz_max[j] : 0.0;
    const double mn = mp.terms->pmoment_zz_min ? mp.terms->pmoment_zz_min[j] : 0.0;
    return mx > 0.0 && std::fabs(mx) > std::fabs(mn) ? 1 : -1;
}

double depth_at(member_pass& mp, int32_t k, int32_t j)
{
    mp.d = shear_effective_depth(mp.m, mp.h, k, j, 0);
    return mp.d;
}

double steel_at(const member_pass& mp, int32_t k, int32_t j)
{
    return needs_tension_steel(mp.code) ? tension_steel_at_station(mp.m, mp.dx, k, j, 0) : 0.0;
}

// Tension steel and effective depth of the flexural layout at location x (inches).
void layout_steel(member_pass& mp, double x, int32_t sign, double* as)
{
    double d = mp.d;
    max_capacity_bars_beam(mp.flex, x, mp.h, mp.full_length, sign, nullptr, as, &d, nullptr, 0);
    mp.d = d;
}

void use_bar_set(int32_t set)
{
    dynamic_rebar_set = set;
    init_dynamic_rebar_data();
}

double concrete_only(member_pass& mp, int32_t k, int32_t j)
{
    const double d = depth_at(mp, k, j);
    return conc_shear_concrete_only_by_code(mp.lambda, d, mp.bw, mp.fc, mp.h, steel_at(mp, k, j), mp.ex);
}

// Design shear at a station, pounds: the frame's shear, or the floor program's region shear when
// that is larger in magnitude.
double station_shear(const member_pass& mp, const span_pass& sp, const double* psheary, int32_t j)
{
    double vu = mp.F * psheary[j];
    if (sp.floor) {
        double s = 0.0;
        stored_region_shear(sp.floor, j, &s);
        if (std::fabs(vu) < std::fabs(s))
            vu = s;
    }
    return vu;
}

// A redesign keeps the largest ratio over the member's designed spans.
void note_redesign_ratio(member_pass& mp, double ratio)
{
    member_max_unity = mp.ratio_written ? std::max(member_max_unity, ratio) : ratio;
    mp.ratio_written = true;
}

void offer_shear_ratio(member_pass& mp, bool first, double ratio, int32_t j, double capacity, double vu)
{
    if (!mp.unity || !mp.unity->uc)
        return;
    uc_term& uc = *mp.unity->uc;
    if (!first && !(ratio > uc.shear.ratio))
        return;
    uc.shear.ratio = ratio;
    uc.shear.station = j + 1;
    uc.shear.capacity = capacity / mp.F;
    uc.shear_value = vu / mp.F;
}

void span_not_designed(member_pass& mp, int32_t flag, const char* text)
{
    if (mp.redesign)
        return;
    if (mp.unity) {
        mp.unity->flags |= flag;
        if (mp.span_count == 1 && mp.unity->uc)
            mp.unity->uc->top.ratio = mp.unity->uc->bottom.ratio = mp.unity->uc->shear.ratio = conc_failed_unity;
    }
    add_warning_message(text);
}

void csa_span_strain(member_pass& mp, span_pass& sp, const double* psheary)
{
    double dv = std::max(0.72 * mp.h, 0.9 * mp.d);
    double as = tension_steel_at_station(mp.m, mp.dx, sp.k, (sp.s0 + sp.s1) / 2, 0);
    if (mp.flex)
        use_bar_set(mp.flex->rebar_set);
    for (int32_t j = sp.s0; j < sp.s1; ++j) {
        const double mx = mp.terms->pmoment_zz_max ? mp.terms->pmoment_zz_max[j] : 0.0;
        const double mn = mp.terms->pmoment_zz_min ? mp.terms->pmoment_zz_min[j] : 0.0;
        const double moment = std::max(std::fabs(mx), std::fabs(mn)) * mp.Fm;
        if (mp.flex) {
            layout_steel(mp, j * mp.dx, moment_sign(mp, j), &as);
            dv = std::max(0.72 * mp.h, 0.9 * mp.d);
        }
        if (as > 1e-8) {
            const double e = std::min((moment / dv + mp.F * psheary[j]) / (2.0 * steel_modulus_psi * as), largest_strain);
            if (std::fabs(e) > std::fabs(mp.ex))
                mp.ex = e;
        }
    }
    if (!mp.redesign && sp.record)
        sp.record->strain = mp.ex;
}

// Strengths of region r, whose stirrups the cut has placed. gov: the station of its governing
// shear; steel: the boundary station inside the span (-1 the whole span).
void region_strength(member_pass& mp, span_pass& sp, int32_t r, int32_t gov, double shear, int32_t steel)
{
    shrstl_term& rec = *sp.record;
    rec.bar[r] = mp.rule->shear_bar;
    const double d = depth_at(mp, sp.k, gov);
    const double as = steel < 0 && needs_tension_steel(mp.code) ? tension_steel_at_station(mp.m, mp.dx, sp.k, -1, 0)
                                                                : steel_at(mp, sp.k, steel);
    double vs = 0.0, vc = 0.0, vn = 0.0, req = 0.0, prov = 0.0;
    conc_shear_capacity_by_code(shear / mp.u, mp.lambda, mp.av, mp.fy, d, mp.bw, mp.fc, mp.h, as, mp.ex,
                                rec.spacing[r] * mp.sf, &vs, &vc, &vn, &req, &prov);
    rec.vs[r] = vs / mp.F;
    rec.vc[r] = vc / mp.F;
    rec.vn[r] = vn / mp.F;
    rec.avs_required[r] = req / mp.sf;
    rec.avs_provided[r] = prov / mp.sf;
}

// Where the span's stations lie from the face of support at its start.
stirrup_span_frame span_frame(const member_pass& mp, const span_pass& sp)
{
    stirrup_span_frame frame;
    frame.first = sp.s0;
    frame.last = sp.s1;
    frame.dx = mp.dx;
    frame.origin = sp.P - sp.Lk + sp.a;
    frame.start_distance = first_stirrup_offset * mp.sf;
    frame.end_distance = sp.Lk - (frame.start_distance + sp.a + sp.b);
    frame.spacing_unit = mp.sf;
    return frame;
}

// No stirrups needed: fixed regions with the concrete strength alone.
void fixed_regions(member_pass& mp, span_pass& sp)
{
    stirrup_region_stations at;
    fixed_stirrup_regions(span_frame(mp, sp), sp.record, &at);
    for (int32_t r = 0; r < 4; ++r) {
        if (at.governing[r] < 0)
            continue;
        const double vc = concrete_only(mp, sp.k, at.governing[r]);
        sp.record->vc[r] = sp.record->vn[r] = vc / mp.F;
    }
}

// A uniform span is designed for the span's largest design shear.
void form_regions(member_pass& mp, span_pass& sp, int32_t* sec, const double* psheary, int32_t uniform,
                  int32_t j_max, double vu_max)
{
    stirrup_region_stations at;
    cut_stirrup_regions(sec, psheary, span_frame(mp, sp), uniform, sp.record, &at);
    if (uniform)
        at.governing[0] = j_max;
    for (const int32_t r : stirrup_region_order) {
        const int32_t g = at.governing[r];
        if (g >= 0)
            region_strength(mp, sp, r, g, uniform ? vu_max : mp.F * psheary[g], at.steel[r]);
    }
}

void span_unity(member_pass& mp, span_pass& sp, const double* psheary)
{
    for (int32_t j = sp.s0; j <= sp.s1; ++j) {
        const double vu = mp.F * psheary[j];
        const int32_t r = shear_region_of_station(sp.record->bounds, j);
        const double capacity = r >= 0 ? sp.record->vn[r] * mp.F : concrete_only(mp, sp.k, j);
        // No strength at all (no tension steel for a steel-ratio code) rates as a failed design.
        const double ratio = mp.phi * capacity > 0.0 ? vu / (mp.phi * capacity) : conc_failed_unity;
        offer_shear_ratio(mp, sp.k == 0 && j == sp.s0, ratio, j, capacity, vu);
    }
}

// The floor-linked member's span summary: the region bounds and the largest shear in each region.
void summarise_for_floor(const member_pass& mp, span_pass& sp, const double* psheary)
{
    if (!sp.own)
        return;
    const int32_t* b = sp.record->bounds;
    std::copy(b, b + 6, sp.own->region_bounds);
    const int32_t ranges[4][2] = {{b[0], b[1]}, {b[1] + 1, b[2]}, {b[3], b[4] - 1}, {b[4], b[5]}};
    const bool set[4] = {b[0] >= 0 && b[1] >= 0, b[1] >= 0 && b[2] >= 0, b[3] >= 0 && b[4] >= 0,
                         b[4] >= 0 && b[5] >= 0};
    for (int32_t r = 0; r < 4; ++r) {
        if (!set[r])
            continue;
        double most = 0.0;
        for (int32_t j = ranges[r][0]; j <= ranges[r][1]; ++j)
            most = std::max(most, mp.F * psheary[j]);
        sp.own->region_shears[r] = most;
    }
}

void stirrup_design(member_pass& mp, span_pass& sp, work_buffers& buf)
{
    int32_t* sec = buf.sec_spacing;
    const double* psheary = buf.psheary;
    double s = 0.0, vs = 0.0, vc = 0.0, vn = 0.0, req = 0.0, prov = 0.0;
    auto spacing_at = [&](int32_t j) {
        const double vu = station_shear(mp, sp, psheary, j);
        const double d = depth_at(mp, sp.k, j);
        s = 0.0;
        conc_shear_reinf_by_code(vu / mp.u, mp.lambda, mp.av, mp.fy, d, mp.bw, mp.fc, mp.h, steel_at(mp, sp.k, j),
                                 mp.ex, &s, &vs, &vc, &vn, &req, &prov);
        return vu;
    };
    // The smallest positive spacing of the span starts the rounding grid.
    double smallest = 1000.0;
    bool needs = false;
    double vu_max = 0.0, v_limit = 0.0;
    int32_t j_max = sp.s0;
    for (int32_t j = sp.s0; j <= sp.s1; ++j) {
        const double vu = spacing_at(j);
        if (j == sp.s0 || vu > vu_max) {
            vu_max = vu;
            j_max = j;
            v_limit = conc_shear_upper_limit_by_code(mp.d, mp.bw, mp.fc, mp.h);
        }
        if (s > 0.0) {
            needs = true;
            smallest = std::min(smallest, s);
        }
        sec[j] = static_cast<int32_t>(s);
    }
    if (mp.redesign) {
        note_redesign_ratio(mp, v_limit > 0.0 ? vu_max / (mp.phi * v_limit) : conc_failed_unity);
        return;
    }
    if (!sp.record)
        return;
    if (!needs) {
        fixed_regions(mp, sp);
    } else {
        int32_t flag = fill_stirrup_gaps(sec, sp.s0, sp.s1);
        round_spacings(sec, smallest, sp.s0, sp.s1);
        const int32_t uniform = shear_regions(sec, &flag, mp.dx, sp.s0, sp.s1);
        form_regions(mp, sp, sec, psheary, uniform, j_max, vu_max);
    }
    if (mp.member->companion_link > 0 && floor_in_3d)
        summarise_for_floor(mp, sp, psheary);
    span_unity(mp, sp, psheary);
}

void layout_check(member_pass& mp, span_pass& sp, const double* psheary)
{
    double vu_max = 0.0, v_limit = 0.0, ratio = 0.0;
    for (int32_t j = sp.s0; j <= sp.s1; ++j) {
        const double vu = mp.F * psheary[j];
        if (j == sp.s0 || vu > vu_max) {
            vu_max = vu;
            v_limit = 10.0 * std::sqrt(mp.fc) * mp.bw * mp.d;
        }
        if (mp.redesign && !mp.single) {
            note_redesign_ratio(mp, v_limit > 0.0 ? vu_max / (mp.phi * v_limit) : conc_failed_unity);
            continue;
        }
        const double x = std::min(j * mp.dx, mp.full_length);
        use_bar_set(mp.flex ? mp.flex->rebar_set : product_rebar_set());
        double as = 0.0;
        if (mp.flex) {
            layout_steel(mp, x, moment_sign(mp, j), &as);
        } else {
            depth_at(mp, 0, 0);
            as = steel_at(mp, sp.k, j);
        }
        use_bar_set(mp.shear->rebar_set);
        double area = 0.0, s = 0.0;
        int32_t bar = -1, count = 0;
        shear_layout_bars(mp.shear, x, mp.Lc, &area, &s, &bar, &count);
        const double av = mp.shear->legs * area;
        double vs = 0.0, vc = 0.0, vn = 0.0, req = 0.0, prov = 0.0, s_req = 0.0;
        conc_shear_capacity_by_code(vu / mp.u, mp.lambda, av, mp.fy, mp.d, mp.bw, mp.fc, mp.h, as, mp.ex, s, &vs,
                                    &vc, &vn, &req, &prov);
        double vs2 = 0.0, vc2 = 0.0, vn2 = 0.0;
        conc_shear_reinf_by_code(vu / mp.u, mp.lambda, av, mp.fy, mp.d, mp.bw, mp.fc, mp.h, as, mp.ex, &s_req, &vs2,
                                 &vc2, &vn2, &req, &prov);
        if (!mp.redesign && s_req > 0.0 && s_req * mp.sf < s) {
            char text[300];
            std::snprintf(text, sizeof text, "Member %s : The shear tie spacing does not meet the code Minimum Requirement.",
                          mp.label);
            add_warning_message(text);
        }
        if (vn > 0.0)
            ratio = vu / (vn * mp.phi);
        if (mp.single) {
            if (mp.terms->pshear_capacity && j < conc_capacity_stations)
                mp.terms->pshear_capacity[j] = mp.phi * vn / mp.F;
        } else {
            offer_shear_ratio(mp, sp.k == 0 && j == sp.s0, ratio, j, vn, vu);
        }
    }
}

// Face distances, length and end position of span k.
void span_geometry(const member_pass& mp, span_pass& sp)
{
    const int32_t last = mp.span_count - 1;
    sp.a = mp.terms->i_facelist ? mp.terms->i_facelist[sp.k] * mp.sf : 0.0;
    sp.b = mp.terms->j_facelist ? mp.terms->j_facelist[sp.k] * mp.sf : 0.0;
    if (sp.k == 0 && mp.i_off > 0.0)
        sp.a = 0.0;
    if (sp.k == last && mp.j_off > 0.0)
        sp.b = 0.0;
    if (mp.span_count == 1) {
        sp.Lk = mp.Lc;
    } else {
        int32_t first_joint = 0, second_joint = 0;
        double distance = 0.0;
        span_joints(mp.m, sp.k, &first_joint, &second_joint);
        joint_distance(first_joint, second_joint, &distance);
        sp.Lk = distance * mp.lf;
        if (sp.k == 0)
            sp.Lk -= mp.i_off;
        if (sp.k == last)
            sp.Lk -= mp.j_off;
    }
    sp.P += sp.Lk;
}

// Returns true when the span was designed.
bool design_span(member_pass& mp, span_pass& sp, work_buffers& buf)
{
    char text[300];
    std::fill(buf.sec_spacing, buf.sec_spacing + member_result_stations + 5, 0);
    span_geometry(mp, sp);
    if (sp.Lk - (sp.a + sp.b) <= short_span_limit) {
        std::snprintf(text, sizeof text, "Member %s : Span %d length is less than 1 foot.  No design for this span.",
                      mp.label, sp.k + 1);
        span_not_designed(mp, conc_flag_short_span, text);
        return false;
    }
    double start_distance = 0.0, end_distance = 0.0;
    design_station_range(mp.m, sp.k, mp.Lc, mp.d, sp.Lk, sp.P, 0, &sp.s0, &sp.s1, &start_distance, &end_distance);
    if (sp.s1 - sp.s0 + 1 < fewest_design_stations) {
        std::snprintf(text, sizeof text,
                      "Beam %s : Span %d qualifies as a 'Deep Beam'.  No Design for this Span.", mp.label, sp.k + 1);
        span_not_designed(mp, conc_flag_few_stations, text);
        return false;
    }
    mp.ex = 0.0;
    if (mp.code == 14)
        csa_span_strain(mp, sp, buf.psheary);
    if (mp.shear)
        layout_check(mp, sp, buf.psheary);
    else
        stirrup_design(mp, sp, buf);
    return true;
}

// Section, material, layouts, covers and first effective depth. False when the member cannot be
// designed.
bool member_inputs(member_pass& mp)
{
    const member_record& m = *mp.member;
    if (!mat_conc_data || m.material < 0 || m.material >= mat_conc_count)
        return false;
    int32_t type = 0, family = 0;
    section_props props{};
    if (get_shape_props(m.shape, &type, &family, &props, 0.0) < 0)
        return false;
    const concrete_material& c = mat_conc_data[m.material];
    mp.rule = member_rule(m);
    mp.u = mp.rule->max_shear_check > 0.0 ? mp.rule->max_shear_check : 1.0;
    mp.h = props.dimensions[0];
    mp.bw = props.dimensions[1];
    mp.fc = c.fc * strength_unit_factor * 1000.0;
    mp.lambda = c.weight_density * density_unit_factor <= light_weight_limit ? 0.75 : 1.0;
    if (mp.code == 12 || mp.code == 14 || mp.code == 16)
        mp.lambda = c.lambda;

    const aisc_parms_record& parms = aisc_parms[mp.m];
    char name[rebar_layout_name_size];
    mp.shear = nullptr;
    mp.flex = nullptr;
    if (!is_optimize(parms.layout_texts[1])) {
        std::snprintf(name, sizeof name, "%s", parms.layout_texts[1]);
        pad_text(name, label_length);
        find_shear_layout(name, &mp.shear);
    }
    if (!is_optimize(parms.layout_texts[0])) {
        std::snprintf(name, sizeof name, "%s", parms.layout_texts[0]);
        pad_text(name, label_length);
        find_beam_flex_layout(name, &mp.flex);
    }
    if (mp.shear) {
        mp.fy = mp.shear->fy * strength_unit_factor * 1000.0;
    } else {
        mp.fy = c.fy_shear * strength_unit_factor * 1000.0;
        const int32_t bar = mp.rule->shear_bar >= 0 && mp.rule->shear_bar < rebar_data_capacity ? mp.rule->shear_bar : 0;
        mp.av = mp.rule->legs_per_stirrup * rebar_data[bar].area;
    }
    beam_top_cover = std::min(mp.rule->cover_top * mp.sf, 0.25 * mp.h);
    beam_bottom_cover = std::min(mp.rule->cover_bottom * mp.sf, 0.25 * mp.h);
    beam_side_cover = std::min(mp.rule->cover_side * mp.sf, 0.25 * mp.bw);

    if (mp.shear && mp.flex) {
        use_bar_set(mp.flex->rebar_set);
        double as = 0.0;
        layout_steel(mp, 0.0, moment_sign(mp, 0), &as);
    } else {
        depth_at(mp, 0, 0);
    }
    return true;
}

void visit_spans(member_pass& mp, work_buffers& buf)
{
    span_pass sp;
    sp.record = env_conc_bm_shrstl_results ? static_cast<shrstl_term*>(env_conc_bm_shrstl_results[mp.m].head) : nullptr;
    sp.own = mp.terms->own_3d;
    sp.floor = mp.terms->floor_3d;
    bool floor_short_told = false;
    for (sp.k = 0; sp.k < mp.span_count; ++sp.k) {
        const bool designed = design_span(mp, sp, buf);
        if (sp.record)
            sp.record = sp.record->next;
        if (sp.own && sp.own->next)
            sp.own = sp.own->next;
        if (sp.floor && sp.floor->next) {
            sp.floor = sp.floor->next;
        } else if (designed && sp.floor && sp.k + 1 < mp.span_count && !mp.redesign && !floor_short_told) {
            char text[300];
            std::snprintf(text, sizeof text, "Member %s: More Beam Spans in Tellar than in Kazmira.", mp.label);
            add_warning_message(text);
            floor_short_told = true;
        }
    }
}

// A fresh chain of span records for every concrete beam whose row is designed; state 2 for the rest.
void set_up_result_rows()
{
    if (!env_conc_bm_shrstl_results || !bm_data || !aisc_parms)
        return;
    const int32_t rows = std::min(member_count, env_conc_table_rows);
    for (int32_t m = 0; m < rows; ++m) {
        conc_result_row& row = env_conc_bm_shrstl_results[m];
        free_conc_result_list_c(static_cast<shrstl_term*>(row.head));
        row.head = nullptr;
        const member_record& member = bm_data[m];
        const bool designed = (member.member_flags & design_flag_bits) == design_flag_bits && env_conc_ready == 1;
        if (!designed)
            row.state = conc_state_not_designed;
        if (row.state == conc_state_not_designed || member.material_type != material_concrete ||
            aisc_parms[m].int_first != beam_member_type) {
            row.state = conc_state_not_designed;
            continue;
        }
        shrstl_term* head = nullptr;
        init_shrstl_results(&head, member_span_count(m));
        row.head = head;
    }
}

void fill_forces(int32_t m)
{
    alloc_member_force_results(m);
    if (env_results_in_use || solution_kind == solution_envelope) {
        fill_member_env_results(m);
        return;
    }
    for (int32_t c = 0; c < LC_count; ++c)
        if (conc_combination_takes_part(c))
            fill_member_force_results(m, c);
}

void design_member(member_pass& mp, work_buffers& buf)
{
    const int32_t m = mp.m;
    mp.member = &bm_data[m];
    mp.terms = &bm_terms[m];
    mp.unity = env_conc_bm_unity_results && m < env_conc_table_rows ? &env_conc_bm_unity_results[m] : nullptr;
    if (!mp.unity || mp.unity->state == conc_state_not_designed)
        return;
    if (mp.member->material_type != material_concrete || aisc_parms[m].int_first != beam_member_type)
        return;
    double length = 0.0;
    member_length(m, &length);
    member_end_offsets(m, &mp.i_off, &mp.j_off);
    mp.full_length = length * mp.lf;
    mp.i_off *= mp.lf;
    mp.j_off *= mp.lf;
    mp.Lc = mp.full_length - (mp.i_off + mp.j_off);
    member_clear_length = mp.Lc;
    if (mp.Lc <= 1e-10)
        return;
    std::snprintf(mp.label, sizeof mp.label, "%s", trim_copy(mp.member->label, 2));
    if (!mp.redesign) {
        char text[300];
        std::snprintf(text, sizeof text, "Perform Concrete Beam Shear Design : %s", mp.label);
        show_solution_step(text);
    }
    if (!mp.terms->pshear_y_max || !mp.terms->pshear_y_min || member_result_stations < 2)
        return;
    mp.dx = mp.Lc / (member_result_stations - 1);
    for (int32_t j = 0; j < member_result_stations; ++j)
        buf.psheary[j] = std::max(std::fabs(mp.terms->pshear_y_max[j]), std::fabs(mp.terms->pshear_y_min[j]));
    mp.span_count = member_span_count(m);
    if (!member_inputs(mp))
        return;
    // The dynamic bar table stays as this member left it.
    visit_spans(mp, buf);
}

template <class T>
T* work_buffer(const char* name)
{
    auto* p = static_cast<T*>(std::calloc(static_cast<size_t>(member_result_stations) + 5, sizeof(T)));
    if (!p)
        alloc_failure_exit(name);
    return p;
}

}  // namespace

void conc_beam_shear_design(int32_t n)
{
    const bool redesign = conc_redesign_active != 0;
    const bool single = conc_single_member_mode != 0;
    if (!redesign && !single)
        set_up_result_rows();
    if (redesign)
        member_max_unity = conc_failed_unity;
    const int32_t code = selected_concrete_code();
    if (code == 0 || units_selection.consistent_units != 0 ||
        ((product_variant == 1 || product_variant == 2) && conc_design_blocked != 0))
        return;
    if (!bm_data || !aisc_parms || member_result_stations < 2)
        return;
    set_concrete_code_factors();
    alloc_conc_term_tables();
    work_buffers buf;
    buf.sec_spacing = work_buffer<int32_t>("sec_spacing");
    buf.psheary = work_buffer<double>("psheary");
    if (!redesign) {
        begin_solution_step("Perform Concrete Beam Shear Design...", member_count / 3);
    }
    const bool one = redesign || single;
    const int32_t first = one ? n : 0;
    const int32_t end = one ? n + 1 : member_count;
    for (int32_t m = std::max(first, 0); m < std::min(end, member_count); ++m) {
        if (!redesign && m % 3 == 0) {
            progress().step();
            if (progress().cancelled())
                break;
        }
        if (!one)
            fill_forces(m);
        member_pass mp;
        mp.m = m;
        mp.code = code;
        mp.redesign = redesign;
        mp.single = single;
        mp.F = units_factors[factor_slot_forces] * 1000.0;
        mp.Fm = units_factors[factor_slot_moments] * 1000.0;
        mp.sf = section_dimension_factor;
        mp.lf = length_unit_factor;
        mp.phi = phi_factors[4];
        design_member(mp, buf);
        if (!one)
            free_member_force_results(m);
    }
    std::free(buf.sec_spacing);
    std::free(buf.psheary);
}
