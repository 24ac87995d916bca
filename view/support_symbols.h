// Symbols drawn at a joint by the drawing layers: the restraint and spring symbol of one
// direction, the footing symbols of a joint, and the pedestals and pile caps at a foundation
// point. The restraint and spring symbols are simple marks until the layers' own shapes come.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Direction 1 to 6: X, Y, Z translation, X, Y, Z rotation.
void draw_support_symbol(HDC dc, int32_t x, int32_t y, double X, double Y, double Z, COLORREF colour,
                         int32_t direction, const void* view);
// With the stiffness text beside it when the view shows spring values.
void draw_spring_support(HDC dc, int32_t x, int32_t y, double X, double Y, double Z, double value,
                         COLORREF colour, int32_t direction, const void* view);
// Not drawn yet: the footing symbols, pedestals and pile caps come with their drawing layers.
void draw_boundary_symbols(HDC dc, const void* view, int32_t joint);
void draw_pedestals(HDC dc, const void* view, int32_t point);
void draw_pile_cap_detail(HDC dc, const void* view, int32_t point);
