// The view layer's side of model/view_notices.h: the model views' selection flags, their floors
// and the spreadsheets follow the model's tables.
#pragma once

#include <cstdint>

#include "platform/windows.h"

// Installs the functions below as the model's view notices; start-up calls it, and so does a
// test that watches views follow an edit.
void install_view_notices();

// Window enumerator: in a "Model View" with a view record, opens a selected slot at row
// `position` of the view's point flags. The foundation program moves the flags of its points;
// the other programs those of `current_floor`, in the views that show that floor. The flag
// buffers hold a flag for every row the table can have. Always continues the enumeration.
BOOL CALLBACK shift_view_point_flags(HWND window, LPARAM position);
