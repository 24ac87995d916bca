// Increment lists as typed in the drawing grid and generator dialogs: comma-separated items, each
// a length, "n@d" (n increments of d) or "L/n" (L cut into n equal increments).
#pragma once

#include <cstdint>

// Appends the increments of `text` to values[*count], values[*count + 1], ... and raises *count;
// increments whose square is below 1e-7 are skipped. Never writes at or past values[limit]:
// returns 0 and stops when the list would pass the limit or an item holds both "@" and "/",
// else 1. A null text adds nothing.
int32_t parse_increments(const char* text, int32_t* count, double* values, int32_t limit);

// Rewrites every length of the list in place as length * factor_new / factor_old; counts stay.
// A non-zero `browse_decimals` formats with the result-browser decimals, zero with 8 decimals.
// The result is cut to `size` - 1 characters. An all-blank text becomes empty.
void convert_increments_units(char* text, int32_t size, double factor_new, double factor_old, int32_t browse_decimals);
