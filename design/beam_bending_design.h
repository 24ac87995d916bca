// Flexural design of the concrete beams of the frame and floor programs, span by span: each face
// of a span is split into a left, a middle and a right region whose design moments come from the
// member's station moment envelopes; the bar selection chooses the bars, and the span terms and
// the member's unity term receive bars, areas, capacities and ratios.
//
// Sign convention: the max envelope (positive moments) is carried by the top bars, the min
// envelope (negative moments) by the bottom bars.
#pragma once

#include <cstdint>

// Design moments (pound-inches) at or below this are not designed; 0.1 at start.
extern double conc_moment_threshold;
// Redesign mode: the largest bending unity of the trial shape (1.5 x the limit when it cannot
// be designed).
extern double member_max_bending_unity;

struct design_rule_record;
struct member_record;

// A concrete member's design rule (the concrete default when it names none), its bending unity
// limit and its concrete's strengths in psi: f'c, fy (the bar layout's when `layout_fy` is given),
// Ec and beta1 of the code's stress block.
struct concrete_member_strengths {
    const design_rule_record* rule = nullptr;
    double limit = 1.0;
    double fc = 0.0, fy = 0.0, ec = 0.0, beta1 = 0.85;
};
// Rule and limit are always set; false when the member names no concrete material.
bool concrete_member_strengths_of(const member_record& m, const double* layout_fy, concrete_member_strengths& out);

// Member index (0-based) or -1 for every member. Results go to the records of
// design/conc_design_records.h.
void conc_beam_bending_design(int32_t member);

// Turning stations of one envelope over stations first .. last: from the left (*left) and from
// the right (*right), -1 when none. `magnitude` compares |next| with the tolerance (min envelope).
void beam_turning_stations(const double* envelope, int32_t first, int32_t last, int32_t magnitude,
                           int32_t* left, int32_t* right);

// Region moments of one face of a span.
struct face_region_moments {
    double left;
    double middle;
    double right;
    int32_t middle_station;  // -1 none
    int32_t bounds_set;      // 0 when the rules leave the stored bounds alone
    double left_end;         // end of the left region from the span start, length units
    double right_start;      // start of the right region
};

// face_values: the face's design values (0 or more) by station; envelope: the raw envelope of the
// face (max for top, min for bottom); other: the other envelope (for the end-value test).
// top: 1 for the top face (the right-end run starts at the left turning station).
face_region_moments beam_face_regions(const double* face_values, const double* envelope,
                                      const double* other, int32_t first, int32_t last,
                                      int32_t top, double spacing, double length_factor,
                                      double whole);
