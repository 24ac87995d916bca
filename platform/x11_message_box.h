// Message boxes on screen: a modal dialog laid out in the classic look (icon, text, buttons),
// used while the presenter is active and the test kit is off. message_box.cpp works out what the
// box holds; this file only shows it and returns the button pressed.
#pragma once

#include "platform/win_types.h"

#include <string>
#include <vector>

struct plat_screen_box {
    HWND owner = nullptr;       // the top-level window that owns the box, or null
    std::string text;
    std::string caption;
    UINT style = 0;             // MB_* flags: icon, MB_RIGHT
    std::vector<int> buttons;   // IDOK..., in the order they stand, IDHELP last
    int default_button = IDOK;
    int escape_button = 0;      // what Esc and the close request press; 0: nothing
    void (*help)(void* context) = nullptr;  // the Help button's press
    void* help_context = nullptr;
};

// Whether message boxes go on screen now.
bool plat_x11_boxes_on_screen();
// Runs the box to its end: the button pressed, 0 when the box could not be made.
int plat_x11_message_box(const plat_screen_box& box);
