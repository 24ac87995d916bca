#include "app/model_globals_reset.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/frame_pending.h"
#include "analysis/frame_solution_state.h"
#include "core/alloc_failure.h"
#include "core/error_state.h"
#include "core/number_format.h"
#include "core/warning_log.h"
#include "floor/current_floor.h"
#include "floor/project_grid_settings.h"
#include "model/drawing_grids.h"
#include "model/fnd_definitions.h"
#include "model/floor_polygon_lists.h"
#include "model/floor_tables.h"
#include "model/frame_row_adds.h"
#include "model/frame_tables.h"
#include "model/load_lists.h"
#include "model/tolerance_compare.h"
#include "model/undo_ring.h"
#include "model/wall_tables.h"
#include "sparse_solver/solver_storage.h"
#include "units/unit_factors.h"
#include "walls/diaphragms.h"
#include "walls/wall_panel_geometry.h"
#include "settings/global_params.h"

namespace {

// The units keep no length label of their own yet; the factors of the five units name it.
const char* length_label_of_factor(double factor)
{
    struct unit {
        const char* label;
        double inches;
    };
    static const unit units[] = {{"ft", 12.0}, {"in", 1.0}, {"m", 1.0 / 0.0254}, {"cm", 1.0 / 2.54}, {"mm", 1.0 / 25.4}};
    for (const unit& u : units)
        if (std::fabs(factor - u.inches) <= 1e-6 * u.inches)
            return u.label;
    return "";
}

void empty_model_tables()
{
    reset_frame_tables();
    reset_floor_tables();
    reset_wall_tables();
    reset_diaphragms();
    reset_load_lists();
    reset_fnd_definition_tables();
    analysis_joint_count = 0;
    free_floor_polygon_lists(2);
    undo_slot = 0;
    undo_count = 0;
    redo_count = 0;
}

void reset_project_grid()
{
    pg_h_count = 0;
    pg_v_count = 0;
    default_grid_increment_text(length_label_of_factor(length_unit_factor), length_unit_factor,
                                grid_generation_increments[0], grid_increment_text_size);
    std::strcpy(grid_generation_increments[1], grid_generation_increments[0]);
}

void reset_result_state()
{
    free_solver_storage();
    frame_solution_done = 0;
    envelope_solution_done = 0;
    fnd_results_available = 0;
    keep_autosave_on_exit = 0;
    error_entry_text[0] = '\0';
}

}  // namespace

void default_grid_increment_text(const char* length_label, double length_factor, char* text, size_t size)
{
    static const struct {
        const char* label;
        const char* text;
    } known[] = {{"ft", "10@10"}, {"in", "10@120"}, {"m", "10@3"}, {"cm", "10@300"}, {"mm", "10@3000"}};
    for (const auto& k : known)
        if (length_label && std::strcmp(length_label, k.label) == 0) {
            std::snprintf(text, size, "%s", k.text);
            return;
        }
    const double factor = length_factor > 0.0 ? length_factor : 1.0;
    std::snprintf(text, size, "10@%s", format_browse_number(std::round(120.0 / factor)));
}

void reset_combination_rows()
{
    if (!LC_data)
        return;
    for (int32_t i = 0; i < combination_capacity; ++i) {
        load_combination_record& lc = LC_data[i];
        init_load_combination(&lc);
        set_padded_text(lc.label, "", combination_label_size - 1);
        lc.srss = 0;
        lc.pdelta = 0;
        lc.solve = 0;
        lc.int_92 = 0;
        lc.solved = 0;
        lc.asif = 1.0;
        lc.cd = 1.0;
        lc.service = 0;
        for (int32_t e = 0; e < combination_entries; ++e) {
            set_padded_text(lc.entry_labels[e], "", label_size - 1);
            lc.factors[e] = 0.0;
        }
    }
}

void reset_model_globals()
{
    empty_model_tables();
    clear_all_warning_logs();
    reset_project_grid();
    reset_result_state();
    wall_panel_mesh_size = 12.0 / section_dimension_factor;
    // Stored in inches whatever the units; the default-value files may set another value after.
    reset_combination_rows();
    current_floor = -1;
}
