#include "view/item_info_pages.h"

#include "platform/property_sheet.h"
#include "platform/windows.h"
#include "view/item_details.h"

int32_t info_sheet_changed = 0;
int32_t member_sheet_changed[2] = {0, 0};
int32_t plate_sheet_changed = 0;

namespace {

// The page's place in its sheet comes in the page's lParam; showing the page makes it the one
// the sheet opens on next time.
INT_PTR info_page(HWND page, UINT message, LPARAM lparam, int32_t* remembered)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtr(page, GWLP_USERDATA, reinterpret_cast<const PROPSHEETPAGE*>(lparam)->lParam);
        return TRUE;
    case WM_NOTIFY:
        if (reinterpret_cast<const NMHDR*>(lparam)->code == PSN_SETACTIVE)
            *remembered = static_cast<int32_t>(GetWindowLongPtr(page, GWLP_USERDATA));
        SetWindowLongPtr(page, DWLP_MSGRESULT, 0);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

INT_PTR CALLBACK joint_dialog(HWND page, UINT message, WPARAM, LPARAM lparam)
{
    return info_page(page, message, lparam, &joint_info_page);
}

INT_PTR CALLBACK fnd_point_page_proc(HWND page, UINT message, WPARAM, LPARAM lparam)
{
    return info_page(page, message, lparam, &joint_info_page);
}

INT_PTR CALLBACK member_general_page_proc(HWND page, UINT message, WPARAM, LPARAM lparam)
{
    return info_page(page, message, lparam, &member_info_page);
}

INT_PTR CALLBACK member_release_page_proc(HWND page, UINT message, WPARAM, LPARAM lparam)
{
    return info_page(page, message, lparam, &member_info_page);
}

INT_PTR CALLBACK member_props_page_proc(HWND page, UINT message, WPARAM, LPARAM lparam)
{
    return info_page(page, message, lparam, &member_info_page);
}

INT_PTR CALLBACK member_design_page_proc(HWND page, UINT message, WPARAM, LPARAM lparam)
{
    return info_page(page, message, lparam, &member_info_page);
}

INT_PTR CALLBACK member_detailing_page_proc(HWND page, UINT message, WPARAM, LPARAM lparam)
{
    return info_page(page, message, lparam, &member_info_page);
}

INT_PTR CALLBACK plate_input_page_proc(HWND page, UINT message, WPARAM, LPARAM lparam)
{
    return info_page(page, message, lparam, &plate_info_page);
}

INT_PTR CALLBACK plate_release_page_proc(HWND page, UINT message, WPARAM, LPARAM lparam)
{
    return info_page(page, message, lparam, &plate_info_page);
}

INT_PTR CALLBACK solid_input_page_proc(HWND page, UINT message, WPARAM, LPARAM lparam)
{
    return info_page(page, message, lparam, &solid_info_page);
}
