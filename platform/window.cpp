#include "platform/internal/bridge.h"
#include "platform/windows.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

bool plat_window_image(HWND, bool, cairo_surface_t**, RECT*)
{
    return false;
}

void plat_fail(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::abort();
}

void plat_log_event(const char*, const char*)
{
}
