// Cursors on the display: the standard IDC_* cursors as the nearest X font cursor, the
// program's own cursors as two-colour pixmap cursors made from their pictures.
#pragma once

#include "platform/win_types.h"

#include <X11/Xlib.h>

#include <vector>

// Shows `cursor` over the given windows (null: the standard arrow); does nothing while it is
// already the one shown.
void plat_x11_show_cursor(Display* display, HCURSOR cursor, const std::vector<Window>& windows);
// Frees the X cursors made so far (before the display closes).
void plat_x11_forget_cursors(Display* display);
