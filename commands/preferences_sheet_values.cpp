#include "commands/preferences_sheet_values.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

int32_t backup_seconds(int32_t minutes)
{
    if (minutes > 60 || minutes < 0)
        minutes = 60;
    return minutes * 60;
}

void clean_label_prefix(const char* typed, char* prefix, size_t size)
{
    if (size == 0)
        return;
    size_t length = 0;
    for (; *typed && length + 1 < size; ++typed)
        if (*typed != ' ')
            prefix[length++] = (char)std::toupper((unsigned char)*typed);
    prefix[length] = '\0';
}

bool typed_real(const char* typed, double* value)
{
    while (*typed == ' ' || *typed == '\t')
        ++typed;
    if (*typed == '+')
        ++typed;
    const char* end = typed + std::strlen(typed);
    double number = 0.0;
    const auto [stop, error] = std::from_chars(typed, end, number);
    if (error != std::errc() || stop == typed)
        return false;
    *value = number;
    return true;
}

double small_rotation_threshold(const char* typed)
{
    double value = 0.0;
    typed_real(typed, &value);
    return std::min(std::fabs(value), 0.01);
}

int32_t initial_sketch_number(const char* typed, int32_t* unset)
{
    *unset = 0;
    while (*typed == ' ')
        ++typed;
    long long number = 0;
    const char* end = typed + std::strlen(typed);
    const auto [stop, error] = std::from_chars(typed, end, number);
    const bool is_number = stop != typed && error == std::errc();
    if (!is_number && typed[0] != '0') {
        *unset = 1;
        return -1;
    }
    if (error == std::errc::result_out_of_range)
        number = typed[0] == '-' ? -1 : INT32_MAX;
    if (number < 0)
        return -1;
    return (int32_t)std::min<long long>(number, INT32_MAX);
}

int32_t margin_thousandths(const char* typed)
{
    double inches = 0.0;
    if (!typed_real(typed, &inches) || !std::isfinite(inches))
        return 0;
    // Margins past a thousand inches mean nothing on paper; the limit keeps the product in range.
    inches = std::clamp(inches, -1000.0, 1000.0);
    return (int32_t)std::lround(inches * 1000.0);
}

int32_t row_height_for_points(int32_t points)
{
    return points * 3 / 2;
}

void folder_of_file(const char* file, char* folder, size_t size)
{
    const char* last = nullptr;
    for (const char* c = file; *c; ++c)
        if (*c == '\\' || *c == '/')
            last = c;
    const size_t length = last ? (size_t)(last - file + 1) : 0;
    std::snprintf(folder, size, "%.*s", (int)length, file);
}
