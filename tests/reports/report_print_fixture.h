// A frame and MDI client, the program's resources, fonts, pens and brushes, and the PDF printer
// writing into a scratch folder, for running print jobs headless and reading the PDF back with
// poppler's tools.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/drawing_resources.h"
#include "app/frame_dialogs.h"
#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "platform/testing.h"
#include "reports/print_driver.h"
#include "reports/print_monitor.h"
#include "reports/report_items.h"
#include "resources/program_resources.h"
#include "settings/settings_fonts.h"
#include "settings/settings_values.h"
#include "tests/platform/test_print_support.h"
#include "tests/support/scratch_folder.h"

inline bool poppler_tools_present()
{
    return poppler_available() && std::system("pdftotext -v >/dev/null 2>&1") == 0;
}

// The page count pdfinfo reads, -1 when it cannot read the file.
inline int pdf_page_count(const std::string& pdf)
{
    const std::string pages = pdf_info(pdf, "Pages:");
    return pages.empty() ? -1 : std::atoi(pages.c_str() + 6);
}

inline std::string pdf_text(const std::string& pdf)
{
    return command_output("pdftotext -layout '" + pdf + "' -");
}

// The frame, fonts, pens and 1 in margins of a print job, put back when it ends.
struct print_environment {
    HWND saved_main = main_window;
    HWND saved_client = mdi_client_window;
    print_settings_record saved_options = print_options;

    print_environment()
    {
        register_program_resources();
        create_pens_brushes();
        create_fonts();
        remake_settings_font(font_print);
        main_window = CreateWindowEx(0, "Static", "Frame", WS_POPUP | WS_VISIBLE, 0, 0, 900, 700, nullptr, nullptr,
                                     GetModuleHandle(nullptr), nullptr);
        CLIENTCREATESTRUCT client = {};
        mdi_client_window = CreateWindowEx(0, "MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 900, 700,
                                           main_window, nullptr, GetModuleHandle(nullptr), &client);
        print_options.margin_left = print_options.margin_top = 1000;
        print_options.margin_right = print_options.margin_bottom = 1000;
        print_options.report_datetime = 1;
        report_item_list.clear();
    }
    ~print_environment()
    {
        report_item_list.clear();
        print_options = saved_options;
        print_cancelled = 0;
        print_error = 0;
        delete_fonts();
        delete_pens_brushes();
        main_window = saved_main;
        mdi_client_window = saved_client;
    }
    print_environment(const print_environment&) = delete;
    print_environment& operator=(const print_environment&) = delete;
};

// The next print dialog chooses the PDF printer, letter paper, writing into `folder`.
inline void choose_pdf_printer(const std::string& folder, short orientation = DMORIENT_PORTRAIT)
{
    plat_print_answer answer;
    answer.orientation = orientation;
    answer.paper = DMPAPER_LETTER;
    answer.folder = folder;
    plat_answer_print_dialog(answer);
}

class report_print_test : public ::testing::Test {
protected:
    plat_test_session session_;
    scratch_folder folder_;
    print_environment environment_;
    report_tables_function saved_tables_ = set_report_tables(3, nullptr);
    product_variant_guard variant_{3};

    void SetUp() override { set_report_tables(3, saved_tables_); }
    void TearDown() override { set_report_tables(3, saved_tables_); }

    void choose_printer(short orientation = DMORIENT_PORTRAIT) { choose_pdf_printer(folder_.path(), orientation); }
};
