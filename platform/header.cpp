// The header control "SysHeader32": a row of column titles whose dividers the user drags with
// the left button. A drag asks HDN_BEGINTRACK (a non-zero answer refuses it), tells HDN_TRACK
// while the mouse moves (a non-zero answer ends the drag there), HDN_ENDTRACK at the release,
// then HDN_ITEMCHANGING / HDN_ITEMCHANGED with the new width. Without HDS_FULLDRAG the column
// keeps its width during the drag and a one-pixel XOR line on the parent shows where the
// divider would go, as on the platform; drawn twice it leaves the parent's pixels as they were.
// A click on an HDS_BUTTONS item tells HDN_ITEMCLICK.
#include "platform/internal/common_controls_internal.h"
#include "platform/resources.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int divider_grip = 4;  // pixels each side of a divider that grab it
constexpr int text_margin = 6;

struct header_item {
    std::string text;
    int width = 0;
    int format = HDF_LEFT | HDF_STRING;
    LPARAM lparam = 0;
    int image = -1;
    HBITMAP bitmap = nullptr;
};

struct header_record {
    std::vector<header_item> items;
    std::vector<int> order;  // item indexes from left to right
    HFONT font = nullptr;
    HIMAGELIST images = nullptr;
    // The divider drag.
    int tracking = -1;
    int track_start_x = 0;
    int track_start_width = 0;
    int track_width = 0;
    int line_x = -1;  // where the XOR line is on the parent (parent client x), -1 when none
    // A pressed item of HDS_BUTTONS.
    int pressed = -1;
    bool pressed_inside = false;
};

DWORD style_of(HWND window)
{
    return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
}

int header_height(const header_record& header)
{
    return cc_font_height(header.font) + 6;
}

RECT item_rect(HWND window, const header_record& header, int index)
{
    RECT client;
    GetClientRect(window, &client);
    int left = 0;
    for (int i : header.order) {
        int width = header.items[static_cast<size_t>(i)].width;
        if (i == index)
            return RECT{left, 0, left + width, client.bottom};
        left += width;
    }
    return RECT{0, 0, 0, 0};
}

// The item whose divider (right edge) is near x; the rightmost one when zero-width items
// share a divider, so that a hidden column can be pulled open.
int divider_at(HWND window, const header_record& header, int x)
{
    int found = -1;
    for (int i : header.order) {
        RECT r = item_rect(window, header, i);
        if (x >= r.right - divider_grip && x < r.right + divider_grip)
            found = i;
    }
    return found;
}

int item_at(HWND window, const header_record& header, POINT point)
{
    for (int i : header.order) {
        RECT r = item_rect(window, header, i);
        if (PtInRect(&r, point))
            return i;
    }
    return -1;
}

// A notification with the item's width (and whatever else `mask` names) in its HDITEM.
LRESULT notify(HWND window, UINT code, int index, int button, HDITEM* item)
{
    NMHEADER info = {};
    info.iItem = index;
    info.iButton = button;
    info.pitem = item;
    return cc_notify(window, code, &info.hdr);
}

LRESULT notify_width(HWND window, UINT code, int index, int width)
{
    HDITEM item = {};
    item.mask = HDI_WIDTH;
    item.cxy = width;
    return notify(window, code, index, 0, &item);
}

// ---------------------------------------------------------------------------------------------
// The track line on the parent.

void invert_line(HWND window, int parent_x)
{
    HWND parent = GetParent(window);
    if (!parent)
        return;
    RECT area;
    GetClientRect(parent, &area);
    POINT top = {0, 0};
    MapWindowPoints(window, parent, &top, 1);
    HDC dc = GetDC(parent);
    PatBlt(dc, parent_x, top.y, 1, area.bottom - top.y, DSTINVERT);
    ReleaseDC(parent, dc);
}

void move_line(HWND window, header_record& header, int header_x)
{
    POINT at = {header_x, 0};
    MapWindowPoints(window, GetParent(window), &at, 1);
    if (header.line_x == at.x)
        return;
    if (header.line_x >= 0)
        invert_line(window, header.line_x);
    header.line_x = at.x;
    invert_line(window, header.line_x);
}

void remove_line(HWND window, header_record& header)
{
    if (header.line_x >= 0)
        invert_line(window, header.line_x);
    header.line_x = -1;
}

// ---------------------------------------------------------------------------------------------
// Widths.

// HDN_ITEMCHANGING (may refuse), the change, HDN_ITEMCHANGED.
bool change_item(HWND window, int index, const HDITEM& change)
{
    HDITEM asked = change;
    if (notify(window, HDN_ITEMCHANGING, index, 0, &asked))
        return false;
    header_record* still = cc_record<header_record>(window);
    if (!still || index < 0 || static_cast<size_t>(index) >= still->items.size())
        return false;
    header_item& item = still->items[static_cast<size_t>(index)];
    if (change.mask & HDI_WIDTH)
        item.width = std::max(0, change.cxy);
    if (change.mask & HDI_TEXT)
        item.text = cc_text_of(change.pszText);
    if (change.mask & HDI_FORMAT)
        item.format = change.fmt;
    if (change.mask & HDI_LPARAM)
        item.lparam = change.lParam;
    if (change.mask & HDI_IMAGE)
        item.image = change.iImage;
    if (change.mask & HDI_BITMAP)
        item.bitmap = change.hbm;
    InvalidateRect(window, nullptr, TRUE);
    HDITEM told = change;
    notify(window, HDN_ITEMCHANGED, index, 0, &told);
    return true;
}

void end_track(HWND window, header_record& header, bool released)
{
    if (header.tracking < 0)
        return;
    int index = header.tracking;
    int width = header.track_width;
    header.tracking = -1;
    remove_line(window, header);
    if (GetCapture() == window)
        ReleaseCapture();
    if (!released)
        return;
    notify_width(window, HDN_ENDTRACK, index, width);
    header_record* still = cc_record<header_record>(window);
    if (!still || static_cast<size_t>(index) >= still->items.size())
        return;
    if (still->items[static_cast<size_t>(index)].width == width)
        return;
    HDITEM change = {};
    change.mask = HDI_WIDTH;
    change.cxy = width;
    change_item(window, index, change);
}

// ---------------------------------------------------------------------------------------------
// Mouse.

LRESULT on_button_down(HWND window, header_record& header, LPARAM lparam)
{
    POINT point = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    int divider = divider_at(window, header, point.x);
    if (divider >= 0) {
        int width = header.items[static_cast<size_t>(divider)].width;
        if (notify_width(window, HDN_BEGINTRACK, divider, width))
            return 0;
        header_record* still = cc_record<header_record>(window);
        if (!still || static_cast<size_t>(divider) >= still->items.size())
            return 0;
        still->tracking = divider;
        still->track_start_x = point.x;
        still->track_start_width = width;
        still->track_width = width;
        SetCapture(window);
        if (!(style_of(window) & HDS_FULLDRAG))
            move_line(window, *still, item_rect(window, *still, divider).right);
        return 0;
    }
    int item = item_at(window, header, point);
    if (item >= 0 && (style_of(window) & HDS_BUTTONS)) {
        header.pressed = item;
        header.pressed_inside = true;
        SetCapture(window);
        InvalidateRect(window, nullptr, TRUE);
    }
    return 0;
}

LRESULT on_mouse_move(HWND window, header_record& header, LPARAM lparam)
{
    POINT point = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    if (header.tracking >= 0) {
        int index = header.tracking;
        int width = std::max(0, header.track_start_width + point.x - header.track_start_x);
        if (width == header.track_width)
            return 0;
        header.track_width = width;
        if (notify_width(window, HDN_TRACK, index, width)) {
            end_track(window, header, true);
            return 0;
        }
        header_record* still = cc_record<header_record>(window);
        if (!still || still->tracking != index)
            return 0;
        if (style_of(window) & HDS_FULLDRAG) {
            HDITEM change = {};
            change.mask = HDI_WIDTH;
            change.cxy = width;
            change_item(window, index, change);
        } else {
            move_line(window, *still, item_rect(window, *still, index).left + width);
        }
        return 0;
    }
    if (header.pressed >= 0) {
        bool inside = item_at(window, header, point) == header.pressed;
        if (inside != header.pressed_inside) {
            header.pressed_inside = inside;
            InvalidateRect(window, nullptr, TRUE);
        }
    }
    return 0;
}

LRESULT on_button_up(HWND window, header_record& header)
{
    if (header.tracking >= 0) {
        end_track(window, header, true);
        return 0;
    }
    if (header.pressed < 0)
        return 0;
    int item = header.pressed;
    bool inside = header.pressed_inside;
    header.pressed = -1;
    header.pressed_inside = false;
    if (GetCapture() == window)
        ReleaseCapture();
    InvalidateRect(window, nullptr, TRUE);
    if (inside)
        notify(window, HDN_ITEMCLICK, item, 0, nullptr);
    return 0;
}

LRESULT on_double_click(HWND window, header_record& header, LPARAM lparam)
{
    POINT point = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    int divider = divider_at(window, header, point.x);
    if (divider >= 0) {
        notify(window, HDN_DIVIDERDBLCLICK, divider, 0, nullptr);
        return 0;
    }
    int item = item_at(window, header, point);
    if (item >= 0)
        notify(window, HDN_ITEMDBLCLICK, item, 0, nullptr);
    return 0;
}

LRESULT on_set_cursor(HWND window, header_record& header, WPARAM wparam, LPARAM lparam)
{
    POINT point;
    GetCursorPos(&point);
    ScreenToClient(window, &point);
    if (LOWORD(lparam) == HTCLIENT && (header.tracking >= 0 || divider_at(window, header, point.x) >= 0)) {
        SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
        return TRUE;
    }
    return DefWindowProc(window, WM_SETCURSOR, wparam, lparam);
}

// ---------------------------------------------------------------------------------------------
// Items.

void take_item(header_item& item, const HDITEM& source)
{
    if (source.mask & HDI_WIDTH)
        item.width = std::max(0, source.cxy);
    if (source.mask & HDI_TEXT)
        item.text = cc_text_of(source.pszText);
    if (source.mask & HDI_FORMAT)
        item.format = source.fmt;
    if (source.mask & HDI_LPARAM)
        item.lparam = source.lParam;
    if (source.mask & HDI_IMAGE)
        item.image = source.iImage;
    if (source.mask & HDI_BITMAP)
        item.bitmap = source.hbm;
}

LRESULT insert_item(HWND window, header_record& header, WPARAM index, LPARAM lparam)
{
    auto* source = reinterpret_cast<const HDITEM*>(lparam);
    if (!source || static_cast<int>(index) < 0)
        return -1;
    int at = static_cast<int>(std::min(static_cast<size_t>(index), header.items.size()));
    header_item item;
    take_item(item, *source);
    header.items.insert(header.items.begin() + at, item);
    for (int& i : header.order)
        if (i >= at)
            ++i;
    int place = (source->mask & HDI_ORDER) ? std::clamp(source->iOrder, 0, static_cast<int>(header.order.size()))
                                           : std::min(at, static_cast<int>(header.order.size()));
    header.order.insert(header.order.begin() + place, at);
    InvalidateRect(window, nullptr, TRUE);
    return at;
}

LRESULT delete_item(HWND window, header_record& header, WPARAM index)
{
    if (index >= header.items.size())
        return FALSE;
    int gone = static_cast<int>(index);
    if (header.tracking == gone)
        end_track(window, header, false);
    header.items.erase(header.items.begin() + gone);
    header.order.erase(std::remove(header.order.begin(), header.order.end(), gone), header.order.end());
    for (int& i : header.order)
        if (i > gone)
            --i;
    InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

LRESULT get_item(const header_record& header, WPARAM index, LPARAM lparam)
{
    auto* out = reinterpret_cast<HDITEM*>(lparam);
    if (!out || index >= header.items.size())
        return FALSE;
    const header_item& item = header.items[index];
    if (out->mask & HDI_WIDTH)
        out->cxy = item.width;
    if (out->mask & HDI_TEXT)
        cc_copy_text(item.text, out->pszText, out->cchTextMax);
    if (out->mask & HDI_FORMAT)
        out->fmt = item.format;
    if (out->mask & HDI_LPARAM)
        out->lParam = item.lparam;
    if (out->mask & HDI_IMAGE)
        out->iImage = item.image;
    if (out->mask & HDI_BITMAP)
        out->hbm = item.bitmap;
    if (out->mask & HDI_ORDER)
        out->iOrder = static_cast<int>(std::find(header.order.begin(), header.order.end(), static_cast<int>(index)) -
                                       header.order.begin());
    return TRUE;
}

LRESULT layout(const header_record& header, HWND window, LPARAM lparam)
{
    auto* info = reinterpret_cast<HDLAYOUT*>(lparam);
    if (!info || !info->prc || !info->pwpos)
        return FALSE;
    int height = (style_of(window) & HDS_HIDDEN) ? 0 : header_height(header);
    WINDOWPOS& place = *info->pwpos;
    place.hwnd = window;
    place.hwndInsertAfter = nullptr;
    place.x = info->prc->left;
    place.y = info->prc->top;
    place.cx = info->prc->right - info->prc->left;
    place.cy = height;
    place.flags = SWP_NOZORDER | SWP_NOACTIVATE;
    info->prc->top += height;
    return TRUE;
}

LRESULT hit_test(HWND window, const header_record& header, LPARAM lparam)
{
    auto* info = reinterpret_cast<HDHITTESTINFO*>(lparam);
    if (!info)
        return -1;
    RECT client;
    GetClientRect(window, &client);
    info->iItem = -1;
    info->flags = 0;
    if (info->pt.y < client.top)
        info->flags |= HHT_ABOVE;
    if (info->pt.y >= client.bottom)
        info->flags |= HHT_BELOW;
    if (info->pt.x < client.left)
        info->flags |= HHT_TOLEFT;
    if (info->pt.x >= client.right)
        info->flags |= HHT_TORIGHT;
    if (info->flags)
        return -1;
    int divider = divider_at(window, header, info->pt.x);
    if (divider >= 0) {
        info->iItem = divider;
        info->flags = HHT_ONDIVIDER;
        return divider;
    }
    info->iItem = item_at(window, header, info->pt);
    info->flags = info->iItem >= 0 ? HHT_ONHEADER : HHT_NOWHERE;
    return info->iItem;
}

LRESULT set_order(HWND window, header_record& header, WPARAM count, LPARAM lparam)
{
    auto* order = reinterpret_cast<const int*>(lparam);
    if (!order || count != header.items.size())
        return FALSE;
    std::vector<int> next(order, order + count);
    std::vector<int> sorted = next;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i] != static_cast<int>(i))
            return FALSE;
    header.order = next;
    InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

LRESULT header_message(HWND window, header_record& header, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case HDM_GETITEMCOUNT: return static_cast<LRESULT>(header.items.size());
    case HDM_INSERTITEM: return insert_item(window, header, wparam, lparam);
    case HDM_DELETEITEM: return delete_item(window, header, wparam);
    case HDM_GETITEM: return get_item(header, wparam, lparam);
    case HDM_SETITEM:
        if (wparam >= header.items.size() || !lparam)
            return FALSE;
        return change_item(window, static_cast<int>(wparam), *reinterpret_cast<const HDITEM*>(lparam));
    case HDM_LAYOUT: return layout(header, window, lparam);
    case HDM_HITTEST: return hit_test(window, header, lparam);
    case HDM_GETITEMRECT:
        if (wparam >= header.items.size() || !lparam)
            return FALSE;
        *reinterpret_cast<RECT*>(lparam) = item_rect(window, header, static_cast<int>(wparam));
        return TRUE;
    case HDM_ORDERTOINDEX: return wparam < header.order.size() ? header.order[wparam] : static_cast<LRESULT>(wparam);
    case HDM_GETORDERARRAY:
        if (!lparam || wparam < header.order.size())
            return FALSE;
        std::copy(header.order.begin(), header.order.end(), reinterpret_cast<int*>(lparam));
        return TRUE;
    case HDM_SETORDERARRAY: return set_order(window, header, wparam, lparam);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Painting.

void draw_item(HDC dc, HWND window, const header_record& header, int index)
{
    const header_item& item = header.items[static_cast<size_t>(index)];
    RECT box = item_rect(window, header, index);
    if (box.right <= box.left)
        return;
    bool pressed = index == header.pressed && header.pressed_inside;
    cc_fill_face(dc, box);
    RECT edge = box;
    DrawEdge(dc, &edge, pressed ? BDR_SUNKENOUTER : EDGE_RAISED, BF_RECT | BF_SOFT);
    RECT text = {box.left + text_margin, box.top, box.right - text_margin, box.bottom};
    if (pressed)
        OffsetRect(&text, 1, 1);
    UINT align = (item.format & HDF_JUSTIFYMASK) == HDF_RIGHT    ? DT_RIGHT
                 : (item.format & HDF_JUSTIFYMASK) == HDF_CENTER ? DT_CENTER
                                                                 : DT_LEFT;
    if (item.image >= 0 && header.images && (item.format & HDF_IMAGE)) {
        int cx = 0, cy = 0;
        ImageList_GetIconSize(header.images, &cx, &cy);
        ImageList_Draw(header.images, item.image, dc, text.left, box.top + (box.bottom - box.top - cy) / 2,
                       ILD_TRANSPARENT);
        text.left += cx + 2;
    }
    SaveDC(dc);
    IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
    cc_text(dc, header.font, item.text, text, align | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS,
            GetSysColor(COLOR_BTNTEXT));
    RestoreDC(dc, -1);
}

void paint(HWND window, const header_record& header)
{
    PAINTSTRUCT paint_info;
    HDC dc = BeginPaint(window, &paint_info);
    RECT client;
    GetClientRect(window, &client);
    cc_fill_face(dc, client);
    int right = 0;
    for (int i : header.order) {
        draw_item(dc, window, header, i);
        right = std::max(right, static_cast<int>(item_rect(window, header, i).right));
    }
    if (right < client.right) {
        RECT rest = {right, 0, client.right, client.bottom};
        DrawEdge(dc, &rest, EDGE_RAISED, BF_RECT | BF_SOFT);
    }
    EndPaint(window, &paint_info);
}

LRESULT CALLBACK header_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    header_record* header = cc_record<header_record>(window);
    if (!header) {
        if (message != WM_NCCREATE)
            return DefWindowProc(window, message, wparam, lparam);
        header = cc_attach<header_record>(window);
    }
    if (message >= HDM_FIRST && message < HDM_FIRST + 0x20)
        return header_message(window, *header, message, wparam, lparam);
    switch (message) {
    case WM_LBUTTONDOWN: return on_button_down(window, *header, lparam);
    case WM_MOUSEMOVE: return on_mouse_move(window, *header, lparam);
    case WM_LBUTTONUP: return on_button_up(window, *header);
    case WM_LBUTTONDBLCLK: return on_double_click(window, *header, lparam);
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lparam) != window) {
            end_track(window, *header, false);
            header->pressed = -1;
        }
        return 0;
    case WM_KEYDOWN:
        if (wparam == VK_ESCAPE && header->tracking >= 0)
            end_track(window, *header, false);
        return 0;
    case WM_SETCURSOR: return on_set_cursor(window, *header, wparam, lparam);
    case WM_SETFONT:
        header->font = reinterpret_cast<HFONT>(wparam);
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(header->font);
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paint(window, *header); return 0;
    case WM_NCDESTROY: cc_detach<header_record>(window); break;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

}  // namespace

ATOM plat_register_header_class()
{
    return cc_register_class(WC_HEADER, header_proc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
}
