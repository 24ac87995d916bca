#include "design/length_fraction.h"

#include <cmath>
#include <cstdio>

#include "core/number_format.h"
#include "units/unit_selection.h"

std::string format_length_fraction(double value, int)
{
    if (!display_fractions)
        return format_spread_number(value);
    const double eighths = std::round(std::fabs(value) * 8.0);
    const long whole = static_cast<long>(eighths / 8.0);
    long part = static_cast<long>(eighths) - whole * 8;
    long over = 8;
    while (part > 0 && part % 2 == 0 && over > 1) {
        part /= 2;
        over /= 2;
    }
    char text[64];
    const char* sign = value < 0 && eighths > 0 ? "-" : "";
    if (part == 0)
        std::snprintf(text, sizeof text, "%s%ld", sign, whole);
    else if (whole == 0)
        std::snprintf(text, sizeof text, "%s%ld/%ld", sign, part, over);
    else
        std::snprintf(text, sizeof text, "%s%ld %ld/%ld", sign, whole, part, over);
    return text;
}
