// Spread footings of the foundation program in the model view: the pedestal standing on the
// point and the footing below it, as wire boxes or shaded faces, with the footing's local axes.
// Until footings are designed a footing shows the mean size of its definition, afterwards the
// size its design found.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Point index p from 0; negative: every point.
void draw_footings(HDC dc, void* graphics, int32_t p);

// The 16 corners (pedestal top, pedestal bottom, footing top, footing bottom, four each) of the
// footing at point `point` (from 0), all sizes in the coordinate length unit; the pedestal sits
// at (ex, ez) from the footing's centre along the local axes.
void footing_outline_points(int32_t point, double ped_x, double ped_z, double ped_height, double ex, double ez,
                            double length, double width, double thickness, const double local_x[3],
                            const double local_z[3], double X[16], double Y[16], double Z[16]);
void draw_footing_lines(HDC dc, const double X[16], const double Y[16], const double Z[16], COLORREF colour);
void draw_footing_rendered(HDC dc, void* graphics, const double X[16], const double Y[16], const double Z[16],
                           COLORREF face_colour);

// Line colour of footing definition `definition`: palette entries 1 to 14 repeat above 14.
COLORREF footing_line_colour(int32_t definition);
