#include "core/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

int32_t spreaddecimal = 3;
int32_t browsedecimal = 3;
double small_value_zero = 1e-8;

namespace {

constexpr int number_buffer_size = 128;
char number_buffer[number_buffer_size];

// More decimals than any cell can show; keeps every text inside the shared buffer.
constexpr int max_decimals = 60;

// Extra digits asked of the exact conversion before we round ourselves. A double can lie this
// close to a halfway point only when it is exactly on it, so rounding these digits half up is
// rounding the value half away from zero.
constexpr int guard_digits = 20;

int clamp_decimals(int d)
{
    return std::clamp(d, 0, max_decimals);
}

// Adds one unit in the last digit of a digit string (a '.' is skipped); returns true when the
// carry runs out of the front, e.g. "9.99" -> "0.00".
bool increment_digits(std::string& digits)
{
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '.')
            continue;
        if (digits[i] != '9') {
            digits[i]++;
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

// Cuts a digit string (with a '.') after `decimals` decimals, rounding half up on the dropped
// digits; a bare '.' is dropped for 0 decimals. Returns true on a carry out of the front.
bool round_digits(std::string& digits, int decimals)
{
    size_t point = digits.find('.');
    if (point == std::string::npos)
        return false;
    size_t cut = point + 1 + (size_t) decimals;
    bool up = cut < digits.size() && digits[cut] >= '5';
    digits.resize(std::min(cut, digits.size()));
    if (decimals == 0)
        digits.resize(point);
    return up && increment_digits(digits);
}

std::string non_finite_text(double x)
{
    if (std::isnan(x))
        return std::signbit(x) ? "-nan" : "nan";
    return x < 0 ? "-inf" : "inf";
}

// printf's "%.*f", but exact halves go away from zero.
std::string fixed_text(double x, int decimals)
{
    if (!std::isfinite(x))
        return non_finite_text(x);
    char raw[512];
    auto result = std::to_chars(raw, raw + sizeof raw, std::fabs(x), std::chars_format::fixed,
                                decimals + guard_digits);
    std::string digits(raw, result.ptr);
    if (round_digits(digits, decimals))
        digits.insert(digits.begin(), '1');
    return std::signbit(x) ? "-" + digits : digits;
}

// printf's "%.*e" (two exponent digits at least), but exact halves go away from zero. The
// decimal exponent of the rounded value goes to *exponent.
std::string exp_text(double x, int decimals, int* exponent = nullptr)
{
    if (!std::isfinite(x))
        return non_finite_text(x);
    char raw[128];
    auto result = std::to_chars(raw, raw + sizeof raw, std::fabs(x), std::chars_format::scientific,
                                decimals + guard_digits);
    std::string text(raw, result.ptr);
    size_t letter = text.find('e');
    int power = 0;
    std::from_chars(text.data() + letter + (text[letter + 1] == '+' ? 2 : 1),
                    text.data() + text.size(), power);
    std::string mantissa = text.substr(0, letter);
    if (round_digits(mantissa, decimals)) {
        // 9.99 became 0.00: the value is 1.00 at the next power.
        mantissa[0] = '1';
        power++;
    }
    if (exponent)
        *exponent = power;
    char tail[16];
    snprintf(tail, sizeof tail, "e%c%02d", power < 0 ? '-' : '+', power < 0 ? -power : power);
    return (std::signbit(x) ? "-" : "") + mantissa + tail;
}

// printf's "%.*g" with the same rounding: fixed when the exponent lies in -4 .. precision - 1,
// else exponent form; trailing zeros of the fraction and a bare '.' removed.
std::string general_text(double x, int precision)
{
    if (!std::isfinite(x))
        return non_finite_text(x);
    if (precision < 1)
        precision = 1;
    int power = 0;
    std::string text = exp_text(x, precision - 1, &power);
    if (power >= -4 && power < precision)
        text = fixed_text(x, precision - 1 - power);
    size_t letter = text.find('e');
    std::string mantissa = text.substr(0, letter);
    std::string tail = letter == std::string::npos ? "" : text.substr(letter);
    if (mantissa.find('.') != std::string::npos) {
        while (mantissa.back() == '0')
            mantissa.pop_back();
        if (mantissa.back() == '.')
            mantissa.pop_back();
    }
    return mantissa + tail;
}

void remove_leading_blanks(std::string& text)
{
    size_t first = text.find_first_not_of(' ');
    text.erase(0, first == std::string::npos ? text.size() : first);
}

// .125 rather than 0.125, -.125 rather than -0.125.
void remove_leading_zero(std::string& text, double x)
{
    if (x > 0 && text.starts_with('0'))
        text.erase(0, 1);
    else if (x < 0 && text.starts_with("-0"))
        text.erase(1, 1);
}

void remove_trailing_zeros(std::string& text)
{
    if (text.find('.') == std::string::npos)
        return;
    while (text.ends_with('0'))
        text.pop_back();
}

void remove_trailing_point(std::string& text)
{
    if (text.ends_with('.'))
        text.pop_back();
}

// The exponent loses its leading zeros but keeps one digit: e+05 -> e+5, e-10 stays.
void tidy_exponent(std::string& text)
{
    size_t letter = text.find_last_of("eE");
    if (letter == std::string::npos)
        return;
    size_t digits = letter + 1;
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-'))
        digits++;
    size_t zeros = 0;
    while (digits + zeros + 1 < text.size() && text[digits + zeros] == '0')
        zeros++;
    text.erase(digits, zeros);
}

// The "%g" forms: exponent and leading zero tidied, a bare '.' dropped.
std::string tidy_general(double x, int precision)
{
    std::string text = general_text(x, precision);
    tidy_exponent(text);
    remove_leading_zero(text, x);
    remove_trailing_point(text);
    return text;
}

// Nothing but signs, points and zeros: "", "-", ".", "-0".
bool reads_as_zero(const std::string& text)
{
    return text.find_first_not_of("+-.0") == std::string::npos;
}

char* give(const std::string& text)
{
    const std::string& shown = text.empty() ? std::string("?") : text;
    size_t length = std::min(shown.size(), (size_t) number_buffer_size - 1);
    memcpy(number_buffer, shown.data(), length);
    number_buffer[length] = '\0';
    return number_buffer;
}

double rounding_unit(int d)
{
    static const double units[] = {1, 0.1, 0.01, 0.001, 0.0001, 0.00001, 1e-6, 1e-7, 1e-8};
    return (d >= 0 && d <= 8) ? units[d] : 0.0;
}

} // namespace

char* format_spread_number(double x)
{
    if (x == 0)
        return give("0");
    std::string text;
    if (x >= 100000 || x <= -100000 || std::fabs(x) < 0.001) {
        text = tidy_general(x, 4);
    } else {
        text = fixed_text(x, clamp_decimals(spreaddecimal));
        remove_leading_zero(text, x);
        remove_trailing_zeros(text);
        remove_trailing_point(text);
        // With few decimals a small value rounds to nothing: show it as 0, not "" or "-".
        if (reads_as_zero(text))
            text = "0";
    }
    return give(text);
}

char* format_fixed_number(double x, int d)
{
    if (x == 0 || std::fabs(x) < rounding_unit(d))
        return give("0");
    if (std::fabs(x) >= 1000000)
        return give(tidy_general(x, 6));
    std::string text = fixed_text(x, clamp_decimals(d));
    remove_leading_zero(text, x);
    remove_trailing_zeros(text);
    remove_trailing_point(text);
    if (reads_as_zero(text))
        text = "0";
    return give(text);
}

char* format_browse_number(double x)
{
    return format_fixed_number(x, browsedecimal);
}

char* format_browse_exp_number(double x)
{
    if (x == 0 || std::fabs(x) < small_value_zero)
        return give("0");
    std::string text = exp_text(x, clamp_decimals(browsedecimal));
    tidy_exponent(text);
    // At most three zeros leave the end of the mantissa: 1.2300e+5 -> 1.23e+5, 1.000e+5 -> 1.e+5.
    size_t letter = text.find_last_of("eE");
    for (int dropped = 0; dropped < 3 && letter > 0 && text[letter - 1] == '0'; dropped++)
        text.erase(--letter, 1);
    return give(text);
}

char* format_small_number(double x, int d)
{
    if (x == 0 || std::fabs(x) < 0.00001)
        return give("0");
    if (std::fabs(x) >= 1000000)
        return give(tidy_general(x, 6));
    std::string text;
    if (x > 0) {
        text = fixed_text(x, clamp_decimals(d));
        text.insert(0, text.size() < 8 ? 8 - text.size() : 0, ' ');
        // Only a number that fills the field loses its leading zero.
        if (text.starts_with('0'))
            text.erase(0, 1);
    } else if (x < 0) {
        text = fixed_text(x, clamp_decimals(d));
        text.insert(0, text.size() < 9 ? 9 - text.size() : 0, ' ');
        if (text.starts_with("-0"))
            text.erase(1, 1);
    } else {
        return give("?");
    }
    if (d > 0)
        remove_trailing_zeros(text);
    remove_trailing_point(text);
    remove_leading_blanks(text);
    if (reads_as_zero(text))
        text = "0";
    return give(text);
}

void round_for_int(double* value)
{
    if (!value)
        return;
    if (*value > 0)
        *value += 0.499999;
    else if (*value < 0)
        *value -= 0.499999;
}

void integer_part_by_digits(double* value)
{
    if (!value || !std::isfinite(*value))
        return;
    double magnitude = std::fabs(*value);
    if (magnitude < 1) {
        *value = 0;
        return;
    }
    int top = (int) std::floor(std::log10(magnitude));
    // log10 may land one off near powers of ten.
    if (std::pow(10.0, top) > magnitude)
        top--;
    else if (top < 308 && std::pow(10.0, top + 1) <= magnitude)
        top++;
    double rest = magnitude, whole = 0;
    for (int place = top; place >= 0 && place > top - 16; place--) {
        double power = std::pow(10.0, place);
        int digit = std::clamp((int) (rest / power), 0, 9);
        while (digit > 0 && digit * power > rest)
            digit--;
        whole += digit * power;
        rest -= digit * power;
    }
    *value = *value < 0 ? -whole : whole;
}

void swap_doubles(double* a, double* b)
{
    if (!a || !b)
        return;
    double held = *a;
    *a = *b;
    *b = held;
}
