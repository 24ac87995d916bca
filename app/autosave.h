// Automatic saving of the model on the frame's clock, and recovery of the file a crash left
// behind. A normal exit removes the file, so finding it at start-up means the last run ended
// abnormally.
#pragma once

#include <cstddef>
#include <cstdint>

extern int32_t solution_running;       // 1 while a solution dialog solves; no autosave then
extern int32_t last_autosave_second;   // elapsed_seconds at the last timed autosave, 0 at start

// The autosave file of the running variant in the data folder; false when it does not fit.
bool autosave_path(char* path, size_t size);

// Writes the autosave file when autosave is on, no solution runs and more than the interval has
// passed since the last one. After a failed write the user is told and autosave is switched off.
void autosave_tick();

// At start-up: offers the autosave file a crash left behind; 1 when it recovered a model. The file
// is deleted when the user declines or once it was read; a file that could not be read is kept
// and the user is told where it is.
int32_t autosave_recover();
