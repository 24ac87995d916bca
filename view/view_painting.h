// Painting a model view: the background, then the layers in the product's order, and on paper
// the axes triad and the legends. Every repaint of a view goes through paint_model_view.
#pragma once

#include <cstdint>

#include "platform/win_types.h"
#include "view/joint_drawing.h"

// Paints current_view into `dc` over (left, top)-(right, bottom); `graphics` is the translucent
// fill object bound to dc, or null. On a printer (report_to_printer) the page keeps its white
// and the axes triad is drawn in the corner.
void paint_model_view(HDC dc, void* graphics, int32_t left, int32_t top, int32_t right, int32_t bottom);

// The global axes triad centred on (x, y) in a square of side `size`, turned as the view is.
// The foundation program shows only the X and Z axes and the X-Z square.
void draw_global_axes(HDC dc, int32_t x, int32_t y, int32_t size);

// The members (foundation beams) as lines; -1 all, else one row.
void draw_member_layer(HDC dc, int32_t member);

// A model segment as a line of the given colour and width, cut at the near plane and clipped to
// the drawing area.
void draw_model_segment(HDC dc, const double a[3], const double b[3], COLORREF colour, int32_t width);
