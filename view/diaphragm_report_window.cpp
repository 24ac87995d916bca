#include "view/diaphragm_report_window.h"

#include "app/main_frame.h"
#include "core/text_fields.h"
#include "walls/diaphragms.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* class_name = "Diaphragm Report";

} // namespace

// The report pages are not drawn yet: the window is an empty child titled with its diaphragm.
LRESULT CALLBACK diaphragm_report_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefMDIChildProc(window, message, wparam, lparam);
}

void register_diaphragm_report_class()
{
    WNDCLASS existing = {};
    if (GetClassInfo(GetModuleHandle(nullptr), class_name, &existing))
        return;
    WNDCLASS window_class = {};
    window_class.lpfnWndProc = diaphragm_report_proc;
    window_class.hInstance = GetModuleHandle(nullptr);
    window_class.hCursor = LoadCursor(nullptr, IDC_ARROW);
    window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    window_class.lpszClassName = class_name;
    RegisterClass(&window_class);
}

HWND create_diaphragm_report_window(int32_t diaphragm)
{
    if (!mdi_client_window || diaphragm < 0 || diaphragm >= diaphragm_count)
        return nullptr;
    register_diaphragm_report_class();
    char label[sizeof diaphragms[0].label + 1] = "";
    std::memcpy(label, diaphragms[diaphragm].label, sizeof diaphragms[0].label);
    trim_right(label);
    char title[80];
    std::snprintf(title, sizeof title, "Diaphragm Report - %s", label);
    return CreateMDIWindow(class_name, title, 0, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, mdi_client_window, GetModuleHandle(nullptr), diaphragm);
}
