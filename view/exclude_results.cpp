#include "view/exclude_results.h"

#include "app/frame_dialogs_common.h"
#include "platform/windows.h"
#include "settings/settings_values.h"

namespace {

constexpr int always_ask_box = 4504;

bool is_blue_text(HWND control)
{
    const int id = GetDlgCtrlID(control);
    return id == 450 || id == 451 || id == 452;
}

}  // namespace

INT_PTR CALLBACK exclude_results_confirm_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG:
        CheckDlgButton(dialog, always_ask_box, exclude_confirm ? BST_CHECKED : BST_UNCHECKED);
        SetFocus(GetDlgItem(dialog, IDOK));
        return FALSE;
    case WM_COMMAND: {
        const int id = LOWORD(wparam);
        if (id != IDOK && id != IDCANCEL)
            return FALSE;
        // Only the flag of this run changes; the stored setting stays as it is.
        exclude_confirm = IsDlgButtonChecked(dialog, always_ask_box) == BST_CHECKED ? 1 : 0;
        EndDialog(dialog, id == IDOK ? 1 : 0);
        return TRUE;
    }
    default:
        if (is_frame_dialog_colour(message))
            return frame_dialog_paint(wparam, message == WM_CTLCOLORSTATIC &&
                                                      is_blue_text(reinterpret_cast<HWND>(lparam))
                                                  ? frame_dialog_blue
                                                  : frame_dialog_black);
        return FALSE;
    }
}

bool confirm_exclude_results(HWND owner)
{
    if (!exclude_confirm)
        return true;
    return DialogBox(GetModuleHandle(nullptr), "EXCLUDEDLG", owner, exclude_results_confirm_proc) == 1;
}
