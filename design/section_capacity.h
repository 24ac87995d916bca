// Strength of a reinforced concrete section by stress-block integration: the neutral-axis
// search, the balanced point, the moment at a given axial load and the pure-bending capacity of
// rectangular, circular and T-sections.
#pragma once

#include <cstdint>

// One bar of a section, built and released by the caller. Rectangular sections measure from the
// bottom-left corner, y upward; circular sections from the centre.
struct bar_layout {
    double x;         // across the depth direction
    double y;         // in the depth direction
    double area;
    double diameter;
    double stress;    // written by the fibre integrator
    bar_layout* next;
};

// Passed by value: every routine works on its own copy.
struct conc_section_data {
    double width;             // web width of a T-section
    double depth;             // diameter of a circular section
    double flange_width;      // T-section only, else 0
    double flange_thickness;  // T-section only, else 0
    double fc;
    double Ec;
    double beta1;
    double fy;
    double Es;
    double P;                 // compression positive; 0 for pure bending
    double Mx;
    double My;
    double spare[2];
    bar_layout* bars;
    int32_t spare_word;
};

struct conc_capacity_result {
    int32_t status;           // 0 success, 5 no convergence, 3/4/6/7/9 integrator failures
    double P;
    double M;
    double neutral_axis;
    double second_intercept;  // 1e10 for a uniaxial result
};

// The working bar array: eight values a row, at most bar_state_capacity rows.
constexpr int32_t bar_state_capacity = 800;
struct bar_state_row {
    double values[8];
};

// Modes shared with the integrators.
constexpr int32_t capacity_mode_newton = 22043;
constexpr int32_t capacity_mode_state = 22044;
constexpr int32_t capacity_mode_eccentricity = 22045;
constexpr int32_t capacity_mode_axial = 22046;

// Kind of the section being designed: 250 rectangular, 251 circular, 253 T-section.
extern int32_t stress_block_kind;

// Concrete stress block of the model: 1 rectangular, any other value parabolic-rectangular.
extern int32_t& concrete_stress_block;  // the frame and floor programs' stress block of the Global Parameters

void stress_block_integrate(conc_section_data section, conc_capacity_result* result, double* strain,
                            int32_t layer_flag);
double conc_section_capacity(double fy, double fc, double width, double depth, double flange_width,
                             double flange_thickness, double Ec, double beta1, bar_layout* bars,
                             int32_t sense, double* moment, int32_t* status, double* strain);
void section_balanced_point(conc_section_data section, double* P, double* M, double* na);
void section_moment_at_axial_load(conc_section_data section, double* M, double* strain);
void rect_section_capacity(conc_section_data section, conc_capacity_result* result, int32_t mode,
                           double target_e, double load_e, int32_t count, bar_state_row* rows,
                           double* na, double* P, double* M, double* strain);
void free_bar_layout_list(bar_layout* bars);

// True when the section bends over its width: |Mx| < 1 and |My| > 1.
bool section_bends_over_width(const conc_section_data& section);

// Zeroes the rows and fills them from the section's bar list in list order (coordinates swapped
// when the section bends over its width). Returns the row count, or -1 for more than
// bar_state_capacity bars.
int32_t load_bar_state_rows(const conc_section_data& section, bar_state_row* rows);

// Forces of the section at a given neutral axis (P, M, the residual about the load point and its
// derivative with respect to the neutral axis, the extreme tension bar's strain).
void rect_section_forces(conc_section_data section, double load_e, double na, int32_t mode,
                         int32_t count, bar_state_row* rows, double* P, double* M, double* residual,
                         double* derivative, double* strain);
void circ_section_forces(conc_section_data section, double load_e, double na, int32_t mode,
                         int32_t residual_kind, int32_t count, bar_state_row* rows, double* P,
                         double* M, double* residual, double* derivative, double* strain);
