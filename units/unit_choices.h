// The thirteen quantity kinds, the units each kind offers and where each kind keeps its factor
// and label. The tables are constant; the current choice of a kind lives in units_selection.
#pragma once

#include <cstdint>

// Kind numbers are the field numbers of units_selection (field 0 is consistent_units).
enum unit_kind : int32_t {
    unit_kind_lengths = 1,
    unit_kind_dimensions = 2,
    unit_kind_material_strengths = 3,
    unit_kind_weight_densities = 4,
    unit_kind_trans_springs = 5,
    unit_kind_rot_springs = 6,
    unit_kind_temperatures = 7,
    unit_kind_forces = 8,
    unit_kind_linear_forces = 9,
    unit_kind_moments = 10,
    unit_kind_area_loads = 11,
    unit_kind_deflections = 12,
    unit_kind_stresses = 13,
};
constexpr int32_t unit_kind_count = 13;

// Slots of units_factors. Stresses come before deflections here, and temperatures have none.
enum unit_factor_slot : int32_t {
    factor_slot_lengths = 0,
    factor_slot_dimensions = 1,
    factor_slot_material_strengths = 2,
    factor_slot_weight_densities = 3,
    factor_slot_trans_springs = 4,
    factor_slot_rot_springs = 5,
    factor_slot_forces = 6,
    factor_slot_linear_forces = 7,
    factor_slot_moments = 8,
    factor_slot_area_loads = 9,
    factor_slot_stresses = 10,
    factor_slot_deflections = 11,
    factor_slot_length_power_1 = 12,
    factor_slot_length_power_2 = 13,
};
constexpr int32_t unit_factor_slot_count = 14;

// Slots of units_labels: the kinds in field order except that stresses come before deflections,
// then the force part of the density unit.
enum unit_label_slot : int32_t {
    label_slot_lengths = 0,
    label_slot_dimensions = 1,
    label_slot_material_strengths = 2,
    label_slot_weight_densities = 3,
    label_slot_trans_springs = 4,
    label_slot_rot_springs = 5,
    label_slot_temperatures = 6,
    label_slot_forces = 7,
    label_slot_linear_forces = 8,
    label_slot_moments = 9,
    label_slot_area_loads = 10,
    label_slot_stresses = 11,
    label_slot_deflections = 12,
    label_slot_density_weight = 13,
};
constexpr int32_t unit_label_slot_count = 14;

struct unit_choice {
    const char* dialog_text;   // the text in the units dialog's list
    const char* label;         // shown after numbers
    double factor;             // size of one such unit in the kip-inch system; 0 for temperatures
    const char* weight_label;  // force part of a density unit; null for the other kinds
};

// Number of choices a kind offers; 0 for a number that is no kind.
int32_t unit_choice_count(int32_t kind);

// The choice of a kind, or null when kind or choice is out of range.
const unit_choice* find_unit_choice(int32_t kind, int32_t choice);

// Slot of the kind in units_factors, or -1 (temperatures and numbers that are no kind).
int32_t unit_factor_slot_of(int32_t kind);

// Slot of the kind in units_labels, or -1 for a number that is no kind.
int32_t unit_label_slot_of(int32_t kind);
