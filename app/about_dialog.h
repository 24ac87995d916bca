// The About box of each product (dialog 102 Dovar, 103 Tellar, 104 Kazmira, 105 Grundo).
#pragma once

#include "platform/windows.h"

constexpr int about_version_control = 40002;

INT_PTR CALLBACK about_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
