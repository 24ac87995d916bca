#include "design/footing_support_checks.h"

// Neither check finds anything yet: the footing design goes ahead as if the model were clean.
void check_beams_on_supports() {}

void footing_overlap_check() {}
