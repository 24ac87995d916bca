// The settings of the frame programs' eigensolution and of the response-spectrum analysis that
// follows it, as the Dynamics dialog edits them.
#pragma once

#include <cstdint>

// Mass cases: 0 centered, 1 plus X, 2 minus X, 3 plus Z, 4 minus Z (the last four only for a 3D
// model handed over by the floor program).
constexpr int32_t mass_case_count = 5;
constexpr int32_t spectrum_direction_count = 3;   // X, Y, Z
constexpr int32_t max_dynamic_modes = 500;
constexpr int32_t builtin_spectrum_count = 17;

// Combination methods.
constexpr int32_t combination_cqc = 1;
constexpr int32_t combination_srss = 2;
constexpr int32_t combination_gupta = 3;

struct dynamics_settings_record {
    int32_t modes;                                   // 1 .. 500
    int32_t mass_combination[mass_case_count];       // 1-based load combination
    int32_t include_combination[mass_case_count];    // "Include Load Combination:"
    int32_t include_diaphragm_mass[mass_case_count]; // "Include Floor Diaphragm Mass"
    int32_t case_requested[mass_case_count];
    int32_t combination_method;                      // combination_cqc ...
    double damping;                                  // percent, 0 .. 99
    int32_t direction_on[spectrum_direction_count];
    int32_t spectrum[spectrum_direction_count];      // 0 when none was chosen yet
    int32_t dominant_signage[spectrum_direction_count];
    double cutoff_frequency[spectrum_direction_count];   // Hz, for the Gupta method
    int32_t special_option[spectrum_direction_count];    // options the dialog does not show
};

extern dynamics_settings_record dynamics_settings;
// Set from the dialog's opening until Cancel or "Start Solution"; the frame then ignores the
// Dynamics command.
extern int32_t dynamics_dialog_busy;
// Modes of the eigensolution of each mass case that has results (the eigensolution sets them).
extern int32_t dynamic_solution_modes[mass_case_count];
// The mass case the next dynamic solution runs for.
extern int32_t current_mass_case;

// New-model values: 3 modes, combination 1 for every mass case, CQC, 5 % damping, no
// direction, no spectrum chosen.
void init_dynamics_settings(dynamics_settings_record* settings);

// Spectrum lists show 17 first, then 15, then 1 to 14, then 16, then 18 onward.
int32_t spectrum_of_list_index(int32_t index);
int32_t list_index_of_spectrum(int32_t spectrum);
// The parametric spectrum that belongs to a seismic code (codes outside 1 to 9 give 15).
int32_t spectrum_for_seismic_code(int32_t code);
// 1 when `spectrum` is the one of the seismic code selected in the global parameters.
int32_t spectrum_matches_seismic_code(int32_t spectrum);

// Typed values as stored.
int32_t limit_modes(int32_t typed);
double limit_damping(double typed);
double limit_cutoff(double typed);
