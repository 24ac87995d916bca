// Design of the design strips and free design cuts after a foundation solution.
#pragma once

#include <cstdint>

// One top and one bottom reinforcement for the whole of strip `row` (0-based) from the steel its
// cuts require, then every cut checked with it (the spacings tighten and the check starts again
// while a cut falls short of the temperature-and-shrinkage minimum) and for shear.
void design_strip_reinforcement(int32_t row);
// The cuts of strip `row` designed, then its reinforcement; the strip is marked designed.
void design_one_strip(int32_t row);
