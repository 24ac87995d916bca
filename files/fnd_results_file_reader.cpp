// Reading the foundation results file. Everything is read into a staged copy first and checked
// against the model's counts and the tables' capacities; the model and its results change only
// once the whole file has been read.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "analysis/fnd_soil_pressure.h"
#include "analysis/frame_solution_state.h"
#include "core/error_state.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/design_all_footings.h"
#include "design/footing_combinations.h"
#include "files/fnd_results_file.h"
#include "files/fnd_results_file_common.h"
#include "platform/paths.h"
#include "files/fnd_results_file_records.h"
#include "files/fnd_results_file_store.h"
#include "model/design_rules.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "settings/product_setup.h"

namespace {

struct numbered_boundary_row {
    int32_t row;
    boundary_record record;
};

struct footing_free {
    void operator()(footing_solution* r) const { std::free(r); }
};
using owned_footing = std::unique_ptr<footing_solution, footing_free>;

struct staged_results {
    fnd_results_store store;
    int32_t plates_present;
    std::vector<plate_record> plates;
    std::vector<numbered_boundary_row> boundaries;
    std::vector<int32_t> solved;  // per combination row: 1 when results were read
    int32_t warnings_present;
    std::vector<std::string> warnings;
    int32_t footings_present;
    std::vector<owned_footing> footings;
    struct strip {
        fnd_strip_result_group groups[2];
        int32_t chain_present;
        std::vector<design_cut> chain;
    };
    int32_t strips_present;
    std::vector<strip> strips;
    int32_t free_cuts_present;
    std::vector<design_cut> free_cuts;
    int32_t slab_stability_present;
    std::vector<slab_stability_results> slab_stability;
    int32_t piles_present;
    std::vector<pile_check_record> piles;
    int32_t pile_caps_present;
    std::vector<pile_cap_record> pile_caps;
    int32_t pedestals_present;
    std::vector<pedestal_result> pedestals;
    int32_t retwall_present;
    std::vector<retwall_results> retwall;
    std::vector<std::vector<retwall_station_forces>> retwall_forces;
};

// The whole file in memory with the offset of the last occurrence of each tag, -1 when absent.
struct results_image {
    std::string bytes;
    int64_t at[results_tag_count];
};

int32_t load_image(const std::string& path, results_image& image)
{
    if (!load_results_bytes(path.c_str(), image.bytes))
        return 0;
    const char* tags[results_tag_count];
    scan_results_tags(tags);
    for (int32_t i = 0; i < results_tag_count; ++i) {
        const size_t found = image.bytes.rfind(tags[i]);
        image.at[i] = found == std::string::npos ? -1 : static_cast<int64_t>(found);
    }
    return 1;
}

// Solved sections per beam the reader accepts; the solution offers at most a few hundred.
constexpr int32_t max_beam_sections = 10000;

// The section from its tag up to its end tag: 1 when both are there in order, -1 when neither
// is, 0 when only one is or they are out of order (a damaged file).
int32_t find_section(const results_image& image, int32_t id, results_in& in)
{
    return section_between(image.bytes, image.at[id], image.at[id + results_tag_count / 2], in);
}

int32_t section(const results_image& image, int32_t id, results_in& in)
{
    return find_section(image, id, in) == 1;
}

// A section the reader reads: absent is fine, half there is damage.
int32_t section_damaged(const results_image& image, int32_t id)
{
    results_in in;
    return find_section(image, id, in) == 0;
}

// "<prefix><number>]\n\n" at the read position.
int32_t read_numbered_line(results_in& in, const char* prefix, int32_t* number)
{
    results_in line = in;
    if (!read_expect(line, prefix))
        return 0;
    int64_t value = 0;
    int32_t digits = 0;
    while (line.pos < line.end && *line.pos >= '0' && *line.pos <= '9' && digits < 10) {
        value = value * 10 + (*line.pos++ - '0');
        ++digits;
    }
    if (digits == 0 || value > INT32_MAX || !read_expect(line, "]\n\n"))
        return 0;
    *number = static_cast<int32_t>(value);
    in = line;
    return 1;
}

// The text of a section's first value line, up to its ";".
int32_t value_text(const results_image& image, int32_t id, char* text, size_t size)
{
    results_in in;
    return section(image, id, in) && read_value_text(in, text, size);
}

// -1 when the section is absent, 0 when its record is missing or damaged, 1 when read.
int32_t read_single_value_section(const results_image& image, int32_t id, int32_t* value)
{
    results_in in;
    if (!section(image, id, in))
        return -1;
    int32_t count = 0;
    int32_t read = 0;
    const std::string tag = std::string("[") + (id == sec_nreact ? "NREACT" : id == sec_num_sections ? "NUM_SECTIONS"
                                                 : id == sec_num_sections_display ? "NUM_SECTIONS_DISPLAY"
                                                                                  : "NUM_SECTIONS_BETWEEN") + "]";
    if (!read_count_line(in, tag.c_str(), &count) || !read_line_start(in) || !read_i32(in, &read) ||
        !read_line_end(in))
        return 0;
    *value = read;
    return 1;
}

int32_t read_plates(const results_image& image, staged_results& staged)
{
    results_in in;
    if (!section(image, sec_plates, in))
        return 1;
    int32_t count = 0;
    if (!read_count_line(in, "[PLATES]", &count) || count > plate_capacity)
        return 0;
    staged.plates_present = 1;
    staged.plates.resize(static_cast<size_t>(count));
    for (plate_record& plate : staged.plates) {
        init_plate(&plate);
        if (!read_plates_record(in, &plate))
            return 0;
    }
    return 1;
}

int32_t read_boundaries(const results_image& image, staged_results& staged)
{
    results_in in;
    if (!section(image, sec_boundaries, in))
        return 1;
    int32_t count = 0;
    if (!read_count_line(in, "[SOLUTION_BOUNDARY_CONDITIONS]", &count) || count > joint_rows_allocated)
        return 0;
    staged.boundaries.resize(static_cast<size_t>(count));
    for (numbered_boundary_row& row : staged.boundaries) {
        init_boundary_record(&row.record);
        if (!read_solution_boundary_conditions_record(in, &row.row, &row.record) || row.row < 0 ||
            row.row >= count)
            return 0;
    }
    return 1;
}

template <typename T>
int32_t read_records(results_in& in, const char* tag, int32_t expected, std::vector<T>& records,
                     void (*init)(T*), int32_t (*read)(results_in&, T*))
{
    int32_t count = 0;
    if (!read_count_line(in, tag, &count) || count != expected)
        return 0;
    records.resize(static_cast<size_t>(count));
    for (T& record : records) {
        init(&record);
        if (!read(in, &record))
            return 0;
    }
    results_in end_tag = in;
    return (read_expect(end_tag, "[..END_") || read_expect(end_tag, "[END_")) && skip_line(in) && skip_line(in);
}

// Displayed beam sections go back to the solved sections they were taken from.
int32_t read_beam_sections(results_in& in, const char* tag, const fnd_results_store& store,
                           std::vector<force_result>& solved_sections)
{
    const int32_t display = store.num_sections_display;
    std::vector<force_result> shown;
    if (!read_records(in, tag, fnd_beam_count * display, shown, init_force_result, read_force_result_record))
        return 0;
    solved_sections.resize(static_cast<size_t>(fnd_beam_count) * store.num_sections);
    for (force_result& record : solved_sections)
        init_force_result(&record);
    const int32_t step = store.num_sections_between + 1;
    for (int32_t b = 0; b < fnd_beam_count; ++b)
        for (int32_t s = 0; s < display; ++s)
            solved_sections[static_cast<size_t>(b) * store.num_sections + s * step] =
                shown[static_cast<size_t>(b) * display + s];
    return 1;
}

int32_t read_combination(results_in& in, staged_results& staged, int32_t plate_count)
{
    int32_t k = -1;
    if (!read_numbered_line(in, "[.LC_OFFSET: ", &k))
        return 0;
    if (k < 0 || k >= fnd_LC_count || staged.solved[static_cast<size_t>(k)])
        return 0;
    fnd_combination_results& lc = staged.store.combinations[static_cast<size_t>(k)];
    const fnd_results_store& store = staged.store;
    if (!read_records(in, "[..DEFLECTION_RESULT]", fnd_point_count, lc.deflections, init_force_result,
                      read_force_result_record) ||
        !read_records(in, "[..REACTION_RESULT]", store.nreact, lc.reactions, init_reaction_result,
                      read_reaction_result_record) ||
        !read_beam_sections(in, "[..FORCE_RESULT]", store, lc.beam_forces) ||
        !read_beam_sections(in, "[..DISPLACEMENT_RESULT]", store, lc.beam_displacements) ||
        !read_records(in, "[..ELEMENT_RESULT]", plate_count, lc.elements, init_plate_element_result,
                      read_element_result_record) ||
        !read_records(in, "[..CORNER_FORCES]", plate_count, lc.corner_forces, init_corner_forces,
                      read_corner_forces_record) ||
        !read_records(in, "[..NODE_STRESS]", fnd_point_count, lc.node_stresses, init_node_stress_result,
                      read_node_stress_record_2))
        return 0;
    staged.solved[static_cast<size_t>(k)] = 1;
    return read_expect(in, "[.END_LC_OFFSET]\n\n");
}

int32_t sections_consistent(const fnd_results_store& store)
{
    const int64_t display = store.num_sections_display;
    const int64_t step = static_cast<int64_t>(store.num_sections_between) + 1;
    if (store.nreact < 0 || store.nreact > fnd_point_capacity || store.num_sections < 0 ||
        store.num_sections > max_beam_sections || display < 0 || step < 1)
        return 0;
    // Beam results are held per solved section of every beam; keep that within 2^31 records.
    if (static_cast<int64_t>(fnd_beam_count) * store.num_sections > INT32_MAX)
        return 0;
    return display == 0 || (display - 1) * step < store.num_sections;
}

int32_t read_solution_results(const results_image& image, staged_results& staged)
{
    staged.store.combinations.assign(static_cast<size_t>(fnd_LC_count), fnd_combination_results{});
    staged.solved.assign(static_cast<size_t>(fnd_LC_count), 0);
    results_in in;
    if (!section(image, sec_solution, in))
        return 1;
    int32_t count = 0;
    if (!read_count_line(in, "[SOLUTION_RESULTS]", &count) || count > fnd_LC_count)
        return 0;
    const int32_t plates = staged.plates_present ? static_cast<int32_t>(staged.plates.size()) : fnd_plate_count;
    for (int32_t i = 0; i < count; ++i)
        if (!read_combination(in, staged, plates))
            return 0;
    return 1;
}

int32_t read_beam_result(results_in& in, int32_t j, fnd_beam_envelope& beam, const fnd_results_store& store)
{
    int32_t number = -1;
    if (!read_numbered_line(in, "[.BEAM_RESULT: ", &number) || number != j)
        return 0;
    int32_t n = 0, d = 0, m = 0;
    if (!read_line_start(in) || !read_i32(in, &n) || !read_i32(in, &d) || !read_i32(in, &m))
        return 0;
    if (n < 0 || d < 0 || m < 0 || (n > 0 && (static_cast<int64_t>(n) - 1) * (static_cast<int64_t>(d) + 1) >= store.num_sections))
        return 0;
    for (std::vector<double>& term : beam.terms)
        term.assign(static_cast<size_t>(store.num_sections), 0.0);
    for (int32_t i = 0; i < n; ++i)
        for (std::vector<double>& term : beam.terms)
            if (!read_f64(in, &term[static_cast<size_t>(i) * (d + 1)]))
                return 0;
    beam.per_combination.assign(static_cast<size_t>(fnd_LC_count), 0);
    if (!read_i32_array(in, beam.per_combination.data(), fnd_LC_count) || !read_line_end(in))
        return 0;
    beam.tensile_steel_count = m;
    beam.shear_steel_count = m;
    // Design envelope blocks, when present, lie before the beam's end tag; no design results
    // are kept here, so they are passed over.
    return skip_past(in, "[.END_BEAM_RESULT]\n\n");
}

int32_t read_beam_results(const results_image& image, staged_results& staged)
{
    staged.store.beams.clear();
    results_in in;
    if (!section(image, sec_beams, in))
        return 1;
    int32_t count = 0;
    if (!read_count_line(in, "[BEAM_RESULTS]", &count) || count != fnd_beam_count)
        return 0;
    staged.store.beams.assign(static_cast<size_t>(count), fnd_beam_envelope{});
    for (int32_t j = 0; j < count; ++j)
        if (!read_beam_result(in, j, staged.store.beams[static_cast<size_t>(j)], staged.store))
            return 0;
    return 1;
}

int32_t read_error_log(const results_image& image, staged_results& staged)
{
    results_in in;
    int32_t count = 0;
    // The count of warnings already shown follows its tag line raw; its section closes with the
    // warning log's end tag, so it is found from its tag alone.
    if (image.at[sec_error_log_old] >= 0) {
        in.pos = image.bytes.data() + image.at[sec_error_log_old];
        in.end = image.bytes.data() + image.bytes.size();
        int32_t shown = 0;
        if (read_count_line(in, "[NUM_ERROR_LOG_OLD]", &count) && read_i32(in, &shown) && shown >= 0)
            staged.store.warnings_shown = shown;
    }
    if (!section(image, sec_error_log, in))
        return 1;
    if (!read_count_line(in, "[ERROR_LOG]", &count) || count > warning_log_capacity)
        return 0;
    staged.warnings_present = 1;
    char text[warning_text_length + 1];
    for (int32_t i = 0; i < count; ++i) {
        if (!read_line_start(in) || !read_quoted(in, text, warning_text_length) || !read_line_end(in))
            return 0;
        staged.warnings.emplace_back(text);  // up to the first zero byte
    }
    return 1;
}

// "<tag> <count>\n" followed, after the count's records, by "<end tag>\n\n".
int32_t read_end_tag(results_in& in, const char* tag)
{
    return read_expect(in, tag) && read_expect(in, "\n\n");
}

int32_t in_range(int32_t value, int32_t low, int32_t high_excluded)
{
    return value >= low && value < high_excluded;
}

// Every member the program later uses as a row of a table must lie in that table.
int32_t footing_references_valid(const footing_solution& r)
{
    const int32_t slots = footing_combination_capacity;
    if (!in_range(r.support_index, -1, fnd_point_count) || !in_range(r.footing_def_index, -1, fnd_footing_def_count) ||
        !in_range(r.footing_number, -1, footing_solution_table_capacity))
        return 0;
    for (int32_t position : {r.one_way_comb_x, r.one_way_comb_z, r.status_combination, r.governing_as_x_comb,
                             r.governing_as_z_comb, r.bearing_demand_comb, r.top_moment_comb[0], r.top_moment_comb[1],
                             r.max_bearing_comb, r.punching_comb, r.max_mu_xx_comb, r.max_mu_zz_comb,
                             r.min_osf_xx_comb, r.min_osf_zz_comb, r.min_sr_xx_comb, r.min_sr_zz_comb})
        if (!in_range(position, -1, slots))
            return 0;
    // The pedestal's combinations are load combination numbers (1-based).
    for (int32_t number : {r.pedestal_governing_comb, r.pedestal_shear_comb})
        if (!in_range(number, -1, fnd_LC_count + 1))
            return 0;
    for (int32_t bar : {r.pedestal_tension_bar_size, r.tie_bar_size})
        if (!in_range(bar, -1, rebar_data_capacity))
            return 0;
    for (const category_load& c : r.category_loads)
        if (!in_range(c.category, -1, footing_category_capacity))
            return 0;
    return 1;
}

int32_t read_footing(results_in& in, footing_solution* r)
{
    // Slots the file does not carry read as 0.
    const size_t slots = sizeof(double) * footing_combination_capacity;
    std::memset(r->max_bearing_corner, 0, sizeof r->max_bearing_corner);
    for (double* a : {r->max_bearing, r->bearing_2, r->osf_xx, r->osf_zz, r->q_a, r->q_b, r->q_c, r->q_d,
                      r->neutral_axis_x, r->neutral_axis_z, r->ms_xx, r->mo_xx, r->ms_zz, r->mo_zz, r->mu_xx,
                      r->mu_zz, r->as_req_x, r->as_req_z, r->vu_punching, r->vu_one_way_x, r->vu_one_way_z,
                      r->bu_bearing, r->va_xx, r->vr_xx, r->va_zz, r->vr_zz})
        std::memset(a, 0, slots);
    std::memset(r->combination_loads, 0, sizeof r->combination_loads);

    int32_t count = 0;
    if (!read_footings_results_record_3(in, r, fnd_LC_count) ||
        !read_count_line(in, "[.CATEGORY_LOAD_DATA]", &count) || count > footing_category_capacity)
        return 0;
    for (int32_t c = 0; c < count; ++c)
        if (!read_footings_results_record(in, &r->category_loads[c]))
            return 0;
    if (!read_end_tag(in, "[.END_CATEGORY_LOAD_DATA]") || !read_count_line(in, "[.FOOT_LC_FORCES]", &count) ||
        count != fnd_LC_count)
        return 0;
    for (int32_t k = 0; k < count; ++k)
        if (!read_footings_results_record_2(in, &r->combination_loads[k]))
            return 0;
    int32_t one = 0;
    return read_end_tag(in, "[.END_FOOT_LC_FORCES]") &&
           read_count_line(in, "[.ENVELOPE_CONCRETE_PED_UNITY_RESULTS]", &one) && one == 1 &&
           read_pilecap_results_record(in, r) && read_end_tag(in, "[.END_ENVELOPE_CONCRETE_PED_UNITY_RESULTS]") &&
           read_count_line(in, "[.ENVELOPE_CONCRETE_PED_TENSILE_STEEL_RESULTS]", &one) && one == 1 &&
           read_pilecap_results_record_2(in, r) &&
           read_end_tag(in, "[.END_ENVELOPE_CONCRETE_PED_TENSILE_STEEL_RESULTS]") &&
           read_count_line(in, "[.ENVELOPE_CONCRETE_PED_SHEAR_STEEL_RESULTS]", &one) && one == 1 &&
           read_pilecap_results_record_3(in, r) &&
           read_end_tag(in, "[.END_ENVELOPE_CONCRETE_PED_SHEAR_STEEL_RESULTS]") && footing_references_valid(*r);
}

int32_t read_footings(const results_image& image, staged_results& staged)
{
    results_in in;
    if (!section(image, sec_footings, in))
        return 1;
    int32_t count = 0;
    if (!read_count_line(in, "[FOOTINGS_RESULTS]", &count) || count > footing_solution_table_capacity)
        return 0;
    if (count > 0 && fnd_LC_count > footing_combination_capacity)
        return 0;
    staged.footings_present = 1;
    for (int32_t i = 0; i < count; ++i) {
        owned_footing r(static_cast<footing_solution*>(std::calloc(1, sizeof(footing_solution))));
        if (!r)
            return 0;
        init_footing_result(r.get());
        if (!read_footing(in, r.get()))
            return 0;
        staged.footings.push_back(std::move(r));
    }
    return in.pos == in.end;
}

// The least a design cut takes in the file: its record alone.
constexpr int64_t design_cut_record_bytes = 12 + 582 + 11;

// `count` cuts, each with its section-force envelope when the file gives one.
int32_t read_cut_chain(results_in& in, int32_t count, std::vector<design_cut>& chain)
{
    if (count < 0 || count > (in.end - in.pos) / design_cut_record_bytes)
        return 0;
    chain.clear();
    for (int32_t k = 0; k < count; ++k) {
        design_cut cut{};
        if (!read_design_cuts_record_2(in, &cut))
            return 0;
        int32_t one = 0;
        if (read_count_line(in, "[..ENVELOPE_FORCE_RESULTS]", &one) &&
            (one != 1 || !read_cut_envelope_force_record(in, &cut) ||
             !read_expect(in, "[..END_ENVELOPE_FORCE_RESULTS]\n\n")))
            return 0;
        chain.push_back(cut);
    }
    return 1;
}

// Section `id` read up to its count: 1 with the count, -1 absent, 0 damaged or without a count.
int32_t open_counted_section(const results_image& image, int32_t id, const char* tag, results_in& in,
                             int32_t* count)
{
    const int32_t found = find_section(image, id, in);
    if (found != 1)
        return found;
    return read_count_line(in, tag, count);
}

int32_t read_design_strips(const results_image& image, staged_results& staged)
{
    results_in in;
    int32_t count = 0;
    const int32_t opened = open_counted_section(image, sec_design_strips, "[DESIGN_STRIP_RESULTS]", in, &count);
    if (opened != 1)
        return opened < 0;
    if (count < fnd_strip_count)
        return 0;
    staged.strips_present = 1;
    for (int32_t i = 0; i < fnd_strip_count; ++i) {
        fnd_strip row = fnd_strips[i];
        if (!read_design_strip_results_record(in, &row))
            return 0;
        staged_results::strip s{{row.result_groups[0], row.result_groups[1]}, 0, {}};
        int32_t cuts = 0;
        if (read_count_line(in, "[.CUTTING_PLANES]", &cuts)) {
            if (!read_cut_chain(in, cuts, s.chain) || !read_expect(in, "[.END_CUTTING_PLANES]\n\n"))
                return 0;
            s.chain_present = 1;
        }
        staged.strips.push_back(std::move(s));
    }
    return 1;
}

// The free cuts are the model's own (its file lists them): results that hold another number of
// them were not written with this model, and taking them would lose the model's cuts.
int32_t read_free_design_cuts(const results_image& image, staged_results& staged)
{
    results_in in;
    int32_t count = 0;
    const int32_t opened = open_counted_section(image, sec_design_cuts, "[DESIGN_CUTS]", in, &count);
    if (opened != 1)
        return opened < 0;
    if (count != static_cast<int32_t>(free_design_cuts.size()) || !read_cut_chain(in, count, staged.free_cuts))
        return 0;
    staged.free_cuts_present = 1;
    return in.pos == in.end;
}

// One record per slab, at most as many as the model has slabs.
int32_t read_slab_stability(const results_image& image, staged_results& staged)
{
    results_in in;
    int32_t count = 0;
    const int32_t opened = open_counted_section(image, sec_slab_stability, "[SLAB_STABILITY_RESULTS]", in, &count);
    if (opened != 1)
        return opened < 0;
    if (count > fnd_slab_count)
        return 0;
    staged.slab_stability.assign(static_cast<size_t>(count), slab_stability_results{});
    for (slab_stability_results& r : staged.slab_stability)
        if (!read_slab_stability_results_record(in, &r, fnd_LC_count))
            return 0;
    staged.slab_stability_present = 1;
    return in.pos == in.end;
}

// One record per placed item, or none: a count that is not the model's refuses the file.
template <typename T, typename R>
int32_t read_placed_records(const results_image& image, int32_t id, const char* tag, size_t placed,
                            std::vector<T>& records, int32_t& present, R read_one)
{
    results_in in;
    int32_t count = 0;
    const int32_t opened = open_counted_section(image, id, tag, in, &count);
    if (opened != 1)
        return opened < 0;
    if (count != 0 && count != static_cast<int32_t>(placed))
        return 0;
    records.clear();
    records.resize(static_cast<size_t>(count));
    for (T& r : records)
        if (!read_one(in, r))
            return 0;
    present = count > 0;
    return in.pos == in.end;
}

int32_t read_piles(const results_image& image, staged_results& staged)
{
    return read_placed_records(image, sec_piles, "[PILE_RESULTS]", pile_support_rows().size(), staged.piles,
                               staged.piles_present,
                               [](results_in& in, pile_check_record& r) { return read_pile_code_checks_record(in, &r); });
}

int32_t combinations_marked_for_solution()
{
    int32_t marked = 0;
    for (int32_t c = 0; c < fnd_LC_count; ++c)
        marked += fnd_LC_data[c].solve != 0;
    return marked;
}

// Every number of a cap record that the tables, reports and drawings use as a row or a pile.
int32_t pile_cap_references_valid(const pile_cap_record& r)
{
    if (!in_range(r.point, 1, fnd_point_count + 1) || !in_range(r.definition, 0, fnd_pilecap_def_count) ||
        !in_range(r.pile_count, 0, pile_cap_max_piles + 1) || !in_range(r.pedestal.bar_size, -1, rebar_data_capacity))
        return 0;
    for (int32_t number : {r.face_moment_comb[0], r.face_moment_comb[1], r.face_moment_comb[2], r.face_moment_comb[3],
                           r.section_shear_comb[0], r.section_shear_comb[1], r.ped_comb, r.shear_comb,
                           r.compression_comb, r.tension_comb, r.punching_comb, r.pedestal.governing,
                           r.pedestal_shear_comb})
        if (!in_range(number, -1, fnd_LC_count + 1))
            return 0;
    for (int32_t pile : {r.tension_pile, r.compression_pile, r.punching_pile, r.shear_pile})
        if (!in_range(pile, -1, pile_cap_max_piles + 1))
            return 0;
    return 1;
}

// A nested block that may be left out: 1 read, -1 absent, 0 damaged.
int32_t open_nested_block(results_in& in, const char* tag, int32_t* count)
{
    const size_t length = std::strlen(tag);
    if (in.end - in.pos < static_cast<ptrdiff_t>(length) || std::memcmp(in.pos, tag, length) != 0)
        return -1;
    return read_count_line(in, tag, count);
}

// The three envelope sub-sections of a pedestal, each may be absent.
int32_t read_pedestal_envelope_blocks(results_in& in, pedestal_design_envelope& e, int32_t& shear_comb)
{
    const struct {
        const char* tag;
        const char* end_tag;
        pedestal_envelope_record which;
    } blocks[] = {
        {"[.ENVELOPE_CONCRETE_PED_UNITY_RESULTS]", "[.END_ENVELOPE_CONCRETE_PED_UNITY_RESULTS]", pedestal_envelope_unity},
        {"[.ENVELOPE_CONCRETE_PED_TENSILE_STEEL_RESULTS]", "[.END_ENVELOPE_CONCRETE_PED_TENSILE_STEEL_RESULTS]",
         pedestal_envelope_tensile_steel},
        {"[.ENVELOPE_CONCRETE_PED_SHEAR_STEEL_RESULTS]", "[.END_ENVELOPE_CONCRETE_PED_SHEAR_STEEL_RESULTS]",
         pedestal_envelope_shear_steel},
    };
    for (const auto& b : blocks) {
        int32_t n = 0;
        const int32_t opened = open_nested_block(in, b.tag, &n);
        if (opened == 0 || (opened == 1 && (n != 1 || !read_pedestal_envelope_record(in, &e, &shear_comb, b.which) ||
                                            !read_end_tag(in, b.end_tag))))
            return 0;
    }
    return 1;
}

// The cap's piles (at most 40), its pile forces (one record per combination marked for
// solution, each in its own slot) and its pedestal; each block may be absent.
int32_t read_pile_cap_blocks(results_in& in, pile_cap_record& cap)
{
    int32_t n = 0;
    int32_t opened = open_nested_block(in, "[.PILE_CODE_CHECKS]", &n);
    if (opened == 0 || (opened == 1 && n > pile_cap_max_piles))
        return 0;
    for (int32_t i = 0; opened == 1 && i < n; ++i)
        if (!read_pile_code_checks_record(in, &cap.piles[i]))
            return 0;
    if (opened == 1 && !read_end_tag(in, "[.END_PILE_CODE_CHECKS]"))
        return 0;
    opened = open_nested_block(in, "[.PILE_LC_RESULTS]", &n);
    if (opened == 0 || (opened == 1 && n > combinations_marked_for_solution()))
        return 0;
    for (int32_t k = 0; opened == 1 && k < n; ++k) {
        int32_t j = -1;
        auto forces = std::make_unique<pilecap_pile_LC_result>();
        if (!read_pile_lc_results_record(in, &j, forces.get()) || j < 0 || j >= fnd_LC_count || !fnd_LC_data[j].solve ||
            cap.lc[static_cast<size_t>(j)])
            return 0;
        cap.lc[static_cast<size_t>(j)] = std::move(forces);
    }
    if (opened == 1 && !read_end_tag(in, "[.END_PILE_LC_RESULTS]"))
        return 0;
    return read_pedestal_envelope_blocks(in, cap.pedestal, cap.pedestal_shear_comb);
}

// Every number of a pedestal record that the tables and reports use as a row or a code.
int32_t pedestal_references_valid(const pedestal_result& r)
{
    const punching_block& b = r.block;
    return in_range(b.governing, -1, fnd_LC_count + 1) && in_range(r.envelope.governing, -1, fnd_LC_count + 1) &&
           in_range(b.perimeter_kind, 0, 5) && in_range(b.slab, 0, fnd_slab_capacity + 1) &&
           in_range(b.rule, -2, design_rule_capacity) && in_range(r.envelope.bar_size, -1, rebar_data_capacity);
}

// After a strength combination was solved: one record per pedestal with its envelope, or none.
int32_t read_pedestals(const results_image& image, staged_results& staged)
{
    if (!strength_combination_solved())
        return 1;
    results_in in;
    int32_t count = 0;
    const int32_t opened = open_counted_section(image, sec_pedestals, "[PEDESTAL_RESULTS]", in, &count);
    if (opened != 1)
        return opened < 0;
    if (count != fnd_pedestal_count)
        return 0;
    staged.pedestals.assign(static_cast<size_t>(count), pedestal_result{});
    for (pedestal_result& r : staged.pedestals) {
        int32_t no_shear_comb = -1;
        if (!read_pedestal_results_record(in, &r) || !read_pedestal_envelope_blocks(in, r.envelope, no_shear_comb) ||
            !pedestal_references_valid(r))
            return 0;
    }
    staged.pedestals_present = count > 0;
    return in.pos == in.end;
}

int32_t read_pile_caps(const results_image& image, staged_results& staged)
{
    return read_placed_records(image, sec_pilecaps, "[PILECAP_RESULTS]", pile_cap_support_rows().size(),
                               staged.pile_caps, staged.pile_caps_present, [](results_in& in, pile_cap_record& cap) {
                                   cap.lc.resize(static_cast<size_t>(std::max(fnd_LC_count, 0)));
                                   return read_pilecap_results_record_4(in, &cap) && read_pile_cap_blocks(in, cap) &&
                                          pile_cap_references_valid(cap);
                               });
}

// One record per placed wall with the records of the combinations marked for solution, then the
// stem stations of those combinations. Counts and rows that are not the model's refuse the file.
int32_t read_retaining_walls(const results_image& image, staged_results& staged)
{
    results_in in;
    int32_t walls = 0;
    const int32_t opened = open_counted_section(image, sec_retainwall, "[RETAINWALL_RESULTS]", in, &walls);
    if (opened != 1)
        return opened < 0;
    if (walls != 0 && walls != fnd_retaining_wall_count)
        return 0;
    const int32_t marked = combinations_marked_for_solution();
    staged.retwall.clear();
    staged.retwall.resize(static_cast<size_t>(walls));
    for (retwall_results& r : staged.retwall) {
        r.lc.resize(static_cast<size_t>(std::max(fnd_LC_count, 0)));
        int32_t n = 0;
        if (!read_retainwall_results_record(in, &r) || !read_count_line(in, "[.RETAINWALL_LC_RESULTS]", &n) || n != marked)
            return 0;
        for (int32_t k = 0; k < n; ++k) {
            int32_t j = -1;
            auto values = std::make_unique<std::array<double, retwall_lc_value_count>>();
            if (!read_retainwall_lc_results_record(in, &j, values.get()) || j < 0 || j >= fnd_LC_count ||
                !fnd_LC_data[j].solve || r.lc[static_cast<size_t>(j)])
                return 0;
            r.lc[static_cast<size_t>(j)] = std::move(values);
        }
        if (!read_expect(in, "[.END_RETAINWALL_LC_RESULTS]\n\n"))
            return 0;
    }
    int32_t combinations = 0;
    if (!read_count_line(in, "[.RETAINWALL_LC_FORCES]", &combinations) || combinations != (walls > 0 ? marked : 0))
        return 0;
    staged.retwall_forces.assign(static_cast<size_t>(std::max(fnd_LC_count, 0)),
                                 std::vector<retwall_station_forces>(static_cast<size_t>(walls) * retwall_stations + 5));
    for (int32_t c = 0; walls > 0 && c < fnd_LC_count; ++c) {
        if (!fnd_LC_data[c].solve)
            continue;
        for (size_t k = 0; k < static_cast<size_t>(walls) * retwall_stations; ++k)
            if (!read_retainwall_force_record(in, &staged.retwall_forces[static_cast<size_t>(c)][k]))
                return 0;
    }
    if (!read_expect(in, "[.END_RETAINWALL_LC_FORCES]\n\n"))
        return 0;
    staged.retwall_present = walls > 0;
    return in.pos == in.end;
}

void commit_slab_results(staged_results& staged)
{
    if (staged.piles_present)
        pile_code_checks = std::move(staged.piles);
    if (staged.pile_caps_present)
        pile_cap_results = std::move(staged.pile_caps);
    if (staged.pedestals_present)
        fnd_pedestal_results = std::move(staged.pedestals);
    if (staged.retwall_present) {
        fnd_retwall_results = std::move(staged.retwall);
        retwall_LC_forces = std::move(staged.retwall_forces);
    }
    if (staged.strips_present)
        for (size_t i = 0; i < staged.strips.size(); ++i) {
            staged_results::strip& s = staged.strips[i];
            std::copy(std::begin(s.groups), std::end(s.groups), fnd_strips[i].result_groups);
            if (s.chain_present)
                fnd_strip_cuts[i] = std::move(s.chain);
        }
    if (staged.free_cuts_present)
        free_design_cuts = std::move(staged.free_cuts);
    if (staged.slab_stability_present)
        fnd_slab_stability = std::move(staged.slab_stability);
}

void commit_footings(staged_results& staged)
{
    free_footing_solutions(fnd_footing_solutions, &fnd_footing_solution_count);
    int32_t designed = 0;
    for (owned_footing& r : staged.footings) {
        designed += r->designed != 0;
        fnd_footing_solutions[fnd_footing_solution_count++] = r.release();
    }
    fnd_footings_designed = designed > 0;
    build_footing_combinations();
}

int32_t read_header(const results_image& image, const char* key, int64_t model_size)
{
    char text[64];
    double version = 0.0;
    if (!value_text(image, sec_version, text, sizeof text) || !parse_number(text, &version) ||
        std::fabs(version - fnd_version) > 0.001) {
        error_id = 1296;
        return 0;
    }
    double size = -1.0;
    const int32_t key_matches = value_text(image, sec_key, text, sizeof text) && key && std::strcmp(text, key) == 0;
    const int32_t size_matches = value_text(image, sec_read_size, text, sizeof text) && parse_number(text, &size) &&
                                 model_size >= 0 && size == static_cast<double>(model_size);
    if (!key_matches || !size_matches) {
        error_id = 1166;
        return 0;
    }
    return 1;
}

void commit_warnings(const staged_results& staged)
{
    warning_list& log = error_log_strings.foundation;
    clear_warning_log(log);
    for (const std::string& warning : staged.warnings) {
        char* entry = static_cast<char*>(std::malloc(warning_text_length + 1));
        if (!entry)
            break;
        std::memset(entry, ' ', warning_text_length);
        std::memcpy(entry, warning.data(), warning.size());
        entry[warning_text_length] = '\0';
        log.entries[log.count++] = entry;
    }
}

void commit(staged_results& staged)
{
    if (staged.plates_present) {
        for (size_t i = 0; i < staged.plates.size(); ++i)
            fnd_plate_data[i] = staged.plates[i];
        fnd_plate_count = static_cast<int32_t>(staged.plates.size());
    }
    if (!staged.boundaries.empty()) {
        for (const numbered_boundary_row& row : staged.boundaries)
            fnd_boundary_codes[row.row] = row.record;
        fnd_boundary_record_count = static_cast<int32_t>(staged.boundaries.size());
    }
    // The first combination with results becomes the current one, 0 when none has any.
    current_combination = -1;
    for (int32_t k = 0; k < fnd_LC_count; ++k) {
        fnd_LC_data[k].solved = staged.solved[static_cast<size_t>(k)];
        if (current_combination < 0 && fnd_LC_data[k].solved)
            current_combination = k;
    }
    if (current_combination < 0)
        current_combination = 0;
    if (staged.store.warnings_shown > static_cast<int32_t>(staged.warnings.size()) && staged.warnings_present)
        staged.store.warnings_shown = static_cast<int32_t>(staged.warnings.size());
    fnd_results = std::move(staged.store);
    if (staged.warnings_present)
        commit_warnings(staged);
    commit_slab_results(staged);
    if (staged.footings_present)
        commit_footings(staged);
    fnd_results_available = 1;
    // The file keeps no governing soil-pressure points; they follow from the pressures read.
    cal_max_soil_prs_point_offset();
}

}  // namespace

int32_t read_fnd_results_file(const char* model_path, const char* key)
{
    const std::string path = fnd_results_path(model_path);
    const int64_t model_size = results_model_file_length(model_path);
    results_image image;
    if (path.empty() || !load_image(path, image))
        return fnd_results_absent;
    results_status_text("Read Solution Results...");
    if (!read_header(image, key, model_size))
        return fnd_results_refused;

    staged_results staged{};
    staged.store = fnd_results;
    staged.store.combinations.clear();
    // A missing one-value section leaves its value as it was.
    int32_t value = 0;
    const int32_t ids[] = {sec_nreact, sec_num_sections, sec_num_sections_display};
    int32_t* targets[] = {&staged.store.nreact, &staged.store.num_sections, &staged.store.num_sections_display};
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t got = read_single_value_section(image, ids[i], &value);
        if (got == 0)
            return fnd_results_refused;
        if (got == 1)
            *targets[i] = value;
    }
    // Every file ends with the retaining wall section; without it the file was cut short.
    if (image.at[results_tag_count - 1] < 0 || !sections_consistent(staged.store))
        return fnd_results_refused;
    for (int32_t id : {sec_plates, sec_boundaries, sec_solution, sec_beams, sec_pedestals, sec_error_log, sec_design_strips,
                       sec_design_cuts, sec_footings, sec_pilecaps, sec_piles, sec_slab_stability, sec_retainwall})
        if (section_damaged(image, id))
            return fnd_results_refused;
    if (!read_plates(image, staged) || !read_boundaries(image, staged) || !read_solution_results(image, staged) ||
        !read_beam_results(image, staged) || !read_pedestals(image, staged) || !read_error_log(image, staged) ||
        !read_design_strips(image, staged) ||
        !read_free_design_cuts(image, staged) || !read_footings(image, staged) || !read_pile_caps(image, staged) ||
        !read_slab_stability(image, staged) || !read_piles(image, staged) || !read_retaining_walls(image, staged))
        return fnd_results_refused;
    commit(staged);
    return fnd_results_read;
}
