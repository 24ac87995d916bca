// The Misc page of the plot options makes the view's settings the defaults of every new view.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/property_sheet.h"
#include "settings/plot_options_file.h"
#include "settings/product_setup.h"
#include "tests/view/view_window_fixture.h"
#include "view/plot_options_sheet.h"
#include "view/view_record.h"

namespace fs = std::filesystem;

namespace {

class PlotOptionsSheet : public view_window_test {
protected:
    void SetUp() override
    {
        view_window_test::SetUp();
        std::memcpy(saved_folder, data_folder, sizeof data_folder);
        folder = fs::path(testing::TempDir()) / ("plot_sheet_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::snprintf(data_folder, sizeof data_folder, "%s/", folder.string().c_str());
        init_plot_options();
    }
    void TearDown() override
    {
        std::memcpy(data_folder, saved_folder, sizeof data_folder);
        fs::remove_all(folder);
        init_plot_options();
        view_window_test::TearDown();
    }
    fs::path folder;
    char saved_folder[sizeof data_folder] = {};
};

TEST_F(PlotOptionsSheet, TheMiscPageButtonMakesTheViewsSettingsTheDefault)
{
    HWND view = open_view();
    ASSERT_NE(view, nullptr);
    view_record* record = record_of(view);
    current_view = record;
    record->diagram_scale = 70;
    record->display_options.show_axes = 1;
    record->display_options.deflected_kind = 1;
    bool clicked = false;
    plat_when_dialog("Set Options for Current View", [&](HWND sheet) {
        // The foundation program's Misc page is its last.
        SendMessage(sheet, PSM_SETCURSEL, 6, 0);
        HWND page = reinterpret_cast<HWND>(SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        HWND button = GetDlgItem(page, 5732);
        if (button) {
            SendMessage(page, WM_COMMAND, MAKEWPARAM(5732, BN_CLICKED), reinterpret_cast<LPARAM>(button));
            clicked = true;
        }
        PropSheet_PressButton(sheet, PSBTN_CANCEL);
    });
    open_plot_options(view);
    ASSERT_TRUE(clicked);
    // Read back from the written file: the view's scale and options, the deflected shape off.
    default_diagram_scale = 0;
    init_plot_options();
    EXPECT_EQ(default_diagram_scale, 70);
    EXPECT_EQ(default_plot_settings[38], 1);
    EXPECT_EQ(default_plot_settings[17], 0);
}

}  // namespace
