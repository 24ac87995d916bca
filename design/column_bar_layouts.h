// Bars of a concrete column section as a bar_layout list: a program-chosen arrangement spread
// around the section, or the bars of a named column rebar layout active at one position along the
// member. Inches; rectangular sections from the bottom-left corner, circular ones from the centre
// (stress_block_kind 251). The caller frees the list with free_bar_layout_list.
#pragma once

#include <cstdint>

struct bar_layout;
struct design_rule_record;
struct col_flex_layout;

// One layer face or single bar that placed at least one bar.
struct col_bar_region {
    int32_t bar_size;
    int32_t bars_placed;
    int32_t face;            // 999 for a single bar
    col_bar_region* first;
    col_bar_region* next;
    col_bar_region* previous;
};

// Set by the column bending design at the start of each member: the outside-bars warning is
// written once while it is 1.
extern int32_t col_outside_bars_warning_armed;

// `count` bars of rebar_data row `size` inside the ties (rule.shear_bar) and col_shear_cover,
// appended to *bars_out.
void get_max_capacity_bars_col(int32_t size, int32_t count, double width, double depth,
                               const design_rule_record& rule, bar_layout** bars_out);

// The layout's bars active at `position` (inches from the member start) of a member `length`
// inches long, from the in-use layer and single-bar tables, sizes of dynamic_rebar_data. Bars
// outside the section are dropped with a warning. regions_out may be null; when given, its
// first record is zeroed and later ones are allocated (free them with free_col_bar_regions).
void fill_col_rebar_list_user_defined(double position, const col_flex_layout& layout, double width, double depth,
                                      double length, const char* label, double* area_out, bar_layout** bars_out,
                                      int32_t* first_size_out, int32_t* other_size_out,
                                      col_bar_region* regions_out);

// Frees the records after the caller's first one.
void free_col_bar_regions(col_bar_region* first);
