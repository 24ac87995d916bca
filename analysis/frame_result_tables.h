// The per-combination result tables of the frame programs' static solution that the model views
// draw: joint deflections, member section displacements, joint-averaged plate and solid stresses,
// and the corner corrections of plates whose corners are released. The frame solution and its
// results file fill them; until then every combination reads as having none.
#pragma once

#include <cstdint>
#include <vector>

#include "model/result_records.h"

// One entry of a corner correction list: at corner joint `joint` (0-based) of plate `plate`
// (0-based) the component (0 x, 1 y, 2 z for deflections; a contour quantity for stresses)
// takes `value` in place of the joint's own.
struct corner_correction {
    int32_t plate;
    int32_t joint;
    int32_t component;
    double value;
};

struct frame_combination_tables {
    std::vector<force_result> deflections;          // one row per joint: header.item the joint (0-based), x y z
    std::vector<force_result> member_displacements; // member_result_stations rows per member, local x y z
                                                    // and twist; the block's first row names the member
    std::vector<node_stress_result> node_stresses;  // one per joint
    std::vector<solid_node_stress> solid_stresses;  // one per joint
    std::vector<corner_correction> deflection_corrections;
    std::vector<corner_correction> stress_corrections;
};

// By 0-based combination row; a row beyond the list has no results.
extern std::vector<frame_combination_tables> frame_combination_results;

// The tables of combination row `combination`, or null when it has none.
const frame_combination_tables* frame_results_of(int32_t combination);

// The correction of `component` at corner `joint` of `plate` in `list`; null when none.
const corner_correction* find_corner_correction(const std::vector<corner_correction>& list, int32_t plate,
                                                int32_t joint, int32_t component);
