// The combo box ("ComboBox"): a selection field (an "Edit" child with id 1001 for CBS_DROPDOWN
// and CBS_SIMPLE, drawn by the combo itself for CBS_DROPDOWNLIST) over a list of class
// "ComboLBox" that drops down below it. The list holds the items and the selection; the combo
// passes its CB_* messages on as LB_* and speaks for the list with CBN_* notifications.
#include "platform/control_colours.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/internal/edit_controls_internal.h"
#include "platform/internal/window_internal.h"

#include <algorithm>
#include <string>

namespace {

constexpr int edge = 2;  // the sunken edge around the field

enum class combo_kind { simple, drop_down, drop_list };

struct combo_state {
    combo_kind kind = combo_kind::drop_down;
    HWND edit = nullptr;
    HWND list = nullptr;
    HFONT font = nullptr;
    int field_height = 18;
    int dropped_height = 100;  // the height asked for: field and list together
    int dropped_width = 0;
    bool dropped = false;
    int selection_at_drop = -1;
    bool focused = false;
    bool updating_edit = false;
    bool extended_ui = false;
};

LRESULT CALLBACK combo_proc(HWND combo, UINT message, WPARAM wparam, LPARAM lparam);

combo_state* state_of(HWND combo)
{
    plat_window* w = plat_window_of(combo);
    if (!w || w->window_class->proc != combo_proc)
        return nullptr;
    return reinterpret_cast<combo_state*>(GetWindowLongPtr(combo, 0));
}

DWORD style_of(HWND combo)
{
    return static_cast<DWORD>(GetWindowLong(combo, GWL_STYLE));
}

void notify(HWND combo, int code)
{
    plat_notify_parent(combo, code);
}

LRESULT to_list(const combo_state& s, UINT message, WPARAM wparam, LPARAM lparam)
{
    return s.list ? SendMessage(s.list, message, wparam, lparam) : CB_ERR;
}

int selection(const combo_state& s)
{
    return static_cast<int>(to_list(s, LB_GETCURSEL, 0, 0));
}

int count(const combo_state& s)
{
    return static_cast<int>(to_list(s, LB_GETCOUNT, 0, 0));
}

std::string item_text(const combo_state& s, int index)
{
    LRESULT length = to_list(s, LB_GETTEXTLEN, index, 0);
    if (length == LB_ERR)
        return "";
    std::string text(static_cast<size_t>(length) + 1, '\0');
    to_list(s, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

// ---------------------------------------------------------------------------------------------
// Geometry, in the combo's client coordinates.

int total_field_height(const combo_state& s)
{
    return s.field_height + 2 * edge;
}

RECT client_of(HWND combo)
{
    RECT r;
    GetClientRect(combo, &r);
    return r;
}

RECT button_rect(HWND combo, const combo_state& s)
{
    if (s.kind == combo_kind::simple)
        return RECT{};
    RECT c = client_of(combo);
    int width = GetSystemMetrics(SM_CXVSCROLL);
    return RECT{c.right - edge - width, edge, c.right - edge, edge + s.field_height};
}

RECT field_rect(HWND combo, const combo_state& s)
{
    RECT c = client_of(combo);
    RECT button = button_rect(combo, s);
    int right = s.kind == combo_kind::simple ? c.right - edge : button.left;
    return RECT{edge, edge, right, edge + s.field_height};
}

void place_children(HWND combo, const combo_state& s)
{
    RECT field = field_rect(combo, s);
    if (s.edit)
        MoveWindow(s.edit, field.left + 1, field.top, field.right - field.left - 1, field.bottom - field.top, TRUE);
    if (s.kind == combo_kind::simple && s.list) {
        RECT c = client_of(combo);
        int top = total_field_height(s);
        MoveWindow(s.list, 0, top, c.right, std::max(0, static_cast<int>(c.bottom) - top), TRUE);
    }
}

// Where the dropped list goes on the screen: below the combo, or above when the screen ends.
RECT dropped_rect(HWND combo, const combo_state& s)
{
    RECT window;
    GetWindowRect(combo, &window);
    int width = std::max<int>(s.dropped_width, window.right - window.left);
    int item = std::max<int>(1, static_cast<int>(to_list(s, LB_GETITEMHEIGHT, 0, 0)));
    int room = std::max(item, s.dropped_height - (window.bottom - window.top) - 2);
    int items = std::max(1, count(s));
    int height = std::min(room / item, items) * item + 2;
    if (style_of(combo) & CBS_NOINTEGRALHEIGHT)
        height = room + 2;
    RECT r{window.left, window.bottom, window.left + width, window.bottom + height};
    if (r.bottom > GetSystemMetrics(SM_CYSCREEN) && window.top - height >= 0)
        OffsetRect(&r, 0, -(height + (window.bottom - window.top)));
    return r;
}

// ---------------------------------------------------------------------------------------------
// The field.

void update_edit(HWND combo, combo_state& s, int index)
{
    if (!s.edit)
        return;
    std::string text = index >= 0 ? item_text(s, index) : "";
    s.updating_edit = true;
    SetWindowText(s.edit, text.c_str());
    if (state_of(combo) != &s)
        return;
    s.updating_edit = false;
    if (s.focused)
        SendMessage(s.edit, EM_SETSEL, 0, -1);
}

void redraw(HWND combo)
{
    InvalidateRect(combo, nullptr, FALSE);
}

void selection_shown(HWND combo, combo_state& s)
{
    update_edit(combo, s, selection(s));
    redraw(combo);
}

// ---------------------------------------------------------------------------------------------
// Dropping and closing.

void drop(HWND combo, combo_state& s)
{
    if (s.dropped || s.kind == combo_kind::simple || !s.list)
        return;
    notify(combo, CBN_DROPDOWN);
    if (state_of(combo) != &s || s.dropped)
        return;
    s.selection_at_drop = selection(s);
    s.dropped = true;
    RECT r = dropped_rect(combo, s);
    SetWindowPos(s.list, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    if (s.selection_at_drop >= 0)
        to_list(s, LB_SETCURSEL, s.selection_at_drop, 0);
    SetCapture(s.list);
    redraw(combo);
}

// Closes the list; ok keeps what is selected, otherwise the selection goes back.
void close_up(HWND combo, combo_state& s, bool ok, bool notify_end)
{
    if (!s.dropped)
        return;
    s.dropped = false;
    if (!ok && selection(s) != s.selection_at_drop)
        to_list(s, LB_SETCURSEL, s.selection_at_drop, 0);
    if (notify_end) {
        notify(combo, ok ? CBN_SELENDOK : CBN_SELENDCANCEL);
        if (state_of(combo) != &s)
            return;
    }
    if (GetCapture() == s.list)
        ReleaseCapture();
    ShowWindow(s.list, SW_HIDE);
    redraw(combo);
    notify(combo, CBN_CLOSEUP);
}

// A choice from the list (mouse release on an item, Enter): the selection changes, then the
// list closes, as Win32 orders CBN_SELCHANGE, CBN_SELENDOK and CBN_CLOSEUP.
void choose(HWND combo, combo_state& s, int index)
{
    bool changed = index != s.selection_at_drop;
    to_list(s, LB_SETCURSEL, index, 0);
    s.selection_at_drop = index;
    if (s.kind == combo_kind::simple) {
        if (changed) {
            selection_shown(combo, s);
            if (state_of(combo) == &s)
                notify(combo, CBN_SELCHANGE);
        }
        return;
    }
    if (changed) {
        notify(combo, CBN_SELCHANGE);
        if (state_of(combo) != &s)
            return;
    }
    selection_shown(combo, s);
    if (state_of(combo) == &s)
        close_up(combo, s, true, true);
}

// ---------------------------------------------------------------------------------------------
// Keyboard.

// A new selection from the keyboard: shown at once, with CBN_SELCHANGE.
void select_by_key(HWND combo, combo_state& s, int index)
{
    int n = count(s);
    if (n <= 0)
        return;
    index = std::clamp(index, 0, n - 1);
    if (index == selection(s))
        return;
    to_list(s, LB_SETCURSEL, index, 0);
    s.selection_at_drop = index;  // the keyboard's choice stands even if the list is cancelled
    selection_shown(combo, s);
    if (state_of(combo) == &s)
        notify(combo, CBN_SELCHANGE);
}

int key_target(const combo_state& s, WPARAM key)
{
    int current = selection(s), n = count(s);
    int page = std::max(1, s.dropped_height / std::max(1, static_cast<int>(to_list(s, LB_GETITEMHEIGHT, 0, 0))) - 1);
    switch (key) {
    case VK_UP: case VK_LEFT: return current < 0 ? 0 : current - 1;
    case VK_DOWN: case VK_RIGHT: return current + 1;
    case VK_PRIOR: return current - page;
    case VK_NEXT: return current + page;
    case VK_HOME: return 0;
    case VK_END: return n - 1;
    }
    return -1;
}

void toggle(HWND combo, combo_state& s)
{
    if (s.dropped)
        close_up(combo, s, true, true);
    else
        drop(combo, s);
}

LRESULT on_key_down(HWND combo, combo_state& s, WPARAM key)
{
    if (key == VK_F4) {
        toggle(combo, s);
        return 0;
    }
    if (s.dropped && (key == VK_RETURN || key == VK_ESCAPE)) {
        close_up(combo, s, key == VK_RETURN, true);
        return 0;
    }
    bool editable = s.kind != combo_kind::drop_list;
    if (editable && (key == VK_LEFT || key == VK_RIGHT || key == VK_HOME || key == VK_END))
        return 0;  // the edit's own keys
    if (s.extended_ui && key == VK_DOWN && !s.dropped && s.kind != combo_kind::simple) {
        drop(combo, s);
        return 0;
    }
    int target = key_target(s, key);
    if (target >= 0 || key == VK_UP)
        select_by_key(combo, s, std::max(0, target));
    return 0;
}

LRESULT on_sys_key_down(HWND combo, combo_state& s, WPARAM wparam, LPARAM lparam)
{
    if (wparam == VK_DOWN || wparam == VK_UP) {
        toggle(combo, s);
        return 0;
    }
    return DefWindowProc(combo, WM_SYSKEYDOWN, wparam, lparam);
}

// A typed character selects the next item it starts (drop-down lists only).
LRESULT on_char(HWND combo, combo_state& s, WPARAM wparam)
{
    if (s.kind != combo_kind::drop_list || wparam < 0x20)
        return 0;
    int before = selection(s);
    SendMessage(s.list, WM_CHAR, wparam, 0);
    if (state_of(combo) != &s)
        return 0;
    int after = selection(s);
    if (after != before) {
        s.selection_at_drop = after;
        selection_shown(combo, s);
        notify(combo, CBN_SELCHANGE);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Mouse and focus.

LRESULT on_button_down(HWND combo, combo_state& s, LPARAM lparam)
{
    if (s.kind == combo_kind::simple)
        return 0;
    HWND focus_target = s.edit ? s.edit : combo;
    if (GetFocus() != focus_target) {
        SetFocus(combo);
        if (state_of(combo) != &s)
            return 0;
    }
    POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    RECT button = button_rect(combo, s);
    if (s.kind == combo_kind::drop_list || PtInRect(&button, p))
        toggle(combo, s);
    return 0;
}

LRESULT on_wheel(HWND combo, combo_state& s, WPARAM wparam)
{
    if (s.dropped) {
        SendMessage(s.list, WM_MOUSEWHEEL, wparam, 0);
        return 0;
    }
    int notches = static_cast<short>(HIWORD(wparam)) / 120;
    if (notches)
        select_by_key(combo, s, selection(s) - notches);
    return 0;
}

void focus_in(HWND combo, combo_state& s)
{
    if (s.focused)
        return;
    s.focused = true;
    if (s.edit)
        SendMessage(s.edit, EM_SETSEL, 0, -1);
    redraw(combo);
    notify(combo, CBN_SETFOCUS);
}

// The focus leaves the combo for good (not to its own edit or list).
void focus_out(HWND combo, combo_state& s)
{
    HWND gaining = GetFocus();
    if (gaining && (gaining == combo || gaining == s.edit || gaining == s.list))
        return;
    if (!s.focused)
        return;
    close_up(combo, s, false, true);
    if (state_of(combo) != &s)
        return;
    s.focused = false;
    if (s.edit)
        SendMessage(s.edit, EM_SETSEL, static_cast<WPARAM>(-1), 0);
    redraw(combo);
    notify(combo, CBN_KILLFOCUS);
}

LRESULT on_set_focus(HWND combo, combo_state& s)
{
    if (s.edit) {
        SetFocus(s.edit);
        return 0;
    }
    focus_in(combo, s);
    return 0;
}

// The edit's notifications become the combo's.
LRESULT on_command(HWND combo, combo_state& s, WPARAM wparam, LPARAM lparam)
{
    if (reinterpret_cast<HWND>(lparam) != s.edit || !s.edit)
        return 0;
    switch (HIWORD(wparam)) {
    case EN_SETFOCUS: focus_in(combo, s); break;
    case EN_KILLFOCUS: focus_out(combo, s); break;
    case EN_UPDATE:
        if (!s.updating_edit)
            notify(combo, CBN_EDITUPDATE);
        break;
    case EN_CHANGE:
        if (s.updating_edit)
            break;
        if (s.dropped) {
            char text[256];
            GetWindowText(s.edit, text, sizeof text);
            LRESULT found = to_list(s, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
            if (found != LB_ERR)
                to_list(s, LB_SETCURSEL, found, 0);
        }
        notify(combo, CBN_EDITCHANGE);
        break;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Painting.

void draw_owner_field(HWND combo, HDC dc, const combo_state& s, const RECT& field)
{
    DRAWITEMSTRUCT d{};
    d.CtlType = ODT_COMBOBOX;
    d.CtlID = static_cast<UINT>(GetDlgCtrlID(combo));
    d.itemID = static_cast<UINT>(selection(s));
    d.itemAction = ODA_DRAWENTIRE;
    d.itemState = ODS_COMBOBOXEDIT | (s.focused && !s.dropped ? ODS_SELECTED | ODS_FOCUS : 0) |
                  (IsWindowEnabled(combo) ? 0 : ODS_DISABLED);
    d.hwndItem = combo;
    d.hDC = dc;
    d.rcItem = field;
    int index = selection(s);
    d.itemData = index >= 0 ? static_cast<ULONG_PTR>(to_list(s, LB_GETITEMDATA, index, 0)) : 0;
    if (HWND parent = GetParent(combo))
        SendMessage(parent, WM_DRAWITEM, d.CtlID, reinterpret_cast<LPARAM>(&d));
}

void draw_field(HWND combo, HDC dc, const combo_state& s, RECT field)
{
    if (style_of(combo) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) {
        draw_owner_field(combo, dc, s, field);
        return;
    }
    bool enabled = IsWindowEnabled(combo) != FALSE;
    bool highlighted = s.focused && !s.dropped;
    if (highlighted) {
        RECT inner = field;
        InflateRect(&inner, -1, -1);
        FillRect(dc, &inner, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        SetBkMode(dc, TRANSPARENT);
    } else if (!enabled) {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    }
    HGDIOBJ old_font = SelectObject(dc, s.font ? s.font : plat_default_control_font());
    std::string text = item_text(s, selection(s));
    RECT text_rect = field;
    text_rect.left += 2;
    DrawText(dc, text.c_str(), -1, &text_rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
    SelectObject(dc, old_font);
    if (highlighted) {
        RECT inner = field;
        InflateRect(&inner, -1, -1);
        DrawFocusRect(dc, &inner);
    }
}

LRESULT on_paint(HWND combo, combo_state& s)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(combo, &ps);
    if (!dc)
        return 0;
    RECT c = client_of(combo);
    RECT outer{0, 0, c.right, s.kind == combo_kind::simple ? total_field_height(s) : c.bottom};
    bool enabled = IsWindowEnabled(combo) != FALSE;
    HBRUSH brush = plat_control_colours(combo, dc, enabled ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC);
    if (state_of(combo) != &s) {
        EndPaint(combo, &ps);
        return 0;
    }
    if (s.edit) {
        // The edit paints itself; the combo must not paint over it.
        RECT e;
        GetWindowRect(s.edit, &e);
        MapWindowPoints(nullptr, combo, reinterpret_cast<POINT*>(&e), 2);
        ExcludeClipRect(dc, e.left, e.top, e.right, e.bottom);
    }
    FillRect(dc, &outer, brush);
    DrawEdge(dc, &outer, EDGE_SUNKEN, BF_RECT);
    if (s.kind == combo_kind::drop_list)
        draw_field(combo, dc, s, field_rect(combo, s));
    if (s.kind != combo_kind::simple) {
        RECT button = button_rect(combo, s);
        DrawEdge(dc, &button, s.dropped ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | (s.dropped ? BF_FLAT : 0));
        if (s.dropped)
            OffsetRect(&button, 1, 1);
        plat_draw_arrow(dc, button, plat_arrow_down, enabled);
    }
    EndPaint(combo, &ps);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Creation and size.

void measure(HWND combo, combo_state& s)
{
    int height = 16;
    HDC dc = GetDC(combo);
    if (dc) {
        HGDIOBJ old = SelectObject(dc, s.font ? s.font : plat_default_control_font());
        TEXTMETRIC tm{};
        if (GetTextMetrics(dc, &tm))
            height = tm.tmHeight;
        SelectObject(dc, old);
        ReleaseDC(combo, dc);
    }
    s.field_height = height + 2;
    if (s.list)
        to_list(s, LB_SETITEMHEIGHT, 0, height);
}

// Owner-drawn combos ask their parent for the field's height (item -1) and the items' (0).
void measure_owner_items(HWND combo, combo_state& s)
{
    if (!(style_of(combo) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)))
        return;
    HWND parent = GetParent(combo);
    if (!parent)
        return;
    UINT id = static_cast<UINT>(GetDlgCtrlID(combo));
    MEASUREITEMSTRUCT field{ODT_COMBOBOX, id, static_cast<UINT>(-1), 0, static_cast<UINT>(s.field_height - 2), 0};
    SendMessage(parent, WM_MEASUREITEM, id, reinterpret_cast<LPARAM>(&field));
    MEASUREITEMSTRUCT item{ODT_COMBOBOX, id, 0, 0, static_cast<UINT>(s.field_height - 2), 0};
    SendMessage(parent, WM_MEASUREITEM, id, reinterpret_cast<LPARAM>(&item));
    if (state_of(combo) != &s)
        return;
    if (field.itemHeight > 0)
        s.field_height = static_cast<int>(field.itemHeight) + 2;
    if (item.itemHeight > 0)
        to_list(s, LB_SETITEMHEIGHT, 0, static_cast<LPARAM>(item.itemHeight));
}

DWORD list_style(HWND combo, combo_kind kind)
{
    DWORD style = style_of(combo);
    DWORD list = WS_VSCROLL | LBS_COMBOBOX | LBS_NOINTEGRALHEIGHT;
    list |= kind == combo_kind::simple ? WS_CHILD | WS_VISIBLE | WS_BORDER : WS_POPUP | WS_BORDER;
    if (style & CBS_SORT) list |= LBS_SORT;
    if (style & CBS_HASSTRINGS) list |= LBS_HASSTRINGS;
    if (style & CBS_OWNERDRAWFIXED) list |= LBS_OWNERDRAWFIXED;
    if (style & CBS_OWNERDRAWVARIABLE) list |= LBS_OWNERDRAWVARIABLE;
    if (style & CBS_DISABLENOSCROLL) list |= LBS_DISABLENOSCROLL;
    return list;
}

void create_parts(HWND combo, combo_state& s, const CREATESTRUCT* cs)
{
    s.list = CreateWindowEx(0, "ComboLBox", "", list_style(combo, s.kind), 0, 0, 10, 10, combo,
                            s.kind == combo_kind::simple ? reinterpret_cast<HMENU>(1000) : nullptr, nullptr, combo);
    if (s.kind == combo_kind::drop_list)
        return;
    DWORD style = style_of(combo);
    DWORD edit_style = WS_CHILD | WS_VISIBLE | ((style & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0) |
                       ((style & CBS_UPPERCASE) ? ES_UPPERCASE : 0) | ((style & CBS_LOWERCASE) ? ES_LOWERCASE : 0);
    const char* text = cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName) ? cs->lpszName : "";
    s.edit = CreateWindowEx(0, "Edit", text, edit_style, 0, 0, 10, 10, combo,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(PLAT_COMBO_EDIT_ID)), nullptr, nullptr);
}

LRESULT on_create(HWND combo, LPARAM lparam)
{
    auto* s = new combo_state{};
    SetWindowLongPtr(combo, 0, reinterpret_cast<LONG_PTR>(s));
    auto* cs = reinterpret_cast<const CREATESTRUCT*>(lparam);
    DWORD type = style_of(combo) & 3;
    s->kind = type == CBS_SIMPLE ? combo_kind::simple : type == CBS_DROPDOWNLIST ? combo_kind::drop_list
                                                                                   : combo_kind::drop_down;
    create_parts(combo, *s, cs);
    if (!s->list)
        return -1;
    measure(combo, *s);
    measure_owner_items(combo, *s);
    RECT window;
    GetWindowRect(combo, &window);
    SetWindowPos(combo, nullptr, 0, 0, window.right - window.left, cs ? cs->cy : window.bottom - window.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    place_children(combo, *s);
    return 0;
}

// Drop-down combos keep the height of their field; the height asked for is the dropped height.
LRESULT on_window_pos_changing(combo_state& s, LPARAM lparam)
{
    auto* pos = reinterpret_cast<WINDOWPOS*>(lparam);
    if (!pos || (pos->flags & SWP_NOSIZE) || s.kind == combo_kind::simple)
        return 0;
    if (pos->cy != total_field_height(s))
        s.dropped_height = pos->cy;
    pos->cy = total_field_height(s);
    return 0;
}

void resize_to_field(HWND combo, combo_state& s)
{
    if (s.kind == combo_kind::simple) {
        place_children(combo, s);
        return;
    }
    RECT window;
    GetWindowRect(combo, &window);
    SetWindowPos(combo, nullptr, 0, 0, window.right - window.left, total_field_height(s),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT on_destroy(HWND combo, combo_state* s)
{
    if (s->list && IsWindow(s->list))
        DestroyWindow(s->list);
    SetWindowLongPtr(combo, 0, 0);
    delete s;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Text of the combo as a window.

LRESULT on_set_text(HWND combo, combo_state& s, LPARAM lparam)
{
    if (s.edit) {
        s.updating_edit = true;
        SetWindowText(s.edit, reinterpret_cast<const char*>(lparam));
        if (state_of(combo) == &s)
            s.updating_edit = false;
        return TRUE;
    }
    LRESULT found = to_list(s, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), lparam);
    if (found == LB_ERR)
        return CB_ERR;
    to_list(s, LB_SETCURSEL, found, 0);
    redraw(combo);
    return TRUE;
}

LRESULT on_get_text(const combo_state& s, WPARAM size, LPARAM lparam, bool length_only)
{
    if (s.edit)
        return length_only ? SendMessage(s.edit, WM_GETTEXTLENGTH, 0, 0) : SendMessage(s.edit, WM_GETTEXT, size, lparam);
    std::string text = item_text(s, selection(s));
    if (length_only)
        return static_cast<LRESULT>(text.size());
    char* buffer = reinterpret_cast<char*>(lparam);
    if (!buffer || size == 0)
        return 0;
    size_t n = std::min(text.size(), static_cast<size_t>(size) - 1);
    text.copy(buffer, n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

// ---------------------------------------------------------------------------------------------
// CB_* messages.

LRESULT on_set_cur_sel(HWND combo, combo_state& s, WPARAM index)
{
    LRESULT result = to_list(s, LB_SETCURSEL, index, 0);
    if (!s.dropped)
        s.selection_at_drop = selection(s);
    selection_shown(combo, s);
    return result;
}

LRESULT on_set_item_height(HWND combo, combo_state& s, WPARAM index, LPARAM lparam)
{
    int height = static_cast<int>(lparam);
    if (height <= 0 || height > 255)
        return CB_ERR;
    if (static_cast<int>(index) == -1) {
        s.field_height = height + 2;
        resize_to_field(combo, s);
        place_children(combo, s);
        redraw(combo);
        return 0;
    }
    return to_list(s, LB_SETITEMHEIGHT, 0, height);
}

LRESULT on_dropped_control_rect(HWND combo, const combo_state& s, LPARAM lparam)
{
    RECT* r = reinterpret_cast<RECT*>(lparam);
    if (!r)
        return CB_ERR;
    RECT window;
    GetWindowRect(combo, &window);
    RECT list = dropped_rect(combo, s);
    *r = RECT{window.left, window.top, list.right, std::max(list.bottom, window.bottom)};
    return TRUE;
}

void fill_info(HWND combo, const combo_state& s, COMBOBOXINFO& info)
{
    info.rcItem = field_rect(combo, s);
    info.rcButton = button_rect(combo, s);
    info.stateButton = s.kind == combo_kind::simple ? STATE_SYSTEM_INVISIBLE : s.dropped ? STATE_SYSTEM_PRESSED : 0;
    info.hwndCombo = combo;
    info.hwndItem = s.edit ? s.edit : combo;
    info.hwndList = s.list;
}

LRESULT on_get_info(HWND combo, const combo_state& s, LPARAM lparam)
{
    auto* info = reinterpret_cast<COMBOBOXINFO*>(lparam);
    if (!info || info->cbSize != sizeof(COMBOBOXINFO))
        return FALSE;
    fill_info(combo, s, *info);
    return TRUE;
}

LRESULT list_change(HWND combo, combo_state& s, UINT message, WPARAM wparam, LPARAM lparam)
{
    LRESULT result = to_list(s, message, wparam, lparam);
    if (state_of(combo) != &s)
        return result;
    if (message == LB_RESETCONTENT && s.edit) {
        s.updating_edit = true;
        SetWindowText(s.edit, "");
        if (state_of(combo) == &s)
            s.updating_edit = false;
    }
    if (!s.dropped)
        s.selection_at_drop = selection(s);
    redraw(combo);
    return result;
}

LRESULT combo_message(HWND combo, combo_state& s, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case CB_ADDSTRING: return list_change(combo, s, LB_ADDSTRING, 0, lparam);
    case CB_INSERTSTRING: return list_change(combo, s, LB_INSERTSTRING, wparam, lparam);
    case CB_DELETESTRING: return list_change(combo, s, LB_DELETESTRING, wparam, lparam);
    case CB_RESETCONTENT: list_change(combo, s, LB_RESETCONTENT, 0, 0); return CB_OKAY;
    case CB_GETCOUNT: return to_list(s, LB_GETCOUNT, 0, 0);
    case CB_GETLBTEXT: return to_list(s, LB_GETTEXT, wparam, lparam);
    case CB_GETLBTEXTLEN: return to_list(s, LB_GETTEXTLEN, wparam, 0);
    case CB_SETCURSEL: return on_set_cur_sel(combo, s, wparam);
    case CB_GETCURSEL: return selection(s);
    case CB_SELECTSTRING: {
        LRESULT found = to_list(s, LB_FINDSTRING, wparam, lparam);
        if (found != LB_ERR)
            on_set_cur_sel(combo, s, static_cast<WPARAM>(found));
        return found;
    }
    case CB_FINDSTRING: return to_list(s, LB_FINDSTRING, wparam, lparam);
    case CB_FINDSTRINGEXACT: return to_list(s, LB_FINDSTRINGEXACT, wparam, lparam);
    case CB_SETITEMDATA: return to_list(s, LB_SETITEMDATA, wparam, lparam);
    case CB_GETITEMDATA: return to_list(s, LB_GETITEMDATA, wparam, 0);
    case CB_SETITEMHEIGHT: return on_set_item_height(combo, s, wparam, lparam);
    case CB_GETITEMHEIGHT:
        return static_cast<int>(wparam) == -1 ? s.field_height - 2 : to_list(s, LB_GETITEMHEIGHT, 0, 0);
    case CB_SETDROPPEDWIDTH: s.dropped_width = static_cast<int>(wparam); [[fallthrough]];
    case CB_GETDROPPEDWIDTH: {
        RECT window;
        GetWindowRect(combo, &window);
        return std::max<LRESULT>(s.dropped_width, window.right - window.left);
    }
    case CB_SHOWDROPDOWN:
        if (wparam)
            drop(combo, s);
        else
            close_up(combo, s, true, false);
        return TRUE;
    case CB_GETDROPPEDSTATE: return s.dropped;
    case CB_GETDROPPEDCONTROLRECT: return on_dropped_control_rect(combo, s, lparam);
    case CB_LIMITTEXT:
        if (!s.edit)
            return CB_ERR;
        SendMessage(s.edit, EM_LIMITTEXT, wparam, 0);
        return TRUE;
    case CB_SETEDITSEL:
        if (!s.edit)
            return CB_ERR;
        SendMessage(s.edit, EM_SETSEL, static_cast<WPARAM>(static_cast<short>(LOWORD(lparam))),
                    static_cast<LPARAM>(static_cast<short>(HIWORD(lparam))));
        return TRUE;
    case CB_GETEDITSEL: return s.edit ? SendMessage(s.edit, EM_GETSEL, wparam, lparam) : CB_ERR;
    case CB_SETEXTENDEDUI: s.extended_ui = wparam != 0; return CB_OKAY;
    case CB_GETEXTENDEDUI: return s.extended_ui;
    case CB_GETTOPINDEX: return to_list(s, LB_GETTOPINDEX, 0, 0);
    case CB_SETTOPINDEX: return to_list(s, LB_SETTOPINDEX, wparam, 0) == LB_ERR ? CB_ERR : 0;
    case CB_GETHORIZONTALEXTENT: return to_list(s, LB_GETHORIZONTALEXTENT, 0, 0);
    case CB_SETHORIZONTALEXTENT: return to_list(s, LB_SETHORIZONTALEXTENT, wparam, 0);
    case CB_GETCOMBOBOXINFO: return on_get_info(combo, s, lparam);
    }
    return 0;
}

LRESULT window_message(HWND combo, combo_state& s, UINT message, WPARAM wparam, LPARAM lparam, bool* handled)
{
    *handled = true;
    switch (message) {
    case WM_NCDESTROY: return on_destroy(combo, &s);
    case WM_WINDOWPOSCHANGING: return on_window_pos_changing(s, lparam);
    case WM_SIZE: place_children(combo, s); return 0;
    case WM_PAINT: return on_paint(combo, s);
    case WM_ERASEBKGND: return 1;
    case WM_SETFONT:
        s.font = reinterpret_cast<HFONT>(wparam);
        if (s.edit)
            SendMessage(s.edit, WM_SETFONT, wparam, lparam);
        SendMessage(s.list, WM_SETFONT, wparam, lparam);
        measure(combo, s);
        measure_owner_items(combo, s);
        resize_to_field(combo, s);
        place_children(combo, s);
        if (lparam)
            redraw(combo);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    case WM_SETTEXT: return on_set_text(combo, s, lparam);
    case WM_GETTEXT: return on_get_text(s, wparam, lparam, false);
    case WM_GETTEXTLENGTH: return on_get_text(s, 0, 0, true);
    case WM_ENABLE:
        if (s.edit)
            EnableWindow(s.edit, static_cast<BOOL>(wparam));
        EnableWindow(s.list, static_cast<BOOL>(wparam));
        redraw(combo);
        return 0;
    case WM_SETFOCUS: return on_set_focus(combo, s);
    case WM_KILLFOCUS:
        if (!s.edit)
            focus_out(combo, s);
        return 0;
    case WM_KEYDOWN: return on_key_down(combo, s, wparam);
    case WM_SYSKEYDOWN: return on_sys_key_down(combo, s, wparam, lparam);
    case WM_CHAR: return on_char(combo, s, wparam);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | (s.dropped ? DLGC_WANTALLKEYS : 0);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return on_button_down(combo, s, lparam);
    case WM_MOUSEWHEEL: return on_wheel(combo, s, wparam);
    case WM_COMMAND: return on_command(combo, s, wparam, lparam);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
        // The edit's colours come from the combo's parent.
        if (HWND parent = GetParent(combo))
            return SendMessage(parent, message, wparam, lparam);
        break;
    }
    *handled = false;
    return 0;
}

LRESULT CALLBACK combo_proc(HWND combo, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_CREATE)
        return on_create(combo, lparam);
    combo_state* s = state_of(combo);
    if (!s)
        return DefWindowProc(combo, message, wparam, lparam);
    if (message >= CB_GETEDITSEL && message <= CB_GETCOMBOBOXINFO)
        return combo_message(combo, *s, message, wparam, lparam);
    bool handled;
    LRESULT result = window_message(combo, *s, message, wparam, lparam, &handled);
    return handled ? result : DefWindowProc(combo, message, wparam, lparam);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The list's reports and the layer's calls.

void plat_combo_list_chosen(HWND combo, int index)
{
    if (combo_state* s = state_of(combo))
        choose(combo, *s, index);
}

void plat_combo_list_cancelled(HWND combo)
{
    if (combo_state* s = state_of(combo))
        close_up(combo, *s, false, true);
}

void plat_combo_list_double_clicked(HWND combo)
{
    if (combo_state* s = state_of(combo); s && s->kind == combo_kind::simple)
        notify(combo, CBN_DBLCLK);
}

bool plat_is_combo_box(HWND window)
{
    return state_of(window) != nullptr;
}

BOOL GetComboBoxInfo(HWND combo, PCOMBOBOXINFO info)
{
    combo_state* s = state_of(combo);
    if (!s || !info || info->cbSize != sizeof(COMBOBOXINFO)) {
        plat_set_last_error(s ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    fill_info(combo, *s, *info);
    return TRUE;
}

void plat_register_combo_box_class()
{
    WNDCLASSEX wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS | CS_PARENTDC;
    wc.lpfnWndProc = combo_proc;
    wc.cbWndExtra = sizeof(void*);
    wc.lpszClassName = "ComboBox";
    plat_register_system_class(&wc);
}
