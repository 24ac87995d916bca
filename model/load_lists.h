// Working load lists: the loads of the current basic load case (frame and floor programs) or
// load category (foundation program) of each load kind, copied from the stores that hold all
// loads.
#pragma once

#include <cstdint>

#include "model/fnd_tables.h"
#include "model/frame_tables.h"

// A pattern-distributed load: member, pattern and multiplier.
struct dist_load_record {
    int32_t member;
    int32_t pattern;
    double multiplier;
};

// Stores of all cases, grouped by case in case order (per-case counts in blc_load_counts), and
// the working lists of the current case; load_list_capacity rows each.
extern node_load_record* all_node_loads;
extern node_load_record* cur_node_loads;
extern node_load_record* all_transient_node_loads;
extern node_load_record* cur_transient_node_loads;
extern point_load_record* all_point_loads;
extern point_load_record* cur_point_loads;
extern dist_load_record* all_dist_loads;
extern dist_load_record* cur_dist_loads;
extern direct_dist_load_record* all_direct_dist_loads;
extern direct_dist_load_record* cur_direct_dist_loads;
extern surface_load_record* all_surface_loads;
extern surface_load_record* cur_surface_loads;
extern area_load_record* all_area_loads;
extern area_load_record* cur_area_loads;

// Rows in each working list.
extern int32_t cur_node_load_count;
extern int32_t cur_transient_node_load_count;
extern int32_t cur_point_load_count;
extern int32_t cur_dist_load_count;
extern int32_t cur_direct_dist_load_count;
extern int32_t cur_surface_load_count;
extern int32_t cur_area_load_count;

// Current basic load case (1-based) of each kind; joint and transient joint loads share one.
extern int32_t cur_node_load_case;
extern int32_t cur_point_load_case;
extern int32_t cur_dist_load_case;
extern int32_t cur_direct_dist_load_case;
extern int32_t cur_surface_load_case;
extern int32_t cur_area_load_case;

// Foundation working lists: the loads of the current category of each kind.
constexpr int32_t cur_fnd_point_load_rows = 50005;
constexpr int32_t cur_fnd_line_load_rows = 2005;
constexpr int32_t cur_fnd_area_load_rows = 2005;

extern fnd_point_load* cur_FNDpoint_loads;
extern fnd_line_load* cur_FNDline_loads;
extern fnd_area_load* cur_FNDarea_loads;
extern int32_t cur_FNDpoint_load_count;
extern int32_t cur_FNDline_load_count;
extern int32_t cur_FNDarea_load_count;
extern int32_t cur_point_load_category;
extern int32_t cur_line_load_category;
extern int32_t cur_area_load_category;

// Refreshes the working lists from the stores: kind 0 all of them, otherwise one kind
// (blc_load_kind codes; 1 covers joint and transient joint loads).
int32_t load_current_blc_loads(int32_t kind);

// Allocates the stores and working lists once: 300,000 rows each, or 32,000 when that fails
// (load_list_capacity tells which). A failed allocation ends the program.
void allocate_load_lists();
// Empties the working lists and puts the current cases and categories back to their start.
void reset_load_lists();
