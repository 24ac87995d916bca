#include "files/number_text.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Copies text right-aligned in width characters into out (at most size - 1 of them).
int32_t place(char* out, size_t size, const char* text, size_t length, int32_t width)
{
    if (size == 0)
        return 0;
    size_t pad = width > 0 && static_cast<size_t>(width) > length ? static_cast<size_t>(width) - length : 0;
    size_t n = 0;
    for (; n < pad && n + 1 < size; ++n)
        out[n] = ' ';
    size_t copy = length < size - 1 - n ? length : size - 1 - n;
    std::memcpy(out + n, text, copy);
    n += copy;
    out[n] = '\0';
    return static_cast<int32_t>(n);
}

int32_t clamp_precision(int32_t precision)
{
    return precision < 0 ? 6 : (precision > 40 ? 40 : precision);
}

void skip_space(const char*& p)
{
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')
        ++p;
}

} // namespace

int32_t format_exp3(char* out, size_t size, double x, int32_t width, int32_t precision)
{
    char text[96];
    auto result = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, clamp_precision(precision));
    size_t length = static_cast<size_t>(result.ptr - text);
    char* e = static_cast<char*>(std::memchr(text, 'e', length));
    if (e) {
        // "e+01" -> "e+001": the exponent gets at least three digits.
        char* digits = e + 2;
        size_t count = static_cast<size_t>(text + length - digits);
        if (count < 3) {
            size_t zeros = 3 - count;
            std::memmove(digits + zeros, digits, count);
            std::memset(digits, '0', zeros);
            length += zeros;
        }
    }
    return place(out, size, text, length, width);
}

int32_t format_fixed(char* out, size_t size, double x, int32_t width, int32_t precision)
{
    char text[400];
    auto result = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, clamp_precision(precision));
    return place(out, size, text, static_cast<size_t>(result.ptr - text), width);
}

int32_t format_general(char* out, size_t size, double x, int32_t width, int32_t precision)
{
    char text[96];
    int32_t digits = clamp_precision(precision);
    if (digits == 0)
        digits = 1;
    auto result = std::to_chars(text, text + sizeof text, x, std::chars_format::general, digits);
    return place(out, size, text, static_cast<size_t>(result.ptr - text), width);
}

int32_t parse_real(const char** cursor, double* value)
{
    const char* p = *cursor;
    skip_space(p);
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    if (*p != '.' && (*p < '0' || *p > '9'))
        return 0;  // no infinities or NaNs in a file
    double parsed = 0.0;
    auto result = std::from_chars(p, p + std::strlen(p), parsed, std::chars_format::general);
    if (result.ec != std::errc() || !std::isfinite(parsed))
        return 0;
    *value = negative ? -parsed : parsed;
    *cursor = result.ptr;
    return 1;
}

int32_t parse_int32(const char** cursor, int32_t* value)
{
    const char* p = *cursor;
    skip_space(p);
    if (*p == '+' && p[1] >= '0' && p[1] <= '9')
        ++p;
    int32_t parsed = 0;
    auto result = std::from_chars(p, p + std::strlen(p), parsed);
    if (result.ec != std::errc())
        return 0;
    *value = parsed;
    *cursor = result.ptr;
    return 1;
}

int32_t parse_uint32(const char** cursor, uint32_t* value)
{
    const char* p = *cursor;
    skip_space(p);
    if (*p == '+' && p[1] >= '0' && p[1] <= '9')
        ++p;
    uint32_t parsed = 0;
    auto result = std::from_chars(p, p + std::strlen(p), parsed);
    if (result.ec != std::errc())
        return 0;
    *value = parsed;
    *cursor = result.ptr;
    return 1;
}
