// The solvers' progress callback on a stand-in solution dialog: stage texts, a bar that never
// runs back, and a Cancel that arrives through the message pump.
#include "test_skyline_profiles.h"

#include "commands/solution_progress_channel.h"
#include "core/error_state.h"
#include "core/message_pump.h"
#include "platform/commctrl.h"
#include "platform/testing.h"
#include "sparse_solver/skyline_active_column.h"
#include "sparse_solver/solver_progress.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr UINT press_cancel = WM_APP + 7;
constexpr int32_t solver_status_control = 370;  // the solution dialog's step line

// The stand-in dialog's handles; its channel reports on them as the solution dialog's does.
HWND solver_progress_dialog = nullptr;
HWND solver_progress_bar = nullptr;

// The stand-in dialog: a posted message plays the user's Cancel.
LRESULT CALLBACK stand_in_dialog_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == press_cancel) {
        cancel_requested = 1;
        return 0;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

// The bar, subclassed: once it reaches `cancel_at` the user presses Cancel.
WNDPROC plain_bar_proc = nullptr;
int32_t cancel_at = -1;

LRESULT CALLBACK cancelling_bar_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == PBM_SETPOS && cancel_at >= 0 && int32_t(wparam) >= cancel_at)
        PostMessage(GetParent(window), press_cancel, 0, 0);
    return CallWindowProc(plain_bar_proc, window, message, wparam, lparam);
}

class SolverProgress : public ::testing::Test {
protected:
    plat_test_session session;
    HWND dialog = nullptr;
    solution_progress_channel channel{solver_progress_dialog, solver_progress_bar};
    progress_scope scope{channel};

    void SetUp() override
    {
        WNDCLASS window_class = {};
        window_class.lpfnWndProc = stand_in_dialog_proc;
        window_class.lpszClassName = "SolverProgressTest";
        RegisterClass(&window_class);
        dialog = CreateWindowEx(0, "SolverProgressTest", "Solution", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300,
                                120, nullptr, nullptr, nullptr, nullptr);
        CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 10, 280, 16, dialog,
                       reinterpret_cast<HMENU>(intptr_t(solver_status_control)), nullptr, nullptr);
        solver_progress_bar = CreateWindowEx(0, PROGRESS_CLASS, "", WS_CHILD | WS_VISIBLE, 10, 50, 280, 20, dialog,
                                             nullptr, nullptr, nullptr);
        solver_progress_dialog = dialog;
        cancel_requested = 0;
        error_id = 0;
        cancel_at = -1;
    }
    void TearDown() override
    {
        solver_progress_dialog = nullptr;
        solver_progress_bar = nullptr;
        cancel_requested = 0;
        error_id = 0;
    }
    std::string status() const
    {
        char text[100] = "";
        GetDlgItemText(dialog, solver_status_control, text, sizeof text);
        return text;
    }
    int32_t position() const { return int32_t(SendMessage(solver_progress_bar, PBM_GETPOS, 0, 0)); }
    int32_t top() const { return int32_t(SendMessage(solver_progress_bar, PBM_GETRANGE, FALSE, 0)); }
};

}  // namespace

TEST_F(SolverProgress, StagesShowTheirTextsWithTheEquationCount)
{
    EXPECT_EQ(solver_progress(solver_start, 1234), 0);
    EXPECT_EQ(solver_progress(solver_analyzing, 100), 0);
    EXPECT_EQ(status(), "(DOF 1234) Analyzing...");
    EXPECT_EQ(solver_progress(solver_factorizing, 2468), 0);
    EXPECT_EQ(status(), "(DOF 1234) Factorizing...");
    for (int i = 0; i < 3; ++i)
        solver_progress(solver_eigen_iteration, 10);
    EXPECT_EQ(status(), "Eigensolver Iteration 3");
    const std::pair<int32_t, const char*> texts[] = {
        {solver_matrix_shift, "Matrix Shift"},
        {solver_missing_eigenvalues, "Check Missing Eigenvalues"},
        {solver_error_norms, "Compute Error Norms"},
    };
    for (const auto& [code, text] : texts) {
        solver_progress(code, 10);
        EXPECT_EQ(status(), text);
    }
    // Code 104 and unknown codes change nothing.
    EXPECT_EQ(solver_progress(solver_eigen_quiet, 5), 0);
    EXPECT_EQ(solver_progress(999, 5), 0);
    EXPECT_EQ(status(), "Compute Error Norms");
    // A new solution restarts the iteration count.
    solver_progress(solver_start, 10);
    solver_progress(solver_eigen_iteration, 10);
    EXPECT_EQ(status(), "Eigensolver Iteration 1");
}

TEST_F(SolverProgress, TheBarIsClampedToTheStageAndNeverRunsBack)
{
    solver_progress(solver_start, 50);
    solver_progress(solver_factorizing, 100);
    // After a stage the first report sends the range even at position 0.
    SendMessage(solver_progress_bar, PBM_SETRANGE32, 0, 7);
    solver_progress(solver_position, 0);
    EXPECT_EQ(top(), 100);
    EXPECT_EQ(position(), 0);
    solver_progress(solver_position, 40);
    EXPECT_EQ(position(), 40);
    solver_progress(solver_position, 25);
    EXPECT_EQ(position(), 40);
    solver_progress(solver_position, 250);
    EXPECT_EQ(position(), 100);
    // A new stage starts the bar again from 0.
    solver_progress(solver_analyzing, 10);
    EXPECT_EQ(position(), 0);
    solver_progress(solver_position, 3);
    EXPECT_EQ(top(), 10);
    EXPECT_EQ(position(), 3);
}

TEST_F(SolverProgress, CancelAnswersEveryLaterCallIncludingPurePolls)
{
    EXPECT_EQ(solver_progress(solver_position, solver_cancel_poll), 0);
    PostMessage(dialog, press_cancel, 0, 0);
    EXPECT_EQ(solver_progress(solver_position, 5), 1);
    EXPECT_EQ(error_id, 2062);
    EXPECT_EQ(solver_progress(solver_position, solver_cancel_poll), 1);
    EXPECT_EQ(solver_progress(solver_start, 10), 1);
}

TEST_F(SolverProgress, SkylineFactorStopsAtTheColumnWhereCancelArrives)
{
    const int32_t n = 6;
    dense_matrix k(n, std::vector<double>(n, 0.0));
    for (int32_t i = 0; i < n; ++i) {
        k[i][i] = 4.0;
        if (i > 0)
            k[i - 1][i] = k[i][i - 1] = -1.0;
    }
    diagonal_first_profile p = to_diagonal_first(k);
    solver_progress(solver_start, n);
    solver_progress(solver_factorizing, 2 * n);
    // The user presses Cancel while column 3 is reduced: the poll of column 4 sees it.
    cancel_at = 6;
    plain_bar_proc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(solver_progress_bar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(cancelling_bar_proc)));
    int32_t size = n, allow = 0;
    EXPECT_EQ(skyline_factor(p.values.data(), p.addresses.data(), size, allow), -1);
    EXPECT_EQ(error_id, 2062);
    EXPECT_EQ(position(), 6);  // 2j of the last column reported before the cancel
    EXPECT_EQ(p.values[p.addresses[3] - 1], 4.0) << "column 4 untouched";
}
