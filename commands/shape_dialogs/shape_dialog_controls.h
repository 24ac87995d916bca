// Controls that the shape dialogs create at run time in the program font.
#pragma once

#include "platform/windows.h"

// A visible child control of the dialog with the given id at pixel position (x, y, w, h).
HWND make_dialog_control(HWND dialog, const char* type, const char* text, DWORD style, int id, int x, int y, int w,
                         int h, DWORD ex_style = 0);

// Answers the dialog's WM_CTLCOLOR* messages in the shape dialogs' colours: the dialog, statics and
// buttons on light grey with the grey dialog brush, edits and list boxes on white with the white
// brush; the text colour comes from text_colour(control id, white box). False for other messages.
bool shape_dialog_colours(UINT message, WPARAM wparam, LPARAM lparam, COLORREF (*text_colour)(int id, bool white),
                          INT_PTR* result);
