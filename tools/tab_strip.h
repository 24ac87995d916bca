// The tab strip across the top of a two-tab tool dialog.
#pragma once

#include <cstdint>

#include "platform/windows.h"

constexpr int32_t tool_tab_strip_id = 300;

// Creates the tab control (id 300) along the dialog's top edge in the program font, with the hand
// cursor, one tab per caption and `selected` chosen, and a 3-pixel separator line under it.
// Returns the tab control, or null when it could not be made.
HWND create_tab_strip(HWND dialog, int32_t count, int32_t selected, const char* const* captions);
