// Development lengths of beam bars: the straight tension length and the length of a bar ending in
// a standard hook, by the concrete design code, for the six bar groups of every beam span.
// Working units are inches and psi; metric code formulas convert on the spot.
#pragma once

#include <cstdint>

// Bar groups of a span, in the order the span terms hold them.
constexpr int32_t bar_group_count = 6;
enum bar_group : int32_t {
    group_i_top = 0,
    group_i_bottom = 1,
    group_mid_top = 2,
    group_mid_bottom = 3,
    group_j_top = 4,
    group_j_bottom = 5,
};
inline bool is_top_bar_group(int32_t group) { return group % 2 == 0; }

// What the code formulas need of the beam and its concrete.
struct development_context {
    int32_t code;          // concrete code id
    int32_t fnd_program;   // 1 in the foundation program (CSA A23.3-94 has no row there)
    double fc;             // psi
    double fy;             // psi, flexural bars
    double rho;            // unit weight, kip per cubic inch
    double lambda;         // lightweight factor of the concrete material
    double d3;             // diameter of rebar_data row 3, inches
    double d8;             // diameter of row 8; negative when the bar set has no row 8
    double gamma_s;        // steel material factor
    double gamma_c;        // concrete material factor
};

// One bar group.
struct development_bar {
    double db;             // bar diameter, inches
    double face_cover;     // ct: top cover for a top group, bottom cover for a bottom group
    double side_cover;     // cs
    int32_t top_group;     // 1 for a top group
    double top_depth;      // effective depth of the top bar layer (top groups), inches
};

struct development_lengths {
    double straight;       // ld, inches
    double hooked;         // ldh, inches
};

// Lightweight factor of straight bars and hooks: 1.3 for concrete of at most 115 pcf, else 1.0;
// ACI 318-08, CSA A23.3-04 and ACI 318-11 use 1 / lambda whatever the density.
double development_lightweight_factor(int32_t code, double rho, double lambda);

// Design bond stress fbd (MPa) of EC 2-1992 (by grade) and BS EN 1992-1-1: 2004
// (2.25 x 0.7 x 0.3 fck^(2/3) / gamma_c); other codes leave *fbd unchanged.
void ec2_bond_stress_for_code(int32_t code, double fck, double gamma_c, double* fbd);
// The same for the selected code (global_params.fnd_concrete_code in the foundation program, else
// concrete_code) and the concrete material factor in force.
void ec2_bond_stress(double fck, double* fbd);

// Straight and hooked development lengths of one bar group. Returns 1 and fills *out, or 0 when
// the code has no row (or the concrete or steel strength is not positive, or NTC-DF 2004 meets a
// bar without face cover) and *out is untouched.
int32_t bar_development_length(const development_context& context, const development_bar& bar,
                               development_lengths* out);

// The bars and lengths of one span term, as the span terms hold them.
struct span_bar_groups {
    int32_t count[bar_group_count];
    int32_t size[bar_group_count];       // rebar_data row, -1 none
    double hooked[bar_group_count];      // section-dimension units
    double straight[bar_group_count];    // section-dimension units
};

// One beam as the detailing reads it.
struct beam_development_inputs {
    double h;              // section depth, inches
    double b;              // section width, inches
    double fc;             // psi
    double fy;             // psi
    double rho;            // kip per cubic inch
    double lambda;
    double cover_top;      // the design rule's covers, section-dimension units
    double cover_bottom;
    double cover_side;
    int32_t tie_bar;       // the rule's shear bar, rebar_data row (-1 none)
    double dimension_factor;  // section-dimension unit to inches
};

// Covers in inches after the limits: top and bottom at most 0.25 h, side at most 0.25 b.
struct beam_covers {
    double top;
    double bottom;
    double side;
};
beam_covers limited_beam_covers(const beam_development_inputs& beam);

// The context of a beam under the selected code, the material factors in force and the bar
// diameters of rebar_data.
development_context beam_development_context(const beam_development_inputs& beam);

// Writes the lengths of every group with bars in spans[0..span_count-1], divided by the
// section-dimension factor; groups without bars keep their values. Returns the limited covers.
beam_covers beam_development_lengths(const beam_development_inputs& beam, span_bar_groups* spans,
                                     int32_t span_count);

// Development lengths of every qualifying beam, written into its span terms (development[0..5]
// hooked, [6..11] straight, in group order); leaves beam_top_cover, beam_bottom_cover and
// beam_side_cover at the last beam's covers. floor is the floor program's floor index (-1 from the
// other programs).
void conc_beam_detailing(int32_t floor);
