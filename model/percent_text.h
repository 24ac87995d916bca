// Numbers typed as percentages.
#pragma once

#include <cstdint>

// When the first or the last non-blank character of the text is '%', returns 1 with the number
// the text holds in `value` (0 when it holds none); otherwise returns 0 with `value` 0, and the
// caller reads the text as a plain number. Reading does not depend on the locale.
int32_t parse_number_or_percent(const char* text, double* value);
