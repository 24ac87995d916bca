// The last stage of the footing design: concrete bearing under the pedestal, sliding values,
// the pedestal bars and ties, the development of the pedestal bars, the bar spacing limit and
// the soil-pressure warnings (footing_completion_stage in design/footing_design.h).
#pragma once

#include <cstdint>

#include "design/footing_solution.h"

// Largest bar spacing of the code for the last designed footing (in).
extern double footing_max_bar_spacing;

// Concrete modulus (psi) of the pedestal by code family from f'c (psi) and the unit weight
// (pcf); other codes keep ec_given (psi).
double pedestal_concrete_modulus(int32_t code, double fc_psi, double unit_weight_pcf, double ec_given);

// Development length (in) the pedestal bars of diameter db need in the footing; 0 for codes
// without a rule.
double pedestal_development_length(int32_t code, double db, double fy_ksi, double fc_psi, double lambda);

// The code's bearing strength of the pedestal on the footing (kips, before the strength-reduction
// factor) and the confinement factor used. Pedestal and footing sizes in inches, f'c in ksi.
double pedestal_bearing_capacity(int32_t code, double fc_ksi, double px, double pz, double ex, double ez,
                                 double footing_width, double footing_length, double thickness,
                                 double* confinement);

// Logs the soil-pressure warning for each service combination whose largest pressure exceeds
// its allowable (foundation program).
void footing_bearing_warnings(const footing_solution* r);
