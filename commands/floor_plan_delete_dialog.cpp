#include "commands/floor_plan_delete_dialog.h"

#include <cstdio>
#include <cstring>

#include "app/help_launcher.h"
#include "app/main_frame.h"
#include "core/text_fields.h"
#include "floor/floor_plans.h"
#include "model/floor_plan_delete.h"
#include "settings/product_setup.h"

namespace {

void centre_on_frame(HWND dialog)
{
    RECT frame{}, own{};
    if (!main_window || !GetWindowRect(main_window, &frame) || !GetWindowRect(dialog, &own))
        return;
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    SetWindowPos(dialog, nullptr, frame.left + (frame.right - frame.left - width) / 2,
                 frame.top + (frame.bottom - frame.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

INT_PTR on_init(HWND dialog)
{
    centre_on_frame(dialog);
    HWND list = GetDlgItem(dialog, delete_floor_list_id);
    for (int32_t f = 0; f < floor_count; ++f)
        SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(floor_plan_table[f]->label));
    SendMessage(list, CB_SETCURSEL, 0, 0);
    SetFocus(GetDlgItem(dialog, IDCANCEL));
    return FALSE;  // the focus is set
}

bool floor_has_copies(int32_t floor)
{
    for (int32_t f = 0; f < floor_count; ++f)
        if (f != floor && floor_plan_table[f]->linked_floor == floor)
            return true;
    return false;
}

void on_delete(HWND dialog)
{
    const auto floor = static_cast<int32_t>(SendDlgItemMessage(dialog, delete_floor_list_id, CB_GETCURSEL, 0, 0));
    if (floor_count < 1 || floor < 0 || floor >= floor_count)
        return;
    char label[label_size];
    std::snprintf(label, sizeof label, "%s", floor_plan_table[floor]->label);
    trim_right(label);
    char question[160];
    std::snprintf(question, sizeof question,
                  "You've requested that this floor plan be deleted:\n\n      %s \n\nAre You Sure?", label);
    if (MessageBox(dialog, question, "Delete Floor Plan", MB_YESNO) != IDYES)
        return;
    int32_t with_children = 0;
    if (floor_has_copies(floor))
        with_children = MessageBox(dialog,
                                   "The floor plan to be deleted has children.\nShould the children also be deleted?",
                                   "Delete Children", MB_YESNO) == IDYES;
    delete_floor_plan(floor, with_children);
    EndDialog(dialog, IDOK);
}

}  // namespace

INT_PTR CALLBACK delete_floor_plan_dialog(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return on_init(dialog);
    case WM_HELP:
        show_help_topic(dialog, help_file_path, help_context_command, delete_floor_help_context);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case IDOK:
            on_delete(dialog);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        case IDHELP:
            show_help_topic(dialog, help_file_path, help_context_command, delete_floor_help_context);
            return TRUE;
        }
        break;
    }
    return FALSE;
}
