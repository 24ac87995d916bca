// The "Dynamics" dialog of the frame programs: it edits the settings of the eigensolution and of
// the response-spectrum analysis that follows it (model/dynamics_settings.h) and starts them.
#pragma once

#include "model/dynamics_settings.h"
#include "platform/windows.h"

#include <cstdint>

// Control ids of DYNAMICSDLG, DYNAMICSDLG2D and KZDYNAMICSDLG.
constexpr int dynamics_modes_id = 3031;
constexpr int dynamics_modes_spin_id = 3032;
constexpr int dynamics_method_id = 3033;
constexpr int dynamics_damping_id = 3034;
constexpr int dynamics_direction_id = 3035;     // + direction (0 X, 1 Y, 2 Z)
constexpr int dynamics_help_id = 3052;
constexpr int dynamics_mass_combination_id = 3060;   // + mass case
constexpr int dynamics_case_id = 3065;                // + mass case
constexpr int dynamics_include_combination_id = 3070; // + mass case
constexpr int dynamics_include_diaphragm_id = 3075;   // + mass case
constexpr int dynamics_spectrum_id = 3080;            // + direction
constexpr int dynamics_signage_id = 3083;             // + direction
constexpr int dynamics_cutoff_id = 3086;              // + direction
constexpr int dynamics_help_context = 102;

INT_PTR CALLBACK dynamics_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// The template for the running program and model.
const char* dynamics_dialog_template();
// Reads the response-spectra part of the dialog into dynamics_settings.
void read_spectra_settings(HWND dialog);
