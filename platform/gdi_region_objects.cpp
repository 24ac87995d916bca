// Region objects: creation from rectangles, ellipses and polygons, combination and queries,
// and drawing a region with a brush, a frame or an inversion.
#include "platform/internal/gdi_internal.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

gdi_region* region_find(HRGN region)
{
    return gdi_find_as<gdi_region>(region, OBJ_REGION);
}

namespace {

RECT normalised(int left, int top, int right, int bottom)
{
    return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// Shapes are made row by row: a shape taller than any device fails instead of running away.
constexpr int64_t max_shape_rows = 1 << 18;

bool rows_acceptable(int64_t top, int64_t bottom)
{
    if (bottom - top <= max_shape_rows)
        return true;
    gdi_set_last_error(ERROR_INVALID_PARAMETER);
    return false;
}

HRGN insert_region(region_shape shape)
{
    auto region = std::make_unique<gdi_region>();
    region->shape = std::move(shape);
    return static_cast<HRGN>(gdi_insert(std::move(region)));
}

region_shape rounded_region(const RECT& box, int corner_w, int corner_h)
{
    region_builder rows;
    std::vector<std::pair<int, int>> runs = rounded_box_runs(box, corner_w, corner_h);
    for (size_t i = 0; i < runs.size(); ++i)
        rows.add_run(box.top + static_cast<int>(i), runs[i].first, runs[i].second);
    return rows.finish();
}

region_shape polygon_region(const POINT* points, const INT* counts, int polygons, int fill_mode)
{
    std::vector<std::vector<point_d>> rings;
    size_t offset = 0;
    for (int i = 0; i < polygons; ++i) {
        std::vector<point_d> ring;
        for (int k = 0; k < counts[i]; ++k, ++offset)
            ring.push_back(point_d{static_cast<double>(points[offset].x), static_cast<double>(points[offset].y)});
        rings.push_back(std::move(ring));
    }
    region_builder rows;
    polygon_runs(rings, fill_mode, INT_MIN / 2, INT_MAX / 2, [&](int y, int x0, int x1) { rows.add_run(y, x0, x1); });
    return rows.finish();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Creation.
HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    return insert_region(region_rect(normalised(left, top, right, bottom)));
}

HRGN CreateRectRgnIndirect(const RECT* rect)
{
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom)
{
    RECT box = normalised(left, top, right, bottom);
    if (!rows_acceptable(box.top, box.bottom))
        return nullptr;
    return insert_region(rounded_region(box, box.right - box.left, box.bottom - box.top));
}

HRGN CreateEllipticRgnIndirect(const RECT* rect)
{
    return rect ? CreateEllipticRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int corner_width, int corner_height)
{
    RECT box = normalised(left, top, right, bottom);
    if (!rows_acceptable(box.top, box.bottom))
        return nullptr;
    return insert_region(rounded_region(box, std::abs(corner_width), std::abs(corner_height)));
}

HRGN CreatePolyPolygonRgn(const POINT* points, const INT* counts, int polygons, int fill_mode)
{
    if (!points || !counts || polygons <= 0 || (fill_mode != ALTERNATE && fill_mode != WINDING))
        return nullptr;
    int64_t lowest = INT64_MAX, highest = INT64_MIN, total = 0;
    for (int i = 0; i < polygons; ++i) {
        if (counts[i] < 2)
            return nullptr;
        for (int k = 0; k < counts[i]; ++k, ++total) {
            lowest = std::min<int64_t>(lowest, points[total].y);
            highest = std::max<int64_t>(highest, points[total].y);
        }
    }
    if (!rows_acceptable(lowest, highest))
        return nullptr;
    return insert_region(polygon_region(points, counts, polygons, fill_mode));
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fill_mode)
{
    return CreatePolyPolygonRgn(points, &count, 1, fill_mode);
}

// ---------------------------------------------------------------------------------------------
// Combination and queries.
int CombineRgn(HRGN dest, HRGN source1, HRGN source2, int mode)
{
    gdi_region* out = region_find(dest);
    gdi_region* a = region_find(source1);
    gdi_region* b = mode == RGN_COPY ? a : region_find(source2);
    if (!out || !a || !b || mode < RGN_MIN || mode > RGN_MAX)
        return ERROR;
    out->shape = region_combine(a->shape, b->shape, mode);
    return region_complexity(out->shape);
}

BOOL SetRectRgn(HRGN handle, int left, int top, int right, int bottom)
{
    gdi_region* region = region_find(handle);
    if (!region)
        return FALSE;
    region->shape = region_rect(normalised(left, top, right, bottom));
    return TRUE;
}

int OffsetRgn(HRGN handle, int x, int y)
{
    gdi_region* region = region_find(handle);
    if (!region)
        return ERROR;
    region_offset(region->shape, x, y);
    return region_complexity(region->shape);
}

int GetRgnBox(HRGN handle, LPRECT rect)
{
    gdi_region* region = region_find(handle);
    if (!region || !rect)
        return ERROR;
    *rect = region_box(region->shape);
    return region_complexity(region->shape);
}

BOOL PtInRegion(HRGN handle, int x, int y)
{
    gdi_region* region = region_find(handle);
    return region && region_contains(region->shape, x, y);
}

BOOL RectInRegion(HRGN handle, const RECT* rect)
{
    gdi_region* region = region_find(handle);
    if (!region || !rect)
        return FALSE;
    region_shape area = region_rect(normalised(rect->left, rect->top, rect->right, rect->bottom));
    return !region_combine(region->shape, area, RGN_AND).bands.empty();
}

BOOL EqualRgn(HRGN region1, HRGN region2)
{
    gdi_region* a = region_find(region1);
    gdi_region* b = region_find(region2);
    if (!a || !b)
        return ERROR;
    return a->shape == b->shape;
}

// ---------------------------------------------------------------------------------------------
// Drawing regions. A region handed to a drawing call is in logical coordinates: each of its
// rectangles goes through the DC's mapping.
namespace {

region_shape region_to_device(const gdi_dc& dc, const region_shape& shape)
{
    double sx = 1, sy = 1;
    dc_scale(dc, &sx, &sy);
    if (sx == 1 && sy == 1) {
        region_shape moved = shape;
        POINT origin = dc_to_device(dc, 0, 0);
        region_offset(moved, origin.x, origin.y);
        return moved;
    }
    region_shape device;
    for (const region_band& band : shape.bands)
        for (size_t i = 0; i + 1 < band.spans.size(); i += 2) {
            RECT r = dc_rect_to_device(dc, RECT{band.spans[i], band.top, band.spans[i + 1], band.bottom});
            device = region_combine(device, region_rect(normalised(r.left, r.top, r.right, r.bottom)), RGN_OR);
        }
    return device;
}

// Pixels of the region whose neighbours up to `w` across and `h` down are all inside.
region_shape eroded(const region_shape& shape, int w, int h)
{
    region_shape across = shape;
    for (int d = 1; d <= w; ++d)
        for (int side : {-d, d}) {
            region_shape moved = shape;
            region_offset(moved, side, 0);
            across = region_combine(across, moved, RGN_AND);
        }
    region_shape both = across;
    for (int d = 1; d <= h; ++d)
        for (int side : {-d, d}) {
            region_shape moved = across;
            region_offset(moved, 0, side);
            both = region_combine(both, moved, RGN_AND);
        }
    return both;
}

template <class F>
void for_each_span(canvas& target, const region_shape& shape, F paint)
{
    const RECT& clip = target.clip();
    for (const region_band& band : shape.bands) {
        int top = std::max<int>(band.top, clip.top), bottom = std::min<int>(band.bottom, clip.bottom);
        for (int y = top; y < bottom; ++y)
            for (size_t i = 0; i + 1 < band.spans.size(); i += 2)
                paint(y, band.spans[i], band.spans[i + 1] - 1);
    }
}

void fill_region(gdi_dc& dc, const region_shape& device, const gdi_brush* brush)
{
    brush_paint paint = brush_paint_of(dc, brush);
    canvas target(dc);
    if (!target.drawable() || !paint.visible)
        return;
    for_each_span(target, device, [&](int y, int x0, int x1) { brush_span(target, paint, y, x0, x1); });
}

} // namespace

BOOL FillRgn(HDC dc_handle, HRGN region_handle, HBRUSH brush_handle)
{
    gdi_dc* dc = dc_find(dc_handle);
    gdi_region* region = region_find(region_handle);
    gdi_brush* brush = gdi_find_as<gdi_brush>(brush_handle, OBJ_BRUSH);
    if (!dc || !region || !brush)
        return FALSE;
    fill_region(*dc, region_to_device(*dc, region->shape), brush);
    return TRUE;
}

BOOL PaintRgn(HDC dc_handle, HRGN region_handle)
{
    gdi_dc* dc = dc_find(dc_handle);
    gdi_region* region = region_find(region_handle);
    if (!dc || !region)
        return FALSE;
    fill_region(*dc, region_to_device(*dc, region->shape), dc_brush(*dc));
    return TRUE;
}

BOOL FrameRgn(HDC dc_handle, HRGN region_handle, HBRUSH brush_handle, int width, int height)
{
    gdi_dc* dc = dc_find(dc_handle);
    gdi_region* region = region_find(region_handle);
    gdi_brush* brush = gdi_find_as<gdi_brush>(brush_handle, OBJ_BRUSH);
    if (!dc || !region || !brush || width <= 0 || height <= 0)
        return FALSE;
    region_shape device = region_to_device(*dc, region->shape);
    RECT box = region_box(device);
    // A frame as wide as the region covers all of it.
    int w = std::clamp(std::abs(dc_length_to_device(*dc, width)), 1, std::max(1, static_cast<int>(box.right - box.left)));
    int h = std::clamp(std::abs(dc_height_to_device(*dc, height)), 1, std::max(1, static_cast<int>(box.bottom - box.top)));
    fill_region(*dc, region_combine(device, eroded(device, w, h), RGN_DIFF), brush);
    return TRUE;
}

BOOL InvertRgn(HDC dc_handle, HRGN region_handle)
{
    gdi_dc* dc = dc_find(dc_handle);
    gdi_region* region = region_find(region_handle);
    if (!dc || !region)
        return FALSE;
    region_shape device = region_to_device(*dc, region->shape);
    canvas target(*dc);
    if (!target.drawable())
        return TRUE;
    target.read_area(region_box(device));
    for_each_span(target, device, [&](int y, int x0, int x1) { target.span_rop(y, x0, x1, 0, R2_NOT); });
    return TRUE;
}
