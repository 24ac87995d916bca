// The status bar "msctls_statusbar32": parts given by their right edges (-1 reaches the end),
// a text and drawing type per part, the simple mode with one text of its own, and the bar's
// place at the bottom of its parent, taken again at each WM_SIZE the parent passes on.
//
// In a part's text, what follows a first tab is centred and what follows a second tab is
// right-aligned, unless the part was set with SBT_NOTABPARSING.
#include "platform/internal/common_controls_internal.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int border_vertical = 2;  // above and below the parts
constexpr int border_between = 2;   // between two parts
constexpr int text_inset = 3;
constexpr int max_parts = 256;

struct part_record {
    std::string text;
    LPARAM data = 0;  // the owner-draw value
    UINT type = 0;    // SBT_* drawing type
};

struct status_record {
    std::vector<int> edges{-1};
    std::vector<part_record> parts{part_record{}};
    part_record simple_part;
    bool simple = false;
    int min_height = 0;
    HFONT font = nullptr;
    COLORREF background = CLR_DEFAULT;
    bool aligning = false;  // our own move sends WM_SIZE again
};

int bar_height(const status_record& bar)
{
    int text = cc_font_height(bar.font) + 4;
    return std::max(text, bar.min_height) + 2 * border_vertical;
}

RECT window_rect_in_parent(HWND window)
{
    RECT r;
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Bottom of the parent at full width and the bar's own height, as CCS_* allow.
void align_to_parent(HWND window, status_record& bar)
{
    DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    HWND parent = GetParent(window);
    if ((style & CCS_NORESIZE) || !parent || bar.aligning)
        return;
    bar.aligning = true;
    RECT area;
    GetClientRect(parent, &area);
    int height = bar_height(bar);
    if (style & CCS_NOPARENTALIGN) {
        RECT now = window_rect_in_parent(window);
        SetWindowPos(window, nullptr, 0, 0, now.right - now.left, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        int top = (style & CCS_BOTTOM) == CCS_TOP ? area.top : area.bottom - height;
        SetWindowPos(window, nullptr, area.left, top, area.right - area.left, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    bar.aligning = false;
}

RECT part_rect(HWND window, const status_record& bar, int part)
{
    RECT client;
    GetClientRect(window, &client);
    if (bar.simple)
        return RECT{client.left, client.top + border_vertical, client.right, client.bottom};
    int left = part == 0 ? client.left : bar.edges[static_cast<size_t>(part - 1)] + border_between;
    int edge = bar.edges[static_cast<size_t>(part)];
    int right = edge < 0 ? client.right : edge;
    if (edge < 0 && (GetWindowLong(window, GWL_STYLE) & SBARS_SIZEGRIP))
        right -= client.bottom - client.top;
    return RECT{left, client.top + border_vertical, std::max(left, right), client.bottom};
}

LRESULT set_parts(HWND window, status_record& bar, WPARAM count, LPARAM lparam)
{
    const int* edges = reinterpret_cast<const int*>(lparam);
    if (count == 0 || count > max_parts || !edges)
        return FALSE;
    bar.edges.assign(edges, edges + count);
    bar.parts.resize(count);
    InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

LRESULT get_parts(const status_record& bar, WPARAM count, LPARAM lparam)
{
    if (auto* out = reinterpret_cast<int*>(lparam))
        for (size_t i = 0; i < bar.edges.size() && i < count; ++i)
            out[i] = bar.edges[i];
    return static_cast<LRESULT>(bar.edges.size());
}

part_record* part_of(status_record& bar, WPARAM wparam)
{
    UINT part = LOBYTE(wparam);
    if (part == SB_SIMPLEID)
        return &bar.simple_part;
    return part < bar.parts.size() ? &bar.parts[part] : nullptr;
}

LRESULT set_text(HWND window, status_record& bar, WPARAM wparam, LPARAM lparam)
{
    part_record* part = part_of(bar, wparam);
    if (!part)
        return FALSE;
    part->type = static_cast<UINT>(wparam) & 0xFF00;
    if (part->type & SBT_OWNERDRAW) {
        part->data = lparam;
        part->text.clear();
    } else {
        part->text = cc_text_of(reinterpret_cast<LPCSTR>(lparam));
        part->data = 0;
    }
    InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

// Both answer the length in the low word and the drawing type in the high word.
LRESULT get_text(status_record& bar, WPARAM wparam, LPARAM lparam, bool copy)
{
    part_record* part = part_of(bar, wparam);
    if (!part)
        return 0;
    if (part->type & SBT_OWNERDRAW)
        return copy ? part->data : MAKELONG(0, part->type);
    if (copy) {
        if (auto* buffer = reinterpret_cast<char*>(lparam)) {
            part->text.copy(buffer, part->text.size());
            buffer[part->text.size()] = '\0';
        }
    }
    return MAKELONG(part->text.size(), part->type);
}

LRESULT get_rect(HWND window, const status_record& bar, WPARAM part, LPARAM lparam)
{
    auto* out = reinterpret_cast<RECT*>(lparam);
    if (!out || (!bar.simple && part >= bar.edges.size()))
        return FALSE;
    *out = part_rect(window, bar, static_cast<int>(part));
    return TRUE;
}

LRESULT set_simple(HWND window, status_record& bar, bool simple)
{
    if (bar.simple != simple) {
        bar.simple = simple;
        cc_notify_code(window, SBN_SIMPLEMODECHANGE);
        InvalidateRect(window, nullptr, TRUE);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Painting.

void draw_tabbed_text(HDC dc, HFONT font, const part_record& part, RECT box)
{
    box.left += text_inset;
    box.right -= text_inset;
    std::vector<std::string> pieces{""};
    for (char c : part.text) {
        if (c == '\t' && !(part.type & SBT_NOTABPARSING) && pieces.size() < 3)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    static const UINT alignment[3] = {DT_LEFT, DT_CENTER, DT_RIGHT};
    for (size_t i = 0; i < pieces.size(); ++i)
        if (!pieces[i].empty())
            cc_text(dc, font, pieces[i], box, alignment[i] | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
                    GetSysColor(COLOR_BTNTEXT));
}

void draw_owner_part(HWND window, HDC dc, const part_record& part, int index, const RECT& box)
{
    DRAWITEMSTRUCT item = {};
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(window));
    item.itemID = static_cast<UINT>(index);
    item.hwndItem = window;
    item.hDC = dc;
    item.rcItem = box;
    item.itemData = static_cast<ULONG_PTR>(part.data);
    SendMessage(GetParent(window), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

void draw_part(HWND window, HDC dc, const status_record& bar, const part_record& part, int index, RECT box)
{
    if (!(part.type & SBT_NOBORDERS))
        DrawEdge(dc, &box, (part.type & SBT_POPOUT) ? BDR_RAISEDOUTER : BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    if (part.type & SBT_OWNERDRAW)
        draw_owner_part(window, dc, part, index, box);
    else
        draw_tabbed_text(dc, bar.font, part, box);
}

void paint(HWND window, const status_record& bar)
{
    PAINTSTRUCT paint_info;
    HDC dc = BeginPaint(window, &paint_info);
    RECT client;
    GetClientRect(window, &client);
    if (bar.background == CLR_DEFAULT)
        cc_fill_face(dc, client);
    else
        cc_fill(dc, client, bar.background);
    if (bar.simple) {
        draw_part(window, dc, bar, bar.simple_part, SB_SIMPLEID, part_rect(window, bar, 0));
    } else {
        for (size_t i = 0; i < bar.parts.size(); ++i)
            draw_part(window, dc, bar, bar.parts[i], static_cast<int>(i), part_rect(window, bar, static_cast<int>(i)));
    }
    EndPaint(window, &paint_info);
}

LRESULT on_create(HWND window, status_record& bar, LPARAM lparam)
{
    auto* create = reinterpret_cast<CREATESTRUCT*>(lparam);
    if (create && create->lpszName)
        bar.parts[0].text = create->lpszName;
    align_to_parent(window, bar);
    return 0;
}

LRESULT CALLBACK status_bar_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    status_record* bar = cc_record<status_record>(window);
    if (!bar) {
        if (message != WM_NCCREATE)
            return DefWindowProc(window, message, wparam, lparam);
        bar = cc_attach<status_record>(window);
    }
    switch (message) {
    case WM_CREATE:
        return on_create(window, *bar, lparam);
    case SB_SETPARTS:
        return set_parts(window, *bar, wparam, lparam);
    case SB_GETPARTS:
        return get_parts(*bar, wparam, lparam);
    case SB_SETTEXT:
        return set_text(window, *bar, wparam, lparam);
    case SB_GETTEXT:
        return get_text(*bar, wparam, lparam, true);
    case SB_GETTEXTLENGTH:
        return get_text(*bar, wparam, lparam, false);
    case SB_GETRECT:
        return get_rect(window, *bar, wparam, lparam);
    case SB_GETBORDERS:
        if (auto* borders = reinterpret_cast<int*>(lparam)) {
            borders[0] = 0;
            borders[1] = border_vertical;
            borders[2] = border_between;
            return TRUE;
        }
        return FALSE;
    case SB_SETMINHEIGHT:
        bar->min_height = static_cast<int>(wparam);
        return 0;
    case SB_SIMPLE:
        return set_simple(window, *bar, wparam != 0);
    case SB_ISSIMPLE:
        return bar->simple;
    case SB_SETBKCOLOR: {
        COLORREF previous = bar->background;
        bar->background = static_cast<COLORREF>(lparam);
        InvalidateRect(window, nullptr, TRUE);
        return previous;
    }
    case WM_SETTEXT:
        set_text(window, *bar, 0, lparam);
        break;  // the window's own text follows part 0
    case WM_SIZE:
        align_to_parent(window, *bar);
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_SETFONT:
        bar->font = reinterpret_cast<HFONT>(wparam);
        if (LOWORD(lparam))
            InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(bar->font);
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        paint(window, *bar);
        return 0;
    case WM_NCDESTROY:
        cc_detach<status_record>(window);
        break;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

}  // namespace

ATOM plat_register_status_bar_class()
{
    return cc_register_class(STATUSCLASSNAME, status_bar_proc, CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS);
}

HWND CreateStatusWindowA(LONG style, LPCSTR text, HWND parent, UINT id)
{
    return CreateWindowEx(0, STATUSCLASSNAME, text, static_cast<DWORD>(style), 0, 0, 0, 0, parent,
                          reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
}
