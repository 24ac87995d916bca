// The loads of the footing being designed: per load category from the one-category solutions'
// support reactions at the footing's point, then per load combination as the factored sum.
//
// A load component is the negated projection of the reaction on the footing axis, so that a
// support that pushes up gives a positive downward footing load:
//   P = -(F . y), V1 = -(F . x), V2 = -(F . z), M1 = -(M . x), M2 = -(M . z).
#pragma once

#include <cstdint>

#include "design/footing_solution.h"
#include "model/result_records.h"

// A support reaction of a solution: item is the point (or joint) number, state the kind (the
// frame programs skip kind 2), values the forces along global X, Y, Z and the moments about
// them, in current units.
using support_reaction = reaction_result;

constexpr int32_t frame_reaction_kind_skipped = 2;

// One list per load category, allocated and freed by the footing design dialogs; null for a
// category that no combination uses. The foundation program's lists hold fnd_results.nreact
// records.
extern support_reaction* category_reaction_lists[footing_category_capacity];

// Unit vectors (global x, y, z components) of the footing's local x, its vertical y and its
// local z; identity until the dialogs set them for a footing.
struct footing_axis_set {
    double x[3];
    double y[3];
    double z[3];
};

extern footing_axis_set footing_axes;

// Point (foundation) or joint (frame programs) number of the support being designed; matched
// against support_reaction::item.
extern int32_t current_footing_point;

// Fills the 65 category entries for current_footing_point: the first reaction of that point in
// each category's list; components whose square is below 0.0001 become exactly 0. The floor
// program gives zero loads.
void footing_category_loads_init(category_load* table);

// Fills the 5,000 combination entries, compacted: the k-th entry belongs to the k-th included
// combination, the rest are zero. The foundation program includes every solved combination
// and sums factor x category load over the categories that have a reaction list. extra is
// ignored.
void footing_combinations(combination_load* list, const category_load* table, const void* extra);

// Fills the footing design's combination list with every solved combination, in table order.
void build_footing_combinations();
