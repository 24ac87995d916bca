#include "view/control_subclass.h"

#include <cstring>
#include <strings.h>
#include <unordered_map>

#include "core/frame_windows.h"
#include "sheets/spreadsheet_open.h"
#include "view/view_helpers.h"

namespace {

// Each subclassed control's own class procedure.
std::unordered_map<HWND, WNDPROC> previous_procs;

WNDPROC previous_proc(HWND control)
{
    const auto found = previous_procs.find(control);
    return found == previous_procs.end() ? nullptr : found->second;
}

bool class_is(HWND control, const char* name)
{
    char text[32] = "";
    GetClassName(control, text, sizeof text);
    return strcasecmp(text, name) == 0;
}

// The next (or previous) visible, enabled control among the control's siblings, cyclically.
HWND next_tab_stop(HWND control, bool previous)
{
    HWND parent = GetParent(control);
    if (!parent)
        return nullptr;
    HWND candidate = control;
    for (;;) {
        candidate = GetWindow(candidate, previous ? GW_HWNDPREV : GW_HWNDNEXT);
        if (!candidate)
            candidate = GetWindow(control, previous ? GW_HWNDLAST : GW_HWNDFIRST);
        if (!candidate || candidate == control)
            return nullptr;
        const LONG style = GetWindowLong(candidate, GWL_STYLE);
        const bool control_class =
            class_is(candidate, "BUTTON") || class_is(candidate, "EDIT") || class_is(candidate, "COMBOBOX");
        if ((control_class || (style & WS_TABSTOP)) && (style & WS_VISIBLE) && !(style & WS_DISABLED))
            return candidate;
    }
}

}  // namespace

void subclass_control(HWND control)
{
    if (!control || previous_proc(control))
        return;
    const LONG_PTR old = SetWindowLongPtr(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(control_subclass_proc));
    previous_procs[control] = reinterpret_cast<WNDPROC>(old);
}

LRESULT CALLBACK control_subclass_proc(HWND control, UINT message, WPARAM wparam, LPARAM lparam)
{
    const WNDPROC previous = previous_proc(control);
    auto chain = [&] {
        return previous ? CallWindowProc(previous, control, message, wparam, lparam)
                        : DefWindowProc(control, message, wparam, lparam);
    };
    switch (message) {
    case WM_SETFOCUS: {
        char help[256] = "";
        const int32_t id = GetDlgCtrlID(control);
        if (id > 0 && LoadString(GetModuleHandle(nullptr), static_cast<UINT>(id), help, sizeof help) > 0)
            set_status_text(0, help);
        const LRESULT result = chain();
        if (class_is(control, "EDIT"))
            SendMessage(control, EM_SETSEL, 0, -1);
        return result;
    }
    case WM_KEYDOWN:
        if (GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) < 0 && wparam >= 'A' && wparam <= 'Z') {
            open_spreadsheet_by_key(static_cast<int32_t>(wparam));
            return 0;
        }
        switch (wparam) {
        case VK_TAB:
        case VK_RETURN:
            if (HWND next = next_tab_stop(control, wparam == VK_TAB && GetKeyState(VK_SHIFT) < 0))
                SetFocus(next);
            return 0;
        case VK_ESCAPE:
            if (class_is(control, "COMBOBOX"))
                break;
            if (mdi_client_window)
                SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(GetParent(control)), 0);
            return 0;
        case VK_F1:
            SendMessage(GetParent(control), WM_COMMAND, control_help_command, 0);
            return 0;
        default: break;
        }
        break;
    case WM_CHAR:
        if (wparam == '\t' || wparam == '\r')
            return 0;  // moving on is done at the key, not as typed text
        break;
    case WM_COMMAND:
        if (LOWORD(wparam) == 132)
            return SendMessage(control, WM_COPY, 0, 0);
        if (LOWORD(wparam) == 5018)
            return SendMessage(control, WM_PASTE, 0, 0);
        break;
    case WM_NCDESTROY: {
        const LRESULT result = chain();
        previous_procs.erase(control);
        return result;
    }
    default: break;
    }
    return chain();
}
