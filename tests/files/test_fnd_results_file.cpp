#include "files/fnd_results_file.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/program/fnd_state.h"
#include "analysis/fnd_soil_pressure.h"
#include "analysis/plate_element_forces.h"
#include "analysis/frame_solution_state.h"
#include "app/frame_pending.h"
#include "app/main_frame.h"
#include "core/warning_log.h"
#include "design/design_all_footings.h"
#include "files/fnd_results_file_store.h"
#include "model/frame_tables.h"
#include "platform/commctrl.h"
#include "design/punching_records.h"
#include "design/retaining_wall_design.h"
#include "design/slab_stability.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "platform/testing_core.h"
#include "settings/product_setup.h"
#include "tests/support/files.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// A small solved model: three points, one beam solved in five sections of which 0, 2 and 4 are
// displayed, one plate, one support, two combinations of which the first has results.
class fnd_results_file_test : public fnd_state_test {
protected:
    fs::path folder;
    fs::path model;
    double saved_version = 0.0;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        clear_fnd_results_store();
        clear_all_warning_logs();
        saved_version = fnd_version;
        fnd_version = 7.25;
        folder = fs::temp_directory_path() / ("fnd_results_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        model = folder / "house.fnd";
        write_file(model, "[GRUNDO_INPUT_DATA]\r\n[GRUNDO_FINISH]\r\n");
        fill_model();
    }

    void TearDown() override
    {
        fs::remove_all(folder);
        fnd_version = saved_version;
        clear_fnd_results_store();
        clear_all_warning_logs();
        fnd_results_available = 0;
        fnd_state_test::TearDown();
    }

    void fill_model()
    {
        fnd_point_count = 3;
        fnd_beam_count = 1;
        fnd_plate_count = 1;
        init_plate(&fnd_plate_data[0]);
        std::memcpy(fnd_plate_data[0].label, "P1                              ", 32);
        for (int32_t c = 0; c < 4; ++c)
            fnd_plate_data[0].corners[c] = c % 3;
        fnd_plate_data[0].thickness = 12.5;
        fnd_boundary_record_count = 1;
        init_boundary_record(&fnd_boundary_codes[0]);
        fnd_boundary_codes[0].joint = 2;
        fnd_boundary_codes[0].springs[1] = 150.0;
        fnd_LC_count = 2;
        init_fnd_load_combination(&fnd_LC_data[0]);
        init_fnd_load_combination(&fnd_LC_data[1]);
        fnd_LC_data[0].solve = fnd_LC_data[0].solved = 1;
        fnd_LC_data[0].service = 1;
        fnd_LC_data[1].solve = 0;

        fnd_results.nreact = 1;
        fnd_results.num_sections = 5;
        fnd_results.num_sections_display = 3;
        fnd_results.num_sections_between = 1;
        fnd_combination_results& lc = fnd_results_for_combination(0);
        for (int32_t p = 0; p < 3; ++p) {
            lc.deflections[p].header.item = p;
            lc.deflections[p].values[1] = -0.01 * (p + 1);
            lc.node_stresses[p].values[0] = 2.0 + p;
        }
        lc.reactions[0].item = 2;
        lc.reactions[0].values[1] = 42.0;
        for (int32_t s = 0; s < 5; ++s) {
            lc.beam_forces[s].values[4] = 10.0 * s;
            lc.beam_displacements[s].values[1] = -0.1 * s;
        }
        lc.elements[0].values[3] = 3.5;
        lc.corner_forces[0].values[23] = -8.0;
        size_fnd_beam_envelopes();
        fnd_results.design_code_set = 1;
        fnd_beam_envelope& beam = fnd_results.beams[0];
        beam.term_flags = beam_terms_flexure_designed | beam_terms_shear_designed;
        for (int32_t s = 0; s < 5; ++s)
            beam.terms[bm_moment_zz_max][s] = 100.0 + s;
        beam.per_combination = {7, 9};
        add_warning_message("Soil pressure exceeds the allowable at point 2");
    }

    std::string results_file() const { return fnd_results_path(model.c_str()); }
};

LRESULT CALLBACK plain_frame_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}

TEST(FndResultsPath, ReplacesTheLastThreeCharacters)
{
    EXPECT_EQ(fnd_results_path("/a/house.fnd"), "/a/house.__f");
    EXPECT_EQ(fnd_results_path("ab"), "");
}

TEST(FndResultsBeamSections, StrideReachesTheLastSolvedSection)
{
    struct row { int32_t u, n, d; };
    // 39 = 20 + 19 x 1; 31 - 16 = 15 = 15 x 1; 26: the first w from 19 down with (26 - w)
    // divisible by (w - 1) is 6 (20 = 5 x 4).
    for (row r : {row{21, 21, 0}, row{25, 25, 0}, row{39, 20, 1}, row{31, 16, 1}, row{26, 6, 4}, row{58, 20, 2}}) {
        int32_t n = -1, d = -1;
        beam_sections_written(r.u, &n, &d);
        EXPECT_EQ(n, r.n) << r.u;
        EXPECT_EQ(d, r.d) << r.u;
    }
    for (int32_t u = 1; u <= 400; ++u) {
        int32_t n = 0, d = 0;
        beam_sections_written(u, &n, &d);
        EXPECT_EQ((n - 1) * (d + 1), u - 1) << u;
    }
}

TEST_F(fnd_results_file_test, WrittenResultsReadBackIntoAnEmptiedModel)
{
    ASSERT_EQ(write_fnd_results_file(model.c_str(), "123456789012345"), 1);
    const std::string bytes = read_file(results_file());
    EXPECT_EQ(bytes.rfind("[GRUNDO_OUTPUT_DATA]\n\n\n[VERSION_NUMBER]\n7.25;\n[END_VERSION_NUMBER]\n\n\n", 0), 0u);
    EXPECT_NE(bytes.find("[READ_SIZE] <1>\n" + std::to_string(fs::file_size(model)) + ";\n"), std::string::npos);
    EXPECT_NE(bytes.find("[LABEL_LENGTHS] <1>\n32 255 32 32 79;\n"), std::string::npos);
    EXPECT_NE(bytes.find("[SOLUTION_RESULTS] <1>\n[.LC_OFFSET: 0]\n\n"), std::string::npos);
    EXPECT_NE(bytes.find("[..FORCE_RESULT] <3>\n"), std::string::npos);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        EXPECT_TRUE(entry.path() == model || entry.path() == results_file()) << entry.path();

    // Empty the results and the mesh, then read them back.
    clear_fnd_results_store();
    fnd_results.num_sections_between = 1;
    clear_all_warning_logs();
    fnd_plate_count = 0;
    fnd_boundary_record_count = 0;
    fnd_LC_data[0].solved = 0;
    ASSERT_EQ(read_fnd_results_file(model.c_str(), "123456789012345"), fnd_results_read);
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(fnd_results_available, 1);
    EXPECT_EQ(fnd_LC_data[0].solved, 1);
    EXPECT_EQ(fnd_LC_data[1].solved, 0);
    EXPECT_EQ(current_combination, 0);
    ASSERT_EQ(fnd_plate_count, 1);
    EXPECT_EQ(std::string(fnd_plate_data[0].label, 32), "P1                              ");
    EXPECT_EQ(fnd_plate_data[0].corners[3], 0);
    EXPECT_EQ(fnd_plate_data[0].thickness, 12.5);
    ASSERT_EQ(fnd_boundary_record_count, 1);
    EXPECT_EQ(fnd_boundary_codes[0].joint, 2);
    EXPECT_EQ(fnd_boundary_codes[0].springs[1], 150.0);

    EXPECT_EQ(fnd_results.nreact, 1);
    EXPECT_EQ(fnd_results.num_sections, 5);
    EXPECT_EQ(fnd_results.num_sections_display, 3);
    ASSERT_GE(fnd_results.combinations.size(), 1u);
    const fnd_combination_results& lc = fnd_results.combinations[0];
    ASSERT_EQ(lc.deflections.size(), 3u);
    EXPECT_EQ(lc.deflections[2].header.item, 2);
    EXPECT_EQ(lc.deflections[2].values[1], -0.03);
    EXPECT_EQ(lc.node_stresses[1].values[0], 3.0);
    EXPECT_EQ(lc.reactions[0].values[1], 42.0);
    // Only the displayed sections 0, 2 and 4 travel; they return to their solved positions.
    ASSERT_EQ(lc.beam_forces.size(), 5u);
    EXPECT_EQ(lc.beam_forces[2].values[4], 20.0);
    EXPECT_EQ(lc.beam_forces[4].values[4], 40.0);
    EXPECT_EQ(lc.beam_forces[1].values[4], 0.0);
    EXPECT_EQ(lc.beam_displacements[4].values[1], -0.4);
    EXPECT_EQ(lc.elements[0].values[3], 3.5);
    EXPECT_EQ(lc.corner_forces[0].values[23], -8.0);
    // Five solved sections are all written with stride 0.
    ASSERT_EQ(fnd_results.beams.size(), 1u);
    EXPECT_EQ(fnd_results.beams[0].terms[bm_moment_zz_max][4], 104.0);
    EXPECT_EQ(fnd_results.beams[0].per_combination, (std::vector<int32_t>{7, 9}));
    const warning_list& log = error_log_strings.foundation;
    ASSERT_EQ(log.count, 1);
    EXPECT_EQ(std::string(log.entries[0]).rfind("Soil pressure exceeds the allowable at point 2   ", 0), 0u);
    EXPECT_EQ(std::strlen(log.entries[0]), 255u);
}

TEST_F(fnd_results_file_test, ModelWithoutPlatesStillCarriesTheRawBoundaryCount)
{
    fnd_plate_count = 0;
    fnd_results.combinations.clear();
    fnd_LC_data[0].solved = 0;
    ASSERT_EQ(write_fnd_results_file(model.c_str(), "1234567"), 1);
    const std::string bytes = read_file(results_file());
    EXPECT_EQ(bytes.find("[PLATES]"), std::string::npos);
    const std::string raw_then_tag = std::string("[END_NUM_SECTIONS_BETWEEN]\n\n\x01\0\0\0", 32) +
                                     "[SOLUTION_BOUNDARY_CONDITIONS] <1>\n";
    EXPECT_NE(bytes.find(raw_then_tag), std::string::npos);
    EXPECT_NE(bytes.find("[SOLUTION_RESULTS] <0>\n[END_SOLUTION_RESULTS]"), std::string::npos);
}

TEST_F(fnd_results_file_test, NoStrengthCombinationMeansNoDesignBlocks)
{
    EXPECT_EQ(strength_combination_solved(), 0);
    ASSERT_EQ(write_fnd_results_file(model.c_str(), "1234567"), 1);
    const std::string bytes = read_file(results_file());
    EXPECT_EQ(bytes.find("ENVELOPE_CONCRETE"), std::string::npos);
    EXPECT_EQ(bytes.find("[PEDESTAL_RESULTS]"), std::string::npos);
    fnd_LC_data[1].solve = 1;  // a strength combination marked for solution
    EXPECT_EQ(strength_combination_solved(), 1);
}

TEST_F(fnd_results_file_test, OtherVersionSaveOrModelSizeIsRefused)
{
    ASSERT_EQ(write_fnd_results_file(model.c_str(), "123456789012345"), 1);
    struct row { const char* what; double version; const char* key; bool grow_model; int32_t error; };
    for (row r : {row{"version", 7.3, "123456789012345", false, 1296},
                  row{"key of a later save", 7.25, "123456789012346", false, 1166},
                  row{"model changed since", 7.25, "123456789012345", true, 1166}}) {
        fnd_version = r.version;
        if (r.grow_model)
            std::ofstream(model, std::ios::binary | std::ios::app) << "x";
        error_id = 0;
        fnd_results.nreact = 99;
        EXPECT_EQ(read_fnd_results_file(model.c_str(), r.key), fnd_results_refused) << r.what;
        EXPECT_EQ(error_id, r.error) << r.what;
        EXPECT_EQ(fnd_results.nreact, 99) << r.what;
        EXPECT_EQ(fnd_results_available, 0) << r.what;
    }
    error_id = 0;
}

TEST_F(fnd_results_file_test, AbsentFileIsNotAnError)
{
    EXPECT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_absent);
    EXPECT_EQ(error_id, 0);
}

TEST_F(fnd_results_file_test, DamagedFileChangesNothing)
{
    ASSERT_EQ(write_fnd_results_file(model.c_str(), "1234567"), 1);
    const std::string whole = read_file(results_file());

    // Cut inside the nodal records of the first combination, keeping the end tags the reader
    // locates sections by, so the short section itself must be noticed.
    const size_t cut = whole.find("[..REACTION_RESULT]") - 20;
    const size_t tail = whole.find("[END_SOLUTION_RESULTS]");
    write_file(results_file(), whole.substr(0, cut) + whole.substr(tail));
    fnd_results.nreact = 5;
    EXPECT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_refused);
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(fnd_results.nreact, 5);
    EXPECT_EQ(fnd_results_available, 0);

    // A file cut short anywhere after its header.
    const size_t header_end = whole.find("[NREACT]");
    for (size_t keep : {header_end + 40, whole.size() / 2, whole.find("[ERROR_LOG]"), whole.size() - 5}) {
        write_file(results_file(), whole.substr(0, keep));
        EXPECT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_refused) << keep;
        EXPECT_EQ(fnd_results_available, 0) << keep;
    }
    EXPECT_EQ(error_id, 0);

    // A count beyond the model's: the file holds three nodal records, the model has two points.
    fnd_results.nreact = 1;
    write_file(results_file(), whole);
    fnd_point_count = 2;
    EXPECT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_refused);
    EXPECT_EQ(fnd_results_available, 0);
    fnd_point_count = 3;

    // A warning count beyond the log's capacity.
    std::string many = whole;
    const size_t log = many.rfind("[ERROR_LOG] <1>");
    many.replace(log, 15, "[ERROR_LOG] <" + std::to_string(warning_log_capacity + 1) + ">");
    write_file(results_file(), many);
    EXPECT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_refused);
    EXPECT_EQ(error_log_strings.foundation.count, 1);

    // The same file whole is read.
    write_file(results_file(), whole);
    EXPECT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_read);
}

TEST_F(fnd_results_file_test, EmptyWarningLogInTheFileEmptiesTheLog)
{
    clear_all_warning_logs();
    ASSERT_EQ(write_fnd_results_file(model.c_str(), "1234567"), 1);
    add_warning_message("left from before");
    ASSERT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_read);
    EXPECT_EQ(error_log_strings.foundation.count, 0);
}

TEST_F(fnd_results_file_test, FailedWriteKeepsTheOldResults)
{
    ASSERT_EQ(write_fnd_results_file(model.c_str(), "1234567"), 1);
    const std::string old_results = read_file(results_file());

    // The file-size limit makes a write fail part way, as a full disk would.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previous = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 300;
    setrlimit(RLIMIT_FSIZE, &small);
    const int32_t written = write_fnd_results_file(model.c_str(), "7654321");
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);

    EXPECT_EQ(written, 0);
    EXPECT_EQ(error_id, 1178);
    EXPECT_EQ(read_file(results_file()), old_results);
    int32_t files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 2);  // the model and the old results, no partial file left
    error_id = 0;

    // A folder that does not exist.
    const fs::path nowhere = folder / "missing" / "house.fnd";
    EXPECT_EQ(write_fnd_results_file(nowhere.c_str(), "7654321"), 0);
    EXPECT_EQ(error_id, 1178);
    error_id = 0;
}


// ---------------------------------------------------------------------------------------------
// Footing design results

#define FOOTING_INTS(X)                                                                                      \
    X(footing_number) X(designed) X(one_way_comb_x) X(one_way_comb_z) X(allowable_is_gross)                  \
    X(top_bars_required) X(has_pedestal) X(status_combination) X(status_corner) X(controlling_direction)      \
    X(steel_status_x_bottom) X(steel_status_z_bottom) X(steel_status_x_top) X(steel_status_z_top)            \
    X(governing_as_x_comb) X(governing_as_z_comb) X(spare_ints[0]) X(spare_ints[1]) X(spare_ints[2])         \
    X(bearing_demand_comb) X(top_moment_comb[0]) X(top_moment_comb[1]) X(region_bar_count[0])                \
    X(region_bar_count[1]) X(region_bar_count[2]) X(bottom_bar_count_x) X(bottom_bar_count_z)                \
    X(top_bar_count_x) X(top_bar_count_z) X(top_bar_count_set_x) X(top_bar_count_set_z)                      \
    X(bottom_bar_count_set_x) X(bottom_bar_count_set_z) X(pedestal_bar_count) X(has_top_bars)                \
    X(max_bearing_comb) X(punching_comb) X(max_mu_xx_comb) X(max_mu_zz_comb) X(min_osf_xx_comb)              \
    X(min_osf_zz_comb) X(min_sr_xx_comb) X(min_sr_zz_comb) X(pedestal_flags) X(pedestal_section)             \
    X(pedestal_strain_status) X(pedestal_tension_bar_count) X(tie_count) X(tie_spacing_whole)                \
    X(pedestal_shear_direction)

#define FOOTING_DOUBLES(X)                                                                                   \
    X(thickness) X(length) X(width) X(ecc_x) X(ecc_z) X(bottom_steel_offset) X(status) X(min_bearing)        \
    X(governing_neutral_axis_x) X(governing_neutral_axis_z) X(governing_mu_xx) X(governing_mu_zz)            \
    X(bottom_as_x) X(bottom_as_z) X(top_as_req_x) X(top_as_req_z) X(top_as_x) X(top_as_z)                    \
    X(region_width[0]) X(region_width[1]) X(region_width[2]) X(region_steel[0]) X(region_steel[1])           \
    X(region_steel[2]) X(punching_ratio) X(one_way_ratio_x) X(one_way_ratio_z) X(service_load_ratio)         \
    X(smallest_osf_xx) X(smallest_osf_zz) X(bearing_demand) X(bearing_capacity) X(vc_one_way_x)              \
    X(vc_one_way_z) X(vc_punching) X(csa_strain_x) X(csa_strain_z) X(allowable_bearing)                      \
    X(development_length_required) X(development_length_available) X(pedestal_min_steel)                     \
    X(max_bearing_value) X(max_bearing_ratio) X(max_punching_ratio) X(max_mu_xx) X(max_mu_zz) X(top_mu_xx)   \
    X(top_mu_zz) X(pedestal_tie_spacing) X(sw_ob_weight) X(top_bar_area) X(bottom_bar_area)                  \
    X(plain_moment_capacity_xx) X(plain_moment_capacity_zz) X(min_osf_xx) X(min_osf_zz) X(min_sr_xx)         \
    X(min_sr_zz) X(pedestal_unity) X(pedestal_phi) X(pedestal_pn) X(pedestal_pu) X(pedestal_mux)             \
    X(pedestal_muz) X(pedestal_mnx) X(pedestal_mnz) X(pedestal_mnox) X(pedestal_mnoz)                        \
    X(pedestal_axial_limit) X(tie_spacing) X(tie_av_req_x) X(tie_av_req_z) X(tie_av_provided)                \
    X(pedestal_shear_uc) X(pedestal_vu_x) X(pedestal_vu_z) X(pedestal_vn_x) X(pedestal_vc_x)                 \
    X(pedestal_vs_x) X(pedestal_vn_z) X(pedestal_vc_z) X(pedestal_vs_z) X(pedestal_csa_strain_x)             \
    X(pedestal_csa_strain_z) X(as_min_top_z) X(as_min_top_x) X(as_min_flexure_z) X(as_min_flexure_x)         \
    X(as_min_ts_z) X(as_min_ts_x) X(phi_mn_z) X(phi_mn_x)

// Members that point into tables: set apart from the distinct values, within their tables.
#define FOOTING_REFERENCES(X)                                                                                \
    X(support_index) X(footing_def_index) X(pedestal_governing_comb) X(pedestal_shear_comb)                  \
    X(pedestal_tension_bar_size) X(tie_bar_size)

#define FOOTING_COMBINATION_DOUBLES(X)                                                                       \
    X(max_bearing) X(bearing_2) X(osf_xx) X(osf_zz) X(q_a) X(q_b) X(q_c) X(q_d) X(neutral_axis_x)            \
    X(neutral_axis_z) X(ms_xx) X(mo_xx) X(ms_zz) X(mo_zz) X(mu_xx) X(mu_zz) X(as_req_x) X(as_req_z)          \
    X(vu_punching) X(vu_one_way_x) X(vu_one_way_z) X(bu_bearing) X(va_xx) X(vr_xx) X(va_zz) X(vr_zz)

class fnd_footing_results_test : public fnd_results_file_test {
protected:
    void SetUp() override
    {
        fnd_results_file_test::SetUp();
        fnd_footing_def_count = 2;
        fnd_footing_solutions[0] = designed_footing(0, "Spread 2 - P3");
        fnd_footing_solutions[1] = designed_footing(1, "Spread 1 - P1");
        fnd_footing_solution_count = 2;
    }

    void TearDown() override
    {
        free_footing_solutions(fnd_footing_solutions, &fnd_footing_solution_count);
        footing_LC_count = 0;
        fnd_footings_designed = 0;
        fnd_results_file_test::TearDown();
    }

    // Every member a distinct value (offset per footing), the per-combination members of the
    // two load combination rows too; the slots behind them keep their initial values.
    static footing_solution* designed_footing(int32_t f, const char* label)
    {
        auto* r = static_cast<footing_solution*>(std::calloc(1, sizeof(footing_solution)));
        init_footing_result(r);
        std::snprintf(r->label, sizeof r->label, "%s", label);
        int32_t next_int = 100 + 1000 * f;
        double next_double = 0.5 + 1000.0 * f;
#define SET_INT(m) r->m = next_int++;
#define SET_DOUBLE(m) r->m = (next_double += 1.0) * -1.25;
        FOOTING_INTS(SET_INT)
        FOOTING_DOUBLES(SET_DOUBLE)
        r->support_index = 2 - f;
        r->footing_def_index = f;
        r->pedestal_governing_comb = 1;
        r->pedestal_shear_comb = 2;
        r->pedestal_tension_bar_size = 7;
        r->tie_bar_size = 3;
        for (int32_t k = 0; k < 2; ++k) {
            r->max_bearing_corner[k] = 2 + k;
#define SET_SLOT(a) r->a[k] = (next_double += 1.0) * 0.75;
            FOOTING_COMBINATION_DOUBLES(SET_SLOT)
            r->combination_loads[k] = {next_double + 1, next_double + 2, next_double + 3, next_double + 4, -next_double};
        }
        for (int32_t c = 0; c < footing_category_capacity; ++c)
            r->category_loads[c] = {c, 1.5 * c + f, -2.5 * c, 3.5 * c, -4.5 * c, 5.5 * c + 0.125};
        // Beyond the model's combinations: not in the file.
        r->combination_loads[2].p = 77.0;
        return r;
    }

    static void expect_same_footing(const footing_solution& a, const footing_solution& b, int32_t f)
    {
        EXPECT_STREQ(a.label, b.label) << f;
#define SAME(m) EXPECT_EQ(a.m, b.m) << #m << " of footing " << f;
        FOOTING_INTS(SAME)
        FOOTING_DOUBLES(SAME)
        FOOTING_REFERENCES(SAME)
        for (int32_t k = 0; k < 2; ++k) {
            SAME(max_bearing_corner[k])
#define SAME_SLOT(m) SAME(m[k])
            FOOTING_COMBINATION_DOUBLES(SAME_SLOT)
#undef SAME_SLOT
            SAME(combination_loads[k].p) SAME(combination_loads[k].v1) SAME(combination_loads[k].v2)
            SAME(combination_loads[k].m1) SAME(combination_loads[k].m2)
        }
        for (int32_t c = 0; c < footing_category_capacity; ++c) {
            SAME(category_loads[c].category) SAME(category_loads[c].p) SAME(category_loads[c].v1)
            SAME(category_loads[c].v2) SAME(category_loads[c].m1) SAME(category_loads[c].m2)
        }
#undef SAME
    }

    // The footings as they stand, to compare with after a read.
    std::vector<footing_solution*> copies() const
    {
        std::vector<footing_solution*> kept;
        for (int32_t i = 0; i < fnd_footing_solution_count; ++i) {
            auto* r = static_cast<footing_solution*>(std::malloc(sizeof(footing_solution)));
            std::memcpy(r, fnd_footing_solutions[i], sizeof(footing_solution));
            kept.push_back(r);
        }
        return kept;
    }
};

TEST_F(fnd_footing_results_test, FootingDesignsSurviveSaveAndOpen)
{
    const std::vector<footing_solution*> before = copies();
    ASSERT_EQ(write_fnd_results_file(model.c_str(), "1234567"), 1);
    const std::string bytes = read_file(results_file());
    EXPECT_EQ(bytes.find("[FOOTINGS_RESULTS] <0>"), std::string::npos);

    free_footing_solutions(fnd_footing_solutions, &fnd_footing_solution_count);
    footing_LC_count = 0;
    fnd_footings_designed = 0;
    fnd_LC_data[0].solved = 0;
    ASSERT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_read);

    ASSERT_EQ(fnd_footing_solution_count, 2);
    for (int32_t f = 0; f < 2; ++f) {
        const footing_solution& r = *fnd_footing_solutions[f];
        expect_same_footing(*before[static_cast<size_t>(f)], r, f);
        // The model has two combination rows: the slots behind them were not in the file and read
        // as 0, not as their initial values (corner 1, OSF 999).
        for (int32_t k : {2, 3, footing_combination_capacity - 1}) {
            EXPECT_EQ(r.max_bearing_corner[k], 0) << k;
            EXPECT_EQ(r.osf_xx[k], 0.0) << k;
            EXPECT_EQ(r.vr_zz[k], 0.0) << k;
            EXPECT_EQ(r.combination_loads[k].p, 0.0) << k;
        }
    }
    EXPECT_STREQ(fnd_footing_solutions[1]->label, "Spread 1 - P1");
    EXPECT_EQ(fnd_footings_designed, 1);
    // The footing design's combination list holds the solved combination 1 again.
    ASSERT_EQ(footing_LC_count, 1);
    EXPECT_EQ(footing_LC_data[0].combination, 1);
    EXPECT_EQ(footing_LC_data[0].service, 1);
    for (footing_solution* r : before)
        std::free(r);
}

TEST_F(fnd_footing_results_test, FootingRecordsKeepTheirFileLayout)
{
    ASSERT_EQ(write_fnd_results_file(model.c_str(), "1234567"), 1);
    const std::string bytes = read_file(results_file());
    const size_t section = bytes.find("[FOOTINGS_RESULTS] <2>\n");
    ASSERT_NE(section, std::string::npos);
    const size_t record = section + std::strlen("[FOOTINGS_RESULTS] <2>\n");
    const size_t categories = bytes.find("[.CATEGORY_LOAD_DATA] <65>\n", record);
    ASSERT_NE(categories, std::string::npos);

    // n = 2 combinations. Markers 12 + 11, the quoted name 1 + 79 + 1, members 2-40 (4 int32,
    // 35 doubles), 45 (double), 46-74 (29 int32), 75-77 (3 doubles), 78-79 (2 int32), member 80
    // (an array of n int32), 81-106 (26 arrays of n doubles), then in file order 107-109,
    // 112-131, 41-42, 110-111, 132-139 and 43-44.
    const size_t array_markers = 11 + 9;
    const size_t n = 2;
    const size_t tail = 2 * 8 + 4 + 8 + 4 + 8 + 4 + 9 * 8 + 3 * (4 + 8) + 4 + 2 * 8 + 8 + 4 + 8 * 8 + 2 * 4;
    const size_t expected = 12 + 81 + 4 * 4 + 35 * 8 + 8 + 29 * 4 + 3 * 8 + 2 * 4 + (array_markers + 4 * n) +
                            26 * (array_markers + 8 * n) + tail + 11;
    EXPECT_EQ(categories - record, expected);
    EXPECT_EQ(bytes.substr(record, 12 + 81 + 4), std::string("{START_LINE}\"Spread 2 - P3") +
                                                     std::string(79 - 13, ' ') + "\"\x02\0\0\0"s);
    // Members 43-44 close the record.
    int32_t last[2];
    std::memcpy(last, bytes.data() + categories - 11 - 8, 8);
    EXPECT_EQ(last[0], fnd_footing_solutions[0]->one_way_comb_x);
    EXPECT_EQ(last[1], fnd_footing_solutions[0]->one_way_comb_z);

    // 65 category records of 44 bytes, then the force record of each combination row.
    const size_t forces = bytes.find("[.END_CATEGORY_LOAD_DATA]\n\n[.FOOT_LC_FORCES] <2>\n", categories);
    EXPECT_EQ(forces - categories, std::strlen("[.CATEGORY_LOAD_DATA] <65>\n") + 65 * (12 + 44 + 11));
    const size_t forces_end = bytes.find("[.END_FOOT_LC_FORCES]\n\n", forces);
    EXPECT_EQ(forces_end - forces, std::strlen("[.END_CATEGORY_LOAD_DATA]\n\n[.FOOT_LC_FORCES] <2>\n") +
                                       2 * (12 + 40 + 11));

    // The pedestal envelopes: 108, 144 and 108 bytes between their markers.
    struct block { const char* tag; size_t payload; };
    for (block b : {block{"[.ENVELOPE_CONCRETE_PED_UNITY_RESULTS] <1>\n", 108},
                    block{"[.ENVELOPE_CONCRETE_PED_TENSILE_STEEL_RESULTS] <1>\n", 144},
                    block{"[.ENVELOPE_CONCRETE_PED_SHEAR_STEEL_RESULTS] <1>\n", 108}}) {
        const size_t at = bytes.find(b.tag, forces_end);
        ASSERT_NE(at, std::string::npos) << b.tag;
        const size_t start = at + std::strlen(b.tag);
        EXPECT_EQ(bytes.compare(start + 12 + b.payload, 14, "{END_LINE}\n[.E"), 0) << b.tag;
    }
}

TEST_F(fnd_footing_results_test, BadFootingSectionChangesNothing)
{
    ASSERT_EQ(write_fnd_results_file(model.c_str(), "1234567"), 1);
    const std::string whole = read_file(results_file());
    const std::vector<footing_solution*> before = copies();
    const size_t first = whole.find("[FOOTINGS_RESULTS] <2>\n") + std::strlen("[FOOTINGS_RESULTS] <2>\n");
    const size_t support = first + 12 + 81;  // member 2, the footing's point

    struct row { const char* what; std::string bytes; };
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string b = whole;
        b.replace(b.find(from), from.size(), to);
        return b;
    };
    std::string far_point = whole;
    far_point[support] = 3;  // the model has points 0 to 2
    std::string shear_cut = whole;
    const size_t shear = shear_cut.find("[.ENVELOPE_CONCRETE_PED_SHEAR_STEEL_RESULTS]");
    const std::string shear_end = "[.END_ENVELOPE_CONCRETE_PED_SHEAR_STEEL_RESULTS]\n\n";
    shear_cut.erase(shear, shear_cut.find(shear_end, shear) + shear_end.size() - shear);
    for (const row& r : {row{"more footings than the file holds", replaced("[FOOTINGS_RESULTS] <2>", "[FOOTINGS_RESULTS] <3>")},
                         row{"more categories than a footing has", replaced("[.CATEGORY_LOAD_DATA] <65>", "[.CATEGORY_LOAD_DATA] <66>")},
                         row{"forces for other combination rows", replaced("[.FOOT_LC_FORCES] <2>", "[.FOOT_LC_FORCES] <1>")},
                         row{"a point outside the model", far_point},
                         row{"no shear steel envelope", shear_cut},
                         row{"cut inside a footing record", whole.substr(0, first + 500) + whole.substr(whole.find("[END_FOOTINGS_RESULTS]"))}}) {
        write_file(results_file(), r.bytes);
        EXPECT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_refused) << r.what;
        EXPECT_EQ(error_id, 0) << r.what;
        EXPECT_EQ(fnd_results_available, 0) << r.what;
        ASSERT_EQ(fnd_footing_solution_count, 2) << r.what;
        for (int32_t f = 0; f < 2; ++f)
            EXPECT_EQ(std::memcmp(fnd_footing_solutions[f], before[static_cast<size_t>(f)], sizeof(footing_solution)), 0)
                << r.what;
    }
    write_file(results_file(), whole);
    EXPECT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_read);
    for (footing_solution* r : before)
        std::free(r);
}
}  // namespace

// The reader and writer know no status bar: start-up's hooks carry their lines to the frame's.
TEST_F(fnd_results_file_test, StatusLinesReachTheFramesStatusBar)
{
    plat_test_session session;
    InitCommonControls();
    WNDCLASS frame_class = {};
    frame_class.lpfnWndProc = plain_frame_proc;
    frame_class.lpszClassName = "ResultsStatusFrame";
    RegisterClass(&frame_class);
    HWND frame = CreateWindowEx(0, "ResultsStatusFrame", "Frame", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr,
                                nullptr, nullptr, nullptr);
    const HWND saved_bar = status_bar;
    status_bar = CreateStatusWindow(WS_CHILD | WS_VISIBLE, "", frame, 1);
    auto first_part = [] {
        char text[128] = {};
        SendMessage(status_bar, SB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
        return std::string(text);
    };

    EXPECT_EQ(write_fnd_results_file(model.c_str(), "123456789012345"), 1);
    EXPECT_EQ(first_part(), "Saving Batch Results");
    EXPECT_EQ(read_fnd_results_file(model.c_str(), "123456789012345"), fnd_results_read);
    EXPECT_EQ(first_part(), "Read Solution Results...");

    DestroyWindow(frame);
    status_bar = saved_bar;
}

// ---------------------------------------------------------------------------------------------
// Design strips and cuts.

class fnd_cut_results_test : public fnd_results_file_test {
protected:
    void SetUp() override
    {
        fnd_results_file_test::SetUp();
        fnd_strip_count = 2;
        init_design_strip(&fnd_strips[0]);
        init_design_strip(&fnd_strips[1]);
        fnd_strips[0].result_groups[1] = {3, 2.75, "governing"};
        fnd_strip_cuts[0] = {designed_cut(0, "S1-C1"), designed_cut(1, "S1-C2")};
        fnd_strip_cuts[1].clear();
        free_design_cuts = {designed_cut(2, "Free A"), designed_cut(3, "Free B"), designed_cut(4, "Free C")};
    }

    void TearDown() override
    {
        for (auto& chain : fnd_strip_cuts)
            chain.clear();
        free_design_cuts.clear();
        fnd_strip_count = 0;
        fnd_results_file_test::TearDown();
    }

    // Every member a distinct value, offset per cut.
    static design_cut designed_cut(int32_t n, const char* label)
    {
        design_cut c;
        init_design_cut(&c);
        std::snprintf(c.label, sizeof c.label, "%s", label);
        double v = 1.0 + 100.0 * n;
        auto next = [&v]() { return v += 0.5; };
        for (double* a : {c.end_1, c.end_2, c.axis_1, c.axis_2, c.axis_3, c.plane_normal, c.centroid, c.point_2,
                          c.integration})
            for (int32_t k = 0; k < 3; ++k)
                a[k] = next();
        for (auto& force : c.force_envelope)
            for (double& e : force)
                e = next();
        for (double* m : {&c.plane_constant, &c.thickness, &c.width, &c.shear_ratio, &c.vu, &c.vc, &c.strain_x,
                          &c.top_spacing, &c.bottom_spacing})
            *m = next();
        for (design_cut_face* f : {&c.top, &c.bottom}) {
            for (double* m : {&f->mn, &f->rho, &f->as, &f->as_required, &f->ratio, &f->phi, &f->further[0],
                              &f->further[1]})
                *m = next();
            f->bar_count = 4 + n;
            f->bar_size = 2 + n;
        }
        c.combination = 10 + n;
        c.designed = 1;
        c.cut_number = 20 + n;
        c.material = n;
        c.design_rule = n - 1;
        c.state_bits = 5;
        c.strip_cut = n < 2;
        c.cut_flag = 1;
        c.selection_mask = 0x80000001u + n;
        return c;
    }

    static void expect_same_cut(const design_cut& a, const design_cut& b)
    {
        EXPECT_STREQ(a.label, b.label);
#define SAME(m) EXPECT_EQ(a.m, b.m) << #m << " of " << a.label;
        SAME(combination) SAME(designed) SAME(plane_constant) SAME(cut_number) SAME(thickness) SAME(width)
        SAME(material) SAME(design_rule) SAME(shear_ratio) SAME(vu) SAME(vc) SAME(strain_x) SAME(top_spacing)
        SAME(bottom_spacing) SAME(state_bits) SAME(strip_cut) SAME(cut_flag) SAME(selection_mask)
#undef SAME
        for (int32_t k = 0; k < 3; ++k)
            for (auto m : {&design_cut::end_1, &design_cut::end_2, &design_cut::axis_1, &design_cut::axis_2,
                           &design_cut::axis_3, &design_cut::plane_normal, &design_cut::centroid,
                           &design_cut::point_2, &design_cut::integration})
                EXPECT_EQ((a.*m)[k], (b.*m)[k]) << a.label << " vector value " << k;
        for (int32_t f = 0; f < 6; ++f)
            for (int32_t side = 0; side < 2; ++side)
                EXPECT_EQ(a.force_envelope[f][side], b.force_envelope[f][side]) << a.label << " force " << f;
        for (auto face : {&design_cut::top, &design_cut::bottom}) {
            const design_cut_face &x = a.*face, &y = b.*face;
            EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0) << a.label << " steel face";
        }
    }
};

TEST_F(fnd_cut_results_test, StripAndFreeCutDesignsSurviveSaveAndOpen)
{
    const std::vector<design_cut> strip_cuts = fnd_strip_cuts[0], free_cuts = free_design_cuts;
    ASSERT_EQ(write_fnd_results_file(model.c_str(), "1234567"), 1);
    const std::string bytes = read_file(results_file());
    // Each cut record is 582 bytes between its markers, its envelope 296.
    const size_t cuts = bytes.find("[DESIGN_CUTS] <3>\n");
    ASSERT_NE(cuts, std::string::npos);
    const size_t record = cuts + std::strlen("[DESIGN_CUTS] <3>\n");
    EXPECT_EQ(bytes.substr(record + 12 + 582, 11 + 31), "{END_LINE}\n[..ENVELOPE_FORCE_RESULTS] <1>\n");
    EXPECT_EQ(bytes.substr(record + 12 + 582 + 11 + 31 + 12 + 296, 11), "{END_LINE}\n");

    // An emptied model reads them back, the strip with no cuts included.
    for (auto& chain : fnd_strip_cuts)
        chain.clear();
    fnd_strip_cuts[1] = {designed_cut(9, "stale")};
    for (design_cut& c : free_design_cuts)
        c = design_cut{};
    fnd_strips[0].result_groups[1] = {-1, 0.0, ""};
    ASSERT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_read);
    ASSERT_EQ(fnd_strip_cuts[0].size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        expect_same_cut(strip_cuts[i], fnd_strip_cuts[0][i]);
    EXPECT_TRUE(fnd_strip_cuts[1].empty());
    ASSERT_EQ(free_design_cuts.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        expect_same_cut(free_cuts[i], free_design_cuts[i]);
    EXPECT_EQ(fnd_strips[0].result_groups[1].index, 3);
    EXPECT_EQ(fnd_strips[0].result_groups[1].value, 2.75);
    EXPECT_STREQ(fnd_strips[0].result_groups[1].label, "governing");
    EXPECT_EQ(fnd_strips[0].result_groups[0].index, -1);
}

// Results whose strip or free-cut counts are not the model's were not written with it: they are
// refused, and the model's cuts stay.
TEST_F(fnd_cut_results_test, CountsThatAreNotTheModelsRefuseTheResults)
{
    ASSERT_EQ(write_fnd_results_file(model.c_str(), "1234567"), 1);
    free_design_cuts.pop_back();
    EXPECT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_refused);
    EXPECT_EQ(free_design_cuts.size(), 2u);
    EXPECT_EQ(fnd_strip_cuts[0].size(), 2u);

    free_design_cuts.push_back(designed_cut(4, "Free C"));
    fnd_strip_count = 3;
    init_design_strip(&fnd_strips[2]);
    EXPECT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_refused);
}

// The overturning and sliding results of every slab: eight arrays per slab, one value per
// combination row, in the file's order; a file with more slabs than the model is refused.
TEST_F(fnd_results_file_test, SlabStabilitySurvivesSaveAndOpen)
{
    fnd_slab_count = 2;
    fnd_slab_stability.assign(2, slab_stability_results{});
    double v = 1.0;
    for (slab_stability_results& r : fnd_slab_stability)
        for (std::vector<double>* a : {&r.Mo_xx, &r.Mo_zz, &r.Ms_xx, &r.Ms_zz, &r.Va_xx, &r.Va_zz, &r.Vr_xx, &r.Vr_zz})
            *a = {v++, v++};
    const std::vector<slab_stability_results> before = fnd_slab_stability;
    ASSERT_EQ(write_fnd_results_file(model.c_str(), "1234567"), 1);
    const std::string bytes = read_file(results_file());
    // Two combinations: eight arrays of two reals and one of two integers between the markers.
    const size_t section = bytes.find("[SLAB_STABILITY_RESULTS] <2>\n");
    ASSERT_NE(section, std::string::npos);
    const size_t record = section + std::strlen("[SLAB_STABILITY_RESULTS] <2>\n");
    EXPECT_EQ(bytes.substr(record + 12 + 8 * (20 + 16) + (20 + 8), 11), "{END_LINE}\n");

    fnd_slab_stability.clear();
    ASSERT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_read);
    ASSERT_EQ(fnd_slab_stability.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(fnd_slab_stability[i].Mo_xx, before[i].Mo_xx) << i;
        EXPECT_EQ(fnd_slab_stability[i].Ms_zz, before[i].Ms_zz) << i;
        EXPECT_EQ(fnd_slab_stability[i].Vr_zz, before[i].Vr_zz) << i;
    }

    fnd_slab_count = 1;
    fnd_slab_stability.clear();
    EXPECT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_refused);
    EXPECT_TRUE(fnd_slab_stability.empty());
    fnd_slab_count = 0;
}

// The beam's governing soil-pressure point of each combination is written as the solution found
// it, and on Open the governing points follow again from the pressures read: the beam runs over
// points 1 to 3 along z, of which point 3 (index 2) bears the most, 4.0 of an allowable 8.
TEST_F(fnd_results_file_test, GoverningSoilPressurePointsAreWrittenAndFoundAgainOnOpen)
{
    for (int32_t p = 0; p < 3; ++p) {
        fnd_points[p].z = 10.0 * p;
        fnd_points[p].x = 0.0;
    }
    fnd_beams[0].start_point = 1;
    fnd_beams[0].end_point = 3;
    fnd_combination_results& lc = fnd_results_for_combination(0);
    for (int32_t p = 0; p < 3; ++p) {
        lc.node_stresses[p].values[fnd_ns_soil_pressure] = 2.0 + p;
        lc.node_stresses[p].values[fnd_ns_allowable] = 8.0;
    }
    cal_max_soil_prs_point_offset();
    ASSERT_EQ(fnd_max_soil_prs_points.beams, (std::vector<std::vector<int32_t>>{{2, 0}}));
    ASSERT_EQ(write_fnd_results_file(model.c_str(), "1234567"), 1);
    EXPECT_NE(read_file(results_file()).find("[.BEAM_RESULT: 0]"), std::string::npos);

    fnd_max_soil_prs_points = {};
    ASSERT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_read);
    EXPECT_EQ(fnd_results.beams.at(0).per_combination, (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(fnd_max_soil_prs_points.beams, (std::vector<std::vector<int32_t>>{{2, 0}}));
    fnd_max_soil_prs_points = {};
}

// Every field of a retaining wall's record, the records of the combinations marked for solution
// and the 21 stem stations of each come back as written, in the file's layout; a section whose
// counts or rows are not the model's is refused and leaves the walls' results as they were.
TEST_F(fnd_results_file_test, RetainingWallResultsSurviveSaveAndOpen)
{
#define WALL_DOUBLES(X)                                                                                               \
    X(K_heel) X(K_toe) X(K_heel_saturated) X(ext_spacing) X(int_spacing) X(hor_spacing) X(top_spacing) X(bot_spacing) \
    X(long_spacing) X(dowel_spacing) X(heel_flexure_uc) X(toe_flexure_uc) X(heel_shear_uc) X(toe_shear_uc)            \
    X(interior_uc) X(exterior_uc) X(interior_location) X(exterior_location) X(stem_shear) X(stem_shear_uc)            \
    X(dowel_area) X(shear_friction) X(stem_shear_location) X(dowel_uc) X(interior.Mn) X(interior.Mu) X(interior.phi)  \
    X(interior.Pu) X(interior.Pn) X(exterior.Mn) X(exterior.Mu) X(exterior.phi) X(exterior.Pu) X(exterior.Pn)         \
    X(heel_Mn) X(heel_phi) X(toe_Mn) X(toe_phi) X(stem_Vc) X(toe_Vc) X(heel_Vc) X(bearing_uc) X(allowable_bearing)    \
    X(overturning_uc) X(overturning_moment) X(sliding_uc) X(sliding_force) X(hor_steel) X(hor_ratio)                  \
    X(hor_steel_min) X(hor_ratio_min) X(int_vert_steel) X(int_vert_ratio) X(ext_vert_steel) X(ext_vert_ratio)         \
    X(vert_steel_min) X(vert_ratio_min) X(in_plane_moment) X(in_plane_shear) X(vertical_axis_moment)                  \
    X(bottom_flexure_min) X(top_flexure_min) X(long_ts_min) X(trans_ts_min) X(toe_steel_required)                     \
    X(toe_steel_provided) X(toe_shear) X(toe_moment) X(heel_steel_required) X(heel_steel_provided) X(heel_shear)      \
    X(heel_moment)
#define WALL_INTS(X)                                                                                                   \
    X(heel_flexure_comb) X(toe_flexure_comb) X(interior_comb) X(exterior_comb) X(stem_shear_comb) X(bearing_comb)     \
    X(overturning_comb) X(sliding_comb) X(envelope_combs[0]) X(envelope_combs[1]) X(envelope_combs[2])                \
    X(toe_shear_comb) X(heel_shear_comb) X(flags)
    fnd_retaining_wall_count = 2;
    fnd_retwall_results.clear();
    fnd_retwall_results.resize(2);
    double v = 0.5;
    int32_t n = 1;
    for (retwall_results& r : fnd_retwall_results) {
#define SET_DOUBLE(f) r.f = v++;
#define SET_INT(f) r.f = n++;
        WALL_DOUBLES(SET_DOUBLE)
        WALL_INTS(SET_INT)
        r.lc.resize(2);
        r.lc[0] = std::make_unique<std::array<double, retwall_lc_value_count>>();
        for (double& x : *r.lc[0])
            x = v++;
    }
    retwall_LC_forces.assign(2, std::vector<retwall_station_forces>(2 * retwall_stations + 5));
    for (size_t k = 0; k < 2 * retwall_stations; ++k)
        retwall_LC_forces[0][k] = {{0.0, v++, v++, v++}};
    const double probe = fnd_retwall_results[1].heel_moment;
    ASSERT_EQ(write_fnd_results_file(model.c_str(), "1234567"), 1);
    const std::string bytes = read_file(results_file());
    // A wall's record holds 75 reals and 14 integers between its markers; a combination's, its
    // row and 31 reals.
    const std::string head = "[RETAINWALL_RESULTS] <2>\n";
    const size_t section = bytes.find(head);
    ASSERT_NE(section, std::string::npos);
    const size_t lc_tag = section + head.size() + 12 + 75 * 8 + 14 * 4 + 11;
    EXPECT_EQ(bytes.substr(lc_tag, 29), "[.RETAINWALL_LC_RESULTS] <1>\n");
    EXPECT_EQ(bytes.substr(lc_tag + 29 + 12 + 4 + 31 * 8 + 11, 30), "[.END_RETAINWALL_LC_RESULTS]\n\n");
    EXPECT_NE(bytes.find("[.RETAINWALL_LC_FORCES] <1>\n"), std::string::npos);

    const std::vector<std::array<double, retwall_lc_value_count>> lc_before = {*fnd_retwall_results[0].lc[0],
                                                                               *fnd_retwall_results[1].lc[0]};
    std::vector<retwall_results> before(2);
    for (size_t i = 0; i < 2; ++i) {
#define COPY_FIELD(f) before[i].f = fnd_retwall_results[i].f;
        WALL_DOUBLES(COPY_FIELD)
        WALL_INTS(COPY_FIELD)
    }
    const std::vector<std::vector<retwall_station_forces>> forces_before = retwall_LC_forces;
    fnd_retwall_results.clear();
    retwall_LC_forces.clear();
    ASSERT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_read);
    ASSERT_EQ(fnd_retwall_results.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const retwall_results& r = fnd_retwall_results[i];
#define SAME_FIELD(f) EXPECT_EQ(r.f, before[i].f) << #f << " " << i;
        WALL_DOUBLES(SAME_FIELD)
        WALL_INTS(SAME_FIELD)
        ASSERT_TRUE(r.lc[0]);
        EXPECT_EQ(*r.lc[0], lc_before[i]) << i;
        EXPECT_FALSE(r.lc[1]);  // not marked for solution
    }
    ASSERT_EQ(retwall_LC_forces.size(), 2u);
    for (size_t k = 0; k < 2 * retwall_stations; ++k)
        for (int32_t q = 0; q < 4; ++q)
            EXPECT_EQ(retwall_LC_forces[0][k].values[q], forces_before[0][k].values[q]) << k;
#undef SAME_FIELD
#undef COPY_FIELD
#undef SET_INT
#undef SET_DOUBLE
#undef WALL_INTS
#undef WALL_DOUBLES

    // One wall fewer in the model, or a combination record too many: refused, nothing changed.
    fnd_retaining_wall_count = 1;
    EXPECT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_refused);
    fnd_retaining_wall_count = 2;
    std::string damaged = bytes;
    damaged.replace(lc_tag, 29, "[.RETAINWALL_LC_RESULTS] <2>\n");
    write_file(results_file(), damaged);
    EXPECT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_refused);
    ASSERT_EQ(fnd_retwall_results.size(), 2u);
    EXPECT_EQ(fnd_retwall_results[1].heel_moment, probe);
    fnd_retwall_results.clear();
    retwall_LC_forces.clear();
    fnd_retaining_wall_count = 0;
}

// The check of every placed pile comes back field by field; a file with a pile count that is not
// the model's is refused.
TEST_F(fnd_results_file_test, PileChecksSurviveSaveAndOpen)
{
    const int32_t saved_footings = fnd_footing_def_count, saved_piles = fnd_pile_def_count;
    fnd_footing_def_count = 0;
    fnd_pile_def_count = 1;
    fnd_point_support_count = 2;
    for (int32_t k = 0; k < 2; ++k) {
        init_point_support(&fnd_point_supports[k]);
        fnd_point_supports[k].point = k + 1;
        fnd_point_supports[k].definition = 0;
    }
    pile_code_checks.assign(2, pile_check_record{});
    double v = 0.25;
    int32_t n = 2;
    for (pile_check_record& r : pile_code_checks) {
#define PILE_DOUBLES(X)                                                                                                \
    X(max_shear) X(max_compression) X(max_tension) X(shear_capacity) X(compression_capacity) X(tension_capacity)      \
    X(punching_load) X(punching_capacity) X(block.b1) X(block.b2) X(block.Ac) X(block.d) X(block.angle1)              \
    X(block.angle2) X(block.e_x) X(block.e_z)
#define PILE_INTS(X)                                                                                                   \
    X(point) X(pile_def) X(shear_comb) X(compression_comb) X(tension_comb) X(block.rule) X(block.slab)                \
    X(block.perimeter_kind) X(block.governing) X(block.flags)
#define SET_DOUBLE(f) r.f = v++;
#define SET_INT(f) r.f = n++;
        PILE_DOUBLES(SET_DOUBLE)
        PILE_INTS(SET_INT)
    }
    const std::vector<pile_check_record> before = pile_code_checks;
    ASSERT_EQ(write_fnd_results_file(model.c_str(), "1234567"), 1);
    const std::string bytes = read_file(results_file());
    // 348 bytes of values between the markers of each record.
    const std::string head = "[PILE_RESULTS] <2>\n";
    const size_t section = bytes.find(head);
    ASSERT_NE(section, std::string::npos);
    EXPECT_EQ(bytes.substr(section + head.size() + 2 * (12 + 348 + 11), 20), "[END_PILE_RESULTS]\n\n");

    pile_code_checks.clear();
    ASSERT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_read);
    ASSERT_EQ(pile_code_checks.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const pile_check_record& r = pile_code_checks[i];
#define SAME_FIELD(f) EXPECT_EQ(r.f, before[i].f) << #f << " " << i;
        PILE_DOUBLES(SAME_FIELD)
        PILE_INTS(SAME_FIELD)
    }
#undef SAME_FIELD
#undef SET_INT
#undef SET_DOUBLE
#undef PILE_INTS
#undef PILE_DOUBLES

    fnd_point_support_count = 1;
    pile_code_checks.clear();
    EXPECT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_refused);
    EXPECT_TRUE(pile_code_checks.empty());
    fnd_point_support_count = 0;
    fnd_footing_def_count = saved_footings;
    fnd_pile_def_count = saved_piles;
}

// Every member of a pile cap's design comes back: its record (564 bytes between the markers),
// its 40 pile entries, the pile forces of the combinations marked for solution and its pedestal.
// A cap count that is not the model's, or a damaged block, refuses the file and changes nothing.
TEST_F(fnd_results_file_test, PileCapDesignsSurviveSaveAndOpen)
{
#define CAP_DOUBLES(X)                                                                                                 \
    X(bottom_depth) X(pile_depth) X(plan[0]) X(plan[1]) X(plan[2]) X(plan[3]) X(required_steel[0])                   \
    X(required_steel[1]) X(required_steel[2]) X(required_steel[3]) X(design_steel[0]) X(design_steel[1])             \
    X(design_steel[2]) X(design_steel[3]) X(min_steel[0]) X(min_steel[1]) X(min_steel[2]) X(min_steel[3])            \
    X(min_steel[4]) X(min_steel[5]) X(face_moment[0]) X(face_moment[1]) X(face_moment[2]) X(face_moment[3])          \
    X(section_shear[0]) X(section_shear[1]) X(strain_x[0]) X(strain_x[1]) X(phi_mn[0]) X(phi_mn[1]) X(phi_mn[2])     \
    X(phi_mn[3]) X(shear_capacity[0]) X(shear_capacity[1]) X(ped_Vu) X(ped_M1) X(ped_M2) X(ped_b1x) X(ped_b1z)       \
    X(ped_stress) X(ped_capacity) X(ped_vd) X(ped_vm1) X(ped_vm2) X(ped_Jc[0]) X(ped_Jc[1]) X(ped_gamma_v[0])        \
    X(ped_gamma_v[1]) X(tension_uc) X(compression_uc) X(punching_uc) X(shear_uc) X(pedestal.unity)                   \
    X(pedestal.steel_area) X(pedestal.tie_spacing) X(pedestal.shear_unity) X(pedestal.strain_x) X(pedestal.strain_z)
    // Combination numbers and piles, each distinct and inside its table.
#define CAP_INTS(X)                                                                                                    \
    X(face_moment_comb[0]) X(face_moment_comb[1]) X(face_moment_comb[2]) X(face_moment_comb[3])                      \
    X(section_shear_comb[0]) X(section_shear_comb[1]) X(ped_comb) X(tension_pile) X(compression_pile)                \
    X(punching_pile) X(shear_pile) X(shear_comb) X(compression_comb) X(tension_comb) X(punching_comb)                \
    X(pedestal.governing) X(pedestal.section) X(pedestal.bar_count) X(pedestal_shear_comb)
    define_four_pile_cap();
    fnd_footing_def_count = 0;
    fnd_point_support_count = 2;
    for (int32_t k = 0; k < 2; ++k) {
        init_point_support(&fnd_point_supports[k]);
        fnd_point_supports[k].point = k + 1;
        fnd_point_supports[k].definition = 1;  // the cap, after the one pile definition
    }
    fnd_LC_count = 40;  // room for distinct combination numbers; only the first is marked
    for (int32_t c = 2; c < fnd_LC_count; ++c) {
        init_fnd_load_combination(&fnd_LC_data[c]);
        fnd_LC_data[c].solve = 0;
    }
    pile_cap_results.clear();
    pile_cap_results.resize(2);
    double v = 0.125;
    int32_t n = 1;
    for (size_t i = 0; i < 2; ++i) {
        pile_cap_record& r = pile_cap_results[i];
#define SET_DOUBLE(f) r.f = v++;
#define SET_INT(f) r.f = n++;
        CAP_DOUBLES(SET_DOUBLE)
        CAP_INTS(SET_INT)
        r.point = static_cast<int32_t>(i) + 1;
        r.pile_count = 4;
        r.pedestal_designed = 1;
        r.pedestal.bar_size = static_cast<int32_t>(i) + 3;
        r.piles[39].punching_capacity = v++;
        r.piles[0].block.perimeter_kind = 3;
        r.lc.resize(static_cast<size_t>(fnd_LC_count));
        r.lc[0] = std::make_unique<pilecap_pile_LC_result>();
        for (auto& values : r.lc[0]->values)
            for (double& x : values)
                x = v++;
    }
    ASSERT_EQ(write_fnd_results_file(model.c_str(), "1234567"), 1);
    const std::string bytes = read_file(results_file());
    const std::string head = "[PILECAP_RESULTS] <2>\n";
    const size_t section = bytes.find(head);
    ASSERT_NE(section, std::string::npos);
    const size_t piles_tag = section + head.size() + 12 + 564 + 11;
    EXPECT_EQ(bytes.substr(piles_tag, 25), "[.PILE_CODE_CHECKS] <40>\n");
    const size_t lc_tag = piles_tag + 25 + 40 * (12 + 348 + 11) + 25;
    EXPECT_EQ(bytes.substr(lc_tag, 23), "[.PILE_LC_RESULTS] <1>\n");
    const size_t lc_record = 12 + 4 + 4 * (11 + 40 * 8 + 9) + 11;
    EXPECT_EQ(bytes.substr(lc_tag + 23 + lc_record, 24), "[.END_PILE_LC_RESULTS]\n\n");
    EXPECT_NE(bytes.find("[.ENVELOPE_CONCRETE_PED_SHEAR_STEEL_RESULTS] <1>\n", lc_tag), std::string::npos);

    std::vector<pile_cap_record> before(2);
    for (size_t i = 0; i < 2; ++i) {
#define COPY_FIELD(f) before[i].f = pile_cap_results[i].f;
        CAP_DOUBLES(COPY_FIELD)
        CAP_INTS(COPY_FIELD)
        COPY_FIELD(point) COPY_FIELD(pile_count) COPY_FIELD(pedestal_designed) COPY_FIELD(pedestal.bar_size)
        COPY_FIELD(piles[39].punching_capacity)
        before[i].lc.resize(1);
        before[i].lc[0] = std::make_unique<pilecap_pile_LC_result>(*pile_cap_results[i].lc[0]);
    }
    pile_cap_results.clear();
    ASSERT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_read);
    ASSERT_EQ(pile_cap_results.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const pile_cap_record& r = pile_cap_results[i];
#define SAME_FIELD(f) EXPECT_EQ(r.f, before[i].f) << #f << " " << i;
        CAP_DOUBLES(SAME_FIELD)
        CAP_INTS(SAME_FIELD)
        SAME_FIELD(point) SAME_FIELD(pile_count) SAME_FIELD(pedestal_designed) SAME_FIELD(pedestal.bar_size)
        SAME_FIELD(piles[39].punching_capacity)
        EXPECT_EQ(r.piles[0].block.perimeter_kind, 3);
        ASSERT_EQ(r.lc.size(), static_cast<size_t>(fnd_LC_count));
        ASSERT_TRUE(r.lc[0]);
        for (int32_t q = 0; q < pile_lc_array_count; ++q)
            for (int32_t p = 0; p < pile_cap_max_piles; ++p)
                EXPECT_EQ(r.lc[0]->values[q][p], before[i].lc[0]->values[q][p]);
        EXPECT_FALSE(r.lc[1]);  // not marked for solution
    }
#undef SAME_FIELD
#undef COPY_FIELD
#undef SET_INT
#undef SET_DOUBLE
#undef CAP_INTS
#undef CAP_DOUBLES

    // A cap without its pile forces reads with empty combination slots.
    std::string no_forces = bytes;
    no_forces.erase(lc_tag, 23 + lc_record + 24);
    write_file(results_file(), no_forces);
    ASSERT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_read);
    EXPECT_FALSE(pile_cap_results[0].lc[0]);
    ASSERT_TRUE(pile_cap_results[1].lc[0]);

    // Refused, the caps read last stay: a cap fewer in the model; a second combination record
    // where one was marked; a pile force row that is not marked; a governing pile past 40.
    const double probe = pile_cap_results[1].ped_gamma_v[1];
    fnd_point_support_count = 1;
    EXPECT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_refused);
    fnd_point_support_count = 2;
    std::string damaged = bytes;
    damaged.replace(lc_tag, 23, "[.PILE_LC_RESULTS] <2>\n");
    write_file(results_file(), damaged);
    EXPECT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_refused);
    damaged = bytes;
    const int32_t row_one = 1;
    damaged.replace(lc_tag + 23 + 12, 4, reinterpret_cast<const char*>(&row_one), 4);
    write_file(results_file(), damaged);
    EXPECT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_refused);
    damaged = bytes;
    const int32_t pile_41 = 41;
    damaged.replace(section + head.size() + 12 + 48, 4, reinterpret_cast<const char*>(&pile_41), 4);
    write_file(results_file(), damaged);
    EXPECT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_refused);
    ASSERT_EQ(pile_cap_results.size(), 2u);
    EXPECT_EQ(pile_cap_results[1].ped_gamma_v[1], probe);
    EXPECT_FALSE(pile_cap_results[0].lc[0]);
    pile_cap_results.clear();
    fnd_point_support_count = 0;
}

// After a strength combination, every pedestal's punching check and design come back (300 bytes
// between the markers, then its three envelope records); a pedestal count that is not the
// model's refuses the file. Without a strength combination the section is not written.
TEST_F(fnd_results_file_test, PedestalResultsSurviveSaveAndOpen)
{
#define PED_DOUBLES(X)                                                                                                 \
    X(Vu) X(M1) X(M2) X(stress) X(capacity) X(vu) X(vM1) X(vM2) X(Jc1) X(Jc2) X(gamma_v1) X(gamma_v2)                 \
    X(design_values[0]) X(design_values[1]) X(design_values[2]) X(block.b1) X(block.b2) X(block.Ac) X(block.d)       \
    X(block.angle1) X(block.angle2) X(block.e_x) X(block.e_z) X(envelope.unity) X(envelope.steel_area)               \
    X(envelope.tie_spacing) X(envelope.shear_unity) X(envelope.strain_x) X(envelope.strain_z)
#define PED_INTS(X)                                                                                                    \
    X(designed) X(block.slab) X(block.perimeter_kind) X(block.governing) X(block.flags) X(block.rule)                 \
    X(envelope.governing) X(envelope.section) X(envelope.bar_count) X(envelope.bar_size)
    fnd_LC_data[1].solve = 1;  // a strength combination marked for solution
    fnd_LC_data[1].service = 0;
    fnd_pedestal_count = 2;
    fnd_pedestal_results.assign(2, pedestal_result{});
    double v = 0.375;
    for (size_t i = 0; i < 2; ++i) {
        pedestal_result& r = fnd_pedestal_results[i];
#define SET_DOUBLE(f) r.f = v++;
        PED_DOUBLES(SET_DOUBLE)
        const int32_t k = static_cast<int32_t>(i);
        r.designed = 1 - k, r.block.slab = 1 + k, r.block.perimeter_kind = 3 + k, r.block.governing = 2 - k;
        r.block.flags = 2 * k, r.block.rule = 7 - 9 * k, r.envelope.governing = 1 + k, r.envelope.section = k;
        r.envelope.bar_count = 8 + k, r.envelope.bar_size = 4 - k;
    }
    const std::vector<pedestal_result> before = fnd_pedestal_results;
    ASSERT_EQ(write_fnd_results_file(model.c_str(), "1234567"), 1);
    const std::string bytes = read_file(results_file());
    const std::string head = "[PEDESTAL_RESULTS] <2>\n";
    const size_t section = bytes.find(head);
    ASSERT_NE(section, std::string::npos);
    EXPECT_EQ(bytes.substr(section + head.size() + 12 + 300 + 11, 43), "[.ENVELOPE_CONCRETE_PED_UNITY_RESULTS] <1>\n");

    fnd_pedestal_results.clear();
    ASSERT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_read);
    ASSERT_EQ(fnd_pedestal_results.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const pedestal_result& r = fnd_pedestal_results[i];
#define SAME_FIELD(f) EXPECT_EQ(r.f, before[i].f) << #f << " " << i;
        PED_DOUBLES(SAME_FIELD)
        PED_INTS(SAME_FIELD)
    }
#undef SAME_FIELD
#undef SET_DOUBLE
#undef PED_INTS
#undef PED_DOUBLES

    fnd_pedestal_count = 1;
    EXPECT_EQ(read_fnd_results_file(model.c_str(), "1234567"), fnd_results_refused);
    EXPECT_EQ(fnd_pedestal_results.size(), 2u);
    fnd_pedestal_count = 2;
    fnd_LC_data[1].solve = 0;
    ASSERT_EQ(write_fnd_results_file(model.c_str(), "1234567"), 1);
    EXPECT_EQ(read_file(results_file()).find("[PEDESTAL_RESULTS]"), std::string::npos);
    fnd_pedestal_results.clear();
    fnd_pedestal_count = 0;
}
