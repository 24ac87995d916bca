// Program entry.
#pragma once

#include "platform/windows.h"

// Runs the program and returns its exit code: the wParam of the WM_QUIT message after a normal
// run, 0 when start-up stops early.
int win_main(HINSTANCE instance, HINSTANCE previous_instance, LPSTR command_line, int show_flag);

// The frame window while it exists, else 0.
HWND frame_window();
