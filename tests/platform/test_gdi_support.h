// A memory DC drawing into a white top-down 32-bit DIB section, and helpers to read what was lit.
#pragma once

#include "platform/windows.h"
#include "platform/testing_gdi.h"

#include <set>
#include <utility>

using pixel_set = std::set<std::pair<int, int>>;

struct dib_canvas {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old_bitmap = nullptr;
    uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;

    dib_canvas(int w, int h) : width(w), height(h)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* data = nullptr;
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &data, nullptr, 0);
        bits = static_cast<uint32_t*>(data);
        old_bitmap = SelectObject(dc, bitmap);
        RECT all{0, 0, w, h};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~dib_canvas()
    {
        SelectObject(dc, old_bitmap);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    dib_canvas(const dib_canvas&) = delete;
    dib_canvas& operator=(const dib_canvas&) = delete;

    COLORREF at(int x, int y) const { return plat_read_pixel(dc, x, y); }

    pixel_set pixels_of(COLORREF colour) const
    {
        pixel_set found;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (at(x, y) == colour)
                    found.insert({x, y});
        return found;
    }

    pixel_set not_white() const
    {
        pixel_set found;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (at(x, y) != RGB(255, 255, 255))
                    found.insert({x, y});
        return found;
    }
};

inline pixel_set box_pixels(int left, int top, int right, int bottom)  // inclusive
{
    pixel_set box;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            box.insert({x, y});
    return box;
}

inline pixel_set frame_pixels(int left, int top, int right, int bottom)  // inclusive
{
    pixel_set frame;
    for (int x = left; x <= right; ++x) {
        frame.insert({x, top});
        frame.insert({x, bottom});
    }
    for (int y = top; y <= bottom; ++y) {
        frame.insert({left, y});
        frame.insert({right, y});
    }
    return frame;
}
