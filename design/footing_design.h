// Designing one spread footing from end to end: plan size and thickness from the service
// combinations, shear, flexural steel, pedestal and the final checks. The footing's record
// carries the outcome; a negative status means the footing is not designed.
#pragma once

#include <cstdint>

#include "design/footing_solution.h"

// The design values design_footing is called with (lengths in model units; bar sizes are rows
// of the bar table).
struct footing_design_inputs {
    int32_t bearing_check;   // run the concrete bearing check
    double fc;
    double concrete_unit_weight;
    double fy;
    double min_steel_ratio;
    double max_steel_ratio;
    double pedestal_cover;
    double bottom_cover;
    double top_cover;
    double Ec;
    double lambda;
    int32_t top_bar;
    int32_t bottom_bar;
    int32_t pedestal_bar;
    int32_t tie_size;
    int32_t code;
};

void design_footing(int32_t bearing_check, double fc, double concrete_unit_weight, double fy,
                    double min_steel_ratio, double max_steel_ratio, double pedestal_cover,
                    double bottom_cover, double top_cover, double Ec, double lambda, int32_t top_bar,
                    int32_t bottom_bar, int32_t pedestal_bar, int32_t tie_size, int32_t code,
                    footing_solution* r);

// The stages design_footing runs after the plan size; each returns 0 to go on, or a negative
// value when the design stops (the status is then in the record).
int32_t footing_shear_stage(footing_solution* r, const footing_design_inputs& in);
int32_t footing_flexure_stage(footing_solution* r, const footing_design_inputs& in);
void footing_completion_stage(footing_solution* r, const footing_design_inputs& in);

// The pedestal's longitudinal bars for design combination `combination` of the record.
void pedestal_reinforcement(footing_solution* r, int32_t combination, int32_t code);
