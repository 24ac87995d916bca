// The "Window Tiling Layouts" dialog of the frame programs.
#pragma once

#include "platform/windows.h"

// Procedure of the modal dialog "NAMETILE_DIALOG". For now it only closes on OK and Cancel.
INT_PTR CALLBACK nametile_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
