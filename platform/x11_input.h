// X input turned into the layer's input: keys, characters, mouse, wheel, window changes made by
// the window manager, close requests and focus.
#pragma once

#include <X11/Xlib.h>

// The virtual-key code of a keysym; 0 when no key of the layer matches.
int plat_x11_virtual_key(KeySym keysym);
// Handles one event from the display; the atom closes a window (WM_DELETE_WINDOW).
void plat_x11_handle_event(Display* display, XEvent& event, Atom delete_window);
