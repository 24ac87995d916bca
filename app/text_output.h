// Text drawn into a cell on a device context: centred, or cut with "..." to fit.
#pragma once

#include "platform/windows.h"

// Draws the text with its left edge at x1 + (x2 - width - x1) / 2.
void text_out_centered(HDC dc, const char* text, int x1, int x2, int y);

// Draws the text (trailing blanks cut) centred between left and right; when it is too wide,
// characters are dropped from its end and "..." follows the rest.
void text_out_centered_fit(HDC dc, const char* text, int left, int right, int y);

// Draws the text (trailing blanks cut) from x, dropping characters from its end and adding
// "..." until it ends at or before `right`. The end position (x plus the width drawn) goes to
// end_x when it is not null; with measure_only set nothing is drawn.
void text_out_fit(HDC dc, const char* text, int x, int right, int y, int* end_x, int measure_only);
