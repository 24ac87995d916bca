// The "Delete Floor Plan" dialog ("LAYOUTDELETEDLG") of the floor program.
#pragma once

#include <cstdint>

#include "platform/windows.h"

// Controls of the dialog: the floor list; Delete is IDOK, Cancel IDCANCEL, Help IDHELP.
constexpr int32_t delete_floor_list_id = 1001;
// Help topic of the dialog: the command that opens it.
constexpr int32_t delete_floor_help_context = 4253;

INT_PTR CALLBACK delete_floor_plan_dialog(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
