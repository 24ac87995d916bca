#include "app/error_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/drawing_resources.h"
#include "core/error_catalogue.h"
#include "core/error_state.h"
#include "app/help_launcher.h"
#include "app/main_frame.h"
#include "settings/product_setup.h"

namespace {

constexpr COLORREF error_red = RGB(255, 0, 0);
constexpr COLORREF error_text_white = RGB(255, 255, 255);
constexpr COLORREF button_grey = RGB(192, 192, 192);

// The dialog is laid out here at fixed pixels, not in dialog units; it sits centred across the
// screen with its top at 250.
void place_dialog(HWND dialog)
{
    MoveWindow(dialog, 5, 5, 550, 200, FALSE);
    RECT frame = {};
    GetWindowRect(dialog, &frame);
    const int width = frame.right - frame.left + 1;
    const int height = frame.bottom - frame.top + 1;
    const int x = GetSystemMetrics(SM_CXSCREEN) / 2 - width / 2;
    MoveWindow(dialog, x, 250, width, height, TRUE);
}

void add_control(HWND dialog, const char* class_name, const char* text, DWORD style, int id, int x,
                 int y, int width, int height, HFONT font)
{
    HWND control = CreateWindowEx(0, class_name, text, WS_CHILD | WS_VISIBLE | style, x, y, width,
                                  height, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                  GetModuleHandle(nullptr), nullptr);
    if (control && font)
        SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void create_controls(HWND dialog)
{
    add_control(dialog, "STATIC", " ", SS_CENTER, error_entry_line_id, 45, 15, 460, 20, bold_program_font);
    add_control(dialog, "STATIC", " ", SS_CENTER, error_first_line_id, 25, 50, 500, 19, bold_program_font);
    add_control(dialog, "STATIC", " ", SS_CENTER, error_second_line_id, 25, 70, 500, 19, bold_program_font);
    add_control(dialog, "STATIC", " ", SS_CENTER, error_code_line_id, 175, 105, 200, 20, bold_program_font);
    add_control(dialog, "BUTTON", "&Ok", BS_PUSHBUTTON | WS_TABSTOP, IDOK, 195, 140, 60, 20, program_font);
    add_control(dialog, "BUTTON", "&Help", BS_PUSHBUTTON | WS_TABSTOP, error_help_button_id, 295, 140, 60,
                20, program_font);
}

// Fills the text lines from the pending error and empties the entry text, so that it is shown
// only once.
void show_message(HWND dialog)
{
    if (error_entry_text[0]) {
        char line[error_entry_text_size + 40];
        std::snprintf(line, sizeof line, "The entry in question is: %s", error_entry_text);
        SetDlgItemText(dialog, error_entry_line_id, line);
    }
    error_entry_text[0] = '\0';

    char line[error_line_size];
    if (format_error_line(error_id, error_args.first, error_args.second, line, sizeof line))
        SetDlgItemText(dialog, error_first_line_id, line);
    if (format_error_line(error_id + 1, error_args.second, nullptr, line, sizeof line))
        SetDlgItemText(dialog, error_second_line_id, line);

    const int32_t code = error_code_of(error_id);
    char code_line[40];
    if (is_warning_code(code)) {
        std::snprintf(code_line, sizeof code_line, "Warning code = %d ", code);
        SetWindowText(dialog, "Warning");
    } else {
        std::snprintf(code_line, sizeof code_line, "Error code = %d ", code);
    }
    SetDlgItemText(dialog, error_code_line_id, code_line);
}

// Pixel width of a control's text in its font.
int text_width(HWND control)
{
    char text[error_line_size + 64] = {};
    GetWindowText(control, text, sizeof text);
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessage(control, WM_GETFONT, 0, 0)));
    SIZE size = {};
    GetTextExtentPoint32(dc, text, static_cast<int>(std::strlen(text)), &size);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return size.cx;
}

// A message line longer than the box (a long file path) widens the box, up to the screen, so
// that the whole text shows; the lines stay centred and the rest keeps its place in the middle.
void fit_width_to_text(HWND dialog)
{
    constexpr int text_box_width = 500, dialog_width = 550;
    int widest = 0;
    for (int id : {error_entry_line_id, error_first_line_id, error_second_line_id})
        widest = std::max(widest, text_width(GetDlgItem(dialog, id)) + 8);
    if (widest <= text_box_width)
        return;
    const int screen = GetSystemMetrics(SM_CXSCREEN);
    const int width = std::min(widest + 50, screen - 20);
    const int grow = width - dialog_width;
    RECT frame = {};
    GetWindowRect(dialog, &frame);
    MoveWindow(dialog, screen / 2 - width / 2, frame.top, width, frame.bottom - frame.top, TRUE);
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r = {};
        GetWindowRect(child, &r);
        POINT at = {r.left, r.top};
        ScreenToClient(dialog, &at);
        const int id = GetDlgCtrlID(child);
        const bool line = id == error_entry_line_id || id == error_first_line_id || id == error_second_line_id;
        const int w = r.right - r.left;
        MoveWindow(child, line ? at.x : at.x + grow / 2, at.y, line ? w + grow : w, r.bottom - r.top, FALSE);
    }
}

INT_PTR on_init_dialog(HWND dialog)
{
    place_dialog(dialog);
    create_controls(dialog);
    show_message(dialog);
    fit_width_to_text(dialog);
    if (error_sound_enabled)
        PlaySound("ERRORWAV", GetModuleHandle(nullptr), SND_RESOURCE | SND_ASYNC);
    SetFocus(GetDlgItem(dialog, IDOK));
    // The focus is set here, so the dialog manager must not move it.
    return FALSE;
}

INT_PTR on_command(HWND dialog, int id)
{
    switch (id) {
    case IDOK:
    case IDCANCEL:
        EndDialog(dialog, 0);
        return TRUE;
    case error_help_button_id:
        show_help_topic(mdi_client_window, help_file_path, help_context_command, error_id);
        return TRUE;
    }
    return FALSE;
}

// Buttons are black on the shared light grey; the box and its texts white on the shared red.
INT_PTR on_control_colour(UINT message, HDC dc)
{
    if (message == WM_CTLCOLORBTN) {
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, button_grey);
        return reinterpret_cast<INT_PTR>(palette_brushes[colour_light_grey]);
    }
    SetTextColor(dc, error_text_white);
    SetBkColor(dc, error_red);
    return reinterpret_cast<INT_PTR>(palette_brushes[colour_red]);
}

} // namespace

INT_PTR CALLBACK error_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return on_init_dialog(dialog);
    case WM_COMMAND:
        return on_command(dialog, LOWORD(wparam));
    case WM_DESTROY:
        EndDialog(dialog, 0);
        return TRUE;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return on_control_colour(message, reinterpret_cast<HDC>(wparam));
    }
    return FALSE;
}

int show_error_dialog()
{
    if (error_id == 0)
        return 0;
    const INT_PTR result = DialogBox(GetModuleHandle(nullptr), "ERRORDLG", mdi_client_window, error_dialog_proc);
    error_id = 0;
    return static_cast<int>(result);
}
