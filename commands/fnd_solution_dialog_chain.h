// The steps of the foundation solution, in the order the solution dialog runs them.
#pragma once

#include <cstdint>

// Each step reports failure through error_id. The table starts with the program's own steps;
// tests may swap entries to watch the chain.
struct fnd_solution_steps {
    void (*clear_results)();
    void (*merge_coincident_points)();
    void (*point_support_springs)();
    void (*slab_overlap_check)();
    void (*check_support_footing_refs)();
    void (*point_support_overlap_check)();
    void (*wall_intersection_check)();
    void (*check_slab_point_spacing)();
    void (*mark_point_usage)();
    void (*check_meshable)();
    void (*overturning_sliding_check)();
    void (*clear_conc_results)();
    void (*solve_fnd_combination)();
    void (*update_beam_envelopes)();
    void (*design_strips_and_cuts)();
    void (*design_pass_fnd_beams)();
    void (*pedestal_punching_check)();
    void (*pile_punching_check)();
    void (*pile_cap_design)();
    void (*pile_cap_overlap_check)();
    void (*retaining_wall_design)();
    void (*cal_max_soil_prs_point_offset)();
    void (*wall_overlap_check)();
    void (*design_footings)();              // the Design Footings dialog
};

extern fnd_solution_steps fnd_solution;
fnd_solution_steps default_fnd_solution_steps();

// How a run ended.
enum fnd_chain_outcome : int32_t {
    fnd_chain_solved = 0,
    fnd_chain_failed = 1,      // error_id set (Cancel included)
    fnd_chain_not_meshed = 2,  // meshing refused or failed; it told the user itself
};

// Steps 1 to 15 of a run: autosave, clearing, checks, meshing, combinations and design.
fnd_chain_outcome run_fnd_solution_chain();

// The Design Footings dialog over the solution dialog, after a solution that has footings.
void design_footings_after_solution();

// A point support that refers to a footing definition (not a pile or a pile cap).
bool any_support_with_footing();
