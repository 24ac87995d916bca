// Printing tests' helpers: a scratch folder for the documents, and reading a PDF back with
// poppler's tools (page count and size, text, a page rendered to pixels).
#pragma once

#include "tests/support/scratch_folder.h"

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

inline std::string command_output(const std::string& command)
{
    std::string out;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, count);
    pclose(pipe);
    return out;
}

inline bool poppler_available()
{
    return std::system("pdfinfo -v >/dev/null 2>&1") == 0;
}

// The line of `pdfinfo` output that starts with `key` ("Pages:", "Page size:"), spaces folded.
inline std::string pdf_info(const std::string& pdf, const std::string& key)
{
    std::string info = command_output("pdfinfo '" + pdf + "'");
    size_t at = info.find(key);
    if (at == std::string::npos)
        return "";
    std::string line = info.substr(at, info.find('\n', at) - at);
    std::string folded;
    for (char c : line)
        if (!(c == ' ' && !folded.empty() && folded.back() == ' '))
            folded += c;
    return folded;
}

// Page `page` rendered at `dpi` as an RGB24 image (the caller destroys it), or null.
inline cairo_surface_t* render_pdf_page(const std::string& pdf, int page, int dpi, const std::string& folder)
{
    std::string base = folder + "/page";
    std::string command = "pdftoppm -png -singlefile -f " + std::to_string(page) + " -l " + std::to_string(page) + " -r "
                        + std::to_string(dpi) + " '" + pdf + "' '" + base + "'";
    if (std::system(command.c_str()) != 0)
        return nullptr;
    cairo_surface_t* image = cairo_image_surface_create_from_png((base + ".png").c_str());
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return nullptr;
    }
    return image;
}

// 0x00RRGGBB of a rendered pixel.
inline unsigned rendered_pixel(cairo_surface_t* image, int x, int y)
{
    cairo_surface_flush(image);
    const unsigned char* row = cairo_image_surface_get_data(image) + static_cast<size_t>(y) * cairo_image_surface_get_stride(image);
    return reinterpret_cast<const unsigned*>(row)[x] & 0xFFFFFF;
}
