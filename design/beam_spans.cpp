#include "design/beam_spans.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "analysis/frame_solution_state.h"
#include "analysis/frame_station_results.h"
#include "analysis/joint_distance.h"
#include "core/alloc_failure.h"
#include "core/product_variant.h"
#include "design/bar_size_table.h"
#include "design/conc_design_records.h"
#include "design/conc_member_geometry.h"
#include "design/concrete_code_factors.h"
#include "floor/floor_design_members.h"
#include "floor/floor_points.h"
#include "model/floor_tables.h"
#include "model/frame_tables.h"
#include "model/member_span_fields.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"
#include "model/member_geometry.h"

namespace {

constexpr int32_t material_type_concrete = 5;
constexpr int32_t member_type_beam = 1;
constexpr int32_t designed_flag_bits = 0x10 | 0x2;
constexpr int32_t floor_variant = 0;
constexpr int32_t top_changed = 1;
constexpr int32_t bottom_changed = 2;

// bars[] slots and blocks[] regions of the four end groups.
constexpr int32_t slot_i_top = 0, slot_i_bottom = 1, slot_j_top = 4, slot_j_bottom = 5;

bool has_bars(const cur_tenstl_term& t, int32_t slot)
{
    return t.bars[slot][1] >= 0 && t.bars[slot][0] > 0;
}

// The group's bars and the values of the bending design that belong to them; the block's design
// station stays with its span.
void copy_group(const cur_tenstl_term& from, int32_t from_slot, int32_t from_region,
                cur_tenstl_term& to, int32_t to_slot, int32_t to_region)
{
    to.bars[to_slot][0] = from.bars[from_slot][0];
    to.bars[to_slot][1] = from.bars[from_slot][1];
    const tenstl_region_block& a = from.blocks[from_region];
    tenstl_region_block& b = to.blocks[to_region];
    b.capacity = a.capacity;
    b.steel_ratio = a.steel_ratio;
    b.max_steel_ratio = a.max_steel_ratio;
    b.min_steel_ratio = a.min_steel_ratio;
    b.area_provided = a.area_provided;
}

// Returns 1 when the two groups over one support were made equal.
int32_t match_pair(cur_tenstl_term& left, int32_t left_slot, int32_t left_region,
                   cur_tenstl_term& right, int32_t right_slot, int32_t right_region)
{
    if (!has_bars(left, left_slot) || !has_bars(right, right_slot))
        return 0;
    if (left.bars[left_slot][0] == right.bars[right_slot][0] &&
        left.bars[left_slot][1] == right.bars[right_slot][1])
        return 0;
    const double left_area = bar_area_times(left.bars[left_slot][1], left.bars[left_slot][0]);
    const double right_area = bar_area_times(right.bars[right_slot][1], right.bars[right_slot][0]);
    if (right_area <= left_area)
        copy_group(left, left_slot, left_region, right, right_slot, right_region);
    else
        copy_group(right, right_slot, right_region, left, left_slot, left_region);
    return 1;
}

// The first `supports` interior supports of the chain; the walk ends with the chain.
int32_t match_supports(cur_tenstl_term* head, int32_t supports)
{
    int32_t changed = 0;
    int32_t k = 0;
    for (cur_tenstl_term* left = head; left && left->next && k < supports; left = left->next, ++k) {
        cur_tenstl_term& right = *left->next;
        if (match_pair(*left, slot_j_top, region_top_right, right, slot_i_top, region_top_left))
            changed |= top_changed;
        if (match_pair(*left, slot_j_bottom, region_bot_right, right, slot_i_bottom,
                       region_bot_left))
            changed |= bottom_changed;
    }
    return changed;
}

void reset_flexure_unity(uc_term* uc)
{
    uc->top.ratio = uc->bottom.ratio = 0.0;
    uc->top.station = uc->bottom.station = 1;
    uc->top.capacity = uc->bottom.capacity = 0.0;
    uc->top_moment = uc->bottom_moment = 0.0;
}

// Capacity of the later of the three matching groups with a positive capacity; 0 when none.
double station_capacity(const cur_tenstl_term& t, int32_t s, const int32_t regions[3],
                        const int32_t stations[3])
{
    double capacity = 0.0;
    for (int32_t k = 0; k < 3; ++k)
        if (s == stations[k] && t.blocks[regions[k]].capacity > 0.0)
            capacity = t.blocks[regions[k]].capacity;
    return capacity;
}

void take_ratio(uc_group& g, double& stored_moment, double moment, double capacity, double phi_b,
                int32_t s)
{
    if (capacity <= 0.0)
        return;
    const double ratio = std::fabs(moment / (phi_b * capacity));
    if (ratio > g.ratio) {
        g.ratio = ratio;
        g.station = s + 1;
        g.capacity = capacity;
        stored_moment = moment;
    }
}

void recheck_span(const cur_tenstl_term& t, int32_t s1, int32_t s2, const double* mx,
                  const double* mn, double phi_b, uc_term* uc)
{
    const int32_t i_st = t.blocks[region_top_left].station;
    const int32_t j_st = t.blocks[region_top_right].station;
    const int32_t mid_top = t.blocks[region_top_middle].station;
    const int32_t mid_bot = t.blocks[region_bot_middle].station;
    const int32_t top_regions[3] = {region_top_left, region_top_middle, region_top_right};
    const int32_t top_stations[3] = {i_st, mid_top, j_st};
    const int32_t bot_regions[3] = {region_bot_left, region_bot_middle, region_bot_right};
    const int32_t bot_stations[3] = {i_st, mid_bot, j_st};
    for (int32_t s = s1; s <= s2; ++s) {
        if (s != i_st && s != j_st && s != mid_top && s != mid_bot)
            continue;
        const double m_pos = mx[s] > 0.0 ? mx[s] : 0.0;
        const double m_neg = mn[s] < 0.0 ? mn[s] : 0.0;
        if (m_pos != 0.0 && s != mid_bot)
            take_ratio(uc->top, uc->top_moment, m_pos,
                       station_capacity(t, s, top_regions, top_stations), phi_b, s);
        if (m_neg != 0.0 && s != mid_top)
            take_ratio(uc->bottom, uc->bottom_moment, m_neg,
                       station_capacity(t, s, bot_regions, bot_stations), phi_b, s);
    }
}

// Span geometry of a member on its clear length: cumulative positions and faces, inches.
void member_span_geometry(const continuous_beam_view& beam, std::vector<beam_span_geometry>& out)
{
    const int32_t spans = beam.span_count;
    out.assign(static_cast<size_t>(spans), beam_span_geometry{});
    double position = 0.0;
    for (int32_t j = 0; j < spans; ++j) {
        double length = beam.span_lengths[j];
        if (j == 0)
            length -= beam.i_offset;
        if (j == spans - 1)
            length -= beam.j_offset;
        beam_span_geometry& g = out[static_cast<size_t>(j)];
        g.start = position;
        position += length;
        g.end = position;
        // An end offset already stands for the support at that end.
        g.face_i = (j == 0 && beam.i_offset > 0.0) ? 0.0
                                                   : beam.i_facelist[j] * section_dimension_factor;
        g.face_j = (j == spans - 1 && beam.j_offset > 0.0)
                       ? 0.0
                       : beam.j_facelist[j] * section_dimension_factor;
    }
}

// ---------------------------------------------------------------------------------------------
// Frame programs

bool frame_member_qualifies(int32_t m)
{
    const member_record& r = bm_data[m];
    if (r.material_type != material_type_concrete || member_design_type(m) != member_type_beam)
        return false;
    if ((r.member_flags & designed_flag_bits) != designed_flag_bits)
        return false;
    if (!bm_terms || !bm_terms[m].i_facelist || !bm_terms[m].j_facelist)
        return false;
    return member_span_count(m) > 1 && m < env_conc_table_rows && env_conc_bm_tenstl_results;
}

void fill_frame_moments(int32_t m)
{
    if (env_results_in_use || solution_kind == solution_envelope) {
        fill_member_env_results(m);
        return;
    }
    for (int32_t c = 0; c < LC_count; ++c)
        if (conc_combination_takes_part(c))
            fill_member_force_results(m, c);
}

// Span lengths of a frame member, joint to joint, inches.
std::vector<double> frame_span_lengths(int32_t member, int32_t spans)
{
    std::vector<double> lengths(static_cast<size_t>(spans), 0.0);
    for (int32_t j = 0; j < spans; ++j) {
        int32_t a = 0, b = 0;
        span_joints(member, j, &a, &b);
        joint_distance(a, b, &lengths[static_cast<size_t>(j)]);
        lengths[static_cast<size_t>(j)] *= length_unit_factor;
    }
    return lengths;
}

void smooth_frame_member(int32_t m)
{
    double length = 0.0, i_offset = 0.0, j_offset = 0.0;
    member_length(m, &length);
    member_end_offsets(m, &i_offset, &j_offset);
    i_offset = std::max(i_offset, 0.0) * length_unit_factor;
    j_offset = std::max(j_offset, 0.0) * length_unit_factor;
    const double clear = length * length_unit_factor - (i_offset + j_offset);
    member_clear_length = clear;
    if (clear <= 1e-10)
        return;
    alloc_member_force_results(m);
    fill_frame_moments(m);
    const bm_term& bt = bm_terms[m];
    const int32_t spans = member_span_count(m);
    const std::vector<double> lengths = frame_span_lengths(m, spans);
    continuous_beam_view beam{};
    beam.span_count = spans;
    beam.i_facelist = bt.i_facelist;
    beam.j_facelist = bt.j_facelist;
    beam.span_lengths = lengths.data();
    beam.i_offset = i_offset;
    beam.j_offset = j_offset;
    beam.clear_length = clear;
    beam.stations = member_result_stations;
    beam.moment_max = bt.pmoment_zz_max;
    beam.moment_min = bt.pmoment_zz_min;
    beam.head = static_cast<cur_tenstl_term*>(env_conc_bm_tenstl_results[m].head);
    beam.uc = env_conc_bm_unity_results ? env_conc_bm_unity_results[m].uc : nullptr;
    smooth_beam_support_bars(beam, phi_factors[3]);
    free_member_force_results(m);
}

// ---------------------------------------------------------------------------------------------
// Floor program

bool floor_member_qualifies(const floor_design_member& m)
{
    if (m.material_type != material_type_concrete || m.kind == 1 || m.kind == 2)
        return false;
    const size_t spans = static_cast<size_t>(std::max(m.span_count, 0));
    return m.span_count > 1 && m.i_facelist.size() >= spans && m.j_facelist.size() >= spans;
}

// Span lengths of a floor member, point to point, inches.
std::vector<double> floor_span_lengths(int32_t floor, int32_t member, int32_t spans)
{
    std::vector<double> lengths(static_cast<size_t>(spans), 0.0);
    for (int32_t j = 0; j < spans; ++j) {
        int32_t a = -1, b = -1;
        floor_member_span_ends(floor, member, j, &a, &b);
        floor_point_distance_3d(floor, a, b, &lengths[static_cast<size_t>(j)]);
        lengths[static_cast<size_t>(j)] *= length_unit_factor;
    }
    return lengths;
}

void smooth_floor_member(int32_t floor, int32_t member)
{
    floor_design_member& m = *floor_member(floor, member);
    double clear = 0.0;
    floor_point_distance_3d(floor, m.end_points[0], m.end_points[1], &clear);
    clear *= length_unit_factor;
    member_clear_length = clear;
    if (clear <= 1e-10)
        return;
    const size_t rows = static_cast<size_t>(std::max(kz_LC_count, 0)) + 19;
    auto* factors =
        static_cast<double*>(std::calloc(rows * combination_factor_values, sizeof(double)));
    if (!factors)
        alloc_failure_exit("design combination factors");
    design_combination_factors(factors, m.material_type, m.design_rule);
    alloc_member_envelopes(floor, member, factors);
    const std::vector<double> lengths = floor_span_lengths(floor, member, m.span_count);
    continuous_beam_view beam{};
    beam.span_count = m.span_count;
    beam.i_facelist = m.i_facelist.data();
    beam.j_facelist = m.j_facelist.data();
    beam.span_lengths = lengths.data();
    beam.clear_length = clear;
    beam.stations = static_cast<int32_t>(std::min(m.pmoment_max.size(), m.pmoment_min.size()));
    beam.moment_max = m.pmoment_max.data();
    beam.moment_min = m.pmoment_min.data();
    beam.head = m.tenstl_head;
    beam.uc = m.uc;
    smooth_beam_support_bars(beam, phi_factors[3]);
    std::free(factors);
}

}  // namespace

int32_t nearest_station(double x)
{
    const int32_t whole = static_cast<int32_t>(x);
    return (x - whole > 0.5) ? whole + 1 : whole;
}

int32_t beam_span_station_range(double span_start, double span_end, double face_i, double face_j,
                                double dx, int32_t stations, int32_t* s1, int32_t* s2)
{
    if ((span_end - span_start) - (face_i + face_j) <= beam_min_clear_span || !(dx > 0.0))
        return 0;
    *s1 = std::max(nearest_station((span_start + face_i) / dx), 0);
    *s2 = std::min(nearest_station((span_end - face_j) / dx), stations - 1);
    return 1;
}

int32_t match_support_bars(cur_tenstl_term* head)
{
    return match_supports(head, INT32_MAX);
}

void recheck_beam_flexure_unity(const beam_span_geometry* spans, int32_t span_count, double dx,
                                int32_t stations, const cur_tenstl_term* head,
                                const double* moment_max, const double* moment_min, double phi_b,
                                uc_term* uc)
{
    if (!uc)
        return;
    reset_flexure_unity(uc);
    if (!spans || !moment_max || !moment_min || !(phi_b > 0.0))
        return;
    const cur_tenstl_term* t = head;
    for (int32_t j = 0; j < span_count && t; ++j, t = t->next) {
        int32_t s1 = 0, s2 = 0;
        const beam_span_geometry& g = spans[j];
        if (!beam_span_station_range(g.start, g.end, g.face_i, g.face_j, dx, stations, &s1, &s2))
            continue;
        recheck_span(*t, s1, s2, moment_max, moment_min, phi_b, uc);
    }
}

int32_t smooth_beam_support_bars(const continuous_beam_view& beam, double phi_b)
{
    const int32_t changed = match_supports(beam.head, beam.span_count - 1);
    if (!changed || !beam.uc || beam.stations <= 1 || !beam.moment_max || !beam.moment_min ||
        !beam.span_lengths || !beam.i_facelist || !beam.j_facelist)
        return changed;
    std::vector<beam_span_geometry> geometry;
    member_span_geometry(beam, geometry);
    recheck_beam_flexure_unity(geometry.data(), beam.span_count,
                               beam.clear_length / (beam.stations - 1), beam.stations, beam.head,
                               beam.moment_max, beam.moment_min, phi_b, beam.uc);
    return changed;
}

void smooth_conc_bending_steel(int32_t floor)
{
    if (selected_concrete_code() == 0)
        return;
    if (product_variant == floor_variant) {
        for (int32_t m = 0; m < floor_member_count(floor); ++m)
            if (floor_member_qualifies(*floor_member(floor, m)))
                smooth_floor_member(floor, m);
        return;
    }
    if (units_selection.consistent_units != 0 || env_conc_ready == 0 || !bm_data)
        return;
    for (int32_t m = 0; m < member_count; ++m)
        if (frame_member_qualifies(m))
            smooth_frame_member(m);
}
