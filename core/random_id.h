// Unique 64-bit identifiers for records.
#pragma once

#include <cstdint>

// The next value of an MT19937-64 generator seeded once, at the first call, with the current
// time in seconds.
uint64_t random_u64();
