// Spans and design stations of continuous concrete beams, and the step that makes the bars at
// each interior support the same for the two spans that meet there. Lengths are in inches.
#pragma once

#include <cstdint>

struct cur_tenstl_term;
struct uc_term;

// Spans whose clear length between faces is this or less (inches) are not evaluated.
constexpr double beam_min_clear_span = 12.0;

// Integer part of x plus one when its fraction is greater than 0.5 (exactly 0.5 goes down).
int32_t nearest_station(double x);

// Station range of one span on the member's grid of `stations` stations spaced `dx` inches.
// span_start and span_end are the span's cumulative positions P(j-1) and Pj, face_i and face_j
// the face distances at its two ends, all in inches. Writes the first and last station (the last
// clipped to stations - 1, the first to 0) and returns 1; returns 0 when the clear span is
// 12 inches or less or dx is not positive (the span is not evaluated, s1 and s2 are left alone).
int32_t beam_span_station_range(double span_start, double span_end, double face_i, double face_j,
                                double dx, int32_t stations, int32_t* s1, int32_t* s2);

// One span of a member: cumulative start and end positions and the two face distances, inches.
struct beam_span_geometry {
    double start;
    double end;
    double face_i;
    double face_j;
};

// Makes the end bar groups of adjacent span terms of one chain equal at each interior support
// (the larger area governs, equal areas keep the left span's bars). Returns bit 1 when a top
// group changed, bit 2 when a bottom group changed.
int32_t match_support_bars(cur_tenstl_term* head);

// Rewrites the flexural ratios of `uc` from the capacities of the span terms at their design
// stations: positive moments (moment_max) against the top groups into uc->top, negative moments
// (moment_min) against the bottom groups into uc->bottom. Spans pair with the chain in order; a
// span too short to evaluate passes over its term.
void recheck_beam_flexure_unity(const beam_span_geometry* spans, int32_t span_count, double dx,
                                int32_t stations, const cur_tenstl_term* head,
                                const double* moment_max, const double* moment_min, double phi_b,
                                uc_term* uc);

// What the support continuity step needs of one member, from whichever program keeps it.
struct continuous_beam_view {
    int32_t span_count;
    const double* i_facelist;    // per span, section-dimension units
    const double* j_facelist;
    const double* span_lengths;  // per span, inches between the span's two points
    double i_offset;             // end offsets, inches, 0 or more: they shorten the end spans
    double j_offset;             // and stand for the support faces there
    double clear_length;         // inches; the stations are spread over it
    int32_t stations;
    const double* moment_max;    // envelope per station
    const double* moment_min;
    cur_tenstl_term* head;       // one span term per span, span order
    uc_term* uc;                 // may be null
};

// Makes the bars of the member's span terms continuous over its interior supports and, when any
// group changed, rewrites the flexural ratios of its uc record with the flexure factor phi_b.
// Returns the changed bits of match_support_bars.
int32_t smooth_beam_support_bars(const continuous_beam_view& beam, double phi_b);

// Frame programs: floor -1; floor program: the floor whose members are treated.
void smooth_conc_bending_steel(int32_t floor);
