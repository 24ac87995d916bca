// Values the skyline solver reads that belong to other subsystems: the settings' zero tolerance
// and the units' stiffness factor. Defined weakly beside the solver with their start-up values,
// so that the owning subsystems' own definitions take over.
#pragma once

#include <cstdint>

extern double zero_tolerance;         // pivots below it are unstable; 1.0e-8 at start
extern double stiffness_unit_factor;  // the current force-per-length unit in k/in
