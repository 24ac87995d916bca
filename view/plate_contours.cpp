#include "view/plate_contours.h"

#include <algorithm>

#include "view/view_colours.h"

double contour_level_bounds[contour_level_count];

COLORREF contour_level_color(int32_t b, int32_t table)
{
    b = std::clamp(b, 0, contour_band_count - 1);
    return table == contour_table_solid ? solid_band_colours[b + 1] : plate_band_colours[b + 1];
}

int32_t contour_band(double value, int32_t)
{
    for (int32_t k = contour_level_count; k >= 1; --k)
        if (value < contour_level_bounds[k - 1])
            return k;
    return 0;
}
