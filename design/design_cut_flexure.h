// Flexural design of a design cut: the slab steel a cut's bending envelope needs, the bar
// spacings that provide it with the temperature-and-shrinkage minimum, and the capacity of the
// bars placed. Inches, square inches, psi and pound-inches inside.
#pragma once

#include <cstdint>

#include "model/design_rules.h"
#include "results/design_cut.h"

// Thinner or narrower sections are not designed (inches).
constexpr double slab_least_section = 6.0;
constexpr int32_t slab_rebar_optimize = 0;
constexpr int32_t slab_rebar_mid_depth = 1;
constexpr int32_t slab_rebar_top_and_bottom = 2;

// The slab fields of a foundation design rule.
const design_rule_record& slab_design_rule(int32_t index);  // negative: the built-in default rule
inline int32_t slab_top_bar(const design_rule_record& r) { return r.rebar_ints[0]; }
inline int32_t slab_bottom_bar(const design_rule_record& r) { return r.rebar_ints[1]; }
inline int32_t slab_rebar_option(const design_rule_record& r) { return r.rebar_ints[2]; }
inline double slab_spacing_increment(const design_rule_record& r) { return r.rebar_value_a; }
inline double slab_side_cover(const design_rule_record& r) { return r.rebar_value_b; }

// s (inches) rounded down to base + k increment (section-dimension units); within 0.01 of the
// next step it takes that step. Nothing changes for an increment below 1e-8 or s <= base.
void round_down_to_increment(double* s, double increment, double base);

struct slab_spacings {
    double top = 0.0;      // inches
    double bottom = 0.0;
    int32_t flag_1 = 0;
    int32_t flag_2 = 0;    // 2: the top bars cannot keep their minimum spacing
    int32_t flag_3 = 0;    // 4: the bottom bars cannot
};
// Spacings of the rule's slab bars that provide as_top and as_bottom (-2 a face needing no bars)
// over the clear widths wt and wb and together at least as_min; label names the section in the
// warnings.
slab_spacings slab_strip_bar_spacing(double as_top, double as_bottom, double as_min, double wt, double wb,
                                     const char* label, const design_rule_record& rule);

// The section of a cut as its faces are checked.
struct slab_section {
    double b, h;             // inches
    double fc, fy, Ec, beta1;  // psi
    int32_t code;
    const design_rule_record* rule;
    const char* label;
};
// One face (1 top, -1 bottom) with bars of `bar` at spacing s over the clear width w: the bar
// count, area, depth, ratio, nominal capacity (pound-inches) and phi. The face's cover must be in
// beam_top_cover / beam_bottom_cover.
struct slab_face_check {
    int32_t count = -1;
    double as = 0.0;
    double d = 0.0;
    double rho = 0.0;
    double mn = 0.0;
    double phi = 0.0;
};
slab_face_check slab_face_capacity(const slab_section& s, int32_t face, int32_t bar, double w, double spacing);

// The section of a cut with its material (f'c, fy, Ec in psi, beta1 of the code in force).
slab_section slab_section_of(const design_cut& cut, const design_rule_record& rule);
// Diameter of a bar size (inches), 0 for none.
double slab_bar_diameter(int32_t index);
// A warning naming the cut (format with one %s, the label trimmed).
void warn_slab_cut(const char* format, const char* label);
// "No Design of ... < %s %s" with 6 inches in the section-dimension unit and its label.
void warn_least_slab_section(const char* format);

// "Force Top and Bottom": a face without steel takes half the minimum (and so does the other),
// or what the other face leaves of it; the top face is settled first.
void force_top_and_bottom(double as_min, double* as_top, double* as_bottom);

// Writes the checked faces into the cut: bars, areas (section-dimension units squared), Mn
// (moment unit), spacings (inches) and the ratios |M / (phi Mn)| of the moments given (pound-
// inches); with top_on_bottom_bars the top ratio takes the bottom face's capacity (mid-depth bars).
void store_cut_faces(design_cut* cut, const slab_section& s, const slab_face_check& top,
                     const slab_face_check& bottom, double top_moment, double bottom_moment,
                     bool top_on_bottom_bars, double top_spacing, double bottom_spacing);

// Designs the cut's flexure from its envelope (strip cuts stop at the required steel).
void design_strip_flexure(design_cut* cut);
