// The drawing of printer DCs: GDI calls become Cairo paths, Pango text and images on the page
// of a PDF, in device pixels (600 per inch) from the corner of the printable area. Pens are at
// least one device pixel wide; styled pens and hatches are scaled to look as they do on screen
// (a screen pixel being 1/96 inch), since device-sized dashes would merge into a solid line.
#include "platform/internal/gdi_internal.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <vector>

namespace {

constexpr double pi = 3.14159265358979323846;

// A region's rectangles as a path (for clipping: they never overlap).
void add_region(cairo_t* cr, const region_shape& region)
{
    for (const region_band& band : region.bands)
        for (size_t i = 0; i + 1 < band.spans.size(); i += 2)
            cairo_rectangle(cr, band.spans[i], band.top, band.spans[i + 1] - band.spans[i], band.bottom - band.top);
}

// The open page with device space set up and the DC's clip applied; inactive between pages.
class page_scope {
public:
    explicit page_scope(const gdi_dc& dc) : cr_(printer_page(dc))
    {
        if (!cr_)
            return;
        cairo_save(cr_);
        cairo_identity_matrix(cr_);
        double scale = 72.0 / printer_dpi(dc);
        cairo_scale(cr_, scale, scale);
        POINT offset = printer_offset(dc);
        cairo_translate(cr_, offset.x, offset.y);
        SIZE area = printer_printable_size(dc);
        cairo_new_path(cr_);
        cairo_rectangle(cr_, 0, 0, area.cx, area.cy);
        cairo_clip(cr_);
        if (dc.state.clipped) {
            if (dc.state.clip_region) {
                add_region(cr_, *dc.state.clip_region);
            } else {
                const RECT& c = dc.state.clip;
                cairo_rectangle(cr_, c.left, c.top, c.right - c.left, c.bottom - c.top);
            }
            cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
            cairo_clip(cr_);
        }
        cairo_new_path(cr_);
    }
    ~page_scope()
    {
        if (!cr_)
            return;
        cairo_new_path(cr_);  // the path is not saved with the state
        cairo_restore(cr_);
    }
    page_scope(const page_scope&) = delete;
    page_scope& operator=(const page_scope&) = delete;

    cairo_t* cr() const { return cr_; }

private:
    cairo_t* cr_;
};

double screen_pixel(const gdi_dc& dc)
{
    return printer_dpi(dc) / 96.0;
}

void set_colour(cairo_t* cr, COLORREF colour)
{
    cairo_set_source_rgb(cr, GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0);
}

// Paper takes no raster operations: the ones that paint a fixed colour do, R2_NOP draws
// nothing, and the rest draw the pen's own colour.
bool rop_colour(const gdi_dc& dc, COLORREF* colour)
{
    switch (dc.state.rop2) {
    case R2_NOP: return false;
    case R2_BLACK: *colour = 0; return true;
    case R2_WHITE: *colour = 0xFFFFFF; return true;
    }
    return true;
}

// A logical point in device space, at the centre of its pixel.
void device_point(const gdi_dc& dc, int x, int y, double* dx, double* dy)
{
    dc_to_device_exact(dc, x, y, dx, dy);
    *dx += 0.5;
    *dy += 0.5;
}

// ---------------------------------------------------------------------------------------------
// Pens.
struct vector_pen {
    bool visible = false;
    double width = 1;
    COLORREF colour = 0;
    bool inside_frame = false;
    std::vector<double> dashes;
    bool opaque_gaps = false;
    cairo_line_cap_t cap = CAIRO_LINE_CAP_ROUND;
    cairo_line_join_t join = CAIRO_LINE_JOIN_ROUND;
};

vector_pen pen_of(const gdi_dc& dc)
{
    vector_pen setup;
    const gdi_pen* pen = dc_pen(dc);
    if (!pen)
        return setup;
    UINT style = pen->log.lopnStyle & PS_STYLE_MASK;
    setup.colour = pen_colour(dc, *pen);
    if (style == PS_NULL || !rop_colour(dc, &setup.colour))
        return setup;
    setup.visible = true;
    double sx, sy;
    dc_scale(dc, &sx, &sy);
    double width = std::fabs(pen->log.lopnWidth.x * sx);
    setup.width = width < 1 ? 1 : width;
    setup.inside_frame = style == PS_INSIDEFRAME;
    if (pen->log.lopnStyle & PS_GEOMETRIC) {
        UINT cap = pen->log.lopnStyle & PS_ENDCAP_MASK, join = pen->log.lopnStyle & PS_JOIN_MASK;
        setup.cap = cap == PS_ENDCAP_FLAT ? CAIRO_LINE_CAP_BUTT : cap == PS_ENDCAP_SQUARE ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_ROUND;
        setup.join = join == PS_JOIN_MITER ? CAIRO_LINE_JOIN_MITER : join == PS_JOIN_BEVEL ? CAIRO_LINE_JOIN_BEVEL : CAIRO_LINE_JOIN_ROUND;
    }
    // Styles apply to pens of one pixel, as on the screen.
    if (setup.width <= 1.5) {
        std::vector<double> units;
        switch (style) {
        case PS_DASH: units = {18, 6}; break;
        case PS_DOT: units = {3, 3}; break;
        case PS_DASHDOT: units = {9, 6, 3, 6}; break;
        case PS_DASHDOTDOT: units = {9, 3, 3, 3, 3, 3}; break;
        }
        for (double unit : units)
            setup.dashes.push_back(unit * screen_pixel(dc));
        if (!setup.dashes.empty())
            setup.cap = CAIRO_LINE_CAP_BUTT;
    }
    setup.opaque_gaps = !setup.dashes.empty() && dc.state.bk_mode == OPAQUE;
    return setup;
}

// Strokes the current path (kept) with the pen.
void stroke(cairo_t* cr, const gdi_dc& dc, const vector_pen& pen)
{
    if (!pen.visible)
        return;
    cairo_set_line_width(cr, pen.width);
    cairo_set_line_cap(cr, pen.cap);
    cairo_set_line_join(cr, pen.join);
    if (pen.opaque_gaps) {
        set_colour(cr, dc.state.bk_colour);
        cairo_stroke_preserve(cr);
    }
    cairo_set_dash(cr, pen.dashes.data(), static_cast<int>(pen.dashes.size()), 0);
    set_colour(cr, pen.colour);
    cairo_stroke_preserve(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// Brushes.
const unsigned char hatch_rows[6][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF},  // HS_HORIZONTAL
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // HS_VERTICAL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // HS_FDIAGONAL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // HS_BDIAGONAL
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0xFF},  // HS_CROSS
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // HS_DIAGCROSS
};

// A repeating image pattern whose pixels are screen pixels, anchored at the brush origin.
cairo_pattern_t* tile_pattern(const gdi_dc& dc, cairo_surface_t* tile)
{
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    cairo_matrix_t matrix;
    double scale = 1 / screen_pixel(dc);
    cairo_matrix_init_scale(&matrix, scale, scale);
    cairo_matrix_translate(&matrix, -dc.state.brush_org.x, -dc.state.brush_org.y);
    cairo_pattern_set_matrix(pattern, &matrix);
    return pattern;
}

cairo_pattern_t* hatch_pattern(const gdi_dc& dc, int hatch, COLORREF colour)
{
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_surface_flush(tile);
    uint8_t* data = cairo_image_surface_get_data(tile);
    int stride = cairo_image_surface_get_stride(tile);
    uint32_t word = 0xFF000000u | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    const unsigned char* rows = hatch_rows[hatch >= 0 && hatch < 6 ? hatch : 0];
    for (int y = 0; y < 8; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < 8; ++x)
            row[x] = (rows[y] & (0x80 >> x)) ? word : 0;
    }
    cairo_surface_mark_dirty(tile);
    cairo_pattern_t* pattern = tile_pattern(dc, tile);
    cairo_surface_destroy(tile);
    return pattern;
}

cairo_pattern_t* bitmap_pattern(const gdi_dc& dc, const gdi_brush& brush)
{
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_RGB24, brush.pattern_width, brush.pattern_height);
    cairo_surface_flush(tile);
    uint8_t* data = cairo_image_surface_get_data(tile);
    int stride = cairo_image_surface_get_stride(tile);
    uint32_t text = pixel_of(dc.state.text_colour), back = pixel_of(dc.state.bk_colour);
    for (int y = 0; y < brush.pattern_height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < brush.pattern_width; ++x) {
            uint32_t pixel = brush.pattern[static_cast<size_t>(y) * brush.pattern_width + x] & 0xFFFFFF;
            row[x] = brush.pattern_monochrome ? (pixel ? back : text) : pixel;
        }
    }
    cairo_surface_mark_dirty(tile);
    cairo_pattern_t* pattern = tile_pattern(dc, tile);
    cairo_surface_destroy(tile);
    return pattern;
}

// Fills the current path (kept) with a brush; false when the brush paints nothing.
bool fill_with(cairo_t* cr, const gdi_dc& dc, const gdi_brush& brush)
{
    COLORREF colour = brush_colour(dc, brush);
    if (brush.log.lbStyle == BS_NULL || !rop_colour(dc, &colour))
        return false;
    if (brush.log.lbStyle == BS_HATCHED) {
        if (dc.state.bk_mode == OPAQUE) {
            set_colour(cr, dc.state.bk_colour);
            cairo_fill_preserve(cr);
        }
        cairo_pattern_t* pattern = hatch_pattern(dc, static_cast<int>(brush.log.lbHatch), colour);
        cairo_set_source(cr, pattern);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(pattern);
        return true;
    }
    if (brush.log.lbStyle != BS_SOLID && !brush.pattern.empty() && brush.pattern_width > 0 && brush.pattern_height > 0) {
        cairo_pattern_t* pattern = bitmap_pattern(dc, brush);
        cairo_set_source(cr, pattern);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(pattern);
        return true;
    }
    set_colour(cr, colour);
    cairo_fill_preserve(cr);
    return true;
}

void fill_with_dc_brush(cairo_t* cr, const gdi_dc& dc)
{
    if (const gdi_brush* brush = dc_brush(dc))
        fill_with(cr, dc, *brush);
}

// ---------------------------------------------------------------------------------------------
// Figures.
void add_polyline(cairo_t* cr, const gdi_dc& dc, const POINT* points, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        double x, y;
        device_point(dc, points[i].x, points[i].y, &x, &y);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
}

// The box of a figure through the centres of its edge pixels, made smaller by half the pen for
// PS_INSIDEFRAME.
struct device_box {
    double left, top, right, bottom;
};

device_box box_of(const gdi_dc& dc, const RECT& logical, const vector_pen& pen)
{
    double x0, y0, x1, y1;
    dc_to_device_exact(dc, logical.left, logical.top, &x0, &y0);
    dc_to_device_exact(dc, logical.right, logical.bottom, &x1, &y1);
    device_box box{std::fmin(x0, x1) + 0.5, std::fmin(y0, y1) + 0.5, std::fmax(x0, x1) - 0.5, std::fmax(y0, y1) - 0.5};
    if (pen.visible && pen.inside_frame) {
        double inset = pen.width / 2 - 0.5;
        box = device_box{box.left + inset, box.top + inset, box.right - inset, box.bottom - inset};
    }
    if (box.right < box.left) box.right = box.left;
    if (box.bottom < box.top) box.bottom = box.top;
    return box;
}

void add_ellipse_arc(cairo_t* cr, const device_box& box, double from, double to, bool clockwise_on_screen)
{
    double rx = (box.right - box.left) / 2, ry = (box.bottom - box.top) / 2;
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(cr, box.left, box.top, box.right - box.left, box.bottom - box.top);
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
    cairo_scale(cr, rx, ry);
    // Cairo's angles grow clockwise on the page, the y axis pointing down.
    if (clockwise_on_screen)
        cairo_arc(cr, 0, 0, 1, from, to);
    else
        cairo_arc_negative(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
}

void add_rounded_box(cairo_t* cr, const device_box& box, double corner_w, double corner_h)
{
    double rx = std::fmin(corner_w / 2, (box.right - box.left) / 2), ry = std::fmin(corner_h / 2, (box.bottom - box.top) / 2);
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(cr, box.left, box.top, box.right - box.left, box.bottom - box.top);
        return;
    }
    auto corner = [&](double cx, double cy, double from) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, from, from + pi / 2);
        cairo_restore(cr);
    };
    cairo_new_sub_path(cr);
    corner(box.right - rx, box.top + ry, -pi / 2);
    corner(box.right - rx, box.bottom - ry, 0);
    corner(box.left + rx, box.bottom - ry, pi / 2);
    corner(box.left + rx, box.top + ry, pi);
    cairo_close_path(cr);
}

// The angle of a device point as seen from the box's centre, on the unit circle the box's
// ellipse is scaled from.
double angle_in(const device_box& box, double x, double y)
{
    double rx = (box.right - box.left) / 2, ry = (box.bottom - box.top) / 2;
    double cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    return std::atan2((y - cy) / (ry > 0 ? ry : 1), (x - cx) / (rx > 0 ? rx : 1));
}

void add_arc_figure(cairo_t* cr, const gdi_dc& dc, vector_figure figure, const device_box& box, const POINT* ends)
{
    double sx, sy, ex, ey;
    device_point(dc, ends[0].x, ends[0].y, &sx, &sy);
    device_point(dc, ends[1].x, ends[1].y, &ex, &ey);
    double from = angle_in(box, sx, sy), to = angle_in(box, ex, ey);
    bool clockwise = dc.state.arc_direction == AD_CLOCKWISE;
    // The same radial twice draws the whole ellipse.
    if (std::fabs(from - to) < 1e-12)
        to = clockwise ? from + 2 * pi : from - 2 * pi;
    cairo_new_sub_path(cr);
    add_ellipse_arc(cr, box, from, to, clockwise);
    if (figure == vector_figure::pie)
        cairo_line_to(cr, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
    if (figure != vector_figure::arc)
        cairo_close_path(cr);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Lines.
BOOL vector_polyline(gdi_dc& dc, const POINT* points, size_t count)
{
    page_scope page(dc);
    if (!page.cr() || count < 2)
        return TRUE;
    add_polyline(page.cr(), dc, points, count);
    stroke(page.cr(), dc, pen_of(dc));
    return TRUE;
}

BOOL vector_line_to(gdi_dc& dc, int x, int y)
{
    POINT ends[2] = {dc.state.position, POINT{x, y}};
    vector_polyline(dc, ends, 2);
    dc.state.position = ends[1];
    return TRUE;
}

BOOL vector_polyline_to(gdi_dc& dc, const POINT* points, size_t count)
{
    if (count == 0)
        return TRUE;
    std::vector<POINT> path{dc.state.position};
    path.insert(path.end(), points, points + count);
    vector_polyline(dc, path.data(), path.size());
    dc.state.position = points[count - 1];
    return TRUE;
}

BOOL vector_poly_polyline(gdi_dc& dc, const POINT* points, const DWORD* counts, DWORD polylines)
{
    size_t offset = 0;
    for (DWORD i = 0; i < polylines; ++i) {
        vector_polyline(dc, points + offset, counts[i]);
        offset += counts[i];
    }
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Closed figures: the brush fills the path, the pen strokes it.
BOOL vector_polygons(gdi_dc& dc, const POINT* points, const INT* counts, int polygons)
{
    page_scope page(dc);
    cairo_t* cr = page.cr();
    if (!cr)
        return TRUE;
    size_t offset = 0;
    for (int i = 0; i < polygons; ++i) {
        add_polyline(cr, dc, points + offset, static_cast<size_t>(counts[i]));
        cairo_close_path(cr);
        offset += static_cast<size_t>(counts[i]);
    }
    cairo_set_fill_rule(cr, dc.state.poly_fill_mode == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    fill_with_dc_brush(cr, dc);
    stroke(cr, dc, pen_of(dc));
    return TRUE;
}

BOOL vector_figure_draw(gdi_dc& dc, vector_figure figure, const RECT& logical, SIZE corner, const POINT* ends)
{
    page_scope page(dc);
    cairo_t* cr = page.cr();
    if (!cr)
        return TRUE;
    vector_pen pen = pen_of(dc);
    device_box box = box_of(dc, logical, pen);
    double sx, sy;
    dc_scale(dc, &sx, &sy);
    switch (figure) {
    case vector_figure::rectangle:
        cairo_rectangle(cr, box.left, box.top, box.right - box.left, box.bottom - box.top);
        break;
    case vector_figure::rounded:
        add_rounded_box(cr, box, std::fabs(corner.cx * sx), std::fabs(corner.cy * sy));
        break;
    case vector_figure::ellipse:
        cairo_new_sub_path(cr);
        add_ellipse_arc(cr, box, 0, 2 * pi, true);
        cairo_close_path(cr);
        break;
    default:
        add_arc_figure(cr, dc, figure, box, ends);
    }
    if (figure != vector_figure::arc)
        fill_with_dc_brush(cr, dc);
    stroke(cr, dc, pen);
    return TRUE;
}

BOOL vector_set_pixel(gdi_dc& dc, int x, int y, COLORREF colour)
{
    POINT p = dc_to_device(dc, x, y);
    vector_fill_device_rect(dc, RECT{p.x, p.y, p.x + 1, p.y + 1}, colour);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Rectangles and images in device coordinates.
void vector_fill_device_rect(gdi_dc& dc, const RECT& r, COLORREF colour)
{
    page_scope page(dc);
    if (!page.cr())
        return;
    cairo_rectangle(page.cr(), r.left, r.top, r.right - r.left, r.bottom - r.top);
    set_colour(page.cr(), colour & 0xFFFFFF);
    cairo_fill(page.cr());
}

void vector_brush_device_rect(gdi_dc& dc, const RECT& r, const gdi_brush& brush)
{
    page_scope page(dc);
    if (!page.cr())
        return;
    cairo_rectangle(page.cr(), r.left, r.top, r.right - r.left, r.bottom - r.top);
    fill_with(page.cr(), dc, brush);
    cairo_new_path(page.cr());
}

void vector_image(gdi_dc& dc, cairo_surface_t* image, const RECT& r, bool mirror_x, bool mirror_y)
{
    page_scope page(dc);
    cairo_t* cr = page.cr();
    int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
    if (!cr || width <= 0 || height <= 0 || r.right <= r.left || r.bottom <= r.top)
        return;
    cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_clip(cr);
    cairo_translate(cr, mirror_x ? r.right : r.left, mirror_y ? r.bottom : r.top);
    cairo_scale(cr, (mirror_x ? -1.0 : 1.0) * (r.right - r.left) / width, (mirror_y ? -1.0 : 1.0) * (r.bottom - r.top) / height);
    cairo_set_source_surface(cr, image, 0, 0);
    // Pixels stay sharp squares, as a printer's driver reproduces a bitmap.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
}

// ---------------------------------------------------------------------------------------------
// Text stays text in the PDF.
void vector_text(gdi_dc& dc, PangoLayout* layout, double left, double top, double width, const TEXTMETRIC& metrics,
                 const RECT* clip, bool opaque, double angle)
{
    page_scope page(dc);
    cairo_t* cr = page.cr();
    if (!cr)
        return;
    if (clip) {
        cairo_rectangle(cr, clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top);
        cairo_clip(cr);
    }
    cairo_translate(cr, left, top);
    cairo_rotate(cr, -angle);  // the page's y axis points down
    if (opaque) {
        cairo_rectangle(cr, 0, 0, width, metrics.tmHeight);
        set_colour(cr, dc.state.bk_colour);
        cairo_fill(cr);
    }
    set_colour(cr, dc.state.text_colour);
    double baseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    cairo_move_to(cr, 0, metrics.tmAscent - baseline);
    pango_cairo_show_layout(cr, layout);
}

// ---------------------------------------------------------------------------------------------
// GDI+ fills on paper.
void vector_fill_polygons(gdi_dc& dc, const std::vector<std::vector<POINT>>& rings, bool winding, cairo_pattern_t* source,
                          bool antialias, const region_shape* clip)
{
    page_scope page(dc);
    cairo_t* cr = page.cr();
    if (!cr)
        return;
    if (clip) {
        add_region(cr, *clip);
        cairo_clip(cr);
    }
    for (const auto& ring : rings) {
        for (size_t i = 0; i < ring.size(); ++i) {
            if (i == 0)
                cairo_move_to(cr, ring[i].x, ring[i].y);
            else
                cairo_line_to(cr, ring[i].x, ring[i].y);
        }
        cairo_close_path(cr);
    }
    cairo_set_antialias(cr, antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr, winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source(cr, source);
    cairo_fill(cr);
}
