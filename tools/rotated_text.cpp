#include "tools/rotated_text.h"

#include <cmath>
#include <cstring>

#include "platform/gdi.h"

void draw_text_rotated(HDC dc, const char* text, double x1, double y1, double x2, double y2, int32_t,
                       int32_t placement, COLORREF colour)
{
    if (!text || !*text)
        return;
    const double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
    if (length < 0.0001)
        return;
    // Reading direction on the screen (y down): never leftward, and upward on a vertical line.
    double ux = dx / length, uy = dy / length;
    const bool reversed = ux < 0.0 || (ux == 0.0 && uy > 0.0);
    if (reversed)
        ux = -ux, uy = -uy;
    constexpr double pi = 3.14159265358979323846;
    const int32_t escapement = static_cast<int32_t>(std::lround(std::atan2(-uy, ux) * 1800.0 / pi));

    HFONT font = CreateFont(-12, 0, escapement, escapement, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ old_font = SelectObject(dc, font);
    const int count = static_cast<int>(std::strlen(text));
    SIZE extent{};
    GetTextExtentPoint32(dc, text, count, &extent);
    const double w = extent.cx, h = extent.cy;

    // Where the text begins along the reading direction.
    double sx, sy;
    auto centred_at = [&](double t) {
        sx = x1 + t * dx - 0.5 * w * ux;
        sy = y1 + t * dy - 0.5 * w * uy;
    };
    switch (placement) {
    case 1:
        sx = reversed ? x1 - w * ux : x1;
        sy = reversed ? y1 - w * uy : y1;
        break;
    case 2:
        sx = reversed ? x2 : x2 - w * ux;
        sy = reversed ? y2 : y2 - w * uy;
        break;
    case 3: centred_at(1.0 / 3.0); break;
    case 4: centred_at(2.0 / 3.0); break;
    default: centred_at(0.5); break;
    }
    // The text's top-left corner lies one text height above the line, across the reading direction.
    const double tx = sx + h * uy, ty = sy - h * ux;
    SetTextColor(dc, colour);
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, static_cast<int>(std::lround(tx)), static_cast<int>(std::lround(ty)), text, count);
    SelectObject(dc, old_font);
    DeleteObject(font);
}
