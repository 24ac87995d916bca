// X input turned into the layer's input. Keys go in as virtual keys so that the layer's own
// translation makes the characters (as TranslateMessage does); characters no key of the layer
// makes go in as characters.
#include "platform/x11_input.h"
#include "platform/internal/window_internal.h"
#include "platform/x11_presenter.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

struct key_range {
    KeySym first, last;
    int virtual_key;  // of `first`; the rest follow in order
};

const key_range key_ranges[] = {
    {XK_a, XK_z, 'A'},
    {XK_A, XK_Z, 'A'},
    {XK_0, XK_9, '0'},
    {XK_F1, XK_F12, VK_F1},
    {XK_KP_0, XK_KP_9, VK_NUMPAD0},
};

struct key_pair {
    KeySym keysym;
    int virtual_key;
};

const key_pair key_pairs[] = {
    {XK_BackSpace, VK_BACK},      {XK_Tab, VK_TAB},           {XK_ISO_Left_Tab, VK_TAB},
    {XK_Return, VK_RETURN},       {XK_KP_Enter, VK_RETURN},   {XK_Escape, VK_ESCAPE},
    {XK_space, VK_SPACE},         {XK_Pause, VK_PAUSE},       {XK_Caps_Lock, VK_CAPITAL},
    {XK_Prior, VK_PRIOR},         {XK_Next, VK_NEXT},         {XK_End, VK_END},
    {XK_Home, VK_HOME},           {XK_Left, VK_LEFT},         {XK_Up, VK_UP},
    {XK_Right, VK_RIGHT},         {XK_Down, VK_DOWN},         {XK_Print, VK_SNAPSHOT},
    {XK_Insert, VK_INSERT},       {XK_Delete, VK_DELETE},     {XK_Help, VK_HELP},
    {XK_Num_Lock, VK_NUMLOCK},    {XK_Scroll_Lock, VK_SCROLL}, {XK_Menu, VK_APPS},
    {XK_Super_L, VK_LWIN},        {XK_Super_R, VK_RWIN},      {XK_Shift_L, VK_SHIFT},
    {XK_Shift_R, VK_SHIFT},       {XK_Control_L, VK_CONTROL}, {XK_Control_R, VK_CONTROL},
    {XK_Alt_L, VK_MENU},          {XK_Alt_R, VK_MENU},        {XK_Meta_L, VK_MENU},
    {XK_Meta_R, VK_MENU},         {XK_KP_Multiply, VK_MULTIPLY}, {XK_KP_Add, VK_ADD},
    {XK_KP_Separator, VK_SEPARATOR}, {XK_KP_Subtract, VK_SUBTRACT}, {XK_KP_Decimal, VK_DECIMAL},
    {XK_KP_Divide, VK_DIVIDE},    {XK_KP_Home, VK_HOME},      {XK_KP_End, VK_END},
    {XK_KP_Left, VK_LEFT},        {XK_KP_Right, VK_RIGHT},    {XK_KP_Up, VK_UP},
    {XK_KP_Down, VK_DOWN},        {XK_KP_Prior, VK_PRIOR},    {XK_KP_Next, VK_NEXT},
    {XK_KP_Insert, VK_INSERT},    {XK_KP_Delete, VK_DELETE},  {XK_KP_Begin, VK_CLEAR},
    {XK_semicolon, VK_OEM_1},     {XK_equal, VK_OEM_PLUS},    {XK_comma, VK_OEM_COMMA},
    {XK_minus, VK_OEM_MINUS},     {XK_period, VK_OEM_PERIOD}, {XK_slash, VK_OEM_2},
    {XK_grave, VK_OEM_3},         {XK_bracketleft, VK_OEM_4}, {XK_backslash, VK_OEM_5},
    {XK_bracketright, VK_OEM_6},  {XK_apostrophe, VK_OEM_7},
};

constexpr int wheel_notch = 120;  // WHEEL_DELTA

bool is_keypad(KeySym keysym)
{
    return keysym >= XK_KP_Space && keysym <= XK_KP_Equal;
}

// Keys map by their unshifted symbol (the layer applies Shift itself); keypad keys by the symbol
// Num Lock chose.
void key_event(XKeyEvent& e, bool down)
{
    char text[8] = {};
    KeySym chosen = 0;
    int length = XLookupString(&e, text, sizeof text, &chosen, nullptr);
    KeySym base = XLookupKeysym(&e, 0);
    int vk = plat_x11_virtual_key(is_keypad(chosen) ? chosen : base);
    if (vk) {
        plat_input_key(vk, down);
        return;
    }
    if (down && length == 1 && static_cast<unsigned char>(text[0]) >= 0x20)
        plat_input_character(static_cast<unsigned char>(text[0]));
}

// X repeats a held key as release-press pairs with one time stamp; Win32 repeats the press only.
bool is_repeat(Display* display, const XKeyEvent& release)
{
    if (!XEventsQueued(display, QueuedAfterReading))
        return false;
    XEvent next;
    XPeekEvent(display, &next);
    return next.type == KeyPress && next.xkey.keycode == release.keycode && next.xkey.time == release.time;
}

void button_event(const XButtonEvent& e, bool down)
{
    POINT at{e.x_root, e.y_root};
    switch (e.button) {
    case Button1: plat_input_mouse_button(VK_LBUTTON, down, at); break;
    case Button2: plat_input_mouse_button(VK_MBUTTON, down, at); break;
    case Button3: plat_input_mouse_button(VK_RBUTTON, down, at); break;
    case Button4: if (down) plat_input_wheel(wheel_notch, at); break;
    case Button5: if (down) plat_input_wheel(-wheel_notch, at); break;
    default: break;
    }
}

// Only the last of a run of motion events matters.
void motion_event(Display* display, XMotionEvent e)
{
    XEvent next;
    while (XCheckTypedWindowEvent(display, e.window, MotionNotify, &next))
        e = next.xmotion;
    plat_input_mouse_move(POINT{e.x_root, e.y_root});
}

void close_requested(const XClientMessageEvent& e, Atom delete_window)
{
    if (e.format != 32 || static_cast<Atom>(e.data.l[0]) != delete_window)
        return;
    HWND window = plat_x11_window_handle(e.window);
    // A window disabled under a modal dialog cannot be closed, as its close box could not be
    // pressed.
    if (window && IsWindowEnabled(window))
        PostMessage(window, WM_CLOSE, 0, 0);
}

void focus_in(const XFocusChangeEvent& e)
{
    if (e.detail == NotifyPointer || e.detail == NotifyInferior)
        return;
    HWND window = plat_x11_window_handle(e.window);
    if (window && IsWindowEnabled(window) && GetActiveWindow() != window)
        SetActiveWindow(window);
}

}  // namespace

int plat_x11_virtual_key(KeySym keysym)
{
    for (const auto& r : key_ranges)
        if (keysym >= r.first && keysym <= r.last)
            return r.virtual_key + static_cast<int>(keysym - r.first);
    for (const auto& p : key_pairs)
        if (p.keysym == keysym)
            return p.virtual_key;
    return 0;
}

void plat_x11_handle_event(Display* display, XEvent& event, Atom delete_window)
{
    switch (event.type) {
    case KeyPress:
        key_event(event.xkey, true);
        break;
    case KeyRelease:
        if (!is_repeat(display, event.xkey))
            key_event(event.xkey, false);
        break;
    case ButtonPress:
        button_event(event.xbutton, true);
        break;
    case ButtonRelease:
        button_event(event.xbutton, false);
        break;
    case MotionNotify:
        motion_event(display, event.xmotion);
        break;
    case ClientMessage:
        close_requested(event.xclient, delete_window);
        break;
    case FocusIn:
        focus_in(event.xfocus);
        break;
    default:
        break;
    }
}
