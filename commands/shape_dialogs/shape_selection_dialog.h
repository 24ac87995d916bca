// The Shape Selection dialog: a shape picked by material family, database and shape type, or a
// name composed from dimensions; in browse mode a look through the shape databases.
#pragma once

#include "platform/windows.h"

INT_PTR CALLBACK shape_selection_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Opens the dialog modally over `owner` on the caller interface of the shape dialog state:
// 1 after OK, 0 after Cancel.
INT_PTR run_shape_selection_dialog(HWND owner);

// The frame's "Shape Database..." command: browse mode, once the results may be cleared.
void shape_database_command(HWND owner);
