// The effective depth of a slab under a plan point and the design punching shear strength of a
// critical section as a stress, shared by the punching checks of pedestals, piles and pile caps.
#pragma once

#include <cstdint>

constexpr int32_t punching_shape_circular = 251;

// Design strength (ksi, with phi) of the critical section around a D x W owner (inches; a circular
// owner of diameter D) in concrete of f'c `fc` (ksi) with effective depth d. perimeter_kind: 1
// interior (and any unknown value), 2 edge along W, 3 corner, 4 edge along D.
double punching_capacity_stress(double fc, double lambda, double d, double D, double W, int32_t shape_kind,
                                int32_t perimeter_kind);

// Effective depth (inches) of the slab under point `point` (1-based) to its bottom bars (face 1)
// or top bars (face 2): the smallest over the design strips that cover the point, else by the
// first design rule. *slab receives the slab's 1-based number (left at 1 when there is none, and
// 0 is returned); *rule the strip rule used (-2 the default rule) or -1.
double slab_punching_depth(int32_t point, int32_t* slab, int32_t* rule, int32_t face);
