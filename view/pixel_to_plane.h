// The model coordinates under a pixel of the current view on a known plane (the plan, a floor or a
// grid plane), for any projection.
#pragma once

#include <cstdint>

// Plane kinds and the model point an in-plane pair (a, b) stands for, c the plane's constant:
// the floor and foundation programs (any kind) and kind 1: (a, c, b); kind 2: (b, a, c); kind 3:
// (c, b, a). `first` receives b and `second` a. A coordinate the projection cannot resolve (the
// plane seen edge-on) is 0. Exact for parallel projections, approximate under perspective.
void pixel_to_plane(int32_t x, int32_t y, int32_t kind, double* first, double* second, double c);
