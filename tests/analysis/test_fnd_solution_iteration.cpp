// The per-combination solution's spring-state cycles, driven by a stand-in solve whose spring
// states are scripted cycle by cycle.
#include "analysis/fnd_combination_solution.h"

#include "tests/support/program/fnd_state.h"
#include "analysis/frame_solution_state.h"
#include "core/warning_log.h"
#include "settings/global_params.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

struct cycle_script {
    std::vector<int32_t> states;  // spring_iteration_state after each recovery
    int32_t first_state = 0;      // what the iteration test finds
    int32_t cycles = 0;
    int32_t load_builds = 0;
    std::vector<double> loads_seen;  // first load entry handed to each solve
    int32_t results_steps = 0;
    int32_t releases = 0;
};
cycle_script script;

class CombinationCycles : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        script = cycle_script{};
        fnd_cycle = default_fnd_cycle_steps();
        fnd_cycle.reset_iteration_flags = [] { spring_iteration_state = script.first_state; };
        fnd_cycle.order_and_number = [] {};   // three scripted equations, no model to number
        fnd_cycle.equation_count = [] { return (int32_t)3; };
        fnd_cycle.calc_loads = [](double* loads) {
            ++script.load_builds;
            loads[0] = 7.5;
        };
        fnd_cycle.factor_and_solve = [](double* loads) {
            script.loads_seen.push_back(loads[0]);
            loads[0] = -1.0;  // the solve overwrites the loads with displacements
            return (int32_t)0;
        };
        fnd_cycle.recover_results = [](const double*) {
            const size_t i = (size_t)script.cycles++;
            spring_iteration_state = i < script.states.size() ? script.states[i] : 0;
        };
        fnd_cycle.beam_results = [] { ++script.results_steps; };
        fnd_cycle.plate_results = [] { ++script.results_steps; };
        fnd_cycle.calc_soil_pressure = [] { ++script.results_steps; };
        fnd_cycle.release_matrix = [] { ++script.releases; };
        fnd_LC_count = 1;
        init_fnd_load_combination(&fnd_LC_data[0]);
        std::memset(fnd_LC_data[0].label, ' ', sizeof fnd_LC_data[0].label - 1);
        std::memcpy(fnd_LC_data[0].label, "LC Dead", 7);
        current_combination = 0;
        global_params.max_iterations = 10;
        category_solution_mode = 0;
        lc_not_converged = 0;
        clear_all_warning_logs();
    }
    void TearDown() override
    {
        fnd_cycle = default_fnd_cycle_steps();
        global_params.max_iterations = 10;
        category_solution_mode = 0;
        lc_not_converged = 0;
        clear_all_warning_logs();
        fnd_state_test::TearDown();
    }
    std::string last_warning()
    {
        warning_list& log = error_log_strings.foundation;
        if (log.count == 0)
            return "";
        std::string text = log.entries[log.count - 1];
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
};

TEST_F(CombinationCycles, LinearModelSolvesOnceAndStoresItsResults)
{
    solve_fnd_combination();
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(script.cycles, 1);
    EXPECT_EQ(script.load_builds, 1);
    EXPECT_EQ(script.results_steps, 3);
    EXPECT_EQ(spring_iteration_state, 0);
    EXPECT_EQ(error_log_strings.foundation.count, 0);
}

TEST_F(CombinationCycles, RepeatsWhileSpringsChangeWithTheLoadsFormedOnce)
{
    // Two cycles switch springs off, the third finds no change.
    script.first_state = 1;
    script.states = {2, 2, 0};
    solve_fnd_combination();
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(script.cycles, 3);
    EXPECT_EQ(script.load_builds, 1);
    // Every cycle solves the first cycle's loads, not what the previous solve left behind.
    EXPECT_EQ(script.loads_seen, (std::vector<double>{7.5, 7.5, 7.5}));
    EXPECT_EQ(script.results_steps, 3);
    EXPECT_EQ(lc_not_converged, 0);
    EXPECT_EQ(spring_iteration_state, 0);
}

TEST_F(CombinationCycles, IterationLimitWarnsWithTheLabelAndKeepsTheLastCycle)
{
    struct {
        int32_t limit;
        int32_t expected_cycles;
        const char* warning;
    } cases[] = {
        {1, 1, "LC Dead: Solution reached the maximum number of iterations(1) specified in the Global Dialog"},
        {3, 3, "LC Dead: Solution reached the maximum number of iterations(3) specified in the Global Dialog"},
        {0, 1, "LC Dead: Solution reached the maximum number of iterations(1) specified in the Global Dialog"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        script = cycle_script{};
        script.first_state = 1;
        script.states = std::vector<int32_t>(20, 2);
        global_params.max_iterations = c.limit;
        lc_not_converged = 0;
        clear_all_warning_logs();
        solve_fnd_combination();
        EXPECT_EQ(error_id, 0);
        EXPECT_EQ(script.cycles, c.expected_cycles);
        EXPECT_EQ(last_warning(), c.warning);
        EXPECT_EQ(lc_not_converged, 1);
        EXPECT_EQ(script.results_steps, 3);
        EXPECT_EQ(spring_iteration_state, 2);
    }
}

TEST_F(CombinationCycles, CategorySolutionAtTheLimitStopsSilentlyWithoutResults)
{
    category_solution_mode = 1;
    current_combination = category_solution_row;
    script.first_state = 1;
    script.states = std::vector<int32_t>(20, 2);
    global_params.max_iterations = 2;
    solve_fnd_combination();
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(script.cycles, 2);
    EXPECT_EQ(error_log_strings.foundation.count, 0);
    EXPECT_EQ(lc_not_converged, 0);
    EXPECT_EQ(script.results_steps, 0);
}

TEST_F(CombinationCycles, FailedSparseSolveIsReportedUnlessCancelled)
{
    fnd_cycle.factor_and_solve = [](double*) { return (int32_t)-1; };
    solve_fnd_combination();
    EXPECT_EQ(error_id, 2202);
    EXPECT_EQ(script.results_steps, 0);
    EXPECT_GE(script.releases, 1);  // the matrix is let go on the error path too

    // A cancelled solve keeps the cancellation's message.
    error_id = 0;
    fnd_cycle.factor_and_solve = [](double*) {
        error_id = 2062;
        return (int32_t)-1;
    };
    solve_fnd_combination();
    EXPECT_EQ(error_id, 2062);
}

TEST_F(CombinationCycles, PlateFailureAddsTheMeshingHint)
{
    fnd_cycle.assemble = [] { error_id = 2192; };
    solve_fnd_combination();
    EXPECT_EQ(error_id, 2192);
    EXPECT_EQ(script.cycles, 0);
    EXPECT_EQ(last_warning(), "Problem in Meshing. See Slabs \x96 Automatic Meshing");
}

}  // namespace
