#include "sections/shape_props.h"

#include "model/section_lookup.h"
#include "units/unit_factors.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// A positive number filling text[at..] up to `stop` (or the end); 0 when it does not parse.
double dimension_at(const std::string& text, size_t at, size_t stop)
{
    if (at >= text.size() || stop <= at)
        return 0;
    const std::string part = text.substr(at, stop - at);
    char* end = nullptr;
    const double value = std::strtod(part.c_str(), &end);
    if (end == part.c_str() || *end != '\0' || !(value > 0) || !std::isfinite(value))
        return 0;
    return value;
}

}  // namespace

int32_t get_shape_props(const char* name, int32_t* type_code, int32_t* family, section_props* props,
                        double)
{
    int32_t type = -1, kind = -1;
    section_props found{};
    std::string text;
    for (const char* c = name; c && *c; ++c)
        if (!std::isspace((unsigned char)*c))
            text += (char)std::toupper((unsigned char)*c);
    const double f = section_dimension_factor;
    if (text.empty()) {
        type = -2;
    } else if (text.rfind("CRECT", 0) == 0) {
        const size_t cross = text.find('X', 5);
        const double depth = dimension_at(text, 5, cross);
        const double width = cross == std::string::npos ? 0 : dimension_at(text, cross + 1, text.size());
        if (depth > 0 && width > 0) {
            type = shape_concrete_rectangle;
            kind = shape_family_concrete;
            found.dimensions[0] = depth * f;
            found.dimensions[1] = width * f;
            found.area = found.dimensions[0] * found.dimensions[1];
        }
    } else if (text.rfind("CRND", 0) == 0) {
        const double diameter = dimension_at(text, 4, text.size());
        if (diameter > 0) {
            type = shape_concrete_round;
            kind = shape_family_concrete;
            found.dimensions[0] = found.dimensions[1] = diameter * f;
            found.area = M_PI * found.dimensions[0] * found.dimensions[0] / 4;
        }
    }
    if (type_code)
        *type_code = type;
    if (family)
        *family = kind;
    if (props)
        *props = found;
    return type;
}

void i_shape_properties(double d, double bt, double bb, double tt, double tb, double tw, double* area)
{
    const double hw = d - tt - tb;
    if (area)
        *area = bt * tt + bb * tb + hw * tw;
}
