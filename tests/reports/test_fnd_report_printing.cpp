// The foundation report printed to PDF for the V1 footing of the design validation cases: a 9 x 9
// ft, 24 in footing with 10 #7 each way under D 200 k and L 150 k (ACI 318-11).
#include <cstdio>
#include <memory>
#include <string>

#include "analysis/fnd_results_recovery.h"
#include "design/design_all_footings.h"
#include "reports/fnd_report_tables.h"
#include "reports/page_frame.h"
#include "files/fnd_results_file.h"
#include "sheets/result_tables.h"
#include "tests/design/footing_test_fixture.h"
#include "tests/reports/report_print_fixture.h"

namespace {

constexpr int32_t dead = 0;
constexpr int32_t live = 1;

class fnd_report_printing : public footing_test {
protected:
    plat_test_session session_;
    scratch_folder folder_;
    std::unique_ptr<print_environment> environment_;

    void SetUp() override
    {
        footing_test::SetUp();
        environment_ = std::make_unique<print_environment>();
        clear_result_tables();
        design_v1();
    }
    void TearDown() override
    {
        fnd_footing_solution_count = 0;  // the records belong to the test
        fnd_results_available = 0;
        set_report_tables(3, print_fnd_report_tables);
        clear_result_tables();
        environment_.reset();
        footing_test::TearDown();
    }

    void design_v1()
    {
        define_v1_footing();
        fresh_record();
        record_->category_loads[dead].p = 200.0;
        record_->category_loads[live].p = 150.0;
        add_combination(1, 1.0, 1.0);
        add_combination(0, 1.2, 1.6);
        design();
        fnd_point_count = 1;
        std::snprintf(fnd_points[0].label, sizeof fnd_points[0].label, "P1");
        record_->support_index = 0;
        record_->footing_def_index = 0;
        fnd_results_available = 1;
    }

    void add_combination(int32_t service, double d, double l)
    {
        footing_LC_record& row = footing_LC_data[footing_LC_count];
        init_footing_LC_record(&row);
        row.service = service;
        row.combination = footing_LC_count + 1;
        row.categories[0] = dead;
        row.factors[0] = d;
        row.categories[1] = live;
        row.factors[1] = l;
        combination_load sum{};
        sum.p = d * 200.0 + l * 150.0;
        record_->combination_loads[footing_LC_count++] = sum;
    }

    // The V1 footing as `copies` footings of the model.
    void place_footings(int32_t copies)
    {
        for (int32_t k = 0; k < copies; ++k)
            fnd_footing_solutions[k] = record_.get();
        fnd_footing_solution_count = copies;
    }

    void choose_printer() { choose_pdf_printer(folder_.path()); }
};

void cancel_after_first_page(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t selected)
{
    PostMessage(printing_dialog_window, WM_COMMAND, IDCANCEL, 0);
    print_fnd_report_tables(dc, left, top, right, y, selected);
}

} // namespace

TEST_F(fnd_report_printing, the_footing_results_of_v1_print_with_the_title_block_on_one_page)
{
    if (!poppler_tools_present())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    ASSERT_EQ(record_->designed, 1);
    place_footings(1);
    std::snprintf(global_params.fnd_model_title, sizeof global_params.fnd_model_title, "V1 Square Footing");
    // An item whose id maps to no table prints nothing and does not stop the job.
    report_item_list = {report_title_three_lines, 10111, 10112, 12345, 10132, 10114, report_footer_marker};
    choose_printer();
    print_report(main_window, 0);
    ASSERT_EQ(plat_printed_files().size(), 1u);
    const std::string pdf = plat_printed_files()[0];
    EXPECT_EQ(pdf_page_count(pdf), 1);
    const std::string text = pdf_text(pdf);
    // 9.0 ft square, 24 in thick; 10 #7 = 10 pi 0.875^2 / 4 = 6.013 in^2 each way; one-way
    // shear 110.56 / 206.20 = 0.536 (the browse decimals drop the leading 0).
    for (const char* expected : {"V1 Square Footing", "Checked By:_____", "Footing Geometry", "Footing Steel",
                                 "Footing Shear Check", "Footing Pedestal", "P1", "F1", "Length[ft]",
                                 "Bot x Steel[in^2]", "6.013", ".536", "Page 1"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    EXPECT_TRUE(plat_message_box_log().empty());
}

TEST_F(fnd_report_printing, many_footings_break_onto_pages_and_a_cancel_after_the_first_page_aborts_quietly)
{
    if (!poppler_tools_present())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    place_footings(150);
    report_item_list = {report_title_one_line, 10111, 10112, report_footer_marker};
    choose_printer();
    print_report(main_window, 0);
    ASSERT_EQ(plat_printed_files().size(), 1u);
    const std::string pdf = plat_printed_files()[0];
    const int pages = pdf_page_count(pdf);
    EXPECT_GE(pages, 3);
    const std::string text = pdf_text(pdf);
    EXPECT_NE(text.find("Footing Geometry (Continued)"), std::string::npos);
    EXPECT_NE(text.find("Page " + std::to_string(pages)), std::string::npos);

    set_report_tables(3, cancel_after_first_page);
    choose_printer();
    print_report(main_window, 0);
    EXPECT_EQ(print_cancelled, 1);
    EXPECT_EQ(print_error, 0);
    EXPECT_EQ(plat_printed_files().size(), 1u);  // the cancelled job is discarded
    EXPECT_TRUE(plat_message_box_log().empty());
    EXPECT_TRUE(IsWindowEnabled(main_window));
}
