// The modeless tool dialogs of the frame and floor programs' drawing tools.
#pragma once

#include "platform/windows.h"

// Destroys the dialog (nothing when there is none) and gives the focus back to the MDI client.
void close_tool_dialog(HWND dialog);
