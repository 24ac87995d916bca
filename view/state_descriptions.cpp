#include "view/state_descriptions.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/frame_windows.h"
#include "core/text_fields.h"
#include "platform/windows.h"

void fill_description_list(HWND combo, const description_slot* descriptions, int32_t count, const char* placeholder)
{
    SendMessage(combo, CB_RESETCONTENT, 0, 0);
    if (count <= 0)
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(placeholder));
    for (int32_t i = 0; i < count; ++i)
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(descriptions[i]));
    SendMessage(combo, CB_SETCURSEL, 0, 0);
}

static std::string without_trailing_blanks(const char* text)
{
    std::string s(text);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

bool accept_description(HWND dialog, int32_t max_chars, const description_slot* descriptions, int32_t count,
                        char* out)
{
    char text[state_description_size + 8] = "";
    GetDlgItemText(dialog, description_edit, text, max_chars + 1);
    text[max_chars] = 0;
    if (without_trailing_blanks(text).empty()) {
        MessageBox(dialog, "Can't have an all blank description!", "Error", MB_OK | MB_ICONERROR);
        return false;
    }
    pad_text(text, state_description_size - 1);
    const std::string wanted = without_trailing_blanks(text);
    for (int32_t i = 0; i < count; ++i) {
        if (without_trailing_blanks(descriptions[i]) == wanted) {
            MessageBox(dialog, "This description is already used, pick another one!", "Error", MB_OK | MB_ICONERROR);
            return false;
        }
    }
    std::memcpy(out, text, state_description_size);
    return true;
}

bool confirm_description_delete(HWND owner, const char* format, const char* caption, const char* description)
{
    char shown[state_description_size];
    std::snprintf(shown, sizeof shown, "%s", description);
    trim_text(shown, 2);
    char question[600];
    std::snprintf(question, sizeof question, format, shown);
    return MessageBox(owner, question, caption, MB_YESNO) == IDYES;
}

void place_beside(HWND dialog, HWND reference)
{
    RECT r;
    if (!reference || !GetWindowRect(reference, &r))
        return;
    SetWindowPos(dialog, nullptr, r.left + 40, r.top + 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void place_beside_active_child(HWND dialog)
{
    HWND active = mdi_client_window
                      ? reinterpret_cast<HWND>(SendMessage(mdi_client_window, WM_MDIGETACTIVE, 0, 0))
                      : nullptr;
    place_beside(dialog, active ? active : GetParent(dialog));
}
