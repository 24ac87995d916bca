// The "Button" class: push buttons, check boxes, radio buttons, group boxes and owner-drawn
// buttons. A press is a small state machine (pushed while the mouse or space bar holds it, a
// click when released over the button) that ends in BN_CLICKED to the parent.
#include "platform/control_colours.h"
#include "platform/internal/dialog_internal.h"
#include "platform/internal/window_internal.h"

#include "platform/gdi.h"
#include "platform/resources.h"
#include "platform/testing_core.h"

#include <map>

namespace {

struct button_state {
    UINT check = BST_UNCHECKED;
    bool pushed = false;
    bool focused = false;
    bool tracking = false;  // the mouse pressed it and holds the capture
    bool space_down = false;
    HFONT font = nullptr;
    HANDLE image = nullptr;
    UINT image_type = IMAGE_BITMAP;
};

std::map<HWND, button_state>& buttons()
{
    static std::map<HWND, button_state> states;
    return states;
}

button_state* state_of(HWND button)
{
    auto it = buttons().find(button);
    return it == buttons().end() ? nullptr : &it->second;
}

DWORD style_of(HWND button)
{
    return static_cast<DWORD>(GetWindowLong(button, GWL_STYLE));
}

DWORD type_of(HWND button)
{
    return style_of(button) & BS_TYPEMASK;
}

bool is_push(DWORD type)
{
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_USERBUTTON || type == BS_PUSHBOX;
}

bool is_check(DWORD type)
{
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

bool is_radio(DWORD type)
{
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

void notify(HWND button, WORD code)
{
    HWND parent = GetParent(button);
    if (parent)
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), code), reinterpret_cast<LPARAM>(button));
}

// ---------------------------------------------------------------------------------------------
// Painting.

void send_draw_item(HWND button, HDC dc, const button_state& s, UINT action)
{
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(button));
    item.itemAction = action;
    item.itemState = (s.pushed ? ODS_SELECTED : 0) | (s.focused ? ODS_FOCUS : 0) |
                     (IsWindowEnabled(button) ? 0 : ODS_DISABLED);
    item.hwndItem = button;
    item.hDC = dc;
    GetClientRect(button, &item.rcItem);
    HWND parent = GetParent(button);
    if (parent)
        SendMessage(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

// An owner-drawn button hears of a focus or selection change at once, as on the platform.
void redraw_owner_drawn(HWND button, const button_state& s, UINT action)
{
    if (!IsWindowVisible(button))
        return;
    HDC dc = GetDC(button);
    send_draw_item(button, dc, s, action);
    ReleaseDC(button, dc);
}

void state_changed(HWND button, UINT owner_draw_action)
{
    button_state* s = state_of(button);
    if (!s)
        return;
    if (type_of(button) == BS_OWNERDRAW)
        redraw_owner_drawn(button, *s, owner_draw_action);
    else
        InvalidateRect(button, nullptr, FALSE);
}

UINT text_format(DWORD style, UINT default_horizontal)
{
    UINT format = (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
    switch (style & BS_CENTER) {
    case BS_LEFT: format |= DT_LEFT; break;
    case BS_RIGHT: format |= DT_RIGHT; break;
    case BS_CENTER: format |= DT_CENTER; break;
    default: format |= default_horizontal;
    }
    if (!(style & BS_MULTILINE)) {
        switch (style & BS_VCENTER) {
        case BS_TOP: break;
        case BS_BOTTOM: format |= DT_BOTTOM; break;
        default: format |= DT_VCENTER;
        }
    }
    return format;
}

std::string text_of(HWND button)
{
    char text[512];
    GetWindowText(button, text, sizeof text);
    return text;
}

bool draw_image(HWND button, HDC dc, const button_state& s, RECT area)
{
    DWORD style = style_of(button);
    if (!s.image || !(style & (BS_BITMAP | BS_ICON)))
        return false;
    if ((style & BS_ICON) && s.image_type == IMAGE_ICON) {
        int size = plat_metric::icon;
        DrawIconEx(dc, (area.left + area.right - size) / 2, (area.top + area.bottom - size) / 2,
                   static_cast<HICON>(s.image), 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
        return true;
    }
    if (s.image_type != IMAGE_BITMAP)
        return false;
    BITMAP info{};
    if (!GetObject(s.image, sizeof info, &info))
        return false;
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, s.image);
    BitBlt(dc, (area.left + area.right - info.bmWidth) / 2, (area.top + area.bottom - info.bmHeight) / 2,
           info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    return true;
}

void paint_push(HWND button, HDC dc, const button_state& s, bool pushed)
{
    DWORD style = style_of(button);
    RECT r{};
    GetClientRect(button, &r);
    FillRect(dc, &r, plat_control_colours(button, dc, WM_CTLCOLORBTN));
    // Push buttons keep the classic face and text, whatever the parent answered.
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    SetBkMode(dc, TRANSPARENT);
    bool is_default = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    if (is_default) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&r, -1, -1);
    }
    if (style & BS_FLAT) {
        FrameRect(dc, &r, GetSysColorBrush(pushed ? COLOR_3DSHADOW : COLOR_WINDOWFRAME));
        InflateRect(&r, -1, -1);
        FillRect(dc, &r, GetSysColorBrush(COLOR_3DFACE));
    } else if (pushed) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_3DSHADOW));
        InflateRect(&r, -1, -1);
        FillRect(dc, &r, GetSysColorBrush(COLOR_3DFACE));
    } else {
        DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_SOFT | BF_MIDDLE | BF_ADJUST);
    }
    RECT content = r;
    InflateRect(&content, -1, -1);
    if (pushed)
        OffsetRect(&content, 1, 1);
    if (!draw_image(button, dc, s, content)) {
        HGDIOBJ old_font = plat_select_control_font(button, dc);
        plat_draw_control_text(dc, text_of(button).c_str(), content, text_format(style, DT_CENTER),
                               IsWindowEnabled(button) != FALSE);
        SelectObject(dc, old_font);
    }
    if (s.focused) {
        RECT focus = r;
        InflateRect(&focus, -2, -2);
        DrawFocusRect(dc, &focus);
    }
}

void paint_check_mark(HDC dc, RECT box, UINT check, bool radio)
{
    int colour = check == BST_INDETERMINATE ? COLOR_3DSHADOW : COLOR_WINDOWTEXT;
    HBRUSH mark = GetSysColorBrush(colour);
    if (radio) {
        RECT dot{box.left + 4, box.top + 4, box.right - 4, box.bottom - 4};
        HGDIOBJ old_pen = SelectObject(dc, GetStockObject(NULL_PEN));
        HGDIOBJ old_brush = SelectObject(dc, mark);
        Ellipse(dc, dot.left, dot.top, dot.right + 1, dot.bottom + 1);
        SelectObject(dc, old_brush);
        SelectObject(dc, old_pen);
        return;
    }
    // The tick: three pixels thick, down from the left then up to the right.
    int x = box.left + 3, y = box.top + 5;
    for (int i = 0; i < 7; ++i) {
        int top = i < 3 ? y + i : y + 4 - i;
        RECT column{x + i, top, x + i + 1, top + 3};
        FillRect(dc, &column, mark);
    }
}

void paint_check_or_radio(HWND button, HDC dc, const button_state& s)
{
    DWORD style = style_of(button);
    bool radio = is_radio(style & BS_TYPEMASK);
    RECT r{};
    GetClientRect(button, &r);
    FillRect(dc, &r, plat_control_colours(button, dc, WM_CTLCOLORSTATIC));
    const int size = 13;
    bool left_text = (style & BS_LEFTTEXT) != 0;
    int top = (r.top + r.bottom - size) / 2;
    RECT box = left_text ? RECT{r.right - size, top, r.right, top + size} : RECT{r.left, top, r.left + size, top + size};
    if (radio) {
        HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
        HGDIOBJ old_brush = SelectObject(dc, GetSysColorBrush(s.pushed ? COLOR_3DFACE : COLOR_WINDOW));
        Ellipse(dc, box.left, box.top, box.right - 1, box.bottom - 1);
        SelectObject(dc, old_brush);
        SelectObject(dc, old_pen);
        box.right -= 1;
        box.bottom -= 1;
    } else {
        RECT inner = box;
        DrawEdge(dc, &inner, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        FillRect(dc, &inner, GetSysColorBrush(s.pushed || s.check == BST_INDETERMINATE ? COLOR_3DFACE : COLOR_WINDOW));
    }
    if (s.check != BST_UNCHECKED)
        paint_check_mark(dc, box, s.check, radio);
    RECT text = left_text ? RECT{r.left, r.top, box.left - 4, r.bottom} : RECT{box.right + 4, r.top, r.right, r.bottom};
    HGDIOBJ old_font = plat_select_control_font(button, dc);
    std::string label = text_of(button);
    plat_draw_control_text(dc, label.c_str(), text, text_format(style, DT_LEFT), IsWindowEnabled(button) != FALSE);
    if (s.focused && !label.empty()) {
        RECT extent = text;
        DrawText(dc, label.c_str(), -1, &extent, text_format(style, DT_LEFT) | DT_CALCRECT);
        int height = extent.bottom - extent.top;
        RECT focus{extent.left - 1, (text.top + text.bottom - height) / 2 - 1, extent.right + 1,
                   (text.top + text.bottom + height) / 2 + 1};
        DrawFocusRect(dc, &focus);
    }
    SelectObject(dc, old_font);
}

void paint_group_box(HWND button, HDC dc)
{
    RECT r{};
    GetClientRect(button, &r);
    HBRUSH brush = plat_control_colours(button, dc, WM_CTLCOLORSTATIC);
    HGDIOBJ old_font = plat_select_control_font(button, dc);
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    RECT frame{r.left, r.top + metrics.tmHeight / 2, r.right, r.bottom};
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    std::string label = text_of(button);
    if (!label.empty()) {
        RECT text{r.left + 8, r.top, r.right - 8, r.top + metrics.tmHeight};
        DrawText(dc, label.c_str(), -1, &text, DT_SINGLELINE | DT_LEFT | DT_CALCRECT);
        RECT behind{text.left - 2, text.top, text.right + 2, text.bottom};
        FillRect(dc, &behind, brush);
        plat_draw_control_text(dc, label.c_str(), text, DT_SINGLELINE | DT_LEFT, IsWindowEnabled(button) != FALSE);
    }
    SelectObject(dc, old_font);
}

void paint(HWND button, HDC dc)
{
    button_state* s = state_of(button);
    if (!s)
        return;
    DWORD style = style_of(button);
    DWORD type = style & BS_TYPEMASK;
    if (type == BS_OWNERDRAW)
        send_draw_item(button, dc, *s, ODA_DRAWENTIRE);
    else if (type == BS_GROUPBOX)
        paint_group_box(button, dc);
    else if ((is_check(type) || is_radio(type)) && (style & BS_PUSHLIKE))
        paint_push(button, dc, *s, s->pushed || s->check != BST_UNCHECKED);
    else if (is_check(type) || is_radio(type))
        paint_check_or_radio(button, dc, *s);
    else
        paint_push(button, dc, *s, s->pushed);
}

LRESULT on_paint(HWND button)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(button, &ps);
    if (dc)
        paint(button, dc);
    EndPaint(button, &ps);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// State.

void set_pushed(HWND button, bool pushed)
{
    button_state* s = state_of(button);
    if (!s || s->pushed == pushed)
        return;
    s->pushed = pushed;
    state_changed(button, ODA_SELECT);
}

void uncheck_group_siblings(HWND button)
{
    HWND parent = GetParent(button);
    if (!parent)
        return;
    // The WS_GROUP group the button is in: back to its first member, then on to the next group.
    HWND first = button;
    while (!(style_of(first) & WS_GROUP)) {
        HWND previous = GetWindow(first, GW_HWNDPREV);
        if (!previous)
            break;
        first = previous;
    }
    for (HWND c = first; c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (c != first && (style_of(c) & WS_GROUP))
            break;
        if (c != button && (SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
            SendMessage(c, BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

void click(HWND button)
{
    button_state* s = state_of(button);
    if (!s)
        return;
    switch (type_of(button)) {
    case BS_AUTOCHECKBOX: SendMessage(button, BM_SETCHECK, s->check ? BST_UNCHECKED : BST_CHECKED, 0); break;
    case BS_AUTO3STATE: SendMessage(button, BM_SETCHECK, (s->check + 1) % 3, 0); break;
    case BS_AUTORADIOBUTTON:
        SendMessage(button, BM_SETCHECK, BST_CHECKED, 0);
        uncheck_group_siblings(button);
        break;
    }
    if (IsWindow(button))
        notify(button, BN_CLICKED);
}

LRESULT on_set_check(HWND button, WPARAM check)
{
    button_state* s = state_of(button);
    DWORD type = type_of(button);
    if (!s || !(is_check(type) || is_radio(type)))
        return 0;
    UINT value = static_cast<UINT>(check) & 3;
    if (value == BST_INDETERMINATE && type != BS_3STATE && type != BS_AUTO3STATE)
        value = BST_CHECKED;
    if (value > BST_INDETERMINATE)
        value = BST_UNCHECKED;
    // A radio button is a tab stop while it is the checked one of its group.
    if (is_radio(type)) {
        DWORD style = style_of(button);
        DWORD wanted = value ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP);
        if (wanted != style)
            SetWindowLong(button, GWL_STYLE, static_cast<LONG_PTR>(wanted));
        if (!(s = state_of(button)))
            return 0;
    }
    if (s->check != value) {
        s->check = value;
        InvalidateRect(button, nullptr, FALSE);
    }
    return 0;
}

LRESULT on_get_check(HWND button)
{
    button_state* s = state_of(button);
    DWORD type = type_of(button);
    return s && (is_check(type) || is_radio(type)) ? s->check : 0;
}

LRESULT on_get_state(HWND button)
{
    button_state* s = state_of(button);
    if (!s)
        return 0;
    return static_cast<LRESULT>(on_get_check(button)) | (s->pushed ? BST_PUSHED : 0) | (s->focused ? BST_FOCUS : 0);
}

LRESULT on_set_style(HWND button, WPARAM style, LPARAM redraw)
{
    DWORD old = style_of(button);
    DWORD wanted = (old & ~BS_TYPEMASK) | (static_cast<DWORD>(style) & BS_TYPEMASK);
    if (wanted != old)
        SetWindowLong(button, GWL_STYLE, static_cast<LONG_PTR>(wanted));
    if (redraw)
        InvalidateRect(button, nullptr, FALSE);
    return 0;
}

LRESULT on_set_image(HWND button, WPARAM type, LPARAM image)
{
    button_state* s = state_of(button);
    if (!s || (type != IMAGE_BITMAP && type != IMAGE_ICON))
        return 0;
    HANDLE old = s->image;
    s->image = reinterpret_cast<HANDLE>(image);
    s->image_type = static_cast<UINT>(type);
    InvalidateRect(button, nullptr, FALSE);
    return reinterpret_cast<LRESULT>(old);
}

LRESULT on_get_image(HWND button, WPARAM type)
{
    button_state* s = state_of(button);
    return s && s->image_type == type ? reinterpret_cast<LRESULT>(s->image) : 0;
}

LRESULT on_get_dialog_code(HWND button)
{
    DWORD type = type_of(button);
    if (type == BS_DEFPUSHBUTTON)
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    if (is_push(type))
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    if (is_radio(type))
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    if (type == BS_GROUPBOX)
        return DLGC_STATIC;
    return DLGC_BUTTON;
}

// ---------------------------------------------------------------------------------------------
// Mouse, keys and focus.

LRESULT on_button_down(HWND button)
{
    button_state* s = state_of(button);
    if (!s || type_of(button) == BS_GROUPBOX)
        return 0;
    SetFocus(button);
    if (!(s = state_of(button)))
        return 0;
    SetCapture(button);
    if (!(s = state_of(button)))
        return 0;
    s->tracking = true;
    set_pushed(button, true);
    return 0;
}

LRESULT on_double_click(HWND button)
{
    DWORD type = type_of(button);
    if (is_radio(type) || type == BS_OWNERDRAW || (style_of(button) & BS_NOTIFY)) {
        notify(button, BN_DBLCLK);
        return 0;
    }
    return on_button_down(button);
}

bool inside(HWND button, LPARAM lparam)
{
    RECT r{};
    GetClientRect(button, &r);
    POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    return PtInRect(&r, p) != FALSE;
}

LRESULT on_mouse_move(HWND button, LPARAM lparam)
{
    button_state* s = state_of(button);
    if (s && s->tracking)
        set_pushed(button, inside(button, lparam));
    return 0;
}

LRESULT on_button_up(HWND button, LPARAM lparam)
{
    button_state* s = state_of(button);
    if (!s || !s->tracking)
        return 0;
    s->tracking = false;
    bool over = inside(button, lparam);
    ReleaseCapture();
    set_pushed(button, false);
    if (over)
        click(button);
    return 0;
}

LRESULT on_capture_changed(HWND button)
{
    button_state* s = state_of(button);
    if (s && s->tracking) {
        s->tracking = false;
        set_pushed(button, false);
    }
    return 0;
}

LRESULT on_key_down(HWND button, WPARAM key, LPARAM lparam)
{
    button_state* s = state_of(button);
    bool repeat = (lparam & (1 << 30)) != 0;
    if (!s || key != VK_SPACE || repeat || s->space_down || type_of(button) == BS_GROUPBOX)
        return 0;
    s->space_down = true;
    set_pushed(button, true);
    return 0;
}

LRESULT on_key_up(HWND button, WPARAM key)
{
    button_state* s = state_of(button);
    if (!s || key != VK_SPACE || !s->space_down)
        return 0;
    s->space_down = false;
    bool was_pushed = s->pushed;
    set_pushed(button, false);
    if (was_pushed)
        click(button);
    return 0;
}

LRESULT on_set_focus(HWND button)
{
    button_state* s = state_of(button);
    if (!s)
        return 0;
    s->focused = true;
    state_changed(button, ODA_FOCUS);
    if (is_push(type_of(button)))
        plat_dialog_default_follows_focus(button, button);
    if (IsWindow(button) && (style_of(button) & BS_NOTIFY))
        notify(button, BN_SETFOCUS);
    return 0;
}

LRESULT on_kill_focus(HWND button, WPARAM next)
{
    button_state* s = state_of(button);
    if (!s)
        return 0;
    s->focused = false;
    if (s->space_down) {
        s->space_down = false;
        s->pushed = false;
    }
    if (s->tracking && GetCapture() == button)
        ReleaseCapture();
    state_changed(button, ODA_FOCUS);
    if (is_push(type_of(button)))
        plat_dialog_default_follows_focus(button, reinterpret_cast<HWND>(next));
    if (IsWindow(button) && (style_of(button) & BS_NOTIFY))
        notify(button, BN_KILLFOCUS);
    return 0;
}

LRESULT on_set_font(HWND button, WPARAM font, LPARAM redraw)
{
    if (button_state* s = state_of(button))
        s->font = reinterpret_cast<HFONT>(font);
    if (redraw)
        InvalidateRect(button, nullptr, FALSE);
    return 0;
}

LRESULT on_click_message(HWND button)
{
    if (!IsWindowEnabled(button))
        return 0;
    SendMessage(button, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    SendMessage(button, WM_LBUTTONUP, 0, 0);
    return 0;
}

void forget_buttons(bool)
{
    buttons().clear();
}

LRESULT CALLBACK button_proc(HWND button, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_NCCREATE:
        buttons()[button] = button_state{};
        break;
    case WM_NCDESTROY:
        buttons().erase(button);
        break;
    case WM_NCHITTEST:
        if (type_of(button) == BS_GROUPBOX)
            return HTTRANSPARENT;
        break;
    case WM_PAINT: return on_paint(button);
    case WM_ERASEBKGND: return 1;
    case WM_GETDLGCODE: return on_get_dialog_code(button);
    case WM_SETFONT: return on_set_font(button, wparam, lparam);
    case WM_GETFONT: {
        button_state* s = state_of(button);
        return s ? reinterpret_cast<LRESULT>(s->font) : 0;
    }
    case WM_SETTEXT:
    case WM_ENABLE: {
        LRESULT r = DefWindowProc(button, message, wparam, lparam);
        InvalidateRect(button, nullptr, FALSE);
        return r;
    }
    case WM_LBUTTONDOWN: return on_button_down(button);
    case WM_LBUTTONDBLCLK: return on_double_click(button);
    case WM_MOUSEMOVE: return on_mouse_move(button, lparam);
    case WM_LBUTTONUP: return on_button_up(button, lparam);
    case WM_CAPTURECHANGED: return on_capture_changed(button);
    case WM_KEYDOWN: return on_key_down(button, wparam, lparam);
    case WM_KEYUP: return on_key_up(button, wparam);
    case WM_SETFOCUS: return on_set_focus(button);
    case WM_KILLFOCUS: return on_kill_focus(button, wparam);
    case BM_GETCHECK: return on_get_check(button);
    case BM_SETCHECK: return on_set_check(button, wparam);
    case BM_GETSTATE: return on_get_state(button);
    case BM_SETSTATE: set_pushed(button, wparam != 0); return 0;
    case BM_SETSTYLE: return on_set_style(button, wparam, lparam);
    case BM_CLICK: return on_click_message(button);
    case BM_SETIMAGE: return on_set_image(button, wparam, lparam);
    case BM_GETIMAGE: return on_get_image(button, wparam);
    }
    return DefWindowProc(button, message, wparam, lparam);
}

}  // namespace

ATOM plat_register_button_class()
{
    static bool reset_hooked = false;
    if (!reset_hooked) {
        reset_hooked = true;
        plat_testing_on_reset(forget_buttons);
    }
    WNDCLASSEX window_class = {};
    window_class.cbSize = sizeof window_class;
    window_class.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    window_class.lpfnWndProc = button_proc;
    window_class.hCursor = LoadCursor(nullptr, IDC_ARROW);
    window_class.lpszClassName = "Button";
    return plat_register_system_class(&window_class);
}
