// Helpers of the concrete column design for one section: capacity at a load, the code's axial
// strengths, uniaxial capacities at an axial level, phi of lightly loaded columns, steel limits,
// minimum-eccentricity moments, bar arrangement choice and cracked-section inertia factors.
// Pounds, inches, psi; the code is concrete_code.
#pragma once

#include <cstdint>

struct bar_layout;
struct design_rule_record;
struct col_tenstl_term;

// Capacity of the section for a load of the direction of (P, My, Mz): My bends over the width, Mz
// over the depth. na_y and na_z may be null.
void col_capacity_at_load(double p, double my, double mz, double fy, double fc, double width, double depth, double ec,
                          double beta1, bar_layout* bars, double* na_y, double* na_z, double* mcap, double* pcap,
                          int32_t* status, double* strain);

// Code axial strengths of `count` bars of rebar_data row `size`; P < 0 gives the tension
// strength in P0 and Pmax = 0.
void col_axial_strengths(double p, double fc, double ag, int32_t count, int32_t size, double fy, double* p0,
                         double* pmax, double* as);

// Uniaxial capacities Mnoy and Mnoz at the axial level Pn.
void col_biaxial_capacities(double p0, double pmax, double pn, double mny, double mnz, int32_t size, int32_t count,
                            double width, double depth, double beta1, double ec, double fc, double fy,
                            const design_rule_record& rule, bar_layout* bars, double* mnoy, double* mnoz,
                            int32_t* status, double* strain);

// phi rising from the compression to the flexure factor as the axial load falls.
void col_low_axial_phi(double pn, double p, double my, double mz, double fy, int32_t symmetric, double depth,
                       double width, double ag, int32_t size, int32_t count, double ec, double fc, double beta1,
                       const design_rule_record& rule, bar_layout* bars, double* phi);

void col_steel_limits(double ag, double* as_min, double* as_max, double fy);

// Minimum moments P x e_min: M_a over the width, M_b over the depth.
void col_min_eccentricity_moments(double width, double depth, double p, double* m_a, double* m_b);

void initial_col_bar_arrangement(double p, double limit, double depth, double width, double ag, double fy,
                                 double fc, const design_rule_record& rule, int32_t* count, int32_t* size,
                                 double* ratio);

// The smallest arrangement with more steel than (count, size) that fits the limits and spacing;
// done = 1 when there is none.
void next_col_bar_arrangement(double depth, double width, double ag, const design_rule_record& rule,
                              int32_t* count, int32_t* size, int32_t* done, double fy, double p);

// Copies every field but the link, record by record, until the target chain ends.
void copy_col_tenstl_chain(col_tenstl_term* target, const col_tenstl_term* source);

// Inertia factors of a member section: the inertias, times the cracked-section factor when
// "Use Cracked Sections" is on and the material is concrete. design_kind 1 beam, 2 column;
// own_factor the member's own factor (0 none); material_type 5 concrete.
void cracked_inertia_factors(int32_t design_kind, double own_factor, int32_t material_type, double section_iy,
                             double section_iz, double* iy, double* iz);
