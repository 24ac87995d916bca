// Unit factors: a value in the current unit times its factor gives the value in the base unit of
// its quantity kind (inch, kip, ksi, kip per cubic inch). Record defaults are written in base units
// and stored divided by these factors.
#pragma once

extern double length_unit_factor;        // inches per length unit (12 for feet)
extern double section_dimension_factor;  // inches per section-dimension unit (1 in, 0.3937 cm)
extern double modulus_unit_factor;       // ksi per unit of E and G
extern double strength_unit_factor;      // ksi per unit of material strength
extern double density_unit_factor;       // kip per cubic inch per unit of weight density
extern double area_load_unit_factor;     // ksi per unit of area load

// Puts every factor back to the base units.
void reset_unit_factors();
