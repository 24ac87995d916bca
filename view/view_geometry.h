// Plane geometry in view pixels.
#pragma once

#include <cstdint>

// Sets *inside to 1 when (x, y) lies inside the triangle of the three vertices, 0 otherwise; a
// point on a vertex counts as outside.
void point_in_triangle(int32_t x, int32_t y, const int32_t vertex_x[3], const int32_t vertex_y[3],
                       int32_t* inside);

// Rounds the ends of segment (x1, y1)-(x2, y2) half away from zero into ends (x1, y1, x2, y2)
// and cuts the segment back to the current view's drawing area (draw_left to draw_right,
// draw_top to draw_bottom).
// *outside is 1, with the ends only rounded, when no part of the segment lies in the view. With
// no current view, or one of no size, the ends are only rounded.
void clip_segment_to_client(double x1, double y1, double x2, double y2, int32_t ends[4],
                       int32_t* outside);
