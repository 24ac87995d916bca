// "Starting a Model": the panel of the New command.
#include "app/frame_dialogs.h"

#include "app/drawing_resources.h"
#include "app/frame_dialogs_common.h"
#include "app/main_frame.h"
#include "core/product_variant.h"
#include "settings/new_model_options.h"
#include "settings/recent_files.h"
#include "settings/settings_values.h"
#include "settings/settings_writer.h"

#include <algorithm>

namespace {

struct picture_button {
    int id;
    const char* bitmap;
};

// Each panel carries only some of these; the others are passed over.
constexpr picture_button picture_buttons[] = {
    {3602, "BEAMDRAW"},  {3598, "WALLPANELDRAW"}, {3608, "PLATEDRAW"},  {3628, "SOLIDDRAW"},
    {161, "HIGEN"},      {101, "FILEOPEN"},       {4250, "NEWLAYOUT"},  {701, "PROJECTGRID"},
    {4303, "BEAMDRAW"},  {4301, "PLATEDRAW"},     {4306, "RETWALLDRAW"}, {4256, "FNDTEMPL"},
};

// Buttons that end the panel with their own number: the caller runs that command.
constexpr int command_buttons[] = {161,  701,  3598, 3602, 3608, 3628,
                                   4250, 4256, 4301, 4303, 4306, 4314};

void put_pictures(HWND dialog)
{
    for (const picture_button& button : picture_buttons) {
        HWND item = GetDlgItem(dialog, button.id);
        HBITMAP picture = find_program_bitmap(button.bitmap);
        if (item && picture)
            SendMessage(item, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
    }
}

void remove_item(HWND dialog, int id)
{
    if (HWND item = GetDlgItem(dialog, id))
        DestroyWindow(item);
}

void move_item_up(HWND dialog, int id, int by)
{
    HWND item = GetDlgItem(dialog, id);
    if (!item)
        return;
    const RECT rect = item_rect(dialog, id);
    SetWindowPos(item, nullptr, rect.left, rect.top - by, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void shorten_item(HWND item, int by)
{
    RECT rect = {};
    GetWindowRect(item, &rect);
    SetWindowPos(item, nullptr, 0, 0, rect.right - rect.left,
                 std::max(0, static_cast<int>(rect.bottom - rect.top) - by),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Fills or removes the recent-file buttons; returns the height the panel loses.
int lay_out_recent_files(HWND dialog)
{
    const RECT first = item_rect(dialog, recent_file_button_first);
    const RECT second = item_rect(dialog, recent_file_button_first + 1);
    const int h = first.bottom - first.top;
    const int g = second.top - first.bottom;

    if (product_variant == 3 && attached_to_3d) {
        // A model tied to a 3D model is reopened from there, never from this list: the
        // buttons stay blank and out of reach.
        for (int id = recent_file_button_first; id <= recent_file_button_last; ++id) {
            SetDlgItemText(dialog, id, "");
            ShowWindow(GetDlgItem(dialog, id), SW_HIDE);
        }
        return 5 * (g + h) + h;
    }
    const int count = std::clamp(recent_file_count, 0, static_cast<int32_t>(recent_file_capacity));
    for (int k = 0; k < recent_file_capacity; ++k) {
        const int id = recent_file_button_first + k;
        if (k < count)
            SetDlgItemText(dialog, id, recent_file_paths[k]);
        else
            remove_item(dialog, id);
    }
    if (count == 0) {
        remove_item(dialog, recent_files_text_id);
        remove_item(dialog, recent_files_group_id);
        return (g + h) * 5 + h;
    }
    return (g + h) * (5 - count);
}

INT_PTR on_init(HWND dialog)
{
    put_pictures(dialog);
    CheckDlgButton(dialog, open_global_parameters_check_id,
                   open_global_parameters_with_new ? BST_CHECKED : BST_UNCHECKED);

    const int shortening = lay_out_recent_files(dialog);
    move_item_up(dialog, hide_start_panel_check_id, shortening);
    move_item_up(dialog, IDCANCEL, shortening);
    if (HWND group = GetDlgItem(dialog, recent_files_group_id))
        shorten_item(group, shortening);
    shorten_item(dialog, shortening);
    centre_dialog_over(dialog, mdi_client_window);
    return TRUE;
}

void on_hide_panel_clicked(HWND dialog)
{
    const int32_t show = IsDlgButtonChecked(dialog, hide_start_panel_check_id) == BST_CHECKED ? 0 : 1;
    if (show == show_start_dialog)
        return;
    show_start_dialog = show;
    write_settings_file();
}

INT_PTR on_command(HWND dialog, int id)
{
    if (id == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    if (id == file_open_button_id) {
        open_global_parameters_with_new = 0;
        EndDialog(dialog, id);
        return TRUE;
    }
    if (id == hide_start_panel_check_id) {
        on_hide_panel_clicked(dialog);
        return TRUE;
    }
    if (id == open_global_parameters_check_id) {
        open_global_parameters_with_new =
            IsDlgButtonChecked(dialog, open_global_parameters_check_id) == BST_CHECKED ? 1 : 0;
        return TRUE;
    }
    const bool recent = id >= recent_file_button_first && id <= recent_file_button_last;
    if (recent || std::find(std::begin(command_buttons), std::end(command_buttons), id) !=
                      std::end(command_buttons)) {
        EndDialog(dialog, id);
        return TRUE;
    }
    return FALSE;
}

COLORREF text_colour_of(HWND control)
{
    const int id = GetDlgCtrlID(control);
    if ((id >= 450 && id <= 459) || id == recent_files_group_id)
        return frame_dialog_blue;
    return frame_dialog_black;
}

} // namespace

INT_PTR CALLBACK new_model_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG:
        return on_init(dialog);
    case WM_COMMAND:
        return on_command(dialog, LOWORD(wparam));
    }
    if (is_frame_dialog_colour(message))
        return frame_dialog_paint(wparam, text_colour_of(reinterpret_cast<HWND>(lparam)));
    return FALSE;
}
