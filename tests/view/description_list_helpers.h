// Working the saved-state and saved-view dialogs from tests: their list entries and a Save with
// the descriptions typed into the dialog it opens.
#pragma once

#include <string>
#include <vector>

#include "core/text_fields.h"
#include "platform/testing.h"
#include "platform/windows.h"

inline void press(HWND dialog, int id)
{
    SendMessage(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

// The entries of the drop-down list, without trailing blanks.
inline std::vector<std::string> list_entries(HWND dialog, int list_id)
{
    std::vector<std::string> out;
    const LRESULT n = SendDlgItemMessage(dialog, list_id, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
        char text[300] = "";
        SendDlgItemMessage(dialog, list_id, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        trim_right(text);
        out.push_back(text);
    }
    return out;
}

// Presses Save and types each text in turn into the description dialog `name` (the last one is
// to be accepted); *offered gets the text the dialog opened with.
inline void save_described(HWND dialog, int save_button, const char* name, std::vector<std::string> texts,
                           std::string* offered = nullptr)
{
    plat_when_dialog(name, [texts, offered](HWND d) {
        if (offered) {
            char text[300] = "";
            GetDlgItemText(d, 14200, text, sizeof text);
            *offered = text;
        }
        for (const std::string& t : texts) {
            SetDlgItemText(d, 14200, t.c_str());
            press(d, IDOK);
        }
    });
    press(dialog, save_button);
}
