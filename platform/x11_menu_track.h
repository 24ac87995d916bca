// Menus on screen: the menu bar driven by mouse and keyboard, and popup menus as popup windows
// the layer draws, each run in a nested loop until an item is chosen or the menu dismissed.
// Only while the presenter is active and the test kit is off; headless, menus answer from the
// test kit and none of this runs.
#pragma once

#include "platform/win_types.h"

// Whether menus are tracked on screen now.
bool plat_x11_menus_on_screen();

// WM_SYSCOMMAND SC_MOUSEMENU: the bar item under `screen` opens and the menu is tracked.
void plat_x11_track_menu_bar_mouse(HWND frame, POINT screen);
// WM_SYSCOMMAND SC_KEYMENU: `character` 0 gives the bar the keyboard (Alt, F10); otherwise the
// bar item with that mnemonic opens.
void plat_x11_track_menu_bar_keys(HWND frame, char character);
// DefWindowProc's keyboard path into the bar: Alt pressed and released alone, F10, Alt+letter.
// True when the key was taken (a WM_SYSCOMMAND SC_KEYMENU was sent).
bool plat_x11_menu_key(HWND window, UINT message, WPARAM wparam);

// TrackPopupMenu on screen: the command chosen, 0 when dismissed. Sends WM_ENTERMENULOOP,
// WM_INITMENU, WM_INITMENUPOPUP and WM_MENUSELECT to `owner` unless TPM_NONOTIFY.
UINT plat_x11_track_popup(HMENU menu, UINT flags, POINT at, HWND owner);
