#include "design/bar_development_length.h"

#include <algorithm>
#include <cmath>

#include "core/product_variant.h"
#include "design/bar_size_table.h"
#include "design/beam_bar_lists.h"
#include "design/conc_design_records.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "design/concrete_grade_tables.h"
#include "floor/floor_design_members.h"
#include "floor/floor_plans.h"
#include "floor/floor_points.h"
#include "model/design_rules.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "model/section_lookup.h"
#include "sections/shape_props.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"
#include "model/member_geometry.h"
#include "settings/global_params.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double psi_to_mpa = 0.006894;
constexpr double light_concrete_aci = 6.655092592592593e-05;  // 115 lb per cubic foot
constexpr double light_concrete_ntc = 6.999421296296296e-05;  // about 19 kN per cubic metre
constexpr double sbc_min_straight = 11.811023622047244;       // 300 mm
constexpr double sbc_min_hooked = 5.905511811023622;          // 150 mm
constexpr double sbc_depth_limit = 11.811023622047244;
constexpr double sbc_hook_side_cover = 2.362204724409449;      // 60 mm

enum code_id : int32_t {
    aci_318_99 = 1,
    aci_318_02 = 2,
    aci_318_05 = 3,
    bs_8110 = 4,
    ec2_1992 = 5,
    csa_a23_94 = 6,
    is_456 = 7,
    as_3600 = 8,
    nzs_3101 = 9,
    ntc_df = 10,
    aci_318_08 = 12,
    bs_en_1992 = 13,
    csa_a23_04 = 14,
    sbc_304 = 15,
    aci_318_11 = 16,
};

bool aci_family(int32_t code, int32_t fnd_program)
{
    switch (code) {
    case aci_318_99:
    case aci_318_02:
    case aci_318_05:
    case aci_318_08:
    case aci_318_11:
    case csa_a23_04: return true;
    case csa_a23_94: return fnd_program == 0;
    default: return false;
    }
}

// Size factor by the bar against the #6 diameter and against the face cover.
double size_factor(const development_context& c, const development_bar& bar, bool sbc)
{
    static const double aci[4] = {0.04, 0.06, 0.05, 0.075};
    static const double saudi[4] = {0.48, 0.72, 0.6, 0.9};
    const int32_t row = (bar.db > c.d3 ? 2 : 0) + (bar.db > bar.face_cover ? 1 : 0);
    return sbc ? saudi[row] : aci[row];
}

double top_bar_factor(const development_bar& bar, double depth_limit)
{
    return bar.top_group != 0 && bar.top_depth > depth_limit ? 1.3 : 1.0;
}

// 0.7 for a bar up to the row-8 size with enough side cover. A set without row 8 has no bar
// above that size, so all its bars count as within it.
double hook_cover_factor(const development_context& c, const development_bar& bar, double limit)
{
    const bool small_bar = c.d8 < 0.0 || bar.db <= c.d8;
    return small_bar && bar.side_cover >= limit ? 0.7 : 1.0;
}

development_lengths aci_lengths(const development_context& c, const development_bar& bar)
{
    const double lambda = development_lightweight_factor(c.code, c.rho, c.lambda);
    const double root = std::sqrt(c.fc);
    development_lengths out;
    out.straight = size_factor(c, bar, false) * bar.db * c.fy * top_bar_factor(bar, 12.0) * lambda / root;
    out.straight = std::max(out.straight, 12.0);
    out.hooked = 1200.0 * bar.db / root * (c.fy / 60000.0) * hook_cover_factor(c, bar, 2.5) * lambda;
    out.hooked = std::max({out.hooked, 6.0, 8.0 * bar.db});
    return out;
}

development_lengths sbc_lengths(const development_context& c, const development_bar& bar)
{
    const double lambda = development_lightweight_factor(c.code, c.rho, c.lambda);
    const double fcm = psi_to_mpa * c.fc;
    const double fym = psi_to_mpa * c.fy;
    development_lengths out;
    out.straight = size_factor(c, bar, true) * bar.db * fym * top_bar_factor(bar, sbc_depth_limit) *
                   lambda / std::sqrt(fcm);
    out.straight = std::max(out.straight, sbc_min_straight);
    out.hooked = 0.24 * bar.db * fym / std::sqrt(fcm) * hook_cover_factor(c, bar, sbc_hook_side_cover) * lambda;
    out.hooked = std::max({out.hooked, sbc_min_hooked, 8.0 * bar.db});
    return out;
}

development_lengths ntc_lengths(const development_context& c, const development_bar& bar)
{
    const double fcm = psi_to_mpa * c.fc;
    const double fym = psi_to_mpa * c.fy;
    const double alpha = bar.db <= c.d3 ? 0.8 : 1.0;
    const double kf = 2.0 - 412.0 / fym;
    const double lambda = c.rho <= light_concrete_ntc ? 1.3 : 1.0;
    development_lengths out;
    out.straight = pi * bar.db * bar.db / 4.0 * fym * alpha * 1.15 / (bar.face_cover * std::sqrt(fcm)) * kf * lambda;
    out.straight = std::max(out.straight, 0.36 * bar.db * fym / std::sqrt(fcm));
    out.straight = std::max(out.straight, 11.81);
    // The hook takes 0.00689 under the root, as the code's own conversion.
    out.hooked = 0.24 * bar.db * fym / std::sqrt(0.00689 * c.fc) * lambda * hook_cover_factor(c, bar, 2.366);
    out.hooked = std::max(out.hooked, 5.9);
    out.hooked = std::max(out.hooked, 8.0 * bar.db);
    return out;
}

// Basic anchorage length fy db / (4 fbd) of the British, European and Indian codes.
double anchorage_length(const development_context& c, const development_bar& bar, double bond)
{
    return psi_to_mpa * c.fy * bar.db / (c.gamma_s * 4.0 * bond);
}

development_lengths as_lengths(const development_context& c, const development_bar& bar)
{
    const double fcm = psi_to_mpa * c.fc;
    const double fym = psi_to_mpa * c.fy;
    const double db_mm = 25.4 * bar.db;
    const double area = 3.14 * db_mm * db_mm / 4.0;  // the code's 3.14, not pi
    development_lengths out;
    out.straight = 2.4 * fym * area / (std::sqrt(fcm) * (2.0 * bar.side_cover + bar.db) * 25.4) / 25.4;
    out.straight = std::max(out.straight, 25.0 * bar.db);
    out.hooked = 0.5 * out.straight;
    return out;
}

development_lengths nzs_lengths(const development_context& c, const development_bar& bar)
{
    const double root = std::sqrt(psi_to_mpa * c.fc);
    const double fym = psi_to_mpa * c.fy;
    development_lengths out;
    out.straight = std::max(0.65 * fym * bar.db / root, 12.0);
    out.hooked = std::max({0.24 * fym * bar.db / root, 6.0, 8.0 * bar.db});
    return out;
}

}  // namespace

double development_lightweight_factor(int32_t code, double rho, double lambda)
{
    if (code == aci_318_08 || code == csa_a23_04 || code == aci_318_11)
        return lambda > 0.0 ? 1.0 / lambda : 1.0;  // an unset lambda means normal weight
    return rho <= light_concrete_aci ? 1.3 : 1.0;
}

void ec2_bond_stress_for_code(int32_t code, double fck, double gamma_c, double* fbd)
{
    if (fbd == nullptr)
        return;
    if (code == bs_en_1992) {
        *fbd = 2.25 * 0.7 * 0.3 * std::pow(fck, 2.0 / 3.0) / gamma_c;
        return;
    }
    if (code != ec2_1992)
        return;
    static const double grade[] = {12, 16, 20, 25, 30, 35, 40, 45, 50};
    static const double bond[] = {1.6, 2.0, 2.3, 2.7, 3.0, 3.4, 3.7, 4.0, 4.3};
    constexpr int32_t last = 8;
    if (fck < grade[0]) {
        *fbd = bond[0];
        return;
    }
    if (fck >= grade[last]) {
        *fbd = bond[last];
        return;
    }
    int32_t i = 0;
    while (fck >= grade[i + 1])
        ++i;
    *fbd = bond[i] + (fck - grade[i]) * (bond[i + 1] - bond[i]) / (grade[i + 1] - grade[i]);
}

void ec2_bond_stress(double fck, double* fbd)
{
    ec2_bond_stress_for_code(selected_concrete_code(), fck, concrete_material_factor, fbd);
}

int32_t bar_development_length(const development_context& c, const development_bar& bar,
                               development_lengths* out)
{
    // A strength of zero would put a zero under a root or in a divisor.
    if (out == nullptr || !(c.fc > 0.0) || !(c.fy > 0.0))
        return 0;
    if (aci_family(c.code, c.fnd_program)) {
        *out = aci_lengths(c, bar);
        return 1;
    }
    const double fcm = psi_to_mpa * c.fc;
    switch (c.code) {
    case sbc_304: *out = sbc_lengths(c, bar); return 1;
    case ntc_df:
        // The straight length divides by the face cover; a bar without cover gets no length.
        if (!(bar.face_cover > 0.0))
            return 0;
        *out = ntc_lengths(c, bar);
        return 1;
    case as_3600: *out = as_lengths(c, bar); return 1;
    case nzs_3101: *out = nzs_lengths(c, bar); return 1;
    case bs_8110: {
        const double ld = anchorage_length(c, bar, 0.4 * std::sqrt(fcm));
        *out = {ld, ld - 12.0 * bar.db};
        return 1;
    }
    case ec2_1992: {
        double fbd = 0.0;
        ec2_bond_stress_for_code(c.code, fcm, c.gamma_c, &fbd);
        const double ld = anchorage_length(c, bar, fbd);
        *out = {ld, ld - 12.0 * bar.db};
        return 1;
    }
    case is_456: {
        double tau = 0.0;
        bond_stress_by_grade(fcm, &tau);
        if (!(tau > 0.0))
            return 0;
        const double ld = anchorage_length(c, bar, tau);
        *out = {ld, ld - 8.0 * bar.db};
        return 1;
    }
    case bs_en_1992: {
        double fbd = 0.0;
        ec2_bond_stress_for_code(c.code, fcm, c.gamma_c, &fbd);
        const double basic = anchorage_length(c, bar, fbd);
        *out = {std::max({basic, 10.0 * bar.db, 3.94}), basic};
        return 1;
    }
    default: return 0;
    }
}

beam_covers limited_beam_covers(const beam_development_inputs& beam)
{
    const double f = beam.dimension_factor;
    return {std::min(beam.cover_top * f, 0.25 * beam.h), std::min(beam.cover_bottom * f, 0.25 * beam.h),
            std::min(beam.cover_side * f, 0.25 * beam.b)};
}

development_context beam_development_context(const beam_development_inputs& beam)
{
    development_context c{};
    c.code = selected_concrete_code();
    c.fnd_program = product_variant == 3 ? 1 : 0;
    c.fc = beam.fc;
    c.fy = beam.fy;
    c.rho = beam.rho;
    c.lambda = beam.lambda;
    c.d3 = rebar_data_count > 3 ? rebar_data[3].diameter : 0.0;
    c.d8 = rebar_data_count > 8 ? rebar_data[8].diameter : -1.0;
    c.gamma_s = steel_material_factor;
    c.gamma_c = concrete_material_factor;
    return c;
}

beam_covers beam_development_lengths(const beam_development_inputs& beam, span_bar_groups* spans,
                                     int32_t span_count)
{
    const beam_covers covers = limited_beam_covers(beam);
    if (spans == nullptr || !(beam.dimension_factor > 0.0))
        return covers;
    const development_context context = beam_development_context(beam);
    const double tie = beam.tie_bar >= 0 && beam.tie_bar < rebar_data_count ? rebar_data[beam.tie_bar].diameter : 0.0;
    // Top groups first, then the bottom groups, each from the I end to the J end.
    static const int32_t order[bar_group_count] = {group_i_top, group_mid_top, group_j_top,
                                                   group_i_bottom, group_mid_bottom, group_j_bottom};
    for (int32_t s = 0; s < span_count; ++s) {
        span_bar_groups& span = spans[s];
        for (int32_t g : order) {
            const int32_t size = span.size[g];
            if (size < 0 || size >= rebar_data_count || span.count[g] < 1)
                continue;
            development_bar bar{};
            bar.db = rebar_data[size].diameter;
            bar.top_group = is_top_bar_group(g) ? 1 : 0;
            bar.face_cover = bar.top_group ? covers.top : covers.bottom;
            bar.side_cover = covers.side;
            bar.top_depth = beam.h - (covers.top + tie + 0.5 * bar.db);
            development_lengths lengths{};
            if (bar_development_length(context, bar, &lengths) == 0)
                continue;
            span.straight[g] = lengths.straight / beam.dimension_factor;
            span.hooked[g] = lengths.hooked / beam.dimension_factor;
        }
    }
    return covers;
}

namespace {

constexpr int32_t design_flag_bits = 0x10 | 0x2;
constexpr int32_t beam_member_type = 1;
constexpr double shortest_beam = 1e-10;  // inches

const design_rule_record& beam_rule(int32_t rule, int32_t material_type)
{
    if (rule >= 0 && rule < design_rule_capacity)
        return redesign_data[rule];
    return default_rules[material_type >= 0 && material_type < default_rule_count ? material_type : 0];
}

// The beam's section and concrete; false when either is missing.
bool read_beam_inputs(const char* shape, int32_t material, int32_t rule, beam_development_inputs* in)
{
    if (mat_conc_data == nullptr || material < 0 || material >= mat_conc_count)
        return false;
    int32_t type = 0, family = 0;
    section_props props{};
    if (get_shape_props(shape, &type, &family, &props, 0.0) < 0)
        return false;
    const concrete_material& c = mat_conc_data[material];
    const design_rule_record& r = beam_rule(rule, material_concrete);
    *in = beam_development_inputs{};
    in->h = props.dimensions[0];
    in->b = props.dimensions[1];
    in->fc = c.fc * strength_unit_factor * 1000.0;
    in->fy = c.fy_flexure * strength_unit_factor * 1000.0;
    in->rho = c.weight_density * density_unit_factor;
    in->lambda = c.lambda;
    in->cover_top = r.cover_top;
    in->cover_bottom = r.cover_bottom;
    in->cover_side = r.cover_side;
    in->tie_bar = r.shear_bar;
    in->dimension_factor = section_dimension_factor;
    return true;
}

// Copies a span chain's bars in, runs the beam, and writes the lengths back.
void detail_span_chain(const beam_development_inputs& in, cur_tenstl_term* head)
{
    const beam_covers covers = limited_beam_covers(in);
    beam_top_cover = covers.top;
    beam_bottom_cover = covers.bottom;
    beam_side_cover = covers.side;
    for (cur_tenstl_term* term = head; term != nullptr; term = term->next) {
        span_bar_groups groups{};
        for (int32_t g = 0; g < bar_group_count; ++g) {
            groups.count[g] = term->bars[g][0];
            groups.size[g] = term->bars[g][1];
            groups.hooked[g] = term->development[g];
            groups.straight[g] = term->development[bar_group_count + g];
        }
        beam_development_lengths(in, &groups, 1);
        for (int32_t g = 0; g < bar_group_count; ++g) {
            term->development[g] = groups.hooked[g];
            term->development[bar_group_count + g] = groups.straight[g];
        }
    }
}

void detail_fnd_beams()
{
    if (global_params.fnd_concrete_code == 0 || units_selection.consistent_units != 0 || env_conc_ready != 1 ||
        fnd_bm_terms == nullptr)
        return;
    for (int32_t i = 0; i < fnd_beam_count; ++i) {
        const fnd_bm_term& term = fnd_bm_terms[i];
        if ((term.flags & design_flag_bits) != design_flag_bits || term.tenstl == nullptr)
            continue;
        double length = 0.0;
        beam_plan_length(i, &length);
        if (!(length * length_unit_factor > shortest_beam))
            continue;
        const fnd_beam& beam = fnd_beams[i];
        beam_development_inputs in{};
        if (beam.material_type != material_concrete ||
            !read_beam_inputs(beam.shape, beam.material, beam.design_rule, &in))
            continue;
        detail_span_chain(in, static_cast<cur_tenstl_term*>(term.tenstl->head));
    }
}

void detail_frame_beams()
{
    if (concrete_code == 0 || units_selection.consistent_units != 0 || env_conc_ready != 1 ||
        bm_data == nullptr || aisc_parms == nullptr || env_conc_bm_tenstl_results == nullptr)
        return;
    const int32_t rows = std::min(member_count, env_conc_table_rows);
    for (int32_t m = 0; m < rows; ++m) {
        const member_record& member = bm_data[m];
        if (member.material_type != material_concrete || aisc_parms[m].int_first != beam_member_type ||
            (member.member_flags & design_flag_bits) != design_flag_bits)
            continue;
        double length = 0.0, i_offset = 0.0, j_offset = 0.0;
        member_length(m, &length);
        member_end_offsets(m, &i_offset, &j_offset);
        if (!((length - i_offset - j_offset) * length_unit_factor > shortest_beam))
            continue;
        beam_development_inputs in{};
        if (!read_beam_inputs(member.shape, member.material, member.design_rule, &in))
            continue;
        detail_span_chain(in, static_cast<cur_tenstl_term*>(env_conc_bm_tenstl_results[m].head));
    }
}

// Kind codes 1 and 2 of a floor design member are not beams.
bool is_floor_beam_kind(int32_t kind) { return kind != 1 && kind != 2; }

// The beams of one floor: the design member gives the material, rule and span terms, the floor's
// beam row of the same number the section.
void detail_floor_beams(int32_t floor)
{
    if (concrete_code == 0 || floor < 0 || floor >= floor_count || floor_plan_table[floor] == nullptr)
        return;
    const floor_plan& plan = *floor_plan_table[floor];
    const int32_t count = floor_member_count(floor);
    for (int32_t m = 0; m < count; ++m) {
        const floor_design_member& member = *floor_member(floor, m);
        if (member.material_type != material_concrete || !is_floor_beam_kind(member.kind) || m >= plan.beam_count)
            continue;
        double length = 0.0;
        floor_point_distance_3d(floor, member.end_points[0], member.end_points[1], &length);
        if (!(length * length_unit_factor > shortest_beam))
            continue;
        beam_development_inputs in{};
        if (!read_beam_inputs(plan.beams[m].shape, member.material_index, member.design_rule, &in))
            continue;
        detail_span_chain(in, member.tenstl_head);
    }
}

}  // namespace

void conc_beam_detailing(int32_t floor)
{
    // The lengths by code need the code's material factors.
    set_concrete_code_factors();
    if (product_variant == 3)
        detail_fnd_beams();
    else if (product_variant == 1 || product_variant == 2)
        detail_frame_beams();
    else if (product_variant == 0)
        detail_floor_beams(floor);
}
