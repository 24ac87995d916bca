#include "app/win_main.h"
#include "resources/program_resources.h"

namespace {

const char frame_class_name[] = "VexaMainWin";
const char product_title[] = "Grundo";

HWND main_window = nullptr;

LRESULT CALLBACK frame_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_DESTROY:
        if (window == main_window)
            main_window = nullptr;
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

bool register_frame_class(HINSTANCE instance)
{
    WNDCLASS frame_class = {};
    frame_class.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    frame_class.lpfnWndProc = frame_proc;
    frame_class.cbWndExtra = 4;
    frame_class.hInstance = instance;
    frame_class.hIcon = LoadIcon(instance, "GRUNDOICON");
    frame_class.hCursor = LoadCursor(nullptr, IDC_ARROW);
    frame_class.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    frame_class.lpszClassName = frame_class_name;
    return RegisterClass(&frame_class) != 0;
}

// The frame is 800 x 600, or 1024 x 768 on larger screens, centred, then maximised.
HWND create_frame(HINSTANCE instance)
{
    const int screen_width = GetSystemMetrics(SM_CXSCREEN);
    const int screen_height = GetSystemMetrics(SM_CYSCREEN);
    int width = 800, height = 600;
    if (screen_width > 1024 && screen_height > 768) {
        width = 1024;
        height = 768;
    }
    int x = (screen_width - width) / 2;
    int y = (screen_height - height) / 2;
    if (x < 0) {
        x = 0;
        width = screen_width;
    }
    if (y < 0) {
        y = 0;
        height = screen_height;
    }
    return CreateWindowEx(0, frame_class_name, product_title, WS_OVERLAPPEDWINDOW, x, y, width, height,
                          nullptr, nullptr, instance, nullptr);
}

} // namespace

HWND frame_window()
{
    return main_window;
}

int win_main(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    register_program_resources();
    if (!register_frame_class(instance))
        return 0;
    main_window = create_frame(instance);
    if (!main_window)
        return 0;
    ShowWindow(main_window, SW_MAXIMIZE);
    UpdateWindow(main_window);

    MSG msg = {};
    while (GetMessage(&msg, nullptr, 0, 0) == 1) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    UnregisterClass(frame_class_name, instance);
    return (int)msg.wParam;
}
