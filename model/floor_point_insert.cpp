#include "model/floor_point_insert.h"

#include <cstdio>
#include <cstring>

#include "core/text_fields.h"
#include "floor/floor_plans.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/view_notices.h"
#include "model/wall_tables.h"
#include "walls/wall_floor_joints.h"

namespace {

floor_plan* floor_at(int32_t floor)
{
    if (floor < 0 || floor >= floor_count)
        return nullptr;
    return floor_plan_table[floor];
}

bool label_in_use(const floor_plan& plan, const char* label)
{
    for (int32_t i = 0; i < plan.point_count; ++i)
        if (labels_equal(plan.points[i].label, label))
            return true;
    return false;
}

// The prefix is cut so that prefix and number always fit the label, which keeps the labels of
// different numbers apart.
void unique_point_label(const floor_plan& plan, const char* prefix, char* field)
{
    char label[label_size + 16];
    for (int32_t n = plan.point_count + 1;; ++n) {
        const int digits = std::snprintf(nullptr, 0, "%d", n);
        std::snprintf(label, sizeof label, "%.*s%d", label_size - 1 - digits, prefix ? prefix : "", n);
        if (!label_in_use(plan, label))
            break;
    }
    set_padded_text(field, label, label_size - 1);
}

void renumber(int32_t& number, int32_t first_moved)
{
    if (number >= first_moved)
        ++number;
}

template <int N>
void renumber_edges(int32_t (&first)[N], int32_t (&second)[N], int32_t vertex_count, int32_t first_moved)
{
    for (int32_t k = 0; k < vertex_count && k < N; ++k) {
        renumber(first[k], first_moved);
        renumber(second[k], first_moved);
    }
}

// A free pool entry (next -1) holds no point.
void renumber_pool(floor_point_link* pool, int32_t first_moved)
{
    for (int32_t k = 0; k < floor_point_capacity; ++k)
        if (pool[k].link != -1)
            renumber(pool[k].value, first_moved);
}

void renumber_wall_panels(int32_t floor, int32_t first_moved)
{
    for (int32_t panel = 0; panel < wall_panel_count; ++panel) {
        int32_t bottom = -1, top = -1;
        if (!wall_panel_floor_joints(panel, floor, &bottom, &top))
            continue;
        renumber(bottom, first_moved);
        renumber(top, first_moved);
        set_wall_panel_floor_joints(panel, floor, bottom, top);
    }
}

// Every point number of the floor from `first_moved` on goes up by one.
void renumber_point_references(floor_plan& plan, int32_t floor, int32_t first_moved)
{
    for (int32_t i = 0; i < plan.beam_count; ++i) {
        floor_beam& beam = plan.beams[i];
        renumber(beam.i_point, first_moved);
        renumber(beam.j_point, first_moved);
        renumber(beam.cantilever_points[0], first_moved);
        renumber(beam.cantilever_points[1], first_moved);
    }
    for (int32_t i = 0; i < plan.column_count; ++i) {
        renumber(plan.columns[i].point, first_moved);
        renumber(plan.columns[i].orientation_point, first_moved);
    }
    renumber_wall_panels(floor, first_moved);
    for (int32_t i = 0; i < plan.slab_count; ++i)
        renumber_edges(plan.slabs[i].first_point, plan.slabs[i].second_point, plan.slabs[i].vertex_count,
                       first_moved);
    for (int32_t i = 0; i < plan.opening_count; ++i)
        renumber_edges(plan.openings[i].first_point, plan.openings[i].second_point,
                       plan.openings[i].vertex_count, first_moved);
    for (int32_t i = 0; i < plan.point_load_count; ++i)
        renumber(plan.point_loads[i].point, first_moved);
    for (int32_t i = 0; i < plan.line_load_count; ++i) {
        renumber(plan.line_loads[i].start_point, first_moved);
        renumber(plan.line_loads[i].end_point, first_moved);
    }
    for (int32_t i = 0; i < plan.area_load_count; ++i)
        for (int32_t& corner : plan.area_loads[i].corners)
            renumber(corner, first_moved);
    renumber_pool(plan.point_deck_links, first_moved);
    renumber_pool(plan.point_area_load_links, first_moved);
}

void fill_point(floor_point& point, double first, double second, double third)
{
    init_floor_point(&point);  // link -1, state 0xffff, the two ints 0, last int -1
    point.z = first;
    point.x = second;
    point.elevation = third;
}

void append_to_copy(floor_plan& copy, int32_t copy_floor, const floor_point& source, int32_t position,
                    const char* prefix)
{
    for (int32_t i = 0; i < copy.point_count; ++i)
        if (copy.points[i].parent_link >= position)
            ++copy.points[i].parent_link;
    floor_point& point = copy.points[copy.point_count];
    fill_point(point, source.z, source.x, 0.0);
    point.parent_link = position;
    unique_point_label(copy, prefix, point.label);
    view_flags_floor_point_inserted(copy_floor, copy.point_count);
    ++copy.point_count;
}

bool copies_have_room(int32_t floor)
{
    for (int32_t g = 0; g < floor_count; ++g) {
        const floor_plan* copy = floor_at(g);
        if (g != floor && copy && copy->linked_floor == floor && copy->point_count >= floor_point_capacity)
            return false;
    }
    return true;
}

}  // namespace

int32_t insert_floor_point(double first, double second, double third, const char* prefix, int32_t floor,
                           int32_t position, int32_t* count)
{
    floor_plan* found = floor_at(floor);
    if (!found)
        return -1;
    floor_plan& plan = *found;
    const bool is_source = plan.linked_floor == -1;
    if (position < 0 || position > plan.point_count || plan.point_count >= floor_point_capacity ||
        (is_source && !copies_have_room(floor)))
        return -1;

    model_saved = 0;
    if (position < plan.point_count)
        std::memmove(&plan.points[position + 1], &plan.points[position],
                     sizeof(floor_point) * (plan.point_count - position));
    floor_point& point = plan.points[position];
    fill_point(point, first, second, third);
    unique_point_label(plan, prefix, point.label);
    view_flags_floor_point_inserted(floor, position);
    ++plan.point_count;
    renumber_point_references(plan, floor, position + 1);

    if (is_source)
        for (int32_t g = 0; g < floor_count; ++g) {
            floor_plan* copy = floor_at(g);
            if (g != floor && copy && copy->linked_floor == floor)
                append_to_copy(*copy, g, point, position, prefix);
        }
    if (count)
        *count = plan.point_count;
    return position;
}
