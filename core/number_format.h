// Numbers as the program shows them: short forms without leading zeros, trailing zeros dropped,
// halves rounded away from zero, written the same whatever the desktop locale. Every formatter
// writes into one shared buffer and returns it; the next call overwrites it.
#pragma once

#include <cstdint>

// Decimals of spreadsheet cells (settings "spreaddecimal").
extern int32_t spreaddecimal;
// Decimals of result cells (settings "browsedecimal").
extern int32_t browsedecimal;
// Magnitudes below it show as 0 in exponent result cells (settings "smallvaluezero").
extern double small_value_zero;

// Spreadsheet cells: "0" for zero, four significant digits from 100000 up and below 0.001,
// otherwise fixed with `spreaddecimal` decimals.
char* format_spread_number(double x);
// Fixed with d decimals; "0" below the rounding unit of d (d = 0 to 8); "%g" form from 1000000.
char* format_fixed_number(double x, int d);
// Result cells: format_fixed_number with `browsedecimal` decimals.
char* format_browse_number(double x);
// Result cells in exponent form with `browsedecimal` decimals.
char* format_browse_exp_number(double x);
// Report values with a width: "0" below 0.00001, "%g" form from 1000000, else fixed with d
// decimals in a field of 8 (9 for negative values).
char* format_small_number(double x, int d);

// Pushes the value 0.499999 away from zero so that a following truncation gives the nearest
// integer (an exact half goes toward zero). Zero stays zero.
void round_for_int(double* value);

// Replaces the value by its integer part, built from at most 16 decimal digits (lower digits of
// larger numbers become zero); magnitudes below 1 become 0; the sign stays.
void integer_part_by_digits(double* value);

void swap_doubles(double* a, double* b);
