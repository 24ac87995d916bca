// GDI+ flat calls: objects kept in tables keyed by the pointers handed out, so that a stale or
// foreign pointer is refused (InvalidParameter) instead of followed. Fills are rendered by Cairo
// on the DC's image with alpha blending (antialiased only in the smoothing modes that ask for
// it); on a printer DC they go to the page as translucent vector fills.
#include "platform/gdiplus.h"

#include "platform/internal/gdi_internal.h"
#include "platform/resources.h"
#include "platform/testing_core.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>

using namespace Gdiplus;

namespace {

// ---------------------------------------------------------------------------------------------
// Hatch cells: 8 rows of 8 pixels, the high bit leftmost; foreground where a bit is set.
const unsigned char hatch_cells[HatchStyleTotal][8] = {
    {0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // horizontal
    {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},  // vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // forward diagonal
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // backward diagonal
    {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},  // cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // diagonal cross
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},    // percentages: made from a dither matrix
    {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11},  // light downward diagonal
    {0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88},  // light upward diagonal
    {0xCC, 0x66, 0x33, 0x99, 0xCC, 0x66, 0x33, 0x99},  // dark downward diagonal
    {0x33, 0x66, 0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99},  // dark upward diagonal
    {0xC1, 0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x83},  // wide downward diagonal
    {0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1},  // wide upward diagonal
    {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88},  // light vertical
    {0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00},  // light horizontal
    {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA},  // narrow vertical
    {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00},  // narrow horizontal
    {0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC},  // dark vertical
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // dark horizontal
    {0x00, 0x00, 0x88, 0x44, 0x00, 0x00, 0x22, 0x11},  // dashed downward diagonal
    {0x00, 0x00, 0x11, 0x22, 0x00, 0x00, 0x44, 0x88},  // dashed upward diagonal
    {0xF0, 0x00, 0x00, 0x00, 0x0F, 0x00, 0x00, 0x00},  // dashed horizontal
    {0x80, 0x80, 0x80, 0x80, 0x08, 0x08, 0x08, 0x08},  // dashed vertical
    {0x80, 0x08, 0x40, 0x02, 0x10, 0x01, 0x20, 0x04},  // small confetti
    {0xB1, 0x30, 0x03, 0x1B, 0xD8, 0xC0, 0x0C, 0x8D},  // large confetti
    {0x81, 0x42, 0x24, 0x18, 0x81, 0x42, 0x24, 0x18},  // zig-zag
    {0x00, 0x18, 0xA4, 0x03, 0x00, 0x18, 0xA4, 0x03},  // wave
    {0x01, 0x02, 0x04, 0x08, 0x18, 0x24, 0x42, 0x81},  // diagonal brick
    {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08},  // horizontal brick
    {0x88, 0x54, 0x22, 0x45, 0x88, 0x14, 0x22, 0x51},  // weave
    {0xAA, 0x55, 0xAA, 0x55, 0xF0, 0xF0, 0xF0, 0xF0},  // plaid
    {0x00, 0x10, 0x08, 0x10, 0x00, 0x01, 0x80, 0x01},  // divot
    {0xAA, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00},  // dotted grid
    {0x80, 0x00, 0x22, 0x00, 0x08, 0x00, 0x22, 0x00},  // dotted diamond
    {0x03, 0x84, 0x48, 0x30, 0x0C, 0x02, 0x01, 0x01},  // shingle
    {0xFF, 0x66, 0xFF, 0x99, 0xFF, 0x66, 0xFF, 0x99},  // trellis
    {0x77, 0x89, 0x8F, 0x8F, 0x77, 0x98, 0xF8, 0xF8},  // sphere
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // small grid
    {0x99, 0x66, 0x66, 0x99, 0x99, 0x66, 0x66, 0x99},  // small checker board
    {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F},  // large checker board
    {0x82, 0x44, 0x28, 0x10, 0x28, 0x44, 0x82, 0x01},  // outlined diamond
    {0x10, 0x38, 0x7C, 0xFE, 0x7C, 0x38, 0x10, 0x00},  // solid diamond
};

// The percentage styles 6..17 light this many of the 64 pixels, spread by an ordered dither.
const int percent_pixels[12] = {3, 6, 13, 16, 19, 26, 32, 38, 45, 48, 51, 58};

bool hatch_bit(int style, int x, int y)
{
    if (style >= HatchStyle05Percent && style <= HatchStyle90Percent) {
        // Bayer's 8x8 ordered-dither thresholds, built from the 2x2 one.
        int threshold = 0;
        for (int bit = 0; bit < 3; ++bit) {
            int bx = (x >> bit) & 1, by = (y >> bit) & 1;
            threshold |= (((bx ^ by) << 1) | by) << (2 * (2 - bit));
        }
        return threshold < percent_pixels[style - HatchStyle05Percent];
    }
    return (hatch_cells[style][y] & (0x80 >> x)) != 0;
}

// ---------------------------------------------------------------------------------------------
// Objects.
struct graphics_data {
    HDC dc = nullptr;
    Unit unit = UnitDisplay;
    SmoothingMode smoothing = SmoothingModeDefault;
    std::shared_ptr<region_shape> clip;  // device coordinates; null for none
};

enum class brush_kind { solid, hatch, texture };

struct brush_data {
    brush_kind kind = brush_kind::solid;
    ARGB colour = 0;
    HatchStyle style = HatchStyleHorizontal;
    ARGB back = 0;
    int width = 0, height = 0;
    std::vector<ARGB> texture;
};

struct image_data {
    int width = 0, height = 0;
    std::vector<ARGB> pixels;  // rows top-down, straight (not premultiplied) alpha
    bool locked = false;
    Rect lock_rect{};
    UINT lock_flags = 0;
    PixelFormat lock_format = 0;
    std::vector<uint8_t> lock_buffer;
};

struct gdiplus_state {
    int startups = 0;
    ULONG_PTR next_token = 1;
    std::map<const GpGraphics*, std::unique_ptr<graphics_data>> graphics;
    std::map<const GpBrush*, std::unique_ptr<brush_data>> brushes;
    std::map<const GpImage*, std::unique_ptr<image_data>> images;
    // What the handles point at: never dereferenced, only compared.
    std::vector<std::unique_ptr<char[]>> handles;
};

gdiplus_state& gp()
{
    static gdiplus_state state;
    return state;
}

void forget_everything()
{
    gdiplus_state& s = gp();
    s.graphics.clear();
    s.brushes.clear();
    s.images.clear();
    s.handles.clear();
}

void reset_for_test(bool)
{
    forget_everything();
    gp().startups = 0;
}

const bool reset_registered = (plat_testing_on_reset(reset_for_test), true);

// A fresh address to hand out as an object.
template <class T>
T* new_handle()
{
    gp().handles.push_back(std::make_unique<char[]>(8));
    return reinterpret_cast<T*>(gp().handles.back().get());
}

void drop_handle(const void* handle)
{
    auto& handles = gp().handles;
    for (auto it = handles.begin(); it != handles.end(); ++it)
        if (it->get() == handle) {
            handles.erase(it);
            return;
        }
}

template <class Key, class Value>
Value* find(std::map<const Key*, std::unique_ptr<Value>>& table, const Key* key)
{
    auto found = table.find(key);
    return found == table.end() ? nullptr : found->second.get();
}

bool started()
{
    return gp().startups > 0;
}

brush_data* hatch_of(GpHatch* brush)
{
    brush_data* data = find(gp().brushes, static_cast<const GpBrush*>(brush));
    return data && data->kind == brush_kind::hatch ? data : nullptr;
}

image_data* image_of(GpImage* image)
{
    return find(gp().images, static_cast<const GpImage*>(image));
}

GpStatus add_brush(std::unique_ptr<brush_data> data, GpBrush* handle)
{
    gp().brushes[handle] = std::move(data);
    return Ok;
}

// ---------------------------------------------------------------------------------------------
// Filling.
cairo_surface_t* argb_surface(const std::vector<ARGB>& pixels, int width, int height)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(surface);
    uint8_t* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            ARGB c = pixels[static_cast<size_t>(y) * width + x];
            uint32_t a = c >> 24;
            auto premultiplied = [&](int shift) { return (((c >> shift) & 0xFF) * a + 127) / 255; };
            row[x] = (a << 24) | (premultiplied(16) << 16) | (premultiplied(8) << 8) | premultiplied(0);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

cairo_pattern_t* repeating(cairo_surface_t* tile)
{
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    cairo_surface_destroy(tile);
    return pattern;
}

// The brush as a Cairo source in device pixels, tiles anchored at device (0,0).
cairo_pattern_t* source_of(const brush_data& brush)
{
    switch (brush.kind) {
    case brush_kind::solid: {
        ARGB c = brush.colour;
        return cairo_pattern_create_rgba(((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, (c >> 24) / 255.0);
    }
    case brush_kind::hatch: {
        std::vector<ARGB> cell(64);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                cell[static_cast<size_t>(y) * 8 + x] = hatch_bit(brush.style, x, y) ? brush.colour : brush.back;
        return repeating(argb_surface(cell, 8, 8));
    }
    case brush_kind::texture: break;
    }
    return repeating(argb_surface(brush.texture, brush.width, brush.height));
}

bool antialiased(SmoothingMode mode)
{
    return mode == SmoothingModeHighQuality || mode == SmoothingModeAntiAlias || mode == SmoothingModeAntiAlias8x8;
}

void add_rings(cairo_t* cr, const std::vector<std::vector<POINT>>& rings)
{
    for (const auto& ring : rings) {
        for (size_t i = 0; i < ring.size(); ++i) {
            if (i == 0)
                cairo_move_to(cr, ring[i].x, ring[i].y);
            else
                cairo_line_to(cr, ring[i].x, ring[i].y);
        }
        cairo_close_path(cr);
    }
}

void fill_on_image(gdi_dc& dc, const graphics_data& graphics, const std::vector<std::vector<POINT>>& rings, bool winding,
                   cairo_pattern_t* source)
{
    canvas target(dc);
    if (!target.drawable())
        return;
    RECT bounds{rings[0][0].x, rings[0][0].y, rings[0][0].x, rings[0][0].y};
    for (const auto& ring : rings)
        for (const POINT& p : ring) {
            bounds.left = std::min(bounds.left, p.x - 1);
            bounds.top = std::min(bounds.top, p.y - 1);
            bounds.right = std::max(bounds.right, p.x + 2);
            bounds.bottom = std::max(bounds.bottom, p.y + 2);
        }
    const RECT& clip = target.clip();
    bounds = RECT{std::max(bounds.left, clip.left), std::max(bounds.top, clip.top), std::min(bounds.right, clip.right),
                  std::min(bounds.bottom, clip.bottom)};
    if (bounds.right <= bounds.left || bounds.bottom <= bounds.top)
        return;
    target.read_area(bounds);  // translucent fills blend with what is there
    cairo_t* cr = target.cairo();
    cairo_save(cr);
    if (graphics.clip) {
        for (const region_band& band : graphics.clip->bands)
            for (size_t i = 0; i + 1 < band.spans.size(); i += 2)
                cairo_rectangle(cr, band.spans[i], band.top, band.spans[i + 1] - band.spans[i], band.bottom - band.top);
        cairo_clip(cr);
    }
    add_rings(cr, rings);
    cairo_set_antialias(cr, antialiased(graphics.smoothing) ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr, winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source(cr, source);
    cairo_fill(cr);
    cairo_restore(cr);
    target.end_cairo();
    for (int y = bounds.top; y < bounds.bottom; ++y)
        target.touched(y, bounds.left, bounds.right - 1);
}

GpStatus fill_polygon(GpGraphics* graphics_handle, GpBrush* brush_handle, const GpPoint* points, INT count, bool winding)
{
    if (!started())
        return GdiplusNotInitialized;
    graphics_data* graphics = find(gp().graphics, static_cast<const GpGraphics*>(graphics_handle));
    brush_data* brush = find(gp().brushes, static_cast<const GpBrush*>(brush_handle));
    if (!graphics || !brush || !points || count < 1)
        return InvalidParameter;
    gdi_dc* dc = dc_find(graphics->dc);
    if (!dc)
        return InvalidParameter;
    std::vector<std::vector<POINT>> rings(1);
    for (INT i = 0; i < count; ++i)
        rings[0].push_back(dc_to_device(*dc, points[i].X, points[i].Y));
    cairo_pattern_t* source = source_of(*brush);
    if (dc->kind == dc_kind::printer) {
        vector_fill_polygons(*dc, rings, winding, source, antialiased(graphics->smoothing), graphics->clip.get());
    } else {
        fill_on_image(*dc, *graphics, rings, winding, source);
    }
    cairo_pattern_destroy(source);
    return Ok;
}

// An everything-region, for combining with a graphics that has no clip yet.
region_shape unlimited()
{
    return region_rect(RECT{-(1 << 24), -(1 << 24), 1 << 24, 1 << 24});
}

// ---------------------------------------------------------------------------------------------
// Locked bits: copied out in the asked format, copied back on unlock when writing.
int bytes_per_pixel(PixelFormat format)
{
    switch (format) {
    case PixelFormat24bppRGB: return 3;
    case PixelFormat32bppRGB:
    case PixelFormat32bppARGB: return 4;
    }
    return 0;
}

void copy_out(const image_data& image, Rect r, PixelFormat format, uint8_t* out, INT stride)
{
    int bytes = bytes_per_pixel(format);
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x) {
            ARGB c = image.pixels[static_cast<size_t>(r.Y + y) * image.width + r.X + x];
            uint8_t* p = out + static_cast<ptrdiff_t>(y) * stride + x * bytes;
            p[0] = static_cast<uint8_t>(c);
            p[1] = static_cast<uint8_t>(c >> 8);
            p[2] = static_cast<uint8_t>(c >> 16);
            if (bytes == 4)
                p[3] = format == PixelFormat32bppARGB ? static_cast<uint8_t>(c >> 24) : 0xFF;
        }
}

void copy_in(image_data& image, Rect r, PixelFormat format, const uint8_t* in, INT stride)
{
    int bytes = bytes_per_pixel(format);
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x) {
            const uint8_t* p = in + static_cast<ptrdiff_t>(y) * stride + x * bytes;
            ARGB alpha = format == PixelFormat32bppARGB ? ARGB(p[3]) << 24 : 0xFF000000u;
            image.pixels[static_cast<size_t>(r.Y + y) * image.width + r.X + x] = alpha | (ARGB(p[2]) << 16) | (ARGB(p[1]) << 8) | p[0];
        }
}

Status WINAPI notification_hook(ULONG_PTR* token)
{
    if (token)
        *token = 1;
    return Ok;
}

void WINAPI notification_unhook(ULONG_PTR)
{
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Start-up.
GpStatus WINAPI GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output)
{
    if (!token || !input)
        return InvalidParameter;
    if (input->GdiplusVersion != 1)
        return UnsupportedGdiplusVersion;
    if (input->SuppressBackgroundThread) {
        if (!output)
            return InvalidParameter;
        output->NotificationHook = notification_hook;
        output->NotificationUnhook = notification_unhook;
    }
    ++gp().startups;
    *token = gp().next_token++;
    return Ok;
}

void WINAPI GdiplusShutdown(ULONG_PTR)
{
    if (gp().startups > 0 && --gp().startups == 0)
        forget_everything();
}

// ---------------------------------------------------------------------------------------------
// Graphics.
GpStatus WINAPI GdipCreateFromHDC(HDC dc, GpGraphics** graphics)
{
    if (!started())
        return GdiplusNotInitialized;
    if (!graphics || !dc_find(dc))
        return InvalidParameter;
    auto data = std::make_unique<graphics_data>();
    data->dc = dc;
    GpGraphics* handle = new_handle<GpGraphics>();
    gp().graphics[handle] = std::move(data);
    *graphics = handle;
    return Ok;
}

GpStatus WINAPI GdipDeleteGraphics(GpGraphics* graphics)
{
    if (!gp().graphics.erase(graphics))
        return InvalidParameter;
    drop_handle(graphics);
    return Ok;
}

GpStatus WINAPI GdipSetPageUnit(GpGraphics* graphics, GpUnit unit)
{
    graphics_data* data = find(gp().graphics, static_cast<const GpGraphics*>(graphics));
    if (!data || unit < UnitWorld || unit > UnitMillimeter)
        return InvalidParameter;
    // Pixels are what the program draws in; other units would need a page transform.
    if (unit != UnitPixel && unit != UnitDisplay)
        return NotImplemented;
    data->unit = unit;
    return Ok;
}

GpStatus WINAPI GdipSetSmoothingMode(GpGraphics* graphics, SmoothingMode mode)
{
    graphics_data* data = find(gp().graphics, static_cast<const GpGraphics*>(graphics));
    if (!data || mode < SmoothingModeDefault || mode > SmoothingModeAntiAlias8x8)
        return InvalidParameter;
    data->smoothing = mode;
    return Ok;
}

GpStatus WINAPI GdipSetClipHrgn(GpGraphics* graphics, HRGN region, CombineMode mode)
{
    graphics_data* data = find(gp().graphics, static_cast<const GpGraphics*>(graphics));
    gdi_region* gdi = region_find(region);
    if (!data || !gdi || mode < CombineModeReplace || mode > CombineModeComplement)
        return InvalidParameter;
    region_shape current = data->clip ? *data->clip : unlimited();
    region_shape next;
    switch (mode) {
    case CombineModeReplace: next = gdi->shape; break;
    case CombineModeIntersect: next = region_combine(current, gdi->shape, RGN_AND); break;
    case CombineModeUnion: next = region_combine(current, gdi->shape, RGN_OR); break;
    case CombineModeXor: next = region_combine(current, gdi->shape, RGN_XOR); break;
    case CombineModeExclude: next = region_combine(current, gdi->shape, RGN_DIFF); break;
    case CombineModeComplement: next = region_combine(gdi->shape, current, RGN_DIFF); break;
    }
    data->clip = std::make_shared<region_shape>(std::move(next));
    return Ok;
}

GpStatus WINAPI GdipGetNearestColor(GpGraphics* graphics, ARGB* colour)
{
    // Every DC here shows 24-bit colour: each colour is its own nearest.
    if (!find(gp().graphics, static_cast<const GpGraphics*>(graphics)) || !colour)
        return InvalidParameter;
    return Ok;
}

// ---------------------------------------------------------------------------------------------
// Brushes.
GpStatus WINAPI GdipCreateSolidFill(ARGB colour, GpSolidFill** brush)
{
    if (!started())
        return GdiplusNotInitialized;
    if (!brush)
        return InvalidParameter;
    auto data = std::make_unique<brush_data>();
    data->colour = colour;
    *brush = new_handle<GpSolidFill>();
    return add_brush(std::move(data), *brush);
}

GpStatus WINAPI GdipCreateHatchBrush(HatchStyle style, ARGB fore, ARGB back, GpHatch** brush)
{
    if (!started())
        return GdiplusNotInitialized;
    if (!brush || style < HatchStyleHorizontal || style >= HatchStyleTotal)
        return InvalidParameter;
    auto data = std::make_unique<brush_data>();
    data->kind = brush_kind::hatch;
    data->style = style;
    data->colour = fore;
    data->back = back;
    *brush = new_handle<GpHatch>();
    return add_brush(std::move(data), *brush);
}

GpStatus WINAPI GdipCreateTexture(GpImage* image, GpWrapMode wrap, GpTexture** brush)
{
    if (!started())
        return GdiplusNotInitialized;
    image_data* source = image_of(image);
    if (!source || !brush || wrap < WrapModeTile || wrap > WrapModeClamp)
        return InvalidParameter;
    auto data = std::make_unique<brush_data>();
    data->kind = brush_kind::texture;
    data->width = source->width;
    data->height = source->height;
    data->texture = source->pixels;
    *brush = new_handle<GpTexture>();
    return add_brush(std::move(data), *brush);
}

GpStatus WINAPI GdipDeleteBrush(GpBrush* brush)
{
    if (!gp().brushes.erase(brush))
        return InvalidParameter;
    drop_handle(brush);
    return Ok;
}

GpStatus WINAPI GdipGetHatchStyle(GpHatch* brush, HatchStyle* style)
{
    brush_data* data = hatch_of(brush);
    if (!data || !style)
        return InvalidParameter;
    *style = data->style;
    return Ok;
}

GpStatus WINAPI GdipGetHatchForegroundColor(GpHatch* brush, ARGB* colour)
{
    brush_data* data = hatch_of(brush);
    if (!data || !colour)
        return InvalidParameter;
    *colour = data->colour;
    return Ok;
}

GpStatus WINAPI GdipGetHatchBackgroundColor(GpHatch* brush, ARGB* colour)
{
    brush_data* data = hatch_of(brush);
    if (!data || !colour)
        return InvalidParameter;
    *colour = data->back;
    return Ok;
}

// ---------------------------------------------------------------------------------------------
// Fills.
GpStatus WINAPI GdipFillPolygonI(GpGraphics* graphics, GpBrush* brush, const GpPoint* points, INT count, GpFillMode mode)
{
    if (mode != FillModeAlternate && mode != FillModeWinding)
        return InvalidParameter;
    return fill_polygon(graphics, brush, points, count, mode == FillModeWinding);
}

GpStatus WINAPI GdipFillPolygon2I(GpGraphics* graphics, GpBrush* brush, const GpPoint* points, INT count)
{
    return fill_polygon(graphics, brush, points, count, false);
}

// ---------------------------------------------------------------------------------------------
// Bitmaps.
GpStatus WINAPI GdipCreateBitmapFromResource(HINSTANCE instance, const WCHAR* name, GpBitmap** bitmap)
{
    if (!started())
        return GdiplusNotInitialized;
    if (!name || !bitmap)
        return InvalidParameter;
    std::string narrow;
    LPCSTR resource;
    if (IS_INTRESOURCE(name)) {
        resource = MAKEINTRESOURCE(reinterpret_cast<ULONG_PTR>(name));
    } else {
        for (const WCHAR* c = name; *c; ++c)
            narrow += static_cast<char>(*c < 0x80 ? *c : '?');
        resource = narrow.c_str();
    }
    HBITMAP loaded = LoadBitmapA(instance, resource);
    gdi_bitmap* source = gdi_find_as<gdi_bitmap>(loaded, OBJ_BITMAP);
    if (!source)
        return Win32Error;
    auto data = std::make_unique<image_data>();
    data->width = source->width;
    data->height = source->height;
    for (uint32_t pixel : bitmap_pixels(*source))
        data->pixels.push_back(0xFF000000u | pixel);
    DeleteObject(loaded);
    *bitmap = new_handle<GpBitmap>();
    gp().images[*bitmap] = std::move(data);
    return Ok;
}

GpStatus WINAPI GdipBitmapGetPixel(GpBitmap* bitmap, INT x, INT y, ARGB* colour)
{
    image_data* data = image_of(bitmap);
    if (!data || !colour || x < 0 || y < 0 || x >= data->width || y >= data->height)
        return InvalidParameter;
    if (data->locked)
        return WrongState;
    *colour = data->pixels[static_cast<size_t>(y) * data->width + x];
    return Ok;
}

GpStatus WINAPI GdipBitmapSetPixel(GpBitmap* bitmap, INT x, INT y, ARGB colour)
{
    image_data* data = image_of(bitmap);
    if (!data || x < 0 || y < 0 || x >= data->width || y >= data->height)
        return InvalidParameter;
    if (data->locked)
        return WrongState;
    data->pixels[static_cast<size_t>(y) * data->width + x] = colour;
    return Ok;
}

GpStatus WINAPI GdipGetImageWidth(GpImage* image, UINT* width)
{
    image_data* data = image_of(image);
    if (!data || !width)
        return InvalidParameter;
    *width = static_cast<UINT>(data->width);
    return Ok;
}

GpStatus WINAPI GdipGetImageHeight(GpImage* image, UINT* height)
{
    image_data* data = image_of(image);
    if (!data || !height)
        return InvalidParameter;
    *height = static_cast<UINT>(data->height);
    return Ok;
}

GpStatus WINAPI GdipBitmapLockBits(GpBitmap* bitmap, const GpRect* rect, UINT flags, PixelFormat format, BitmapData* locked)
{
    image_data* data = image_of(bitmap);
    if (!data || !locked || !bytes_per_pixel(format) || !(flags & (ImageLockModeRead | ImageLockModeWrite)))
        return InvalidParameter;
    if (data->locked)
        return WrongState;
    Rect r = rect ? *rect : Rect{0, 0, data->width, data->height};
    if (r.X < 0 || r.Y < 0 || r.Width <= 0 || r.Height <= 0 || r.X + r.Width > data->width || r.Y + r.Height > data->height)
        return InvalidParameter;
    INT stride = (r.Width * bytes_per_pixel(format) + 3) & ~3;
    uint8_t* buffer;
    if (flags & ImageLockModeUserInputBuf) {
        if (!locked->Scan0)
            return InvalidParameter;
        stride = locked->Stride;
        buffer = static_cast<uint8_t*>(locked->Scan0);
    } else {
        data->lock_buffer.assign(static_cast<size_t>(stride) * r.Height, 0);
        buffer = data->lock_buffer.data();
    }
    if (flags & ImageLockModeRead)
        copy_out(*data, r, format, buffer, stride);
    data->locked = true;
    data->lock_rect = r;
    data->lock_flags = flags;
    data->lock_format = format;
    locked->Width = static_cast<UINT>(r.Width);
    locked->Height = static_cast<UINT>(r.Height);
    locked->Stride = stride;
    locked->PixelFormat = format;
    locked->Scan0 = buffer;
    locked->Reserved = 0;
    return Ok;
}

GpStatus WINAPI GdipBitmapUnlockBits(GpBitmap* bitmap, BitmapData* locked)
{
    image_data* data = image_of(bitmap);
    if (!data || !locked)
        return InvalidParameter;
    if (!data->locked)
        return WrongState;
    if ((data->lock_flags & ImageLockModeWrite) && locked->Scan0)
        copy_in(*data, data->lock_rect, data->lock_format, static_cast<const uint8_t*>(locked->Scan0), locked->Stride);
    data->locked = false;
    data->lock_buffer.clear();
    return Ok;
}

GpStatus WINAPI GdipDisposeImage(GpImage* image)
{
    if (!gp().images.erase(image))
        return InvalidParameter;
    drop_handle(image);
    return Ok;
}
