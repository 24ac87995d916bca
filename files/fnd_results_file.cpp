#include "files/fnd_results_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "analysis/fnd_soil_pressure.h"
#include "core/error_state.h"
#include "core/warning_log.h"
#include "design/design_all_footings.h"
#include "files/fnd_results_file_common.h"
#include "files/fnd_results_file_records.h"
#include "files/fnd_results_file_store.h"
#include "files/model_paths.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "platform/paths.h"
#include "platform/windows.h"
#include "settings/product_setup.h"

int32_t fnd_results_available = 0;

const int32_t results_label_widths[5] = {32, 255, 32, 32, 79};

static const char* const section_names[results_tag_count / 2] = {
    "VERSION_NUMBER", "DATA_INTEGRITY_KEY", "READ_SIZE", "LABEL_LENGTHS", "NREACT", "NUM_SECTIONS",
    "NUM_SECTIONS_DISPLAY", "NUM_SECTIONS_BETWEEN", "PLATES", "SOLUTION_BOUNDARY_CONDITIONS",
    "SOLUTION_RESULTS", "BEAM_RESULTS", "PEDESTAL_RESULTS", "NUM_ERROR_LOG_OLD", "ERROR_LOG",
    "DESIGN_STRIP_RESULTS", "DESIGN_CUTS", "FOOTINGS_RESULTS", "PILECAP_RESULTS", "PILE_RESULTS",
    "SLAB_STABILITY_RESULTS", "RETAINWALL_RESULTS",
};


void scan_results_tags(const char* table[results_tag_count])
{
    static char tags[results_tag_count][48];
    for (int32_t i = 0; i < results_tag_count / 2; ++i) {
        std::snprintf(tags[i], sizeof tags[i], "[%s]", section_names[i]);
        std::snprintf(tags[i + results_tag_count / 2], sizeof tags[i], "[END_%s]", section_names[i]);
    }
    for (int32_t i = 0; i < results_tag_count; ++i)
        table[i] = tags[i];
}

std::string fnd_results_path(const char* model_path)
{
    const size_t length = model_path ? std::strlen(model_path) : 0;
    if (length < 3)
        return std::string();
    return std::string(model_path, length - 3) + "__f";
}

int64_t results_model_file_length(const char* path)
{
    struct stat info;
    if (!path || stat(plat_resolve_path(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    return static_cast<int64_t>(info.st_size);
}

static results_status_function results_status = nullptr;

results_status_function set_results_status_function(results_status_function function)
{
    const results_status_function previous = results_status;
    results_status = function;
    return previous;
}

void results_status_text(const char* text)
{
    if (results_status)
        results_status(text);
}

void beam_sections_written(int32_t u, int32_t* n, int32_t* d)
{
    *n = u;
    *d = 0;
    if (u < 26)
        return;
    const int32_t v = (u - 20) / 19;
    if (u == 20 + 19 * v) {
        *n = 20;
        *d = v;
        return;
    }
    for (int32_t w = 19; w >= 2; --w)
        if ((u - w) % (w - 1) == 0) {
            *n = w;
            *d = (u - w) / (w - 1);
            return;
        }
}

int32_t strength_combination_solved()
{
    for (int32_t k = 0; k < fnd_LC_count; ++k)
        if (fnd_LC_data[k].solve && !fnd_LC_data[k].service)
            return 1;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Writing

static void write_one_value(results_out& out, const char* name, int32_t value)
{
    write_textf(out, "[%s] <1>\n", name);
    write_line_start(out);
    write_i32(out, value);
    write_line_end(out);
    write_textf(out, "[END_%s]\n\n", name);
}

// Results of combination k are written only when the store holds all of them at the model's
// sizes; a solved flag without results is not written as if it had some.
static const fnd_combination_results* complete_results(int32_t k)
{
    if (!fnd_LC_data[k].solved || static_cast<int32_t>(fnd_results.combinations.size()) <= k)
        return nullptr;
    const fnd_combination_results& lc = fnd_results.combinations[static_cast<size_t>(k)];
    const size_t points = static_cast<size_t>(fnd_point_count);
    const size_t plates = static_cast<size_t>(fnd_plate_count);
    const size_t sections = static_cast<size_t>(fnd_beam_count) * static_cast<size_t>(fnd_results.num_sections);
    if (lc.deflections.size() != points || lc.node_stresses.size() != points ||
        lc.reactions.size() != static_cast<size_t>(fnd_results.nreact) || lc.elements.size() != plates ||
        lc.corner_forces.size() != plates || lc.beam_forces.size() != sections ||
        lc.beam_displacements.size() != sections)
        return nullptr;
    return &lc;
}

static int32_t displayed_sections_fit()
{
    const int64_t display = fnd_results.num_sections_display;
    const int64_t step = static_cast<int64_t>(fnd_results.num_sections_between) + 1;
    return display >= 0 && step >= 1 && (display == 0 || (display - 1) * step < fnd_results.num_sections);
}

static void write_beam_sections(results_out& out, const char* name, const std::vector<force_result>& records)
{
    const int32_t display = fnd_results.num_sections_display;
    const int32_t step = fnd_results.num_sections_between + 1;
    write_textf(out, "[..%s] <%d>\n", name, fnd_beam_count * display);
    for (int32_t b = 0; b < fnd_beam_count; ++b)
        for (int32_t s = 0; s < display; ++s)
            write_force_result_record(out, records[static_cast<size_t>(b) * fnd_results.num_sections + s * step]);
    write_textf(out, "[..END_%s]\n\n", name);
}

static void write_combination(results_out& out, int32_t k, const fnd_combination_results& lc)
{
    write_textf(out, "[.LC_OFFSET: %d]\n\n", k);
    write_textf(out, "[..DEFLECTION_RESULT] <%d>\n", fnd_point_count);
    for (const force_result& r : lc.deflections)
        write_force_result_record(out, r);
    write_text(out, "[..END_DEFLECTION_RESULT]\n\n");
    write_textf(out, "[..REACTION_RESULT] <%d>\n", fnd_results.nreact);
    for (const reaction_result& r : lc.reactions)
        write_reaction_result_record(out, r);
    write_text(out, "[..END_REACTION_RESULT]\n\n");
    write_beam_sections(out, "FORCE_RESULT", lc.beam_forces);
    write_beam_sections(out, "DISPLACEMENT_RESULT", lc.beam_displacements);
    write_textf(out, "[..ELEMENT_RESULT] <%d>\n", fnd_plate_count);
    for (const plate_element_result& r : lc.elements)
        write_element_result_record(out, r);
    write_text(out, "[..END_ELEMENT_RESULT]\n\n");
    write_textf(out, "[..CORNER_FORCES] <%d>\n", fnd_plate_count);
    for (const corner_forces_result& r : lc.corner_forces)
        write_corner_forces_record(out, r);
    write_text(out, "[..END_CORNER_FORCES]\n\n");
    write_textf(out, "[..NODE_STRESS] <%d>\n", fnd_point_count);
    for (const node_stress_result& r : lc.node_stresses)
        write_node_stress_record_2(out, r);
    write_text(out, "[..END_NODE_STRESS]\n\n");
    write_text(out, "[.END_LC_OFFSET]\n\n");
}

static void write_solution_results(results_out& out)
{
    int32_t solved = 0;
    for (int32_t k = 0; k < fnd_LC_count; ++k)
        solved += complete_results(k) != nullptr;
    write_textf(out, "[SOLUTION_RESULTS] <%d>\n", solved);
    results_status_text("Saving Batch Results");
    for (int32_t k = 0; k < fnd_LC_count && out.ok; ++k)
        if (const fnd_combination_results* lc = complete_results(k))
            write_combination(out, k, *lc);
    write_text(out, "[END_SOLUTION_RESULTS]\n\n");
}

static int32_t beam_keeps_sections(const fnd_beam_envelope& beam)
{
    const int32_t both = beam_terms_flexure_designed | beam_terms_shear_designed;
    return fnd_results.design_code_set && fnd_results.standard_units && (beam.term_flags & both) == both;
}

static void write_beam_result(results_out& out, int32_t j)
{
    static const fnd_beam_envelope empty_beam{};
    const fnd_beam_envelope& beam =
        j < static_cast<int32_t>(fnd_results.beams.size()) ? fnd_results.beams[static_cast<size_t>(j)] : empty_beam;
    int32_t n = 0;
    int32_t d = 0;
    beam_sections_written(fnd_results.num_sections, &n, &d);
    for (const std::vector<double>& term : beam.terms)
        if (static_cast<int32_t>(term.size()) < fnd_results.num_sections)
            n = 0;
    if (!beam_keeps_sections(beam))
        n = 0;
    write_textf(out, "[.BEAM_RESULT: %d]\n\n", j);
    write_line_start(out);
    write_i32(out, n);
    write_i32(out, d);
    write_i32(out, beam.tensile_steel_count);
    for (int32_t i = 0; i < n; ++i)
        for (const std::vector<double>& term : beam.terms)
            write_f64(out, term[static_cast<size_t>(i) * (d + 1)]);
    // The governing soil-pressure points of the solution; the values read with the file when the
    // solution has not searched them.
    const auto& governing = fnd_max_soil_prs_points.beams;
    const std::vector<int32_t>& source =
        j >= 0 && static_cast<size_t>(j) < governing.size() ? governing[static_cast<size_t>(j)] : beam.per_combination;
    std::vector<int32_t> values(static_cast<size_t>(fnd_LC_count), 0);
    for (size_t k = 0; k < values.size() && k < source.size(); ++k)
        values[k] = source[k];
    write_i32_array(out, values.data(), fnd_LC_count);
    write_line_end(out);
    write_text(out, "[.END_BEAM_RESULT]\n\n");
}

static void write_error_log(results_out& out)
{
    const warning_list& log = error_log_strings.foundation;
    write_text(out, "[NUM_ERROR_LOG_OLD] <1>\n");
    write_i32(out, fnd_results.warnings_shown);
    write_text(out, "[END_ERROR_LOG]\n\n");
    write_textf(out, "[ERROR_LOG] <%d>\n", log.count);
    for (int32_t i = 0; i < log.count; ++i) {
        write_line_start(out);
        write_quoted(out, log.entries[i], results_label_widths[1]);
        write_line_end(out);
    }
    write_text(out, "[END_ERROR_LOG]\n\n");
}

static void write_footing(results_out& out, const footing_solution& r)
{
    write_footings_results_record(out, r, fnd_LC_count);
    write_textf(out, "[.CATEGORY_LOAD_DATA] <%d>\n", footing_category_capacity);
    for (const category_load& c : r.category_loads)
        write_category_load_data_record(out, c);
    write_text(out, "[.END_CATEGORY_LOAD_DATA]\n\n");
    write_textf(out, "[.FOOT_LC_FORCES] <%d>\n", fnd_LC_count);
    for (int32_t k = 0; k < fnd_LC_count; ++k)
        write_foot_lc_forces_record(out, r.combination_loads[k]);
    write_text(out, "[.END_FOOT_LC_FORCES]\n\n");
    write_text(out, "[.ENVELOPE_CONCRETE_PED_UNITY_RESULTS] <1>\n");
    write_envelope_concrete_ped_unity_results_record(out, r);
    write_text(out, "[.END_ENVELOPE_CONCRETE_PED_UNITY_RESULTS]\n\n");
    write_text(out, "[.ENVELOPE_CONCRETE_PED_TENSILE_STEEL_RESULTS] <1>\n");
    write_envelope_concrete_ped_tensile_steel_results_record(out, r);
    write_text(out, "[.END_ENVELOPE_CONCRETE_PED_TENSILE_STEEL_RESULTS]\n\n");
    write_text(out, "[.ENVELOPE_CONCRETE_PED_SHEAR_STEEL_RESULTS] <1>\n");
    write_envelope_concrete_ped_shear_steel_results_record(out, r);
    write_text(out, "[.END_ENVELOPE_CONCRETE_PED_SHEAR_STEEL_RESULTS]\n\n");
}

static void write_footings(results_out& out)
{
    write_textf(out, "[FOOTINGS_RESULTS] <%d>\n", fnd_footing_solution_count);
    for (int32_t i = 0; i < fnd_footing_solution_count && out.ok; ++i)
        write_footing(out, *fnd_footing_solutions[i]);
    write_text(out, "[END_FOOTINGS_RESULTS]\n\n");
}

// Each cut of a chain with its section-force envelope.
static void write_cut_chain(results_out& out, const std::vector<design_cut>& cuts)
{
    for (const design_cut& cut : cuts) {
        write_design_cuts_record(out, cut);
        write_text(out, "[..ENVELOPE_FORCE_RESULTS] <1>\n");
        write_cut_envelope_force_record(out, cut);
        write_text(out, "[..END_ENVELOPE_FORCE_RESULTS]\n\n");
    }
}

static void write_design_strips_and_cuts(results_out& out)
{
    write_textf(out, "[DESIGN_STRIP_RESULTS] <%d>\n", fnd_strip_count);
    for (int32_t i = 0; i < fnd_strip_count && out.ok; ++i) {
        write_design_strip_results_record(out, fnd_strips[i]);
        write_textf(out, "[.CUTTING_PLANES] <%d>\n", static_cast<int32_t>(fnd_strip_cuts[i].size()));
        write_cut_chain(out, fnd_strip_cuts[i]);
        write_text(out, "[.END_CUTTING_PLANES]\n\n");
    }
    write_text(out, "[END_DESIGN_STRIP_RESULTS]\n\n");
    write_textf(out, "[DESIGN_CUTS] <%d>\n", static_cast<int32_t>(free_design_cuts.size()));
    write_cut_chain(out, free_design_cuts);
    write_text(out, "[END_DESIGN_CUTS]\n\n");
}

static int32_t combinations_marked_for_solution()
{
    int32_t marked = 0;
    for (int32_t c = 0; c < fnd_LC_count; ++c)
        marked += fnd_LC_data[c].solve != 0;
    return marked;
}

// One record per slab when the overturning and sliding check ran for every slab; otherwise none.
static void write_slab_stability(results_out& out)
{
    const bool checked = fnd_slab_count > 0 && static_cast<int32_t>(fnd_slab_stability.size()) >= fnd_slab_count;
    write_textf(out, "[SLAB_STABILITY_RESULTS] <%d>\n", checked ? fnd_slab_count : 0);
    for (int32_t i = 0; checked && i < fnd_slab_count && out.ok; ++i)
        write_slab_stability_results_record(out, fnd_slab_stability[static_cast<size_t>(i)], fnd_LC_count);
    write_text(out, "[END_SLAB_STABILITY_RESULTS]\n\n");
}

// The walls of a retaining-wall design (one record per placed wall and its combination records),
// then the stem stations of every combination marked for solution; without a design, none.
static void write_retaining_walls(results_out& out)
{
    const int32_t walls = fnd_retaining_wall_count;
    const bool designed = walls > 0 && static_cast<int32_t>(fnd_retwall_results.size()) == walls &&
                          static_cast<int32_t>(retwall_LC_forces.size()) >= fnd_LC_count;
    const int32_t marked = combinations_marked_for_solution();
    write_textf(out, "[RETAINWALL_RESULTS] <%d>\n", designed ? walls : 0);
    const std::array<double, retwall_lc_value_count> none{};
    for (int32_t w = 0; designed && w < walls && out.ok; ++w) {
        const retwall_results& r = fnd_retwall_results[static_cast<size_t>(w)];
        write_retainwall_results_record(out, r);
        write_textf(out, "[.RETAINWALL_LC_RESULTS] <%d>\n", marked);
        for (int32_t c = 0; c < fnd_LC_count; ++c)
            if (fnd_LC_data[c].solve) {
                const bool held = c < static_cast<int32_t>(r.lc.size()) && r.lc[static_cast<size_t>(c)];
                write_retainwall_lc_results_record(out, c, held ? *r.lc[static_cast<size_t>(c)] : none);
            }
        write_text(out, "[.END_RETAINWALL_LC_RESULTS]\n\n");
    }
    write_textf(out, "[.RETAINWALL_LC_FORCES] <%d>\n", designed ? marked : 0);
    for (int32_t c = 0; designed && c < fnd_LC_count && out.ok; ++c) {
        if (!fnd_LC_data[c].solve)
            continue;
        const std::vector<retwall_station_forces>& forces = retwall_LC_forces[static_cast<size_t>(c)];
        for (size_t k = 0; k < static_cast<size_t>(walls) * retwall_stations; ++k)
            write_retainwall_force_record(out, k < forces.size() ? forces[k] : retwall_station_forces{});
    }
    write_text(out, "[.END_RETAINWALL_LC_FORCES]\n\n");
    write_text(out, "[END_RETAINWALL_RESULTS]\n\n");
}

// One record per placed item when its design ran for the model's items; otherwise none.
template <typename T, typename W>
static void write_placed_records(results_out& out, const char* name, size_t placed, const std::vector<T>& records,
                                 W write)
{
    const bool held = placed > 0 && records.size() == placed;
    write_textf(out, "[%s] <%d>\n", name, held ? static_cast<int32_t>(placed) : 0);
    for (size_t k = 0; held && k < placed && out.ok; ++k)
        write(out, records[k]);
    write_textf(out, "[END_%s]\n\n", name);
}

// The three envelope records of a cap's or a slab's pedestal, each in its own sub-section.
static void write_pedestal_envelope_block(results_out& out, const pedestal_design_envelope& e, int32_t shear_comb)
{
    const struct {
        const char* name;
        pedestal_envelope_record which;
    } records[] = {{"UNITY_RESULTS", pedestal_envelope_unity},
                   {"TENSILE_STEEL_RESULTS", pedestal_envelope_tensile_steel},
                   {"SHEAR_STEEL_RESULTS", pedestal_envelope_shear_steel}};
    for (const auto& r : records) {
        write_textf(out, "[.ENVELOPE_CONCRETE_PED_%s] <1>\n", r.name);
        write_pedestal_envelope_record(out, e, shear_comb, r.which);
        write_textf(out, "[.END_ENVELOPE_CONCRETE_PED_%s]\n\n", r.name);
    }
}

// The punching check of every pedestal on a slab with its design, after a strength combination
// was solved; a pedestal the checks did not reach travels with its initial values.
static void write_pedestals(results_out& out)
{
    if (!strength_combination_solved() || fnd_pedestal_count <= 0)
        return;
    write_textf(out, "[PEDESTAL_RESULTS] <%d>\n", fnd_pedestal_count);
    static const pedestal_result none{};
    for (int32_t i = 0; i < fnd_pedestal_count && out.ok; ++i) {
        const bool held = static_cast<size_t>(i) < fnd_pedestal_results.size();
        const pedestal_result& r = held ? fnd_pedestal_results[static_cast<size_t>(i)] : none;
        write_pedestal_results_record(out, r);
        write_pedestal_envelope_block(out, r.envelope, -1);
    }
    write_text(out, "[END_PEDESTAL_RESULTS]\n\n");
}

// One cap: its record, its 40 pile entries, the pile forces of every combination marked for
// solution (zeros where the design kept none) and its pedestal.
static void write_pile_cap(results_out& out, const pile_cap_record& cap)
{
    write_pilecap_results_record(out, cap);
    write_textf(out, "[.PILE_CODE_CHECKS] <%d>\n", pile_cap_max_piles);
    for (const pile_check_record& pile : cap.piles)
        write_pile_results_record(out, pile);
    write_text(out, "[.END_PILE_CODE_CHECKS]\n\n");
    write_textf(out, "[.PILE_LC_RESULTS] <%d>\n", combinations_marked_for_solution());
    static const pilecap_pile_LC_result none{};
    for (int32_t c = 0; c < fnd_LC_count; ++c)
        if (fnd_LC_data[c].solve) {
            const bool held = c < static_cast<int32_t>(cap.lc.size()) && cap.lc[static_cast<size_t>(c)];
            write_pile_lc_results_record(out, c, held ? *cap.lc[static_cast<size_t>(c)] : none);
        }
    write_text(out, "[.END_PILE_LC_RESULTS]\n\n");
    write_pedestal_envelope_block(out, cap.pedestal, cap.pedestal_shear_comb);
}

static void write_design_sections(results_out& out)
{
    write_design_strips_and_cuts(out);
    write_footings(out);
    write_placed_records(out, "PILECAP_RESULTS", pile_cap_support_rows().size(), pile_cap_results, write_pile_cap);
    write_placed_records(out, "PILE_RESULTS", pile_support_rows().size(), pile_code_checks,
                         [](results_out& o, const pile_check_record& r) { write_pile_results_record(o, r); });
    write_slab_stability(out);
    write_retaining_walls(out);
}

static void write_results_body(results_out& out, const char* key, int64_t model_size)
{
    write_text(out, "[GRUNDO_OUTPUT_DATA]\n\n\n");
    results_status_text("Begin Save of Results");
    write_textf(out, "[VERSION_NUMBER]\n%g;\n[END_VERSION_NUMBER]\n\n\n", fnd_version);
    write_textf(out, "[DATA_INTEGRITY_KEY] <1>\n%s;\n[END_DATA_INTEGRITY_KEY]\n\n\n", key);
    write_textf(out, "[READ_SIZE] <1>\n%" PRId64 ";\n[END_READ_SIZE]\n\n", model_size);
    const int32_t* w = results_label_widths;
    write_textf(out, "[LABEL_LENGTHS] <1>\n%d %d %d %d %d;\n[END_LABEL_LENGTHS]\n\n", w[0], w[1], w[2], w[3], w[4]);
    write_one_value(out, "NREACT", fnd_results.nreact);
    write_one_value(out, "NUM_SECTIONS", fnd_results.num_sections);
    write_one_value(out, "NUM_SECTIONS_DISPLAY", fnd_results.num_sections_display);
    write_one_value(out, "NUM_SECTIONS_BETWEEN", fnd_results.num_sections_between);
    if (fnd_plate_count > 0) {
        write_textf(out, "[PLATES] <%d>\n", fnd_plate_count);
        for (int32_t i = 0; i < fnd_plate_count; ++i)
            write_plates_record(out, fnd_plate_data[i]);
        write_text(out, "[END_PLATES]\n\n");
    }
    write_i32(out, fnd_boundary_record_count);
    if (fnd_boundary_record_count > 0) {
        write_textf(out, "[SOLUTION_BOUNDARY_CONDITIONS] <%d>\n", fnd_boundary_record_count);
        for (int32_t i = 0; i < fnd_boundary_record_count; ++i)
            write_solution_boundary_conditions_record(out, i, fnd_boundary_codes[i]);
        write_text(out, "[END_SOLUTION_BOUNDARY_CONDITIONS]\n\n");
    }
    write_solution_results(out);
    write_textf(out, "[BEAM_RESULTS] <%d>\n", fnd_beam_count);
    for (int32_t j = 0; j < fnd_beam_count && out.ok; ++j)
        write_beam_result(out, j);
    write_text(out, "[END_BEAM_RESULTS]\n\n");
    write_pedestals(out);
    write_error_log(out);
    write_design_sections(out);
}

// Footing records keep their per-combination values in fixed tables.
static int32_t footings_fit()
{
    if (fnd_footing_solution_count < 0 || fnd_footing_solution_count > footing_solution_table_capacity)
        return 0;
    if (fnd_footing_solution_count > 0 && fnd_LC_count > footing_combination_capacity)
        return 0;
    for (int32_t i = 0; i < fnd_footing_solution_count; ++i)
        if (!fnd_footing_solutions[i])
            return 0;
    return 1;
}

static int32_t raise_write_error(const std::string& path)
{
    error_id = 1178;
    set_error_args(path.c_str(), "Check that the path for this file is ok.");
    return 0;
}

int32_t write_fnd_results_file(const char* model_path, const char* key)
{
    const std::string path = fnd_results_path(model_path);
    const int64_t model_size = results_model_file_length(model_path);
    if (path.empty() || model_size < 0 || !key || !displayed_sections_fit() || !footings_fit())
        return raise_write_error(path);
    const std::string disk_path = plat_resolve_path(path.c_str());

    // The old results stay in place until the new ones are complete on disk.
    remove_stale_save_temporaries(disk_path);
    std::string temporary = save_temporary_template(disk_path);
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        return raise_write_error(path);
    fchmod(descriptor, 0644);
    results_out out{fdopen(descriptor, "wb"), 0, 1};
    if (!out.file) {
        close(descriptor);
        unlink(temporary.c_str());
        return raise_write_error(path);
    }
    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    write_results_body(out, key, model_size);
    int32_t ok = out.ok && std::fflush(out.file) == 0 && fsync(fileno(out.file)) == 0;
    ok = (std::fclose(out.file) == 0) && ok;
    ok = ok && std::rename(temporary.c_str(), disk_path.c_str()) == 0;
    SetCursor(previous ? previous : LoadCursor(nullptr, IDC_ARROW));
    if (!ok) {
        unlink(temporary.c_str());
        return raise_write_error(path);
    }
    return 1;
}
