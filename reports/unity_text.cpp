#include "reports/unity_text.h"

#include <cstdio>

namespace {

constexpr double unity_limit = 9.999;
constexpr double note_threshold = 89.0;

std::string fixed_unity(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%-6.3f", value);
    return text;
}

}  // namespace

bool is_unity_note_code(double value, int32_t last_note_code)
{
    if (value <= note_threshold)
        return false;
    if (value == 900.0 || value == 910.0)
        return true;
    for (int32_t code = 91; code <= last_note_code; ++code)
        if (value == code)
            return true;
    return false;
}

unity_text_result unity_text(double value, unity_form form, int32_t last_note_code, unity_notice_function notice)
{
    switch (form) {
    case unity_form::unclamped:
        return {fixed_unity(value), false};
    case unity_form::clamped:
        return {fixed_unity(value > unity_limit ? unity_limit : value), false};
    case unity_form::governing:
        if (is_unity_note_code(value, last_note_code)) {
            const char* text = notice ? notice(static_cast<int32_t>(value)) : nullptr;
            return {text && *text ? text : "No Calc", true};
        }
        if (value > note_threshold)
            value = unity_limit;
        break;
    case unity_form::standard:
        break;
    }
    if (value > unity_limit)
        return {"9.999+", true};
    return {fixed_unity(value), false};
}

unity_text_result governing_unity_header(double bending, double shear, int32_t last_note_code)
{
    // The bending value first loses a ratio above 89 that is no note code, so that a shear value
    // compares with what the header would print.
    if (bending > note_threshold && !is_unity_note_code(bending, last_note_code))
        bending = unity_limit;
    if (shear > unity_limit)
        shear = unity_limit;
    if (shear > bending)
        return {fixed_unity(shear) + " (shear)", true};
    unity_text_result result = unity_text(bending, unity_form::governing, last_note_code);
    if (!is_unity_note_code(bending, last_note_code))
        result.text += " (bending)";
    result.dark_red = true;
    return result;
}
