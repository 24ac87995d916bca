// Temporary marks the floor tools leave on a floor's items while they wait for the user.
#pragma once

#include <cstdint>

// The three candidate marks of a bay's infill members, one per choice.
constexpr int32_t infill_candidate_marks = 64 | 128 | 256;

// Clears the temporary marks of floor `floor`'s items: pending infill candidates are dropped.
// Nothing happens for a floor that does not exist.
void clear_floor_flags(int32_t floor);
