// Device-independent bitmaps as bytes: reading a DIB's rows of 1, 4, 8, 16, 24 or 32 bits (with
// their colour table or bit-field masks, bottom-up or top-down), writing image words as a DIB,
// and .bmp/.dib files for LoadImage(LR_LOADFROMFILE), the clipboard and the test kit.
#include "platform/internal/gdi_internal.h"
#include "platform/paths.h"
#include "platform/resources.h"
#include "platform/system.h"
#include "platform/testing_print.h"

#include <cstdio>
#include <cstring>
#include <strings.h>
#include <unordered_map>

static_assert(sizeof(BITMAPFILEHEADER) == 14, "a .bmp file starts with the 14-byte file header");

namespace {

bool size_acceptable(long long width, long long height)
{
    return width > 0 && height > 0 && width <= 32767 && height <= 32767 && width * height <= (1LL << 28);
}

// The bits of a value under a mask, widened to 8 bits by repeating their high bits (5 bits
// abcde become abcdeabc), as the original widens 16-bit colours.
uint32_t masked_channel(uint32_t value, DWORD mask)
{
    if (!mask)
        return 0;
    int shift = 0, bits = 0;
    while (!(mask & (1u << shift)))
        ++shift;
    while (shift + bits < 32 && (mask & (1u << (shift + bits))))
        ++bits;
    uint32_t v = (value & mask) >> shift;
    if (bits >= 8)
        return v >> (bits - 8);
    uint32_t wide = 0;
    for (int filled = 0; filled < 8; filled += bits)
        wide = (wide << bits) | v;
    int total = ((8 + bits - 1) / bits) * bits;
    return (wide >> (total - 8)) & 0xFF;
}

unsigned index_at(const uint8_t* row, int bits_pixel, int x)
{
    switch (bits_pixel) {
    case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 4: return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF;
    default: return row[x];
    }
}

uint32_t word_of(const RGBQUAD& c)
{
    return (uint32_t(c.rgbRed) << 16) | (uint32_t(c.rgbGreen) << 8) | c.rgbBlue;
}

// Where a DIB's colour table starts, past the header and any bit-field masks.
size_t colour_table_offset(const BITMAPINFOHEADER& header)
{
    size_t offset = header.biSize;
    if (header.biSize == sizeof(BITMAPINFOHEADER) && header.biCompression == BI_BITFIELDS)
        offset += 3 * sizeof(DWORD);
    return offset;
}

size_t colour_count(const BITMAPINFOHEADER& header)
{
    if (header.biBitCount <= 8) {
        size_t most = size_t(1) << header.biBitCount;
        return header.biClrUsed && header.biClrUsed < most ? header.biClrUsed : most;
    }
    return header.biClrUsed <= 256 ? header.biClrUsed : 0;
}

bool header_acceptable(const BITMAPINFOHEADER& header)
{
    int bits = header.biBitCount;
    bool depth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    bool compression = header.biCompression == BI_RGB || (header.biCompression == BI_BITFIELDS && (bits == 16 || bits == 32));
    long long height = header.biHeight < 0 ? -static_cast<long long>(header.biHeight) : header.biHeight;
    return header.biSize >= sizeof(BITMAPINFOHEADER) && header.biSize <= 1024 && header.biPlanes == 1 && depth && compression
        && size_acceptable(header.biWidth, height);
}

// Reads the header, masks and colour table at `info`; `bits` is filled by the caller.
void read_table(const uint8_t* info, dib_view* view)
{
    const BITMAPINFOHEADER& header = *reinterpret_cast<const BITMAPINFOHEADER*>(info);
    view->header = header;
    view->width = header.biWidth;
    view->top_down = header.biHeight < 0;
    view->height = view->top_down ? -header.biHeight : header.biHeight;
    view->stride = dib_stride(view->width, header.biBitCount);
    if (header.biCompression == BI_BITFIELDS) {
        std::memcpy(view->masks, info + sizeof(BITMAPINFOHEADER), sizeof view->masks);
    } else if (header.biBitCount == 32) {
        view->masks[0] = 0xFF0000;
        view->masks[1] = 0x00FF00;
        view->masks[2] = 0x0000FF;
    }
    const RGBQUAD* table = reinterpret_cast<const RGBQUAD*>(info + colour_table_offset(header));
    view->colours.assign(table, table + (header.biBitCount <= 8 ? colour_count(header) : 0));
}

size_t table_bytes(const BITMAPINFOHEADER& header)
{
    return colour_table_offset(header) + colour_count(header) * sizeof(RGBQUAD);
}

} // namespace

int dib_stride(int width, int bits_pixel)
{
    return ((width * bits_pixel + 31) / 32) * 4;
}

uint32_t dib_view::pixel(int x, int y) const
{
    const uint8_t* row = bits + static_cast<ptrdiff_t>(top_down ? y : height - 1 - y) * stride;
    switch (header.biBitCount) {
    case 16: {
        uint32_t v = row[2 * x] | (uint32_t(row[2 * x + 1]) << 8);
        return (masked_channel(v, masks[0]) << 16) | (masked_channel(v, masks[1]) << 8) | masked_channel(v, masks[2]);
    }
    case 24: return (uint32_t(row[3 * x + 2]) << 16) | (uint32_t(row[3 * x + 1]) << 8) | row[3 * x];
    case 32: {
        uint32_t v;
        std::memcpy(&v, row + 4 * x, 4);
        return (masked_channel(v, masks[0]) << 16) | (masked_channel(v, masks[1]) << 8) | masked_channel(v, masks[2]);
    }
    }
    unsigned index = index_at(row, header.biBitCount, x);
    return index < colours.size() ? word_of(colours[index]) : 0;
}

bool dib_read(const BITMAPINFO* info, const void* bits, size_t bits_size, dib_view* view)
{
    if (!info || !bits || !header_acceptable(info->bmiHeader))
        return false;
    dib_view read;
    read_table(reinterpret_cast<const uint8_t*>(info), &read);
    if (bits_size && bits_size < static_cast<size_t>(read.stride) * read.height)
        return false;
    read.bits = static_cast<const uint8_t*>(bits);
    *view = std::move(read);
    return true;
}

bool dib_read_packed(const uint8_t* data, size_t size, dib_view* view)
{
    if (!data || size < sizeof(BITMAPINFOHEADER))
        return false;
    BITMAPINFOHEADER header;
    std::memcpy(&header, data, sizeof header);
    if (!header_acceptable(header) || header.biSize > size)
        return false;
    size_t offset = table_bytes(header);
    if (offset > size)
        return false;
    // The header is copied so that a view never reads past a short buffer.
    std::vector<uint8_t> front(data, data + offset);
    dib_view read;
    read_table(front.data(), &read);
    if (size - offset < static_cast<size_t>(read.stride) * read.height)
        return false;
    read.bits = data + offset;
    *view = std::move(read);
    return true;
}

std::vector<RGBQUAD> dib_default_colours(int bits_pixel)
{
    std::vector<RGBQUAD> colours;
    auto add = [&](int r, int g, int b) { colours.push_back(RGBQUAD{BYTE(b), BYTE(g), BYTE(r), 0}); };
    if (bits_pixel == 1) {
        add(0, 0, 0);
        add(255, 255, 255);
    } else if (bits_pixel == 4) {
        static const int vga[16][3] = {{0, 0, 0}, {128, 0, 0}, {0, 128, 0}, {128, 128, 0}, {0, 0, 128}, {128, 0, 128},
                                       {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},
                                       {255, 255, 0}, {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
        for (const auto& c : vga)
            add(c[0], c[1], c[2]);
    } else if (bits_pixel == 8) {
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    add(r * 51, g * 51, b * 51);
        for (int i = 0; i < 40; ++i) {
            int level = (i + 1) * 255 / 41;
            add(level, level, level);
        }
    }
    return colours;
}

std::vector<uint8_t> dib_encode(const uint32_t* pixels, int width, int height, int bits_pixel,
                                const std::vector<RGBQUAD>& colours, bool top_down)
{
    int stride = dib_stride(width, bits_pixel);
    std::vector<uint8_t> out(static_cast<size_t>(stride) * height, 0);
    std::unordered_map<uint32_t, unsigned> nearest;
    auto index_of = [&](uint32_t pixel) {
        auto found = nearest.find(pixel);
        if (found != nearest.end())
            return found->second;
        int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
        unsigned best = 0;
        long best_distance = -1;
        for (unsigned i = 0; i < colours.size(); ++i) {
            long dr = colours[i].rgbRed - r, dg = colours[i].rgbGreen - g, db = colours[i].rgbBlue - b;
            long distance = dr * dr + dg * dg + db * db;
            if (best_distance < 0 || distance < best_distance) {
                best = i;
                best_distance = distance;
            }
        }
        return nearest[pixel] = best;
    };
    for (int y = 0; y < height; ++y) {
        uint8_t* row = out.data() + static_cast<size_t>(top_down ? y : height - 1 - y) * stride;
        const uint32_t* line = pixels + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            uint32_t p = line[x] & 0xFFFFFF;
            switch (bits_pixel) {
            case 1: if (index_of(p)) row[x >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7)); break;
            case 4: row[x >> 1] |= static_cast<uint8_t>(index_of(p) << ((x & 1) ? 0 : 4)); break;
            case 8: row[x] = static_cast<uint8_t>(index_of(p)); break;
            case 16: {
                unsigned v = (((p >> 19) & 31) << 10) | (((p >> 11) & 31) << 5) | ((p >> 3) & 31);
                row[2 * x] = static_cast<uint8_t>(v);
                row[2 * x + 1] = static_cast<uint8_t>(v >> 8);
                break;
            }
            case 24:
                row[3 * x] = static_cast<uint8_t>(p);
                row[3 * x + 1] = static_cast<uint8_t>(p >> 8);
                row[3 * x + 2] = static_cast<uint8_t>(p >> 16);
                break;
            default: std::memcpy(row + 4 * x, &p, 4);
            }
        }
    }
    return out;
}

std::vector<uint32_t> bitmap_pixels(gdi_bitmap& bitmap)
{
    bitmap_take_program_writes(bitmap, RECT{0, 0, bitmap.width, bitmap.height});
    cairo_surface_flush(bitmap.surface);
    std::vector<uint32_t> pixels(static_cast<size_t>(bitmap.width) * bitmap.height);
    const uint8_t* data = cairo_image_surface_get_data(bitmap.surface);
    int stride = cairo_image_surface_get_stride(bitmap.surface);
    for (int y = 0; y < bitmap.height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < bitmap.width; ++x)
            pixels[static_cast<size_t>(y) * bitmap.width + x] = row[x] & 0xFFFFFF;
    }
    return pixels;
}

std::vector<uint8_t> bitmap_packed_dib(gdi_bitmap& bitmap)
{
    int bits_pixel = bitmap.dib ? bitmap.bits_pixel : (bitmap.bits_pixel == 1 ? 1 : 24);
    std::vector<RGBQUAD> colours = bitmap.dib ? bitmap.colours : dib_default_colours(bits_pixel);
    std::vector<uint32_t> pixels = bitmap_pixels(bitmap);
    std::vector<uint8_t> rows = dib_encode(pixels.data(), bitmap.width, bitmap.height, bits_pixel, colours, false);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = bitmap.width;
    header.biHeight = bitmap.height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bits_pixel);
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(rows.size());
    header.biXPelsPerMeter = header.biYPelsPerMeter = 3780;  // 96 per inch
    header.biClrUsed = bits_pixel <= 8 ? static_cast<DWORD>(colours.size()) : 0;
    std::vector<uint8_t> packed(sizeof header + colours.size() * sizeof(RGBQUAD) + rows.size());
    std::memcpy(packed.data(), &header, sizeof header);
    if (!colours.empty())
        std::memcpy(packed.data() + sizeof header, colours.data(), colours.size() * sizeof(RGBQUAD));
    std::memcpy(packed.data() + sizeof header + colours.size() * sizeof(RGBQUAD), rows.data(), rows.size());
    return packed;
}

HBITMAP dib_create_section(const dib_view& view)
{
    // Bit-field DIBs become 32-bit ones; the others keep their depth, colour table and rows.
    bool same_layout = view.header.biCompression == BI_RGB;
    std::vector<uint8_t> info_bytes(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD), 0);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = view.width;
    header.biHeight = view.top_down ? -view.height : view.height;
    header.biPlanes = 1;
    header.biBitCount = same_layout ? view.header.biBitCount : 32;
    header.biCompression = BI_RGB;
    header.biClrUsed = static_cast<DWORD>(view.colours.size());
    std::memcpy(info_bytes.data(), &header, sizeof header);
    if (!view.colours.empty())
        std::memcpy(info_bytes.data() + sizeof header, view.colours.data(), view.colours.size() * sizeof(RGBQUAD));
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(info_bytes.data()), DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits)
        return bitmap;
    if (same_layout) {
        std::memcpy(bits, view.bits, static_cast<size_t>(view.stride) * view.height);
    } else {
        uint8_t* out = static_cast<uint8_t*>(bits);
        int stride = dib_stride(view.width, 32);
        for (int y = 0; y < view.height; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(out + static_cast<size_t>(view.top_down ? y : view.height - 1 - y) * stride);
            for (int x = 0; x < view.width; ++x)
                row[x] = view.pixel(x, y);
        }
    }
    return bitmap;
}

// ---------------------------------------------------------------------------------------------
// Files.
namespace {

bool read_whole_file(const char* path, std::vector<uint8_t>* data)
{
    FILE* file = plat_fopen(path, "rb");
    if (!file)
        return false;
    uint8_t buffer[65536];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        data->insert(data->end(), buffer, buffer + count);
    bool good = !std::ferror(file);
    std::fclose(file);
    return good;
}

// A .bmp file's packed DIB, its bits where the file header says; or a packed DIB as it stands.
bool view_of_file(const std::vector<uint8_t>& data, dib_view* view)
{
    if (data.size() >= sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) && data[0] == 'B' && data[1] == 'M') {
        BITMAPFILEHEADER file_header;
        std::memcpy(&file_header, data.data(), sizeof file_header);
        const uint8_t* packed = data.data() + sizeof file_header;
        size_t size = data.size() - sizeof file_header;
        if (!dib_read_packed(packed, size, view)) {
            // Bits placed further on than right after the colour table.
            if (file_header.bfOffBits >= data.size())
                return false;
            BITMAPINFOHEADER header;
            std::memcpy(&header, packed, sizeof header);
            size_t front = table_bytes(header);
            if (!header_acceptable(header) || front > size)
                return false;
            return dib_read(reinterpret_cast<const BITMAPINFO*>(packed), data.data() + file_header.bfOffBits,
                            data.size() - file_header.bfOffBits, view);
        }
        if (file_header.bfOffBits > sizeof file_header && file_header.bfOffBits < data.size()) {
            size_t rows = static_cast<size_t>(view->stride) * view->height;
            if (data.size() - file_header.bfOffBits >= rows)
                view->bits = data.data() + file_header.bfOffBits;
        }
        return true;
    }
    return dib_read_packed(data.data(), data.size(), view);
}

// Nearest-pixel resampling for a size asked of LoadImage.
std::vector<uint32_t> resampled(const dib_view& view, int width, int height)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y) * width + x] = view.pixel(x * view.width / width, y * view.height / height);
    return pixels;
}

HBITMAP top_down_32(const std::vector<uint32_t>& pixels, int width, int height, bool section)
{
    if (!section)
        return CreateBitmap(width, height, 1, 32, pixels.data());
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits)
        std::memcpy(bits, pixels.data(), pixels.size() * 4);
    return bitmap;
}

} // namespace

HBITMAP dib_load_file(LPCSTR path, int width, int height, UINT flags)
{
    std::vector<uint8_t> data;
    if (!read_whole_file(path, &data)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    dib_view view;
    if (!view_of_file(data, &view)) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    // The colour of the first stored pixel shows the window colour instead (palette DIBs only).
    if ((flags & LR_LOADTRANSPARENT) && view.header.biBitCount <= 8) {
        unsigned index = index_at(view.bits, view.header.biBitCount, 0);
        if (index < view.colours.size()) {
            COLORREF window = GetSysColor(COLOR_WINDOW);
            view.colours[index] = RGBQUAD{GetBValue(window), GetGValue(window), GetRValue(window), 0};
        }
    }
    bool section = (flags & LR_CREATEDIBSECTION) != 0;
    width = width > 0 ? width : view.width;
    height = height > 0 ? height : view.height;
    if (width == view.width && height == view.height && section)
        return dib_create_section(view);
    return top_down_32(resampled(view, width, height), width, height, section);
}

bool plat_write_bitmap_file(HBITMAP handle, const char* path)
{
    gdi_bitmap* bitmap = gdi_find_as<gdi_bitmap>(handle, OBJ_BITMAP);
    if (!bitmap || !path)
        return false;
    std::vector<uint8_t> packed = bitmap_packed_dib(*bitmap);
    size_t length = std::strlen(path);
    bool bmp = length >= 4 && strcasecmp(path + length - 4, ".bmp") == 0;
    FILE* file = plat_fopen(path, "wb");
    if (!file)
        return false;
    bool good = true;
    if (bmp) {
        BITMAPFILEHEADER header{};
        header.bfType = 0x4D42;  // "BM"
        header.bfSize = static_cast<DWORD>(sizeof header + packed.size());
        const BITMAPINFOHEADER* info = reinterpret_cast<const BITMAPINFOHEADER*>(packed.data());
        header.bfOffBits = static_cast<DWORD>(sizeof header + table_bytes(*info));
        good = std::fwrite(&header, sizeof header, 1, file) == 1;
    }
    good = good && std::fwrite(packed.data(), 1, packed.size(), file) == packed.size();
    return std::fclose(file) == 0 && good;
}
