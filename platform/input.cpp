// Keyboard and mouse input: key state, turning queued input into messages, focus,
// activation, capture, cursor and caret.
#include "platform/internal/window_internal.h"
#include "platform/ipc.h"

#include <cstdlib>
#include <cstring>

namespace {

BYTE sync_keys[256];   // as of the message being processed
BYTE async_keys[256];  // as of now
HWND focus_window = nullptr;
HWND active_window = nullptr;
HWND capture_window = nullptr;
POINT cursor_position{0, 0};
HCURSOR current_cursor = nullptr;
int cursor_show_count = 0;

struct caret_state {
    HWND owner = nullptr;
    HBITMAP bitmap = nullptr;
    int width = 0;
    int height = 0;
    POINT position{0, 0};
    int hide_count = 0;
} caret;

struct click_record {
    int button = 0;
    HWND window = nullptr;
    DWORD time = 0;
    POINT screen{};
    bool valid = false;
} last_click;

bool down_in(const BYTE* keys, int vk)
{
    return (keys[vk & 0xFF] & 0x80) != 0;
}

// The generic key a left/right key also sets, or 0.
int generic_of(int vk)
{
    switch (vk) {
    case VK_LSHIFT: case VK_RSHIFT: return VK_SHIFT;
    case VK_LCONTROL: case VK_RCONTROL: return VK_CONTROL;
    case VK_LMENU: case VK_RMENU: return VK_MENU;
    }
    return 0;
}

void apply_key(BYTE* keys, int vk, bool down)
{
    auto set = [&](int k) {
        BYTE& state = keys[k & 0xFF];
        if (down && !(state & 0x80))
            state ^= 0x01;  // toggles on each press
        state = static_cast<BYTE>(down ? (state | 0x80) : (state & ~0x80));
    };
    set(vk);
    if (int g = generic_of(vk))
        set(g);
}

bool is_extended_key(int vk)
{
    switch (vk) {
    case VK_INSERT: case VK_DELETE: case VK_HOME: case VK_END: case VK_PRIOR: case VK_NEXT:
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: case VK_DIVIDE: case VK_RCONTROL:
    case VK_RMENU: case VK_NUMLOCK:
        return true;
    }
    return false;
}

WPARAM mouse_key_flags(const BYTE* keys)
{
    WPARAM flags = 0;
    if (down_in(keys, VK_LBUTTON)) flags |= MK_LBUTTON;
    if (down_in(keys, VK_RBUTTON)) flags |= MK_RBUTTON;
    if (down_in(keys, VK_MBUTTON)) flags |= MK_MBUTTON;
    if (down_in(keys, VK_SHIFT)) flags |= MK_SHIFT;
    if (down_in(keys, VK_CONTROL)) flags |= MK_CONTROL;
    return flags;
}

UINT button_message(int button, bool down)
{
    switch (button) {
    case VK_RBUTTON: return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case VK_MBUTTON: return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    default: return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    }
}

constexpr UINT client_to_non_client = WM_LBUTTONDOWN - WM_NCLBUTTONDOWN;

// ---------------------------------------------------------------------------------------------
// Input events to messages.

bool peek_key(const plat_input_event& e, MSG* msg)
{
    int vk = generic_of(e.virtual_key) ? generic_of(e.virtual_key) : e.virtual_key;
    bool alt = down_in(sync_keys, VK_MENU) || (vk == VK_MENU && e.down);
    bool ctrl = down_in(sync_keys, VK_CONTROL) || (vk == VK_CONTROL && e.down);
    bool sys = (alt && !ctrl) || vk == VK_F10;
    HWND target = focus_window;
    if (!plat_window_of(target)) {
        target = active_window;
        sys = true;
    }
    if (!plat_window_of(target))
        return false;
    bool was_down = down_in(sync_keys, vk);
    LPARAM lparam = 1 | (is_extended_key(e.virtual_key) ? (1 << 24) : 0) | (alt ? (1 << 29) : 0) |
                    ((e.down ? was_down : true) ? (1 << 30) : 0);
    if (!e.down)
        lparam |= static_cast<LPARAM>(1u << 31);
    UINT message = e.down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    *msg = MSG{target, message, static_cast<WPARAM>(vk), lparam, e.time, cursor_position};
    return true;
}

bool is_double_click(const plat_input_event& e, plat_window* target, int hit)
{
    if (!last_click.valid || last_click.button != e.virtual_key || last_click.window != target->handle)
        return false;
    if (hit == HTCLIENT && !(target->window_class->style & CS_DBLCLKS))
        return false;
    int half_box = plat_metric::double_click_box / 2;
    return e.time - last_click.time < static_cast<DWORD>(plat_metric::double_click_ms) &&
           std::abs(e.screen.x - last_click.screen.x) <= half_box &&
           std::abs(e.screen.y - last_click.screen.y) <= half_box;
}

bool peek_mouse(const plat_input_event& e, MSG* msg)
{
    plat_window* target = plat_window_of(capture_window);
    int hit = HTCLIENT;
    if (!target) {
        target = plat_mouse_target(e.screen, &hit);
        if (!target || hit == HTERROR)
            return false;
    }
    BYTE keys[256];
    std::memcpy(keys, sync_keys, sizeof keys);
    if (e.kind == plat_input_event::mouse_button)
        apply_key(keys, e.virtual_key, e.down);
    POINT client = e.screen;
    POINT origin = plat_client_origin(target);
    client.x -= origin.x;
    client.y -= origin.y;
    UINT message = WM_MOUSEMOVE;
    WPARAM wparam = mouse_key_flags(keys);
    LPARAM lparam = MAKELPARAM(client.x, client.y);
    if (e.kind == plat_input_event::wheel) {
        message = WM_MOUSEWHEEL;
        wparam = MAKEWPARAM(wparam, static_cast<WORD>(e.delta));
        lparam = MAKELPARAM(e.screen.x, e.screen.y);
    } else if (e.kind == plat_input_event::mouse_button) {
        message = button_message(e.virtual_key, e.down);
        if (e.down && is_double_click(e, target, hit))
            message += WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
    }
    if (hit != HTCLIENT && e.kind != plat_input_event::wheel) {
        message = message == WM_MOUSEMOVE ? WM_NCMOUSEMOVE : message - client_to_non_client;
        wparam = static_cast<WPARAM>(hit);
        lparam = MAKELPARAM(e.screen.x, e.screen.y);
    }
    *msg = MSG{target->handle, message, wparam, lparam, e.time, e.screen};
    return true;
}

int hit_code_of(const MSG& msg)
{
    if (msg.message >= WM_NCMOUSEMOVE && msg.message <= WM_NCMBUTTONDBLCLK)
        return static_cast<int>(msg.wParam);
    return HTCLIENT;
}

bool is_button_down(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK: case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN: case WM_NCMBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: case WM_NCRBUTTONDBLCLK: case WM_NCMBUTTONDBLCLK:
        return true;
    }
    return false;
}

// A press on a window that is not the active one asks it whether to activate; true when the
// press is eaten.
bool mouse_activate(HWND target, int hit, UINT message)
{
    plat_window* w = plat_window_of(target);
    if (!w || target == active_window)
        return false;
    HWND top = plat_top_level_of(w)->handle;
    LRESULT answer = SendMessage(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                                 MAKELPARAM(hit, message));
    if ((answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) && top != active_window) {
        if (plat_window* t = plat_window_of(top))
            plat_activate(t, true);
    }
    return answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT;
}

bool commit_mouse(const plat_input_event& e, MSG* msg)
{
    if (e.kind == plat_input_event::mouse_button)
        apply_key(sync_keys, e.virtual_key, e.down);
    if (e.kind == plat_input_event::wheel)
        return plat_window_of(msg->hwnd) != nullptr;
    int hit = hit_code_of(*msg);
    HWND target = msg->hwnd;
    if (is_button_down(msg->message)) {
        bool double_click = msg->message == WM_LBUTTONDBLCLK || msg->message == WM_RBUTTONDBLCLK ||
                            msg->message == WM_MBUTTONDBLCLK || msg->message == WM_NCLBUTTONDBLCLK ||
                            msg->message == WM_NCRBUTTONDBLCLK || msg->message == WM_NCMBUTTONDBLCLK;
        last_click = double_click ? click_record{} : click_record{e.virtual_key, target, e.time, e.screen, true};
        if (!capture_window && mouse_activate(target, hit, msg->message))
            return false;
    }
    if (!capture_window && plat_window_of(target))
        SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(hit, msg->message));
    return plat_window_of(target) != nullptr;
}

}  // namespace

bool plat_input_peek(const plat_input_event& event, MSG* msg)
{
    if (event.kind == plat_input_event::key)
        return peek_key(event, msg);
    if (event.kind == plat_input_event::character) {
        HWND target = plat_window_of(focus_window) ? focus_window : nullptr;
        if (!target)
            return false;
        *msg = MSG{target, WM_CHAR, static_cast<WPARAM>(event.virtual_key), 1, event.time, cursor_position};
        return true;
    }
    return peek_mouse(event, msg);
}

bool plat_input_commit(const plat_input_event& event, MSG* msg)
{
    if (event.kind == plat_input_event::key) {
        apply_key(sync_keys, event.virtual_key, event.down);
        return true;
    }
    if (event.kind == plat_input_event::character)
        return true;
    return commit_mouse(event, msg);
}

// ---------------------------------------------------------------------------------------------
// Input arriving.

void plat_input_key(int virtual_key, bool down)
{
    apply_key(async_keys, virtual_key, down);
    plat_input_event e;
    e.kind = plat_input_event::key;
    e.virtual_key = virtual_key;
    e.down = down;
    e.time = GetTickCount();
    plat_queue_input(e);
}

void plat_input_character(unsigned char character)
{
    plat_input_event e;
    e.kind = plat_input_event::character;
    e.virtual_key = character;
    e.time = GetTickCount();
    plat_queue_input(e);
}

void plat_input_mouse_move(POINT screen)
{
    cursor_position = screen;
    plat_input_event e;
    e.kind = plat_input_event::mouse_move;
    e.screen = screen;
    e.time = GetTickCount();
    plat_queue_input(e);
}

void plat_input_mouse_button(int button, bool down, POINT screen)
{
    cursor_position = screen;
    apply_key(async_keys, button, down);
    plat_input_event e;
    e.kind = plat_input_event::mouse_button;
    e.virtual_key = button;
    e.down = down;
    e.screen = screen;
    e.time = GetTickCount();
    plat_queue_input(e);
}

void plat_input_wheel(int delta, POINT screen)
{
    cursor_position = screen;
    plat_input_event e;
    e.kind = plat_input_event::wheel;
    e.delta = delta;
    e.screen = screen;
    e.time = GetTickCount();
    plat_queue_input(e);
}

// ---------------------------------------------------------------------------------------------
// Key state and translation.

SHORT GetKeyState(int virtual_key)
{
    BYTE state = sync_keys[virtual_key & 0xFF];
    return static_cast<SHORT>(((state & 0x80) ? 0x8000 : 0) | (state & 0x01));
}

SHORT GetAsyncKeyState(int virtual_key)
{
    return (async_keys[virtual_key & 0xFF] & 0x80) ? static_cast<SHORT>(0x8000) : 0;
}

BOOL GetKeyboardState(BYTE* state)
{
    if (!state)
        return FALSE;
    std::memcpy(state, sync_keys, sizeof sync_keys);
    return TRUE;
}

UINT GetDoubleClickTime()
{
    return plat_metric::double_click_ms;
}

namespace {

// The character a key makes on a US keyboard, or 0.
int character_of(int vk, bool shift, bool ctrl, bool caps)
{
    if (vk >= 'A' && vk <= 'Z') {
        if (ctrl)
            return vk - 'A' + 1;
        return (shift != caps) ? vk : vk - 'A' + 'a';
    }
    if (ctrl) {
        switch (vk) {
        case VK_RETURN: return '\n';
        case VK_BACK: return 0x7F;
        case VK_ESCAPE: return 0x1B;
        case VK_SPACE: return ' ';
        case VK_OEM_4: return 0x1B;
        case VK_OEM_5: return 0x1C;
        case VK_OEM_6: return 0x1D;
        }
        return 0;
    }
    if (vk >= '0' && vk <= '9')
        return shift ? ")!@#$%^&*("[vk - '0'] : vk;
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return '0' + vk - VK_NUMPAD0;
    switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_ESCAPE: return 0x1B;
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    case VK_OEM_1: return shift ? ':' : ';';
    case VK_OEM_PLUS: return shift ? '+' : '=';
    case VK_OEM_COMMA: return shift ? '<' : ',';
    case VK_OEM_MINUS: return shift ? '_' : '-';
    case VK_OEM_PERIOD: return shift ? '>' : '.';
    case VK_OEM_2: return shift ? '?' : '/';
    case VK_OEM_3: return shift ? '~' : '`';
    case VK_OEM_4: return shift ? '{' : '[';
    case VK_OEM_5: return shift ? '|' : '\\';
    case VK_OEM_6: return shift ? '}' : ']';
    case VK_OEM_7: return shift ? '"' : '\'';
    }
    return 0;
}

}  // namespace

BOOL TranslateMessage(const MSG* msg)
{
    if (!msg)
        return FALSE;
    if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)
        return msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP;
    bool shift = down_in(sync_keys, VK_SHIFT);
    bool alt = down_in(sync_keys, VK_MENU);
    bool ctrl = down_in(sync_keys, VK_CONTROL);
    bool caps = (sync_keys[VK_CAPITAL] & 0x01) != 0;
    if (ctrl && alt)
        return TRUE;  // no character for Ctrl+Alt combinations
    int ch = character_of(static_cast<int>(msg->wParam), shift, ctrl, caps);
    if (ch)
        PostMessage(msg->hwnd, msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR,
                    static_cast<WPARAM>(static_cast<unsigned char>(ch)), msg->lParam);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Activation.

void plat_activate(plat_window* top, bool by_click)
{
    HWND new_active = top ? top->handle : nullptr;
    HWND old = active_window;
    if (new_active == old)
        return;
    if (plat_window_of(old)) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        if (plat_window_of(old))
            SendMessage(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(old) ? 1 : 0),
                        reinterpret_cast<LPARAM>(new_active));
    }
    active_window = new_active;
    if (plat_window_of(new_active)) {
        SetWindowPos(new_active, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        SendMessage(new_active, WM_NCACTIVATE, TRUE, 0);
        if (plat_window_of(new_active))
            SendMessage(new_active, WM_ACTIVATE,
                        MAKEWPARAM(by_click ? WA_CLICKACTIVE : WA_ACTIVE, IsIconic(new_active) ? 1 : 0),
                        reinterpret_cast<LPARAM>(old));
    }
    // Focus never stays in a window that is no longer active.
    plat_window* f = plat_window_of(focus_window);
    if (f && plat_top_level_of(f)->handle != active_window)
        SetFocus(nullptr);
}

void plat_activate_other(plat_window* leaving)
{
    if (!leaving || leaving->handle != active_window)
        return;
    auto candidate = [&](plat_window* w) {
        return w && w != leaving && !w->destroying && (w->style & WS_VISIBLE) &&
               !(w->style & (WS_DISABLED | WS_MINIMIZE));
    };
    plat_window* next = plat_window_of(leaving->owner);
    if (!candidate(next)) {
        next = nullptr;
        for (plat_window* w : plat_desktop()->children)
            if (candidate(w)) {
                next = w;
                break;
            }
    }
    plat_activate(next, false);
}

HWND SetActiveWindow(HWND window)
{
    HWND old = active_window;
    if (!window) {
        plat_activate(nullptr, false);
        return old;
    }
    plat_window* w = plat_checked_window(window);
    if (!w)
        return nullptr;
    plat_activate(plat_top_level_of(w), false);
    return old;
}

HWND GetActiveWindow()
{
    return plat_window_of(active_window) ? active_window : nullptr;
}

BOOL SetForegroundWindow(HWND window)
{
    if (plat_is_remote_window(window))
        return plat_remote_set_foreground(window);
    plat_window* w = plat_checked_window(window);
    if (!w)
        return FALSE;
    plat_activate(plat_top_level_of(w), false);
    return TRUE;
}

HWND GetForegroundWindow()
{
    return GetActiveWindow();
}

// ---------------------------------------------------------------------------------------------
// Focus: the losing window hears WM_KILLFOCUS (wParam = gaining) before the gaining one hears
// WM_SETFOCUS (wParam = losing). GetFocus already names the gaining window during the former.

HWND SetFocus(HWND window)
{
    HWND old = plat_window_of(focus_window) ? focus_window : nullptr;
    if (!window) {
        focus_window = nullptr;
        if (old)
            SendMessage(old, WM_KILLFOCUS, 0, 0);
        return old;
    }
    plat_window* w = plat_checked_window(window);
    if (!w || w == plat_desktop() || (w->style & WS_DISABLED) || !(w->style & WS_VISIBLE))
        return nullptr;
    if (window == old)
        return old;
    plat_window* top = plat_top_level_of(w);
    if (top->handle != active_window) {
        plat_activate(top, false);
        if (!plat_window_of(window))
            return nullptr;
        old = plat_window_of(focus_window) ? focus_window : nullptr;
        if (window == old)
            return old;
    }
    focus_window = window;
    if (old) {
        SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
        if (focus_window != window)
            return old;  // the losing window moved the focus elsewhere
    }
    if (plat_window_of(window))
        SendMessage(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

HWND GetFocus()
{
    return plat_window_of(focus_window) ? focus_window : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Capture.

HWND SetCapture(HWND window)
{
    HWND old = plat_window_of(capture_window) ? capture_window : nullptr;
    if (window && !plat_checked_window(window))
        return nullptr;
    capture_window = window;
    if (old && old != window)
        SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(window));
    return old;
}

BOOL ReleaseCapture()
{
    HWND old = plat_window_of(capture_window) ? capture_window : nullptr;
    capture_window = nullptr;
    if (old)
        SendMessage(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture()
{
    return plat_window_of(capture_window) ? capture_window : nullptr;
}

// A window about to be destroyed gives up focus, capture, activation and the caret.
void plat_release_input_of(HWND window)
{
    auto inside = [&](HWND h) { return h && (h == window || IsChild(window, h)); };
    if (inside(GetCapture()))
        ReleaseCapture();
    if (inside(GetFocus()))
        SetFocus(nullptr);
    if (plat_window* w = plat_window_of(window))
        if (window == active_window)
            plat_activate_other(w);
    if (inside(caret.owner))
        caret = caret_state{};
    if (last_click.window == window)
        last_click = click_record{};
}

// ---------------------------------------------------------------------------------------------
// Cursor.

BOOL GetCursorPos(LPPOINT point)
{
    if (!point)
        return FALSE;
    *point = cursor_position;
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    plat_input_mouse_move(POINT{x, y});
    return TRUE;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR old = current_cursor;
    current_cursor = cursor;
    return old;
}

HCURSOR GetCursor()
{
    return current_cursor;
}

int ShowCursor(BOOL show)
{
    cursor_show_count += show ? 1 : -1;
    return cursor_show_count;
}

// ---------------------------------------------------------------------------------------------
// Caret: created hidden; ShowCaret and HideCaret count.

BOOL CreateCaret(HWND window, HBITMAP bitmap, int width, int height)
{
    if (!plat_checked_window(window))
        return FALSE;
    caret = caret_state{};
    caret.owner = window;
    caret.bitmap = bitmap;
    caret.width = width ? width : plat_metric::border;
    caret.height = height ? height : plat_metric::border;
    caret.hide_count = 1;
    return TRUE;
}

BOOL DestroyCaret()
{
    if (!caret.owner)
        return FALSE;
    caret = caret_state{};
    return TRUE;
}

BOOL ShowCaret(HWND window)
{
    if (!caret.owner || (window && window != caret.owner) || caret.hide_count == 0)
        return FALSE;
    caret.hide_count--;
    return TRUE;
}

BOOL HideCaret(HWND window)
{
    if (!caret.owner || (window && window != caret.owner))
        return FALSE;
    caret.hide_count++;
    return TRUE;
}

BOOL SetCaretPos(int x, int y)
{
    if (!caret.owner)
        return FALSE;
    caret.position = POINT{x, y};
    return TRUE;
}

BOOL GetCaretPos(LPPOINT point)
{
    if (!point)
        return FALSE;
    *point = caret.position;
    return TRUE;
}

UINT GetCaretBlinkTime()
{
    return 530;
}

bool plat_caret_shown(HWND* owner)
{
    if (owner)
        *owner = caret.owner;
    return caret.owner && caret.hide_count == 0;
}

void plat_input_reset()
{
    std::memset(sync_keys, 0, sizeof sync_keys);
    std::memset(async_keys, 0, sizeof async_keys);
    focus_window = active_window = capture_window = nullptr;
    cursor_position = POINT{0, 0};
    current_cursor = nullptr;
    cursor_show_count = 0;
    caret = caret_state{};
    last_click = click_record{};
}
