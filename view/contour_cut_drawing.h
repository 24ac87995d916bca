// The contour cut of a model view drawn over its picture: the diagram of the view's contour
// component along the cut line, its smallest and largest values, and its integrals on the status
// bar.
#pragma once

#include "platform/win_types.h"

// Draws current_view's contour cut, if it has one and may still show it. The diagram is drawn
// with R2_NOTXORPEN, so drawing it a second time over the same picture erases it.
void draw_contour_cut(HDC dc);
