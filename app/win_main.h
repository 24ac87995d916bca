// Program entry: the start-up sequence and the program's one message loop.
#pragma once

#include "platform/windows.h"
#include "settings/settings_values.h"   // play_start_sound

#include <cstdint>

// Screen size in pixels, measured when the splash is set up and again before the resolution check.
extern int32_t screen_width;
extern int32_t screen_height;

// pi, 180/pi and pi/180, set once at start-up.
extern double pi_value;
extern double degrees_per_radian;
extern double radians_per_degree;


// Set by the frame programs' database loaders when something they require is missing;
// start-up then closes the frame.
extern int32_t close_after_startup;

// Runs the program and returns its exit code: the wParam of the WM_QUIT message after a normal
// run, 0 when start-up stops early (a second start, a failed set-up).
int win_main(HINSTANCE instance, HINSTANCE previous_instance, LPSTR command_line, int show_flag);

// The frame window while it exists, else 0.
HWND frame_window();

// The frame's size and place before it is maximised: 800 x 600, or 1024 x 768 on a screen larger
// than that in both directions, centred; a screen too small for it gives the screen's size.
RECT frame_start_rect(int32_t screen_width, int32_t screen_height);
