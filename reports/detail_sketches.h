// Fixed-layout sketches of the detail pages: the cross section of a design cut through a slab
// strip, a footing pedestal in plan and in elevation on its slab, and the key of the four
// live-load pattern positions around a member section.
#pragma once

#include "platform/windows.h"

#include <cstdint>

struct design_cut;

// The slab design values the strip section shows: covers in dimension units and the
// single-layer flag (1: one bar layer at mid-thickness).
struct strip_section_parms {
    double top_cover = 0.0;
    double bottom_cover = 0.0;
    int32_t single_layer = 0;
};

// The section at (x + 10, *y_inout), 200 by 36 pixels whatever the cut's size, with its bars,
// callouts and dimensions; *y_inout grows by 3 L + 36 (L: line height of the small report font).
void draw_strip_section(HDC hdc, int32_t x, int32_t* y_inout, const design_cut& cut, const strip_section_parms& parms,
                        COLORREF colour);

// What the pedestal sketch shows of one pedestal.
struct pedestal_sketch_data {
    double height = 0.0;           // dimension units
    double slab_thickness = 0.0;   // dimension units, 0 without a slab
    int32_t bar_count = 0;
    int32_t bar_size = -1;         // rebar_data rows
    int32_t tie_size = -1;
    int32_t tie_spacing = 0;       // whole dimension units
    double b = 0.0, h = 0.0;       // section width and depth, inches
    int32_t corner_count = 4;      // 4 rectangle, 16 circle
    double xs[16] = {}, zs[16] = {};  // plan outline about the pedestal point, length units
};
// The pedestal row's sketch data: its section, height, slab and outline; the bars and ties are
// left for the caller, which knows the design values the page shows.
pedestal_sketch_data pedestal_sketch_data_of(int32_t row);

// Plan at (x + 50, y + 30), elevation from x + 350; *y_out gets the lowest height drawn.
void draw_pedestal_sketch(HDC hdc, int32_t x, int32_t y, int32_t* y_out, const pedestal_sketch_data& pedestal);

// The key in the 100 by 100 square at (x, *y_inout); *y_inout grows by 100.
void draw_live_load_pattern_key(HDC hdc, int32_t x, int32_t* y_inout);
