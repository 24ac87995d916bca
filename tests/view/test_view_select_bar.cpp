// The View Select bar's commands on the active model view: whole-model selection, the lock, the
// gesture buttons, the click modes, the cutting tools and the selection status line.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "analysis/fnd_storage_and_solve.h"
#include "commands/fnd_solution_entry.h"
#include "core/warning_log.h"
#include "design/design_all_footings.h"
#include "files/fnd_results_file_store.h"
#include "model/material_tables.h"
#include "model/wall_tables.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"
#include "model/fnd_definitions.h"
#include "model/frame_tables.h"
#include "platform/menu.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "results/contour_cut_record.h"
#include "tests/view/selection_fixture.h"
#include "view/model_view_window.h"

namespace {

class ViewSelectBar : public selection_view_test {
protected:
    void TearDown() override
    {
        free_design_cuts.clear();
        for (auto& cuts : fnd_strip_cuts)
            cuts.clear();
        selection_view_test::TearDown();
    }

    // Three items of each kind the test follows.
    void three_of_each()
    {
        for (int32_t i = 0; i < 3; ++i)
            add_point(10.0 * i, 0.0);
        fnd_retaining_wall_count = 3;
        for (int32_t i = 0; i < 3; ++i)
            fnd_retainingwall_values[i] = fnd_retaining_wall{};
        free_design_cuts.resize(3);
        fnd_strip_count = 3;
        fnd_strip_cuts[0].resize(3);
    }
    // Their flags 0, 1 and 2 (locked) in that order.
    static void flags_0_1_2(view_record& v)
    {
        for (int32_t i = 0; i < 3; ++i) {
            const uint8_t flag = static_cast<uint8_t>(i);
            v.joint_selection[i] = v.fndretainwallselect[i] = v.designcut_select[i] = v.designstrip_select[i] = flag;
            v.designstripcut_select_list[0].cuts[i].selected = i;
        }
    }
};

// The three flags as digits, for one comparison per array.
int32_t digits(int32_t a, int32_t b, int32_t c)
{
    return a * 100 + b * 10 + c;
}

struct flags3 {
    int32_t a, b, c;
};


TEST_F(ViewSelectBar, WholeModelCommandsChangeEveryCoveredFlagByItsRule)
{
    const struct {
        int32_t command;
        int32_t lock_before;
        flags3 items;       // flags 0, 1, 2 become
        flags3 strip_cuts;  // the cuts of a strip's chain become
        int32_t lock_after;
    } cases[] = {
        {select_all_command, 0, {1, 1, 2}, {1, 1, 2}, 0},
        {unselect_all_command, 0, {0, 0, 2}, {0, 0, 2}, 0},
        {invert_selection_command, 0, {1, 0, 2}, {0, 1, 2}, 0},  // the cuts keep their flags
        {lock_command, 0, {2, 1, 2}, {2, 1, 2}, 1},
        {unlock_command, 0, {2, 1, 2}, {2, 1, 2}, 1},           // either id toggles
        {lock_command, 1, {0, 1, 0}, {0, 1, 0}, 0},
        {select_all_command, 1, {1, 1, 2}, {1, 1, 2}, 1},         // the lock stays on
    };
    three_of_each();
    HWND view = open_active_view();
    view_record& v = *record_of(view);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " lock " << c.lock_before);
        flags_0_1_2(v);
        v.unselection_lock = c.lock_before;
        command(c.command);
        const int32_t items = digits(c.items.a, c.items.b, c.items.c);
        for (const uint8_t* flags : {v.joint_selection, v.fndretainwallselect, v.designcut_select, v.designstrip_select})
            EXPECT_EQ(digits(flags[0], flags[1], flags[2]), items);
        const strip_cut_select_entry* cuts = v.designstripcut_select_list[0].cuts;
        EXPECT_EQ(digits(cuts[0].selected, cuts[1].selected, cuts[2].selected),
                  digits(c.strip_cuts.a, c.strip_cuts.b, c.strip_cuts.c));
        // Entries past the tables' counts are no items: they keep their flags.
        EXPECT_EQ(v.joint_selection[3], item_selected);
        EXPECT_EQ(cuts[3].selected, 1);
        EXPECT_EQ(v.unselection_lock, c.lock_after);
        EXPECT_EQ(current_view, &v);
    }
}

// In the 3D program the whole-model commands cover joints, members, plates, solids and the wall
// panels that take part; an inactive panel keeps its flag.
TEST_F(ViewSelectBar, FrameWholeModelCommandsSkipInactiveWallPanels)
{
    product_variant = 2;
    joint_count = 8;
    member_count = plate_count = solid_count = 1;
    ASSERT_NE(wallPanel, nullptr);
    wall_panel_count = 2;
    init_wall_panel(&wallPanel[0]);
    init_wall_panel(&wallPanel[1]);
    wallPanel[0].activity_flags = 3;
    wallPanel[1].activity_flags = 0;
    HWND view = open_active_view();
    view_record& v = *record_of(view);
    command(invert_selection_command);
    for (const uint8_t* flags : {v.joint_selection, v.member_selection, v.plate_selection, v.solid_selection,
                                 v.wall_panel_selection})
        EXPECT_EQ(flags[0], 0);
    EXPECT_EQ(v.joint_selection[7], 0);
    EXPECT_EQ(v.joint_selection[8], item_selected);
    EXPECT_EQ(v.wall_panel_selection[1], item_selected);
}

TEST_F(ViewSelectBar, LockSwapsItsButtonsAndReleasedItemsComeBackUnselected)
{
    add_point(0, 0);
    add_point(10, 0);
    HWND view = open_active_view();
    view_record& v = *record_of(view);
    EXPECT_FALSE(hidden(lock_command));
    EXPECT_TRUE(hidden(unlock_command));

    // Nothing unselected: the lock still turns on and swaps the buttons.
    command(lock_command);
    EXPECT_EQ(v.unselection_lock, 1);
    EXPECT_TRUE(hidden(lock_command));
    EXPECT_FALSE(hidden(unlock_command));
    EXPECT_TRUE(pressed(unlock_command));
    EXPECT_EQ(v.joint_selection[0], item_selected);

    command(unlock_command);
    v.joint_selection[1] = 0;
    command(lock_command);
    EXPECT_EQ(v.joint_selection[1], 2);
    command(unselect_all_command);
    command(invert_selection_command);
    EXPECT_EQ(v.joint_selection[1], 2);  // no whole-model command touches a locked flag
    EXPECT_EQ(v.joint_selection[0], item_selected);
    EXPECT_EQ(v.unselection_lock, 1);
    EXPECT_TRUE(hidden(lock_command));

    command(unlock_command);
    EXPECT_EQ(v.joint_selection[1], 0);
    EXPECT_FALSE(hidden(lock_command));
    EXPECT_TRUE(hidden(unlock_command));

    // A new toolbar (the results toolbar rebuilt) shows the view's lock again.
    command(lock_command);
    create_selection_toolbar(&v);
    EXPECT_TRUE(hidden(lock_command));
    EXPECT_TRUE(pressed(unlock_command));
}

TEST_F(ViewSelectBar, GestureButtonsArmOneGestureAndPressItsButton)
{
    HWND view = open_active_view();
    view_record& v = *record_of(view);

    command(box_select_command);
    EXPECT_EQ(v.box_select_state, 1);
    EXPECT_EQ(v.gesture_command, box_select_command);
    EXPECT_TRUE(pressed(box_select_command));

    // Another gesture button takes the pressed look and the armed state.
    command(polygon_unselect_command);
    EXPECT_EQ(v.box_select_state, 0);
    EXPECT_EQ(v.polygon_select_state, 1);
    EXPECT_FALSE(pressed(box_select_command));
    EXPECT_TRUE(pressed(polygon_unselect_command));

    // The pressed button again disarms it.
    command(polygon_unselect_command);
    EXPECT_EQ(v.polygon_select_state, 0);
    EXPECT_EQ(v.gesture_command, 0);
    EXPECT_FALSE(pressed(polygon_unselect_command));
    EXPECT_EQ(status(0), " ");

    // A whole-model command ends the gesture first.
    command(line_select_command);
    EXPECT_EQ(v.line_select_state, 1);
    EXPECT_EQ(status(0), "Draw a line through the beams and plates to be selected");
    command(select_all_command);
    EXPECT_EQ(v.line_select_state, 0);
    EXPECT_EQ(v.gesture_command, 0);
    EXPECT_FALSE(pressed(line_select_command));

    // The toolbar made for the view shows its armed gesture.
    command(box_unselect_command);
    create_selection_toolbar(&v);
    EXPECT_TRUE(pressed(box_unselect_command));
}

LRESULT CALLBACK plain_child_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefMDIChildProc(window, message, wparam, lparam);
}

TEST_F(ViewSelectBar, CommandsWithoutAnActiveModelViewDoNothing)
{
    add_point(0, 0);
    HWND view = open_active_view();
    view_record& v = *record_of(view);
    WNDCLASS sheet_class = {};
    sheet_class.lpfnWndProc = plain_child_proc;
    sheet_class.lpszClassName = "Test Sheet";
    RegisterClass(&sheet_class);
    HWND sheet = CreateMDIWindow("Test Sheet", "Results", 0, 0, 0, 300, 200, mdi_client_window,
                                 GetModuleHandle(nullptr), 0);
    plat_run_pending();
    ASSERT_EQ(active_mdi_child(), sheet);

    for (int32_t id : {unselect_all_command, lock_command, box_select_command}) {
        command(id);
        EXPECT_EQ(v.joint_selection[0], item_selected);
        EXPECT_EQ(v.unselection_lock, 0);
        EXPECT_EQ(v.box_select_state, 0);
    }
}

TEST_F(ViewSelectBar, FoundationCriteriaItemsOpenTheSelectPresetOnly)
{
    // The foundation popup's "Unselect" criteria items carry the Select ids.
    HMENU menu = LoadMenu(GetModuleHandle(nullptr), "FNDPLAN_POPUP_MENU");
    ASSERT_NE(menu, nullptr);
    HMENU popup = GetSubMenu(menu, 0);
    HMENU unselect = nullptr;
    for (int i = 0; i < GetMenuItemCount(popup); ++i) {
        char text[64] = "";
        GetMenuString(popup, i, text, sizeof text, MF_BYPOSITION);
        if (std::strcmp(text, "&Unselect") == 0)
            unselect = GetSubMenu(popup, i);
    }
    ASSERT_NE(unselect, nullptr);
    std::vector<UINT> ids;
    for (int i = 4; i < GetMenuItemCount(unselect); ++i)
        ids.push_back(GetMenuItemID(unselect, i));
    EXPECT_EQ(ids, (std::vector<UINT>{5721, 5722, 5723, 5724, 5709}));
    DestroyMenu(menu);

    const struct {
        int32_t variant, command, remembered, page, select;
    } cases[] = {
        {3, 5721, 0, 0, 1}, {3, 5724, 0, 3, 1}, {3, 5709, 2, 2, 1},
        {3, 5733, 0, -1, 0},                       // the unselect group opens nothing here
        {2, 5736, 0, 5, 0}, {2, 5729, 0, 4, 1}, {2, 5738, 3, 3, 0},
        {1, 5724, 0, 4, 1}, {1, 5709, 5, 4, 1}, {1, 5709, 3, 2, 1},  // 2D: the coordinates page or plates
        {0, 5742, 0, 0, 0}, {0, 5727, 0, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variant << " " << c.command);
        product_variant = c.variant;
        int32_t preset = -1;
        EXPECT_EQ(criteria_start_page(c.command, c.remembered, &preset), c.page);
        EXPECT_EQ(preset, c.select);
    }
}

TEST_F(ViewSelectBar, StatusLineCountsSelectedFrameItemsNotLockedOnes)
{
    product_variant = 2;
    for (int32_t i = 0; i < 3; ++i) {
        init_node(&joint_data[joint_count]);
        joint_data[joint_count++].x = 10.0 * i;
    }
    init_bm_data(&bm_data[0]);
    bm_data[0].i_joint = 1;
    bm_data[0].j_joint = 2;
    member_count = 1;
    HWND view = open_active_view();
    view_record& v = *record_of(view);
    v.joint_selection[2] = 0;
    command(lock_command);
    command(select_all_command);
    EXPECT_EQ(status(0), "Selected Objects:  Joints = 2,  Members = 1,  Plates = 0,  Solids = 0, Wall Panels = 0");
    command(unselect_all_command);
    EXPECT_EQ(status(0), "");

    // The foundation program writes no count line.
    product_variant = 3;
    set_status_text(0, "kept");
    selection_status_text(&v);
    EXPECT_EQ(status(0), "kept");
}

TEST_F(ViewSelectBar, DetailClickModeNeedsResultsAndEndsTheOtherModes)
{
    HWND view = open_active_view();
    view_record& v = *record_of(view);
    command(detail_click_command);
    EXPECT_EQ(v.detail_click_mode, 0);
    EXPECT_NE(status(0), "Click on members to create detail reports");

    fnd_results_available = 1;
    v.cut2_state = v.contour_cut_state = 1;
    v.poly_draw_count = 3;
    v.poly_draw_kind = 7;
    command(detail_click_command);
    EXPECT_EQ(v.detail_click_mode, 1);
    EXPECT_EQ(v.cut2_state + v.contour_cut_state + v.poly_draw_count + v.poly_draw_kind, 0);
    EXPECT_EQ(status(0), "Click on members to create detail reports");
    command(detail_click_command);
    EXPECT_EQ(v.detail_click_mode, 0);

    // The connection and design modes have no meaning in the foundation program.
    command(connection_click_command);
    command(design_click_command);
    EXPECT_EQ(v.connection_click_mode + v.design_click_mode, 0);

    // The cutting plane ends the click modes and the cutting tools before the view starts it.
    v.detail_click_mode = 1;
    v.cut3_state = 2;
    command(cutting_plane_command);
    EXPECT_EQ(v.detail_click_mode + v.cut3_state, 0);
}

TEST_F(ViewSelectBar, ContourCutClosesOnlyTheDistributionWindowsOfTheViewsCut)
{
    HWND view = open_active_view();
    view_record& v = *record_of(view);
    // The view owns its cut, which the command frees once its windows are closed.
    void* ours = std::calloc(1, sizeof(contour_cut_record));
    int other = 0;
    v.contour_cut = ours;
    auto distribution = [&](void* cut, const char* title) {
        HWND w = CreateMDIWindow("Detail Expand", title, 0, 0, 0, 300, 200, mdi_client_window,
                                 GetModuleHandle(nullptr), 0);
        SetWindowLongPtr(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cut));
        return w;
    };
    HWND a = distribution(ours, contour_cut_window_title);
    HWND b = distribution(ours, contour_cut_window_title);
    HWND c = distribution(&other, contour_cut_window_title);
    HWND d = distribution(ours, "Other Diagram");
    SendMessage(mdi_client_window, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(view), 0);
    plat_run_pending();
    command(contour_cut_command);
    EXPECT_FALSE(IsWindow(a));
    EXPECT_FALSE(IsWindow(b));
    EXPECT_TRUE(IsWindow(c));
    EXPECT_TRUE(IsWindow(d));
}

// End to end: a footing on soil under one load, solved and designed by the program's own Solve;
// the bar's detail report button arms the click, and a click on the footing opens its window.
class SolvedFooting : public ViewSelectBar {
protected:
    void SetUp() override
    {
        ViewSelectBar::SetUp();
        reset_unit_factors();
        clear_all_warning_logs();
        clear_fnd_results_store();
        release_kept_fnd_ordering();
        global_params.fnd_concrete_code = 16;
        global_params.allowable_bearing = 0.03;
    }
    void TearDown() override
    {
        free_footing_solutions(fnd_footing_solutions, &fnd_footing_solution_count);
        clear_fnd_results_store();
        clear_all_warning_logs();
        release_kept_fnd_ordering();
        global_params.allowable_bearing = 0.0;
        global_params.fnd_concrete_code = 0;
        ViewSelectBar::TearDown();
    }
    // Point at plan (x, z); returns its number.
    int32_t point(double x, double z)
    {
        add_point(x, z);
        std::snprintf(fnd_points[fnd_point_count - 1].label, label_size, "P%d", fnd_point_count);
        return fnd_point_count;
    }
};

TEST_F(SolvedFooting, DetailButtonThenAClickOnTheFootingOpensItsWindow)
{
    concrete_material& c = mat_conc_data[0];
    c.elastic_modulus = 3605.0;
    c.poisson = 0.2;
    c.shear_modulus = 3605.0 / 2.4;
    c.weight_density = 0.15 / 1728.0;
    c.fc = 4.0;
    c.fy_flexure = c.fy_shear = 60.0;
    c.lambda = 1.0;
    mat_conc_count = 1;
    footing_def& d = fnd_footing_defs[fnd_footing_def_count++];
    init_footing(&d);
    std::snprintf(d.label, sizeof d.label, "F1");
    d.min_length = d.min_width = 48.0;
    d.max_length = d.max_width = 144.0;
    d.min_thickness = d.max_thickness = 24.0;
    d.lw_increment = 6.0;
    d.thick_increment = 1.0;
    d.ped_x = d.ped_z = 18.0;
    d.ped_height = 12.0;
    const int32_t at = point(0, 0);
    fnd_point_support& support = fnd_point_supports[fnd_point_support_count++];
    support = {};
    support.point = at;
    support.definition = 0;
    fnd_soil_region& r = fnd_soil_regions[fnd_soil_region_count++];
    init_soil_region(&r);
    r.subgrade_modulus = 0.01;
    r.allowable_bearing = 0.04;
    r.point_count = 4;
    r.points[0] = point(-100, -100);
    r.points[1] = point(100, -100);
    r.points[2] = point(100, 100);
    r.points[3] = point(-100, 100);
    add_fnd_point_load(0, at, 'Y', 100.0);
    // A service and a strength combination of the one load.
    for (int32_t service : {1, 0}) {
        fnd_load_combination& lc = fnd_LC_data[fnd_LC_count++];
        init_fnd_load_combination(&lc);
        std::snprintf(lc.label, sizeof lc.label, service ? "D" : "1.4D");
        lc.solve = 1;
        lc.service = service;
        lc.categories[0] = 0;
        lc.factors[0] = service ? 1.0 : 1.4;
    }
    plat_when_dialog("SOLVEDLG", [](HWND) {});
    plat_when_dialog("SOLVEDLG", [](HWND) {});
    ASSERT_EQ(run_solution_entry(nullptr, solution_entry_foundation), 1);
    ASSERT_EQ(fnd_footing_solution_count, 1);
    ASSERT_NE(fnd_results_available, 0);

    HWND view = open_active_view();
    view_record& v = *record_of(view);
    command(detail_click_command);
    ASSERT_EQ(v.detail_click_mode, 1);
    const POINT p = pixel_of(0, 0);
    plat_advance_clock(1000);
    plat_click(client_of(view), p.x, p.y);
    plat_run_pending();
    EXPECT_NE(FindWindowEx(mdi_client_window, nullptr, "Footing Detail", nullptr), nullptr);
    EXPECT_EQ(v.joint_selection[at - 1], item_selected);  // the click opened, it did not toggle
}

}  // namespace
