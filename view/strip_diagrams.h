// Moment and shear envelopes of the designed design strips, drawn as bands flat in the plan
// beside each strip's axis, from cut to cut, with the governing largest and smallest values.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Draws the diagram the view asks for (strip_diagram 1 moment, 2 shear) of every shown, designed
// strip with at least two cuts (`strip` -1), or of that strip alone (0-based). The largest
// ordinate over the strips drawn is diagram_scale pixels at any zoom. Nothing without results,
// with the strips hidden, or outside the foundation program.
void draw_strip_diagrams(HDC dc, int32_t strip);

// Which screen points of a band end bound the band, by the signs of the end's largest and
// smallest values: from the base (the cut's centre) to the top when both are 0 or more, from the
// bottom to the top when they differ in sign, from the bottom to the base when both are below 0.
struct band_end_points {
    POINT lower;
    POINT upper;
};
band_end_points band_end(POINT base, POINT top, POINT bottom, double largest, double smallest);

// The fill of a band: its opacity on the GDI+ path, and without it (or on paper) whether it is
// filled and whether cross-hatched. The band is outlined when `outlined`.
struct band_fill {
    double opacity;   // 0 to 1; below 0.1 none, above 0.9 opaque
    bool gdi_filled;
    bool gdi_hatched;
    bool outlined;
};
band_fill band_fill_for(int32_t transparency);

// Fills a band quadrilateral in `colour`: translucent through GDI+ on the screen; otherwise
// solid, or cross-hatched, as the fill says.
void fill_diagram_band(HDC dc, const POINT corners[4], const band_fill& fill, COLORREF colour);
// Writes a diagram's largest (`above`) or smallest value beside its point when it is not 0 and
// the point lies in the view shrunk by 24 pixels on the right and 8 at the top: value / factor
// with `decimals`, a square below 1e-7 as 0, in the diagram colour of its sign.
void write_diagram_value(HDC dc, double value, double factor, POINT at, bool above, int32_t decimals);
