#include "view/symbol_primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/gdiplus_loader.h"
#include "core/number_format.h"
#include "platform/gdi.h"
#include "platform/gdiplus.h"
#include "units/unit_labels.h"
#include "view/drawing_primitives.h"
#include "view/view_colours.h"
#include "view/view_projection.h"
#include "view/view_record.h"
#include "view/view_state.h"

const double circle_cos16[16] = {-0.7071, -0.3827, 0.0,    0.3827,  0.7071,  0.9239, 1.0,     0.9239,
                                 0.7071,  0.3827,  0.0,    -0.3827, -0.7071, -0.9239, -1.0,   -0.9239};
const double circle_sin16[16] = {0.7071,  0.9239,  1.0,     0.9239,  0.7071,  0.3827, 0.0,     -0.3827,
                                 -0.7071, -0.9239, -1.0,    -0.9239, -0.7071, -0.3827, 0.0,    0.3827};

int32_t gdiplus_nearest_colour = 0;

namespace {

constexpr int32_t polygon_vertex_limit = 500;

int32_t rounded(double value)
{
    return static_cast<int32_t>(value < 0.0 ? value - 0.499999 : value + 0.499999);
}

// The picture pixel of a model point, rounded half away from zero.
void model_pixel(const double p[3], int32_t* x, int32_t* y, double* depth)
{
    double px = 0.0, py = 0.0;
    view_picture_pixel(*current_view, p[0], p[1], p[2], &px, &py, depth);
    *x = static_cast<int32_t>(px);
    *y = static_cast<int32_t>(py);
}

bool in_paint_area(int32_t x, int32_t y)
{
    const view_record& v = *current_view;
    return x >= v.draw_left && x <= v.draw_right && y >= v.draw_top && y <= v.draw_bottom;
}

// The 16 pixel points of a symbol circle about (x, y).
void circle_points(int32_t x, int32_t y, double radius, const double a[3], const double b[3], int32_t px[16],
                   int32_t py[16])
{
    for (int32_t i = 0; i < 16; ++i) {
        const double w[3] = {radius * (circle_cos16[i] * a[0] + circle_sin16[i] * b[0]),
                             radius * (circle_cos16[i] * a[1] + circle_sin16[i] * b[1]),
                             radius * (circle_cos16[i] * a[2] + circle_sin16[i] * b[2])};
        int32_t out[2];
        double depth;
        offset_point_by_vector(w, out, &depth, x, y);
        px[i] = out[0];
        py[i] = out[1];
    }
}

ARGB argb_of(COLORREF colour, int32_t alpha)
{
    return (static_cast<ARGB>(alpha) << 24) | (static_cast<ARGB>(GetRValue(colour)) << 16) |
           (static_cast<ARGB>(GetGValue(colour)) << 8) | GetBValue(colour);
}

// The fill of `count` points: opaque with GDI when GDI+ is missing or on paper, else a
// translucent GDI+ brush of the style (1 brick hatch, 3 confetti hatch, else solid).
void fill_points(HDC dc, void* graphics, const POINT* points, int32_t count, COLORREF colour, double opacity,
                 int32_t style)
{
    const int32_t alpha = opacity_alpha(opacity);
    if (!gdiplus_ready || report_to_printer || !graphics) {
        HPEN pen = CreatePen(PS_SOLID, 0, colour);
        HBRUSH brush = CreateSolidBrush(colour);
        HGDIOBJ old_pen = SelectObject(dc, pen);
        HGDIOBJ old_brush = SelectObject(dc, brush);
        Polygon(dc, points, count);
        SelectObject(dc, old_pen);
        SelectObject(dc, old_brush);
        DeleteObject(pen);
        DeleteObject(brush);
        return;
    }
    GpGraphics* g = static_cast<GpGraphics*>(graphics);
    ARGB fill = argb_of(colour, alpha);
    if (gdiplus_nearest_colour && gdiplus.GdipGetNearestColor)
        gdiplus.GdipGetNearestColor(g, &fill);
    GpBrush* brush = nullptr;
    if ((style == 1 || style == 3) && gdiplus.GdipCreateHatchBrush) {
        GpHatch* hatch = nullptr;
        const auto kind = static_cast<Gdiplus::HatchStyle>(style == 1 ? 39 : 35);
        gdiplus.GdipCreateHatchBrush(kind, argb_of(RGB(255, 255, 255), alpha), fill, &hatch);
        brush = reinterpret_cast<GpBrush*>(hatch);
    } else if (gdiplus.GdipCreateSolidFill) {
        GpSolidFill* solid = nullptr;
        gdiplus.GdipCreateSolidFill(fill, &solid);
        brush = reinterpret_cast<GpBrush*>(solid);
    }
    if (!brush)
        return;
    GpPoint corners[polygon_vertex_limit];
    for (int32_t i = 0; i < count; ++i)
        corners[i] = {points[i].x, points[i].y};
    gdiplus.GdipFillPolygon2I(g, brush, corners, count);
    gdiplus.GdipDeleteBrush(brush);
}

} // namespace

int32_t opacity_alpha(double opacity)
{
    const int32_t alpha = static_cast<int32_t>(opacity * 255.0);
    if (alpha >= 253)
        return 255;
    if (alpha < 3)
        return 0;
    return alpha;
}

void draw_axis_arrow(HDC dc, int32_t axis, const double direction[3], double origin_u, double origin_v, int32_t x,
                     int32_t y, int32_t dimmed)
{
    if (!current_view || axis < 1 || axis > 3)
        return;
    const view_record& v = *current_view;
    int32_t left = 0, top = 0, right = picture_side - 1, bottom = picture_side - 1;
    if (report_to_printer)
        left = v.draw_left, top = v.draw_top, right = v.draw_right, bottom = v.draw_bottom;
    const double length = 20.0 * print_line_scale;
    double u = 0.0, w = 0.0, depth = 0.0;
    world_to_screen(length * direction[0], length * direction[1], length * direction[2], &u, &w, &depth);
    const int32_t tx = x + rounded(u - origin_u), ty = y + rounded(w - origin_v);
    auto inside = [&](int32_t px, int32_t py) { return left < px && px < right && top < py && py < bottom; };
    if (!inside(x, y) || !inside(tx, ty))
        return;
    const COLORREF line = dimmed ? clr_text_unselected : RGB(0, 128, 0);
    const COLORREF text = dimmed ? clr_text_unselected : clr_text;
    draw_clipped_line(dc, x, y, tx, ty, line);

    HFONT font = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ old_font = SelectObject(dc, font);
    const char letter[2] = {static_cast<char>('x' + axis - 1), '\0'};
    SIZE extent = {};
    GetTextExtentPoint32(dc, letter, 1, &extent);
    int32_t lx = tx, ly = ty;
    if (tx > x)
        ly = ty < y ? ty - extent.cy : ty;
    else if (ty < y)
        lx = tx - extent.cx, ly = ty - extent.cy;
    else if (tx < x)
        lx = tx - extent.cx;
    SetTextColor(dc, text);
    TextOut(dc, lx, ly, letter, 1);
    SelectObject(dc, old_font);
    DeleteObject(font);
}

void draw_segment_end(HDC dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, COLORREF colour, int32_t divisor,
                      int32_t width)
{
    if (divisor == 0)
        return;
    draw_view_line(dc, x1 - (x1 - x2) / divisor, y1 - (y1 - y2) / divisor, x1, y1, colour, width);
}

void offset_point_by_vector(const double vector[3], int32_t out_xy[2], double* out_depth, int32_t x, int32_t y)
{
    if (!current_view) {
        out_xy[0] = x, out_xy[1] = y, *out_depth = 0.0;
        return;
    }
    int32_t px = 0, py = 0;
    model_pixel(vector, &px, &py, out_depth);
    out_xy[0] = x + px - current_view->origin_pixel_x;
    out_xy[1] = y + py - current_view->origin_pixel_y;
}

void draw_circle_cross(HDC dc, int32_t x, int32_t y, double radius, const double a[3], const double b[3],
                       COLORREF colour)
{
    if (!current_view || !in_paint_area(x, y))
        return;
    int32_t px[16], py[16];
    circle_points(x, y, radius, a, b, px, py);
    for (int32_t i = 0; i < 16; ++i)
        draw_view_line(dc, px[i], py[i], px[(i + 1) % 16], py[(i + 1) % 16], colour, 1);
    draw_view_line(dc, px[12], py[12], px[4], py[4], colour, 1);
    draw_view_line(dc, px[0], py[0], px[8], py[8], colour, 1);
}

void draw_rotational_spring(HDC dc, int32_t x, int32_t y, double radius, const double a[3], const double b[3],
                            double stiffness, COLORREF colour)
{
    if (!current_view || !in_paint_area(x, y))
        return;
    int32_t px[16], py[16];
    circle_points(x, y, radius, a, b, px, py);
    HPEN pen = CreatePen(PS_SOLID, static_cast<int>(print_line_scale), colour);
    HGDIOBJ old_pen = SelectObject(dc, pen);
    MoveToEx(dc, px[4], py[4], nullptr);
    for (int32_t i = 5; i <= 14; ++i)
        LineTo(dc, px[i], py[i]);
    MoveToEx(dc, px[4], py[4], nullptr);
    LineTo(dc, x, y);
    const int32_t w = (x - px[14]) / 3;
    MoveToEx(dc, px[14] - w, py[14], nullptr);
    LineTo(dc, px[14] + w, py[14]);
    SelectObject(dc, old_pen);
    DeleteObject(pen);
    if (!current_view->display_options.show_spring_values)
        return;
    char text[80];
    std::snprintf(text, sizeof text, "%s%s", format_spread_number(stiffness), units_labels[label_slot_rot_springs]);
    HFONT font = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ old_font = SelectObject(dc, font);
    SetTextColor(dc, colour);
    TextOut(dc, px[6], py[3], text, static_cast<int>(std::strlen(text)));
    SelectObject(dc, old_font);
    DeleteObject(font);
}

void draw_shaded_polygon(HDC dc, void* graphics, const int32_t xs[4], const int32_t ys[4], COLORREF colour,
                         double opacity, int32_t style)
{
    if (!current_view)
        return;
    const view_record& v = *current_view;
    auto all = [&](auto beyond) {
        for (int32_t i = 0; i < 4; ++i)
            if (!beyond(i))
                return false;
        return true;
    };
    if (all([&](int32_t i) { return xs[i] < v.draw_left; }) || all([&](int32_t i) { return xs[i] > v.draw_right; }) ||
        all([&](int32_t i) { return ys[i] < v.draw_top; }) || all([&](int32_t i) { return ys[i] > v.draw_bottom; }))
        return;
    POINT points[4];
    for (int32_t i = 0; i < 4; ++i)
        points[i] = {xs[i], ys[i]};
    fill_points(dc, graphics, points, 4, colour, opacity, style);
}

void fill_quad(HDC dc, void* graphics, const int32_t xs[4], const int32_t ys[4], COLORREF colour, double opacity)
{
    draw_shaded_polygon(dc, graphics, xs, ys, colour, opacity, 0);
}

void draw_filled_polygon(HDC dc, void* graphics, const int32_t* xs, const int32_t* ys, COLORREF colour,
                         double opacity, int32_t count)
{
    count = std::min(count, polygon_vertex_limit);
    if (count < 3)
        return;
    POINT points[polygon_vertex_limit];
    for (int32_t i = 0; i < count; ++i)
        points[i] = {xs[i], ys[i]};
    fill_points(dc, graphics, points, count, colour, opacity, 0);
}

double fill_opacity(int32_t transparency)
{
    const double opacity = (100 - transparency) / 100.0;
    return opacity > 0.95 ? 1.0 : opacity < 0.05 ? 0.0 : opacity;
}
