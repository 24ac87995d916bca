// The Save Results question asked after a model with results is saved (settings key
// "saveresults" 1): SAVERESULTS in the frame programs, KZSAVERESULTS in the floor program,
// FNDSAVERESULTS in the foundation program.
#pragma once

#include <cstdint>

#include "platform/windows.h"

// 1 once the user chose to save the results.
extern int32_t results_saving;

// IDOK for "&Save Results", 0 for "&Don't Save Results".
INT_PTR CALLBACK save_results_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// The dialog of the running program, asked modally over the main window; 1 for Save.
int32_t ask_save_results_question();
