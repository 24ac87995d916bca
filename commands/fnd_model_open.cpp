#include "commands/fnd_model_open.h"

#include <cstdio>

#include "analysis/frame_solution_state.h"
#include "sheets/input_grid_defs.h"
#include "app/error_dialog.h"
#include "core/error_state.h"
#include "app/frame_pending.h"
#include "app/main_frame.h"
#include "files/model_file_lock.h"
#include "app/program_switching.h"
#include "app/unit_settings_snapshot.h"
#include "model/frame_tables.h"
#include "design/bar_size_table.h"
#include "design/concrete_code_factors.h"
#include "files/fnd_model_reader.h"
#include "files/fnd_model_values.h"
#include "files/fnd_point_insert.h"
#include "files/fnd_results_file.h"
#include "commands/fnd_results_open_save.h"
#include "commands/open_model_steps.h"
#include "files/read_log.h"
#include "platform/windows.h"
#include "settings/settings_values.h"
#include "view/view_windows.h"
#include "files/model_paths.h"
#include "platform/paths.h"

namespace {

constexpr int32_t error_limit_exceeded = 1324;

// A file without a foundation model would otherwise open as an empty model in place of the one
// in memory.
void log_missing_model()
{
    append_read_log("Read Error : [GRUNDO_INPUT_DATA]  The file holds no Grundo model.\n");
}

// Reads into the staging copy; the tables change only when the read is good. 1 when stored.
int32_t read_model_tables(const char* path, int32_t kind, fnd_read_outcome* outcome)
{
    fnd_model_file_values values;
    collect_fnd_model_file_values(&values);
    values.rebar_layouts = fnd_file_rebar_layouts{};
    // The previous model's description must not pass to a file that has none.
    values.project = fnd_project_description{};
    // A model brought over from the 3D program stays; the file adds the foundation to it.
    *outcome = read_fnd_model_file(path, &values, tlr_model_in_fnd ? 0 : 1);
    if (outcome->status == fnd_read_unopened) {
        report_model_unopened(path, kind, nullptr);
        return 0;
    }
    if (outcome->status == fnd_read_no_model)
        log_missing_model();
    if (read_log_written != read_log_clean) {
        report_read_log_failure();
        return 0;
    }
    if (outcome->status != fnd_read_done) {
        show_error_dialog();  // the reader's pending error (a table limit)
        return 0;
    }
    apply_fnd_model_file_values(values);
    return 1;
}

// For a file a more recent version of the program wrote.
void show_newer_fnd_file_warning()
{
    MessageBox(nullptr,
               "Warning, this file was created by a more recent version of Grundo\nand may contain modeling "
               "elements not available in this version. ",
               "File Version Warning", MB_OK);
}

}  // namespace

int32_t open_fnd_results_beside(const char* path, const char* key, const char* what)
{
    const int32_t found = read_fnd_results(path, key);
    if (found == fnd_results_read)
        return 1;
    if (found == fnd_results_refused) {
        if (!agree_to_delete_results(what)) {
            become_untitled_empty_model();
            return 0;
        }
        DeleteFileA(fnd_results_path(path).c_str());
    }
    clear_generated_points();
    return 1;
}

int32_t open_fnd_model_file(const char* path, int32_t kind)
{
    if (!path || !path[0])
        return 0;
    read_limit_reported = 0;
    if (refuse_model_locked_elsewhere(path, "File %s is in use by: %s!"))
        return 0;
    if (!model_file_readable(path)) {
        report_model_unopened(path, kind, nullptr);
        return 0;
    }
    begin_read_log(path);
    // Refused before anything is read: the model in memory stays as it is.
    if (read_log_written != read_log_clean) {
        report_read_log_failure();
        return 0;
    }
    snapshot_unit_settings();
    fnd_read_outcome outcome;
    if (!read_model_tables(path, kind, &outcome))
        return 0;

    // The autosave file is private to this user and deleted once recovered: it takes no lock.
    if (kind == open_autosave_model) {
        release_model_file_lock();
    } else {
        hold_opened_model_lock(path);
        // What an interrupted save of this model left behind.
        const std::string resolved = plat_resolve_path(path);
        remove_stale_save_temporaries(resolved);
        remove_stale_save_temporaries(fnd_results_path(resolved.c_str()));
    }
    if (outcome.newer_than_program)
        show_newer_fnd_file_warning();
    // Records beyond a table's capacity were dropped: the model opens, but results saved for the
    // whole model cannot belong to it.
    const bool records_dropped = error_id == error_limit_exceeded;
    if (error_id)
        show_error_dialog();

    current_combination = 0;
    fnd_model_fresh = 0;
    set_concrete_code_factors();
    init_rebar_data();
    build_input_grid_defs();  // the model's design codes decide the result columns

    if (records_dropped) {
        clear_generated_points();
    } else if (!open_fnd_results_beside(path, outcome.key, "Solution Results")) {
        return 0;
    }
    // Removing the mesher's points is no change of the user's. A recovered model exists nowhere
    // else once the autosave file is gone, so it stays unsaved.
    model_saved = kind == open_autosave_model ? 0 : 1;
    update_results_menus();
    tile_view_windows();
    if (fnd_results_available)
        refresh_all_views();
    if (kind == open_user_model)
        set_main_window_title(path);
    return 1;
}
