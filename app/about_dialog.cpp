#include "app/about_dialog.h"
#include "app/drawing_resources.h"
#include "app/main_frame.h"
#include "settings/product_setup.h"

#include <cstdio>

namespace {

const COLORREF about_text_colour = RGB(0, 0, 128);
const COLORREF about_back_colour = RGB(192, 192, 192);

// Centred over the MDI client, by integer division as the frame's other dialogs are.
void centre_over_client(HWND dialog)
{
    RECT client = {}, box = {};
    GetWindowRect(mdi_client_window, &client);
    GetWindowRect(dialog, &box);
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    const int x = client.left + ((client.right - client.left) - width) / 2;
    const int y = client.top + ((client.bottom - client.top) - height) / 2;
    MoveWindow(dialog, x, y, width, height, TRUE);
}

void on_init(HWND dialog)
{
    centre_over_client(dialog);
    PlaySound("NOTIFYWAV", GetModuleHandle(nullptr), SND_RESOURCE | SND_ASYNC);
    char text[100];
    std::snprintf(text, sizeof text, "%s Version %s", product_title, display_version_text);
    SetDlgItemText(dialog, about_version_control, text);
}

INT_PTR paint_grey(HDC dc)
{
    SetTextColor(dc, about_text_colour);
    SetBkColor(dc, about_back_colour);
    return (INT_PTR)dialog_grey_brush;
}

} // namespace

INT_PTR CALLBACK about_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        on_init(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return paint_grey((HDC)wparam);
    }
    return FALSE;
}
