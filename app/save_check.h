// The two gates that protect the user's work: the save question before the model is replaced or
// the program ends, and the question before an operation clears the solution results.
#pragma once

#include "platform/windows.h"
#include "results/solution_flags.h"

#include <cstdint>


// Commits the field being edited and, when the model changed since it was opened or saved, asks
// whether to save it. 1 = go on; 0 = stop (the field was refused, the user cancelled, or the
// model could not be saved).
int32_t check_for_save(HWND window);

// Before an operation that invalidates the results: when results exist asks (modes 0 and 1, while
// the warning is on) and clears them with everything that shows them. Modes 2 and above clear
// without asking. 1 = go on, 0 = the user declined.
int32_t confirm_clear_results(int32_t mode);

INT_PTR CALLBACK results_warning_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Whether the current program holds solution results.
bool results_present();

// Writes the model to `path` in the current program's format; 1 when the whole file was written
// and replaced any old one. The foundation writer tells the user itself why a save failed.
int32_t write_model_by_variant(const char* path);

// Asks for a file name and saves the model there; 1 when it was written (the model then lives at
// the new path and counts as saved), 0 when the user cancelled or the write failed.
int32_t save_as_dialog();
