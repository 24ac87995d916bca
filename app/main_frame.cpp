#include "app/main_frame.h"
#include "app/single_instance.h"
#include "app/splash.h"
#include "files/fnd_model_open.h"
#include "settings/exit_cleanup.h"

#include <cstdio>
#include <cstring>

HWND main_window = nullptr;
HWND mdi_client_window = nullptr;
HWND status_area = nullptr;
HWND status_light_cell = nullptr;
HACCEL frame_accelerators = nullptr;

int32_t toolbar_height = 0;
int32_t status_bar_height = 0;
int32_t status_cell_width = 100;
int32_t show_toolbars = 1;
int32_t show_status_bar = 1;
int32_t show_view_select = 1;
int32_t program_exiting = 0;

char model_path[model_path_size] = "";
char untitled_name[13] = "";
char model_folder[model_path_size] = "";
char product_title[32] = "";

namespace {

constexpr UINT mdi_client_id = 1;
constexpr UINT first_mdi_child_id = 20000;

void on_create(HWND window)
{
    HINSTANCE instance = GetModuleHandle(nullptr);
    frame_accelerators = LoadAccelerators(instance, "MAIN_GRUNDO_MENU");
    RECT client;
    GetClientRect(window, &client);
    status_area = CreateWindowEx(0, "Status Area", nullptr, WS_CHILD, 0, 0, 0, 0, window, nullptr, instance, nullptr);
    status_light_cell =
        CreateWindowEx(0, "Status Area", nullptr, WS_CHILD, 0, 0, 0, 0, window, nullptr, instance, nullptr);
    CLIENTCREATESTRUCT create = {nullptr, first_mdi_child_id};
    mdi_client_window = CreateWindowEx(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
                                       WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, client.right, client.bottom,
                                       window, (HMENU)(UINT_PTR)mdi_client_id, instance, &create);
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
    if (mdi_client_window)
        MoveWindow(mdi_client_window, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
}

// A file handed over by a second start (lparam 121: through "Click File") or named on the
// command line (lparam: the path's address).
void on_open_file(LPARAM lparam)
{
    char path[model_path_size] = "";
    if (lparam == click_file_lparam) {
        if (take_click_file(path, sizeof path) < 0) {
            MessageBox(nullptr, "Since a Vexa program is already running,\nplease open this file from within the program.",
                       "File Open Error", MB_OK | MB_ICONERROR);
            return;
        }
    } else if (lparam) {
        std::snprintf(path, sizeof path, "%s", (const char*)lparam);
    }
    destroy_splash();
    if (path[0] == '"') {
        std::memmove(path, path + 1, std::strlen(path));
        if (char* quote = std::strchr(path, '"'))
            *quote = 0;
    }
    open_fnd_model_file(path, 0);
}

} // namespace

LRESULT CALLBACK main_frame_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_CREATE:
        on_create(window);
        return 0;
    case WM_SIZE:
        on_size(window);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        destroy_splash();
        return 0;
    case open_file_message:
        on_open_file(lparam);
        return 0;
    case WM_CLOSE:
        program_exiting = 1;
        break;
    case WM_DESTROY:
        exit_cleanup();
        program_exiting = 1;
        if (window == main_window)
            main_window = nullptr;
        mdi_client_window = nullptr;
        status_area = nullptr;
        status_light_cell = nullptr;
        PostQuitMessage(0);
        return 0;
    }
    return DefFrameProc(window, mdi_client_window, message, wparam, lparam);
}

LRESULT CALLBACK status_area_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}
