// The context toolbar follows the active window and the View Select bar's result buttons follow
// the solution state: the sets and their toolbar ids, the buttons' places with and without the
// connection button, the contour rule, and the pressed states of the model view set.
#include <gtest/gtest.h>

#include <map>

#include "analysis/frame_solution_state.h"
#include "app/autosave.h"
#include "app/main_frame.h"
#include "app/toolbar_buttons.h"
#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "model/frame_tables.h"
#include "platform/commctrl.h"
#include "tests/view/toolbar_view_fixture.h"
#include "view/results_choice.h"
#include "view/results_toolbar.h"
#include "view/view_commands.h"
#include "view/view_windows.h"

namespace {

class ResultsToolbar : public toolbar_view_test {
protected:
    ResultsToolbar() { with_select_bar = true; }
    bool has_button(int id) const { return GetDlgItem(view_select_bar, id) != nullptr; }
    int top_of(int id) const
    {
        RECT r = {};
        GetWindowRect(GetDlgItem(view_select_bar, id), &r);
        POINT p = {r.left, r.top};
        ScreenToClient(view_select_bar, &p);
        return p.y;
    }
};

// The empty set leaves a toolbar without buttons and no result buttons; a set may build a
// toolbar under another id.
TEST_F(ResultsToolbar, SetsBuildTheirToolbarsAndTheEmptySetClearsTheBar)
{
    fnd_results_available = 1;
    rebuild_results_toolbar(841);
    EXPECT_TRUE(has_button(202));
    EXPECT_TRUE(has_button(30300));
    ASSERT_NE(GetDlgItem(view_select_bar, 846), nullptr);
    EXPECT_NE(GetDlgItem(GetDlgItem(view_select_bar, 846), 845), nullptr);

    rebuild_results_toolbar(840);
    ASSERT_NE(view_toolbar, nullptr);
    EXPECT_EQ(GetDlgCtrlID(view_toolbar), 840);
    EXPECT_EQ(SendMessage(view_toolbar, TB_BUTTONCOUNT, 0, 0), 0);
    for (int id : {202, 208, 209, 220, 5033, 5054, 30300})
        EXPECT_FALSE(has_button(id)) << id;
    EXPECT_EQ(GetDlgItem(GetDlgItem(view_select_bar, 846), 845), nullptr);

    const std::map<int, int> built = {{906, 860}, {867, 866}, {40000, 868}, {810, 856}, {853, 853}};
    for (const auto& [set, id] : built) {
        rebuild_results_toolbar(set);
        ASSERT_NE(view_toolbar, nullptr) << set;
        EXPECT_EQ(GetDlgCtrlID(view_toolbar), id) << set;
    }
    // The solve push buttons of a sheet's set.
    rebuild_results_toolbar(848);
    for (int id : {825, 824, 829})
        EXPECT_NE(GetDlgItem(view_toolbar, id), nullptr) << id;

    // Nothing while the toolbars are hidden.
    HWND kept = view_toolbar;
    show_toolbars = 0;
    rebuild_results_toolbar(841);
    EXPECT_EQ(view_toolbar, kept);
}

// Button places by program and results, on plain data.
TEST_F(ResultsToolbar, ResultButtonsFollowTheSolutionState)
{
    auto places = [](const select_bar_state& s) {
        select_bar_button out[7];
        std::map<int, int> y;
        for (int32_t i = 0, n = select_bar_buttons(s, out); i < n; ++i)
            y[out[i].id] = out[i].y;
        return y;
    };
    select_bar_state solved3d = {2, 1, 0, 0, 0, 0, 0, 1};
    const auto plain = places(solved3d);
    EXPECT_EQ(plain, (std::map<int, int>{{202, 350}, {5033, 420}, {209, 490}, {220, 530}}));

    select_bar_state linked = solved3d;
    linked.connection = 1;
    EXPECT_EQ(places(linked), (std::map<int, int>{{202, 350}, {5054, 420}, {5033, 530}, {209, 600}, {220, 530}}));

    select_bar_state floor = {0, 0, 0, 0, 1, 1, 1, 0};
    EXPECT_EQ(places(floor), (std::map<int, int>{{202, 350}, {5054, 420}, {208, 530}}));
    floor.real_floor = 0;  // "Full Model"
    EXPECT_EQ(places(floor), (std::map<int, int>{{5054, 420}}));

    select_bar_state envelope = solved3d;
    envelope.envelope = 1;
    envelope.contour_shown = 0;
    EXPECT_EQ(places(envelope), (std::map<int, int>{{5033, 420}}));

    select_bar_state fnd = {3, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(places(fnd), (std::map<int, int>{{30300, 418}, {209, 490}}));
    fnd.fnd_results = 1;
    EXPECT_EQ(places(fnd), (std::map<int, int>{{202, 350}, {30300, 418}, {209, 490}}));
}

// The contour button shows while plates show contours of existing results and goes as soon as
// the deflected shape is shown with its undeflected shadow.
TEST_F(ResultsToolbar, ContourButtonFollowsTheContourRule)
{
    display_options_block& o = record->display_options;
    fnd_plate_count = 1;
    fnd_results_available = 1;
    o.plate_draw = 2;
    o.plate_color_basis = 3;
    rebuild_results_toolbar(841);
    EXPECT_TRUE(has_button(220));
    EXPECT_EQ(top_of(220), 530);

    o.plate_draw = 1;
    o.plate_contours = 0;
    EXPECT_EQ(contour_cut_allowed(*record), 0);
    o.plate_contours = 1;
    EXPECT_EQ(contour_cut_allowed(*record), 1);

    o.same_lc_for_loads = 0;
    SendMessage(frame, WM_COMMAND, 50140, 0);  // deflected, with the undeflected shadow
    rebuild_results_toolbar(841);
    EXPECT_FALSE(has_button(220));
    fnd_results_available = 0;
    o.deflected_kind = 0;
    EXPECT_EQ(contour_cut_allowed(*record), 0);
    fnd_plate_count = 0;
}

// The model view set presses the edit-tools and loads buttons by the view, leaves the solved/all
// combinations button indeterminate and lists the view's loads.
TEST_F(ResultsToolbar, ModelViewSetFollowsTheView)
{
    record->edit_tools_shown = 1;
    record->display_options.loads_shown = 1;
    record->results_list_mode = 2;
    record->display_options.load_page_state = 2;
    rebuild_results_toolbar(841);
    ASSERT_NE(view_toolbar, nullptr);
    EXPECT_EQ(results_toolbar, view_toolbar);
    EXPECT_NE(SendMessage(view_toolbar, TB_ISBUTTONPRESSED, 5618, 0), 0);
    EXPECT_NE(SendMessage(view_toolbar, TB_ISBUTTONPRESSED, 5623, 0), 0);
    EXPECT_EQ(record->display_options.load_page_state, 0);
    HWND list = GetDlgItem(view_toolbar, results_toolbar_list);
    ASSERT_NE(list, nullptr);
    EXPECT_GT(SendMessage(list, CB_GETCOUNT, 0, 0), 0);  // "No Load Combs" at least
    record->edit_tools_shown = 0;
}

// The solve buttons set the solution kind unless a solution runs.
TEST_F(ResultsToolbar, SolveButtonsSetTheSolutionKind)
{
    rebuild_results_toolbar(848);
    ASSERT_NE(view_toolbar, nullptr);
    const int32_t kept = solution_kind;
    solution_running = 1;
    SendMessage(view_toolbar, WM_COMMAND, MAKEWPARAM(824, BN_CLICKED), 0);
    EXPECT_EQ(solution_kind, kept);
    solution_running = 0;
    SendMessage(view_toolbar, WM_COMMAND, MAKEWPARAM(827, BN_CLICKED), 0);
    EXPECT_EQ(solution_kind, solution_envelope);
    solution_kind = kept;
}

}  // namespace
