// Device contexts: window, memory and display DCs, their drawing state, SaveDC/RestoreDC and
// the device capabilities.
#include "platform/internal/bridge.h"
#include "platform/internal/gdi_internal.h"

#include <strings.h>

namespace {

// Each selected object counts the DC states that hold it.
void retain_state(const dc_state& state, int delta)
{
    HGDIOBJ held[] = {state.pen, state.brush, state.font, state.bitmap, state.palette};
    for (HGDIOBJ handle : held)
        if (gdi_object* object = gdi_find(handle))
            object->selections += delta;
}

HDC insert_dc(std::unique_ptr<gdi_dc> dc)
{
    dc->state.pen = static_cast<HPEN>(GetStockObject(BLACK_PEN));
    dc->state.brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    dc->state.font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    dc->state.palette = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    dc->state.bitmap = stock_bitmap();
    retain_state(dc->state, +1);
    return static_cast<HDC>(gdi_insert(std::move(dc)));
}

} // namespace

gdi_dc::~gdi_dc()
{
    retain_state(state, -1);
    for (const dc_state& earlier : saved)
        retain_state(earlier, -1);
    if (window_surface)
        cairo_surface_destroy(window_surface);
}

gdi_dc* dc_find(HDC dc)
{
    gdi_object* object = gdi_find(dc);
    return object && (object->type == OBJ_DC || object->type == OBJ_MEMDC) ? static_cast<gdi_dc*>(object) : nullptr;
}

gdi_bitmap* dc_bitmap(const gdi_dc& dc)
{
    return dc.kind == dc_kind::memory ? gdi_find_as<gdi_bitmap>(dc.state.bitmap, OBJ_BITMAP) : nullptr;
}

SIZE dc_device_size(const gdi_dc& dc)
{
    if (dc.kind == dc_kind::memory) {
        gdi_bitmap* bitmap = dc_bitmap(dc);
        return bitmap ? SIZE{bitmap->width, bitmap->height} : SIZE{1, 1};
    }
    if (dc.kind == dc_kind::window && dc.window_surface)
        return SIZE{dc.window_clip.right - dc.origin.x, dc.window_clip.bottom - dc.origin.y};
    if (dc.kind == dc_kind::printer)
        return printer_printable_size(dc);
    return SIZE{gdi_screen_width(), gdi_screen_height()};
}

gdi_pen* dc_pen(const gdi_dc& dc)
{
    return gdi_find_as<gdi_pen>(dc.state.pen, OBJ_PEN);
}

gdi_brush* dc_brush(const gdi_dc& dc)
{
    return gdi_find_as<gdi_brush>(dc.state.brush, OBJ_BRUSH);
}

gdi_font* dc_font(const gdi_dc& dc)
{
    return gdi_find_as<gdi_font>(dc.state.font, OBJ_FONT);
}

// ---------------------------------------------------------------------------------------------
// The window manager's side.
HDC plat_create_window_dc(HWND window, cairo_surface_t* surface, POINT origin, RECT clip)
{
    auto dc = std::make_unique<gdi_dc>(dc_kind::window);
    dc->window = window;
    dc->window_surface = surface ? cairo_surface_reference(surface) : nullptr;
    dc->origin = origin;
    dc->window_clip = clip;
    return insert_dc(std::move(dc));
}

void plat_destroy_window_dc(HDC handle)
{
    gdi_dc* dc = dc_find(handle);
    if (dc && dc->kind == dc_kind::window)
        gdi_erase(handle);
}

// ---------------------------------------------------------------------------------------------
// Creation and deletion.
HDC CreateCompatibleDC(HDC dc)
{
    if (dc && !dc_find(dc))
        return nullptr;
    return insert_dc(std::make_unique<gdi_dc>(dc_kind::memory));
}

HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR, const void* init_data)
{
    bool display = (driver && strcasecmp(driver, "DISPLAY") == 0) || (!driver && device && strcasecmp(device, "DISPLAY") == 0);
    if (!display)
        return printer_create_dc(device, init_data);
    return insert_dc(std::make_unique<gdi_dc>(dc_kind::display));
}

BOOL DeleteDC(HDC handle)
{
    gdi_dc* dc = dc_find(handle);
    // A window's DC goes back through ReleaseDC/EndPaint.
    if (!dc || dc->kind == dc_kind::window)
        return FALSE;
    gdi_erase(handle);
    return TRUE;
}

int SaveDC(HDC handle)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc)
        return 0;
    dc->saved.push_back(dc->state);
    retain_state(dc->state, +1);
    return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC handle, int level)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc)
        return FALSE;
    int count = static_cast<int>(dc->saved.size());
    int target = level < 0 ? count + 1 + level : level;
    if (target < 1 || target > count)
        return FALSE;
    retain_state(dc->state, -1);
    dc->state = dc->saved[static_cast<size_t>(target - 1)];
    for (int i = target; i < count; ++i)
        retain_state(dc->saved[static_cast<size_t>(i)], -1);
    dc->saved.resize(static_cast<size_t>(target - 1));
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Drawing state.
namespace {

template <class T>
T exchange_state(HDC handle, T dc_state::*field, T value, T failure)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc)
        return failure;
    T previous = dc->state.*field;
    dc->state.*field = value;
    return previous;
}

template <class T>
T read_state(HDC handle, T dc_state::*field, T failure)
{
    gdi_dc* dc = dc_find(handle);
    return dc ? dc->state.*field : failure;
}

} // namespace

COLORREF SetTextColor(HDC dc, COLORREF colour) { return exchange_state(dc, &dc_state::text_colour, colour & 0xFFFFFF, CLR_INVALID); }
COLORREF GetTextColor(HDC dc) { return read_state(dc, &dc_state::text_colour, CLR_INVALID); }
COLORREF SetBkColor(HDC dc, COLORREF colour) { return exchange_state(dc, &dc_state::bk_colour, colour & 0xFFFFFF, CLR_INVALID); }
COLORREF GetBkColor(HDC dc) { return read_state(dc, &dc_state::bk_colour, CLR_INVALID); }
COLORREF SetDCBrushColor(HDC dc, COLORREF colour) { return exchange_state(dc, &dc_state::dc_brush_colour, colour & 0xFFFFFF, CLR_INVALID); }
COLORREF GetDCBrushColor(HDC dc) { return read_state(dc, &dc_state::dc_brush_colour, CLR_INVALID); }
COLORREF SetDCPenColor(HDC dc, COLORREF colour) { return exchange_state(dc, &dc_state::dc_pen_colour, colour & 0xFFFFFF, CLR_INVALID); }
COLORREF GetDCPenColor(HDC dc) { return read_state(dc, &dc_state::dc_pen_colour, CLR_INVALID); }

int SetBkMode(HDC dc, int mode)
{
    return mode == TRANSPARENT || mode == OPAQUE ? exchange_state(dc, &dc_state::bk_mode, mode, 0) : 0;
}
int GetBkMode(HDC dc) { return read_state(dc, &dc_state::bk_mode, 0); }

int SetROP2(HDC dc, int rop2)
{
    return rop2 >= R2_BLACK && rop2 <= R2_WHITE ? exchange_state(dc, &dc_state::rop2, rop2, 0) : 0;
}
int GetROP2(HDC dc) { return read_state(dc, &dc_state::rop2, 0); }

UINT SetTextAlign(HDC dc, UINT align) { return exchange_state(dc, &dc_state::text_align, align, static_cast<UINT>(GDI_ERROR)); }
UINT GetTextAlign(HDC dc) { return read_state(dc, &dc_state::text_align, static_cast<UINT>(GDI_ERROR)); }

int SetPolyFillMode(HDC dc, int mode)
{
    return mode == ALTERNATE || mode == WINDING ? exchange_state(dc, &dc_state::poly_fill_mode, mode, 0) : 0;
}
int GetPolyFillMode(HDC dc) { return read_state(dc, &dc_state::poly_fill_mode, 0); }

int SetArcDirection(HDC dc, int direction)
{
    return direction == AD_COUNTERCLOCKWISE || direction == AD_CLOCKWISE ? exchange_state(dc, &dc_state::arc_direction, direction, 0) : 0;
}
int GetArcDirection(HDC dc) { return read_state(dc, &dc_state::arc_direction, 0); }

int SetStretchBltMode(HDC dc, int mode)
{
    return mode >= BLACKONWHITE && mode <= HALFTONE ? exchange_state(dc, &dc_state::stretch_mode, mode, 0) : 0;
}
int GetStretchBltMode(HDC dc) { return read_state(dc, &dc_state::stretch_mode, 0); }

// ---------------------------------------------------------------------------------------------
// Mapping modes and origins live in gdi_mapping.cpp, clipping in gdi_clip.cpp.
BOOL GetCurrentPositionEx(HDC handle, LPPOINT position)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc || !position)
        return FALSE;
    *position = dc->state.position;
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Device capabilities of the display and of bitmaps; printer DCs answer from print.cpp.
int GetDeviceCaps(HDC handle, int index)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc)
        return 0;
    if (dc->kind == dc_kind::printer)
        return printer_device_caps(*dc, index);
    SIZE size = dc->kind == dc_kind::memory ? dc_device_size(*dc) : SIZE{gdi_screen_width(), gdi_screen_height()};
    switch (index) {
    case DRIVERVERSION: return 0x4000;
    case TECHNOLOGY: return DT_RASDISPLAY;
    case HORZSIZE: return static_cast<int>(size.cx * 25.4 / 96 + 0.5);
    case VERTSIZE: return static_cast<int>(size.cy * 25.4 / 96 + 0.5);
    case HORZRES:
    case DESKTOPHORZRES: return size.cx;
    case VERTRES:
    case DESKTOPVERTRES: return size.cy;
    case BITSPIXEL: return gdi_screen_depth();
    case PLANES: return 1;
    case NUMBRUSHES:
    case NUMPENS:
    case NUMCOLORS: return -1;
    case NUMFONTS: return 0;
    case CURVECAPS: return 0xFF;
    case LINECAPS: return 0xFE;
    case POLYGONALCAPS: return 0xFF;
    case TEXTCAPS: return 0x7E07;
    case CLIPCAPS: return 1;
    case RASTERCAPS:
        return RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV | RC_BIGFONT
             | RC_STRETCHBLT | RC_FLOODFILL | RC_STRETCHDIB;
    case ASPECTX:
    case ASPECTY: return 36;
    case ASPECTXY: return 51;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case SIZEPALETTE:
    case NUMRESERVED: return 0;
    case COLORRES: return 24;
    case VREFRESH: return 60;
    case BLTALIGNMENT: return 0;
    }
    return 0;
}
