// The sparse ordering carried from one spring cycle to the next: a mat that lifts off solves to
// the same bits as when every cycle orders afresh, and failures let the kept ordering go.
#include "fnd_solve_fixture.h"

#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_results_recovery.h"
#include "commands/fnd_solution_entry.h"
#include "analysis/fnd_storage_and_solve.h"
#include "app/error_dialog.h"
#include "core/error_state.h"
#include "app/frame_pending.h"
#include "core/message_pump.h"
#include "core/warning_log.h"
#include "files/fnd_results_file_store.h"
#include "model/material_tables.h"
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "settings/fnd_mesh_settings.h"
#include "sparse_solver/solver_storage.h"
#include "units/unit_factors.h"
#include "settings/global_params.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

int32_t cycles_seen = 0;
// Reuses of the kept ordering seen after the last factorization (the combination releases it at
// its end).
int32_t reuses_seen = 0;
int32_t (*base_factor_and_solve)(double*) = nullptr;
int32_t factor_and_count_reuses(double* loads)
{
    const int32_t status = base_factor_and_solve(loads);
    reuses_seen = kept_fnd_ordering().reuse_count;
    return status;
}
int32_t factor_calls = 0;

class OrderingReuse : public fnd_solve_test {
protected:
    void SetUp() override
    {
        fnd_solve_test::SetUp();
        cycles_seen = 0;
        fnd_cycle = default_fnd_cycle_steps();
        solver_kind = 1;
    }
    void TearDown() override
    {
        fnd_cycle = default_fnd_cycle_steps();
        release_kept_fnd_ordering();
        cancel_requested = 0;
        fnd_solve_test::TearDown();
    }

    // A 24 in mat 120 in square on compression-only soil (kip-inch), 100 kips near one edge: the
    // far side lifts and the springs there are released over several cycles. The 6 in mesh gives
    // over 1000 equations, so the ordering is nested dissection and multisection.
    void lifting_mat()
    {
        const double e = 3000, nu = 0.15, side = 120;
        global_params.fnd_mesh_size = 6.0;
        mat_on_soil(side, side, 24, e, nu, 0.1);
        load(point(10, side / 2), 100);
        live_combination();
    }
    // With `error_code`, the error dialog that follows is expected and its code line kept there.
    int32_t solve(std::string* error_code = nullptr)
    {
        plat_when_dialog("SOLVEDLG", [](HWND) {});
        if (error_code)
            plat_when_dialog("ERRORDLG", [error_code](HWND dialog) {
                char text[80] = {};
                GetDlgItemText(dialog, error_code_line_id, text, sizeof text);
                *error_code = text;
                plat_press_key(VK_RETURN);
            });
        return run_solution_entry(nullptr, solution_entry_foundation);
    }
    std::vector<force_result> deflections() const { return fnd_results.combinations.at(0).deflections; }
    // The lifting mat from start-up state (a Solve meshes the model it is given), solved with
    // `prepare` as the storage step; the deflections of its combination.
    std::vector<force_result> solve_lifting_mat(void (*prepare)(), std::string* error_code = nullptr,
                                                bool second_combination = false)
    {
        restore_fnd_startup_state();
        clear_fnd_results_store();
        lifting_mat();
        if (second_combination) {
            // "LC2": the same load 1.5 times, so more of the mat lifts.
            fnd_LC_count = 2;
            fnd_LC_data[1] = fnd_LC_data[0];
            std::memcpy(fnd_LC_data[1].label, "LC2", 3);
            fnd_LC_data[1].factors[0] = 1.5;
        }
        fnd_cycle.prepare_storage = prepare;
        if (fnd_cycle.factor_and_solve != factor_and_count_reuses)
            base_factor_and_solve = fnd_cycle.factor_and_solve;
        fnd_cycle.factor_and_solve = factor_and_count_reuses;
        cycles_seen = 0;
        reuses_seen = 0;
        const int32_t solved = solve(error_code);
        if (!error_code) {
            EXPECT_EQ(solved, 1);
        }
        if (fnd_results.combinations.empty())
            return {};
        std::vector<force_result> all = deflections();
        if (second_combination && fnd_results.combinations.size() > 1)
            all.insert(all.end(), fnd_results.combinations[1].deflections.begin(),
                       fnd_results.combinations[1].deflections.end());
        return all;
    }
};

bool same_bits(const std::vector<force_result>& a, const std::vector<force_result>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].header.item != b[i].header.item || std::memcmp(a[i].values, b[i].values, sizeof a[i].values) != 0)
            return false;
    return true;
}

TEST_F(OrderingReuse, LaterCyclesTakeTheKeptOrderingAndGiveTheSameBits)
{
    const std::vector<force_result> reused = solve_lifting_mat([] {
        ++cycles_seen;
        prepare_fnd_storage();
    });
    ASSERT_GE(cycles_seen, 3);
    EXPECT_EQ(lc_not_converged, 0);
    // Every cycle after the first met the same pattern.
    EXPECT_EQ(reuses_seen, cycles_seen - 1);
    ASSERT_FALSE(reused.empty());

    // The same model with every cycle ordering afresh.
    const std::vector<force_result> fresh = solve_lifting_mat([] {
        ++cycles_seen;
        prepare_fnd_storage();
        if (sparse_matrix)
            sparse_matrix->kept_ordering = nullptr;
    });
    EXPECT_EQ(reuses_seen, 0);
    EXPECT_TRUE(same_bits(reused, fresh));
    // And a second run with reuse repeats itself.
    EXPECT_TRUE(same_bits(reused, solve_lifting_mat(prepare_fnd_storage)));
}

// The combinations of one Solve share the pattern too: the second combination's cycles all take
// the kept ordering, with the same bits as ordering every cycle afresh.
TEST_F(OrderingReuse, LaterCombinationsTakeTheKeptOrderingAndGiveTheSameBits)
{
    const std::vector<force_result> reused = solve_lifting_mat(
        [] {
            ++cycles_seen;
            prepare_fnd_storage();
        },
        nullptr, true);
    ASSERT_GE(cycles_seen, 4);
    EXPECT_EQ(reuses_seen, cycles_seen - 1);
    const std::vector<force_result> fresh = solve_lifting_mat(
        [] {
            ++cycles_seen;
            prepare_fnd_storage();
            if (sparse_matrix)
                sparse_matrix->kept_ordering = nullptr;
        },
        nullptr, true);
    ASSERT_EQ(fresh.size(), 2 * static_cast<size_t>(fnd_point_count));
    EXPECT_TRUE(same_bits(reused, fresh));
    // The Solve lets the ordering go when its combinations are done.
    EXPECT_EQ(kept_fnd_ordering().symbolic_factorization, nullptr);
}

TEST_F(OrderingReuse, CancelledOrFailedCycleReleasesTheMatrixAndTheKeptOrdering)
{
    struct {
        const char* name;
        void (*before_solve)();
    } cases[] = {
        {"cancelled", [] { cancel_requested = 1; }},
        {"failed", [] { spx_free(sparse_matrix), sparse_matrix = nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        static void (*before)() = nullptr;
        before = c.before_solve;
        cancel_requested = 0;
        // The second cycle stops in the factor-and-solve, after the first kept its ordering.
        fnd_cycle.factor_and_solve = [](double* loads) {
            if (++factor_calls == 2) {
                EXPECT_NE(kept_fnd_ordering().symbolic_factorization, nullptr);
                before();
            }
            return factor_and_solve_fnd(loads);
        };
        factor_calls = 0;
        std::string code;
        solve_lifting_mat(prepare_fnd_storage, &code);
        EXPECT_EQ(factor_calls, 2);
        EXPECT_FALSE(code.empty());  // the solution reports that it stopped
        EXPECT_EQ(sparse_matrix, nullptr);
        EXPECT_EQ(kept_fnd_ordering().row_start, nullptr);
        EXPECT_EQ(kept_fnd_ordering().symbolic_factorization, nullptr);
    }
}

}  // namespace
