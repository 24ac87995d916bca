// Small drawing routines the model-view layers share: a labelled local-axis arrow, a stroke along
// part of a segment, the pixel displacement of a model vector, a circle-with-cross and a
// rotational-spring symbol in a plane of the model, and translucent fills of a quadrilateral or a
// polygon. They draw on the device context of the view being painted and read the projection of
// current_view.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// The 16 points of a symbol circle: angle 135 - 22.5 i degrees for i = 0 to 15.
extern const double circle_cos16[16];
extern const double circle_sin16[16];

// Non-zero: fill colours go through GdipGetNearestColor first.
extern int32_t gdiplus_nearest_colour;

// The alpha byte of an opacity 0 to 1: opacity x 255 truncated, 253 and up give 255, below 3 give 0.
int32_t opacity_alpha(double opacity);

// Local axis `axis` (1 x, 2 y, 3 z) of an element drawn as an arrow from the pixel (x, y) along
// the model direction, 20 pixels (x print scale) long when it lies in the screen plane, with its
// letter. (origin_u, origin_v) are the view coordinates of the model origin. Nothing unless the
// start and the tip lie strictly inside the picture (the paint area when printing).
void draw_axis_arrow(HDC dc, int32_t axis, const double direction[3], double origin_u, double origin_v, int32_t x,
                     int32_t y, int32_t dimmed);

// The part of the segment (x1, y1)-(x2, y2) within 1/divisor of its length from (x1, y1).
void draw_segment_end(HDC dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, COLORREF colour, int32_t divisor,
                      int32_t width);

// The pixel (x, y) moved by the pixel displacement of the model vector, and the depth term of its
// projection. Draws nothing.
void offset_point_by_vector(const double vector[3], int32_t out_xy[2], double* out_depth, int32_t x, int32_t y);

// A circle of `radius` model units about the pixel (x, y) in the plane of the unit vectors a and b,
// with two diameters at 45 degrees to a; nothing when (x, y) lies outside the paint area.
void draw_circle_cross(HDC dc, int32_t x, int32_t y, double radius, const double a[3], const double b[3],
                       COLORREF colour);

// A rotational-spring symbol (an arc of 225 degrees with a radius and a bar) and, when the view
// shows spring values, the stiffness with the rotational-spring unit.
void draw_rotational_spring(HDC dc, int32_t x, int32_t y, double radius, const double a[3], const double b[3],
                            double stiffness, COLORREF colour);

// Fills the quadrilateral of four pixel corners: style 1 a brick hatch, 3 a confetti hatch, any
// other a solid colour, translucent on the GDI+ path and opaque with GDI (always when printing).
// Nothing when all four corners lie beyond one side of the paint area.
void draw_shaded_polygon(HDC dc, void* graphics, const int32_t xs[4], const int32_t ys[4], COLORREF colour,
                         double opacity, int32_t style);
void fill_quad(HDC dc, void* graphics, const int32_t xs[4], const int32_t ys[4], COLORREF colour, double opacity);
// A solid fill of a polygon of `count` pixel vertices (at most 500; further ones are left out).
void draw_filled_polygon(HDC dc, void* graphics, const int32_t* xs, const int32_t* ys, COLORREF colour,
                         double opacity, int32_t count);

// The opacity of a fill at a view's transparency (percent): 1 above 0.95, 0 below 0.05.
double fill_opacity(int32_t transparency);
