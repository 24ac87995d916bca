// PNG bytes read back into a cairo image, and the RGB of one of its pixels.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <string>

// The image the bytes decode to; its status tells whether they were a PNG. The caller destroys it.
inline cairo_surface_t* png_image(const std::string& png)
{
    struct reader {
        const std::string* data;
        size_t at = 0;
    } from{&png};
    auto read = [](void* closure, unsigned char* out, unsigned int length) {
        auto* r = static_cast<reader*>(closure);
        if (r->at + length > r->data->size())
            return CAIRO_STATUS_READ_ERROR;
        std::memcpy(out, r->data->data() + r->at, length);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
    };
    return cairo_image_surface_create_from_png_stream(read, &from);
}

inline uint32_t png_pixel(cairo_surface_t* image, int x, int y)
{
    uint32_t word;
    std::memcpy(&word, cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image) + 4 * x, 4);
    return word & 0xFFFFFF;
}
