// The list box ("ListBox") and the lists of combo boxes ("ComboLBox"): items with text and
// data, single, multiple and extended selection, sorting, owner draw, keyboard and mouse
// selection, the LBN_* notifications and a vertical scroll bar when the items overflow.
#include "platform/control_colours.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/internal/edit_controls_internal.h"
#include "platform/internal/window_internal.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

namespace {

constexpr int wheel_lines = 3;
constexpr DWORD type_ahead_ms = 1000;

struct list_item {
    std::string text;
    ULONG_PTR data = 0;
    bool selected = false;
};

struct list_state {
    std::vector<list_item> items;
    int current = -1;  // single selection: the selected item
    int caret = -1;    // the item with the focus rectangle
    int anchor = -1;   // where an extended selection started
    int top = 0;
    int item_height = 16;
    HFONT font = nullptr;
    int horizontal_extent = 0;
    int x_offset = 0;
    std::vector<int> tab_stops;  // pixels
    bool focused = false;
    bool tracking = false;
    int selection_at_press = -1;
    bool changed_while_tracking = false;
    HWND combo = nullptr;  // the combo box whose list this is
    std::string typed;
    DWORD typed_time = 0;
    bool sizing = false;
    bool vertical_bar = false;
};

LRESULT CALLBACK list_proc(HWND list, UINT message, WPARAM wparam, LPARAM lparam);

list_state* state_of(HWND list)
{
    plat_window* w = plat_window_of(list);
    if (!w || w->window_class->proc != list_proc)
        return nullptr;
    return reinterpret_cast<list_state*>(GetWindowLongPtr(list, 0));
}

DWORD style_of(HWND list)
{
    return static_cast<DWORD>(GetWindowLong(list, GWL_STYLE));
}

int count_of(const list_state& s)
{
    return static_cast<int>(s.items.size());
}

bool valid(const list_state& s, int index)
{
    return index >= 0 && index < count_of(s);
}

bool multiple(HWND list)
{
    return (style_of(list) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

bool owner_drawn(HWND list)
{
    return (style_of(list) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

bool has_strings(HWND list)
{
    return !owner_drawn(list) || (style_of(list) & LBS_HASSTRINGS);
}

void notify(HWND list, const list_state& s, int code)
{
    if (s.combo)
        return;  // the combo box hears its list directly
    bool always = code == LBN_SETFOCUS || code == LBN_KILLFOCUS || code == LBN_ERRSPACE;
    if (always || (style_of(list) & LBS_NOTIFY))
        plat_notify_parent(list, code);
}

// Who draws and measures owner-drawn items: the list's parent, or for a combo's list the
// combo's parent on behalf of the combo.
struct owner_info {
    HWND owner;
    UINT type;
    UINT id;
    HWND item_window;
};

owner_info owner_of(HWND list, const list_state& s)
{
    if (s.combo)
        return {GetParent(s.combo), ODT_COMBOBOX, static_cast<UINT>(GetDlgCtrlID(s.combo)), s.combo};
    return {GetParent(list), ODT_LISTBOX, static_cast<UINT>(GetDlgCtrlID(list)), list};
}

RECT client_of(HWND list)
{
    RECT r;
    GetClientRect(list, &r);
    return r;
}

int visible_count(HWND list, const list_state& s)
{
    RECT r = client_of(list);
    return std::max(1, static_cast<int>(r.bottom - r.top) / std::max(1, s.item_height));
}

// ---------------------------------------------------------------------------------------------
// Scrolling.

// A list created with WS_VSCROLL shows its bar while the items overflow, or always (disabled
// when nothing overflows) with LBS_DISABLENOSCROLL.
void update_scroll_bars(HWND list, const list_state& s)
{
    if (!s.vertical_bar)
        return;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | ((style_of(list) & LBS_DISABLENOSCROLL) ? SIF_DISABLENOSCROLL : 0);
    info.nMax = std::max(0, count_of(s) - 1);
    info.nPage = static_cast<UINT>(visible_count(list, s));
    info.nPos = s.top;
    SetScrollInfo(list, SB_VERT, &info, TRUE);
}

int max_top(HWND list, const list_state& s)
{
    return std::max(0, count_of(s) - visible_count(list, s));
}

void set_top(HWND list, list_state& s, int top);

void make_visible(HWND list, list_state& s, int index)
{
    if (!valid(s, index))
        return;
    int visible = visible_count(list, s);
    if (index < s.top)
        set_top(list, s, index);
    else if (index >= s.top + visible)
        set_top(list, s, index - visible + 1);
}

void redraw(HWND list)
{
    InvalidateRect(list, nullptr, FALSE);
}

// ---------------------------------------------------------------------------------------------
// Items.

int compare_text(const std::string& a, const std::string& b)
{
    return strcasecmp(a.c_str(), b.c_str());
}

// Where a sorted list takes a new string: after the items that sort before or equal to it.
int sorted_position(const list_state& s, const std::string& text)
{
    int i = 0;
    while (i < count_of(s) && compare_text(s.items[i].text, text) <= 0)
        ++i;
    return i;
}

// Items of owner-drawn lists without strings hold the value the program gave instead.
list_item item_from(HWND list, LPARAM lparam)
{
    list_item item;
    if (has_strings(list))
        item.text = lparam ? reinterpret_cast<const char*>(lparam) : "";
    else
        item.data = static_cast<ULONG_PTR>(lparam);
    return item;
}

void after_insert(HWND list, list_state& s, int index)
{
    if (s.current >= index)
        ++s.current;
    if (s.caret >= index)
        ++s.caret;
    if (s.anchor >= index)
        ++s.anchor;
    update_scroll_bars(list, s);
    redraw(list);
}

LRESULT insert_item(HWND list, list_state& s, int index, LPARAM lparam)
{
    if (index == -1)
        index = count_of(s);
    if (index < 0 || index > count_of(s))
        return LB_ERR;
    s.items.insert(s.items.begin() + index, item_from(list, lparam));
    after_insert(list, s, index);
    return index;
}

LRESULT add_item(HWND list, list_state& s, LPARAM lparam)
{
    list_item item = item_from(list, lparam);
    bool sorted = (style_of(list) & LBS_SORT) && has_strings(list);
    int index = sorted ? sorted_position(s, item.text) : count_of(s);
    s.items.insert(s.items.begin() + index, std::move(item));
    after_insert(list, s, index);
    return index;
}

void send_delete_item(HWND list, const list_state& s, int index)
{
    if (!owner_drawn(list) && !s.items[index].data)
        return;
    owner_info owner = owner_of(list, s);
    if (!owner.owner)
        return;
    DELETEITEMSTRUCT d{owner.type, owner.id, static_cast<UINT>(index), owner.item_window, s.items[index].data};
    SendMessage(owner.owner, WM_DELETEITEM, owner.id, reinterpret_cast<LPARAM>(&d));
}

LRESULT delete_item(HWND list, list_state& s, int index)
{
    if (!valid(s, index))
        return LB_ERR;
    send_delete_item(list, s, index);
    if (!(s.items.size() > static_cast<size_t>(index)))
        return LB_ERR;
    s.items.erase(s.items.begin() + index);
    auto shift = [index](int& i) {
        if (i == index)
            i = -1;
        else if (i > index)
            --i;
    };
    shift(s.current);
    shift(s.caret);
    shift(s.anchor);
    s.top = std::clamp(s.top, 0, max_top(list, s));
    update_scroll_bars(list, s);
    redraw(list);
    return count_of(s);
}

LRESULT reset_content(HWND list, list_state& s)
{
    for (int i = count_of(s) - 1; i >= 0; --i)
        if (static_cast<size_t>(i) < s.items.size())
            send_delete_item(list, s, i);
    s.items.clear();
    s.current = s.caret = s.anchor = -1;
    s.top = 0;
    update_scroll_bars(list, s);
    redraw(list);
    return 0;
}

LRESULT get_text(HWND list, const list_state& s, int index, LPARAM lparam)
{
    if (!valid(s, index))
        return LB_ERR;
    if (!has_strings(list)) {
        if (lparam)
            std::memcpy(reinterpret_cast<void*>(lparam), &s.items[index].data, sizeof(ULONG_PTR));
        return sizeof(ULONG_PTR);
    }
    const std::string& text = s.items[index].text;
    if (lparam)
        std::memcpy(reinterpret_cast<char*>(lparam), text.c_str(), text.size() + 1);
    return static_cast<LRESULT>(text.size());
}

LRESULT text_length(HWND list, const list_state& s, int index)
{
    if (!valid(s, index))
        return LB_ERR;
    return has_strings(list) ? static_cast<LRESULT>(s.items[index].text.size()) : sizeof(ULONG_PTR);
}

// Searches from the item after start, wrapping round; prefix or whole-text match without case.
LRESULT find_string(const list_state& s, int start, const char* text, bool exact)
{
    if (!text || s.items.empty())
        return LB_ERR;
    size_t length = std::strlen(text);
    int n = count_of(s);
    int first = (start < 0 || start >= n) ? 0 : start + 1;
    for (int k = 0; k < n; ++k) {
        const std::string& item = s.items[(first + k) % n].text;
        bool match = exact ? strcasecmp(item.c_str(), text) == 0
                           : item.size() >= length && strncasecmp(item.c_str(), text, length) == 0;
        if (match)
            return (first + k) % n;
    }
    return LB_ERR;
}

// ---------------------------------------------------------------------------------------------
// Selection.

void set_current(HWND list, list_state& s, int index)
{
    if (index != -1 && !valid(s, index))
        return;
    s.current = index;
    s.caret = index;
    if (index >= 0)
        make_visible(list, s, index);
    redraw(list);
}

LRESULT set_cur_sel(HWND list, list_state& s, int index)
{
    if (multiple(list))
        return LB_ERR;
    if (index != -1 && !valid(s, index))
        return LB_ERR;
    set_current(list, s, index);
    return index == -1 ? LB_ERR : index;
}

LRESULT set_sel(HWND list, list_state& s, bool select, int index)
{
    if (!multiple(list))
        return LB_ERR;
    if (index == -1) {
        for (list_item& item : s.items)
            item.selected = select;
    } else if (valid(s, index)) {
        s.items[index].selected = select;
        s.caret = index;
    } else {
        return LB_ERR;
    }
    redraw(list);
    return 0;
}

LRESULT get_sel(HWND list, const list_state& s, int index)
{
    if (!valid(s, index))
        return LB_ERR;
    if (multiple(list))
        return s.items[index].selected ? 1 : 0;
    return index == s.current ? 1 : 0;
}

LRESULT selected_count(HWND list, const list_state& s)
{
    if (!multiple(list))
        return LB_ERR;
    return std::count_if(s.items.begin(), s.items.end(), [](const list_item& i) { return i.selected; });
}

LRESULT selected_items(HWND list, const list_state& s, int capacity, int* buffer)
{
    if (!multiple(list))
        return LB_ERR;
    int n = 0;
    for (int i = 0; i < count_of(s) && n < capacity; ++i)
        if (s.items[i].selected) {
            if (buffer)
                buffer[n] = i;
            ++n;
        }
    return n;
}

void select_range(list_state& s, int from, int to, bool select)
{
    if (from > to)
        std::swap(from, to);
    for (int i = std::max(0, from); i <= to && i < count_of(s); ++i)
        s.items[i].selected = select;
}

// ---------------------------------------------------------------------------------------------
// Geometry.

RECT item_rect(const list_state& s, HWND list, int index)
{
    RECT client = client_of(list);
    int y = (index - s.top) * s.item_height;
    return RECT{0, y, std::max<int>(client.right, s.horizontal_extent), y + s.item_height};
}

// The item under a client point; outside is true when the point lies beyond the items.
int item_at(HWND list, const list_state& s, POINT p, bool* outside)
{
    RECT client = client_of(list);
    *outside = !PtInRect(&client, p);
    if (s.items.empty()) {
        *outside = true;
        return 0;
    }
    int row = p.y < 0 ? -1 : p.y / std::max(1, s.item_height);
    int index = s.top + row;
    if (index >= count_of(s)) {
        *outside = true;
        index = count_of(s) - 1;
    }
    return std::clamp(index, 0, count_of(s) - 1);
}

void set_top(HWND list, list_state& s, int top)
{
    top = std::clamp(top, 0, max_top(list, s));
    if (top == s.top)
        return;
    s.top = top;
    update_scroll_bars(list, s);
    redraw(list);
}

// ---------------------------------------------------------------------------------------------
// Painting.

void draw_text_with_tabs(HDC dc, const list_state& s, int x, int y, const std::string& text, bool tabs)
{
    if (!tabs || text.find('\t') == std::string::npos) {
        TextOut(dc, x, y, text.data(), static_cast<int>(text.size()));
        return;
    }
    int start = x;
    size_t begin = 0;
    size_t stop = 0;
    SIZE size;
    while (true) {
        size_t tab = text.find('\t', begin);
        size_t end = tab == std::string::npos ? text.size() : tab;
        TextOut(dc, x, y, text.data() + begin, static_cast<int>(end - begin));
        if (tab == std::string::npos)
            return;
        GetTextExtentPoint32(dc, text.data() + begin, static_cast<int>(end - begin), &size);
        x += size.cx;
        // The next tab stop past x; stops repeat at the last interval.
        int next = 0;
        if (stop < s.tab_stops.size()) {
            while (stop < s.tab_stops.size() && start + s.tab_stops[stop] <= x)
                ++stop;
            next = stop < s.tab_stops.size() ? start + s.tab_stops[stop] : 0;
        }
        if (!next) {
            int interval = s.tab_stops.empty() ? 8 * 4 * 2 : s.tab_stops.back();
            next = start + ((x - start) / std::max(1, interval) + 1) * std::max(1, interval);
        }
        x = next;
        begin = tab + 1;
    }
}

bool item_selected(HWND list, const list_state& s, int index)
{
    return multiple(list) ? s.items[index].selected : index == s.current;
}

void draw_owner_item(HWND list, HDC dc, const list_state& s, int index, const RECT& r)
{
    owner_info owner = owner_of(list, s);
    if (!owner.owner)
        return;
    DRAWITEMSTRUCT d{};
    d.CtlType = owner.type;
    d.CtlID = owner.id;
    d.itemID = static_cast<UINT>(index);
    d.itemAction = ODA_DRAWENTIRE;
    d.itemState = (item_selected(list, s, index) ? ODS_SELECTED : 0) |
                  (s.focused && index == s.caret ? ODS_FOCUS : 0) | (IsWindowEnabled(list) ? 0 : ODS_DISABLED);
    d.hwndItem = owner.item_window;
    d.hDC = dc;
    d.rcItem = r;
    d.itemData = s.items[index].data;
    SendMessage(owner.owner, WM_DRAWITEM, owner.id, reinterpret_cast<LPARAM>(&d));
}

void draw_item(HWND list, HDC dc, const list_state& s, int index, COLORREF text, COLORREF back)
{
    RECT r = item_rect(s, list, index);
    OffsetRect(&r, -s.x_offset, 0);
    if (owner_drawn(list)) {
        draw_owner_item(list, dc, s, index, r);
        return;
    }
    bool selected = item_selected(list, s, index);
    if (selected) {
        FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    } else {
        SetTextColor(dc, IsWindowEnabled(list) ? text : GetSysColor(COLOR_GRAYTEXT));
        SetBkColor(dc, back);
    }
    draw_text_with_tabs(dc, s, r.left + 2, r.top, s.items[index].text, (style_of(list) & LBS_USETABSTOPS) != 0);
    if (s.focused && index == s.caret && !s.combo)
        DrawFocusRect(dc, &r);
}

HBRUSH list_colours(HWND list, const list_state& s, HDC dc)
{
    if (!s.combo)
        return plat_control_colours(list, dc, WM_CTLCOLORLISTBOX);
    // A combo's list asks the combo's parent, naming the list.
    HWND parent = GetParent(s.combo);
    auto answer = reinterpret_cast<HGDIOBJ>(
        parent ? SendMessage(parent, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(list)) : 0);
    if (answer && GetObjectType(answer) == OBJ_BRUSH)
        return static_cast<HBRUSH>(answer);
    return reinterpret_cast<HBRUSH>(
        DefWindowProc(list, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(list)));
}

LRESULT on_paint(HWND list, list_state& s)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(list, &ps);
    if (!dc)
        return 0;
    RECT client = client_of(list);
    HBRUSH brush = list_colours(list, s, dc);
    if (state_of(list) != &s) {
        EndPaint(list, &ps);
        return 0;
    }
    FillRect(dc, &client, brush);
    HGDIOBJ old_font = SelectObject(dc, s.font ? s.font : plat_default_control_font());
    COLORREF text = GetTextColor(dc), back = GetBkColor(dc);
    int last = std::min(count_of(s), s.top + visible_count(list, s) + 1);
    for (int i = s.top; i < last && state_of(list) == &s; ++i)
        draw_item(list, dc, s, i, text, back);
    if (s.focused && s.items.empty() && !s.combo) {
        RECT r{0, 0, client.right, s.item_height};
        DrawFocusRect(dc, &r);
    }
    SelectObject(dc, old_font);
    EndPaint(list, &ps);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Mouse.

POINT point_from(LPARAM lparam)
{
    return POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
}

// Selects as a click on index does, with the modifiers of the message.
void click_select(HWND list, list_state& s, int index, WPARAM keys)
{
    DWORD style = style_of(list);
    int current_before = s.current;
    std::vector<bool> before;
    for (const list_item& item : s.items)
        before.push_back(item.selected);
    if (style & LBS_EXTENDEDSEL) {
        bool shift = keys & MK_SHIFT, control = keys & MK_CONTROL;
        if (shift && valid(s, s.anchor)) {
            if (!control)
                for (list_item& item : s.items)
                    item.selected = false;
            select_range(s, s.anchor, index, true);
        } else if (control) {
            s.items[index].selected = !s.items[index].selected;
            s.anchor = index;
        } else {
            for (list_item& item : s.items)
                item.selected = false;
            s.items[index].selected = true;
            s.anchor = index;
        }
        s.caret = index;
    } else if (style & LBS_MULTIPLESEL) {
        s.items[index].selected = !s.items[index].selected;
        s.caret = index;
    } else {
        s.current = s.caret = index;
    }
    bool changed = s.current != current_before;
    for (size_t i = 0; i < before.size() && !changed; ++i)
        changed = before[i] != s.items[i].selected;
    s.changed_while_tracking |= changed;
    make_visible(list, s, index);
    redraw(list);
}

// A combo's dropped list closes when the press lands outside it.
bool outside_window(HWND list, LPARAM lparam)
{
    POINT p = point_from(lparam);
    ClientToScreen(list, &p);
    RECT r;
    GetWindowRect(list, &r);
    return !PtInRect(&r, p);
}

LRESULT on_button_down(HWND list, list_state& s, WPARAM wparam, LPARAM lparam)
{
    if (s.combo && outside_window(list, lparam)) {
        plat_combo_list_cancelled(s.combo);
        return 0;
    }
    HWND focus = GetFocus();
    HWND wanted = s.combo ? s.combo : list;
    if (focus != wanted && !(s.combo && focus && GetParent(focus) == s.combo)) {
        SetFocus(wanted);  // a combo passes it on to its edit
        if (state_of(list) != &s)
            return 0;
    }
    bool outside;
    int index = item_at(list, s, point_from(lparam), &outside);
    s.tracking = true;
    s.changed_while_tracking = false;
    s.selection_at_press = s.current;
    if (GetCapture() != list)
        SetCapture(list);
    if (!s.items.empty() && !(outside && s.combo))
        click_select(list, s, index, wparam);
    return 0;
}

LRESULT on_mouse_move(HWND list, list_state& s, WPARAM wparam, LPARAM lparam)
{
    bool hover = s.combo && !s.tracking;
    if ((!s.tracking && !hover) || s.items.empty())
        return 0;
    POINT p = point_from(lparam);
    bool outside;
    int index = item_at(list, s, p, &outside);
    if (hover) {
        if (!outside && index != s.current)
            set_current(list, s, index);
        return 0;
    }
    if (p.y < 0)
        index = std::max(0, s.top - 1);
    if (index == s.caret || (style_of(list) & LBS_MULTIPLESEL))
        return 0;
    if (style_of(list) & LBS_EXTENDEDSEL)
        wparam |= MK_SHIFT;
    click_select(list, s, index, wparam & ~static_cast<WPARAM>(MK_CONTROL));
    return 0;
}

LRESULT on_button_up(HWND list, list_state& s, LPARAM lparam)
{
    if (s.combo) {
        // A release on an item chooses it, also after a press on the combo's button and a
        // drag into the list.
        s.tracking = false;
        bool outside;
        int index = item_at(list, s, point_from(lparam), &outside);
        if (!outside)
            plat_combo_list_chosen(s.combo, index);
        return 0;
    }
    if (!s.tracking)
        return 0;
    s.tracking = false;
    if (GetCapture() == list)
        ReleaseCapture();
    if (s.changed_while_tracking)
        notify(list, s, LBN_SELCHANGE);
    return 0;
}

LRESULT on_double_click(HWND list, list_state& s, WPARAM wparam, LPARAM lparam)
{
    on_button_down(list, s, wparam, lparam);
    if (state_of(list) != &s)
        return 0;
    if (s.combo)
        plat_combo_list_double_clicked(s.combo);
    else
        notify(list, s, LBN_DBLCLK);
    return 0;
}

LRESULT on_wheel(HWND list, list_state& s, WPARAM wparam)
{
    int notches = static_cast<short>(HIWORD(wparam)) / 120;
    set_top(list, s, s.top - notches * wheel_lines);
    return 0;
}

LRESULT on_vertical_scroll(HWND list, list_state& s, WPARAM wparam)
{
    int page = visible_count(list, s);
    switch (LOWORD(wparam)) {
    case SB_LINEUP: set_top(list, s, s.top - 1); break;
    case SB_LINEDOWN: set_top(list, s, s.top + 1); break;
    case SB_PAGEUP: set_top(list, s, s.top - page); break;
    case SB_PAGEDOWN: set_top(list, s, s.top + page); break;
    case SB_TOP: set_top(list, s, 0); break;
    case SB_BOTTOM: set_top(list, s, count_of(s)); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: set_top(list, s, HIWORD(wparam)); break;
    }
    return 0;
}

LRESULT on_horizontal_scroll(HWND list, list_state& s, WPARAM wparam)
{
    RECT client = client_of(list);
    int page = client.right, room = std::max(0, s.horizontal_extent - page), old = s.x_offset;
    switch (LOWORD(wparam)) {
    case SB_LINELEFT: s.x_offset -= 8; break;
    case SB_LINERIGHT: s.x_offset += 8; break;
    case SB_PAGELEFT: s.x_offset -= page; break;
    case SB_PAGERIGHT: s.x_offset += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: s.x_offset = HIWORD(wparam); break;
    }
    s.x_offset = std::clamp(s.x_offset, 0, room);
    if (s.x_offset != old) {
        SetScrollPos(list, SB_HORZ, s.x_offset, TRUE);
        redraw(list);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Keyboard.

// Where a navigation key moves the caret; -1 for other keys.
int key_target(HWND list, const list_state& s, WPARAM key)
{
    int from = s.caret >= 0 ? s.caret : (s.current >= 0 ? s.current : -1);
    int page = visible_count(list, s), last = count_of(s) - 1;
    switch (key) {
    case VK_UP: case VK_LEFT: return std::max(0, from - 1);
    case VK_DOWN: case VK_RIGHT: return std::min(last, from + 1);
    case VK_PRIOR: return std::max(0, from - page + 1);
    case VK_NEXT: return std::min(last, std::max(from, 0) + page - 1);
    case VK_HOME: return 0;
    case VK_END: return last;
    }
    return -1;
}

void select_by_key(HWND list, list_state& s, int index, bool shift)
{
    DWORD style = style_of(list);
    int before_current = s.current;
    std::vector<bool> before;
    for (const list_item& item : s.items)
        before.push_back(item.selected);
    if (style & LBS_EXTENDEDSEL) {
        for (list_item& item : s.items)
            item.selected = false;
        if (shift && valid(s, s.anchor)) {
            select_range(s, s.anchor, index, true);
        } else {
            s.items[index].selected = true;
            s.anchor = index;
        }
        s.caret = index;
    } else if (style & LBS_MULTIPLESEL) {
        s.caret = index;
    } else {
        s.current = s.caret = index;
    }
    make_visible(list, s, index);
    redraw(list);
    bool changed = (style & LBS_MULTIPLESEL) ? false
                   : (style & LBS_EXTENDEDSEL)
                       ? !std::equal(before.begin(), before.end(), s.items.begin(),
                                     [](bool b, const list_item& i) { return b == i.selected; })
                       : before_current != s.current;
    if (changed)
        notify(list, s, LBN_SELCHANGE);
}

// LBS_WANTKEYBOARDINPUT: the parent may act on the key first (-2 done, -1 go on, n go to n).
bool parent_takes_key(HWND list, list_state& s, WPARAM key)
{
    if (!(style_of(list) & LBS_WANTKEYBOARDINPUT) || s.combo)
        return false;
    HWND parent = GetParent(list);
    if (!parent)
        return false;
    LRESULT answer = SendMessage(parent, WM_VKEYTOITEM, MAKEWPARAM(key, std::max(s.caret, 0)), reinterpret_cast<LPARAM>(list));
    if (state_of(list) != &s || answer == -2)
        return true;
    if (answer >= 0 && valid(s, static_cast<int>(answer))) {
        select_by_key(list, s, static_cast<int>(answer), false);
        return true;
    }
    return false;
}

LRESULT on_key_down(HWND list, list_state& s, WPARAM key)
{
    if (parent_takes_key(list, s, key) || s.items.empty())
        return 0;
    if (key == VK_SPACE && (style_of(list) & LBS_MULTIPLESEL) && valid(s, s.caret)) {
        s.items[s.caret].selected = !s.items[s.caret].selected;
        redraw(list);
        notify(list, s, LBN_SELCHANGE);
        return 0;
    }
    int target = key_target(list, s, key);
    if (target >= 0)
        select_by_key(list, s, target, GetKeyState(VK_SHIFT) < 0);
    return 0;
}

// Typed characters select the next item starting with what was typed recently.
int type_ahead(list_state& s, char c)
{
    DWORD now = GetTickCount();
    if (now - s.typed_time > type_ahead_ms)
        s.typed.clear();
    s.typed_time = now;
    s.typed += c;
    int from = s.caret;
    if (s.typed.size() > 1 && from > 0)
        --from;  // a longer prefix may still match the current item
    LRESULT found = find_string(s, s.typed.size() > 1 ? from : s.caret, s.typed.c_str(), false);
    if (found == LB_ERR && s.typed.size() > 1) {
        s.typed.assign(1, c);
        found = find_string(s, s.caret, s.typed.c_str(), false);
    }
    return static_cast<int>(found);
}

LRESULT on_char(HWND list, list_state& s, WPARAM wparam)
{
    char c = static_cast<char>(wparam);
    if (static_cast<unsigned char>(c) < 0x20 || s.items.empty() || !has_strings(list))
        return 0;
    int found = type_ahead(s, c);
    if (found >= 0)
        select_by_key(list, s, found, false);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Creation and size.

void measure_items(HWND list, list_state& s)
{
    HDC dc = GetDC(list);
    if (dc) {
        HGDIOBJ old = SelectObject(dc, s.font ? s.font : plat_default_control_font());
        TEXTMETRIC tm{};
        if (GetTextMetrics(dc, &tm))
            s.item_height = std::max<int>(1, tm.tmHeight);
        SelectObject(dc, old);
        ReleaseDC(list, dc);
    }
    if (!owner_drawn(list) || s.combo)
        return;
    owner_info owner = owner_of(list, s);
    if (!owner.owner)
        return;
    MEASUREITEMSTRUCT m{owner.type, owner.id, 0, 0, static_cast<UINT>(s.item_height), 0};
    SendMessage(owner.owner, WM_MEASUREITEM, owner.id, reinterpret_cast<LPARAM>(&m));
    if (m.itemHeight > 0)
        s.item_height = static_cast<int>(m.itemHeight);
}

// Without LBS_NOINTEGRALHEIGHT the list shrinks to show whole items only.
void fit_integral_height(HWND list, list_state& s)
{
    if ((style_of(list) & LBS_NOINTEGRALHEIGHT) || s.sizing || s.combo)
        return;
    RECT client = client_of(list);
    int extra = client.bottom % std::max(1, s.item_height);
    if (extra == 0 || client.bottom < s.item_height)
        return;
    RECT window;
    GetWindowRect(list, &window);
    s.sizing = true;
    SetWindowPos(list, nullptr, 0, 0, window.right - window.left, window.bottom - window.top - extra,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (state_of(list) == &s)
        s.sizing = false;
}

LRESULT on_create(HWND list, LPARAM lparam)
{
    auto* s = new list_state{};
    SetWindowLongPtr(list, 0, reinterpret_cast<LONG_PTR>(s));
    auto* cs = reinterpret_cast<const CREATESTRUCT*>(lparam);
    if (cs && (style_of(list) & LBS_COMBOBOX))
        s->combo = static_cast<HWND>(cs->lpCreateParams);
    s->vertical_bar = (style_of(list) & WS_VSCROLL) != 0;
    measure_items(list, *s);
    fit_integral_height(list, *s);
    update_scroll_bars(list, *s);
    return 0;
}

LRESULT on_destroy(HWND list, list_state* s)
{
    reset_content(list, *s);
    SetWindowLongPtr(list, 0, 0);
    delete s;
    return 0;
}

LRESULT on_set_tab_stops(list_state& s, HWND list, WPARAM count, LPARAM lparam)
{
    // Dialog units: a quarter of the average character width.
    HDC dc = GetDC(list);
    TEXTMETRIC tm{};
    if (dc) {
        HGDIOBJ old = SelectObject(dc, s.font ? s.font : plat_default_control_font());
        GetTextMetrics(dc, &tm);
        SelectObject(dc, old);
        ReleaseDC(list, dc);
    }
    int unit = std::max<int>(1, tm.tmAveCharWidth);
    s.tab_stops.clear();
    const int* stops = reinterpret_cast<const int*>(lparam);
    if (count == 1 && stops) {
        s.tab_stops.push_back(stops[0] * unit / 4);
    } else {
        for (WPARAM i = 0; stops && i < count; ++i)
            s.tab_stops.push_back(stops[i] * unit / 4);
    }
    redraw(list);
    return TRUE;
}

LRESULT on_item_from_point(HWND list, const list_state& s, LPARAM lparam)
{
    bool outside;
    int index = item_at(list, s, point_from(lparam), &outside);
    return MAKELONG(static_cast<WORD>(index), outside ? 1 : 0);
}

LRESULT on_get_item_rect(HWND list, const list_state& s, WPARAM index, LPARAM lparam)
{
    if (!valid(s, static_cast<int>(index)) || !lparam)
        return LB_ERR;
    *reinterpret_cast<RECT*>(lparam) = item_rect(s, list, static_cast<int>(index));
    return 0;
}

LRESULT on_set_item_height(HWND list, list_state& s, LPARAM lparam)
{
    int height = LOWORD(lparam);
    if (height <= 0 || height > 255)
        return LB_ERR;
    s.item_height = height;
    s.top = std::clamp(s.top, 0, max_top(list, s));
    fit_integral_height(list, s);
    update_scroll_bars(list, s);
    redraw(list);
    return 0;
}

LRESULT on_set_horizontal_extent(HWND list, list_state& s, WPARAM extent)
{
    s.horizontal_extent = static_cast<int>(extent);
    if (style_of(list) & WS_HSCROLL) {
        RECT client = client_of(list);
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | ((style_of(list) & LBS_DISABLENOSCROLL) ? SIF_DISABLENOSCROLL : 0);
        info.nMax = std::max(0, s.horizontal_extent - 1);
        info.nPage = static_cast<UINT>(client.right);
        SetScrollInfo(list, SB_HORZ, &info, TRUE);
    }
    return 0;
}

LRESULT list_message(HWND list, list_state& s, UINT message, WPARAM wparam, LPARAM lparam)
{
    int index = static_cast<int>(wparam);
    switch (message) {
    case LB_ADDSTRING: return add_item(list, s, lparam);
    case LB_INSERTSTRING: return insert_item(list, s, index, lparam);
    case LB_DELETESTRING: return delete_item(list, s, index);
    case LB_RESETCONTENT: return reset_content(list, s);
    case LB_GETCOUNT: return count_of(s);
    case LB_GETTEXT: return get_text(list, s, index, lparam);
    case LB_GETTEXTLEN: return text_length(list, s, index);
    case LB_SETCURSEL: return set_cur_sel(list, s, index);
    case LB_GETCURSEL: return multiple(list) ? s.caret : s.current;
    case LB_SETSEL: return set_sel(list, s, wparam != 0, static_cast<int>(lparam));
    case LB_GETSEL: return get_sel(list, s, index);
    case LB_GETSELCOUNT: return selected_count(list, s);
    case LB_GETSELITEMS: return selected_items(list, s, index, reinterpret_cast<int*>(lparam));
    case LB_SELITEMRANGE:
    case LB_SELITEMRANGEEX: {
        if (!multiple(list))
            return LB_ERR;
        if (message == LB_SELITEMRANGE)
            select_range(s, LOWORD(lparam), HIWORD(lparam), wparam != 0);
        else
            select_range(s, index, static_cast<int>(lparam), true);
        redraw(list);
        return 0;
    }
    case LB_SELECTSTRING: {
        LRESULT found = find_string(s, index, reinterpret_cast<const char*>(lparam), false);
        if (found != LB_ERR && !multiple(list))
            set_current(list, s, static_cast<int>(found));
        return found;
    }
    case LB_FINDSTRING: return find_string(s, index, reinterpret_cast<const char*>(lparam), false);
    case LB_FINDSTRINGEXACT: return find_string(s, index, reinterpret_cast<const char*>(lparam), true);
    case LB_SETITEMDATA:
        if (!valid(s, index))
            return LB_ERR;
        s.items[index].data = static_cast<ULONG_PTR>(lparam);
        return TRUE;
    case LB_GETITEMDATA: return valid(s, index) ? static_cast<LRESULT>(s.items[index].data) : LB_ERR;
    case LB_SETTOPINDEX:
        if (index != 0 && !valid(s, index))
            return LB_ERR;
        set_top(list, s, index);
        return 0;
    case LB_GETTOPINDEX: return s.top;
    case LB_SETITEMHEIGHT: return on_set_item_height(list, s, lparam);
    case LB_GETITEMHEIGHT: return s.item_height;
    case LB_GETITEMRECT: return on_get_item_rect(list, s, wparam, lparam);
    case LB_ITEMFROMPOINT: return on_item_from_point(list, s, lparam);
    case LB_SETHORIZONTALEXTENT: return on_set_horizontal_extent(list, s, wparam);
    case LB_GETHORIZONTALEXTENT: return s.horizontal_extent;
    case LB_SETTABSTOPS: return on_set_tab_stops(s, list, wparam, lparam);
    case LB_SETCARETINDEX:
        if (!valid(s, index))
            return LB_ERR;
        s.caret = index;
        make_visible(list, s, index);
        redraw(list);
        return 0;
    case LB_GETCARETINDEX: return s.caret >= 0 ? s.caret : (s.current >= 0 ? s.current : 0);
    case LB_SETANCHORINDEX:
        if (!valid(s, index))
            return LB_ERR;
        s.anchor = index;
        return 0;
    case LB_GETANCHORINDEX: return s.anchor;
    }
    return 0;
}

LRESULT window_message(HWND list, list_state& s, UINT message, WPARAM wparam, LPARAM lparam, bool* handled)
{
    *handled = true;
    switch (message) {
    case WM_NCDESTROY: return on_destroy(list, &s);
    case WM_PAINT: return on_paint(list, s);
    case WM_ERASEBKGND: return 1;
    case WM_SETFONT:
        s.font = reinterpret_cast<HFONT>(wparam);
        measure_items(list, s);
        fit_integral_height(list, s);
        update_scroll_bars(list, s);
        if (lparam)
            redraw(list);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    case WM_SIZE:
        fit_integral_height(list, s);
        if (state_of(list) == &s) {
            s.top = std::clamp(s.top, 0, max_top(list, s));
            update_scroll_bars(list, s);
        }
        return 0;
    case WM_ENABLE: redraw(list); return 0;
    case WM_SETFOCUS:
        s.focused = true;
        redraw(list);
        notify(list, s, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        s.focused = false;
        redraw(list);
        notify(list, s, LBN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN: return on_button_down(list, s, wparam, lparam);
    case WM_LBUTTONDBLCLK: return on_double_click(list, s, wparam, lparam);
    case WM_MOUSEMOVE: return on_mouse_move(list, s, wparam, lparam);
    case WM_LBUTTONUP: return on_button_up(list, s, lparam);
    case WM_CAPTURECHANGED: s.tracking = false; return 0;
    case WM_MOUSEWHEEL: return on_wheel(list, s, wparam);
    case WM_MOUSEACTIVATE:
        if (s.combo)
            return MA_NOACTIVATE;
        *handled = false;
        return 0;
    case WM_VSCROLL: return on_vertical_scroll(list, s, wparam);
    case WM_HSCROLL: return on_horizontal_scroll(list, s, wparam);
    case WM_KEYDOWN: return on_key_down(list, s, wparam);
    case WM_CHAR: return on_char(list, s, wparam);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    }
    *handled = false;
    return 0;
}

LRESULT CALLBACK list_proc(HWND list, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_CREATE)
        return on_create(list, lparam);
    list_state* s = state_of(list);
    if (!s)
        return DefWindowProc(list, message, wparam, lparam);
    if (message >= LB_ADDSTRING && message <= LB_ITEMFROMPOINT)
        return list_message(list, *s, message, wparam, lparam);
    bool handled;
    LRESULT result = window_message(list, *s, message, wparam, lparam, &handled);
    return handled ? result : DefWindowProc(list, message, wparam, lparam);
}

void register_class(const char* name, UINT style)
{
    WNDCLASSEX wc{};
    wc.cbSize = sizeof wc;
    wc.style = style;
    wc.lpfnWndProc = list_proc;
    wc.cbWndExtra = sizeof(void*);
    wc.lpszClassName = name;
    plat_register_system_class(&wc);
}

}  // namespace

void plat_register_list_box_classes()
{
    register_class("ListBox", CS_DBLCLKS | CS_PARENTDC);
    register_class("ComboLBox", CS_DBLCLKS | CS_SAVEBITS);
}
