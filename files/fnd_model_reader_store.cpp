// The last steps of reading a foundation model: every reference of the staging copy is checked
// against the rows it will have, then the copy goes into the model tables.
#include <cstdio>
#include <cstring>

#include "files/fnd_model_reader.h"
#include "files/fnd_model_reader_stage.h"
#include "files/read_log.h"
#include "model/drawing_grids.h"
#include "model/fnd_selection_states.h"
#include "model/material_tables.h"
#include "model/member_sections.h"
#include "model/pile_cap_geometry.h"
#include "model/tolerance_compare.h"
#include "settings/global_params.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"

namespace {

constexpr int32_t fnd_load_category_count = 65;

int32_t rows_of(int32_t present, size_t staged, int32_t current)
{
    return present ? static_cast<int32_t>(staged) : current;
}

struct reference_check {
    fnd_model_stage& stage;
    bool good = true;

    // One reference: value must lie in [low, high]; the first one outside is logged.
    void in_range(const char* tag, size_t row, const char* what, int32_t value, int32_t low, int32_t high)
    {
        if (!good || (value >= low && value <= high))
            return;
        char message[400];
        std::snprintf(message, sizeof message, "Read Error : %.100s  Line %d. %s %d does not exist.\n", tag,
                      static_cast<int32_t>(row) + 1, what, value);
        append_read_log(message);
        stage.failed = 1;
        good = false;
    }
};

void check_layout(reference_check& c, int32_t points, int32_t materials, int32_t rules, int32_t supports_defs)
{
    fnd_model_stage& s = c.stage;
    for (size_t i = 0; i < s.beams.size(); ++i) {
        c.in_range("[.FND_BEAMS]", i, "Point", s.beams[i].start_point, 1, points);
        c.in_range("[.FND_BEAMS]", i, "Point", s.beams[i].end_point, 1, points);
        c.in_range("[.FND_BEAMS]", i, "Material", s.beams[i].material, 0, materials - 1);
        c.in_range("[.FND_BEAMS]", i, "Design rule", s.beams[i].design_rule, -1, rules - 1);
    }
    for (size_t i = 0; i < s.pedestals.size(); ++i) {
        c.in_range("[.FND_PEDESTALS]", i, "Point", s.pedestals[i].point, 1, points);
        c.in_range("[.FND_PEDESTALS]", i, "Material", s.pedestals[i].material, 0, materials - 1);
        c.in_range("[.FND_PEDESTALS]", i, "Design rule", s.pedestals[i].design_rule, -1, rules - 1);
    }
    for (size_t i = 0; i < s.point_loads.size(); ++i) {
        c.in_range("[.FND_POINT_LOADS]", i, "Point", s.point_loads[i].point, 1, points);
        c.in_range("[.FND_POINT_LOADS]", i, "Load category", s.point_loads[i].category, 0, fnd_load_category_count - 1);
    }
    for (size_t i = 0; i < s.line_loads.size(); ++i) {
        c.in_range("[.FND_LINE_LOADS]", i, "Point", s.line_loads[i].start_point, 1, points);
        c.in_range("[.FND_LINE_LOADS]", i, "Point", s.line_loads[i].end_point, 1, points);
        c.in_range("[.FND_LINE_LOADS]", i, "Load category", s.line_loads[i].category, 0, fnd_load_category_count - 1);
    }
    for (size_t i = 0; i < s.supports.size(); ++i) {
        c.in_range("[.FND_POINT_SUPPORTS]", i, "Point", s.supports[i].point, 1, points);
        c.in_range("[.FND_POINT_SUPPORTS]", i, "Footing, pile or pile cap", s.supports[i].definition, -1,
                   supports_defs - 1);
    }
    for (size_t i = 0; i < s.slabs.size(); ++i) {
        for (int32_t k = 0; k < s.slabs[i].point_count; ++k)
            c.in_range("[..FND_SLABS]", i, "Point", s.slabs[i].points[k], 1, points);
        c.in_range("[..FND_SLABS]", i, "Material", s.slabs[i].material, 0, materials - 1);
    }
    for (size_t i = 0; i < s.soil_regions.size(); ++i)
        for (int32_t k = 0; k < s.soil_regions[i].point_count; ++k)
            c.in_range("[.SOIL_SPRINGS]", i, "Point", s.soil_regions[i].points[k], 1, points);
    for (size_t i = 0; i < s.area_loads.size(); ++i) {
        for (int32_t k = 0; k < s.area_loads[i].point_count; ++k)
            c.in_range("[.FND_AREA_LOADS]", i, "Point", s.area_loads[i].points[k], 1, points);
        c.in_range("[.FND_AREA_LOADS]", i, "Load category", s.area_loads[i].category, 0, fnd_load_category_count - 1);
    }
    for (size_t i = 0; i < s.strips.size(); ++i)
        c.in_range("[.FND_STRIPS]", i, "Design rule", s.strips[i].design_rule, -1, rules - 1);
    for (size_t i = 0; i < s.strip_cuts.size(); ++i)
        c.in_range("[.FND_STRIP_CUTS]", i, "Design rule", s.strip_cuts[i].cut.design_rule, -1, rules - 1);
    for (size_t i = 0; i < s.free_cuts.size(); ++i)
        c.in_range("[.FND_MANUAL_CUTS]", i, "Design rule", s.free_cuts[i].design_rule, -1, rules - 1);
}

void check_definitions(reference_check& c, int32_t points, int32_t materials, int32_t rules)
{
    fnd_model_stage& s = c.stage;
    const int32_t piles = static_cast<int32_t>(s.piles.size());
    const int32_t wall_defs = static_cast<int32_t>(s.wall_defs.size());
    for (size_t i = 0; i < s.footings.size(); ++i) {
        c.in_range("[FND_FOOTING_DATA]", i, "Material", s.footings[i].material, 0, materials - 1);
        c.in_range("[FND_FOOTING_DATA]", i, "Design rule", s.footings[i].design_rule, -1, rules - 1);
    }
    for (size_t i = 0; i < s.pilecaps.size(); ++i) {
        c.in_range("[FND_PILECAP_DATA]", i, "Pile", s.pilecaps[i].pile_def, 0, piles - 1);
        // Only the thirteen patterns have a layout.
        c.in_range("[FND_PILECAP_DATA]", i, "Pile pattern", s.pilecaps[i].pile_count, 0, pile_pattern_count - 1);
        c.in_range("[FND_PILECAP_DATA]", i, "Material", s.pilecaps[i].material, 0, materials - 1);
        c.in_range("[FND_PILECAP_DATA]", i, "Design rule", s.pilecaps[i].design_rule, -1, rules - 1);
    }
    for (size_t i = 0; i < s.walls.size(); ++i) {
        c.in_range("[FND_RETAIN_DATA]", i, "Point", s.walls[i].start_point, 1, points);
        c.in_range("[FND_RETAIN_DATA]", i, "Point", s.walls[i].end_point, 1, points);
        c.in_range("[FND_RETAIN_DATA]", i, "Material", s.walls[i].material, 0, materials - 1);
        c.in_range("[FND_RETAIN_DATA]", i, "Retaining wall", s.walls[i].definition, 0, wall_defs - 1);
    }
    for (size_t i = 0; i < s.combinations.size(); ++i)
        for (int32_t k = 0; k < fnd_combination_entries; ++k)
            c.in_range("[FND_LOAD_COMBINATIONS]", i, "Load category", s.combinations[i].categories[k], -1,
                       fnd_load_category_count - 1);
}

}  // namespace

void check_stage_references(fnd_model_stage& stage)
{
    reference_check c{stage};
    const int32_t points = rows_of(stage.has_layout, stage.points.size(), fnd_point_count);
    // A model without concrete materials still names row 0, the one a material is added as.
    int32_t materials = rows_of(stage.has_materials, stage.materials.size(), mat_conc_count);
    if (materials < 1)
        materials = 1;
    const int32_t rules = rows_of(stage.has_rules, stage.rules.size(), member_design_rule_count);
    const int32_t definitions =
        static_cast<int32_t>(stage.footings.size() + stage.piles.size() + stage.pilecaps.size());
    check_layout(c, points, materials, rules, definitions);
    check_definitions(c, points, materials, rules);
}

namespace {

template <class Row>
void store_rows(Row* table, int32_t& count, const std::vector<Row>& rows)
{
    for (size_t i = 0; i < rows.size(); ++i)
        table[i] = rows[i];
    count = static_cast<int32_t>(rows.size());
}

void store_grids(const fnd_model_stage& s)
{
    pg_h_count = static_cast<int32_t>(s.h_grid.size());
    for (size_t i = 0; i < s.h_grid.size(); ++i) {
        std::memcpy(pg_h_label[i], s.h_grid[i].label, label_size);
        pg_h_location[i] = s.h_grid[i].location;
        pg_h_increment[i] = s.h_grid[i].increment;
    }
    pg_v_count = static_cast<int32_t>(s.v_grid.size());
    for (size_t i = 0; i < s.v_grid.size(); ++i) {
        std::memcpy(pg_v_label[i], s.v_grid[i].label, label_size);
        pg_v_location[i] = s.v_grid[i].location;
        pg_v_increment[i] = s.v_grid[i].increment;
    }
}

void store_lists(const fnd_model_stage& s)
{
    if (s.has_states) {
        fnd_selection_state_count = static_cast<int32_t>(s.states.size());
        for (size_t i = 0; i < s.states.size(); ++i)
            set_padded_text(fnd_selection_state_names[i], s.states[i].text, saved_name_width);
    }
    if (s.has_views) {
        fnd_saved_view_count = static_cast<int32_t>(s.views.size());
        for (size_t i = 0; i < s.views.size(); ++i) {
            set_padded_text(fnd_saved_view_desc[i], s.views[i].name, saved_name_width);
            fnd_saved_views[i] = s.views[i].view;
        }
    }
}

void store_layout(const fnd_model_stage& s)
{
    for (auto& cuts : fnd_strip_cuts)
        cuts.clear();
    free_design_cuts.clear();
    init_fnd_layout_block();
    store_rows(fnd_points, fnd_point_count, s.points);
    store_rows(fnd_beams, fnd_beam_count, s.beams);
    store_rows(fnd_pedestals, fnd_pedestal_count, s.pedestals);
    store_rows(fnd_point_loads, fnd_point_load_count, s.point_loads);
    store_rows(fnd_line_loads, fnd_line_load_count, s.line_loads);
    store_rows(fnd_point_supports, fnd_point_support_count, s.supports);
    store_rows(fnd_slabs, fnd_slab_count, s.slabs);
    store_rows(fnd_soil_regions, fnd_soil_region_count, s.soil_regions);
    store_rows(fnd_area_loads, fnd_area_load_count, s.area_loads);
    store_rows(fnd_strips, fnd_strip_count, s.strips);
    for (const staged_strip_cut& c : s.strip_cuts)
        fnd_strip_cuts[c.strip].push_back(c.cut);
    free_design_cuts = s.free_cuts;
}

}  // namespace

// The solution values the model store keeps itself.
static void store_global_values(const fnd_model_file_values& v)
{
    global_params.fnd_merge_tolerance = v.solution.merge_tolerance;
    global_params.fnd_internal_sections_index = v.solution.internal_sections_index;
    global_params.fnd_num_sections = v.solution.num_sections;
    global_params.fnd_footing_otm_factor = v.footing.safety_factor;
    set_member_sections();
}

void store_stage(fnd_model_stage& s)
{
    if (s.has_global)
        store_global_values(s.values);
    if (s.has_rebar)
        merge_stage_rebar_layouts(s);
    fnd_label_lengths = s.label_lengths;
    if (s.has_grids)
        store_grids(s);
    if (s.has_materials)
        store_rows(mat_conc_data, mat_conc_count, s.materials);
    if (s.has_rules)
        store_rows(redesign_data, member_design_rule_count, s.rules);
    if (s.has_combinations)
        store_rows(fnd_LC_data, fnd_LC_count, s.combinations);
    // The writer leaves out a definition section only when the model had none of its kind, so a
    // missing section empties the table: a new model's definitions kept beside the file's would
    // shift the supports' combined footing, pile and cap numbers and name piles the file lacks.
    store_rows(fnd_footing_defs, fnd_footing_def_count, s.footings);
    store_rows(fnd_pile_defs, fnd_pile_def_count, s.piles);
    store_rows(fnd_pilecap_defs, fnd_pilecap_def_count, s.pilecaps);
    if (s.has_walls)
        store_rows(fnd_retainingwall_values, fnd_retaining_wall_count, s.walls);
    store_rows(fnd_retainwall_defs, fnd_retainwall_def_count, s.wall_defs);
    store_lists(s);
    if (s.has_layout)
        store_layout(s);
}
