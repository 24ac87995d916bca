#include "app/splash.h"
#include "app/main_frame.h"
#include "core/product_variant.h"
#include "app/win_main.h"
#include "tools/window_tiling.h"

HWND splash_window = nullptr;
HBITMAP splash_bitmap = nullptr;
WNDPROC toolbar_previous_proc = nullptr;

namespace {

const char splash_class_name[] = "Initial";
constexpr UINT tiling_command = 818;

// The raw picture as the splash paints it: header, colour table, pixels.
struct splash_picture {
    const BITMAPINFO* info = nullptr;
    const BYTE* pixels = nullptr;
};
splash_picture picture;

const char* variant_icon()
{
    switch (product_variant) {
    case 0: return "KAZMIRAICON";
    case 3: return "GRUNDOICON";
    }
    return "TELLARICON";
}

const char* splash_title()
{
    switch (product_variant) {
    case 0: return "Starting Kazmira";
    case 1: return "Starting Dovar";
    case 2: return "Starting Tellar";
    }
    return "Starting Grundo";
}

void read_picture()
{
    picture = {};
    HRSRC found = FindResource(nullptr, "ENTRY", RT_BITMAP);
    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    const BYTE* data = loaded ? (const BYTE*)LockResource(loaded) : nullptr;
    if (!data || SizeofResource(nullptr, found) < sizeof(BITMAPINFOHEADER))
        return;
    picture.info = (const BITMAPINFO*)data;
    const BITMAPINFOHEADER& header = picture.info->bmiHeader;
    // A picture of 24 bits per pixel has no colour table, so there is no palette to realize.
    picture.pixels = data + header.biSize + dib_palette_colours(header) * sizeof(RGBQUAD);
}

void paint_picture(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (picture.info) {
        const BITMAPINFOHEADER& header = picture.info->bmiHeader;
        const LONG height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
        SetDIBitsToDevice(dc, 0, 0, header.biWidth, height, 0, 0, 0, height, picture.pixels, picture.info,
                          DIB_RGB_COLORS);
    }
    EndPaint(window, &paint);
}

void close_splash_window(HWND window)
{
    DestroyWindow(window);
    if (window == splash_window)
        splash_window = nullptr;
}

} // namespace

int32_t dib_palette_colours(const BITMAPINFOHEADER& header)
{
    if (header.biClrUsed != 0)
        return (int32_t)header.biClrUsed;
    switch (header.biBitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    }
    return 0;
}

int32_t splash_register(HINSTANCE instance)
{
    splash_bitmap = LoadBitmap(instance, "ENTRY");
    BITMAP size = {};
    if (splash_bitmap)
        GetObject(splash_bitmap, sizeof size, &size);
    screen_width = GetSystemMetrics(SM_CXSCREEN);
    screen_height = GetSystemMetrics(SM_CYSCREEN);

    WNDCLASS splash_class = {};
    splash_class.style = 0;
    splash_class.lpfnWndProc = splash_proc;
    splash_class.hInstance = instance;
    splash_class.hIcon = LoadIcon(instance, variant_icon());
    splash_class.hCursor = LoadCursor(nullptr, IDC_WAIT);
    splash_class.hbrBackground = nullptr;
    splash_class.lpszClassName = splash_class_name;
    if (!RegisterClass(&splash_class))
        return 0;

    splash_window = CreateWindowEx(WS_EX_TOPMOST, splash_class_name, splash_title(), WS_POPUP | WS_VISIBLE,
                                   (screen_width - size.bmWidth) / 2, (screen_height - size.bmHeight) / 2 + 40,
                                   size.bmWidth, size.bmHeight, nullptr, nullptr, instance, nullptr);
    ShowWindow(splash_window, SW_SHOW);
    UpdateWindow(splash_window);
    return 1;
}

LRESULT CALLBACK splash_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_CREATE:
        read_picture();
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_PAINT:
        paint_picture(window);
        return 0;
    case WM_CLOSE:
        close_splash_window(window);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        close_splash_window(window);
        UpdateWindow(mdi_client_window);
        return 0;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

void destroy_splash()
{
    if (!splash_window)
        return;
    DestroyWindow(splash_window);
    UpdateWindow(mdi_client_window);
    splash_window = nullptr;
}

LRESULT CALLBACK toolbar_subclass_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_COMMAND) {
        destroy_splash();
        if (LOWORD(wparam) == tiling_command)
            DialogBox(GetModuleHandle(nullptr), "NAMETILE_DIALOG", window, nametile_dialog_proc);
    }
    if (!toolbar_previous_proc)
        return DefWindowProc(window, message, wparam, lparam);
    return CallWindowProc(toolbar_previous_proc, window, message, wparam, lparam);
}
