// The span elevations of a foundation beam with a custom rebar layout. Interim: the frame of the
// sketch with the span title, moving the cursor as the page expects.
#pragma once

#include "platform/windows.h"

#include <cstdint>

// Elevation of span `span` (0-based) within a frame of width x height at (x, *cursor); labels it
// "Span %d" and leaves *cursor 50 below its last line.
void draw_custom_rebar_elevation(HDC hdc, int32_t x, int32_t* cursor, int32_t width, int32_t height, int32_t span,
                               COLORREF colour);
