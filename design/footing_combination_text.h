// How the footing report names a footing combination ("1.2DL+1.6LL"), and whether a frame
// combination can be used for footing design at all.
#pragma once

#include <cstddef>
#include <cstdint>

// Abbreviations of the load categories the text knows, indices 0 (DL) to 57 (NLZ).
constexpr int32_t footing_text_category_count = 58;
extern const char* const footing_category_abbreviations[footing_text_category_count];

// The factors and categories of footing_LC_data row `row` (0-based) as one text: terms "%+g"
// and the abbreviation, the leading "+" dropped and a "0" right after a sign left out (.9DL,
// 1e-5DL); longer than `width` it is cut to width characters and "..". The buffer holds at
// least width + 3 characters; a row outside the table or without a term gives "".
void footing_combination_text(int32_t row, char* out, size_t size, int32_t width);

// 1 when frame combination n (0-based row of LC_data) can be used for footing design: no
// response-spectrum or moving-load content, and every basic load case it names, directly or
// through one level of nesting, has a load category. Only the expansion's working values change.
int32_t combination_usable_for_footing(int32_t n);
