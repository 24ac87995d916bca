#include "units/unit_conversion_basics.h"

#include "units/unit_factors.h"
#include "units/unit_selection.h"

bool unit_kind_changed(int32_t kind)
{
    if (kind < 1 || kind > unit_kind_count)
        return false;
    return unit_choice_of(units_selection, kind) != old_units_selection[kind - 1];
}

void convert_value(double& v, int32_t slot)
{
    v *= old_units_factors[slot];
    v /= units_factors[slot];
}

void convert_per_value(double& v, int32_t slot)
{
    v *= units_factors[slot];
    v /= old_units_factors[slot];
}

void convert_squared(double& v, int32_t slot)
{
    const double o = old_units_factors[slot], n = units_factors[slot];
    v *= o * o;
    v /= n * n;
}

void convert_fourth(double& v, int32_t slot)
{
    const double o = old_units_factors[slot], n = units_factors[slot];
    v *= o * o * o * o;
    v /= n * n * n * n;
}

void convert_unless(double& v, int32_t slot, double marker)
{
    if (v != marker)
        convert_value(v, slot);
}

void convert_squared_unless(double& v, int32_t slot, double marker)
{
    if (v != marker)
        convert_squared(v, slot);
}

void convert_positive(double& v, int32_t slot)
{
    if (v > 0.0)
        convert_value(v, slot);
}

void convert_values(double* values, int32_t count, int32_t slot)
{
    for (int32_t i = 0; values && i < count; ++i)
        convert_value(values[i], slot);
}

void convert_per_values(double* values, int32_t count, int32_t slot)
{
    for (int32_t i = 0; values && i < count; ++i)
        convert_per_value(values[i], slot);
}

double unit_change_ratio(int32_t slot)
{
    return old_units_factors[slot] / units_factors[slot];
}

void convert_temperature(double& t)
{
    if (units_selection.temperatures == 1)
        t = (t - 32.0) / 1.8;
    else
        t = t * 1.8 + 32.0;
}

void convert_thermal_coefficient(double& c)
{
    if (units_selection.temperatures == 1)
        c *= 1.8;
    else
        c /= 1.8;
}
