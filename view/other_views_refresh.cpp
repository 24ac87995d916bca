#include "view/other_views_refresh.h"

#include "core/frame_windows.h"
#include "view/view_record.h"

BOOL CALLBACK refresh_if_not_active(HWND window, LPARAM)
{
    HWND active = reinterpret_cast<HWND>(SendMessage(mdi_client_window, WM_MDIGETACTIVE, 0, 0));
    if (window != active)
        SendMessage(window, refresh_view_message, 0, 0);
    return TRUE;
}

int32_t refresh_other_views()
{
    view_record* const view = current_view;
    const BOOL result = mdi_client_window ? EnumChildWindows(mdi_client_window, refresh_if_not_active, 0) : TRUE;
    current_view = view;
    return result;
}
