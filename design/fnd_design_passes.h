// The checks and design passes of foundation elements that the foundation solution runs. Each
// reports failure through error_id and warnings through the warning log. Apart from the grade
// beam steps, until the element designs exist they find nothing to report and change nothing.
#pragma once

#include "design/conc_design_records.h"  // clear_conc_results, run before the combinations

void slab_overlap_check();           // error 2190
void check_support_footing_refs();   // error 2188
void point_support_overlap_check();  // error 2288
void wall_intersection_check();      // error 2292
void wall_overlap_check();           // warnings only
void overturning_sliding_check();
// After a solved strength combination (current_combination): widens the station arrays of every
// designed grade beam (flag bits 0x10 and 0x2) by the combination's section forces and sets
// env_conc_ready; nothing without a foundation concrete code or under consistent units.
void update_beam_envelopes();
void pedestal_punching_check();
void pile_punching_check();
void pile_cap_design();
void pile_cap_overlap_check();
void retaining_wall_design();

// Concrete design of the foundation beams (design/fnd_beam_design_pass.cpp).
void design_pass_fnd_beams();
