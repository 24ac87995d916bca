#include "view/state_descriptions.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/frame_dialogs_common.h"
#include "app/help_launcher.h"
#include "core/frame_windows.h"
#include "core/text_fields.h"
#include "model/frame_tables.h"
#include "platform/windows.h"
#include "settings/product_setup.h"
#include "view/view_record.h"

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

namespace {

int32_t chosen_entry(const description_list& list, HWND dialog)
{
    const LRESULT k = SendDlgItemMessage(dialog, list.list_id, CB_GETCURSEL, 0, 0);
    return k < 0 ? 0 : static_cast<int32_t>(k);
}

void refill(const description_list& list, HWND dialog)
{
    fill_description_list(GetDlgItem(dialog, list.list_id), list.names, *list.count, list.placeholder);
}

void save_entry(const description_list& list, HWND dialog)
{
    if (*list.count >= list.limit) {
        char text[300];
        std::snprintf(text, sizeof text, list.limit_message, list.limit);
        MessageBox(dialog, text, "", MB_OK | MB_ICONERROR);
        return;
    }
    if (DialogBox(GetModuleHandle(nullptr), list.description_dialog, dialog, list.description_proc) != IDOK)
        return;
    const int32_t k = *list.count;
    std::memcpy(list.names[k], list.buffer, state_description_size);
    list.names[k][state_description_size - 1] = 0;
    list.store(k);
    *list.count = k + 1;
    refill(list, dialog);
    model_saved = 0;
}

void delete_entry(const description_list& list, HWND dialog)
{
    const int32_t k = chosen_entry(list, dialog);
    if (*list.count <= 0 || k >= *list.count)
        return;
    if (!confirm_description_delete(dialog, list.delete_question, list.delete_caption, list.names[k]))
        return;
    list.remove(k);
    refill(list, dialog);
}

void show_help(const description_list& list)
{
    show_help_topic(mdi_client_window, help_file_path, 15, list.help_context);
}

}  // namespace

INT_PTR description_list_message(const description_list& list, HWND dialog, UINT message, WPARAM wparam)
{
    switch (message) {
    case WM_INITDIALOG:
        place_beside_active_child(dialog);
        refill(list, dialog);
        SetFocus(GetDlgItem(dialog, list.retrieve_id));
        return FALSE;
    case WM_COMMAND: {
        const int32_t id = LOWORD(wparam);
        if (id == list.retrieve_id) {
            const int32_t k = chosen_entry(list, dialog);
            if (current_view && k < *list.count) {
                list.recall(k);
                EndDialog(dialog, 1);
            }
        } else if (id == list.save_id) {
            if (current_view)
                save_entry(list, dialog);
        } else if (id == list.delete_id) {
            delete_entry(list, dialog);
        } else if (id == 5020) {
            show_help(list);
        } else if (id == IDCANCEL) {
            EndDialog(dialog, 0);
        } else {
            return FALSE;
        }
        return TRUE;
    }
    case WM_HELP:
        show_help(list);
        return TRUE;
    default:
        if (is_frame_dialog_colour(message))
            return frame_dialog_paint(wparam, frame_dialog_black);
        return FALSE;
    }
}

INT_PTR description_dialog_message(HWND dialog, UINT message, WPARAM wparam, const char* first_format,
                                   int32_t max_chars, const description_slot* names, int32_t count, char* out)
{
    switch (message) {
    case WM_INITDIALOG: {
        place_beside(dialog, GetParent(dialog));
        char text[60];
        std::snprintf(text, sizeof text, first_format, count + 1);
        SetDlgItemText(dialog, description_edit, text);
        return TRUE;
    }
    case WM_COMMAND:
        // Cancel is read like OK: the dialog ends only with a description.
        if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) {
            if (accept_description(dialog, max_chars, names, count, out))
                EndDialog(dialog, IDOK);
            return TRUE;
        }
        return FALSE;
    default:
        if (is_frame_dialog_colour(message))
            return frame_dialog_paint(wparam, frame_dialog_black);
        return FALSE;
    }
}
