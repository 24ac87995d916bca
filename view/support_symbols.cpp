#include "view/support_symbols.h"

#include <cmath>
#include <cstring>

#include "core/number_format.h"
#include "platform/gdi.h"
#include "view/drawing_primitives.h"
#include "view/view_projection.h"
#include "view/view_record.h"

namespace {

// Pixel direction of the global axis of `direction` (translation or rotation) as seen in the view,
// scaled to `length` pixels; a direction seen end-on gives (0, 0).
void axis_on_screen(int32_t direction, double length, int32_t* dx, int32_t* dy)
{
    const int32_t k = (direction - 1) % 3;
    double d[3] = {0.0, 0.0, 0.0};
    d[k] = 1.0;
    double u0, w0, u1, w1, depth;
    world_to_screen(0.0, 0.0, 0.0, &u0, &w0, &depth);
    world_to_screen(d[0], d[1], d[2], &u1, &w1, &depth);
    const double du = u1 - u0, dw = w1 - w0, n = std::sqrt(du * du + dw * dw);
    *dx = n > 1e-9 ? static_cast<int32_t>(std::lround(length * du / n)) : 0;
    *dy = n > 1e-9 ? static_cast<int32_t>(std::lround(length * dw / n)) : 0;
}

} // namespace

void draw_support_symbol(HDC dc, int32_t x, int32_t y, double, double, double, COLORREF colour, int32_t direction,
                         const void*)
{
    int32_t dx = 0, dy = 0;
    axis_on_screen(direction, 10.0 * print_line_scale, &dx, &dy);
    // A bar across the restrained direction, one symbol length away from the joint.
    draw_view_line(dc, x, y, x + dx, y + dy, colour, 1);
    draw_view_line(dc, x + dx - dy / 2, y + dy + dx / 2, x + dx + dy / 2, y + dy - dx / 2, colour, 1);
}

void draw_spring_support(HDC dc, int32_t x, int32_t y, double, double, double, double value, COLORREF colour,
                         int32_t direction, const void*)
{
    int32_t dx = 0, dy = 0;
    axis_on_screen(direction, 12.0 * print_line_scale, &dx, &dy);
    // A zigzag of four strokes from the joint along the direction.
    int32_t px = x, py = y;
    for (int32_t i = 1; i <= 4; ++i) {
        const int32_t side = i == 4 ? 0 : (i % 2 ? 1 : -1);
        const int32_t qx = x + dx * i / 4 - side * dy / 4, qy = y + dy * i / 4 + side * dx / 4;
        draw_view_line(dc, px, py, qx, qy, colour, 1);
        px = qx, py = qy;
    }
    if (!current_view || !current_view->display_options.show_spring_values)
        return;
    const char* text = format_spread_number(value);
    SetTextColor(dc, colour);
    TextOut(dc, x + dx + 2, y + dy, text, static_cast<int>(std::strlen(text)));
}

void draw_boundary_symbols(HDC, const void*, int32_t) {}
void draw_pedestals(HDC, const void*, int32_t) {}
void draw_pile_cap_detail(HDC, const void*, int32_t) {}
