// The saved selection states of the foundation program, known by their names.
#pragma once

#include <cstdint>

constexpr int32_t fnd_selection_state_capacity = 15;
constexpr int32_t selection_state_name_size = 201;  // 200 characters, blank-padded, and a terminator

extern char fnd_selection_state_names[fnd_selection_state_capacity][selection_state_name_size];
extern int32_t fnd_selection_state_count;
