#include "tools/tool_dialogs.h"

#include "core/frame_windows.h"

void close_tool_dialog(HWND dialog)
{
    if (dialog)
        DestroyWindow(dialog);
    if (mdi_client_window)
        SetFocus(mdi_client_window);
}
