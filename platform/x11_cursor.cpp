// X cursors for the layer's cursors, made once per cursor handle and kept.
#include "platform/x11_cursor.h"
#include "platform/internal/resource_internal.h"
#include "platform/resources.h"

#include <X11/cursorfont.h>

#include <cairo.h>

#include <map>

namespace {

std::map<HCURSOR, Cursor> made;
HCURSOR shown = reinterpret_cast<HCURSOR>(-1);
std::vector<Window> shown_on;

struct standard_cursor {
    LPCSTR id;
    unsigned shape;
};

const standard_cursor standard_cursors[] = {
    {IDC_ARROW, XC_left_ptr},          {IDC_IBEAM, XC_xterm},
    {IDC_WAIT, XC_watch},              {IDC_CROSS, XC_crosshair},
    {IDC_UPARROW, XC_sb_up_arrow},     {IDC_SIZENWSE, XC_bottom_right_corner},
    {IDC_SIZENESW, XC_bottom_left_corner}, {IDC_SIZEWE, XC_sb_h_double_arrow},
    {IDC_SIZENS, XC_sb_v_double_arrow}, {IDC_SIZEALL, XC_fleur},
    {IDC_NO, XC_X_cursor},             {IDC_HAND, XC_hand2},
    {IDC_APPSTARTING, XC_watch},
};

// A picture's pixels as the two bitmaps of a core cursor: shape (dark pixels) and mask
// (pixels not transparent). Pixels are premultiplied ARGB32.
Cursor picture_cursor(Display* display, cairo_surface_t* picture, POINT hotspot)
{
    cairo_surface_flush(picture);
    int width = cairo_image_surface_get_width(picture), height = cairo_image_surface_get_height(picture);
    int stride = cairo_image_surface_get_stride(picture);
    const unsigned char* data = cairo_image_surface_get_data(picture);
    if (width <= 0 || height <= 0 || !data)
        return 0;
    int row_bytes = (width + 7) / 8;
    std::vector<char> shape(static_cast<size_t>(row_bytes * height)), mask(shape.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
            unsigned alpha = p >> 24, light = ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) / 3;
            size_t at = static_cast<size_t>(y * row_bytes + x / 8);
            char bit = static_cast<char>(1 << (x % 8));
            if (alpha >= 0x80)
                mask[at] |= bit;
            if (alpha >= 0x80 && light * 2 < alpha)
                shape[at] |= bit;
        }
    Window root = DefaultRootWindow(display);
    Pixmap shape_map = XCreateBitmapFromData(display, root, shape.data(), width, height);
    Pixmap mask_map = XCreateBitmapFromData(display, root, mask.data(), width, height);
    XColor black{}, white{};
    white.red = white.green = white.blue = 0xFFFF;
    Cursor c = XCreatePixmapCursor(display, shape_map, mask_map, &black, &white,
                                   static_cast<unsigned>(hotspot.x), static_cast<unsigned>(hotspot.y));
    XFreePixmap(display, shape_map);
    XFreePixmap(display, mask_map);
    return c;
}

Cursor make_cursor(Display* display, HCURSOR cursor)
{
    for (const auto& s : standard_cursors)
        if (cursor && cursor == LoadCursor(nullptr, s.id))
            return XCreateFontCursor(display, s.shape);
    cairo_surface_t* picture = nullptr;
    POINT hotspot{};
    if (cursor && plat_icon_image(cursor, &picture, &hotspot) && picture)
        if (Cursor c = picture_cursor(display, picture, hotspot))
            return c;
    return XCreateFontCursor(display, XC_left_ptr);
}

}  // namespace

void plat_x11_show_cursor(Display* display, HCURSOR cursor, const std::vector<Window>& windows)
{
    if (cursor == shown && windows == shown_on)
        return;
    auto it = made.find(cursor);
    if (it == made.end())
        it = made.emplace(cursor, make_cursor(display, cursor)).first;
    for (Window w : windows)
        XDefineCursor(display, w, it->second);
    shown = cursor;
    shown_on = windows;
}

void plat_x11_forget_cursors(Display* display)
{
    for (const auto& [handle, c] : made)
        XFreeCursor(display, c);
    made.clear();
    shown = reinterpret_cast<HCURSOR>(-1);
    shown_on.clear();
}
