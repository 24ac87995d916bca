#include "results/results_clearing.h"

#include <array>
#include <cstdlib>

#include "analysis/fnd_results_recovery.h"
#include "analysis/frame_result_tables.h"
#include "analysis/member_node_lists.h"
#include "core/product_variant.h"
#include "design/conc_design_records.h"
#include "design/design_all_footings.h"
#include "design/member_check_results.h"
#include "design/punching_records.h"
#include "design/retaining_wall_design.h"
#include "design/slab_stability.h"
#include "files/fnd_point_insert.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/wall_tables.h"
#include "results/design_cut_list.h"
#include "results/frame_results_files.h"
#include "results/strip_design_cuts.h"
#include "sections/design_lists/design_lists.h"

void (*release_view_objects_hook)() = nullptr;
void (*close_report_windows_hook)(int32_t keep_footing_details) = nullptr;

namespace {

constexpr int32_t variant_foundation = 3;

template <typename T>
void release(T*& pointer)
{
    std::free(pointer);
    pointer = nullptr;
}

// The twelve per-section envelope arrays of a foundation beam.
std::array<double**, 12> section_arrays(fnd_bm_term& t)
{
    return {&t.pshear_y_max,   &t.pshear_y_min,   &t.pshear_z_max, &t.pshear_z_min, &t.pmoment_yy_max,
            &t.pmoment_zz_max, &t.pmoment_yy_min, &t.pmoment_zz_min, &t.paxial_max, &t.paxial_min,
            &t.ptorque_max,    &t.ptorque_min};
}

// The section arrays and the three concrete design chains of one foundation beam.
void free_fnd_beam_results(fnd_bm_term& t)
{
    for (double** a : section_arrays(t))
        release(*a);
    for (double& value : t.ast_req)
        value = 0.0;
    if (t.unity)
        std::free(t.unity->uc);
    if (t.tenstl)
        free_conc_result_list_a(static_cast<cur_tenstl_term*>(t.tenstl->head));
    if (t.shrstl)
        free_conc_result_list_c(static_cast<shrstl_term*>(t.shrstl->head));
    release(t.unity);
    release(t.tenstl);
    release(t.shrstl);
}

void clear_foundation_results()
{
    // Per-combination stores of the foundation solution.
    fnd_results.combinations.clear();
    fnd_results.beams.clear();
    pile_code_checks.clear();
    pile_cap_results.clear();
    // The walls keep their count; only their results go.
    fnd_retwall_results.clear();
    retwall_LC_forces.clear();
    fnd_slab_stability.clear();
    fnd_pedestal_results.clear();
    {
        product_variant_guard foundation(variant_foundation);
        close_report_windows();
    }
    clear_generated_points();
    for (int32_t row = 0; fnd_bm_terms && row < fnd_beam_capacity; ++row)
        free_fnd_beam_results(fnd_bm_terms[row]);
    for (design_cut& cut : free_design_cuts)
        reset_design_cut(&cut);
    for (int32_t row = 0; row < fnd_strip_count && row < fnd_strip_capacity; ++row)
        reset_strip_design_cuts(row);
    fnd_comp_deflect_results.clear();
    fnd_comp_deflect_results.shrink_to_fit();
}

void clear_frame_results()
{
    for (int32_t row = 0; LC_data && row < LC_count; ++row)
        LC_data[row].solved = 0;
    frame_combination_results.clear();
    for (int32_t row = 0; bm_data && row < member_count; ++row)
        bm_data[row].interior_joints[0] = 0;
    // The members' node lists go with their results.
    free_member_node_lists();
    for (int32_t row = 0; row < wall_panel_count; ++row)
        free_wall_panel_buffers(row);
    free_env_conc_results();
    close_report_windows();
    clear_results_file_state();
}

}  // namespace

void clear_results()
{
    quiet_design_pass = 0;
    if (release_view_objects_hook)
        release_view_objects_hook();
    // Suggested shapes of the design lists belong to the last design.
    for (int32_t n = 0; n < design_list_count; ++n)
        free_design_list(n, 1);
    clear_foundation_results();
    if (product_variant == variant_foundation)
        return;
    clear_frame_results();
}

void close_report_windows()
{
    if (product_variant == variant_foundation) {
        fnd_footings_designed = 0;
        free_footing_solutions(fnd_footing_solutions, &fnd_footing_solution_count);
    } else {
        frame_footings_designed = 0;
        free_footing_solutions(frame_footing_solutions, &frame_footing_solution_count);
    }
    if (close_report_windows_hook)
        close_report_windows_hook(0);
}

int32_t reset_member_results_slot(int32_t beam_row)
{
    if (fnd_bm_terms && beam_row >= 0 && beam_row < fnd_beam_capacity) {
        for (double** a : section_arrays(fnd_bm_terms[beam_row]))
            *a = nullptr;
    }
    return beam_row;
}
