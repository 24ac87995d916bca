// The frame's Director commands that turn the running program into another of the line.
#pragma once

#include "platform/windows.h"

// Handles commands 1000 (3D program), 1001 (floor program) and 1002 (foundation program); false
// for any other command.
bool on_switching_command(HWND window, WPARAM wparam);
