// Design rules of members, shared by the frame, floor and foundation programs.
#pragma once

#include <cstdint>

#include "model/table_basics.h"

constexpr int32_t design_rule_capacity = 500;
constexpr int32_t default_rule_count = 10;

constexpr int32_t design_rule_label_size = 40;

struct deflection_limit {
    double absolute;  // -1.0 no limit
    double ratio;     // span ratio
};

struct design_rule_record {
    char label[design_rule_label_size];
    // size and check limits
    double max_depth;
    double min_depth;
    double max_width;
    double min_width;
    double max_bending_check;
    double max_shear_check;
    // deflection limits
    deflection_limit deflection[3];
    int32_t deflection_int_a;
    deflection_limit deflection_a;
    int32_t deflection_int_b;
    deflection_limit deflection_b;
    // rebar parameters
    int32_t min_flexural_bar;  // bar indexes
    int32_t max_flexural_bar;
    int32_t shear_bar;
    double rebar_values[2];
    double cover_top;
    double cover_bottom;
    double cover_side;
    int32_t legs_per_stirrup;
    double spacings[4];
    double rebar_value_a;
    double rebar_value_b;
    int32_t rebar_ints[7];
    double rebar_value_c;
    // wood diaphragm
    int32_t diaphragm_schedule;  // row of the wood diaphragm schedule list
    double diaphragm_value;
    char sheathing_grade[design_rule_label_size];
    double diaphragm_values[5];
};

extern design_rule_record redesign_data[design_rule_capacity];
extern int32_t member_design_rule_count;
extern design_rule_record default_rules[default_rule_count];

// Zeroes the rule and fills every group up to the rebar parameters (the wood diaphragm group stays
// zero), as the frame and foundation rules share them.
void init_design_rule_groups(design_rule_record* rule);
// All groups; returns the rule's diaphragm schedule row, -1 for a null rule.
int32_t init_member_design_rules(design_rule_record* rule);
// As above with the diaphragm values of a row inserted in the design-rule sheet.
int32_t init_new_design_rule(design_rule_record* rule);
// Limits and the first rebar values only, for the old floor file format.
void init_old_floor_design_rule(design_rule_record* rule);
