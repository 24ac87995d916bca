// The "Footing Detail" window's record, the Report Options dialog with its defaults file and the
// redesign-size dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "design/footing_solution.h"
#include "design/footing_work_record.h"
#include "reports/footing_detail_window.h"
#include "settings/product_setup.h"
#include "tests/reports/report_print_fixture.h"
#include "units/unit_labels.h"
#include "view/item_details.h"
#include "view/view_classes.h"

namespace {

class footing_detail_window : public ::testing::Test {
protected:
    plat_test_session session_;
    scratch_folder folder_;
    print_environment environment_;
    std::unique_ptr<footing_solution> record_ = std::make_unique<footing_solution>();
    char saved_folder_[sizeof data_folder] = {};
    int32_t saved_defaults_[fr_setting_count] = {};
    HWND window_ = nullptr;

    void SetUp() override
    {
        std::memcpy(saved_folder_, data_folder, sizeof data_folder);
        std::snprintf(data_folder, sizeof data_folder, "%s/", folder_.path().c_str());
        std::copy(report_option_defaults, report_option_defaults + fr_setting_count, saved_defaults_);
        register_view_classes(1);
        window_ = create_footing_window(record_.get());
    }
    void TearDown() override
    {
        if (window_)
            DestroyWindow(window_);
        std::memcpy(data_folder, saved_folder_, sizeof data_folder);
        std::copy(saved_defaults_, saved_defaults_ + fr_setting_count, report_option_defaults);
    }
    static void click(HWND dialog, int id) { SendMessage(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }
};

TEST_F(footing_detail_window, a_new_window_takes_the_defaults_and_its_footing)
{
    ASSERT_NE(window_, nullptr);
    char title[64] = "";
    GetWindowText(window_, title, sizeof title);
    EXPECT_STREQ(title, "Footing Design Results");
    foot_detail_parms* p = footing_window_parms(window_);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->footing, record_.get());
    EXPECT_TRUE(std::equal(p->settings, p->settings + fr_setting_count, report_option_defaults));
    EXPECT_NE(footing_black_pen_2, nullptr);
    EXPECT_EQ(footing_ramp_colour(0), RGB(255, 0, 0));
    EXPECT_EQ(footing_ramp_colour(5), RGB(190, 0, 65));
    EXPECT_EQ(footing_ramp_colour(19), RGB(0, 0, 255));
}

TEST_F(footing_detail_window, options_keep_disabled_marks_and_save_the_defaults)
{
    ASSERT_NE(window_, nullptr);
    bool disabled_but_checked = false;
    plat_when_dialog("FOOTDETAILOPTDLG", [&](HWND dialog) {
        click(dialog, 2215);  // Details off
        disabled_but_checked = !IsWindowEnabled(GetDlgItem(dialog, 2216)) &&
                               IsDlgButtonChecked(dialog, 2216) == BST_CHECKED;
        click(dialog, 2201);  // Minimum (1 line)
        click(dialog, 2214);  // Sliding off
        click(dialog, 2212);  // save as default
        click(dialog, IDOK);
    });
    open_footing_report_options(window_);
    EXPECT_TRUE(disabled_but_checked);
    const foot_detail_parms& p = *footing_window_parms(window_);
    EXPECT_EQ(p.settings[fr_header], 2);
    EXPECT_EQ(p.settings[fr_details], 0);
    EXPECT_EQ(p.settings[fr_top_rebar_plan], 1);
    EXPECT_EQ(p.settings[fr_sliding], 0);
    EXPECT_EQ(report_option_defaults[fr_header], 2);
    // Line 1: the 17 flags, the twelfth (spare) always 0; line 2: the header and 0.
    std::ifstream in(footing_defaults_path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "1 1 1 1 1 1 1 1 1 1 0 0 0 1 1 1 1\r\n2 0\r\n");
    // Read back at the next start.
    std::fill(report_option_defaults, report_option_defaults + fr_setting_count, 1);
    EXPECT_TRUE(read_footing_report_defaults());
    EXPECT_EQ(report_option_defaults[fr_details], 0);
    EXPECT_EQ(report_option_defaults[fr_sliding], 0);
    EXPECT_EQ(report_option_defaults[fr_header], 2);
    // A broken file changes nothing.
    std::ofstream(footing_defaults_path()) << "1 1 x\n";
    EXPECT_FALSE(read_footing_report_defaults());
    EXPECT_EQ(report_option_defaults[fr_header], 2);
}

TEST_F(footing_detail_window, the_redesign_dialog_takes_the_new_size)
{
    footing_max_length = 9;
    footing_max_width = 8;
    footing_max_thickness = 24;
    std::string shown;
    plat_when_dialog("FOOTREDESIGNDLG", [&](HWND dialog) {
        char text[64] = "";
        GetDlgItemText(dialog, 4101, text, sizeof text);
        shown = text;
        SetDlgItemText(dialog, 4101, "10.5");
        SetDlgItemText(dialog, 4111, "abc");  // not a number: 0
        click(dialog, IDOK);
    });
    EXPECT_EQ(DialogBox(GetModuleHandle(nullptr), "FOOTREDESIGNDLG", window_, footing_redesign_proc), 1);
    EXPECT_EQ(shown, "9");
    EXPECT_DOUBLE_EQ(footing_max_length, 10.5);
    EXPECT_DOUBLE_EQ(footing_max_width, 0.0);
    EXPECT_DOUBLE_EQ(footing_max_thickness, 24.0);
}

}  // namespace
