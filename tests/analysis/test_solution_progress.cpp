// The solution's reports through the solution dialog's channel: the line each text reaches, the
// bar range each step gives (16 bits where the bar has always wrapped them, 32 for the solvers'
// numbering), and Cancel still answered once the dialog has closed.
#include "analysis/solution_progress.h"
#include "commands/fnd_solution_dialog.h"
#include "commands/solution_progress_channel.h"
#include "core/error_state.h"
#include "core/message_pump.h"
#include "core/progress.h"
#include "platform/commctrl.h"
#include "platform/testing.h"
#include "sparse_solver/frame_dof_progress.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SolutionProgress : public ::testing::Test {
protected:
    plat_test_session session;
    HWND dialog = nullptr;
    HWND bar = nullptr;
    solution_progress_channel channel{dialog, bar};
    progress_scope scope{channel};

    void SetUp() override
    {
        InitCommonControls();
        dialog = CreateWindowEx(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 120, nullptr, nullptr, nullptr,
                                nullptr);
        for (int id : {solve_step_line_id, solve_phase_line_id})
            CreateWindowEx(0, "STATIC", "", WS_CHILD, 0, 0, 280, 16, dialog,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        bar = CreateWindowEx(0, PROGRESS_CLASS, "", WS_CHILD, 10, 50, 280, 20, dialog, nullptr, nullptr, nullptr);
        cancel_requested = 0;
        error_id = 0;
    }
    void TearDown() override
    {
        DestroyWindow(dialog);
        cancel_requested = 0;
        error_id = 0;
    }
    std::string line(int id) const
    {
        char text[100] = "";
        GetDlgItemText(dialog, id, text, sizeof text);
        return text;
    }
    int32_t top() const { return int32_t(SendMessage(bar, PBM_GETRANGE, FALSE, 0)); }
    int32_t position() const { return int32_t(SendMessage(bar, PBM_GETPOS, 0, 0)); }
};

TEST_F(SolutionProgress, StepsReachTheirLinesAndRestartTheBar)
{
    struct {
        void (*begin)(int32_t range);
        int32_t range;
        int32_t top;
    } cases[] = {
        {[](int32_t r) { begin_solution_step("Calculate Point Loads...", r); }, 200, 200},
        {[](int32_t r) { begin_solution_step("Calculate Point Loads...", r); }, 70000, 70000 - 65536},
        {[](int32_t r) { dof_progress_start(r); }, 70000, 70000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        SendMessage(bar, PBM_SETPOS, 7, 0);
        c.begin(c.range);
        EXPECT_EQ(top(), c.top);
        EXPECT_EQ(position(), 0);
        step_solution_progress();
        EXPECT_EQ(position(), 1);
    }
    EXPECT_EQ(line(solve_step_line_id), "Calculate Point Loads...");
    progress().set_text(progress_line::stage, "Generating Mesh...");
    show_solution_step("Checking the Model...");
    EXPECT_EQ(line(solve_phase_line_id), "Generating Mesh...");
    EXPECT_EQ(line(solve_step_line_id), "Checking the Model...");
}

TEST_F(SolutionProgress, AClosedDialogDropsTheReportsButNotTheCancel)
{
    const HWND open = dialog;
    dialog = nullptr;
    bar = nullptr;
    begin_solution_step("Calculate Line Loads...", 10);
    step_solution_progress();
    EXPECT_FALSE(progress().cancelled());
    cancel_requested = 1;
    EXPECT_TRUE(progress().cancelled());
    EXPECT_EQ(error_id, 2062);
    dialog = open;
    EXPECT_EQ(line(solve_step_line_id), "");
}

}  // namespace
