// The Add Shape dialog: a new shape of the Shape Selection dialog's current shape type, family
// and database, typed as a name and the property values of its type.
#pragma once

#include "platform/windows.h"

INT_PTR CALLBACK add_shape_dialog(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Opens it modally over `owner`: 1 when a shape was added, else 0.
INT_PTR run_add_shape_dialog(HWND owner);
