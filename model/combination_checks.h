// Checks on load combinations used by the result browsers and the seismic detailing.
#pragma once

#include <cstdint>

// 1 when every combination to be checked holds an overstrength category, else 0. A combination
// is checked when it is to be solved, or when it was solved and the last expansion left its
// flag on.
int32_t combinations_have_om_factor();

// Takes the candidate combination and value when the member is subject to the seismic checks and
// the candidate governs by at least 1e-10 (larger or smaller by take_larger). Returns 1 when taken.
int32_t update_governing_value(int32_t member, int32_t take_larger, int32_t held_lc,
                               double held_value, int32_t cand_lc, double cand_value,
                               int32_t* out_lc, double* out_value);
