// Bitmaps, icons and cursors from the SVG pictures of the resources (rendered with librsvg),
// the built-in icons and cursors, and drawing icons into device contexts.
#include "platform/resources.h"

#include "platform/gdi.h"
#include "platform/internal/gdi_internal.h"
#include "platform/internal/resource_internal.h"
#include "platform/system.h"
#include "platform/window.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <tuple>

static_assert(sizeof(BITMAPINFOHEADER) == 40, "a packed DIB starts with the 40-byte header");

namespace {

// ---------------------------------------------------------------------------------------------
// Built-in pictures, drawn for a 32 x 32 cell: black cursors with a white outline so that they
// show on any background, and the message-box icons in their usual colours.

#define SVG_OPEN "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32' viewBox='0 0 32 32'>"
#define CURSOR_STYLE " fill='#000' stroke='#fff' stroke-width='1' stroke-linejoin='round'"
#define DOUBLE_ARROW "M3 16L9 10V14H23V10L29 16L23 22V18H9V22Z"

const char arrow_svg[] = SVG_OPEN "<path d='M1 1V24L7 18L11 27L14 26L10 17H18Z'" CURSOR_STYLE "/></svg>";
const char ibeam_svg[] = SVG_OPEN
    "<path d='M11 4H21M16 4V28M11 28H21' stroke='#fff' stroke-width='4' stroke-linecap='square'/>"
    "<path d='M11 4H21M16 4V28M11 28H21' stroke='#000' stroke-width='2'/></svg>";
const char wait_svg[] = SVG_OPEN
    "<path d='M8 3H24V8L18 16L24 24V29H8V24L14 16L8 8Z' fill='#fff' stroke='#000' stroke-width='1.5'/>"
    "<path d='M11 7H21L16 14ZM11 27L16 20L21 27Z' fill='#000'/></svg>";
const char cross_svg[] = SVG_OPEN
    "<path d='M16 3V29M3 16H29' stroke='#fff' stroke-width='3'/>"
    "<path d='M16 3V29M3 16H29' stroke='#000' stroke-width='1'/></svg>";
const char uparrow_svg[] = SVG_OPEN "<path d='M16 1L25 11H19V30H13V11H7Z'" CURSOR_STYLE "/></svg>";
const char size_we_svg[] = SVG_OPEN "<path d='" DOUBLE_ARROW "'" CURSOR_STYLE "/></svg>";
const char size_ns_svg[] = SVG_OPEN "<path transform='rotate(90 16 16)' d='" DOUBLE_ARROW "'" CURSOR_STYLE "/></svg>";
const char size_nwse_svg[] = SVG_OPEN "<path transform='rotate(45 16 16)' d='" DOUBLE_ARROW "'" CURSOR_STYLE "/></svg>";
const char size_nesw_svg[] = SVG_OPEN "<path transform='rotate(-45 16 16)' d='" DOUBLE_ARROW "'" CURSOR_STYLE "/></svg>";
const char size_all_svg[] = SVG_OPEN
    "<path d='M16 2L21 7H18V14H25V11L30 16L25 21V18H18V25H21L16 30L11 25H14V18H7V21L2 16L7 11V14H14V7H11Z'"
    CURSOR_STYLE "/></svg>";
const char no_svg[] = SVG_OPEN
    "<circle cx='16' cy='16' r='11' fill='none' stroke='#fff' stroke-width='6'/>"
    "<path d='M8 8L24 24' stroke='#fff' stroke-width='6'/>"
    "<circle cx='16' cy='16' r='11' fill='none' stroke='#000' stroke-width='3'/>"
    "<path d='M8 8L24 24' stroke='#000' stroke-width='3'/></svg>";
const char hand_svg[] = SVG_OPEN
    "<path d='M9 3Q11 1 13 3V13H24Q26 13 26 15V23L23 29H13L6 21Q6 18 9 19Z'" CURSOR_STYLE "/></svg>";
const char appstarting_svg[] = SVG_OPEN "<path d='M1 1V24L7 18L11 27L14 26L10 17H18Z'" CURSOR_STYLE "/>"
    "<path d='M20 18H30V21L26 25L30 29V31H20V29L24 25L20 21Z' fill='#fff' stroke='#000'/></svg>";

const char application_svg[] = SVG_OPEN
    "<rect x='3.5' y='5.5' width='25' height='21' fill='#fff' stroke='#000'/>"
    "<rect x='4' y='6' width='24' height='5' fill='#000080'/></svg>";
const char error_svg[] = SVG_OPEN
    "<circle cx='16' cy='16' r='14' fill='#e00000' stroke='#800000'/>"
    "<path d='M10 10L22 22M22 10L10 22' stroke='#fff' stroke-width='3.5'/></svg>";
const char question_svg[] = SVG_OPEN
    "<circle cx='16' cy='16' r='14' fill='#2050c0' stroke='#102870'/>"
    "<path d='M11.5 12Q11.5 7 16 7Q20.5 7 20.5 11.5Q20.5 14.5 16 16.5V20' stroke='#fff' stroke-width='3' fill='none'/>"
    "<circle cx='16' cy='24.5' r='2' fill='#fff'/></svg>";
const char warning_svg[] = SVG_OPEN
    "<path d='M16 2L30.5 28.5H1.5Z' fill='#ffd800' stroke='#000' stroke-linejoin='round'/>"
    "<rect x='14.5' y='10' width='3' height='11' fill='#000'/><circle cx='16' cy='24.5' r='1.8' fill='#000'/></svg>";
const char information_svg[] = SVG_OPEN
    "<circle cx='16' cy='16' r='14' fill='#2050c0' stroke='#102870'/>"
    "<circle cx='16' cy='9' r='2.2' fill='#fff'/><rect x='14' y='13' width='4' height='12' fill='#fff'/></svg>";

#define BUILTIN(id, type, svg, hx, hy) {{nullptr, id}, type, (const unsigned char*)svg, sizeof svg - 1, 32, 32, hx, hy}

const plat_image_resource builtin_cursors[] = {
    BUILTIN(32512, 12, arrow_svg, 1, 1),      BUILTIN(32513, 12, ibeam_svg, 16, 16),
    BUILTIN(32514, 12, wait_svg, 16, 16),     BUILTIN(32515, 12, cross_svg, 16, 16),
    BUILTIN(32516, 12, uparrow_svg, 16, 1),   BUILTIN(32642, 12, size_nwse_svg, 16, 16),
    BUILTIN(32643, 12, size_nesw_svg, 16, 16), BUILTIN(32644, 12, size_we_svg, 16, 16),
    BUILTIN(32645, 12, size_ns_svg, 16, 16),  BUILTIN(32646, 12, size_all_svg, 16, 16),
    BUILTIN(32648, 12, no_svg, 16, 16),       BUILTIN(32649, 12, hand_svg, 11, 2),
    BUILTIN(32650, 12, appstarting_svg, 1, 1),
};

const plat_image_resource builtin_icons[] = {
    BUILTIN(32512, 14, application_svg, 16, 16), BUILTIN(32513, 14, error_svg, 16, 16),
    BUILTIN(32514, 14, question_svg, 16, 16),    BUILTIN(32515, 14, warning_svg, 16, 16),
    BUILTIN(32516, 14, information_svg, 16, 16),
};

#undef BUILTIN

// ---------------------------------------------------------------------------------------------
// Rendering.

constexpr double button_face = 192.0 / 255.0;

// Renders at width x height, stretching the SVG's own size to it. Bitmaps are opaque over the
// button face grey; icons and cursors keep their transparency (premultiplied ARGB32).
cairo_surface_t* render_svg(const plat_image_resource& image, int width, int height, bool opaque)
{
    cairo_surface_t* surface =
        cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    if (opaque) {
        cairo_set_source_rgb(cr, button_face, button_face, button_face);
        cairo_paint(cr);
    }
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(image.svg, image.svg_size, &error);
    if (handle) {
        double own_width = 0, own_height = 0;
        RsvgRectangle viewport{0, 0, (double)width, (double)height};
        if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &own_width, &own_height) && own_width > 0 &&
            own_height > 0) {
            cairo_scale(cr, width / own_width, height / own_height);
            viewport = {0, 0, own_width, own_height};
        }
        rsvg_handle_render_document(handle, cr, &viewport, &error);
        g_object_unref(handle);
    }
    if (error)
        g_error_free(error);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

// A packed DIB of 24 bits per pixel, bottom-up, from an RGB24 image.
std::vector<BYTE> packed_dib(cairo_surface_t* surface)
{
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    int source_stride = cairo_image_surface_get_stride(surface);
    const BYTE* source = cairo_image_surface_get_data(surface);
    int stride = (width * 3 + 3) & ~3;
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    header.biSizeImage = (DWORD)(stride * height);
    std::vector<BYTE> dib(sizeof header + header.biSizeImage, 0);
    std::memcpy(dib.data(), &header, sizeof header);
    for (int y = 0; y < height; ++y) {
        const uint32_t* pixels = reinterpret_cast<const uint32_t*>(source + (size_t)y * source_stride);
        BYTE* row = dib.data() + sizeof header + (size_t)(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            row[3 * x] = (BYTE)(pixels[x] & 0xFF);
            row[3 * x + 1] = (BYTE)((pixels[x] >> 8) & 0xFF);
            row[3 * x + 2] = (BYTE)((pixels[x] >> 16) & 0xFF);
        }
    }
    return dib;
}

std::vector<BYTE> render_dib(const plat_image_resource& image, int width, int height)
{
    cairo_surface_t* surface = render_svg(image, width, height, true);
    std::vector<BYTE> dib = packed_dib(surface);
    cairo_surface_destroy(surface);
    return dib;
}

HBITMAP bitmap_from_dib(const std::vector<BYTE>& dib)
{
    const BITMAPINFO* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits)
        std::memcpy(bits, dib.data() + sizeof(BITMAPINFOHEADER), info->bmiHeader.biSizeImage);
    return bitmap;
}

int metric_or(int index, int fallback)
{
    int value = GetSystemMetrics(index);
    return value > 0 ? value : fallback;
}

// ---------------------------------------------------------------------------------------------
// Icons and cursors: numbered objects, never reused, so a destroyed handle fails safely.

struct icon_object {
    cairo_surface_t* image = nullptr;
    const plat_image_resource* source = nullptr;  // to draw crisp at other sizes
    POINT hotspot{};
    bool is_icon = true;
    bool shared = false;
};

constexpr uintptr_t icon_tag = 0x1C000000;

// Icons left at exit (shared ones live as long as the program) release their pictures then.
struct icon_map : std::map<uintptr_t, icon_object> {
    ~icon_map()
    {
        for (auto& entry : *this)
            cairo_surface_destroy(entry.second.image);
    }
};

icon_map& icon_table()
{
    static icon_map table;
    return table;
}

icon_object* find_icon(HICON icon)
{
    auto found = icon_table().find((uintptr_t)icon);
    return found == icon_table().end() ? nullptr : &found->second;
}

HICON insert_icon(const icon_object& object)
{
    static uintptr_t next_number = 1;
    uintptr_t value = icon_tag + next_number++;
    icon_table()[value] = object;
    return (HICON)value;
}

// Shared icons by picture and size.
std::map<std::tuple<const plat_image_resource*, int, int>, HICON>& shared_icons()
{
    static std::map<std::tuple<const plat_image_resource*, int, int>, HICON> table;
    return table;
}

HICON make_icon(const plat_image_resource& image, int width, int height, bool shared)
{
    auto key = std::make_tuple(&image, width, height);
    if (shared) {
        auto known = shared_icons().find(key);
        if (known != shared_icons().end())
            return known->second;
    }
    icon_object object;
    object.image = render_svg(image, width, height, false);
    object.source = &image;
    object.is_icon = image.type == 14;
    object.shared = shared;
    object.hotspot = object.is_icon ? POINT{width / 2, height / 2}
                                    : POINT{image.hotspot_x * width / image.width, image.hotspot_y * height / image.height};
    HICON icon = insert_icon(object);
    if (shared)
        shared_icons()[key] = icon;
    return icon;
}

// A NULL instance reaches the built-ins first, then the program's own pictures.
const plat_image_resource* find_icon_picture(HINSTANCE instance, LPCSTR name, bool cursor)
{
    if (!instance && IS_INTRESOURCE(name)) {
        const plat_image_resource* first = cursor ? builtin_cursors : builtin_icons;
        size_t count = cursor ? std::size(builtin_cursors) : std::size(builtin_icons);
        for (size_t i = 0; i < count; ++i)
            if (first[i].name.id == LOWORD(name))
                return &first[i];
    }
    return plat_find_image(instance, name, cursor ? 12 : 14);
}

HANDLE load_icon_image(HINSTANCE instance, LPCSTR name, bool cursor, int cx, int cy, UINT flags)
{
    const plat_image_resource* picture = find_icon_picture(instance, name, cursor);
    if (!picture)
        return nullptr;
    bool default_size = flags & LR_DEFAULTSIZE;
    int width = cx > 0 ? cx : default_size ? metric_or(cursor ? SM_CXCURSOR : SM_CXICON, 32) : picture->width;
    int height = cy > 0 ? cy : default_size ? metric_or(cursor ? SM_CYCURSOR : SM_CYICON, 32) : picture->height;
    return make_icon(*picture, width, height, flags & LR_SHARED);
}

HANDLE load_bitmap_image(HINSTANCE instance, LPCSTR name, int cx, int cy)
{
    const plat_image_resource* picture = plat_find_image(instance, name, 2);
    if (!picture)
        return nullptr;
    if ((cx <= 0 || cx == picture->width) && (cy <= 0 || cy == picture->height))
        return bitmap_from_dib(plat_bitmap_dib(*picture));
    return bitmap_from_dib(render_dib(*picture, cx > 0 ? cx : picture->width, cy > 0 ? cy : picture->height));
}

// ---------------------------------------------------------------------------------------------
// Pixels for GetIconInfo and DrawIconEx.

uint32_t unpremultiplied(uint32_t argb)
{
    uint32_t alpha = argb >> 24;
    if (alpha == 0)
        return 0;
    auto channel = [&](int shift) { return (((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha; };
    return (alpha << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

const uint32_t* image_row(cairo_surface_t* image, int y)
{
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image) +
                                             (size_t)y * cairo_image_surface_get_stride(image));
}

BITMAPINFO top_down_info(int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

HBITMAP colour_bitmap(cairo_surface_t* image)
{
    int width = cairo_image_surface_get_width(image);
    int height = cairo_image_surface_get_height(image);
    BITMAPINFO info = top_down_info(width, height);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits)
        return bitmap;
    uint32_t* out = static_cast<uint32_t*>(bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out[(size_t)y * width + x] = unpremultiplied(image_row(image, y)[x]);
    return bitmap;
}

// The AND mask: 1 where the picture is transparent, rows padded to 16 bits.
HBITMAP mask_bitmap(cairo_surface_t* image)
{
    int width = cairo_image_surface_get_width(image);
    int height = cairo_image_surface_get_height(image);
    int stride = (width + 15) / 16 * 2;
    std::vector<BYTE> bits((size_t)stride * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((image_row(image, y)[x] >> 24) < 128)
                bits[(size_t)y * stride + x / 8] |= (BYTE)(0x80 >> (x % 8));
    return CreateBitmap(width, height, 1, 1, bits.data());
}

// The picture at another size: rendered again from its SVG, else stretched.
cairo_surface_t* scaled_image(const icon_object& icon, int width, int height)
{
    cairo_surface_t* image = icon.image;
    int own_width = cairo_image_surface_get_width(image);
    int own_height = cairo_image_surface_get_height(image);
    if (own_width == width && own_height == height)
        return cairo_surface_reference(image);
    if (icon.source)
        return render_svg(*icon.source, width, height, false);
    cairo_surface_t* result = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(result);
    cairo_scale(cr, (double)width / own_width, (double)height / own_height);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(result);
    return result;
}

// Combines the picture with the pixels under it (0x00RRGGBB words) as DrawIconEx's flags say:
// both parts blend by alpha, the image alone is copied opaque, the mask alone blackens the
// picture's opaque pixels.
void combine_icon(cairo_surface_t* picture, uint32_t* pixels, UINT flags)
{
    int width = cairo_image_surface_get_width(picture);
    int height = cairo_image_surface_get_height(picture);
    bool mask = flags & DI_MASK, colour = flags & DI_IMAGE;
    for (int y = 0; y < height; ++y) {
        const uint32_t* source = image_row(picture, y);
        for (int x = 0; x < width; ++x) {
            uint32_t& dest = pixels[(size_t)y * width + x];
            uint32_t alpha = source[x] >> 24;
            if (mask && !colour) {
                dest = alpha >= 128 ? 0 : dest & 0xFFFFFF;
            } else if (colour && !mask) {
                dest = unpremultiplied(source[x]) & 0xFFFFFF;
            } else {
                uint32_t out = 0;
                for (int shift = 0; shift < 24; shift += 8) {
                    uint32_t s = (source[x] >> shift) & 0xFF, d = (dest >> shift) & 0xFF;
                    out |= std::min<uint32_t>(255, s + (d * (255 - alpha) + 127) / 255) << shift;
                }
                dest = out;
            }
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shared with the rest of the layer.

const std::vector<BYTE>& plat_bitmap_dib(const plat_image_resource& image)
{
    static std::map<const plat_image_resource*, std::vector<BYTE>> cache;
    auto found = cache.find(&image);
    if (found == cache.end())
        found = cache.emplace(&image, render_dib(image, image.width, image.height)).first;
    return found->second;
}

bool plat_icon_image(HICON icon, cairo_surface_t** image, POINT* hotspot)
{
    icon_object* object = find_icon(icon);
    if (!object)
        return false;
    if (image)
        *image = object->image;
    if (hotspot)
        *hotspot = object->hotspot;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Loaders.

HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags)
{
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (flags & LR_LOADFROMFILE) {
        if (type == IMAGE_BITMAP)
            return dib_load_file(name, cx, cy, flags);
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }
    switch (type) {
    case IMAGE_BITMAP: return load_bitmap_image(instance, name, cx, cy);
    case IMAGE_ICON: return load_icon_image(instance, name, false, cx, cy, flags);
    case IMAGE_CURSOR: return load_icon_image(instance, name, true, cx, cy, flags);
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
}

HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name)
{
    return (HBITMAP)LoadImageA(instance, name, IMAGE_BITMAP, 0, 0, 0);
}

HICON LoadIconA(HINSTANCE instance, LPCSTR name)
{
    return (HICON)LoadImageA(instance, name, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED);
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name)
{
    return (HCURSOR)LoadImageA(instance, name, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE | LR_SHARED);
}

// Shared icons belong to the module and stay; destroying one succeeds and changes nothing.
BOOL DestroyIcon(HICON icon)
{
    icon_object* object = find_icon(icon);
    if (!object) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return FALSE;
    }
    if (!object->shared) {
        cairo_surface_destroy(object->image);
        icon_table().erase((uintptr_t)icon);
    }
    return TRUE;
}

BOOL DestroyCursor(HCURSOR cursor)
{
    return DestroyIcon(cursor);
}

HICON CopyIcon(HICON icon)
{
    icon_object* object = find_icon(icon);
    if (!object) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return nullptr;
    }
    icon_object copy = *object;
    copy.shared = false;
    copy.image = cairo_surface_reference(object->image);  // pictures never change once made
    return insert_icon(copy);
}

BOOL GetIconInfo(HICON icon, PICONINFO info)
{
    icon_object* object = find_icon(icon);
    if (!object || !info) {
        SetLastError(object ? ERROR_INVALID_PARAMETER : ERROR_INVALID_CURSOR_HANDLE);
        return FALSE;
    }
    info->fIcon = object->is_icon;
    info->xHotspot = (DWORD)object->hotspot.x;
    info->yHotspot = (DWORD)object->hotspot.y;
    info->hbmColor = colour_bitmap(object->image);
    info->hbmMask = mask_bitmap(object->image);
    return TRUE;
}

// Works on a copy of the destination in a memory DC, through the public drawing calls, so that
// every kind of DC (window, memory, DIB section) takes icons alike.
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int cx, int cy, UINT, HBRUSH flicker_brush, UINT flags)
{
    icon_object* object = find_icon(icon);
    if (!object) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return FALSE;
    }
    bool default_size = flags & DI_DEFAULTSIZE;
    int width = cx > 0 ? cx : default_size ? metric_or(SM_CXICON, 32) : cairo_image_surface_get_width(object->image);
    int height = cy > 0 ? cy : default_size ? metric_or(SM_CYICON, 32) : cairo_image_surface_get_height(object->image);
    if ((flags & DI_NORMAL) == 0)
        flags |= DI_NORMAL;
    BITMAPINFO info = top_down_info(width, height);
    void* bits = nullptr;
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP buffer = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    BOOL ok = FALSE;
    if (memory && buffer && bits) {
        HGDIOBJ previous = SelectObject(memory, buffer);
        RECT area{0, 0, width, height};
        bool ready = flicker_brush ? FillRect(memory, &area, flicker_brush) != 0
                                   : BitBlt(memory, 0, 0, width, height, dc, x, y, SRCCOPY) != 0;
        if (ready) {
            GdiFlush();
            cairo_surface_t* picture = scaled_image(*object, width, height);
            combine_icon(picture, static_cast<uint32_t*>(bits), flags);
            cairo_surface_destroy(picture);
            ok = BitBlt(dc, x, y, width, height, memory, 0, 0, SRCCOPY);
        }
        SelectObject(memory, previous);
    }
    if (buffer)
        DeleteObject(buffer);
    if (memory)
        DeleteDC(memory);
    return ok;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon)
{
    return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
}
