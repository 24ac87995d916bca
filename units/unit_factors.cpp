#include "units/unit_factors.h"

#include <cmath>

#include "loads/seismic_settings.h"
#include "units/unit_selection.h"

double units_factors[unit_factor_slot_count] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0,
                                                1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
double old_units_factors[unit_factor_slot_count] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0,
                                                    1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};

double& length_unit_factor = units_factors[factor_slot_lengths];
double& section_dimension_factor = units_factors[factor_slot_dimensions];
double& modulus_unit_factor = units_factors[factor_slot_material_strengths];
double& density_unit_factor = units_factors[factor_slot_weight_densities];
double& area_load_unit_factor = units_factors[factor_slot_area_loads];
double& strength_unit_factor = units_factors[factor_slot_stresses];

void set_length_power_factors()
{
    // The period coefficient Ct is tabled on a foot basis; under metric lengths it is shown
    // scaled by the foot in metres to the period exponent.
    const int32_t lengths = units_selection.lengths;
    if (lengths >= 2 && lengths <= 4) {
        units_factors[factor_slot_length_power_1] = std::pow(0.3048, seismic_settings.ct_exponent_1);
        units_factors[factor_slot_length_power_2] = std::pow(0.3048, seismic_settings.ct_exponent_2);
    } else {
        units_factors[factor_slot_length_power_1] = 1.0;
        units_factors[factor_slot_length_power_2] = 1.0;
    }
}

void scale_vec3_by_ratio(double* values, double multiplier, double divisor)
{
    for (int32_t i = 0; i < 3; ++i)
        values[i] = values[i] * multiplier / divisor;
}

void reset_unit_factors()
{
    set_default_units();
    display_fractions = 0;
    refresh_unit_labels();
    units_factors[factor_slot_length_power_1] = 1.0;
    units_factors[factor_slot_length_power_2] = 1.0;
}

double unit_factor_or_one(int32_t slot)
{
    return units_factors[slot] > 0.0 ? units_factors[slot] : 1.0;
}
