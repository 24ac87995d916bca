// Joints, points, their supports and the drawing grid in a model view: the view's drawing grid
// (points or lines), then every joint (frame programs) or point (foundation and floor programs)
// with its support, spring and footing symbols, pedestals and pile caps, and its node circle with
// its number or label.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Font of node numbers and labels (Arial, height -12), made on first use.
HFONT node_label_font();

// which = -2: only the drawing grid; -1: the grid and every joint; k >= 0: only joint k (from 0).
void draw_joints(HDC dc, void* view_data, int32_t which);
// The node circle of joint `joint` (from 0) at the pixel (x, y), with its text beside it when the
// joint is selected.
void draw_node_symbols(HDC dc, int32_t joint, int32_t x, int32_t y);
// The support symbols of joint `joint` (from 0) at the pixel (x, y); (X, Y, Z) its model point.
void draw_joint_supports(HDC dc, int32_t joint, int32_t x, int32_t y, double X, double Y, double Z);
// The hatched ground line of full fixity: a base line 10c wide centred on (x, y) and five strokes
// down to the left, c = 2 x print scale.
void draw_tick(HDC dc, int32_t x, int32_t y, COLORREF colour);
