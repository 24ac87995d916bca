// The View Edit Tools bar: its buttons per program, which dialog each command opens and when it
// is refused, the tool start around it, and the grid and snap switches.
#include <algorithm>
#include <cstring>
#include <string>

#include "app/main_frame.h"
#include "core/message_pump.h"
#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "floor/floor_plans.h"
#include "model/frame_tables.h"
#include "model/wall_tables.h"
#include "platform/commctrl.h"
#include "platform/testing.h"
#include "settings/settings_values.h"
#include "tests/view/view_window_fixture.h"
#include "tools/fnd_tool_state.h"
#include "tools/tool_page_memory.h"
#include "view/view_edit_tools.h"

namespace {

class EditToolsBar : public view_window_test {
protected:
    void SetUp() override
    {
        view_window_test::SetUp();
        reset_tool_page_memories();
        slab_tool_memory.tab = soil_region_tool_memory.tab = beam_tool_memory.tab = 0;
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
        view_window_test::TearDown();
    }

    // A model view with its bar open.
    HWND open_view_with_bar()
    {
        HWND view = open_view();
        show_edit_tools(view, *record_of(view));
        plat_run_pending();
        return view;
    }
    static HWND bar_of(HWND view) { return GetDlgItem(view, edit_tools_child_id); }
    static void command(HWND view, int32_t id) { SendMessage(bar_of(view), WM_COMMAND, id, 0); }
    static bool pressed(const view_record& v, int32_t id)
    {
        return SendMessage(v.edit_toolbar, TB_ISBUTTONPRESSED, id, 0) != 0;
    }
    static std::string caption(HWND window)
    {
        char text[100] = "";
        if (window)
            GetWindowText(window, text, sizeof text);
        return text;
    }
};

bool has_button(int32_t variant, int32_t command)
{
    int32_t count = 0;
    const edit_tool_button* table = edit_tool_buttons(variant, &count);
    return std::any_of(table, table + count, [command](const edit_tool_button& b) { return b.command == command; });
}

// The 2D bar leaves out five tools whose commands still work from the menu, on the 3D templates
// where no 2D one exists.
TEST_F(EditToolsBar, TwoDimensionalBarLacksFiveToolsThatTheMenuStillStarts)
{
    const struct {
        int32_t variant, entries, bitmap;
    } bars[] = {{0, 19, 838}, {1, 21, 836}, {2, 26, 836}, {3, 14, 839}};
    for (const auto& b : bars) {
        int32_t count = 0;
        edit_tool_buttons(b.variant, &count);
        EXPECT_EQ(count, b.entries) << b.variant;
        EXPECT_EQ(edit_tool_bitmap(b.variant), b.bitmap) << b.variant;
    }
    product_variant = 1;
    member_count = 0;
    plate_count = 1;
    for (int32_t id : {3623, 3610, 3628, 3597, 4397}) {
        EXPECT_FALSE(has_button(1, id)) << id;
        EXPECT_TRUE(has_button(2, id)) << id;
        EXPECT_TRUE(plan_edit_tool(id).handled) << id;
    }
    EXPECT_STREQ(plan_edit_tool(3610).dialog, "SURFACELOADDLG");
    EXPECT_STREQ(plan_edit_tool(3609).dialog, "MODPLATEDLG2D");
}

TEST_F(EditToolsBar, CommandsOpenTheirProgramsTemplateOnTheRememberedPage)
{
    struct {
        int32_t variant, command;
        int32_t* page;
        int32_t page_value;
        const char* dialog;
        tool_parent parent;
    } cases[] = {
        {2, 3602, &member_tool_page, 2, "MODAISCDLG", tool_parent::bar},
        {1, 3602, &member_tool_page, 0, "DRAWBEAMDLG2D", tool_parent::bar},
        {2, 3608, &plate_tool_page, 5, nullptr, tool_parent::view},  // no such page: nothing opens
        {2, 3622, nullptr, 0, "DELETEDLG", tool_parent::frame},
        {3, 3622, nullptr, 0, "DELETEDLG2D", tool_parent::frame},
        {3, 3621, nullptr, 0, "FND_MERGE_DLG", tool_parent::bar},
        {0, 16612, &elevation_tool_page, 0, "ELEVATE_SLOPE_DLG_KZ", tool_parent::frame},
        {0, 16612, &elevation_tool_page, 1, "ELEVATE_JOINTS_DLG_KZ", tool_parent::bar},
        {3, 4304, &pedestal_tool_page, 1, "FND_PED_MOD", tool_parent::bar},
        {3, 30300, &design_strip_tool_page, 0, "FND_DESIGN_STRIP", tool_parent::bar},
        {0, 3600, &grid_tool_page, 0, "DRAWGRIDDLGKZ", tool_parent::bar},
        {2, 3600, &grid_tool_page, 1, "SNAPDLG3D", tool_parent::bar},
        {3, 3600, &grid_tool_page, 1, "SNAPDLGFND", tool_parent::view},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        product_variant = c.variant;
        if (c.page)
            *c.page = c.page_value;
        const edit_tool_plan plan = plan_edit_tool(c.command);
        EXPECT_TRUE(plan.handled);
        EXPECT_STREQ(plan.dialog, c.dialog);
        EXPECT_EQ(plan.parent, c.parent);
        EXPECT_EQ(plan.modal, c.command == 3600);
        if (c.page)
            *c.page = 0;
    }
    for (int32_t id : {3625, 4308, 4309, 30114, 30116})
        EXPECT_FALSE(plan_edit_tool(id).handled) << id;
}

// Delete is refused only when points, free design cuts and design strips are all absent.
TEST_F(EditToolsBar, FoundationDeleteNeedsAnyPointCutOrStrip)
{
    product_variant = 3;
    EXPECT_EQ(plan_edit_tool(18007).refusal, nullptr);
    fnd_point_count = 0;
    fnd_beam_count = 0;
    EXPECT_STREQ(plan_edit_tool(18007).refusal, "No items defined, can't open delete items dialog!");
    fnd_strip_count = 1;
    EXPECT_EQ(plan_edit_tool(18007).refusal, nullptr);
}

TEST_F(EditToolsBar, BarShowsTheProgramsButtonsWithTheSwitchesPressed)
{
    HWND view = open_view();
    view_record& v = *record_of(view);
    v.universal_snap_on = 1;
    v.grid_shown = 0;
    show_edit_tools(view, v);
    plat_run_pending();
    ASSERT_NE(v.edit_toolbar, nullptr);
    EXPECT_EQ(GetDlgCtrlID(v.edit_toolbar), edit_toolbar_control);
    EXPECT_EQ(SendMessage(v.edit_toolbar, TB_BUTTONCOUNT, 0, 0), 14);
    EXPECT_TRUE(pressed(v, 3624));
    EXPECT_FALSE(pressed(v, 3601));

    // The tool tip is the string whose id is the command.
    NMTTDISPINFO info = {};
    info.hdr.hwndFrom = v.edit_toolbar;
    info.hdr.idFrom = 4301;
    info.hdr.code = TTN_GETDISPINFO;
    SendMessage(bar_of(view), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.lpszText, MAKEINTRESOURCE(4301));
}

// Draw Beams while the slab dialog is open closes that dialog first and opens the beam tool on its
// remembered page; the command is settled on the view.
TEST_F(EditToolsBar, StartingAToolClosesTheOpenDialogAndOpensTheRememberedPage)
{
    HWND view = open_view_with_bar();
    view_record& v = *record_of(view);
    command(view, 4301);
    ASSERT_NE(tool_dialog, nullptr);
    HWND slab_dialog = tool_dialog;
    EXPECT_EQ(caption(slab_dialog), "Draw Slabs");

    beam_tool_memory.tab = 1;
    model_saved = 1;
    v.edit_tool = 7;
    v.draw_member_state = 2;
    command(view, 4303);
    EXPECT_FALSE(IsWindow(slab_dialog));
    EXPECT_EQ(caption(tool_dialog), "Modify Beams");
    EXPECT_EQ(v.tool_command, 4303);
    EXPECT_EQ(model_saved, 0);
    EXPECT_EQ(v.edit_tool, 0);
    EXPECT_EQ(v.draw_member_state, 0);
    EXPECT_EQ(current_view, &v);
}

// With results present the tool start asks once; No keeps the open dialog and the results, yet
// the command is remembered. Modify Design Strips never asks.
TEST_F(EditToolsBar, KeepingTheResultsLeavesThePreviousDialogOpen)
{
    HWND view = open_view_with_bar();
    view_record& v = *record_of(view);
    command(view, 4301);
    HWND slab_dialog = tool_dialog;
    ASSERT_NE(slab_dialog, nullptr);

    clear_results_warning = 1;
    fnd_results_available = 1;
    plat_when_dialog("RESULTSWARNDLG", [](HWND dialog) { SendMessage(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0); });
    command(view, 4303);
    EXPECT_EQ(tool_dialog, slab_dialog);
    EXPECT_TRUE(IsWindow(slab_dialog));
    EXPECT_EQ(fnd_results_available, 1);
    EXPECT_EQ(v.tool_command, 4303);

    // No question queued: asking would fail the test.
    plat_answer_message_box(IDOK);
    command(view, 30117);
    EXPECT_EQ(fnd_results_available, 1);
    EXPECT_EQ(tool_dialog, nullptr);
    ASSERT_FALSE(plat_message_box_log().empty());
    EXPECT_EQ(plat_message_box_log().back().text, "No design strips defined, can't modify design strip properties!");
    EXPECT_EQ(plat_dialogs_unused(), "");
}

TEST_F(EditToolsBar, AnEmptyTableRefusesWithAWarningAfterTheToolStart)
{
    HWND view = open_view_with_bar();
    view_record& v = *record_of(view);
    model_saved = 1;
    plat_answer_message_box(IDOK);
    command(view, 30111);
    ASSERT_EQ(plat_message_box_log().size(), 1u);
    const plat_message_box_record& box = plat_message_box_log()[0];
    EXPECT_EQ(box.text, "No slab defined, can't modify slab properties!");
    EXPECT_EQ(box.caption, "");
    EXPECT_EQ(box.owner, mdi_client_window);
    EXPECT_EQ(box.flags & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_EQ(tool_dialog, nullptr);
    EXPECT_EQ(v.tool_command, 30111);
    EXPECT_EQ(model_saved, 0);
}

TEST_F(EditToolsBar, GridAndSnapSwitchesFlipAndPressTheirButtons)
{
    HWND view = open_view_with_bar();
    view_record& v = *record_of(view);
    v.grid_shown = 0;
    const int32_t snap = v.universal_snap_on;
    command(view, 3624);
    EXPECT_EQ(v.universal_snap_on, snap ? 0 : 1);
    EXPECT_EQ(pressed(v, 3624), snap == 0);
    command(view, 3624);
    EXPECT_EQ(v.universal_snap_on, snap);
    EXPECT_EQ(pressed(v, 3624), snap != 0);

    // Three points: the view refreshes itself; the grid shows and its button is down.
    command(view, 3601);
    EXPECT_EQ(v.grid_shown, 1);
    EXPECT_TRUE(pressed(v, 3601));
    command(view, 3601);
    EXPECT_EQ(v.grid_shown, 0);
    EXPECT_FALSE(pressed(v, 3601));

    // One point: the view is fitted to the grid at once.
    fnd_point_count = 1;
    fnd_beam_count = 0;
    v.scale *= 3.0;
    const double zoomed = v.scale;
    command(view, 3601);
    EXPECT_EQ(v.grid_shown, 1);
    EXPECT_NE(v.scale, zoomed);
    EXPECT_EQ(v.tool_command, 0);  // the switches start no tool
}

// A view of all floors ignores the bar's commands and ends its drawing modes.
TEST_F(EditToolsBar, FloorViewOfAllFloorsIgnoresEditCommands)
{
    HWND view = open_view_with_bar();
    view_record& v = *record_of(view);
    product_variant = 0;
    v.floor_index = floor_count;
    v.draw_member_state = 1;
    v.tool_command = 5;
    command(view, 4310);
    EXPECT_EQ(v.tool_command, 5);
    EXPECT_EQ(v.draw_member_state, 0);
    EXPECT_EQ(tool_dialog, nullptr);
}

// Commands that no table lists reach the model view unchanged; the model view hands the menu's
// edit commands to its bar, opening it first.
TEST_F(EditToolsBar, OtherCommandsGoToTheModelViewAndMenuCommandsToTheBar)
{
    HWND view = open_view_with_bar();
    view_record& v = *record_of(view);
    command(view, 5614);  // Zoom Box, a command of the view
    EXPECT_EQ(v.zoom_box_state, 1);
    hide_edit_tools(view, v);
    plat_run_pending();
    ASSERT_EQ(bar_of(view), nullptr);
    SendMessage(view, WM_COMMAND, 4302, 0);
    EXPECT_NE(bar_of(view), nullptr);
    EXPECT_EQ(v.tool_command, 4302);
    EXPECT_EQ(caption(tool_dialog), "Draw Soil Regions");
}

// A command reaching the bar of a view that is not active works on that view, names itself in the
// status bar and leaves current_view on the active one.
TEST_F(EditToolsBar, BarOfAnInactiveViewActsOnItsOwnView)
{
    status_bar = CreateWindowEx(0, STATUSCLASSNAME, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, frame, nullptr,
                                GetModuleHandle(nullptr), nullptr);
    HWND first = open_view_with_bar();
    HWND second = open_view(40, 40);
    ASSERT_EQ(active_mdi_child(), second);
    view_record& owner = *record_of(first);
    const int32_t snap = owner.universal_snap_on;
    command(first, 3624);
    EXPECT_EQ(owner.universal_snap_on, snap ? 0 : 1);
    EXPECT_EQ(current_view, record_of(second));
    char text[200] = "";
    SendMessage(status_bar, SB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "Toggle the universal snap points");
    RECT bar;
    GetWindowRect(bar_of(first), &bar);
    EXPECT_EQ(edit_bar_origin_x, bar.left);
    EXPECT_EQ(edit_bar_origin_y, bar.top);
    status_bar = nullptr;
}

}  // namespace
