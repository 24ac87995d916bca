// The frame programs' log of equations locked or pinned as unstable.
#pragma once

#include <cstdint>

// Appends " joint direction \n" (joint from 1, direction 0..5) of the joint owning `equation`
// (from 1) to the lock log beside the model; error 2030 when the log cannot be opened.
void log_locked_equation(int32_t equation);
