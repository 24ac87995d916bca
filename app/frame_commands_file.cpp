#include "app/frame_commands.h"

#include "analysis/dynamic_results.h"
#include "app/child_windows.h"
#include "app/default_printer.h"
#include "core/error_state.h"
#include "app/frame_dialogs.h"
#include "app/frame_title.h"
#include "core/message_pump.h"
#include "files/model_file_lock.h"
#include "app/new_model.h"
#include "core/product_variant.h"
#include "app/save_check.h"
#include "app/splash.h"
#include "commands/fnd_model_open.h"
#include "commands/model_file_open.h"
#include "commands/units_dialog.h"
#include "model/frame_tables.h"
#include "sheets/grid_strip_fields.h"
#include "platform/common_dialogs.h"
#include "platform/memory.h"
#include "platform/print.h"
#include "reports/report_print_dialog.h"
#include "settings/recent_files.h"
#include "settings/settings_values.h"
#include "sheets/spreadsheet_open.h"
#include "view/view_windows.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

BYTE graphics_devmode[devmode_copy_size] = {};
BYTE report_devmode[devmode_copy_size] = {};

namespace {

constexpr int32_t new_command = 100;
constexpr int32_t open_command = 101;
constexpr int32_t close_all_command = 102;
constexpr int32_t save_command = 103;
constexpr int32_t save_as_command = 104;
constexpr int32_t print_command = 105;
constexpr int32_t graphics_page_setup_command = 106;
constexpr int32_t report_page_setup_command = 90;
constexpr int32_t dovar_import_command = 129;
constexpr int32_t view_edit_tools_control = 353;
constexpr int32_t open_path_size = 999;

bool model_replacement_accepted(HWND frame)
{
    return check_for_save(frame) && confirm_clear_results(0);
}

void close_results_bar()
{
    if (results_bar) {
        DestroyWindow(results_bar);
        results_bar = nullptr;
    }
}

// Choices of the start dialog that the frame itself carries out.
bool frame_choice(INT_PTR choice)
{
    return choice == 101 || (choice >= 110 && choice <= 114) || choice == 161 || choice == 4256;
}

void run_start_dialog(HWND frame, HWND tools_child)
{
    const INT_PTR choice = run_new_model_dialog(frame);
    if (choice == 0)
        return;
    if (product_variant == 0) {
        if (choice == 701)
            open_spreadsheet(701, -1, -1, -1, -1);
        else if (choice == 101 || (choice >= 110 && choice <= 114))
            SendMessage(frame, WM_COMMAND, (WPARAM)choice, 0);
        return;
    }
    if (frame_choice(choice)) {
        SendMessage(frame, WM_COMMAND, (WPARAM)choice, 0);
        return;
    }
    HWND tools = tools_child ? GetDlgItem(tools_child, view_edit_tools_control) : nullptr;
    if (tools)
        SendMessage(tools, WM_COMMAND, (WPARAM)choice, 0);
}

void new_model(HWND frame)
{
    sketch_number = -1;
    if (!new_model_allowed() || !model_replacement_accepted(frame))
        return;
    clear_dynamic_results(0);
    close_all_windows();
    clear_model();
    start_new_model_units();
    release_model_file_lock();
    if (std::snprintf(model_path, sizeof model_path, "%s%s", model_folder, untitled_name) >= (int)sizeof model_path)
        std::snprintf(model_path, sizeof model_path, "%s", untitled_name);
    set_frame_title();
    model_saved = 1;
    HWND tools_child = nullptr;
    if (product_variant != 0) {
        open_view_edit_tools();
        tools_child = active_child_window();
    }
    destroy_splash();
    if (show_start_dialog)
        run_start_dialog(frame, tools_child);
}

// The open dialog's filters by program; the 2D and 3D programs read the second filter in mode 3.
void open_filters(const char** filter, const char** title, const char** extension)
{
    if (product_variant == 0 || (product_variant == 2 && attached_to_floor)) {
        *filter = "Kazmira Data Files\0*.kzl\0";
        *title = "Open Kazmira Data File";
        *extension = "kzl";
    } else if (product_variant == 3) {
        *filter = "Grundo Data Files\0*.fnd\0";
        *title = "Open Grundo Data File";
        *extension = "fnd";
    } else if (product_variant == 1) {
        *filter = "Dovar Data Files\0*.dvr\0";
        *title = "Open Dovar Data File";
        *extension = "dvr";
    } else {
        *filter = "Tellar Data Files\0*.tlr\0Dovar Data Files\0*.dvr\0Mastel/3D Data Files\0*.mst\0";
        *title = "Open Tellar Data File";
        *extension = "tlr";
    }
}

void open_model(HWND frame)
{
    sketch_number = -1;
    if (!new_model_allowed())
        return;
    record_and_close_result_browsers();
    if (!check_for_save(frame))
        return;
    char path[open_path_size + 1];
    std::snprintf(path, sizeof path, "%s", file_name_part(model_path));
    const char* filter;
    const char* title;
    const char* extension;
    open_filters(&filter, &title, &extension);
    OPENFILENAME dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = main_window;
    dialog.lpstrFilter = filter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path;
    dialog.nMaxFile = open_path_size;
    dialog.lpstrInitialDir = model_folder[0] ? model_folder : nullptr;
    dialog.lpstrTitle = title;
    dialog.lpstrDefExt = extension;
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    if (!GetOpenFileName(&dialog))
        return;
    if (!confirm_clear_results(0))
        return;
    clear_dynamic_results(0);
    close_all_windows();
    const bool frame_program = (product_variant == 1 || product_variant == 2) && !attached_to_floor;
    open_model_by_variant(path, frame_program && dialog.nFilterIndex == 2 ? 3 : 0);
}

void open_recent_file(HWND frame, int32_t n)
{
    if (!new_model_allowed() || !model_replacement_accepted(frame))
        return;
    clear_dynamic_results(0);
    close_results_bar();
    close_all_windows();
    if (n < 1 || n > recent_file_count)
        return;
    char path[recent_file_path_size];
    std::snprintf(path, sizeof path, "%s", recent_file_paths[n - 1]);
    open_model_by_variant(path, 0);
}

// The field being edited in the active child stores its text first.
void commit_pending_field()
{
    error_id = 0;
    HWND child = active_child_window();
    HWND focus = GetFocus();
    if (child && focus && IsChild(child, focus))
        commit_grid_strip_field(focus);
}

bool read_only_file(const char* path)
{
    const DWORD attributes = GetFileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

void save_model(HWND frame)
{
    commit_pending_field();
    if (is_untitled_path(model_path)) {
        save_as_dialog();
        return;
    }
    if (read_only_file(model_path)) {
        MessageBox(frame, "The file you are trying to save to is read-only. Click OK and save it to another file.",
                   "Vexa", MB_OK | MB_ICONWARNING);
        return;
    }
    if (error_id)
        return;
    if (!write_model_by_variant(model_path)) {
        // The model stays marked as changed, so the user is asked again before it is lost. The
        // foundation writer says why itself; the other programs' writers do not.
        if (product_variant != 3 || attached_to_3d) {
            char text[model_path_size + 80];
            std::snprintf(text, sizeof text, "The model could not be written to\n%s\nIt has not been saved.",
                          model_path);
            MessageBox(frame, text, "File Save Error", MB_OK | MB_ICONERROR);
        }
        return;
    }
    model_saved = 1;
}

void print_command_run(HWND frame, WPARAM wparam, LPARAM lparam)
{
    if (HWND child = active_child_window()) {
        SendMessage(child, WM_COMMAND, wparam, lparam);
        return;
    }
    print_report_dialog(frame);
}

void page_setup(HWND frame, bool reports)
{
    int32_t& landscape = reports ? print_options.report_landscape : print_options.graphics_landscape;
    BYTE* kept = reports ? report_devmode : graphics_devmode;
    PAGESETUPDLG setup = {};
    setup.lStructSize = sizeof setup;
    setup.hwndOwner = frame;
    setup.Flags = PSD_RETURNDEFAULT;
    if (!PageSetupDlg(&setup))
        return;
    if (DEVMODE* mode = setup.hDevMode ? (DEVMODE*)GlobalLock(setup.hDevMode) : nullptr) {
        std::memcpy(kept, mode, sizeof(DEVMODE) < (size_t)devmode_copy_size ? sizeof(DEVMODE) : devmode_copy_size);
        mode->dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
        GlobalUnlock(setup.hDevMode);
    }
    setup.Flags = PSD_INTHOUSANDTHSOFINCHES | PSD_MARGINS | PSD_DISABLEPRINTER | PSD_DISABLEPAPER;
    setup.rtMargin = {print_options.margin_left, print_options.margin_top, print_options.margin_right,
                      print_options.margin_bottom};
    if (PageSetupDlg(&setup)) {
        print_options.margin_left = setup.rtMargin.left;
        print_options.margin_top = setup.rtMargin.top;
        print_options.margin_right = setup.rtMargin.right;
        print_options.margin_bottom = setup.rtMargin.bottom;
        if (DEVMODE* mode = setup.hDevMode ? (DEVMODE*)GlobalLock(setup.hDevMode) : nullptr) {
            landscape = mode->dmOrientation == DMORIENT_LANDSCAPE ? 1 : 0;
            GlobalUnlock(setup.hDevMode);
        }
    }
    if (setup.hDevMode)
        GlobalFree(setup.hDevMode);
    if (setup.hDevNames)
        GlobalFree(setup.hDevNames);
}

} // namespace

bool open_model_by_variant(const char* path, int32_t mode)
{
    HCURSOR cursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    int32_t opened = 0;
    if (product_variant == 0 || (product_variant == 2 && attached_to_floor))
        opened = open_floor_file(path, 0);
    else if (product_variant == 3)
        opened = open_fnd_model_file(path, 0);
    else
        opened = open_model_file(path, mode, nullptr, nullptr);
    SetCursor(cursor);
    // A refused file leaves the previous model, its path and saved state, untouched here as well.
    if (!opened)
        return false;
    const char* name = file_name_part(path);
    if (name - path > 1)
        std::snprintf(model_folder, sizeof model_folder, "%.*s", (int)(name - path), path);
    open_warning_log();
    return true;
}

int32_t on_file_command(HWND frame, int32_t id, WPARAM wparam, LPARAM lparam)
{
    switch (id) {
    case new_command:
        new_model(frame);
        return 1;
    case open_command:
        open_model(frame);
        return 1;
    case close_all_command:
        close_all_windows();
        return 1;
    case save_command:
        save_model(frame);
        return 1;
    case save_as_command:
        save_as_dialog();
        return 1;
    case print_command:
        print_command_run(frame, wparam, lparam);
        return 1;
    case graphics_page_setup_command:
    case report_page_setup_command:
        page_setup(frame, id == report_page_setup_command);
        return 1;
    case exit_command:
        SendMessage(frame, WM_CLOSE, 0, 0);
        return 1;
    case dovar_import_command:
        if (product_variant == 2)
            MessageBox(frame,
                       "You no longer \"import\" Dovar files. To read \na Dovar file, go to File->Open and select "
                       "\n\"Dovar files (*.dvr)\" under File Type.",
                       "", MB_OK);
        return 1;
    }
    if (id >= 110 && id <= 114) {
        open_recent_file(frame, id - 109);
        return 1;
    }
    return 0;
}
