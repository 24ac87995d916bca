// Bending design of the concrete columns of the frame programs: for one load combination every
// column is given the bar arrangement whose interaction check meets the design rule's bending
// limit at the governing stations of each span, with slenderness, and the governing check is
// recorded (design/conc_design_records.h). In redesign (conc_redesign_active) one member is
// designed and only member_max_bending_unity is kept.
#pragma once

#include <cstdint>

// Flag bits of a column unity row.
constexpr int32_t col_flag_exact_fell_back = 0x8;
constexpr int32_t col_flag_capped = 0x10;
constexpr int32_t col_flag_layout_missing = 0x20;
constexpr int32_t col_flag_min_steel = 0x40;

// member: the member of a redesign, else ignored; combination: 0-based load combination, -1 for
// current_combination.
void conc_col_bending_design(int32_t member, int32_t combination);

// Design forces cleaned of noise (threshold 0.1 lb-in): a small compression against moments
// counts as none, small moments and eccentricities are dropped. tension_strength (> 0, the
// magnitude of the section's tension strength) also drops a tension below 1 % of it; 0 skips that.
void clean_col_forces(double* p, double* my, double* mz, double ag, double fc, double depth, double width,
                      double tension_strength);
