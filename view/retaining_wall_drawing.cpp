#include "view/retaining_wall_drawing.h"

#include <cstring>

#include "model/element_geometry.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "tools/text_rotated.h"
#include "view/box_faces.h"
#include "view/drawing_primitives.h"
#include "view/support_symbols.h"
#include "view/symbol_primitives.h"
#include "view/view_colours.h"
#include "view/view_projection.h"
#include "view/view_record.h"

namespace {

const int32_t wall_faces[18][4] = {
    {0, 1, 2, 3},     {0, 1, 5, 4},     {0, 3, 7, 4},     {1, 2, 6, 5},     {2, 3, 7, 6},     {8, 9, 10, 11},
    {12, 13, 14, 15}, {8, 9, 13, 12},   {9, 10, 14, 13},  {10, 11, 15, 14}, {8, 11, 15, 12},  {4, 5, 6, 7},
    {17, 21, 22, 18}, {16, 17, 21, 20}, {16, 20, 23, 19}, {18, 22, 23, 19}, {20, 21, 22, 23}, {16, 17, 18, 19}};

// The walls' outline has 27 points; the boxes use the first 24 and the soil points 25 and 26.
constexpr int32_t drawn_points = 27;

void line(HDC dc, const box_projection& p, int32_t a, int32_t b, COLORREF colour, int32_t width = 1)
{
    draw_view_line(dc, p.x[a], p.y[a], p.x[b], p.y[b], colour, width);
}

// Closed loop of four points from `first`, and the four edges down to the loop `drop` further.
void box_lines(HDC dc, const box_projection& p, int32_t first, int32_t drop, COLORREF colour)
{
    for (int32_t k = 0; k < 4; ++k) {
        line(dc, p, first + k, first + (k + 1) % 4, colour);
        line(dc, p, first + drop + k, first + drop + (k + 1) % 4, colour);
        line(dc, p, first + k, first + drop + k, colour);
    }
}

// The outline with the unset point 24 made harmless for projection.
void wall_points(int32_t row, double* X, double* Y, double* Z)
{
    for (int32_t i = 0; i < drawn_points; ++i)
        X[i] = Y[i] = Z[i] = 0.0;
    retaining_wall_outline(row, X, Y, Z);
}

void wall_label(HDC dc, const view_record& view, int32_t row, bool selected)
{
    const fnd_retaining_wall& wall = fnd_retainingwall_values[row];
    if (wall.start_point < 1 || wall.start_point > fnd_point_count || wall.end_point < 1 ||
        wall.end_point > fnd_point_count)
        return;
    const fnd_point& a = fnd_points[wall.start_point - 1];
    const fnd_point& b = fnd_points[wall.end_point - 1];
    double x1, y1, x2, y2, depth;
    view_picture_pixel(view, a.x, 0.0, a.z, &x1, &y1, &depth);
    view_picture_pixel(view, b.x, 0.0, b.z, &x2, &y2, &depth);
    x1 = static_cast<int32_t>(x1), y1 = static_cast<int32_t>(y1);
    x2 = static_cast<int32_t>(x2), y2 = static_cast<int32_t>(y2);
    if (view.display_options.retaining_wall_labels == 2) {
        double x[3], y[3], z[3], ou, ov;
        retaining_wall_axes(row, x, y, z);
        world_to_screen(0.0, 0.0, 0.0, &ou, &ov, &depth);
        const int32_t mx = static_cast<int32_t>(0.5 * (x1 + x2) + 0.49999);
        const int32_t my = static_cast<int32_t>(0.5 * (y1 + y2) + 0.49999);
        draw_axis_arrow(dc, 1, x, ou, ov, mx, my, 0);
        draw_axis_arrow(dc, 2, y, ou, ov, mx, my, 0);
        draw_axis_arrow(dc, 3, z, ou, ov, mx, my, 0);
        return;
    }
    if (view.display_options.retaining_wall_labels != 1 || !selected)
        return;
    char text[label_size + 1] = {};
    std::memcpy(text, wall.label, label_size);
    text[label_size] = '\0';
    for (size_t n = std::strlen(text); n > 0 && text[n - 1] == ' '; --n)
        text[n - 1] = '\0';
    draw_text_rotated(dc, text, x1, y1, x2, y2, 0, 0, clr_member_label);
}

} // namespace

void draw_retaining_walls(HDC dc, view_record& view)
{
    for (int32_t row = 0; row < fnd_retaining_wall_count; ++row)
        draw_retaining_wall(dc, view, row);
}

void draw_retaining_wall(HDC dc, view_record& view, int32_t row)
{
    if (!fnd_retainingwall_values || row < 0 || row >= fnd_retaining_wall_count)
        return;
    const uint8_t flags = view.fndretainwallselect ? view.fndretainwallselect[row] : item_selected;
    if (flags & item_hidden)
        return;
    const bool selected = flags & item_selected;
    const fnd_retaining_wall& wall = fnd_retainingwall_values[row];
    const COLORREF colour = selected ? wall_colours[(wall.definition % 7 + 7) % 7] : clr_unselected;
    view_record* previous = current_view;
    current_view = &view;
    double X[drawn_points], Y[drawn_points], Z[drawn_points];
    wall_points(row, X, Y, Z);
    const int32_t shows = view.display_options.show_retaining_walls;
    if ((shows & 2) && selected) {
        // The translucent object is bound to the view's own picture; other targets fill opaquely.
        void* graphics = dc == view.mem_dc ? view.gdiplus_graphics : nullptr;
        draw_retaining_wall_rendered(dc, graphics, X, Y, Z, wall_colours[0]);
    } else {
        draw_retaining_wall_lines(dc, X, Y, Z, colour);
    }
    if ((shows & 3) == 1 && view.display_options.retaining_wall_labels != 0)
        wall_label(dc, view, row, selected);
    current_view = previous;
}

void draw_retaining_wall_lines(HDC dc, const double* X, const double* Y, const double* Z, COLORREF colour)
{
    if (!current_view)
        return;
    box_projection p;
    project_box_points(X, Y, Z, drawn_points, &p);
    box_lines(dc, p, 0, 4, colour);
    box_lines(dc, p, 8, 4, colour);
    const bool key_shown = (p.x[16] != p.x[19] || p.y[16] != p.y[19]) && Y[20] != Y[16];
    if (key_shown)
        box_lines(dc, p, 16, 4, colour);
    line(dc, p, 9, 25, colour);
    line(dc, p, 8, 26, colour);
    draw_view_line(dc, (p.x[5] + p.x[6]) / 2, (p.y[5] + p.y[6]) / 2, (p.x[4] + p.x[7]) / 2, (p.y[4] + p.y[7]) / 2,
                   colour, 2);
}

void draw_retaining_wall_rendered(HDC dc, void* graphics, const double* X, const double* Y, const double* Z,
                                  COLORREF face_colour)
{
    if (!current_view)
        return;
    box_projection p;
    project_box_points(X, Y, Z, drawn_points, &p);
    const double opacity = box_face_opacity(current_view->display_options.member_transparency);
    const bool no_key = (X[16] == X[19] && Z[16] == Z[19]) || Y[20] == Y[16];
    static const box_face_step from_above[9] = {{17, -1}, {13, 15}, {12, 14}, {7, 9}, {8, 10},
                                                {5, -1},  {1, 4},   {2, 3},   {0, -1}};
    static const box_face_step from_below[9] = {{1, 4}, {2, 3}, {11, -1}, {7, 9}, {8, 10},
                                                {6, -1}, {12, 14}, {13, 15}, {16, -1}};
    if (box_face_depth(p, wall_faces, 6) >= box_face_depth(p, wall_faces, 5)) {
        // The key's three faces lead the order from above.
        const int32_t skip = no_key ? 3 : 0;
        draw_box_faces(dc, graphics, p, wall_faces, from_above + skip, 9 - skip, face_colour, opacity);
    } else {
        draw_box_faces(dc, graphics, p, wall_faces, from_below, no_key ? 6 : 9, face_colour, opacity);
    }
}
