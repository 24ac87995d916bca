// A packed DIB (what CF_DIB holds) as the image types desktop programs ask the clipboard for.
#pragma once

#include <string>

// "image/png": the DIB's pixels encoded as PNG; empty when the DIB cannot be read.
std::string plat_dib_as_png(const std::string& packed_dib);
// "image/bmp": the DIB with a .bmp file header in front; empty when the DIB cannot be read.
std::string plat_dib_as_bmp_file(const std::string& packed_dib);
