// Numbers in files, written and read the same whatever the desktop locale: the decimal point is
// always ".", and exponent forms keep the three-digit exponents the program has always written
// ("%20.12e" of 12.5 is "1.250000000000e+001").
#pragma once

#include <cstddef>
#include <cstdint>

// printf's "%*.*e" with a three-digit exponent (at least three digits), right-aligned in width
// characters (0 for no padding). Writes at most size - 1 characters; returns the length written.
int32_t format_exp3(char* out, size_t size, double x, int32_t width, int32_t precision);

// printf's "%*.*f", right-aligned in width characters.
int32_t format_fixed(char* out, size_t size, double x, int32_t width, int32_t precision);

// printf's "%*.*g" (precision 6 for "%g"), with a two-digit exponent as C writes it.
int32_t format_general(char* out, size_t size, double x, int32_t width, int32_t precision);

// Readers: skip blanks, tabs and line feeds, convert one number and move the cursor past it.
// 1 on success; 0 with the cursor and the value unchanged when no number stands there or it is
// out of range. Reals accept fixed and exponent forms ("1.25e+001", "-.5", "3.").
int32_t parse_real(const char** cursor, double* value);
int32_t parse_int32(const char** cursor, int32_t* value);
int32_t parse_uint32(const char** cursor, uint32_t* value);
