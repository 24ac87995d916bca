#include "model/design_rules.h"

#include <cstring>

#include "core/text_fields.h"
#include "units/unit_factors.h"
#include "walls/wood_schedules.h"

design_rule_record redesign_data[design_rule_capacity];
int32_t member_design_rule_count = 0;
design_rule_record default_rules[default_rule_count];

namespace {

void init_limits(design_rule_record& rule)
{
    rule.max_depth = -1.0;
    rule.min_depth = -1.0;
    rule.max_width = -1.0;
    rule.min_width = -1.0;
    rule.max_bending_check = 1.0;
    rule.max_shear_check = 1.0;
    rule.deflection[0] = {-1.0, 240.0};
    rule.deflection[1] = {-1.0, 360.0};
    rule.deflection[2] = {-1.0, 240.0};
    rule.deflection_int_a = -1;
    rule.deflection_a = {-1.0, 360.0};
    rule.deflection_int_b = -1;
    rule.deflection_b = {-1.0, 360.0};
}

void init_bar_choices(design_rule_record& rule)
{
    rule.min_flexural_bar = 2;
    rule.max_flexural_bar = 7;
    rule.shear_bar = 1;
}

void init_rebar(design_rule_record& rule)
{
    static const int32_t rebar_ints[7] = {2, 5, 0, 3, 3, 3, 1};
    init_bar_choices(rule);
    rule.rebar_values[0] = 80.0;
    rule.rebar_values[1] = 80.0;
    rule.cover_top = 1.5;
    rule.cover_bottom = 1.5;
    rule.cover_side = 1.5;
    rule.legs_per_stirrup = 2;
    rule.spacings[0] = 18.0;
    rule.spacings[1] = 3.0;
    rule.spacings[2] = 18.0;
    rule.spacings[3] = 3.0;
    rule.rebar_value_a = 2.0;
    rule.rebar_value_b = 0.0;
    std::memcpy(rule.rebar_ints, rebar_ints, sizeof rebar_ints);
    rule.rebar_value_c = 1.5;
}

bool same_schedule(const wood_diaphragm_schedule& a, const wood_diaphragm_schedule& b)
{
    return labels_equal(a.name, b.name) && labels_equal(a.second_name, b.second_name) &&
           a.row_count == b.row_count && a.flag == b.flag;
}

// The list entry equal to the current default diaphragm schedule, appended when there is none.
int32_t default_diaphragm_schedule_index()
{
    const wood_diaphragm_schedule& wanted = wood_diaphragm_schedules.default_schedule;
    for (int32_t index = 0; index < wood_diaphragm_schedules.count(); ++index)
        if (same_schedule(wood_diaphragm_schedules.nodes[index], wanted))
            return index;
    return append_schedule_copy(wood_diaphragm_schedules, wanted, "Wood Diaphragm Schedule");
}

// diaphragm_values holds three dimensions in inches (slots 0, 1 and 4) and two plain numbers.
int32_t init_with_diaphragm(design_rule_record* rule, const double (&diaphragm_values)[5])
{
    if (!rule)
        return -1;
    init_design_rule_groups(rule);
    rule->diaphragm_schedule = default_diaphragm_schedule_index();
    rule->diaphragm_value = 2.0;
    std::strcpy(rule->sheathing_grade, "Structural-I");
    for (int slot = 0; slot < 5; ++slot)
        rule->diaphragm_values[slot] = diaphragm_values[slot];
    for (int slot : {0, 1, 4})
        rule->diaphragm_values[slot] /= section_dimension_factor;
    return rule->diaphragm_schedule;
}

}  // namespace

void init_design_rule_groups(design_rule_record* rule)
{
    if (!rule)
        return;
    zero_memory(rule, sizeof *rule);
    init_limits(*rule);
    init_rebar(*rule);
}

int32_t init_member_design_rules(design_rule_record* rule)
{
    return init_with_diaphragm(rule, {0.35, 0.75, 2.0, 6.0, 1.0});
}

int32_t init_new_design_rule(design_rule_record* rule)
{
    return init_with_diaphragm(rule, {0.375, 0.46875, 2.0, 3.0, 1.0});
}

void init_old_floor_design_rule(design_rule_record* rule)
{
    if (!rule)
        return;
    zero_memory(rule, sizeof *rule);
    init_limits(*rule);
    init_bar_choices(*rule);
}
