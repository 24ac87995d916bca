// What the parts of the layer need of each other beyond the public calls.
#pragma once

#include "platform/win_types.h"

#include <cairo.h>

// Drawing: a device context that draws into `surface`, with logical (0,0) at `origin` and
// output clipped to `clip`, both in surface pixels. Released with plat_destroy_window_dc.
HDC plat_create_window_dc(HWND window, cairo_surface_t* surface, POINT origin, RECT clip);
void plat_destroy_window_dc(HDC dc);

// Windows: the image a window paints into and the window's rectangle in it (surface pixels),
// the whole window or only its client area. False for a stale handle.
bool plat_window_image(HWND window, bool client_only, cairo_surface_t** surface, RECT* area);

// Test kit: reports a failure through the handler set in testing_core.h (by default it prints
// the text and aborts), and records events (help, sound, launches) that tests read back.
void plat_fail(const char* format, ...) __attribute__((format(printf, 1, 2)));
void plat_log_event(const char* kind, const char* text);
