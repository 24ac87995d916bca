// The "Footing Detail" window: its record, layout, picture, print, copy, stepping and redesign, the
// Report Options dialog with its defaults file and the redesign-size dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "design/design_all_footings.h"
#include "design/footing_solution.h"
#include "design/footing_work_record.h"
#include "reports/footing_detail_window.h"
#include "app/default_printer.h"
#include "settings/product_setup.h"
#include "tests/design/footing_test_fixture.h"
#include "tests/reports/report_print_fixture.h"
#include "units/unit_labels.h"
#include "view/drawing_primitives.h"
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

// The report pens stay while another footing window is open; the last one to close frees them.
TEST_F(footing_detail_window, closing_one_window_keeps_the_pens_of_the_other)
{
    footing_solution second{};
    HWND other = create_footing_window(&second);
    ASSERT_NE(other, nullptr);
    const HPEN pen = footing_black_pen;
    DestroyWindow(other);
    EXPECT_EQ(footing_black_pen, pen);
    EXPECT_NE(footing_black_pen, nullptr);
    DestroyWindow(window_);
    window_ = nullptr;
    EXPECT_EQ(footing_black_pen, nullptr);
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

TEST_F(footing_detail_window, opens_with_its_buttons_and_picture_child)
{
    ASSERT_NE(window_, nullptr);
    RECT outer{};
    GetWindowRect(window_, &outer);
    EXPECT_EQ(outer.right - outer.left, 687);
    EXPECT_EQ(outer.bottom - outer.top, 600);
    const struct {
        int id;
        const char* caption;
        int x, width;
    } buttons[] = {{4222, "Close", 10, 60},           {4224, "Print", 90, 60}, {4228, "Page Setup", 170, 100},
                   {3052, "Help", 290, 60},           {4227, "Report Options", 370, 120},
                   {4231, "<<", 510, 20},             {4230, ">>", 530, 20},   {4229, "Redesign", 560, 100}};
    for (const auto& b : buttons) {
        HWND button = GetDlgItem(window_, b.id);
        ASSERT_NE(button, nullptr) << b.caption;
        char text[32] = "";
        GetWindowText(button, text, sizeof text);
        EXPECT_STREQ(text, b.caption);
        RECT r{};
        GetWindowRect(button, &r);
        MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, b.x) << b.caption;
        EXPECT_EQ(r.top, 8) << b.caption;
        EXPECT_EQ(r.right - r.left, b.width) << b.caption;
        EXPECT_EQ(r.bottom - r.top, 20) << b.caption;
    }
    // The picture child fills the client below the buttons, 4 pixels in, and follows a resize.
    const foot_detail_parms& p = *footing_window_parms(window_);
    ASSERT_EQ(p.client, GetDlgItem(window_, 4226));
    auto client_box = [&] {
        RECT r{};
        GetWindowRect(p.client, &r);
        MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    RECT area{};
    GetClientRect(window_, &area);
    RECT r = client_box();
    EXPECT_EQ(r.left, 4);
    EXPECT_EQ(r.top, 36);
    EXPECT_EQ(r.right, area.right - 4);
    EXPECT_EQ(r.bottom, area.bottom - 4);
    EXPECT_NE(p.picture, nullptr);
    MoveWindow(window_, 0, 0, 500, 400, TRUE);
    GetClientRect(window_, &area);
    r = client_box();
    EXPECT_EQ(r.right, area.right - 4);
    EXPECT_EQ(r.bottom, area.bottom - 4);
    // Scrolling stops at the document's end.
    ASSERT_GT(p.document_height, p.view_height);
    SendMessage(p.client, WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(p.offset_y, std::max(-p.view_height, p.view_height - p.document_height));
    for (int k = 0; k < 1000; ++k)
        SendMessage(p.client, WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(p.offset_y, p.view_height - p.document_height);
    SendMessage(p.client, WM_VSCROLL, SB_LINEUP, 0);
    EXPECT_EQ(p.offset_y, p.view_height - p.document_height + 12);
}

TEST_F(footing_detail_window, keys_on_the_buttons_move_the_focus_and_escape_closes)
{
    ASSERT_NE(window_, nullptr);
    HWND close = GetDlgItem(window_, 4222);
    SendMessage(window_, WM_SETFOCUS, 0, 0);
    EXPECT_EQ(GetFocus(), close);
    SendMessage(close, WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(GetFocus(), GetDlgItem(window_, 4224));
    SendMessage(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(IsWindow(window_));
    window_ = nullptr;
}

TEST_F(footing_detail_window, page_setup_keeps_the_margins_and_orientation)
{
    ASSERT_NE(window_, nullptr);
    const print_settings_record saved = print_options;
    const int32_t saved_orientation = print_orientation;
    plat_page_setup_answer answer;
    answer.set_margins = true;
    answer.margins = {500, 750, 600, 1250};
    answer.orientation = DMORIENT_LANDSCAPE;
    plat_answer_page_setup(answer);
    SendMessage(window_, WM_COMMAND, 4228, 0);
    EXPECT_EQ(print_options.margin_left, 500);
    EXPECT_EQ(print_options.margin_top, 750);
    EXPECT_EQ(print_options.margin_right, 600);
    EXPECT_EQ(print_options.margin_bottom, 1250);
    EXPECT_EQ(print_orientation, 1);
    print_options = saved;
    print_orientation = saved_orientation;
}

TEST_F(footing_detail_window, copy_puts_the_whole_picture_on_the_clipboard)
{
    ASSERT_NE(window_, nullptr);
    const foot_detail_parms& p = *footing_window_parms(window_);
    SendMessage(window_, WM_COMMAND, 132, 0);
    HBITMAP copied = plat_clipboard_bitmap();
    ASSERT_NE(copied, nullptr);
    BITMAP info{};
    GetObject(copied, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, p.width);
    EXPECT_EQ(info.bmHeight, p.document_height);
}

// (service / 5) x 300 + strength x 50 + 5300; each failure lowers the height by 1000 down to
// the last try at or below 1999.
TEST(footing_detail_picture, height_and_smaller_tries)
{
    const int32_t saved_count = footing_LC_count;
    const struct {
        int services, strengths, height;
    } cases[] = {{0, 0, 5300}, {4, 3, 5450}, {5, 0, 5600}, {2000, 0, 125300}, {12, 7, 6250}};
    for (const auto& c : cases) {
        footing_LC_count = c.services + c.strengths + 1;
        for (int32_t i = 0; i < footing_LC_count; ++i) {
            footing_LC_data[i].solve = i < c.services + c.strengths ? 1 : 0;
            footing_LC_data[i].service = i < c.services ? 1 : 0;
        }
        EXPECT_EQ(footing_picture_height(), c.height) << c.services << " " << c.strengths;
    }
    footing_LC_count = saved_count;

    static std::vector<int32_t> tries;
    static int32_t largest = 0;
    auto make = [](HDC, int32_t, int32_t height) -> HBITMAP {
        tries.push_back(height);
        return height <= largest ? reinterpret_cast<HBITMAP>(1) : nullptr;
    };
    int32_t height = 125300;
    largest = 0;
    EXPECT_EQ(footing_picture_bitmap(nullptr, 800, &height, make), nullptr);
    ASSERT_EQ(tries.size(), 125u);
    EXPECT_EQ(tries[1], 124300);
    EXPECT_EQ(tries[2], 123300);
    EXPECT_EQ(tries.back(), 1300);
    tries.clear();
    height = 125300;
    largest = 60000;
    EXPECT_NE(footing_picture_bitmap(nullptr, 800, &height, make), nullptr);
    EXPECT_EQ(height, 59300);
    EXPECT_EQ(tries.size(), 67u);
}

// A designed footing in a window of the foundation program: the worked square case, D 200 k +
// L 150 k on 5 ksf gross, 24 in thick, f'c 4 ksi, which the design sizes to 9 ft.
class footing_window_design : public footing_test {
protected:
    plat_test_session session_;
    scratch_folder folder_;
    print_environment environment_;
    std::vector<concrete_material> materials_ = std::vector<concrete_material>(1);
    concrete_material* saved_materials_ = mat_conc_data;
    int32_t saved_material_count_ = mat_conc_count, saved_rule_count_ = member_design_rule_count;
    design_rule_record saved_rule_ = redesign_data[0];
    std::vector<std::unique_ptr<footing_solution>> others_;
    HWND window_ = nullptr;

    void SetUp() override
    {
        footing_test::SetUp();
        register_view_classes(1);
        define_v1_footing();
        definition_.material = 0;
        definition_.design_rule = 0;
        concrete_material& m = materials_[0];
        m.fc = 4.0;
        m.fy_flexure = 60.0;
        m.elastic_modulus = 3605.0;
        m.weight_density = 0.150;
        m.lambda = 1.0;
        mat_conc_data = materials_.data();
        mat_conc_count = 1;
        redesign_data[0] = {};
        redesign_data[0].rebar_ints[3] = redesign_data[0].rebar_ints[4] = 7;
        redesign_data[0].rebar_ints[5] = 8;
        redesign_data[0].rebar_ints[6] = 3;
        redesign_data[0].cover_top = redesign_data[0].cover_bottom = 3.0;
        redesign_data[0].rebar_value_c = 1.5;
        member_design_rule_count = 1;
        fresh_record();
        record_->category_loads[0].p = 200.0;
        record_->category_loads[1].p = 150.0;
        combination(1, 1.0, 1.0);
        combination(0, 1.2, 1.6);
        design();
        record_->designed = 1;
        record_->footing_number = 0;
        std::snprintf(record_->label, sizeof record_->label, "F1 - P1");
        fnd_footing_solutions[0] = record_.get();
        fnd_footing_solution_count = 1;
    }
    void TearDown() override
    {
        if (window_)
            DestroyWindow(window_);
        for (int32_t i = 0; i < fnd_footing_solution_count; ++i)
            fnd_footing_solutions[i] = nullptr;
        fnd_footing_solution_count = 0;
        mat_conc_data = saved_materials_;
        mat_conc_count = saved_material_count_;
        redesign_data[0] = saved_rule_;
        member_design_rule_count = saved_rule_count_;
        footing_test::TearDown();
    }
    void combination(int32_t service, double dead_factor, double live_factor)
    {
        footing_combination_row& row = footing_LC_data[footing_LC_count];
        row = {};
        std::snprintf(row.label, sizeof row.label, "C%d", footing_LC_count + 1);
        row.solve = 1;
        row.combination = footing_LC_count + 1;
        row.abif = 1.0;
        row.service = service;
        row.sf = 1.0;
        std::fill(row.categories, row.categories + footing_combination_slots, -1);
        row.categories[0] = 0;
        row.categories[1] = 1;
        row.factors[0] = dead_factor;
        row.factors[1] = live_factor;
        record_->combination_loads[footing_LC_count++] = {200.0 * dead_factor + 150.0 * live_factor, 0, 0, 0, 0};
    }
    void open() { window_ = create_footing_window(record_.get()); }
    void command(int id) { SendMessage(window_, WM_COMMAND, id, 0); }
    // The redesign dialog answered with a typed plan size (ft) and thickness (in), or cancelled.
    void redesign(const char* length, const char* width, const char* thickness, int answer = IDOK)
    {
        plat_when_dialog("FOOTREDESIGNDLG", [=](HWND dialog) {
            SetDlgItemText(dialog, 4101, length);
            SetDlgItemText(dialog, 4111, width);
            SetDlgItemText(dialog, 4121, thickness);
            SendMessage(GetDlgItem(dialog, answer), BM_CLICK, 0, 0);
        });
        command(4229);
    }
};

TEST_F(footing_window_design, redesign_at_a_typed_size)
{
    ASSERT_DOUBLE_EQ(record_->length, 9.0);
    open();
    ASSERT_NE(window_, nullptr);
    const foot_detail_parms& p = *footing_window_parms(window_);

    // Cancel leaves the record as it was.
    const double status = record_->status;
    redesign("10", "10", "30", IDCANCEL);
    EXPECT_DOUBLE_EQ(record_->length, 9.0);
    EXPECT_DOUBLE_EQ(record_->thickness, 24.0);
    EXPECT_DOUBLE_EQ(record_->status, status);

    // 10 x 10 ft, not square-forced: q = (350 + 0.150 x 10 x 10 x 2) / 100 = 3.80 ksf.
    HWND old_client = p.client;
    redesign("10", "10", "24");
    EXPECT_DOUBLE_EQ(record_->length, 10.0);
    EXPECT_DOUBLE_EQ(record_->width, 10.0);
    EXPECT_DOUBLE_EQ(record_->thickness, 24.0);
    EXPECT_NEAR(record_->status, 380.0 / 100.0, 1e-9);
    EXPECT_EQ(record_->designed, 1);
    EXPECT_EQ(record_->footing_number, 0);
    EXPECT_NE(p.client, old_client);  // the picture was drawn again

    // 10 x 8 ft is kept as typed: q = (350 + 0.150 x 80 x 2) / 80 = 4.675 ksf.
    redesign("10", "8", "24");
    EXPECT_DOUBLE_EQ(record_->length, 10.0);
    EXPECT_DOUBLE_EQ(record_->width, 8.0);
    EXPECT_NEAR(record_->status, 374.0 / 80.0, 1e-9);
    EXPECT_EQ(record_->designed, 1);

    // 8 x 8 ft: (350 + 19.2) / 64 = 5.77 ksf over 5: a bearing failure, not designed, and the
    // picture is drawn again without the design sections.
    const int32_t designed_height = p.document_height;
    redesign("8", "8", "24");
    EXPECT_EQ(record_->status, footing_status_bearing_failure);
    EXPECT_EQ(record_->designed, 0);
    EXPECT_LT(p.document_height, designed_height);
}

TEST_F(footing_window_design, steps_wrap_through_the_designed_footings)
{
    for (int k = 0; k < 2; ++k) {
        others_.push_back(std::make_unique<footing_solution>(*record_));
        fnd_footing_solutions[fnd_footing_solution_count++] = others_.back().get();
    }
    open();
    const foot_detail_parms& p = *footing_window_parms(window_);
    command(4231);  // "<<" on the first: the last
    EXPECT_EQ(p.footing, others_[1].get());
    command(4230);  // ">>" on the last: the first
    EXPECT_EQ(p.footing, record_.get());
    command(4230);
    EXPECT_EQ(p.footing, others_[0].get());
    EXPECT_NE(p.picture, nullptr);
}

TEST_F(footing_window_design, prints_on_the_pdf_printer)
{
    if (!poppler_tools_present())
        GTEST_SKIP() << "poppler's tools are missing";
    open();
    choose_pdf_printer(folder_.path());
    command(4224);
    ASSERT_EQ(plat_printed_files().size(), 1u);
    const std::string pdf = plat_printed_files()[0];
    EXPECT_GE(pdf_page_count(pdf), 1);
    const std::string text = pdf_text(pdf);
    EXPECT_NE(text.find("F1 - P1"), std::string::npos) << text;
    EXPECT_EQ(report_to_printer, 0);
    EXPECT_TRUE(IsWindowEnabled(window_));
}

TEST_F(footing_window_design, a_page_that_fails_to_end_leaves_no_document)
{
    open();
    plat_fail_print_step(plat_print_step::end_page);
    plat_box_answer ok;
    ok.result = IDOK;
    ok.text_contains = "Printer Error";
    plat_answer_message_box(ok);
    choose_pdf_printer(folder_.path());
    command(4224);
    ASSERT_FALSE(plat_message_box_log().empty());
    EXPECT_EQ(plat_message_box_log().back().text, " Printer Error ");
    EXPECT_TRUE(plat_printed_files().empty());
    EXPECT_TRUE(IsWindowEnabled(window_));
}

}  // namespace
