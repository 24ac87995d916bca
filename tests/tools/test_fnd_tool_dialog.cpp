// What every foundation tool dialog does alike: help by topic number and the colours of its
// captions and "Use?" boxes.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/drawing_resources.h"
#include "model/fnd_tables.h"
#include "platform/testing_shell.h"
#include "settings/product_setup.h"
#include "tests/tools/fnd_tool_fixture.h"

namespace {

namespace fs = std::filesystem;

class ToolDialogConventions : public fnd_tool_test {};

// F1 and the Help button open the topic of the tab: draw tabs from the toolbar, modify tabs from
// the plan popup.
TEST_F(ToolDialogConventions, HelpOpensTheTopicOfEachTab)
{
    const fs::path folder = fs::path(testing::TempDir()) / ("fnd_tool_help_" + std::to_string(getpid()));
    fs::create_directories(folder);
    const struct {
        int32_t command;
        int32_t topic;
    } tabs[] = {{4303, 9505}, {30112, 9506}, {4301, 9500}, {30111, 9501}, {4302, 9502}, {30113, 9503}};
    for (const auto& tab : tabs)
        std::ofstream(folder / (std::to_string(tab.topic) + ".htm")) << "<html></html>";
    std::ofstream(folder / "index.htm") << "<html></html>";
    char kept_path[sizeof help_file_path];
    std::memcpy(kept_path, help_file_path, sizeof kept_path);
    std::snprintf(help_file_path, sizeof help_file_path, "%s", (folder / "grundo.chm").c_str());

    add_beam(1, 2);
    fnd_slab& slab = fnd_slabs[fnd_slab_count++];
    init_fnd_slab_item(&slab);
    fnd_soil_region& region = fnd_soil_regions[fnd_soil_region_count++];
    init_soil_region(&region);
    open_plan();
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab.topic);
        HWND dialog = command(tab.command);
        ASSERT_NE(dialog, nullptr);
        plat_clear_events();
        HELPINFO info = {};
        info.cbSize = sizeof info;
        SendMessage(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        SendMessage(dialog, WM_COMMAND, 5020, 0);
        const std::vector<std::string> launched = plat_events("launch");
        ASSERT_EQ(launched.size(), 2u);
        for (const std::string& page : launched)
            EXPECT_NE(page.find(std::to_string(tab.topic) + ".htm"), std::string::npos) << page;
        close(dialog);
    }
    std::memcpy(help_file_path, kept_path, sizeof kept_path);
    fs::remove_all(folder);
}

// Black on silver, the "Apply" group caption red, other group captions blue, a checked "Use?"
// box red and an unchecked one black.
TEST_F(ToolDialogConventions, CaptionsAndUseBoxesTakeTheirColours)
{
    create_pens_brushes();  // the silver dialog brush
    add_beam(1, 2);
    open_plan();
    HWND dialog = command(30112);
    ASSERT_NE(dialog, nullptr);
    check(dialog, 17006, true);
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(17006, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, 17006)));
    HDC dc = GetDC(dialog);
    auto text_colour = [&](UINT message, int id) {
        SetTextColor(dc, RGB(1, 2, 3));
        SendMessage(dialog, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
        return GetTextColor(dc);
    };
    EXPECT_EQ(text_colour(WM_CTLCOLORSTATIC, 4193), RGB(255, 0, 0));
    EXPECT_EQ(text_colour(WM_CTLCOLORSTATIC, 454), RGB(0, 0, 255));
    EXPECT_EQ(text_colour(WM_CTLCOLORBTN, 17006), RGB(255, 0, 0));
    EXPECT_EQ(text_colour(WM_CTLCOLORBTN, 17038), RGB(0, 0, 0));
    EXPECT_EQ(text_colour(WM_CTLCOLORSTATIC, 17015), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(dc), RGB(192, 192, 192));
    ReleaseDC(dialog, dc);
    close(dialog);
    delete_pens_brushes();
}

}  // namespace
