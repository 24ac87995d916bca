// The relabel dialogs: new sequential labels for the items a spreadsheet or the model view
// hands over.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// The opener's command or table id: what the dialog relabels.
extern int32_t relabel_kind;

// The dialog procedure all relabel dialogs share. Ends with 1 after relabelling, 0 on cancel.
INT_PTR CALLBACK relabel_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
