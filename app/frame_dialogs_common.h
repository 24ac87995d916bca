// Look and placement shared by the frame dialogs.
#pragma once

#include "platform/windows.h"

#include <cstdint>

constexpr COLORREF frame_dialog_navy = RGB(0, 0, 128);
constexpr COLORREF frame_dialog_blue = RGB(0, 0, 255);
constexpr COLORREF frame_dialog_black = RGB(0, 0, 0);

// 1 for the control-colour messages the dialogs answer.
bool is_frame_dialog_colour(UINT message);
// Text in `colour` on the shared light-grey brush; returns the brush as the dialog's answer.
INT_PTR frame_dialog_paint(WPARAM dc, COLORREF colour);

// Centres the dialog over `area` (the screen when `area` is null or gone).
void centre_dialog_over(HWND dialog, HWND area);
// Centres the dialog horizontally over `area` with its top `below` pixels under the area's top.
void place_dialog_below_top(HWND dialog, HWND area, int below);
// The window rectangle of a dialog item in the dialog's client coordinates.
RECT item_rect(HWND dialog, int id);
