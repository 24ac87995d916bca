#include "model/increment_list.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/number_format.h"

namespace {

bool add(double value, int32_t* count, double* values, int32_t limit)
{
    if (value * value < 1e-7)
        return true;
    if (*count >= limit)
        return false;
    values[(*count)++] = value;
    return true;
}

double number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

}  // namespace

int32_t parse_increments(const char* text, int32_t* count, double* values, int32_t limit)
{
    if (!text)
        return 1;
    const char* at = text;
    while (*at) {
        const char* end = std::strchr(at, ',');
        const std::string item(at, end ? static_cast<size_t>(end - at) : std::strlen(at));
        at = end ? end + 1 : at + item.size();
        const size_t repeat = item.find('@');
        const size_t split = item.find('/');
        if (repeat != std::string::npos && split != std::string::npos)
            return 0;
        if (repeat != std::string::npos) {
            const long n = std::strtol(item.c_str(), nullptr, 10);
            const double d = number(item.substr(repeat + 1));
            for (long k = 0; k < n; ++k)
                if (!add(d, count, values, limit))
                    return 0;
        } else if (split != std::string::npos) {
            const double length = number(item.substr(0, split));
            const long n = std::strtol(item.c_str() + split + 1, nullptr, 10);
            for (long k = 0; k < n; ++k)
                if (!add(length / static_cast<double>(n), count, values, limit))
                    return 0;
        } else if (item.find_first_not_of(" \t") != std::string::npos) {
            if (!add(number(item), count, values, limit))
                return 0;
        }
    }
    return 1;
}

namespace {

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string converted_list(const std::string& text, double factor_new, double factor_old, int32_t browse)
{
    const std::string t = trimmed(text);
    if (t.empty())
        return {};
    const auto length = [&](const std::string& part) -> std::string {
        const double v = number(part) * factor_new / factor_old;
        return browse ? format_browse_number(v) : format_fixed_number(v, 8);
    };
    const size_t comma = t.find(',');
    if (comma != std::string::npos)
        return converted_list(t.substr(0, comma), factor_new, factor_old, browse) + "," +
               converted_list(t.substr(comma + 1), factor_new, factor_old, browse);
    const size_t at = t.find('@');
    if (at != std::string::npos)
        return trimmed(t.substr(0, at)) + "@" + length(t.substr(at + 1));
    const size_t slash = t.find('/');
    if (slash != std::string::npos)
        return length(t.substr(0, slash)) + "/" + trimmed(t.substr(slash + 1));
    return length(t);
}

}  // namespace

void convert_increments_units(char* text, int32_t size, double factor_new, double factor_old, int32_t browse_decimals)
{
    if (!text || size <= 0)
        return;
    if (factor_old == 0.0)
        return;
    const std::string result = converted_list(text, factor_new, factor_old, browse_decimals);
    const size_t n = std::min(result.size(), static_cast<size_t>(size - 1));
    std::memcpy(text, result.data(), n);
    text[n] = '\0';
}
