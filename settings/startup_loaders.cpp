#include "settings/startup_loaders.h"

#include <algorithm>

#include "core/product_variant.h"
#include "design/bar_size_table.h"
#include "sections/design_lists/design_lists.h"
#include "sections/shapes/shape_db_defaults_file.h"
#include "sections/shapes/shape_dialog_state.h"
#include "settings/design_rule_defaults.h"
#include "settings/detail_option_files.h"
#include "settings/drawing_grid_settings.h"
#include "settings/dxf_export_settings.h"
#include "settings/fnd_definition_defaults.h"
#include "settings/global_defaults_file.h"
#include "settings/global_params.h"
#include "settings/misc_defaults.h"
#include "settings/plot_options_file.h"
#include "settings/settings_values.h"
#include "settings/shape_database_globals.h"
#include "settings/widths_defaults.h"

namespace {

// What each program forces whatever its defaults file said.
void apply_product_limits(global_params_record& g)
{
    constexpr int32_t most_sections = 20;
    switch (product_variant) {
    case 0:
        g.num_sections = 5;
        g.pdelta_tolerance = 0.005;
        g.vertical_axis = 2;
        g.member_orientation = 0;
        g.internal_sections_index = 6;
        break;
    case 1:
        g.vertical_axis = 2;
        g.torsional_warping = 0;
        g.member_orientation = 0;
        g.num_sections = std::min(g.num_sections, most_sections);
        break;
    case 3: g.fnd_num_sections = std::min(g.fnd_num_sections, most_sections); break;
    default: g.num_sections = std::min(g.num_sections, most_sections); break;
    }
}

}  // namespace

// Of the other defaults the bar size table, the plot options, the drawing grid and snap, the
// misc options, the column widths and the shape database defaults are built so far.
void load_defaults(int32_t mode)
{
    // Program-wide options are restored once; the column widths over the built-in ones that
    // start-up set just before.
    if (mode == 0) {
        read_misc_defaults();
        read_widths_defaults();
    }
    set_builtin_global_params();
    set_builtin_fnd_definitions();
    read_global_defaults();
    apply_product_limits(global_params);
    set_builtin_member_design_rule();
    read_dsgn_rl_mem_defaults();
    // Definitions and combinations check their rule and material references against the counts
    // set before them.
    read_footings_defaults();
    read_pile_defaults();
    read_pilecap_defaults();
    read_retainwall_defaults();
    set_builtin_fnd_combinations();
    read_lc_defaults();
    init_rebar_data();
    global_params.reactions_factored = 0;
    init_plot_options();
    set_drawing_grid_defaults();
    read_dwgrid_defaults();
    read_dwsnap_defaults();
    set_builtin_shape_db_defaults();
    read_old_dbtyp_defaults();
    read_dbtype_defaults();
    init_detail_option_defaults();
    init_dxf_export_settings();
}

void load_databases() {}
void load_redesign_lists()
{
    // The lists draw their shapes from the shape databases: nothing without them.
    if (product_variant == 3 || loaded_shape_count == 0)
        return;
    read_design_list_folder(program_settings.designlistpath, product_variant == 0, family_current_shape_db);
}
void rename_clashing_db_shapes() {}
void set_default_section_sets() {}
