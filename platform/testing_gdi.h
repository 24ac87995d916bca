// Test kit for drawing: snapshots of windows and device contexts to PNG files, and single pixels
// read back without writing files.
#pragma once

#include "platform/gdi.h"

// The whole window (frame included) as the window manager holds its image. False for a stale
// handle or a file that cannot be written.
bool plat_snapshot(HWND window, const char* png_path);
// A memory DC's bitmap, or a window DC's area.
bool plat_snapshot_dc(HDC dc, const char* png_path);

// A pixel in device coordinates of the DC (a DIB section's bits as the program last wrote them
// count); CLR_INVALID outside its image or for a stale handle.
COLORREF plat_read_pixel(HDC dc, int x, int y);
// A pixel of a window's client area, in client coordinates.
COLORREF plat_read_window_pixel(HWND window, int x, int y);
