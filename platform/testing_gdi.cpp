// Snapshots and pixel reads for tests.
#include "platform/testing_gdi.h"
#include "platform/internal/bridge.h"
#include "platform/internal/gdi_internal.h"

namespace {

// Copies `area` of `surface` (surface pixels) into a PNG file without alpha.
bool write_png(cairo_surface_t* surface, const RECT& area, const char* png_path)
{
    int width = area.right - area.left, height = area.bottom - area.top;
    if (!surface || !png_path || width <= 0 || height <= 0)
        return false;
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(copy);
    cairo_set_source_surface(cr, surface, -area.left, -area.top);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    bool written = cairo_surface_write_to_png(copy, png_path) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(copy);
    return written;
}

COLORREF surface_pixel(cairo_surface_t* surface, int x, int y)
{
    if (!surface || x < 0 || y < 0 || x >= cairo_image_surface_get_width(surface) || y >= cairo_image_surface_get_height(surface))
        return CLR_INVALID;
    cairo_surface_flush(surface);
    const uint8_t* row = cairo_image_surface_get_data(surface) + static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(surface);
    return colour_of(reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF);
}

} // namespace

bool plat_snapshot(HWND window, const char* png_path)
{
    cairo_surface_t* surface = nullptr;
    RECT area{};
    if (!plat_window_image(window, false, &surface, &area))
        return false;
    return write_png(surface, area, png_path);
}

bool plat_snapshot_dc(HDC handle, const char* png_path)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc)
        return false;
    canvas image(*dc);
    if (!image.drawable())
        return false;
    SIZE size = dc_device_size(*dc);
    RECT wanted{0, 0, size.cx, size.cy};
    image.read_area(wanted);
    RECT area{wanted.left + image.origin_x(), wanted.top + image.origin_y(), wanted.right + image.origin_x(), wanted.bottom + image.origin_y()};
    return write_png(image.surface(), area, png_path);
}

COLORREF plat_read_pixel(HDC handle, int x, int y)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc)
        return CLR_INVALID;
    canvas image(*dc);
    RECT box = image.surface_box();
    if (!image.drawable() || x < box.left || x >= box.right || y < box.top || y >= box.bottom)
        return CLR_INVALID;
    image.read_area(RECT{x, y, x + 1, y + 1});
    return colour_of(image.get(x, y));
}

COLORREF plat_read_window_pixel(HWND window, int x, int y)
{
    cairo_surface_t* surface = nullptr;
    RECT area{};
    if (!plat_window_image(window, true, &surface, &area) || x < 0 || y < 0 || x >= area.right - area.left || y >= area.bottom - area.top)
        return CLR_INVALID;
    return surface_pixel(surface, area.left + x, area.top + y);
}
