#include "view/plate_layer.h"

#include "view/view_painting.h"

// Interim: nothing is drawn for plates until the plate layer comes.
void draw_plate_layer(HDC, void*, int32_t) {}

// Interim: the plate's outline.
void draw_rendered_shell_element(HDC dc, void*, double, const int32_t*, const double coords[12], const double*,
                                 int32_t, int32_t)
{
    for (int32_t k = 0; k < 4; ++k)
        draw_model_segment(dc, coords + 3 * k, coords + 3 * ((k + 1) % 4), 0, 0);
}
