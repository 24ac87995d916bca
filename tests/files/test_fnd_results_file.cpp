#include "files/fnd_results_file.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/program/fnd_state.h"
#include "analysis/frame_solution_state.h"
#include "app/frame_pending.h"
#include "app/main_frame.h"
#include "core/warning_log.h"
#include "files/fnd_results_file_store.h"
#include "model/frame_tables.h"
#include "platform/commctrl.h"
#include "platform/testing_core.h"
#include "settings/product_setup.h"
#include "tests/support/files.h"

namespace fs = std::filesystem;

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
