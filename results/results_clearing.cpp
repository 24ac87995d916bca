#include "results/results_clearing.h"

#include "design/conc_design_records.h"
#include "design/punching_records.h"
#include "design/retaining_wall_design.h"
#include "design/slab_stability.h"
#include "files/fnd_point_insert.h"
#include "results/frame_results_files.h"
#include "model/frame_tables.h"
#include "model/result_records.h"
#include "model/wall_tables.h"

void clear_results()
{
    for (int32_t row = 0; LC_data && row < LC_count; ++row)
        LC_data[row].solved = 0;
    for (int32_t row = 0; bm_data && row < member_count; ++row)
        bm_data[row].interior_joints[0] = 0;
    for (int32_t row = 0; row < wall_panel_count; ++row)
        free_wall_panel_buffers(row);
    free_env_conc_results();
    clear_results_file_state();
    fnd_pedestal_results.clear();
    pile_code_checks.clear();
    pile_cap_results.clear();
    fnd_slab_stability.clear();
    fnd_retwall_results.clear();
    retwall_LC_forces.clear();
    // The mesh belongs to the results: the next Solve meshes the slabs afresh.
    clear_generated_points();
}
