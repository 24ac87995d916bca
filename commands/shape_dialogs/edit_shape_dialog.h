// The Edit Shape dialog: one database shape's picture, name and section properties, laid out
// by shape type in the section-dimension unit; OK stores a new name and changed values.
#pragma once

#include "platform/windows.h"

// View only: section-program shapes under hot rolled, the backup databases, and the Dietrich
// HDS, rim track and joist types.
int shape_view_only(int db, int family, int type);

INT_PTR CALLBACK edit_shape_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Opens the dialog on edit_shape_name over `owner`: 1 after a completed OK, else 0.
INT_PTR run_edit_shape_dialog(HWND owner);
