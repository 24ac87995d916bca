// Image lists: equal-sized images side by side in one 32-bit strip, with a mask strip beside
// it (white where an image is transparent). Drawing masks the destination (SRCAND) and then
// ORs the image in (SRCPAINT), the image being black where it is transparent.
#include "platform/internal/common_controls_internal.h"
#include "platform/internal/resource_internal.h"

#include <cairo.h>

#include <cstring>
#include <set>

struct _IMAGELIST {
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
    int grow = 4;
    int count = 0;
    int capacity = 0;
    HBITMAP colour = nullptr;  // transparent pixels black when the list has a mask
    HBITMAP mask = nullptr;    // 0xFFFFFF transparent, 0 opaque
    uint32_t* colour_bits = nullptr;
    uint32_t* mask_bits = nullptr;
    COLORREF background = CLR_NONE;
};

namespace {

constexpr uint32_t transparent_word = 0xFFFFFF;

std::set<HIMAGELIST>& live_lists()
{
    static std::set<HIMAGELIST> lists;
    return lists;
}

HIMAGELIST checked(HIMAGELIST list)
{
    return live_lists().count(list) ? list : nullptr;
}

HBITMAP strip_bitmap(int width, int height, uint32_t** bits)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* raw = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &raw, nullptr, 0);
    *bits = static_cast<uint32_t*>(raw);
    return bitmap;
}

uint32_t& word_at(uint32_t* bits, const _IMAGELIST& list, int x, int y)
{
    return bits[static_cast<size_t>(y) * static_cast<size_t>(list.capacity * list.cx) + static_cast<size_t>(x)];
}

// Room for `needed` images: new strips, the old images copied row by row.
bool reserve(_IMAGELIST& list, int needed)
{
    if (needed <= list.capacity)
        return true;
    int capacity = list.capacity + (list.grow > 0 ? list.grow : 4);
    if (capacity < needed)
        capacity = needed;
    uint32_t* colour_bits = nullptr;
    uint32_t* mask_bits = nullptr;
    HBITMAP colour = strip_bitmap(capacity * list.cx, list.cy, &colour_bits);
    HBITMAP mask = strip_bitmap(capacity * list.cx, list.cy, &mask_bits);
    if (!colour || !mask) {
        DeleteObject(colour);
        DeleteObject(mask);
        return false;
    }
    size_t new_row = static_cast<size_t>(capacity) * static_cast<size_t>(list.cx);
    for (size_t i = 0; i < new_row * static_cast<size_t>(list.cy); ++i)
        mask_bits[i] = transparent_word;
    if (list.colour) {
        size_t old_row = static_cast<size_t>(list.capacity) * static_cast<size_t>(list.cx);
        for (int y = 0; y < list.cy; ++y) {
            memcpy(colour_bits + y * new_row, list.colour_bits + y * old_row, old_row * sizeof(uint32_t));
            memcpy(mask_bits + y * new_row, list.mask_bits + y * old_row, old_row * sizeof(uint32_t));
        }
        DeleteObject(list.colour);
        DeleteObject(list.mask);
    }
    list.colour = colour;
    list.mask = mask;
    list.colour_bits = colour_bits;
    list.mask_bits = mask_bits;
    list.capacity = capacity;
    return true;
}

// A bitmap's pixels as 0x00RRGGBB words, copied through a 32-bit DIB section so that any
// depth the GDI layer knows converts the same way.
std::vector<uint32_t> pixels_of(HBITMAP bitmap, int* width, int* height)
{
    BITMAP info = {};
    if (!bitmap || !GetObject(bitmap, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0)
        return {};
    uint32_t* bits = nullptr;
    HBITMAP copy = strip_bitmap(info.bmWidth, info.bmHeight, &bits);
    if (!copy)
        return {};
    HDC source = CreateCompatibleDC(nullptr);
    HDC target = CreateCompatibleDC(nullptr);
    HGDIOBJ old_source = SelectObject(source, bitmap);
    HGDIOBJ old_target = SelectObject(target, copy);
    BitBlt(target, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
    GdiFlush();
    std::vector<uint32_t> pixels(bits, bits + static_cast<size_t>(info.bmWidth) * static_cast<size_t>(info.bmHeight));
    SelectObject(source, old_source);
    SelectObject(target, old_target);
    DeleteDC(source);
    DeleteDC(target);
    DeleteObject(copy);
    *width = info.bmWidth;
    *height = info.bmHeight;
    return pixels;
}

// Stores image `index` from a picture `width` wide, reading at column `from`; `transparent`
// says which pixels let the background through.
template <class Transparent>
void store_image(_IMAGELIST& list, int index, const std::vector<uint32_t>& pixels, int width, int height, int from,
                 Transparent transparent)
{
    bool masked = (list.flags & ILC_MASK) != 0;
    for (int y = 0; y < list.cy; ++y) {
        for (int x = 0; x < list.cx; ++x) {
            uint32_t word = 0;
            bool clear = true;
            if (y < height && from + x < width) {
                size_t at = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(from + x);
                word = pixels[at] & 0xFFFFFF;
                clear = masked && transparent(at, pixels[at]);
            }
            word_at(list.colour_bits, list, index * list.cx + x, y) = clear ? 0 : word;
            word_at(list.mask_bits, list, index * list.cx + x, y) = clear && masked ? transparent_word : 0;
        }
    }
}

template <class Transparent>
int add_strip(HIMAGELIST handle, HBITMAP image, Transparent transparent)
{
    _IMAGELIST* list = checked(handle);
    int width = 0, height = 0;
    std::vector<uint32_t> pixels = list ? pixels_of(image, &width, &height) : std::vector<uint32_t>();
    if (!list || pixels.empty())
        return -1;
    int images = width / list->cx;
    if (images < 1 || !reserve(*list, list->count + images))
        return -1;
    int first = list->count;
    for (int i = 0; i < images; ++i)
        store_image(*list, first + i, pixels, width, height, i * list->cx, transparent);
    list->count += images;
    GdiFlush();
    return first;
}

// An icon's premultiplied picture scaled to the list's size; alpha of half or more is opaque.
std::vector<uint32_t> icon_pixels(HICON icon, int cx, int cy)
{
    cairo_surface_t* picture = nullptr;
    POINT hotspot;
    if (!plat_icon_image(icon, &picture, &hotspot))
        return {};
    cairo_surface_t* scaled = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cx, cy);
    cairo_t* cr = cairo_create(scaled);
    cairo_scale(cr, static_cast<double>(cx) / cairo_image_surface_get_width(picture),
                static_cast<double>(cy) / cairo_image_surface_get_height(picture));
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(scaled);
    std::vector<uint32_t> pixels(static_cast<size_t>(cx) * static_cast<size_t>(cy));
    const unsigned char* data = cairo_image_surface_get_data(scaled);
    int stride = cairo_image_surface_get_stride(scaled);
    for (int y = 0; y < cy; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < cx; ++x) {
            uint32_t argb = row[x];
            uint32_t alpha = argb >> 24;
            uint32_t word = 0xFF000000;  // marks "transparent" for the store below
            if (alpha >= 128) {
                auto channel = [&](int shift) { return (((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha; };
                word = (channel(16) << 16) | (channel(8) << 8) | channel(0);
            }
            pixels[static_cast<size_t>(y) * cx + x] = word;
        }
    }
    cairo_surface_destroy(scaled);
    return pixels;
}

// Draws image `index` masked (or opaque) at (x, y), `width` x `height` of it.
void blit(const _IMAGELIST& list, int index, HDC dc, int x, int y, int width, int height, bool masked)
{
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, list.mask);
    if (masked) {
        BitBlt(dc, x, y, width, height, source, index * list.cx, 0, SRCAND);
        SelectObject(source, list.colour);
        BitBlt(dc, x, y, width, height, source, index * list.cx, 0, SRCPAINT);
    } else {
        SelectObject(source, list.colour);
        BitBlt(dc, x, y, width, height, source, index * list.cx, 0, SRCCOPY);
    }
    SelectObject(source, old);
    DeleteDC(source);
}

}  // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow)
{
    if (cx <= 0 || cy <= 0 || initial < 0)
        return nullptr;
    auto* list = new _IMAGELIST();
    list->cx = cx;
    list->cy = cy;
    list->flags = flags;
    list->grow = grow > 0 ? grow : 4;
    if (!reserve(*list, initial > 0 ? initial : 1)) {
        delete list;
        return nullptr;
    }
    live_lists().insert(list);
    return list;
}

BOOL ImageList_Destroy(HIMAGELIST handle)
{
    _IMAGELIST* list = checked(handle);
    if (!list)
        return FALSE;
    live_lists().erase(list);
    DeleteObject(list->colour);
    DeleteObject(list->mask);
    delete list;
    return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST handle)
{
    _IMAGELIST* list = checked(handle);
    return list ? list->count : 0;
}

// New images are empty (transparent); fewer images drops the last ones.
BOOL ImageList_SetImageCount(HIMAGELIST handle, UINT count)
{
    _IMAGELIST* list = checked(handle);
    if (!list || !reserve(*list, static_cast<int>(count)))
        return FALSE;
    for (int i = list->count; i < static_cast<int>(count); ++i)
        store_image(*list, i, {}, 0, 0, 0, [](size_t, uint32_t) { return true; });
    list->count = static_cast<int>(count);
    return TRUE;
}

int ImageList_Add(HIMAGELIST handle, HBITMAP image, HBITMAP mask)
{
    int width = 0, height = 0;
    std::vector<uint32_t> mask_pixels = mask ? pixels_of(mask, &width, &height) : std::vector<uint32_t>();
    if (mask && mask_pixels.empty())
        return -1;
    return add_strip(handle, image, [&](size_t at, uint32_t) {
        return !mask_pixels.empty() && at < mask_pixels.size() && (mask_pixels[at] & 0xFFFFFF) == 0xFFFFFF;
    });
}

int ImageList_AddMasked(HIMAGELIST handle, HBITMAP image, COLORREF mask_colour)
{
    uint32_t key = ((mask_colour & 0xFF) << 16) | (mask_colour & 0xFF00) | ((mask_colour >> 16) & 0xFF);
    return add_strip(handle, image, [key](size_t, uint32_t word) { return (word & 0xFFFFFF) == key; });
}

int ImageList_ReplaceIcon(HIMAGELIST handle, int index, HICON icon)
{
    _IMAGELIST* list = checked(handle);
    if (!list || index < -1 || index >= list->count)
        return -1;
    std::vector<uint32_t> pixels = icon_pixels(icon, list->cx, list->cy);
    if (pixels.empty())
        return -1;
    if (index == -1) {
        if (!reserve(*list, list->count + 1))
            return -1;
        index = list->count++;
    }
    bool masked = (list->flags & ILC_MASK) != 0;
    for (uint32_t& word : pixels)
        if (!masked && word == 0xFF000000)
            word = 0;  // no mask: transparent parts show black, as the platform draws them
    store_image(*list, index, pixels, list->cx, list->cy, 0, [](size_t, uint32_t word) { return word == 0xFF000000; });
    GdiFlush();
    return index;
}

BOOL ImageList_Replace(HIMAGELIST handle, int index, HBITMAP image, HBITMAP mask)
{
    _IMAGELIST* list = checked(handle);
    if (!list || index < 0 || index >= list->count)
        return FALSE;
    int width = 0, height = 0, mask_width = 0, mask_height = 0;
    std::vector<uint32_t> pixels = pixels_of(image, &width, &height);
    std::vector<uint32_t> mask_pixels = mask ? pixels_of(mask, &mask_width, &mask_height) : std::vector<uint32_t>();
    if (pixels.empty())
        return FALSE;
    store_image(*list, index, pixels, width, height, 0, [&](size_t at, uint32_t) {
        return at < mask_pixels.size() && (mask_pixels[at] & 0xFFFFFF) == 0xFFFFFF;
    });
    GdiFlush();
    return TRUE;
}

BOOL ImageList_Remove(HIMAGELIST handle, int index)
{
    _IMAGELIST* list = checked(handle);
    if (!list || index < -1 || index >= list->count)
        return FALSE;
    if (index == -1) {
        list->count = 0;
        return TRUE;
    }
    for (int y = 0; y < list->cy; ++y)
        for (int x = index * list->cx; x < (list->count - 1) * list->cx; ++x) {
            word_at(list->colour_bits, *list, x, y) = word_at(list->colour_bits, *list, x + list->cx, y);
            word_at(list->mask_bits, *list, x, y) = word_at(list->mask_bits, *list, x + list->cx, y);
        }
    --list->count;
    GdiFlush();
    return TRUE;
}

BOOL ImageList_DrawEx(HIMAGELIST handle, int index, HDC dc, int x, int y, int dx, int dy, COLORREF background,
                      COLORREF, UINT style)
{
    _IMAGELIST* list = checked(handle);
    if (!list || index < 0 || index >= list->count || !dc)
        return FALSE;
    int width = dx > 0 ? dx : list->cx;
    int height = dy > 0 ? dy : list->cy;
    if (width > list->cx)
        width = list->cx;
    if (height > list->cy)
        height = list->cy;
    if (style & ILD_MASK) {
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, list->mask);
        BitBlt(dc, x, y, width, height, source, index * list->cx, 0, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
        return TRUE;
    }
    bool masked = (list->flags & ILC_MASK) != 0;
    if (background == CLR_DEFAULT)
        background = list->background;
    if (masked && !(style & ILD_TRANSPARENT) && background != CLR_NONE) {
        cc_fill(dc, RECT{x, y, x + width, y + height}, background);
    }
    blit(*list, index, dc, x, y, width, height, masked);
    return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST handle, int index, HDC dc, int x, int y, UINT style)
{
    return ImageList_DrawEx(handle, index, dc, x, y, 0, 0, CLR_DEFAULT, CLR_DEFAULT, style);
}

BOOL ImageList_GetIconSize(HIMAGELIST handle, int* cx, int* cy)
{
    _IMAGELIST* list = checked(handle);
    if (!list || !cx || !cy)
        return FALSE;
    *cx = list->cx;
    *cy = list->cy;
    return TRUE;
}

COLORREF ImageList_SetBkColor(HIMAGELIST handle, COLORREF colour)
{
    _IMAGELIST* list = checked(handle);
    if (!list)
        return CLR_NONE;
    COLORREF previous = list->background;
    list->background = colour;
    return previous;
}

COLORREF ImageList_GetBkColor(HIMAGELIST handle)
{
    _IMAGELIST* list = checked(handle);
    return list ? list->background : CLR_NONE;
}

// The disabled look: every opaque pixel darker than the face becomes a dark-grey dot with a
// white one below and to the right of it; lighter pixels vanish.
bool cc_image_list_draw_disabled(HIMAGELIST handle, int index, HDC dc, int x, int y)
{
    _IMAGELIST* list = checked(handle);
    if (!list || index < 0 || index >= list->count)
        return false;
    bool masked = (list->flags & ILC_MASK) != 0;
    std::vector<bool> dark(static_cast<size_t>(list->cx) * static_cast<size_t>(list->cy));
    for (int row = 0; row < list->cy; ++row)
        for (int column = 0; column < list->cx; ++column) {
            uint32_t mask = word_at(list->mask_bits, *list, index * list->cx + column, row) & 0xFFFFFF;
            uint32_t word = word_at(list->colour_bits, *list, index * list->cx + column, row);
            int luminance = (((word >> 16) & 0xFF) * 30 + ((word >> 8) & 0xFF) * 59 + (word & 0xFF) * 11) / 100;
            dark[static_cast<size_t>(row) * list->cx + column] = (!masked || mask == 0) && luminance < 160;
        }
    COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    for (int pass = 0; pass < 2; ++pass)
        for (int row = 0; row < list->cy; ++row)
            for (int column = 0; column < list->cx; ++column)
                if (dark[static_cast<size_t>(row) * list->cx + column]) {
                    if (pass == 0)
                        SetPixelV(dc, x + column + 1, y + row + 1, light);
                    else
                        SetPixelV(dc, x + column, y + row, shadow);
                }
    return true;
}
