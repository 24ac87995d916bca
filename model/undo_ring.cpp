#include "model/undo_ring.h"

#include "analysis/dynamic_results.h"
#include "core/product_variant.h"
#include "core/progress.h"
#include "files/fnd_results_file.h"
#include "model/undo_snapshots.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "results/solution_flags.h"
#include "walls/wall_panel_removal.h"

int32_t undo_slot = 0;
int32_t undo_count = 0;
int32_t redo_count = 0;

namespace {

undo_view_hooks view_hooks{};

}  // namespace

void set_undo_view_hooks(const undo_view_hooks& hooks)
{
    view_hooks = hooks;
}

void delete_undo_files()
{
    // Both namings: the program may just have been switched to or from the 2D program.
    for (int32_t variant : {1, 3})
        for (int32_t slot = 0; slot < undo_levels; ++slot) {
            const std::string path = undo_slot_path(slot, variant);
            if (path.empty())
                break;
            DeleteFileA(path.c_str());
            DeleteFileA((path + ".part").c_str());
        }
    undo_slot = 0;
    undo_count = 0;
    redo_count = 0;
}

void undo_last_edit(int32_t direction)
{
    const bool redo = direction == 1;
    if (redo ? redo_count <= 0 : undo_count <= 1)
        return;
    if (product_variant == 3 && fnd_results_available && fnd_results_state < 0 && !redo
        && !clear_results_for_edit(0))
        return;
    wall_panel_free_mesh();
    if (product_variant != 3)
        clear_dynamic_results(0);
    if (undo_levels <= 0)
        return;
    undo_slot = redo ? (undo_slot + 1 >= undo_levels ? 0 : undo_slot + 1)
                     : (undo_slot == 0 ? undo_levels - 1 : undo_slot - 1);
    const std::string path = undo_slot_path(undo_slot);
    if (path.empty() || !read_undo_snapshot(plat_fopen(path.c_str(), "rb"), view_hooks.save_unselections)) {
        progress().notice("No More UNDO Information!", "");
        if (redo)
            redo_count = 0;
        return;
    }
    if (view_hooks.restore_unselections)
        view_hooks.restore_unselections();
    if (redo) {
        ++undo_count;
        --redo_count;
    } else {
        --undo_count;
        ++redo_count;
    }
}

void undo_from_current_state()
{
    if (undo_count <= 0)
        return;
    // The state now is kept first when nothing is left to redo, so that Redo can come back to it.
    if (redo_count == 0 && save_undo_state())
        undo_slot = undo_slot == 0 ? undo_levels - 1 : undo_slot - 1;
    undo_last_edit(0);
}
