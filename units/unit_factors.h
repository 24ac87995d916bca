// Unit factors: the size of one current unit of a quantity kind in the kip-inch system (inches,
// kips, ksi, kip per cubic inch ...). A value in the current unit times its factor is the value in
// kip-inch units; record defaults are written in kip-inch units and stored divided by the factor.
#pragma once

#include <cstdint>

#include "units/unit_choices.h"

// Slots as unit_factor_slot names them; 12 and 13 are the length power factors of the seismic
// period coefficient.
extern double units_factors[unit_factor_slot_count];
extern double old_units_factors[unit_factor_slot_count];  // as they were before the last change

// Names of single slots used throughout the tables.
extern double& length_unit_factor;        // inches per length unit (12 for feet)
extern double& section_dimension_factor;  // inches per section-dimension unit (1 in, 0.3937 cm)
extern double& modulus_unit_factor;       // ksi per unit of material strength, E and G
extern double& density_unit_factor;       // kip per cubic inch per unit of weight density
extern double& area_load_unit_factor;     // ksi per unit of area load
extern double& strength_unit_factor;      // ksi per unit of stress (also rebar yield strength)

// The factor of a slot, 1 where none is set yet (0 or less): dividing by it is always safe.
double unit_factor_or_one(int32_t slot);

// Slots 12 and 13: 0.3048 to the two period exponents under metric lengths, else 1.
void set_length_power_factors();

// values[0..2] each become value * multiplier / divisor, multiplying first.
void scale_vec3_by_ratio(double* values, double multiplier, double divisor);

// Back to the consistent kip-inch set: every factor 1, its labels, fractions off.
void reset_unit_factors();
