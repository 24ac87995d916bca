// The pages of the items' information sheets. Each page remembers itself as the page its sheet
// opens on next time; what the pages edit comes with the tables' own input dialogs.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Set by a page that changed its item; the view clears them around a sheet.
extern int32_t info_sheet_changed;
extern int32_t member_sheet_changed[2];
extern int32_t plate_sheet_changed;

INT_PTR CALLBACK joint_dialog(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK fnd_point_page_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK member_general_page_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK member_release_page_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK member_props_page_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK member_design_page_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK member_detailing_page_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK plate_input_page_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK plate_release_page_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK solid_input_page_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
