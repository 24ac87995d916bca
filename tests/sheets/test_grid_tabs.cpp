// The tab strips above related sheets: their captions per program, the strip a sheet window
// shows, and switching to the sheet of another tab.
#include "tests/sheets/grid_test_fixture.h"

#include <string>
#include <vector>

#include "core/product_variant.h"
#include "model/frame_load_state.h"
#include "platform/commctrl.h"
#include "sheets/grid_tabs.h"
#include "sheets/label_lookup.h"

namespace {

std::vector<std::string> captions_of(int32_t strip)
{
    grid_tab_def record{};
    grid_tab_defs(strip, &record);
    return {record.tab_caption, record.tab_caption + record.tab_count};
}

std::string tab_text(HWND tabs, int32_t k)
{
    char text[grid_tab_caption_size] = {};
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessage(tabs, TCM_GETITEM, k, reinterpret_cast<LPARAM>(&item));
    return text;
}

RECT place_in_client(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, mdi_client_window, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

} // namespace

// The captions follow the running program; a tab opens its sheet.
TEST_F(fnd_state_test, TabStripCaptionsPerProgram)
{
    {
        product_variant_guard foundation(3);
        const std::vector<std::string> materials = captions_of(500);
        ASSERT_EQ(materials.size(), 6u);
        EXPECT_EQ(materials.back(), "General");
        build_grid_tab_defs();
        EXPECT_EQ(tab_sheet(500, 5), 530);
        EXPECT_EQ(captions_of(527), (std::vector<std::string>{"General", "Geometry", "Pedestal", "Soil"}));
        EXPECT_EQ(tab_sheet(527, 0), 30015);
        EXPECT_EQ(tab_sheet(527, 3), 30010);
        EXPECT_EQ(tab_sheet(527, 4), -1);
    }
    {
        product_variant_guard frame_3d(2);
        const std::vector<std::string> materials = captions_of(500);
        ASSERT_EQ(materials.size(), 7u);
        EXPECT_EQ(materials[5], "Aluminum");
        EXPECT_EQ(materials[6], "General");
        build_grid_tab_defs();
        EXPECT_EQ(tab_sheet(500, 5), 535);
        EXPECT_EQ(tab_sheet(500, 6), 530);
        floor_link_mode = 0;
        EXPECT_EQ(captions_of(510).size(), 2u);
        floor_link_mode = 1;
        EXPECT_EQ(captions_of(510).back(), "Wood Diaphragms");
        floor_link_mode = 0;
    }
    // An id without captions keeps what the record held.
    grid_tab_def record{};
    record.tab_count = 2;
    record.current_tab = 1;
    grid_tab_defs(12345, &record);
    EXPECT_EQ(record.tab_count, 2);
    EXPECT_EQ(record.current_tab, 0);
    EXPECT_EQ(record.strip_x, static_cast<int32_t>(CW_USEDEFAULT));
}

// A footing page shows the strip of the footing definitions with its own tab selected above its
// headers; a tab opens its sheet where the window stood and closes the window; the tab already
// shown does nothing.
TEST_F(grid_window_test, TabsSwitchTheSheetInPlace)
{
    grid_test::add_footings(2);
    HWND geometry = open(697);
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(def(697).tab_group, 527);
    EXPECT_EQ(def(697).header_top, grid_tab_margin);
    HWND tabs = GetDlgItem(geometry, grid_tab_control_id);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0), 4);
    EXPECT_EQ(tab_text(tabs, 3), "Soil");
    // Opened by its table, not through its group, the page still shows its own tab chosen.
    EXPECT_EQ(SendMessage(tabs, TCM_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(linked_grid_definition(527)->current_tab, 1);

    MoveWindow(geometry, 40, 30, 500, 300, TRUE);
    const RECT before = place_in_client(geometry);

    switch_sheet_tab(geometry, def(697), 1);  // the current tab: nothing happens
    plat_run_pending();
    EXPECT_EQ(active(), geometry);

    SendMessage(tabs, TCM_SETCURSEL, 3, 0);
    NMHDR change{tabs, static_cast<UINT_PTR>(grid_tab_control_id), static_cast<UINT>(TCN_SELCHANGE)};
    SendMessage(geometry, WM_NOTIFY, grid_tab_control_id, reinterpret_cast<LPARAM>(&change));
    plat_run_pending();
    HWND soil = active();
    ASSERT_NE(soil, nullptr);
    EXPECT_NE(soil, geometry);
    EXPECT_FALSE(IsWindow(geometry));
    EXPECT_EQ(grid_definition_of(GetWindowLongPtr(soil, GWL_USERDATA)), &def(30010));
    EXPECT_EQ(linked_grid_definition(527)->current_tab, 3);
    const RECT after = place_in_client(soil);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(SendMessage(GetDlgItem(soil, grid_tab_control_id), TCM_GETCURSEL, 0, 0), 3);
    // The group's command now opens the sheet of its current tab.
    int32_t sheet = 0;
    sheet_for_command(527, &sheet);
    EXPECT_EQ(sheet, 30010);
}

// A sheet outside every strip has no strip and no margin for one.
TEST_F(grid_window_test, UntabbedSheetHasNoStrip)
{
    grid_test::add_points(2);
    HWND points = open(30000);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(def(30000).tab_group, -1);
    EXPECT_EQ(def(30000).header_top, 0);
    EXPECT_EQ(GetDlgItem(points, grid_tab_control_id), nullptr);
}
