// The left button in a model view's client: which armed gesture or tool takes a press, the
// box, line and polygon selection gestures of the View Select bar, and the ordinary click that
// picks an item and toggles its selection.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

struct view_record;

// The selection gestures' part of a left press, after the armed picks have had theirs: a box
// selection or the edit box starts, a polygon vertex is placed or a selection line starts. True
// when the press was taken.
bool gesture_left_press(HWND client, view_record& view, int32_t x, int32_t y);
// The click pick that ends the press when no tool took it: the item under (x, y), the click modes
// of the View Select bar, otherwise the toggled selection shown in a new picture.
void click_pick(HWND client, view_record& view, int32_t x, int32_t y);
// Every mouse move that is not a pan or rotate drag: click modes whose results have gone switch
// off; an active view draws the rubber feedback of a running gesture.
void gesture_mouse_move(HWND client, view_record& view, int32_t x, int32_t y, WPARAM buttons);
// A left release: finishes a dragged box (selection or edit box) or line; true when one was
// finished.
bool gesture_left_release(HWND client, view_record& view, int32_t x, int32_t y);
// A double click while polygon vertices are being placed finishes the polygon; true when it did.
bool gesture_double_click(HWND client, view_record& view);

// The line selection: the members crossed by the finished selection line of the current view
// are selected (gesture 5706) or unselected (5707); locked flags stay.
void draw_member_results();
