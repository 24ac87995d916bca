// Clipping: a DC's clip region in device coordinates, set from regions and rectangles and
// combined with the region calls' modes. A DC selects a copy, so the caller's region stays its
// own. The canvas applies the clip to every pixel written.
#include "platform/internal/gdi_internal.h"

#include <algorithm>

void dc_set_clip(gdi_dc& dc, std::shared_ptr<const region_shape> region)
{
    dc.state.clipped = region != nullptr;
    dc.state.clip = region ? region_box(*region) : RECT{0, 0, 0, 0};
    dc.state.clip_region = std::move(region);
}

namespace {

// What the device shows: a window DC's visible area, else the whole bitmap or screen.
RECT device_area(const gdi_dc& dc)
{
    if (dc.kind == dc_kind::window && dc.window_surface)
        return RECT{dc.window_clip.left - dc.origin.x, dc.window_clip.top - dc.origin.y, dc.window_clip.right - dc.origin.x,
                    dc.window_clip.bottom - dc.origin.y};
    SIZE size = dc_device_size(dc);
    return RECT{0, 0, size.cx, size.cy};
}

// The clip the modes combine with: without one, the whole device.
region_shape current_clip(const gdi_dc& dc)
{
    return dc.state.clip_region ? *dc.state.clip_region : region_rect(device_area(dc));
}

int set_clip(gdi_dc& dc, region_shape shape)
{
    int complexity = region_complexity(shape);
    dc_set_clip(dc, std::make_shared<const region_shape>(std::move(shape)));
    return complexity;
}

RECT logical_rect_to_device(const gdi_dc& dc, int left, int top, int right, int bottom)
{
    RECT r = dc_rect_to_device(dc, RECT{left, top, right, bottom});
    return RECT{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right), std::max(r.top, r.bottom)};
}

} // namespace

int IntersectClipRect(HDC handle, int left, int top, int right, int bottom)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc)
        return ERROR;
    region_shape area = region_rect(logical_rect_to_device(*dc, left, top, right, bottom));
    if (!dc->state.clip_region)
        return set_clip(*dc, std::move(area));
    return set_clip(*dc, region_combine(*dc->state.clip_region, area, RGN_AND));
}

int ExcludeClipRect(HDC handle, int left, int top, int right, int bottom)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc)
        return ERROR;
    region_shape area = region_rect(logical_rect_to_device(*dc, left, top, right, bottom));
    return set_clip(*dc, region_combine(current_clip(*dc), area, RGN_DIFF));
}

int OffsetClipRgn(HDC handle, int x, int y)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc)
        return ERROR;
    if (!dc->state.clip_region)
        return SIMPLEREGION;
    double sx, sy;
    dc_scale(*dc, &sx, &sy);
    region_shape moved = *dc->state.clip_region;
    region_offset(moved, sx < 0 ? -dc_length_to_device(*dc, x) : dc_length_to_device(*dc, x),
                  sy < 0 ? -dc_height_to_device(*dc, y) : dc_height_to_device(*dc, y));
    return set_clip(*dc, std::move(moved));
}

int ExtSelectClipRgn(HDC handle, HRGN region_handle, int mode)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc || mode < RGN_MIN || mode > RGN_MAX)
        return ERROR;
    if (!region_handle) {
        // Only a copy of nothing is allowed: it removes the clip.
        if (mode != RGN_COPY)
            return ERROR;
        dc_set_clip(*dc, nullptr);
        return SIMPLEREGION;
    }
    gdi_region* region = region_find(region_handle);
    if (!region)
        return ERROR;
    if (mode == RGN_COPY)
        return set_clip(*dc, region->shape);
    return set_clip(*dc, region_combine(current_clip(*dc), region->shape, mode));
}

int SelectClipRgn(HDC dc, HRGN region)
{
    return ExtSelectClipRgn(dc, region, RGN_COPY);
}

int GetClipRgn(HDC handle, HRGN region_handle)
{
    gdi_dc* dc = dc_find(handle);
    gdi_region* region = region_find(region_handle);
    if (!dc || !region)
        return -1;
    if (!dc->state.clip_region)
        return 0;
    region->shape = *dc->state.clip_region;
    return 1;
}

int GetClipBox(HDC handle, LPRECT rect)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc || !rect)
        return ERROR;
    region_shape visible = region_combine(current_clip(*dc), region_rect(device_area(*dc)), RGN_AND);
    RECT box = region_box(visible);
    POINT a = dc_to_logical(*dc, box.left, box.top);
    POINT b = dc_to_logical(*dc, box.right, box.bottom);
    *rect = RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    return region_complexity(visible);
}
