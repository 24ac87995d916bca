#include "connections/steel_ry_factor.h"

#include <cmath>

#include "model/material_tables.h"
#include "units/unit_factors.h"

double steel_ry_factor(int32_t row)
{
    const double fy = mat_hrstl_data[row].fy * strength_unit_factor;
    if (std::fabs(fy - 36.0) <= 3.0)
        return 1.5;
    if (std::fabs(fy - 42.0) <= 3.0)
        return 1.3;
    if (50.0 - fy <= 1.0)
        return 1.1;
    return 1.2;
}
