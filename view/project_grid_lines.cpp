#include "view/project_grid_lines.h"

#include "core/product_variant.h"
#include "model/drawing_grids.h"
#include "platform/gdi.h"
#include "view/drawing_primitives.h"
#include "view/view_projection.h"
#include "view/view_record.h"

namespace {

// Model point of the grid at horizontal-list position h and vertical-list position v. The plan
// programs put the grid in the plan at height 0; the frame programs in their grid plane.
void grid_point(double h, double v, double p[3])
{
    const bool plan = product_variant == 0 || product_variant == 3;
    const int32_t plane = plan ? 2 : project_grid_plane;
    const double c = plan ? 0.0 : project_grid_elevation;
    if (plane == 1)
        p[0] = c, p[1] = h, p[2] = v;
    else if (plane == 3)
        p[0] = h, p[1] = v, p[2] = c;
    else
        p[0] = v, p[1] = c, p[2] = h;
}

void grid_segment(HDC dc, const double a[3], const double b[3], COLORREF colour, int32_t width)
{
    double x1, y1, x2, y2, depth;
    view_picture_pixel(*current_view, a[0], a[1], a[2], &x1, &y1, &depth);
    view_picture_pixel(*current_view, b[0], b[1], b[2], &x2, &y2, &depth);
    int32_t ends[4], hidden = 0;
    clip_view_segment(x1, y1, x2, y2, &ends[0], &ends[1], &ends[2], &ends[3], &hidden);
    if (!hidden)
        draw_view_line(dc, ends[0], ends[1], ends[2], ends[3], colour, width);
}

} // namespace

void draw_project_grid_lines(HDC dc)
{
    if (!current_view)
        return;
    const view_record& v = *current_view;
    const int32_t flags = v.display_options.project_grid;
    if (!(flags & 1) || pg_h_count <= 0 || pg_v_count <= 0 || v.scale == 0.0)
        return;
    SetBkColor(dc, v.display_options.black_background == 1 && !report_to_printer ? RGB(0, 0, 0) : RGB(255, 255, 255));
    const double overhang = v.display_options.bubble_size * print_line_scale / v.scale;
    const int32_t width = flags & 2 ? -1 : 1;
    const double v_first = pg_v_location[0], v_last = pg_v_location[pg_v_count - 1];
    const double h_first = pg_h_location[0], h_last = pg_h_location[pg_h_count - 1];
    double a[3], b[3];
    for (int32_t i = 0; i < pg_h_count; ++i) {
        grid_point(pg_h_location[i], v_first, a);
        grid_point(pg_h_location[i], v_last + overhang, b);
        grid_segment(dc, a, b, v.grid_line_color, width);
    }
    for (int32_t j = 0; j < pg_v_count; ++j) {
        grid_point(h_first - overhang, pg_v_location[j], a);
        grid_point(h_last, pg_v_location[j], b);
        grid_segment(dc, a, b, v.grid_line_color, width);
    }
}
