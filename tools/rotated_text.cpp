#include "tools/rotated_text.h"

#include <cmath>
#include <cstring>

#include "platform/gdi.h"

void draw_text_rotated(HDC dc, const char* text, double x1, double y1, double x2, double y2, int32_t,
                       int32_t placement, COLORREF colour)
{
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (!dc || !text || !text[0] || length < 0.0001)
        return;
    // Screen y runs down; the escapement turns counter-clockwise as seen.
    double degrees = std::atan2(-(y2 - y1), x2 - x1) * 180.0 / 3.14159265358979323846;
    bool reversed = false;
    if (degrees > 90.0 || degrees < -90.0) {
        degrees += degrees > 0.0 ? -180.0 : 180.0;
        reversed = true;
    }
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    const double ux = std::cos(radians), uy = -std::sin(radians);  // along the text
    const double nx = std::sin(radians), ny = std::cos(radians);   // down the text
    HFONT font = CreateFont(-12, 0, static_cast<int>(std::lround(degrees * 10.0)), 0, FW_NORMAL, 0, 0, 0,
                            ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ old = SelectObject(dc, font);
    const int count = static_cast<int>(std::strlen(text));
    SIZE extent{};
    GetTextExtentPoint32(dc, text, count, &extent);
    // The line's ends in reading order.
    const double ax = reversed ? x2 : x1, ay = reversed ? y2 : y1;
    const double bx = reversed ? x1 : x2, by = reversed ? y1 : y2;
    double sx, sy;
    const double w = extent.cx;
    switch (placement) {
    case 1: sx = x1 - (reversed ? w * ux : 0.0), sy = y1 - (reversed ? w * uy : 0.0); break;
    case 2: sx = x2 - (reversed ? 0.0 : w * ux), sy = y2 - (reversed ? 0.0 : w * uy); break;
    case 3:
    case 4: {
        const double share = placement == 3 ? 1.0 / 3.0 : 2.0 / 3.0;
        sx = x1 + share * (x2 - x1) - w / 2 * ux, sy = y1 + share * (y2 - y1) - w / 2 * uy;
        break;
    }
    default: sx = (ax + bx) / 2 - w / 2 * ux, sy = (ay + by) / 2 - w / 2 * uy; break;
    }
    // Lift the text by its height so that it stands on the line.
    sx -= extent.cy * nx;
    sy -= extent.cy * ny;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    TextOut(dc, static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)), text, count);
    SelectObject(dc, old);
    DeleteObject(font);
}
