// Report rows of a label, a colon, a value and its unit, as every report page draws them.
#pragma once

#include "platform/windows.h"

// Label at label_x + 2 and a colon at colon_x - 6 (label font, black); the value text at
// colon_x + 2 and the unit at colon_x + width + 8 (value font, dark blue).
void draw_label_value(HDC dc, const char* label, const char* value, int label_x, int colon_x, int y, int width,
                      int, int, int, const char* unit);

// The same with a number in `colour`, written with the browse decimals; a text wider than the
// field that with its unit does not fit the available width falls back to "%g", the spreadsheet
// form and a one-decimal exponent form in turn, and its unit then follows the number.
void draw_label_number(HDC dc, const char* label, double number, COLORREF colour, int label_x, int colon_x, int y,
                       int width, int available, const char* unit);
