// GDI+, loaded at run time by name. Drawing uses it only while gdiplus_ready is set and does
// without it otherwise.
#pragma once

#include "platform/gdiplus.h"
#include "platform/windows.h"

#include <cstdint>

// The entry points the program binds, by their GDI+ names.
struct gdiplus_entry_points {
    decltype(&::GdiplusStartup) GdiplusStartup;
    decltype(&::GdiplusShutdown) GdiplusShutdown;
    decltype(&::GdipCreateFromHDC) GdipCreateFromHDC;
    decltype(&::GdipSetClipHrgn) GdipSetClipHrgn;
    decltype(&::GdipDeleteGraphics) GdipDeleteGraphics;
    decltype(&::GdipCreateSolidFill) GdipCreateSolidFill;
    decltype(&::GdipFillPolygon2I) GdipFillPolygon2I;
    decltype(&::GdipDeleteBrush) GdipDeleteBrush;
    decltype(&::GdipSetPageUnit) GdipSetPageUnit;
    decltype(&::GdipGetNearestColor) GdipGetNearestColor;
    decltype(&::GdipCreateHatchBrush) GdipCreateHatchBrush;
    decltype(&::GdipGetHatchStyle) GdipGetHatchStyle;
    decltype(&::GdipGetHatchForegroundColor) GdipGetHatchForegroundColor;
    decltype(&::GdipGetHatchBackgroundColor) GdipGetHatchBackgroundColor;
    decltype(&::GdipCreateTexture) GdipCreateTexture;
    decltype(&::GdipCreateBitmapFromResource) GdipCreateBitmapFromResource;
    decltype(&::GdipBitmapGetPixel) GdipBitmapGetPixel;
    decltype(&::GdipBitmapSetPixel) GdipBitmapSetPixel;
    decltype(&::GdipGetImageWidth) GdipGetImageWidth;
    decltype(&::GdipGetImageHeight) GdipGetImageHeight;
    decltype(&::GdipBitmapUnlockBits) GdipBitmapUnlockBits;
};

extern gdiplus_entry_points gdiplus;
extern int32_t gdiplus_ready;   // 1 once GDI+ was loaded and started

// Loads and starts GDI+ once; leaves gdiplus_ready 0 when it is missing or does not start.
void load_gdiplus();
// Shuts GDI+ down and frees the library when it was started.
void unload_gdiplus();
