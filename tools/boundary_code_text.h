// The boundary code typed for a support: free, fixed, reaction, springs (plain, compression-only,
// tension-only), a slave of another joint or a story.
#pragma once

#include <cstdint>

constexpr int32_t error_bad_slave_joint = 1020;
constexpr int32_t error_bad_story = 1022;
constexpr int32_t error_bad_boundary_code = 1024;

// Reads `text` after its leading blanks into a code and a spring value: blank 0; "F..." or "1"
// fixed (1); "R..." reaction (4); "CS k" compression-only (5), "TS k" tension-only (6), "S k"
// spring (2); "SLAVE label" -(frame joint index + 1), 1020 for an unknown label, the row's own
// joint or the ALL row (row_joint 0); "STORY n" 1000 + n for n 0..199, else 1022. Springs above
// 1e30 are 1e30 and below 0.0001 are 0. Any other text sets error_id 1024 and leaves the outputs.
void parse_boundary_code(double* value, int32_t* code, int32_t row_joint, const char* text);
