// The parts of the foundation plot plan drawing that other files write: piles and pile caps with
// their schedules, and the footing, pedestal and grade beam schedules.
#pragma once

#include <cstdint>
#include <vector>

#include "exchange/dxf/plan_drawing.h"

// Marks of the footings drawn on the plan, by footing definition: the mark a grouped definition
// took at its first footing, and the number of its drawn footings.
struct footing_mark_state {
    std::vector<int32_t> mark;
    std::vector<int32_t> count;
    int32_t last_mark = 0;
};

// The footing result drawn for each support row with a footing definition, in support order;
// null where none is drawn (not designed, or its record belongs to another point).
std::vector<const struct footing_solution*> drawn_footing_results();

void write_dxf_pile_caps(plan_drawing& d);
void write_dxf_piles(plan_drawing& d);
// Footing, pedestal and grade beam schedules; returns where the pile cap schedule starts.
double write_dxf_plan_schedules(plan_drawing& d, footing_mark_state& marks);
void write_dxf_pile_cap_schedule(plan_drawing& d, double left_x, double& y);
void write_dxf_pile_schedule(plan_drawing& d, double left_x, double& y);

// Piles of pile definition k (from 0) in the model: single piles plus the piles of every cap of
// a definition that uses it.
int32_t count_pile_placements(int32_t k);

// Row of a support's definition among the pile definitions (-1 when it is none).
int32_t support_pile_definition(int32_t definition);
