#include "commands/fnd_solution_dialog_chain.h"

#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_region_lookup.h"
#include "commands/fnd_design_footings_dialog.h"
#include "commands/fnd_solution_dialog.h"
#include "analysis/fnd_solution_steps.h"
#include "analysis/fnd_storage_and_solve.h"
#include "analysis/frame_solution_state.h"
#include "app/autosave.h"
#include "core/error_state.h"
#include "core/progress.h"
#include "app/frame_pending.h"
#include "core/warning_log.h"
#include "design/concrete_code_factors.h"
#include "design/fnd_design_passes.h"
#include "mesh/fnd_mesh_state.h"
#include "mesh/slab_checks.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/meshable_check.h"
#include "results/design_cut_list.h"
#include "results/fnd_design_cuts.h"
#include "results/results_clearing.h"
#include "settings/global_params.h"

fnd_solution_steps default_fnd_solution_steps()
{
    fnd_solution_steps s{};
    s.clear_results = clear_results;
    s.merge_coincident_points = merge_coincident_points;
    s.point_support_springs = point_support_springs;
    s.slab_overlap_check = slab_overlap_check;
    s.check_support_footing_refs = check_support_footing_refs;
    s.point_support_overlap_check = point_support_overlap_check;
    s.wall_intersection_check = wall_intersection_check;
    s.check_slab_point_spacing = check_slab_point_spacing;
    s.mark_point_usage = mark_point_usage;
    s.check_meshable = check_meshable;
    s.overturning_sliding_check = overturning_sliding_check;
    s.clear_conc_results = clear_conc_results;
    s.solve_fnd_combination = solve_fnd_combination;
    s.update_beam_envelopes = update_beam_envelopes;
    s.design_strips_and_cuts = design_strips_and_cuts;
    s.design_pass_fnd_beams = design_pass_fnd_beams;
    s.pedestal_punching_check = pedestal_punching_check;
    s.pile_punching_check = pile_punching_check;
    s.pile_cap_design = pile_cap_design;
    s.pile_cap_overlap_check = pile_cap_overlap_check;
    s.retaining_wall_design = retaining_wall_design;
    s.cal_max_soil_prs_point_offset = cal_max_soil_prs_point_offset;
    s.wall_overlap_check = wall_overlap_check;
    s.design_footings = design_footings_after_solution;
    return s;
}

fnd_solution_steps fnd_solution = default_fnd_solution_steps();

void design_footings_after_solution()
{
    run_design_footings_fnd(solve_dialog_window);
}

static void step_line(const char* text)
{
    progress().set_text(progress_line::step, text);
}

static void phase_line(const char* text)
{
    progress().set_text(progress_line::stage, text);
}

static void bar_step()
{
    progress().step();
}

static void run_if_clear(void (*step)())
{
    if (error_id == 0)
        step();
}

bool any_support_with_footing()
{
    for (int32_t i = 0; i < fnd_point_support_count; ++i) {
        const int32_t d = fnd_point_supports[i].definition;
        if (d >= 0 && d < fnd_footing_def_count)
            return true;
    }
    return false;
}

static void clear_previous_results()
{
    step_line("Clearing Previous Results...");
    fnd_solution.clear_results();
    fnd_results_available = 0;
    strength_combination_was_solved = 0;
    if (global_params.fnd_concrete_code == 0)
        global_params.fnd_concrete_code = 16;
    clear_warning_log(error_log_strings.foundation);
    progress().begin_stage(5);
}

static void check_model()
{
    step_line("Checking the Model...");
    fnd_solution.merge_coincident_points();
    run_if_clear(fnd_solution.point_support_springs);
    bar_step();
    if (fnd_slab_count > 0)
        run_if_clear(fnd_solution.slab_overlap_check);
    bar_step();
    if (fnd_point_support_count > 0)
        run_if_clear(fnd_solution.check_support_footing_refs);
    bar_step();
    if (fnd_point_support_count > 0)
        run_if_clear(fnd_solution.point_support_overlap_check);
    if (fnd_retaining_wall_count > 0)
        run_if_clear(fnd_solution.wall_intersection_check);
    bar_step();
    run_if_clear(fnd_solution.check_slab_point_spacing);
    bar_step();
    run_if_clear(fnd_solution.mark_point_usage);
    bar_step();
}

// False when the meshing was refused or failed.
static bool mesh_model()
{
    if (error_id != 0 || (fnd_slab_count == 0 && fnd_beam_count == 0))
        return true;
    phase_line("Generating Mesh...");
    fnd_solution.check_meshable();
    if (!fnd_mesh_built)
        return false;
    if (fnd_slab_count > 0)
        run_if_clear(fnd_solution.overturning_sliding_check);
    return true;
}

static void solve_marked_combinations()
{
    for (int32_t row = 0; error_id == 0 && row < fnd_LC_count; ++row) {
        fnd_load_combination& lc = fnd_LC_data[row];
        lc.solved = 0;
        if (!lc.solve)
            continue;
        current_combination = row;
        fnd_solution.solve_fnd_combination();
        if (lc.service == 0)
            strength_combination_was_solved = 1;
        if (error_id != 0)
            break;
        if (lc.service == 0) {
            fnd_solution.update_beam_envelopes();
            if (error_id != 0)
                break;
        }
        lc.solved = 1;
    }
    release_kept_fnd_ordering();  // it serves the combinations of one Solve
}

static void run_design()
{
    fnd_results_available = 1;
    const bool cuts = fnd_strip_count > 0 || !free_design_cuts.empty();
    if (strength_combination_was_solved && cuts)
        run_if_clear(fnd_solution.design_strips_and_cuts);
    if (strength_combination_was_solved && fnd_beam_count > 0)
        run_if_clear(fnd_solution.design_pass_fnd_beams);
    if (strength_combination_was_solved && fnd_pedestal_count > 0)
        run_if_clear(fnd_solution.pedestal_punching_check);
    bool piles = false;
    bool caps = false;
    for (int32_t i = 0; i < fnd_point_support_count; ++i) {
        const int32_t d = fnd_point_supports[i].definition - fnd_footing_def_count;
        piles = piles || (d >= 0 && d < fnd_pile_def_count);
        caps = caps || (d >= fnd_pile_def_count && d < fnd_pile_def_count + fnd_pilecap_def_count);
    }
    if (piles)
        run_if_clear(fnd_solution.pile_punching_check);
    if (caps) {
        run_if_clear(fnd_solution.pile_cap_design);
        run_if_clear(fnd_solution.pile_cap_overlap_check);
    }
    if (fnd_retaining_wall_count > 0)
        run_if_clear(fnd_solution.retaining_wall_design);
    if (error_id == 0 && !strength_combination_was_solved && cuts)
        add_warning_message("No strength combination solved. Design cuts won't be designed!");
    run_if_clear(fnd_solution.cal_max_soil_prs_point_offset);
}

fnd_chain_outcome run_fnd_solution_chain()
{
    category_solution_mode = 0;
    lc_not_converged = 0;
    last_autosave_second = 0;
    autosave_tick();
    solution_running = 1;
    design_cut_edit_marker = -1;

    clear_previous_results();
    check_model();
    if (!mesh_model())
        return fnd_chain_not_meshed;
    if (fnd_beam_count > 0)
        run_if_clear(fnd_solution.clear_conc_results);
    solution_type = 2;
    if (error_id == 0)
        solve_marked_combinations();
    phase_line("Performing Design...");
    step_line("");
    if (error_id == 0)
        run_design();
    return error_id == 0 ? fnd_chain_solved : fnd_chain_failed;
}
