// The solved results of the foundation model that the results file carries: per solved load
// combination the nodal, reaction, beam-section, plate and soil-stress records, and per beam the
// section envelopes. The solution fills it; the results file writes and reads it.
#pragma once

#include <cstdint>
#include <vector>

#include "model/result_records.h"

// The twelve per-section envelope values of a beam, in the order the results file keeps them.
enum fnd_bm_envelope_term {
    bm_shear_y_max, bm_shear_y_min, bm_shear_z_max, bm_shear_z_min,
    bm_moment_yy_max, bm_moment_zz_max, bm_moment_yy_min, bm_moment_zz_min,
    bm_axial_max, bm_axial_min, bm_torque_max, bm_torque_min,
    fnd_bm_term_count
};

// Both must be set in a beam's term flags before its section envelopes are kept in the file.
constexpr int32_t beam_terms_flexure_designed = 0x10;
constexpr int32_t beam_terms_shear_designed = 0x2;

struct fnd_combination_results {
    std::vector<force_result> deflections;          // one per point
    std::vector<reaction_result> reactions;          // fnd_nreact
    std::vector<force_result> beam_forces;           // beam count x fnd_num_sections
    std::vector<force_result> beam_displacements;    // beam count x fnd_num_sections
    std::vector<plate_element_result> elements;      // one per plate
    std::vector<corner_forces_result> corner_forces; // one per plate
    std::vector<node_stress_result> node_stresses;   // one per point
};

struct fnd_beam_envelope {
    int32_t term_flags;                              // design flags of the beam's results
    std::vector<double> terms[fnd_bm_term_count];    // fnd_num_sections values each
    std::vector<int32_t> per_combination;            // one value per load combination
    int32_t tensile_steel_count;                     // entries of the design chains
    int32_t shear_steel_count;
};

struct fnd_results_store {
    int32_t nreact;                  // reaction records per combination
    int32_t num_sections;            // solved sections per beam
    int32_t num_sections_display;    // sections kept for display
    int32_t num_sections_between;    // solved sections between two displayed ones
    int32_t design_code_set;         // a foundation concrete code is in force
    int32_t standard_units;          // the first unit choice is the standard system
    int32_t warnings_shown;          // warning-log entries already shown to the user
    std::vector<fnd_combination_results> combinations;  // by 0-based combination row
    std::vector<fnd_beam_envelope> beams;                // by 0-based beam row
};

extern fnd_results_store fnd_results;

// Empties the store (no combination solved) and restores its counts to their defaults.
void clear_fnd_results_store();

// Sizes the results of combination row k (0-based) for the current model counts, every record in
// its initial state; grows the combination list as needed.
fnd_combination_results& fnd_results_for_combination(int32_t k);

// Sizes the envelope of every beam for the current beam and combination counts.
void size_fnd_beam_envelopes();

