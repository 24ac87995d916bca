// The foundation solution dialog: Solve runs the chain of checks, meshing, combinations and
// design in order, with progress, Cancel and the error ending. The steps are swapped for
// recorders so the order can be read back.
#include "commands/fnd_solution_dialog.h"

#include "tests/support/program/fnd_state.h"
#include "analysis/fnd_combination_solution.h"
#include "commands/fnd_solution_dialog_chain.h"
#include "commands/fnd_solution_entry.h"
#include "analysis/frame_solution_state.h"
#include "app/error_dialog.h"
#include "app/frame_pending.h"
#include "core/message_pump.h"
#include "core/warning_log.h"
#include "platform/commctrl.h"
#include "platform/testing.h"
#include "resources/program_resources.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> trace;
std::vector<int32_t> bar_positions;
int32_t cancel_at_combination = -1;
int32_t fail_on_mark = 0;

void note(const char* step)
{
    trace.push_back(step);
    if (solve_progress_bar)
        bar_positions.push_back((int32_t)SendMessage(solve_progress_bar, PBM_GETPOS, 0, 0));
}

#define RECORDER(name) [] { note(#name); }

fnd_solution_steps recording_steps()
{
    fnd_solution_steps s = default_fnd_solution_steps();
    s.clear_results = RECORDER(clear_results);
    s.merge_coincident_points = RECORDER(merge_coincident_points);
    s.point_support_springs = RECORDER(point_support_springs);
    s.slab_overlap_check = RECORDER(slab_overlap_check);
    s.check_support_footing_refs = RECORDER(check_support_footing_refs);
    s.point_support_overlap_check = RECORDER(point_support_overlap_check);
    s.check_slab_point_spacing = RECORDER(check_slab_point_spacing);
    s.mark_point_usage = [] {
        note("mark_point_usage");
        if (fail_on_mark)
            error_id = 2226;
    };
    s.check_meshable = RECORDER(check_meshable);
    s.clear_conc_results = RECORDER(clear_conc_results);
    s.solve_fnd_combination = [] {
        trace.push_back("solve " + std::to_string(current_combination + 1));
        if (current_combination == cancel_at_combination) {
            // The user presses Cancel; the step's next poll sees it.
            SendMessage(GetDlgItem(solve_dialog_window, IDCANCEL), BM_CLICK, 0, 0);
            pump_messages_check_cancel();
        }
    };
    s.update_beam_envelopes = RECORDER(update_beam_envelopes);
    s.design_strips_and_cuts = RECORDER(design_strips_and_cuts);
    s.pile_punching_check = RECORDER(pile_punching_check);
    s.cal_max_soil_prs_point_offset = RECORDER(cal_max_soil_prs_point_offset);
    s.wall_overlap_check = RECORDER(wall_overlap_check);
    s.design_footings = RECORDER(design_footings);
    return s;
}

class SolutionDialog : public fnd_state_test {
protected:
    plat_test_session session;
    std::vector<std::string> dialog_lines;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        register_program_resources();
        trace.clear();
        bar_positions.clear();
        cancel_at_combination = -1;
        fail_on_mark = 0;
        fnd_solution = recording_steps();
        clear_all_warning_logs();
        fnd_results_available = 0;
    }
    void TearDown() override
    {
        fnd_solution = default_fnd_solution_steps();
        fnd_results_available = 0;
        clear_all_warning_logs();
        fnd_state_test::TearDown();
    }
    void add_combinations(int32_t n, int32_t service)
    {
        fnd_LC_count = n;
        for (int32_t i = 0; i < n; ++i) {
            init_fnd_load_combination(&fnd_LC_data[i]);
            fnd_LC_data[i].solve = 1;
            fnd_LC_data[i].service = service;
        }
    }
    // Solve as the frame's command does; the dialog runs the whole chain on its own start message.
    int32_t solve(bool error_expected = false)
    {
        plat_when_dialog("SOLVEDLG", [](HWND) {});
        if (error_expected)
            expect_error_dialog();
        return run_solution_entry(nullptr, solution_entry_foundation);
    }
    // The error dialog's code line, pressing Enter on it.
    std::string error_code;
    void expect_error_dialog()
    {
        std::string& code = error_code;
        code.clear();
        plat_when_dialog("ERRORDLG", [&code](HWND dialog) {
            char text[80] = {};
            GetDlgItemText(dialog, error_code_line_id, text, sizeof text);
            code = text;
            plat_press_key(VK_RETURN);
        });
    }
};

TEST_F(SolutionDialog, SolveRunsTheStepsInOrderAndSucceeds)
{
    // No slabs or beams: nothing is meshed. One point support with a footing, two combinations
    // of which the second is not marked.
    add_combinations(2, 0);
    fnd_LC_data[1].solve = 0;
    fnd_LC_data[1].solved = 1;
    fnd_footing_def_count = 1;
    fnd_point_support_count = 1;
    fnd_point_supports[0].definition = 0;
    EXPECT_EQ(solve(), 1);
    const std::vector<std::string> expected = {
        "clear_results",       "merge_coincident_points", "point_support_springs",
        "check_support_footing_refs", "point_support_overlap_check", "check_slab_point_spacing",
        "mark_point_usage",    "solve 1",                 "update_beam_envelopes",
        "cal_max_soil_prs_point_offset", "design_footings", "wall_overlap_check",
    };
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(fnd_results_available, 1);
    EXPECT_EQ(fnd_LC_data[0].solved, 1);
    EXPECT_EQ(fnd_LC_data[1].solved, 0);
    EXPECT_EQ(solution_busy, 0);
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(solve_dialog_window, nullptr);
    // The bar starts again at 0 after the clearing and moves once per check.
    ASSERT_GE(bar_positions.size(), 7u);
    EXPECT_EQ(bar_positions[1], 0);   // merge: right after the clearing
    EXPECT_EQ(bar_positions[6], 5);   // mark_point_usage after five steps
}

TEST_F(SolutionDialog, ServiceOnlyRunWarnsThatCutsAreNotDesigned)
{
    add_combinations(1, 1);
    fnd_strip_count = 1;
    EXPECT_EQ(solve(), 1);
    for (const std::string& step : trace)
        EXPECT_NE(step, "design_strips_and_cuts");
    ASSERT_EQ(error_log_strings.foundation.count, 1);
    EXPECT_EQ(std::string(error_log_strings.foundation.entries[0]).substr(0, 62),
              "No strength combination solved. Design cuts won't be designed!");
}

TEST_F(SolutionDialog, CancelDuringACombinationStopsAndDiscardsTheRun)
{
    add_combinations(4, 0);
    cancel_at_combination = 2;  // the third
    EXPECT_EQ(solve(true), 0);
    EXPECT_EQ(error_code, "Error code = 2032 ");  // (2062 - 2000) / 2 + 2001
    // Nothing after the cancelled combination ran, and the error ending cleared the results.
    EXPECT_EQ(trace.back(), "clear_results");
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "solve 3"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "solve 4"), 0);
    EXPECT_EQ(fnd_LC_data[0].solved, 1);  // kept in the table; the results themselves are cleared
    EXPECT_EQ(fnd_LC_data[2].solved, 0);
    EXPECT_EQ(fnd_results_available, 0);
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(solution_busy, 0);
}

TEST_F(SolutionDialog, AStepErrorEndsTheChainWithItsMessage)
{
    add_combinations(1, 0);
    fail_on_mark = 1;
    EXPECT_EQ(solve(true), 0);
    EXPECT_EQ(error_code, "Error code = 2114 ");  // (2226 - 2000) / 2 + 2001
    EXPECT_EQ(trace.back(), "clear_results");  // the error ending
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "solve 1"), 0);
    EXPECT_EQ(fnd_LC_data[0].solved, 0);
    EXPECT_EQ(error_id, 0);
}

TEST_F(SolutionDialog, FailedMeshEndsSilently)
{
    add_combinations(1, 0);
    fnd_slab_count = 1;  // check_meshable's recorder leaves the mesh flag clear
    EXPECT_EQ(solve(), 0);
    EXPECT_EQ(trace.back(), "check_meshable");
    EXPECT_EQ(plat_dialog_log().size(), 1u);  // no error dialog
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(solution_busy, 0);
}

}  // namespace
