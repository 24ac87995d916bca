// The factorization front by front: library exits come back as a status, progress and Cancel
// before every front, and a paged factor that leaves memory while it is being factored.
#include "sparse_test_matrices.h"

#include "commands/solution_progress_channel.h"
#include "core/error_state.h"
#include "core/message_pump.h"
#include "platform/commctrl.h"
#include "platform/testing.h"
#include "sparse_solver/out_of_core.h"
#include "sparse_solver/solver_progress.h"
#include "sparse_solver/spooles_api.h"
#include "sparse_solver/spooles_exit_guard.h"
#include "sparse_solver/spooles_hooks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// A call the library refuses: it prints "fatal error ... inpmtx is NULL" and exits.
void refused_library_call()
{
    InpMtx_init(nullptr, INPMTX_BY_ROWS, SPOOLES_REAL, 0, 0);
}

}  // namespace

TEST(SpoolesExitGuard, LibraryExitInsideAGuardBecomesAFailure)
{
    EXPECT_EQ(spooles_guarded_status([] { refused_library_call(); }), -1);
    EXPECT_EQ(spooles_active_guard, nullptr);
    // The guarded form raises the interface's error, code 1.
    int32_t code = 0;
    try {
        spooles_guarded([] { refused_library_call(); });
    } catch (const spx_exception& failure) {
        code = failure.code;
    }
    EXPECT_EQ(code, 1);
    // An inner guard that caught its exit hands the outer one back intact.
    int32_t inner = 0;
    EXPECT_EQ(spooles_guarded_status([&] { inner = spooles_guarded_status([] { refused_library_call(); }); }), 0);
    EXPECT_EQ(inner, -1);
    EXPECT_EQ(spooles_guarded_status([] {}), 0);
}

TEST(SpoolesExitGuardDeathTest, ExitOutsideAGuardStillEndsTheProcess)
{
    EXPECT_EXIT(std::exit(3), ::testing::ExitedWithCode(3), "");
}

namespace {

constexpr UINT press_cancel = WM_APP + 9;
WNDPROC plain_bar_proc = nullptr;
int32_t cancel_at = -1;
std::vector<int32_t> bar_positions;

// The stand-in solution dialog's handles; its channel reports on them as the dialog's does.
HWND solver_progress_dialog = nullptr;
HWND solver_progress_bar = nullptr;

LRESULT CALLBACK dialog_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == press_cancel) {
        cancel_requested = 1;
        return 0;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

// Records every position the bar is given; at `cancel_at` the user presses Cancel.
LRESULT CALLBACK recording_bar_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == PBM_SETPOS) {
        bar_positions.push_back(int32_t(wparam));
        if (cancel_at >= 0 && int32_t(wparam) >= cancel_at)
            PostMessage(GetParent(window), press_cancel, 0, 0);
    }
    return CallWindowProc(plain_bar_proc, window, message, wparam, lparam);
}

class FrontLoop : public ::testing::Test {
protected:
    plat_test_session session;
    solution_progress_channel channel{solver_progress_dialog, solver_progress_bar};
    progress_scope scope{channel};

    void SetUp() override
    {
        WNDCLASS window_class = {};
        window_class.lpfnWndProc = dialog_proc;
        window_class.lpszClassName = "FrontLoopTest";
        RegisterClass(&window_class);
        HWND dialog = CreateWindowEx(0, "FrontLoopTest", "Solution", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300,
                                     120, nullptr, nullptr, nullptr, nullptr);
        solver_progress_bar = CreateWindowEx(0, PROGRESS_CLASS, "", WS_CHILD | WS_VISIBLE, 10, 50, 280, 20, dialog,
                                             nullptr, nullptr, nullptr);
        plain_bar_proc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(solver_progress_bar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(recording_bar_proc)));
        solver_progress_dialog = dialog;
        cancel_requested = 0;
        error_id = 0;
        cancel_at = -1;
        bar_positions.clear();
    }
    void TearDown() override
    {
        solver_progress_dialog = nullptr;
        solver_progress_bar = nullptr;
        cancel_requested = 0;
        error_id = 0;
    }
};

// Analyses the context and factorizes it in the given mode (a paged factor with the given
// budget) after the stage codes of the static solution; returns the factorization's status.
int32_t factorize_grid(spx_context* context, int32_t mode, uint32_t budget)
{
    context->storage_mode = mode;
    EXPECT_EQ(spx_analyze(context, nullptr, 0, 0, nullptr), 0);
    if (mode == spx_mode_paged)
        context->memory_budget = budget;
    int32_t n = context->equation_count;
    solver_progress(solver_start, n);
    solver_progress(solver_factorizing, 2 * n);
    std::vector<int32_t> list(static_cast<size_t>(n));
    int32_t count = 0;
    return spx_factorize(context, 0.0, nullptr, 0, count, list.data(), 0, nullptr);
}

std::vector<double> solve_ones(spx_context* context)
{
    int32_t n = context->equation_count;
    std::vector<double> x(size_t(n), 1.0);  // all ones: the same in either numbering
    EXPECT_EQ(spx_solve(context, x.data(), 1, 1, 0, nullptr), 0);
    return x;
}

void release(spx_context* context)
{
    ooc_release(context);
    spx_free(context);
}

}  // namespace

// Before the k-th of F fronts the bar shows n*k/F, then n once the fronts are done and 2n at the
// end; in memory and paged alike.
TEST_F(FrontLoop, ProgressBeforeEveryFront)
{
    constexpr int32_t nx = 40, ny = 30, n = nx * ny;
    for (int32_t mode : {spx_mode_in_memory, spx_mode_paged}) {
        SCOPED_TRACE(mode);
        bar_positions.clear();
        spx_context* context = assembled_context(n, laplacian_grid(nx, ny));
        ASSERT_EQ(factorize_grid(context, mode, 1u << 30), 0);
        int32_t fronts = ETree_nfront(context->front_tree);
        ASSERT_GT(fronts, 10);
        std::vector<int32_t> expected = {0, 0};  // the start and factorizing stages reset the bar
        for (int32_t k = 0; k < fronts; ++k) {
            int32_t position = int32_t(int64_t(n) * k / fronts);
            if (k == 0 || position != expected.back())
                expected.push_back(position);
        }
        expected.push_back(n);
        expected.push_back(2 * n);
        EXPECT_EQ(bar_positions, expected);
        release(context);
    }
}

// A Cancel pressed while front k is reported stops the factorization before front k+1: the
// status is -1, error 2062 stays, and the bar never passes n*k/F. Factoring again afterwards
// gives the solution.
TEST_F(FrontLoop, CancelAtAChosenFront)
{
    constexpr int32_t nx = 40, ny = 30, n = nx * ny;
    std::vector<test_element> elements = laplacian_grid(nx, ny);
    for (int32_t mode : {spx_mode_in_memory, spx_mode_paged}) {
        SCOPED_TRACE(mode);
        bar_positions.clear();
        cancel_requested = 0;
        error_id = 0;
        // The front count comes from the ordering, the same for every analysis of the matrix.
        spx_context* probe = assembled_context(n, elements);
        probe->storage_mode = mode;
        ASSERT_EQ(spx_analyze(probe, nullptr, 0, 0, nullptr), 0);
        int32_t fronts = ETree_nfront(probe->front_tree);
        spx_free(probe);
        int32_t k = fronts / 2;
        cancel_at = int32_t(int64_t(n) * k / fronts);

        spx_context* context = assembled_context(n, elements);
        EXPECT_EQ(factorize_grid(context, mode, 4096), spx_failed);
        EXPECT_EQ(error_id, 2062);
        ASSERT_FALSE(bar_positions.empty());
        EXPECT_EQ(bar_positions.back(), cancel_at);

        cancel_at = -1;
        cancel_requested = 0;
        error_id = 0;
        ASSERT_EQ(factorize_grid(context, mode, 4096), 0);
        std::vector<double> x = solve_ones(context);
        std::vector<double> residual = multiply(n, elements, x);
        for (int32_t i = 0; i < n; ++i)
            EXPECT_NEAR(residual[size_t(i)], 1.0, 1e-10);
        release(context);
    }
}

// With a budget of a few blocks the fronts leave memory while the factorization runs and are
// read back for the updates of later fronts; the solution equals the in-memory one to round-off.
TEST(FrontLoopPaging, SmallBudgetPagesFrontsDuringTheFactorization)
{
    constexpr int32_t nx = 40, ny = 30, n = nx * ny;
    std::vector<test_element> elements = laplacian_grid(nx, ny);
    spx_context* reference = assembled_context(n, elements);
    ASSERT_EQ(factorize_grid(reference, spx_mode_in_memory, 0), 0);
    EXPECT_EQ(reference->factor_file, nullptr);
    std::vector<double> expected = solve_ones(reference);

    struct budget_case {
        uint32_t budget;
        bool pages;
    };
    for (budget_case c : {budget_case{2048, true}, budget_case{32 * 1024, true}, budget_case{1u << 30, false}}) {
        SCOPED_TRACE(c.budget);
        spx_context* paged = assembled_context(n, elements);
        ASSERT_EQ(factorize_grid(paged, spx_mode_paged, c.budget), 0);
        ooc_paging_counts counts = ooc_factor_paging(paged);
        EXPECT_EQ(counts.fronts_written, ETree_nfront(paged->front_tree));
        EXPECT_GT(counts.bytes_written, 0);
        if (c.pages) {
            EXPECT_GT(counts.fronts_paged_out, 0);
            EXPECT_GT(counts.fronts_paged_in, 0);
            EXPECT_LT(counts.peak_bytes_in_memory, counts.bytes_written / 2);
            // What stayed on file at the end is read back once for the split.
            EXPECT_EQ(counts.fronts_read_for_split, counts.fronts_paged_out - counts.fronts_paged_in);
        } else {
            EXPECT_EQ(counts.fronts_paged_out, 0);
            EXPECT_EQ(counts.peak_bytes_in_memory, counts.bytes_written);
        }
        std::vector<double> x = solve_ones(paged);
        for (int32_t i = 0; i < n; ++i)
            EXPECT_NEAR(x[size_t(i)], expected[size_t(i)], 1e-12 * std::fabs(expected[size_t(i)]) + 1e-14);
        release(paged);
    }
    release(reference);
}
