// Menu tracking on screen. One tracker runs at a time: the bar item that is open, and a stack
// of popup levels (each a popup window of the class below). Input during tracking is taken in
// the modal loop's pre-translate step, so the program sees none of it, as in Win32.
#include "platform/x11_menu_track.h"
#include "platform/frame_text.h"
#include "platform/gdi.h"
#include "platform/internal/menu_internal.h"
#include "platform/internal/window_internal.h"
#include "platform/menu.h"
#include "platform/x11_presenter.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

constexpr const char* popup_class = "#32768";
constexpr int item_height = 18;
constexpr int separator_height = 8;
constexpr int check_column = 18;   // checks at the left of the text
constexpr int arrow_column = 16;   // sub-menu arrows at the right
constexpr int shortcut_gap = 16;   // between the text and the "\t" shortcut

struct popup_item {
    RECT rect;  // screen
    std::string text, shortcut;
    UINT state;
    UINT id;
    HMENU submenu;
};

struct level {
    HMENU menu = nullptr;
    HWND window = nullptr;
    int selected = -1;
    std::vector<popup_item> items;
};

struct tracker {
    HWND owner = nullptr;
    HMENU bar = nullptr;  // null for TrackPopupMenu
    int bar_item = -1;
    std::vector<RECT> bar_items;  // screen
    std::vector<level> levels;
    bool notify = true;
    bool done = false;
    UINT command = 0;
    HMENU command_menu = nullptr;
};

tracker* current = nullptr;

HFONT menu_font()
{
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void notify(const tracker& t, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (t.notify && IsWindow(t.owner))
        SendMessageA(t.owner, message, wparam, lparam);
}

bool enabled(UINT state)
{
    return !(state & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR));
}

// ---------------------------------------------------------------------------------------------
// Popup layout and drawing.

std::vector<popup_item> read_items(HMENU menu)
{
    std::vector<popup_item> items;
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        popup_item item{};
        item.state = plat_menu_item_flags(menu, i);
        item.id = GetMenuItemID(menu, i);
        item.submenu = GetSubMenu(menu, i);
        char buffer[256] = {};
        GetMenuStringA(menu, static_cast<UINT>(i), buffer, sizeof buffer, MF_BYPOSITION);
        std::string text = buffer;
        size_t tab = text.find('\t');
        item.text = text.substr(0, tab);
        if (tab != std::string::npos)
            item.shortcut = text.substr(tab + 1);
        items.push_back(item);
    }
    return items;
}

int text_width(HDC dc, const std::string& text)
{
    RECT r{0, 0, 0, 0};
    DrawText(dc, text.c_str(), -1, &r, DT_SINGLELINE | DT_CALCRECT);
    return r.right - r.left;
}

// Places the items under `at` (screen) and returns the popup's window rectangle.
RECT lay_out_popup(std::vector<popup_item>& items, POINT at)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, menu_font());
    int text = 0, shortcut = 0;
    for (const auto& item : items) {
        text = std::max(text, text_width(dc, item.text));
        if (!item.shortcut.empty())
            shortcut = std::max(shortcut, text_width(dc, item.shortcut));
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    int width = check_column + text + (shortcut ? shortcut_gap + shortcut : 0) + arrow_column + 4;
    int y = at.y + 2;
    for (auto& item : items) {
        int height = (item.state & MF_SEPARATOR) ? separator_height : item_height;
        item.rect = RECT{at.x + 2, y, at.x + width - 2, y + height};
        y += height;
    }
    RECT window{at.x, at.y, at.x + width, y + 2};
    // Kept on the screen: moved left or up when it would run off.
    int screen_w = GetSystemMetrics(SM_CXSCREEN), screen_h = GetSystemMetrics(SM_CYSCREEN);
    int dx = std::min(0, static_cast<int>(screen_w - window.right));
    int dy = std::min(0, static_cast<int>(screen_h - window.bottom));
    dx = std::max(dx, static_cast<int>(-window.left));
    dy = std::max(dy, static_cast<int>(-window.top));
    OffsetRect(&window, dx, dy);
    for (auto& item : items)
        OffsetRect(&item.rect, dx, dy);
    return window;
}

void draw_arrow(HDC dc, const RECT& r)
{
    int x = r.right - arrow_column + 5, y = (r.top + r.bottom) / 2;
    for (int i = 0; i < 4; ++i) {
        MoveToEx(dc, x + i, y - 3 + i, nullptr);
        LineTo(dc, x + i, y + 4 - i);
    }
}

void draw_check(HDC dc, const RECT& r)
{
    int x = r.left + 4, y = (r.top + r.bottom) / 2;
    for (int i = 0; i < 3; ++i) {
        MoveToEx(dc, x, y - 1 + i, nullptr);
        LineTo(dc, x + 2, y + 1 + i);
        LineTo(dc, x + 7, y - 4 + i);
    }
}

void draw_item(HDC dc, const popup_item& item, const RECT& r, bool selected)
{
    if (item.state & MF_SEPARATOR) {
        int y = (r.top + r.bottom) / 2;
        RECT dark{r.left + 1, y - 1, r.right - 1, y};
        RECT light{r.left + 1, y, r.right - 1, y + 1};
        FillRect(dc, &dark, GetSysColorBrush(COLOR_3DSHADOW));
        FillRect(dc, &light, GetSysColorBrush(COLOR_3DHILIGHT));
        return;
    }
    bool grey = !enabled(item.state);
    FillRect(dc, &r, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
    COLORREF colour = grey ? GetSysColor(COLOR_GRAYTEXT)
                           : GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
    SetTextColor(dc, colour);
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old_pen = SelectObject(dc, pen);
    if (item.state & MF_CHECKED)
        draw_check(dc, r);
    if (item.submenu)
        draw_arrow(dc, r);
    SelectObject(dc, old_pen);
    DeleteObject(pen);
    RECT text{r.left + check_column, r.top, r.right - arrow_column, r.bottom};
    DrawText(dc, item.text.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    if (!item.shortcut.empty())
        DrawText(dc, item.shortcut.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
}

level* level_of(HWND window)
{
    if (!current)
        return nullptr;
    for (auto& l : current->levels)
        if (l.window == window)
            return &l;
    return nullptr;
}

void paint_popup(HWND window)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT client{};
    GetClientRect(window, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_MENU));
    if (level* l = level_of(window)) {
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        HGDIOBJ old = SelectObject(dc, menu_font());
        SetBkMode(dc, TRANSPARENT);
        for (size_t i = 0; i < l->items.size(); ++i) {
            RECT r = l->items[i].rect;
            OffsetRect(&r, -origin.x, -origin.y);
            draw_item(dc, l->items[i], r, static_cast<int>(i) == l->selected);
        }
        SelectObject(dc, old);
    }
    EndPaint(window, &ps);
}

LRESULT CALLBACK popup_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_PAINT: paint_popup(window); return 0;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    default: return DefWindowProc(window, message, wparam, lparam);
    }
}

void register_popup_class()
{
    static bool done = false;
    if (done)
        return;
    WNDCLASSEX wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_SAVEBITS;
    wc.lpfnWndProc = popup_proc;
    wc.lpszClassName = popup_class;
    done = plat_register_system_class(&wc) != 0;
}

// ---------------------------------------------------------------------------------------------
// Opening, selecting and closing.

void close_levels_from(tracker& t, size_t first)
{
    while (t.levels.size() > first) {
        HWND window = t.levels.back().window;
        t.levels.pop_back();
        if (IsWindow(window))
            DestroyWindow(window);
    }
}

void open_level(tracker& t, HMENU menu, int position, POINT at, bool system, bool right_align = false)
{
    notify(t, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(position, system ? 1 : 0));
    if (!IsMenu(menu))
        return;
    level l;
    l.menu = menu;
    l.items = read_items(menu);
    RECT r = lay_out_popup(l.items, at);
    if (right_align) {
        at.x -= r.right - r.left;
        r = lay_out_popup(l.items, at);
    }
    register_popup_class();
    l.window = CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, popup_class, "", WS_POPUP | WS_BORDER, r.left, r.top,
                              r.right - r.left, r.bottom - r.top, nullptr, nullptr, nullptr, nullptr);
    if (!l.window)
        return;
    t.levels.push_back(l);
    ShowWindow(l.window, SW_SHOWNOACTIVATE);
    UpdateWindow(l.window);
}

void select_item(tracker& t, size_t depth, int position)
{
    level& l = t.levels[depth];
    if (l.selected == position)
        return;
    close_levels_from(t, depth + 1);
    l.selected = position;
    InvalidateRect(l.window, nullptr, TRUE);
    if (position < 0)
        return;
    const popup_item& item = l.items[static_cast<size_t>(position)];
    UINT flags = (item.state & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR)) | MF_HILITE |
                 (item.submenu ? MF_POPUP : 0);
    WPARAM which = item.submenu ? static_cast<WPARAM>(position) : item.id;
    notify(t, WM_MENUSELECT, MAKEWPARAM(which, flags), reinterpret_cast<LPARAM>(l.menu));
}

void open_selected_submenu(tracker& t, size_t depth)
{
    level& l = t.levels[depth];
    if (l.selected < 0)
        return;
    const popup_item& item = l.items[static_cast<size_t>(l.selected)];
    if (!item.submenu || !enabled(item.state) || t.levels.size() > depth + 1)
        return;
    open_level(t, item.submenu, l.selected, POINT{item.rect.right, item.rect.top - 2}, false);
}

void close_bar_item(tracker& t)
{
    close_levels_from(t, 0);
    if (t.bar && t.bar_item >= 0)
        plat_menu_bar_set_hot(t.owner, -1);
}

void open_bar_item(tracker& t, int position, bool with_popup)
{
    close_levels_from(t, 0);
    t.bar_item = position;
    plat_menu_bar_set_hot(t.owner, position);
    HMENU popup = GetSubMenu(t.bar, position);
    UINT state = plat_menu_item_flags(t.bar, position);
    notify(t, WM_MENUSELECT, MAKEWPARAM(position, (state & (MF_GRAYED | MF_DISABLED)) | MF_HILITE | (popup ? MF_POPUP : 0)),
           reinterpret_cast<LPARAM>(t.bar));
    if (!with_popup || !popup || !enabled(state))
        return;
    const RECT& r = t.bar_items[static_cast<size_t>(position)];
    open_level(t, popup, position, POINT{r.left, r.bottom}, plat_system_menu_owner(popup) != nullptr);
}

void choose(tracker& t, size_t depth, int position)
{
    const popup_item& item = t.levels[depth].items[static_cast<size_t>(position)];
    if (!enabled(item.state))
        return;
    if (item.submenu) {
        open_selected_submenu(t, depth);
        return;
    }
    t.command = item.id;
    t.command_menu = t.levels[depth].menu;
    t.done = true;
}

// ---------------------------------------------------------------------------------------------
// Mouse.

bool find_item(const tracker& t, POINT p, size_t& depth, int& position)
{
    for (size_t d = t.levels.size(); d-- > 0;)
        for (size_t i = 0; i < t.levels[d].items.size(); ++i)
            if (PtInRect(&t.levels[d].items[i].rect, p)) {
                depth = d;
                position = static_cast<int>(i);
                return true;
            }
    return false;
}

bool in_any_popup(const tracker& t, POINT p)
{
    for (const auto& l : t.levels) {
        RECT r{};
        GetWindowRect(l.window, &r);
        if (PtInRect(&r, p))
            return true;
    }
    return false;
}

int bar_item_at(const tracker& t, POINT p)
{
    for (size_t i = 0; i < t.bar_items.size(); ++i)
        if (PtInRect(&t.bar_items[i], p) && t.bar_items[i].right > t.bar_items[i].left)
            return static_cast<int>(i);
    return -1;
}

void mouse_moved(tracker& t, POINT p)
{
    size_t depth = 0;
    int position = -1;
    if (find_item(t, p, depth, position)) {
        select_item(t, depth, (t.levels[depth].items[static_cast<size_t>(position)].state & MF_SEPARATOR) ? -1 : position);
        open_selected_submenu(t, depth);
        return;
    }
    int bar = bar_item_at(t, p);
    if (bar >= 0 && bar != t.bar_item && !t.levels.empty())
        open_bar_item(t, bar, true);
}

void mouse_pressed(tracker& t, POINT p)
{
    int bar = bar_item_at(t, p);
    if (bar >= 0) {
        if (bar == t.bar_item && !t.levels.empty())
            t.done = true;  // a second click on the open item closes it
        else
            open_bar_item(t, bar, true);
        return;
    }
    if (!in_any_popup(t, p))
        t.done = true;
}

void mouse_released(tracker& t, POINT p)
{
    size_t depth = 0;
    int position = -1;
    if (find_item(t, p, depth, position))
        choose(t, depth, position);
}

// ---------------------------------------------------------------------------------------------
// Keyboard.

int next_selectable(const level& l, int from, int step)
{
    int count = static_cast<int>(l.items.size());
    for (int n = 1; n <= count; ++n) {
        int i = ((from + step * n) % count + count) % count;
        if (!(l.items[static_cast<size_t>(i)].state & MF_SEPARATOR))
            return i;
    }
    return -1;
}

char mnemonic_of(const std::string& text)
{
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '&') {
            if (text[i + 1] != '&')
                return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
            ++i;
        }
    return 0;
}

int bar_mnemonic(const tracker& t, char c)
{
    int count = GetMenuItemCount(t.bar);
    for (int i = 0; i < count; ++i) {
        char buffer[256] = {};
        GetMenuStringA(t.bar, static_cast<UINT>(i), buffer, sizeof buffer, MF_BYPOSITION);
        if (mnemonic_of(buffer) == std::toupper(static_cast<unsigned char>(c)))
            return i;
    }
    return -1;
}

void step_bar(tracker& t, int step)
{
    int count = static_cast<int>(t.bar_items.size());
    if (!t.bar || count == 0)
        return;
    bool open = !t.levels.empty();
    open_bar_item(t, ((t.bar_item + step) % count + count) % count, open);
    if (!t.levels.empty())
        select_item(t, 0, next_selectable(t.levels[0], -1, 1));
}

void key_pressed(tracker& t, WPARAM key)
{
    if (t.levels.empty()) {  // the bar has the keyboard
        switch (key) {
        case VK_ESCAPE: case VK_MENU: case VK_F10: t.done = true; break;
        case VK_LEFT: step_bar(t, -1); break;
        case VK_RIGHT: step_bar(t, 1); break;
        case VK_DOWN: case VK_RETURN:
            open_bar_item(t, t.bar_item, true);
            if (!t.levels.empty())
                select_item(t, 0, next_selectable(t.levels[0], -1, 1));
            break;
        }
        return;
    }
    size_t depth = t.levels.size() - 1;
    level& l = t.levels[depth];
    switch (key) {
    case VK_ESCAPE:
        if (depth > 0 || !t.bar)
            close_levels_from(t, depth);
        else
            close_levels_from(t, 0);  // back to the bar with the keyboard
        if (t.levels.empty() && !t.bar)
            t.done = true;
        break;
    case VK_MENU: case VK_F10: t.done = true; break;
    case VK_UP: select_item(t, depth, next_selectable(l, l.selected < 0 ? 0 : l.selected, -1)); break;
    case VK_DOWN: select_item(t, depth, next_selectable(l, l.selected, 1)); break;
    case VK_RIGHT:
        if (l.selected >= 0 && l.items[static_cast<size_t>(l.selected)].submenu) {
            open_selected_submenu(t, depth);
            if (t.levels.size() > depth + 1)
                select_item(t, depth + 1, next_selectable(t.levels[depth + 1], -1, 1));
        } else {
            step_bar(t, 1);
        }
        break;
    case VK_LEFT:
        if (depth > 0)
            close_levels_from(t, depth);
        else
            step_bar(t, -1);
        break;
    case VK_RETURN:
        if (l.selected >= 0)
            choose(t, depth, l.selected);
        break;
    }
}

void character_typed(tracker& t, char c)
{
    if (t.levels.empty()) {
        int bar = bar_mnemonic(t, c);
        if (bar >= 0) {
            open_bar_item(t, bar, true);
            if (!t.levels.empty())
                select_item(t, 0, next_selectable(t.levels[0], -1, 1));
        }
        return;
    }
    size_t depth = t.levels.size() - 1;
    level& l = t.levels[depth];
    for (size_t i = 0; i < l.items.size(); ++i)
        if (mnemonic_of(l.items[i].text) == std::toupper(static_cast<unsigned char>(c))) {
            select_item(t, depth, static_cast<int>(i));
            choose(t, depth, static_cast<int>(i));
            return;
        }
}

// ---------------------------------------------------------------------------------------------
// The loop.

bool is_mouse(UINT m)
{
    return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK);
}

bool take_message(MSG* msg, void* context)
{
    tracker& t = *static_cast<tracker*>(context);
    UINT m = msg->message;
    if (is_mouse(m)) {
        POINT p{};
        GetCursorPos(&p);
        if (m == WM_MOUSEMOVE || m == WM_NCMOUSEMOVE)
            mouse_moved(t, p);
        else if (m == WM_LBUTTONDOWN || m == WM_NCLBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_NCRBUTTONDOWN)
            mouse_pressed(t, p);
        else if (m == WM_LBUTTONUP || m == WM_NCLBUTTONUP || m == WM_RBUTTONUP || m == WM_NCRBUTTONUP)
            mouse_released(t, p);
        return true;
    }
    if (m == WM_KEYDOWN || m == WM_SYSKEYDOWN) {
        key_pressed(t, msg->wParam);
        TranslateMessage(msg);
        return true;
    }
    if (m == WM_CHAR || m == WM_SYSCHAR) {
        character_typed(t, static_cast<char>(msg->wParam));
        return true;
    }
    if (m == WM_KEYUP || m == WM_SYSKEYUP)
        return true;
    if (m == WM_CANCELMODE)
        t.done = true;
    return false;
}

bool finished(void* context)
{
    tracker& t = *static_cast<tracker*>(context);
    return t.done || !IsWindow(t.owner);
}

void run(tracker& t)
{
    tracker* outer = current;
    current = &t;
    HWND capture_to = t.owner;
    SetCapture(capture_to);
    plat_modal_loop_params params;
    params.finished = finished;
    params.pre_translate = take_message;
    params.context = &t;
    plat_modal_loop(params);
    close_bar_item(t);
    if (GetCapture() == capture_to)
        ReleaseCapture();
    current = outer;
}

void start(tracker& t, HWND frame)
{
    t.owner = frame;
    t.bar = GetMenu(frame);
    t.bar_items = plat_menu_bar_layout(frame);
    notify(t, WM_ENTERMENULOOP, FALSE, 0);
    notify(t, WM_INITMENU, reinterpret_cast<WPARAM>(t.bar), 0);
}

// The chosen item goes to the frame as Win32 sends it: WM_SYSCOMMAND for a system menu (the
// maximised MDI child's, which the frame passes on), else WM_COMMAND.
void finish_bar(tracker& t)
{
    notify(t, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    notify(t, WM_EXITMENULOOP, FALSE, 0);
    if (!t.command || !IsWindow(t.owner))
        return;
    if (plat_system_menu_owner(t.command_menu))
        PostMessageA(t.owner, WM_SYSCOMMAND, t.command, 0);
    else
        PostMessageA(t.owner, WM_COMMAND, MAKEWPARAM(t.command, 0), 0);
}

bool can_track(HWND frame)
{
    return plat_x11_menus_on_screen() && !current && IsWindow(frame) && IsMenu(GetMenu(frame)) &&
           IsWindowEnabled(frame);
}

}  // namespace

bool plat_x11_menus_on_screen()
{
    return plat_presenter_active() && !plat_test_mode();
}

void plat_x11_track_menu_bar_mouse(HWND frame, POINT screen)
{
    if (!can_track(frame))
        return;
    tracker t;
    start(t, frame);
    int position = bar_item_at(t, screen);
    if (position < 0) {
        notify(t, WM_EXITMENULOOP, FALSE, 0);
        return;
    }
    open_bar_item(t, position, true);
    run(t);
    finish_bar(t);
}

void plat_x11_track_menu_bar_keys(HWND frame, char character)
{
    if (!can_track(frame))
        return;
    tracker t;
    start(t, frame);
    if (t.bar_items.empty()) {
        notify(t, WM_EXITMENULOOP, FALSE, 0);
        return;
    }
    if (character) {
        int position = bar_mnemonic(t, character);
        if (position < 0) {
            notify(t, WM_EXITMENULOOP, FALSE, 0);
            return;
        }
        open_bar_item(t, position, true);
        if (!t.levels.empty())
            select_item(t, 0, next_selectable(t.levels[0], -1, 1));
    } else {
        open_bar_item(t, 0, false);
    }
    run(t);
    finish_bar(t);
}

bool plat_x11_menu_key(HWND window, UINT message, WPARAM wparam)
{
    static WPARAM last_down = 0;
    if (!plat_x11_menus_on_screen())
        return false;
    HWND frame = GetAncestor(window, GA_ROOT);
    if (message == WM_SYSKEYDOWN || message == WM_KEYDOWN) {
        last_down = wparam;
        return false;
    }
    bool alone = message == WM_SYSKEYUP && (wparam == VK_MENU || wparam == VK_F10) && last_down == wparam;
    if (alone) {
        last_down = 0;
        SendMessageA(frame, WM_SYSCOMMAND, SC_KEYMENU, 0);
        return true;
    }
    if (message == WM_SYSCHAR && wparam != ' ') {
        SendMessageA(frame, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wparam));
        return true;
    }
    return false;
}

UINT plat_x11_track_popup(HMENU menu, UINT flags, POINT at, HWND owner)
{
    if (current)
        return 0;
    tracker t;
    t.owner = owner;
    t.notify = !(flags & TPM_NONOTIFY);
    notify(t, WM_ENTERMENULOOP, TRUE, 0);
    notify(t, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
    open_level(t, menu, 0, at, plat_system_menu_owner(menu) != nullptr, (flags & TPM_RIGHTALIGN) != 0);
    if (!t.levels.empty())
        run(t);
    close_levels_from(t, 0);
    notify(t, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    notify(t, WM_EXITMENULOOP, TRUE, 0);
    return t.command;
}
