// The list view "SysListView32" in report mode: columns shown by a header child, rows of items
// with subitem texts, selection by mouse (Ctrl toggles, Shift extends from the selection mark)
// and keys, and drawing through NM_CUSTOMDRAW so that the parent may colour rows and cells and
// choose a font per cell. State changes go through LVN_ITEMCHANGING (a refusal keeps the
// state) and LVN_ITEMCHANGED; clicks tell NM_CLICK / NM_DBLCLK, header clicks LVN_COLUMNCLICK.
// The other list view modes draw as report rows too.
#include "platform/internal/common_controls_internal.h"
#include "platform/dialog.h"
#include "platform/edit_controls.h"

#include <algorithm>
#include <cstdint>
#include <strings.h>
#include <string>
#include <vector>

namespace {

constexpr int cell_margin = 2;
constexpr int check_box_size = 13;
constexpr int autosize_margin = 12;
constexpr LRESULT unhandled = INTPTR_MIN;

struct list_column {
    std::string text;
    int width = 0;
    int format = LVCFMT_LEFT;
    int subitem = 0;
    int image = -1;
};

struct list_item {
    std::vector<std::string> texts{""};  // by subitem
    UINT state = 0;
    int image = -1;
    LPARAM lparam = 0;
    int indent = 0;
};

struct list_record {
    std::vector<list_column> columns;
    std::vector<list_item> items;
    HWND header = nullptr;
    HFONT font = nullptr;
    DWORD ex_style = 0;
    COLORREF background = CLR_DEFAULT;
    COLORREF text_colour = CLR_DEFAULT;
    COLORREF text_background = CLR_DEFAULT;
    HIMAGELIST small_images = nullptr;
    HIMAGELIST state_images = nullptr;
    int top = 0;          // first row shown
    int mark = -1;        // the selection mark Shift extends from
    bool focused = false;
    int clicked = -1;     // the row a left click went down on, for NM_CLICK at the release
};

DWORD style_of(HWND window)
{
    return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
}

COLORREF background_of(const list_record& list)
{
    return list.background == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : list.background;
}

COLORREF text_colour_of(const list_record& list)
{
    return list.text_colour == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : list.text_colour;
}

COLORREF text_background_of(const list_record& list)
{
    return list.text_background == CLR_DEFAULT || list.text_background == CLR_NONE ? background_of(list)
                                                                                     : list.text_background;
}

int row_height(const list_record& list)
{
    int height = cc_font_height(list.font) + 4;
    int cx = 0, cy = 0;
    if (list.small_images && ImageList_GetIconSize(list.small_images, &cx, &cy))
        height = std::max(height, cy + 1);
    if (list.ex_style & LVS_EX_CHECKBOXES)
        height = std::max(height, check_box_size + 3);
    if (list.ex_style & LVS_EX_GRIDLINES)
        ++height;
    return height;
}

int header_bottom(const list_record& list)
{
    if (!list.header || !IsWindowVisible(list.header))
        return 0;
    RECT r;
    GetWindowRect(list.header, &r);
    return r.bottom - r.top;
}

int rows_per_page(HWND window, const list_record& list)
{
    RECT client;
    GetClientRect(window, &client);
    return std::max(1, (client.bottom - header_bottom(list)) / row_height(list));
}

int row_top(const list_record& list, int index)
{
    return header_bottom(list) + (index - list.top) * row_height(list);
}

int column_left(const list_record& list, size_t column)
{
    int left = 0;
    for (size_t i = 0; i < column && i < list.columns.size(); ++i)
        left += list.columns[i].width;
    return left;
}

int total_width(const list_record& list)
{
    return column_left(list, list.columns.size());
}

bool valid(const list_record& list, int index)
{
    return index >= 0 && static_cast<size_t>(index) < list.items.size();
}

int column_of_subitem(const list_record& list, int subitem)
{
    for (size_t i = 0; i < list.columns.size(); ++i)
        if (list.columns[i].subitem == subitem)
            return static_cast<int>(i);
    return subitem == 0 ? 0 : -1;
}

std::string& text_of(list_item& item, int subitem)
{
    if (item.texts.size() <= static_cast<size_t>(subitem))
        item.texts.resize(static_cast<size_t>(subitem) + 1);
    return item.texts[static_cast<size_t>(subitem)];
}

// ---------------------------------------------------------------------------------------------
// Scrolling.

void update_scroll_bar(HWND window, const list_record& list)
{
    if (!(style_of(window) & WS_VSCROLL))
        return;
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = std::max(0, static_cast<int>(list.items.size()) - 1);
    info.nPage = static_cast<UINT>(rows_per_page(window, list));
    info.nPos = list.top;
    SetScrollInfo(window, SB_VERT, &info, TRUE);
}

void scroll_to(HWND window, list_record& list, int top)
{
    int most = std::max(0, static_cast<int>(list.items.size()) - rows_per_page(window, list));
    top = std::clamp(top, 0, most);
    if (top == list.top)
        return;
    list.top = top;
    update_scroll_bar(window, list);
    InvalidateRect(window, nullptr, TRUE);
}

void ensure_visible(HWND window, list_record& list, int index)
{
    if (!valid(list, index))
        return;
    int page = rows_per_page(window, list);
    if (index < list.top)
        scroll_to(window, list, index);
    else if (index >= list.top + page)
        scroll_to(window, list, index - page + 1);
}

LRESULT on_vscroll(HWND window, list_record& list, WPARAM wparam)
{
    int page = rows_per_page(window, list);
    switch (LOWORD(wparam)) {
    case SB_LINEUP: scroll_to(window, list, list.top - 1); break;
    case SB_LINEDOWN: scroll_to(window, list, list.top + 1); break;
    case SB_PAGEUP: scroll_to(window, list, list.top - page); break;
    case SB_PAGEDOWN: scroll_to(window, list, list.top + page); break;
    case SB_TOP: scroll_to(window, list, 0); break;
    case SB_BOTTOM: scroll_to(window, list, static_cast<int>(list.items.size())); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO info = {};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(window, SB_VERT, &info);
        scroll_to(window, list, info.nTrackPos);
        break;
    }
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Item states. Each change asks LVN_ITEMCHANGING and tells LVN_ITEMCHANGED.

bool change_state(HWND window, list_record& list, int index, UINT state, UINT mask)
{
    list_item& item = list.items[static_cast<size_t>(index)];
    UINT before = item.state;
    UINT after = (before & ~mask) | (state & mask);
    if (after == before)
        return true;
    NMLISTVIEW info = {};
    info.iItem = index;
    info.uNewState = after;
    info.uOldState = before;
    info.uChanged = LVIF_STATE;
    info.lParam = item.lparam;
    if (cc_notify(window, LVN_ITEMCHANGING, &info.hdr))
        return false;
    list_record* still = cc_record<list_record>(window);
    if (!still || !valid(*still, index))
        return false;
    still->items[static_cast<size_t>(index)].state = after;
    RECT row = {0, row_top(*still, index), 32767, row_top(*still, index) + row_height(*still)};
    InvalidateRect(window, &row, TRUE);
    info.lParam = still->items[static_cast<size_t>(index)].lparam;
    cc_notify(window, LVN_ITEMCHANGED, &info.hdr);
    return true;
}

// One item's state, keeping the rules: one focused item, one selected item with LVS_SINGLESEL.
void set_state(HWND window, list_record& list, int index, UINT state, UINT mask)
{
    if (!valid(list, index))
        return;
    if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
        for (size_t i = 0; i < list.items.size(); ++i)
            if (static_cast<int>(i) != index && (list.items[i].state & LVIS_FOCUSED))
                change_state(window, list, static_cast<int>(i), 0, LVIS_FOCUSED);
    if ((mask & LVIS_SELECTED) && (state & LVIS_SELECTED) && (style_of(window) & LVS_SINGLESEL))
        for (size_t i = 0; i < list.items.size(); ++i)
            if (static_cast<int>(i) != index && (list.items[i].state & LVIS_SELECTED))
                change_state(window, list, static_cast<int>(i), 0, LVIS_SELECTED);
    if (list_record* still = cc_record<list_record>(window); still && valid(*still, index))
        change_state(window, *still, index, state, mask);
}

void select_only(HWND window, list_record& list, int keep)
{
    for (size_t i = 0; i < list.items.size(); ++i)
        if (static_cast<int>(i) != keep && (list.items[i].state & LVIS_SELECTED))
            change_state(window, list, static_cast<int>(i), 0, LVIS_SELECTED);
}

void focus_item(HWND window, list_record& list, int index)
{
    set_state(window, list, index, LVIS_FOCUSED, LVIS_FOCUSED);
    ensure_visible(window, list, index);
}

int focused_item(const list_record& list)
{
    for (size_t i = 0; i < list.items.size(); ++i)
        if (list.items[i].state & LVIS_FOCUSED)
            return static_cast<int>(i);
    return -1;
}

void select_range(HWND window, list_record& list, int from, int to, bool keep_others)
{
    int low = std::min(from, to), high = std::max(from, to);
    for (size_t i = 0; i < list.items.size(); ++i) {
        bool inside = static_cast<int>(i) >= low && static_cast<int>(i) <= high;
        if (inside)
            change_state(window, list, static_cast<int>(i), LVIS_SELECTED, LVIS_SELECTED);
        else if (!keep_others)
            change_state(window, list, static_cast<int>(i), 0, LVIS_SELECTED);
    }
}

// ---------------------------------------------------------------------------------------------
// Hit testing.

RECT cell_rect(const list_record& list, int index, size_t column)
{
    int top = row_top(list, index);
    int left = column_left(list, column);
    int width = column < list.columns.size() ? list.columns[column].width : 0;
    return RECT{left, top, left + width, top + row_height(list)};
}

RECT check_box_rect(const list_record& list, int index)
{
    RECT cell = cell_rect(list, index, 0);
    int top = cell.top + (cell.bottom - cell.top - check_box_size) / 2;
    return RECT{cell.left + cell_margin, top, cell.left + cell_margin + check_box_size, top + check_box_size};
}

// The row and column under a point, with LVHT_* flags.
int hit(HWND window, const list_record& list, POINT point, int* column, UINT* flags)
{
    *column = -1;
    RECT client;
    GetClientRect(window, &client);
    int first = header_bottom(list);
    if (point.y < first) {
        *flags = LVHT_ABOVE;
        return -1;
    }
    int row = list.top + (point.y - first) / row_height(list);
    if (!valid(list, row) || point.x < 0 || point.x >= total_width(list)) {
        *flags = LVHT_NOWHERE;
        return -1;
    }
    for (size_t c = 0; c < list.columns.size(); ++c) {
        RECT cell = cell_rect(list, row, c);
        if (point.x >= cell.left && point.x < cell.right)
            *column = static_cast<int>(c);
    }
    *flags = LVHT_ONITEMLABEL;
    RECT box = check_box_rect(list, row);
    if ((list.ex_style & LVS_EX_CHECKBOXES) && PtInRect(&box, point))
        *flags = LVHT_ONITEMSTATEICON;
    else if (*column != 0 && !(list.ex_style & LVS_EX_FULLROWSELECT))
        *flags = LVHT_NOWHERE;
    return *flags == LVHT_NOWHERE ? -1 : row;
}

LRESULT hit_test(HWND window, const list_record& list, LPARAM lparam, bool with_subitem)
{
    auto* info = reinterpret_cast<LVHITTESTINFO*>(lparam);
    if (!info)
        return -1;
    int column = -1;
    info->iItem = hit(window, list, info->pt, &column, &info->flags);
    if (with_subitem)
        info->iSubItem = column >= 0 ? list.columns[static_cast<size_t>(column)].subitem : 0;
    return info->iItem;
}

// ---------------------------------------------------------------------------------------------
// Mouse and keys.

void notify_activate(HWND window, UINT code, int index, int column, POINT point)
{
    list_record* list = cc_record<list_record>(window);
    NMITEMACTIVATE info = {};
    info.iItem = index;
    info.iSubItem = list && column >= 0 ? list->columns[static_cast<size_t>(column)].subitem : 0;
    info.ptAction = point;
    info.lParam = list && valid(*list, index) ? list->items[static_cast<size_t>(index)].lparam : 0;
    if (GetKeyState(VK_CONTROL) < 0)
        info.uKeyFlags |= LVKF_CONTROL;
    if (GetKeyState(VK_SHIFT) < 0)
        info.uKeyFlags |= LVKF_SHIFT;
    cc_notify(window, code, &info.hdr);
}

void toggle_check(HWND window, list_record& list, int index)
{
    UINT image = (list.items[static_cast<size_t>(index)].state & LVIS_STATEIMAGEMASK) >> 12;
    set_state(window, list, index, INDEXTOSTATEIMAGEMASK(image == 2 ? 1 : 2), LVIS_STATEIMAGEMASK);
}

LRESULT on_button_down(HWND window, list_record& list, WPARAM wparam, LPARAM lparam, bool right)
{
    if (GetFocus() != window)
        SetFocus(window);
    POINT point = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    int column = -1;
    UINT flags = 0;
    int index = hit(window, list, point, &column, &flags);
    list.clicked = index;
    bool single = (style_of(window) & LVS_SINGLESEL) != 0;
    bool control = !single && (wparam & MK_CONTROL);
    bool shift = !single && (wparam & MK_SHIFT);
    if (index < 0) {
        if (!control && !shift)
            select_only(window, list, -1);
        return 0;
    }
    if (flags == LVHT_ONITEMSTATEICON && !right) {
        toggle_check(window, list, index);
        return 0;
    }
    if (right && (list.items[static_cast<size_t>(index)].state & LVIS_SELECTED)) {
        focus_item(window, list, index);
        return 0;
    }
    if (shift) {
        select_range(window, list, list.mark < 0 ? index : list.mark, index, control);
    } else if (control) {
        bool selected = (list.items[static_cast<size_t>(index)].state & LVIS_SELECTED) != 0;
        set_state(window, list, index, selected ? 0 : LVIS_SELECTED, LVIS_SELECTED);
        list.mark = index;
    } else {
        select_only(window, list, index);
        set_state(window, list, index, LVIS_SELECTED, LVIS_SELECTED);
        list.mark = index;
    }
    if (list_record* still = cc_record<list_record>(window))
        focus_item(window, *still, index);
    return 0;
}

LRESULT on_button_up(HWND window, list_record& list, LPARAM lparam, UINT code)
{
    POINT point = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    int column = -1;
    UINT flags = 0;
    int index = hit(window, list, point, &column, &flags);
    if (code == NM_CLICK && index != list.clicked)
        index = -1;
    list.clicked = -1;
    notify_activate(window, code, index, column, point);
    return 0;
}

LRESULT on_double_click(HWND window, list_record& list, LPARAM lparam)
{
    POINT point = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    int column = -1;
    UINT flags = 0;
    int index = hit(window, list, point, &column, &flags);
    if (index >= 0 && flags == LVHT_ONITEMSTATEICON) {
        toggle_check(window, list, index);
        return 0;
    }
    notify_activate(window, NM_DBLCLK, index, column, point);
    if (index >= 0 && cc_record<list_record>(window))
        notify_activate(window, LVN_ITEMACTIVATE, index, column, point);
    return 0;
}

// Arrows, Home, End and the page keys move the focus; without Ctrl the selection follows,
// and Shift extends it from the mark. Space toggles the check box, Ctrl+Space the selection.
LRESULT on_key_down(HWND window, list_record& list, WPARAM key)
{
    int count = static_cast<int>(list.items.size());
    if (count == 0)
        return 0;
    int from = focused_item(list);
    int page = rows_per_page(window, list);
    int to;
    switch (key) {
    case VK_UP: to = from < 0 ? 0 : from - 1; break;
    case VK_DOWN: to = from < 0 ? 0 : from + 1; break;
    case VK_HOME: to = 0; break;
    case VK_END: to = count - 1; break;
    case VK_PRIOR: to = from - page + 1; break;
    case VK_NEXT: to = from + page - 1; break;
    case VK_SPACE:
        if (from < 0)
            return 0;
        if (list.ex_style & LVS_EX_CHECKBOXES)
            toggle_check(window, list, from);
        else if (GetKeyState(VK_CONTROL) < 0 && !(style_of(window) & LVS_SINGLESEL))
            set_state(window, list, from, (list.items[static_cast<size_t>(from)].state & LVIS_SELECTED) ? 0 : LVIS_SELECTED,
                      LVIS_SELECTED);
        return 0;
    default: return 0;
    }
    to = std::clamp(to, 0, count - 1);
    bool single = (style_of(window) & LVS_SINGLESEL) != 0;
    bool control = !single && GetKeyState(VK_CONTROL) < 0;
    bool shift = !single && GetKeyState(VK_SHIFT) < 0;
    if (shift) {
        select_range(window, list, list.mark < 0 ? to : list.mark, to, control);
    } else if (!control) {
        select_only(window, list, to);
        set_state(window, list, to, LVIS_SELECTED, LVIS_SELECTED);
        list.mark = to;
    }
    if (list_record* still = cc_record<list_record>(window))
        focus_item(window, *still, to);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Columns.

void header_item_from(const list_column& column, HDITEM* item)
{
    item->mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    item->pszText = const_cast<char*>(column.text.c_str());
    item->cxy = column.width;
    int justify = (column.format & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT    ? HDF_RIGHT
                  : (column.format & LVCFMT_JUSTIFYMASK) == LVCFMT_CENTER ? HDF_CENTER
                                                                          : HDF_LEFT;
    item->fmt = justify | HDF_STRING;
}

void take_column(list_column& column, const LVCOLUMN& source)
{
    if (source.mask & LVCF_TEXT)
        column.text = cc_text_of(source.pszText);
    if (source.mask & LVCF_WIDTH)
        column.width = std::max(0, source.cx);
    if (source.mask & LVCF_FMT)
        column.format = source.fmt;
    if (source.mask & LVCF_SUBITEM)
        column.subitem = source.iSubItem;
    if (source.mask & LVCF_IMAGE)
        column.image = source.iImage;
}

LRESULT insert_column(HWND window, list_record& list, WPARAM index, LPARAM lparam)
{
    auto* source = reinterpret_cast<const LVCOLUMN*>(lparam);
    if (!source || static_cast<int>(index) < 0)
        return -1;
    size_t at = std::min(static_cast<size_t>(index), list.columns.size());
    list_column column;
    column.subitem = static_cast<int>(at);
    take_column(column, *source);
    list.columns.insert(list.columns.begin() + static_cast<ptrdiff_t>(at), column);
    if (list.header) {
        HDITEM item = {};
        header_item_from(column, &item);
        SendMessage(list.header, HDM_INSERTITEM, at, reinterpret_cast<LPARAM>(&item));
    }
    InvalidateRect(window, nullptr, TRUE);
    return static_cast<LRESULT>(at);
}

void sync_header_item(const list_record& list, size_t index)
{
    if (!list.header || index >= list.columns.size())
        return;
    HDITEM item = {};
    header_item_from(list.columns[index], &item);
    SendMessage(list.header, HDM_SETITEM, index, reinterpret_cast<LPARAM>(&item));
}

LRESULT get_column(const list_record& list, WPARAM index, LPARAM lparam)
{
    auto* out = reinterpret_cast<LVCOLUMN*>(lparam);
    if (!out || index >= list.columns.size())
        return FALSE;
    const list_column& column = list.columns[index];
    if (out->mask & LVCF_TEXT)
        cc_copy_text(column.text, out->pszText, out->cchTextMax);
    if (out->mask & LVCF_WIDTH)
        out->cx = column.width;
    if (out->mask & LVCF_FMT)
        out->fmt = column.format;
    if (out->mask & LVCF_SUBITEM)
        out->iSubItem = column.subitem;
    if (out->mask & LVCF_IMAGE)
        out->iImage = column.image;
    if (out->mask & LVCF_ORDER)
        out->iOrder = static_cast<int>(index);
    return TRUE;
}

// LVSCW_AUTOSIZE fits the widest text of the column, LVSCW_AUTOSIZE_USEHEADER also its title
// (and the last column then fills the rest of the window).
int automatic_width(HWND window, const list_record& list, size_t index, bool use_header)
{
    const list_column& column = list.columns[index];
    int width = 0;
    for (const list_item& item : list.items)
        if (static_cast<size_t>(column.subitem) < item.texts.size())
            width = std::max(width, static_cast<int>(cc_text_size(list.font, item.texts[static_cast<size_t>(column.subitem)]).cx));
    width += autosize_margin;
    if (use_header) {
        width = std::max(width, static_cast<int>(cc_text_size(list.font, column.text).cx) + autosize_margin);
        if (index + 1 == list.columns.size()) {
            RECT client;
            GetClientRect(window, &client);
            width = std::max(width, static_cast<int>(client.right) - column_left(list, index));
        }
    }
    return width;
}

LRESULT set_column_width(HWND window, list_record& list, WPARAM index, LPARAM width)
{
    if (index >= list.columns.size())
        return FALSE;
    int value = static_cast<int>(static_cast<SHORT>(LOWORD(width)));
    if (value == LVSCW_AUTOSIZE || value == LVSCW_AUTOSIZE_USEHEADER)
        value = automatic_width(window, list, index, value == LVSCW_AUTOSIZE_USEHEADER);
    list.columns[index].width = std::max(0, value);
    sync_header_item(list, index);
    InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

LRESULT delete_column(HWND window, list_record& list, WPARAM index)
{
    if (index >= list.columns.size())
        return FALSE;
    list.columns.erase(list.columns.begin() + static_cast<ptrdiff_t>(index));
    if (list.header)
        SendMessage(list.header, HDM_DELETEITEM, index, 0);
    InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Items.

int sorted_place(HWND window, const list_record& list, const std::string& text)
{
    DWORD style = style_of(window);
    for (size_t i = 0; i < list.items.size(); ++i) {
        int order = strcasecmp(text.c_str(), list.items[i].texts[0].c_str());
        if (((style & LVS_SORTASCENDING) && order < 0) || ((style & LVS_SORTDESCENDING) && order > 0))
            return static_cast<int>(i);
    }
    return static_cast<int>(list.items.size());
}

LRESULT insert_item(HWND window, list_record& list, LPARAM lparam)
{
    auto* source = reinterpret_cast<const LVITEM*>(lparam);
    if (!source || source->iSubItem != 0 || source->iItem < 0)
        return -1;
    list_item item;
    if (source->mask & LVIF_TEXT)
        item.texts[0] = cc_text_of(source->pszText);
    if (source->mask & LVIF_IMAGE)
        item.image = source->iImage;
    if (source->mask & LVIF_PARAM)
        item.lparam = source->lParam;
    if (source->mask & LVIF_INDENT)
        item.indent = source->iIndent;
    if (list.ex_style & LVS_EX_CHECKBOXES)
        item.state = INDEXTOSTATEIMAGEMASK(1);
    int at = std::min(source->iItem, static_cast<int>(list.items.size()));
    if (style_of(window) & (LVS_SORTASCENDING | LVS_SORTDESCENDING))
        at = sorted_place(window, list, item.texts[0]);
    list.items.insert(list.items.begin() + at, item);
    if (list.mark >= at)
        ++list.mark;
    NMLISTVIEW info = {};
    info.iItem = at;
    info.lParam = item.lparam;
    cc_notify(window, LVN_INSERTITEM, &info.hdr);
    if (list_record* still = cc_record<list_record>(window); still && valid(*still, at)) {
        if (source->mask & LVIF_STATE)
            set_state(window, *still, at, source->state, source->stateMask);
        update_scroll_bar(window, *still);
    }
    InvalidateRect(window, nullptr, TRUE);
    return at;
}

LRESULT set_item(HWND window, list_record& list, LPARAM lparam)
{
    auto* source = reinterpret_cast<const LVITEM*>(lparam);
    if (!source || !valid(list, source->iItem) || source->iSubItem < 0)
        return FALSE;
    list_item& item = list.items[static_cast<size_t>(source->iItem)];
    if (source->mask & LVIF_TEXT)
        text_of(item, source->iSubItem) = cc_text_of(source->pszText);
    if (source->iSubItem == 0) {
        if (source->mask & LVIF_IMAGE)
            item.image = source->iImage;
        if (source->mask & LVIF_PARAM)
            item.lparam = source->lParam;
        if (source->mask & LVIF_INDENT)
            item.indent = source->iIndent;
    }
    InvalidateRect(window, nullptr, TRUE);
    if ((source->mask & LVIF_STATE) && source->iSubItem == 0)
        set_state(window, list, source->iItem, source->state, source->stateMask);
    return TRUE;
}

LRESULT get_item(list_record& list, LPARAM lparam)
{
    auto* out = reinterpret_cast<LVITEM*>(lparam);
    if (!out || !valid(list, out->iItem) || out->iSubItem < 0)
        return FALSE;
    list_item& item = list.items[static_cast<size_t>(out->iItem)];
    if (out->mask & LVIF_TEXT)
        cc_copy_text(text_of(item, out->iSubItem), out->pszText, out->cchTextMax);
    if (out->mask & LVIF_IMAGE)
        out->iImage = item.image;
    if (out->mask & LVIF_PARAM)
        out->lParam = item.lparam;
    if (out->mask & LVIF_STATE)
        out->state = item.state & out->stateMask;
    if (out->mask & LVIF_INDENT)
        out->iIndent = item.indent;
    return TRUE;
}

LRESULT item_text(HWND window, list_record& list, WPARAM index, LPARAM lparam, bool set)
{
    auto* io = reinterpret_cast<LVITEM*>(lparam);
    if (!io || !valid(list, static_cast<int>(index)) || io->iSubItem < 0)
        return set ? FALSE : 0;
    std::string& text = text_of(list.items[index], io->iSubItem);
    if (set) {
        text = cc_text_of(io->pszText);
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    }
    return cc_copy_text(text, io->pszText, io->cchTextMax);
}

void forget_index(list_record& list, int gone)
{
    if (list.mark == gone)
        list.mark = -1;
    else if (list.mark > gone)
        --list.mark;
}

LRESULT delete_item(HWND window, list_record& list, WPARAM index)
{
    if (!valid(list, static_cast<int>(index)))
        return FALSE;
    NMLISTVIEW info = {};
    info.iItem = static_cast<int>(index);
    info.lParam = list.items[index].lparam;
    cc_notify(window, LVN_DELETEITEM, &info.hdr);
    list_record* still = cc_record<list_record>(window);
    if (!still || !valid(*still, static_cast<int>(index)))
        return FALSE;
    still->items.erase(still->items.begin() + static_cast<ptrdiff_t>(index));
    forget_index(*still, static_cast<int>(index));
    scroll_to(window, *still, still->top);
    update_scroll_bar(window, *still);
    InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

// LVN_DELETEALLITEMS; unless the parent answers TRUE, LVN_DELETEITEM for each item too.
LRESULT delete_all(HWND window)
{
    NMLISTVIEW info = {};
    info.iItem = -1;
    bool quiet = cc_notify(window, LVN_DELETEALLITEMS, &info.hdr) != 0;
    list_record* still = cc_record<list_record>(window);
    if (!still)
        return FALSE;
    for (size_t i = 0; !quiet && still && i < still->items.size(); ++i) {
        NMLISTVIEW item = {};
        item.iItem = static_cast<int>(i);
        item.lParam = still->items[i].lparam;
        cc_notify(window, LVN_DELETEITEM, &item.hdr);
        still = cc_record<list_record>(window);
    }
    if (!still)
        return FALSE;
    still->items.clear();
    still->mark = -1;
    still->top = 0;
    update_scroll_bar(window, *still);
    InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

LRESULT set_item_state(HWND window, list_record& list, WPARAM index, LPARAM lparam)
{
    auto* source = reinterpret_cast<const LVITEM*>(lparam);
    if (!source)
        return FALSE;
    int target = static_cast<int>(index);
    if (target == -1) {
        for (size_t i = 0; i < list.items.size(); ++i)
            if (list_record* still = cc_record<list_record>(window); still && i < still->items.size())
                change_state(window, *still, static_cast<int>(i), source->state, source->stateMask);
        return TRUE;
    }
    if (!valid(list, target))
        return FALSE;
    set_state(window, list, target, source->state, source->stateMask);
    return TRUE;
}

LRESULT next_item(const list_record& list, WPARAM start, LPARAM flags)
{
    int from = static_cast<int>(start);
    int count = static_cast<int>(list.items.size());
    int step = (flags & LVNI_ABOVE) ? -1 : 1;
    UINT wanted = 0;
    if (flags & LVNI_SELECTED)
        wanted |= LVIS_SELECTED;
    if (flags & LVNI_FOCUSED)
        wanted |= LVIS_FOCUSED;
    for (int i = from < 0 ? (step > 0 ? 0 : count - 1) : from + step; i >= 0 && i < count; i += step)
        if ((list.items[static_cast<size_t>(i)].state & wanted) == wanted)
            return i;
    return -1;
}

LRESULT selected_count(const list_record& list)
{
    LRESULT count = 0;
    for (const list_item& item : list.items)
        if (item.state & LVIS_SELECTED)
            ++count;
    return count;
}

LRESULT item_rect(const list_record& list, WPARAM index, LPARAM lparam, bool subitem)
{
    auto* rect = reinterpret_cast<RECT*>(lparam);
    if (!rect || !valid(list, static_cast<int>(index)))
        return FALSE;
    int code = rect->left;
    if (subitem) {
        int column = column_of_subitem(list, rect->top);
        if (column < 0)
            return FALSE;
        *rect = cell_rect(list, static_cast<int>(index), static_cast<size_t>(column));
        if (rect->top == 0 && column == 0 && code == LVIR_BOUNDS)
            rect->right = total_width(list);
        return TRUE;
    }
    RECT row = cell_rect(list, static_cast<int>(index), 0);
    if (code == LVIR_BOUNDS || code == LVIR_SELECTBOUNDS)
        row.right = std::max(static_cast<int>(row.right), total_width(list));
    else if (code == LVIR_ICON)
        row.right = row.left;
    *rect = row;
    return TRUE;
}

LRESULT set_colour(HWND window, COLORREF& field, LPARAM colour)
{
    field = static_cast<COLORREF>(colour);
    InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

LRESULT set_image_list(HWND window, list_record& list, WPARAM which, LPARAM lparam)
{
    HIMAGELIST* field = which == LVSIL_STATE ? &list.state_images : &list.small_images;
    HIMAGELIST previous = *field;
    *field = reinterpret_cast<HIMAGELIST>(lparam);
    InvalidateRect(window, nullptr, TRUE);
    return reinterpret_cast<LRESULT>(previous);
}

LRESULT list_message(HWND window, list_record& list, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case LVM_INSERTCOLUMN: return insert_column(window, list, wparam, lparam);
    case LVM_SETCOLUMN:
        if (wparam >= list.columns.size() || !lparam)
            return FALSE;
        take_column(list.columns[wparam], *reinterpret_cast<const LVCOLUMN*>(lparam));
        sync_header_item(list, wparam);
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    case LVM_GETCOLUMN: return get_column(list, wparam, lparam);
    case LVM_DELETECOLUMN: return delete_column(window, list, wparam);
    case LVM_SETCOLUMNWIDTH: return set_column_width(window, list, wparam, lparam);
    case LVM_GETCOLUMNWIDTH: return wparam < list.columns.size() ? list.columns[wparam].width : 0;
    case LVM_INSERTITEM: return insert_item(window, list, lparam);
    case LVM_SETITEM: return set_item(window, list, lparam);
    case LVM_GETITEM: return get_item(list, lparam);
    case LVM_SETITEMTEXT: return item_text(window, list, wparam, lparam, true);
    case LVM_GETITEMTEXT: return item_text(window, list, wparam, lparam, false);
    case LVM_DELETEITEM: return delete_item(window, list, wparam);
    case LVM_DELETEALLITEMS: return delete_all(window);
    case LVM_GETITEMCOUNT: return static_cast<LRESULT>(list.items.size());
    case LVM_SETITEMSTATE: return set_item_state(window, list, wparam, lparam);
    case LVM_GETITEMSTATE:
        return valid(list, static_cast<int>(wparam)) ? list.items[wparam].state & static_cast<UINT>(lparam) : 0;
    case LVM_GETNEXTITEM: return next_item(list, wparam, lparam);
    case LVM_GETSELECTEDCOUNT: return selected_count(list);
    case LVM_ENSUREVISIBLE:
        ensure_visible(window, list, static_cast<int>(wparam));
        return valid(list, static_cast<int>(wparam));
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        DWORD previous = list.ex_style;
        DWORD mask = wparam ? static_cast<DWORD>(wparam) : 0xFFFFFFFF;
        list.ex_style = (list.ex_style & ~mask) | (static_cast<DWORD>(lparam) & mask);
        InvalidateRect(window, nullptr, TRUE);
        return previous;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE: return list.ex_style;
    case LVM_GETHEADER: return reinterpret_cast<LRESULT>(list.header);
    case LVM_SETBKCOLOR: return set_colour(window, list.background, lparam);
    case LVM_GETBKCOLOR: return background_of(list);
    case LVM_SETTEXTCOLOR: return set_colour(window, list.text_colour, lparam);
    case LVM_GETTEXTCOLOR: return text_colour_of(list);
    case LVM_SETTEXTBKCOLOR: return set_colour(window, list.text_background, lparam);
    case LVM_GETTEXTBKCOLOR: return list.text_background;
    case LVM_GETITEMRECT: return item_rect(list, wparam, lparam, false);
    case LVM_GETSUBITEMRECT: return item_rect(list, wparam, lparam, true);
    case LVM_HITTEST: return hit_test(window, list, lparam, false);
    case LVM_SUBITEMHITTEST: return hit_test(window, list, lparam, true);
    case LVM_GETTOPINDEX: return list.top;
    case LVM_GETCOUNTPERPAGE: return rows_per_page(window, list);
    case LVM_SETIMAGELIST: return set_image_list(window, list, wparam, lparam);
    case LVM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(wparam == LVSIL_STATE ? list.state_images : list.small_images);
    case LVM_GETSELECTIONMARK: return list.mark;
    case LVM_SETSELECTIONMARK: {
        int previous = list.mark;
        list.mark = static_cast<int>(lparam);
        return previous;
    }
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The header child and what it tells.

void place_header(HWND window, list_record& list)
{
    if (!list.header)
        return;
    RECT client;
    GetClientRect(window, &client);
    WINDOWPOS place = {};
    HDLAYOUT layout = {&client, &place};
    SendMessage(list.header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
    SetWindowPos(list.header, place.hwndInsertAfter, place.x, place.y, place.cx, place.cy, place.flags);
}

void create_header(HWND window, list_record& list)
{
    DWORD style = style_of(window);
    if ((style & LVS_TYPEMASK) != LVS_REPORT)
        return;
    DWORD header_style = WS_CHILD | HDS_HORZ | ((style & LVS_NOSORTHEADER) ? 0 : HDS_BUTTONS);
    if (!(style & LVS_NOCOLUMNHEADER))
        header_style |= WS_VISIBLE;
    list.header = CreateWindowEx(0, WC_HEADER, nullptr, header_style, 0, 0, 0, 0, window, nullptr, nullptr, nullptr);
    place_header(window, list);
}

// The header's notifications: widths follow it, a click is a column click, and all of them
// go on to the parent, whose answer counts (it may refuse a drag).
LRESULT on_notify(HWND window, list_record& list, WPARAM wparam, LPARAM lparam)
{
    auto* header = reinterpret_cast<NMHEADER*>(lparam);
    if (!header || header->hdr.hwndFrom != list.header)
        return 0;
    UINT code = header->hdr.code;
    if ((code == HDN_ITEMCHANGED || code == HDN_TRACK) && header->pitem && (header->pitem->mask & HDI_WIDTH) &&
        header->iItem >= 0 && static_cast<size_t>(header->iItem) < list.columns.size()) {
        if (code == HDN_ITEMCHANGED)
            list.columns[static_cast<size_t>(header->iItem)].width = header->pitem->cxy;
        InvalidateRect(window, nullptr, TRUE);
    }
    if (code == HDN_ITEMCLICK && header->iItem >= 0 && static_cast<size_t>(header->iItem) < list.columns.size()) {
        NMLISTVIEW info = {};
        info.iItem = -1;
        info.iSubItem = list.columns[static_cast<size_t>(header->iItem)].subitem;
        cc_notify(window, LVN_COLUMNCLICK, &info.hdr);
        return 0;
    }
    HWND parent = GetParent(window);
    return parent ? SendMessage(parent, WM_NOTIFY, wparam, lparam) : 0;
}

// ---------------------------------------------------------------------------------------------
// Painting, through NM_CUSTOMDRAW.

LRESULT custom_draw(HWND window, NMLVCUSTOMDRAW& draw, DWORD stage)
{
    draw.nmcd.dwDrawStage = stage;
    return cc_notify(window, NM_CUSTOMDRAW, &draw.nmcd.hdr);
}

void draw_check_box(HDC dc, const RECT& box, bool checked)
{
    cc_fill(dc, box, GetSysColor(COLOR_WINDOW));
    RECT frame = box;
    DrawEdge(dc, &frame, EDGE_SUNKEN, BF_RECT);
    if (!checked)
        return;
    COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
    int x = box.left + 3, y = box.top + 5;
    for (int i = 0; i < 7; ++i) {
        int dy = i < 3 ? i : 4 - i;
        cc_line(dc, x + i, y + dy, x + i, y + dy + 3, ink);
    }
}

// One cell: its background, an optional check box, and the text in the DC's current font.
void draw_cell(HDC dc, const list_record& list, int index, size_t column, COLORREF text, COLORREF back)
{
    const list_item& item = list.items[static_cast<size_t>(index)];
    const list_column& col = list.columns[column];
    RECT cell = cell_rect(list, index, column);
    cc_fill(dc, cell, back);
    RECT box = {cell.left + cell_margin + 2, cell.top, cell.right - cell_margin - 2, cell.bottom};
    if (column == 0 && (list.ex_style & LVS_EX_CHECKBOXES)) {
        draw_check_box(dc, check_box_rect(list, index), ((item.state & LVIS_STATEIMAGEMASK) >> 12) == 2);
        box.left = check_box_rect(list, index).right + cell_margin;
    }
    if (column == 0 && item.image >= 0 && list.small_images) {
        int cx = 0, cy = 0;
        ImageList_GetIconSize(list.small_images, &cx, &cy);
        ImageList_Draw(list.small_images, item.image, dc, box.left, cell.top + (cell.bottom - cell.top - cy) / 2,
                       ILD_TRANSPARENT);
        box.left += cx + cell_margin;
    }
    size_t subitem = static_cast<size_t>(col.subitem);
    if (subitem >= item.texts.size() || item.texts[subitem].empty())
        return;
    UINT align = (col.format & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT    ? DT_RIGHT
                 : (col.format & LVCFMT_JUSTIFYMASK) == LVCFMT_CENTER ? DT_CENTER
                                                                      : DT_LEFT;
    int mode = SetBkMode(dc, TRANSPARENT);
    COLORREF old = SetTextColor(dc, text);
    DrawText(dc, item.texts[subitem].c_str(), static_cast<int>(item.texts[subitem].size()), &box,
             align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    SetTextColor(dc, old);
    SetBkMode(dc, mode);
}

// The colours a row's cells get unless the parent changed them in its answer.
void selection_colours(HWND window, const list_record& list, COLORREF* text, COLORREF* back)
{
    if (list.focused) {
        *text = GetSysColor(COLOR_HIGHLIGHTTEXT);
        *back = GetSysColor(COLOR_HIGHLIGHT);
    } else if (style_of(window) & LVS_SHOWSELALWAYS) {
        *text = text_colour_of(list);
        *back = GetSysColor(COLOR_BTNFACE);
    }
}

void draw_row(HWND window, HDC dc, const list_record& list, int index, NMLVCUSTOMDRAW& draw, bool ask_items)
{
    HFONT font = cc_font(list.font);
    SelectObject(dc, font);
    const list_item& item = list.items[static_cast<size_t>(index)];
    RECT row = cell_rect(list, index, 0);
    row.right = total_width(list);
    draw.nmcd.rc = row;
    draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(index);
    draw.nmcd.lItemlParam = item.lparam;
    draw.nmcd.uItemState = ((item.state & LVIS_SELECTED) ? CDIS_SELECTED : 0) |
                           ((item.state & LVIS_FOCUSED) && list.focused ? CDIS_FOCUS : 0);
    draw.clrText = text_colour_of(list);
    draw.clrTextBk = text_background_of(list);
    draw.iSubItem = 0;
    LRESULT answer = ask_items ? custom_draw(window, draw, CDDS_ITEMPREPAINT) : CDRF_DODEFAULT;
    if (answer & CDRF_SKIPDEFAULT)
        return;
    bool shown_selected = (draw.nmcd.uItemState & CDIS_SELECTED) &&
                          (list.focused || (style_of(window) & LVS_SHOWSELALWAYS));
    bool full_row = (list.ex_style & LVS_EX_FULLROWSELECT) != 0;
    for (size_t column = 0; column < list.columns.size(); ++column) {
        COLORREF text = draw.clrText == CLR_DEFAULT ? text_colour_of(list) : draw.clrText;
        COLORREF back = draw.clrTextBk == CLR_DEFAULT || draw.clrTextBk == CLR_NONE ? background_of(list) : draw.clrTextBk;
        if (answer & CDRF_NOTIFYSUBITEMDRAW) {
            NMLVCUSTOMDRAW cell = draw;
            cell.iSubItem = list.columns[column].subitem;
            cell.nmcd.rc = cell_rect(list, index, column);
            LRESULT cell_answer = custom_draw(window, cell, CDDS_ITEMPREPAINT | CDDS_SUBITEM);
            if (cell_answer & CDRF_SKIPDEFAULT)
                continue;
            text = cell.clrText == CLR_DEFAULT ? text : cell.clrText;
            back = cell.clrTextBk == CLR_DEFAULT || cell.clrTextBk == CLR_NONE ? back : cell.clrTextBk;
            if (!(cell_answer & CDRF_NEWFONT) && !(answer & CDRF_NEWFONT))
                SelectObject(dc, font);
        } else if (!(answer & CDRF_NEWFONT)) {
            SelectObject(dc, font);
        }
        if (shown_selected && (full_row || column == 0))
            selection_colours(window, list, &text, &back);
        draw_cell(dc, list, index, column, text, back);
    }
    SelectObject(dc, font);
    if (answer & CDRF_NOTIFYPOSTPAINT)
        custom_draw(window, draw, CDDS_ITEMPOSTPAINT);
}

void draw_grid(HDC dc, const list_record& list, const RECT& client)
{
    COLORREF grid = GetSysColor(COLOR_BTNFACE);
    int height = row_height(list);
    for (int y = header_bottom(list) + height - 1; y < client.bottom; y += height)
        cc_line(dc, 0, y, total_width(list), y, grid);
    for (size_t c = 1; c <= list.columns.size(); ++c) {
        int x = column_left(list, c) - 1;
        cc_line(dc, x, header_bottom(list), x, client.bottom, grid);
    }
}

void draw_focus(HDC dc, const list_record& list)
{
    int focus = focused_item(list);
    if (!list.focused || focus < list.top)
        return;
    RECT box = cell_rect(list, focus, 0);
    if (list.ex_style & LVS_EX_FULLROWSELECT)
        box.right = total_width(list);
    DrawFocusRect(dc, &box);
}

void paint(HWND window, list_record& list)
{
    PAINTSTRUCT paint_info;
    HDC dc = BeginPaint(window, &paint_info);
    RECT client;
    GetClientRect(window, &client);
    cc_fill(dc, client, background_of(list));
    HGDIOBJ old_font = SelectObject(dc, cc_font(list.font));
    NMLVCUSTOMDRAW draw = {};
    draw.nmcd.hdc = dc;
    draw.nmcd.rc = client;
    LRESULT answer = custom_draw(window, draw, CDDS_PREPAINT);
    list_record* still = cc_record<list_record>(window);
    if (still && !(answer & CDRF_SKIPDEFAULT)) {
        int last = std::min(static_cast<int>(still->items.size()), still->top + rows_per_page(window, *still) + 1);
        for (int i = still->top; i < last; ++i)
            draw_row(window, dc, *still, i, draw, (answer & CDRF_NOTIFYITEMDRAW) != 0);
        if (still->ex_style & LVS_EX_GRIDLINES)
            draw_grid(dc, *still, client);
        draw_focus(dc, *still);
        if (answer & CDRF_NOTIFYPOSTPAINT) {
            draw.nmcd.rc = client;
            custom_draw(window, draw, CDDS_POSTPAINT);
        }
    }
    SelectObject(dc, old_font);
    EndPaint(window, &paint_info);
}

LRESULT window_message(HWND window, list_record& list, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_CREATE: create_header(window, list); return 0;
    case WM_SIZE:
        place_header(window, list);
        update_scroll_bar(window, list);
        return 0;
    case WM_NOTIFY: return on_notify(window, list, wparam, lparam);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN: return on_button_down(window, list, wparam, lparam, false);
    case WM_RBUTTONDOWN: return on_button_down(window, list, wparam, lparam, true);
    case WM_LBUTTONUP: return on_button_up(window, list, lparam, NM_CLICK);
    case WM_LBUTTONDBLCLK: return on_double_click(window, list, lparam);
    case WM_KEYDOWN: return on_key_down(window, list, wparam);
    case WM_VSCROLL: return on_vscroll(window, list, wparam);
    case WM_MOUSEWHEEL:
        scroll_to(window, list, list.top - 3 * GET_WHEEL_DELTA_WPARAM(wparam) / WHEEL_DELTA);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        list.focused = message == WM_SETFOCUS;
        InvalidateRect(window, nullptr, TRUE);
        cc_notify_code(window, message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
        return 0;
    case WM_SETFONT:
        list.font = reinterpret_cast<HFONT>(wparam);
        if (list.header)
            SendMessage(list.header, WM_SETFONT, wparam, lparam);
        place_header(window, list);
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(list.font);
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paint(window, list); return 0;
    }
    return unhandled;
}

LRESULT CALLBACK list_view_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    list_record* list = cc_record<list_record>(window);
    if (!list) {
        if (message != WM_NCCREATE)
            return DefWindowProc(window, message, wparam, lparam);
        list = cc_attach<list_record>(window);
    }
    if (message >= LVM_FIRST && message < LVM_FIRST + 0x100)
        return list_message(window, *list, message, wparam, lparam);
    if (message == WM_NCDESTROY) {
        cc_detach<list_record>(window);
        return DefWindowProc(window, message, wparam, lparam);
    }
    if (message == WM_RBUTTONUP) {
        on_button_up(window, *list, lparam, NM_RCLICK);
        return DefWindowProc(window, message, wparam, lparam);  // WM_CONTEXTMENU follows
    }
    LRESULT result = window_message(window, *list, message, wparam, lparam);
    if (result != unhandled)
        return result;
    return DefWindowProc(window, message, wparam, lparam);
}

}  // namespace

ATOM plat_register_list_view_class()
{
    return cc_register_class(WC_LISTVIEW, list_view_proc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
}
