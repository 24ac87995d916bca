// The "Internal Force Summation" dialog: the resultant of the forces across a picked cut line,
// as the free-cut tool left it in force_summation_result (display units).
#pragma once

#include "platform/windows.h"

constexpr int force_summation_dialog_id = 10701;
constexpr int force_summation_help_context = 281;

INT_PTR CALLBACK force_summation_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
