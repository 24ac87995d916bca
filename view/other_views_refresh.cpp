#include "view/other_views_refresh.h"

#include "app/main_frame.h"

void refresh_other_views()
{
    if (!mdi_client_window)
        return;
    HWND active = (HWND)SendMessage(mdi_client_window, WM_MDIGETACTIVE, 0, 0);
    for (HWND child = GetWindow(mdi_client_window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (child != active)
            SendMessage(child, refresh_view_message, 0, 0);
}
