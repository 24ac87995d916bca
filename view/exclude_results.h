// The question asked before the browsers list results only for the selected items.
#pragma once

#include "platform/win_types.h"

// Dialog procedure of EXCLUDEDLG: ends with 1 to go on and exclude, 0 not to. Either answer
// makes `exclude_confirm` follow the dialog's check box.
INT_PTR CALLBACK exclude_results_confirm_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// True when results are to be excluded: at once while `exclude_confirm` is 0, else as the
// user answers EXCLUDEDLG (owned by `owner`).
bool confirm_exclude_results(HWND owner);
