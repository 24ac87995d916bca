// Clearing the results kept with single members, beams and report windows. No result buffers,
// design results or report windows exist yet, so each has nothing to clear.
#pragma once

#include <cstdint>

#include "results/result_sort.h"
#include "results/results_clearing.h"  // close_report_windows, reset_member_results_slot

// Frees the result buffers of one floor member.
void clear_floor_member_buffers(int32_t floor, int32_t member);
// Clears the results stored with one floor beam.
void clear_floor_member_results(int32_t floor, int32_t beam_row);
// Clears a member's design results and flags.
void clear_member_design(int32_t member_row);
