#include "floor/floor_design_members.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "analysis/solution_progress.h"
#include "analysis/frame_station_results.h"
#include "core/alloc_failure.h"
#include "design/bar_development_length.h"
#include "design/beam_spans.h"
#include "design/conc_design_records.h"
#include "model/floor_tables.h"

std::vector<floor_design_member> floor_design_members[floor_table_capacity];

namespace {

constexpr int32_t result_slots = 22;  // load categories of a floor combination row
constexpr int32_t category_numbers = 14;

// Result slots of each floor category number 1..14 (bit k-1 for slot k).
constexpr uint32_t category_slot_masks[category_numbers] = {
    39, 8, 4, 99, 384, 1536, 6144, 8192, 16384, 32768, 65536, 131072, 262144, 524288};

const floor_plan* floor_of(int32_t floor)
{
    if (floor < 0 || floor >= floor_table_capacity || floor >= floor_count)
        return nullptr;
    return floor_plan_table[floor];
}

// Entries 1..22 of a combination row: the factor of each result slot, summed over the
// combination's category entries whose set holds the slot.
void combination_slot_factors(const kz_load_combination_record& c, double* row)
{
    for (int32_t e = 0; e < 8; ++e) {
        const int32_t number = c.ints[e];
        if (number < 1 || number > category_numbers)
            continue;
        for (int32_t slot = 0; slot < result_slots; ++slot)
            if (category_slot_masks[number - 1] & (1u << slot))
                row[1 + slot] += c.entry_factors[e];
    }
}

// A fresh envelope of `n` zeros; a failed allocation ends the program with the array's name.
void zero_envelope(std::vector<double>& values, size_t n, const char* name)
{
    try {
        values.assign(n, 0.0);
    } catch (const std::bad_alloc&) {
        alloc_failure_exit(name);
    }
}

// Raises `high` and lowers `low` to the combination's station values.
void envelope_combination(const std::vector<double>& values, std::vector<double>& high,
                          std::vector<double>& low)
{
    const size_t n = std::min(values.size(), high.size());
    for (size_t s = 0; s < n; ++s) {
        high[s] = std::max(high[s], values[s]);
        low[s] = std::min(low[s], values[s]);
    }
}

}  // namespace

floor_design_member* floor_member(int32_t floor, int32_t member)
{
    if (floor < 0 || floor >= floor_table_capacity || member < 0 ||
        member >= static_cast<int32_t>(floor_design_members[floor].size()))
        return nullptr;
    return &floor_design_members[floor][member];
}

int32_t floor_member_count(int32_t floor)
{
    if (floor < 0 || floor >= floor_table_capacity)
        return 0;
    return static_cast<int32_t>(floor_design_members[floor].size());
}

void build_floor_design_members(int32_t floor)
{
    if (floor < 0 || floor >= floor_table_capacity)
        return;
    free_floor_design_members(floor);
    const floor_plan* plan = floor_of(floor);
    if (!plan)
        return;
    const int32_t beams = std::clamp(plan->beam_count, 0, floor_beam_capacity);
    std::vector<floor_design_member>& members = floor_design_members[floor];
    members.resize(static_cast<size_t>(beams));
    for (int32_t b = 0; b < beams; ++b) {
        const floor_beam& beam = plan->beams[b];
        floor_design_member& m = members[static_cast<size_t>(b)];
        m.material_type = beam.material_type;
        m.material_index = beam.material_index;
        m.end_points[0] = beam.i_point;
        m.end_points[1] = beam.j_point;
        m.span_count = 1;
        m.span_points = {beam.i_point, beam.j_point};
        m.i_facelist.assign(1, 0.0);
        m.j_facelist.assign(1, 0.0);
    }
}

void free_floor_design_members(int32_t floor)
{
    if (floor < 0 || floor >= floor_table_capacity)
        return;
    for (floor_design_member& m : floor_design_members[floor]) {
        free_conc_result_list_a(m.tenstl_head);
        m.tenstl_head = nullptr;
        std::free(m.uc);
        m.uc = nullptr;
    }
    std::vector<floor_design_member>().swap(floor_design_members[floor]);
}

void floor_member_span_ends(int32_t floor, int32_t member, int32_t span, int32_t* start_point,
                            int32_t* end_point)
{
    *start_point = *end_point = -1;
    const floor_design_member* m = floor_member(floor, member);
    if (!m || span < 0 || span >= m->span_count)
        return;
    if (m->span_count == 1) {
        *start_point = m->end_points[0];
        *end_point = m->end_points[1];
        return;
    }
    if (static_cast<size_t>(span) + 1 >= m->span_points.size())
        return;
    *start_point = m->span_points[static_cast<size_t>(span)];
    *end_point = m->span_points[static_cast<size_t>(span) + 1];
}

int32_t design_combination_factors(double* rows, int32_t /*material_type*/, int32_t /*design_rule*/)
{
    // Every combination applies until the floor solution's own rules exist.
    const int32_t count = std::max(kz_LC_data ? kz_LC_count : 0, 0);
    for (int32_t c = 0; c < count; ++c) {
        double* row = rows + static_cast<size_t>(c) * combination_factor_values;
        std::fill(row, row + combination_factor_values, 0.0);
        row[0] = c;
        combination_slot_factors(kz_LC_data[c], row);
    }
    double* end = rows + static_cast<size_t>(count) * combination_factor_values;
    std::fill(end, end + combination_factor_values, 0.0);
    end[0] = -1.0;
    return count;
}

void alloc_member_envelopes(int32_t floor, int32_t member, const double* combination_rows)
{
    floor_design_member* m = floor_member(floor, member);
    if (!m)
        return;
    const size_t n = static_cast<size_t>(std::max(member_result_stations, 0));
    zero_envelope(m->pshear_max, n, "pshear_max");
    zero_envelope(m->pshear_min, n, "pshear_min");
    zero_envelope(m->pmoment_max, n, "pmoment_max");
    zero_envelope(m->pmoment_min, n, "pmoment_min");
    if (!combination_rows)
        return;
    // The caller's list has room for kz_LC_count + 19 rows; no walk goes past it.
    const int32_t room = std::max(kz_LC_count, 0) + 19;
    const double* row = combination_rows;
    for (int32_t k = 0; k < room && row[0] >= 0.0; ++k, row += combination_factor_values) {
        const size_t c = static_cast<size_t>(row[0]);
        if (c < m->station_shear.size())
            envelope_combination(m->station_shear[c], m->pshear_max, m->pshear_min);
        if (c < m->station_moment.size())
            envelope_combination(m->station_moment[c], m->pmoment_max, m->pmoment_min);
    }
}

void kzdesgn(int32_t floor)
{
    show_solution_step("Smooth Concrete Bending Steel...");
    step_solution_progress();
    smooth_conc_bending_steel(floor);
    show_solution_step("Calculate Concrete Development Lengths...");
    step_solution_progress();
    conc_beam_detailing(floor);
}
