#include "core/frame_windows.h"

HWND main_window = nullptr;
HWND mdi_client_window = nullptr;
HACCEL frame_accelerators = nullptr;
