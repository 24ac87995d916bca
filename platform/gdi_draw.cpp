// Lines and shapes with the original's pixel conventions: one-pixel pens light the pixels a
// Bresenham walk picks (ties to the smaller coordinate) and leave out the end pixel; shapes are
// bounded by their rectangle less its right and bottom edge; the pen outlines, the brush fills
// the inside. Wide pens and polygon interiors are rendered by Cairo into a mask without
// antialiasing; every pixel is written through the canvas.
#include "platform/internal/gdi_internal.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr double pi = 3.14159265358979323846;

// ---------------------------------------------------------------------------------------------
// Pens.
struct pen_setup {
    bool visible = false;
    int width = 1;  // device pixels; 1 for cosmetic pens
    bool inside_frame = false;
    uint32_t pixel = 0;
    uint32_t gap_pixel = 0;
    bool opaque_gaps = false;
    const int* dashes = nullptr;  // on, off, on, off ... in pixels
    int dash_count = 0;
};

// The styles of one-pixel pens, as on the original.
const int dash_pattern[] = {18, 6};
const int dot_pattern[] = {3, 3};
const int dash_dot_pattern[] = {9, 6, 3, 6};
const int dash_dot_dot_pattern[] = {9, 3, 3, 3, 3, 3};

pen_setup pen_of(const gdi_dc& dc)
{
    pen_setup setup;
    const gdi_pen* pen = dc_pen(dc);
    if (!pen)
        return setup;
    int style = static_cast<int>(pen->log.lopnStyle & PS_STYLE_MASK);
    if (style == PS_NULL)
        return setup;
    setup.visible = true;
    setup.pixel = pixel_of(pen_colour(dc, *pen));
    int width = dc_length_to_device(dc, pen->log.lopnWidth.x);
    setup.width = width < 1 ? 1 : width;
    setup.inside_frame = style == PS_INSIDEFRAME;
    // Wider pens draw their styles solid, as on the original.
    if (setup.width == 1) {
        switch (style) {
        case PS_DASH: setup.dashes = dash_pattern; setup.dash_count = 2; break;
        case PS_DOT: setup.dashes = dot_pattern; setup.dash_count = 2; break;
        case PS_DASHDOT: setup.dashes = dash_dot_pattern; setup.dash_count = 4; break;
        case PS_DASHDOTDOT: setup.dashes = dash_dot_dot_pattern; setup.dash_count = 6; break;
        }
    }
    setup.opaque_gaps = setup.dashes && dc.state.bk_mode == OPAQUE;
    setup.gap_pixel = pixel_of(dc.state.bk_colour);
    return setup;
}

// Where a styled pen is in its pattern, carried from segment to segment of one call.
struct style_walk {
    const pen_setup& pen;
    int position = 0;

    bool next_is_on()
    {
        if (!pen.dashes)
            return true;
        int total = 0;
        for (int i = 0; i < pen.dash_count; ++i)
            total += pen.dashes[i];
        int at = position++ % total;
        for (int i = 0; i < pen.dash_count; ++i) {
            if (at < pen.dashes[i])
                return i % 2 == 0;
            at -= pen.dashes[i];
        }
        return true;
    }
};

// ---------------------------------------------------------------------------------------------
// One-pixel lines.
long floor_div(long a, long b)
{
    long q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// num/den rounded to the nearest integer, halves toward the smaller one (den > 0).
long round_half_down(long num, long den)
{
    return -floor_div(den - 2 * num, 2 * den);
}

template <class F>
void walk_line(POINT a, POINT b, bool include_end, F plot)
{
    long dx = b.x - a.x, dy = b.y - a.y;
    long steps = std::labs(dx) > std::labs(dy) ? std::labs(dx) : std::labs(dy);
    if (steps == 0) {
        if (include_end)
            plot(a.x, a.y);
        return;
    }
    long last = include_end ? steps : steps - 1;
    for (long i = 0; i <= last; ++i) {
        if (std::labs(dx) >= std::labs(dy))
            plot(static_cast<int>(a.x + (dx > 0 ? i : -i)), static_cast<int>(a.y + round_half_down(i * dy, steps)));
        else
            plot(static_cast<int>(a.x + round_half_down(i * dx, steps)), static_cast<int>(a.y + (dy > 0 ? i : -i)));
    }
}

void cosmetic_line(canvas& target, POINT a, POINT b, style_walk& style, bool include_end)
{
    const pen_setup& pen = style.pen;
    walk_line(a, b, include_end, [&](int x, int y) {
        if (style.next_is_on())
            target.dot(x, y, pen.pixel);
        else if (pen.opaque_gaps)
            target.dot(x, y, pen.gap_pixel);
    });
}

RECT bounds_of(const POINT* points, size_t count, int margin)
{
    RECT box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (size_t i = 1; i < count; ++i) {
        if (points[i].x < box.left) box.left = points[i].x;
        if (points[i].y < box.top) box.top = points[i].y;
        if (points[i].x > box.right) box.right = points[i].x;
        if (points[i].y > box.bottom) box.bottom = points[i].y;
    }
    return RECT{box.left - margin, box.top - margin, box.right + margin + 1, box.bottom + margin + 1};
}

// A wide pen along device points, through pixel centres, with round caps and joins.
void wide_polyline(canvas& target, const std::vector<POINT>& points, bool closed, const pen_setup& pen)
{
    if (points.empty())
        return;
    shape_mask_style style;
    style.stroke_width = pen.width;
    canvas_paint_cairo_shape(target, bounds_of(points.data(), points.size(), pen.width), style, pen.pixel, [&](cairo_t* cr) {
        cairo_move_to(cr, points[0].x + 0.5, points[0].y + 0.5);
        for (size_t i = 1; i < points.size(); ++i)
            cairo_line_to(cr, points[i].x + 0.5, points[i].y + 0.5);
        if (closed)
            cairo_close_path(cr);
        if (points.size() == 1)
            cairo_line_to(cr, points[0].x + 0.5, points[0].y + 0.5);
    });
}

// A polyline in device points with the DC's pen; one-pixel pens leave out the last point.
void stroke_polyline(canvas& target, const std::vector<POINT>& points, bool closed, const pen_setup& pen)
{
    if (!pen.visible || points.size() < 2)
        return;
    if (pen.width > 1) {
        wide_polyline(target, points, closed, pen);
        return;
    }
    style_walk style{pen};
    for (size_t i = 0; i + 1 < points.size(); ++i)
        cosmetic_line(target, points[i], points[i + 1], style, false);
    if (closed)
        cosmetic_line(target, points.back(), points.front(), style, false);
}

std::vector<POINT> device_points(const gdi_dc& dc, const POINT* points, size_t count)
{
    std::vector<POINT> device(count);
    for (size_t i = 0; i < count; ++i)
        device[i] = dc_to_device(dc, points[i].x, points[i].y);
    return device;
}

// ---------------------------------------------------------------------------------------------
// Shapes as rows of pixels: each row of a box holds one inclusive run.
struct run {
    int left = 0;
    int right = -1;
    bool contains(int x) const { return x >= left && x <= right; }
};

struct shape_rows {
    int top = 0;
    std::vector<run> rows;
    run at(int y) const
    {
        int i = y - top;
        return i >= 0 && i < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(i)] : run{};
    }
};

RECT normalised(RECT r)
{
    if (r.left > r.right) { LONG t = r.left; r.left = r.right; r.right = t; }
    if (r.top > r.bottom) { LONG t = r.top; r.top = r.bottom; r.bottom = t; }
    return r;
}

// Pixel centres (x + 0.5) inside [centre - half, centre + half].
run centred_run(double centre, double half)
{
    const double slack = 1e-9;
    return run{static_cast<int>(std::ceil(centre - half - 0.5 - slack)), static_cast<int>(std::floor(centre + half - 0.5 + slack))};
}

shape_rows rect_rows(const RECT& box)
{
    shape_rows shape{box.top, {}};
    for (int y = box.top; y < box.bottom; ++y)
        shape.rows.push_back(run{box.left, box.right - 1});
    return shape;
}

// Rows of a rectangle whose corners are rounded by an ellipse of corner_w x corner_h; corners as
// large as the box make an ellipse.
shape_rows rounded_rows(const RECT& box, double corner_w, double corner_h)
{
    double width = box.right - box.left, height = box.bottom - box.top;
    double rx = (corner_w < width ? corner_w : width) / 2, ry = (corner_h < height ? corner_h : height) / 2;
    shape_rows shape{box.top, {}};
    for (int y = box.top; y < box.bottom; ++y) {
        double centre_y = y + 0.5, corner_centre;
        if (centre_y < box.top + ry)
            corner_centre = box.top + ry;
        else if (centre_y > box.bottom - ry)
            corner_centre = box.bottom - ry;
        else {
            shape.rows.push_back(run{box.left, box.right - 1});
            continue;
        }
        double d = ry > 0 ? (centre_y - corner_centre) / ry : 0;
        double inset = d * d >= 1 ? -1 : rx * (1 - std::sqrt(1 - d * d));
        if (inset < 0) {
            shape.rows.push_back(run{});
            continue;
        }
        double centre_x = (box.left + box.right) / 2.0;
        shape.rows.push_back(centred_run(centre_x, width / 2 - inset));
    }
    return shape;
}

shape_rows ellipse_rows(const RECT& box)
{
    return rounded_rows(box, box.right - box.left, box.bottom - box.top);
}

// The inside of a shape: pixels whose four neighbours are all in the shape.
run inner_run(const shape_rows& shape, int y)
{
    run here = shape.at(y), above = shape.at(y - 1), below = shape.at(y + 1);
    run inner{here.left + 1, here.right - 1};
    if (above.left > inner.left) inner.left = above.left;
    if (below.left > inner.left) inner.left = below.left;
    if (above.right < inner.right) inner.right = above.right;
    if (below.right < inner.right) inner.right = below.right;
    if (above.right < above.left || below.right < below.left)
        inner = run{};
    return inner;
}

// Hands `emit(y, x0, x1)` the runs of kept pixels of the shape's edge (outline) or inside.
template <class Keep, class Emit>
void for_each_run(const shape_rows& shape, bool outline, Keep keep, Emit emit)
{
    for (size_t i = 0; i < shape.rows.size(); ++i) {
        int y = shape.top + static_cast<int>(i);
        run here = shape.rows[i];
        if (here.right < here.left)
            continue;
        run inner = inner_run(shape, y);
        int start = 0;
        bool open = false;
        for (int x = here.left; x <= here.right + 1; ++x) {
            bool on_edge = !inner.contains(x);
            bool wanted = x <= here.right && on_edge == outline && keep(x, y);
            if (wanted && !open) {
                start = x;
                open = true;
            } else if (!wanted && open) {
                emit(y, start, x - 1);
                open = false;
            }
        }
    }
}

template <class Keep>
void paint_rows(canvas& target, const shape_rows& shape, bool outline, uint32_t pixel, Keep keep)
{
    for_each_run(shape, outline, keep, [&](int y, int x0, int x1) { target.span(y, x0, x1, pixel); });
}

template <class Keep>
void brush_rows(canvas& target, const shape_rows& shape, const brush_paint& brush, Keep keep)
{
    for_each_run(shape, false, keep, [&](int y, int x0, int x1) { brush_span(target, brush, y, x0, x1); });
}

void fill_rows(canvas& target, const shape_rows& shape, const brush_paint& brush)
{
    for (size_t i = 0; i < shape.rows.size(); ++i)
        if (shape.rows[i].left <= shape.rows[i].right)
            brush_span(target, brush, shape.top + static_cast<int>(i), shape.rows[i].left, shape.rows[i].right);
}

brush_paint brush_of(const gdi_dc& dc)
{
    return brush_paint_of(dc, dc_brush(dc));
}

enum class shape_kind { rectangle, rounded, ellipse };

shape_rows rows_for(shape_kind kind, const RECT& box, int corner_w, int corner_h)
{
    switch (kind) {
    case shape_kind::rectangle: return rect_rows(box);
    case shape_kind::rounded: return rounded_rows(box, corner_w, corner_h);
    case shape_kind::ellipse: break;
    }
    return ellipse_rows(box);
}

// The Cairo path of a wide pen around a shape, through the centres of its edge pixels (or
// inside the box for PS_INSIDEFRAME).
void wide_outline_path(cairo_t* cr, shape_kind kind, const RECT& box, double inset, int corner_w, int corner_h)
{
    double left = box.left + inset, top = box.top + inset, right = box.right - inset, bottom = box.bottom - inset;
    if (right < left) right = left;
    if (bottom < top) bottom = top;
    if (kind == shape_kind::rectangle) {
        cairo_rectangle(cr, left, top, right - left, bottom - top);
        return;
    }
    double rx = kind == shape_kind::ellipse ? (right - left) / 2 : corner_w / 2.0;
    double ry = kind == shape_kind::ellipse ? (bottom - top) / 2 : corner_h / 2.0;
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(cr, left, top, right - left, bottom - top);
        return;
    }
    cairo_save(cr);
    cairo_new_sub_path(cr);
    auto corner = [&](double cx, double cy, double from, double to) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, from, to);
        cairo_restore(cr);
    };
    corner(right - rx, top + ry, -pi / 2, 0);
    corner(right - rx, bottom - ry, 0, pi / 2);
    corner(left + rx, bottom - ry, pi / 2, pi);
    corner(left + rx, top + ry, pi, 3 * pi / 2);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void draw_shape(gdi_dc& dc, const RECT& logical, shape_kind kind, int corner_w, int corner_h)
{
    RECT box = normalised(dc_rect_to_device(dc, logical));
    corner_w = std::abs(dc_length_to_device(dc, corner_w));
    corner_h = std::abs(dc_height_to_device(dc, corner_h));
    pen_setup pen = pen_of(dc);
    brush_paint brush = brush_of(dc);
    canvas target(dc);
    if (!target.drawable() || box.right <= box.left || box.bottom <= box.top)
        return;
    // Without a pen (and under a wide one) the brush covers the box less its right and bottom edge.
    if (!pen.visible || pen.width > 1) {
        RECT inner{box.left, box.top, box.right - 1, box.bottom - 1};
        if (brush.visible)
            fill_rows(target, rows_for(kind, inner, corner_w, corner_h), brush);
        if (pen.visible) {
            shape_mask_style style;
            style.stroke_width = pen.width;
            double inset = pen.inside_frame ? pen.width / 2.0 : 0.5;
            RECT bounds{box.left - pen.width, box.top - pen.width, box.right + pen.width, box.bottom + pen.width};
            canvas_paint_cairo_shape(target, bounds, style, pen.pixel, [&](cairo_t* cr) {
                wide_outline_path(cr, kind, box, inset, corner_w, corner_h);
            });
        }
        return;
    }
    shape_rows shape = rows_for(kind, box, corner_w, corner_h);
    auto everywhere = [](int, int) { return true; };
    if (brush.visible)
        brush_rows(target, shape, brush, everywhere);
    if (kind == shape_kind::rectangle) {
        // Walked as lines so that styled pens keep their pattern round the corners.
        std::vector<POINT> corners{{box.left, box.top}, {box.right - 1, box.top}, {box.right - 1, box.bottom - 1}, {box.left, box.bottom - 1}};
        stroke_polyline(target, corners, true, pen);
    } else {
        paint_rows(target, shape, true, pen.pixel, everywhere);
    }
}

// ---------------------------------------------------------------------------------------------
// Arcs, chords and pies: the ellipse's pixels kept by angle, counter-clockwise from the radial
// through the start point to the radial through the end point (the other way with AD_CLOCKWISE).
struct arc_geometry {
    double cx = 0, cy = 0;      // centre
    double rx = 0, ry = 0;      // radii through the centres of the edge pixels
    double start = 0, sweep = 0;  // radians, counter-clockwise as seen on screen
    POINT start_point{}, end_point{};

    bool in_sweep(double x, double y) const
    {
        double angle = std::atan2(cy - y, x - cx);
        double d = std::fmod(angle - start + 4 * pi, 2 * pi);
        return d <= sweep + 1e-9;
    }
    POINT on_ellipse(double angle) const
    {
        double c = std::cos(angle), s = std::sin(angle);
        double t = 1 / std::sqrt((c * c) / (rx * rx) + (s * s) / (ry * ry));
        return POINT{static_cast<LONG>(std::lround(cx + t * c - 0.5)), static_cast<LONG>(std::lround(cy - t * s - 0.5))};
    }
};

arc_geometry arc_of(const gdi_dc& dc, const RECT& box, int xs, int ys, int xe, int ye)
{
    arc_geometry arc;
    arc.cx = (box.left + box.right) / 2.0;
    arc.cy = (box.top + box.bottom) / 2.0;
    arc.rx = (box.right - box.left) / 2.0 - 0.5;
    arc.ry = (box.bottom - box.top) / 2.0 - 0.5;
    if (arc.rx < 0.5) arc.rx = 0.5;
    if (arc.ry < 0.5) arc.ry = 0.5;
    POINT s = dc_to_device(dc, xs, ys), e = dc_to_device(dc, xe, ye);
    double a0 = std::atan2(arc.cy - (s.y + 0.5), (s.x + 0.5) - arc.cx);
    double a1 = std::atan2(arc.cy - (e.y + 0.5), (e.x + 0.5) - arc.cx);
    if (dc.state.arc_direction == AD_CLOCKWISE) {
        double t = a0; a0 = a1; a1 = t;
    }
    arc.start = a0;
    arc.sweep = std::fmod(a1 - a0 + 4 * pi, 2 * pi);
    if (arc.sweep < 1e-9)
        arc.sweep = 2 * pi;  // the same radial twice: the whole ellipse
    arc.start_point = arc.on_ellipse(a0);
    arc.end_point = arc.on_ellipse(a0 + arc.sweep);
    return arc;
}

enum class arc_kind { arc, chord, pie };

// The wide-pen path of an arc figure.
void wide_arc_path(cairo_t* cr, const arc_geometry& arc, arc_kind kind)
{
    cairo_save(cr);
    cairo_translate(cr, arc.cx, arc.cy);
    cairo_scale(cr, arc.rx, arc.ry);
    // Cairo's angles turn clockwise on screen.
    cairo_arc_negative(cr, 0, 0, 1, -arc.start, -(arc.start + arc.sweep));
    cairo_restore(cr);
    if (kind == arc_kind::pie)
        cairo_line_to(cr, arc.cx, arc.cy);
    if (kind != arc_kind::arc)
        cairo_close_path(cr);
}

void draw_arc_figure(gdi_dc& dc, const RECT& logical, int xs, int ys, int xe, int ye, arc_kind kind)
{
    RECT box = normalised(dc_rect_to_device(dc, logical));
    pen_setup pen = pen_of(dc);
    brush_paint brush = kind == arc_kind::arc ? brush_paint{} : brush_of(dc);
    canvas target(dc);
    if (!target.drawable() || box.right - box.left < 2 || box.bottom - box.top < 2)
        return;
    arc_geometry arc = arc_of(dc, box, xs, ys, xe, ye);
    shape_rows shape = ellipse_rows(box);
    POINT s = arc.start_point, e = arc.end_point;
    double mid = arc.start + arc.sweep / 2;
    double reach = 1 / std::sqrt(std::pow(std::cos(mid) / arc.rx, 2) + std::pow(std::sin(mid) / arc.ry, 2));
    double mx = arc.cx + reach * std::cos(mid), my = arc.cy - reach * std::sin(mid);
    auto side = [&](double x, double y) { return (e.x - s.x + 0.0) * (y - (s.y + 0.5)) - (e.y - s.y + 0.0) * (x - (s.x + 0.5)); };
    double arc_side = side(mx, my);
    auto inside = [&](int x, int y) {
        double px = x + 0.5, py = y + 0.5;
        if (arc.sweep >= 2 * pi - 1e-9)
            return true;
        if (kind == arc_kind::pie)
            return arc.in_sweep(px, py) || (std::fabs(px - arc.cx) <= 0.5 && std::fabs(py - arc.cy) <= 0.5);
        double d = side(px, py);
        return d == 0 || (d > 0) == (arc_side > 0);
    };
    if (brush.visible)
        brush_rows(target, shape, brush, inside);
    if (!pen.visible)
        return;
    if (pen.width > 1) {
        shape_mask_style style;
        style.stroke_width = pen.width;
        RECT bounds{box.left - pen.width, box.top - pen.width, box.right + pen.width, box.bottom + pen.width};
        canvas_paint_cairo_shape(target, bounds, style, pen.pixel, [&](cairo_t* cr) { wide_arc_path(cr, arc, kind); });
        return;
    }
    paint_rows(target, shape, true, pen.pixel, [&](int x, int y) { return arc.in_sweep(x + 0.5, y + 0.5); });
    pen_setup solid = pen;
    solid.dashes = nullptr;
    style_walk style{solid};
    POINT centre{static_cast<LONG>(std::floor(arc.cx)), static_cast<LONG>(std::floor(arc.cy))};
    if (kind == arc_kind::chord && arc.sweep < 2 * pi - 1e-9)
        cosmetic_line(target, s, e, style, true);
    if (kind == arc_kind::pie && arc.sweep < 2 * pi - 1e-9) {
        cosmetic_line(target, centre, s, style, true);
        cosmetic_line(target, centre, e, style, true);
    }
}

// ---------------------------------------------------------------------------------------------
// Polygons: the interior is the pixels whose centres lie inside under the DC's fill mode (the
// same scan as polygon regions), the outline is drawn by the pen.
void draw_polygons(gdi_dc& dc, const POINT* points, const INT* counts, int polygons)
{
    std::vector<std::vector<POINT>> rings;
    size_t offset = 0;
    for (int i = 0; i < polygons; ++i) {
        size_t count = static_cast<size_t>(counts[i]);
        rings.push_back(device_points(dc, points + offset, count));
        offset += count;
    }
    pen_setup pen = pen_of(dc);
    brush_paint brush = brush_of(dc);
    canvas target(dc);
    if (!target.drawable())
        return;
    if (brush.visible) {
        std::vector<std::vector<point_d>> outline;
        for (const auto& ring : rings) {
            outline.emplace_back();
            for (POINT p : ring)
                outline.back().push_back(point_d{static_cast<double>(p.x), static_cast<double>(p.y)});
        }
        polygon_runs(outline, dc.state.poly_fill_mode, target.clip().top, target.clip().bottom,
                     [&](int y, int x0, int x1) { brush_span(target, brush, y, x0, x1); });
    }
    for (const auto& ring : rings)
        stroke_polyline(target, ring, true, pen);
}

bool counts_valid(const INT* counts, int polygons, int minimum)
{
    if (!counts || polygons <= 0)
        return false;
    for (int i = 0; i < polygons; ++i)
        if (counts[i] < minimum)
            return false;
    return true;
}

// The test kit's record of a closed figure: the current brush's colour, none for a hollow or
// patterned brush.
void record_shape_fill(gdi_dc& dc, int kind, const RECT& box)
{
    if (!dc.recording)
        return;
    gdi_brush* brush = dc_brush(dc);
    record_fill(dc, kind, box, brush && !brush_paints_nothing(*brush) ? brush_colour(dc, *brush) : CLR_INVALID);
}

RECT polygon_box(const POINT* points, int count)
{
    RECT box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (int i = 1; i < count; ++i) {
        box.left = std::min(box.left, points[i].x);
        box.top = std::min(box.top, points[i].y);
        box.right = std::max(box.right, points[i].x);
        box.bottom = std::max(box.bottom, points[i].y);
    }
    return box;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Lines.
BOOL MoveToEx(HDC dc_handle, int x, int y, LPPOINT previous)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc)
        return FALSE;
    if (previous)
        *previous = dc->state.position;
    dc->state.position = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC dc_handle, int x, int y)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc)
        return FALSE;
    record_line(*dc, dc->state.position, POINT{x, y});
    if (dc->kind == dc_kind::printer)
        return vector_line_to(*dc, x, y);
    POINT ends[2] = {dc->state.position, POINT{x, y}};
    {
        canvas target(*dc);
        stroke_polyline(target, device_points(*dc, ends, 2), false, pen_of(*dc));
    }
    dc->state.position = ends[1];
    return TRUE;
}

BOOL Polyline(HDC dc_handle, const POINT* points, int count)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc || !points || count < 2)
        return FALSE;
    for (int i = 1; i < count; ++i)
        record_line(*dc, points[i - 1], points[i]);
    if (dc->kind == dc_kind::printer)
        return vector_polyline(*dc, points, static_cast<size_t>(count));
    canvas target(*dc);
    stroke_polyline(target, device_points(*dc, points, static_cast<size_t>(count)), false, pen_of(*dc));
    return TRUE;
}

BOOL PolylineTo(HDC dc_handle, const POINT* points, DWORD count)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc || !points)
        return FALSE;
    for (DWORD i = 0; i < count; ++i)
        record_line(*dc, i == 0 ? dc->state.position : points[i - 1], points[i]);
    if (dc->kind == dc_kind::printer)
        return vector_polyline_to(*dc, points, count);
    if (count == 0)
        return TRUE;
    std::vector<POINT> path{dc->state.position};
    path.insert(path.end(), points, points + count);
    {
        canvas target(*dc);
        stroke_polyline(target, device_points(*dc, path.data(), path.size()), false, pen_of(*dc));
    }
    dc->state.position = points[count - 1];
    return TRUE;
}

BOOL PolyPolyline(HDC dc_handle, const POINT* points, const DWORD* counts, DWORD polylines)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc || !points || !counts)
        return FALSE;
    for (DWORD i = 0; i < polylines; ++i)
        if (counts[i] < 2)
            return FALSE;
    if (dc->kind == dc_kind::printer)
        return vector_poly_polyline(*dc, points, counts, polylines);
    canvas target(*dc);
    pen_setup pen = pen_of(*dc);
    size_t offset = 0;
    for (DWORD i = 0; i < polylines; ++i) {
        stroke_polyline(target, device_points(*dc, points + offset, counts[i]), false, pen);
        offset += counts[i];
    }
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Closed figures.
BOOL Polygon(HDC dc_handle, const POINT* points, int count)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc || !points || count < 2)
        return FALSE;
    record_shape_fill(*dc, 2, polygon_box(points, count));
    if (dc->kind == dc_kind::printer)
        return vector_polygons(*dc, points, &count, 1);
    draw_polygons(*dc, points, &count, 1);
    return TRUE;
}

BOOL PolyPolygon(HDC dc_handle, const POINT* points, const INT* counts, int polygons)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc || !points || !counts_valid(counts, polygons, 2))
        return FALSE;
    if (dc->kind == dc_kind::printer)
        return vector_polygons(*dc, points, counts, polygons);
    draw_polygons(*dc, points, counts, polygons);
    return TRUE;
}

BOOL Rectangle(HDC dc_handle, int left, int top, int right, int bottom)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc)
        return FALSE;
    record_shape_fill(*dc, 0, RECT{left, top, right, bottom});
    if (dc->kind == dc_kind::printer)
        return vector_figure_draw(*dc, vector_figure::rectangle, RECT{left, top, right, bottom}, SIZE{}, nullptr);
    draw_shape(*dc, RECT{left, top, right, bottom}, shape_kind::rectangle, 0, 0);
    return TRUE;
}

BOOL RoundRect(HDC dc_handle, int left, int top, int right, int bottom, int corner_width, int corner_height)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc)
        return FALSE;
    if (dc->kind == dc_kind::printer)
        return vector_figure_draw(*dc, vector_figure::rounded, RECT{left, top, right, bottom}, SIZE{corner_width, corner_height}, nullptr);
    draw_shape(*dc, RECT{left, top, right, bottom}, shape_kind::rounded, corner_width, corner_height);
    return TRUE;
}

BOOL Ellipse(HDC dc_handle, int left, int top, int right, int bottom)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc)
        return FALSE;
    record_shape_fill(*dc, 1, RECT{left, top, right, bottom});
    if (dc->kind == dc_kind::printer)
        return vector_figure_draw(*dc, vector_figure::ellipse, RECT{left, top, right, bottom}, SIZE{}, nullptr);
    draw_shape(*dc, RECT{left, top, right, bottom}, shape_kind::ellipse, 0, 0);
    return TRUE;
}

BOOL Arc(HDC dc_handle, int left, int top, int right, int bottom, int x_start, int y_start, int x_end, int y_end)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc)
        return FALSE;
    if (dc->kind == dc_kind::printer) {
        POINT ends[2] = {{x_start, y_start}, {x_end, y_end}};
        return vector_figure_draw(*dc, vector_figure::arc, RECT{left, top, right, bottom}, SIZE{}, ends);
    }
    draw_arc_figure(*dc, RECT{left, top, right, bottom}, x_start, y_start, x_end, y_end, arc_kind::arc);
    return TRUE;
}

BOOL Chord(HDC dc_handle, int left, int top, int right, int bottom, int x_start, int y_start, int x_end, int y_end)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc)
        return FALSE;
    if (dc->kind == dc_kind::printer) {
        POINT ends[2] = {{x_start, y_start}, {x_end, y_end}};
        return vector_figure_draw(*dc, vector_figure::chord, RECT{left, top, right, bottom}, SIZE{}, ends);
    }
    draw_arc_figure(*dc, RECT{left, top, right, bottom}, x_start, y_start, x_end, y_end, arc_kind::chord);
    return TRUE;
}

BOOL Pie(HDC dc_handle, int left, int top, int right, int bottom, int x_start, int y_start, int x_end, int y_end)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc)
        return FALSE;
    if (dc->kind == dc_kind::printer) {
        POINT ends[2] = {{x_start, y_start}, {x_end, y_end}};
        return vector_figure_draw(*dc, vector_figure::pie, RECT{left, top, right, bottom}, SIZE{}, ends);
    }
    draw_arc_figure(*dc, RECT{left, top, right, bottom}, x_start, y_start, x_end, y_end, arc_kind::pie);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Single pixels.
COLORREF SetPixel(HDC dc_handle, int x, int y, COLORREF colour)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc)
        return CLR_INVALID;
    if (dc->kind == dc_kind::printer)
        return vector_set_pixel(*dc, x, y, colour) ? colour : CLR_INVALID;
    POINT p = dc_to_device(*dc, x, y);
    canvas target(*dc);
    if (!target.drawable() || !target.inside(p.x, p.y))
        return CLR_INVALID;
    target.span_rop(p.y, p.x, p.x, pixel_of(colour), R2_COPYPEN);
    return colour_of(target.get(p.x, p.y));
}

BOOL SetPixelV(HDC dc_handle, int x, int y, COLORREF colour)
{
    return SetPixel(dc_handle, x, y, colour) != CLR_INVALID;
}

COLORREF GetPixel(HDC dc_handle, int x, int y)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc)
        return CLR_INVALID;
    POINT p = dc_to_device(*dc, x, y);
    canvas source(*dc);
    if (!source.drawable() || !source.inside(p.x, p.y))
        return CLR_INVALID;
    source.read_area(RECT{p.x, p.y, p.x + 1, p.y + 1});
    return colour_of(source.get(p.x, p.y));
}

// ---------------------------------------------------------------------------------------------
// Regions take the rows of rounded boxes and ellipses from here, so that they match the figures.
std::vector<std::pair<int, int>> rounded_box_runs(const RECT& box, int corner_w, int corner_h)
{
    std::vector<std::pair<int, int>> runs;
    if (box.right <= box.left || box.bottom <= box.top)
        return runs;
    for (const run& row : rounded_rows(box, corner_w, corner_h).rows)
        runs.emplace_back(row.left, row.right);
    return runs;
}
