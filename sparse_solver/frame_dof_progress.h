// The step line and bar of the progress channel, as the numbering steps drive them. With no dialog
// running the work the calls do nothing.
#pragma once

#include <cstdint>

// Writes `text` into the step line.
void dof_status_text(const char* text);
// Sets the bar's range 0..`top` (32-bit: meshes pass 65,535 points), step 1 and position 0.
void dof_progress_start(int32_t top);
// Advances the bar by one step.
void dof_progress_step();
// Sets the bar's position.
void dof_progress_position(int32_t position);
