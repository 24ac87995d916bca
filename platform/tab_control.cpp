// The tab control "SysTabControl32": a row (or rows, TCS_MULTILINE) of tabs or buttons above a
// display area. A click, an arrow key or Ctrl+Tab asks the parent TCN_SELCHANGING (a non-zero
// answer keeps the current tab) and then tells it TCN_SELCHANGE; TCM_SETCURSEL changes the
// selection silently, as on the platform.
#include "platform/internal/common_controls_internal.h"
#include "platform/dialog.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int first_tab_left = 2;
constexpr int tabs_top = 2;
constexpr int button_gap = 3;
constexpr int display_margin = 4;
constexpr int default_fixed_width = 96;

struct tab_item {
    std::string text;
    int image = -1;
    LPARAM lparam = 0;
    DWORD state = 0;
    RECT rect{};  // laid out, client coordinates
};

struct tab_record {
    std::vector<tab_item> items;
    int selected = -1;
    int focus_item = -1;
    bool focused = false;
    HIMAGELIST images = nullptr;
    SIZE item_size{0, 0};  // TCM_SETITEMSIZE
    SIZE padding{6, 3};
    int min_width = -1;
    HFONT font = nullptr;
    int rows = 1;
};

DWORD style_of(HWND window)
{
    return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
}

bool buttons(HWND window)
{
    return (style_of(window) & TCS_BUTTONS) != 0;
}

SIZE image_size(const tab_record& tabs)
{
    SIZE size = {0, 0};
    int cx = 0, cy = 0;
    if (tabs.images && ImageList_GetIconSize(tabs.images, &cx, &cy))
        size = SIZE{cx, cy};
    return size;
}

int tab_height(const tab_record& tabs)
{
    if (tabs.item_size.cy > 0)
        return tabs.item_size.cy;
    int content = std::max(cc_font_height(tabs.font), static_cast<int>(image_size(tabs).cy));
    return content + 2 * tabs.padding.cy + 1;
}

int tab_width(HWND window, const tab_record& tabs, const tab_item& item)
{
    int width;
    if ((style_of(window) & TCS_FIXEDWIDTH) || tabs.item_size.cx > 0) {
        width = tabs.item_size.cx > 0 ? tabs.item_size.cx : default_fixed_width;
    } else {
        width = cc_text_size(tabs.font, item.text).cx + 2 * tabs.padding.cx;
        if (item.image >= 0 && tabs.images)
            width += image_size(tabs).cx + tabs.padding.cx;
    }
    return std::max(width, tabs.min_width);
}

// Places the tabs left to right, starting new rows (TCS_MULTILINE) where one does not fit.
void layout(HWND window, tab_record& tabs)
{
    RECT client;
    GetClientRect(window, &client);
    int height = tab_height(tabs);
    int gap = buttons(window) ? button_gap : 0;
    bool multiline = (style_of(window) & TCS_MULTILINE) != 0;
    int x = first_tab_left, row = 0;
    for (tab_item& item : tabs.items) {
        int width = tab_width(window, tabs, item);
        if (multiline && x > first_tab_left && x + width > client.right - first_tab_left) {
            ++row;
            x = first_tab_left;
        }
        int top = tabs_top + row * (height + gap);
        item.rect = RECT{x, top, x + width, top + height};
        x += width + gap;
    }
    tabs.rows = row + 1;
}

int tabs_bottom(HWND window, const tab_record& tabs)
{
    int gap = buttons(window) ? button_gap : 0;
    return tabs_top + tabs.rows * (tab_height(tabs) + gap) - gap;
}

// TCM_ADJUSTRECT: from a window rectangle to its display area (FALSE) or back (TRUE).
LRESULT adjust_rect(HWND window, tab_record& tabs, BOOL larger, LPARAM lparam)
{
    auto* rect = reinterpret_cast<RECT*>(lparam);
    if (!rect)
        return 0;
    layout(window, tabs);
    int top = tabs_bottom(window, tabs) + (buttons(window) ? button_gap : display_margin);
    int side = buttons(window) ? 0 : display_margin;
    int sign = larger ? -1 : 1;
    rect->left += sign * side;
    rect->top += sign * top;
    rect->right -= sign * side;
    rect->bottom -= sign * side;
    return 0;
}

int hit(const tab_record& tabs, POINT point)
{
    for (size_t i = 0; i < tabs.items.size(); ++i)
        if (PtInRect(&tabs.items[i].rect, point))
            return static_cast<int>(i);
    return -1;
}

tab_item* item_at(tab_record& tabs, WPARAM index)
{
    return index < tabs.items.size() ? &tabs.items[index] : nullptr;
}

void refresh(HWND window, tab_record& tabs)
{
    layout(window, tabs);
    InvalidateRect(window, nullptr, TRUE);
}

// A change of tab the user asked for: the parent may refuse it.
bool select_by_user(HWND window, tab_record& tabs, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= tabs.items.size() || index == tabs.selected)
        return false;
    if (cc_notify_code(window, TCN_SELCHANGING))
        return false;
    tab_record* still = cc_record<tab_record>(window);
    if (!still || static_cast<size_t>(index) >= still->items.size())
        return false;
    still->selected = index;
    still->focus_item = index;
    InvalidateRect(window, nullptr, TRUE);
    cc_notify_code(window, TCN_SELCHANGE);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Items.

void take_item(tab_item& item, const TCITEM& source)
{
    if (source.mask & TCIF_TEXT)
        item.text = cc_text_of(source.pszText);
    if (source.mask & TCIF_IMAGE)
        item.image = source.iImage;
    if (source.mask & TCIF_PARAM)
        item.lparam = source.lParam;
    if (source.mask & TCIF_STATE)
        item.state = (item.state & ~source.dwStateMask) | (source.dwState & source.dwStateMask);
}

LRESULT insert_item(HWND window, tab_record& tabs, WPARAM index, LPARAM lparam)
{
    auto* source = reinterpret_cast<const TCITEM*>(lparam);
    if (!source || static_cast<int>(index) < 0)
        return -1;
    size_t at = std::min(static_cast<size_t>(index), tabs.items.size());
    tab_item item;
    take_item(item, *source);
    tabs.items.insert(tabs.items.begin() + static_cast<ptrdiff_t>(at), item);
    if (tabs.selected >= static_cast<int>(at))
        ++tabs.selected;
    if (tabs.focus_item >= static_cast<int>(at))
        ++tabs.focus_item;
    if (tabs.items.size() == 1) {
        tabs.selected = 0;  // the first tab is the selected one
        tabs.focus_item = 0;
    }
    refresh(window, tabs);
    return static_cast<LRESULT>(at);
}

LRESULT get_item(tab_record& tabs, WPARAM index, LPARAM lparam)
{
    auto* out = reinterpret_cast<TCITEM*>(lparam);
    tab_item* item = item_at(tabs, index);
    if (!out || !item)
        return FALSE;
    if (out->mask & TCIF_TEXT)
        cc_copy_text(item->text, out->pszText, out->cchTextMax);
    if (out->mask & TCIF_IMAGE)
        out->iImage = item->image;
    if (out->mask & TCIF_PARAM)
        out->lParam = item->lparam;
    if (out->mask & TCIF_STATE)
        out->dwState = item->state & out->dwStateMask;
    return TRUE;
}

LRESULT delete_item(HWND window, tab_record& tabs, WPARAM index)
{
    if (index >= tabs.items.size())
        return FALSE;
    int gone = static_cast<int>(index);
    tabs.items.erase(tabs.items.begin() + gone);
    if (tabs.selected == gone)
        tabs.selected = -1;
    else if (tabs.selected > gone)
        --tabs.selected;
    if (tabs.focus_item == gone)
        tabs.focus_item = tabs.selected;
    else if (tabs.focus_item > gone)
        --tabs.focus_item;
    refresh(window, tabs);
    return TRUE;
}

LRESULT set_selection(HWND window, tab_record& tabs, WPARAM index)
{
    if (index >= tabs.items.size())
        return -1;
    int previous = tabs.selected;
    tabs.selected = static_cast<int>(index);
    tabs.focus_item = tabs.selected;
    InvalidateRect(window, nullptr, TRUE);
    return previous;
}

LRESULT hit_test(tab_record& tabs, LPARAM lparam)
{
    auto* info = reinterpret_cast<TCHITTESTINFO*>(lparam);
    if (!info)
        return -1;
    int index = hit(tabs, info->pt);
    info->flags = index >= 0 ? TCHT_ONITEM : TCHT_NOWHERE;
    return index;
}

LRESULT tab_message(HWND window, tab_record& tabs, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case TCM_INSERTITEM: return insert_item(window, tabs, wparam, lparam);
    case TCM_SETITEM:
        if (tab_item* item = item_at(tabs, wparam); item && lparam) {
            take_item(*item, *reinterpret_cast<const TCITEM*>(lparam));
            refresh(window, tabs);
            return TRUE;
        }
        return FALSE;
    case TCM_GETITEM: return get_item(tabs, wparam, lparam);
    case TCM_DELETEITEM: return delete_item(window, tabs, wparam);
    case TCM_DELETEALLITEMS:
        tabs.items.clear();
        tabs.selected = tabs.focus_item = -1;
        refresh(window, tabs);
        return TRUE;
    case TCM_GETITEMCOUNT: return static_cast<LRESULT>(tabs.items.size());
    case TCM_GETCURSEL: return tabs.selected;
    case TCM_SETCURSEL: return set_selection(window, tabs, wparam);
    case TCM_GETCURFOCUS: return tabs.focus_item;
    case TCM_SETCURFOCUS:
        if (wparam >= tabs.items.size())
            return 0;
        if (buttons(window)) {
            tabs.focus_item = static_cast<int>(wparam);
            InvalidateRect(window, nullptr, TRUE);
        } else {
            select_by_user(window, tabs, static_cast<int>(wparam));
        }
        return 0;
    case TCM_GETITEMRECT:
        layout(window, tabs);
        if (tab_item* item = item_at(tabs, wparam); item && lparam) {
            *reinterpret_cast<RECT*>(lparam) = item->rect;
            return TRUE;
        }
        return FALSE;
    case TCM_HITTEST: return hit_test(tabs, lparam);
    case TCM_ADJUSTRECT: return adjust_rect(window, tabs, static_cast<BOOL>(wparam), lparam);
    case TCM_SETITEMSIZE: {
        layout(window, tabs);
        int width = tabs.items.empty() ? default_fixed_width : tabs.items[0].rect.right - tabs.items[0].rect.left;
        LRESULT previous = MAKELONG(width, tab_height(tabs));
        tabs.item_size = SIZE{LOWORD(lparam), HIWORD(lparam)};
        refresh(window, tabs);
        return previous;
    }
    case TCM_SETPADDING:
        tabs.padding = SIZE{LOWORD(lparam), HIWORD(lparam)};
        refresh(window, tabs);
        return 0;
    case TCM_GETROWCOUNT: layout(window, tabs); return tabs.rows;
    case TCM_SETIMAGELIST: {
        HIMAGELIST previous = tabs.images;
        tabs.images = reinterpret_cast<HIMAGELIST>(lparam);
        refresh(window, tabs);
        return reinterpret_cast<LRESULT>(previous);
    }
    case TCM_GETIMAGELIST: return reinterpret_cast<LRESULT>(tabs.images);
    case TCM_SETMINTABWIDTH: {
        int previous = tabs.min_width;
        tabs.min_width = static_cast<int>(lparam);
        refresh(window, tabs);
        return previous;
    }
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Mouse and keys.

LRESULT on_button_down(HWND window, tab_record& tabs, LPARAM lparam)
{
    POINT point = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    layout(window, tabs);
    int index = hit(tabs, point);
    if (!(style_of(window) & TCS_FOCUSNEVER) && GetFocus() != window)
        SetFocus(window);
    if (index >= 0)
        select_by_user(window, tabs, index);
    return 0;
}

LRESULT on_key_down(HWND window, tab_record& tabs, WPARAM key)
{
    int count = static_cast<int>(tabs.items.size());
    if (count == 0)
        return 0;
    int from = tabs.selected < 0 ? 0 : tabs.selected;
    switch (key) {
    case VK_LEFT:
    case VK_UP: select_by_user(window, tabs, std::max(0, from - 1)); break;
    case VK_RIGHT:
    case VK_DOWN: select_by_user(window, tabs, std::min(count - 1, from + 1)); break;
    case VK_HOME: select_by_user(window, tabs, 0); break;
    case VK_END: select_by_user(window, tabs, count - 1); break;
    case VK_TAB:
        if (GetKeyState(VK_CONTROL) < 0) {
            int step = GetKeyState(VK_SHIFT) < 0 ? count - 1 : 1;
            select_by_user(window, tabs, (from + step) % count);
        }
        break;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Painting.

void draw_label(HDC dc, const tab_record& tabs, const tab_item& item, RECT box)
{
    if (item.image >= 0 && tabs.images) {
        SIZE size = image_size(tabs);
        int text_width = cc_text_size(tabs.font, item.text).cx;
        int left = box.left + (box.right - box.left - size.cx - tabs.padding.cx - text_width) / 2;
        ImageList_Draw(tabs.images, item.image, dc, left, box.top + (box.bottom - box.top - size.cy) / 2,
                       ILD_TRANSPARENT);
        box.left = left + size.cx + tabs.padding.cx;
        cc_text(dc, tabs.font, item.text, box, DT_LEFT | DT_VCENTER | DT_SINGLELINE, GetSysColor(COLOR_BTNTEXT));
        return;
    }
    cc_text(dc, tabs.font, item.text, box, DT_CENTER | DT_VCENTER | DT_SINGLELINE, GetSysColor(COLOR_BTNTEXT));
}

void draw_tab(HDC dc, HWND window, const tab_record& tabs, int index)
{
    const tab_item& item = tabs.items[static_cast<size_t>(index)];
    bool selected = index == tabs.selected;
    RECT box = item.rect;
    if (buttons(window)) {
        cc_fill_face(dc, box);
        DrawEdge(dc, &box, selected ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_SOFT);
    } else {
        if (selected)
            box = RECT{box.left - 2, box.top - 2, box.right + 2, box.bottom + 1};
        cc_fill_face(dc, box);
        DrawEdge(dc, &box, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT | BF_SOFT);
    }
    RECT label = item.rect;
    if (selected && !buttons(window))
        OffsetRect(&label, 0, -1);
    draw_label(dc, tabs, item, label);
    if (tabs.focused && index == tabs.focus_item) {
        RECT focus = label;
        InflateRect(&focus, -3, -3);
        DrawFocusRect(dc, &focus);
    }
}

void paint(HWND window, tab_record& tabs)
{
    PAINTSTRUCT paint_info;
    HDC dc = BeginPaint(window, &paint_info);
    layout(window, tabs);
    RECT client;
    GetClientRect(window, &client);
    cc_fill_face(dc, client);
    if (!buttons(window)) {
        RECT panel = {client.left, tabs_bottom(window, tabs), client.right, client.bottom};
        DrawEdge(dc, &panel, EDGE_RAISED, BF_RECT | BF_SOFT);
    }
    for (size_t i = 0; i < tabs.items.size(); ++i)
        if (static_cast<int>(i) != tabs.selected)
            draw_tab(dc, window, tabs, static_cast<int>(i));
    if (tabs.selected >= 0 && static_cast<size_t>(tabs.selected) < tabs.items.size())
        draw_tab(dc, window, tabs, tabs.selected);  // drawn last: it overlaps its neighbours
    EndPaint(window, &paint_info);
}

LRESULT CALLBACK tab_control_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    tab_record* tabs = cc_record<tab_record>(window);
    if (!tabs) {
        if (message != WM_NCCREATE)
            return DefWindowProc(window, message, wparam, lparam);
        tabs = cc_attach<tab_record>(window);
    }
    if (message >= TCM_FIRST && message < TCM_FIRST + 0x40)
        return tab_message(window, *tabs, message, wparam, lparam);
    switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN: return on_button_down(window, *tabs, lparam);
    case WM_KEYDOWN: return on_key_down(window, *tabs, wparam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        tabs->focused = message == WM_SETFOCUS;
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_SETFONT:
        tabs->font = reinterpret_cast<HFONT>(wparam);
        refresh(window, *tabs);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(tabs->font);
    case WM_SIZE: layout(window, *tabs); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paint(window, *tabs); return 0;
    case WM_NCDESTROY: cc_detach<tab_record>(window); break;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

}  // namespace

ATOM plat_register_tab_control_class()
{
    return cc_register_class(WC_TABCONTROL, tab_control_proc, CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS);
}
