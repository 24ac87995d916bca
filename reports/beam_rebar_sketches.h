// The rebar sketches of the foundation beam page: span elevations with their bars and the cross
// sections at the span ends. Interim: each draws the frame of its sketch with the span title and
// moves the cursor as the page expects.
#pragma once

#include "platform/windows.h"

#include <cstdint>

// Elevation of span `span` (0-based) within a frame of width x height at (x, *cursor); labels it
// "Span %d" and leaves *cursor 50 below its last line.
void draw_span_rebar_elevation(HDC hdc, int32_t x, int32_t* cursor, int32_t width, int32_t height, int32_t span,
                               COLORREF colour);
// The cross sections at both ends of span `span`: two section outlines; *cursor moves below them.
void draw_span_cross_sections(HDC hdc, int32_t x, int32_t* cursor, double depth, double width, int32_t span,
                              COLORREF colour);
