#include "app/error_dialog.h"

#include <cstdio>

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

INT_PTR on_init_dialog(HWND dialog)
{
    place_dialog(dialog);
    create_controls(dialog);
    show_message(dialog);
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
