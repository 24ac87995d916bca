// Texts of the detail reports go through one routine, so that a test can read back every text
// run a report draws: its text, position, colour and font.
#pragma once

#include "platform/windows.h"

#include <cstdint>
#include <string>
#include <vector>

struct drawn_text {
    std::string text;
    int32_t x = 0, y = 0;
    int32_t width = 0;  // as measured in its font
    COLORREF colour = 0;
    HFONT font = nullptr;
};

// While not null every report_text call appends its run here.
extern std::vector<drawn_text>* drawn_text_log;

// TextOut at (x, y) in the selected font and text colour.
void report_text(HDC dc, int32_t x, int32_t y, const char* text);
// Centred between x1 and x2 (on x1 when both are equal): the left end at x1 + (x2 - width - x1) / 2.
void report_text_centred(HDC dc, const char* text, int32_t x1, int32_t x2, int32_t y);
// Ending at x.
void report_text_right(HDC dc, int32_t x, int32_t y, const char* text);
int32_t report_text_width(HDC dc, const char* text);
