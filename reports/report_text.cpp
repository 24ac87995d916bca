#include "reports/report_text.h"

#include <cstring>

std::vector<drawn_text>* drawn_text_log = nullptr;

void report_text(HDC dc, int32_t x, int32_t y, const char* text)
{
    if (!text)
        return;
    TextOut(dc, x, y, text, static_cast<int>(std::strlen(text)));
    if (drawn_text_log)
        drawn_text_log->push_back({text, x, y, report_text_width(dc, text), GetTextColor(dc),
                                   static_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT))});
}

int32_t report_text_width(HDC dc, const char* text)
{
    SIZE size{};
    GetTextExtentPoint32(dc, text, static_cast<int>(std::strlen(text)), &size);
    return size.cx;
}

void report_text_centred(HDC dc, const char* text, int32_t x1, int32_t x2, int32_t y)
{
    report_text(dc, x1 + (x2 - report_text_width(dc, text) - x1) / 2, y, text);
}

void report_text_right(HDC dc, int32_t x, int32_t y, const char* text)
{
    report_text(dc, x - report_text_width(dc, text), y, text);
}
