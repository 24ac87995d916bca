#include "walls/wood_schedules.h"

#include <cmath>
#include <new>

#include "core/alloc_failure.h"
#include "model/wall_tables.h"

schedule_list<wood_schedule_row> wood_schedules;
schedule_list<wood_diaphragm_schedule_row> wood_diaphragm_schedules;

void default_wood_schedule_of_rule(wall_design_rule_record* rule)
{
    // -1 names the model's default schedule rather than a row of the list.
    if (rule)
        rule->wood_schedule = -1;
}

void init_wood_schedule_row(wood_schedule_row* row)
{
    if (!row)
        return;
    set_padded_text(row->label, "Default", label_size - 1);
    set_padded_text(row->grade, "St-I", wood_short_text_size - 1);
    row->min_panel_thickness = 0.3125;
    row->min_penetration = 1.25;
    row->applied_over_gypsum = 0;
    row->sheathed_sides = 1;
    set_padded_text(row->nail_size, "6", wood_short_text_size - 1);
    set_padded_text(row->staple_size, "n/a", wood_short_text_size - 1);
    row->boundary_nail_spacing = 6.0;
    row->shear_capacity = 0.016667;
    row->ga = 13.0;
}

namespace {

template <class Row>
int32_t append_copy(schedule_list<Row>& list, const schedule_node<Row>& schedule, const char* failure_name)
{
    try {
        list.nodes.push_back(schedule);
    } catch (const std::bad_alloc&) {
        alloc_failure_exit(failure_name);
    }
    return list.count() - 1;
}

}  // namespace

int32_t append_schedule_copy(schedule_list<wood_schedule_row>& list, const wood_schedule& schedule,
                             const char* failure_name)
{
    return append_copy(list, schedule, failure_name);
}

int32_t append_schedule_copy(schedule_list<wood_diaphragm_schedule_row>& list,
                             const wood_diaphragm_schedule& schedule, const char* failure_name)
{
    return append_copy(list, schedule, failure_name);
}

void reset_wood_schedule_lists()
{
    wood_schedules.nodes.clear();
    wood_diaphragm_schedules.nodes.clear();
    init_wood_schedule(&wood_schedules.default_schedule);
    init_wood_diaphragm_schedule(&wood_diaphragm_schedules.default_schedule);
}

void wood_schedule_free_list(wood_schedule* schedule, const wood_schedule* source)
{
    if (!schedule || !source || schedule == source)
        return;
    try {
        *schedule = *source;
    } catch (const std::bad_alloc&) {
        alloc_failure_exit("Wood Schedule");
    }
}

void wood_schedule_destroy(wood_schedule** schedule)
{
    if (!schedule)
        return;
    delete *schedule;
    *schedule = nullptr;
}

void wood_schedule_delete(int32_t number)
{
    if (number < 0 || number >= wood_schedules.count())
        return;
    wood_schedules.nodes.erase(wood_schedules.nodes.begin() + number);
    auto renumber = [number](wall_design_rule_record& rule) {
        if (rule.wood_schedule == number)
            default_wood_schedule_of_rule(&rule);
        else if (rule.wood_schedule > number)
            --rule.wood_schedule;
    };
    for (int32_t row = 0; row < wall_rule_count; ++row)
        renumber(redesign_data_wall[row]);
    for (wall_design_rule_record& rule : default_rules_wall)
        renumber(rule);
}
