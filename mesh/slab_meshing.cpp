#include "mesh/slab_meshing.h"

#include "core/error_state.h"
#include "core/progress.h"
#include "core/product_variant.h"
#include "mesh/mesh_import.h"
#include "mesh/mesher_errors.h"
#include "mesh/quad_mesher_entry.h"
#include "mesh/slab_boundary_check.h"
#include "mesh/slab_mesher_input.h"
#include "model/fnd_tables.h"
#include "units/unit_factors.h"
#include "settings/global_params.h"

int32_t quad_mesher_option = 1;
progress_channel* slab_mesh_window = nullptr;

namespace {

constexpr int32_t region_mesher_failed = 4;

int32_t poll_cancel()
{
    return progress().cancelled() ? 1 : 0;
}

// 2 at the first slab whose boundary crosses itself, else 0.
int32_t check_slab_boundaries()
{
    for (int32_t i = 0; i < fnd_slab_count; ++i)
        if (check_slab_boundary(i, 0))
            return 2;
    return 0;
}

}  // namespace

int32_t mesh_fnd_slabs()
{
    quadmesher_param param;
    init_quadmesher_param(param, global_params.fnd_mesh_size * units_factors[1]);
    quadmesher_input geometry;
    build_slab_mesher_input(geometry);
    if (error_id != 0) {
        free_slab_mesher_input(geometry);
        return -1;
    }
    if (slab_mesh_window)
        slab_mesh_window->set_text(progress_line::step, "Dividing Slabs...");
    quadmesher_output mesh;
    init_quadmesher_output(mesh);
    quadmesher_error error;
    init_quadmesher_error(error);
    const int32_t result = quadmesher_run(&param, &geometry, &mesh, slab_mesh_window, poll_cancel, &error);
    int32_t outcome = 0;
    if (result != 0) {
        mesher_report_error(product_variant, result, &geometry, &error);
        outcome = -1;
    } else {
        const int32_t imported = import_fnd_mesh(mesh, slab_mesh_window);
        outcome = imported == mesh_import_inconsistent ? -1 : imported;
    }
    free_slab_mesher_input(geometry);
    free_quadmesher_output(mesh);
    return outcome;
}

int32_t mesh_slabs(int32_t, const int32_t*, int32_t, const int32_t*, int32_t, const int32_t*)
{
    if (product_variant == 3) {
        if (const int32_t crossed = check_slab_boundaries())
            return crossed;
        if (quad_mesher_option)
            return mesh_fnd_slabs();
    }
    // The region mesher is not part of this build: the slabs stay unmeshed.
    return region_mesher_failed;
}
