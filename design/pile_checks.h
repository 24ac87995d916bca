// Piles under slabs (punching of the slab and the service envelope of their reactions) and the
// pile caps' driver with their pile forces, service pile checks and minimum depth.
#pragma once

#include <cstdint>

struct reaction_result;

// The solution's pile step: records for every pile row, punching when a strength combination
// was solved, and the service envelope.
void pile_punching_check();
void pile_punching_all();
void pile_service_envelope();

// Flags piles whose punching squares overlap: mode 2 piles under slabs (with a warning), mode 4
// the piles of each pile cap. Other modes do nothing.
void pile_group_punching(int32_t mode);

// The four plan corners (inches) of a rectangle of half-sizes a (local x) and b (local z) round
// plan point (x, z) in model length units, turned with support row `support`.
void pile_square_corners(int32_t support, double x, double z, double a, double b, double* xs, double* zs);

// Axial forces (tension positive) of n piles of a rigid cap under the support reaction Fy
// (upward on the cap, kips) and the reaction moments Mx and Mz about global X and Z (kip-in);
// pile offsets from the cap point in plan (global Z, global X) inches, resolved on the local axes
// of support row `support`. A moment about an axis along which the piles have no spread is not
// shared.
void pile_group_inertia(int32_t support, double Fy, double Mx, double Mz, const double* dx, const double* dz, int32_t n,
                        double* forces);

// The solution's pile-cap step.
void pile_cap_design();
void pile_cap_min_depth();

// Plan area (in^2) of a polygon given in model length units.
double plan_polygon_area(const double* x, const double* z, int32_t n);

// Effective depths of every cap: type 3 to the bottom bars for the pedestal punching, type 4 to
// the top bars for the pile punching (section-dimension units).
void pile_cap_depths(int32_t type);

// The pedestal punching down through each cap and the piles punching up into it.
void pile_cap_pedestal_punching();
void pile_cap_pile_punching();

// The first reaction row of combination row k at `point`; null when none.
const reaction_result* reaction_at(int32_t k, int32_t point);
