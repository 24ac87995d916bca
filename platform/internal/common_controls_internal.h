// What the common controls share: class registration, the record each control keeps in its
// window, notifications to the parent, fonts and the few drawing helpers of the classic look.
#pragma once

#include "platform/commctrl.h"
#include "platform/controls.h"
#include "platform/gdi.h"

#include <string>

// ---------------------------------------------------------------------------------------------
// Classes, registered once with the window manager's system classes (common_controls.cpp).
void plat_register_common_control_classes();
ATOM plat_register_status_bar_class();
ATOM plat_register_toolbar_class();
ATOM plat_register_tooltip_class();
ATOM plat_register_progress_class();
ATOM plat_register_trackbar_class();
ATOM plat_register_up_down_class();
ATOM plat_register_tab_control_class();
ATOM plat_register_header_class();
ATOM plat_register_list_view_class();
ATOM plat_register_tree_view_class();

// A system class whose windows keep a pointer to their record in the first extra slot.
ATOM cc_register_class(const char* name, WNDPROC proc, UINT class_style, HBRUSH background = nullptr);

// The record of a control window: made at WM_NCCREATE, deleted at WM_NCDESTROY. Null before
// and after, and for windows of other classes.
template <class T>
T* cc_record(HWND window)
{
    return reinterpret_cast<T*>(GetWindowLongPtr(window, 0));
}

template <class T>
T* cc_attach(HWND window)
{
    T* record = new T();
    SetWindowLongPtr(window, 0, reinterpret_cast<LONG_PTR>(record));
    return record;
}

template <class T>
void cc_detach(HWND window)
{
    delete cc_record<T>(window);
    SetWindowLongPtr(window, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// Notifications. Fills the header (hwndFrom = from, idFrom = from's control id, code) and sends
// WM_NOTIFY to `target` (the parent when null); 0 when there is nobody to tell.
LRESULT cc_notify(HWND from, UINT code, NMHDR* header, HWND target = nullptr);
// A bare NMHDR notification (NM_CLICK and the like).
LRESULT cc_notify_code(HWND from, UINT code, HWND target = nullptr);

// ---------------------------------------------------------------------------------------------
// Fonts and text. A control without WM_SETFONT draws with the default GUI font.
HFONT cc_font(HFONT chosen);
// Height of the font's characters (tmHeight) and the size of a text in it.
int cc_font_height(HFONT font);
SIZE cc_text_size(HFONT font, const std::string& text);
// Copies into a caller buffer of `size` bytes with a terminator; returns the characters copied.
int cc_copy_text(const std::string& text, char* buffer, int size);
std::string cc_text_of(LPCSTR text);  // empty for null and LPSTR_TEXTCALLBACK

// ---------------------------------------------------------------------------------------------
// Drawing in the classic look.
void cc_fill(HDC dc, const RECT& rect, COLORREF colour);
void cc_fill_face(HDC dc, const RECT& rect);  // button-face grey
// A solid triangle pointing up, down, left or right, centred in the box.
enum class cc_direction { up, down, left, right };
void cc_arrow(HDC dc, const RECT& box, cc_direction direction, COLORREF colour, int size = 4);
// Text in a box with DrawText flags, in a colour, transparent background.
void cc_text(HDC dc, HFONT font, const std::string& text, RECT box, UINT format, COLORREF colour);
// A one-pixel line from (x0, y0) to (x1, y1) (end excluded).
void cc_line(HDC dc, int x0, int y0, int x1, int y1, COLORREF colour);

// Image lists: the image drawn embossed and grey, as disabled toolbar buttons are.
bool cc_image_list_draw_disabled(HIMAGELIST list, int index, HDC dc, int x, int y);

// The top-level window of a control (for owning popups such as tooltips).
HWND cc_top_level(HWND window);
