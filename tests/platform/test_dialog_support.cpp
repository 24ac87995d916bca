#include "test_dialog_support.h"

#include <cstdio>

std::vector<std::string>& dialog_events()
{
    static std::vector<std::string> events;
    return events;
}

namespace {

void log_event(const char* kind, int id, long long extra = -1)
{
    char text[64];
    if (extra >= 0)
        std::snprintf(text, sizeof text, "%s %d %lld", kind, id, extra);
    else
        std::snprintf(text, sizeof text, "%s %d", kind, id);
    dialog_events().push_back(text);
}

// An edit-like control: takes characters, selects all when the dialog manager asks.
LRESULT CALLBACK test_field_proc(HWND field, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETFOCUS: log_event("focus", GetDlgCtrlID(field)); return 0;
    case WM_KILLFOCUS: log_event("kill", GetDlgCtrlID(field)); return 0;
    case 0x00B1: log_event("select", GetDlgCtrlID(field)); return 0;
    case WM_LBUTTONDOWN: SetFocus(field); return 0;
    case WM_CHAR: {
        char text[256];
        GetWindowText(field, text, sizeof text);
        std::string value = text;
        if (wparam == '\b') {
            if (!value.empty())
                value.pop_back();
        } else if (wparam >= ' ') {
            value += static_cast<char>(wparam);
        }
        SetWindowText(field, value.c_str());
        return 0;
    }
    }
    return DefWindowProc(field, message, wparam, lparam);
}

// Some suites leave the aborting default handler behind; ours reports to the running test.
void report_platform_failure(const char* text)
{
    ADD_FAILURE() << "platform: " << text;
}

dialog_probe* probe_of(HWND dialog)
{
    return reinterpret_cast<dialog_probe*>(GetWindowLong(dialog, DWLP_USER));
}

INT_PTR on_colour(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    dialog_probe* probe = probe_of(dialog);
    if (!probe)
        return FALSE;
    probe->colour_requests.emplace_back(message, GetDlgCtrlID(reinterpret_cast<HWND>(lparam)));
    if (!probe->colour_brush)
        return FALSE;
    SetTextColor(reinterpret_cast<HDC>(wparam), probe->text_colour);
    SetBkMode(reinterpret_cast<HDC>(wparam), TRANSPARENT);
    return reinterpret_cast<INT_PTR>(probe->colour_brush);
}

INT_PTR on_command(HWND dialog, WPARAM wparam)
{
    int id = LOWORD(wparam);
    log_event("command", id, HIWORD(wparam));
    dialog_probe* probe = probe_of(dialog);
    if (probe && HIWORD(wparam) == BN_CLICKED)
        for (int ending : probe->ending_ids)
            if (ending == id) {
                EndDialog(dialog, id);
                break;
            }
    return TRUE;
}

}  // namespace

INT_PTR CALLBACK probe_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowLong(dialog, DWLP_USER, lparam);
        dialog_events().push_back("init");
        auto* probe = reinterpret_cast<dialog_probe*>(lparam);
        if (probe && probe->on_init)
            probe->on_init(dialog);
        return probe ? probe->init_result : TRUE;
    }
    case WM_COMMAND: return on_command(dialog, wparam);
    case WM_HELP:
        if (dialog_probe* probe = probe_of(dialog)) {
            probe->help.push_back(*reinterpret_cast<const HELPINFO*>(lparam));
            return TRUE;
        }
        return FALSE;
    case WM_DRAWITEM:
        if (dialog_probe* probe = probe_of(dialog)) {
            probe->drawn.push_back(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
            return TRUE;
        }
        return FALSE;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORDLG: return on_colour(dialog, message, wparam, lparam);
    }
    return FALSE;
}

void pump_dialog(HWND dialog)
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!IsWindow(dialog) || !IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
}

POINT centre_of(HWND control)
{
    RECT r{};
    GetClientRect(control, &r);
    return POINT{r.right / 2, r.bottom / 2};
}

void DialogTest::SetUp()
{
    register_test_resources();
    plat_set_failure_handler(report_platform_failure);
    plat_testing_begin();
    dialog_events().clear();
    WNDCLASS field{};
    field.lpfnWndProc = test_field_proc;
    field.lpszClassName = "TestField";
    field.hCursor = LoadCursor(nullptr, IDC_IBEAM);
    RegisterClass(&field);
    WNDCLASS frame{};
    frame.lpfnWndProc = DefWindowProc;
    frame.lpszClassName = "TestOwner";
    frame.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    RegisterClass(&frame);
    owner = CreateWindow("TestOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 700, 500, nullptr,
                         nullptr, nullptr, nullptr);
}

void DialogTest::TearDown()
{
    plat_testing_end();
}
