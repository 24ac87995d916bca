#include "app/new_model.h"

#include <cstdio>

#include "app/frame_pending.h"
#include "analysis/frame_solution_state.h"
#include "app/model_globals_reset.h"
#include "core/product_variant.h"
#include "app/program_switching.h"
#include "commands/fnd_model_save.h"
#include "floor/column_stacks.h"
#include "floor/floor_plans.h"
#include "model/fnd_load_tool.h"
#include "mesh/fnd_mesh_state.h"
#include "model/frame_tables.h"
#include "model/fnd_tables.h"
#include "model/undo_ring.h"
#include "platform/windows.h"
#include "results/design_cut_list.h"
#include "results/results_clearing.h"
#include "sheets/input_grid_defs.h"
#include "settings/settings_file.h"
#include "settings/startup_loaders.h"
#include "sparse_solver/solver_storage.h"
#include "tools/fnd_tool_state.h"
#include "tools/tool_page_memory.h"
#include "view/grid_refresh.h"
#include "walls/wood_schedules.h"

namespace {

constexpr int32_t variant_floor = 0;
constexpr int32_t variant_2d = 1;
constexpr int32_t variant_foundation = 3;

void delete_fnd_recovery_file()
{
    char path[700];
    std::snprintf(path, sizeof path, "%s_FND_recovery.tmp", model_path_stem);
    DeleteFile(path);
}

}  // namespace

void reset_foundation_model()
{
    reset_fnd_load_tool();
    reset_fnd_tool_state();
    reset_tool_page_memories();
    init_fnd_layout_block();
    {
        product_variant_guard foundation(variant_foundation);
        delete_design_cut(-1);
    }
    fnd_results_available = 0;
    fnd_model_fresh = 1;
    fnd_node_count = 0;
}

int32_t clear_model()
{
    delete_fnd_recovery_file();
    delete_fnd_save_recovery_copy();   // the saved model is being closed

    reset_wood_schedule_lists();
    reset_model_globals();
    load_defaults(1);
    build_input_grid_defs();  // the design codes decide columns
    clear_results();

    frame_solution_done = 0;
    envelope_solution_done = 0;
    model_saved = 1;
    free_solver_storage();

    refresh_all_grids(1);
    if (product_variant == variant_2d)
        rigid_diaphragm_count = 0;
    delete_undo_files();

    if (product_variant == variant_floor)
        clear_floor_plans();
    reset_foundation_model();

    set_default_section_sets();
    delete_design_cut(-1);
    return free_column_stacks();
}
