// Reading a foundation model file: the outer block, version, key, units, Global Parameters, label
// lengths, drawing grids, materials and design rules, then the other section readers, the
// reference check and the store.
#include "files/model_clearing.h"
#include "files/fnd_model_reader.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/error_state.h"
#include "core/warning_log.h"
#include "files/fnd_model_reader_stage.h"
#include "files/keyword_model_reader.h"
#include "files/number_text.h"
#include "files/read_log.h"
#include "platform/windows.h"
#include "settings/product_setup.h"
#include "model/drawing_grids.h"
#include "model/material_tables.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"

double fnd_file_version = fnd_model_file_version;

namespace {

struct block_owner {
    char* text = nullptr;
    ~block_owner() { free_text_image(text); }
};

// The first record of a plain section sought with seek_tag_count (no record-count check).
const char* plain_section_record(const char* block, const char* tag, block_owner& owner, const char* end_tag)
{
    if (!extract_tagged_block(tag, end_tag, block, &owner.text))
        return nullptr;
    char* cursor = owner.text;
    int32_t count = 0;
    if (!seek_tag_count(tag, &cursor, &count))
        return nullptr;
    return next_plain_record(&cursor);
}

// The unit choices and factors in force before a file's units were made current, kept so that a
// refused read leaves them as they were.
struct units_before_read {
    unit_selection selection{};
    double factors[unit_factor_slot_count] = {};
    int32_t replaced = 0;
};

// value (in the old unit of kind) expressed in the current unit of kind, when the kind changed.
void convert_value(double& value, int32_t kind, units_before_read& before)
{
    if (unit_choice_of(before.selection, kind) == unit_choice_of(units_selection, kind))
        return;
    const int32_t slot = unit_factor_slot_of(kind);
    value = value * before.factors[slot];
    value = value / units_factors[slot];
}

// The file's units become current before anything else is read, so that the record defaults and
// the fix-ups of older versions come out in them; the model-wide values the staging copy took
// from the program, which the file may not carry, are converted to them.
void use_file_units(fnd_model_stage& stage, units_before_read& before)
{
    before.selection = units_selection;
    std::memcpy(before.factors, units_factors, sizeof before.factors);
    before.replaced = 1;
    static_assert(sizeof stage.values.units == sizeof units_selection, "the file holds every unit choice");
    std::memcpy(&units_selection, stage.values.units, sizeof units_selection);
    refresh_unit_labels();
    set_length_power_factors();

    fnd_model_file_values& v = stage.values;
    convert_value(v.solution.mesh_size, unit_kind_dimensions, before);
    convert_value(v.concrete.shear_region_increment, unit_kind_dimensions, before);
    convert_value(v.footing.fc, unit_kind_material_strengths, before);
    convert_value(v.footing.elastic_modulus, unit_kind_material_strengths, before);
    convert_value(v.footing.fy, unit_kind_material_strengths, before);
    convert_value(v.footing.weight_density, unit_kind_weight_densities, before);
    convert_value(v.solution.subgrade_modulus, unit_kind_weight_densities, before);
    convert_value(v.solution.allowable_bearing, unit_kind_area_loads, before);
}

void restore_units(const units_before_read& before)
{
    if (!before.replaced)
        return;
    units_selection = before.selection;
    refresh_unit_labels();
    std::memcpy(units_factors, before.factors, sizeof units_factors);
}

void read_version_key_units(fnd_model_stage& stage, const char* block, fnd_read_outcome& outcome,
                            units_before_read& before)
{
    block_owner version, key, units;
    fnd_file_version = fnd_model_file_version;
    if (const char* p = plain_section_record(block, "[FND_VERSION_NUMBER]", version, "[END_FND_VERSION_NUMBER]")) {
        double v = 0.0;
        if (parse_real(&p, &v))
            fnd_file_version = v;
    }
    if (const char* p = plain_section_record(block, "[FND_DATA_INTEGRITY_KEY]", key, "[END_FND_DATA_INTEGRITY_KEY]")) {
        read_text_until(&p, ";", 1, 1, outcome.key, sizeof outcome.key);
        // trailing blanks are not part of the key
        for (size_t n = std::strlen(outcome.key); n > 0 && outcome.key[n - 1] == ' '; --n)
            outcome.key[n - 1] = '\0';
    }
    if (const char* p = plain_section_record(block, "[FND_UNITS]", units, "[END_FND_UNITS]")) {
        record_fields f(p);
        for (int32_t i = 0; i < fnd_unit_choice_count; ++i)
            stage.values.units[i] = f.integer();
        stage.has_units = !f.bad;
        if (f.bad)
            log_record_error(stage, "[FND_UNITS]", 1, "Unit choices could not be read.");
        else
            use_file_units(stage, before);
    }
}

void read_project_description(fnd_project_description& project, const char* block)
{
    block_owner section;
    if (!extract_tagged_block("[.FND_PROJECT_DESCRIPTION]", "[.END_FND_PROJECT_DESCRIPTION]", block, &section.text))
        return;
    project.checker[0] = '\0';
    read_free_text_section(section.text, "FND_MODEL_TITLE", project.title, project_text_size, 0);
    read_free_text_section(section.text, "FND_COMPANY_NAME", project.company, project_text_size, 0);
    read_free_text_section(section.text, "FND_DESIGNER_NAME", project.designer, project_text_size, 0);
    read_free_text_section(section.text, "FND_CHECKER_NAME", project.checker, project_text_size, 0);
    read_free_text_section(section.text, "FND_JOB_NUMBER", project.job_number, project_text_size, 0);
    read_free_text_section(section.text, "FND_MODEL_NOTES", project.notes, model_notes_size, 1);
}

// A malformed or impossible value refuses the file (the read log names it); fields a shorter
// record of an older version lacks keep the values they had.
bool global_record_good(fnd_model_stage& stage, const record_fields& f, const char* tag)
{
    if (!f.malformed)
        return true;
    log_record_error(stage, tag, 1, "A value is not a number of its kind.");
    return false;
}

void refuse_value(fnd_model_stage& stage, const char* tag, const char* what)
{
    log_record_error(stage, tag, 1, what);
}

template <size_t N>
bool one_of(int32_t value, const int32_t (&list)[N])
{
    for (int32_t v : list)
        if (v == value)
            return true;
    return false;
}

void read_solution_values(fnd_model_stage& stage, const char* block)
{
    block_owner section;
    const char* tag = "[.FND_SOLUTION_PARAMETERS]";
    const char* p = plain_section_record(block, tag, section, "[.END_FND_SOLUTION_PARAMETERS]");
    if (!p)
        return;
    record_fields f(p);
    fnd_solution_values& s = stage.values.solution;
    f.take(s.merge_tolerance);
    f.take(s.internal_sections_index);
    f.take(s.num_sections);
    f.take(s.subgrade_modulus);
    f.take(s.allowable_bearing);
    f.take(s.max_iterations);
    f.take(s.mesh_size);
    f.take(s.mesh_state);
    f.take(s.solution_option);
    f.take(s.combination_count);
    f.take(s.friction_coeff);
    if (!global_record_good(stage, f, tag))
        return;
    if (s.subgrade_modulus < 0.0)
        refuse_value(stage, tag, "The subgrade modulus is negative.");
    else if (s.allowable_bearing < 0.0)
        refuse_value(stage, tag, "The allowable bearing is negative.");
}

void read_concrete_values(fnd_model_stage& stage, const char* block)
{
    block_owner section;
    const char* tag = "[.FND_CONCRETE_PARAMETERS]";
    const char* p = plain_section_record(block, tag, section, "[.END_FND_CONCRETE_PARAMETERS]");
    if (!p)
        return;
    record_fields f(p);
    fnd_concrete_values& c = stage.values.concrete;
    f.take(c.shear_regions);
    f.take(c.shear_region_increment);
    f.take(c.concrete_option_a);
    f.take(c.concrete_option_b);
    f.take(c.one_bar_min_spacing);
    f.take(c.stress_block);
    f.take(c.rebar_set);
    f.take(c.concrete_value);
    f.take(c.parme_beta);
    f.take(c.optimize_overturning);
    if (!global_record_good(stage, f, tag))
        return;
    if (fnd_file_version < 3.2)
        c.optimize_overturning = 0;
    if (c.shear_region_increment <= 0.0)
        c.shear_region_increment = 1.0;
    static const int32_t rebar_sets[] = {0, 1, 4}, stress_blocks[] = {1, 2}, region_counts[] = {2, 4};
    if (!one_of(c.rebar_set, rebar_sets))
        refuse_value(stage, tag, "The rebar set is not one of the list.");
    else if (!one_of(c.stress_block, stress_blocks))
        refuse_value(stage, tag, "The stress block is not one of the list.");
    else if (!one_of(c.shear_regions, region_counts))
        refuse_value(stage, tag, "The number of shear regions is neither 2 nor 4.");
}

void read_global_values(fnd_model_stage& stage, const char* block)
{
    fnd_model_file_values& v = stage.values;
    read_solution_values(stage, block);
    block_owner codes, footing;
    const char* codes_tag = "[.FND_DESIGN_CODES]";
    if (const char* p = plain_section_record(block, codes_tag, codes, "[.END_FND_DESIGN_CODES]")) {
        record_fields f(p);
        f.take(v.concrete_code);
        static const int32_t foundation_codes[] = {16, 12, 3, 2, 1, 14, 10, 15};
        if (global_record_good(stage, f, codes_tag) && !one_of(v.concrete_code, foundation_codes))
            refuse_value(stage, codes_tag, "The concrete code is not one of the list.");
    }
    read_concrete_values(stage, block);
    const char* footing_tag = "[.FND_FOOTING_PARAMETERS]";
    if (const char* p = plain_section_record(block, footing_tag, footing, "[.END_FND_FOOTING_PARAMETERS]")) {
        record_fields f(p);
        fnd_footing_values& g = v.footing;
        double* reals[10] = {&g.weight_density, &g.fc, &g.elastic_modulus, &g.fy, &g.min_steel_ratio,
                             &g.max_steel_ratio, &g.safety_factor, &g.pedestal_cover, &g.bottom_cover, &g.top_cover};
        for (double* r : reals)
            f.take(*r);
        int32_t* ints[5] = {&g.top_bar, &g.bottom_bar, &g.pedestal_bar, &g.pedestal_tie, &g.concrete_bearing};
        for (int32_t* n : ints)
            f.take(*n);
        global_record_good(stage, f, footing_tag);
    }
}

void read_global_parameters(fnd_model_stage& stage, const char* block)
{
    block_owner global;
    if (!extract_tagged_block("[FND_GLOBAL_PARAMETERS]", "[END_FND_GLOBAL_PARAMETERS]", block, &global.text))
        return;
    stage.has_global = 1;
    read_project_description(stage.values.project, global.text);
    read_global_values(stage, global.text);
}

void read_label_lengths(fnd_model_stage& stage, const char* block)
{
    init_fnd_label_lengths(&stage.label_lengths);
    block_owner section;
    if (const char* p = plain_section_record(block, "[FND_LABEL_LENGTHS]", section, "[END_FND_LABEL_LENGTHS]")) {
        record_fields f(p);
        for (int32_t i = 0; i < fnd_label_length_slots; ++i) {
            int32_t n = f.integer();
            if (f.bad)
                break;
            // a width outside what any label can be is not taken
            if (n >= 0 && n <= longest_quoted_label)
                stage.label_lengths.lengths[i] = n;
        }
    }
}

struct grid_context {
    staged_grid_line* line;
};

int32_t scan_grid_line(const char* text, void* context)
{
    record_fields f(text);
    auto* g = static_cast<grid_context*>(context);
    g->line->location = f.real();
    g->line->increment = f.real();
    return f.converted;
}

void read_grid_direction(fnd_model_stage& stage, const char* block, const char* tag, const char* end_tag,
                         std::vector<staged_grid_line>& lines)
{
    char* cursor = nullptr;
    int32_t count = 0;
    block_owner section;
    section.text = open_counted_section(stage, block, tag, end_tag, &cursor, &count);
    if (!section.text)
        return;
    const int32_t n = rows_within(count, grid_line_capacity, tag);
    lines.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        grid_context g{&lines[i]};
        if (!read_label_record(&cursor, label_size - 1, label_size - 1, lines[i].label, tag, i + 1, scan_grid_line,
                               &g)) {
            stage.failed = 1;
            lines.resize(static_cast<size_t>(i));
            return;
        }
    }
}

void read_grids(fnd_model_stage& stage, const char* block)
{
    block_owner grids;
    if (!extract_tagged_block("[FND_PROJECT_GRID_DATA]", "[END_FND_PROJECT_GRID_DATA]", block, &grids.text))
        return;
    stage.has_grids = 1;
    read_grid_direction(stage, grids.text, "[.FND_HORIZ_GRID]", "[.END_FND_HORIZ_GRID]", stage.h_grid);
    read_grid_direction(stage, grids.text, "[.FND_VERT_GRID]", "[.END_FND_VERT_GRID]", stage.v_grid);
}

int32_t scan_material(const char* text, void* context)
{
    record_fields f(text);
    auto* m = static_cast<concrete_material*>(context);
    double* fields[9] = {&m->elastic_modulus, &m->shear_modulus, &m->poisson,     &m->thermal_coeff, &m->weight_density,
                         &m->fc,              &m->lambda,        &m->fy_flexure,  &m->fy_shear};
    for (double* field : fields)
        *field = f.real();
    return f.converted;
}

// 115 pcf in kip per cubic inch: lighter concrete in files older than 3.1 is lightweight.
constexpr double lightweight_density_kci = 0.0000665509;

void read_materials(fnd_model_stage& stage, const char* block)
{
    block_owner materials, section;
    if (!extract_tagged_block("[FND_MATERIAL_PROPERTIES]", "[END_FND_MATERIAL_PROPERTIES]", block, &materials.text))
        return;
    stage.has_materials = 1;
    char* cursor = nullptr;
    int32_t count = 0;
    const char* tag = "[.FND_CONC_MATERIAL]";
    section.text = open_counted_section(stage, materials.text, tag, "[.END_FND_CONC_MATERIAL]", &cursor, &count);
    if (!section.text)
        return;
    if (count > material_capacity) {
        error_id = 1104;  // "The program limits are being exceeded, or the file may be corrupted."
        stage.failed = 1;
        return;
    }
    stage.materials.resize(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        concrete_material& m = stage.materials[i];
        init_fnd_material(&m);
        if (!read_label_record(&cursor, label_size - 1, label_size - 1, m.label, tag, i + 1, scan_material, &m)) {
            stage.failed = 1;
            return;
        }
        if (fnd_file_version < 3.1 && m.weight_density * density_unit_factor <= lightweight_density_kci)
            m.lambda = 0.75;
    }
}

}  // namespace

static fnd_read_outcome read_block(const char* block, fnd_model_file_values* values, int32_t clear_first)
{
    fnd_read_outcome outcome{};
    const int64_t log_before = read_log_message_count;
    const int32_t warnings_before = current_warning_log().count;
    auto stage = std::make_unique<fnd_model_stage>();
    clear_fnd_model_file_values(&stage->values);
    if (values)
        stage->values = *values;
    units_before_read units_before;
    read_version_key_units(*stage, block, outcome, units_before);
    read_global_parameters(*stage, block);
    read_label_lengths(*stage, block);
    read_grids(*stage, block);
    read_materials(*stage, block);
    if (!stage->failed) {
        read_rule_sections(*stage, block);
        read_definition_sections(*stage, block);
    }
    if (!stage->failed)
        read_layout_sections(*stage, block);
    if (!stage->failed)
        read_fnd_rebar_layouts(*stage, block);
    if (!stage->failed && fnd_file_version < 3.1)
        unify_slab_fy(*stage);
    if (!stage->failed && fnd_file_version < 2.1)
        apply_old_footing_defaults(*stage);
    if (!stage->failed)
        check_stage_references(*stage);
    if (stage->failed || read_log_message_count != log_before) {
        restore_units(units_before);
        outcome.status = fnd_read_refused;
        return outcome;
    }
    if (clear_first) {
        // The limit notices of this read outlive the reset.
        const int32_t pending = error_id;
        std::vector<std::string> notices;
        const warning_list& log = current_warning_log();
        for (int32_t i = warnings_before < 0 ? 0 : warnings_before; i < log.count; ++i)
            notices.emplace_back(log.entries[i]);
        clear_model_before_store();
        error_id = pending;
        for (const std::string& notice : notices)
            add_warning_message(notice.c_str());
    }
    store_stage(*stage);
    if (values)
        *values = stage->values;
    outcome.status = fnd_read_done;
    // Before the product identity is known the program's version is the one it writes.
    const double program = fnd_version > 0.0 ? fnd_version : fnd_model_file_version;
    outcome.newer_than_program = program < fnd_file_version ? 1 : 0;
    return outcome;
}

fnd_read_outcome read_fnd_model_text(const char* image, fnd_model_file_values* values, int32_t clear_first)
{
    fnd_read_outcome outcome{};
    block_owner block;
    if (!extract_tagged_block("[GRUNDO_INPUT_DATA]", "[GRUNDO_FINISH]", image, &block.text)) {
        // A model that begins but never finishes was cut short: refuse it rather than open an
        // empty model in its place.
        if (image && std::strstr(image, "[GRUNDO_INPUT_DATA]")) {
            append_read_log("Read Error : [GRUNDO_INPUT_DATA]  The file ends before [GRUNDO_FINISH].\n");
            outcome.status = fnd_read_refused;
        } else {
            outcome.status = fnd_read_no_model;
        }
        return outcome;
    }
    strip_comment_lines(block.text);
    // A keyword given twice makes it ambiguous which copy is meant: refuse the file (the check
    // has shown its own message).
    if (report_duplicate_keywords(block.text)) {
        outcome.status = fnd_read_refused;
        outcome.duplicate_keywords = 1;
        return outcome;
    }
    // A damaged tag would silently drop its whole section.
    static const char* const free_texts[] = {"..FND_MODEL_TITLE", "..FND_COMPANY_NAME", "..FND_DESIGNER_NAME",
                                             "..FND_CHECKER_NAME", "..FND_JOB_NUMBER",  "..FND_MODEL_NOTES",
                                             nullptr};
    if (report_unbalanced_sections(block.text, "GRUNDO_INPUT_DATA", "GRUNDO_FINISH", free_texts) > 0) {
        outcome.status = fnd_read_refused;
        return outcome;
    }
    return read_block(block.text, values, clear_first);
}

fnd_read_outcome read_fnd_model_file(const char* path, fnd_model_file_values* values, int32_t clear_first)
{
    char* image = nullptr;
    int64_t length = 0;
    if (!path || !load_text_image(path, &image, &length)) {
        fnd_read_outcome outcome{};
        outcome.status = fnd_read_unopened;
        return outcome;
    }
    fnd_read_outcome outcome = read_fnd_model_text(image, values, clear_first);
    free_text_image(image);
    return outcome;
}
