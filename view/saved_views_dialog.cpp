#include "view/saved_views_dialog.h"

#include "platform/windows.h"

// Saving and recalling views is not here yet: the dialog ends as cancelled.
INT_PTR CALLBACK saved_views_dialog_proc(HWND dialog, UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}
