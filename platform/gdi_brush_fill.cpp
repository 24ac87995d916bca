// How brushes paint: solid colours, 8x8 hatches and pattern bitmaps repeated from the brush
// origin, written span by span through the canvas; pattern brushes and the brush origin.
#include "platform/internal/gdi_internal.h"

#include <algorithm>
#include <cstring>

namespace {

// The hatch lines of an 8x8 cell whose top-left pixel sits on the brush origin.
bool on_hatch(ULONG_PTR hatch, int x, int y)
{
    switch (hatch) {
    case HS_HORIZONTAL: return y == 0;
    case HS_VERTICAL: return x == 0;
    case HS_FDIAGONAL: return x == y;      // falls from left to right
    case HS_BDIAGONAL: return x + y == 7;  // rises from left to right
    case HS_CROSS: return x == 0 || y == 0;
    case HS_DIAGCROSS: return x == y || x + y == 7;
    }
    return false;
}

void hatch_tile(const gdi_dc& dc, const gdi_brush& brush, brush_paint& paint)
{
    paint.width = paint.height = 8;
    uint32_t line = pixel_of(brush.log.lbColor), gap = pixel_of(dc.state.bk_colour);
    bool opaque = dc.state.bk_mode == OPAQUE;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            bool lit = on_hatch(brush.log.lbHatch, x, y);
            paint.tile.push_back(lit ? line : gap);
            paint.covers.push_back(lit || opaque ? 1 : 0);
        }
}

void pattern_tile(const gdi_dc& dc, const gdi_brush& brush, brush_paint& paint)
{
    paint.width = brush.pattern_width;
    paint.height = brush.pattern_height;
    paint.tile = brush.pattern;
    paint.covers.assign(paint.tile.size(), 1);
    if (brush.pattern_monochrome) {
        uint32_t text = pixel_of(dc.state.text_colour), back = pixel_of(dc.state.bk_colour);
        for (uint32_t& pixel : paint.tile)
            pixel = (pixel & 0xFFFFFF) ? back : text;
    }
}

int wrap(int value, int size)
{
    int r = value % size;
    return r < 0 ? r + size : r;
}

} // namespace

uint32_t brush_paint::at(int x, int y) const
{
    if (solid)
        return pixel;
    return tile[static_cast<size_t>(wrap(y - origin.y, height) * width + wrap(x - origin.x, width))];
}

bool brush_paint::paints(int x, int y) const
{
    return solid || covers[static_cast<size_t>(wrap(y - origin.y, height) * width + wrap(x - origin.x, width))] != 0;
}

brush_paint brush_paint_of(const gdi_dc& dc, const gdi_brush* brush)
{
    brush_paint paint;
    if (!brush)
        return paint;
    paint.origin = dc.state.brush_org;
    switch (brush->log.lbStyle) {
    case BS_SOLID:
        paint.visible = true;
        paint.pixel = pixel_of(brush_colour(dc, *brush));
        break;
    case BS_HATCHED:
        paint.visible = true;
        paint.solid = false;
        hatch_tile(dc, *brush, paint);
        break;
    case BS_PATTERN:
    case BS_DIBPATTERN:
    case BS_DIBPATTERNPT:
    case BS_PATTERN8X8:
        paint.visible = !brush->pattern.empty();
        paint.solid = false;
        if (paint.visible)
            pattern_tile(dc, *brush, paint);
        break;
    }
    return paint;
}

// Runs of equal pixels go to the canvas together; pixels the tile leaves alone are skipped.
void brush_span(canvas& target, const brush_paint& paint, int y, int x0, int x1)
{
    if (!paint.visible)
        return;
    if (paint.solid) {
        target.span(y, x0, x1, paint.pixel);
        return;
    }
    const RECT& clip = target.clip();
    if (y < clip.top || y >= clip.bottom)
        return;
    x0 = std::max<int>(x0, clip.left);
    x1 = std::min<int>(x1, clip.right - 1);
    int x = x0;
    while (x <= x1) {
        if (!paint.paints(x, y)) {
            ++x;
            continue;
        }
        uint32_t pixel = paint.at(x, y);
        int end = x;
        while (end + 1 <= x1 && paint.paints(end + 1, y) && paint.at(end + 1, y) == pixel)
            ++end;
        target.span(y, x, end, pixel);
        x = end + 1;
    }
}

// ---------------------------------------------------------------------------------------------
// Pattern brushes.
namespace {

HBRUSH insert_pattern(UINT style, ULONG_PTR hatch, std::vector<uint32_t> pixels, int width, int height, bool monochrome)
{
    auto brush = std::make_unique<gdi_brush>();
    brush->log.lbStyle = style;
    brush->log.lbHatch = hatch;
    brush->pattern = std::move(pixels);
    brush->pattern_width = width;
    brush->pattern_height = height;
    brush->pattern_monochrome = monochrome;
    return static_cast<HBRUSH>(gdi_insert(std::move(brush)));
}

struct packed_dib {
    const BITMAPINFOHEADER* header = nullptr;
    const RGBQUAD* colours = nullptr;
    const uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    bool top_down = false;
    int stride = 0;
};

bool read_packed_dib(const void* data, packed_dib& dib)
{
    dib.header = static_cast<const BITMAPINFOHEADER*>(data);
    const BITMAPINFOHEADER& h = *dib.header;
    int depth = h.biBitCount;
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biWidth <= 0 || h.biHeight == 0 || h.biCompression != BI_RGB
        || (depth != 1 && depth != 4 && depth != 8 && depth != 24 && depth != 32))
        return false;
    dib.width = h.biWidth;
    dib.top_down = h.biHeight < 0;
    dib.height = dib.top_down ? -h.biHeight : h.biHeight;
    size_t colour_count = depth <= 8 ? (h.biClrUsed ? h.biClrUsed : (1u << depth)) : h.biClrUsed;
    dib.colours = reinterpret_cast<const RGBQUAD*>(static_cast<const uint8_t*>(data) + h.biSize);
    dib.bits = reinterpret_cast<const uint8_t*>(dib.colours + colour_count);
    dib.stride = ((dib.width * depth + 31) / 32) * 4;
    return true;
}

uint32_t dib_pixel(const packed_dib& dib, int x, int y)
{
    const uint8_t* row = dib.bits + static_cast<ptrdiff_t>(dib.top_down ? y : dib.height - 1 - y) * dib.stride;
    auto colour = [&](unsigned index) {
        const RGBQUAD& q = dib.colours[index];
        return (uint32_t(q.rgbRed) << 16) | (uint32_t(q.rgbGreen) << 8) | q.rgbBlue;
    };
    switch (dib.header->biBitCount) {
    case 1: return colour((row[x / 8] >> (7 - x % 8)) & 1);
    case 4: return colour((row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF);
    case 8: return colour(row[x]);
    case 24: return (uint32_t(row[x * 3 + 2]) << 16) | (uint32_t(row[x * 3 + 1]) << 8) | row[x * 3];
    }
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
}

} // namespace

HBRUSH CreatePatternBrush(HBITMAP handle)
{
    gdi_bitmap* bitmap = gdi_find_as<gdi_bitmap>(handle, OBJ_BITMAP);
    if (!bitmap || !bitmap->surface || bitmap->width <= 0 || bitmap->height <= 0)
        return nullptr;
    bitmap_take_program_writes(*bitmap, RECT{0, 0, bitmap->width, bitmap->height});
    cairo_surface_flush(bitmap->surface);
    const uint8_t* data = cairo_image_surface_get_data(bitmap->surface);
    int stride = cairo_image_surface_get_stride(bitmap->surface);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < bitmap->height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < bitmap->width; ++x)
            pixels.push_back(row[x] & 0xFFFFFF);
    }
    return insert_pattern(BS_PATTERN, reinterpret_cast<ULONG_PTR>(handle), std::move(pixels), bitmap->width, bitmap->height,
                          bitmap->bits_pixel == 1 && !bitmap->dib);
}

HBRUSH CreateDIBPatternBrushPt(const void* data, UINT usage)
{
    packed_dib dib;
    if (!data || usage != DIB_RGB_COLORS || !read_packed_dib(data, dib))
        return nullptr;
    std::vector<uint32_t> pixels;
    for (int y = 0; y < dib.height; ++y)
        for (int x = 0; x < dib.width; ++x)
            pixels.push_back(dib_pixel(dib, x, y));
    return insert_pattern(BS_DIBPATTERNPT, reinterpret_cast<ULONG_PTR>(data), std::move(pixels), dib.width, dib.height, false);
}

BOOL SetBrushOrgEx(HDC handle, int x, int y, LPPOINT previous)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc)
        return FALSE;
    if (previous)
        *previous = dc->state.brush_org;
    dc->state.brush_org = POINT{x, y};
    return TRUE;
}

BOOL GetBrushOrgEx(HDC handle, LPPOINT origin)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc || !origin)
        return FALSE;
    *origin = dc->state.brush_org;
    return TRUE;
}
