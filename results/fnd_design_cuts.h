// Design strips and free design cuts of the foundation program.
#pragma once

#include <cstdint>

// Set to -1 when a foundation solution starts.
extern int32_t design_cut_edit_marker;

// Designs every design strip and free cut. Until strip design exists it designs nothing.
void design_strips_and_cuts();
