#include "app/text_output.h"

#include <cstring>

namespace {

// Work copies are limited like the original's buffers.
constexpr int fit_copy_size = 500;
const char ellipsis[] = "...";

int text_width(HDC dc, const char* text, int length)
{
    SIZE size = {0, 0};
    if (length > 0)
        GetTextExtentPoint32(dc, text, length, &size);
    return size.cx;
}

// The text cut to 499 characters and to its last non-blank one.
int fit_copy(const char* text, char* copy)
{
    int length = 0;
    if (text)
        while (length < fit_copy_size - 1 && text[length])
            length++;
    memcpy(copy, text ? text : "", (size_t) length);
    while (length > 0 && copy[length - 1] == ' ')
        length--;
    copy[length] = '\0';
    return length;
}

} // namespace

void text_out_centered(HDC dc, const char* text, int x1, int x2, int y)
{
    if (!text)
        return;
    int length = (int) strlen(text);
    int width = text_width(dc, text, length);
    TextOut(dc, x1 + (x2 - width - x1) / 2, y, text, length);
}

void text_out_centered_fit(HDC dc, const char* text, int left, int right, int y)
{
    char copy[fit_copy_size];
    int length = fit_copy(text, copy);
    int dots = text_width(dc, ellipsis, 3);
    int room = right - left - text_width(dc, copy, length);
    bool shortened = false;
    // Measured before halving, so that a text one pixel too wide is shortened too.
    while (room < 0 && length > 0) {
        length--;
        shortened = true;
        room = right - left - text_width(dc, copy, length) - dots;
    }
    int x = left + room / 2;
    TextOut(dc, x, y, copy, length);
    if (shortened)
        TextOut(dc, x + text_width(dc, copy, length), y, ellipsis, 3);
}

void text_out_fit(HDC dc, const char* text, int x, int right, int y, int* end_x, int measure_only)
{
    char copy[fit_copy_size];
    int length = fit_copy(text, copy);
    int dots = text_width(dc, ellipsis, 3);
    int width = text_width(dc, copy, length);
    bool shortened = false;
    while (x + width + (shortened ? dots : 0) > right && length > 0) {
        length--;
        shortened = true;
        width = text_width(dc, copy, length);
    }
    if (!measure_only) {
        TextOut(dc, x, y, copy, length);
        if (shortened)
            TextOut(dc, x + width, y, ellipsis, 3);
    }
    if (end_x)
        *end_x = x + width + (shortened ? dots : 0);
}
