// Flexural design and check of one concrete beam, grade-beam or slab-strip section at one station,
// for one face in tension: the bars of a user layout checked against the code's steel limits, or
// the fewest bars of one layer (smallest size among equal counts) that carry the moment.
#pragma once

#include <cstdint>

#include "model/design_rules.h"
#include "settings/rebar_layouts.h"

// Bits of a member's message-flag word: each message is written once per member.
constexpr int32_t flexure_flag_min_steel = 64;        // minimum steel not met or not providable
constexpr int32_t flexure_flag_web_width = 128;       // top bars redesigned over the web width
constexpr int32_t flexure_flag_low_strain = 512;      // net tensile strain below the code limit
constexpr int32_t flexure_flag_solver_error = 16384;  // capacity routine error
constexpr int32_t flexure_flag_too_many_bars = 32768; // capacity error 9

// Once-per-member gates of the custom-layout warnings: the beam design passes set each to 1 for
// every member; the design clears one when it writes its warning.
extern int32_t layout_min_steel_warning_gate;
extern int32_t layout_max_steel_warning_gate;
extern int32_t layout_outside_warning_gate;

// 1 while one member is designed for a detail page or an optimiser on the records that exist.
extern int32_t conc_single_member_mode;

// Capacity markers.
constexpr double flexure_no_layout_bar = -99.0;   // a layout without a bar at the station
constexpr double flexure_too_many_bars = 99.0;    // capacity error 9 (count -1)

// Inches, psi, pound-inches. Mu: factored moment for the face in tension (side 1 top, -1 bottom).
// top_width: width for top bars (flange width of a flanged section, else bw). Ec goes unchanged
// to the capacity routine. rule: the member's design rule (needed without a layout and in the
// foundation program); layout null designs ("Optimize"). message_flags null writes no message
// (slab strips). floor_flag admits a single bar. Outputs: phi; bar count and index (0 and 1 for a
// layout, -1 and -1 when nothing could be chosen); As,req (-1 when the section cannot carry Mu);
// steel provided; As/(bw d); the code's maximum and minimum ratios; the nominal capacity Mn.
void beam_section_flexure_design(int32_t member, const void* element, double Mu, double bw, double h,
                                 double bf, double top_width, double hf, double fy, double fc,
                                 double beta1, double Ec, double x, double L,
                                 const design_rule_record* rule, const bm_flex_layout* layout,
                                 const char* label, int32_t* message_flags, int32_t floor_flag,
                                 double* phi, int32_t* bar_count, int32_t* bar_index, double* As_req,
                                 double* As_provided, double* ratio, double* rho_max, double* rho_min,
                                 double* capacity, int32_t side);

// Clear spacing limits (inches) of bar diameter db on the tension face, by code: maximum from
// crack control, minimum for placing concrete. cc: stirrup diameter plus the tension-face cover;
// dc: h - d; width: available width (for the CSA bar count); one_bar_spacing: the "Min 1 Bar Dia
// Spacing" option. The minimum is at least 1 in and the maximum at least the minimum.
void flexure_bar_spacing_limits(int32_t code, double db, double fy, double cc, double dc, double bw,
                                double width, int32_t one_bar_spacing, double* max_spacing,
                                double* min_spacing);
