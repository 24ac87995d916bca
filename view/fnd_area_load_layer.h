// The foundation program's area loads in a model view: each load of a shown category as a raised,
// hatched outline of its polygon with its factored value.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Draws every area load whose category has a non-zero factor (65 factors, one per category), each
// on its own: vertical arrows at the ends of every edge (the largest value 40 pixels, the others
// in proportion), the tails joined and hatched, and the value written once at the tail above the
// second corner. A load with a corner point not shown is left out. `item` is not used.
void draw_fnd_sla(HDC dc, const double* factors, int32_t item);
