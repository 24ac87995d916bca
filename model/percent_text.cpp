#include "model/percent_text.h"

#include <charconv>
#include <cstring>
#include <string>

int32_t parse_number_or_percent(const char* text, double* value)
{
    double result = 0.0;
    int32_t is_percent = 0;
    if (text) {
        const char* first = text;
        while (*first == ' ')
            ++first;
        const char* last = text + std::strlen(text);
        while (last > first && last[-1] == ' ')
            --last;
        if (last > first && (*first == '%' || last[-1] == '%')) {
            is_percent = 1;
            std::string digits;
            for (const char* c = first; c < last; ++c)
                if (*c != '%' && *c != ' ')
                    digits += *c;
            const char* start = digits.c_str();
            if (!digits.empty() && digits[0] == '+')
                ++start;
            if (std::from_chars(start, digits.c_str() + digits.size(), result).ec != std::errc())
                result = 0.0;
        }
    }
    if (value)
        *value = result;
    return is_percent;
}
