// The unit chosen for each quantity kind, and the refresh of labels and factors from it.
#pragma once

#include <cstdint>

#include "units/unit_choices.h"

// Fourteen 32-bit choices in this order, as model and default files hold them. A choice is the
// zero-based row of the kind's list in unit_choices.cpp.
struct unit_selection {
    int32_t consistent_units;  // 1 asks for the consistent kip-inch set on the next refresh
    int32_t lengths;
    int32_t dimensions;
    int32_t material_strengths;
    int32_t weight_densities;
    int32_t trans_spring_forces;
    int32_t rot_spring_forces;
    int32_t temperatures;
    int32_t forces;
    int32_t linear_forces;
    int32_t moments;
    int32_t area_loads;
    int32_t deflections;
    int32_t stresses;
};
static_assert(sizeof(unit_selection) == 14 * sizeof(int32_t), "fourteen choices, no padding");

extern unit_selection units_selection;

// The choices of kinds 1 to 13 before the last change; index kind - 1. A -1 never equals a real
// choice, so it marks that kind as changed.
extern int32_t old_units_selection[unit_kind_count];

// 1 shows feet and inches with fractions of an inch, 0 decimals. It has no factor.
extern int32_t display_fractions;

// The choice field of a kind (1 to 13), or consistent_units for 0. kind must be 0 to 13.
int32_t& unit_choice_of(unit_selection& selection, int32_t kind);

// Rebuilds the labels and factor slots 0 to 11 from units_selection, applying the kip-inch set
// first when consistent_units asks for it. A choice outside its list leaves that kind as it was.
void refresh_unit_labels();

// Writes the consistent kip-inch set into units_selection (every factor of it is 1) and clears
// consistent_units.
void set_default_units();
