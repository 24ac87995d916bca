// The arithmetic every step of a units change shares. A value of a kind is re-expressed from the
// snapshot factors (old_units_factors) to the current ones (units_factors): multiplied by the old
// factor, the product stored, then divided by the new one, so that a change and its reverse give
// the value back to round-off.
#pragma once

#include <cstdint>

#include "units/unit_choices.h"

// True when the current choice of kind (1 to 13) differs from its snapshot; a snapshot of -1
// always counts as changed.
bool unit_kind_changed(int32_t kind);

// v * old / new for the factor slot.
void convert_value(double& v, int32_t slot);
// v * new / old: a value per unit of the slot's kind (a moment per length).
void convert_per_value(double& v, int32_t slot);
// The squares and fourth powers of the slot's factors (areas, inertias).
void convert_squared(double& v, int32_t slot);
void convert_fourth(double& v, int32_t slot);

// As convert_value, but a value exactly equal to `marker` is left alone (compared once, before).
void convert_unless(double& v, int32_t slot, double marker);
// As convert_squared, leaving `marker` alone.
void convert_squared_unless(double& v, int32_t slot, double marker);
// Only values above zero are converted; zero and negative values are flags or references.
void convert_positive(double& v, int32_t slot);

// Every value of an array.
void convert_values(double* values, int32_t count, int32_t slot);
void convert_per_values(double* values, int32_t count, int32_t slot);

// The ratio old / new of a slot (what convert_value multiplies by, folded into one number).
double unit_change_ratio(int32_t slot);

// Temperature t in the old choice to the current one: (t - 32) / 1.8 into Celsius (choice 1),
// t * 1.8 + 32 otherwise.
void convert_temperature(double& t);
// A thermal coefficient per degree: times 1.8 into Celsius, divided by 1.8 otherwise.
void convert_thermal_coefficient(double& c);
