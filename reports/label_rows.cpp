#include "reports/label_rows.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/drawing_resources.h"
#include "core/number_format.h"

namespace {

constexpr COLORREF dark_blue = 0x800000;

int text_width(HDC dc, const char* text)
{
    SIZE size{};
    GetTextExtentPoint32(dc, text, static_cast<int>(std::strlen(text)), &size);
    return size.cx;
}

void draw_text(HDC dc, HFONT font, COLORREF colour, int x, int y, const char* text)
{
    SelectObject(dc, font);
    SetTextColor(dc, colour);
    TextOut(dc, x, y, text, static_cast<int>(std::strlen(text)));
}

void draw_label(HDC dc, const char* label, int label_x, int colon_x, int y)
{
    draw_text(dc, report_label_font, RGB(0, 0, 0), label_x + 2, y, label);
    draw_text(dc, report_label_font, RGB(0, 0, 0), colon_x - 6, y, ":");
}

} // namespace

void draw_label_value(HDC dc, const char* label, const char* value, int label_x, int colon_x, int y, int width, int,
                      int, int, const char* unit)
{
    draw_label(dc, label, label_x, colon_x, y);
    draw_text(dc, report_value_font, dark_blue, colon_x + 2, y, value ? value : "");
    if (unit && unit[0])
        draw_text(dc, report_value_font, dark_blue, colon_x + width + 8, y, unit);
}

void draw_label_number(HDC dc, const char* label, double number, COLORREF colour, int label_x, int colon_x, int y,
                       int width, int available, const char* unit)
{
    draw_label(dc, label, label_x, colon_x, y);
    SelectObject(dc, report_value_font);
    const int unit_width = unit && unit[0] ? text_width(dc, unit) + 8 : 0;
    auto fits = [&](const std::string& text) {
        const int w = text_width(dc, text.c_str());
        return w <= width || w + unit_width <= available - 5;
    };
    std::string text = format_browse_number(number);
    char buffer[64];
    if (!fits(text)) {
        std::snprintf(buffer, sizeof buffer, "%g", number);
        text = buffer;
    }
    if (!fits(text))
        text = format_spread_number(number);
    if (!fits(text)) {
        std::snprintf(buffer, sizeof buffer, "%.1e", number);
        text = buffer;
    }
    draw_text(dc, report_value_font, colour, colon_x + 2, y, text.c_str());
    if (!(unit && unit[0]))
        return;
    const int number_width = text_width(dc, text.c_str());
    const int unit_x = number_width > width ? colon_x + 2 + number_width + 4 : colon_x + width + 8;
    draw_text(dc, report_value_font, dark_blue, unit_x, y, unit);
}
