// The X11 presenter: every visible top-level window of the layer becomes an X window showing
// the window's backing image, and X input comes back as the layer's input. It starts when the
// program (not the test kit) first needs the screen, DISPLAY names a display that opens and
// GRUNDO_HEADLESS is unset or 0; otherwise the layer stays headless and these calls do nothing.
#pragma once

#include "platform/win_types.h"

// Hooks the window core calls.
// Opens the display when the conditions above hold (once; later calls only look).
void plat_presenter_start();
// The backing image of window's top-level window changed: it is shown again before the next
// wait for input.
void plat_presenter_damage(HWND window);

// Before the program starts: false, with the reason in `why` (a line for standard error), when
// the screen is wanted (GRUNDO_HEADLESS unset or 0) but DISPLAY is unset, cannot be opened or has
// no usable visual. True when a display is there or headless running was asked for.
bool plat_display_ready(char* why, unsigned long size);

// Whether windows are on a display now.
bool plat_presenter_active();
// Brings the display up to date with the layer: creates, maps, moves, retitles and destroys X
// windows, shows changed images, and follows capture, cursor and focus. The message loop does
// this before each wait; modal code that waits elsewhere calls it itself.
void plat_presenter_sync();
// Closes the display and forgets the X windows (the layer's windows stay).
void plat_presenter_stop();

// For the X11 files: the layer window an X window shows (null when none), and the X window of a
// layer window (0 when none).
HWND plat_x11_window_handle(unsigned long x_window);
unsigned long plat_x11_window_of(HWND window);
