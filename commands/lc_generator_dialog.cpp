#include "commands/lc_generator_dialog.h"

#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "platform/windows.h"

namespace {

INT_PTR CALLBACK generator_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND && (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL)) {
        EndDialog(dialog, LOWORD(wparam));
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int32_t lc_generator_dialog_id()
{
    switch (product_variant) {
    case 0: return 10630;
    case 1: return 10650;
    case 2: return 10617;
    default: return 10600;
    }
}

void open_lc_generator()
{
    // The generators' pages come with the load-combination generator itself; until then a
    // missing template opens nothing.
    DialogBox(GetModuleHandle(nullptr), MAKEINTRESOURCE(lc_generator_dialog_id()), main_window, generator_proc);
}
