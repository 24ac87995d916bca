// Whether the frame engine's assembled stiffness still matches the model: an edit of a section's
// properties clears it so that the next solution assembles anew.
#pragma once

#include <cstdint>

extern int32_t stiffness_valid;
