// Wood schedules and wood diaphragm schedules: lists of named schedule nodes, each with its rows,
// and the model's current default schedule of each kind. Design rules refer to a node by its
// 0-based index in the list.
#pragma once

#include <cstdint>
#include <vector>

#include "model/table_basics.h"

constexpr int32_t wood_short_text_size = 11;  // 10 characters and a terminator

// A shear panel entry of a wood schedule; lengths in inches, capacities in kips per inch.
struct wood_schedule_row {
    char label[label_size];
    char grade[wood_short_text_size];
    double min_panel_thickness;
    double min_penetration;
    int32_t applied_over_gypsum;
    int32_t sheathed_sides;  // 1 or 2
    char nail_size[wood_short_text_size];
    char staple_size[wood_short_text_size];
    double boundary_nail_spacing;
    double shear_capacity;
    double ga;               // shear stiffness
};

// The fields of a diaphragm schedule row belong to diaphragm design; they are carried whole.
struct wood_diaphragm_schedule_row {
    char texts[2][label_size];
    double values[12];
    int32_t codes[8];
};

template <class Row>
struct schedule_node {
    char name[label_size];
    char second_name[label_size];
    int32_t row_count;
    int32_t flag;
    std::vector<Row> rows;
};

using wood_schedule = schedule_node<wood_schedule_row>;
using wood_diaphragm_schedule = schedule_node<wood_diaphragm_schedule_row>;

template <class Row>
struct schedule_list {
    std::vector<schedule_node<Row>> nodes;
    schedule_node<Row> default_schedule;
    int32_t count() const { return static_cast<int32_t>(nodes.size()); }
};

extern schedule_list<wood_schedule_row> wood_schedules;
extern schedule_list<wood_diaphragm_schedule_row> wood_diaphragm_schedules;

struct wall_design_rule_record;

// Sets the rule's wood schedule to the model's default schedule.
void default_wood_schedule_of_rule(wall_design_rule_record* rule);

// Fills a zeroed wood schedule row (alone or embedded in a wall panel) with its defaults: the
// "Default" entry of grade "St-I".
void init_wood_schedule_row(wood_schedule_row* row);

// Appends a copy of the schedule and its rows; returns the new node's index. A failed allocation
// ends the program with the name given.
int32_t append_schedule_copy(schedule_list<wood_schedule_row>& list, const wood_schedule& schedule,
                             const char* failure_name);
int32_t append_schedule_copy(schedule_list<wood_diaphragm_schedule_row>& list,
                             const wood_diaphragm_schedule& schedule, const char* failure_name);

// Empties both lists and gives each a fresh default schedule.
void reset_wood_schedule_lists();

// Replaces the schedule's rows and names by a copy of the source's.
void wood_schedule_free_list(wood_schedule* schedule, const wood_schedule* source);
// Frees a schedule made with new and clears the pointer; a null pointer or schedule is ignored.
void wood_schedule_destroy(wood_schedule** schedule);
// Deletes wood schedule `number` (0-based) from the list; the wall design rules that used it
// take the model's default schedule and those after it move down by one.
void wood_schedule_delete(int32_t number);
