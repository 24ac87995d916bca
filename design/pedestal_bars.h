// Longitudinal bars of a footing pedestal: bar positions and layout, axial and section strength,
// the strength-reduction factor and the stepping of the bar count. Pedestals are rectangular
// unless stress_block_kind is 251 (circular; dim_2 is then the diameter). Lengths in inches,
// stresses in psi, forces in pounds unless a routine says otherwise.
#pragma once

#include <cstdint>

#include "design/concrete_bar_layout.h"
#include "design/footing_work_record.h"

struct bar_layout;

constexpr int32_t circular_pedestal_kind = 251;

// Filled by the pedestal design driver before the ties are designed. Forces in kips, lengths in
// dimension units, strengths in ksi.
struct pedestal_shear_values {
    double vu_1;       // factored shear along the first plan dimension
    double pu_1;       // accompanying axial load, compression positive
    double vu_2;
    double pu_2;
    double dim_1;
    double dim_2;
    double height;
    double cover;
    double fc;
    double fyt;
    double lambda;
    int32_t tie_bar_size;
};
extern pedestal_shear_values pedestal_shear_input;

// Bar size of the pedestal's longitudinal bars (index into rebar_data).
extern int32_t pedestal_bar_size;

// Cover actually used (in): the input cover limited to a quarter of either plan dimension.
extern double pedestal_cover_used;

// Grouped-footing settings: a fixed design copied to every footing of the group. The tie
// spacing is in inches.
extern int32_t group_fixed_reinforcement;
extern int32_t group_pedestal_bar_count;
extern double group_tie_spacing;

// Diameter of bar_size from rebar_data; 0 outside the table.
double pedestal_bar_diameter(int32_t bar_size);
double pedestal_bar_area(int32_t bar_size);

// Effective depths of the two plan directions. mode 1 on a circular pedestal keeps each depth at
// least 0.8 of its dimension.
void pedestal_bar_position(double dim_1, double dim_2, double* depth_1, double* depth_2, int32_t mode);

// Builds the bar chain (first two doubles of each record: plan coordinates). Rectangular bars
// are measured from the corner, circular ones from the centre. The caller frees the chain with
// free_rebar_layer_list.
void pedestal_bar_layout(int32_t bar_size, int32_t count, double dim_1, double dim_2, bar_layer** out);
// The section integrator's own copy of a pedestal bar list; free it with free_bar_layout_list.
bar_layout* pedestal_integrator_bars(const bar_layer* bars);

// Squash load p_0 and the code's largest axial strength p_max of a section of gross area ag
// with count bars. p <= 0 gives the tension strength (negative) in p_0 and p_max = 0. Codes 11
// and 13 have no rule and leave p_0 and p_max as they were.
void pedestal_axial_strength(double p, double fc, double ag, int32_t count, int32_t bar_size, double fy,
                             double* p_0, double* p_max, double* ast);

// Material and dimension values of a pedestal section.
struct pedestal_section_values {
    double fc;     // psi
    double fy;     // psi
    double ec;     // psi
    double dim_1;  // plan dimension along x (in)
    double dim_2;  // plan dimension along y; the diameter of a circular pedestal (in)
};

// Strength of the section at the load's direction by the stress-block integrator. m_1 bends
// the section over dim_1, m_2 over dim_2. Intercepts of the neutral axis: -999 marks a missing
// one.
void pedestal_section_strength(double p, double m_1, double m_2, const pedestal_section_values& section,
                               const bar_layer* bars, double* intercept_1, double* intercept_2, double* pn,
                               double* mn, int32_t* status);

// Nominal moment strengths of the two directions at the axial load p. p_tension is the tension
// strength (as pedestal_axial_strength gives it, negative), p_max the compression strength.
// Within the axial strengths the smaller of the two lowers *running_min.
void pedestal_uniaxial_moments(double p_tension, double p_max, double p, double m_1, double m_2,
                               const pedestal_section_values& section, const bar_layer* bars, double* mn_1,
                               double* mn_2, int32_t* status, double* running_min);

// Strength-reduction factor of the pedestal at the factored axial load pu.
double pedestal_phi(double pu, double fc, double fy, double dim_1, double dim_2, double m_1, double m_2,
                    int32_t symmetric, int32_t bar_size, double ag, const bar_layer* bars);

// Steps the bar count towards as_target. *stop 0: a new count is proposed; 1: the search is over
// and *count holds the final count.
void pedestal_next_bar_count(double dim_1, double dim_2, double ag, double as_target, int32_t* count,
                             int32_t* bar_size, int32_t* stop);

// The two pedestal design records of a work-list slot, allocated by the pedestal design driver.
// Longitudinal design: the flag bits of the unity envelope and the governing values.
struct pedestal_governing {
    uint32_t flags;
    int32_t combination;
    double unity;
    double phi;
    double pn;
    double pu;
    double mux;
    double muz;
    double mnx;
    double mnz;
    double axial_limit;
};

// Full design: the bars chosen and the values the report shows with them.
struct pedestal_design {
    int32_t bar_count;
    int32_t bar_size;
    double unity;  // first result value: decides between designs of equal steel
    double mnox;
    double mnoz;
    double min_steel;
    double tie_spacing;
    int32_t section;
    int32_t strain_status;
};

// Set while a group copies one design to all its footings: the slot's design always wins.
extern int32_t pedestal_copy_mode;

// Longitudinal bars for the axial load p (compression positive) of a pedestal of gross area ag:
// starts from 4 bars (6 circular, or the group's count) and grows the count with
// pedestal_next_bar_count until the minimum steel is met and the axial unity is at most 1, or no
// larger count fits. dim_min is in the unit of pedestal_height. The minimum steel goes to
// r->pedestal_min_steel.
void pedestal_axial_bars(footing_solution* r, double p, double dim_min, double dim_other, double ag, double fy,
                         double fc, int32_t* count, int32_t* bar_size, double* unity);

// Takes the pedestal design of work-list slot index into r when it carries more longitudinal
// steel (or the same with a larger unity), or always under pedestal_copy_mode; outside the copy
// mode the slot's flag bits are added to the record's.
void merge_grouped_pedestal(footing_solution* r, int32_t index);
