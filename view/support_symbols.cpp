#include "view/support_symbols.h"

#include "view/layer_text.h"

#include <cstdio>
#include <cstring>

#include "core/number_format.h"
#include "core/product_variant.h"
#include "platform/gdi.h"
#include "units/unit_labels.h"
#include "view/drawing_primitives.h"
#include "view/symbol_primitives.h"
#include "view/view_projection.h"
#include "view/view_record.h"

namespace {

constexpr int32_t variant_2d = 1;
constexpr int32_t variant_3d = 2;
constexpr int32_t variant_fnd = 3;

// A size given in view pixels as a model length; on paper it grows with the print scale.
double pixels_as_length(const view_record& view, double pixels)
{
    const double length = pixels / view.scale;
    return report_to_printer ? length * print_line_scale : length;
}

// `count` points from `p` along global axis `axis` (0 X, 1 Y, 2 Z) at the offsets, as pixels.
void axis_pixels(const view_record& view, const double p[3], int32_t axis, const double* offsets, int32_t count,
                 POINT* out)
{
    for (int32_t i = 0; i < count; ++i) {
        double q[3] = {p[0], p[1], p[2]};
        q[axis] += offsets[i];
        int32_t x, y;
        double depth;
        model_point_pixel(view, q, &x, &y, &depth);
        out[i] = {x, y};
    }
}

// The plane of the ring or rotational spring about X, Y or Z.
void rotation_plane(int32_t kind, double a[3], double b[3])
{
    static const double planes[3][2][3] = {
        {{0, 0, -1}, {0, 1, 0}}, {{0, 0, 1}, {1, 0, 0}}, {{1, 0, 0}, {0, 1, 0}}};
    for (int32_t k = 0; k < 3; ++k) {
        a[k] = planes[kind - 4][0][k];
        b[k] = planes[kind - 4][1][k];
    }
}

HFONT arial(int height)
{
    return CreateFont(-height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
}

} // namespace

HFONT pile_label_font()
{
    static HFONT font = arial(10);
    return font;
}

HFONT spring_value_font() { return view_text_font(); }

void model_point_pixel(const view_record& view, const double p[3], int32_t* x, int32_t* y, double* depth)
{
    double px, py;
    view_picture_pixel(view, p[0], p[1], p[2], &px, &py, depth);
    *x = static_cast<int32_t>(px);
    *y = static_cast<int32_t>(py);
}

void draw_local_axis_marks(HDC dc, const double at[3], const double x[3], const double y[3], const double z[3])
{
    if (!current_view)
        return;
    double ou, ov, depth;
    world_to_screen(0.0, 0.0, 0.0, &ou, &ov, &depth);
    int32_t px, py;
    model_point_pixel(*current_view, at, &px, &py, &depth);
    draw_axis_arrow(dc, 1, x, ou, ov, px, py, 0);
    draw_axis_arrow(dc, 2, y, ou, ov, px, py, 0);
    draw_axis_arrow(dc, 3, z, ou, ov, px, py, 0);
}

void draw_support_symbol(HDC dc, int32_t, int32_t, double X, double Y, double Z, COLORREF colour, int32_t kind,
                         const view_record* view)
{
    if (!view || kind < 1 || kind > 6 || view->scale <= 0.0)
        return;
    const double b = pixels_as_length(*view, 10.0), r = pixels_as_length(*view, 6.0);
    double offsets[4] = {-1.5 * b, -0.5 * b, 0.5 * b, 1.5 * b};
    // The plane frame program draws its rotation ring on the joint itself.
    if (kind == 6 && product_variant == variant_2d)
        offsets[0] = offsets[1] = offsets[2] = offsets[3] = 0.0;
    const double p[3] = {X, Y, Z};
    POINT q[4];
    axis_pixels(*view, p, (kind - 1) % 3, offsets, 4, q);
    if (kind <= 3) {
        draw_clipped_line(dc, q[0].x, q[0].y, q[1].x, q[1].y, colour);
        draw_clipped_line(dc, q[2].x, q[2].y, q[3].x, q[3].y, colour);
        return;
    }
    double u[3], v[3];
    rotation_plane(kind, u, v);
    draw_circle_cross(dc, q[0].x, q[0].y, r, u, v, colour);
    if (product_variant == variant_3d) {
        draw_circle_cross(dc, q[3].x, q[3].y, r, u, v, colour);
        draw_view_line(dc, q[0].x, q[0].y, q[3].x, q[3].y, colour, 1);
    }
}

void draw_spring_support(HDC dc, int32_t, int32_t, double X, double Y, double Z, double value, COLORREF colour,
                         int32_t type, const view_record* view)
{
    if (!view || type < 1 || type > 6 || view->scale <= 0.0)
        return;
    const double h = pixels_as_length(*view, 20.0), r = pixels_as_length(*view, 10.0);
    const double offsets[6] = {-h, -0.8 * h, -0.6 * h, -0.4 * h, -0.2 * h, 0.0};
    const double p[3] = {X, Y, Z};
    POINT q[6];
    axis_pixels(*view, p, (type - 1) % 3, offsets, 6, q);
    if (type >= 4) {
        double a[3], b[3];
        rotation_plane(type, a, b);
        draw_rotational_spring(dc, q[4].x, q[4].y, r, a, b, value, colour);
        return;
    }
    // One step of the zigzag to either side of the axis.
    const int32_t dx = q[0].x - q[1].x, dy = q[0].y - q[1].y;
    q[2].x += dy, q[2].y -= dx;
    q[3].x -= dy, q[3].y += dx;
    HPEN pen = CreatePen(PS_SOLID, static_cast<int>(print_line_scale), colour);
    HGDIOBJ old_pen = SelectObject(dc, pen);
    Polyline(dc, q, 6);
    MoveToEx(dc, q[0].x + dy, q[0].y - dx, nullptr);
    LineTo(dc, q[0].x - dy, q[0].y + dx);
    SelectObject(dc, old_pen);
    DeleteObject(pen);

    const display_options_block& o = view->display_options;
    if (!o.show_spring_values && !(product_variant == variant_fnd && (o.auto_springs & 2)))
        return;
    char text[80];
    std::snprintf(text, sizeof text, "%s%s", format_spread_number(value), units_labels[label_slot_trans_springs]);
    const bool above = q[0].y < q[4].y || (q[0].y == q[4].y && q[0].x < q[4].x);
    const POINT at = above ? q[3] : q[2];
    HGDIOBJ old_font = SelectObject(dc, spring_value_font());
    SetTextColor(dc, colour);
    TextOut(dc, at.x, at.y, text, static_cast<int>(std::strlen(text)));
    SelectObject(dc, old_font);
}
