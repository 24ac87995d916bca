#include "settings/hr_steel_default_ratio.h"

#include <cmath>

#include "model/material_tables.h"
#include "units/unit_factors.h"

double hr_steel_default_ratio(int32_t row)
{
    const double fy = mat_hrstl_data[row].fy * strength_unit_factor;
    if (std::fabs(fy - 36.0) <= 3.0)
        return 1.2;
    if (std::fabs(fy - 42.0) <= 3.0)
        return 1.1;
    if (50.0 - fy <= 1.0)
        return 1.2;
    return 1.1;
}
