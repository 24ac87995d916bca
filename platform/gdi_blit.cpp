// Block transfers: PatBlt and the rectangle fills built on it (FillRect, FrameRect, InvertRect),
// BitBlt and StretchBlt between DCs, and SetDIBitsToDevice and StretchDIBits from DIBs in
// memory, with ternary raster operations on the image words. Printer DCs take the fills as
// vector rectangles and the transfers as images on the page.
#include "platform/internal/gdi_internal.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

bool rop_uses_source(DWORD rop)
{
    return (((rop >> 2) ^ rop) & 0x330000) != 0;
}

bool rop_uses_pattern(DWORD rop)
{
    return (((rop >> 4) ^ rop) & 0x0F0000) != 0;
}

bool rop_uses_destination(DWORD rop)
{
    return (((rop >> 1) ^ rop) & 0x550000) != 0;
}

RECT clipped(RECT r, const RECT& clip)
{
    if (r.left < clip.left) r.left = clip.left;
    if (r.top < clip.top) r.top = clip.top;
    if (r.right > clip.right) r.right = clip.right;
    if (r.bottom > clip.bottom) r.bottom = clip.bottom;
    return r;
}

uint32_t monochrome_of(uint32_t pixel)
{
    unsigned r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    return (r * 30 + g * 59 + b * 11) / 100 >= 128 ? 0xFFFFFF : 0;
}

RECT normalised(int x, int y, int width, int height)
{
    RECT r{x, y, x + width, y + height};
    if (r.right < r.left) { LONG t = r.left; r.left = r.right; r.right = t; }
    if (r.bottom < r.top) { LONG t = r.top; r.top = r.bottom; r.bottom = t; }
    return r;
}

// Writes the raster operation of pattern, `source(x, y, present)` and destination into every
// pixel of a device rectangle, clipped. Pixels without source (present false), or where the
// pattern leaves the destination alone, are skipped.
template <class Source>
void blend_rect(gdi_dc& dc, const RECT& device_rect, DWORD rop, const brush_paint* paint, Source source)
{
    canvas target(dc);
    if (!target.drawable())
        return;
    RECT area = clipped(device_rect, target.clip());
    if (area.right <= area.left || area.bottom <= area.top)
        return;
    if (rop_uses_destination(rop))
        target.read_area(area);
    bool uses_pattern = rop_uses_pattern(rop) && paint;
    for (int y = area.top; y < area.bottom; ++y) {
        uint32_t* row = target.row(y);
        int first = -1, last = -1;
        for (int x = area.left; x < area.right; ++x) {
            bool present = true;
            uint32_t s = source(x, y, &present);
            if (!present || (uses_pattern && !paint->paints(x, y)))
                continue;
            uint32_t p = uses_pattern ? paint->at(x, y) : 0;
            if (target.monochrome())
                p = monochrome_of(p);
            row[x] = (rop3_apply(rop, p, s, row[x] & 0xFFFFFF) & 0xFFFFFF) | target.alpha();
            if (first < 0) first = x;
            last = x;
        }
        if (first >= 0)
            target.touched(y, first, last);
    }
}

void pattern_blit(gdi_dc& dc, const RECT& device_rect, const brush_paint& paint, DWORD rop)
{
    blend_rect(dc, device_rect, rop, &paint, [](int, int, bool*) { return 0u; });
}

// FillRect accepts a system colour index plus one in place of a brush.
gdi_brush* brush_argument(HBRUSH brush)
{
    uintptr_t value = reinterpret_cast<uintptr_t>(brush);
    if (value >= 1 && value <= 31)
        brush = GetSysColorBrush(static_cast<int>(value - 1));
    return gdi_find_as<gdi_brush>(brush, OBJ_BRUSH);
}

// Paper takes the fills that paint a colour; inverting has no meaning there.
void print_pattern(gdi_dc& dc, const RECT& device, DWORD rop)
{
    switch (rop) {
    case PATCOPY:
        if (gdi_brush* brush = dc_brush(dc))
            vector_brush_device_rect(dc, device, *brush);
        break;
    case BLACKNESS: vector_fill_device_rect(dc, device, 0); break;
    case WHITENESS: vector_fill_device_rect(dc, device, 0xFFFFFF); break;
    }
}

} // namespace

BOOL PatBlt(HDC dc_handle, int x, int y, int width, int height, DWORD rop)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc || rop_uses_source(rop))
        return FALSE;
    // Both corners go through the mapping, so a y-up mapping extends the area upwards.
    POINT p = dc_to_device(*dc, x, y);
    POINT q = dc_to_device(*dc, x + width, y + height);
    RECT area = normalised(p.x, p.y, q.x - p.x, q.y - p.y);
    if (dc->kind == dc_kind::printer) {
        print_pattern(*dc, area, rop);
        return TRUE;
    }
    brush_paint paint;
    if (rop_uses_pattern(rop)) {
        paint = brush_paint_of(*dc, dc_brush(*dc));
        if (!paint.visible)
            return TRUE;
    }
    pattern_blit(*dc, area, paint, rop);
    return TRUE;
}

int FillRect(HDC dc_handle, const RECT* rect, HBRUSH brush_handle)
{
    gdi_dc* dc = dc_find(dc_handle);
    gdi_brush* brush = brush_argument(brush_handle);
    if (!dc || !rect || !brush)
        return 0;
    record_fill(*dc, 3, *rect, brush_paints_nothing(*brush) ? CLR_INVALID : brush_colour(*dc, *brush));
    RECT area = dc_rect_to_device(*dc, *rect);
    if (dc->kind == dc_kind::printer) {
        vector_brush_device_rect(*dc, area, *brush);
        return 1;
    }
    brush_paint paint = brush_paint_of(*dc, brush);
    if (paint.visible)
        pattern_blit(*dc, area, paint, PATCOPY);
    return 1;
}

int FrameRect(HDC dc_handle, const RECT* rect, HBRUSH brush_handle)
{
    gdi_dc* dc = dc_find(dc_handle);
    gdi_brush* brush = brush_argument(brush_handle);
    if (!dc || !rect || !brush)
        return 0;
    RECT r = dc_rect_to_device(*dc, *rect);
    if (r.right <= r.left || r.bottom <= r.top)
        return 1;
    RECT sides[4] = {{r.left, r.top, r.right, r.top + 1}, {r.left, r.bottom - 1, r.right, r.bottom},
                     {r.left, r.top, r.left + 1, r.bottom}, {r.right - 1, r.top, r.right, r.bottom}};
    if (dc->kind == dc_kind::printer) {
        for (const RECT& side : sides)
            vector_brush_device_rect(*dc, side, *brush);
        return 1;
    }
    brush_paint paint = brush_paint_of(*dc, brush);
    if (!paint.visible)
        return 1;
    for (const RECT& side : sides)
        pattern_blit(*dc, side, paint, PATCOPY);
    return 1;
}

BOOL InvertRect(HDC dc_handle, const RECT* rect)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc || !rect)
        return FALSE;
    if (dc->kind != dc_kind::printer)
        pattern_blit(*dc, dc_rect_to_device(*dc, *rect), brush_paint{}, DSTINVERT);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Transfers. The source block is copied out first, so source and destination may overlap.
// Between monochrome and colour the original's rules hold: a monochrome source draws its black
// in the destination's text colour and its white in the background colour; a colour source
// becomes white where it equals the source DC's background colour and black elsewhere.
namespace {

struct source_block {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    std::vector<uint8_t> present;  // outside the source nothing is drawn

    void resize(int w, int h)
    {
        width = w;
        height = h;
        pixels.assign(static_cast<size_t>(w) * h, 0);
        present.assign(static_cast<size_t>(w) * h, 0);
    }
    size_t at(int x, int y) const { return static_cast<size_t>(y) * width + x; }
};

source_block read_source(gdi_dc& source_dc, const RECT& area)
{
    source_block block;
    block.resize(area.right - area.left, area.bottom - area.top);
    canvas source(source_dc);
    if (!source.drawable())
        return block;
    RECT box = source.surface_box();
    source.read_area(area);
    for (int y = 0; y < block.height; ++y)
        for (int x = 0; x < block.width; ++x) {
            int sx = area.left + x, sy = area.top + y;
            if (sx < box.left || sx >= box.right || sy < box.top || sy >= box.bottom)
                continue;
            block.pixels[block.at(x, y)] = source.get(sx, sy);
            block.present[block.at(x, y)] = 1;
        }
    return block;
}

bool is_monochrome(const gdi_dc& dc)
{
    gdi_bitmap* bitmap = dc_bitmap(dc);
    return bitmap && bitmap->bits_pixel == 1;
}

void convert_depth(source_block& block, const gdi_dc& source_dc, const gdi_dc& dest_dc)
{
    bool source_mono = is_monochrome(source_dc), dest_mono = is_monochrome(dest_dc);
    if (source_mono == dest_mono)
        return;
    uint32_t text = pixel_of(dest_dc.state.text_colour), back = pixel_of(dest_dc.state.bk_colour);
    uint32_t source_back = pixel_of(source_dc.state.bk_colour);
    for (uint32_t& pixel : block.pixels) {
        if (source_mono)
            pixel = pixel ? back : text;
        else
            pixel = pixel == source_back ? 0xFFFFFF : 0;
    }
}

// Shrinking combines the source pixels that fall on one destination pixel as the stretch mode
// says: BLACKONWHITE keeps black (AND), WHITEONBLACK keeps white (OR), HALFTONE averages and
// COLORONCOLOR takes the middle one. Growing repeats pixels.
uint32_t combine(const source_block& source, int x0, int x1, int y0, int y1, int mode, bool* present)
{
    uint32_t and_all = 0xFFFFFF, or_all = 0;
    unsigned sum[3] = {0, 0, 0}, count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            size_t i = source.at(x, y);
            if (!source.present[i])
                continue;
            uint32_t p = source.pixels[i];
            and_all &= p;
            or_all |= p;
            sum[0] += (p >> 16) & 0xFF;
            sum[1] += (p >> 8) & 0xFF;
            sum[2] += p & 0xFF;
            ++count;
        }
    *present = count > 0;
    if (!count)
        return 0;
    switch (mode) {
    case WHITEONBLACK: return or_all;
    case HALFTONE: return ((sum[0] / count) << 16) | ((sum[1] / count) << 8) | (sum[2] / count);
    }
    return and_all;
}

// The source pixels that fall on destination pixel (x, y) of a width x height area, combined.
struct stretch {
    const source_block& source;
    int width, height;
    bool mirror_x, mirror_y;
    int mode;

    static void span_of(int i, int from, int to, int* begin, int* end)
    {
        *begin = static_cast<int>(static_cast<long long>(i) * from / to);
        *end = static_cast<int>(static_cast<long long>(i + 1) * from / to);
        if (*end <= *begin)
            *end = *begin + 1;
    }

    uint32_t pixel(int x, int y, bool* present) const
    {
        int x0, x1, y0, y1;
        span_of(mirror_x ? width - 1 - x : x, source.width, width, &x0, &x1);
        span_of(mirror_y ? height - 1 - y : y, source.height, height, &y0, &y1);
        if (mode == COLORONCOLOR || (x1 - x0 == 1 && y1 - y0 == 1)) {
            x0 = (x0 + x1 - 1) / 2;
            y0 = (y0 + y1 - 1) / 2;
            x1 = x0 + 1;
            y1 = y0 + 1;
        }
        return combine(source, x0, x1, y0, y1, mode, present);
    }
};

// A source block on paper: the image is scaled by the page, pixels without source stay clear.
void print_block(gdi_dc& dest, const source_block& block, const RECT& device, bool mirror_x, bool mirror_y, DWORD rop)
{
    if (block.width <= 0 || block.height <= 0)
        return;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, block.width, block.height);
    cairo_surface_flush(image);
    uint8_t* data = cairo_image_surface_get_data(image);
    int stride = cairo_image_surface_get_stride(image);
    bool invert = rop == NOTSRCCOPY || rop == NOTSRCERASE;
    for (int y = 0; y < block.height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < block.width; ++x) {
            size_t i = block.at(x, y);
            uint32_t pixel = invert ? ~block.pixels[i] & 0xFFFFFF : block.pixels[i];
            row[x] = block.present[i] ? 0xFF000000u | pixel : 0;
        }
    }
    cairo_surface_mark_dirty(image);
    vector_image(dest, image, device, mirror_x, mirror_y);
    cairo_surface_destroy(image);
}

// Draws a source block stretched over the destination area; only the pixels inside the clip
// are worked out.
void write_block(gdi_dc& dest, const RECT& area, const stretch& source, DWORD rop)
{
    brush_paint paint;
    if (rop_uses_pattern(rop)) {
        paint = brush_paint_of(dest, dc_brush(dest));
        if (!paint.visible)
            paint.solid = true;  // a null brush is a black pattern
    }
    const source_block& block = source.source;
    if (block.width == source.width && block.height == source.height && !source.mirror_x && !source.mirror_y) {
        // One to one, as BitBlt mostly is.
        blend_rect(dest, area, rop, &paint, [&](int x, int y, bool* present) {
            size_t i = block.at(x - area.left, y - area.top);
            *present = block.present[i] != 0;
            return block.pixels[i];
        });
        return;
    }
    blend_rect(dest, area, rop, &paint, [&](int x, int y, bool* present) { return source.pixel(x - area.left, y - area.top, present); });
}

// A transfer from a source block to a destination rectangle in device coordinates (signed
// extents), stretched and mirrored as the signs say.
void transfer(gdi_dc& dest, POINT to, SIZE to_size, source_block block, bool source_mirrored_x, bool source_mirrored_y, DWORD rop)
{
    RECT area = normalised(to.x, to.y, to_size.cx, to_size.cy);
    if (area.right <= area.left || area.bottom <= area.top || block.width <= 0 || block.height <= 0)
        return;
    bool mirror_x = (to_size.cx < 0) != source_mirrored_x;
    bool mirror_y = (to_size.cy < 0) != source_mirrored_y;
    if (dest.kind == dc_kind::printer) {
        print_block(dest, block, area, mirror_x, mirror_y, rop);
        return;
    }
    stretch sized{block, area.right - area.left, area.bottom - area.top, mirror_x, mirror_y, dest.state.stretch_mode};
    write_block(dest, area, sized, rop);
}

// Blocks as large as the program's pictures pass; a wild size is refused before any memory is
// taken for it.
bool block_size_acceptable(const RECT& area)
{
    long long width = static_cast<long long>(area.right) - area.left, height = static_cast<long long>(area.bottom) - area.top;
    return width <= 65535 && height <= 65535 && width * height <= (1LL << 28);
}

SIZE device_extent(const gdi_dc& dc, int width, int height)
{
    return SIZE{dc_length_to_device(dc, width), dc_height_to_device(dc, height)};
}

} // namespace

BOOL StretchBlt(HDC dest_handle, int x, int y, int width, int height, HDC source_handle, int source_x, int source_y,
                int source_width, int source_height, DWORD rop)
{
    gdi_dc* dest = dc_find(dest_handle);
    if (!dest)
        return FALSE;
    if (!rop_uses_source(rop))
        return PatBlt(dest_handle, x, y, width, height, rop);
    gdi_dc* source_dc = dc_find(source_handle);
    if (!source_dc)
        return FALSE;
    POINT to = dc_to_device(*dest, x, y);
    SIZE to_size = device_extent(*dest, width, height);
    POINT from = dc_to_device(*source_dc, source_x, source_y);
    SIZE from_size = device_extent(*source_dc, source_width, source_height);
    RECT source_area = normalised(from.x, from.y, from_size.cx, from_size.cy);
    if (!block_size_acceptable(source_area)) {
        gdi_set_last_error(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    source_block block = read_source(*source_dc, source_area);
    convert_depth(block, *source_dc, *dest);
    transfer(*dest, to, to_size, std::move(block), from_size.cx < 0, from_size.cy < 0, rop);
    return TRUE;
}

BOOL BitBlt(HDC dest_handle, int x, int y, int width, int height, HDC source_handle, int source_x, int source_y, DWORD rop)
{
    return StretchBlt(dest_handle, x, y, width, height, source_handle, source_x, source_y, width, height, rop);
}

// ---------------------------------------------------------------------------------------------
// From DIBs in memory. Source rows are counted from the DIB's first stored row: for a bottom-up
// DIB the source origin is its lower-left corner, as on the original.
namespace {

// The rows of a DIB present in memory: scan lines [first, first + count) counted in storage
// order, read from `bits`.
struct dib_band {
    dib_view view;  // `lines` rows
    int first = 0;
    int total = 0;  // the whole DIB's height
};

bool band_of(const BITMAPINFO* info, const void* bits, UINT start_scan, UINT lines, UINT usage, dib_band* band)
{
    if (!info || !bits || usage != DIB_RGB_COLORS)
        return false;
    long long total = info->bmiHeader.biHeight < 0 ? -static_cast<long long>(info->bmiHeader.biHeight) : info->bmiHeader.biHeight;
    if (total <= 0 || lines == 0 || start_scan >= total)
        return false;
    if (start_scan + lines > total)
        lines = static_cast<UINT>(total - start_scan);
    dib_view whole;
    if (!dib_read(info, bits, 0, &whole))
        return false;
    band->view = whole;
    band->view.height = static_cast<int>(lines);
    band->first = static_cast<int>(start_scan);
    band->total = static_cast<int>(total);
    return true;
}

// The pixel of row `row_from_top` of the whole DIB, if that row is in the band.
bool band_pixel(const dib_band& band, int x, int row_from_top, uint32_t* pixel)
{
    const dib_view& v = band.view;
    if (x < 0 || x >= v.width || row_from_top < 0 || row_from_top >= band.total)
        return false;
    int stored = v.top_down ? row_from_top : band.total - 1 - row_from_top;
    int index = stored - band.first;
    if (index < 0 || index >= v.height)
        return false;
    // The band's rows are stored from its first scan line on; address them in storage order.
    int y = v.top_down ? index : v.height - 1 - index;
    *pixel = v.pixel(x, y);
    return true;
}

// The source rectangle of a DIB (origin at its first stored row's start, as the original counts)
// as a block, rows from the top.
source_block dib_block(const dib_band& band, int source_x, int source_y, int width, int height)
{
    source_block block;
    block.resize(width, height);
    int top = band.view.top_down ? source_y : band.total - source_y - height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t pixel;
            if (band_pixel(band, source_x + x, top + y, &pixel)) {
                block.pixels[block.at(x, y)] = pixel;
                block.present[block.at(x, y)] = 1;
            }
        }
    return block;
}

} // namespace

int SetDIBitsToDevice(HDC dc_handle, int x, int y, DWORD width, DWORD height, int source_x, int source_y, UINT start_scan,
                      UINT lines, const void* bits, const BITMAPINFO* info, UINT usage)
{
    gdi_dc* dc = dc_find(dc_handle);
    dib_band band;
    RECT source{0, 0, static_cast<LONG>(std::min<DWORD>(width, 65536)), static_cast<LONG>(std::min<DWORD>(height, 65536))};
    if (!dc || !block_size_acceptable(source) || !band_of(info, bits, start_scan, lines, usage, &band)) {
        gdi_set_last_error(ERROR_INVALID_PARAMETER);
        return 0;
    }
    source_block block = dib_block(band, source_x, source_y, static_cast<int>(width), static_cast<int>(height));
    POINT to = dc_to_device(*dc, x, y);
    transfer(*dc, to, SIZE{static_cast<LONG>(width), static_cast<LONG>(height)}, std::move(block), false, false, SRCCOPY);
    return band.view.height;
}

int StretchDIBits(HDC dc_handle, int x, int y, int width, int height, int source_x, int source_y, int source_width,
                  int source_height, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc)
        return 0;
    if (!rop_uses_source(rop))
        return PatBlt(dc_handle, x, y, width, height, rop) ? std::abs(source_height) : 0;
    dib_band band;
    UINT total = info ? static_cast<UINT>(std::abs(info->bmiHeader.biHeight)) : 0;
    if (!band_of(info, bits, 0, total, usage, &band) || !block_size_acceptable(normalised(source_x, source_y, source_width, source_height))) {
        gdi_set_last_error(ERROR_INVALID_PARAMETER);
        return 0;
    }
    RECT source = normalised(source_x, source_y, source_width, source_height);
    source_block block = dib_block(band, source.left, source.top, source.right - source.left, source.bottom - source.top);
    POINT to = dc_to_device(*dc, x, y);
    transfer(*dc, to, device_extent(*dc, width, height), std::move(block), source_width < 0, source_height < 0, rop);
    return source.bottom - source.top;
}
