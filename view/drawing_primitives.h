// The primitives every layer of the model view draws through: lines (solid, dashed, wide),
// markers, force arrows and moment arcs in integer pixels of the view's picture or of a printer
// page, and the small transforms the layers share. A segment wholly beyond one side of the
// drawing area is not drawn; the device's clip region does the rest. Pixel sizes grow with
// print_line_scale while a print job runs.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// 1.0 on the screen; while printing, the page-to-view ratio times the print base scale.
extern double print_line_scale;
// Set while a view is being painted onto a printer page.
extern int32_t report_to_printer;

// Width below 0: a dashed one-pixel line; otherwise solid, width x print_line_scale truncated.
// Nothing for a segment of no length.
void draw_view_line(HDC dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, COLORREF colour, int32_t width);
// Solid, 3 x print_line_scale wide; a segment of no length is still drawn.
void draw_clipped_line(HDC dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, COLORREF colour);
// Solid, or as six dashes with five equal gaps (parts 0, 2, ..., 10 of eleven), width x
// print_line_scale. Only a segment wholly left of or above the area is skipped.
void draw_dashed_line(HDC dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, COLORREF colour, int32_t width,
                      int32_t dashed);
// A filled disc or a circle outline of radius r about (x, y); the pen width is not scaled.
void draw_circle_marker(HDC dc, int32_t x, int32_t y, int32_t r, COLORREF colour, int32_t filled, int32_t width);
// A red disc of radius 5 in NOTXORPEN mode, which stays set: drawing it again erases it.
void draw_xor_marker(HDC dc, int32_t x, int32_t y);

// Rounds a projected segment to pixels. *hidden = 1 when it lies wholly beyond one side of the
// area; an end beyond 32,000 pixels is pulled back along the segment to (right + bottom) from the
// other end, and with both ends beyond it the segment is hidden.
void clip_view_segment(double x1, double y1, double x2, double y2, int32_t* out_x1, int32_t* out_y1,
                       int32_t* out_x2, int32_t* out_y2, int32_t* hidden);

// A force arrow of length value x scale (model units) along `direction` with its tip at the
// pixel (tip_x, tip_y); the tail pixel follows from the projection of the tail point with the
// given reference, origin and zoom. Drawn only when the tip and the head lie in the clip
// rectangle; an arrow seen end-on is a dot (with a circle when filled). Outputs the tail pixel
// and the quadrant (1 to 4) of the shaft direction.
void draw_force_arrow(HDC dc, const double direction[3], const double tip[3], double value, double scale,
                      int32_t tip_x, int32_t tip_y, int32_t filled, int32_t* tail_x, int32_t* tail_y,
                      int32_t* quadrant, COLORREF colour, int32_t clip_left, int32_t clip_right, int32_t clip_top,
                      int32_t clip_bottom, double reference_x, double reference_y, int32_t origin_x,
                      int32_t origin_y, double zoom);
// A three-quarter arc of `radius` (model units) about the pixel (cx, cy) in the plane of the
// unit vectors u and v, with a filled head for sense 1 or 2; outputs where the value goes.
void draw_moment_arc(HDC dc, int32_t cx, int32_t cy, double radius, const double u[3], const double v[3],
                     COLORREF colour, int32_t sense, int32_t* label_x, int32_t* label_y);

// 1 when the model point projects inside the client area and within pick_radius of the cursor;
// the client pixel is written in every case.
int32_t model_to_client(double x, double y, double z, int32_t cursor_x, int32_t cursor_y, int32_t* out_x,
                        int32_t* out_y);
// Angle of the direction (x, y) in [0, 2 pi); untouched for a direction shorter than 0.001.
void plan_direction_angle(double* angle, double x, double y);
// Turns (x, y, z) about global Z (axis 1), Y (2) or X (3) by `angle` degrees; another axis
// writes nothing.
void rotate_about_global_axis(int32_t axis, double x, double y, double z, double angle, double* out_x,
                              double* out_y, double* out_z);
