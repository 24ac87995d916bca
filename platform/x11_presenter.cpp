// The X11 presenter: X windows that mirror the layer's top-level windows. The layer stays the
// authority on geometry, visibility and pixels; before each wait the presenter brings the
// display up to date, and changes the window manager makes come back through SetWindowPos.
#include "platform/x11_presenter.h"
#include "platform/event_wait.h"
#include "platform/internal/bridge.h"
#include "platform/internal/window_internal.h"
#include "platform/x11_cursor.h"
#include "platform/x11_input.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

struct x_window {
    Window id = 0;
    RECT rect{};        // where the X window is, screen coordinates
    bool mapped = false;  // mapped by us (unmapped by us when false)
    bool iconic = false;
    bool dirty = true;
    std::string title;
};

Display* display = nullptr;
bool tried = false;
std::map<HWND, x_window> windows;
Atom wm_protocols = 0, wm_delete_window = 0, net_wm_name = 0, utf8_string = 0, motif_hints = 0;
Window grabbed = 0;
HWND focused = nullptr;
// X focus may have left our windows: looked at once the events at hand are read.
bool focus_check = false;
// The window that was active when X focus went to another program's window.
HWND left_active = nullptr;

bool wanted()
{
    if (plat_test_mode())
        return false;
    const char* headless = std::getenv("GRUNDO_HEADLESS");
    if (headless && *headless && std::strcmp(headless, "0") != 0)
        return false;
    const char* name = std::getenv("DISPLAY");
    return name && *name;
}

// A window that went away between our request and the server's answer makes BadWindow or
// BadMatch errors; they are expected, and Xlib's default handler would end the program.
int ignore_error(Display*, XErrorEvent*)
{
    return 0;
}

bool usable_visual(Display* d)
{
    Visual* v = DefaultVisual(d, DefaultScreen(d));
    int depth = DefaultDepth(d, DefaultScreen(d));
    return v->c_class == TrueColor && (depth == 24 || depth == 32) && v->red_mask == 0xFF0000 &&
           v->green_mask == 0xFF00 && v->blue_mask == 0xFF;
}

Window root()
{
    return DefaultRootWindow(display);
}

bool is_popup(const plat_window* w)
{
    return (w->style & WS_POPUP) && (w->style & WS_CAPTION) != WS_CAPTION;
}

int width_of(const RECT& r)
{
    return std::max(1, static_cast<int>(r.right - r.left));
}

int height_of(const RECT& r)
{
    return std::max(1, static_cast<int>(r.bottom - r.top));
}

// ---------------------------------------------------------------------------------------------
// Window properties.

void set_title(Window id, const std::string& title)
{
    XStoreName(display, id, title.c_str());
    XChangeProperty(display, id, net_wm_name, utf8_string, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
}

// The layer draws its own frame and caption, so the window manager is asked for none.
void ask_no_decorations(Window id)
{
    long hints[5] = {2, 0, 0, 0, 0};  // flags: decorations; decorations: none
    XChangeProperty(display, id, motif_hints, motif_hints, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(hints), 5);
}

void set_class_and_hints(Window id, plat_window* w)
{
    std::string name = w->window_class ? w->window_class->name : "window";
    XClassHint class_hint{name.data(), name.data()};
    XSetClassHint(display, id, &class_hint);
    XSizeHints size{};
    size.flags = USPosition | USSize;
    size.x = w->window_rect.left;
    size.y = w->window_rect.top;
    size.width = width_of(w->window_rect);
    size.height = height_of(w->window_rect);
    XSetWMNormalHints(display, id, &size);
    XWMHints wm{};
    wm.flags = InputHint | StateHint;
    wm.input = True;
    wm.initial_state = NormalState;
    XSetWMHints(display, id, &wm);
    XSetWMProtocols(display, id, &wm_delete_window, 1);
    ask_no_decorations(id);
    if (Window owner = plat_x11_window_of(w->owner))
        XSetTransientForHint(display, id, owner);
}

x_window create_x_window(plat_window* w)
{
    XSetWindowAttributes a{};
    a.override_redirect = is_popup(w) ? True : False;
    a.background_pixmap = None;
    a.bit_gravity = NorthWestGravity;
    a.event_mask = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                   PointerMotionMask | StructureNotifyMask | FocusChangeMask;
    x_window x;
    x.rect = w->window_rect;
    x.id = XCreateWindow(display, root(), x.rect.left, x.rect.top, width_of(x.rect), height_of(x.rect), 0,
                         CopyFromParent, InputOutput, CopyFromParent,
                         CWOverrideRedirect | CWBackPixmap | CWBitGravity | CWEventMask, &a);
    set_class_and_hints(x.id, w);
    x.title = w->text;
    set_title(x.id, x.title);
    return x;
}

// ---------------------------------------------------------------------------------------------
// Pixels.

void show_image(HWND handle, x_window& x)
{
    cairo_surface_t* image = nullptr;
    if (!plat_window_image(handle, false, &image, nullptr) || !image)
        return;
    int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
    if (width <= 0 || height <= 0)
        return;
    int screen = DefaultScreen(display);
    XImage* pixels = XCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                                  0, reinterpret_cast<char*>(cairo_image_surface_get_data(image)), width, height,
                                  32, cairo_image_surface_get_stride(image));
    if (!pixels)
        return;
    // Cairo keeps pixels in the machine's own byte order; Xlib swaps for the server if needed.
    uint32_t probe = 1;
    pixels->byte_order = *reinterpret_cast<unsigned char*>(&probe) ? LSBFirst : MSBFirst;
    XPutImage(display, x.id, DefaultGC(display, screen), pixels, 0, 0, 0, 0, width, height);
    pixels->data = nullptr;  // the image's pixels stay the layer's
    XDestroyImage(pixels);
    x.dirty = false;
}

// ---------------------------------------------------------------------------------------------
// Keeping up with the layer.

void follow_geometry(x_window& x, plat_window* w)
{
    if (EqualRect(&x.rect, &w->window_rect) || IsIconic(w->handle))
        return;
    bool resized = width_of(x.rect) != width_of(w->window_rect) || height_of(x.rect) != height_of(w->window_rect);
    x.rect = w->window_rect;
    XMoveResizeWindow(display, x.id, x.rect.left, x.rect.top, width_of(x.rect), height_of(x.rect));
    if (resized)
        x.dirty = true;
}

void follow_visibility(x_window& x, plat_window* w)
{
    bool visible = IsWindowVisible(w->handle) != FALSE;
    bool iconic = visible && IsIconic(w->handle);
    if (iconic && !x.iconic) {
        if (!x.mapped)
            XMapWindow(display, x.id);
        XIconifyWindow(display, x.id, DefaultScreen(display));
        x.iconic = x.mapped = true;
    } else if (visible && !iconic && (!x.mapped || x.iconic)) {
        XMapRaised(display, x.id);
        x.mapped = true;
        x.iconic = false;
        x.dirty = true;
    } else if (!visible && x.mapped) {
        XUnmapWindow(display, x.id);
        x.mapped = x.iconic = false;
    }
}

void follow_window(plat_window* w)
{
    auto it = windows.find(w->handle);
    if (it == windows.end()) {
        if (!IsWindowVisible(w->handle))
            return;
        it = windows.emplace(w->handle, create_x_window(w)).first;
    }
    x_window& x = it->second;
    follow_geometry(x, w);
    if (x.title != w->text) {
        x.title = w->text;
        set_title(x.id, x.title);
    }
    follow_visibility(x, w);
    if (x.mapped && !x.iconic && x.dirty)
        show_image(w->handle, x);
}

void forget_destroyed_windows()
{
    for (auto it = windows.begin(); it != windows.end();) {
        if (plat_window_of(it->first) && plat_is_top_level(plat_window_of(it->first))) {
            ++it;
            continue;
        }
        if (grabbed == it->second.id) {
            XUngrabPointer(display, CurrentTime);
            grabbed = 0;
        }
        XDestroyWindow(display, it->second.id);
        if (focused == it->first)
            focused = nullptr;
        it = windows.erase(it);
    }
}

bool viewable(Window id)
{
    XWindowAttributes a{};
    return XGetWindowAttributes(display, id, &a) && a.map_state == IsViewable;
}

// The layer's active window holds the keyboard on the display too.
void follow_activation()
{
    HWND active = GetActiveWindow();
    if (active == focused)
        return;
    auto it = windows.find(active);
    if (it == windows.end() || !it->second.mapped || it->second.iconic || !viewable(it->second.id))
        return;
    XSetInputFocus(display, it->second.id, RevertToParent, CurrentTime);
    focused = active;
}

// While the layer's capture is set, the pointer is grabbed so that its events come to us
// wherever it goes.
void follow_capture()
{
    HWND capture = GetCapture();
    plat_window* top = capture ? plat_top_level_of(plat_window_of(capture)) : nullptr;
    Window id = top ? plat_x11_window_of(top->handle) : 0;
    if (id == grabbed)
        return;
    if (grabbed)
        XUngrabPointer(display, CurrentTime);
    grabbed = 0;
    if (id && viewable(id) &&
        XGrabPointer(display, id, False, ButtonPressMask | ButtonReleaseMask | PointerMotionMask, GrabModeAsync,
                     GrabModeAsync, None, None, CurrentTime) == GrabSuccess)
        grabbed = id;
}

void follow_cursor()
{
    std::vector<Window> shown;
    for (const auto& [handle, x] : windows)
        if (x.mapped)
            shown.push_back(x.id);
    plat_x11_show_cursor(display, GetCursor(), shown);
}

// ---------------------------------------------------------------------------------------------
// Events the window manager and the server send about our windows.

HWND handle_of(Window id, x_window** record)
{
    for (auto& [handle, x] : windows)
        if (x.id == id) {
            *record = &x;
            return handle;
        }
    return nullptr;
}

// Root coordinates of a window that a window manager may have put inside its own frame.
POINT root_position(Window id)
{
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, id, root(), 0, 0, &x, &y, &child);
    return POINT{x, y};
}

void window_configured(const XConfigureEvent& e)
{
    x_window* x = nullptr;
    HWND handle = handle_of(e.window, &x);
    if (!handle || x->iconic)
        return;
    POINT at = root_position(e.window);
    RECT now{at.x, at.y, at.x + e.width, at.y + e.height};
    if (EqualRect(&now, &x->rect))
        return;
    bool resized = e.width != width_of(x->rect) || e.height != height_of(x->rect);
    x->rect = now;
    SetWindowPos(handle, nullptr, now.left, now.top, e.width, e.height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (resized)
        x->dirty = true;
}

// Mapping changes we did not ask for come from the window manager: minimising and restoring.
void window_mapped(Window id, bool mapped)
{
    x_window* x = nullptr;
    HWND handle = handle_of(id, &x);
    if (!handle)
        return;
    if (mapped) {
        x->dirty = true;
        if (x->iconic) {
            x->iconic = false;
            ShowWindow(handle, SW_RESTORE);
        }
        if (handle == GetActiveWindow())
            focused = nullptr;  // focus it now that it can take focus
    } else if (x->mapped && !x->iconic) {
        x->iconic = true;
        ShowWindow(handle, SW_SHOWMINNOACTIVE);
    }
}

// ---------------------------------------------------------------------------------------------
// The program as a whole losing and regaining the keyboard to other programs.

bool is_ours(Window id)
{
    for (const auto& [handle, x] : windows)
        if (x.id == id)
            return true;
    return false;
}

// When X focus is on none of our windows, the active window hears WM_NCACTIVATE FALSE and
// WA_INACTIVE. Focus we moved ourselves, or that fell back while a window of ours was still
// being shown, is not the user going elsewhere.
void check_focus_left()
{
    focus_check = false;
    HWND active = GetActiveWindow();
    if (!active || active != focused)
        return;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    if (is_ours(focus))
        return;
    left_active = active;
    focused = nullptr;
    SetActiveWindow(nullptr);
}

// Focus came back to one of our windows with none active: the window activates (the input
// code does so for enabled windows); a disabled owner under a modal dialog activates the
// window that was active when focus left.
void focus_came_back(Window id)
{
    HWND window = plat_x11_window_handle(id);
    if (!window || GetActiveWindow())
        return;
    HWND target = IsWindowEnabled(window) ? window : left_active;
    left_active = nullptr;
    if (target && IsWindow(target) && IsWindowEnabled(target) && IsWindowVisible(target))
        SetActiveWindow(target);
}

void focus_event(XEvent& e)
{
    if (e.xfocus.mode == NotifyGrab || e.xfocus.mode == NotifyUngrab || e.xfocus.detail == NotifyPointer ||
        e.xfocus.detail == NotifyInferior)
        return;
    if (e.type == FocusOut)
        focus_check = true;
    else
        focus_came_back(e.xfocus.window);
}

void handle_event(XEvent& e)
{
    x_window* x = nullptr;
    switch (e.type) {
    case FocusIn:
        focus_event(e);
        plat_x11_handle_event(display, e, wm_delete_window);
        // Focus that lands on a window which did not become active (an owner disabled under a
        // modal dialog) goes back to the active window.
        if (HWND window = plat_x11_window_handle(e.xfocus.window); window && window != GetActiveWindow())
            focused = nullptr;
        break;
    case FocusOut:
        focus_event(e);
        break;
    case Expose:
        if (handle_of(e.xexpose.window, &x))
            x->dirty = true;
        break;
    case ConfigureNotify:
        window_configured(e.xconfigure);
        break;
    case MapNotify:
        window_mapped(e.xmap.window, true);
        break;
    case UnmapNotify:
        window_mapped(e.xunmap.window, false);
        break;
    default:
        plat_x11_handle_event(display, e, wm_delete_window);
        break;
    }
}

bool read_events()
{
    bool any = false;
    while (display && XPending(display)) {
        XEvent e;
        XNextEvent(display, &e);
        handle_event(e);
        any = true;
    }
    if (display && focus_check)
        check_focus_left();
    return any;
}

void connection_ready(void*)
{
    read_events();
}

// Before each wait: events Xlib has already buffered would not wake poll(), so they are read
// here; then the display catches up with what the loop did since the last wait.
bool before_wait()
{
    bool any = read_events();
    plat_presenter_sync();
    return any || (display && XPending(display));
}

void intern_atoms()
{
    wm_protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    wm_delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
    net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
    utf8_string = XInternAtom(display, "UTF8_STRING", False);
    motif_hints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
}

}  // namespace

bool plat_display_ready(char* why, unsigned long size)
{
    const char* headless = std::getenv("GRUNDO_HEADLESS");
    if (headless && *headless && std::strcmp(headless, "0") != 0)
        return true;
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) {
        std::snprintf(why, size, "grundo: no display: DISPLAY is not set\n");
        return false;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::snprintf(why, size, "grundo: cannot open display %s\n", name);
        return false;
    }
    const bool usable = usable_visual(d);
    XCloseDisplay(d);
    if (!usable)
        std::snprintf(why, size, "grundo: display %s has no 24-bit true-colour visual\n", name);
    return usable;
}

void plat_presenter_start()
{
    if (tried || !wanted())
        return;
    tried = true;
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "grundo: cannot open display %s; running without windows on screen\n",
                     std::getenv("DISPLAY"));
        return;
    }
    if (!usable_visual(d)) {
        std::fprintf(stderr, "grundo: display %s has no 24-bit true-colour visual; running without windows on screen\n",
                     std::getenv("DISPLAY"));
        XCloseDisplay(d);
        return;
    }
    display = d;
    XSetErrorHandler(ignore_error);
    intern_atoms();
    plat_set_screen_size(DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display)));
    plat_watch_fd(ConnectionNumber(display), connection_ready, nullptr);
    plat_set_wait_check(before_wait);
}

void plat_presenter_stop()
{
    if (!display)
        return;
    plat_set_wait_check(nullptr);
    plat_unwatch_fd(ConnectionNumber(display));
    plat_x11_forget_cursors(display);
    for (auto& [handle, x] : windows)
        XDestroyWindow(display, x.id);
    windows.clear();
    grabbed = 0;
    focused = nullptr;
    focus_check = false;
    left_active = nullptr;
    XCloseDisplay(display);
    display = nullptr;
}

bool plat_presenter_active()
{
    return display != nullptr;
}

void plat_presenter_damage(HWND window)
{
    if (!display)
        return;
    plat_window* top = plat_top_level_of(plat_window_of(window));
    auto it = top ? windows.find(top->handle) : windows.end();
    if (it != windows.end())
        it->second.dirty = true;
}

void plat_presenter_sync()
{
    if (!display || plat_test_mode())
        return;
    forget_destroyed_windows();
    // Bottom of the layer's z-order first, so that windows mapped together stack as it does.
    std::vector<plat_window*> tops(plat_desktop()->children.rbegin(), plat_desktop()->children.rend());
    for (plat_window* w : tops)
        follow_window(w);
    follow_activation();
    follow_capture();
    follow_cursor();
    XFlush(display);
}

HWND plat_x11_window_handle(unsigned long x_window)
{
    for (const auto& [handle, x] : windows)
        if (x.id == x_window)
            return handle;
    return nullptr;
}

unsigned long plat_x11_window_of(HWND window)
{
    auto it = windows.find(window);
    return it == windows.end() ? 0 : it->second.id;
}
