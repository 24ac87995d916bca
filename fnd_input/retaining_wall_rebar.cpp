#include "fnd_input/retaining_wall_rebar.h"

HBITMAP retwall_rebar_bitmaps[4] = {};

HBITMAP retwall_rebar_picture(int32_t wall_each_face, int32_t footing_each_face)
{
    return retwall_rebar_bitmaps[(wall_each_face ? 2 : 0) + (footing_each_face ? 1 : 0)];
}

INT_PTR CALLBACK retaining_wall_rebar_dialog(HWND page, UINT message, WPARAM, LPARAM)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    SendDlgItemMessage(page, retwall_rebar_picture_control, STM_SETIMAGE, IMAGE_BITMAP,
                       (LPARAM)retwall_rebar_picture(0, 0));
    return TRUE;
}
