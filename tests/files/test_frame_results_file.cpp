#include "files/frame_results_file.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/frame_result_tables.h"
#include "analysis/frame_station_results.h"
#include "core/error_state.h"
#include "core/product_variant.h"
#include "files/fnd_results_file_records.h"
#include "model/frame_tables.h"
#include "model/member_sections.h"
#include "results/frame_results_files.h"
#include "settings/product_setup.h"
#include "tests/support/files.h"
#include "tests/support/program/model_state.h"

namespace fs = std::filesystem;

namespace {

// What the hand-written file holds; tests spoil one thing at a time.
struct file_plan {
    double version = 6.5;
    std::string key = "KEY-1";
    int64_t size = -1;  // the model file's length
    std::string widths = "32 80 255 32 32 32";
    int32_t nreact = 1;
    int32_t display = 3;
    int32_t between = 2;
    int32_t batch_count = -1;  // the number of blocks
    std::vector<int32_t> combinations = {2, 0};
    int32_t deflection_count = -1;  // the joint count
    bool envelope = false;
};

// Joint j of combination c deflects (c + 1) * (j + 1) in x; member section d of combination c
// has axial 10 (c + 1) d and moment z 100 + d.
force_result joint_row(int32_t c, int32_t j)
{
    force_result r;
    init_force_result(&r);
    r.header.item = j;
    r.values[0] = (c + 1.0) * (j + 1.0);
    return r;
}

force_result section_row(int32_t c, int32_t d)
{
    force_result r;
    init_force_result(&r);
    r.header = {0, 1, 7};
    r.values[0] = 10.0 * (c + 1) * d;
    r.values[5] = 100.0 + d;
    return r;
}

class frame_results_file_test : public model_state_test {
protected:
    fs::path folder;
    std::string model;
    double saved_version = 0.0;
    int32_t saved_stations = 0;
    int32_t saved_between = 0;

    void SetUp() override
    {
        model_state_test::SetUp();
        product_variant = 2;
        saved_version = frame_version;
        frame_version = 6.5;
        saved_stations = member_result_stations;
        saved_between = internal_sections;
        member_result_stations = 7;
        internal_sections = 2;
        joint_count = 2;
        member_count = 1;
        LC_count = 3;
        error_id = 0;
        folder = fs::temp_directory_path() / ("frame_results_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        model = (folder / "tower.r3d").string();
        write_file(model, "model text");
    }

    void TearDown() override
    {
        clear_results_file_state();
        frame_combination_results.clear();
        fs::remove_all(folder);
        frame_version = saved_version;
        member_result_stations = saved_stations;
        internal_sections = saved_between;
        error_id = 0;
        model_state_test::TearDown();
    }

    std::string results_path() const { return frame_static_results_path(model.c_str()); }

    void write_results(const file_plan& p)
    {
        FILE* file = std::fopen(results_path().c_str(), "wb");
        ASSERT_NE(file, nullptr);
        results_out out{file, 0, 1};
        const int64_t size = p.size < 0 ? static_cast<int64_t>(fs::file_size(model)) : p.size;
        write_textf(out, "[VERSION_NUMBER]\n%g;\n[END_VERSION_NUMBER]\n\n", p.version);
        write_textf(out, "[DATA_INTEGRITY_KEY] <1>\n%s;\n[END_DATA_INTEGRITY_KEY]\n\n", p.key.c_str());
        write_textf(out, "[READ_SIZE] <1>\n%lld;\n[END_READ_SIZE]\n\n", static_cast<long long>(size));
        write_textf(out, "[LABEL_LENGTHS] <1>\n%s;\n[END_LABEL_LENGTHS]\n\n", p.widths.c_str());
        const std::pair<const char*, int32_t> values[] = {{"NREACT", p.nreact}, {"MAX_STORY", 0},
                                                          {"NUM_SECTIONS_DISPLAY", p.display},
                                                          {"NUM_SECTIONS_BETWEEN", p.between},
                                                          {"CONCRETE_DESIGN_SKIP_FLAG", 0}};
        for (const auto& [name, value] : values) {
            write_textf(out, "[%s] <1>\n", name);
            write_line_start(out);
            write_i32(out, value);
            write_line_end(out);
            write_textf(out, "[END_%s]\n\n", name);
        }
        if (p.envelope)
            write_text(out, "[ENVELOPE]\n[END_ENVELOPE]\n\n");
        const int32_t blocks = static_cast<int32_t>(p.combinations.size());
        write_textf(out, "[BATCH] <%d>\n", p.batch_count < 0 ? blocks : p.batch_count);
        for (int32_t c : p.combinations) {
            write_textf(out, "[.LC_OFFSET: %d]\n\n", c);
            const int32_t joints = p.deflection_count < 0 ? joint_count : p.deflection_count;
            write_textf(out, "[..DEFLECTION_RESULT] <%d>\n", joints);
            for (int32_t j = 0; j < joints; ++j)
                write_force_result_record(out, joint_row(c, j));
            write_text(out, "[..END_DEFLECTION_RESULT]\n\n");
            for (const char* name : {"FORCE_RESULT", "DISPLACEMENT_RESULT"}) {
                write_textf(out, "[..%s] <%d>\n", name, member_count * p.display);
                for (int32_t d = 0; d < p.display; ++d)
                    write_force_result_record(out, section_row(c, d));
                write_textf(out, "[..END_%s]\n\n", name);
            }
            write_textf(out, "[..NODE_STRESS] <%d>\n", joint_count);
            for (int32_t j = 0; j < joint_count; ++j) {
                node_stress_result r;
                init_node_stress_result(&r);
                r.values[0] = c + 0.5;
                write_node_stress_record_2(out, r);
            }
            write_text(out, "[..END_NODE_STRESS]\n\n[.END_LC_OFFSET]\n\n");
        }
        write_text(out, "[END_BATCH]\n\n");
        ASSERT_TRUE(out.ok);
        std::fclose(file);
    }

    int32_t read_back() { return read_static_results_file(model.c_str(), "KEY-1", 0, -1); }

    // Results that a refused file must not leave behind.
    void hold_earlier_results()
    {
        frame_combination_results.assign(1, frame_combination_tables{});
        frame_combination_results[0].deflections.push_back(joint_row(0, 0));
        LC_data[0].solved = 1;
    }

    void expect_no_results()
    {
        EXPECT_TRUE(frame_combination_results.empty());
        for (int32_t c = 0; c < LC_count; ++c) {
            EXPECT_EQ(LC_data[c].solved, 0) << c;
            EXPECT_EQ(lc_member_section_forces[c], nullptr) << c;
        }
        EXPECT_EQ(results_read_from_file, 0);
    }
};

// Blocks of combinations 3 and 1 only, in that order; the file's shown sections 0, 3 and 6 fill
// the stations between by v(k) = v(0) + (v(3) - v(0)) / 3 * k.
TEST_F(frame_results_file_test, reads_the_combinations_it_holds_and_fills_the_stations_between)
{
    write_results(file_plan{});
    ASSERT_EQ(read_back(), 1);
    EXPECT_EQ(results_read_from_file, 1);
    EXPECT_EQ(LC_data[0].solved, 1);
    EXPECT_EQ(LC_data[1].solved, 0);
    EXPECT_EQ(LC_data[2].solved, 1);
    ASSERT_EQ(frame_results_of(2)->deflections.size(), 2u);
    EXPECT_DOUBLE_EQ(frame_results_of(2)->deflections[1].values[0], 3.0 * 2.0);
    EXPECT_TRUE(frame_results_of(1)->deflections.empty());
    EXPECT_DOUBLE_EQ(frame_results_of(0)->node_stresses[1].values[0], 0.5);

    // Combination 3 (row 2): shown axial 0, 30, 60 at stations 0, 3, 6; moment 100, 101, 102.
    const std::vector<force_result>& disp = frame_results_of(2)->member_displacements;
    ASSERT_EQ(disp.size(), 7u);
    for (int32_t k = 0; k < 7; ++k) {
        EXPECT_NEAR(disp[k].values[0], 30.0 / 3.0 * k, 1e-12) << k;
        EXPECT_NEAR(disp[k].values[5], 100.0 + k / 3.0, 1e-12) << k;
        EXPECT_EQ(disp[k].header.rank, 7) << k;
    }
    const member_station_forces* f = station_forces_of(2, 0, 1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->member, 1);
    EXPECT_NEAR(f->axial, 0.0 + (30.0 - 0.0) / 3.0 * 1.0, 1e-12);
    EXPECT_NEAR(station_forces_of(0, 0, 5)->moment_zz, 101.0 + (102.0 - 101.0) / 3.0 * 2.0, 1e-12);
    EXPECT_EQ(station_forces_of(1, 0, 0), nullptr);

    // Clearing the results lets go of the tables the reader handed out.
    clear_results_file_state();
    EXPECT_EQ(lc_member_section_forces[0], nullptr);
}

TEST_F(frame_results_file_test, edge_files_that_read)
{
    // No file at all.
    EXPECT_EQ(read_back(), 0);
    EXPECT_EQ(error_id, 0);

    // A batch without combinations: read, nothing solved.
    file_plan empty;
    empty.combinations.clear();
    write_results(empty);
    EXPECT_EQ(read_back(), 1);
    for (int32_t c = 0; c < LC_count; ++c)
        EXPECT_EQ(LC_data[c].solved, 0);

    // One shown section: station 0 only, nothing interpolated.
    file_plan one;
    one.display = 1;
    write_results(one);
    ASSERT_EQ(read_back(), 1);
    const std::vector<force_result>& disp = frame_results_of(0)->member_displacements;
    EXPECT_DOUBLE_EQ(disp[0].values[5], 100.0);
    EXPECT_EQ(disp[1].header.state, 2);  // untouched initial record
    EXPECT_DOUBLE_EQ(disp[1].values[5], 0.0);
}

TEST_F(frame_results_file_test, the_2d_program_reads_its_own_ending)
{
    product_variant = 1;
    EXPECT_EQ(results_path(), (folder / "tower.__e").string());
    write_results(file_plan{});
    EXPECT_EQ(read_back(), 1);
    product_variant = 2;
    EXPECT_EQ(results_path(), (folder / "tower.__s").string());
}

// Every refusal returns 2 and leaves no results at all, the earlier ones included.
TEST_F(frame_results_file_test, refused_files_leave_no_results)
{
    struct refusal {
        const char* what;
        void (*spoil)(file_plan&);
        int32_t error;
    };
    const refusal cases[] = {
        {"another version", [](file_plan& p) { p.version = 6.6; }, 1296},
        {"another key", [](file_plan& p) { p.key = "KEY-2"; }, 1166},
        {"another model size", [](file_plan& p) { p.size = 3; }, 1166},
        {"combination number past the table", [](file_plan& p) { p.combinations = {3}; }, 0},
        {"the same combination twice", [](file_plan& p) { p.combinations = {1, 1}; }, 0},
        {"more blocks announced than combinations", [](file_plan& p) { p.batch_count = 4; }, 0},
        {"more blocks announced than written", [](file_plan& p) { p.batch_count = 3; }, 0},
        {"more reactions than joints", [](file_plan& p) { p.nreact = 3; }, 0},
        {"shown sections past the member's stations", [](file_plan& p) { p.display = 4; }, 0},
        {"fewer joint rows than joints", [](file_plan& p) { p.deflection_count = 1; }, 0},
        {"a label width beyond a field", [](file_plan& p) { p.widths = "32 80 256 32 32 32"; }, 0},
        {"five label widths", [](file_plan& p) { p.widths = "32 80 255 32 32"; }, 0},
    };
    for (const refusal& r : cases) {
        file_plan plan;
        r.spoil(plan);
        write_results(plan);
        hold_earlier_results();
        error_id = 0;
        EXPECT_EQ(read_back(), 2) << r.what;
        EXPECT_EQ(error_id, r.error) << r.what;
        expect_no_results();
    }
}

TEST_F(frame_results_file_test, a_file_cut_short_is_refused_wherever_it_ends)
{
    write_results(file_plan{});
    const std::string whole = read_file(results_path());
    // Cut inside the header, inside a record of the second block, and just before the end tag.
    for (size_t keep : {size_t{40}, whole.size() * 3 / 4, whole.size() - 8}) {
        write_file(results_path(), whole.substr(0, keep));
        hold_earlier_results();
        EXPECT_EQ(read_back(), 2) << keep;
        expect_no_results();
    }
}

}  // namespace
