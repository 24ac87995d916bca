// The up-down control "msctls_updown32": two arrows that step a position within a range, with
// a buddy window (usually an edit) that shows the position (UDS_SETBUDDYINT) and is read back
// before each step. A step asks the parent first (UDN_DELTAPOS; a non-zero answer refuses it),
// then moves and tells it with WM_VSCROLL (WM_HSCROLL for UDS_HORZ) SB_THUMBPOSITION, and
// SB_ENDSCROLL when the arrow is let go. Holding an arrow repeats, faster as UDM_SETACCEL says.
//
// The range may run backwards (the default is 100 down to 0): "up" always moves towards the
// maximum given in UDM_SETRANGE's low word.
#include "platform/internal/common_controls_internal.h"
#include "platform/edit_controls.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr UINT_PTR repeat_timer = 1;
constexpr UINT first_repeat_ms = 500;
constexpr UINT next_repeat_ms = 100;

struct up_down_record {
    int low = 100;   // the minimum
    int high = 0;    // the maximum
    int position = 0;
    int base = 10;
    HWND buddy = nullptr;
    std::vector<UDACCEL> accel{{0, 1}, {2, 5}, {5, 20}};
    int held = 0;         // +1 up arrow held, -1 down arrow held, 0 none
    bool by_key = false;  // the step came from an arrow key in the buddy
    DWORD held_since = 0;
};

DWORD style_of(HWND window)
{
    return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
}

// ---------------------------------------------------------------------------------------------
// The buddy's text.

std::string format_position(int position, int base, bool thousands)
{
    char buffer[32];
    if (base == 16) {
        snprintf(buffer, sizeof buffer, "0x%04X", static_cast<unsigned>(position) & 0xFFFFu);
        return buffer;
    }
    snprintf(buffer, sizeof buffer, "%d", position < 0 ? -position : position);
    std::string text = position < 0 ? "-" : "";
    size_t count = strlen(buffer);
    for (size_t i = 0; i < count; ++i) {
        if (thousands && i > 0 && (count - i) % 3 == 0)
            text += ',';
        text += buffer[i];
    }
    return text;
}

// The buddy's number, or false when its text is not one (thousands separators allowed).
bool parse_position(const std::string& text, int base, int* position)
{
    std::string digits;
    for (char c : text)
        if (c != ',' && c != ' ')
            digits += c;
    if (digits.empty())
        return false;
    char* end = nullptr;
    long value = strtol(digits.c_str(), &end, base == 16 ? 16 : 10);
    if (!end || *end)
        return false;
    *position = static_cast<int>(value);
    return true;
}

void show_in_buddy(HWND window, const up_down_record& control)
{
    if (!(style_of(window) & UDS_SETBUDDYINT) || !IsWindow(control.buddy))
        return;
    std::string text = format_position(control.position, control.base, !(style_of(window) & UDS_NOTHOUSANDS));
    SetWindowText(control.buddy, text.c_str());
}

bool in_range(const up_down_record& control, int position)
{
    return position >= std::min(control.low, control.high) && position <= std::max(control.low, control.high);
}

int clamp_position(const up_down_record& control, int position)
{
    return std::clamp(position, std::min(control.low, control.high), std::max(control.low, control.high));
}

// Takes in a number the user typed into the buddy; false when its text is not a number in range.
bool read_buddy(HWND window, up_down_record& control)
{
    if (!(style_of(window) & UDS_SETBUDDYINT) || !IsWindow(control.buddy))
        return true;
    char text[64] = {};
    GetWindowText(control.buddy, text, sizeof text);
    int value = 0;
    if (!parse_position(text, control.base, &value) || !in_range(control, value))
        return false;
    control.position = value;
    return true;
}

// ---------------------------------------------------------------------------------------------
// The buddy: placed beside, and for UDS_ARROWKEYS its Up and Down keys step the control.

struct buddy_hook {
    WNDPROC previous;
    HWND control;
};

std::map<HWND, buddy_hook>& hooked_buddies()
{
    static std::map<HWND, buddy_hook> hooks;
    return hooks;
}

void step(HWND window, up_down_record& control, int direction);
void end_step(HWND window, up_down_record& control);

LRESULT CALLBACK buddy_proc(HWND buddy, UINT message, WPARAM wparam, LPARAM lparam)
{
    auto found = hooked_buddies().find(buddy);
    if (found == hooked_buddies().end())
        return DefWindowProc(buddy, message, wparam, lparam);
    buddy_hook hook = found->second;
    up_down_record* control = cc_record<up_down_record>(hook.control);
    if (control && (message == WM_KEYDOWN || message == WM_KEYUP) && (wparam == VK_UP || wparam == VK_DOWN)) {
        if (message == WM_KEYDOWN) {
            control->by_key = true;
            step(hook.control, *control, wparam == VK_UP ? 1 : -1);
        } else if (control->by_key) {
            control->by_key = false;
            end_step(hook.control, *control);
        }
        return 0;
    }
    if (message == WM_NCDESTROY)
        hooked_buddies().erase(buddy);
    return CallWindowProc(hook.previous, buddy, message, wparam, lparam);
}

void unhook_buddy(HWND window, up_down_record& control)
{
    auto found = hooked_buddies().find(control.buddy);
    if (found == hooked_buddies().end() || found->second.control != window)
        return;
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtr(control.buddy, GWLP_WNDPROC)) == buddy_proc)
        SetWindowLongPtr(control.buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(found->second.previous));
    hooked_buddies().erase(found);
}

void hook_buddy(HWND window, up_down_record& control)
{
    if (!IsWindow(control.buddy) || hooked_buddies().count(control.buddy))
        return;
    auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(control.buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(buddy_proc)));
    hooked_buddies()[control.buddy] = buddy_hook{previous, window};
}

RECT rect_in_parent(HWND window)
{
    RECT r;
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// UDS_ALIGNRIGHT / UDS_ALIGNLEFT: the control takes the buddy's height at its side, and the
// buddy gives up the control's width.
void align_with_buddy(HWND window, const up_down_record& control)
{
    DWORD style = style_of(window);
    if (!(style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) || !IsWindow(control.buddy) ||
        GetParent(control.buddy) != GetParent(window))
        return;
    RECT own = rect_in_parent(window);
    int width = own.right - own.left > 0 ? own.right - own.left : GetSystemMetrics(SM_CXVSCROLL);
    RECT buddy = rect_in_parent(control.buddy);
    int height = buddy.bottom - buddy.top;
    if (style & UDS_ALIGNRIGHT) {
        MoveWindow(control.buddy, buddy.left, buddy.top, buddy.right - buddy.left - width, height, TRUE);
        MoveWindow(window, buddy.right - width, buddy.top, width, height, TRUE);
    } else {
        MoveWindow(control.buddy, buddy.left + width, buddy.top, buddy.right - buddy.left - width, height, TRUE);
        MoveWindow(window, buddy.left, buddy.top, width, height, TRUE);
    }
}

LRESULT set_buddy(HWND window, up_down_record& control, HWND buddy)
{
    HWND previous = control.buddy;
    unhook_buddy(window, control);
    control.buddy = IsWindow(buddy) ? buddy : nullptr;
    if (control.buddy) {
        align_with_buddy(window, control);
        if (style_of(window) & UDS_ARROWKEYS)
            hook_buddy(window, control);
        show_in_buddy(window, control);
    }
    return reinterpret_cast<LRESULT>(previous);
}

// ---------------------------------------------------------------------------------------------
// Stepping.

int increment_now(const up_down_record& control)
{
    UINT held_seconds = (GetTickCount() - control.held_since) / 1000;
    UINT increment = 1;
    for (const UDACCEL& entry : control.accel)
        if (held_seconds >= entry.nSec)
            increment = entry.nInc;
    return static_cast<int>(increment);
}

void tell_parent(HWND window, WORD code, int position)
{
    HWND parent = GetParent(window);
    if (!parent)
        return;
    UINT message = (style_of(window) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
    SendMessage(parent, message, MAKEWPARAM(code, static_cast<WORD>(position)), reinterpret_cast<LPARAM>(window));
}

// One step up (+1) or down (-1): asks the parent, moves (wrapping or stopping at the ends),
// shows the position in the buddy and tells the parent.
void step(HWND window, up_down_record& control, int direction)
{
    if (!control.held_since)
        control.held_since = GetTickCount();
    read_buddy(window, control);
    int delta = direction * increment_now(control);
    if (control.low > control.high)
        delta = -delta;
    NMUPDOWN request = {};
    request.iPos = control.position;
    request.iDelta = delta;
    if (cc_notify(window, UDN_DELTAPOS, &request.hdr))
        return;
    up_down_record* still = cc_record<up_down_record>(window);
    if (!still)
        return;
    int next = still->position + request.iDelta;
    if (!in_range(*still, next)) {
        int lowest = std::min(still->low, still->high), highest = std::max(still->low, still->high);
        if (style_of(window) & UDS_WRAP)
            next = next > highest ? lowest : highest;
        else
            next = clamp_position(*still, next);
    }
    still->position = next;
    show_in_buddy(window, *still);
    tell_parent(window, SB_THUMBPOSITION, next);
}

void end_step(HWND window, up_down_record& control)
{
    control.held_since = 0;
    tell_parent(window, SB_ENDSCROLL, control.position);
}

// Which arrow a client point is on: +1 the up (or right) one, -1 the down (or left) one.
int arrow_at(HWND window, POINT point)
{
    RECT client;
    GetClientRect(window, &client);
    if (style_of(window) & UDS_HORZ)
        return point.x >= client.right / 2 ? 1 : -1;
    return point.y < client.bottom / 2 ? 1 : -1;
}

LRESULT on_button_down(HWND window, up_down_record& control, LPARAM lparam)
{
    POINT point = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    control.held = arrow_at(window, point);
    control.held_since = GetTickCount();
    SetCapture(window);
    InvalidateRect(window, nullptr, TRUE);
    step(window, control, control.held);
    if (cc_record<up_down_record>(window))
        SetTimer(window, repeat_timer, first_repeat_ms, nullptr);
    return 0;
}

void release(HWND window, up_down_record& control)
{
    if (!control.held)
        return;
    control.held = 0;
    KillTimer(window, repeat_timer);
    if (GetCapture() == window)
        ReleaseCapture();
    InvalidateRect(window, nullptr, TRUE);
    end_step(window, control);
}

void on_timer(HWND window, up_down_record& control)
{
    if (!control.held) {
        KillTimer(window, repeat_timer);
        return;
    }
    SetTimer(window, repeat_timer, next_repeat_ms, nullptr);
    POINT cursor;
    GetCursorPos(&cursor);
    ScreenToClient(window, &cursor);
    RECT client;
    GetClientRect(window, &client);
    if (PtInRect(&client, cursor) && arrow_at(window, cursor) == control.held)
        step(window, control, control.held);
}

// ---------------------------------------------------------------------------------------------
// Messages from the program.

LRESULT set_position(HWND window, up_down_record& control, int position)
{
    int previous = control.position;
    control.position = clamp_position(control, position);
    show_in_buddy(window, control);
    return previous;
}

LRESULT get_position(HWND window, up_down_record& control, bool wide, LPARAM lparam)
{
    bool ok = read_buddy(window, control);
    if (wide) {
        if (auto* error = reinterpret_cast<BOOL*>(lparam))
            *error = ok ? FALSE : TRUE;
        return control.position;
    }
    return MAKELONG(static_cast<WORD>(control.position), ok ? 0 : 1);
}

LRESULT set_range(HWND window, up_down_record& control, int low, int high)
{
    control.low = low;
    control.high = high;
    int clamped = clamp_position(control, control.position);
    if (clamped != control.position) {
        control.position = clamped;
        show_in_buddy(window, control);
    }
    return 0;
}

LRESULT set_accel(up_down_record& control, WPARAM count, LPARAM lparam)
{
    auto* entries = reinterpret_cast<const UDACCEL*>(lparam);
    if (!entries || count == 0)
        return FALSE;
    control.accel.assign(entries, entries + count);
    return TRUE;
}

LRESULT get_accel(const up_down_record& control, WPARAM count, LPARAM lparam)
{
    if (auto* out = reinterpret_cast<UDACCEL*>(lparam))
        for (size_t i = 0; i < control.accel.size() && i < count; ++i)
            out[i] = control.accel[i];
    return static_cast<LRESULT>(control.accel.size());
}

LRESULT up_down_message(HWND window, up_down_record& control, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case UDM_SETRANGE:
        return set_range(window, control, static_cast<SHORT>(HIWORD(lparam)), static_cast<SHORT>(LOWORD(lparam)));
    case UDM_GETRANGE: return MAKELONG(static_cast<WORD>(control.high), static_cast<WORD>(control.low));
    case UDM_SETRANGE32: return set_range(window, control, static_cast<int>(wparam), static_cast<int>(lparam));
    case UDM_GETRANGE32:
        if (auto* low = reinterpret_cast<int*>(wparam))
            *low = control.low;
        if (auto* high = reinterpret_cast<int*>(lparam))
            *high = control.high;
        return 0;
    case UDM_SETPOS: return set_position(window, control, static_cast<SHORT>(LOWORD(lparam)));
    case UDM_GETPOS: return get_position(window, control, false, 0);
    case UDM_SETPOS32: return set_position(window, control, static_cast<int>(lparam));
    case UDM_GETPOS32: return get_position(window, control, true, lparam);
    case UDM_SETBUDDY: return set_buddy(window, control, reinterpret_cast<HWND>(wparam));
    case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(control.buddy);
    case UDM_SETACCEL: return set_accel(control, wparam, lparam);
    case UDM_GETACCEL: return get_accel(control, wparam, lparam);
    case UDM_SETBASE: {
        if (wparam != 10 && wparam != 16)
            return 0;
        int previous = control.base;
        control.base = static_cast<int>(wparam);
        show_in_buddy(window, control);
        return previous;
    }
    case UDM_GETBASE: return control.base;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Painting: two arrow buttons, the held one sunken.

void paint(HWND window, const up_down_record& control)
{
    PAINTSTRUCT paint_info;
    HDC dc = BeginPaint(window, &paint_info);
    RECT client;
    GetClientRect(window, &client);
    bool horizontal = (style_of(window) & UDS_HORZ) != 0;
    RECT up = client, down = client;
    if (horizontal) {
        up.left = down.right = client.right / 2;
    } else {
        up.bottom = down.top = client.bottom / 2;
    }
    bool enabled = IsWindowEnabled(window);
    COLORREF arrow = enabled ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT);
    for (int which : {1, -1}) {
        RECT box = which > 0 ? up : down;
        cc_fill_face(dc, box);
        DrawEdge(dc, &box, control.held == which ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
        cc_direction direction = horizontal ? (which > 0 ? cc_direction::right : cc_direction::left)
                                            : (which > 0 ? cc_direction::up : cc_direction::down);
        if (control.held == which)
            OffsetRect(&box, 1, 1);
        cc_arrow(dc, box, direction, arrow, 3);
    }
    EndPaint(window, &paint_info);
}

LRESULT on_create(HWND window, up_down_record& control)
{
    if (style_of(window) & UDS_AUTOBUDDY)
        set_buddy(window, control, GetWindow(window, GW_HWNDPREV));
    return 0;
}

LRESULT CALLBACK up_down_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    up_down_record* control = cc_record<up_down_record>(window);
    if (!control) {
        if (message != WM_NCCREATE)
            return DefWindowProc(window, message, wparam, lparam);
        control = cc_attach<up_down_record>(window);
    }
    if (message >= WM_USER + 100 && message <= WM_USER + 120)
        return up_down_message(window, *control, message, wparam, lparam);
    switch (message) {
    case WM_CREATE: return on_create(window, *control);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return on_button_down(window, *control, lparam);
    case WM_LBUTTONUP: release(window, *control); return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lparam) != window)
            release(window, *control);
        return 0;
    case WM_TIMER:
        if (wparam == repeat_timer)
            on_timer(window, *control);
        return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paint(window, *control); return 0;
    case WM_DESTROY: unhook_buddy(window, *control); break;
    case WM_NCDESTROY: cc_detach<up_down_record>(window); break;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

}  // namespace

ATOM plat_register_up_down_class()
{
    return cc_register_class(UPDOWN_CLASS, up_down_proc, CS_HREDRAW | CS_VREDRAW);
}

HWND CreateUpDownControl(DWORD style, int x, int y, int cx, int cy, HWND parent, int id, HINSTANCE instance, HWND buddy,
                         int upper, int lower, int position)
{
    HWND control = CreateWindowEx(0, UPDOWN_CLASS, nullptr, style, x, y, cx, cy, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    if (!control)
        return nullptr;
    if (buddy)
        SendMessage(control, UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy), 0);
    SendMessage(control, UDM_SETRANGE, 0, MAKELONG(upper, lower));
    SendMessage(control, UDM_SETPOS, 0, MAKELONG(position, 0));
    return control;
}
