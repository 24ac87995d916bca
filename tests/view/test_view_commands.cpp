// The model view's tool commands: cutting planes, contour cuts and their diagram windows, the
// relabel commands, the tool commands handed to the edit tools bar, Recall Last Dialog, the
// activation flags and the floor program's titles.
#include <cstdlib>
#include <cstring>
#include <string>

#include "analysis/frame_solution_state.h"
#include "app/child_windows.h"
#include "app/main_frame.h"
#include "core/message_pump.h"
#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "floor/current_floor.h"
#include "floor/floor_plans.h"
#include "model/frame_tables.h"
#include "model/wall_tables.h"
#include "platform/testing.h"
#include "results/contour_cut_record.h"
#include "results/solution_flags.h"
#include "tests/view/view_window_fixture.h"
#include "view/relabel_dialogs.h"
#include "view/view_commands.h"
#include "tools/tool_page_memory.h"

namespace {

class ViewCommands : public view_window_test {
protected:
    void SetUp() override
    {
        view_window_test::SetUp();
        add_point(0, 0);
        add_point(20, 0);
        add_point(20, 40);
        add_beam(1, 2);
    }
    void TearDown() override
    {
        if (tool_dialog)
            DestroyWindow(tool_dialog);
        tool_dialog = nullptr;
        product_variant = 3;
        frame_solution_done = envelope_solution_done = 0;
        fnd_results_available = 0;
        floor_solution_state = 0;
        relabel_kind = 0;
        current_floor = -1;
        animation_window = nullptr;
        animation_pending = new_model_zoom_pending = 0;
        view_window_test::TearDown();
        clear_floor_plans();
    }
    static contour_cut_record* new_cut()
    {
        auto* cut = static_cast<contour_cut_record*>(std::calloc(1, sizeof(contour_cut_record)));
        cut->stations = static_cast<cut_station*>(std::calloc(2, sizeof(cut_station)));
        cut->station_count = 2;
        return cut;
    }
    // The MDI children of a class, with the title of each.
    std::vector<std::string> titles_of(const char* class_name)
    {
        std::vector<std::string> titles;
        for (HWND w = GetWindow(mdi_client_window, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
            char name[64] = "", title[64] = "";
            GetClassName(w, name, sizeof name);
            GetWindowText(w, title, sizeof title);
            if (std::strcmp(name, class_name) == 0)
                titles.push_back(title);
        }
        return titles;
    }
    floor_plan& add_floor(const char* label)
    {
        floor_plan* plan = create_floor_plan(nullptr);
        std::snprintf(plan->label, sizeof plan->label, "%-32s", label);
        floor_plan_table[floor_count++] = plan;
        return *plan;
    }
};

TEST_F(ViewCommands, CuttingPlaneArmsByProgramAndRefusesWithoutASingleSolution)
{
    HWND view = open_view();
    view_record& v = *record_of(view);
    v.edit_tool = 12;
    SendMessage(view, WM_COMMAND, 228, 0);
    EXPECT_EQ(v.cut2_state, 1);  // the foundation cut needs no results to start
    EXPECT_EQ(v.edit_tool, 0);
    EXPECT_STREQ(view_cursor_name(v), "CUTTINGCURSOR");
    v.cut2_state = 0;

    product_variant = 2;
    const struct {
        int32_t solved, envelope;
        const char* refusal;  // null: the tool arms
    } cases[] = {
        {0, 0, "This tool requires that the model be solved."},
        {1, 1, "This tool requires either a single combination or batch solution, not an envelope."},
        {1, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.solved * 2 + c.envelope);
        frame_solution_done = c.solved;
        envelope_solution_done = c.envelope;
        const size_t boxes = plat_message_box_log().size();
        if (c.refusal)
            plat_answer_message_box(IDOK);
        SendMessage(view, WM_COMMAND, 209, 0);
        if (c.refusal) {
            ASSERT_EQ(plat_message_box_log().size(), boxes + 1);
            EXPECT_EQ(plat_message_box_log().back().text, c.refusal);
            EXPECT_EQ(plat_message_box_log().back().caption, "");
            EXPECT_EQ(v.cut3_state, 0);
        } else {
            EXPECT_EQ(plat_message_box_log().size(), boxes);
            EXPECT_EQ(v.cut3_state, 1);
        }
    }
    EXPECT_EQ(current_view, &v);
}

TEST_F(ViewCommands, ContourCutRuleFollowsResultsAndTheContoursShown)
{
    view_record v{};
    struct row {
        int32_t variant, fnd_plates, plates, panels, fnd_results, solved, envelope, shadowed;
        int32_t plate_draw, plate_contours, plate_basis, wall_draw, wall_contours, wall_basis;
        bool allowed;
    };
    const row rows[] = {
        {3, 1, 0, 0, 1, 0, 0, 0, 2, 0, 3, 0, 0, 0, true},   // colour fill by contour basis
        {3, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, true},   // wireframe with contours
        {3, 1, 0, 0, 1, 0, 0, 0, 2, 0, 2, 0, 0, 0, false},  // colour fill by another basis
        {3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 3, 0, 0, 0, false},  // no foundation plates
        {3, 1, 0, 0, 0, 0, 0, 0, 2, 0, 3, 0, 0, 0, false},  // no results
        {3, 1, 0, 0, 1, 0, 0, 1, 2, 0, 3, 0, 0, 0, false},  // deflected over its shadow
        {3, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 2, 0, 2, false},  // wall panels do not count here
        {2, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 2, 0, 2, true},   // frame: panel contours
        {2, 0, 1, 0, 0, 1, 1, 0, 2, 0, 3, 0, 0, 0, false},  // an envelope
        {0, 0, 1, 0, 0, 1, 0, 0, 2, 0, 3, 0, 0, 0, false},  // never in the floor program
    };
    for (const row& r : rows) {
        SCOPED_TRACE(&r - rows);
        product_variant = r.variant;
        fnd_plate_count = r.fnd_plates;
        plate_count = r.plates;
        wall_panel_count = r.panels;
        fnd_results_available = r.fnd_results;
        frame_solution_done = r.solved;
        envelope_solution_done = r.envelope;
        display_options_block& d = v.display_options;
        d.deflected_kind = r.shadowed;
        d.undeflected_shadow = r.shadowed;
        d.plate_draw = r.plate_draw;
        d.plate_contours = r.plate_contours;
        d.plate_color_basis = r.plate_basis;
        d.wall_draw = r.wall_draw;
        d.wall_contours = r.wall_contours;
        d.wall_color_basis = r.wall_basis;
        EXPECT_EQ(contour_cut_allowed(v), r.allowed);
    }
    fnd_plate_count = plate_count = wall_panel_count = 0;
}

TEST_F(ViewCommands, ContourCutStartsFreshAndItsDiagramWindowsCloseWithTheView)
{
    HWND view = open_view();
    view_record& v = *record_of(view);
    v.contour_cut = new_cut();
    SendMessage(view, WM_COMMAND, 220, 0);
    EXPECT_EQ(v.contour_cut, nullptr);  // the old cut is freed
    EXPECT_EQ(v.contour_cut_state, 1);
    EXPECT_STREQ(view_cursor_name(v), "CUTTINGCURSOR");

    // Without a cut the diagram opens nothing.
    SendMessage(view, WM_COMMAND, 225, 0);
    EXPECT_TRUE(titles_of("Detail Expand").empty());

    // The popup offers the diagram of a cut once plates show contours of current results; it
    // opens a window that shows the cut.
    fnd_plate_count = 1;
    fnd_results_available = 1;
    v.display_options.plate_draw = 2;
    v.display_options.plate_color_basis = 3;
    contour_cut_record* cut = new_cut();
    v.contour_cut = cut;
    // A right press that ends the armed cut shows no menu: the cut ends first.
    SendMessage(client_of(view), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(v.contour_cut_state, 0);
    plat_answer_popup_menu(225);
    plat_click(client_of(view), 100, 100, VK_RBUTTON);
    plat_run_pending();
    EXPECT_EQ(current_contour_cut, cut);
    ASSERT_EQ(titles_of("Detail Expand"), std::vector<std::string>{contour_cut_window_title});

    // Closing the view closes the window, frees the cut and forgets it.
    SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(view), 0);
    plat_run_pending();
    EXPECT_TRUE(titles_of("Detail Expand").empty());
    EXPECT_EQ(current_contour_cut, nullptr);
    fnd_plate_count = 0;
}

TEST_F(ViewCommands, RelabelCommandsOfTheFloorProgramNeedARealFloor)
{
    HWND view = open_view();
    view_record& v = *record_of(view);
    product_variant = 0;
    add_floor("Level 1");
    v.floor_index = floor_count;  // "Full Model"
    SendMessage(view, WM_COMMAND, 5511, 0);
    EXPECT_EQ(relabel_kind, 0);
    SendMessage(view, WM_COMMAND, 5512, 0);  // plates need no floor
    EXPECT_EQ(relabel_kind, 5512);
    v.floor_index = 0;
    current_floor = -1;
    SendMessage(view, WM_COMMAND, 5511, 0);
    EXPECT_EQ(relabel_kind, 5511);
    EXPECT_EQ(current_floor, 0);
}

TEST_F(ViewCommands, ToolCommandsOpenTheEditToolsBarAndRecallLastDialogReopensIt)
{
    HWND view = open_view();
    view_record& v = *record_of(view);
    SendMessage(view, WM_COMMAND, 4303, 0);  // "Beams..."
    EXPECT_EQ(v.edit_tools_shown, 1);
    EXPECT_NE(GetDlgItem(view, edit_tools_child_id), nullptr);
    EXPECT_NE(tool_dialog, nullptr);

    v.line_load_state = 2;
    v.slab_edge_drag_state = 2;
    SendMessage(view, WM_COMMAND, 5618, 0);  // closing the bar closes the tool and its drawing
    EXPECT_EQ(v.edit_tools_shown, 0);
    EXPECT_EQ(tool_dialog, nullptr);
    EXPECT_EQ(v.line_load_state, 0);
    EXPECT_EQ(v.slab_edge_drag_state, 0);
    v.tool_command = 4303;
    SendMessage(view, WM_COMMAND, 950, 0);
    EXPECT_EQ(v.edit_tools_shown, 1);
    EXPECT_NE(tool_dialog, nullptr);

    // A bar that hands every command back to its view does not send the view round in circles.
    static int returned = 0;
    returned = 0;
    SetWindowLongPtr(GetDlgItem(view, edit_tools_child_id), GWLP_WNDPROC,
                     reinterpret_cast<LONG_PTR>(+[](HWND bar, UINT message, WPARAM wparam, LPARAM lparam) -> LRESULT {
                         if (message == WM_COMMAND) {
                             ++returned;
                             return SendMessage(GetParent(bar), message, wparam, lparam);
                         }
                         return DefWindowProc(bar, message, wparam, lparam);
                     }));
    SendMessage(view, WM_COMMAND, 4304, 0);
    EXPECT_EQ(returned, 1);
    SendMessage(view, WM_COMMAND, 5618, 0);

    // The floor program's "Full Model" takes no tool while the bar is closed.
    product_variant = 0;
    add_floor("Level 1");
    v.floor_index = floor_count;
    SendMessage(view, WM_COMMAND, 4310, 0);
    SendMessage(view, WM_COMMAND, 16604, 0);
    EXPECT_EQ(v.edit_tools_shown, 0);
    v.floor_index = 0;
    SendMessage(view, WM_COMMAND, 16605, 0);  // the beam tool on its design page
    EXPECT_EQ(v.edit_tools_shown, 1);
    EXPECT_EQ(floor_beam_tool_page, 2);
}

TEST_F(ViewCommands, ActivationHandsTheFrontToAPendingAnimationAndZoomsANewFloorModelOnce)
{
    HWND first = open_view(0, 0);
    HWND second = open_view(40, 40);
    view_record& v = *record_of(first);

    new_model_zoom_pending = 1;
    SendMessage(mdi_client_window, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(first), 0);
    EXPECT_EQ(new_model_zoom_pending, 2);
    view_record& w = *record_of(second);
    w.scale *= 3;
    SendMessage(mdi_client_window, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(second), 0);
    EXPECT_EQ(new_model_zoom_pending, 0);
    EXPECT_DOUBLE_EQ(w.scale, w.fit_scale);  // Zoom Full went through the frame
    v.scale *= 3;
    SendMessage(mdi_client_window, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(first), 0);
    EXPECT_DOUBLE_EQ(v.scale, 3 * v.fit_scale);  // only once

    // The second view stands in for an animation opened over the first.
    SendMessage(mdi_client_window, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(second), 0);
    animation_window = second;
    animation_pending = 1;
    SendMessage(mdi_client_window, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(first), 0);
    plat_run_pending();
    EXPECT_EQ(animation_pending, 0);
    EXPECT_EQ(active_mdi_child(), second);
    EXPECT_EQ(current_view, record_of(second));
}

TEST_F(ViewCommands, ARecalledViewShowsOrHidesItsAxes)
{
    HWND view = open_view();
    view_record& v = *record_of(view);
    HWND axes = GetDlgItem(client_of(view), 360);
    ASSERT_NE(axes, nullptr);
    v.display_options.show_axes = 1;
    after_saved_view_recalled(view, v);
    EXPECT_TRUE(IsWindowVisible(axes));
    v.display_options.show_axes = 0;
    after_saved_view_recalled(view, v);
    EXPECT_FALSE(IsWindowVisible(axes));
}

TEST_F(ViewCommands, RefreshRetitlesAFloorViewByItsFloor)
{
    HWND view = open_view();
    view_record& v = *record_of(view);
    product_variant = 0;
    floor_plan& plan = add_floor("Level 2");
    const struct {
        int32_t floor, inactive, solved;
        const char* title;
    } cases[] = {
        {0, 0, 0, "Level 2"},
        {0, 1, 0, "Level 2"},
        {0, 1, 1, "Level 2 (Inactive)"},
        {1, 0, 0, "Full Model"},
    };
    for (const auto& c : cases) {
        v.floor_index = c.floor;
        plan.inactive = c.inactive;
        floor_solution_state = c.solved;
        SendMessage(view, view_refresh_message, 0, 0);
        char title[64] = "";
        GetWindowText(view, title, sizeof title);
        EXPECT_STREQ(title, c.title);
    }
}

}  // namespace
