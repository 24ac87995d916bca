// The checks and design passes of foundation elements that the foundation solution runs. Each
// reports failure through error_id and warnings through the warning log. Until the element
// designs exist they find nothing to report and change nothing.
#pragma once

#include "design/conc_design_records.h"  // clear_conc_results, run before the combinations

void slab_overlap_check();           // error 2190
void check_support_footing_refs();   // error 2188
void point_support_overlap_check();  // error 2288
void wall_intersection_check();      // error 2292
void wall_overlap_check();           // warnings only
void overturning_sliding_check();
void update_beam_envelopes();
void pedestal_punching_check();
void pile_punching_check();
void pile_cap_design();
void pile_cap_overlap_check();
void retaining_wall_design();

// Concrete design of the foundation beams (design/fnd_beam_design_pass.cpp).
void design_pass_fnd_beams();
