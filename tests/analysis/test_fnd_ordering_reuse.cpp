// What a Solve keeps from one spring cycle and combination to the next: a mat that lifts off
// solves as when every cycle rebuilds everything, and failures let what was kept go.
#include "fnd_solve_fixture.h"

#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_results_recovery.h"
#include "commands/fnd_solution_entry.h"
#include "analysis/fnd_kept_system.h"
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
#include "sparse_solver/solver_storage.h"
#include "sparse_solver/sparse_context.h"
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
        fnd_keep_between_cycles = true;
        fnd_use_cholmod = true;
        spx_ordering = spx_ordering_metis;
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

// Per cycle: the combination, the iteration state recovery left, and which points moved up.
struct cycle_record {
    int32_t combination;
    int32_t state_after;
    std::vector<bool> up;
    bool operator==(const cycle_record&) const = default;
};
std::vector<cycle_record> cycle_log;

void recording_recovery(const double* solution)
{
    recover_fnd_results(solution);
    if (error_id)
        return;
    cycle_record c{current_combination, spring_iteration_state, {}};
    for (const force_result& d : fnd_results.combinations.at((size_t)current_combination).deflections)
        c.up.push_back(d.values[1] < 0);
    cycle_log.push_back(c);
}

// Largest difference of any stored deflection component over the largest component.
double relative_difference(const std::vector<force_result>& a, const std::vector<force_result>& b)
{
    double largest = 0, difference = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        for (size_t k = 0; k < 6; ++k) {
            largest = std::fmax(largest, std::fabs(a[i].values[k]));
            difference = std::fmax(difference, std::fabs(a[i].values[k] - b[i].values[k]));
        }
    return largest > 0 ? difference / largest : difference;
}

// The Solve that keeps its numbering, structure, element stiffness, ordering and first-cycle
// factor gives what rebuilding everything every cycle gives: the same spring states cycle by
// cycle, the same cycle counts, and deflections equal to round-off.
TEST_F(OrderingReuse, KeptSystemGivesTheResultsOfRebuildingEveryCycle)
{
    fnd_cycle.recover_results = recording_recovery;
    struct run {
        std::vector<cycle_record> cycles;
        std::vector<force_result> deflections;
        int32_t reuses;
    };
    auto solve_with = [&](bool keep) {
        fnd_keep_between_cycles = keep;
        cycle_log.clear();
        run r{};
        r.deflections = solve_lifting_mat(prepare_fnd_storage, nullptr, true);
        r.cycles = cycle_log;
        r.reuses = reuses_seen;
        fnd_keep_between_cycles = true;
        return r;
    };
    // Today's path: every cycle numbered, assembled, ordered by the library and factored afresh.
    spx_ordering = spx_ordering_library;
    const run rebuilt = solve_with(false);
    spx_ordering = spx_ordering_metis;
    ASSERT_GE(rebuilt.cycles.size(), 4u);
    ASSERT_EQ(rebuilt.deflections.size(), 2 * static_cast<size_t>(fnd_point_count));
    EXPECT_NE(rebuilt.cycles.front().up, rebuilt.cycles.back().up);  // the mat lifts
    // Rebuilding analyses every cycle (all but the first take the kept ordering).
    EXPECT_EQ(rebuilt.reuses, static_cast<int32_t>(rebuilt.cycles.size()) - 1);

    for (bool cholmod : {true, false}) {
        SCOPED_TRACE(cholmod ? "CHOLMOD" : "SPOOLES");
        fnd_use_cholmod = cholmod;
        const run kept = solve_with(true);
        fnd_use_cholmod = true;
        EXPECT_TRUE(rebuilt.cycles == kept.cycles);
        EXPECT_LT(relative_difference(rebuilt.deflections, kept.deflections), 1e-9);
        // SPOOLES analyses the first factor and the one later cycles refactor, once each.
        if (!cholmod) {
            EXPECT_EQ(kept.reuses, 1);
        }
    }
    // The Solve lets everything go when its combinations are done.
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
                EXPECT_EQ(kept_fnd_factor_count(), 1);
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
        EXPECT_EQ(kept_fnd_factor_count(), 0);
        EXPECT_EQ(kept_fnd_ordering().row_start, nullptr);
        EXPECT_EQ(kept_fnd_ordering().symbolic_factorization, nullptr);
    }
}

}  // namespace
