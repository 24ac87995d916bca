#include "app/main_frame.h"

#include "analysis/dynamic_results.h"
#include "app/child_windows.h"
#include "app/drawing_resources.h"
#include "app/frame_commands.h"
#include "app/frame_pending.h"
#include "app/frame_title.h"
#include "app/help_launcher.h"
#include "core/message_pump.h"
#include "core/product_variant.h"
#include "app/single_instance.h"
#include "app/splash.h"
#include "app/win_main.h"
#include "connections/connection_exchange.h"
#include "connections/connection_link.h"
#include "commands/fnd_model_open.h"
#include "commands/model_file_open.h"
#include "model/frame_tables.h"
#include "platform/commctrl.h"
#include "platform/ipc.h"
#include "sheets/results_browser.h"
#include "commands/exit_cleanup.h"
#include "settings/product_setup.h"
#include "sheets/spreadsheet_open.h"
#include "view/view_windows.h"

#include <cctype>
#include <cstdio>
#include <cstring>

HWND main_toolbar = nullptr;
HWND view_toolbar = nullptr;
HWND view_select_bar = nullptr;
HWND status_area = nullptr;
HWND status_bar = nullptr;
HWND status_light_cell = nullptr;

int32_t toolbar_height = 0;
int32_t status_bar_height = 0;
int32_t status_cell_width = 100;
int32_t show_toolbars = 1;
int32_t show_status_bar = 1;
int32_t show_view_select = 1;
int32_t program_exiting = 0;
int32_t timer_ticks = 0;
int32_t elapsed_seconds = 0;

char connection_reply_buffer[472] = {};
char connection_reply_flag[280] = {};
int32_t connection_results_available = 0;
int32_t instabilities_locked = 0;

namespace {

constexpr UINT mdi_client_id = 1;
constexpr UINT first_mdi_child_id = 20000;
constexpr UINT view_toolbar_id = 1;
constexpr UINT view_select_id = 351;
constexpr UINT inner_view_select_id = 846;
constexpr UINT customize_toolbar_command = 139;
constexpr UINT check_update_command = 145;
constexpr UINT connection_director_command = 1003;

WNDPROC mdi_client_proc = nullptr;

const char* frame_menu_name()
{
    if (product_variant == 0)
        return "MAIN_KAZMIRA_MENU";
    if (product_variant == 3)
        return "MAIN_GRUNDO_MENU";
    return "MAIN_TELLAR_MENU";
}

// The popup that lists the MDI children: the floor program's menu bar has fewer popups.
int window_menu_pos()
{
    return product_variant == 0 ? 9 : 11;
}

const char* frame_icon_name()
{
    if (product_variant == 0)
        return "KAZMIRAICON";
    if (product_variant == 3)
        return "GRUNDOICON";
    return "TELLARICON";
}

HWND create_child(const char* class_name, DWORD style, int x, int y, int width, int height, HWND parent, UINT id)
{
    return CreateWindowEx(0, class_name, nullptr, WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                          (HMENU)(UINT_PTR)id, GetModuleHandle(nullptr), nullptr);
}

void set_status_parts(int32_t client_width)
{
    if (!status_bar)
        return;
    int32_t parts[3];
    status_bar_parts(client_width, parts);
    int widths[3] = {parts[0], parts[1], parts[2]};
    SendMessage(status_bar, SB_SETPARTS, 3, (LPARAM)widths);
}

void create_view_toolbar(HWND window)
{
    const int h = toolbar_height;
    view_toolbar = CreateToolbarEx(window,
                                   WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NOPARENTALIGN,
                                   view_toolbar_id, 40, GetModuleHandle(nullptr), 817, nullptr, 0, 0, 0, 16, 16,
                                   sizeof(TBBUTTON));
    if (view_toolbar) {
        MoveWindow(view_toolbar, 0, h - 4, screen_width, h, TRUE);
        SetClassLongPtr(view_toolbar, GCLP_HCURSOR, (LONG_PTR)LoadCursor(GetModuleHandle(nullptr), "HANDCURSOR"));
    }
}

void create_status_windows(HWND window, const RECT& client)
{
    const int h = toolbar_height;
    status_area = create_child("Status Area", 0, status_cell_width + h - 1, client.bottom - h, screen_width, h,
                               window, 0);
    if (status_area) {
        status_bar = CreateStatusWindow(WS_CHILD | WS_VISIBLE, "", status_area, 0);
        if (status_bar) {
            if (program_font)
                SendMessage(status_bar, WM_SETFONT, (WPARAM)program_font, 0);
            RECT bar;
            GetWindowRect(status_bar, &bar);
            status_bar_height = bar.bottom - bar.top;
            set_status_parts(client.right);
            SendMessage(status_bar, SB_SETTEXT, 0, (LPARAM) "Press Ctrl-N to start a New File");
        }
    }
    status_light_cell = create_child("Status Area", 0, h - 1, client.bottom - h, status_cell_width, h, window, 0);
    if (!status_light_cell)
        return;
    create_child("STATIC", SS_BITMAP, 10, 1, 0, 0, status_light_cell, 872);
    if (product_variant == 1 || product_variant == 2) {
        create_child("STATIC", SS_BITMAP, 40, 1, 0, 0, status_light_cell, 873);
        create_child("STATIC", SS_BITMAP, 70, 1, 0, 0, status_light_cell, 874);
    }
}

void create_mdi_client(HWND window)
{
    HMENU menu = GetMenu(window);
    HMENU window_menu = menu ? GetSubMenu(menu, window_menu_pos()) : nullptr;
    CLIENTCREATESTRUCT create = {window_menu, first_mdi_child_id};
    mdi_client_window = CreateWindowEx(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
                                       WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0, window,
                                       (HMENU)(UINT_PTR)mdi_client_id, GetModuleHandle(nullptr), &create);
    if (!mdi_client_window)
        return;
    SetClassLongPtr(mdi_client_window, GCLP_HICON, (LONG_PTR)LoadIcon(GetModuleHandle(nullptr), frame_icon_name()));
    mdi_client_proc = (WNDPROC)SetWindowLongPtr(mdi_client_window, GWLP_WNDPROC, (LONG_PTR)ctrl_alt_subclass_proc);
}

void on_create(HWND window)
{
    HINSTANCE instance = GetModuleHandle(nullptr);
    main_window = window;
    set_frame_title();
    record_control_procs(window);
    frame_accelerators = LoadAccelerators(instance, frame_menu_name());
    create_frame_toolbar(window);
    if (main_toolbar) {
        RECT bar;
        GetWindowRect(main_toolbar, &bar);
        toolbar_height = bar.bottom - bar.top;
    }
    const int h = toolbar_height;
    RECT client;
    GetClientRect(window, &client);
    create_view_toolbar(window);
    view_select_bar = create_child("View Select", 0, 0, 2 * h, h - 1, screen_height, window, view_select_id);
    if (view_select_bar)
        create_child("View Select", 0, 0, 0, h - 1, 340, view_select_bar, inner_view_select_id);
    create_status_windows(window, client);
    create_mdi_client(window);
    if (HMENU menu = GetMenu(window))
        EnableMenuItem(menu, customize_toolbar_command, MF_BYCOMMAND | MF_GRAYED);
    SetTimer(window, frame_timer_id, 50, nullptr);
    timer_ticks = 0;
    elapsed_seconds = 0;
}

void on_size(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    const int h = toolbar_height;
    if (status_area)
        MoveWindow(status_area, status_cell_width + h - 1, client.bottom - status_bar_height,
                   client.right - status_cell_width, status_bar_height, TRUE);
    if (status_light_cell)
        MoveWindow(status_light_cell, h - 1, client.bottom - status_bar_height, status_cell_width, status_bar_height,
                   TRUE);
    RECT area = client;
    if (show_toolbars)
        area.top += 2 * h;
    if (show_view_select)
        area.left += h;
    if (show_status_bar)
        area.bottom -= status_bar_height;
    if (mdi_client_window) {
        MoveWindow(mdi_client_window, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
        InvalidateRect(window, nullptr, TRUE);
        UpdateWindow(mdi_client_window);
    }
    if (show_toolbars) {
        if (main_toolbar)
            SendMessage(main_toolbar, TB_AUTOSIZE, 0, 0);
        if (view_toolbar) {
            SendMessage(view_toolbar, TB_AUTOSIZE, 0, 0);
            MoveWindow(view_toolbar, 0, h - 4, screen_width, h, TRUE);
        }
    }
    if (show_status_bar && status_bar) {
        SendMessage(status_bar, WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
        set_status_parts(client.right);
    }
    if (mdi_client_window)
        UpdateWindow(mdi_client_window);
}

void on_timer()
{
    if (connection_wait_active)
        step_connection_progress(nullptr);
    timer_ticks += 1;
    elapsed_seconds = timer_ticks / 20;
    autosave_tick();
}

// The blocks of the connection-design program; each is copied before the sender's memory goes.
void on_copy_data(const COPYDATASTRUCT* block)
{
    if (!block || !block->lpData)
        return;
    const size_t reply_size = sizeof connection_reply_buffer;
    switch (block->dwData) {
    case 3:
        if (block->cbData != reply_size)
            return;
        std::memcpy(connection_reply_buffer, block->lpData, reply_size);
        set_connection_reply_code(3);
        connection_reply_status();
        if (connection_results_available) {
            SetForegroundWindow(main_window);
            InvalidateRect(main_window, nullptr, TRUE);
            UpdateWindow(main_window);
            if (product_variant == 0)
                open_results_browser(592, -1, -1, -1, -1);
            else if (product_variant == 2)
                open_results_browser(594, -1, -1, -1, -1);
            close_connection_progress();
        }
        return;
    case 4:
        if (block->cbData != reply_size || !connection_reply_code)
            return;
        std::memcpy(connection_reply_buffer, block->lpData, reply_size);
        set_connection_reply_code(4);
        connection_reply_status();
        return;
    case 5:
        if (block->cbData != reply_size)
            return;
        std::memcpy(connection_reply_buffer, block->lpData, reply_size);
        connection_reply_buffer[reply_size - 1] = 0;   // the progress text must end inside the block
        step_connection_progress(connection_reply_buffer + 272);
        return;
    case 6:
        if (block->cbData != sizeof connection_reply_flag)
            return;
        std::memcpy(connection_reply_flag, block->lpData, sizeof connection_reply_flag);
        return;
    }
}

void on_init_menu_popup(HMENU popup)
{
    const bool no_connection = product_variant == 1 || product_variant == 3 || !connection_program_installed();
    EnableMenuItem(popup, connection_director_command, MF_BYCOMMAND | (no_connection ? MF_GRAYED : MF_ENABLED));
    const bool attached = attached_to_floor || attached_to_3d;
    EnableMenuItem(popup, check_update_command, MF_BYCOMMAND | (attached ? MF_GRAYED : MF_ENABLED));
}

void on_menu_select(WPARAM wparam)
{
    if (!status_bar)
        return;
    char text[201] = "";
    if (LoadString(GetModuleHandle(nullptr), LOWORD(wparam), text, sizeof text) <= 0)
        text[0] = 0;
    SendMessage(status_bar, SB_SETTEXT, 0, (LPARAM)text);
}

void close_splash_on_click()
{
    if (!splash_window)
        return;
    destroy_splash();
    if (mdi_client_window)
        UpdateWindow(mdi_client_window);
    splash_window = nullptr;
}

// Takes the path the second start to write "Click File"; without it the user is told how to go on.
bool read_click_file(char* path, size_t size)
{
    // take_click_file makes the tries; a key that cannot be opened leaves the path empty and the
    // request goes on to end with the extension message.
    if (take_click_file(path, size) >= 0)
        return true;
    MessageBox(nullptr, "Since a Vexa program is already running,\nplease open this file from within the program.",
               "File Open Error", MB_OK | MB_ICONERROR);
    return false;
}

bool results_exist()
{
    switch (product_variant) {
    case 3:
        return fnd_results_available != 0;
    default:
        return false;
    }
}

void show_incompatible(const char* text)
{
    MessageBox(main_window, text, "Incompatible File Error", MB_OK | MB_ICONERROR);
}

// The file's extension must suit the running program.
bool extension_accepted(const char* path)
{
    const size_t length = std::strlen(path);
    if (length < 3) {
        MessageBox(main_window, "File Name Extension is Incorrect", "File Read Error", MB_OK | MB_ICONERROR);
        return false;
    }
    char ext[4];
    for (int i = 0; i < 3; ++i)
        ext[i] = (char)std::toupper((unsigned char)path[length - 3 + i]);
    ext[3] = 0;
    const auto is = [&](const char* e) { return std::strcmp(ext, e) == 0; };
    if (!is("TLR") && !is("KZL") && !is("FND") && !is("DVR") && !is("EXC") && !is("MST")) {
        show_incompatible("FILE TYPE is not correct.\nPlease open file in correct Vexa Program.");
        return false;
    }
    if (product_variant == 0 || attached_to_floor) {
        if (is("KZL") || is("EXC"))
            return true;
        show_incompatible("FILE TYPE and PROGRAM do not match.\nPlease open Kazmira to open this file.");
        return false;
    }
    if (product_variant == 3) {
        if (is("FND"))
            return true;
        show_incompatible("FILE TYPE and PROGRAM do not match.\nPlease open Grundo to open this file.");
        return false;
    }
    if (product_variant == 1) {
        if (is("DVR"))
            return true;
        show_incompatible("FILE TYPE and PROGRAM do not match.\nPlease open Dovar to open this file.");
        return false;
    }
    if (is("TLR") || is("EXC") || is("MST"))
        return true;
    show_incompatible("FILE TYPE and PROGRAM do not match.\nPlease open Tellar to open this file.");
    return false;
}

void strip_quotes_and_marker(char* path)
{
    if (path[0] == '"') {
        std::memmove(path, path + 1, std::strlen(path));
        if (char* quote = std::strchr(path, '"'))
            *quote = 0;
    }
    char upper[model_path_size];
    std::snprintf(upper, sizeof upper, "%s", path);
    for (char* c = upper; *c; ++c)
        *c = (char)std::toupper((unsigned char)*c);
    const char* exc = std::strstr(upper, ".EXC");
    if (exc && std::strstr(upper, "#@-98765@#"))
        path[exc - upper + 4] = 0;
}

void remember_model_folder(const char* path)
{
    const char* slash = std::strrchr(path, '\\');
    if (!slash || slash == path)
        return;
    std::snprintf(model_folder, sizeof model_folder, "%.*s", (int)(slash - path + 1), path);
}

void read_handed_file(const char* path)
{
    HCURSOR cursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    if (product_variant == 0 || attached_to_floor) {
        open_floor_file(path, 0);
    } else if (product_variant == 3) {
        open_fnd_model_file(path, 0);
    } else {
        int32_t status = 0;
        open_model_file(path, 0, &status, nullptr);
    }
    SetCursor(cursor);
}

// A file handed over by a second start (lparam 121: through "Click File") or named on the
// command line (lparam: the path's address).
void on_open_file(HWND window, LPARAM lparam)
{
    if (connection_wait_active)
        return;
    char path[model_path_size] = "";
    if (lparam == click_file_lparam) {
        if (!read_click_file(path, sizeof path))
            return;
    } else if (lparam) {
        std::snprintf(path, sizeof path, "%s", (const char*)lparam);
    }
    if (results_exist() && !confirm_clear_results(0))
        return;
    clear_dynamic_results(0);
    if (!check_for_save(window))
        return;
    close_all_child_windows();
    rebuild_results_toolbar(840);
    UpdateWindow(window);
    destroy_splash();
    if (mdi_client_window)
        UpdateWindow(mdi_client_window);
    splash_window = nullptr;

    strip_quotes_and_marker(path);
    if ((product_variant == 2 && attached_to_floor) || (product_variant == 3 && attached_to_3d)) {
        MessageBox(main_window,
                   "Sorry, you can't start a new model from here.\nFirst detach ( go to \"Tools -> Detach\") and "
                   "then you can start a new model here.",
                   "", MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (!extension_accepted(path))
        return;
    read_handed_file(path);
    remember_model_folder(path);
    model_saved = 1;
    open_warning_log();
}

void on_close(HWND window)
{
    if (!check_for_save(window))
        return;
    program_exiting = 1;
    KillTimer(window, frame_timer_id);
    DefFrameProc(window, mdi_client_window, WM_CLOSE, 0, 0);
}

void on_destroy(HWND window)
{
    exit_cleanup();
    program_exiting = 1;
    if (window == main_window)
        main_window = nullptr;
    mdi_client_window = nullptr;
    main_toolbar = view_toolbar = view_select_bar = nullptr;
    status_area = status_bar = status_light_cell = nullptr;
    mdi_client_proc = nullptr;
    PostQuitMessage(0);
}

// Every menu item, toolbar button and accelerator of the frame.
LRESULT on_command(HWND window, WPARAM wparam, LPARAM lparam)
{
    return frame_command(window, wparam, lparam);
}

} // namespace

void status_bar_parts(int32_t client_width, int32_t parts[3])
{
    int32_t w = client_width - status_cell_width;
    if (screen_width > 0 && w > screen_width)
        w = screen_width;
    parts[0] = w / 20 + w / 2;
    parts[1] = w / 20 + w / 2 + w / 5;
    parts[2] = -1;
}

LRESULT CALLBACK main_frame_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_CREATE:
        on_create(window);
        return 0;
    case WM_SIZE:
        on_size(window);
        return 0;
    case WM_TIMER:
        if (wparam == frame_timer_id)
            on_timer();
        return 0;
    case WM_COPYDATA:
        on_copy_data((const COPYDATASTRUCT*)lparam);
        return 0;
    case WM_HELP:
        if (instabilities_locked)
            show_help_topic(mdi_client_window, help_file_path, 15, 260);
        return 0;
    case WM_NOTIFY:
        return toolbar_notify(window, wparam, lparam);
    case WM_INITMENUPOPUP:
        on_init_menu_popup((HMENU)wparam);
        return 0;
    case WM_MENUSELECT:
        on_menu_select(wparam);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        close_splash_on_click();
        return 0;
    case WM_COMMAND:
        return on_command(window, wparam, lparam);
    case open_file_message:
        on_open_file(window, lparam);
        return 0;
    case open_sheet_message:
        if (wparam)
            DestroyWindow((HWND)wparam);
        open_spreadsheet((int32_t)lparam, -1, -1, -1, -1);
        return 0;
    case open_result_message:
        if (wparam)
            DestroyWindow((HWND)wparam);
        open_results_browser((int32_t)lparam, -1, -1, -1, -1);
        return 0;
    case WM_CLOSE:
        on_close(window);
        return 0;
    case WM_DESTROY:
        on_destroy(window);
        return 0;
    }
    return DefFrameProc(window, mdi_client_window, message, wparam, lparam);
}

LRESULT CALLBACK ctrl_alt_subclass_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_KEYDOWN && (GetKeyState(VK_CONTROL) & 0x8000) && (GetKeyState(VK_MENU) & 0x8000)) {
        open_spreadsheet_by_key((int32_t)wparam);
        return 0;
    }
    if (!mdi_client_proc)
        return DefWindowProc(window, message, wparam, lparam);
    return CallWindowProc(mdi_client_proc, window, message, wparam, lparam);
}

LRESULT CALLBACK status_area_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}
