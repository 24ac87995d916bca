#include "commands/exit_cleanup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "analysis/dynamic_results.h"
#include "app/autosave.h"
#include "core/frame_windows.h"
#include "app/gdiplus_loader.h"
#include "commands/fnd_model_save.h"
#include "core/alloc_failure.h"
#include "core/product_variant.h"
#include "design/conc_design_records.h"
#include "files/model_file_lock.h"
#include "model/undo_ring.h"
#include "platform/windows.h"
#include "results/results_clearing.h"
#include "settings/grid_col_widths.h"
#include "settings/misc_defaults.h"
#include "settings/recent_files.h"
#include "settings/settings_values.h"
#include "settings/widths_defaults.h"
#include "sheets/grid_definitions.h"
#include "sheets/result_tables.h"
#include "tools/fnd_tool_state.h"

int32_t defaults_reset_this_run = 0;

namespace {

void destroy_mdi_children()
{
    if (!mdi_client_window)
        return;
    while (HWND child = GetWindow(mdi_client_window, GW_CHILD))
        if (!SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0) &&
            IsWindow(child) && GetWindow(mdi_client_window, GW_CHILD) == child)
            break;
}

// The last autosave becomes the backup ("...bak"), unless the run ends after a failed
// allocation: then the autosave file stays for recovery at the next start.
void keep_autosave_as_backup()
{
    char path[1300];
    if (keep_autosave_on_exit || !autosave_path(path, sizeof path) || access(path, F_OK) != 0)
        return;
    const size_t n = std::strlen(path);
    if (n < 3)
        return;
    char backup[sizeof path];
    std::memcpy(backup, path, n + 1);
    std::memcpy(backup + n - 3, "bak", 3);
    unlink(backup);
    std::rename(path, backup);
}

void delete_scratch_file(const char* name)
{
    char path[sizeof program_settings.scratchpath + 64];
    std::snprintf(path, sizeof path, "%s%s", program_settings.scratchpath, name);
    unlink(path);
}

void delete_run_files()
{
    if (product_variant == 1)
        delete_scratch_file("_2dstf.tmp");
    else
        delete_scratch_file("_3dstf.tmp");
    if (product_variant == 2) {
        delete_scratch_file("_s3d.tmp");
        delete_scratch_file("_q3d.tmp");
    }
    delete_scratch_file("kz_lock.log");
    delete_scratch_file("fnd_lock.log");
    delete_scratch_file(product_variant == 1 ? "zero2d.log" : "zerolock.log");
    for (const char* name : {"_3DFLR_recovery.tmp", "_3DFLR_recovery.__s", "_3DFLR_recovery.__r",
                             "_3DFLR_recovery._sr", "_FND_recovery.tmp"})
        delete_scratch_file(name);
}

}  // namespace

bool sheet_column_widths(int32_t table_id, int32_t* widths, int32_t* count)
{
    const grid_def* def = grid_definition_of(table_id);
    if (!def)
        if (const result_grid_def* result = browser_table_for_id(table_id))
            def = &result->grid;
    if (!def)
        return false;
    *count = std::clamp(def->col_count, 0, grid_width_columns);
    std::copy(def->col_width, def->col_width + *count, widths);
    return true;
}

void exit_cleanup()
{
    destroy_mdi_children();
    unload_gdiplus();
    // The model is closed: another instance may open it now.
    release_model_file_lock();
    keep_autosave_as_backup();
    delete_run_files();
    delete_fnd_save_recovery_copy();
    delete_undo_files();
    write_recent_files();
    // The foundation beam tool shares the member tools' apply-to choice.
    apply_options[apply_member_properties] = beam_tool_memory.apply_to_selected;
    write_misc_defaults();
    if (!defaults_reset_this_run)
        write_widths_defaults(sheet_column_widths);
    clear_results();
    clear_dynamic_results(0);
    free_env_conc_results();
}
