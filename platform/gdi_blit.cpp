// Block transfers: BitBlt, PatBlt and the rectangle fills built on them (FillRect, FrameRect,
// InvertRect), with ternary raster operations on the image words.
#include "platform/internal/gdi_internal.h"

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

// Writes `result(x, y)` into every pixel of a device rectangle, clipped.
template <class F>
void blend_rect(canvas& target, const RECT& device_rect, F result)
{
    RECT area = clipped(device_rect, target.clip());
    if (area.right <= area.left || area.bottom <= area.top)
        return;
    for (int y = area.top; y < area.bottom; ++y) {
        uint32_t* row = target.row(y);
        uint32_t alpha = target.alpha();
        for (int x = area.left; x < area.right; ++x)
            row[x] = (result(x, y, row[x] & 0xFFFFFF) & 0xFFFFFF) | alpha;
        target.touched(y, area.left, area.right - 1);
    }
}

// A brush as the pattern of a raster operation; false when it paints nothing yet.
bool brush_pattern(const gdi_dc& dc, const gdi_brush* brush, uint32_t* pattern)
{
    if (!brush || brush_paints_nothing(*brush))
        return false;
    *pattern = pixel_of(brush_colour(dc, *brush));
    return true;
}

void pattern_blit(gdi_dc& dc, const RECT& device_rect, uint32_t pattern, DWORD rop)
{
    canvas target(dc);
    if (!target.drawable())
        return;
    if (target.monochrome())
        pattern = monochrome_of(pattern);
    if (rop_uses_destination(rop))
        target.read_area(device_rect);
    blend_rect(target, device_rect, [&](int, int, uint32_t dest) { return rop3_apply(rop, pattern, 0, dest); });
}

RECT normalised(int x, int y, int width, int height)
{
    RECT r{x, y, x + width, y + height};
    if (r.right < r.left) { LONG t = r.left; r.left = r.right; r.right = t; }
    if (r.bottom < r.top) { LONG t = r.top; r.top = r.bottom; r.bottom = t; }
    return r;
}

// FillRect accepts a system colour index plus one in place of a brush.
gdi_brush* brush_argument(HBRUSH brush)
{
    uintptr_t value = reinterpret_cast<uintptr_t>(brush);
    if (value >= 1 && value <= 31)
        brush = GetSysColorBrush(static_cast<int>(value - 1));
    return gdi_find_as<gdi_brush>(brush, OBJ_BRUSH);
}

} // namespace

BOOL PatBlt(HDC dc_handle, int x, int y, int width, int height, DWORD rop)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc || rop_uses_source(rop))
        return FALSE;
    uint32_t pattern = 0;
    if (rop_uses_pattern(rop) && !brush_pattern(*dc, dc_brush(*dc), &pattern))
        return TRUE;
    POINT p = dc_to_device(*dc, x, y);
    pattern_blit(*dc, normalised(p.x, p.y, dc_length_to_device(*dc, width), dc_length_to_device(*dc, height)), pattern, rop);
    return TRUE;
}

int FillRect(HDC dc_handle, const RECT* rect, HBRUSH brush_handle)
{
    gdi_dc* dc = dc_find(dc_handle);
    gdi_brush* brush = brush_argument(brush_handle);
    if (!dc || !rect || !brush)
        return 0;
    uint32_t pattern = 0;
    if (brush_pattern(*dc, brush, &pattern))
        pattern_blit(*dc, dc_rect_to_device(*dc, *rect), pattern, PATCOPY);
    return 1;
}

int FrameRect(HDC dc_handle, const RECT* rect, HBRUSH brush_handle)
{
    gdi_dc* dc = dc_find(dc_handle);
    gdi_brush* brush = brush_argument(brush_handle);
    if (!dc || !rect || !brush)
        return 0;
    uint32_t pattern = 0;
    RECT r = dc_rect_to_device(*dc, *rect);
    if (r.right <= r.left || r.bottom <= r.top || !brush_pattern(*dc, brush, &pattern))
        return 1;
    pattern_blit(*dc, RECT{r.left, r.top, r.right, r.top + 1}, pattern, PATCOPY);
    pattern_blit(*dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, pattern, PATCOPY);
    pattern_blit(*dc, RECT{r.left, r.top, r.left + 1, r.bottom}, pattern, PATCOPY);
    pattern_blit(*dc, RECT{r.right - 1, r.top, r.right, r.bottom}, pattern, PATCOPY);
    return 1;
}

BOOL InvertRect(HDC dc_handle, const RECT* rect)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc || !rect)
        return FALSE;
    pattern_blit(*dc, dc_rect_to_device(*dc, *rect), 0, DSTINVERT);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// BitBlt. The source block is copied out first, so source and destination may overlap. Between
// monochrome and colour the original's rules hold: a monochrome source draws its black in the
// destination's text colour and its white in the background colour; a colour source becomes
// white where it equals the source DC's background colour and black elsewhere.
namespace {

struct source_block {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    std::vector<uint8_t> present;  // outside the source surface nothing is drawn
};

source_block read_source(gdi_dc& source_dc, POINT origin, int width, int height)
{
    source_block block;
    block.width = width;
    block.height = height;
    block.pixels.assign(static_cast<size_t>(width) * height, 0);
    block.present.assign(static_cast<size_t>(width) * height, 0);
    canvas source(source_dc);
    if (!source.drawable())
        return block;
    RECT box = source.surface_box();
    source.read_area(RECT{origin.x, origin.y, origin.x + width, origin.y + height});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int sx = origin.x + x, sy = origin.y + y;
            if (sx < box.left || sx >= box.right || sy < box.top || sy >= box.bottom)
                continue;
            size_t i = static_cast<size_t>(y) * width + x;
            block.pixels[i] = source.get(sx, sy);
            block.present[i] = 1;
        }
    return block;
}

void convert_depth(source_block& block, const gdi_dc& source_dc, bool source_mono, const gdi_dc& dest_dc, bool dest_mono)
{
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

bool is_monochrome(const gdi_dc& dc)
{
    gdi_bitmap* bitmap = dc_bitmap(dc);
    return bitmap && bitmap->bits_pixel == 1;
}

} // namespace

BOOL BitBlt(HDC dest_handle, int x, int y, int width, int height, HDC source_handle, int source_x, int source_y, DWORD rop)
{
    gdi_dc* dest = dc_find(dest_handle);
    if (!dest)
        return FALSE;
    if (!rop_uses_source(rop))
        return PatBlt(dest_handle, x, y, width, height, rop);
    gdi_dc* source_dc = dc_find(source_handle);
    if (!source_dc)
        return FALSE;
    width = dc_length_to_device(*dest, width);
    height = dc_length_to_device(*dest, height);
    if (width <= 0 || height <= 0)
        return TRUE;
    POINT to = dc_to_device(*dest, x, y);
    POINT from = dc_to_device(*source_dc, source_x, source_y);
    source_block block = read_source(*source_dc, from, width, height);
    bool dest_mono = is_monochrome(*dest);
    convert_depth(block, *source_dc, is_monochrome(*source_dc), *dest, dest_mono);

    uint32_t pattern = 0;
    if (rop_uses_pattern(rop))
        brush_pattern(*dest, dc_brush(*dest), &pattern);
    if (dest_mono)
        pattern = monochrome_of(pattern);
    canvas target(*dest);
    if (!target.drawable())
        return TRUE;
    RECT area{to.x, to.y, to.x + width, to.y + height};
    if (rop_uses_destination(rop))
        target.read_area(area);
    RECT inside = clipped(area, target.clip());
    for (int row = inside.top; row < inside.bottom; ++row) {
        uint32_t* line = target.row(row);
        int first = -1, last = -1;
        for (int column = inside.left; column < inside.right; ++column) {
            size_t i = static_cast<size_t>(row - to.y) * width + (column - to.x);
            if (!block.present[i])
                continue;
            uint32_t dest_pixel = line[column] & 0xFFFFFF;
            line[column] = (rop3_apply(rop, pattern, block.pixels[i], dest_pixel) & 0xFFFFFF) | target.alpha();
            if (first < 0) first = column;
            last = column;
        }
        if (first >= 0)
            target.touched(row, first, last);
    }
    return TRUE;
}
