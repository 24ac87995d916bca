#include "app/win_main.h"
#include "app/alloc_failure_report.h"
#include "app/autosave.h"
#include "app/default_printer.h"
#include "app/drawing_resources.h"
#include "app/gdiplus_loader.h"
#include "app/main_frame.h"
#include "core/message_pump.h"
#include "app/model_allocation.h"
#include "settings/product_identity.h"
#include "core/product_variant.h"
#include "app/program_switching.h"
#include "app/single_instance.h"
#include "app/splash.h"
#include "app/toolbar_buttons.h"
#include "app/update_check.h"
#include "commands/data_layer_hooks.h"
#include "connections/connection_exchange.h"
#include "core/alloc_failure.h"
#include "platform/accelerator.h"
#include "platform/commctrl.h"
#include "resources/program_resources.h"
#include "settings/product_setup.h"
#include "settings/settings_file.h"
#include "settings/misc_defaults.h"
#include "settings/startup_loaders.h"
#include "sheets/input_grid_defs.h"
#include "sheets/spreadsheet_buttons.h"
#include "sheets/grid_window.h"
#include "sheets/results_browser.h"
#include "sheets/result_tables.h"
#include "tools/fnd_tool_state.h"
#include "view/model_view_window.h"
#include "view/view_classes.h"
#include "view/view_colours.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

int32_t screen_width = 0;
int32_t screen_height = 0;
double pi_value = 0.0;
double degrees_per_radian = 0.0;
double radians_per_degree = 0.0;
int32_t close_after_startup = 0;

namespace {

constexpr UINT new_command = 100;

// The hand-over of step 3: another start holds the mutex. The mutex was not ours, so it is only
// closed; releasing it would let go of the running start's ownership where both share a process.
int second_start(HANDLE mutex, const char* command_line)
{
    if (!forward_to_running_instance(command_line))
        MessageBox(nullptr, "An instance of Dovar, Tellar, Kazmira or \nGrundo is already starting up.",
                   "File Open Error", MB_OK | MB_ICONERROR);
    CloseHandle(mutex);
    return 0;
}

void release_mutex(HANDLE mutex)
{
    ReleaseMutex(mutex);
    CloseHandle(mutex);
}

void warn_small_screen()
{
    screen_width = GetSystemMetrics(SM_CXSCREEN);
    screen_height = GetSystemMetrics(SM_CYSCREEN);
    if (screen_width >= 800 && screen_height >= 600)
        return;
    char text[300];
    std::snprintf(text, sizeof text,
                  "%s is designed for a MINIMUM screen resolution of 800x600!\nCurrently your resolution is %dx%d so "
                  "certain program\nfeatures may not be usable.",
                  product_title, screen_width, screen_height);
    MessageBox(nullptr, text, "", MB_OK | MB_ICONWARNING);
}

void create_drawing_objects()
{
    InitCommonControls();
    create_pens_brushes();
    create_fonts();
    load_bitmaps();
    GdiFlush();
    GdiSetBatchLimit(1);
}

void set_angle_factors()
{
    pi_value = std::acos(-1.0);
    degrees_per_radian = 180.0 / pi_value;
    radians_per_degree = pi_value / 180.0;
}

// The status area and the status light cell along the bottom, the MDI client between the
// toolbar rows, the View Select bar and the status bar.
void lay_out_frame_children()
{
    RECT client;
    GetClientRect(main_window, &client);
    const int h = toolbar_height;
    if (status_area) {
        MoveWindow(status_area, status_cell_width + h - 1, client.bottom - status_bar_height, screen_width,
                   status_bar_height, TRUE);
        ShowWindow(status_area, SW_SHOW);
    }
    if (status_light_cell) {
        MoveWindow(status_light_cell, h - 1, client.bottom - status_bar_height, status_cell_width, status_bar_height,
                   TRUE);
        ShowWindow(status_light_cell, SW_SHOW);
    }
    RECT area = client;
    if (show_toolbars)
        area.top += 2 * h;
    if (show_view_select)
        area.left += h;
    if (show_status_bar)
        area.bottom -= status_bar_height;
    if (mdi_client_window) {
        MoveWindow(mdi_client_window, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
        ShowWindow(mdi_client_window, SW_SHOW);
    }
}

bool create_frame(HINSTANCE instance)
{
    const RECT place = frame_start_rect(screen_width, screen_height);
    main_window = CreateWindowEx(0, "VexaMainWin", product_title, WS_OVERLAPPEDWINDOW, place.left, place.top,
                                 place.right - place.left, place.bottom - place.top, nullptr, nullptr, instance,
                                 nullptr);
    if (!main_window)
        return false;
    ShowWindow(main_window, SW_MAXIMIZE);
    UpdateWindow(main_window);
    set_main_window_handle(main_window);
    lay_out_frame_children();
    return true;
}

// Defaults, grids and databases, once the frame and the model tables exist.
void load_model_support(HINSTANCE instance)
{
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    load_gdiplus();
    startup_allocate_model();
    set_grid_width_defaults(0);
    load_defaults(0);
    beam_tool_memory.apply_to_selected = apply_options[apply_member_properties];
    read_saved_drawing_grids();
    if (product_variant != 3)
        load_databases();
    build_input_grid_defs();
    if (product_variant == 3) {
        wait_seconds(3);
    } else {
        load_redesign_lists();
        rename_clashing_db_shapes();
    }
    load_rebar_layouts();
    if (product_variant != 3)
        set_default_section_sets();
    SetCursor(LoadCursor(nullptr, IDC_ARROW));

    data_entry_bar = CreateDialog(instance, "SPREADSHEETDLG", main_window, spreadsheet_buttons_proc);
    SetFocus(main_window);
}

// A command-line file is opened by the frame; otherwise the program starts with a new model.
void open_first_model(char* command_line)
{
    if (autosave_recover())
        return;
    const size_t length = command_line ? std::strlen(command_line) : 0;
    if (length > 0 && length <= longest_command_path)
        PostMessage(main_window, open_file_message, 0, (LPARAM)command_line);
    else
        PostMessage(main_window, WM_COMMAND, new_command, 0);
}

WPARAM run_message_loop()
{
    MSG msg = {};
    while (GetMessage(&msg, nullptr, 0, 0) == 1) {
        if (TranslateMDISysAccel(mdi_client_window, &msg))
            continue;
        if (TranslateAccelerator(main_window, frame_accelerators, &msg))
            continue;
        if (modeless_dialog_message(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

} // namespace

HWND frame_window()
{
    return main_window;
}

RECT frame_start_rect(int32_t screen_w, int32_t screen_h)
{
    int width = 800, height = 600;
    if (screen_w > 1024 && screen_h > 768) {
        width = 1024;
        height = 768;
    }
    int x = (screen_w - width) / 2;
    int y = (screen_h - height) / 2;
    if (x < 0) {
        x = 0;
        width = screen_w;
    }
    if (y < 0) {
        y = 0;
        height = screen_h;
    }
    return RECT{x, y, x + width, y + height};
}

int win_main(HINSTANCE instance, HINSTANCE, LPSTR command_line, int)
{
    register_program_resources();
    set_alloc_failure_report(report_alloc_failure);
    install_data_layer_hooks();
    init_product_context(product_index());
    if (!product_setup(1))
        return 0;

    HANDLE mutex = CreateMutex(nullptr, TRUE, instance_mutex_name);
    if (mutex && GetLastError() == ERROR_ALREADY_EXISTS)
        return second_start(mutex, command_line);
    if (forward_to_running_instance(command_line)) {
        release_mutex(mutex);
        return 0;
    }
    if (!splash_register(instance)) {
        DeleteObject(splash_bitmap);
        splash_bitmap = nullptr;
        release_mutex(mutex);
        return 0;
    }

    send_to_footing_program();
    prepare_connection_exchange();
    warn_small_screen();
    std::snprintf(model_path, sizeof model_path, "%s", untitled_name);
    create_drawing_objects();
    set_view_colours(0);
    set_angle_factors();
    load_settings(0);
    if (product_context.network_client && network_update_check()) {
        release_mutex(mutex);
        return 0;
    }
    destroy_splash();
    const std::string new_model = std::string(model_folder) + untitled_name;
    std::snprintf(model_path, sizeof model_path, "%s", new_model.c_str());
    if (play_start_sound)
        PlaySound("STARTWAV", instance, SND_RESOURCE | SND_ASYNC);
    init_toolbar_buttons();
    take_default_printer();
    register_view_classes(0);
    if (!create_frame(instance)) {
        release_mutex(mutex);
        return 0;
    }
    load_model_support(instance);
    open_first_model(command_line);
    if (close_after_startup)
        PostMessage(main_window, WM_CLOSE, 0, 0);

    const WPARAM code = run_message_loop();
    release_mutex(mutex);
    return (int)code;
}
