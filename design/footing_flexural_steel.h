// Flexural steel area that a rectangular concrete section needs for a factored moment, used by the
// footing, retaining-wall, pile-cap and slab-strip designs.
#pragma once

#include <cstdint>

#include "design/concrete_bar_layout.h"

// 1 while slab design strips are designed (secant iteration on the steel area), 0 otherwise.
extern int32_t strip_design_mode;

// Steel area for the factored moment mu on a section b x h with its steel at depth d, or -1 when
// the section cannot reach mu. f'c and fy in psi, lengths in inches, moments in pound-inches
// where the section capacity routine is used (codes other than the ACI family, or a parabolic
// stress block); the ACI closed form needs only consistent units.
// p7 ... p10 go unchanged to the capacity routine as flange width, flange thickness, Ec and beta1,
// p14 as its bending sense (1: top face compressed). layers: the bars, each layer one bar at
// `distance` above the bottom face; the area of the first layer is the one iterated, on a copy, so
// the caller's layers stay unchanged. area_start: the caller's starting area. strain_failure is set
// to 1 when the ACI net-tensile-strain limit rejects the section. work is not read.
double required_flexural_steel(double mu, double fy, double fc, double b, double h, double d, double p7,
                               double p8, double p9, double p10, double area_start, bar_layer* layers,
                               int32_t code, int32_t p14, int32_t* strain_failure, char* work,
                               int32_t fixed_mode);
