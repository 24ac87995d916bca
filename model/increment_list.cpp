#include "model/increment_list.h"

#include <cstdlib>
#include <cstring>
#include <string>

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
