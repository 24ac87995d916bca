// The loads of a retaining wall: earth-pressure coefficients, lateral pressure ordinates and
// resultants, the weights on the footing, and how many walls share a point.
#pragma once

#include <cstdint>

// Active (heel) and passive (toe) coefficients of a sloped backfill by Rankine; false when the
// backfill angle beta is not below the friction angle phi (no real value). Angles in radians.
bool active_earth_coefficient(double beta, double phi, double* K);
bool passive_earth_coefficient(double beta, double phi, double* K);

enum retwall_weight { rw_stem, rw_footing, rw_key, rw_heel_soil, rw_surcharge, rw_toe_soil, rw_backfill, rw_weight_count };
enum retwall_resultant { rr_surcharge, rr_soil, rr_water_uniform, rr_water_triangle, rr_water, rr_count };
enum retwall_ordinate { ro_pq, ro_p1, ro_p2, ro_p3, ro_p4, ro_p5, ro_p6, ro_e1, ro_e2, ro_e3, ro_count };

// Per foot of wall in kips and inches; ordinates in ksi (horizontal components).
struct retwall_earth {
    double weights[rw_weight_count] = {};
    double resultants[rr_count][2] = {};  // force, lever arm above the base
    double toe[2] = {};                   // toe passive force and arm
    double ordinates[ro_count] = {};
};

// The earth pressures of wall row `wall` (0-based); mode 0 weights and ordinates, 1 also the
// resultants about the footing base, 2 down to the key bottom. Stores the three coefficients in
// the wall's results. A coefficient that has no real value refuses the wall with a warning and
// answers false.
bool retwall_earth_pressures(int32_t wall, retwall_earth& out, int32_t mode);

// Placed walls that end at or pass through the point; 1 when none.
int32_t walls_at_point(int32_t point);

// Factored loads of load combination row `combination` on wall row `wall`: forces (kips) and
// moments (kip-in) in global axes. Point loads at a shared point are shared among its walls;
// line loads along the wall add their overlapping part to Fy. Mode 1 adds the moment of
// horizontal point loads at the stem top about the footing top, mode 2 about the footing base.
// With `category` 0 or more only that load category's loads are summed.
void retwall_applied_loads(int32_t combination, int32_t wall, double* Fy, double* Fx, double* Fz, double* Mx,
                           double* Mz, double* My, int32_t mode, int32_t category = -1);
