// Caption title and menu bar items in the classic look: bold white title on the caption colour
// (grey when inactive), cut with "..."; menu bar items with their "&" underlines, greyed items
// grey, the open item drawn pressed.
#include "platform/frame_text.h"
#include "platform/gdi.h"
#include "platform/internal/bridge.h"
#include "platform/internal/menu_internal.h"
#include "platform/internal/window_internal.h"
#include "platform/menu.h"
#include "platform/testing_core.h"

#include <map>
#include <string>

namespace {

constexpr int icon_space = plat_metric::caption_button + 2;  // room for the system menu icon
constexpr int bar_item_padding = 6;                             // each side of a bar item's text
constexpr int bitmap_item_width = plat_metric::caption_button + 2;

std::map<HWND, int> hot_items;
std::map<HWND, bool> caption_states;

void forget_states(bool)
{
    hot_items.clear();
    caption_states.clear();
}

const bool states_reset = (plat_testing_on_reset(forget_states), true);

HFONT caption_font()
{
    static HFONT font = CreateFont(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Shell Dlg");
    return font;
}

HFONT menu_font()
{
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// Width the caption buttons take at the right of the caption.
int caption_buttons_width(const plat_window* w)
{
    if (!(w->style & WS_SYSMENU))
        return 0;
    int count = 1 + ((w->style & WS_MAXIMIZEBOX) ? 1 : 0) + ((w->style & WS_MINIMIZEBOX) ? 1 : 0);
    return count * plat_metric::caption_button;
}

std::string item_text(HMENU menu, int position)
{
    char buffer[256] = {};
    GetMenuStringA(menu, static_cast<UINT>(position), buffer, sizeof buffer, MF_BYPOSITION);
    return buffer;
}

// Item widths along the bar, measured with the menu font; `origin` is the bar's left edge.
std::vector<RECT> lay_out_bar(HMENU menu, const RECT& bar)
{
    std::vector<RECT> items;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, menu_font());
    int x = bar.left;
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        UINT state = plat_menu_item_flags(menu, i);
        int width = 0;
        if (state & MF_BITMAP)
            width = bitmap_item_width;
        else if (!(state & MF_SEPARATOR)) {
            std::string text = item_text(menu, i);
            RECT measured{0, 0, 0, 0};
            DrawText(dc, text.c_str(), -1, &measured, DT_SINGLELINE | DT_CALCRECT);
            width = (measured.right - measured.left) + 2 * bar_item_padding;
        }
        items.push_back(RECT{x, bar.top, x + width, bar.bottom});
        x += width;
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    return items;
}

// The bar's rectangle in window coordinates: the row above the client area.
bool bar_in_window(plat_window* w, RECT& bar)
{
    if (!plat_is_top_level(w) || !w->menu || (w->style & WS_CHILD))
        return false;
    RECT client = w->client_rect;
    OffsetRect(&client, -w->window_rect.left, -w->window_rect.top);
    int edge = (w->ex_style & WS_EX_CLIENTEDGE) ? plat_metric::client_edge : 0;
    int inset = client.left - edge;
    bar = RECT{inset, client.top - edge - plat_metric::menu_bar, w->window_rect.right - w->window_rect.left - inset,
               client.top - edge};
    return true;
}

void draw_pressed_edge(HDC dc, const RECT& r)
{
    HPEN dark = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    HPEN light = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HGDIOBJ old = SelectObject(dc, dark);
    MoveToEx(dc, r.left, r.bottom - 1, nullptr);
    LineTo(dc, r.left, r.top);
    LineTo(dc, r.right - 1, r.top);
    SelectObject(dc, light);
    LineTo(dc, r.right - 1, r.bottom - 1);
    LineTo(dc, r.left, r.bottom - 1);
    SelectObject(dc, old);
    DeleteObject(dark);
    DeleteObject(light);
}

// The system menu of a maximised MDI child: a small window symbol.
void draw_bitmap_item(HDC dc, const RECT& r)
{
    RECT box{r.left + 4, r.top + 4, r.right - 4, r.bottom - 4};
    FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
    FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    RECT title{box.left, box.top, box.right, box.top + 3};
    FillRect(dc, &title, GetSysColorBrush(COLOR_ACTIVECAPTION));
}

void draw_bar_item(HDC dc, HMENU menu, int position, RECT r, bool hot)
{
    UINT state = plat_menu_item_flags(menu, position);
    if (state & MF_BITMAP) {
        draw_bitmap_item(dc, r);
        return;
    }
    if (state & MF_SEPARATOR)
        return;
    if (hot)
        draw_pressed_edge(dc, r);
    std::string text = item_text(menu, position);
    if (hot)
        OffsetRect(&r, 1, 1);
    UINT format = DT_SINGLELINE | DT_CENTER | DT_VCENTER;
    if (state & (MF_GRAYED | MF_DISABLED)) {
        RECT shadow = r;
        OffsetRect(&shadow, 1, 1);
        SetTextColor(dc, RGB(255, 255, 255));
        DrawText(dc, text.c_str(), -1, &shadow, format);
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    } else {
        SetTextColor(dc, GetSysColor(COLOR_MENUTEXT));
    }
    DrawText(dc, text.c_str(), -1, &r, format);
}

}  // namespace

void plat_paint_caption_text(plat_window* w, const RECT& caption, const RECT& clip, bool active)
{
    plat_window* top = plat_top_level_of(w);
    if (!top || !top->image || w->text.empty())
        return;
    RECT text_box = caption;
    text_box.left += (w->style & WS_SYSMENU) ? icon_space : 2;
    text_box.right -= caption_buttons_width(w) + 2;
    if (text_box.right <= text_box.left)
        return;
    HDC dc = plat_create_window_dc(top->handle, top->image, POINT{0, 0}, clip);
    HGDIOBJ old = SelectObject(dc, caption_font());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, active ? RGB(255, 255, 255) : RGB(192, 192, 192));
    DrawText(dc, w->text.c_str(), -1, &text_box, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(dc, old);
    plat_destroy_window_dc(dc);
}

void plat_paint_menu_bar(plat_window* w, const RECT& frame, const RECT& clip)
{
    plat_window* top = plat_top_level_of(w);
    RECT bar{};
    if (!top || !top->image || !IsMenu(w->menu) || !bar_in_window(w, bar))
        return;
    OffsetRect(&bar, frame.left, frame.top);
    std::vector<RECT> items = lay_out_bar(w->menu, bar);
    auto hot = hot_items.find(w->handle);
    HDC dc = plat_create_window_dc(top->handle, top->image, POINT{0, 0}, clip);
    HGDIOBJ old = SelectObject(dc, menu_font());
    SetBkMode(dc, TRANSPARENT);
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].left < bar.right)
            draw_bar_item(dc, w->menu, static_cast<int>(i), items[i],
                          hot != hot_items.end() && hot->second == static_cast<int>(i));
    SelectObject(dc, old);
    plat_destroy_window_dc(dc);
}

std::vector<RECT> plat_menu_bar_layout(HWND window)
{
    plat_window* w = plat_window_of(window);
    RECT bar{};
    if (!w || !IsMenu(w->menu) || !bar_in_window(w, bar))
        return {};
    POINT origin = plat_window_origin(w);
    OffsetRect(&bar, origin.x, origin.y);
    return lay_out_bar(w->menu, bar);
}

void plat_menu_bar_set_hot(HWND window, int position)
{
    if (position < 0)
        hot_items.erase(window);
    else
        hot_items[window] = position;
    if (IsWindow(window))
        RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}

void plat_set_caption_active(HWND window, bool active)
{
    if (plat_window_of(window))
        caption_states[window] = active;
}

bool plat_caption_active(plat_window* w)
{
    plat_window* top = plat_top_level_of(w);
    auto it = caption_states.find(top->handle);
    if (it != caption_states.end())
        return it->second;
    return top->handle == GetActiveWindow();
}
