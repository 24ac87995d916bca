// The detail window headless: opening, stepping, the bitmap rendered to the report's height,
// the copied image, printing to PDF and the retaining wall's combination.
#include <gtest/gtest.h>

#include "app/default_printer.h"
#include "reports/detail_window.h"
#include "reports/page_frame.h"
#include "settings/detail_option_files.h"
#include "tests/reports/pile_cap_report_fixture.h"
#include "view/drawing_primitives.h"

namespace {

// A renderer that says the report is `next_height` tall and records the bitmaps it drew on.
int32_t next_height = 0;
std::vector<int32_t> rendered_heights;
int32_t recording_renderer(HDC dc, int32_t* height, int32_t, int32_t, int32_t)
{
    BITMAP info{};
    GetObject(GetCurrentObject(dc, OBJ_BITMAP), sizeof info, &info);
    rendered_heights.push_back(info.bmHeight);
    *height = next_height;
    return next_height;
}

class detail_window : public pile_cap_report_test {
protected:
    detail_option_defaults_record saved_defaults_ = detail_option_defaults;
    print_settings_record saved_print_options_ = print_options;
    int32_t saved_orientation_ = print_orientation;
    HWND window_ = nullptr;

    void TearDown() override
    {
        if (window_ && IsWindow(window_))
            SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window_), 0);
        set_detail_page_renderer(nullptr);
        detail_option_defaults = saved_defaults_;
        print_options = saved_print_options_;
        print_orientation = saved_orientation_;
        pile_cap_report_test::TearDown();
    }
    std::string title() const
    {
        char text[200] = "";
        GetWindowText(window_, text, sizeof text);
        return text;
    }
    detail_request& record() { return *detail_request_of(window_); }
    void command(int32_t id) { SendMessage(window_, WM_COMMAND, static_cast<WPARAM>(id), 0); }
    // A second pile cap at C2 with a footing support between the two.
    void more_supports()
    {
        const int32_t c2 = point(300, 100, "C2");
        support(point(200, 100, "F1"), -1);
        support(c2, fnd_footing_def_count + fnd_pile_def_count);
        pile_cap_results.resize(2);
        pile_cap_results[1].point = c2;
    }
};

TEST_F(detail_window, a_pile_cap_window_shows_its_report)
{
    detail_option_defaults.fnd_report_options.pilecap_report_options.header = 2;
    window_ = open_fnd_detail_window(detail_kind_pile_cap, 0, -1);
    ASSERT_NE(window_, nullptr);
    EXPECT_EQ(title(), "Detail Report for Pile Cap C1");
    const detail_request& r = record();
    EXPECT_EQ(r.fnd_report_options.pilecap_report_options.header, 2);
    EXPECT_GT(r.content_height, 800);
    // 5000 spare rows for pile caps.
    BITMAP info{};
    GetObject(r.bitmap, sizeof info, &info);
    EXPECT_EQ(info.bmHeight, r.bitmap_height + 5000);
    HWND client = GetDlgItem(window_, detail_client_id);
    ASSERT_NE(client, nullptr);
    for (int32_t id : {detail_previous_id, detail_next_id, detail_pile_cap_options_id, detail_print_id,
                       detail_page_setup_id, detail_help_id})
        EXPECT_NE(GetDlgItem(window_, id), nullptr) << id;
    EXPECT_EQ(GetDlgItem(window_, detail_selector_id), nullptr);
    UpdateWindow(window_);
    EXPECT_TRUE(plat_snapshot(window_, png("pile_cap_detail_window.png").c_str()));
    SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window_), 0);
    EXPECT_FALSE(IsWindow(window_));
    EXPECT_EQ(current_detail, nullptr);
}

TEST_F(detail_window, stepping_wraps_and_skips_what_is_not_shown)
{
    more_supports();
    EXPECT_EQ(step_detail_element(detail_kind_pile_cap, 0, 1), 2);
    EXPECT_EQ(step_detail_element(detail_kind_pile_cap, 2, 1), 0);
    EXPECT_EQ(step_detail_element(detail_kind_pile_cap, 0, -1), 2);
    // Foundation beams whose flag word is 2 are passed over.
    fnd_beam_count = 3;
    for (int32_t k = 0; k < 3; ++k)
        init_fnd_member(&fnd_beams[k]);
    fnd_beams[1].member_flags = 2;
    EXPECT_EQ(step_detail_element(detail_kind_fnd_beam, 0, 1), 2);
    EXPECT_EQ(step_detail_element(detail_kind_fnd_beam, 2, 1), 0);
    fnd_beams[0].member_flags = fnd_beams[2].member_flags = 2;
    EXPECT_EQ(step_detail_element(detail_kind_fnd_beam, 0, 1), -1);

    window_ = open_fnd_detail_window(detail_kind_pile_cap, 0, -1);
    command(detail_next_id);
    EXPECT_EQ(record().index, 2);
    EXPECT_EQ(title(), "Detail Report for Pile Cap C2");
    command(detail_next_id);
    EXPECT_EQ(record().index, 0);
    command(detail_previous_id);
    EXPECT_EQ(title(), "Detail Report for Pile Cap C2");
    // A single pile cap keeps its window on it.
    fnd_point_support_count = 1;
    command(detail_next_id);
    EXPECT_EQ(record().index, 0);
}

TEST_F(detail_window, a_tall_report_is_rendered_again_ten_pixels_taller)
{
    set_detail_page_renderer(recording_renderer);
    rendered_heights.clear();
    next_height = 2600;
    fnd_pedestal_count = 1;
    init_fnd_pedestal(&fnd_pedestals[0]);
    fnd_pedestals[0].point = 1;
    window_ = open_fnd_detail_window(detail_kind_pedestal, 0, -1);
    ASSERT_NE(window_, nullptr);
    EXPECT_EQ(rendered_heights, (std::vector<int32_t>{2000, 2610}));
    EXPECT_EQ(record().content_height, 2600);
    EXPECT_EQ(title(), "Detail Report for Pedestal C1");
    // No options button: Print stands 70 to the left.
    EXPECT_EQ(GetDlgItem(window_, detail_pile_cap_options_id), nullptr);
    RECT print{};
    GetWindowRect(GetDlgItem(window_, detail_print_id), &print);
    RECT previous{};
    GetWindowRect(GetDlgItem(window_, detail_previous_id), &previous);
    EXPECT_EQ(print.left - previous.left, 70);

    // The copied image is 574 pixels wide whatever the window's size.
    MoveWindow(window_, 0, 0, 300, 200, TRUE);
    command(detail_copy_image_id);
    HBITMAP copied = plat_clipboard_bitmap();
    ASSERT_NE(copied, nullptr);
    BITMAP info{};
    GetObject(copied, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 574);
    EXPECT_EQ(info.bmHeight, 2599);
}

TEST_F(detail_window, printing_breaks_pages_with_a_footer_on_each)
{
    if (!poppler_tools_present())
        GTEST_SKIP() << "poppler's tools are missing";
    // Forty service combinations in the expanded pile table run over several pages.
    pile_cap_record& r = results();
    for (int32_t k = 0; k < 40; ++k)
        combination(1, {{0, 1.0}});
    r.lc.resize(static_cast<size_t>(fnd_LC_count));
    for (auto& slot : r.lc)
        slot = std::make_unique<pilecap_pile_LC_result>();
    detail_option_defaults.fnd_report_options.pilecap_report_options.pilecap_check_exp = 1;
    window_ = open_fnd_detail_window(detail_kind_pile_cap, 0, -1);
    choose_pdf_printer(folder_.path());
    command(detail_print_id);
    ASSERT_EQ(plat_printed_files().size(), 1u);
    const std::string pdf = plat_printed_files()[0];
    const int32_t pages = pdf_page_count(pdf);
    EXPECT_GE(pages, 3);
    const std::string text = pdf_text(pdf);
    for (int32_t p = 1; p <= pages; ++p)
        EXPECT_NE(text.find("Page " + std::to_string(p)), std::string::npos) << p;
    EXPECT_EQ(report_to_printer, 0);
    EXPECT_TRUE(IsWindowEnabled(window_));
}

TEST_F(detail_window, a_page_that_fails_to_end_leaves_no_document)
{
    window_ = open_fnd_detail_window(detail_kind_pile_cap, 0, -1);
    plat_fail_print_step(plat_print_step::end_page);
    plat_box_answer ok;
    ok.result = IDOK;
    ok.text_contains = "Printer Error";
    plat_answer_message_box(ok);
    choose_pdf_printer(folder_.path());
    command(detail_print_id);
    EXPECT_EQ(plat_message_box_log().back().text, " Printer Error ");
    EXPECT_TRUE(plat_printed_files().empty());
    EXPECT_TRUE(IsWindowEnabled(window_));
}

TEST_F(detail_window, page_setup_keeps_margins_and_orientation)
{
    window_ = open_fnd_detail_window(detail_kind_pile_cap, 0, -1);
    plat_page_setup_answer answer;
    answer.set_margins = true;
    answer.margins = {500, 750, 500, 1250};
    answer.orientation = DMORIENT_LANDSCAPE;
    plat_answer_page_setup(answer);
    command(detail_page_setup_id);
    EXPECT_EQ(print_options.margin_top, 750);
    EXPECT_EQ(print_options.margin_bottom, 1250);
    EXPECT_EQ(print_orientation, 1);
}

TEST_F(detail_window, a_retaining_wall_starts_on_a_solved_combination)
{
    fnd_retaining_wall_count = 1;
    init_fnd_retaining_wall(&fnd_retainingwall_values[0]);
    std::snprintf(fnd_retainingwall_values[0].label, label_size, "%-32s", "RW1");
    combination(1, {{0, 1.0}});  // row 1, not solved
    combination(1, {{0, 1.0}});  // row 2
    solved(2);
    struct case_ {
        int32_t preferred, lc;
    };
    for (const case_ c : {case_{1, 0}, case_{2, 2}, case_{-1, 0}}) {
        window_ = open_fnd_detail_window(detail_kind_retaining_wall, 0, c.preferred);
        EXPECT_EQ(record().lc, c.lc) << c.preferred;
        EXPECT_EQ(title(), "Detail Report for Retaining Wall RW1");
        HWND selector = GetDlgItem(window_, detail_selector_id);
        ASSERT_NE(selector, nullptr);
        EXPECT_EQ(SendMessage(selector, CB_GETCOUNT, 0, 0), 2);
        SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window_), 0);
    }
    // Choosing the second solved combination.
    window_ = open_fnd_detail_window(detail_kind_retaining_wall, 0, -1);
    HWND selector = GetDlgItem(window_, detail_selector_id);
    SendMessage(selector, CB_SETCURSEL, 1, 0);
    SendMessage(window_, WM_COMMAND, MAKEWPARAM(detail_selector_id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(selector));
    EXPECT_EQ(record().lc, 2);
    // With none solved: combination 0.
    fnd_LC_data[0].solved = fnd_LC_data[2].solved = 0;
    SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window_), 0);
    window_ = open_fnd_detail_window(detail_kind_retaining_wall, 0, 2);
    EXPECT_EQ(record().lc, 0);
}

}  // namespace
