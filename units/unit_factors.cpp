#include "units/unit_factors.h"

double length_unit_factor = 1.0;
double section_dimension_factor = 1.0;
double modulus_unit_factor = 1.0;
double strength_unit_factor = 1.0;
double density_unit_factor = 1.0;
double area_load_unit_factor = 1.0;

void reset_unit_factors()
{
    length_unit_factor = 1.0;
    section_dimension_factor = 1.0;
    modulus_unit_factor = 1.0;
    strength_unit_factor = 1.0;
    density_unit_factor = 1.0;
    area_load_unit_factor = 1.0;
}
