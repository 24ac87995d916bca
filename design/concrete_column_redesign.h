// The concrete design pass of the frame programs after a batch or envelope solution: beams for
// bending, detailing and shear, columns for shear, then the redesign of beams and of columns
// against their design lists (the suggested shape of each member).
#pragma once

#include <cstdint>

void design_pass_frame();

// Member redesign of the concrete columns: each column with a design list gets as suggested
// shape the first shape of its list, from its last suggestion on, whose shear unity against the
// code's upper shear limit meets the rule.
void conc_column_redesign();
