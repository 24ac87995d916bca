// The modeless Data Entry button bar ("SPREADSHEETDLG"), one button per data spreadsheet.
#pragma once

#include "platform/windows.h"

// For now the bar only closes itself on Cancel; its buttons come with the spreadsheets.
INT_PTR CALLBACK spreadsheet_buttons_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
