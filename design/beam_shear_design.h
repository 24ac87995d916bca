// Stirrup design of the concrete beams of the frame programs: per span the stirrup spacing that
// each design station needs, grouped into at most four shear regions with their strengths, the
// governing shear unity ratio and the warnings. Each designed beam gets one shrstl_term per span,
// chained from its row of env_conc_bm_shrstl_results. A beam with a user shear layout is checked
// instead of designed.
#pragma once

#include <cstdint>

#include "design/conc_design_records.h"

// The governing shear ratio of the member a redesign designed (91.0 when none).
extern double member_max_unity;

// n -1: every concrete beam, with progress, cancel polls, warnings and records. n >= 0 (0-based
// row): that member only, in redesign (conc_redesign_active, no records or warnings, the ratio
// into member_max_unity) or single-member mode (conc_single_member_mode, on the records that
// exist). A cancel leaves error_id 2062.
void conc_beam_shear_design(int32_t n);
