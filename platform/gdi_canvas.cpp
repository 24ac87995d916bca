// The pixel path: every drawing call writes the image's words through a canvas, which clips to
// the DC, combines with the raster operation and keeps separate DIB bits in step.
#include "platform/internal/gdi_internal.h"

#include <algorithm>
#include <climits>

uint32_t rop2_apply(int rop2, uint32_t pen, uint32_t dest)
{
    // R2 codes are a truth table over (pen, destination) bits, plus one.
    unsigned table = static_cast<unsigned>(rop2 - 1) & 0xF;
    uint32_t result = 0;
    if (table & 8) result |= pen & dest;
    if (table & 4) result |= pen & ~dest;
    if (table & 2) result |= ~pen & dest;
    if (table & 1) result |= ~pen & ~dest;
    return result;
}

uint32_t rop3_apply(DWORD rop, uint32_t pattern, uint32_t source, uint32_t dest)
{
    // Bits 16..23 of a ternary code are its truth table, indexed by (pattern, source, dest).
    unsigned table = (rop >> 16) & 0xFF;
    switch (table) {
    case 0xCC: return source;
    case 0xF0: return pattern;
    case 0x00: return 0;
    case 0xFF: return 0xFFFFFFFF;
    }
    uint32_t result = 0;
    for (unsigned i = 0; i < 8; ++i) {
        if (!(table & (1u << i)))
            continue;
        result |= ((i & 4) ? pattern : ~pattern) & ((i & 2) ? source : ~source) & ((i & 1) ? dest : ~dest);
    }
    return result;
}

namespace {

bool rop2_reads_destination(int rop2)
{
    return rop2 != R2_BLACK && rop2 != R2_WHITE && rop2 != R2_COPYPEN && rop2 != R2_NOTCOPYPEN;
}

uint32_t monochrome_of(uint32_t pixel)
{
    unsigned r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    return (r * 30 + g * 59 + b * 11) / 100 >= 128 ? 0xFFFFFF : 0;
}

RECT intersect(const RECT& a, const RECT& b)
{
    RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
           a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

} // namespace

canvas::canvas(gdi_dc& dc) : dc_(dc)
{
    RECT surface_clip{};
    if (dc.kind == dc_kind::window && dc.window_surface) {
        surface_ = dc.window_surface;
        origin_ = dc.origin;
        surface_clip = dc.window_clip;
    } else if ((bitmap_ = dc_bitmap(dc)) != nullptr && bitmap_->surface) {
        surface_ = bitmap_->surface;
        surface_clip = RECT{0, 0, bitmap_->width, bitmap_->height};
        monochrome_ = bitmap_->bits_pixel == 1;
    }
    if (!surface_ || cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        return;
    cairo_surface_flush(surface_);
    data_ = cairo_image_surface_get_data(surface_);
    if (!data_)
        return;
    stride_ = cairo_image_surface_get_stride(surface_);
    alpha_ = cairo_image_surface_get_format(surface_) == CAIRO_FORMAT_ARGB32 ? 0xFF000000 : 0;
    RECT bounds{0, 0, cairo_image_surface_get_width(surface_), cairo_image_surface_get_height(surface_)};
    surface_clip = intersect(surface_clip, bounds);
    clip_ = RECT{surface_clip.left - origin_.x, surface_clip.top - origin_.y, surface_clip.right - origin_.x,
                 surface_clip.bottom - origin_.y};
    if (dc.state.clipped)
        clip_ = intersect(clip_, dc.state.clip);
    if (dc.state.clip_region && region_complexity(*dc.state.clip_region) == COMPLEXREGION)
        region_ = dc.state.clip_region;
    if (bitmap_ && bitmap_->separate_bits) {
        first_.assign(static_cast<size_t>(bitmap_->height), INT_MAX);
        last_.assign(static_cast<size_t>(bitmap_->height), INT_MIN);
    }
    if (rop2_reads_destination(dc.state.rop2))
        read_area(clip_);
}

canvas::~canvas()
{
    end_cairo();
    if (!data_)
        return;
    restore_outside_region();
    cairo_surface_mark_dirty(surface_);
    if (!first_.empty()) {
        int y0 = 0, y1 = static_cast<int>(first_.size());
        while (y0 < y1 && first_[static_cast<size_t>(y0)] == INT_MAX) ++y0;
        while (y1 > y0 && first_[static_cast<size_t>(y1 - 1)] == INT_MAX) --y1;
        if (y0 < y1) {
            std::vector<int> first(first_.begin() + y0, first_.begin() + y1);
            std::vector<int> last(last_.begin() + y0, last_.begin() + y1);
            bitmap_publish_rows(*bitmap_, y0, first, last);
        }
    }
}

uint32_t* canvas::pixels(int y) const
{
    return reinterpret_cast<uint32_t*>(data_ + static_cast<ptrdiff_t>(y + origin_.y) * stride_) + origin_.x;
}

uint32_t* canvas::row(int y) const
{
    if (region_ && !kept_)
        keep_outside_region();
    return pixels(y);
}

// Writers that address rows directly clip to the box only; what they write outside the region
// is undone when the canvas closes.
void canvas::keep_outside_region() const
{
    kept_ = true;
    for (int y = clip_.top; y < clip_.bottom; ++y) {
        const region_band* band = region_band_at(*region_, y);
        int x = clip_.left;
        auto keep = [&](int x0, int x1) {  // [x0, x1)
            if (x1 <= x0)
                return;
            if (bitmap_)
                bitmap_take_program_writes(*bitmap_, RECT{x0 + origin_.x, y + origin_.y, x1 + origin_.x, y + origin_.y + 1});
            const uint32_t* line = pixels(y);
            outside_.push_back(kept_run{y, x0, std::vector<uint32_t>(line + x0, line + x1)});
        };
        if (band)
            for (size_t i = 0; i + 1 < band->spans.size() && x < clip_.right; i += 2) {
                keep(x, std::min<int>(band->spans[i], clip_.right));
                x = std::max(x, band->spans[i + 1]);
            }
        keep(x, clip_.right);
    }
}

void canvas::restore_outside_region()
{
    for (const kept_run& run : outside_) {
        uint32_t* line = pixels(run.y);
        std::copy(run.words.begin(), run.words.end(), line + run.x0);
    }
    outside_.clear();
}

bool canvas::inside(int x, int y) const
{
    bool in_box = x >= clip_.left && x < clip_.right && y >= clip_.top && y < clip_.bottom;
    return in_box && (!region_ || region_contains(*region_, x, y));
}

RECT canvas::surface_box() const
{
    if (!data_)
        return RECT{0, 0, 0, 0};
    return RECT{-origin_.x, -origin_.y, cairo_image_surface_get_width(surface_) - origin_.x,
                cairo_image_surface_get_height(surface_) - origin_.y};
}

uint32_t canvas::get(int x, int y) const
{
    RECT box = surface_box();
    if (x < box.left || x >= box.right || y < box.top || y >= box.bottom)
        return 0;
    return pixels(y)[x] & 0xFFFFFF;
}

void canvas::read_area(const RECT& area)
{
    if (!data_ || !bitmap_ || !bitmap_->separate_bits)
        return;
    RECT inside_bitmap = intersect(RECT{area.left + origin_.x, area.top + origin_.y, area.right + origin_.x, area.bottom + origin_.y},
                                   RECT{0, 0, bitmap_->width, bitmap_->height});
    end_cairo();
    cairo_surface_mark_dirty(surface_);
    bitmap_take_program_writes(*bitmap_, inside_bitmap);
    cairo_surface_flush(surface_);
}

// Closing writes each touched row's whole range back into the bits, so pixels between two
// runs of one row are brought up to date with the program's writes before the range spans them.
void canvas::touched(int y, int x0, int x1)
{
    if (first_.empty())
        return;
    size_t index = static_cast<size_t>(y + origin_.y);
    if (index >= first_.size())
        return;
    int from = x0 + origin_.x, to = x1 + origin_.x;
    int& first = first_[index];
    int& last = last_[index];
    if (first != INT_MAX) {
        int row_y = static_cast<int>(index);
        if (from > last + 1)
            bitmap_take_program_writes(*bitmap_, RECT{last + 1, row_y, from, row_y + 1});
        if (to < first - 1)
            bitmap_take_program_writes(*bitmap_, RECT{to + 1, row_y, first, row_y + 1});
    }
    if (from < first) first = from;
    if (to > last) last = to;
}

void canvas::span(int y, int x0, int x1, uint32_t pixel)
{
    span_rop(y, x0, x1, pixel, dc_.state.rop2);
}

void canvas::span_rop(int y, int x0, int x1, uint32_t pixel, int rop2)
{
    if (!data_ || y < clip_.top || y >= clip_.bottom)
        return;
    if (x0 > x1) { int t = x0; x0 = x1; x1 = t; }
    if (x0 < clip_.left) x0 = clip_.left;
    if (x1 > clip_.right - 1) x1 = clip_.right - 1;
    if (x0 > x1)
        return;
    if (monochrome_)
        pixel = monochrome_of(pixel);
    if (!region_) {
        write_span(y, x0, x1, pixel, rop2);
        return;
    }
    const region_band* band = region_band_at(*region_, y);
    if (!band)
        return;
    for (size_t i = 0; i + 1 < band->spans.size(); i += 2) {
        int from = std::max(x0, band->spans[i]), to = std::min(x1, band->spans[i + 1] - 1);
        if (from <= to)
            write_span(y, from, to, pixel, rop2);
    }
}

void canvas::write_span(int y, int x0, int x1, uint32_t pixel, int rop2)
{
    uint32_t* p = pixels(y);
    if (rop2 == R2_COPYPEN) {
        uint32_t word = (pixel & 0xFFFFFF) | alpha_;
        for (int x = x0; x <= x1; ++x)
            p[x] = word;
    } else {
        for (int x = x0; x <= x1; ++x)
            p[x] = (rop2_apply(rop2, pixel, p[x]) & 0xFFFFFF) | alpha_;
    }
    touched(y, x0, x1);
}

cairo_t* canvas::cairo()
{
    if (!data_)
        return nullptr;
    if (!cairo_) {
        cairo_surface_mark_dirty(surface_);
        cairo_ = cairo_create(surface_);
        cairo_translate(cairo_, origin_.x, origin_.y);
        cairo_rectangle(cairo_, clip_.left, clip_.top, clip_.right - clip_.left, clip_.bottom - clip_.top);
        cairo_clip(cairo_);
        if (region_) {
            for (const region_band& band : region_->bands) {
                if (band.bottom <= clip_.top || band.top >= clip_.bottom)
                    continue;
                for (size_t i = 0; i + 1 < band.spans.size(); i += 2)
                    cairo_rectangle(cairo_, band.spans[i], band.top, band.spans[i + 1] - band.spans[i], band.bottom - band.top);
            }
            cairo_clip(cairo_);
        }
    }
    return cairo_;
}

void canvas::end_cairo()
{
    if (!cairo_)
        return;
    cairo_destroy(cairo_);
    cairo_ = nullptr;
    cairo_surface_flush(surface_);
}

void canvas_paint_mask(canvas& target, cairo_surface_t* mask, int left, int top, uint32_t pixel)
{
    cairo_surface_flush(mask);
    const uint8_t* data = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    int width = cairo_image_surface_get_width(mask);
    int height = cairo_image_surface_get_height(mask);
    for (int y = 0; y < height; ++y) {
        const uint8_t* line = data + static_cast<ptrdiff_t>(y) * stride;
        int x = 0;
        while (x < width) {
            while (x < width && line[x] == 0) ++x;
            int start = x;
            while (x < width && line[x] != 0) ++x;
            if (x > start)
                target.span(top + y, left + start, left + x - 1, pixel);
        }
    }
}
