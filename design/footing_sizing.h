// The plan size and thickness of a spread footing from its service combinations, and the
// service-load helpers the later design stages share: the combinations footing design runs
// over, the dead-load rule for the weights and the loads of a combination at the footing base.
//
// Loads at the base are in kips and kip-inches; the record's sizes stay in model units.
#pragma once

#include <cstdint>

#include "design/design_all_footings.h"
#include "design/footing_solution.h"

// The combinations footing design runs over (footing_LC_data, footing_LC_count) are in
// design/design_all_footings.h; a row's position there is the combination index of the
// footing record's per-combination arrays.
constexpr int32_t footing_LC_label_size = footing_combination_label_size;
using footing_LC_record = footing_combination_row;

// An empty combination: blank label, no slots, solve flag 1, strength, factors 1.0.
void init_footing_LC_record(footing_LC_record* row);

// 1 when overturning and sliding govern the footing size (the safety factors are stored either
// way).
extern int32_t footing_overturning_governs;

// The largest strength-combination pedestal shears (kips) with their combinations and vertical
// loads, found by the sizing for the pedestal tie design.
struct footing_pedestal_shear_peaks {
    double vx;
    int32_t vx_comb;  // -1 none
    double vx_load;
    double vz;
    int32_t vz_comb;
    double vz_load;
};

extern footing_pedestal_shear_peaks footing_shear_peaks;

// Per combination, the sum (kips) of the unfactored vertical loads of its categories that press
// down; the service load ratio of the shear design reads it.
extern double footing_positive_category_load[footing_combination_capacity];

// Factor of the first dead-load slot of a combination; has_dead (may be null) tells whether it
// has one. Without a dead-load slot the factor is 0.
double footing_dead_load_factor(const footing_combination_row& lc, int32_t* has_dead);

// The weights of a footing of the record's thickness at the given plan size (long length unit),
// kips: footing + overburden - displaced overburden + pedestal (the displaced overburden counts
// only under a pedestal that has weight), and the eccentric part (pedestal - displaced).
void footing_weight_total(const footing_solution* r, double length, double width, double* total,
                          double* eccentric);

// Loads of combination `comb` at the footing base with the record's size and thickness: the
// factored pedestal loads moved down plus the weights by the dead-load rule. Kips and kip-inches;
// the eccentricities of the resultant are ex = mz / p and ez = -mx / p.
struct footing_base_loads {
    double p;
    double mx;
    double mz;
    double vx;
    double vz;
    double dead_factor;
    int32_t has_dead;
};

footing_base_loads footing_combination_base_loads(const footing_solution* r, int32_t comb);

// Footing plan size, thickness for the resultant and service results: the first stage of
// design_footing, run again at each thickness the shear design reaches. Sizes from the record's
// thickness and eccentricities; returns 0 to go on, or a negative status (in the record) when the
// design stops. Expects the eccentricities and the result fields already set up.
int32_t footing_size_stage(footing_solution* r);

// Service results of every service combination at the record's size and thickness: corner
// pressures, neutral axes, overturning, the governing bearing combination and the status.
// Returns 0, or a negative status when a combination lifts off or the footing is unstable.
int32_t footing_service_results(footing_solution* r);

// The first service combination whose stored maximum pressure reaches its allowable (gross, or
// net plus the weights over the plan, times the increase factor), or -1.
int32_t footing_bearing_exceeded(const footing_solution* r);
