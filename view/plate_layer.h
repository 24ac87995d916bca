// Plates in the model view: the slab mesh plates of the foundation program and the plates of the
// frame programs, in their non-rendered display (outline, colour fill or contour, number), and
// one plate or wall-panel element as a rendered slab.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// item −1 draws every plate, otherwise one plate row.
void draw_plate_layer(HDC dc, void* graphics, int32_t item);

// thickness in the dimension unit; corners are joint or point numbers; coords the twelve
// undeflected corner coordinates. With a value table the corners are displaced; panel −1 for a
// plate.
// The element is drawn as a slab of that thickness (the foundation slab hangs below its plane,
// other plates are centred on it) whose faces are painted from the farthest to the nearest at
// the view's transparency. `values` non-null asks for the deflected position: the corners move
// by the view's shown combination or mode; its contents and `value_flag` are not read. In the
// foundation program only while plates are drawn rendered.
void draw_rendered_shell_element(HDC dc, void* graphics, double thickness, const int32_t corners[4],
                                 const double coords[12], const double* values, int32_t value_flag,
                                 int32_t panel);
