// What the frame shows besides its colours: the caption's title and the menu bar's items, drawn
// into the window's image (headless too, so that snapshots show them), and the menu bar's
// layout that menu tracking hit-tests against.
#pragma once

#include "platform/win_types.h"

#include <vector>

struct plat_window;

// Draws the window text into `caption` (image pixels), clipped to `clip`.
void plat_paint_caption_text(plat_window* window, const RECT& caption, const RECT& clip, bool active);
// Draws the window's menu bar items; `frame` is the window's rectangle in image pixels.
void plat_paint_menu_bar(plat_window* window, const RECT& frame, const RECT& clip);

// The screen rectangles of the window's menu bar items by position (empty rectangles for
// items that take no room); empty when the window has no menu bar.
std::vector<RECT> plat_menu_bar_layout(HWND window);
// The bar item drawn pressed while its popup is open or the bar has the keyboard (-1: none);
// the frame is redrawn.
void plat_menu_bar_set_hot(HWND window, int position);

// The caption state WM_NCACTIVATE last asked for (Win32 keeps it per window: while activation
// moves, the window losing it is told before the active window changes); without one, whether
// the window is the active one.
void plat_set_caption_active(HWND window, bool active);
bool plat_caption_active(plat_window* window);
