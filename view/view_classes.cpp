#include "view/view_classes.h"
#include "app/main_frame.h"
#include "core/product_variant.h"

namespace {

const char* variant_icon()
{
    switch (product_variant) {
    case 0: return "KAZMIRAICON";
    case 3: return "GRUNDOICON";
    }
    return "TELLARICON";
}

const char* variant_menu()
{
    switch (product_variant) {
    case 0: return "MAIN_KAZMIRA_MENU";
    case 3: return "MAIN_GRUNDO_MENU";
    }
    return "MAIN_TELLAR_MENU";
}

LRESULT CALLBACK view_select_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}

bool register_class(HINSTANCE instance, const char* name, WNDPROC proc, UINT style, HICON icon, const char* menu,
                    HBRUSH background)
{
    WNDCLASS window_class = {};
    window_class.style = style;
    window_class.lpfnWndProc = proc;
    window_class.hInstance = instance;
    window_class.hIcon = icon;
    window_class.hCursor = LoadCursor(nullptr, IDC_ARROW);
    window_class.hbrBackground = background;
    window_class.lpszMenuName = menu;
    window_class.lpszClassName = name;
    return RegisterClass(&window_class) != 0;
}

const char* const class_names[] = {"VexaMainWin", "View Select", "Status Area"};

} // namespace

int32_t register_view_classes(int32_t again)
{
    HINSTANCE instance = GetModuleHandle(nullptr);
    if (again)
        for (const char* name : class_names)
            UnregisterClass(name, instance);
    HBRUSH grey = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    // The menu resource comes with the frame's commands; until then the frame has none.
    const char* menu = FindResource(instance, variant_menu(), RT_MENU) ? variant_menu() : nullptr;
    if (!register_class(instance, "VexaMainWin", main_frame_proc, CS_HREDRAW | CS_VREDRAW, LoadIcon(instance, variant_icon()),
                        menu, grey))
        return 0;
    if (!register_class(instance, "View Select", view_select_proc, 0, nullptr, nullptr, grey))
        return 0;
    if (!register_class(instance, "Status Area", status_area_proc, 0, nullptr, nullptr, grey))
        return 0;
    return 1;
}
