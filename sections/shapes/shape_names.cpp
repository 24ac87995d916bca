#include "sections/shapes/shape_names.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "core/error_state.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "model/section_lookup.h"
#include "sections/shape_props.h"

namespace {

constexpr int32_t error_not_positive = 1014;
constexpr int32_t error_inconsistent = 1112;
constexpr int32_t error_bad_size = 1188;
constexpr int32_t error_width_below_thickness = 1190;
constexpr int32_t error_full_sawn_size = 1238;

void padded(char* name, const char* text)
{
    std::snprintf(name, composed_name_size, "%s", text);
    pad_text(name, label_length);
}

bool positive(double value)
{
    if (value > 0)
        return true;
    error_id = error_not_positive;
    return false;
}

// A concrete box: a refused value is replaced by the previous one.
bool accept(concrete_dimension& dimension, double previous)
{
    if (dimension.value > 0)
        return true;
    dimension.value = previous;
    dimension.restored = true;
    error_id = error_not_positive;
    return false;
}

std::string trimmed(const std::string& text)
{
    return trim_copy(text.c_str(), 2);
}

std::string real_text(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

int32_t compose_general_shape_name(int32_t type, double first, double second, char* name)
{
    char text[100];
    switch (type) {
    case 3: {
        bool ok = positive(first);
        ok = positive(second) && ok;
        if (second >= first) {
            error_id = error_inconsistent;
            ok = false;
        }
        if (!ok)
            return 0;
        std::snprintf(text, sizeof text, "PI%gX%g", first, second);
        break;
    }
    case 8: {
        bool ok = positive(first);
        if (!(positive(second) && ok))
            return 0;
        std::snprintf(text, sizeof text, "RE%gX%g", first, second);
        break;
    }
    case 9:
        if (!positive(first))
            return 0;
        std::snprintf(text, sizeof text, "BAR%g", first);
        break;
    default: return 0;
    }
    padded(name, text);
    return 1;
}

void concrete_previous_dimensions(const char* current_name, double f, double* depth, double* width)
{
    section_props props{};
    int32_t type = 0, family = 0;
    get_shape_props(current_name, &type, &family, &props, 0);
    const bool known = type > 0;
    *depth = (known ? props.dimensions[0] : 0) / f;
    *width = (known ? props.dimensions[1] : 0) / f;
    if (!(*depth > 0))
        *depth = 8 / f;
    if (!(*width > 0))
        *width = 8 / f;
}

int32_t compose_concrete_shape_name(int32_t type, concrete_dimension& depth, concrete_dimension& width,
                                    double previous_depth, double previous_width, char* name)
{
    char text[100];
    if (type == 250) {
        bool ok = accept(depth, previous_depth);
        if (!(accept(width, previous_width) && ok))
            return 0;
        std::snprintf(text, sizeof text, "CRECT%gX%g", depth.value, width.value);
    } else if (type == 251) {
        if (!accept(depth, previous_depth))
            return 0;
        std::snprintf(text, sizeof text, "CRND%g", depth.value);
    } else {
        return 0;
    }
    padded(name, text);
    return 1;
}

int32_t compose_joist_girder_name(double depth, int32_t spaces, double load, char* name)
{
    if (!positive(depth))
        return 0;
    if (spaces <= 1)
        spaces = 0;
    if (load <= 0)
        load = 0;
    std::string text = format_fixed_number(depth, 0);
    text += "G";
    if (spaces > 0) {
        text += std::to_string(spaces) + "N";
        if (load > 0)
            text += std::string(format_fixed_number(load, 1)) + "K";
    }
    padded(name, text.c_str());
    return 1;
}

int32_t compose_wood_name(const wood_page& page, char* name)
{
    std::string text;
    if (page.round) {
        text = trimmed(page.thickness.substr(0, 2)) + "RND";
    } else {
        const std::string prefix = page.multiple ? std::string(1, page.plies) + "-" : "";
        const std::string suffix = page.multiple && page.bolted ? "B" : "";
        std::string middle;
        if (page.full_sawn) {
            if (page.full_thickness < 1 || page.full_width < 1) {
                error_id = error_full_sawn_size;
                return 0;
            }
            const double small = std::min(page.full_thickness, page.full_width);
            const double large = std::max(page.full_thickness, page.full_width);
            middle = real_text(small) + "X" + real_text(large) + "FS";
        } else {
            const std::string thickness = trimmed(page.thickness.substr(0, 2));
            const std::string width = trimmed(page.width.substr(0, 2));
            if (std::atoi(width.c_str()) < std::atoi(thickness.c_str())) {
                error_id = error_width_below_thickness;
                return 0;
            }
            middle = thickness + "X" + width;
        }
        text = prefix + middle + suffix;
    }
    std::snprintf(name, composed_name_size, "%s", text.c_str());
    return 1;
}

int32_t split_shape_name(const char* name, wood_name_parts* parts)
{
    *parts = {};
    std::string text = trim_copy(name ? name : "", 2);
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto bad = [] {
        error_id = error_bad_size;
        return 0;
    };
    if (text.size() > 3 && text.compare(text.size() - 3, 3, "RND") == 0) {
        parts->round = true;
        parts->thickness = text.substr(0, text.size() - 3);
        return 1;
    }
    if (!text.empty() && text.back() == 'B') {
        parts->bolted = true;
        text.pop_back();
    }
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "FS") == 0) {
        parts->full_sawn = true;
        text.resize(text.size() - 2);
    }
    if (text.size() >= 2 && text[1] == '-') {
        if (text[0] < '2' || text[0] > '9')
            return bad();
        parts->plies = text[0] - '0';
        text.erase(0, 2);
    }
    const size_t x = text.find('X');
    if (x == std::string::npos || x == 0 || x + 1 == text.size())
        return bad();
    for (char c : text)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == ' ' || c == 'X' || (parts->full_sawn && c == '.')))
            return bad();
    parts->thickness = trim_copy(text.substr(0, x).c_str(), 2);
    parts->width = trim_copy(text.substr(x + 1).c_str(), 2);
    return 1;
}

wood_page wood_page_from_name(const char* name)
{
    wood_page page;
    const int32_t saved_error = error_id;
    wood_name_parts parts;
    if (!split_shape_name(name, &parts)) {
        error_id = saved_error;
        return page;
    }
    page.round = parts.round;
    page.multiple = !parts.round && parts.plies != 0;
    page.bolted = page.multiple && parts.bolted;
    page.full_sawn = parts.full_sawn;
    page.plies = parts.plies >= 2 ? static_cast<char>('0' + parts.plies) : '2';
    page.thickness = parts.thickness;
    page.width = parts.width;
    if (parts.full_sawn) {
        page.full_thickness = std::atof(parts.thickness.c_str());
        page.full_width = std::atof(parts.width.c_str());
    }
    return page;
}

void compose_double_section_name(char* name, int32_t count, int32_t arrangement)
{
    if (is_blank_text(name) || count < 1 || count > 9 || arrangement < 1)
        return;
    char text[100];
    std::snprintf(text, sizeof text, "%d-%s-%s", count, trim_copy(name, 2), arrangement == 1 ? "BB" : "FF");
    padded(name, text);
}

int32_t parse_double_section_name(char* name, int32_t* count, int32_t* arrangement)
{
    *arrangement = 0;
    const std::string text = trim_copy(name, 2);
    const size_t n = text.size();
    if (n <= 5 || text[1] != '-' || text[n - 3] != '-' || !std::isdigit(static_cast<unsigned char>(text[0])))
        return 0;
    const std::string end = {static_cast<char>(std::toupper(static_cast<unsigned char>(text[n - 2]))),
                             static_cast<char>(std::toupper(static_cast<unsigned char>(text[n - 1])))};
    if (end != "BB" && end != "FF")
        return 0;
    *count = text[0] - '0';
    *arrangement = end == "BB" ? 1 : 2;
    if (*count != 2)
        return 0;
    padded(name, text.substr(2, n - 5).c_str());
    return 1;
}
