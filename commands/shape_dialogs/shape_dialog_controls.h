// Controls that the shape dialogs create at run time in the program font.
#pragma once

#include "platform/windows.h"

// A visible child control of the dialog with the given id at pixel position (x, y, w, h).
HWND make_dialog_control(HWND dialog, const char* type, const char* text, DWORD style, int id, int x, int y, int w,
                         int h, DWORD ex_style = 0);
