// The edit fields and check box of a spreadsheet's control strip store their value in the model
// settings when they lose the focus.
#pragma once

#include "platform/windows.h"

// Stores the text or check state of one control of the strip, chosen by its identifier.
void commit_grid_strip_field(HWND control);
