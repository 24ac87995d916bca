#include "tools/tab_strip.h"

#include "app/drawing_resources.h"
#include "platform/commctrl.h"

namespace {

constexpr int32_t strip_height = 24;
constexpr int32_t separator_height = 3;

WNDPROC plain_tab_proc = nullptr;

// The tab control with the hand cursor over it.
LRESULT CALLBACK hand_tab_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_SETCURSOR) {
        if (HCURSOR hand = LoadCursor(GetModuleHandle(nullptr), "HANDCURSOR")) {
            SetCursor(hand);
            return TRUE;
        }
    }
    return CallWindowProc(plain_tab_proc, window, message, wparam, lparam);
}

}  // namespace

HWND create_tab_strip(HWND dialog, int32_t count, int32_t selected, const char* const* captions)
{
    RECT client;
    GetClientRect(dialog, &client);
    HINSTANCE instance = GetModuleHandle(nullptr);
    HWND tabs = CreateWindowEx(0, WC_TABCONTROL, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP, 0, 0,
                               client.right, strip_height, dialog,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(tool_tab_strip_id)), instance, nullptr);
    if (!tabs)
        return nullptr;
    if (program_font)
        SendMessage(tabs, WM_SETFONT, reinterpret_cast<WPARAM>(program_font), 0);
    for (int32_t i = 0; i < count; ++i) {
        TCITEM item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(captions[i]);
        SendMessage(tabs, TCM_INSERTITEM, i, reinterpret_cast<LPARAM>(&item));
    }
    SendMessage(tabs, TCM_SETCURSEL, selected, 0);
    WNDPROC previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(tabs, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(hand_tab_proc)));
    if (!plain_tab_proc)
        plain_tab_proc = previous;
    CreateWindowEx(0, "Static", "", WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, 0, strip_height, client.right,
                   separator_height, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(-1)), instance, nullptr);
    return tabs;
}
