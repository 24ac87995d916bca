// Message boxes on screen, built as a dialog from a plan so that the dialog manager gives them
// Enter, Esc, Tab, arrows and mnemonics. The layout is made in pixels at WM_INITDIALOG, once the
// text can be measured with the box's own font.
#include "platform/x11_message_box.h"
#include "platform/internal/bridge.h"
#include "platform/internal/dialog_internal.h"
#include "platform/internal/window_internal.h"
#include "platform/message_box.h"
#include "platform/windows.h"
#include "platform/x11_presenter.h"

#include <algorithm>

namespace {

// Classic metrics, in pixels.
constexpr int margin = 11;
constexpr int icon_size = 32;
constexpr int icon_gap = 12;
constexpr int button_width = 75;
constexpr int button_height = 23;
constexpr int button_gap = 6;
constexpr int max_text_width = 420;
constexpr int text_id = 0xFFFF;

const char* button_label(int id)
{
    switch (id) {
    case IDOK: return "OK";
    case IDCANCEL: return "Cancel";
    case IDABORT: return "&Abort";
    case IDRETRY: return "&Retry";
    case IDIGNORE: return "&Ignore";
    case IDYES: return "&Yes";
    case IDNO: return "&No";
    case IDTRYAGAIN: return "&Try Again";
    case IDCONTINUE: return "&Continue";
    case IDHELP: return "Help";
    default: return "?";
    }
}

bool has_button(const plat_screen_box& box, int id)
{
    return std::find(box.buttons.begin(), box.buttons.end(), id) != box.buttons.end();
}

bool has_icon(const plat_screen_box& box)
{
    UINT icon = box.style & MB_ICONMASK;
    return icon == MB_ICONHAND || icon == MB_ICONQUESTION || icon == MB_ICONEXCLAMATION || icon == MB_ICONASTERISK;
}

plat_dialog_plan plan_of(const plat_screen_box& box)
{
    plat_dialog_plan plan;
    plan.name = "#MessageBox";
    plan.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    plan.caption = box.caption;
    plan.font_size = 8;
    plan.font_face = "MS Sans Serif";
    plan.cx = 100;
    plan.cy = 50;
    plat_dialog_item_plan text;
    text.class_name = "Static";
    text.text = box.text;
    text.id = text_id;
    text.style = WS_CHILD | WS_VISIBLE | SS_NOPREFIX | ((box.style & MB_RIGHT) ? SS_RIGHT : SS_LEFT);
    plan.items.push_back(text);
    for (int id : box.buttons) {
        plat_dialog_item_plan button;
        button.class_name = "Button";
        button.text = button_label(id);
        button.id = id;
        button.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP |
                       (id == box.default_button ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) |
                       (id == box.buttons.front() ? WS_GROUP : 0);
        plan.items.push_back(button);
    }
    return plan;
}

// ---------------------------------------------------------------------------------------------
// Layout.

int text_height(HDC dc, const std::string& text, RECT& r)
{
    DrawText(dc, text.c_str(), -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    return r.bottom - r.top;
}

// The text wrapped at the box's widest, and the width that keeps those lines. DT_CALCRECT
// rounds the widest line to whole pixels, possibly down, and the static wraps at its own
// width: so the width grows until the text, wrapped at it, needs no more lines.
SIZE measure_text(HWND dialog, const std::string& text)
{
    HDC dc = GetDC(dialog);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessage(dialog, WM_GETFONT, 0, 0)));
    RECT r{0, 0, max_text_width, 0};
    int height = text_height(dc, text, r);
    int width = r.right - r.left;
    // The rounding loses less than a pixel, so at most two more hold the lines.
    for (int widest = width + 2; width < widest; ++width) {
        RECT at{0, 0, width, 0};
        if (text_height(dc, text, at) <= height)
            break;
    }
    SelectObject(dc, old);
    ReleaseDC(dialog, dc);
    return SIZE{width, height};
}

// Centres the box over its owner, or on the screen without one, kept on the screen.
POINT place_of(HWND owner, int width, int height)
{
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT over = area;
    if (owner && IsWindowVisible(owner) && !IsIconic(owner))
        GetWindowRect(owner, &over);
    POINT at{(over.left + over.right - width) / 2, (over.top + over.bottom - height) / 2};
    at.x = std::max(area.left, std::min(at.x, area.right - width));
    at.y = std::max(area.top, std::min(at.y, area.bottom - height));
    return at;
}

void lay_out(HWND dialog, const plat_screen_box& box)
{
    SIZE text = measure_text(dialog, box.text);
    int icon_room = has_icon(box) ? icon_size + icon_gap : 0;
    int text_height = std::max<int>(text.cy, has_icon(box) ? icon_size : 0);
    int count = static_cast<int>(box.buttons.size());
    int buttons_width = count * button_width + (count - 1) * button_gap;
    int client_width = std::max<int>(icon_room + text.cx, buttons_width) + 2 * margin;
    int client_height = margin + text_height + margin + button_height + margin;
    // The text stands level with the icon's middle when it is shorter than the icon.
    int text_top = margin + (text_height - text.cy) / 2;
    MoveWindow(GetDlgItem(dialog, text_id), margin + icon_room, text_top, text.cx, text.cy, FALSE);
    int x = (client_width - buttons_width) / 2;
    int y = client_height - margin - button_height;
    for (int id : box.buttons) {
        MoveWindow(GetDlgItem(dialog, id), x, y, button_width, button_height, FALSE);
        x += button_width + button_gap;
    }
    RECT frame{0, 0, client_width, client_height};
    AdjustWindowRectEx(&frame, GetWindowLong(dialog, GWL_STYLE), FALSE, GetWindowLong(dialog, GWL_EXSTYLE));
    int width = frame.right - frame.left, height = frame.bottom - frame.top;
    POINT at = place_of(box.owner, width, height);
    MoveWindow(dialog, at.x, at.y, width, height, TRUE);
}

// ---------------------------------------------------------------------------------------------
// The icon: drawn shapes in the classic colours.

void draw_sign(HDC dc, const RECT& r, const char* sign, COLORREF colour)
{
    HFONT font = CreateFont(-22, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Times New Roman");
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    RECT box = r;
    DrawText(dc, sign, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    DeleteObject(font);
}

void draw_disc(HDC dc, const RECT& r, COLORREF fill)
{
    HBRUSH brush = CreateSolidBrush(fill);
    HGDIOBJ old_brush = SelectObject(dc, brush);
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    Ellipse(dc, r.left, r.top, r.right, r.bottom);
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    DeleteObject(brush);
}

void draw_triangle(HDC dc, const RECT& r, COLORREF fill)
{
    POINT corners[3] = {{(r.left + r.right) / 2, r.top + 1}, {r.right - 1, r.bottom - 2}, {r.left, r.bottom - 2}};
    HBRUSH brush = CreateSolidBrush(fill);
    HGDIOBJ old_brush = SelectObject(dc, brush);
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    Polygon(dc, corners, 3);
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    DeleteObject(brush);
}

void draw_icon(HDC dc, UINT icon)
{
    RECT r{margin, margin, margin + icon_size, margin + icon_size};
    switch (icon) {
    case MB_ICONHAND:
        draw_disc(dc, r, RGB(255, 0, 0));
        draw_sign(dc, r, "X", RGB(255, 255, 255));
        break;
    case MB_ICONQUESTION:
        draw_disc(dc, r, RGB(255, 255, 255));
        draw_sign(dc, r, "?", RGB(0, 0, 255));
        break;
    case MB_ICONEXCLAMATION: {
        draw_triangle(dc, r, RGB(255, 255, 0));
        RECT lower = r;
        lower.top += 6;
        draw_sign(dc, lower, "!", RGB(0, 0, 0));
        break;
    }
    case MB_ICONASTERISK:
        draw_disc(dc, r, RGB(255, 255, 255));
        draw_sign(dc, r, "i", RGB(0, 0, 255));
        break;
    default: break;
    }
}

void paint(HWND dialog, const plat_screen_box& box)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    if (has_icon(box))
        draw_icon(dc, box.style & MB_ICONMASK);
    EndPaint(dialog, &ps);
}

// ---------------------------------------------------------------------------------------------
// The box's dialog procedure.

const plat_screen_box* box_of(HWND dialog)
{
    return reinterpret_cast<const plat_screen_box*>(GetWindowLongPtr(dialog, DWLP_USER));
}

BOOL init(HWND dialog, const plat_screen_box* box)
{
    SetWindowLongPtr(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(box));
    // A box that cannot be escaped cannot be closed from its caption either.
    if (!box->escape_button)
        EnableMenuItem(GetSystemMenu(dialog, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    lay_out(dialog, *box);
    SetFocus(GetDlgItem(dialog, box->default_button));
    return FALSE;  // focus set here
}

void command(HWND dialog, const plat_screen_box& box, int id)
{
    if (id == IDHELP && has_button(box, IDHELP)) {
        if (box.help)
            box.help(box.help_context);
        return;
    }
    // The dialog manager makes Esc and the close request IDCANCEL.
    if (id == IDCANCEL && !has_button(box, IDCANCEL)) {
        if (box.escape_button)
            EndDialog(dialog, box.escape_button);
        return;
    }
    if (has_button(box, id))
        EndDialog(dialog, id);
}

INT_PTR CALLBACK box_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    const plat_screen_box* box = box_of(dialog);
    switch (message) {
    case WM_INITDIALOG:
        return init(dialog, reinterpret_cast<const plat_screen_box*>(lparam));
    case WM_PAINT:
        if (!box)
            return FALSE;
        paint(dialog, *box);
        return TRUE;
    case WM_COMMAND:
        if (box && HIWORD(wparam) == BN_CLICKED)
            command(dialog, *box, LOWORD(wparam));
        return TRUE;
    case WM_CLOSE:
        if (box && box->escape_button)
            EndDialog(dialog, box->escape_button);
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

bool plat_x11_boxes_on_screen()
{
    plat_presenter_start();
    return plat_presenter_active() && !plat_test_mode();
}

int plat_x11_message_box(const plat_screen_box& box)
{
    if (box.buttons.empty())
        return 0;
    HWND dialog = plat_create_dialog(GetModuleHandle(nullptr), plan_of(box), box.owner, box_proc,
                                     reinterpret_cast<LPARAM>(&box), true);
    if (!dialog)
        return 0;
    INT_PTR result = plat_run_modal_dialog(dialog, box.owner);
    return result > 0 ? static_cast<int>(result) : 0;
}
