#include "view/layer_text.h"

#include <cstring>

#include "platform/gdi.h"

HFONT view_text_font()
{
    static HFONT font = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    return font;
}

void write_at_arrow_tail(HDC dc, const char* text, int32_t x, int32_t y, int32_t quadrant)
{
    const int length = static_cast<int>(std::strlen(text));
    SIZE extent{};
    GetTextExtentPoint32(dc, text, length, &extent);
    if (quadrant == 1)
        y -= extent.cy;
    else if (quadrant == 2 || quadrant == 3)
        x -= extent.cx, y -= extent.cy;
    TextOut(dc, x, y, text, length);
}
