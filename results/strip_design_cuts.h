// The design cuts of each design strip, in order along the strip, and the strip's common
// reinforcement, both found by the strip's row.
#pragma once

#include <cstdint>
#include <vector>

#include "model/fnd_tables.h"
#include "results/design_cut.h"

extern std::vector<design_cut> fnd_strip_cuts[fnd_strip_capacity];

// One face of a strip's reinforcement.
struct strip_face_result {
    int32_t bar_size;            // -1 none
    double spacing;              // section-dimension unit; 0 none
    char governing[design_cut_label_size];  // label of the cut that governs the face
};

struct strip_design_result {
    int32_t designed;
    strip_face_result top;
    strip_face_result bottom;
};

extern strip_design_result fnd_strip_designs[fnd_strip_capacity];

// Clears the results and recomputes the axes and plane of one cut from its end points.
void reset_design_cut(design_cut* cut);
// reset_design_cut on every cut of strip `row` (0-based), then the strip's own results.
void reset_strip_design_cuts(int32_t row);
