// Reading the frame programs' static results file. Everything is read into a staged copy and
// checked against the model's counts first; the results in memory change only once the whole
// file has been read.
#include "files/frame_results_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "analysis/frame_result_tables.h"
#include "analysis/frame_station_results.h"
#include "core/error_state.h"
#include "core/product_variant.h"
#include "files/fnd_results_file_common.h"
#include "files/fnd_results_file_records.h"
#include "model/frame_tables.h"
#include "model/member_sections.h"
#include "results/frame_results_files.h"
#include "settings/product_setup.h"

const char* const frame_results_tags[frame_results_tag_count] = {
    "[VERSION_NUMBER]", "[END_VERSION_NUMBER]", "[DATA_INTEGRITY_KEY]", "[END_DATA_INTEGRITY_KEY]",
    "[READ_SIZE]", "[END_READ_SIZE]", "[LABEL_LENGTHS]", "[END_LABEL_LENGTHS]", "[NREACT]", "[END_NREACT]",
    "[MAX_STORY]", "[END_MAX_STORY]", "[NUM_SECTIONS_DISPLAY]", "[END_NUM_SECTIONS_DISPLAY]",
    "[NUM_SECTIONS_BETWEEN]", "[END_NUM_SECTIONS_BETWEEN]", "[CONCRETE_DESIGN_SKIP_FLAG]",
    "[END_CONCRETE_DESIGN_SKIP_FLAG]", "[ENVELOPE]", "[.ENVELOPE_DEFLECTION_RESULTS]",
    "[.END_ENVELOPE_DEFLECTION_RESULTS]", "[.ENVELOPE_REACTION_RESULTS]", "[.END_ENVELOPE_REACTION_RESULTS]",
    "[.ENVELOPE_FORCE_RESULTS]", "[.END_ENVELOPE_FORCE_RESULTS]", "[.ENVELOPE_STRESS_RESULTS]",
    "[.END_ENVELOPE_STRESS_RESULTS]", "[.ENVELOPE_DISPLACEMENT_RESULTS]", "[.END_ENVELOPE_DISPLACEMENT_RESULTS]",
    "[.ENVELOPE_TORSION_RESULTS]", "[.END_ENVELOPE_TORSION_RESULTS]", "[.ENVELOPE_HR_UNITY_RESULTS]",
    "[.END_HR_ENVELOPE_UNITY_RESULTS]", "[.ENVELOPE_CF_UNITY_RESULTS]", "[.END_ENVELOPE_CF_UNITY_RESULTS]",
    "[.ENVELOPE_WOOD_UNITY_RESULTS]", "[.END_ENVELOPE_WOOD_UNITY_RESULTS]", "[.ENVELOPE_ELEMENT_RESULTS]",
    "[.END_ENVELOPE_ELEMENT_RESULTS]", "[.ENVELOPE_CORNER_FORCES]", "[.END_ENVELOPE_CORNER_FORCES]",
    "[.ENVELOPE_PRINCIPAL_RESULTS]", "[.END_ENVELOPE_PRINCIPAL_RESULTS]", "[.ENVELOPE_DRIFT_DATA]",
    "[.END_ENVELOPE_DRIFT_DATA]", "[.ENVELOPE_SOLID_ELEMENT_RESULT]", "[.END_ENVELOPE_SOLID_ELEMENT_RESULT]",
    "[.ENVELOPE_SOLID_PRINCIPAL_RESULT]", "[.END_ENVELOPE_SOLID_PRINCIPAL_RESULT]", "[END_ENVELOPE]",
    "[BATCH]", "[END_BATCH]", "[SUGGESTED_SHAPES]", "[END_SUGGESTED_SHAPES]", "[SUPPORT_LIST]",
    "[END_SUPPORT_LIST]", "[CONCRETE_RESULTS]", "[.SECTION_DATA]", "[.END_SECTION_DATA]",
    "[.ENVELOPE_CONCRETE_BEAM_UNITY_RESULTS]", "[.END_ENVELOPE_CONCRETE_BEAM_UNITY_RESULTS]",
    "[.ENVELOPE_CONCRETE_COL_UNITY_RESULTS]", "[.END_ENVELOPE_CONCRETE_COL_UNITY_RESULTS]",
    "[.ENVELOPE_CONCRETE_BEAM_TENSILE_STEEL_RESULTS]", "[.END_ENVELOPE_CONCRETE_BEAM_TENSILE_STEEL_RESULTS]",
    "[.ENVELOPE_CONCRETE_BEAM_SHEAR_STEEL_RESULTS]", "[.END_ENVELOPE_CONCRETE_BEAM_SHEAR_STEEL_RESULTS]",
    "[.ENVELOPE_CONCRETE_COL_TENSILE_STEEL_RESULTS]", "[.END_ENVELOPE_CONCRETE_COL_TENSILE_STEEL_RESULTS]",
    "[.ENVELOPE_CONCRETE_COL_SHEAR_STEEL_RESULTS]", "[.END_ENVELOPE_CONCRETE_COL_SHEAR_STEEL_RESULTS]",
    "[END_CONCRETE_RESULTS]", "[WALLPANEL_RESULTS]", "[END_WALLPANEL_RESULTS]", "[SOLUTION_NODES]",
    "[END_SOLUTION_NODES]", "[SOLUTION_BOUNDARY_CONDITIONS]", "[END_SOLUTION_BOUNDARY_CONDITIONS]",
    "[NUM_TRANSIENT_NODE_LOADS]", "[END_NUM_TRANSIENT_NODE_LOADS]", "[TRANSIENT_NODE_LOADS]",
    "[END_TRANSIENT_NODE_LOADS]", "[FOOTINGS_RESULTS]", "[END_FOOTINGS_RESULTS]", "[SEISMIC_DESIGN_RESULTS]",
    "[END_SEISMIC_DESIGN_RESULTS]", "[ERROR_LOG]", "[END_ERROR_LOG]", "[WALLPANEL_LCS]", "[END_WALLPANEL_LCS]",
    "[.ENVELOPE_ALUM_UNITY_RESULTS]", "[.END_ALUM_ENVELOPE_UNITY_RESULTS]", "[WALLPANEL_BLC_PROCESSED]",
    "[END_WALLPANEL_BLC_PROCESSED]", "[COLUMN_STORY_SHEAR_RESULTS]", "[END_COLUMN_STORY_SHEAR_RESULTS]",
    "[SUGGESTED_MASONRY_WALL]", "[END_SUGGESTED_MASONRY_WALL]", "[SUGGESTED_WOOD_WALL]", "[END_SUGGESTED_WOOD_WALL]",
};

const int32_t frame_default_label_widths[frame_label_width_count] = {32, 80, 255, 32, 32, 32};

namespace {

constexpr int32_t variant_2d = 1;
constexpr int32_t variant_3d = 2;

// Positions in the tag table of the sections read here (each section's end tag follows it).
enum frame_tag : int32_t {
    tag_version = 0,
    tag_key = 2,
    tag_read_size = 4,
    tag_label_lengths = 6,
    tag_nreact = 8,
    tag_max_story = 10,
    tag_num_sections_display = 12,
    tag_num_sections_between = 14,
    tag_concrete_skip = 16,
    tag_envelope = 18,
    tag_envelope_end = 49,
    tag_batch = 50,
    tag_batch_end = 51,
};

// Stories the drift tables hold.
constexpr int32_t drift_story_capacity = 210;

struct frame_image {
    std::string bytes;
    int64_t at[frame_results_tag_count];
};

int32_t load_image(const std::string& path, frame_image& image)
{
    if (!load_results_bytes(path.c_str(), image.bytes))
        return 0;
    for (int32_t i = 0; i < frame_results_tag_count; ++i) {
        const size_t found = image.bytes.find(frame_results_tags[i]);
        image.at[i] = found == std::string::npos ? -1 : static_cast<int64_t>(found);
    }
    return 1;
}

// The section from the tag at `open` up to the tag at `close`: 1 when both are there in order,
// -1 when neither is, 0 when only one is or they are out of order.
int32_t find_section(const frame_image& image, int32_t open, int32_t close, results_in& in)
{
    return section_between(image.bytes, image.at[open], image.at[close], in);
}

// The text of a section's first value line, up to its ";".
int32_t value_text(const frame_image& image, int32_t id, char* text, size_t size)
{
    results_in in;
    return find_section(image, id, id + 1, in) == 1 && read_value_text(in, text, size);
}

// Moves the read position onto the next occurrence of the text; 0, unmoved, when absent.
int32_t skip_to(results_in& in, const char* text)
{
    if (!skip_past(in, text))
        return 0;
    in.pos -= std::strlen(text);
    return 1;
}

// A non-negative decimal number of at most nine digits.
int32_t read_decimal(results_in& in, int32_t* value)
{
    int32_t digits = 0;
    int32_t v = 0;
    while (in.pos < in.end && *in.pos >= '0' && *in.pos <= '9' && digits < 9) {
        v = v * 10 + (*in.pos++ - '0');
        ++digits;
    }
    *value = v;
    return digits > 0 && (in.pos == in.end || *in.pos < '0' || *in.pos > '9');
}

// A one-value section "[NAME] <1>" and one record of one integer; 0 when absent or damaged.
int32_t read_one_value(const frame_image& image, int32_t id, int32_t* value)
{
    results_in in;
    int32_t count = 0;
    return find_section(image, id, id + 1, in) == 1 && read_count_line(in, frame_results_tags[id], &count) &&
           count >= 1 && read_line_start(in) && read_i32(in, value) && read_line_end(in);
}

int32_t read_header(const frame_image& image, const char* key, int64_t model_size)
{
    char text[256];
    double version = 0.0;
    const int32_t frame_program = product_variant == variant_2d || product_variant == variant_3d;
    if (!value_text(image, tag_version, text, sizeof text) || !parse_number(text, &version) ||
        (frame_program && std::fabs(version - frame_version) > 0.001)) {
        error_id = 1296;
        return 0;
    }
    double size = -1.0;
    const int32_t key_matches = value_text(image, tag_key, text, sizeof text) && key && std::strcmp(text, key) == 0;
    const int32_t size_matches = value_text(image, tag_read_size, text, sizeof text) && parse_number(text, &size) &&
                                 model_size >= 0 && size == static_cast<double>(model_size);
    if (!key_matches || !size_matches) {
        error_id = 1166;
        return 0;
    }
    return 1;
}

// Six widths "a b c d e f;"; each becomes the width of a fixed text field, so it must fit one.
int32_t read_label_widths(const frame_image& image, int32_t widths[frame_label_width_count])
{
    char text[128];
    if (!value_text(image, tag_label_lengths, text, sizeof text))
        return 0;
    const char* p = text;
    for (int32_t i = 0; i < frame_label_width_count; ++i) {
        char* end = nullptr;
        const long value = std::strtol(p, &end, 10);
        if (end == p || value < 1 || value > 255)
            return 0;
        widths[i] = static_cast<int32_t>(value);
        p = end;
    }
    return *p == '\0';
}

struct staged_combination {
    int32_t present;
    std::vector<force_result> deflections;
    std::vector<force_result> forces;         // member_result_stations rows per member
    std::vector<force_result> displacements;  // member_result_stations rows per member
    std::vector<node_stress_result> node_stresses;
};

struct staged_results {
    int32_t nreact;
    int32_t display;  // shown sections per member in the file
    int32_t step;     // stations from one shown section to the next
    int32_t stations;
    std::vector<staged_combination> combinations;
};

// The nested section `tag` inside a combination block: its count must cover `expected`, of which
// exactly `expected` records are read.
template <typename T>
int32_t read_nested(results_in block, const char* tag, int32_t expected, std::vector<T>& records,
                    void (*init)(T*), int32_t (*read)(results_in&, T*))
{
    int32_t count = 0;
    if (!skip_to(block, tag) || !read_count_line(block, tag, &count) || count < expected)
        return 0;
    records.resize(static_cast<size_t>(expected));
    for (T& record : records) {
        init(&record);
        if (!read(block, &record))
            return 0;
    }
    return 1;
}

// Shown sections 0, K, 2K, ... of every member go to their stations; the stations between two
// shown ones are interpolated linearly, their integers taken from the member's first station.
int32_t read_member_sections(results_in block, const char* tag, const staged_results& s,
                             std::vector<force_result>& stations)
{
    std::vector<force_result> shown;
    const int64_t expected = static_cast<int64_t>(member_count) * s.display;
    if (expected > INT32_MAX ||
        !read_nested(block, tag, static_cast<int32_t>(expected), shown, init_force_result, read_force_result_record))
        return 0;
    stations.resize(static_cast<size_t>(member_count) * static_cast<size_t>(s.stations));
    for (force_result& record : stations)
        init_force_result(&record);
    for (int32_t m = 0; m < member_count; ++m) {
        force_result* member = &stations[static_cast<size_t>(m) * static_cast<size_t>(s.stations)];
        for (int32_t d = 0; d < s.display; ++d)
            member[d * s.step] = shown[static_cast<size_t>(m) * static_cast<size_t>(s.display) + static_cast<size_t>(d)];
        fill_between_sections(member, s.display, s.step);
    }
    return 1;
}

int32_t read_combination(results_in& batch, staged_results& s)
{
    int32_t c = -1;
    if (!skip_to(batch, "[.LC_OFFSET: ") || !read_expect(batch, "[.LC_OFFSET: ") || !read_decimal(batch, &c) ||
        !read_expect(batch, "]"))
        return 0;
    // The number indexes the combination tables: it must name one of the model's, once.
    if (c < 0 || c >= static_cast<int32_t>(s.combinations.size()) || s.combinations[static_cast<size_t>(c)].present)
        return 0;
    results_in block = batch;
    if (!skip_to(block, "[.END_LC_OFFSET]"))
        return 0;
    block.end = block.pos;
    block.pos = batch.pos;
    staged_combination& lc = s.combinations[static_cast<size_t>(c)];
    if (!read_nested(block, "[..DEFLECTION_RESULT]", joint_count, lc.deflections, init_force_result,
                     read_force_result_record) ||
        !read_member_sections(block, "[..FORCE_RESULT]", s, lc.forces) ||
        !read_member_sections(block, "[..DISPLACEMENT_RESULT]", s, lc.displacements) ||
        !read_nested(block, "[..NODE_STRESS]", joint_count, lc.node_stresses, init_node_stress_result,
                     read_node_stress_record_2))
        return 0;
    lc.present = 1;
    batch.pos = block.end;
    return 1;
}

int32_t read_batch(const frame_image& image, staged_results& s)
{
    results_in batch;
    int32_t n = 0;
    if (find_section(image, tag_batch, tag_batch_end, batch) != 1 ||
        !read_count_line(batch, frame_results_tags[tag_batch], &n) || n > static_cast<int32_t>(s.combinations.size()))
        return 0;
    for (int32_t i = 0; i < n; ++i)
        if (!read_combination(batch, s))
            return 0;
    return 1;
}

std::vector<std::vector<member_station_forces>> owned_station_forces;

void release_station_forces()
{
    for (size_t c = 0; c < owned_station_forces.size() && c < static_cast<size_t>(frame_combination_slots); ++c)
        if (lc_member_section_forces[c] == owned_station_forces[c].data() && !owned_station_forces[c].empty())
            lc_member_section_forces[c] = nullptr;
    owned_station_forces.clear();
}

void commit(staged_results& s)
{
    release_station_forces();
    frame_combination_results.assign(s.combinations.size(), frame_combination_tables{});
    owned_station_forces.resize(s.combinations.size());
    for (size_t c = 0; c < s.combinations.size(); ++c) {
        staged_combination& lc = s.combinations[c];
        LC_data[c].solved = lc.present;
        if (!lc.present)
            continue;
        frame_combination_tables& tables = frame_combination_results[c];
        tables.deflections = std::move(lc.deflections);
        tables.member_displacements = std::move(lc.displacements);
        tables.node_stresses = std::move(lc.node_stresses);
        std::vector<member_station_forces>& forces = owned_station_forces[c];
        forces.resize(lc.forces.size());
        for (size_t row = 0; row < lc.forces.size(); ++row) {
            const double* v = lc.forces[row].values;
            forces[row] = {static_cast<int32_t>(row / static_cast<size_t>(s.stations)) + 1, v[0], v[1], v[2], v[3], v[4], v[5]};
        }
        lc_member_section_forces[c] = forces.empty() ? nullptr : forces.data();
    }
    results_read_from_file = 1;
    results_file_enveloped = 0;
}

}  // namespace

void fill_between_sections(force_result* member, int32_t display, int32_t step)
{
    for (int32_t s = 1; s < display; ++s) {
        const force_result& a = member[(s - 1) * step];
        const force_result& b = member[s * step];
        for (int32_t t = 1; t < step; ++t) {
            force_result& r = member[(s - 1) * step + t];
            r.header = member[0].header;
            for (int32_t v = 0; v < 6; ++v)
                r.values[v] = a.values[v] + (b.values[v] - a.values[v]) / step * t;
        }
    }
}

void release_frame_file_results()
{
    release_station_forces();
}

std::string frame_static_results_path(const char* model_path)
{
    const size_t length = model_path ? std::strlen(model_path) : 0;
    if (length < 3)
        return std::string();
    return std::string(model_path, length - 3) + (product_variant == variant_2d ? "__e" : "__s");
}

int32_t read_frame_static_results(const char* model_path, const char* key, int64_t model_size)
{
    const std::string path = frame_static_results_path(model_path);
    frame_image image;
    if (path.empty() || !load_image(path, image))
        return 0;
    results_status_text("Read Tellar Solution Results...");
    if (!read_header(image, key, model_size))
        return 2;
    int32_t widths[frame_label_width_count];
    std::memcpy(widths, frame_default_label_widths, sizeof widths);
    if (!read_label_widths(image, widths))
        return 2;

    staged_results s{};
    int32_t max_story = 0;
    int32_t between = 0;
    int32_t skip_flag = 0;
    if (!read_one_value(image, tag_nreact, &s.nreact) || !read_one_value(image, tag_max_story, &max_story) ||
        !read_one_value(image, tag_num_sections_display, &s.display) ||
        !read_one_value(image, tag_num_sections_between, &between) ||
        !read_one_value(image, tag_concrete_skip, &skip_flag))
        return 2;
    // One reaction per supported joint at most; stories index the drift tables.
    if (s.nreact < 0 || s.nreact > joint_count || max_story < 0 || max_story >= drift_story_capacity)
        return 2;
    // The shown sections are spread over the program's own stations; the last must stay inside
    // each member's block or the filling would run into the next member's.
    s.step = internal_sections + 1;
    s.stations = member_result_stations;
    if (s.display < 1 || s.step < 1 || static_cast<int64_t>(s.display - 1) * s.step >= s.stations)
        return 2;

    results_in envelope;
    const int32_t has_envelope = find_section(image, tag_envelope, tag_envelope_end, envelope);
    if (has_envelope == 0)
        return 2;
    // Enveloped results have no tables here yet: the file stays as it is and is not read.
    if (has_envelope == 1)
        return 0;
    if (!LC_data || LC_count < 0)
        return 2;
    s.combinations.resize(static_cast<size_t>(std::min(LC_count, frame_combination_slots)));
    results_status_text("Read Batch Results");
    if (!read_batch(image, s))
        return 2;
    commit(s);
    results_status_text(" ");
    return 1;
}
