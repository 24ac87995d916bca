// Section forces of a design cut from the plate corner forces of the solved slab mesh, and the
// cut's design from them.
#pragma once

#include "results/design_cut.h"

// Sums, for every solved strength combination, the corner forces of the plates on the positive
// side of the cut plane, carries them to the section's centroid and keeps their envelope in the
// cut with its thickness, width and material; then designs the cut (a free cut also for shear).
void design_strip_results(design_cut* cut);
