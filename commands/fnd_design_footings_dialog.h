// The Design Footings dialog of the foundation program (SOLVEDLG): solves the model once per
// load category, builds the footing combinations and designs every footing support, grouped
// definitions in three passes so that a group ends with one size and one reinforcement.
#pragma once

#include "platform/windows.h"

#include <cstdint>

#include "design/design_all_footings.h"
#include "design/footing_report_values.h"

// The open dialog and its progress bar; 0 when closed.
extern HWND design_footings_window;
extern HWND design_footings_progress;

INT_PTR CALLBACK design_footings_dialog_fnd(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Opens the dialog over `owner` and runs the design to its end.
void run_design_footings_fnd(HWND owner);

// The concrete codes the footing design supports (foundation program).
bool fnd_code_designs_footings(int32_t code);

// Footing label: "%s - %s" of the trimmed definition label and the trimmed point label.
void footing_record_label(char* out, int32_t size, const char* definition_label, const char* point_label);

// The design values and report inputs of a valid footing definition row, as the design pass
// takes them.
footing_design_values fnd_footing_design_values(int32_t definition);
footing_report_inputs fnd_footing_report_inputs(int32_t definition, const footing_design_values& v);
