// Turning a solved foundation combination into point deflections and support reactions: the
// instability test, deflections of points inside plates, the spring-state test that drives the
// next cycle of one-way springs, and the check that the reactions carry the applied load.
#pragma once

#include <cstdint>
#include <vector>

#include "model/result_records.h"

// A reaction component that has no value (an enforced displacement); the total skips it.
constexpr double no_reaction_value = 1.234e-10;
constexpr int32_t reaction_total_number = -99;
constexpr int32_t reaction_kind_point = 0;
constexpr int32_t reaction_kind_wall = 2;
// Error 2216: a deflection this large (inches, radians) means the model is unstable.
constexpr double instability_limit = 100000.0;
constexpr int32_t instability_error = 2216;

// The deflections of the previous cycle of an iterative combination, one row per point.
extern std::vector<force_result> fnd_comp_deflect_results;

// The applied load of the combination being solved, per global direction in base units, summed
// from the load vector by record_fnd_applied_load; valid while fnd_applied_load_known is set.
extern double fnd_applied_load[6];
extern int32_t fnd_applied_load_known;

// Sums the load vector of `equations` entries (before the solve) per direction of the equations
// for the balance check; numbers beyond the vector are not read.
void record_fnd_applied_load(const double* loads, int32_t equations);

// Deflections, instability test, interpolated points, spring-state test and reactions of
// current_combination from the solution (base units, one value per equation).
void recover_fnd_results(const double* solution);

// Row `point` (0-based) of `rows` becomes the inverse-distance mean of the corners of plate row
// `plate` (0-based); a point on a corner takes that corner's values.
void interpolate_plate_deflection(int32_t point, int32_t plate, std::vector<force_result>& rows);
// The plate (0-based) that holds point `point` (0-based) in its outline (B, A, D, C), the plates
// taken in order; -1 when none does or the first that does has the point as a corner. Found once
// per point while a Solve keeps its model.
int32_t plate_holding_point(int32_t point);

// Warns in the warning log when the reaction total (current force units) does not balance the
// applied load (base units). Returns 1 when it warned.
int32_t check_load_reaction_balance(const double applied[3], const double reaction_total[3]);
