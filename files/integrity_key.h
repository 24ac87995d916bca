// The data-integrity key: a text of 7 to 15 decimal digits stamped on a model file and its results
// file at each save, so that results are read only beside the exact save that made them. Keys are
// compared for equality, never taken apart.
#pragma once

#include "platform/win_types.h"

#include <cstdint>

// Buffer size for a key: 15 digits and the terminator.
constexpr int32_t integrity_key_size = 16;

// The key for the local time of now and the next pseudo-random number.
void integrity_key_now(char* key);

// The key for a given time and random number: the seconds since 2000-01-01 (modulo 10^7) as
// seven digits, then the random number modulo 10^8 as eight digits.
void integrity_key_from(const SYSTEMTIME& time, uint64_t random, char* key);

// 1 when the text has the form of a key (7 to 15 decimal digits, nothing else), else 0.
int32_t is_integrity_key(const char* text);
