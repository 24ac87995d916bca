// What the edit, list box, combo box, scroll bar and ComboBoxEx files need of each other, and
// the window core's hooks for the scroll bars of WS_HSCROLL/WS_VSCROLL windows.
#pragma once

#include "platform/edit_controls.h"
#include "platform/window.h"

struct plat_window;

// ---------------------------------------------------------------------------------------------
// Window scroll bars (scroll_bar.cpp), called by the window core.
// Paints the window's own bars into its non-client area (after the frame is painted).
void plat_paint_window_scroll_bars(plat_window* window);
// A press on a window's own bar (WM_SYSCOMMAND SC_VSCROLL/SC_HSCROLL): tracks the mouse until
// the button goes up, sending WM_VSCROLL/WM_HSCROLL to the window.
void plat_track_window_scroll_bar(HWND window, int bar, POINT screen);

// ---------------------------------------------------------------------------------------------
// Class registration. Each control file registers its classes; system_classes.cpp calls them
// all on the first class look-up.
void plat_register_scroll_bar_class();
void plat_register_edit_class();
void plat_register_list_box_classes();
void plat_register_combo_box_class();
void plat_register_combo_box_ex_class();

// ---------------------------------------------------------------------------------------------
// Shared drawing of the classic look (colours, fonts and edges come from control_colours.h).
// A solid black triangle pointing up, down, left or right (the scroll and combo arrows),
// centred in rect; embossed grey when disabled.
enum plat_arrow_direction { plat_arrow_up, plat_arrow_down, plat_arrow_left, plat_arrow_right };
void plat_draw_arrow(HDC dc, const RECT& rect, plat_arrow_direction direction, bool enabled);
// WM_COMMAND(MAKEWPARAM(id, code), control) to the control's parent (or owner).
void plat_notify_parent(HWND control, int code);

// ---------------------------------------------------------------------------------------------
// Whether a window is a combo box (the edit of an editable combo hands it some keys).
bool plat_is_combo_box(HWND window);

// The combo box's list: a list box of class "ComboLBox" whose owner is the combo.
// The list reports a choice (mouse release on an item), a press outside it and a double click
// to the combo.
void plat_combo_list_chosen(HWND combo, int index);
void plat_combo_list_cancelled(HWND combo);
// A double click on an item of a CBS_SIMPLE combo's list.
void plat_combo_list_double_clicked(HWND combo);
