#include "app/frame_commands.h"

#include "app/child_windows.h"
#include "app/frame_commands_solution.h"
#include "core/message_pump.h"
#include "core/product_variant.h"
#include "floor/column_stack_build.h"
#include "model/undo_ring.h"
#include "model/undo_snapshots.h"
#include "platform/common_dialogs.h"
#include "commands/global_params_sheet.h"
#include "commands/preferences_sheet.h"
#include "commands/reset_defaults.h"
#include "commands/shape_dialogs/shape_selection_dialog.h"
#include "commands/units_dialog.h"
#include "view/view_windows.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

last_used_path dxf_file = {"Untitled.dxf", ""};
last_used_path staad_file = {"Untitled.std", ""};
last_used_path prosteel_file = {"", ""};
last_used_path exchange_file = {"", ""};

namespace {

constexpr int32_t undo_command = 5006;
constexpr int32_t redo_command = 5005;
constexpr int32_t preferences_command = 138;   // Tools, "&Preferences..."
constexpr int32_t reset_defaults_command = 134;  // "R&eset All Program Defaults..."
constexpr int32_t global_parameters_command = 160;
constexpr int32_t shape_database_command_id = 185;   // frame and floor programs, "S&hape Database..."

struct id_range {
    int32_t first;
    int32_t last;
};

// Ids whose meaning belongs to the active child's own window procedure.
constexpr id_range forwarded_ids[] = {
    {221, 221},       {844, 844},       {847, 847},       {3597, 3624},     {3626, 3629},     {4301, 4307},
    {4310, 4315},     {4321, 4325},     {4362, 4362},     {4372, 4372},     {4390, 4397},     {5000, 5002},
    {5004, 5006},     {5008, 5010},     {5012, 5012},     {5014, 5015},     {5018, 5018},     {5020, 5022},
    {5024, 5026},     {5028, 5029},     {5031, 5033},     {5050, 5051},     {5054, 5055},     {5062, 5062},
    {5501, 5502},     {5601, 5626},     {5628, 5632},     {5638, 5639},     {5641, 5642},     {5644, 5648},
    {5700, 5710},     {5712, 5712},     {5721, 5730},     {5733, 5743},     {10500, 10500},   {16612, 16613},
    {18007, 18010},   {18015, 18015},   {30021, 30021},   {30111, 30113},   {30117, 30117},   {30250, 30251},
    {30300, 30300},   {38001, 38037},   {50000, 50129},   {50132, 50148},   {50150, 50153},   {50155, 50168},
    {50170, 50172},   {50174, 50179},   {50182, 50191},   {50194, 50216},   {59192, 59193},
};

void init_family(last_used_path& family, const char* path)
{
    std::snprintf(family.path, sizeof family.path, "%s", path);
    family.folder[0] = 0;
}

void forward_command(int32_t id, WPARAM wparam, LPARAM lparam)
{
    if ((id == undo_command || id == redo_command) && product_variant == 0)
        build_column_stacks();
    HWND child = active_child_window();
    if (!child && id == undo_command) {
        undo_from_current_state();
        return;
    }
    if (!child && id == redo_command) {
        if (redo_count != 0)
            undo_last_edit(1);
        return;
    }
    if (child)
        SendMessage(child, WM_COMMAND, wparam, lparam);
}

// Folder of a path with its last separator, or empty when there is none past the first character.
void folder_of(const char* path, char* folder, size_t size)
{
    const char* slash = std::strrchr(path, '\\');
    const char* forward = std::strrchr(path, '/');
    if (forward && (!slash || forward > slash))
        slash = forward;
    if (!slash || slash == path) {
        folder[0] = 0;
        return;
    }
    std::snprintf(folder, size, "%.*s", (int)(slash - path + 1), path);
}

} // namespace

bool ask_file_path(bool save, last_used_path& family, const char* title, const char* description,
              const char* pattern, const char* extension, char* path, size_t size)
{
    char filter[200];
    const int length = std::snprintf(filter, sizeof filter - 1, "%s%c%s%c", description, 0, pattern, 0);
    filter[length] = 0;
    std::snprintf(path, size, "%s", file_name_part(family.path));
    OPENFILENAME dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = main_window;
    dialog.lpstrFilter = filter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path;
    dialog.nMaxFile = (DWORD)size;
    dialog.lpstrInitialDir = family.folder[0] ? family.folder : nullptr;
    dialog.lpstrTitle = title;
    dialog.lpstrDefExt = extension;
    if (save) {
        dialog.Flags = OFN_OVERWRITEPROMPT | OFN_CREATEPROMPT | OFN_HIDEREADONLY;
        return GetSaveFileName(&dialog) != 0;
    }
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    return GetOpenFileName(&dialog) != 0;
}

namespace {

bool has_extension(const char* path, const char* extension)
{
    const char* name = file_name_part(path);
    const char* dot = std::strrchr(name, '.');
    return dot && strcasecmp(dot + 1, extension) == 0;
}

} // namespace

void reset_last_used_paths()
{
    init_family(dxf_file, "Untitled.dxf");
    init_family(staad_file, "Untitled.std");
    init_family(prosteel_file, "");
    init_family(exchange_file, "");
}

void remember_last_used(last_used_path& family, const char* path)
{
    std::snprintf(family.path, sizeof family.path, "%s", path);
    folder_of(path, family.folder, sizeof family.folder);
}

bool forwarded_command(int32_t id)
{
    for (const id_range& range : forwarded_ids) {
        if (id >= range.first && id <= range.last)
            return true;
    }
    return false;
}

HWND active_child_window()
{
    if (!mdi_client_window)
        return nullptr;
    return (HWND)SendMessage(mdi_client_window, WM_MDIGETACTIVE, 0, 0);
}

bool new_model_allowed()
{
    if ((product_variant == 2 && attached_to_floor) || (product_variant == 3 && attached_to_3d)) {
        MessageBox(main_window,
                   "Sorry, you can't start a new model from here.\nFirst detach ( go to \"Tools -> Detach\") and "
                   "then you can start a new model here.",
                   "", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    return true;
}

void close_all_windows()
{
    close_all_child_windows();
    rebuild_results_toolbar(840);
    if (main_window)
        UpdateWindow(main_window);
}

void record_and_close_result_browsers()
{
    browser_reopen_list& list = browser_reopen_lists[product_variant == 0 ? 0 : product_variant == 3 ? 2 : 1];
    list.count = 0;
    list.recording = 1;
    if (mdi_client_window)
        EnumChildWindows(mdi_client_window, reset_child_windows_cb, 1);
    if (results_bar) {
        DestroyWindow(results_bar);
        results_bar = nullptr;
    }
}

bool ask_export_path(last_used_path& family, const char* title, const char* description, const char* pattern,
                     const char* extension, char* path, size_t size)
{
    char question[120];
    std::snprintf(question, sizeof question,
                  "WARNING: You've used an extension other than .%s!\nAre you sure you want to do this?",
                  std::strcmp(extension, "mdb") == 0 ? "MDB" : "DXF");
    for (;;) {
        if (!ask_file_path(true, family, title, description, pattern, extension, path, size))
            return false;
        if (has_extension(path, extension))
            return true;
        if (MessageBox(main_window, question, "Warning", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES)
            return true;
    }
}

bool ask_import_path(last_used_path& family, const char* title, const char* description, const char* pattern,
                     const char* extension, char* path, size_t size)
{
    return ask_file_path(false, family, title, description, pattern, extension, path, size);
}

LRESULT frame_command(HWND frame, WPARAM wparam, LPARAM lparam)
{
    const int32_t id = LOWORD(wparam);
    if (forwarded_command(id)) {
        forward_command(id, wparam, lparam);
        return 0;
    }
    if (on_file_command(frame, id, wparam, lparam) || on_exchange_command(frame, id))
        return 0;
    if (id == preferences_command) {
        open_preferences_sheet(frame);
        return 0;
    }
    if (id == reset_defaults_command) {
        reset_all_program_defaults(frame);
        return 0;
    }
    if (id == units_command_id) {
        run_units_command();
        return 0;
    }
    if (id == global_parameters_command) {
        global_parameters_dialog(mdi_client_window);
        return 0;
    }
    if (id == shape_database_command_id && product_variant != 3) {
        shape_database_command(frame);
        return 0;
    }
    LRESULT result = 0;
    if (on_solution_command(frame, id, wparam, lparam, &result))
        return result;
    return DefFrameProc(frame, mdi_client_window, WM_COMMAND, wparam, lparam);
}
