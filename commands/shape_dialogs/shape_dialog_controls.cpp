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
