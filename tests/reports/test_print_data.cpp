// Printing one result table from its browser: every row, or only the marked lines.
#include <memory>
#include <string>

#include "reports/print_data.h"
#include "tests/reports/report_print_fixture.h"
#include "tests/results/browser_results_fixture.h"

namespace {

class print_data_test : public browser_results_test {
protected:
    plat_test_session session_;
    scratch_folder folder_;
    std::unique_ptr<print_environment> environment_;

    void SetUp() override
    {
        browser_results_test::SetUp();
        environment_ = std::make_unique<print_environment>();
        add_points(3);
        add_combination(true, true);
        fnd_results_available = 1;
        print_data_table = 30110;
    }
    void TearDown() override
    {
        environment_.reset();
        print_data_first_line = print_data_last_line = -1;
        print_data_table = 0;
        browser_results_test::TearDown();
    }
    // Runs the dialog choosing `option` (or cancelling) and returns the printed text.
    std::string print(int32_t option)
    {
        bool marked_enabled = false;
        plat_when_dialog("PRINTDATA_DIALOG", [&](HWND dialog) {
            marked_enabled = IsWindowEnabled(GetDlgItem(dialog, print_marked_lines_id));
            if (option == 0) {
                SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
                return;
            }
            CheckRadioButton(dialog, print_all_rows_id, print_marked_lines_id, option);
            SendMessage(dialog, WM_COMMAND, IDOK, 0);
        });
        if (option != 0)
            choose_pdf_printer(folder_.path());
        const size_t before = plat_printed_files().size();
        const int32_t asked = print_data_dialog(main_window);
        EXPECT_EQ(asked, option != 0 ? 1 : 0);
        marked_shown_ = marked_enabled;
        if (plat_printed_files().size() == before)
            return {};
        return pdf_text(plat_printed_files().back());
    }
    bool marked_shown_ = false;
};

} // namespace

TEST_F(print_data_test, all_rows_or_only_the_marked_lines_print_with_the_table_heads)
{
    if (!poppler_tools_present())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    // FY of the first combination: 10, 11, 12 and the total 33.
    std::string text = print(print_all_rows_id);
    EXPECT_FALSE(marked_shown_);  // no marked lines: only all rows
    for (const char* expected : {"Point Reactions", "Y [k]", "P1", "P2", "P3", "Totals:", "33", "Page 1"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;

    // Lines marked from the bottom up print in table order.
    print_data_first_line = 2;
    print_data_last_line = 1;
    text = print(print_marked_lines_id);
    EXPECT_TRUE(marked_shown_);
    EXPECT_NE(text.find("P2"), std::string::npos);
    EXPECT_NE(text.find("P3"), std::string::npos);
    EXPECT_EQ(text.find("P1"), std::string::npos);
    EXPECT_EQ(text.find("Totals:"), std::string::npos);

    const size_t jobs = plat_printed_files().size();
    EXPECT_EQ(print(0), "");
    EXPECT_EQ(plat_printed_files().size(), jobs);
    EXPECT_TRUE(plat_message_box_log().empty());
}
