// The program-designed bars of one concrete beam span: the elevation between the faces of its
// supports with the bar runs, hooks, development lengths and tie regions, and three cross
// sections (start, middle, end) with their bars, ties and dimensions.
#pragma once

#include "platform/windows.h"

#include <cstdint>

struct cur_tenstl_term;
struct shrstl_term;
struct design_rule_record;

// The elevation in a W x H box at (x, *y); span start and end in inches along the member (the
// faces of the supports), v drawing units per inch, span b (0-based) of `spans`. *y becomes the
// box top + H + 3 line heights + 50. The shear record may be null.
void draw_span_rebar_elevation(HDC hdc, int32_t x, int32_t* y, int32_t W, int32_t H, const cur_tenstl_term& bars,
                             const shrstl_term* ties, double start, double end, double v, int32_t b, int32_t spans,
                             COLORREF colour);

// The section of a beam as its cross sections show it.
struct span_section {
    double web_width = 0.0, depth = 0.0;                 // inches
    double left_slab = 0.0, right_slab = 0.0;            // inches
    double left_flange = 0.0, right_flange = 0.0;        // effective overhangs, dimension units
    int32_t t_beam = 0;
    double left_negative = 0.0, right_negative = 0.0;    // negative-steel widths, dimension units
};
// The three sections side by side from x; *y becomes the top + 10 + section height + 3 line
// heights + 20.
void draw_span_cross_sections(HDC hdc, int32_t x, int32_t* y, const cur_tenstl_term& bars,
                              const design_rule_record& rule, const span_section& section, double start, double end,
                              int32_t span);
