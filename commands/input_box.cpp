#include "commands/input_box.h"

#include <cstdio>
#include <string>

#include "app/drawing_resources.h"
#include "core/frame_windows.h"

namespace {

std::string box_title;
std::string box_prompt;
char box_text[input_box_buffer_size] = "";

}  // namespace

INT_PTR CALLBACK input_box_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowText(dialog, box_title.c_str());
        SetDlgItemText(dialog, input_box_prompt_id, box_prompt.c_str());
        SetDlgItemText(dialog, input_box_text_id, box_text);
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        SetTextColor(reinterpret_cast<HDC>(wparam), RGB(0, 0, 128));
        SetBkColor(reinterpret_cast<HDC>(wparam), RGB(192, 192, 192));
        return reinterpret_cast<INT_PTR>(dialog_grey_brush);
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK) {
            GetDlgItemText(dialog, input_box_text_id, box_text, input_box_buffer_size);
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wparam) == IDCANCEL) {
            box_text[0] = '\0';
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

const char* input_box(const char* title, const char* prompt, const char* default_text)
{
    box_title = title ? title : "";
    box_prompt = prompt ? prompt : "";
    std::snprintf(box_text, sizeof box_text, "%s", default_text ? default_text : " ");
    const INT_PTR answer =
        DialogBox(GetModuleHandle(nullptr), "INPUTBOXDLG", main_window, input_box_proc);
    return answer == IDOK ? box_text : nullptr;
}
