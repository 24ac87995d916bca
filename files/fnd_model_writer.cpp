#include "files/fnd_model_writer.h"

#include "files/fnd_model_writer_sections.h"
#include "files/tagged_text.h"
#include "model/design_rules.h"
#include "model/drawing_grids.h"
#include "model/fnd_definitions.h"
#include "model/material_tables.h"
#include "units/unit_factors.h"

static const char* const end_of_top_section = "\n\n\n";

void put_reals(std::string& text, const double* values, int32_t n)
{
    for (int32_t i = 0; i < n; ++i) {
        text += ' ';
        put_fixed(text, values[i]);
    }
}

void put_ints(std::string& text, const int32_t* values, int32_t n)
{
    for (int32_t i = 0; i < n; ++i) {
        text += ' ';
        put_int(text, values[i]);
    }
}

static void put_units(std::string& text, const int32_t* units)
{
    put_counted_tag(text, "[FND_UNITS]", 1);
    for (int32_t i = 0; i < fnd_unit_choice_count; ++i) {
        if (i)
            text += ' ';
        put_int(text, units[i]);
    }
    text += ";\n[END_FND_UNITS] ";
    text += end_of_top_section;
}

// A free text is written only when it is not empty; the notes may span lines and get a line feed
// of their own before the end tag.
static void put_free_text(std::string& text, const char* name, const char* value)
{
    if (!value[0])
        return;
    std::string tag = std::string("[..") + name + "]";
    put_counted_tag(text, tag.c_str(), 1);
    for (const char* c = value; *c; ++c)
        if (!(c[0] == '\r' && c[1] == '\n'))  // an edit control's CR LF is one line end
            text += *c;
    text += "\n[..END_";
    text += name;
    text += "]\n\n";
}

static void put_project_description(std::string& text, const fnd_project_description& project)
{
    text += "[.FND_PROJECT_DESCRIPTION]\n\n";
    put_free_text(text, "FND_MODEL_TITLE", project.title);
    put_free_text(text, "FND_COMPANY_NAME", project.company);
    put_free_text(text, "FND_DESIGNER_NAME", project.designer);
    put_free_text(text, "FND_CHECKER_NAME", project.checker);
    put_free_text(text, "FND_JOB_NUMBER", project.job_number);
    put_free_text(text, "FND_MODEL_NOTES", project.notes);
    text += "[.END_FND_PROJECT_DESCRIPTION]\n";
}

static void put_solution_values(std::string& text, const fnd_solution_values& s)
{
    put_counted_tag(text, "[.FND_SOLUTION_PARAMETERS]", 1);
    put_fixed(text, s.merge_tolerance);
    put_ints(text, &s.internal_sections_index, 1);
    put_ints(text, &s.num_sections, 1);
    put_reals(text, &s.subgrade_modulus, 1);
    put_reals(text, &s.allowable_bearing, 1);
    put_ints(text, &s.max_iterations, 1);
    put_reals(text, &s.mesh_size, 1);
    put_ints(text, &s.mesh_state, 1);
    put_ints(text, &s.solution_option, 1);
    put_ints(text, &s.combination_count, 1);
    put_reals(text, &s.friction_coeff, 1);
    text += ";\n[.END_FND_SOLUTION_PARAMETERS]\n";
}

static void put_concrete_values(std::string& text, const fnd_concrete_values& c)
{
    text += "[.FND_CONCRETE_PARAMETERS]\n";
    put_int(text, c.shear_regions);
    put_reals(text, &c.shear_region_increment, 1);
    put_ints(text, &c.concrete_option_a, 1);
    put_ints(text, &c.concrete_option_b, 1);
    put_ints(text, &c.one_bar_min_spacing, 1);
    text += ' ';  // the file has two blanks before the stress block
    put_ints(text, &c.stress_block, 1);
    put_ints(text, &c.rebar_set, 1);
    put_reals(text, &c.concrete_value, 1);
    put_reals(text, &c.parme_beta, 1);
    put_ints(text, &c.optimize_overturning, 1);
    text += " ;\n[.END_FND_CONCRETE_PARAMETERS]\n";
}

static void put_footing_values(std::string& text, const fnd_footing_values& f)
{
    const double reals[10] = {f.weight_density, f.fc,       f.elastic_modulus, f.fy,          f.min_steel_ratio,
                              f.max_steel_ratio, f.safety_factor, f.pedestal_cover, f.bottom_cover, f.top_cover};
    const int32_t ints[5] = {f.top_bar, f.bottom_bar, f.pedestal_bar, f.pedestal_tie, f.concrete_bearing};
    text += "[.FND_FOOTING_PARAMETERS]\n";
    put_fixed(text, reals[0]);
    put_reals(text, reals + 1, 9);
    put_ints(text, ints, 5);
    text += ";\n[.END_FND_FOOTING_PARAMETERS]\n";
}

void put_global_parameters(std::string& text, const fnd_model_file_values& values)
{
    text += "[FND_GLOBAL_PARAMETERS]\n";
    put_project_description(text, values.project);
    put_solution_values(text, values.solution);
    put_counted_tag(text, "[.FND_DESIGN_CODES]", 1);
    put_int(text, values.concrete_code);
    text += ";\n[.END_FND_DESIGN_CODES]\n";
    put_concrete_values(text, values.concrete);
    put_footing_values(text, values.footing);
    text += "[END_FND_GLOBAL_PARAMETERS]";
    text += end_of_top_section;
}

// Every model writes the same widths: they tell a reader how wide each kind of label was written.
void put_label_lengths(std::string& text)
{
    fnd_label_length_record lengths;
    init_fnd_label_lengths(&lengths);
    put_counted_tag(text, "[FND_LABEL_LENGTHS]", 1);
    put_int(text, lengths.lengths[0]);
    put_ints(text, lengths.lengths + 1, fnd_label_length_slots - 1);
    text += ";\n[END_FND_LABEL_LENGTHS]";
    text += end_of_top_section;
}

static void put_grid_direction(std::string& text, const char* name, int32_t count,
                               const char (*labels)[label_size], const double* locations, const double* increments)
{
    if (count <= 0)
        return;
    put_counted_tag(text, (std::string("[.") + name + "]").c_str(), count);
    for (int32_t i = 0; i < count; ++i) {
        put_quoted(text, labels[i], label_size - 1);
        put_reals(text, &locations[i], 1);
        put_reals(text, &increments[i], 1);
        text += ";\n";
    }
    text += std::string("[.END_") + name + "]\n";
}

void put_grid_data(std::string& text)
{
    const int32_t h = pg_h_count < grid_line_capacity ? pg_h_count : grid_line_capacity;
    const int32_t v = pg_v_count < grid_line_capacity ? pg_v_count : grid_line_capacity;
    if (h <= 0 && v <= 0)
        return;
    text += "[FND_PROJECT_GRID_DATA] <1>\n\n";
    put_grid_direction(text, "FND_HORIZ_GRID", h, pg_h_label, pg_h_location, pg_h_increment);
    put_grid_direction(text, "FND_VERT_GRID", v, pg_v_label, pg_v_location, pg_v_increment);
    text += "[END_FND_PROJECT_GRID_DATA]";
    text += end_of_top_section;
}

void put_material_properties(std::string& text)
{
    text += "[FND_MATERIAL_PROPERTIES] <1>\n\n";
    if (mat_conc_data && mat_conc_count > 0) {
        put_counted_tag(text, "[.FND_CONC_MATERIAL]", mat_conc_count);
        for (int32_t i = 0; i < mat_conc_count; ++i) {
            const concrete_material& m = mat_conc_data[i];
            const double reals[9] = {m.elastic_modulus, m.shear_modulus, m.poisson,    m.thermal_coeff, m.weight_density,
                                     m.fc,              m.lambda,        m.fy_flexure, m.fy_shear};
            put_quoted(text, m.label, label_size - 1);
            put_reals(text, reals, 9);
            text += ";\n";
        }
        text += "[.END_FND_CONC_MATERIAL]\n";
    }
    text += "[END_FND_MATERIAL_PROPERTIES]";
    text += end_of_top_section;
}

static void put_size_rule(std::string& text, const design_rule_record& r)
{
    const double reals[6] = {r.max_depth, r.min_depth, r.max_width, r.min_width, r.max_bending_check, r.max_shear_check};
    put_reals(text, reals, 6);
}

static void put_deflection_rule(std::string& text, const design_rule_record& r)
{
    const double limits[6] = {r.deflection[0].absolute, r.deflection[0].ratio, r.deflection[1].absolute,
                              r.deflection[1].ratio,    r.deflection[2].absolute, r.deflection[2].ratio};
    const double other_a[2] = {r.deflection_a.absolute, r.deflection_a.ratio};
    const double other_b[2] = {r.deflection_b.absolute, r.deflection_b.ratio};
    put_reals(text, limits, 6);
    put_ints(text, &r.deflection_int_a, 1);
    put_reals(text, other_a, 2);
    put_ints(text, &r.deflection_int_b, 1);
    put_reals(text, other_b, 2);
}

// 60 ksi stands twice in each rule for older readers; current readers pass over it.
static void put_rebar_rule(std::string& text, const design_rule_record& r)
{
    const double fixed_fy = 60.0 / strength_unit_factor;
    put_ints(text, &r.min_flexural_bar, 1);
    put_ints(text, &r.max_flexural_bar, 1);
    put_ints(text, &r.shear_bar, 1);
    put_reals(text, &fixed_fy, 1);
    put_reals(text, &r.rebar_values[0], 1);
    put_reals(text, &fixed_fy, 1);
    put_reals(text, &r.rebar_values[1], 1);
    put_ints(text, &r.legs_per_stirrup, 1);
    put_reals(text, &r.cover_top, 1);
    put_reals(text, &r.cover_bottom, 1);
    put_reals(text, &r.cover_side, 1);
    put_reals(text, r.spacings, 4);
    put_ints(text, r.rebar_ints, 2);        // slab top and bottom bars
    put_reals(text, &r.rebar_value_a, 1);   // slab spacing increment
    put_reals(text, &r.rebar_value_b, 1);   // slab side cover
    put_ints(text, r.rebar_ints + 2, 5);    // slab option, footing bars, pedestal bars
    put_reals(text, &r.rebar_value_c, 1);   // pedestal cover
}

using rule_fields_writer = void (*)(std::string&, const design_rule_record&);

static int32_t written_rule_count()
{
    return member_design_rule_count < design_rule_capacity ? member_design_rule_count : design_rule_capacity;
}

static void put_rule_section(std::string& text, const char* name, rule_fields_writer fields)
{
    const int32_t count = written_rule_count();
    put_counted_tag(text, (std::string("[.") + name + "]").c_str(), count);
    for (int32_t i = 0; i < count; ++i) {
        put_quoted(text, redesign_data[i].label, label_size - 1);
        fields(text, redesign_data[i]);
        text += ";\n";
    }
    text += std::string("[.END_") + name + "]\n";
}

void put_design_rules(std::string& text)
{
    text += "[FND_DESIGN_RULES]\n\n";
    if (written_rule_count() > 0) {
        put_rule_section(text, "FND_SIZE_UC_RULES", put_size_rule);
        put_rule_section(text, "FND_DEFLECTION_RULES", put_deflection_rule);
        put_rule_section(text, "FND_REBAR_RULES", put_rebar_rule);
    }
    text += "[END_FND_DESIGN_RULES]";
    text += end_of_top_section;
}

void format_fnd_model_text(std::string& text, const fnd_model_file_values& values, const char* key,
                           int32_t attached)
{
    text += "[GRUNDO_INPUT_DATA]\n\n\n";
    put_counted_tag(text, "[FND_VERSION_NUMBER]", 1);
    put_general(text, fnd_model_file_version);
    text += ";\n[END_FND_VERSION_NUMBER] <1>";
    text += end_of_top_section;
    put_counted_tag(text, "[FND_DATA_INTEGRITY_KEY]", 1);
    put_text(text, key);
    text += ";\n[END_FND_DATA_INTEGRITY_KEY]";
    text += end_of_top_section;
    put_units(text, values.units);
    put_global_parameters(text, values);
    put_label_lengths(text);
    put_grid_data(text);
    put_material_properties(text);
    put_design_rules(text);
    put_footing_defs(text);
    put_pile_defs(text);
    put_pilecap_defs(text);
    put_retaining_walls(text);
    put_retaining_wall_defs(text);
    put_load_combinations(text);
    put_selection_states(text);
    put_saved_views(text);
    put_rebar_layouts(text, values.rebar_layouts);
    put_layouts(text);
    text += "[GRUNDO_FINISH]\n";
    put_int(text, attached ? 1 : 0);
    text += "\n[FINISH]";
}

int32_t write_fnd_model_text(FILE* file, const fnd_model_file_values& values, const char* key, int32_t attached,
                             int64_t* byte_count)
{
    std::string text;
    format_fnd_model_text(text, values, key, attached);
    return write_crlf_text(file, text.c_str(), byte_count);
}
