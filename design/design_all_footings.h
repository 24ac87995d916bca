// Designing the footings of the model: the combinations the footing design runs over, the
// footing records of both program families and the design of one footing record.
#pragma once

#include <cstdint>

#include "design/footing_solution.h"

constexpr int32_t footing_combination_slots = 8;
constexpr int32_t footing_combination_label_size = 33;  // 32 characters and a terminator

// One combination of the footing design, compacted in combination order.
struct footing_combination_row {
    char label[footing_combination_label_size];
    int32_t solve;                                    // always 1
    int32_t combination;                              // 1-based row of the source table
    double abif;                                      // allowable bearing increase factor
    int32_t service;                                  // 0 strength
    double sf;                                        // overturning and sliding safety factor
    int32_t categories[footing_combination_slots];    // -1 empty
    double factors[footing_combination_slots];
};

extern footing_combination_row footing_LC_data[footing_combination_capacity];
extern int32_t footing_LC_count;

// The footing records, one per support that carries a footing, in support order; entries
// 0 ... count - 1 are owned (std::calloc) until free_footing_solutions.
constexpr int32_t footing_solution_table_capacity = 100000;
extern footing_solution* fnd_footing_solutions[footing_solution_table_capacity];
extern int32_t fnd_footing_solution_count;
extern footing_solution* frame_footing_solutions[footing_solution_table_capacity];
extern int32_t frame_footing_solution_count;

// 1 when the last footing design designed at least one footing (per program family).
extern int32_t fnd_footings_designed;
extern int32_t frame_footings_designed;

// Concrete stress-block option of the concrete design (1 rectangular); the footing design runs
// with the rectangular block.
extern int32_t stress_block_shape;

// Frees every record of the table and sets its count to 0.
void free_footing_solutions(footing_solution** table, int32_t* count);

// The reinforcement and material values one footing is designed with (model units; bar sizes
// are rows of the bar table).
struct footing_design_values {
    int32_t bearing_check;   // the definition's concrete-bearing option
    int32_t top_bar;
    int32_t bottom_bar;
    int32_t pedestal_bar;
    int32_t tie_bar;
    double top_cover;
    double bottom_cover;
    double pedestal_cover;
    double fc;
    double fy;
    double Ec;
    double density;          // concrete weight density
    double lambda;
    double min_steel_ratio;
    double max_steel_ratio;
    int32_t code;
};

// Gathers the footing's category and combination loads at current_footing_point into the
// record and designs it; the outcome is in the record (a negative status: not designed).
void design_all_footings(footing_solution* r, const footing_design_values& v);
