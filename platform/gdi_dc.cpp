#include "platform/internal/bridge.h"
#include "platform/windows.h"

HDC plat_create_window_dc(HWND, cairo_surface_t*, POINT, RECT)
{
    return nullptr;
}

void plat_destroy_window_dc(HDC)
{
}

int FillRect(HDC, const RECT*, HBRUSH)
{
    return 0;
}
