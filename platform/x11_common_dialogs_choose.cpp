// The font and colour dialogs on screen.
#include "platform/internal/dialog_internal.h"
#include "platform/windows.h"
#include "platform/x11_common_dialogs.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdio>
#include <strings.h>

namespace {

// ---------------------------------------------------------------------------------------------
// Font.

enum : int { id_face = 1301, id_size, id_sizes, id_bold, id_italic };

const int common_sizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

struct font_dialog {
    plat_screen_font_request request;
    std::vector<std::string> faces;
    plat_font_answer* answer;
};

int min_points(const plat_screen_font_request& r)
{
    return r.limit_size ? std::max(1, r.min_points) : 1;
}

int max_points(const plat_screen_font_request& r)
{
    return r.limit_size ? r.max_points : 1638;
}

void font_init(HWND dialog, font_dialog& d)
{
    HWND faces = GetDlgItem(dialog, id_face);
    for (const std::string& face : d.faces)
        SendMessage(faces, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(face.c_str()));
    LRESULT face = SendMessage(faces, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(d.request.face.c_str()));
    SendMessage(faces, LB_SETCURSEL, static_cast<WPARAM>(face), 0);
    HWND sizes = GetDlgItem(dialog, id_sizes);
    for (int size : common_sizes)
        if (size >= min_points(d.request) && size <= max_points(d.request))
            SendMessage(sizes, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(size).c_str()));
    SetDlgItemInt(dialog, id_size, static_cast<UINT>(d.request.points), FALSE);
    LRESULT size = SendMessage(sizes, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(std::to_string(d.request.points).c_str()));
    SendMessage(sizes, LB_SETCURSEL, static_cast<WPARAM>(size), 0);
    CheckDlgButton(dialog, id_bold, d.request.weight >= FW_BOLD ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, id_italic, d.request.italic ? BST_CHECKED : BST_UNCHECKED);
}

void font_ok(HWND dialog, font_dialog& d)
{
    BOOL translated = FALSE;
    int points = static_cast<int>(GetDlgItemInt(dialog, id_size, &translated, FALSE));
    int low = min_points(d.request), high = max_points(d.request);
    if (!translated || points < low || points > high) {
        char text[96];
        std::snprintf(text, sizeof text, "Size must be between %d and %d points.", low, high);
        MessageBox(dialog, text, "Font", MB_OK | MB_ICONWARNING);
        SetFocus(GetDlgItem(dialog, id_size));
        SendDlgItemMessage(dialog, id_size, EM_SETSEL, 0, -1);
        return;
    }
    int face = static_cast<int>(SendDlgItemMessage(dialog, id_face, LB_GETCURSEL, 0, 0));
    plat_font_answer& a = *d.answer;
    a.ok = true;
    a.face = face >= 0 && static_cast<size_t>(face) < d.faces.size() ? d.faces[face] : d.request.face;
    a.point_size = points;
    a.weight = IsDlgButtonChecked(dialog, id_bold) == BST_CHECKED ? FW_BOLD : FW_NORMAL;
    a.italic = IsDlgButtonChecked(dialog, id_italic) == BST_CHECKED;
    EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK font_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    auto* d = reinterpret_cast<font_dialog*>(GetWindowLongPtr(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtr(dialog, DWLP_USER, lparam);
        font_init(dialog, *reinterpret_cast<font_dialog*>(lparam));
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wparam) == id_sizes && HIWORD(wparam) == LBN_SELCHANGE) {
            char text[16] = "";
            int index = static_cast<int>(SendDlgItemMessage(dialog, id_sizes, LB_GETCURSEL, 0, 0));
            if (index >= 0 && SendDlgItemMessage(dialog, id_sizes, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0) < 15) {
                SendDlgItemMessage(dialog, id_sizes, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
                SetDlgItemText(dialog, id_size, text);
            }
        } else if (LOWORD(wparam) == IDOK && d) {
            font_ok(dialog, *d);
        } else if (LOWORD(wparam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
        }
        return TRUE;
    case WM_CLOSE:
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

// ---------------------------------------------------------------------------------------------
// Colour: 48 basic colours in 6 rows of 8, 16 custom colours in 2 rows of 8, the current colour
// and its red, green and blue.

enum : int { id_red = 1401, id_green, id_blue, id_add, id_current };

const COLORREF basic_colours[48] = {
    RGB(255, 128, 128), RGB(255, 255, 128), RGB(128, 255, 128), RGB(0, 255, 128),
    RGB(128, 255, 255), RGB(0, 128, 255),   RGB(255, 128, 192), RGB(255, 128, 255),
    RGB(255, 0, 0),     RGB(255, 255, 0),   RGB(128, 255, 0),   RGB(0, 255, 64),
    RGB(0, 255, 255),   RGB(0, 128, 192),   RGB(128, 128, 192), RGB(255, 0, 255),
    RGB(128, 64, 64),   RGB(255, 128, 64),  RGB(0, 255, 0),     RGB(0, 128, 128),
    RGB(0, 64, 128),    RGB(128, 128, 255), RGB(128, 0, 64),    RGB(255, 0, 128),
    RGB(128, 0, 0),     RGB(255, 128, 0),   RGB(0, 128, 0),     RGB(0, 128, 64),
    RGB(0, 0, 255),     RGB(0, 0, 160),     RGB(128, 0, 128),   RGB(128, 0, 255),
    RGB(64, 0, 0),      RGB(128, 64, 0),    RGB(0, 64, 0),      RGB(0, 64, 64),
    RGB(0, 0, 128),     RGB(0, 0, 64),      RGB(64, 0, 64),     RGB(64, 0, 128),
    RGB(0, 0, 0),       RGB(128, 128, 0),   RGB(128, 128, 64),  RGB(128, 128, 128),
    RGB(64, 128, 128),  RGB(192, 192, 192), RGB(64, 0, 64),     RGB(255, 255, 255),
};

// Cells in dialog units.
constexpr int cell_x = 7, cell_w = 14, cell_h = 11, basic_y = 18, custom_y = 108;

struct colour_dialog {
    COLORREF colour;
    COLORREF* custom;
    int next_custom = 0;
    plat_colour_answer* answer;
};

RECT cell_rect(HWND dialog, int index)
{
    bool custom = index >= 48;
    int i = custom ? index - 48 : index;
    RECT r{cell_x + (i % 8) * (cell_w + 2), (custom ? custom_y : basic_y) + (i / 8) * (cell_h + 2), 0, 0};
    r.right = r.left + cell_w;
    r.bottom = r.top + cell_h;
    MapDialogRect(dialog, &r);
    return r;
}

COLORREF cell_colour(const colour_dialog& d, int index)
{
    return index < 48 ? basic_colours[index] : d.custom[index - 48] & 0xFFFFFF;
}

void fill(HDC dc, const RECT& r, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ old_brush = SelectObject(dc, brush);
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    DeleteObject(brush);
}

void colour_paint(HWND dialog, const colour_dialog& d)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    for (int i = 0; i < 64; ++i)
        fill(dc, cell_rect(dialog, i), cell_colour(d, i));
    RECT current{150, basic_y, 216, basic_y + 30};
    MapDialogRect(dialog, &current);
    fill(dc, current, d.colour);
    EndPaint(dialog, &ps);
}

void show_colour(HWND dialog, colour_dialog& d, COLORREF colour)
{
    d.colour = colour & 0xFFFFFF;
    // The edits' change notices would come back here: set them all first.
    colour_dialog* self = &d;
    SetWindowLongPtr(dialog, DWLP_USER, 0);
    SetDlgItemInt(dialog, id_red, GetRValue(d.colour), FALSE);
    SetDlgItemInt(dialog, id_green, GetGValue(d.colour), FALSE);
    SetDlgItemInt(dialog, id_blue, GetBValue(d.colour), FALSE);
    SetWindowLongPtr(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(self));
    InvalidateRect(dialog, nullptr, FALSE);
}

// The colour the edits hold, each channel kept within 0..255; false when one is not a number.
bool edited_colour(HWND dialog, COLORREF* colour)
{
    BOOL r = FALSE, g = FALSE, b = FALSE;
    UINT red = GetDlgItemInt(dialog, id_red, &r, FALSE);
    UINT green = GetDlgItemInt(dialog, id_green, &g, FALSE);
    UINT blue = GetDlgItemInt(dialog, id_blue, &b, FALSE);
    if (!r || !g || !b || red > 255 || green > 255 || blue > 255)
        return false;
    *colour = RGB(red, green, blue);
    return true;
}

void colour_click(HWND dialog, colour_dialog& d, POINT at)
{
    for (int i = 0; i < 64; ++i) {
        RECT r = cell_rect(dialog, i);
        if (PtInRect(&r, at)) {
            show_colour(dialog, d, cell_colour(d, i));
            return;
        }
    }
}

void colour_command(HWND dialog, colour_dialog& d, int id, int code)
{
    COLORREF colour = 0;
    switch (id) {
    case id_red:
    case id_green:
    case id_blue:
        if (code == EN_CHANGE && edited_colour(dialog, &colour)) {
            d.colour = colour;
            InvalidateRect(dialog, nullptr, FALSE);
        }
        break;
    case id_add:
        if (edited_colour(dialog, &colour)) {
            d.custom[d.next_custom] = colour;
            d.next_custom = (d.next_custom + 1) % 16;
            InvalidateRect(dialog, nullptr, FALSE);
        }
        break;
    case IDOK:
        if (!edited_colour(dialog, &colour)) {
            MessageBox(dialog, "Enter red, green and blue as numbers from 0 to 255.", "Color", MB_OK | MB_ICONWARNING);
            return;
        }
        d.answer->ok = true;
        d.answer->colour = colour;
        EndDialog(dialog, IDOK);
        break;
    case IDCANCEL:
        EndDialog(dialog, IDCANCEL);
        break;
    default:
        break;
    }
}

INT_PTR CALLBACK colour_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    auto* d = reinterpret_cast<colour_dialog*>(GetWindowLongPtr(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        show_colour(dialog, *reinterpret_cast<colour_dialog*>(lparam), reinterpret_cast<colour_dialog*>(lparam)->colour);
        return TRUE;
    case WM_PAINT:
        if (!d)
            return FALSE;
        colour_paint(dialog, *d);
        return TRUE;
    case WM_LBUTTONDOWN:
        if (d)
            colour_click(dialog, *d, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
        return TRUE;
    case WM_COMMAND:
        if (d)
            colour_command(dialog, *d, LOWORD(wparam), HIWORD(wparam));
        return TRUE;
    case WM_CLOSE:
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

std::vector<std::string> plat_installed_font_faces(bool fixed_pitch_only)
{
    std::vector<std::string> faces;
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(map, &families, &count);
    for (int i = 0; i < count; ++i)
        if (!fixed_pitch_only || pango_font_family_is_monospace(families[i]))
            faces.emplace_back(pango_font_family_get_name(families[i]));
    g_free(families);
    std::sort(faces.begin(), faces.end(), [](const std::string& a, const std::string& b) {
        return strcasecmp(a.c_str(), b.c_str()) < 0;
    });
    faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
    return faces;
}

plat_screen_result plat_x11_font_dialog(const plat_screen_font_request& request, plat_font_answer* answer)
{
    font_dialog d{request, plat_installed_font_faces(request.fixed_pitch_only), answer};
    // The program's face stays on offer even when the desktop has it under another name.
    bool listed = std::any_of(d.faces.begin(), d.faces.end(),
                              [&](const std::string& f) { return strcasecmp(f.c_str(), request.face.c_str()) == 0; });
    if (!listed && !request.face.empty())
        d.faces.insert(d.faces.begin(), request.face);
    plat_dialog_plan plan = plat_common_dialog_plan("Font", 230, 140);
    plat_plan_item(plan, "Static", "&Font:", -1, SS_LEFT, 7, 7, 60, 8);
    plat_plan_item(plan, "ListBox", "", id_face, WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                   7, 18, 120, 94);
    plat_plan_item(plan, "Static", "&Size:", -1, SS_LEFT, 134, 7, 40, 8);
    plat_plan_item(plan, "Edit", "", id_size, WS_BORDER | WS_TABSTOP | ES_NUMBER, 134, 18, 36, 12);
    plat_plan_item(plan, "ListBox", "", id_sizes, WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                   134, 32, 36, 80);
    plat_plan_item(plan, "Button", "&Bold", id_bold, WS_TABSTOP | BS_AUTOCHECKBOX, 178, 18, 45, 10);
    plat_plan_item(plan, "Button", "&Italic", id_italic, WS_TABSTOP | BS_AUTOCHECKBOX, 178, 32, 45, 10);
    plat_plan_item(plan, "Button", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 116, 119, 50, 14);
    plat_plan_item(plan, "Button", "Cancel", IDCANCEL, WS_TABSTOP | BS_PUSHBUTTON, 173, 119, 50, 14);
    *answer = plat_font_answer{};
    return plat_run_common_dialog(plan, request.owner, font_proc, reinterpret_cast<LPARAM>(&d));
}

plat_screen_result plat_x11_colour_dialog(HWND owner, COLORREF start, COLORREF* custom, plat_colour_answer* answer)
{
    colour_dialog d{start & 0xFFFFFF, custom, 0, answer};
    plat_dialog_plan plan = plat_common_dialog_plan("Color", 226, 160);
    plat_plan_item(plan, "Static", "&Basic colors:", -1, SS_LEFT, 7, 7, 100, 8);
    plat_plan_item(plan, "Static", "&Custom colors:", -1, SS_LEFT, 7, custom_y - 11, 100, 8);
    plat_plan_item(plan, "Static", "Color", id_current, SS_LEFT, 150, 7, 60, 8);
    const char* labels[3] = {"&Red:", "&Green:", "Bl&ue:"};
    for (int i = 0; i < 3; ++i) {
        plat_plan_item(plan, "Static", labels[i], -1, SS_LEFT, 150, 56 + i * 16, 30, 8);
        plat_plan_item(plan, "Edit", "", id_red + i, WS_BORDER | WS_TABSTOP | ES_NUMBER, 184, 54 + i * 16, 32, 12);
    }
    plat_plan_item(plan, "Button", "&Add to Custom Colors", id_add, WS_TABSTOP | BS_PUSHBUTTON, 7, 139, 127, 14);
    plat_plan_item(plan, "Button", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 150, 121, 66, 14);
    plat_plan_item(plan, "Button", "Cancel", IDCANCEL, WS_TABSTOP | BS_PUSHBUTTON, 150, 139, 66, 14);
    *answer = plat_colour_answer{};
    return plat_run_common_dialog(plan, owner, colour_proc, reinterpret_cast<LPARAM>(&d));
}
