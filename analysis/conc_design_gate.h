// Set by the frame solution when the concrete designs of the frame programs must not run (ACI
// 318-08 and 318-11 models under some solution conditions); the design passes do nothing while 1.
#pragma once

#include <cstdint>

extern int32_t conc_design_blocked;
