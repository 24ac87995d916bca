// The local axes of a footing: its first horizontal axis x, the vertical y and the second
// horizontal axis z, as unit vectors in global components.
#pragma once

#include <cstdint>

// Footing of definition `definition` at joint `joint` (0-based). Foundation program: `support` is
// the 0-based row of the point support; y = (0, -1, 0) and the horizontal axes turn with the
// support's angle. Frame programs: fixed axes by the vertical axis of the Global Parameters (Y or
// Z; an X vertical writes nothing). The floor program writes nothing.
void footing_local_axes(int32_t definition, int32_t joint, int32_t support, double* x, double* y, double* z);

// The frame programs' axes for vertical-axis setting 2 (Y up) or 3 (Z up).
void frame_footing_axes(int32_t vertical_axis, double* x, double* y, double* z);

// The foundation program's axes for a support turned by angle_degrees.
void fnd_footing_axes(double angle_degrees, double* x, double* y, double* z);
