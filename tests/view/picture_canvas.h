// A white 32-bit picture selected into a memory device context, for tests that look at pixels.
#pragma once

#include <utility>
#include <vector>

#include "platform/gdi.h"

constexpr COLORREF white = 0xFFFFFF;

class picture_canvas {
public:
    picture_canvas(int width, int height)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        dc = CreateCompatibleDC(nullptr);
        old_ = SelectObject(dc, bitmap_);
        RECT all{0, 0, width, height};
        HBRUSH brush = CreateSolidBrush(white);
        FillRect(dc, &all, brush);
        DeleteObject(brush);
    }
    ~picture_canvas()
    {
        SelectObject(dc, old_);
        DeleteDC(dc);
        DeleteObject(bitmap_);
    }
    bool lit(int x, int y) const { return GetPixel(dc, x, y) != white; }
    // Lit pixels of row y between x0 and x1, as runs [start, end).
    std::vector<std::pair<int, int>> runs(int y, int x0, int x1) const
    {
        std::vector<std::pair<int, int>> out;
        for (int x = x0; x < x1; ++x) {
            if (!lit(x, y))
                continue;
            if (!out.empty() && out.back().second == x)
                ++out.back().second;
            else
                out.push_back({x, x + 1});
        }
        return out;
    }
    // Rows lit in column x.
    int thickness(int x, int y0, int y1) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            n += lit(x, y) ? 1 : 0;
        return n;
    }
    HDC dc;

private:
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

