#include "view/member_solids.h"

#include "view/view_painting.h"

// Interim: every piece is drawn as its axis line until the rendered shapes come.
void draw_member_3d(HDC dc, void*, const double first[3], const double second[3], const double*,
                    const double*, const double*, int32_t, const double*, double, double, COLORREF colour,
                    int32_t)
{
    draw_model_segment(dc, first, second, colour, 0);
}
