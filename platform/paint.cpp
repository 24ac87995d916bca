// Painting: each top-level window paints into its own image, children into their top-level
// window's image at their offset. Update regions are bounding rectangles in client
// coordinates.
#include "platform/frame_text.h"
#include "platform/gdi.h"
#include "platform/internal/bridge.h"
#include "platform/internal/edit_controls_internal.h"
#include "platform/internal/window_internal.h"
#include "platform/x11_presenter.h"

#include <algorithm>
#include <map>

namespace {

constexpr int image_limit = 8192;  // largest image side; bigger windows are cut off

struct saved_area {
    RECT area;  // image pixels
    cairo_surface_t* pixels;
};

struct dc_record {
    HWND window;
    cairo_surface_t* surface;
    std::vector<saved_area> saved;
};

std::map<HDC, dc_record> open_dcs;

int width_of(const RECT& r)
{
    return r.right - r.left;
}

int height_of(const RECT& r)
{
    return r.bottom - r.top;
}

RECT client_box(const plat_window* w)
{
    return RECT{0, 0, width_of(w->client_rect), height_of(w->client_rect)};
}

plat_window* image_owner(plat_window* w)
{
    return w == plat_desktop() ? w : plat_top_level_of(w);
}

// Offset from a window's image origin to screen coordinates.
POINT image_origin(plat_window* w)
{
    plat_window* top = image_owner(w);
    return top == plat_desktop() ? POINT{0, 0} : plat_window_origin(top);
}

RECT in_image(plat_window* w, RECT screen)
{
    POINT o = image_origin(w);
    OffsetRect(&screen, -o.x, -o.y);
    return screen;
}

RECT screen_window_rect(plat_window* w)
{
    RECT r;
    GetWindowRect(w->handle, &r);
    return r;
}

RECT screen_client_rect(plat_window* w)
{
    RECT r = client_box(w);
    POINT o = plat_client_origin(w);
    OffsetRect(&r, o.x, o.y);
    return r;
}

// What of the window (or its client area) its parents do not cut off, in image pixels.
RECT visible_area(plat_window* w, bool whole_window)
{
    RECT area = in_image(w, whole_window ? screen_window_rect(w) : screen_client_rect(w));
    for (plat_window* p = w; p && !plat_is_top_level(p) && p != plat_desktop(); p = p->parent) {
        if (!p->parent || p->parent == plat_desktop())
            break;
        RECT parent_client = in_image(w, screen_client_rect(p->parent));
        IntersectRect(&area, &area, &parent_client);
    }
    plat_window* top = image_owner(w);
    if (top->image) {
        RECT bounds{0, 0, cairo_image_surface_get_width(top->image), cairo_image_surface_get_height(top->image)};
        IntersectRect(&area, &area, &bounds);
    }
    return area;
}

// Areas a DC must not touch although they lie inside its clip: children of a WS_CLIPCHILDREN
// window and overlapping siblings above a WS_CLIPSIBLINGS window (up the parent chain).
std::vector<RECT> protected_areas(plat_window* w, const RECT& clip)
{
    std::vector<RECT> areas;
    auto add = [&](plat_window* other) {
        if (!(other->style & WS_VISIBLE))
            return;
        RECT r = in_image(w, screen_window_rect(other));
        if (IntersectRect(&r, &r, &clip))
            areas.push_back(r);
    };
    if (w->style & WS_CLIPCHILDREN)
        for (plat_window* c : w->children)
            add(c);
    for (plat_window* p = w; p->parent && !plat_is_top_level(p) && p != plat_desktop(); p = p->parent) {
        if (!(p->style & WS_CLIPSIBLINGS))
            continue;
        for (plat_window* sibling : p->parent->children) {
            if (sibling == p)
                break;
            add(sibling);
        }
    }
    return areas;
}

cairo_surface_t* copy_pixels(cairo_surface_t* from, const RECT& area)
{
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_of(area), height_of(area));
    cairo_t* cr = cairo_create(copy);
    cairo_set_source_surface(cr, from, -area.left, -area.top);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return copy;
}

void put_pixels(cairo_surface_t* to, cairo_surface_t* pixels, int x, int y)
{
    cairo_surface_flush(to);
    cairo_t* cr = cairo_create(to);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, pixels, x, y);
    cairo_rectangle(cr, x, y, cairo_image_surface_get_width(pixels), cairo_image_surface_get_height(pixels));
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(to);
}

void ensure_desktop_image()
{
    plat_window* d = plat_desktop();
    plat_resize_image(d);
}

HDC open_dc(plat_window* w, bool whole_window, const RECT* limit)
{
    if (w == plat_desktop())
        ensure_desktop_image();
    plat_window* top = image_owner(w);
    if (!top->image)
        return nullptr;
    RECT frame = in_image(w, whole_window ? screen_window_rect(w) : screen_client_rect(w));
    POINT origin{frame.left, frame.top};
    RECT clip = visible_area(w, whole_window);
    if (limit) {
        RECT l = *limit;
        OffsetRect(&l, origin.x, origin.y);
        IntersectRect(&clip, &clip, &l);
    }
    dc_record record{w->handle, top->image, {}};
    cairo_surface_flush(top->image);
    for (const RECT& r : protected_areas(w, clip))
        record.saved.push_back({r, copy_pixels(top->image, r)});
    HDC dc = plat_create_window_dc(w->handle, top->image, origin, clip);
    if (!dc) {
        for (auto& s : record.saved)
            cairo_surface_destroy(s.pixels);
        return nullptr;
    }
    cairo_surface_reference(top->image);
    open_dcs[dc] = std::move(record);
    return dc;
}

bool close_dc(HDC dc)
{
    auto it = open_dcs.find(dc);
    if (it == open_dcs.end())
        return false;
    dc_record record = std::move(it->second);
    open_dcs.erase(it);
    plat_destroy_window_dc(dc);
    for (auto& s : record.saved) {
        put_pixels(record.surface, s.pixels, s.area.left, s.area.top);
        cairo_surface_destroy(s.pixels);
    }
    cairo_surface_destroy(record.surface);
    plat_presenter_damage(record.window);
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Images.

void plat_resize_image(plat_window* top)
{
    int width = std::clamp(width_of(top->window_rect), 0, image_limit);
    int height = std::clamp(height_of(top->window_rect), 0, image_limit);
    if (top->image && cairo_image_surface_get_width(top->image) == width &&
        cairo_image_surface_get_height(top->image) == height)
        return;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    if (top->image) {
        cairo_set_source_surface(cr, top->image, 0, 0);
        cairo_paint(cr);
        cairo_surface_destroy(top->image);
    }
    cairo_destroy(cr);
    top->image = image;
    plat_presenter_damage(top->handle);
}

bool plat_window_image(HWND window, bool client_only, cairo_surface_t** surface, RECT* area)
{
    plat_window* w = plat_window_of(window);
    if (!w || w == plat_desktop())
        return false;
    plat_window* top = plat_top_level_of(w);
    if (!top->image)
        return false;
    cairo_surface_flush(top->image);
    if (surface)
        *surface = top->image;
    if (area)
        *area = visible_area(w, !client_only);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Update regions.

void plat_invalidate(plat_window* w, const RECT* rect, UINT flags)
{
    RECT box = client_box(w);
    RECT r = box;
    if (rect)
        IntersectRect(&r, rect, &box);
    if (flags & RDW_INVALIDATE) {
        if (!IsRectEmpty(&r)) {
            UnionRect(&w->update, &w->update, &r);
            if (flags & RDW_ERASE)
                w->erase_pending = true;
        }
        if (flags & RDW_FRAME)
            w->frame_pending = true;
    }
    if (flags & RDW_INTERNALPAINT)
        w->internal_paint = true;
    if (flags & RDW_VALIDATE) {
        if (!rect || IsRectEmpty(&w->update))
            SetRectEmpty(&w->update);
        else
            SubtractRect(&w->update, &w->update, &r);
        if (flags & RDW_NOERASE)
            w->erase_pending = false;
        if (flags & RDW_NOFRAME)
            w->frame_pending = false;
        if (flags & RDW_NOINTERNALPAINT)
            w->internal_paint = false;
        if (IsRectEmpty(&w->update))
            w->erase_pending = false;
    }
    bool children = (flags & RDW_ALLCHILDREN) ||
                    (!(flags & RDW_NOCHILDREN) && !(w->style & WS_CLIPCHILDREN));
    if (!children)
        return;
    for (plat_window* c : w->children) {
        if (!(c->style & WS_VISIBLE))
            continue;
        RECT in_child;
        if (!IntersectRect(&in_child, &r, &c->window_rect))
            continue;
        UINT child_flags = flags & ~RDW_INTERNALPAINT;
        if (!EqualRect(&c->window_rect, &c->client_rect) && (flags & RDW_INVALIDATE))
            child_flags |= RDW_FRAME;
        OffsetRect(&in_child, -c->client_rect.left, -c->client_rect.top);
        plat_invalidate(c, &in_child, child_flags);
    }
}

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase)
{
    UINT flags = RDW_INVALIDATE | (erase ? RDW_ERASE : 0);
    if (!window) {
        for (plat_window* top : plat_desktop()->children)
            plat_invalidate(top, nullptr, flags | RDW_FRAME | RDW_ALLCHILDREN);
        return TRUE;
    }
    plat_window* w = plat_checked_window(window);
    if (!w)
        return FALSE;
    plat_invalidate(w, rect, flags);
    return TRUE;
}

BOOL ValidateRect(HWND window, const RECT* rect)
{
    plat_window* w = plat_checked_window(window);
    if (!w)
        return FALSE;
    plat_invalidate(w, rect, RDW_VALIDATE | RDW_NOCHILDREN | (rect ? 0 : RDW_NOINTERNALPAINT));
    return TRUE;
}

BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL erase)
{
    plat_window* w = plat_checked_window(window);
    if (!w)
        return FALSE;
    if (erase && w->erase_pending && !IsRectEmpty(&w->update)) {
        w->erase_pending = false;
        RECT limit = w->update;
        HDC dc = open_dc(w, false, &limit);
        SendMessage(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        if (dc)
            close_dc(dc);
        if (!(w = plat_window_of(window)))
            return FALSE;
    }
    if (rect)
        *rect = w->update;
    return !IsRectEmpty(&w->update);
}

// ---------------------------------------------------------------------------------------------
// Device contexts.

HDC GetDC(HWND window)
{
    plat_window* w = window ? plat_checked_window(window) : plat_desktop();
    return w ? open_dc(w, false, nullptr) : nullptr;
}

HDC GetWindowDC(HWND window)
{
    plat_window* w = window ? plat_checked_window(window) : plat_desktop();
    return w ? open_dc(w, true, nullptr) : nullptr;
}

int ReleaseDC(HWND, HDC dc)
{
    return close_dc(dc) ? 1 : 0;
}

HDC BeginPaint(HWND window, LPPAINTSTRUCT paint)
{
    plat_window* w = plat_checked_window(window);
    if (!w || !paint)
        return nullptr;
    *paint = PAINTSTRUCT{};
    HWND caret_owner = nullptr;
    plat_caret_shown(&caret_owner);
    if (caret_owner == window && HideCaret(window))
        paint->rgbReserved[0] = 1;  // EndPaint shows it again
    if (w->frame_pending) {
        w->frame_pending = false;
        SendMessage(window, WM_NCPAINT, 1, 0);
        if (!(w = plat_window_of(window)))
            return nullptr;
    }
    RECT area = w->update;
    bool erase = w->erase_pending;
    SetRectEmpty(&w->update);
    w->erase_pending = false;
    w->internal_paint = false;
    HDC dc = open_dc(w, false, &area);
    paint->hdc = dc;
    paint->rcPaint = area;
    if (erase) {
        LRESULT erased = SendMessage(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        paint->fErase = erased ? FALSE : TRUE;
    }
    return dc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint)
{
    if (!paint)
        return FALSE;
    if (paint->hdc)
        close_dc(paint->hdc);
    if (paint->rgbReserved[0])
        ShowCaret(window);
    return TRUE;
}

bool plat_erase_background(HWND window, HDC dc)
{
    plat_window* w = plat_window_of(window);
    if (!w || !w->window_class->background)
        return false;
    if (dc) {
        RECT box = client_box(w);
        FillRect(dc, &box, w->window_class->background);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Painting now.

namespace {

void paint_frame_now(HWND window)
{
    plat_window* w = plat_window_of(window);
    if (w && w->frame_pending) {
        w->frame_pending = false;
        SendMessage(window, WM_NCPAINT, 1, 0);
    }
}

void erase_now(HWND window, bool children)
{
    paint_frame_now(window);
    RECT ignored;
    GetUpdateRect(window, &ignored, TRUE);
    plat_window* w = plat_window_of(window);
    if (!w || !children)
        return;
    std::vector<HWND> list;
    for (plat_window* c : w->children)
        list.push_back(c->handle);
    for (HWND c : list)
        erase_now(c, true);
}

void update_now(HWND window, bool children)
{
    plat_window* w = plat_window_of(window);
    if (!w || !plat_is_visible(w))
        return;
    paint_frame_now(window);
    if (!(w = plat_window_of(window)))
        return;
    if (!IsRectEmpty(&w->update) || w->internal_paint)
        SendMessage(window, WM_PAINT, 0, 0);
    if (!children || !(w = plat_window_of(window)))
        return;
    std::vector<HWND> list;
    for (plat_window* c : w->children)
        list.push_back(c->handle);
    for (HWND c : list)
        update_now(c, true);
}

}  // namespace

BOOL UpdateWindow(HWND window)
{
    if (!plat_checked_window(window))
        return FALSE;
    update_now(window, true);
    return TRUE;
}

BOOL RedrawWindow(HWND window, const RECT* rect, HRGN, UINT flags)
{
    std::vector<HWND> targets;
    if (!window) {
        for (plat_window* top : plat_desktop()->children)
            targets.push_back(top->handle);
        flags |= RDW_ALLCHILDREN;
        rect = nullptr;
    } else {
        if (!plat_checked_window(window))
            return FALSE;
        targets.push_back(window);
    }
    bool children = (flags & RDW_ALLCHILDREN) != 0;
    for (HWND h : targets) {
        if (plat_window* w = plat_window_of(h))
            plat_invalidate(w, rect, flags);
        if (flags & RDW_ERASENOW)
            erase_now(h, children);
        if (flags & RDW_UPDATENOW)
            update_now(h, children);
    }
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Scrolling: the pixels move inside the image, and what they uncover is invalidated.

namespace {

void move_pixels(plat_window* w, const RECT& source_client, int dx, int dy, const RECT& clip_client)
{
    plat_window* top = image_owner(w);
    if (!top->image)
        return;
    POINT o = plat_client_origin(w);
    POINT io = image_origin(w);
    RECT dest = source_client;
    OffsetRect(&dest, dx, dy);
    IntersectRect(&dest, &dest, &clip_client);
    OffsetRect(&dest, o.x - io.x, o.y - io.y);
    RECT visible = visible_area(w, false);
    if (!IntersectRect(&dest, &dest, &visible))
        return;
    RECT source = dest;
    OffsetRect(&source, -dx, -dy);
    cairo_surface_flush(top->image);
    cairo_surface_t* pixels = copy_pixels(top->image, source);
    put_pixels(top->image, pixels, dest.left, dest.top);
    cairo_surface_destroy(pixels);
    plat_presenter_damage(top->handle);
}

// The bounding rectangle of what scrolling leaves uncovered inside area.
RECT uncovered_by(const RECT& area, int dx, int dy)
{
    RECT moved = area;
    OffsetRect(&moved, dx, dy);
    RECT uncovered;
    if (!IntersectRect(&uncovered, &moved, &area))
        return area;
    if (SubtractRect(&uncovered, &area, &moved))
        return uncovered;
    return area;  // both directions: the L-shape's bounding box is the whole area
}

}  // namespace

int ScrollWindowEx(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip,
                   HRGN, LPRECT update_rect, UINT flags)
{
    plat_window* w = plat_checked_window(window);
    if (!w)
        return ERROR;
    RECT box = client_box(w);
    RECT scroll_area = box, clip_area = box;
    if (scroll)
        IntersectRect(&scroll_area, scroll, &box);
    if (clip)
        IntersectRect(&clip_area, clip, &box);
    RECT area;
    IntersectRect(&area, &scroll_area, &clip_area);
    RECT uncovered{};
    if (!IsRectEmpty(&area) && (dx || dy)) {
        move_pixels(w, scroll_area, dx, dy, clip_area);
        uncovered = uncovered_by(area, dx, dy);
        RECT old_update = w->update;
        RECT inside;
        if (!IsRectEmpty(&old_update) && IntersectRect(&inside, &old_update, &area) &&
            EqualRect(&inside, &old_update)) {
            OffsetRect(&w->update, dx, dy);
            IntersectRect(&w->update, &w->update, &clip_area);
        }
    }
    if ((flags & SW_INVALIDATE) && !IsRectEmpty(&uncovered))
        plat_invalidate(w, &uncovered, RDW_INVALIDATE | ((flags & SW_ERASE) ? RDW_ERASE : 0) | RDW_NOCHILDREN);
    if (flags & SW_SCROLLCHILDREN) {
        std::vector<HWND> children;
        for (plat_window* c : w->children) {
            RECT overlap;
            if (!scroll || IntersectRect(&overlap, &c->window_rect, &scroll_area))
                children.push_back(c->handle);
        }
        for (HWND c : children) {
            plat_window* cw = plat_window_of(c);
            if (cw)
                SetWindowPos(c, nullptr, cw->window_rect.left + dx, cw->window_rect.top + dy, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        }
    }
    if (update_rect)
        *update_rect = uncovered;
    return IsRectEmpty(&uncovered) ? NULLREGION : SIMPLEREGION;
}

BOOL ScrollWindow(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip)
{
    UINT flags = SW_INVALIDATE | SW_ERASE | (scroll ? 0 : SW_SCROLLCHILDREN);
    return ScrollWindowEx(window, dx, dy, scroll, clip, nullptr, nullptr, flags) != ERROR;
}

// ---------------------------------------------------------------------------------------------
// The frame: a plain classic look drawn straight into the image.

namespace {

void fill(cairo_t* cr, const RECT& r, double red, double green, double blue)
{
    if (IsRectEmpty(&r))
        return;
    cairo_set_source_rgb(cr, red, green, blue);
    cairo_rectangle(cr, r.left, r.top, width_of(r), height_of(r));
    cairo_fill(cr);
}

}  // namespace

void plat_paint_frame(plat_window* w)
{
    plat_window* top = image_owner(w);
    if (!top->image || EqualRect(&w->window_rect, &w->client_rect))
        return;
    RECT frame = in_image(w, screen_window_rect(w));
    RECT client = in_image(w, screen_client_rect(w));
    RECT visible = visible_area(w, true);
    cairo_surface_flush(top->image);
    cairo_t* cr = cairo_create(top->image);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_rectangle(cr, visible.left, visible.top, width_of(visible), height_of(visible));
    cairo_clip(cr);
    // Everything but the client area in button-face grey, with a dark outer line.
    cairo_rectangle(cr, frame.left, frame.top, width_of(frame), height_of(frame));
    cairo_rectangle(cr, client.right, client.top, -width_of(client), height_of(client));
    cairo_set_source_rgb(cr, 192 / 255.0, 192 / 255.0, 192 / 255.0);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 64 / 255.0, 64 / 255.0, 64 / 255.0);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, frame.left + 0.5, frame.top + 0.5, width_of(frame) - 1, height_of(frame) - 1);
    cairo_stroke(cr);
    bool captioned = (w->style & WS_CAPTION) == WS_CAPTION;
    bool active = plat_caption_active(w);
    RECT caption{};
    if (captioned) {
        int inset = client.left - frame.left - ((w->ex_style & WS_EX_CLIENTEDGE) ? plat_metric::client_edge : 0);
        int height = (w->ex_style & WS_EX_TOOLWINDOW) ? plat_metric::small_caption : plat_metric::caption;
        caption = RECT{frame.left + inset, frame.top + inset, frame.right - inset, frame.top + inset + height - 1};
        if (active)
            fill(cr, caption, 0, 0, 128 / 255.0);
        else
            fill(cr, caption, 128 / 255.0, 128 / 255.0, 128 / 255.0);
    }
    cairo_destroy(cr);
    cairo_surface_mark_dirty(top->image);
    if (captioned)
        plat_paint_caption_text(w, caption, visible, active);
    plat_paint_menu_bar(w, frame, visible);
    plat_paint_window_scroll_bars(w);
}

void plat_paint_reset()
{
    std::vector<HDC> dcs;
    for (auto& [dc, record] : open_dcs)
        dcs.push_back(dc);
    for (HDC dc : dcs)
        close_dc(dc);
}
