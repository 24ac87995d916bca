// Registration of the common controls and the helpers they share.
#include "platform/internal/common_controls_internal.h"
#include "platform/internal/window_internal.h"
#include "platform/control_colours.h"

#include <cstring>

// The window manager calls this with its other system classes on the first class look-up, so
// the common controls exist even before the program's InitCommonControls, as dialog templates
// and property sheets naming them expect.
void plat_register_common_control_classes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    plat_register_status_bar_class();
    plat_register_toolbar_class();
    plat_register_tooltip_class();
    plat_register_progress_class();
    plat_register_trackbar_class();
    plat_register_up_down_class();
    plat_register_tab_control_class();
    plat_register_header_class();
    plat_register_list_view_class();
    plat_register_tree_view_class();
}

void InitCommonControls()
{
    plat_register_common_control_classes();
}

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init)
{
    if (!init || init->dwSize != sizeof(INITCOMMONCONTROLSEX))
        return FALSE;
    plat_register_common_control_classes();
    return TRUE;
}

// No class cursor: registration may run before the resources exist; controls that want a
// cursor of their own answer WM_SETCURSOR.
ATOM cc_register_class(const char* name, WNDPROC proc, UINT class_style, HBRUSH background)
{
    WNDCLASSEX window_class = {};
    window_class.cbSize = sizeof window_class;
    window_class.style = class_style | CS_GLOBALCLASS;
    window_class.lpfnWndProc = proc;
    window_class.cbWndExtra = sizeof(LONG_PTR);
    window_class.hbrBackground = background;
    window_class.lpszClassName = name;
    return plat_register_system_class(&window_class);
}

// ---------------------------------------------------------------------------------------------
// Notifications.

LRESULT cc_notify(HWND from, UINT code, NMHDR* header, HWND target)
{
    if (!target)
        target = GetParent(from);
    header->hwndFrom = from;
    header->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(from));
    header->code = code;
    if (!target)
        return 0;
    return SendMessage(target, WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
}

LRESULT cc_notify_code(HWND from, UINT code, HWND target)
{
    NMHDR header = {};
    return cc_notify(from, code, &header, target);
}

// ---------------------------------------------------------------------------------------------
// Fonts and text.

HFONT cc_font(HFONT chosen)
{
    return chosen ? chosen : plat_default_control_font();
}

int cc_font_height(HFONT font)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, cc_font(font));
    TEXTMETRIC metrics = {};
    GetTextMetrics(dc, &metrics);
    SelectObject(dc, old);
    DeleteDC(dc);
    return metrics.tmHeight;
}

SIZE cc_text_size(HFONT font, const std::string& text)
{
    SIZE size = {0, 0};
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, cc_font(font));
    GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
    if (text.empty()) {
        TEXTMETRIC metrics = {};
        GetTextMetrics(dc, &metrics);
        size.cy = metrics.tmHeight;
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    return size;
}

int cc_copy_text(const std::string& text, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    int count = static_cast<int>(text.size());
    if (count > size - 1)
        count = size - 1;
    memcpy(buffer, text.data(), static_cast<size_t>(count));
    buffer[count] = '\0';
    return count;
}

std::string cc_text_of(LPCSTR text)
{
    if (!text || text == LPSTR_TEXTCALLBACK)
        return std::string();
    return std::string(text);
}

// ---------------------------------------------------------------------------------------------
// Drawing.

void cc_fill(HDC dc, const RECT& rect, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

void cc_fill_face(HDC dc, const RECT& rect)
{
    FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
}

void cc_line(HDC dc, int x0, int y0, int x1, int y1, COLORREF colour)
{
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
    SelectObject(dc, old);
    DeleteObject(pen);
}

// Drawn as rows of shrinking lines so that the shape is the same pixel for pixel everywhere.
void cc_arrow(HDC dc, const RECT& box, cc_direction direction, COLORREF colour, int size)
{
    int cx = (box.left + box.right) / 2;
    int cy = (box.top + box.bottom) / 2;
    for (int i = 0; i < size; ++i) {
        int half = size - 1 - i;
        switch (direction) {
        case cc_direction::down:
            cc_line(dc, cx - half, cy - size / 2 + i, cx + half + 1, cy - size / 2 + i, colour);
            break;
        case cc_direction::up:
            cc_line(dc, cx - half, cy + size / 2 - i, cx + half + 1, cy + size / 2 - i, colour);
            break;
        case cc_direction::right:
            cc_line(dc, cx - size / 2 + i, cy - half, cx - size / 2 + i, cy + half + 1, colour);
            break;
        case cc_direction::left:
            cc_line(dc, cx + size / 2 - i, cy - half, cx + size / 2 - i, cy + half + 1, colour);
            break;
        }
    }
}

void cc_text(HDC dc, HFONT font, const std::string& text, RECT box, UINT format, COLORREF colour)
{
    HGDIOBJ old_font = SelectObject(dc, cc_font(font));
    int old_mode = SetBkMode(dc, TRANSPARENT);
    COLORREF old_colour = SetTextColor(dc, colour);
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &box, format);
    SetTextColor(dc, old_colour);
    SetBkMode(dc, old_mode);
    SelectObject(dc, old_font);
}

HWND cc_top_level(HWND window)
{
    HWND root = GetAncestor(window, GA_ROOT);
    return root ? root : window;
}
