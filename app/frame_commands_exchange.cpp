#include "app/frame_commands.h"

#include "analysis/dynamic_results.h"
#include "app/frame_pending.h"
#include "app/frame_title.h"
#include "core/message_pump.h"
#include "core/product_variant.h"
#include "app/save_check.h"
#include "exchange/dxf/detail_dxf.h"
#include "exchange/dxf/export_progress.h"
#include "exchange/dxf_exports.h"
#include "exchange/outside_imports.h"
#include "files/exchange_file.h"
#include "commands/model_file_open.h"
#include "model/frame_tables.h"
#include "model/undo_snapshots.h"
#include "view/grid_refresh.h"
#include "view/view_windows.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

namespace {

constexpr int32_t dxf_import_command = 117;
constexpr int32_t dxf_export_command = 118;
constexpr int32_t staad_import_command = 119;
constexpr int32_t footing_dxf_command = 123;
constexpr int32_t prosteel_import_command = 124;
constexpr int32_t prosteel_export_command = 125;
constexpr int32_t exchange_export_command = 126;
constexpr int32_t exchange_import_command = 127;
constexpr int32_t strips_horizontal_command = 143;
constexpr int32_t strips_vertical_command = 144;
constexpr int32_t pedestal_dxf_command = 146;
constexpr int32_t pile_cap_dxf_command = 147;

bool floor_model_running()
{
    return product_variant == 0 || (product_variant == 2 && attached_to_floor);
}

void show_file_error(const char* text)
{
    MessageBox(main_window, text, "File Error", MB_OK);
}

// The foundation program's drawings of results need a solved model.
bool results_ready()
{
    if (product_variant != 3 || fnd_results_available)
        return true;
    MessageBox(main_window, "Please solve the model first!", "", MB_OK);
    return false;
}

// The imported file becomes the model's name: the folder of model_path stays, the name is the
// imported file's with its last three characters replaced.
void name_model_after(const char* imported, const char* extension)
{
    const char* old_name = file_name_part(model_path);
    char folder[model_path_size];
    std::snprintf(folder, sizeof folder, "%.*s", (int)(old_name - model_path), model_path);
    const char* name = file_name_part(imported);
    const size_t length = std::strlen(name);
    const int kept = length >= 3 ? (int)(length - 3) : 0;
    char named[model_path_size];
    if (std::snprintf(named, sizeof named, "%s%.*s%s", folder, kept, name, extension) >= (int)sizeof named)
        return;   // too long for a model path: the old name stays
    std::memcpy(model_path, named, sizeof model_path);
    set_frame_title();
}

void dxf_export_command_run()
{
    char path[model_path_size];
    if (!results_ready() ||
        !ask_export_path(dxf_file, "Export DXF Data File", "DXF Data Files", "*.dxf", "dxf", path, sizeof path))
        return;
    if (!run_dxf_export_options(main_window))
        return;
    int32_t written = 0;
    {
        dxf_export_progress shown(main_window);
        written = product_variant == 3   ? export_foundation_plan_dxf(path)
                  : product_variant == 0 ? export_floor_dxf(path)
                                         : dxf_export(path);
    }
    if (!written)
        return;
    remember_last_used(dxf_file, path);
    MessageBox(main_window, "DXF Exported Successfully !", "DXF Export", MB_OK);
}

// The detail drawings of the foundation program: 143, 144, 146, 147 and 123.
void detail_dxf_command_run(int32_t id)
{
    const char* title = id == strips_horizontal_command || id == strips_vertical_command ? "Export Strip DXF File"
                        : id == footing_dxf_command                                     ? "Export Footing DXF File"
                                                                                         : "Export Pedestal DXF File";
    char path[model_path_size];
    if (!results_ready() || !ask_export_path(dxf_file, title, "DXF Data Files", "*.dxf", "dxf", path, sizeof path))
        return;
    int32_t written = 0;
    {
        dxf_export_progress shown(main_window);
        switch (id) {
        case strips_horizontal_command: written = export_design_strips_dxf(path, 0); break;
        case strips_vertical_command: written = export_design_strips_dxf(path, 1); break;
        case pedestal_dxf_command: written = export_pedestal_details_dxf(path); break;
        case pile_cap_dxf_command: written = export_pile_cap_detail_sheets_dxf(path); break;
        default: written = export_footing_details_dxf(path); break;
        }
    }
    if (!written)
        return;
    remember_last_used(dxf_file, path);
    MessageBox(main_window, "DXF Exported Successfully !", "DXF Export", MB_OK);
}

void dxf_import_command_run(HWND frame)
{
    const bool floor = product_variant == 0;
    if (!floor && attached_to_floor) {
        MessageBox(frame, "Sorry, you can't import a model from here.\nReturn to Kazmira and open the model there.", "",
                   MB_OK);
        return;
    }
    if (!floor && !check_for_save(frame))
        return;
    char path[model_path_size];
    if (!ask_import_path(dxf_file, "Open DXF Data File", "DXF Files", "*.dxf", "dxf", path, sizeof path) ||
        !confirm_clear_results(0))
        return;
    int32_t read = 0;
    if (floor) {
        scan_dxf_layers(path);
        if (run_dxf_import_options(frame)) {
            save_undo_state();
            read = import_dxf(path);
        }
        free_dxf_layers();
    } else {
        clear_dynamic_results(0);
        close_all_windows();
        if (!run_dxf_import_options(frame))
            return;
        read = dxf_import(path);
    }
    if (!read) {
        show_file_error("DXF File was not translated");
        return;
    }
    remember_last_used(dxf_file, path);
    if (!floor) {
        name_model_after(path, product_variant == 1 ? "DVR" : "TLR");
        model_saved = 0;
        tile_view_windows();
    }
}

void staad_import_command_run(HWND frame)
{
    char path[model_path_size];
    if (!check_for_save(frame) ||
        !ask_import_path(staad_file, "Open STAAD Data File", "STAAD Files", "*.std", "std", path, sizeof path) ||
        !confirm_clear_results(0))
        return;
    clear_dynamic_results(0);
    close_all_windows();
    if (!import_staad_file(path)) {
        show_file_error("STAAD File was not translated");
        return;
    }
    remember_last_used(staad_file, path);
    name_model_after(path, "TLR");
    model_saved = 0;
    tile_view_windows();
}

void prosteel_import_command_run(HWND frame)
{
    char path[model_path_size];
    if (!check_for_save(frame) ||
        !ask_import_path(prosteel_file, "Import ProSteel Exchange File", "ProSteel Exchange Files", "*.mdb", "mdb",
                         path, sizeof path) ||
        !confirm_clear_results(0))
        return;
    clear_dynamic_results(0);
    save_undo_state();
    if (!import_prosteel_exchange(path)) {
        show_file_error("ProSteel Exchange File was not Imported");
        return;
    }
    const bool first = prosteel_file.path[0] == 0;
    remember_last_used(prosteel_file, path);
    if (first) {
        name_model_after(path, "TLR");
        tile_view_windows();
    } else {
        refresh_all_grids(0);
    }
    model_saved = 0;
}

void prosteel_export_command_run()
{
    char path[model_path_size];
    if (!ask_export_path(prosteel_file, "Export ProSteel Exchange File", "ProSteel Exchange Files", "*.mdb", "mdb",
                         path, sizeof path))
        return;
    if (!export_prosteel_exchange(path))
        return;
    remember_last_used(prosteel_file, path);
    MessageBox(main_window, "Exchange File Exported Successfully !", "ProSteel Exchange Export", MB_OK);
}

bool exchange_base_accepted(HWND frame)
{
    if (!model_saved || is_untitled_path(model_path)) {
        MessageBox(frame, "File Must be Saved before Autodesk Revit Exchange File Export",
                   "Autodesk Revit Exchange File Export", MB_OK | MB_ICONERROR);
        return false;
    }
    const char* extension = std::strrchr(file_name_part(model_path), '.');
    if (!extension || strcasecmp(extension, floor_model_running() ? ".kzl" : ".tlr") != 0) {
        MessageBox(frame, "Problem with Base File Name.File Extn must match Program Type.",
                   "Base Exchange Compatibility", MB_OK);
        return false;
    }
    return true;
}

void exchange_export_command_run(HWND frame)
{
    if (!check_for_save(frame) || !exchange_base_accepted(frame))
        return;
    char path[model_path_size];
    const char* name = file_name_part(model_path);
    last_used_path start = exchange_file;
    std::snprintf(start.path, sizeof start.path, "%.*s.exc", (int)(std::strrchr(name, '.') - name), name);
    for (;;) {
        if (!ask_file_path(true, start, "Export Autodesk Revit Exchange File", "Autodesk Revit Exchange Files (*.exc)",
                           "*.exc", "exc", path, sizeof path))
            return;
        const char* typed = std::strrchr(file_name_part(path), '.');
        if (typed && strcasecmp(typed, ".exc") == 0)
            break;
        MessageBox(frame, "Extension name must be .exc !", "", MB_OK);
    }
    remember_last_used(exchange_file, path);
    if (write_exchange_file(path))
        MessageBox(frame, "Autodesk Revit Exchange File Exported Successfully !", "", MB_OK);
    else
        MessageBox(frame, "Autodesk Revit Exchange File could not be exported. \nCheck File Format of the Selected File.",
                   "", MB_OK);
}

void exchange_import_command_run(HWND frame)
{
    if (product_variant == 2 && attached_to_floor) {
        MessageBox(frame, "Sorry, you can't import a model from here.\nReturn to Kazmira and open the new model there.",
                   "", MB_OK);
        return;
    }
    record_and_close_result_browsers();
    if (!check_for_save(frame))
        return;
    last_used_path start = exchange_file;
    std::snprintf(start.path, sizeof start.path, "%s", untitled_name);
    char path[model_path_size];
    if (!ask_import_path(start, "Open Autodesk Revit Exchange File", "Autodesk Revit Exchange Files (*.exc)", "*.exc",
                         "exc", path, sizeof path))
        return;
    remember_last_used(exchange_file, path);
    if (!confirm_clear_results(0))
        return;
    clear_dynamic_results(0);
    close_all_windows();
    if (floor_model_running()) {
        open_floor_file(path, 0);
    } else {
        int32_t status = 0;
        open_model_file(path, 0, &status, nullptr);
    }
    model_saved = 1;
}

} // namespace

int32_t on_exchange_command(HWND frame, int32_t id)
{
    const bool frame_or_foundation = product_variant == 2 || product_variant == 3;
    const bool frame_or_floor = product_variant == 2 || product_variant == 0;
    switch (id) {
    case dxf_import_command: dxf_import_command_run(frame); return 1;
    case dxf_export_command: dxf_export_command_run(); return 1;
    case strips_horizontal_command:
    case strips_vertical_command:
    case pedestal_dxf_command:
    case pile_cap_dxf_command:
    case footing_dxf_command: detail_dxf_command_run(id); return 1;
    case staad_import_command: staad_import_command_run(frame); return 1;
    case prosteel_import_command:
        if (frame_or_foundation)
            prosteel_import_command_run(frame);
        return 1;
    case prosteel_export_command:
        if (frame_or_foundation)
            prosteel_export_command_run();
        return 1;
    case exchange_export_command:
        if (frame_or_floor)
            exchange_export_command_run(frame);
        return 1;
    case exchange_import_command:
        if (frame_or_floor)
            exchange_import_command_run(frame);
        return 1;
    }
    return 0;
}
