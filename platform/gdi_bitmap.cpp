// Bitmaps: device-dependent bitmaps, DIB sections, and keeping a DIB's bits in step with the
// 32-bit image every bitmap is drawn into.
#include "platform/internal/gdi_internal.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

int dib_stride_of(int width, int bits_pixel)
{
    return ((width * bits_pixel + 31) / 32) * 4;
}

uint8_t* dib_row(uint8_t* base, const gdi_bitmap& bitmap, int y)
{
    int stored = bitmap.top_down ? y : bitmap.height - 1 - y;
    return base + static_cast<ptrdiff_t>(stored) * bitmap.dib_stride;
}

uint32_t* image_row(const gdi_bitmap& bitmap, int y)
{
    uint8_t* data = cairo_image_surface_get_data(bitmap.surface);
    return reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(bitmap.surface));
}

uint32_t palette_pixel(const gdi_bitmap& bitmap, unsigned index)
{
    if (index >= bitmap.colours.size())
        return 0;
    const RGBQUAD& c = bitmap.colours[index];
    return (uint32_t(c.rgbRed) << 16) | (uint32_t(c.rgbGreen) << 8) | c.rgbBlue;
}

unsigned stored_index(const uint8_t* row, int bits_pixel, int x)
{
    switch (bits_pixel) {
    case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 4: return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF;
    default: return row[x];
    }
}

void store_index(uint8_t* row, int bits_pixel, int x, unsigned index)
{
    switch (bits_pixel) {
    case 1: {
        uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
        row[x >> 3] = static_cast<uint8_t>(index ? row[x >> 3] | bit : row[x >> 3] & ~bit);
        break;
    }
    case 4: {
        int shift = (x & 1) ? 0 : 4;
        row[x >> 1] = static_cast<uint8_t>((row[x >> 1] & ~(0xF << shift)) | ((index & 0xF) << shift));
        break;
    }
    default: row[x] = static_cast<uint8_t>(index);
    }
}

uint32_t expand5(unsigned v)
{
    return (v << 3) | (v >> 2);
}

// The image word of pixel x of a stored DIB row.
uint32_t read_stored(const gdi_bitmap& bitmap, const uint8_t* row, int x)
{
    switch (bitmap.bits_pixel) {
    case 16: {
        unsigned v = row[2 * x] | (unsigned(row[2 * x + 1]) << 8);  // x1r5g5b5
        return (expand5((v >> 10) & 31) << 16) | (expand5((v >> 5) & 31) << 8) | expand5(v & 31);
    }
    case 24: return (uint32_t(row[3 * x + 2]) << 16) | (uint32_t(row[3 * x + 1]) << 8) | row[3 * x];
    default: return palette_pixel(bitmap, stored_index(row, bitmap.bits_pixel, x));
    }
}

unsigned nearest_palette_index(gdi_bitmap& bitmap, uint32_t pixel)
{
    auto found = bitmap.nearest_index.find(pixel);
    if (found != bitmap.nearest_index.end())
        return found->second;
    int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    unsigned best = 0;
    long best_distance = -1;
    for (unsigned i = 0; i < bitmap.colours.size(); ++i) {
        const RGBQUAD& c = bitmap.colours[i];
        long dr = c.rgbRed - r, dg = c.rgbGreen - g, db = c.rgbBlue - b;
        long distance = dr * dr + dg * dg + db * db;
        if (best_distance < 0 || distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    bitmap.nearest_index[pixel] = static_cast<uint8_t>(best);
    return best;
}

// Writes an image word into pixel x of a stored DIB row. A palette pixel keeps its entry when
// that entry already has the colour, so that equal entries stay as the program set them.
void write_stored(gdi_bitmap& bitmap, uint8_t* row, int x, uint32_t pixel)
{
    pixel &= 0xFFFFFF;
    switch (bitmap.bits_pixel) {
    case 16: {
        unsigned v = (((pixel >> 19) & 31) << 10) | (((pixel >> 11) & 31) << 5) | ((pixel >> 3) & 31);
        row[2 * x] = static_cast<uint8_t>(v);
        row[2 * x + 1] = static_cast<uint8_t>(v >> 8);
        break;
    }
    case 24:
        row[3 * x] = static_cast<uint8_t>(pixel);
        row[3 * x + 1] = static_cast<uint8_t>(pixel >> 8);
        row[3 * x + 2] = static_cast<uint8_t>(pixel >> 16);
        break;
    default:
        if (palette_pixel(bitmap, stored_index(row, bitmap.bits_pixel, x)) != pixel)
            store_index(row, bitmap.bits_pixel, x, nearest_palette_index(bitmap, pixel));
    }
}

// Byte range of columns [x0, x1) in a stored row.
void byte_range(const gdi_bitmap& bitmap, int x0, int x1, size_t* first, size_t* count)
{
    size_t begin = static_cast<size_t>(x0) * bitmap.bits_pixel / 8;
    size_t end = (static_cast<size_t>(x1) * bitmap.bits_pixel + 7) / 8;
    *first = begin;
    *count = end - begin;
}

} // namespace

gdi_bitmap::~gdi_bitmap()
{
    if (surface)
        cairo_surface_destroy(surface);
}

void bitmap_take_program_writes(gdi_bitmap& bitmap, const RECT& area)
{
    if (!bitmap.separate_bits || area.right <= area.left || area.bottom <= area.top)
        return;
    for (int y = area.top; y < area.bottom; ++y) {
        uint8_t* bits_row = dib_row(bitmap.bits, bitmap, y);
        uint8_t* shadow_row = dib_row(bitmap.shadow.data(), bitmap, y);
        size_t first, count;
        byte_range(bitmap, area.left, area.right, &first, &count);
        if (std::memcmp(bits_row + first, shadow_row + first, count) == 0)
            continue;
        uint32_t* image = image_row(bitmap, y);
        for (int x = area.left; x < area.right; ++x) {
            uint32_t now = read_stored(bitmap, bits_row, x);
            if (now != read_stored(bitmap, shadow_row, x))
                image[x] = now;
        }
        std::memcpy(shadow_row + first, bits_row + first, count);
    }
}

void bitmap_publish_rows(gdi_bitmap& bitmap, int y0, const std::vector<int>& first, const std::vector<int>& last)
{
    if (!bitmap.separate_bits)
        return;
    for (size_t i = 0; i < first.size(); ++i) {
        if (first[i] > last[i])
            continue;
        int y = y0 + static_cast<int>(i);
        uint8_t* bits_row = dib_row(bitmap.bits, bitmap, y);
        uint8_t* shadow_row = dib_row(bitmap.shadow.data(), bitmap, y);
        const uint32_t* image = image_row(bitmap, y);
        for (int x = first[i]; x <= last[i]; ++x)
            write_stored(bitmap, bits_row, x, image[x]);
        size_t begin, count;
        byte_range(bitmap, first[i], last[i] + 1, &begin, &count);
        std::memcpy(shadow_row + begin, bits_row + begin, count);
    }
}

std::unique_ptr<gdi_bitmap> bitmap_create(int width, int height, int bits_pixel)
{
    auto bitmap = std::make_unique<gdi_bitmap>();
    bitmap->width = width;
    bitmap->height = height;
    bitmap->bits_pixel = bits_pixel;
    bitmap->surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(bitmap->surface) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    return bitmap;
}

// ---------------------------------------------------------------------------------------------
// Device-dependent bitmaps.
namespace {

HBITMAP insert_bitmap(std::unique_ptr<gdi_bitmap> bitmap)
{
    if (!bitmap) {
        gdi_set_last_error(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return static_cast<HBITMAP>(gdi_insert(std::move(bitmap)));
}

// Bitmaps as large as the program's pictures fit; this keeps a wild size from exhausting memory.
bool size_acceptable(long long width, long long height)
{
    return width > 0 && height > 0 && width <= 32767 && height <= 32767 && width * height <= (1LL << 28);
}

void load_monochrome_bits(gdi_bitmap& bitmap, const uint8_t* bits)
{
    int stride = ((bitmap.width + 15) / 16) * 2;
    for (int y = 0; y < bitmap.height; ++y) {
        uint32_t* image = image_row(bitmap, y);
        for (int x = 0; x < bitmap.width; ++x)
            image[x] = (bits[y * stride + (x >> 3)] & (0x80 >> (x & 7))) ? 0xFFFFFF : 0;
    }
}

void load_colour_bits(gdi_bitmap& bitmap, const uint8_t* bits)
{
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(image_row(bitmap, y), bits + static_cast<size_t>(y) * bitmap.width * 4, static_cast<size_t>(bitmap.width) * 4);
}

} // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits_pixel, const void* bits)
{
    if (planes != 1 || (bits_pixel != 1 && bits_pixel != 32) || !size_acceptable(width, height)) {
        gdi_set_last_error(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::unique_ptr<gdi_bitmap> bitmap = bitmap_create(width, height, static_cast<int>(bits_pixel));
    if (bitmap && bits) {
        cairo_surface_flush(bitmap->surface);
        if (bits_pixel == 1)
            load_monochrome_bits(*bitmap, static_cast<const uint8_t*>(bits));
        else
            load_colour_bits(*bitmap, static_cast<const uint8_t*>(bits));
        cairo_surface_mark_dirty(bitmap->surface);
    }
    return insert_bitmap(std::move(bitmap));
}

HBITMAP CreateCompatibleBitmap(HDC dc_handle, int width, int height)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc)
        return nullptr;
    if (width == 0 || height == 0)
        return stock_bitmap();
    if (!size_acceptable(width, height)) {
        gdi_set_last_error(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // As on the original: compatible with a fresh memory DC means monochrome.
    gdi_bitmap* current = dc_bitmap(*dc);
    int bits_pixel = current && current->bits_pixel == 1 ? 1 : 32;
    return insert_bitmap(bitmap_create(width, height, bits_pixel));
}

BOOL GetBitmapDimensionEx(HBITMAP handle, LPSIZE size)
{
    gdi_bitmap* bitmap = gdi_find_as<gdi_bitmap>(handle, OBJ_BITMAP);
    if (!bitmap || !size)
        return FALSE;
    *size = bitmap->dimension;
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// DIB sections.
namespace {

bool dib_header_acceptable(const BITMAPINFOHEADER& header)
{
    int bits = header.biBitCount;
    bool depth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    long long height = header.biHeight < 0 ? -static_cast<long long>(header.biHeight) : header.biHeight;
    return header.biSize >= sizeof(BITMAPINFOHEADER) && header.biPlanes == 1 && depth
        && header.biCompression == BI_RGB && size_acceptable(header.biWidth, height);
}

void copy_colour_table(gdi_bitmap& bitmap, const BITMAPINFO& info)
{
    if (bitmap.bits_pixel > 8)
        return;  // a 16/24/32-bit DIB's colour table only hints at a palette
    size_t count = info.bmiHeader.biClrUsed ? info.bmiHeader.biClrUsed : (1u << bitmap.bits_pixel);
    if (count > (1u << bitmap.bits_pixel))
        count = 1u << bitmap.bits_pixel;
    const RGBQUAD* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const uint8_t*>(&info) + info.bmiHeader.biSize);
    bitmap.colours.assign(table, table + count);
}

// A 32-bit DIB's bits are the image; other depths get their own buffer and a shadow of it.
bool allocate_dib(gdi_bitmap& bitmap)
{
    size_t bytes = static_cast<size_t>(bitmap.dib_stride) * static_cast<size_t>(bitmap.height);
    bitmap.bits_store.assign(bytes, 0);
    bitmap.bits = bitmap.bits_store.data();
    if (bitmap.bits_pixel == 32) {
        uint8_t* first_row = bitmap.top_down ? bitmap.bits : bitmap.bits + bytes - bitmap.dib_stride;
        int stride = bitmap.top_down ? bitmap.dib_stride : -bitmap.dib_stride;
        bitmap.surface = cairo_image_surface_create_for_data(first_row, CAIRO_FORMAT_RGB24, bitmap.width, bitmap.height, stride);
    } else {
        bitmap.separate_bits = true;
        bitmap.shadow.assign(bytes, 0);
        bitmap.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, bitmap.width, bitmap.height);
    }
    if (cairo_surface_status(bitmap.surface) != CAIRO_STATUS_SUCCESS)
        return false;
    if (bitmap.separate_bits) {
        // Zeroed bits are entry 0 (or black): start the image the same.
        RECT all{0, 0, bitmap.width, bitmap.height};
        cairo_surface_flush(bitmap.surface);
        uint32_t first = read_stored(bitmap, bitmap.bits, 0);
        for (int y = all.top; y < all.bottom; ++y)
            for (int x = 0; x < bitmap.width; ++x)
                image_row(bitmap, y)[x] = first;
        cairo_surface_mark_dirty(bitmap.surface);
    }
    return true;
}

} // namespace

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD)
{
    if (bits)
        *bits = nullptr;
    // File-mapping sections and palette-index colour tables are not used by the program.
    if (!info || !dib_header_acceptable(info->bmiHeader) || usage != DIB_RGB_COLORS || section) {
        gdi_set_last_error(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto bitmap = std::make_unique<gdi_bitmap>();
    bitmap->dib = true;
    bitmap->header = info->bmiHeader;
    bitmap->header.biSize = sizeof(BITMAPINFOHEADER);
    bitmap->width = info->bmiHeader.biWidth;
    bitmap->top_down = info->bmiHeader.biHeight < 0;
    bitmap->height = bitmap->top_down ? -info->bmiHeader.biHeight : info->bmiHeader.biHeight;
    bitmap->bits_pixel = info->bmiHeader.biBitCount;
    bitmap->dib_stride = dib_stride_of(bitmap->width, bitmap->bits_pixel);
    copy_colour_table(*bitmap, *info);
    try {
        if (!allocate_dib(*bitmap)) {
            gdi_set_last_error(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
    } catch (const std::bad_alloc&) {
        gdi_set_last_error(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    void* program_bits = bitmap->bits;
    HBITMAP handle = insert_bitmap(std::move(bitmap));
    if (handle && bits)
        *bits = program_bits;
    return handle;
}

// Nothing is batched: every call has written its pixels (and a DIB's bits) when it returns.
BOOL GdiFlush()
{
    return TRUE;
}

DWORD GdiSetBatchLimit(DWORD limit)
{
    static DWORD current = 20;
    DWORD previous = current;
    current = limit ? limit : 20;
    return previous;
}

// ---------------------------------------------------------------------------------------------
// GetDIBits and SetDIBits: scan lines of a bitmap exchanged as a DIB. Scan lines are counted in
// the DIB's storage order (from the bottom for a bottom-up DIB).
namespace {

bool exchange_depth(int bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// The colour table GetDIBits reports: a DIB section's own at its depth, else the default one.
std::vector<RGBQUAD> table_for(const gdi_bitmap& bitmap, int bits_pixel)
{
    if (bitmap.dib && bitmap.bits_pixel == bits_pixel && !bitmap.colours.empty())
        return bitmap.colours;
    if (bitmap.bits_pixel == 1 && bits_pixel == 1)
        return dib_default_colours(1);
    return dib_default_colours(bits_pixel);
}

// The image row of scan line `scan` of a DIB of `height` rows.
int image_row_of_scan(int scan, int height, bool top_down)
{
    return top_down ? scan : height - 1 - scan;
}

} // namespace

int GetDIBits(HDC dc_handle, HBITMAP handle, UINT start_scan, UINT lines, void* bits, BITMAPINFO* info, UINT usage)
{
    gdi_bitmap* bitmap = gdi_find_as<gdi_bitmap>(handle, OBJ_BITMAP);
    if (!dc_find(dc_handle) || !bitmap || !info || usage != DIB_RGB_COLORS || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) {
        gdi_set_last_error(ERROR_INVALID_PARAMETER);
        return 0;
    }
    BITMAPINFOHEADER& header = info->bmiHeader;
    if (header.biBitCount == 0) {
        // Only the format is asked for: the bitmap's own.
        header.biWidth = bitmap->width;
        header.biHeight = bitmap->dib && bitmap->top_down ? -bitmap->height : bitmap->height;
        header.biPlanes = 1;
        header.biBitCount = static_cast<WORD>(bitmap->bits_pixel);
        header.biCompression = BI_RGB;
        header.biSizeImage = static_cast<DWORD>(dib_stride(bitmap->width, bitmap->bits_pixel) * bitmap->height);
        header.biClrUsed = 0;
        header.biClrImportant = 0;
        return 1;
    }
    if (!exchange_depth(header.biBitCount) || header.biCompression != BI_RGB) {
        gdi_set_last_error(ERROR_INVALID_PARAMETER);
        return 0;
    }
    int depth = header.biBitCount;
    bool top_down = header.biHeight < 0;
    header.biWidth = bitmap->width;
    header.biHeight = top_down ? -bitmap->height : bitmap->height;
    header.biPlanes = 1;
    header.biSizeImage = static_cast<DWORD>(dib_stride(bitmap->width, depth) * bitmap->height);
    std::vector<RGBQUAD> colours = table_for(*bitmap, depth);
    if (depth <= 8) {
        header.biClrUsed = 0;
        std::memcpy(info->bmiColors, colours.data(), colours.size() * sizeof(RGBQUAD));
    }
    if (!bits)
        return bitmap->height;
    if (start_scan >= static_cast<UINT>(bitmap->height))
        return 0;
    UINT count = std::min<UINT>(lines, static_cast<UINT>(bitmap->height) - start_scan);
    std::vector<uint32_t> pixels = bitmap_pixels(*bitmap);
    // Encoded top-down, so scan lines are rows of the image in storage order.
    std::vector<uint8_t> rows = dib_encode(pixels.data(), bitmap->width, bitmap->height, depth, colours, top_down);
    size_t stride = static_cast<size_t>(dib_stride(bitmap->width, depth));
    std::memcpy(bits, rows.data() + start_scan * stride, count * stride);
    return static_cast<int>(count);
}

int SetDIBits(HDC, HBITMAP handle, UINT start_scan, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage)
{
    gdi_bitmap* bitmap = gdi_find_as<gdi_bitmap>(handle, OBJ_BITMAP);
    dib_view view;
    if (!bitmap || usage != DIB_RGB_COLORS || !info || !bits || !dib_read(info, bits, 0, &view) || lines == 0) {
        gdi_set_last_error(ERROR_INVALID_PARAMETER);
        return 0;
    }
    int total = view.height;
    if (start_scan >= static_cast<UINT>(total))
        return 0;
    int count = static_cast<int>(std::min<UINT>(lines, static_cast<UINT>(total) - start_scan));
    view.height = count;  // `bits` holds the given scan lines only
    int width = std::min(view.width, bitmap->width);
    bitmap_take_program_writes(*bitmap, RECT{0, 0, bitmap->width, bitmap->height});
    cairo_surface_flush(bitmap->surface);
    int y_first = bitmap->height, y_last = -1;
    for (int i = 0; i < count; ++i) {
        int scan = static_cast<int>(start_scan) + i;
        // Scan lines of the DIB land on the bitmap's rows counted the same way from its bottom
        // (or top, for a top-down DIB).
        int image_y = image_row_of_scan(scan, total, view.top_down) - (total - bitmap->height) * (view.top_down ? 0 : 1);
        if (image_y < 0 || image_y >= bitmap->height)
            continue;
        int band_y = view.top_down ? i : count - 1 - i;
        uint32_t* row = image_row(*bitmap, image_y);
        for (int x = 0; x < width; ++x) {
            uint32_t pixel = view.pixel(x, band_y);
            if (bitmap->bits_pixel == 1)
                pixel = ((pixel >> 16 & 0xFF) * 30 + (pixel >> 8 & 0xFF) * 59 + (pixel & 0xFF) * 11) / 100 >= 128 ? 0xFFFFFF : 0;
            row[x] = pixel;
        }
        y_first = std::min(y_first, image_y);
        y_last = std::max(y_last, image_y);
    }
    cairo_surface_mark_dirty(bitmap->surface);
    if (y_last >= y_first && width > 0) {
        std::vector<int> first(static_cast<size_t>(y_last - y_first + 1), 0), last(first.size(), width - 1);
        bitmap_publish_rows(*bitmap, y_first, first, last);
    }
    return count;
}
