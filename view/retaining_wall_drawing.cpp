#include "view/retaining_wall_drawing.h"

#include "model/fnd_definitions.h"

void draw_retaining_walls(HDC dc, view_record& view)
{
    for (int32_t row = 0; row < fnd_retaining_wall_count; ++row)
        draw_retaining_wall(dc, view, row);
}

// Interim: walls are not drawn until their layer comes.
void draw_retaining_wall(HDC, view_record&, int32_t) {}
