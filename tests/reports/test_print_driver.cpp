#include <cstring>
#include <functional>
#include <string>

#include "reports/page_frame.h"
#include "floor/floor_plans.h"
#include "settings/global_params.h"
#include "sheets/result_tables.h"
#include "tests/reports/report_print_fixture.h"

namespace {

// The body the report tables were given and what they do, set per test.
struct table_call {
    int32_t left = 0, top = 0, right = 0, selected = -1;
    int32_t calls = 0;
};
table_call last_call;
std::function<void(HDC, int32_t, int32_t, int32_t)> table_body;

void recording_tables(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t selected)
{
    last_call = {left, top, right, selected, last_call.calls + 1};
    *y = top;
    if (table_body)
        table_body(dc, left, top, right);
}

class print_driver_test : public report_print_test {
protected:
    void SetUp() override
    {
        report_print_test::SetUp();
        last_call = {};
        table_body = nullptr;
        set_report_tables(3, recording_tables);
    }
    void TearDown() override
    {
        table_body = nullptr;
        report_print_test::TearDown();
    }
    int32_t message_boxes_saying(const char* text)
    {
        int32_t n = 0;
        for (const auto& box : plat_message_box_log())
            n += box.text == text;
        return n;
    }
};

constexpr int32_t footer_rows = 15;

} // namespace

TEST_F(print_driver_test, the_page_is_650_units_across_the_shorter_printable_side)
{
    // Letter at 600 dpi with 0.25 in of unprintable edge, 1 in margins: W = 5100 - 1200 = 3900,
    // H = 6600 - 1200 = 5400 pixels, s = 3900 / 650 = 6, left = top = r((600 - 150) / 6) = 75.
    choose_printer();
    print_report(main_window, 1);
    EXPECT_EQ(last_call.calls, 1);
    EXPECT_EQ(last_call.left, 77);
    EXPECT_EQ(last_call.top, 77);
    EXPECT_EQ(last_call.right, 725);
    EXPECT_EQ(last_call.selected, 1);
    EXPECT_EQ(print_area_width, 3900);
    EXPECT_EQ(print_area_height, 5400);
    EXPECT_EQ(page_logical_size, 650);
    EXPECT_EQ(print_monitor_state.landscape, 0);

    // Landscape: 650 units high, 650 x 5400 / 3900 = 900 units wide; a 514-unit mapping centred
    // across it starts r(450 / s) + r((5400 / s - 514) / 2) with s = 3900 / 514.
    page_rect centred{};
    int32_t w = 0, h = 0;
    table_body = [&](HDC dc, int32_t, int32_t, int32_t) { centred = printer_page_metrics(dc, 1, 514, &w, &h); };
    choose_printer(DMORIENT_LANDSCAPE);
    print_report(main_window, 0);
    EXPECT_EQ(print_monitor_state.landscape, 1);
    EXPECT_EQ(last_call.left, 77);
    EXPECT_EQ(last_call.right, 75 + 900);
    const double s = 3900.0 / 514.0;
    EXPECT_EQ(w, 5400);
    EXPECT_EQ(h, 3900);
    EXPECT_EQ(centred.left, static_cast<int32_t>(450.0 / s + 0.4999) + static_cast<int32_t>((5400.0 / s - 514.0) / 2.0 + 0.4999));
    EXPECT_EQ(centred.right, centred.left + 514);

    // Margins of 0 put the body at the paper edge, before the printable origin:
    // s = 5100 / 650, left = truncate(-150 / s + 0.4999) = -18.
    print_options.margin_left = print_options.margin_top = print_options.margin_right = print_options.margin_bottom = 0;
    choose_printer();
    print_report(main_window, 0);
    EXPECT_EQ(last_call.left, -18 + 2);
    EXPECT_EQ(last_call.top, -18 + 2);
    EXPECT_EQ(plat_printed_files().size(), 3u);
}

TEST_F(print_driver_test, a_cancelled_print_dialog_prints_nothing)
{
    plat_print_answer no;
    no.ok = false;
    plat_answer_print_dialog(no);
    print_report(main_window, 0);
    EXPECT_EQ(last_call.calls, 0);
    EXPECT_TRUE(plat_printed_files().empty());
    EXPECT_EQ(printing_dialog_window, nullptr);
}

TEST_F(print_driver_test, pages_carry_the_title_block_the_footer_and_break_where_a_block_no_longer_fits)
{
    if (!poppler_tools_present())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    std::snprintf(global_params.fnd_model_title, sizeof global_params.fnd_model_title, "Warehouse Footings");
    std::snprintf(global_params.fnd_company_name, sizeof global_params.fnd_company_name, "Stone and Steel");
    std::snprintf(global_params.fnd_checker_name, sizeof global_params.fnd_checker_name, "   ");
    int32_t pages_seen[4] = {};
    std::string monitor_page;
    table_body = [&](HDC dc, int32_t left, int32_t top, int32_t right) {
        int32_t y = top;
        int32_t page = 1;
        print_title_block(dc, left, right, &y, page, title_block_three_lines, 0);
        // The page bottom is top + 5400 x 650 / 3900 = top + 900. A block fits while
        // trunc((y + block) s) - trunc(top s) + trunc(L s) < 5400 with s = 6.
        y = top;
        print_page_break(dc, &y, 884, &page, top, left, right, footer_rows, title_block_none);
        pages_seen[0] = page;  // 884 x 6 + 90 = 5394: fits
        print_page_break(dc, &y, 885, &page, top, left, right, footer_rows, title_block_none);
        pages_seen[1] = page;  // 885 x 6 + 90 = 5400: the next page
        EXPECT_EQ(y, top);     // no title block: the body starts at the top
        print_browse_number_cell(dc, 5e-9, left + 40, left + 140, y, 0);
        print_page_break(dc, &y, 885, &page, top, left, right, footer_rows, title_block_three_lines);
        pages_seen[2] = page;
        EXPECT_GT(y, top);  // below the title block
        char text[32] = "";
        GetDlgItemText(printing_dialog_window, printing_page_text_id, text, sizeof text);
        monitor_page = text;
        print_page_footer(dc, footer_rows, left, top, right, page);
    };
    choose_printer();
    print_report(main_window, 0);
    EXPECT_EQ(pages_seen[0], 1);
    EXPECT_EQ(pages_seen[1], 2);
    EXPECT_EQ(pages_seen[2], 3);
    EXPECT_EQ(monitor_page, "Page 3");
    ASSERT_EQ(plat_printed_files().size(), 1u);
    const std::string pdf = plat_printed_files()[0];
    EXPECT_EQ(pdf_page_count(pdf), 3);
    const std::string text = pdf_text(pdf);
    for (const char* expected : {"Warehouse Footings", "Company", "Stone and Steel", "Designer", "Job Number",
                                 "Checked By:_____", "Page 1", "Page 2", "Page 3", "Version", "0.000"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    EXPECT_TRUE(plat_message_box_log().empty());
    EXPECT_TRUE(IsWindowEnabled(main_window));
}

TEST_F(print_driver_test, a_cancel_in_the_monitor_stops_at_the_next_page_break_without_a_message)
{
    int32_t page = 1;
    table_body = [&](HDC dc, int32_t left, int32_t top, int32_t right) {
        EXPECT_FALSE(IsWindowEnabled(main_window));
        ASSERT_NE(printing_dialog_window, nullptr);
        PostMessage(printing_dialog_window, WM_COMMAND, IDCANCEL, 0);
        int32_t y = top;
        print_page_break(dc, &y, 2000, &page, top, left, right, footer_rows, title_block_three_lines);
    };
    choose_printer();
    print_report(main_window, 0);
    EXPECT_EQ(print_cancelled, 1);
    EXPECT_EQ(print_error, 0);
    EXPECT_EQ(page, 1);  // no second page started
    EXPECT_TRUE(plat_message_box_log().empty());
    EXPECT_TRUE(plat_printed_files().empty());  // the document is aborted
    EXPECT_EQ(printing_dialog_window, nullptr);
    EXPECT_TRUE(IsWindowEnabled(main_window));
}

TEST_F(print_driver_test, a_printer_error_stops_the_job_and_is_shown_once)
{
    struct case_ { const char* what; bool break_inside; };
    for (const case_ c : {case_{"page break in the tables", true}, case_{"last page", false}}) {
        int32_t page = 1;
        bool error_seen_after_break = false;
        table_body = [&](HDC dc, int32_t left, int32_t top, int32_t right) {
            if (!c.break_inside)
                return;
            int32_t y = top;
            print_page_break(dc, &y, 2000, &page, top, left, right, footer_rows, title_block_none);
            error_seen_after_break = print_error != 0;
        };
        const size_t boxes = plat_message_box_log().size();
        plat_fail_print_step(plat_print_step::end_page);
        plat_box_answer ok;
        ok.result = IDOK;
        ok.text_contains = "Printer Error";
        plat_answer_message_box(ok);
        choose_printer();
        print_report(main_window, 0);
        EXPECT_EQ(print_error, 1) << c.what;
        EXPECT_EQ(page, 1) << c.what;
        EXPECT_EQ(error_seen_after_break, c.break_inside) << c.what;
        ASSERT_EQ(plat_message_box_log().size(), boxes + 1) << c.what;
        EXPECT_EQ(plat_message_box_log().back().text, " Printer Error ");
        EXPECT_EQ(plat_message_box_log().back().owner, main_window);
        EXPECT_TRUE(plat_printed_files().empty()) << c.what;
        EXPECT_TRUE(IsWindowEnabled(main_window));
    }
}

TEST(page_footer, a_long_model_path_is_shortened_directory_by_directory)
{
    const std::string path = "C:\\Jobs\\Area 7\\Bridge\\model.fnd";
    struct case_ { size_t room; const char* expected; };
    const case_ cases[] = {
        {100, " [C:\\Jobs\\Area 7\\Bridge\\model.fnd] "},
        {34, " [C:\\...\\Area 7\\Bridge\\model.fnd] "},
        {31, " [C:\\...\\...\\Bridge\\model.fnd] "},
        {28, " [C:\\...\\...\\...\\model.fnd] "},
        {5, " [C:\\...\\...\\...\\model.fnd] "},  // no directory left: printed as it is
    };
    for (const case_& c : cases) {
        const std::string shortened = shorten_footer_path(path, [&](const std::string& t) { return t.size() <= c.room; });
        EXPECT_EQ(shortened, c.expected) << c.room;
    }
    EXPECT_EQ(shorten_footer_path("model.fnd", [](const std::string&) { return false; }), " [model.fnd] ");
}

TEST_F(print_driver_test, table_heads_name_the_floor_the_force_component_and_a_continuation)
{
    if (!poppler_tools_present())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    product_variant_guard floor_program{0};
    floor_plan* level = create_floor_plan(nullptr);
    std::snprintf(level->label, sizeof level->label, "Level 2");
    floor_plan_table[0] = level;
    floor_count = 1;
    result_grid_def forces;
    forces.grid.table_id = 12057;
    std::snprintf(forces.grid.sheet_title, sizeof forces.grid.sheet_title, "Column Forces");
    forces.force_component = 4;
    result_grid_def deflections;
    deflections.grid.table_id = 12041;
    std::snprintf(deflections.grid.sheet_title, sizeof deflections.grid.sheet_title, "  Deflections  ");
    table_body = [&](HDC dc, int32_t left, int32_t top, int32_t right) {
        int32_t y = top;
        print_result_table_head(forces, dc, left, right, &y, 15, 15, 1.0, 0, -1, 0);
        print_result_table_head(deflections, dc, left, right, &y, 15, 15, 1.0, 1, 0, 0);
        print_result_table_head(deflections, dc, left, right, &y, 15, 15, 1.0, 1, 0, 1);  // one table alone
        print_global_continued(dc, left, &y, 15, right);
    };
    set_report_tables(0, recording_tables);
    choose_printer();
    print_report(main_window, 0);
    set_report_tables(0, nullptr);
    floor_plan_table[0] = nullptr;
    floor_count = 0;
    free_floor_plan(level);
    ASSERT_EQ(plat_printed_files().size(), 1u);
    const std::string text = pdf_text(plat_printed_files()[0]);
    for (const char* expected : {"Column Forces : Moment y-y (Top) (Continued)", "Deflections : Level 2", "Global, Continued"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    EXPECT_EQ(text.find("Deflections : Level 2"), text.rfind("Deflections : Level 2"));
}
