// The splash window shown while the program starts, and the main toolbar's subclass procedure,
// which closes it on any toolbar command.
#pragma once

#include "platform/windows.h"

#include <cstdint>

extern HWND splash_window;       // while shown, else 0
extern HBITMAP splash_bitmap;    // the picture "ENTRY"

// The toolbar's own procedure, recorded when toolbar_subclass_proc is installed on it.
extern WNDPROC toolbar_previous_proc;

// Loads the picture, registers the class "Initial" and shows the splash centred (40 pixels
// below the middle); 1 when the class could be registered, else 0.
int32_t splash_register(HINSTANCE instance);

LRESULT CALLBACK splash_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
void destroy_splash();

// Closes the splash on every command; command 818 opens the "Window Tiling Layouts" dialog.
LRESULT CALLBACK toolbar_subclass_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The palette size of a device-independent bitmap: its used-colour count when set, else 2, 16
// or 256 for 1, 4 and 8 bits per pixel and 0 for more.
int32_t dib_palette_colours(const BITMAPINFOHEADER& header);
