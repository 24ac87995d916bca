// Writing the edits made to generated members in the 3D program back into the floor records.
#include <cmath>
#include <cstring>

#include "floor/column_stacks.h"
#include "floor/floor_plans.h"
#include "model/companion_floor_items.h"
#include "model/floor_polygon_lists.h"
#include "model/floor_tables.h"
#include "model/frame_tables.h"
#include "results/solution_flags.h"

int32_t floor_design_lists_changed = 0;

namespace {

constexpr double changed_by = 1e-6;

// The member's shape counts only when it names a section: "None" leaves the floor item's.
bool names_a_shape(const char* shape)
{
    char text[label_size];
    std::memcpy(text, shape, label_size);
    text[label_size - 1] = '\0';
    int32_t end = static_cast<int32_t>(std::strlen(text));
    while (end > 0 && text[end - 1] == ' ')
        text[--end] = '\0';
    const char* start = text;
    while (*start == ' ')
        ++start;
    return std::strcmp(start, "None") != 0;
}

void copy_text(char* field, const char* text)
{
    std::memcpy(field, text, label_size);
}

bool floor_in_use(const floor_plan* floor)
{
    return floor && floor->level >= 0;
}

// A floor beam edited in the 3D program as a member keeps its own 2 and 3 states apart from
// the member's 0 and 1: only the member's switch moves them.
int32_t beam_state_after(int32_t beam_state, int32_t member_state)
{
    if (beam_state == 2)
        return member_state == 1 ? 3 : 2;
    if (beam_state == 3)
        return member_state == 0 ? 2 : 3;
    return member_state;
}

void write_slab_polygons()
{
    const floor_polygon_set& set = floor_polygon_sets[0];
    for (int32_t r = 0; r < set.slab_count; ++r) {
        const floor_slab_polygon_row& row = set.slab_rows[r];
        for (int32_t f = 0; f < floor_count; ++f) {
            floor_plan* floor = floor_plan_table[f];
            if (!floor_in_use(floor))
                continue;
            for (int32_t s = 0; s < floor->slab_count && s < floor_slab_capacity; ++s) {
                floor_slab_edge& slab = floor->slabs[s];
                if (slab.exchange_id != row.slab_id)
                    continue;
                for (int32_t k = 0; k < 4; ++k)
                    slab.diaphragm_offsets[k] = row.eccentricities[k];
                slab.ints_after_offsets[0] = row.inactive;
            }
        }
    }
}

void write_member_to_beam(const member_record& m, const aisc_parms_record& d, floor_beam& beam)
{
    if (names_a_shape(m.shape))
        copy_text(beam.shape, m.shape);
    if (std::strncmp(beam.design_list, m.design_list, label_size) != 0)
        floor_design_lists_changed = 1;
    copy_text(beam.design_list, m.design_list);
    beam.design_mode = beam_state_after(beam.design_mode, m.int_after_fourth_text);
    beam.end_releases = m.end_releases;
    std::memcpy(beam.source_tag, m.source_tag, sizeof beam.source_tag);
    beam.indexes[0] = m.start_connection;
    beam.indexes[1] = m.end_connection;
    if (beam.offset_flags[0] != 0)
        beam.offsets[0] = m.i_offset;
    if (beam.offset_flags[1] != 0)
        beam.offsets[1] = m.j_offset;
    for (int32_t k = 0; k < 5; ++k) {
        if (std::fabs(beam.design_values[k] - d.values_before_k[k]) >= changed_by)
            floor_solution_state = 2;
        beam.design_values[k] = d.values_before_k[k];
    }
    beam.design_values[5] = d.values_before_k[5];
    beam.design_values[6] = d.k_yy;
    beam.factors[0] = d.k_zz;
    beam.factors[1] = d.values_after_k[0];
    beam.switches[0] = d.int_before_sway;
    copy_text(beam.flexural_layout, d.layout_texts[0]);
    copy_text(beam.shear_layout, d.layout_texts[1]);
    if (beam.material_type == material_wood)
        beam.factors[2] = d.value_after_sway;
}

void write_member_to_column(const member_record& m, const aisc_parms_record& d, floor_column& column,
                            bool first)
{
    if (names_a_shape(m.shape))
        copy_text(column.shape, m.shape);
    if (first && std::strncmp(column.section, m.design_list, label_size) != 0)
        floor_design_lists_changed = 1;
    copy_text(column.section, m.design_list);
    for (int32_t k = 0; k < 5; ++k) {
        const double was = column.design_values[k];
        const double now = d.values_before_k[k];
        if (std::fabs(was - now) >= changed_by && !(was < 0.0 && now < 0.0))
            floor_solution_state = 2;
        column.design_values[k] = now;
    }
    column.design_values[5] = d.values_before_k[5];
    column.design_values[6] = d.k_yy;
    column.design_values[7] = d.k_zz;
    column.design_values[8] = d.values_after_k[0];
    column.factors[0] = d.values_after_k[1];
    column.factors[1] = d.values_after_k[2];
    copy_text(column.flexural_layout, d.layout_texts[0]);
    copy_text(column.shear_layout, d.layout_texts[1]);
}

const column_stack* stack_holding(int32_t floor, int32_t column)
{
    for (const column_stack& stack : column_stacks)
        for (const column_segment& segment : stack.segments)
            if (segment.floor == floor && segment.column == column)
                return &stack;
    return nullptr;
}

floor_column* column_at(int32_t floor, int32_t column)
{
    if (floor < 0 || floor >= floor_count || !floor_plan_table[floor])
        return nullptr;
    floor_plan* plan = floor_plan_table[floor];
    if (column < 0 || column >= plan->column_count)
        return nullptr;
    return &plan->columns[column];
}

// The member came from the first column that carries its link; the whole physical column above
// and below it takes the member's data, top segment first.
void write_member_to_column_stack(const member_record& m, const aisc_parms_record& d, int32_t floor,
                                  int32_t column)
{
    const column_stack* stack = stack_holding(floor, column);
    if (!stack) {
        write_member_to_column(m, d, floor_plan_table[floor]->columns[column], true);
        return;
    }
    bool first = true;
    for (auto segment = stack->segments.rbegin(); segment != stack->segments.rend(); ++segment) {
        floor_column* target = column_at(segment->floor, segment->column);
        if (!target)
            continue;
        write_member_to_column(m, d, *target, first);
        first = false;
    }
}

void write_member(int32_t row)
{
    const member_record& m = bm_data[row];
    const aisc_parms_record& d = aisc_parms[row];
    bool column_done = false;
    for (int32_t f = 0; f < floor_count; ++f) {
        floor_plan* floor = floor_plan_table[f];
        if (!floor_in_use(floor))
            continue;
        for (int32_t b = 0; b < floor->beam_count && b < floor_beam_capacity; ++b)
            if (floor->beams[b].link_3d == m.companion_link)
                write_member_to_beam(m, d, floor->beams[b]);
        for (int32_t c = 0; !column_done && c < floor->column_count && c < floor_column_capacity; ++c)
            if (floor->columns[c].link_3d == m.companion_link) {
                write_member_to_column_stack(m, d, f, c);
                column_done = true;
            }
    }
}

}  // namespace

void update_floor_model_from_members()
{
    write_slab_polygons();
    for (int32_t m = 0; bm_data && aisc_parms && m < member_count; ++m)
        if (bm_data[m].companion_link != 0)
            write_member(m);
}
