// The toolbar "ToolbarWindow32": buttons with images from bitmap strips, states and styles as
// the program's TBBUTTON tables give them, laid out in rows, clicked with the mouse (WM_COMMAND
// to the notify window, TBN_DROPDOWN for drop-down arrows), with tooltips for its buttons and
// the parent-aligned size of TB_AUTOSIZE. Customizing and saved layouts: toolbar_customize.cpp.
#include "platform/internal/toolbar_internal.h"
#include "platform/resources.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr int default_separator = 8;
constexpr int dropdown_width = 14;
constexpr int bottom_margin = 2;
constexpr LRESULT unhandled = INTPTR_MIN;  // a message the handler groups below do not know

DWORD style_of(HWND toolbar)
{
    return static_cast<DWORD>(GetWindowLong(toolbar, GWL_STYLE));
}

int divider_of(HWND toolbar)
{
    return (style_of(toolbar) & CCS_NODIVIDER) ? 0 : 2;
}

int buttons_top(HWND toolbar)
{
    return divider_of(toolbar) + 2;
}

bool is_separator(const toolbar_button& button)
{
    return (button.style & BTNS_SEP) != 0;
}

bool shows_text(const toolbar_record& bar, const toolbar_button& button)
{
    if (button.text.empty() || bar.max_text_rows <= 0)
        return false;
    return !(bar.ex_style & TBSTYLE_EX_MIXEDBUTTONS) || (button.style & BTNS_SHOWTEXT);
}

bool any_text(const toolbar_record& bar)
{
    for (const toolbar_button& button : bar.buttons)
        if (!is_separator(button) && shows_text(bar, button))
            return true;
    return false;
}

int text_height(const toolbar_record& bar)
{
    return any_text(bar) ? cc_font_height(bar.font) + 2 : 0;
}

SIZE base_button_size(const toolbar_record& bar)
{
    SIZE size = bar.button_size;
    if (size.cx <= 0)
        size.cx = bar.bitmap_size.cx + bar.padding.cx;
    if (size.cy <= 0)
        size.cy = bar.bitmap_size.cy + bar.padding.cy;
    size.cy += text_height(bar);
    return size;
}

bool split_dropdown(const toolbar_record& bar, const toolbar_button& button)
{
    return (button.style & BTNS_DROPDOWN) && (bar.ex_style & TBSTYLE_EX_DRAWDDARROWS) &&
           !(button.style & BTNS_WHOLEDROPDOWN);
}

int button_width(const toolbar_record& bar, const toolbar_button& button)
{
    if (is_separator(button))
        return button.cx > 0 ? button.cx : (button.bitmap > 0 ? button.bitmap : default_separator);
    if (button.cx > 0)
        return button.cx;
    int width = base_button_size(bar).cx;
    if (shows_text(bar, button))
        width = std::max(width, static_cast<int>(cc_text_size(bar.font, button.text).cx) + 6);
    if (bar.min_width > 0)
        width = std::max(width, bar.min_width);
    if (bar.max_width > 0)
        width = std::min(width, bar.max_width);
    if (split_dropdown(bar, button) || (button.style & BTNS_WHOLEDROPDOWN))
        width += dropdown_width;
    return width;
}

// Lays the buttons out in rows `width` wide (rows break only at TBSTATE_WRAP unless the
// toolbar is wrapable); a separator at a row break becomes a horizontal gap. Answers the
// height the buttons take, margins included.
int layout(HWND toolbar, toolbar_record& bar, int width)
{
    bool wrapable = (style_of(toolbar) & TBSTYLE_WRAPABLE) != 0;
    int row_height = base_button_size(bar).cy;
    int top = buttons_top(toolbar);
    int x = bar.indent, y = top, bottom = top;
    bar.rows = 1;
    bool row_used = false;
    for (toolbar_button& button : bar.buttons) {
        button.rect = RECT{0, 0, 0, 0};
        if (button.state & TBSTATE_HIDDEN)
            continue;
        int w = button_width(bar, button);
        bool overflow = wrapable && row_used && x + w > width;
        if (is_separator(button) && (overflow || (button.state & TBSTATE_WRAP))) {
            int gap_top = row_used ? y + row_height : y;
            button.rect = RECT{bar.indent, gap_top, std::max(width, bar.indent + w), gap_top + w};
            y = gap_top + w;
            bottom = std::max(bottom, static_cast<int>(button.rect.bottom));
            x = bar.indent;
            row_used = false;
            ++bar.rows;
            continue;
        }
        if (overflow) {
            y += row_height;
            x = bar.indent;
            ++bar.rows;
        }
        button.rect = RECT{x, y, x + w, y + row_height};
        bottom = std::max(bottom, y + row_height);
        x += w;
        row_used = true;
        if (button.state & TBSTATE_WRAP) {
            y += row_height;
            x = bar.indent;
            row_used = false;
            ++bar.rows;
        }
    }
    if (bar.buttons.empty() || bottom == top)
        bottom = top + row_height;
    return bottom + bottom_margin;
}

// The tooltip knows each visible button as a tool with the button's command as its id.
void sync_tools(HWND toolbar, const toolbar_record& bar)
{
    if (!bar.tooltip || !IsWindow(bar.tooltip))
        return;
    TOOLINFO tool = {};
    tool.cbSize = sizeof tool;
    tool.hwnd = toolbar;
    for (WPARAM i = 0;;) {
        TOOLINFO old = {};
        old.cbSize = sizeof old;
        if (!SendMessage(bar.tooltip, TTM_ENUMTOOLS, i, reinterpret_cast<LPARAM>(&old)))
            break;
        if (old.hwnd == toolbar)
            SendMessage(bar.tooltip, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&old));
        else
            ++i;
    }
    for (const toolbar_button& button : bar.buttons) {
        if (is_separator(button) || IsRectEmpty(&button.rect))
            continue;
        tool.uId = static_cast<UINT_PTR>(button.command);
        tool.rect = button.rect;
        tool.lpszText = LPSTR_TEXTCALLBACK;
        SendMessage(bar.tooltip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

int index_of_command(const toolbar_record& bar, int command)
{
    for (size_t i = 0; i < bar.buttons.size(); ++i)
        if (bar.buttons[i].command == command)
            return static_cast<int>(i);
    return -1;
}

toolbar_button* button_of_command(toolbar_record& bar, WPARAM command)
{
    int index = index_of_command(bar, static_cast<int>(command));
    return index < 0 ? nullptr : &bar.buttons[static_cast<size_t>(index)];
}

toolbar_button* button_at(toolbar_record& bar, WPARAM index)
{
    return index < bar.buttons.size() ? &bar.buttons[index] : nullptr;
}

// The button under a client point, or -1; separators do not count.
int hit_button(const toolbar_record& bar, POINT point)
{
    for (size_t i = 0; i < bar.buttons.size(); ++i) {
        const toolbar_button& button = bar.buttons[i];
        if (!is_separator(button) && PtInRect(&button.rect, point))
            return static_cast<int>(i);
    }
    return -1;
}

void redraw_button(HWND toolbar, const toolbar_record& bar, int index)
{
    if (index >= 0 && static_cast<size_t>(index) < bar.buttons.size())
        InvalidateRect(toolbar, &bar.buttons[static_cast<size_t>(index)].rect, TRUE);
}

// ---------------------------------------------------------------------------------------------
// Bitmaps and strings.

HIMAGELIST ensure_images(toolbar_record& bar)
{
    if (!bar.images) {
        bar.images = ImageList_Create(bar.bitmap_size.cx, bar.bitmap_size.cy, ILC_COLOR24 | ILC_MASK, 0, 8);
        bar.own_images = true;
    }
    return bar.images;
}

// The images of a strip are bitmap_size wide; the face grey of the pictures lets the button
// face through. A strip added again answers its first index as before.
LRESULT add_bitmap(toolbar_record& bar, WPARAM count, LPARAM lparam)
{
    auto* source = reinterpret_cast<const TBADDBITMAP*>(lparam);
    if (!source || count == 0)
        return -1;
    for (const toolbar_record::strip& strip : bar.strips)
        if (strip.instance == source->hInst && strip.id == source->nID && source->hInst)
            return strip.first;
    if (source->hInst == HINST_COMMCTRL)
        return -1;  // the platform's own standard images are not provided
    bool loaded = source->hInst != nullptr;
    HBITMAP bitmap = loaded ? LoadBitmap(source->hInst, MAKEINTRESOURCE(source->nID))
                            : reinterpret_cast<HBITMAP>(source->nID);
    HIMAGELIST images = ensure_images(bar);
    if (!bitmap || !images)
        return -1;
    int first = ImageList_GetImageCount(images);
    int added = ImageList_AddMasked(images, bitmap, RGB(192, 192, 192));
    if (loaded)
        DeleteObject(bitmap);
    if (added < 0)
        return -1;
    ImageList_SetImageCount(images, static_cast<UINT>(first + static_cast<int>(count)));
    bar.strips.push_back({source->hInst, source->nID, first});
    return first;
}

// Strings: from a list of texts each ended by a zero, the list ended by an empty one; or a
// string resource whose first character separates the texts.
LRESULT add_strings(toolbar_record& bar, WPARAM instance, LPARAM lparam)
{
    int first = static_cast<int>(bar.strings.size());
    if (instance) {
        const char* text = nullptr;
        int length = LoadString(reinterpret_cast<HINSTANCE>(instance), static_cast<UINT>(lparam),
                                reinterpret_cast<LPSTR>(&text), 0);
        if (length <= 0 || !text)
            return -1;
        std::string all(text, static_cast<size_t>(length));
        char separator = all[0];
        std::string piece;
        for (size_t i = 1; i < all.size(); ++i) {
            if (all[i] == separator) {
                bar.strings.push_back(piece);
                piece.clear();
            } else {
                piece += all[i];
            }
        }
        if (!piece.empty())
            bar.strings.push_back(piece);
        return first;
    }
    const char* text = reinterpret_cast<const char*>(lparam);
    if (!text)
        return -1;
    while (*text) {
        bar.strings.emplace_back(text);
        text += strlen(text) + 1;
    }
    return first;
}

std::string text_for(const toolbar_record& bar, INT_PTR string)
{
    if (string >= 0 && static_cast<size_t>(string) < bar.strings.size())
        return bar.strings[static_cast<size_t>(string)];
    if (!IS_INTRESOURCE(string))
        return cc_text_of(reinterpret_cast<LPCSTR>(string));
    return std::string();
}

// ---------------------------------------------------------------------------------------------
// Sizes.

void autosize(HWND toolbar, toolbar_record& bar)
{
    DWORD style = style_of(toolbar);
    HWND parent = GetParent(toolbar);
    RECT client;
    GetClientRect(toolbar, &client);
    if ((style & CCS_NORESIZE) || !parent || bar.sizing) {
        toolbar_relayout(toolbar, bar);
        return;
    }
    RECT area;
    GetClientRect(parent, &area);
    bool aligned = !(style & CCS_NOPARENTALIGN);
    int width = aligned ? area.right - area.left : client.right;
    int height = layout(toolbar, bar, width);
    bar.sizing = true;
    if (aligned) {
        int top = (style & CCS_BOTTOM) == CCS_BOTTOM ? area.bottom - height : area.top;
        UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
        if ((style & CCS_BOTTOM) == CCS_NOMOVEY)
            flags |= SWP_NOMOVE;
        SetWindowPos(toolbar, nullptr, area.left, top, width, height, flags);
    } else {
        RECT now;
        GetWindowRect(toolbar, &now);
        SetWindowPos(toolbar, nullptr, 0, 0, now.right - now.left, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    bar.sizing = false;
    toolbar_relayout(toolbar, bar);
}

LRESULT get_max_size(const toolbar_record& bar, LPARAM lparam)
{
    auto* size = reinterpret_cast<SIZE*>(lparam);
    if (!size)
        return FALSE;
    size->cx = size->cy = 0;
    for (const toolbar_button& button : bar.buttons) {
        size->cx = std::max(size->cx, button.rect.right);
        size->cy = std::max(size->cy, button.rect.bottom);
    }
    return TRUE;
}

LRESULT get_item_rect(const toolbar_record& bar, int index, LPARAM lparam)
{
    auto* rect = reinterpret_cast<RECT*>(lparam);
    if (!rect || index < 0 || static_cast<size_t>(index) >= bar.buttons.size())
        return FALSE;
    *rect = bar.buttons[static_cast<size_t>(index)].rect;
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// States.

LRESULT change_state(HWND toolbar, toolbar_record& bar, WPARAM command, BYTE flag, bool on)
{
    toolbar_button* button = button_of_command(bar, command);
    if (!button)
        return FALSE;
    BYTE before = button->state;
    button->state = on ? (button->state | flag) : (button->state & ~flag);
    if (button->state != before) {
        if (flag & (TBSTATE_HIDDEN | TBSTATE_WRAP))
            toolbar_relayout(toolbar, bar);
        else
            InvalidateRect(toolbar, &button->rect, TRUE);
    }
    return TRUE;
}

LRESULT set_state(HWND toolbar, toolbar_record& bar, WPARAM command, BYTE state)
{
    toolbar_button* button = button_of_command(bar, command);
    if (!button)
        return FALSE;
    BYTE before = button->state;
    button->state = state;
    if ((before ^ state) & (TBSTATE_HIDDEN | TBSTATE_WRAP))
        toolbar_relayout(toolbar, bar);
    else
        InvalidateRect(toolbar, &button->rect, TRUE);
    return TRUE;
}

LRESULT has_state(toolbar_record& bar, WPARAM command, BYTE flag)
{
    toolbar_button* button = button_of_command(bar, command);
    return button && (button->state & flag) ? TRUE : FALSE;
}

// ---------------------------------------------------------------------------------------------
// Buttons.

LRESULT add_buttons(HWND toolbar, toolbar_record& bar, int index, WPARAM count, LPARAM lparam)
{
    const BYTE* source = reinterpret_cast<const BYTE*>(lparam);
    if (!source)
        return FALSE;
    for (WPARAM i = 0; i < count; ++i) {
        TBBUTTON button = {};
        memcpy(&button, source + i * bar.struct_size, std::min(bar.struct_size, sizeof button));
        int at = index < 0 ? static_cast<int>(bar.buttons.size()) : index + static_cast<int>(i);
        toolbar_insert(toolbar, bar, at, button);
    }
    return TRUE;
}

LRESULT get_button(const toolbar_record& bar, WPARAM index, LPARAM lparam)
{
    auto* out = reinterpret_cast<TBBUTTON*>(lparam);
    if (!out || index >= bar.buttons.size())
        return FALSE;
    *out = toolbar_button_struct(bar.buttons[index]);
    return TRUE;
}

LRESULT move_button(HWND toolbar, toolbar_record& bar, WPARAM from, LPARAM to)
{
    if (from >= bar.buttons.size() || to < 0 || static_cast<size_t>(to) >= bar.buttons.size())
        return FALSE;
    toolbar_button moving = bar.buttons[from];
    bar.buttons.erase(bar.buttons.begin() + static_cast<ptrdiff_t>(from));
    bar.buttons.insert(bar.buttons.begin() + to, moving);
    toolbar_relayout(toolbar, bar);
    return TRUE;
}

toolbar_button* info_target(toolbar_record& bar, WPARAM id, const TBBUTTONINFO* info, int* index)
{
    if (!info || info->cbSize < sizeof(TBBUTTONINFO))
        return nullptr;
    *index = (info->dwMask & TBIF_BYINDEX) ? static_cast<int>(id) : index_of_command(bar, static_cast<int>(id));
    return *index < 0 ? nullptr : button_at(bar, static_cast<WPARAM>(*index));
}

LRESULT set_button_info(HWND toolbar, toolbar_record& bar, WPARAM id, LPARAM lparam)
{
    auto* info = reinterpret_cast<const TBBUTTONINFO*>(lparam);
    int index = -1;
    toolbar_button* button = info_target(bar, id, info, &index);
    if (!button)
        return FALSE;
    if (info->dwMask & TBIF_COMMAND)
        button->command = info->idCommand;
    if (info->dwMask & TBIF_IMAGE)
        button->bitmap = info->iImage;
    if (info->dwMask & TBIF_STATE)
        button->state = info->fsState;
    if (info->dwMask & TBIF_STYLE)
        button->style = info->fsStyle;
    if (info->dwMask & TBIF_LPARAM)
        button->data = info->lParam;
    if (info->dwMask & TBIF_SIZE)
        button->cx = info->cx;
    if (info->dwMask & TBIF_TEXT)
        button->text = cc_text_of(info->pszText);
    toolbar_relayout(toolbar, bar);
    return TRUE;
}

LRESULT get_button_info(toolbar_record& bar, WPARAM id, LPARAM lparam)
{
    auto* info = reinterpret_cast<TBBUTTONINFO*>(lparam);
    int index = -1;
    toolbar_button* button = info_target(bar, id, info, &index);
    if (!button)
        return -1;
    if (info->dwMask & TBIF_COMMAND)
        info->idCommand = button->command;
    if (info->dwMask & TBIF_IMAGE)
        info->iImage = button->bitmap;
    if (info->dwMask & TBIF_STATE)
        info->fsState = button->state;
    if (info->dwMask & TBIF_STYLE)
        info->fsStyle = button->style;
    if (info->dwMask & TBIF_LPARAM)
        info->lParam = button->data;
    if (info->dwMask & TBIF_SIZE)
        info->cx = static_cast<WORD>(button->rect.right - button->rect.left);
    if (info->dwMask & TBIF_TEXT)
        cc_copy_text(button->text, info->pszText, info->cchText);
    return index;
}

LRESULT get_button_text(toolbar_record& bar, WPARAM command, LPARAM lparam)
{
    toolbar_button* button = button_of_command(bar, command);
    if (!button)
        return -1;
    if (auto* buffer = reinterpret_cast<char*>(lparam)) {
        memcpy(buffer, button->text.c_str(), button->text.size() + 1);
    }
    return static_cast<LRESULT>(button->text.size());
}

LRESULT hit_test(const toolbar_record& bar, LPARAM lparam)
{
    auto* point = reinterpret_cast<const POINT*>(lparam);
    if (!point)
        return -1;
    for (size_t i = 0; i < bar.buttons.size(); ++i)
        if (PtInRect(&bar.buttons[i].rect, *point))
            return is_separator(bar.buttons[i]) ? -static_cast<LRESULT>(i) : static_cast<LRESULT>(i);
    return -1;
}

// ---------------------------------------------------------------------------------------------
// The mouse.

void relay_to_tooltip(HWND toolbar, const toolbar_record& bar, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (!bar.tooltip || !IsWindow(bar.tooltip))
        return;
    MSG msg = {};
    msg.hwnd = toolbar;
    msg.message = message;
    msg.wParam = wparam;
    msg.lParam = lparam;
    SendMessage(bar.tooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
}

bool in_dropdown_arrow(const toolbar_record& bar, const toolbar_button& button, POINT point)
{
    if (button.style & BTNS_WHOLEDROPDOWN)
        return true;
    if (!(button.style & BTNS_DROPDOWN))
        return false;
    if (!(bar.ex_style & TBSTYLE_EX_DRAWDDARROWS))
        return true;  // without separate arrows the whole button drops down
    return point.x >= button.rect.right - dropdown_width;
}

// TBN_DROPDOWN with the button's rectangle; the arrow shows pressed while the parent answers
// (it usually tracks a popup menu below the button).
LRESULT drop_down(HWND toolbar, toolbar_record& bar, int index)
{
    toolbar_button& button = bar.buttons[static_cast<size_t>(index)];
    NMTOOLBAR info = {};
    info.iItem = button.command;
    info.tbButton = toolbar_button_struct(button);
    info.rcButton = button.rect;
    int command = button.command;
    button.state |= TBSTATE_PRESSED;
    redraw_button(toolbar, bar, index);
    UpdateWindow(toolbar);
    LRESULT answer = toolbar_notify(toolbar, bar, TBN_DROPDOWN, &info.hdr);
    toolbar_record* still = toolbar_of(toolbar);
    if (still) {
        int now = index_of_command(*still, command);
        if (now >= 0) {
            still->buttons[static_cast<size_t>(now)].state &= ~TBSTATE_PRESSED;
            redraw_button(toolbar, *still, now);
        }
    }
    return answer;
}

LRESULT on_button_down(HWND toolbar, toolbar_record& bar, LPARAM lparam)
{
    POINT point = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    int index = hit_button(bar, point);
    if (index < 0)
        return 0;
    toolbar_button& button = bar.buttons[static_cast<size_t>(index)];
    if (!(button.state & TBSTATE_ENABLED))
        return 0;
    if (in_dropdown_arrow(bar, button, point)) {
        if (drop_down(toolbar, bar, index) != TBDDRET_TREATPRESSED)
            return 0;
    }
    if (!toolbar_of(toolbar))
        return 0;
    if (static_cast<size_t>(index) >= bar.buttons.size())
        return 0;
    bar.pressed = index;
    bar.pressed_inside = true;
    bar.buttons[static_cast<size_t>(index)].state |= TBSTATE_PRESSED;
    SetCapture(toolbar);
    redraw_button(toolbar, bar, index);
    return 0;
}

void on_mouse_move(HWND toolbar, toolbar_record& bar, LPARAM lparam)
{
    POINT point = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    int hit = hit_button(bar, point);
    if (bar.pressed >= 0) {
        bool inside = hit == bar.pressed;
        if (inside != bar.pressed_inside) {
            bar.pressed_inside = inside;
            toolbar_button& button = bar.buttons[static_cast<size_t>(bar.pressed)];
            button.state = inside ? (button.state | TBSTATE_PRESSED) : (button.state & ~TBSTATE_PRESSED);
            redraw_button(toolbar, bar, bar.pressed);
        }
        return;
    }
    if (hit != bar.hot) {
        redraw_button(toolbar, bar, bar.hot);
        bar.hot = hit;
        redraw_button(toolbar, bar, bar.hot);
    }
}

// A check button in a group is checked and the others of its group (the neighbours with the
// group style, up to a button without it) are unchecked.
void click_check(toolbar_record& bar, int index)
{
    toolbar_button& button = bar.buttons[static_cast<size_t>(index)];
    if ((button.style & BTNS_CHECKGROUP) != BTNS_CHECKGROUP) {
        button.state ^= TBSTATE_CHECKED;
        return;
    }
    auto in_group = [&](int i) {
        return i >= 0 && static_cast<size_t>(i) < bar.buttons.size() &&
               (bar.buttons[static_cast<size_t>(i)].style & BTNS_CHECKGROUP) == BTNS_CHECKGROUP;
    };
    for (int i = index - 1; in_group(i); --i)
        bar.buttons[static_cast<size_t>(i)].state &= ~TBSTATE_CHECKED;
    for (int i = index + 1; in_group(i); ++i)
        bar.buttons[static_cast<size_t>(i)].state &= ~TBSTATE_CHECKED;
    button.state |= TBSTATE_CHECKED;
}

LRESULT on_button_up(HWND toolbar, toolbar_record& bar)
{
    if (bar.pressed < 0)
        return 0;
    int index = bar.pressed;
    bool inside = bar.pressed_inside;
    bar.pressed = -1;
    bar.pressed_inside = false;
    if (GetCapture() == toolbar)
        ReleaseCapture();
    if (static_cast<size_t>(index) >= bar.buttons.size())
        return 0;
    toolbar_button& button = bar.buttons[static_cast<size_t>(index)];
    button.state &= ~TBSTATE_PRESSED;
    if (inside && (button.style & BTNS_CHECK))
        click_check(bar, index);
    InvalidateRect(toolbar, nullptr, TRUE);
    if (inside && (button.state & TBSTATE_ENABLED)) {
        HWND target = bar.notify ? bar.notify : GetParent(toolbar);
        if (target)
            SendMessage(target, WM_COMMAND, MAKEWPARAM(button.command, BN_CLICKED), reinterpret_cast<LPARAM>(toolbar));
    }
    return 0;
}

void cancel_press(HWND toolbar, toolbar_record& bar)
{
    if (bar.pressed < 0)
        return;
    if (static_cast<size_t>(bar.pressed) < bar.buttons.size())
        bar.buttons[static_cast<size_t>(bar.pressed)].state &= ~TBSTATE_PRESSED;
    redraw_button(toolbar, bar, bar.pressed);
    bar.pressed = -1;
    bar.pressed_inside = false;
}

// ---------------------------------------------------------------------------------------------
// Painting.

void draw_checked_face(HDC dc, const RECT& face)
{
    COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    for (int y = face.top + 1; y < face.bottom - 1; ++y)
        for (int x = face.left + 1 + ((y + face.left) & 1); x < face.right - 1; x += 2)
            SetPixelV(dc, x, y, light);
}

void draw_frame(HDC dc, RECT box, bool flat, bool sunken, bool hot)
{
    if (sunken)
        DrawEdge(dc, &box, flat ? BDR_SUNKENOUTER : EDGE_SUNKEN, BF_RECT);
    else if (!flat)
        DrawEdge(dc, &box, EDGE_RAISED, BF_RECT);
    else if (hot)
        DrawEdge(dc, &box, BDR_RAISEDINNER, BF_RECT);
}

void draw_separator(HDC dc, const toolbar_button& button, bool flat)
{
    if (!flat)
        return;
    const RECT& r = button.rect;
    COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), light = GetSysColor(COLOR_BTNHIGHLIGHT);
    if (r.bottom - r.top <= r.right - r.left && r.right - r.left > default_separator * 2) {
        int y = (r.top + r.bottom) / 2 - 1;
        cc_line(dc, r.left, y, r.right, y, shadow);
        cc_line(dc, r.left, y + 1, r.right, y + 1, light);
        return;
    }
    int x = (r.left + r.right) / 2 - 1;
    cc_line(dc, x, r.top, x, r.bottom, shadow);
    cc_line(dc, x + 1, r.top, x + 1, r.bottom, light);
}

void draw_image(HDC dc, const toolbar_record& bar, const toolbar_button& button, const RECT& face, int offset)
{
    int text = shows_text(bar, button) ? text_height(bar) : 0;
    int x = face.left + (face.right - face.left - bar.bitmap_size.cx) / 2 + offset;
    int y = face.top + (face.bottom - face.top - text - bar.bitmap_size.cy) / 2 + offset;
    bool enabled = (button.state & TBSTATE_ENABLED) && !(button.state & TBSTATE_INDETERMINATE);
    if (enabled)
        ImageList_Draw(bar.images, button.bitmap, dc, x, y, ILD_TRANSPARENT);
    else if (bar.disabled_images)
        ImageList_Draw(bar.disabled_images, button.bitmap, dc, x, y, ILD_TRANSPARENT);
    else
        cc_image_list_draw_disabled(bar.images, button.bitmap, dc, x, y);
    if (text > 0) {
        RECT box = {face.left + offset, face.bottom - text - 2 + offset, face.right + offset, face.bottom - 2 + offset};
        COLORREF colour = enabled ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT);
        cc_text(dc, bar.font, button.text, box, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX, colour);
    }
}

void draw_button(HDC dc, const toolbar_record& bar, const toolbar_button& button, int index, bool flat)
{
    bool pressed = (button.state & TBSTATE_PRESSED) != 0;
    bool checked = (button.state & TBSTATE_CHECKED) != 0;
    bool enabled = (button.state & TBSTATE_ENABLED) != 0;
    bool hot = index == bar.hot && enabled;
    RECT face = button.rect;
    RECT arrow = button.rect;
    bool split = split_dropdown(bar, button);
    bool whole = (button.style & BTNS_WHOLEDROPDOWN) != 0;
    if (split || whole)
        arrow.left = button.rect.right - dropdown_width;
    if (split)
        face.right = arrow.left;
    if (checked && !pressed)
        draw_checked_face(dc, face);
    draw_frame(dc, face, flat, pressed || checked, hot);
    if (split)
        draw_frame(dc, arrow, flat, false, hot);
    RECT image_area = face;
    if (whole)
        image_area.right = arrow.left;
    draw_image(dc, bar, button, image_area, pressed || checked ? 1 : 0);
    if (split || whole)
        cc_arrow(dc, arrow, cc_direction::down, enabled ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_BTNSHADOW), 3);
}

void paint(HWND toolbar, const toolbar_record& bar)
{
    PAINTSTRUCT paint_info;
    HDC dc = BeginPaint(toolbar, &paint_info);
    RECT client;
    GetClientRect(toolbar, &client);
    cc_fill_face(dc, client);
    if (divider_of(toolbar)) {
        cc_line(dc, client.left, 0, client.right, 0, GetSysColor(COLOR_BTNSHADOW));
        cc_line(dc, client.left, 1, client.right, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    }
    bool flat = (style_of(toolbar) & TBSTYLE_FLAT) != 0;
    for (size_t i = 0; i < bar.buttons.size(); ++i) {
        const toolbar_button& button = bar.buttons[i];
        if (IsRectEmpty(&button.rect))
            continue;
        if (is_separator(button))
            draw_separator(dc, button, flat);
        else
            draw_button(dc, bar, button, static_cast<int>(i), flat);
    }
    EndPaint(toolbar, &paint_info);
}

// ---------------------------------------------------------------------------------------------
// Creation and the rest.

void create_tooltip(HWND toolbar, toolbar_record& bar)
{
    bar.tooltip = CreateWindowEx(0, TOOLTIPS_CLASS, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, toolbar, nullptr,
                                 nullptr, nullptr);
    bar.own_tooltip = bar.tooltip != nullptr;
}

LRESULT on_create(HWND toolbar, toolbar_record& bar, LPARAM lparam)
{
    auto* create = reinterpret_cast<const CREATESTRUCT*>(lparam);
    bar.notify = create ? create->hwndParent : GetParent(toolbar);
    if (style_of(toolbar) & TBSTYLE_TOOLTIPS)
        create_tooltip(toolbar, bar);
    autosize(toolbar, bar);
    return 0;
}

void on_destroy(toolbar_record& bar)
{
    if (bar.own_tooltip && IsWindow(bar.tooltip))
        DestroyWindow(bar.tooltip);
    bar.tooltip = nullptr;
    if (bar.own_images)
        ImageList_Destroy(bar.images);
    bar.images = nullptr;
}

// Notifications of the toolbar's own tooltip, and commands and drawing requests of controls
// placed on the toolbar, go on to the notify window.
LRESULT pass_on(HWND toolbar, toolbar_record& bar, UINT message, WPARAM wparam, LPARAM lparam)
{
    HWND target = bar.notify ? bar.notify : GetParent(toolbar);
    if (!target || !IsWindow(target))
        return 0;
    return SendMessage(target, message, wparam, lparam);
}

LRESULT set_window(HWND& field, LPARAM value)
{
    HWND previous = field;
    field = reinterpret_cast<HWND>(value);
    return reinterpret_cast<LRESULT>(previous);
}

LRESULT set_image_list(HWND toolbar, toolbar_record& bar, HIMAGELIST list)
{
    HIMAGELIST previous = bar.images;
    if (bar.own_images && previous && previous != list) {
        ImageList_Destroy(previous);
        previous = nullptr;
    }
    bar.images = list;
    bar.own_images = false;
    bar.strips.clear();
    int cx = 0, cy = 0;
    if (ImageList_GetIconSize(list, &cx, &cy))
        bar.bitmap_size = SIZE{cx, cy};
    toolbar_relayout(toolbar, bar);
    return reinterpret_cast<LRESULT>(previous);
}

LRESULT button_message(HWND toolbar, toolbar_record& bar, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case TB_ENABLEBUTTON: return change_state(toolbar, bar, wparam, TBSTATE_ENABLED, LOWORD(lparam) != 0);
    case TB_CHECKBUTTON: return change_state(toolbar, bar, wparam, TBSTATE_CHECKED, LOWORD(lparam) != 0);
    case TB_PRESSBUTTON: return change_state(toolbar, bar, wparam, TBSTATE_PRESSED, LOWORD(lparam) != 0);
    case TB_HIDEBUTTON: return change_state(toolbar, bar, wparam, TBSTATE_HIDDEN, LOWORD(lparam) != 0);
    case TB_INDETERMINATE: return change_state(toolbar, bar, wparam, TBSTATE_INDETERMINATE, LOWORD(lparam) != 0);
    case TB_MARKBUTTON: return change_state(toolbar, bar, wparam, TBSTATE_MARKED, LOWORD(lparam) != 0);
    case TB_ISBUTTONENABLED: return has_state(bar, wparam, TBSTATE_ENABLED);
    case TB_ISBUTTONCHECKED: return has_state(bar, wparam, TBSTATE_CHECKED);
    case TB_ISBUTTONPRESSED: return has_state(bar, wparam, TBSTATE_PRESSED);
    case TB_ISBUTTONHIDDEN: return has_state(bar, wparam, TBSTATE_HIDDEN);
    case TB_ISBUTTONINDETERMINATE: return has_state(bar, wparam, TBSTATE_INDETERMINATE);
    case TB_ISBUTTONHIGHLIGHTED: return has_state(bar, wparam, TBSTATE_MARKED);
    case TB_SETSTATE: return set_state(toolbar, bar, wparam, static_cast<BYTE>(LOWORD(lparam)));
    case TB_GETSTATE: {
        toolbar_button* button = button_of_command(bar, wparam);
        return button ? button->state : -1;
    }
    case TB_ADDBUTTONS: return add_buttons(toolbar, bar, -1, wparam, lparam);
    case TB_INSERTBUTTON: {
        int at = static_cast<int>(wparam) < 0 ? static_cast<int>(bar.buttons.size()) : static_cast<int>(wparam);
        return add_buttons(toolbar, bar, at, 1, lparam);
    }
    case TB_DELETEBUTTON: return toolbar_delete(toolbar, bar, static_cast<int>(wparam)) ? TRUE : FALSE;
    case TB_GETBUTTON: return get_button(bar, wparam, lparam);
    case TB_BUTTONCOUNT: return static_cast<LRESULT>(bar.buttons.size());
    case TB_COMMANDTOINDEX: return index_of_command(bar, static_cast<int>(wparam));
    case TB_MOVEBUTTON: return move_button(toolbar, bar, wparam, lparam);
    case TB_SETCMDID:
        if (toolbar_button* button = button_at(bar, wparam)) {
            button->command = static_cast<int>(lparam);
            return TRUE;
        }
        return FALSE;
    case TB_CHANGEBITMAP:
        if (toolbar_button* button = button_of_command(bar, wparam)) {
            button->bitmap = LOWORD(lparam);
            InvalidateRect(toolbar, &button->rect, TRUE);
            return TRUE;
        }
        return FALSE;
    case TB_GETBITMAP: {
        toolbar_button* button = button_of_command(bar, wparam);
        return button ? button->bitmap : -1;
    }
    case TB_SETBUTTONINFO: return set_button_info(toolbar, bar, wparam, lparam);
    case TB_GETBUTTONINFO: return get_button_info(bar, wparam, lparam);
    case TB_GETBUTTONTEXT: return get_button_text(bar, wparam, lparam);
    case TB_GETITEMRECT: return get_item_rect(bar, static_cast<int>(wparam), lparam);
    case TB_GETRECT: return get_item_rect(bar, index_of_command(bar, static_cast<int>(wparam)), lparam);
    case TB_HITTEST: return hit_test(bar, lparam);
    }
    return unhandled;
}

LRESULT size_message(HWND toolbar, toolbar_record& bar, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case TB_BUTTONSTRUCTSIZE:
        bar.struct_size = wparam > 0 ? wparam : sizeof(TBBUTTON);
        return 0;
    case TB_SETBUTTONSIZE:
        bar.button_size = SIZE{LOWORD(lparam), HIWORD(lparam)};
        toolbar_relayout(toolbar, bar);
        return TRUE;
    case TB_GETBUTTONSIZE: {
        SIZE size = base_button_size(bar);
        return MAKELONG(size.cx, size.cy);
    }
    case TB_SETBITMAPSIZE:
        bar.bitmap_size = SIZE{LOWORD(lparam), HIWORD(lparam)};
        toolbar_relayout(toolbar, bar);
        return TRUE;
    case TB_SETBUTTONWIDTH:
        bar.min_width = LOWORD(lparam);
        bar.max_width = HIWORD(lparam);
        toolbar_relayout(toolbar, bar);
        return TRUE;
    case TB_SETPADDING: {
        LRESULT previous = MAKELONG(bar.padding.cx, bar.padding.cy);
        bar.padding = SIZE{LOWORD(lparam), HIWORD(lparam)};
        return previous;
    }
    case TB_GETPADDING: return MAKELONG(bar.padding.cx, bar.padding.cy);
    case TB_SETINDENT:
        bar.indent = static_cast<int>(wparam);
        toolbar_relayout(toolbar, bar);
        return TRUE;
    case TB_AUTOSIZE: autosize(toolbar, bar); return 0;
    case TB_GETMAXSIZE: return get_max_size(bar, lparam);
    case TB_GETROWS: return bar.rows;
    case TB_SETMAXTEXTROWS:
        bar.max_text_rows = static_cast<int>(wparam);
        toolbar_relayout(toolbar, bar);
        return TRUE;
    case TB_GETTEXTROWS: return bar.max_text_rows;
    }
    return unhandled;
}

LRESULT other_message(HWND toolbar, toolbar_record& bar, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case TB_ADDBITMAP: return add_bitmap(bar, wparam, lparam);
    case TB_ADDSTRING: return add_strings(bar, wparam, lparam);
    case TB_SETIMAGELIST: return set_image_list(toolbar, bar, reinterpret_cast<HIMAGELIST>(lparam));
    case TB_GETIMAGELIST: return reinterpret_cast<LRESULT>(bar.images);
    case TB_SETDISABLEDIMAGELIST: {
        HIMAGELIST previous = bar.disabled_images;
        bar.disabled_images = reinterpret_cast<HIMAGELIST>(lparam);
        InvalidateRect(toolbar, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(previous);
    }
    case TB_GETDISABLEDIMAGELIST: return reinterpret_cast<LRESULT>(bar.disabled_images);
    case TB_SETSTYLE:
        SetWindowLong(toolbar, GWL_STYLE, static_cast<LONG>(lparam));
        toolbar_relayout(toolbar, bar);
        return 0;
    case TB_GETSTYLE: return style_of(toolbar);
    case TB_SETEXTENDEDSTYLE: {
        DWORD previous = bar.ex_style;
        bar.ex_style = static_cast<DWORD>(lparam);
        toolbar_relayout(toolbar, bar);
        return previous;
    }
    case TB_GETEXTENDEDSTYLE: return bar.ex_style;
    case TB_SETPARENT: return set_window(bar.notify, static_cast<LPARAM>(wparam));
    case TB_GETTOOLTIPS: return reinterpret_cast<LRESULT>(bar.tooltip);
    case TB_SETTOOLTIPS:
        bar.tooltip = reinterpret_cast<HWND>(wparam);
        bar.own_tooltip = false;
        sync_tools(toolbar, bar);
        return 0;
    case TB_GETHOTITEM: return bar.hot;
    case TB_SETHOTITEM: {
        int previous = bar.hot;
        redraw_button(toolbar, bar, bar.hot);
        bar.hot = static_cast<int>(wparam);
        redraw_button(toolbar, bar, bar.hot);
        return previous;
    }
    case TB_SAVERESTORE:
        return toolbar_save_restore(toolbar, bar, wparam != 0, reinterpret_cast<const TBSAVEPARAMS*>(lparam));
    case TB_CUSTOMIZE: return toolbar_customize(toolbar, bar);
    }
    return unhandled;
}

LRESULT window_message(HWND toolbar, toolbar_record& bar, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_CREATE: return on_create(toolbar, bar, lparam);
    case WM_DESTROY: on_destroy(bar); return 0;
    case WM_SIZE:
        if (!bar.sizing)
            toolbar_relayout(toolbar, bar);
        return 0;
    case WM_SETFONT:
        bar.font = reinterpret_cast<HFONT>(wparam);
        toolbar_relayout(toolbar, bar);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(bar.font);
    case WM_LBUTTONDOWN:
        relay_to_tooltip(toolbar, bar, message, wparam, lparam);
        return on_button_down(toolbar, bar, lparam);
    case WM_LBUTTONDBLCLK:
        if (style_of(toolbar) & CCS_ADJUSTABLE)
            return toolbar_customize(toolbar, bar);
        return on_button_down(toolbar, bar, lparam);
    case WM_LBUTTONUP:
        relay_to_tooltip(toolbar, bar, message, wparam, lparam);
        return on_button_up(toolbar, bar);
    case WM_MOUSEMOVE:
        relay_to_tooltip(toolbar, bar, message, wparam, lparam);
        on_mouse_move(toolbar, bar, lparam);
        return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lparam) != toolbar)
            cancel_press(toolbar, bar);
        return 0;
    case WM_CANCELMODE:
        cancel_press(toolbar, bar);
        break;
    case WM_NOTIFY:
    case WM_COMMAND:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
        return pass_on(toolbar, bar, message, wparam, lparam);
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paint(toolbar, bar); return 0;
    }
    return unhandled;
}

LRESULT CALLBACK toolbar_proc(HWND toolbar, UINT message, WPARAM wparam, LPARAM lparam)
{
    toolbar_record* bar = toolbar_of(toolbar);
    if (!bar) {
        if (message != WM_NCCREATE)
            return DefWindowProc(toolbar, message, wparam, lparam);
        bar = cc_attach<toolbar_record>(toolbar);
    }
    if (message == WM_NCDESTROY) {
        cc_detach<toolbar_record>(toolbar);
        return DefWindowProc(toolbar, message, wparam, lparam);
    }
    LRESULT result = unhandled;
    if (message >= WM_USER && message < WM_USER + 0x100) {
        result = button_message(toolbar, *bar, message, wparam, lparam);
        if (result == unhandled)
            result = size_message(toolbar, *bar, message, wparam, lparam);
        if (result == unhandled)
            result = other_message(toolbar, *bar, message, wparam, lparam);
        return result == unhandled ? 0 : result;
    }
    result = window_message(toolbar, *bar, message, wparam, lparam);
    if (result != unhandled)
        return result;
    return DefWindowProc(toolbar, message, wparam, lparam);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shared with the customizing.

toolbar_record* toolbar_of(HWND toolbar)
{
    return cc_record<toolbar_record>(toolbar);
}

LRESULT toolbar_notify(HWND toolbar, toolbar_record& bar, UINT code, NMHDR* header)
{
    HWND target = bar.notify ? bar.notify : GetParent(toolbar);
    if (!target || !IsWindow(target))
        return 0;
    return cc_notify(toolbar, code, header, target);
}

void toolbar_relayout(HWND toolbar, toolbar_record& bar)
{
    RECT client;
    GetClientRect(toolbar, &client);
    layout(toolbar, bar, client.right);
    sync_tools(toolbar, bar);
    InvalidateRect(toolbar, nullptr, TRUE);
}

TBBUTTON toolbar_button_struct(const toolbar_button& button)
{
    TBBUTTON out = {};
    out.iBitmap = button.bitmap;
    out.idCommand = button.command;
    out.fsState = button.state;
    out.fsStyle = button.style;
    out.dwData = button.data;
    out.iString = button.string;
    return out;
}

toolbar_button toolbar_button_from(const toolbar_record& bar, const TBBUTTON& source)
{
    toolbar_button button;
    button.bitmap = source.iBitmap;
    button.command = source.idCommand;
    button.state = source.fsState;
    button.style = source.fsStyle;
    button.data = source.dwData;
    button.string = source.iString;
    button.text = text_for(bar, source.iString);
    return button;
}

bool toolbar_insert(HWND toolbar, toolbar_record& bar, int index, const TBBUTTON& source)
{
    if (index < 0 || static_cast<size_t>(index) > bar.buttons.size())
        index = static_cast<int>(bar.buttons.size());
    bar.buttons.insert(bar.buttons.begin() + index, toolbar_button_from(bar, source));
    if (bar.pressed >= index)
        ++bar.pressed;
    toolbar_relayout(toolbar, bar);
    return true;
}

bool toolbar_delete(HWND toolbar, toolbar_record& bar, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= bar.buttons.size())
        return false;
    NMTOOLBAR info = {};
    info.iItem = bar.buttons[static_cast<size_t>(index)].command;
    info.tbButton = toolbar_button_struct(bar.buttons[static_cast<size_t>(index)]);
    toolbar_notify(toolbar, bar, TBN_DELETINGBUTTON, &info.hdr);
    if (toolbar_of(toolbar) != &bar || static_cast<size_t>(index) >= bar.buttons.size())
        return false;
    bar.buttons.erase(bar.buttons.begin() + index);
    if (bar.pressed == index)
        cancel_press(toolbar, bar);
    else if (bar.pressed > index)
        --bar.pressed;
    if (bar.hot >= static_cast<int>(bar.buttons.size()))
        bar.hot = -1;
    toolbar_relayout(toolbar, bar);
    return true;
}

ATOM plat_register_toolbar_class()
{
    return cc_register_class(TOOLBARCLASSNAME, toolbar_proc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
}

HWND CreateToolbarEx(HWND parent, DWORD style, UINT id, int bitmaps, HINSTANCE bitmap_instance, UINT_PTR bitmap_id,
                     LPCTBBUTTON buttons, int button_count, int button_width, int button_height, int bitmap_width,
                     int bitmap_height, UINT button_struct_size)
{
    HWND toolbar = CreateWindowEx(0, TOOLBARCLASSNAME, nullptr, style | WS_CHILD, 0, 0, 0, 0, parent,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
    if (!toolbar)
        return nullptr;
    SendMessage(toolbar, TB_BUTTONSTRUCTSIZE, button_struct_size, 0);
    if (bitmap_width > 0 && bitmap_height > 0)
        SendMessage(toolbar, TB_SETBITMAPSIZE, 0, MAKELONG(bitmap_width, bitmap_height));
    if (button_width > 0 && button_height > 0)
        SendMessage(toolbar, TB_SETBUTTONSIZE, 0, MAKELONG(button_width, button_height));
    if (bitmaps > 0) {
        TBADDBITMAP strip = {bitmap_instance, bitmap_id};
        SendMessage(toolbar, TB_ADDBITMAP, static_cast<WPARAM>(bitmaps), reinterpret_cast<LPARAM>(&strip));
    }
    if (buttons && button_count > 0)
        SendMessage(toolbar, TB_ADDBUTTONS, static_cast<WPARAM>(button_count), reinterpret_cast<LPARAM>(buttons));
    SendMessage(toolbar, TB_AUTOSIZE, 0, 0);
    return toolbar;
}
