// Cancelling the mode a model view is in: the right button and Escape end the active mode in one
// fixed order of priority and release the button of the tool that armed it. Tools that place
// points drop them first and are disarmed by the next cancel.
#pragma once

#include <cstdint>

#include "platform/windows.h"

struct view_record;

// The cancel of a right press or Escape in the view client `client`. True when a mode was
// cancelled; the model view's popup menu is then held back (context_menu_suppressed), except for
// the zoom box, whose cancel still lets the menu open.
bool cancel_view_mode(HWND client, view_record& view);

// Every pending drawing mode of the view ends at once: armed tools cleared, their buttons
// released on the view's edit tools bar and the arrow cursor back.
void cancel_drawing_modes(view_record& view);
