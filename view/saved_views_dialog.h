// "Save or Recall Views": the named views saved with the model.
#pragma once

#include "platform/win_types.h"

// The dialog procedure of "SAVEVIEWDLG"; ends with IDOK when a saved view was recalled into the
// current view.
INT_PTR CALLBACK saved_views_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
