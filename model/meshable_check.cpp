#include "model/meshable_check.h"

#include "core/product_variant.h"
#include "core/progress.h"
#include "files/fnd_point_insert.h"
#include "mesh/fnd_beam_division.h"
#include "mesh/fnd_mesh_state.h"
#include "mesh/slab_meshing.h"
#include "model/fnd_tables.h"

namespace {

void show_node_limit()
{
    progress().error(" No solution! Nodes are more than the maximum node limit. You may need to increase mesh size.",
                     "Error");
}

}  // namespace

void check_meshable()
{
    const bool foundation = product_variant == 3;
    if (foundation && fnd_slab_count == 0 && fnd_beam_count == 0) {
        progress().error("There is no slab or beam. The model can not be meshed.", "Error");
        return;
    }
    if (!foundation || fnd_slab_count > 0) {
        const int32_t result = mesh_slabs(0, nullptr, 0, nullptr, 0, nullptr);
        if (result == 3)
            show_node_limit();
        if (result == 2 || result == 3 || result == 4 || result == -99) {
            clear_generated_points();
            return;
        }
    }
    fnd_mesh_built = 1;
    if (!foundation)
        return;
    // A beam division that overfills the point table is the same node limit as a slab mesh's.
    if (divide_fnd_beams() < 0) {
        show_node_limit();
        clear_generated_points();
    }
}
