#include "tools/text_rotated.h"

#include <cmath>
#include <cstring>

#include "core/product_variant.h"
#include "platform/gdi.h"

void draw_text_rotated(HDC dc, const char* text, double x1, double y1, double x2, double y2, int side, int position,
                       COLORREF colour)
{
    const double dx = x2 - x1, dy = y2 - y1;
    if (!text || !*text || std::hypot(dx, dy) < 0.0001)
        return;
    // Screen angle counter-clockwise, turned by half a turn where the text would read upside down.
    double degrees = std::atan2(-dy, dx) * 180.0 / M_PI;
    if (degrees > 90.0)
        degrees -= 180.0;
    else if (degrees <= -90.0)
        degrees += 180.0;
    const double radians = degrees * M_PI / 180.0;
    const double along_x = std::cos(radians), along_y = -std::sin(radians);
    const double up_x = -std::sin(radians), up_y = -std::cos(radians);

    HFONT font = CreateFont(-12, 0, static_cast<int>(std::lround(degrees * 10.0)), 0, FW_NORMAL, 0, 0, 0,
                            ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ old_font = SelectObject(dc, font);
    const int length = static_cast<int>(std::strlen(text));
    SIZE extent{};
    GetTextExtentPoint32(dc, text, length, &extent);
    const double w = extent.cx, h = extent.cy;

    // The anchor on the line, and how far along the text it lies.
    const bool left_first = (x2 - x1) * along_x + (y2 - y1) * along_y >= 0.0;
    const double fractions[5] = {0.5, 0.0, 1.0, 1.0 / 3.0, 2.0 / 3.0};
    const int p = position >= 0 && position <= 4 ? position : 0;
    const double ax = x1 + fractions[p] * dx, ay = y1 + fractions[p] * dy;
    double start = -0.5 * w;
    if (p == 1)
        start = left_first ? 0.0 : -w;
    else if (p == 2)
        start = left_first ? -w : 0.0;
    double lift = h;  // side 0: the text's top one height above the line
    if (side == 1)
        lift = 0.0;
    else if (side == 2)
        lift = product_variant == 3 ? -1.1 * h : -h;
    const double rx = ax + start * along_x + lift * up_x, ry = ay + start * along_y + lift * up_y;
    SetTextColor(dc, colour);
    TextOut(dc, static_cast<int>(std::lround(rx)), static_cast<int>(std::lround(ry)), text, length);
    SelectObject(dc, old_font);
    DeleteObject(font);
}
