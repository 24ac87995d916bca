#include "design/stirrup_regions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/frame_station_results.h"
#include "core/product_variant.h"
#include "design/bar_size_table.h"
#include "design/beam_bar_lists.h"
#include "design/beam_spans.h"
#include "design/conc_design_records.h"
#include "design/conc_member_geometry.h"
#include "floor/current_floor.h"
#include "floor/floor_design_members.h"
#include "model/design_rules.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/member_span_fields.h"
#include "settings/global_params.h"
#include "settings/rebar_layouts.h"
#include "units/unit_factors.h"
#include "model/member_geometry.h"
#include "walls/rounding_helpers.h"

int32_t& shear_region_count = global_params.shear_region_count;
double& shear_spacing_increment = global_params.region_spacing_increment;

namespace {

constexpr int32_t column_member_type = 2;
constexpr double no_steel = 10000.0;  // stands for "no bar" among the face areas

// ---------------------------------------------------------------------------------------------
// Member records by program

bool is_fnd_program() { return product_variant == 3; }
bool is_frame_program() { return product_variant == 1 || product_variant == 2; }
bool is_floor_program() { return product_variant == 0; }

// The floor program designs the members of the current floor; null outside them.
const floor_design_member* floor_row(int32_t member)
{
    return is_floor_program() ? floor_member(current_floor, member) : nullptr;
}

bool valid_member(int32_t member)
{
    if (is_floor_program())
        return floor_row(member) != nullptr;
    if (is_fnd_program())
        return member >= 0 && member < fnd_beam_count;
    if (is_frame_program())
        return bm_data != nullptr && member >= 0 && member < member_count;
    return false;
}

const design_rule_record& member_rule(int32_t member)
{
    int32_t rule = -1, material_type = 0;
    if (const floor_design_member* f = floor_row(member)) {
        rule = f->design_rule;
        material_type = f->material_type;
    } else if (is_fnd_program() && valid_member(member)) {
        rule = fnd_beams[member].design_rule;
        material_type = fnd_beams[member].material_type;
    } else if (is_frame_program() && valid_member(member)) {
        rule = bm_data[member].design_rule;
        material_type = bm_data[member].material_type;
    }
    if (rule >= 0 && rule < design_rule_capacity)
        return redesign_data[rule];
    return default_rules[material_type >= 0 && material_type < default_rule_count ? material_type : 0];
}

cur_tenstl_term* tension_chain(int32_t member)
{
    if (!valid_member(member))
        return nullptr;
    if (const floor_design_member* f = floor_row(member))
        return f->tenstl_head;
    if (is_fnd_program()) {
        if (fnd_bm_terms == nullptr || fnd_bm_terms[member].tenstl == nullptr)
            return nullptr;
        return static_cast<cur_tenstl_term*>(fnd_bm_terms[member].tenstl->head);
    }
    if (env_conc_bm_tenstl_results == nullptr || member >= env_conc_table_rows)
        return nullptr;
    return static_cast<cur_tenstl_term*>(env_conc_bm_tenstl_results[member].head);
}

// The station moment arrays and the stations they hold; either may be null.
void station_moments(int32_t member, const double** max_moment, const double** min_moment, int32_t* stations)
{
    *max_moment = *min_moment = nullptr;
    *stations = member_result_stations + 2;
    if (!valid_member(member))
        return;
    if (const floor_design_member* f = floor_row(member)) {
        // The floor envelopes are sized by their own maker: read no further than both reach.
        *stations = static_cast<int32_t>(std::min(f->pmoment_max.size(), f->pmoment_min.size()));
        if (*stations > 0) {
            *max_moment = f->pmoment_max.data();
            *min_moment = f->pmoment_min.data();
        }
    } else if (is_fnd_program() && fnd_bm_terms != nullptr) {
        *max_moment = fnd_bm_terms[member].pmoment_zz_max;
        *min_moment = fnd_bm_terms[member].pmoment_zz_min;
    } else if (is_frame_program() && bm_terms != nullptr) {
        *max_moment = bm_terms[member].pmoment_zz_max;
        *min_moment = bm_terms[member].pmoment_zz_min;
    }
}

// Face distances of a floor or frame span in section units (0 when the lists are missing).
void span_faces(int32_t member, int32_t span, double* a, double* b)
{
    *a = *b = 0.0;
    if (const floor_design_member* f = floor_row(member)) {
        if (span >= 0 && span < static_cast<int32_t>(f->i_facelist.size()))
            *a = f->i_facelist[span];
        if (span >= 0 && span < static_cast<int32_t>(f->j_facelist.size()))
            *b = f->j_facelist[span];
        return;
    }
    if (!is_frame_program() || !valid_member(member) || bm_terms == nullptr || span < 0 ||
        span >= member_span_count(member))
        return;
    const bm_term& t = bm_terms[member];
    if (t.i_facelist != nullptr)
        *a = t.i_facelist[span];
    if (t.j_facelist != nullptr)
        *b = t.j_facelist[span];
}

int32_t span_flag(const int32_t* list, int32_t member, int32_t span)
{
    if (list == nullptr || span < 0 || span >= member_span_count(member))
        return 0;
    return list[span];
}

double bar_diameter(int32_t index)
{
    if (index < 0 || index >= rebar_data_count)
        return 0.0;
    return rebar_data[index].diameter;
}

// nearest(x / dx): the integer part, plus one when the remainder exceeds half a station.
int32_t nearest_below(double x, double dx)
{
    const int32_t q = static_cast<int32_t>(x / dx);
    return x - q * dx > dx / 2.0 ? q + 1 : q;
}

double joint_height(int32_t joint)
{
    const joint_record& j = joint_data[joint - 1];
    switch (global_params.vertical_axis) {
    case 1: return j.x;
    case 2: return j.y;
    default: return j.z;
    }
}

// A joint hangs when columns meet it and none of them continues below it.
bool joint_hangs(int32_t joint)
{
    if (joint < 1 || joint > joint_count || joint_data == nullptr || bm_data == nullptr || aisc_parms == nullptr)
        return false;
    int32_t columns = 0;
    for (int32_t m = 0; m < member_count; ++m) {
        const member_record& r = bm_data[m];
        if (aisc_parms[m].int_first != column_member_type || (r.i_joint != joint && r.j_joint != joint))
            continue;
        if (r.i_joint < 1 || r.i_joint > joint_count || r.j_joint < 1 || r.j_joint > joint_count)
            continue;
        ++columns;
        const double hi = joint_height(r.i_joint), hj = joint_height(r.j_joint);
        if ((r.i_joint == joint && hi > hj) || (r.j_joint == joint && hi < hj))
            return false;
    }
    return columns > 0;
}

int32_t member_type_of(int32_t member)
{
    if (!is_frame_program() || aisc_parms == nullptr || !valid_member(member))
        return 1;
    return aisc_parms[member].int_first;
}

// ---------------------------------------------------------------------------------------------
// Tension steel of a face

// The group of a face holding location l; areas in I-end, midspan, J-end order.
double face_area_at(const double area[3], double x1, double x2, double l)
{
    if ((x2 - x1) * (x2 - x1) >= 1e-8) {
        const double lo = std::min(x1, x2), hi = std::max(x1, x2);
        return l < lo ? area[0] : (l <= hi ? area[1] : area[2]);
    }
    static const int32_t after[3] = {2, 1, 0};
    static const int32_t before[3] = {0, 1, 2};
    const int32_t* order = l > x1 ? after : before;
    for (int32_t i = 0; i < 3; ++i)
        if (area[order[i]] > 0.0)
            return area[order[i]];
    return 0.0;
}

// Where the bending design's range of the span starts, in member length units: the face
// station of the span on the member's grid.
double bending_range_start(int32_t member, int32_t span, const cur_tenstl_term& term, double dx)
{
    if (!(dx > 0.0))
        return 0.0;
    double a = 0.0, b = 0.0;
    span_faces(member, span, &a, &b);
    // The bending design takes no start face on a first span that begins at an end offset.
    if (span == 0 && is_frame_program()) {
        double i_offset = 0.0, j_offset = 0.0;
        member_end_offsets(member, &i_offset, &j_offset);
        if (i_offset > 0.0)
            a = 0.0;
    }
    const double start = term.span_start > 0.0 ? term.span_start * length_unit_factor : 0.0;
    return nearest_station((start + a * section_dimension_factor) / dx) * dx / length_unit_factor;
}

// ---------------------------------------------------------------------------------------------
// Spacing lists

struct run_list {
    int32_t count = 0;
    std::vector<int32_t> first, last, value;
};

run_list runs_of(const int32_t* spacing, int32_t first, int32_t last)
{
    run_list r;
    const size_t size = static_cast<size_t>(std::max(last - first + 1, 1));
    r.first.resize(size);
    r.last.resize(size);
    r.value.resize(size);
    spacing_runs(spacing, first, last, &r.count, r.first.data(), r.last.data(), r.value.data());
    return r;
}

void set_range(int32_t* spacing, int32_t from, int32_t to, int32_t value)
{
    for (int32_t j = from; j <= to; ++j)
        spacing[j] = value;
}

// The stations between the first and the last run of the smallest spacing take it, and that
// block then reaches the nearer end of lo .. hi.
void extend_smallest_block(int32_t* spacing, int32_t lo, int32_t hi)
{
    const run_list r = runs_of(spacing, lo, hi);
    if (r.count <= 2)
        return;
    const int32_t m = *std::min_element(r.value.begin(), r.value.begin() + r.count);
    int32_t first_m = -1, last_m = -1;
    for (int32_t k = 0; k < r.count; ++k)
        if (r.value[k] == m) {
            if (first_m < 0)
                first_m = k;
            last_m = k;
        }
    set_range(spacing, r.last[first_m], r.first[last_m], m);
    if (r.first[first_m] - lo < hi - r.last[last_m])
        set_range(spacing, lo, r.first[first_m], m);
    else
        set_range(spacing, r.last[last_m], hi, m);
}

// Merges runs of lo .. hi until at most `limit` remain (or no merge is possible).
void merge_runs_down_to(int32_t* spacing, int32_t lo, int32_t hi, int32_t limit)
{
    for (;;) {
        const run_list r = runs_of(spacing, lo, hi);
        if (r.count <= limit)
            return;
        merge_shortest_run(spacing, 0, r.count - 1, r.first.data(), r.last.data(), r.value.data());
        if (runs_of(spacing, lo, hi).count >= r.count)
            return;
    }
}

void limit_end_part(int32_t* spacing, int32_t lo, int32_t hi)
{
    if (lo > hi)
        return;
    extend_smallest_block(spacing, lo, hi);
    merge_runs_down_to(spacing, lo, hi, 2);
}

// Setting 2 with a run without stirrups inside: each end part takes its own tightest spacing.
void one_region_per_end(int32_t* spacing, int32_t first, int32_t last)
{
    if (spacing[first] != 0) {
        int32_t z = first;
        while (z <= last && spacing[z] != 0)
            ++z;
        set_range(spacing, first, z - 1, *std::min_element(spacing + first, spacing + z));
    }
    if (spacing[last] != 0) {
        int32_t z = last;
        while (z >= first && spacing[z] != 0)
            --z;
        set_range(spacing, z + 1, last, *std::min_element(spacing + z + 1, spacing + last + 1));
    }
}

// Setting 4 with a run without stirrups inside: at most two regions on either side of it.
void two_regions_per_end(int32_t* spacing, int32_t first, int32_t last)
{
    int32_t zs = first;
    while (zs <= last && spacing[zs] != 0)
        ++zs;
    int32_t ze = last;
    while (ze >= first && spacing[ze] != 0)
        --ze;
    if (zs > last)
        return;
    limit_end_part(spacing, first, zs - 1);
    limit_end_part(spacing, ze + 1, last);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Stations

void design_station_range(int32_t member, int32_t span, double clear_length, double d, double span_length,
                          double span_end, int32_t /*floor_member*/, int32_t* s0, int32_t* s1,
                          double* start_distance, double* end_distance)
{
    const int32_t n = member_result_stations;
    *s0 = 0;
    *s1 = n - 1;
    *start_distance = *end_distance = 0.0;
    if (n < 2 || !(clear_length > 0.0))
        return;
    const double dx = clear_length / (n - 1);
    const double p = span_end - span_length;
    double a = 0.0, b = 0.0;
    span_faces(member, span, &a, &b);
    a *= section_dimension_factor;
    b *= section_dimension_factor;
    double start = a, end = b;
    if (is_fnd_program()) {
        start += d;
        end += d;
    } else if (is_frame_program() && member_type_of(member) != column_member_type) {
        int32_t ji = 0, jj = 0;
        span_joints(member, span, &ji, &jj);
        const bm_term* t = bm_terms != nullptr && valid_member(member) ? &bm_terms[member] : nullptr;
        if (span_flag(t ? t->i_ypntloads : nullptr, member, span) != 1 && !joint_hangs(ji))
            start += d;
        if (span_flag(t ? t->j_ypntloads : nullptr, member, span) != 1 && !joint_hangs(jj))
            end += d;
    }
    *s0 = nearest_below(p + start, dx);
    *s1 = std::min(nearest_below(span_end - end, dx), n - 1);
    *start_distance = start;
    *end_distance = end;
}

double shear_effective_depth(int32_t member, double h, int32_t span, int32_t station, int32_t /*table*/)
{
    const design_rule_record& rule = member_rule(member);
    const double d_stirrup = bar_diameter(rule.shear_bar);
    const cur_tenstl_term* term = tension_chain(member);
    if (term == nullptr)
        return std::max(0.0, h - (bar_diameter(rule.max_flexural_bar) / 2.0 + d_stirrup + beam_bottom_cover));
    while (term->span < span + 1 && term->next != nullptr)
        term = term->next;

    const double* mmax = nullptr;
    const double* mmin = nullptr;
    int32_t held = 0;
    station_moments(member, &mmax, &mmin, &held);
    const int32_t n = member_result_stations;
    const bool in_range = station >= 0 && station < held;
    const bool top = in_range && mmax != nullptr && mmin != nullptr && mmax[station] > 0.0 &&
                     std::fabs(mmax[station]) > std::fabs(mmin[station]);

    // Bar groups of the face in I-end, midspan, J-end order (rows of term->bars).
    const int32_t groups[3] = {top ? 0 : 1, top ? 2 : 3, top ? 4 : 5};
    const int32_t place = station <= n / 3 ? 0 : (station < 2 * n / 3 ? 1 : 2);
    int32_t bar = term->bars[groups[place]][1];
    if (bar < 0) {
        static const int32_t left_first[3] = {0, 1, 2};
        static const int32_t right_first[3] = {2, 1, 0};
        const int32_t* order = station <= n / 2 ? left_first : right_first;
        for (int32_t i = 0; i < 3 && bar < 0; ++i)
            bar = term->bars[groups[order[i]]][1];
        if (bar < 0)
            bar = rule.max_flexural_bar;
    }
    const double cover = top ? beam_top_cover : beam_bottom_cover;
    return std::max(0.0, h - (bar_diameter(bar) / 2.0 + d_stirrup + cover));
}

double tension_steel_at_station(int32_t member, double dx, int32_t span, int32_t station, int32_t /*table*/)
{
    const cur_tenstl_term* term = tension_chain(member);
    for (int32_t k = 0; k < span && term != nullptr; ++k)
        term = term->next;
    if (term == nullptr)
        return 0.0;
    const double factor2 = section_dimension_factor * section_dimension_factor;

    if (station < 0) {
        double smallest = no_steel;
        for (const tenstl_region_block& block : term->blocks)
            if (block.area_provided > 0.0)
                smallest = std::min(smallest, block.area_provided);
        return smallest * factor2;
    }

    const double l = station * dx / length_unit_factor - bending_range_start(member, span, *term, dx);
    const double top[3] = {term->blocks[region_top_left].area_provided, term->blocks[region_top_middle].area_provided,
                           term->blocks[region_top_right].area_provided};
    const double bottom[3] = {term->blocks[region_bot_left].area_provided,
                              term->blocks[region_bot_middle].area_provided,
                              term->blocks[region_bot_right].area_provided};
    double a_top = face_area_at(top, term->top_left_end, term->top_right_start, l);
    double a_bot = face_area_at(bottom, term->bot_left_end, term->bot_right_start, l);
    if (!(a_top > 0.0) && !(a_bot > 0.0))
        return 0.0;
    if (!(a_top > 0.0 && a_top < no_steel))
        a_top = no_steel;
    if (!(a_bot > 0.0 && a_bot < no_steel))
        a_bot = no_steel;
    return std::min(a_top, a_bot) * factor2;
}

// ---------------------------------------------------------------------------------------------
// Spacing lists

void spacing_runs(const int32_t* spacing, int32_t first, int32_t last, int32_t* count, int32_t* run_first,
                  int32_t* run_last, int32_t* run_value)
{
    *count = 1;
    run_first[0] = run_last[0] = first;
    run_value[0] = spacing[first];
    for (int32_t j = first + 1; j <= last; ++j) {
        if (spacing[j] == run_value[*count - 1]) {
            run_last[*count - 1] = j;
            continue;
        }
        run_first[*count] = run_last[*count] = j;
        run_value[*count] = spacing[j];
        ++*count;
    }
}

void merge_shortest_run(int32_t* spacing, int32_t a, int32_t b, const int32_t* run_first, const int32_t* run_last,
                        const int32_t* run_value)
{
    int32_t best_length = 1000, best_target = -1, best_source = -1;
    for (int32_t i = a; i <= b; ++i) {
        // A source without stirrups never spreads over a run that has them.
        if (run_value[i] == 0)
            continue;
        const int32_t neighbours[2] = {i > a ? i - 1 : -1, i < b ? i + 1 : -1};
        for (int32_t c : neighbours) {
            if (c < 0 || run_value[c] == 0 || run_value[c] < run_value[i])
                continue;
            const int32_t length = run_last[c] - run_first[c] + 1;
            const bool better =
                length < best_length ||
                (length == best_length && best_target >= 0 &&
                 (run_value[c] < run_value[best_target] ||
                  (run_value[c] == run_value[best_target] && run_value[i] > run_value[best_source])));
            if (better) {
                best_length = length;
                best_target = c;
                best_source = i;
            }
        }
    }
    if (best_target >= 0)
        set_range(spacing, run_first[best_target], run_last[best_target], run_value[best_source]);
}

int32_t fill_stirrup_gaps(int32_t* spacing, int32_t first, int32_t last)
{
    if (first > last)
        return 0;
    for (;;) {
        const run_list r = runs_of(spacing, first, last);
        int32_t zero_runs = 0, shortest = -1;
        for (int32_t k = 0; k < r.count; ++k) {
            if (r.value[k] != 0)
                continue;
            ++zero_runs;
            if (shortest < 0 || r.last[k] - r.first[k] < r.last[shortest] - r.first[shortest])
                shortest = k;
        }
        if (zero_runs == 0)
            return 0;
        const int32_t zs = r.first[shortest], ze = r.last[shortest];
        if (zero_runs == 1 && ze > zs)
            return 1;
        int32_t value = 0;
        if (ze == last) {
            if (zs == first)
                return 0;  // a one-station range without stirrups: nothing to take a spacing from
            value = spacing[zs - 1];
        } else {
            value = spacing[ze + 1];
            if (zs != first)
                value = std::max(value, spacing[zs - 1]);
        }
        set_range(spacing, zs, ze, value);
    }
}

void round_spacings(int32_t* spacing, double smallest_required, int32_t first, int32_t last)
{
    const int32_t w0 = static_cast<int32_t>(smallest_required);
    const double increment = product_region_spacing_increment();
    const int32_t c = std::max(1, static_cast<int32_t>(round_to_ten_thousandth(increment)));
    for (int32_t j = first; j <= last; ++j)
        if (spacing[j] > 0)
            spacing[j] = w0 + c * ((spacing[j] - w0) / c);
}

int32_t shear_regions(int32_t* spacing, int32_t* flag, double /*dx*/, int32_t first, int32_t last)
{
    if (first > last)
        return 0;
    if (*flag == 0) {
        if (product_shear_region_count() == 2) {
            extend_smallest_block(spacing, first, last);
            merge_runs_down_to(spacing, first, last, 2);
        } else {
            merge_runs_down_to(spacing, first, last, 4);
        }
    } else if (product_shear_region_count() == 2) {
        one_region_per_end(spacing, first, last);
    } else {
        two_regions_per_end(spacing, first, last);
    }
    *flag = fill_stirrup_gaps(spacing, first, last);
    return runs_of(spacing, first, last).count == 1 ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// User shear layouts

void shear_layout_bars(const shear_layout* layout, double x, double member_len, double* bar_area, double* spacing,
                       int32_t* bar_index, int32_t* count)
{
    *count = 0;
    if (layout == nullptr)
        return;
    x = round_to_step(x, 1e-14);
    const shear_region* best = nullptr;
    int32_t row = layout->first_region;
    const int32_t rows = static_cast<int32_t>(db_shear_regions.size());
    for (int32_t k = 0; k < layout->region_count && row >= 0 && row < rows; ++k) {
        const shear_region& r = db_shear_regions[row];
        row = r.next;
        const double start = r.start < 0.0 ? -r.start / 100.0 * member_len : r.start * length_unit_factor;
        double end = r.end < 0.0 ? -r.end / 100.0 * member_len : r.end * length_unit_factor;
        if (std::fabs(end - member_len) <= 1e-8)
            end = member_len;
        if (x < start || x > end)
            continue;
        ++*count;
        if (best == nullptr || r.spacing > best->spacing)
            best = &r;
    }
    *bar_area = *spacing = 0.0;
    *bar_index = 0;
    if (best == nullptr)
        return;
    *bar_index = best->bar_size;
    *bar_area = best->bar_size >= 0 && best->bar_size < dynamic_rebar_data_count
                    ? dynamic_rebar_data[best->bar_size].area
                    : 0.0;
    *spacing = best->spacing * section_dimension_factor;
}

int32_t shear_region_of_station(const int32_t* b, int32_t j)
{
    int32_t r = -1;
    if (b[0] >= 0 && b[1] >= 0 && j >= b[0] && j <= b[1])
        r = 0;
    if (product_shear_region_count() == 4) {
        if (b[1] >= 0 && b[2] >= 0 && j > b[1] && j <= b[2])
            r = 1;
        if (b[3] >= 0 && b[4] >= 0 && j >= b[3] && j < b[4])
            r = 2;
    }
    if (b[4] >= 0 && b[5] >= 0 && j >= b[4] && j <= b[5])
        r = 3;
    return r;
}
