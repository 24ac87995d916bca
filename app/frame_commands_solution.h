// The frame's solution, design, results, data-sheet and program-link commands.
#pragma once

#include "platform/windows.h"

#include <cstdint>

// Handles command `id` of the frame when it belongs to this family; 1 when handled (the frame
// then returns `*result`), 0 when the id is not one of them.
int32_t on_solution_command(HWND frame, int32_t id, WPARAM wparam, LPARAM lparam, LRESULT* result);
