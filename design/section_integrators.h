// The section integrators of the axial-moment interaction routines, in the form the capacity
// routines call them: the rectangular-section layers, the circular-section fibre iteration and the
// general integrator of the other codes and of T-sections. Each fills the result record (status,
// P, M, neutral axis, 1e10 as second intercept) and the extreme tension bar's strain.
//
// These versions cover uniaxial bending with the rectangular stress block of the record (0.85 f'c
// over beta1 c); a section bent about both axes gets status 6.
#pragma once

#include <cstdint>

#include "design/section_capacity.h"

// 1 while a caller wants the balanced axial load from calcconc_new (returned in the result's P).
extern int32_t balanced_point_request;

void concrete_section_layers(conc_section_data section, conc_capacity_result* result, double* strain,
                             int32_t layer_flag);
void concrete_fiber_forces(conc_section_data section, conc_capacity_result* result, double* strain);
void calcconc_new(conc_section_data section, conc_capacity_result* result, double* strain,
                  int32_t unused_a, int32_t unused_b);
