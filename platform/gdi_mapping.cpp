// Mapping modes: window and viewport origins and extents, and the one logical-to-device mapping
// every drawing call goes through:
//     device = (logical - window origin) * viewport extent / window extent + viewport origin,
// rounded to the nearest pixel. The metric and English modes use the device's pixels per inch,
// with y growing upwards; MM_ISOTROPIC keeps a logical unit equally long across and down.
#include "platform/internal/gdi_internal.h"

#include <cmath>
#include <cstdlib>

namespace {

LONG nearest(double value)
{
    return static_cast<LONG>(std::floor(value + 0.5));
}

// Rounded half away from zero, so that a length and its negative map alike.
int scaled_length(int length, double scale)
{
    double value = std::fabs(length * scale);
    int size = static_cast<int>(std::floor(value + 0.5));
    return length < 0 ? -size : size;
}

bool free_extents(int mode)
{
    return mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC;
}

// Logical units per inch of the fixed modes.
int units_per_inch(int mode)
{
    switch (mode) {
    case MM_LOMETRIC: return 254;
    case MM_HIMETRIC: return 2540;
    case MM_LOENGLISH: return 100;
    case MM_HIENGLISH: return 1000;
    case MM_TWIPS: return 1440;
    }
    return 0;
}

void pixels_per_inch(HDC handle, int64_t* x, int64_t* y)
{
    *x = GetDeviceCaps(handle, LOGPIXELSX);
    *y = GetDeviceCaps(handle, LOGPIXELSY);
    if (*x <= 0) *x = 96;
    if (*y <= 0) *y = 96;
}

int64_t rounded_ratio(int64_t num, int64_t den)
{
    return (2 * num + den) / (2 * den);
}

// Shrinks the longer of the two viewport extents so that a logical unit covers the same
// distance on the device across and down, with the device's pixels per inch in each direction.
void make_isotropic(HDC handle, dc_state& s)
{
    if (s.map_mode != MM_ISOTROPIC)
        return;
    int64_t dpi_x, dpi_y;
    pixels_per_inch(handle, &dpi_x, &dpi_y);
    int64_t vx = std::llabs(s.viewport_ext.cx), vy = std::llabs(s.viewport_ext.cy);
    int64_t wx = std::llabs(s.window_ext.cx), wy = std::llabs(s.window_ext.cy);
    // Inches per unit across, vx / (wx dpi_x), against down, vy / (wy dpi_y).
    int64_t across = vx * wy * dpi_y, down = vy * wx * dpi_x;
    if (across > down) {
        int64_t size = rounded_ratio(wx * vy * dpi_x, wy * dpi_y);
        s.viewport_ext.cx = static_cast<LONG>(s.viewport_ext.cx < 0 ? -std::max<int64_t>(size, 1) : std::max<int64_t>(size, 1));
    } else if (down > across) {
        int64_t size = rounded_ratio(wy * vx * dpi_y, wx * dpi_x);
        s.viewport_ext.cy = static_cast<LONG>(s.viewport_ext.cy < 0 ? -std::max<int64_t>(size, 1) : std::max<int64_t>(size, 1));
    }
}

void set_fixed_extents(HDC handle, dc_state& s, int mode)
{
    int64_t dpi_x, dpi_y;
    pixels_per_inch(handle, &dpi_x, &dpi_y);
    int units = units_per_inch(mode);
    s.window_ext = SIZE{units, units};
    s.viewport_ext = SIZE{static_cast<LONG>(dpi_x), static_cast<LONG>(-dpi_y)};
}

} // namespace

POINT dc_to_device(const gdi_dc& dc, int x, int y)
{
    const dc_state& s = dc.state;
    if (s.map_mode == MM_TEXT)
        return POINT{x - s.window_org.x + s.viewport_org.x, y - s.window_org.y + s.viewport_org.y};
    double dx, dy;
    dc_to_device_exact(dc, x, y, &dx, &dy);
    return POINT{nearest(dx), nearest(dy)};
}

void dc_to_device_exact(const gdi_dc& dc, double x, double y, double* device_x, double* device_y)
{
    const dc_state& s = dc.state;
    *device_x = (x - s.window_org.x) * s.viewport_ext.cx / s.window_ext.cx + s.viewport_org.x;
    *device_y = (y - s.window_org.y) * s.viewport_ext.cy / s.window_ext.cy + s.viewport_org.y;
}

POINT dc_to_logical(const gdi_dc& dc, int x, int y)
{
    const dc_state& s = dc.state;
    if (s.map_mode == MM_TEXT)
        return POINT{x - s.viewport_org.x + s.window_org.x, y - s.viewport_org.y + s.window_org.y};
    double lx = (static_cast<double>(x) - s.viewport_org.x) * s.window_ext.cx / s.viewport_ext.cx + s.window_org.x;
    double ly = (static_cast<double>(y) - s.viewport_org.y) * s.window_ext.cy / s.viewport_ext.cy + s.window_org.y;
    return POINT{nearest(lx), nearest(ly)};
}

void dc_scale(const gdi_dc& dc, double* x, double* y)
{
    *x = static_cast<double>(dc.state.viewport_ext.cx) / dc.state.window_ext.cx;
    *y = static_cast<double>(dc.state.viewport_ext.cy) / dc.state.window_ext.cy;
}

int dc_length_to_device(const gdi_dc& dc, int length)
{
    if (dc.state.map_mode == MM_TEXT)
        return length;
    double x, y;
    dc_scale(dc, &x, &y);
    return scaled_length(length, x);
}

int dc_height_to_device(const gdi_dc& dc, int length)
{
    if (dc.state.map_mode == MM_TEXT)
        return length;
    double x, y;
    dc_scale(dc, &x, &y);
    return scaled_length(length, y);
}

RECT dc_rect_to_device(const gdi_dc& dc, const RECT& rect)
{
    POINT top_left = dc_to_device(dc, rect.left, rect.top);
    POINT bottom_right = dc_to_device(dc, rect.right, rect.bottom);
    return RECT{top_left.x, top_left.y, bottom_right.x, bottom_right.y};
}

// ---------------------------------------------------------------------------------------------
// Mode and extents.
int SetMapMode(HDC handle, int mode)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc || mode < MM_TEXT || mode > MM_ANISOTROPIC)
        return 0;
    dc_state& s = dc->state;
    int previous = s.map_mode;
    if (mode == previous)
        return previous;
    s.map_mode = mode;
    if (mode == MM_TEXT) {
        s.window_ext = SIZE{1, 1};
        s.viewport_ext = SIZE{1, 1};
    } else if (mode == MM_ISOTROPIC) {
        // Starts from the metric extents, as the original does; MM_ANISOTROPIC keeps the current ones.
        set_fixed_extents(handle, s, MM_LOMETRIC);
    } else if (mode != MM_ANISOTROPIC) {
        set_fixed_extents(handle, s, mode);
    }
    return previous;
}

int GetMapMode(HDC handle)
{
    gdi_dc* dc = dc_find(handle);
    return dc ? dc->state.map_mode : 0;
}

namespace {

BOOL set_extent(HDC handle, SIZE dc_state::*field, int x, int y, LPSIZE previous)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc)
        return FALSE;
    SIZE& extent = dc->state.*field;
    if (previous)
        *previous = extent;
    // The fixed modes keep their extents; the call succeeds without effect.
    if (!free_extents(dc->state.map_mode))
        return TRUE;
    if (x == 0 || y == 0)
        return FALSE;
    extent = SIZE{x, y};
    make_isotropic(handle, dc->state);
    return TRUE;
}

BOOL scale_extent(HDC handle, SIZE dc_state::*field, int x_num, int x_denom, int y_num, int y_denom, LPSIZE previous)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc || x_denom == 0 || y_denom == 0)
        return FALSE;
    SIZE extent = dc->state.*field;
    if (previous)
        *previous = extent;
    if (!free_extents(dc->state.map_mode))
        return TRUE;
    int64_t x = static_cast<int64_t>(extent.cx) * x_num / x_denom, y = static_cast<int64_t>(extent.cy) * y_num / y_denom;
    if (x == 0 || y == 0)
        return FALSE;
    dc->state.*field = SIZE{static_cast<LONG>(x), static_cast<LONG>(y)};
    make_isotropic(handle, dc->state);
    return TRUE;
}

BOOL get_extent(HDC handle, SIZE dc_state::*field, LPSIZE out)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc || !out)
        return FALSE;
    *out = dc->state.*field;
    return TRUE;
}

} // namespace

BOOL SetWindowExtEx(HDC dc, int x, int y, LPSIZE previous) { return set_extent(dc, &dc_state::window_ext, x, y, previous); }
BOOL SetViewportExtEx(HDC dc, int x, int y, LPSIZE previous) { return set_extent(dc, &dc_state::viewport_ext, x, y, previous); }
BOOL GetWindowExtEx(HDC dc, LPSIZE extent) { return get_extent(dc, &dc_state::window_ext, extent); }
BOOL GetViewportExtEx(HDC dc, LPSIZE extent) { return get_extent(dc, &dc_state::viewport_ext, extent); }

BOOL ScaleWindowExtEx(HDC dc, int x_num, int x_denom, int y_num, int y_denom, LPSIZE previous)
{
    return scale_extent(dc, &dc_state::window_ext, x_num, x_denom, y_num, y_denom, previous);
}

BOOL ScaleViewportExtEx(HDC dc, int x_num, int x_denom, int y_num, int y_denom, LPSIZE previous)
{
    return scale_extent(dc, &dc_state::viewport_ext, x_num, x_denom, y_num, y_denom, previous);
}

// ---------------------------------------------------------------------------------------------
// Origins.
namespace {

BOOL set_origin(HDC handle, POINT dc_state::*field, int x, int y, bool offset, LPPOINT previous)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc)
        return FALSE;
    POINT& origin = dc->state.*field;
    if (previous)
        *previous = origin;
    origin = offset ? POINT{origin.x + x, origin.y + y} : POINT{x, y};
    return TRUE;
}

BOOL get_origin(HDC handle, POINT dc_state::*field, LPPOINT out)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc || !out)
        return FALSE;
    *out = dc->state.*field;
    return TRUE;
}

} // namespace

BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous) { return set_origin(dc, &dc_state::viewport_org, x, y, false, previous); }
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, LPPOINT previous) { return set_origin(dc, &dc_state::viewport_org, dx, dy, true, previous); }
BOOL GetViewportOrgEx(HDC dc, LPPOINT origin) { return get_origin(dc, &dc_state::viewport_org, origin); }
BOOL SetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous) { return set_origin(dc, &dc_state::window_org, x, y, false, previous); }
BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, LPPOINT previous) { return set_origin(dc, &dc_state::window_org, dx, dy, true, previous); }
BOOL GetWindowOrgEx(HDC dc, LPPOINT origin) { return get_origin(dc, &dc_state::window_org, origin); }

// ---------------------------------------------------------------------------------------------
// Converting points.
BOOL LPtoDP(HDC handle, LPPOINT points, int count)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc || (!points && count > 0) || count < 0)
        return FALSE;
    for (int i = 0; i < count; ++i)
        points[i] = dc_to_device(*dc, points[i].x, points[i].y);
    return TRUE;
}

BOOL DPtoLP(HDC handle, LPPOINT points, int count)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc || (!points && count > 0) || count < 0)
        return FALSE;
    for (int i = 0; i < count; ++i)
        points[i] = dc_to_logical(*dc, points[i].x, points[i].y);
    return TRUE;
}
