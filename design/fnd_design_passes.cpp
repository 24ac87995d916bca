#include "design/fnd_design_passes.h"

void slab_overlap_check() {}
void check_support_footing_refs() {}
void point_support_overlap_check() {}
void wall_intersection_check() {}
void wall_overlap_check() {}
void overturning_sliding_check() {}
void update_beam_envelopes() {}
void pedestal_punching_check() {}
void pile_punching_check() {}
void pile_cap_design() {}
void pile_cap_overlap_check() {}
void retaining_wall_design() {}
