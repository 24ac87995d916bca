// Look-ups of the named rebar layouts by name and by list position. The in-use lists are the
// rebar database of settings/rebar_layouts.h; the as-read lists hold the layouts of a model file
// while it is read. Every look-up first sets its output to null; a pointer it gives stays valid
// until its list changes.
//
// Names are compared over the whole 32-character padded label without regard to case and
// without trimming: callers pad both sides first. "Optimize" is never a layout; designers test
// for it before a look-up.
#pragma once

#include <cstdint>
#include <vector>

#include "settings/rebar_layouts.h"

// The layouts of the model file being read, in file order; empty outside a read. Their layers,
// single bars and regions are chained by row through the tables beside them, never through the
// in-use tables: a layout merged into the in-use lists is copied there with its whole chain.
extern std::vector<bm_flex_layout> file_bm_flex_layouts;
extern std::vector<bm_flex_layer> file_bm_flex_layers;
extern std::vector<col_flex_layout> file_col_flex_layouts;
extern std::vector<col_flex_layer> file_col_flex_layers;
extern std::vector<col_single_bar> file_col_single_bars;
extern std::vector<shear_layout> file_shear_layouts;
extern std::vector<shear_region> file_shear_regions;

// Frees the as-read lists and their chains once a model file's layouts are merged.
void clear_file_rebar_layouts();

// 1 when the two labels are equal over 32 characters without regard to case.
int32_t rebar_layout_name_equal(const char* a, const char* b);

// By name; the earliest record of that name wins.
void find_beam_flex_layout(const char* name, bm_flex_layout** out);
void find_beam_flex_layout_read(const char* name, bm_flex_layout** out);
void find_col_flex_layout(const char* name, col_flex_layout** out);
void find_col_flex_layout_read(const char* name, col_flex_layout** out);
void find_shear_layout(const char* name, shear_layout** out);
void find_shear_layout_read(const char* name, shear_layout** out);

// By position in the in-use list, 0 the head; null past the end.
void nth_beam_flex_layout(bm_flex_layout** out, int32_t position);
void nth_col_flex_layout(col_flex_layout** out, int32_t position);
void nth_shear_layout(shear_layout** out, int32_t position);
