#include "commands/shape_dialogs/shape_dialog_controls.h"

#include <cstdint>

#include "app/drawing_resources.h"

HWND make_dialog_control(HWND dialog, const char* type, const char* text, DWORD style, int id, int x, int y, int w,
                         int h, DWORD ex_style)
{
    HWND control = CreateWindowEx(ex_style, type, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, dialog,
                                  reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
    SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(program_font), 0);
    return control;
}

bool shape_dialog_colours(UINT message, WPARAM wparam, LPARAM lparam, COLORREF (*text_colour)(int id, bool white),
                          INT_PTR* result)
{
    bool white = false;
    switch (message) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX: white = true; break;
    default: return false;
    }
    HDC dc = reinterpret_cast<HDC>(wparam);
    SetTextColor(dc, text_colour(GetDlgCtrlID(reinterpret_cast<HWND>(lparam)), white));
    SetBkColor(dc, white ? RGB(255, 255, 255) : RGB(192, 192, 192));
    *result = reinterpret_cast<INT_PTR>(white ? white_brush : dialog_grey_brush);
    return true;
}
