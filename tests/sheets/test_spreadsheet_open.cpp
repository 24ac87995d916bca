// Opening spreadsheets from ids, menu commands and Ctrl+Alt keys: refusals, bringing an open
// window up, the stored placement; and the label and sheet-group look-ups they rely on.
#include "tests/sheets/grid_test_fixture.h"

#include <vector>

#include "app/frame_commands.h"
#include "core/product_variant.h"
#include "model/frame_tables.h"
#include "sheets/label_lookup.h"
#include "tests/support/program/floor_builders.h"
#include "view/view_record.h"

namespace {

using grid_test::add_footings;
using grid_test::add_points;

int32_t grid_window_count()
{
    int32_t count = 0;
    char name[32];
    for (HWND child = GetWindow(mdi_client_window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        GetClassName(child, name, sizeof name);
        count += std::string(name) == "Grid Window";
    }
    return count;
}

std::string title_of(HWND window)
{
    char text[200] = {};
    GetWindowText(window, text, sizeof text);
    return text;
}

} // namespace

TEST_F(grid_window_test, SheetsWithNothingToShowRefuseWithTheirMessage)
{
    struct case_row {
        int32_t id;
        const char* text;
    } cases[] = {
        {30002, "No slabs are defined, can't open Slabs spreadsheet!"},
        {30040, "No retaining walls are defined, can't open retaining walls spreadsheet!"},
        {30006, "No design strips/cuts are defined, can't open Design Strips/Cuts spreadsheet!"},
        {30005, "No points are defined, can't open Line Loads spreadsheet!"},
        {30014, "No loads are defined, can't open All Load Categories spreadsheet!"},
        {30003, "No area loads are defined, can't open Area Loads spreadsheet!"},
        {30004, "No points are defined, can't open Point Loads spreadsheet!"},
        {30001, "No points are defined, can't open Beams spreadsheet!"},
        {30012, "No points are defined, can't open Pedestals spreadsheet!"},
        {30008, "No soil regions are defined, can't open Soil Regions spreadsheet!"},
        {30009, "No points are defined, can't open All Support Types spreadsheet!"},
        {522, "No plates or wall panels are defined, can't open this spreadsheet!"},
        {525, "No members or panels are defined, can't open this spreadsheet!"},
        {580, "No joints are defined, can't open Members spreadsheet!"},
        {642, "No floor plans have been defined, can't access this spreadsheet.\n"
              "Select \"Plan\" -> \"New\" on the main menu to start a new layout."},
    };
    for (const case_row& c : cases) {
        SCOPED_TRACE(c.id);
        plat_answer_message_box(IDOK);
        open_spreadsheet(c.id, -1, -1, -1, -1);
        plat_run_pending();
        ASSERT_FALSE(plat_message_box_log().empty());
        EXPECT_EQ(plat_message_box_log().back().text, c.text);
        EXPECT_EQ(plat_message_box_log().back().caption, "Error");
        EXPECT_EQ(plat_message_box_log().back().owner, mdi_client_window);
        EXPECT_EQ(grid_window_count(), 0);
    }
    // All Load Categories refuses only while all three load lists are empty.
    fnd_line_load_count = 1;
    init_fnd_line_load(&fnd_line_loads[0]);
    EXPECT_NE(open(30014), nullptr);
}

TEST_F(grid_window_test, OpeningAnOpenSheetBringsItToTheFront)
{
    add_points(3);
    add_footings(2);
    HWND first = open(30000);
    HWND second = open(30010);
    ASSERT_NE(first, second);
    EXPECT_EQ(open(30000), first);
    EXPECT_EQ(grid_window_count(), 2);
    EXPECT_EQ(title_of(first), "Point Coordinates");
    EXPECT_EQ(GetFocus(), first);
}

// A stored x left of the client opens at 0; a stored width narrower than the columns widens the
// window to them at the same place and height.
TEST_F(grid_window_test, NewWindowsOpenAtTheirStoredRectangle)
{
    add_footings(3);
    grid_def& d = def(30010);
    d.win_x = -20;
    d.win_y = 15;
    d.win_w = 200;
    d.win_h = 300;
    HWND grid = open(30010);
    RECT r{};
    GetWindowRect(grid, &r);
    MapWindowPoints(nullptr, mdi_client_window, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 15);
    EXPECT_EQ(r.right - r.left, d.col_left[d.col_count] + grid_scrollbar_width + 10);
}

// Ctrl+Alt letters open the sheets of the running program; menu commands and sheet groups open
// the sheet of the group's current tab.
TEST_F(grid_window_test, KeysAndCommandsOpenTheRightSheet)
{
    add_points(2);
    add_footings(2);
    HWND points = open(30000);
    ASSERT_NE(points, nullptr);
    plat_answer_message_box(IDOK);
    press('B', PLAT_CONTROL | PLAT_ALT);  // load categories: nothing to show
    ASSERT_FALSE(plat_message_box_log().empty());
    press('C', PLAT_CONTROL | PLAT_ALT);
    EXPECT_EQ(active(), points);
    press('L', PLAT_CONTROL | PLAT_ALT);
    EXPECT_EQ(title_of(active()), def(696).sheet_title);
    frame_command(main_window, 527, 0);  // the footing definitions group, first tab
    EXPECT_EQ(title_of(active()), def(30015).sheet_title);
    set_group_current_tab(527, 3);
    frame_command(main_window, 527, 0);
    EXPECT_EQ(title_of(active()), def(30010).sheet_title);
}

TEST_F(grid_window_test, TitlesFindTheirDefinitions)
{
    EXPECT_EQ(grid_definition_by_title("Point Coordinates"), &def(30000));
    EXPECT_EQ(grid_definition_by_title(def(30017).sheet_title), &def(30017));
    EXPECT_EQ(grid_definition_by_title("No Such Sheet"), nullptr);
    EXPECT_EQ(grid_definition_of(529), nullptr);
    int32_t count = 0;
    grid_table_ids(&count);
    EXPECT_EQ(count, 143);
}

TEST(label_lookup, NormalizeRemovesBlanksAndFindsWithoutCase)
{
    const int width = 32;
    std::vector<char> list(2 * (width + 1), ' ');
    std::snprintf(list.data(), width + 1, "%-32s", "a7");
    std::snprintf(list.data() + width + 1, width + 1, "%-32s", "b1");
    struct case_row {
        const char* typed;
        int keep_case;
        const char* text;
        int index;
        int error;
    } cases[] = {
        {"  b 1  ", 0, "B1", 1, 0},
        {" b 1", 1, "b1", 1, 0},
        {"B1", 1, "B1", -1, 0},
        {"    ", 0, "", -1, 1006},
    };
    for (const case_row& c : cases) {
        SCOPED_TRACE(c.typed);
        char text[width + 1] = {};
        std::snprintf(text, sizeof text, "%s", c.typed);
        int32_t index = -2;
        error_id = 0;
        normalize_label(text, list.data(), width, 2, c.keep_case, &index);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(error_id, c.error);
        EXPECT_EQ(std::string(text), std::string(c.text) + std::string(width - std::strlen(c.text), ' '));
    }
    error_id = 0;
}

TEST(label_lookup, SheetGroupsMapBothWays)
{
    struct case_row {
        int variant;
        int32_t group;
        int32_t tab;
        int32_t sheet;
    } cases[] = {
        {0, 500, 5, 530}, {2, 500, 5, 535}, {3, 527, 0, 30015}, {3, 40110, 4, 30034}, {3, 523, 1, 30006},
        {3, 527, 9, 527}, {3, 30000, 0, 30000},
    };
    const int saved = product_variant;
    for (const case_row& c : cases) {
        product_variant = c.variant;
        set_group_current_tab(c.group, c.tab);
        int32_t sheet = 0;
        sheet_for_command(c.group, &sheet);
        EXPECT_EQ(sheet, c.sheet) << c.group << " tab " << c.tab;
        set_group_current_tab(c.group, 0);
    }
    int32_t group = 0;
    product_variant = 0;
    browser_group_for_id(617, &group);
    EXPECT_EQ(group, 573);
    product_variant = 2;
    browser_group_for_id(617, &group);
    EXPECT_EQ(group, 574);
    browser_group_for_id(550, &group);
    EXPECT_EQ(group, 550);
    browser_group_for_id(30013, &group);
    EXPECT_EQ(group, 527);
    product_variant = saved;
}

TEST_F(grid_window_test, FindLabelLooksUpTheProgramsOwnItems)
{
    fnd_beam_count = 2;
    std::snprintf(fnd_beams[1].label, sizeof fnd_beams[1].label, "%-32s", "M3");
    int32_t row = -5;
    find_label(label_kind_member, "m3", &row);
    EXPECT_EQ(row, 1);
    find_label(9, "m3", &row);
    EXPECT_EQ(row, -1);
}

// The open sheets are listed by their commands; unlisted ones close; re-opening makes new windows
// of the same sheets.
TEST_F(grid_window_test, OpenSheetsAreListedClosedAndReopened)
{
    add_points(2);
    add_footings(2);
    HWND points = open(30000);
    HWND footings = open(30010);
    open_sheet_count = 0;
    EnumChildWindows(mdi_client_window, collect_open_sheet_commands, 0);
    ASSERT_EQ(open_sheet_count, 2);
    EXPECT_TRUE((open_sheet_commands[0] == 30000 && open_sheet_commands[1] == 527) ||
                (open_sheet_commands[0] == 527 && open_sheet_commands[1] == 30000));

    EnumChildWindows(mdi_client_window, reopen_all_sheets, 1);
    plat_run_pending();
    EXPECT_FALSE(IsWindow(points));
    EXPECT_FALSE(IsWindow(footings));
    EXPECT_EQ(grid_window_count(), 2);

    open_sheet_count = 1;
    open_sheet_commands[0] = 527;
    EnumChildWindows(mdi_client_window, close_unlisted_sheets, 0);
    plat_run_pending();
    EXPECT_EQ(grid_window_count(), 1);
    EXPECT_EQ(title_of(active()), def(30010).sheet_title);
}

// The floor program opens a per-floor sheet on the active view's floor; a floor without points
// refuses with its label, and the sheet keeps that floor.
TEST_F(grid_window_test, PerFloorSheetsFollowTheActiveViewsFloor)
{
    product_variant = 0;
    for (int32_t f = 0; f < 4; ++f) {
        const int32_t floor = add_test_floor(120.0 * f);
        std::snprintf(floor_plan_table[floor]->label, label_size, "%-32s", ("Level " + std::to_string(f)).c_str());
        if (f < 3)
            add_test_floor_point(floor, 0, 0);
    }
    WNDCLASS view_class = {};
    view_class.lpfnWndProc = DefMDIChildProc;
    view_class.lpszClassName = "Model View";
    RegisterClass(&view_class);
    view_record view{};
    view.floor_index = 3;
    HWND model_view = CreateMDIWindow("Model View", "view", 0, 0, 0, 300, 200, mdi_client_window, nullptr, 0);
    SetWindowLongPtr(model_view, GWL_USERDATA, reinterpret_cast<LONG_PTR>(&view));
    plat_answer_message_box(IDOK);
    open_spreadsheet(661, -1, -1, -1, -1);
    ASSERT_FALSE(plat_message_box_log().empty());
    EXPECT_EQ(plat_message_box_log().back().text,
              "Can't open this spreadsheet because no points are defined for Floor \"Level 3\"!\n"
              "Note: Floor used for opening the spreadsheet is based on the current view.");
    EXPECT_EQ(def(661).floor_index, 3);
    EXPECT_EQ(grid_window_count(), 0);
    SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(model_view), 0);
    clear_floor_plans();
}
