#include "sections/shape_props.h"

#include "core/error_state.h"
#include "core/text_fields.h"
#include "model/section_lookup.h"
#include "sections/shapes/shape_names.h"
#include "settings/shape_records.h"
#include "units/unit_factors.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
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

// Two positive dimensions "<first>X<second>" after a prefix of `skip` characters.
bool two_dimensions(const std::string& text, size_t skip, double* first, double* second)
{
    const size_t cross = text.find('X', skip);
    *first = dimension_at(text, skip, cross);
    *second = cross == std::string::npos ? 0 : dimension_at(text, cross + 1, text.size());
    return *first > 0 && *second > 0;
}

// A number from text[at..] up to `letter`; `at` moves past the letter. -1 without the letter.
double number_before(const std::string& text, size_t& at, char letter)
{
    const size_t stop = text.find(letter, at);
    if (stop == std::string::npos)
        return -1;
    const double value = dimension_at(text, at, stop);
    at = stop + 1;
    return value;
}

// A sawn-lumber or round-timber name: type 88 or 89 and its nominal thickness (diameter) and
// width in inches, the plies counted in the thickness. A name of another form changes nothing.
bool wood_name_dimensions(const std::string& text, int32_t* type, double* thickness, double* width)
{
    if (text.empty() || !std::isdigit((unsigned char)text[0]))
        return false;
    const int32_t saved_error = error_id;
    wood_name_parts parts;
    const int32_t split = split_shape_name(text.c_str(), &parts);
    error_id = saved_error;
    const double t = split ? dimension_at(parts.thickness, 0, parts.thickness.size()) : 0;
    const double w = parts.round ? t : (split ? dimension_at(parts.width, 0, parts.width.size()) : 0);
    if (!(t > 0 && w > 0))
        return false;
    *type = parts.round ? shape_round_timber : shape_sawn_lumber;
    *thickness = t * std::max(parts.plies, 1);
    *width = w;
    return true;
}

}  // namespace

int32_t double_section_single(const char* name)
{
    char single[composed_name_size];
    std::snprintf(single, sizeof single, "%s", name ? name : "");
    int32_t count = 0, arrangement = 0;
    if (!parse_double_section_name(single, &count, &arrangement) || count != 2)
        return 0;
    return find_database_shape(single);
}

namespace {

// Two database shapes side by side ("2-NAME-BB", "2-NAME-FF"): the single shape's type and
// family, twice its area and width.
bool double_section_of(const char* name, int32_t* type, int32_t* family, section_props* found)
{
    const int32_t row = double_section_single(name);
    if (row <= 0)
        return false;
    const db_parms_record& r = db_parms[row];
    *type = r.shape_type;
    *family = r.material_family;
    found->area = 2 * r.props[0];
    found->dimensions[0] = r.props[1];
    found->dimensions[1] = 2 * r.props[3];
    found->dimensions[2] = r.props[2];
    return true;
}

}  // namespace

int32_t find_database_shape(const char* name)
{
    if (!name || is_blank_text(name))
        return 0;
    const int32_t last = std::min<int32_t>(shape_count, static_cast<int32_t>(shapename.size()) - 1);
    for (int32_t i = 1; i <= last; ++i)
        if (labels_equal(shapename[i].data(), name))
            return i;
    return 0;
}

int32_t parse_shape_name(const char* name, int32_t* valid, double* depth, int32_t* spaces, double* load)
{
    std::string text;
    for (const char* c = name; c && *c; ++c)
        if (!std::isspace((unsigned char)*c))
            text += (char)std::toupper((unsigned char)*c);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, "SP") == 0)
        text.resize(text.size() - 2);
    double d = 0, p = 0;
    int32_t n = 0;
    bool ok = false;
    size_t at = 0;
    d = number_before(text, at, 'G');
    if (d > 0) {
        ok = at == text.size();
        if (!ok) {
            const double count = number_before(text, at, 'N');
            ok = count > 1 && count == std::floor(count) && count < 1000;
            n = ok ? static_cast<int32_t>(count) : 0;
            if (ok && at < text.size()) {
                p = number_before(text, at, 'K');
                ok = p > 0 && at == text.size();
            }
        }
    }
    if (!ok)
        d = 0, n = 0, p = 0;
    if (valid)
        *valid = ok ? 1 : 0;
    if (depth)
        *depth = d;
    if (spaces)
        *spaces = n;
    if (load)
        *load = p;
    return ok ? 1 : 0;
}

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
    double a = 0, b = 0;
    int32_t valid = 0;
    if (text.empty()) {
        type = -2;
    } else if (const int32_t row = find_database_shape(name); row > 0) {
        const db_parms_record& r = db_parms[row];
        type = r.shape_type;
        kind = r.material_family;
        found.area = r.props[0];
        found.dimensions[0] = r.props[1];
        found.dimensions[1] = r.props[3];
        found.dimensions[2] = r.props[2];
    } else if (double_section_of(name, &type, &kind, &found)) {
    } else if (text.rfind("RE", 0) == 0 && two_dimensions(text, 2, &a, &b)) {
        type = 8;
        kind = shape_family_parametric;
        found.dimensions[0] = a * f;
        found.dimensions[1] = b * f;
        found.area = found.dimensions[0] * found.dimensions[1];
    } else if (text.rfind("PI", 0) == 0 && two_dimensions(text, 2, &a, &b) && b < a) {
        type = 3;
        kind = shape_family_parametric;
        found.dimensions[0] = found.dimensions[1] = a * f;
        found.dimensions[2] = b * f;
        const double inner = std::max(a - 2 * b, 0.0) * f;
        found.area = M_PI / 4 * (found.dimensions[0] * found.dimensions[0] - inner * inner);
    } else if (text.rfind("BAR", 0) == 0 && (a = dimension_at(text, 3, text.size())) > 0) {
        type = 9;
        kind = shape_family_parametric;
        found.dimensions[0] = found.dimensions[1] = a * f;
        found.area = M_PI * found.dimensions[0] * found.dimensions[0] / 4;
    } else if (parse_shape_name(text.c_str(), &valid, &a, nullptr, nullptr) && valid) {
        type = shape_joist_girder;
        kind = shape_family_steel_products;
        found.dimensions[0] = a;
    } else if (wood_name_dimensions(text, &type, &a, &b)) {
        kind = shape_family_wood;
        found.dimensions[0] = a;
        found.dimensions[1] = b;
        found.area = type == shape_round_timber ? M_PI * a * a / 4 : a * b;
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
