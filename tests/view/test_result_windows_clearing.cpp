// Clearing the results reaches the windows: model views drop their contour cuts, and browsers of
// the footing result sheets and footing detail windows close while other browsers stay.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/product_variant.h"
#include "results/contour_cut_record.h"
#include "results/results_clearing.h"
#include "sheets/result_tables.h"
#include "tests/view/view_window_fixture.h"
#include "view/model_view_window.h"
#include "view/result_windows_clearing.h"

namespace {

class result_windows_clearing : public view_window_test {
protected:
    void SetUp() override
    {
        view_window_test::SetUp();
        install_result_windows_clearing();
    }
    void TearDown() override
    {
        release_view_objects_hook = nullptr;
        close_report_windows_hook = nullptr;
        view_window_test::TearDown();
    }
    static void* new_cut()
    {
        auto* cut = static_cast<contour_cut*>(std::calloc(1, sizeof(contour_cut)));
        cut->stations = static_cast<cut_station*>(std::calloc(3, sizeof(cut_station)));
        cut->station_count = 3;
        return cut;
    }
    HWND open_browser(const char* title)
    {
        HWND w = CreateMDIWindow("Browser Window", title, 0, 0, 0, 300, 200, mdi_client_window,
                                 GetModuleHandle(nullptr), 0);
        plat_run_pending();
        return w;
    }
};

TEST_F(result_windows_clearing, every_model_view_loses_its_contour_cut_and_the_active_view_is_kept)
{
    HWND first = open_view(0, 0), second = open_view(40, 40);
    record_of(first)->contour_cut = new_cut();
    record_of(second)->contour_cut = new_cut();
    current_contour_cut = record_of(second)->contour_cut;
    current_view = record_of(first);
    clear_results();
    EXPECT_EQ(record_of(first)->contour_cut, nullptr);
    EXPECT_EQ(record_of(second)->contour_cut, nullptr);
    EXPECT_EQ(current_contour_cut, nullptr);  // never left pointing at a freed cut
    EXPECT_EQ(current_view, record_of(first));
    clear_results();  // nothing left to free
    EXPECT_EQ(record_of(first)->contour_cut, nullptr);
}

TEST_F(result_windows_clearing, browsers_of_the_footing_sheets_and_footing_details_close)
{
    result_grid_def* footing_sheet = browser_table_for_id(900);
    ASSERT_NE(footing_sheet, nullptr);
    results_grid_def(900, *footing_sheet);  // titled as when its browser opens
    ASSERT_NE(footing_sheet->window_name[0], '\0');
    std::string shouted = footing_sheet->window_name;
    for (char& c : shouted)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Captions compare without case; other browsers and other windows stay.
    EXPECT_TRUE(closes_with_footing_results("Browser Window", shouted.c_str(), 0));
    EXPECT_FALSE(closes_with_footing_results("Browser Window", "Joint Reactions", 0));
    EXPECT_FALSE(closes_with_footing_results("Model View", shouted.c_str(), 0));
    EXPECT_TRUE(closes_with_footing_results("Footing Detail", "F1", 0));
    EXPECT_FALSE(closes_with_footing_results("Footing Detail", "F1", 1));
}

}  // namespace
