// The "Static" class: text labels, images, filled and framed rectangles and etched lines.
// Statics let the mouse through unless SS_NOTIFY asks for STN_CLICKED and STN_DBLCLK.
#include "platform/control_colours.h"
#include "platform/internal/window_internal.h"

#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/resources.h"
#include "platform/testing_core.h"

#include <map>

namespace {

struct static_state {
    HFONT font = nullptr;
    HANDLE image = nullptr;
    UINT image_type = IMAGE_BITMAP;
    bool own_image = false;  // loaded from the template's text: ours to delete
};

std::map<HWND, static_state>& statics()
{
    static std::map<HWND, static_state> states;
    return states;
}

static_state* state_of(HWND control)
{
    auto it = statics().find(control);
    return it == statics().end() ? nullptr : &it->second;
}

DWORD style_of(HWND control)
{
    return static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
}

bool is_image_type(DWORD type)
{
    return type == SS_BITMAP || type == SS_ICON;
}

void notify(HWND control, WORD code)
{
    if (HWND parent = GetParent(control))
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), reinterpret_cast<LPARAM>(control));
}

SIZE image_size(HANDLE image, UINT type)
{
    if (type == IMAGE_ICON)
        return SIZE{plat_metric::icon, plat_metric::icon};
    BITMAP info{};
    if (!image || !GetObject(image, sizeof info, &info))
        return SIZE{0, 0};
    return SIZE{info.bmWidth, info.bmHeight};
}

// An image static takes its image's size unless it centres the image.
void fit_to_image(HWND control, const static_state& s)
{
    if (!s.image || (style_of(control) & (SS_CENTERIMAGE | SS_REALSIZECONTROL)))
        return;
    SIZE size = image_size(s.image, s.image_type);
    if (size.cx > 0 && size.cy > 0)
        SetWindowPos(control, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The template's text names the image: a resource name, "#123" or a number.
void load_template_image(HWND control, const CREATESTRUCT* cs)
{
    static_state* s = state_of(control);
    DWORD type = static_cast<DWORD>(cs->style) & SS_TYPEMASK;
    if (!s || !is_image_type(type) || !cs->lpszName || (!IS_INTRESOURCE(cs->lpszName) && !*cs->lpszName))
        return;
    if (type == SS_BITMAP) {
        s->image = LoadBitmap(cs->hInstance, cs->lpszName);
        s->image_type = IMAGE_BITMAP;
        s->own_image = s->image != nullptr;
    } else {
        s->image = LoadIcon(cs->hInstance, cs->lpszName);
        s->image_type = IMAGE_ICON;
    }
    fit_to_image(control, *s);
}

// ---------------------------------------------------------------------------------------------
// Painting.

void paint_text(HWND control, HDC dc, DWORD style)
{
    RECT r{};
    GetClientRect(control, &r);
    HBRUSH brush = plat_control_colours(control, dc, WM_CTLCOLORSTATIC);
    FillRect(dc, &r, brush);
    UINT format = DT_EXPANDTABS;
    switch (style & SS_TYPEMASK) {
    case SS_CENTER: format |= DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: format |= DT_RIGHT | DT_WORDBREAK; break;
    case SS_LEFTNOWORDWRAP:
    case SS_SIMPLE: format |= DT_LEFT | DT_SINGLELINE; break;
    default: format |= DT_LEFT | DT_WORDBREAK;
    }
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    if (style & SS_CENTERIMAGE)
        format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    char text[1024];
    GetWindowText(control, text, sizeof text);
    HGDIOBJ old_font = plat_select_control_font(control, dc);
    plat_draw_control_text(dc, text, r, format, IsWindowEnabled(control) != FALSE);
    SelectObject(dc, old_font);
}

void paint_image(HWND control, HDC dc, const static_state& s, DWORD style)
{
    RECT r{};
    GetClientRect(control, &r);
    FillRect(dc, &r, plat_control_colours(control, dc, WM_CTLCOLORSTATIC));
    if (!s.image)
        return;
    SIZE size = image_size(s.image, s.image_type);
    POINT at{0, 0};
    if (style & SS_CENTERIMAGE)
        at = POINT{(r.right - size.cx) / 2, (r.bottom - size.cy) / 2};
    if (s.image_type == IMAGE_ICON) {
        DrawIconEx(dc, at.x, at.y, static_cast<HICON>(s.image), 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
        return;
    }
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, s.image);
    BitBlt(dc, at.x, at.y, size.cx, size.cy, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
}

int shape_colour(DWORD type)
{
    switch (type) {
    case SS_BLACKRECT:
    case SS_BLACKFRAME: return COLOR_WINDOWFRAME;
    case SS_GRAYRECT:
    case SS_GRAYFRAME: return COLOR_3DSHADOW;
    default: return COLOR_WINDOW;
    }
}

void paint_shape(HWND control, HDC dc, DWORD type)
{
    RECT r{};
    GetClientRect(control, &r);
    switch (type) {
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT: FillRect(dc, &r, GetSysColorBrush(shape_colour(type))); break;
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME: FrameRect(dc, &r, GetSysColorBrush(shape_colour(type))); break;
    case SS_ETCHEDHORZ: DrawEdge(dc, &r, EDGE_ETCHED, BF_TOP); break;
    case SS_ETCHEDVERT: DrawEdge(dc, &r, EDGE_ETCHED, BF_LEFT); break;
    case SS_ETCHEDFRAME: DrawEdge(dc, &r, EDGE_ETCHED, BF_RECT); break;
    }
}

void paint(HWND control, HDC dc)
{
    static_state* s = state_of(control);
    if (!s)
        return;
    DWORD style = style_of(control);
    DWORD type = style & SS_TYPEMASK;
    if (is_image_type(type))
        paint_image(control, dc, *s, style);
    else if (type == SS_OWNERDRAW) {
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_STATIC;
        item.CtlID = static_cast<UINT>(GetDlgCtrlID(control));
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = IsWindowEnabled(control) ? 0 : ODS_DISABLED;
        item.hwndItem = control;
        item.hDC = dc;
        GetClientRect(control, &item.rcItem);
        if (HWND parent = GetParent(control))
            SendMessage(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    } else if (type >= SS_BLACKRECT && type <= SS_WHITEFRAME)
        paint_shape(control, dc, type);
    else if (type >= SS_ETCHEDHORZ && type <= SS_ETCHEDFRAME)
        paint_shape(control, dc, type);
    else
        paint_text(control, dc, style);
    if (style & SS_SUNKEN) {
        RECT r{};
        GetClientRect(control, &r);
        DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    }
}

LRESULT on_paint(HWND control)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(control, &ps);
    if (dc)
        paint(control, dc);
    EndPaint(control, &ps);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Messages.

LRESULT on_set_image(HWND control, WPARAM type, LPARAM image)
{
    static_state* s = state_of(control);
    if (!s || (type != IMAGE_BITMAP && type != IMAGE_ICON && type != IMAGE_CURSOR))
        return 0;
    // The previous image goes back to the caller, who deletes it, as on the platform.
    HANDLE old = s->image;
    s->image = reinterpret_cast<HANDLE>(image);
    s->image_type = type == IMAGE_BITMAP ? IMAGE_BITMAP : IMAGE_ICON;
    s->own_image = false;
    fit_to_image(control, *s);
    InvalidateRect(control, nullptr, TRUE);
    return reinterpret_cast<LRESULT>(old);
}

LRESULT on_get_image(HWND control, WPARAM type)
{
    static_state* s = state_of(control);
    if (!s)
        return 0;
    bool icon_asked = type == IMAGE_ICON || type == IMAGE_CURSOR;
    return (icon_asked == (s->image_type == IMAGE_ICON)) ? reinterpret_cast<LRESULT>(s->image) : 0;
}

LRESULT on_nc_destroy(HWND control, WPARAM wparam, LPARAM lparam)
{
    if (static_state* s = state_of(control); s && s->own_image && s->image)
        DeleteObject(s->image);
    statics().erase(control);
    return DefWindowProc(control, WM_NCDESTROY, wparam, lparam);
}

LRESULT on_nc_create(HWND control, LPARAM lparam)
{
    statics()[control] = static_state{};
    auto* cs = reinterpret_cast<const CREATESTRUCT*>(lparam);
    DWORD type = cs ? static_cast<DWORD>(cs->style) & SS_TYPEMASK : 0;
    // An image static's text is the image's name, not a label.
    if (cs && is_image_type(type))
        return TRUE;
    return DefWindowProc(control, WM_NCCREATE, 0, lparam);
}

LRESULT on_mouse(HWND control, UINT message)
{
    if (style_of(control) & SS_NOTIFY)
        notify(control, message == WM_LBUTTONDBLCLK ? STN_DBLCLK : STN_CLICKED);
    return 0;
}

LRESULT on_enable(HWND control, WPARAM enabled)
{
    if (style_of(control) & SS_NOTIFY)
        notify(control, enabled ? STN_ENABLE : STN_DISABLE);
    InvalidateRect(control, nullptr, TRUE);
    return 0;
}

LRESULT on_set_font(HWND control, WPARAM font, LPARAM redraw)
{
    if (static_state* s = state_of(control))
        s->font = reinterpret_cast<HFONT>(font);
    if (redraw)
        InvalidateRect(control, nullptr, TRUE);
    return 0;
}

void forget_statics(bool)
{
    statics().clear();
}

LRESULT CALLBACK static_proc(HWND control, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_NCCREATE: return on_nc_create(control, lparam);
    case WM_CREATE: load_template_image(control, reinterpret_cast<const CREATESTRUCT*>(lparam)); return 0;
    case WM_NCDESTROY: return on_nc_destroy(control, wparam, lparam);
    case WM_NCHITTEST:
        if (!(style_of(control) & SS_NOTIFY))
            return HTTRANSPARENT;
        break;
    case WM_PAINT: return on_paint(control);
    case WM_ERASEBKGND: return 1;
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return on_mouse(control, message);
    case WM_ENABLE: return on_enable(control, wparam);
    case WM_SETFONT: return on_set_font(control, wparam, lparam);
    case WM_GETFONT: {
        static_state* s = state_of(control);
        return s ? reinterpret_cast<LRESULT>(s->font) : 0;
    }
    case WM_SETTEXT: {
        LRESULT r = DefWindowProc(control, message, wparam, lparam);
        InvalidateRect(control, nullptr, TRUE);
        return r;
    }
    case STM_SETIMAGE: return on_set_image(control, wparam, lparam);
    case STM_GETIMAGE: return on_get_image(control, wparam);
    case STM_SETICON: return on_set_image(control, IMAGE_ICON, static_cast<LPARAM>(wparam));
    case STM_GETICON: return on_get_image(control, IMAGE_ICON);
    }
    return DefWindowProc(control, message, wparam, lparam);
}

}  // namespace

ATOM plat_register_static_class()
{
    static bool reset_hooked = false;
    if (!reset_hooked) {
        reset_hooked = true;
        plat_testing_on_reset(forget_statics);
    }
    WNDCLASSEX window_class = {};
    window_class.cbSize = sizeof window_class;
    window_class.style = CS_DBLCLKS;
    window_class.lpfnWndProc = static_proc;
    window_class.hCursor = LoadCursor(nullptr, IDC_ARROW);
    window_class.lpszClassName = "Static";
    return plat_register_system_class(&window_class);
}
