#include "app/progress_dialogs.h"

#include "app/drawing_resources.h"
#include "app/main_frame.h"
#include "core/message_pump.h"
#include "platform/commctrl.h"

HWND switch_progress_dialog = nullptr;
HWND switch_progress_bar = nullptr;

namespace {

constexpr COLORREF navy = RGB(0, 0, 128);
constexpr COLORREF light_grey = RGB(192, 192, 192);

// Over the MDI client; over the screen when there is no frame (yet).
void centre_over_client(HWND dialog)
{
    RECT area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (mdi_client_window && IsWindow(mdi_client_window))
        GetWindowRect(mdi_client_window, &area);
    RECT frame = {};
    GetWindowRect(dialog, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int x = area.left + (area.right - area.left - width) / 2;
    const int y = area.top + (area.bottom - area.top - height) / 2;
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR navy_on_light_grey(HDC dc)
{
    SetTextColor(dc, navy);
    SetBkColor(dc, light_grey);
    HBRUSH brush = palette_brushes[colour_light_grey];
    if (!brush)
        brush = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    return reinterpret_cast<INT_PTR>(brush);
}

bool is_control_colour(UINT message)
{
    return message == WM_CTLCOLORDLG || message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN;
}

void add_switch_progress_bar(HWND dialog)
{
    RECT client = {};
    GetClientRect(dialog, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    switch_progress_bar = CreateWindowEx(0, PROGRESS_CLASS, "", WS_CHILD | WS_VISIBLE, 6,
                                         height / 2 - 25, width - 20, 20, dialog, nullptr,
                                         GetModuleHandle(nullptr), nullptr);
    SendMessage(switch_progress_bar, PBM_SETRANGE, 0, MAKELPARAM(0, 10));
    SendMessage(switch_progress_bar, PBM_SETSTEP, 1, 0);
}

INT_PTR on_switch_init(HWND dialog)
{
    switch_progress_dialog = dialog;
    add_switch_progress_bar(dialog);
    SetFocus(GetDlgItem(dialog, IDCANCEL));
    cancel_requested = 0;
    // The focus is set here, so the dialog manager must not move it.
    return FALSE;
}

} // namespace

INT_PTR CALLBACK progress_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    if (message == WM_INITDIALOG) {
        centre_over_client(dialog);
        return TRUE;
    }
    if (is_control_colour(message))
        return navy_on_light_grey(reinterpret_cast<HDC>(wparam));
    return FALSE;
}

INT_PTR CALLBACK switch_progress_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return on_switch_init(dialog);
    case WM_COMMAND:
        if (LOWORD(wparam) == IDCANCEL) {
            cancel_requested = 1;
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        if (switch_progress_dialog == dialog) {
            switch_progress_dialog = nullptr;
            switch_progress_bar = nullptr;
        }
        return FALSE;
    }
    if (is_control_colour(message))
        return navy_on_light_grey(reinterpret_cast<HDC>(wparam));
    return FALSE;
}

LRESULT CALLBACK temp_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefMDIChildProc(window, message, wparam, lparam);
}
