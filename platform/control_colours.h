// How a control gets its colours and draws its plain parts. Every control paints through these,
// so that a parent's WM_CTLCOLOR* answer (text colour, background colour and mode, brush) is
// honoured the same way by buttons, statics, edits, list boxes and the common controls.
#pragma once

#include "platform/controls.h"

// Sends `message` (WM_CTLCOLORBTN, WM_CTLCOLORSTATIC, WM_CTLCOLOREDIT, WM_CTLCOLORLISTBOX,
// WM_CTLCOLORSCROLLBAR) with (dc, control) to the control's parent, or to the control itself
// when it has none. The parent sets the dc's text colour, background colour and mode as it
// likes and returns its brush. When the answer is not a brush the dc gets the classic defaults
// and the default brush is returned, so the result is always a brush to paint with.
HBRUSH plat_control_colours(HWND control, HDC dc, UINT message);

// plat_control_colours, then fills `rect` (the client area when null) with the brush. Returns
// the brush.
HBRUSH plat_paint_control_background(HWND control, HDC dc, UINT message, const RECT* rect);

// Draws a control's label: `format` is DrawText's; a disabled label is drawn embossed in the
// classic way (white, then grey one pixel up-left), ignoring the dc's text colour. The dc's
// background mode is left as the caller set it. Returns the text height.
int plat_draw_control_text(HDC dc, const char* text, RECT rect, UINT format, bool enabled);

// The font a control draws with when WM_SETFONT never gave it one.
HFONT plat_default_control_font();

// Selects the control's font (from WM_GETFONT, else the default) into dc; returns the font
// that was selected before, to be put back.
HGDIOBJ plat_select_control_font(HWND control, HDC dc);
