#include "design/concrete_grade_tables.h"

namespace {

// A band from grade `from` (inclusive) over the next 5 N/mm2, rising from `value` by `rise`.
struct grade_band {
    double from;
    double value;
    double rise;
};

// Bands in rising order; below the first band the first value holds, from `top` on `top_value`.
double band_value(const grade_band* bands, int count, double top, double top_value, double fck)
{
    if (fck >= top) return top_value;
    for (int i = count - 1; i >= 0; --i)
        if (fck >= bands[i].from) return bands[i].value + bands[i].rise * (fck - bands[i].from) / 5.0;
    return bands[0].value;
}

}  // namespace

void max_shear_stress_by_grade(double fck, double* tau_max)
{
    static const grade_band bands[] = {
        {15, 2.5, 0.3}, {20, 2.8, 0.3}, {25, 3.1, 0.4}, {30, 3.5, 0.2}, {35, 3.7, 0.3}};
    if (tau_max != nullptr) *tau_max = band_value(bands, 5, 40.0, 4.0, fck);
}

void bond_stress_by_grade(double fck, double* tau_bd)
{
    static const grade_band bands[] = {{20, 1.2, 0.2}, {25, 1.4, 0.1}, {30, 1.5, 0.2}, {35, 1.7, 0.2}};
    if (tau_bd != nullptr) *tau_bd = 1.6 * band_value(bands, 4, 40.0, 1.9, fck);
}
