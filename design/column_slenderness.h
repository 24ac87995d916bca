// Slender concrete columns: second-order design moments about both bending axes by the method of
// concrete_code, and the upper KL/r limit of the code. Pounds, inches and psi.
#pragma once

#include <cstdint>

// One bending axis of the column being designed (set by the column bending design).
struct column_axis_state {
    double k;       // effective length factor
    double l;       // unbraced length
    double kl_r;    // slenderness KL/r
    double lu_r;    // lu/r
    int32_t sway;   // 1: the column can sway about this axis
};

struct column_design_state {
    column_axis_state axis[2];
    double h2;             // section depth used for axis 2
    double cover;          // column cover to the ties
    double gamma_c;
    double gamma_s;
    double max_kl_r;       // largest KL/r of the member
    int32_t pdelta_option; // of the current combination; 0: no P-Delta analysis
};
extern column_design_state col_design_state;

// The floor program's warning mode: 1 collects flags on the column stack instead of messages.
extern int32_t floor_warning_mode;

// Flags of the member result word and of the floor column stack word.
constexpr uint32_t slender_flag_sway_warned = 0x1;
constexpr uint32_t slender_flag_failure_reported = 0x2;
constexpr uint32_t slender_flag_failure = 0x8000;
constexpr uint32_t stack_flag_slender_failure = 0x10;
constexpr uint32_t stack_flag_kl_r_limit = 0x20;

struct slender_column_inputs {
    double r[2];          // end-moment ratios: <= 0 single, > 0 double curvature
    double pu;            // factored axial load
    double ec;
    double i[2];          // moments of inertia about the two axes
    double fc;
    double ag;
    double h1;            // section depth for axis 1 (axis 2 takes col_design_state.h2)
    double fy;
    double ma[2], mb[2];  // end moments per axis
    double ms[2];         // smaller end moment per axis
    double m2s_ec;        // second copy of the axis-2 smaller end moment (EC 2-1992)
    double me;            // larger end moment (EC 2-1992)
    double mmin[2];       // minimum design moments
    double p;             // axial force, compression > 0
    int32_t bar;          // longitudinal bar, rebar_data row
    int32_t tie_bar;      // tie bar of the design record, rebar_data row
    int32_t report;       // 1: raise warnings and flags
    double user_cm[2];    // the member's own Cm per axis, 0 when not given
    int32_t member_flags; // bit 4 forces Cm = 1 about axis 1, bit 8 about axis 2
    const char* label;    // member or column stack label
};

struct slender_column_outputs {
    double m[2];     // in: member design moments; out: moments after the end-moment rules
    double d[2];     // effective depths (EC 2-1992 and BS EN 1992-1-1: 2004 only)
    double mchk[2];
    double mc[2];    // second-order moments, -1 when not slender
    double cm[2];
};

// result_flags: the member result word; stack_flags: the floor column stack word (may be null).
void slender_column(const slender_column_inputs& in, slender_column_outputs* out, uint32_t* result_flags,
                    uint32_t* stack_flags);

// Warns when the member's largest KL/r (col_design_state.max_kl_r) exceeds the code's limit.
void kl_r_limits(double pu, const char* label, uint32_t* stack_flags);
