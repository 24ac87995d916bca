// Section properties computed from a shape's dimensions: the I-shape of plates and the record
// layouts of the tapered wide flange and the general shape.
#pragma once

#include <cstdint>

// An I-shape of a web and two flange plates: depth d, top and bottom flange widths bt, bb and
// thicknesses tt, tb, web thickness tw (web height d - tt - tb). z runs along the flanges, y
// along the web: Izz and Zzz are about the strong axis.
struct i_shape_section {
    double area = 0, izz = 0, iyy = 0, j = 0, zzz = 0, zyy = 0;
};
i_shape_section i_shape_plates(double d, double bt, double bb, double tt, double tb, double tw);

// Clears out[24] and fills it from in[24] by shape type: 91, the tapered wide flange from its
// twelve plate dimensions (start, then end: depth, web thickness, top flange width and
// thickness, bottom flange width and thickness); 99, the general shape from area, Iyy, Izz, J,
// dy_top, dy_bot, dz_top, dz_bot, maximum thickness and the four shear area factors. Other types
// leave it zero.
void section_properties(int32_t type, const double* in, double* out);
