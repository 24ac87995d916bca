// Inputs of the pedestal longitudinal-bar design, filled by its callers before each call of
// pedestal_reinforcement (design/footing_design.h).
#pragma once

#include <cstdint>

struct pedestal_design_inputs {
    double top_p;    // current force and moment units, compression positive
    double top_m1;   // eccentricity along h
    double top_m2;   // eccentricity along b
    double base_p;
    double base_m1;
    double base_m2;
    double b;        // in; the diameter of a circular pedestal
    double h;        // in
    double height;   // in; 1e-10 or less: no pedestal
    double cover;    // clear cover, in
    double fc;       // ksi
    double Ec;       // ksi
    double fy;       // ksi
    int32_t bar_size;
    int32_t tie_size;
};
extern pedestal_design_inputs pedestal_design_input;

// Beta of the load contour method (foundation program).
extern double pedestal_contour_beta;

// Flag bit of the governing record: the vector ratio beyond the axial limit governed.
constexpr uint32_t pedestal_flag_vector_ratio = 16;
constexpr uint32_t pedestal_flag_axial_only_clear = 8;
