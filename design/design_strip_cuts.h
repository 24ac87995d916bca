// Laying the parallel design cuts across a design strip.
#pragma once

#include <cstdint>

// Builds the chain of design cuts of strip `row` (0-based): N cuts evenly spaced across the strip
// in its direction, the outer two one inch inside its boundary, each from boundary to boundary.
// Cuts of 6 inches or shorter are dropped with one warning; a cut line that does not cross the
// boundary twice makes no cut.
void build_design_cuts(int32_t row);
