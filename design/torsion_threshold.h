// Threshold torsion of ACI 318 (11.6.1 of the 2002 and 2005 editions, 11.5.1 of 2008 and 2011):
// whether a concrete frame member carries, in a load combination used for concrete design, a
// factored torque above the torque below which torsion may be neglected.
#pragma once

#include <cstdint>

struct member_span_record;

// Acp and pcp of the section in inches: the circle of diameter b when stress_block_kind is 251;
// otherwise the b x h rectangle, or the flanged section of `parms` (T-beam flag set) with each
// side's overhang min(4 x its flange thickness, h - that thickness, its effective flange width) when that
// gives the larger Acp^2 / pcp. parms may be null.
void torsion_section(double b, double h, const member_span_record* parms, double* acp, double* pcp);

// 1 when combination (0-based) counts for the test: concrete design flag set, no moving load in
// the last expanded combination and, after a batch or envelope solution, its batch flag (`solve`),
// otherwise its solved flag.
int32_t torsion_combination_counts(int32_t combination);

// 1 when the factored torque of member (0-based) in combination exceeds the threshold at any
// station from the second on. fc_psi in psi, b and h in inches, phi the strength-reduction
// factor; lambda counts under ACI 318-08 and 318-11 only. spare is not read.
int32_t torsion_exceeds_threshold(int32_t member, int32_t combination, double fc_psi, double b,
                                  double h, int32_t spare, double phi, double lambda,
                                  const member_span_record* parms);

// 1 when torsion_exceeds_threshold holds for some combination that counts; the first one ends
// the search.
int32_t torsion_check_needed(int32_t member, double fc_psi, double b, double h, int32_t spare,
                             double phi, double lambda, const member_span_record* parms);
