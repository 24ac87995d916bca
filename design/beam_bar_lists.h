// The bar lists that describe a beam section's bars to the capacity routines: the bars of a user
// rebar layout at one station, one layer of equally spaced bars, the effective depth of a bar
// layer and the bar size and count giving the most steel in one layer. Lengths in inches.
#pragma once

#include <cstdint>

#include "design/section_capacity.h"  // bar_layout
#include "model/design_rules.h"
#include "settings/rebar_layouts.h"

// The current member's covers in inches, set by the designers per member.
extern double beam_top_cover;
extern double beam_bottom_cover;
extern double beam_side_cover;
// 1 while the foundation program designs its design strips, 0 during its beam design.
extern int32_t slab_strip_design;
// "Min 1 Bar Dia Spacing" of the frame and floor programs (the foundation program's is in its
// model values).
extern int32_t& min_one_bar_spacing;  // the frame and floor programs' option of the Global Parameters

// The layers of a layout active at station x (span L, section depth h). The bar table is
// dynamic_rebar_data: set dynamic_rebar_set to the layout's set and call init_dynamic_rebar_data
// first. side 1: tension at the top, -1: at the bottom. Writes the steel area of all active
// layers, the effective depth and, with build_list set, the outside flag (1 when an active layer
// lies outside the section) and the list (one record per inside layer; the caller frees it with
// free_bar_layout_list). Without build_list, outside and bars may be null.
void max_capacity_bars_beam(const bm_flex_layout* layout, double x, double h, double L, int32_t side,
                            int32_t* outside, double* steel_area, double* effective_depth,
                            bar_layout** bars, int32_t build_list);

// Appends count bars of rebar_data row index, spaced evenly across the available width, to *bars.
void uniform_bar_layer(int32_t index, int32_t count, double width, double h,
                       const design_rule_record* rule, int32_t side, bar_layout** bars);

// Effective depth of a layer of bar index (-1: the rule's maximum flexural bar).
void bar_layer_effective_depth(const design_rule_record* rule, double h, double* effective_depth,
                               int32_t index, int32_t side);

// The bar size and count with the most steel in one layer of the width, at most max_area.
// floor_flag set (floor program) admits a single bar.
void layer_bar_choice(double max_area, double width, const design_rule_record* rule,
                      int32_t floor_flag, int32_t* index, int32_t* count, double* steel_area,
                      int32_t side);
