// Bitmaps leave the clipboard for other programs as PNG (what image programs and browsers
// take) or as a .bmp file; both are made from the packed DIB alone.
#include "platform/x11_clipboard_images.h"

#include "platform/gdi.h"
#include "platform/internal/gdi_internal.h"

#include <cairo.h>

#include <cstring>

namespace {

bool read_dib(const std::string& packed, dib_view* view)
{
    return dib_read_packed(reinterpret_cast<const uint8_t*>(packed.data()), packed.size(), view) && view->width > 0 &&
           view->height > 0;
}

cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string plat_dib_as_png(const std::string& packed_dib)
{
    dib_view view;
    if (!read_dib(packed_dib, &view))
        return {};
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, view.width, view.height);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return {};
    }
    cairo_surface_flush(image);
    unsigned char* rows = cairo_image_surface_get_data(image);
    int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < view.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(rows + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < view.width; ++x)
            row[x] = view.pixel(x, y) & 0xFFFFFF;
    }
    cairo_surface_mark_dirty(image);
    std::string png;
    if (cairo_surface_write_to_png_stream(image, append_bytes, &png) != CAIRO_STATUS_SUCCESS)
        png.clear();
    cairo_surface_destroy(image);
    return png;
}

std::string plat_dib_as_bmp_file(const std::string& packed_dib)
{
    dib_view view;
    if (!read_dib(packed_dib, &view))
        return {};
    // The rows end the file: a DIB handed over larger than its pixels is cut after them.
    size_t bits_at = static_cast<size_t>(view.bits - reinterpret_cast<const uint8_t*>(packed_dib.data()));
    size_t dib_size = bits_at + static_cast<size_t>(view.stride) * view.height;
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfSize = static_cast<DWORD>(sizeof file + dib_size);
    file.bfOffBits = static_cast<DWORD>(sizeof file + bits_at);
    std::string out(reinterpret_cast<const char*>(&file), sizeof file);
    out.append(packed_dib, 0, dib_size);
    return out;
}
