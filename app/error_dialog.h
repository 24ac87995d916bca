// The error dialog ERRORDLG: a red box with white text that shows the pending message of
// `error_id` (the entry in question, the two message lines and the code) and clears it.
#pragma once

#include "platform/windows.h"

// Items the dialog procedure creates.
constexpr int error_entry_line_id = 14101;
constexpr int error_first_line_id = 14102;
constexpr int error_second_line_id = 14103;
constexpr int error_code_line_id = 14104;
constexpr int error_help_button_id = 3052;

// Shows the pending error modally and sets `error_id` back to 0. Returns 0 without showing
// anything when no error is pending, else the dialog's result.
int show_error_dialog();

INT_PTR CALLBACK error_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
