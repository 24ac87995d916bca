#include "view/relabel_dialogs.h"

#include "platform/windows.h"

int32_t relabel_kind = 0;

// The relabelling itself is not here yet: the dialog ends as cancelled and changes nothing.
INT_PTR CALLBACK relabel_dialog_proc(HWND dialog, UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}
