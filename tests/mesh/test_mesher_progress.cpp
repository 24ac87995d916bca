#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "commands/mesher_progress_window.h"
#include "mesh/quad_mesher_converters.h"
#include "mesh/quad_mesher_entry.h"
#include "mesh/quad_mesher_log.h"
#include "mesh/quad_mesher_progress.h"
#include "mesh/quad_mesher_refine.h"
#include "mesh/zq_mesher_status.h"
#include "platform/commctrl.h"
#include "platform/windows.h"
#include "test_zq_mesher_fixtures.h"

namespace {

struct stage_row {
    std::string text;
    int32_t from, to;
    bool operator==(const stage_row&) const = default;
};

std::vector<stage_row> stage_list(zqProgress_Interface& progress)
{
    std::vector<stage_row> rows;
    for (int2* s = progress.stages.first(); s; s = progress.stages.next())
        rows.push_back({s->text, s->from, s->to});
    progress.stages.current = progress.stages.head;
    return rows;
}

quadmesher_param foundation_param()
{
    quadmesher_param param;
    init_quadmesher_param(param, 12.0);
    return param;
}

int32_t polls = 0;
int32_t cancel_after = 1000000;
int32_t counting_poll() { return ++polls > cancel_after ? 1 : 0; }

class mesher_progress_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        polls = 0;
        cancel_after = 1000000;
        InitCommonControls();
        for (HWND& bar : bars) {
            bar = CreateWindowEx(0, PROGRESS_CLASS, "", WS_POPUP, 0, 0, 200, 20, nullptr, nullptr, nullptr, nullptr);
            SendMessage(bar, PBM_SETRANGE32, 0, 1000);
        }
        status = CreateWindowEx(0, "STATIC", "", WS_POPUP, 0, 0, 200, 20, nullptr, nullptr, nullptr, nullptr);
        window = {bars[0], bars[1], status};
    }
    void TearDown() override
    {
        mesher_progress()->finish();
        mesher_progress()->cancel_callback = nullptr;
        for (HWND bar : bars)
            DestroyWindow(bar);
        DestroyWindow(status);
    }
    int32_t position(int i) { return static_cast<int32_t>(SendMessage(bars[i], PBM_GETPOS, 0, 0)); }
    std::string status_line()
    {
        char text[256] = {};
        GetWindowText(status, text, sizeof text);
        return text;
    }
    HWND bars[2] = {};
    HWND status = nullptr;
    mesher_progress_window window{};
};

TEST(mesher_progress, one_interface_for_the_whole_program)
{
    ASSERT_NE(mesher_progress(), nullptr);
    EXPECT_EQ(mesher_progress_init(), mesher_progress());
    EXPECT_THROW(mesher_singleton_error(), std::runtime_error);
}

TEST(mesher_progress, foundation_run_gets_nine_stages_without_rescaling)
{
    zqProgress_Interface& progress = *mesher_progress();
    quadmesher_param param = foundation_param();
    progress.mesher_progress_stages(&param, 0, 100, nullptr, nullptr);
    std::vector<stage_row> expected = {
        {"Check input data...", 0, 6},     {"Prepearing data for meshing...", 6, 7},
        {"Boundary sizing...", 7, 15},     {"Meshing...", 15, 40},
        {"Prepearing mesh for refinement...", 40, 48}, {"Clean up...", 48, 68},
        {"Smoothing...", 68, 88},          {"Check output mesh...", 88, 92},
        {"Finalizing...", 92, 100},
    };
    EXPECT_EQ(stage_list(progress), expected);
    EXPECT_EQ(progress.active, 1);
    EXPECT_EQ(progress.current_stage, nullptr);
    progress.finish();
    EXPECT_EQ(progress.stages.count, 0);
    EXPECT_EQ(progress.active, 0);
}

TEST(mesher_progress, stage_lists_are_rescaled_to_end_at_100)
{
    zqProgress_Interface& progress = *mesher_progress();
    // Method 0 keeps the check and the refinement: spans 6 8 20 20 4 8 = 66, each end x 100/66.
    quadmesher_param param = foundation_param();
    param.method = 0;
    progress.mesher_progress_stages(&param, 0, 100, nullptr, nullptr);
    std::vector<stage_row> expected = {
        {"Check input data...", 0, 9},   {"Prepearing mesh for refinement...", 9, 21},
        {"Clean up...", 21, 51},         {"Smoothing...", 51, 81},
        {"Check output mesh...", 81, 87}, {"Finalizing...", 87, 100},
    };
    EXPECT_EQ(stage_list(progress), expected);

    // No optional stage at all: the check alone, 0-6 stretched to 0-100.
    param.method = 7;
    param.smoothing_iterations = 0;
    param.clean_up = 0;
    param.subdivision_mode = 3;
    progress.mesher_progress_stages(&param, 0, 100, nullptr, nullptr);
    EXPECT_EQ(stage_list(progress), (std::vector<stage_row>{{"Check input data...", 0, 100}}));
    progress.finish();
}

TEST(mesher_progress, overall_range_falls_back_to_0_100)
{
    zqProgress_Interface& progress = *mesher_progress();
    struct {
        int32_t start, end, low, high;
    } cases[] = {{50, 50, 0, 100}, {-1, 40, 0, 100}, {60, 20, 0, 100}, {20, 60, 20, 60}};
    for (const auto& c : cases) {
        progress.mesher_progress_stages(nullptr, c.start, c.end, nullptr, nullptr);
        EXPECT_EQ(progress.range_start, c.low) << c.start << " " << c.end;
        EXPECT_EQ(progress.range_end, c.high) << c.start << " " << c.end;
        EXPECT_EQ(progress.position, c.low);
    }
    progress.finish();
}

TEST_F(mesher_progress_test, stages_move_the_bars_over_their_ranges)
{
    zqProgress_Interface& progress = *mesher_progress();
    quadmesher_param param = foundation_param();
    // The mesher owns 20..60 of the dialog's bar: percent p shows as 20 + 40 p / 100.
    progress.mesher_progress_stages(&param, 20, 60, &window, counting_poll);
    EXPECT_EQ(position(0), 20);

    EXPECT_EQ(progress.begin_stage(100), 0);  // "Check input data..." 0-6
    EXPECT_EQ(status_line(), "Check input data...");
    EXPECT_EQ(position(1), 1);
    EXPECT_EQ(progress.complete_stage(), 0);
    EXPECT_EQ(position(0), 20 + 40 * 6 / 100);
    EXPECT_EQ(position(1), 100);

    progress.begin_stage(5);  // "Prepearing data for meshing..." 6-7
    progress.begin_stage(200);  // "Boundary sizing..." 7-15
    EXPECT_EQ(status_line(), "Boundary sizing...");
    // 1 + 99 = 100 of 200 units: 7 + 100 x 8 / 200 = 11.
    progress.step(99);
    EXPECT_EQ(progress.position, 11);
    EXPECT_EQ(position(0), 20 + 40 * 11 / 100);
    EXPECT_EQ(position(1), 100);
    progress.set_position(50);  // behind the units done: a plain poll
    EXPECT_EQ(progress.units_done, 100);
    EXPECT_EQ(progress.position, 11);
    progress.step(1000);  // past the stage's units: the position stays within the stage
    EXPECT_LE(progress.position, 15);
    EXPECT_GE(progress.position, 11);
    EXPECT_EQ(polls, 7);
}

TEST_F(mesher_progress_test, after_the_last_stage_nothing_is_asked)
{
    zqProgress_Interface& progress = *mesher_progress();
    progress.mesher_progress_stages(nullptr, 0, 100, &window, counting_poll);
    progress.begin_stage(10);
    progress.complete_stage();
    EXPECT_EQ(position(0), 100);
    const int32_t asked = polls;
    cancel_after = 0;
    EXPECT_EQ(progress.begin_stage(10), 0);  // runs past the list
    EXPECT_EQ(progress.active, 0);
    EXPECT_EQ(progress.step(1), 0);
    EXPECT_EQ(progress.set_position(5), 0);
    EXPECT_EQ(progress.complete_stage(), 0);
    EXPECT_EQ(polls, asked);
}

TEST_F(mesher_progress_test, a_poll_before_the_first_stage_only_asks)
{
    zqProgress_Interface& progress = *mesher_progress();
    progress.mesher_progress_stages(nullptr, 0, 100, &window, counting_poll);
    EXPECT_EQ(progress.step(3), 0);
    EXPECT_EQ(progress.position, 0);
    EXPECT_EQ(polls, 1);
    cancel_after = 0;
    EXPECT_THROW(mesher_check_cancel(), int32_t);
}

TEST_F(mesher_progress_test, cancel_at_the_first_stage_stops_the_run_before_meshing)
{
    mesher_geometry g;
    add_rectangle(g, 0, 0, 100, 50);
    quadmesher_param param = foundation_param();
    quadmesher_output out{};
    quadmesher_error error{};
    cancel_after = 0;
    EXPECT_EQ(quadmesher_run(&param, g.record(), &out, &window, counting_poll, &error), quadmesher_cancelled);
    EXPECT_EQ(polls, 1);
    EXPECT_EQ(status_line(), "Check input data...");
    EXPECT_EQ(out.point_count, 0);
    // The run let go of the caller's controls.
    EXPECT_EQ(mesher_progress()->window, nullptr);
    EXPECT_EQ(mesher_progress()->active, 0);
}

TEST_F(mesher_progress_test, cancel_during_refinement_ends_it_with_status_1)
{
    two_square_mesh m;
    quadmesher_param param = foundation_param();
    mesher_progress()->mesher_progress_stages(&param, 0, 100, &window, counting_poll);
    cancel_after = 2;
    quadmesher_output out{};
    EXPECT_EQ(mesher_refine(m.g.record(), &m.mesh, &out, &param), mesher_cancelled_status);
    free_quadmesher_output(out);
}

TEST_F(mesher_progress_test, refinement_walks_its_stages_to_the_end)
{
    two_square_mesh m;
    quadmesher_param param = foundation_param();
    param.method = 0;  // the refinement's stages follow the check directly
    mesher_progress()->mesher_progress_stages(&param, 0, 100, &window, counting_poll);
    mesher_progress()->begin_stage(100);
    mesher_progress()->complete_stage();
    quadmesher_output out{};
    EXPECT_EQ(mesher_refine(m.g.record(), &m.mesh, &out, &param), 0);
    EXPECT_EQ(out.point_count, 6);
    EXPECT_EQ(status_line(), "Finalizing...");
    EXPECT_EQ(position(0), 100);
    free_quadmesher_output(out);
}

TEST(mesher_progress, refine_log_writes_only_with_a_stream_and_a_level)
{
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    refine_log_stream = nullptr;
    refine_log_level = 2;
    EXPECT_EQ(refine_log("x%d", 5), 0);
    refine_log_stream = file;
    refine_log_level = 0;
    EXPECT_EQ(refine_log("x%d", 5), 0);
    EXPECT_EQ(std::ftell(file), 0);
    refine_log_level = 1;
    EXPECT_EQ(refine_log("x%d", 57), 3);
    EXPECT_EQ(std::ftell(file), 3);  // flushed at once
    refine_log_stream = nullptr;
    refine_log_level = 0;
    std::fclose(file);
}

}  // namespace
