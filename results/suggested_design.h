// The changes that a design pass suggests (member shapes, wall panels and others) and applying
// them before solving again.
#pragma once

#include <cstdint>

// With `apply` 0 tells whether suggested changes exist (1) or not (0); with `apply` 1 applies
// them and returns the number applied. No design pass has suggested anything yet, so there is
// nothing to report or apply.
int32_t suggested_design_step(int32_t apply);
