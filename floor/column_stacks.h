// Column stacks of the floor program: the physical columns through all floors, each a list of
// column segments in order, bottom first. Elevations are in inches.
#pragma once

#include <cstdint>
#include <vector>

#include "model/table_basics.h"

struct col_tenstl_term;

struct column_segment {
    int32_t key;      // compared by the list look-up
    int32_t floor;    // 0-based floor index
    int32_t column;   // column row on that floor
};

struct column_stack {
    std::vector<column_segment> segments;
    char label[label_size] = "                                ";
    double bottom = 0.0;          // elevation of the stack's lowest point, inches
    double top = 0.0;             // elevation of its highest point, inches
    int32_t lift_count = 0;       // elevations above the base, set by get_column_stack_elevations
    // The two flexural layout names.
    char design_text_a[label_size] = "Optimize                        ";
    char design_text_b[label_size] = "Optimize                        ";
    // Faces of support per segment (segment count + 2 spare), section-dimension units; owned
    // by the stack and freed with it.
    double* i_facelist = nullptr;
    double* j_facelist = nullptr;
    int32_t design_rule = -1;               // redesign_data row; -1 the default concrete rule
    col_tenstl_term* tenstl_chain = nullptr;  // bending design per segment, owned by the stack
};

extern std::vector<column_stack> column_stacks;

// Frees all column stacks with their face lists and design chains; returns 0.
int32_t free_column_stacks();

// The n-th stack (1-based over all stacks); null outside 1..count.
column_stack* column_stack_by_index(int32_t n);

// Number of segments of the stack; 0 for none.
int32_t column_segment_count(const column_stack* stack);

// The nearest lower active floor (by elevation) with a point at the plan position of `column`
// of `floor`, within the merge tolerance; -1 when there is none.
int32_t find_column_on_floor(int32_t floor, int32_t column);
