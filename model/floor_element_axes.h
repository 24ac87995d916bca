// The local axes of a footing: its first horizontal axis x, the vertical y and the second
// horizontal axis z, as unit vectors in global components.
#pragma once

#include <cstdint>

// Foundation program: `support` is the 0-based row of the point support; y = (0, -1, 0) and the
// horizontal axes turn with the support's angle. Frame programs: `support` is the joint; fixed
// axes by the vertical-axis setting (2 or 3). `definition` is the footing definition row.
void floor_element_axes(int32_t definition, int32_t support, double* x, double* y, double* z);

// The frame programs' axes for vertical-axis setting 2 (Y up) or 3 (Z up).
void frame_footing_axes(int32_t vertical_axis, double* x, double* y, double* z);

// The foundation program's axes for a support turned by angle_degrees.
void fnd_footing_axes(double angle_degrees, double* x, double* y, double* z);
