// The frame window, its MDI client and its accelerator table: the owners of message boxes and the
// windows whose keys the message pump translates. The frame sets them when it is created.
#pragma once

#include "platform/windows.h"

extern HWND main_window;
extern HWND mdi_client_window;
extern HACCEL frame_accelerators;
