// Self weight of the foundation's beams, pedestals and pile caps onto the load vector of the
// combination being solved (load_vector), scaled by gravity_factors.
#pragma once

#include <cstdint>

constexpr int32_t unstable_release_error = 2018;  // "Unstable end release configuration for member %s."

// Every beam's weight as a uniform line load, turned segment by segment (between the points
// lying on it) into fixed-end actions at the segment's end points. Error 2018 on end releases
// without fixed-end actions; a point-list error stops it too.
void beam_self_weight_loads();
// Every pedestal's weight as a vertical force at its point, carried by the plate, or else the
// beam, under it. Cancellable (error 2062).
void pedestal_self_weight_loads();
// Every placed pile cap's weight, with its pedestal and the overburden on it, at its point.
void pile_cap_self_weight_loads();

// Global end actions (end a: X, Y, Z, MX, MY, MZ, then end b) of a uniform load of `weight_y`
// per length along global Y on a segment of `length` with local axes rows `axes` (local =
// axes x global) and end releases `release_bits` (I end bits 0-5, J end bits 6-11). Returns
// false, with the actions zeroed, when a bending plane's releases leave it unstable.
bool beam_segment_weight_actions(const double axes[3][3], double length, double weight_y,
                                 int32_t release_bits, double actions[12]);

// Weight of a pile cap of plan area `area`, thickness t, with a b x c pedestal of height h,
// unit weight gamma and overburden pressure q (consistent units), times gravity factor g. The
// pedestal's footprint carries no overburden; a cap smaller than it carries none at all.
double pile_cap_weight(double area, double t, double b, double c, double h, double gamma, double q,
                       double g);
