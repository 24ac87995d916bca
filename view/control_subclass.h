// The shared subclass of buttons, edit fields and combo boxes in the program's child windows:
// status-line help by control id, Tab/Shift+Tab (and Enter) between controls, Esc closes the
// child window, F1 asks the parent for help, Ctrl+Alt letters open spreadsheets.
#pragma once

#include "platform/windows.h"

// Installs the subclass on `control`; its own class procedure gets every other message.
void subclass_control(HWND control);
LRESULT CALLBACK control_subclass_proc(HWND control, UINT message, WPARAM wparam, LPARAM lparam);

// The command a subclassed control sends its parent for F1.
constexpr int32_t control_help_command = 3052;
