// Which combination a view shows results for: the availability rule, the results toolbar's load
// list, and the protocol of the plot-option pages (fill, leave, Apply, Cancel with the view
// restored) driven through the "Set Options for Current View" sheet.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "analysis/frame_solution_state.h"
#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "model/fnd_definitions.h"
#include "model/frame_tables.h"
#include "model/load_case_use.h"
#include "platform/commctrl.h"
#include "platform/property_sheet.h"
#include "tests/view/picture_canvas.h"
#include "tests/view/toolbar_view_fixture.h"
#include "view/plot_options_sheet.h"
#include "view/results_choice.h"
#include "view/view_state.h"

namespace {

std::vector<std::string> list_texts(HWND list)
{
    std::vector<std::string> out;
    const int count = static_cast<int>(SendMessage(list, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[200] = {};
        SendMessage(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        out.push_back(text);
    }
    return out;
}

class ResultsChoice : public view_window_test {
protected:
    void SetUp() override
    {
        view_window_test::SetUp();
        view = open_view();
        ASSERT_NE(view, nullptr);
        record = record_of(view);
        current_view = record;
        // A stand-in results toolbar holding the load list.
        results_toolbar = CreateWindowEx(0, "STATIC", "", WS_CHILD, 0, 0, 300, 30, frame, nullptr,
                                         GetModuleHandle(nullptr), nullptr);
        CreateWindowEx(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 280, 200, results_toolbar,
                       reinterpret_cast<HMENU>(results_toolbar_list), GetModuleHandle(nullptr), nullptr);
    }
    void TearDown() override
    {
        DestroyWindow(results_toolbar);
        results_toolbar = nullptr;
        fnd_results_available = 0;
        frame_solution_done = envelope_solution_done = 0;
        view_window_test::TearDown();
    }
    HWND toolbar_list() const { return GetDlgItem(results_toolbar, results_toolbar_list); }

    // Opens the sheet on the view and runs `act` on it while it is open.
    void with_sheet(std::function<void(HWND)> act)
    {
        plat_when_dialog("Set Options for Current View", std::move(act));
        open_plot_options(view);
    }

    HWND view = nullptr;
    view_record* record = nullptr;
};

// The availability rule by program state; a results combination without results moves to the
// first solved one.
TEST_F(ResultsChoice, ResultsAreShownOnlyForASolvedCombination)
{
    set_fnd_combinations(3, {1, 2});
    record->results_combination = 0;
    EXPECT_EQ(results_shown_for_view(), 0);  // no solution
    fnd_results_available = 1;
    EXPECT_EQ(results_shown_for_view(), 1);
    EXPECT_EQ(record->results_combination, 1);
    record->results_combination = 2;
    EXPECT_EQ(results_shown_for_view(), 1);
    EXPECT_EQ(record->results_combination, 2);
    // The toolbar lists solved combinations but shows categories: no results.
    record->display_options.load_page_state = 2;
    record->results_list_mode = 3;
    EXPECT_EQ(results_shown_for_view(), 0);
    record->display_options.load_page_state = 0;
    set_fnd_combinations(3, {});
    EXPECT_EQ(results_shown_for_view(), 0);
}

TEST_F(ResultsChoice, AFrameEnvelopeShowsNoSingleCombination)
{
    product_variant_guard frame(2);
    LC_count = 0;
    frame_solution_done = 1;
    envelope_solution_done = 1;
    EXPECT_EQ(results_shown_for_view(), 0);
    EXPECT_EQ(program_results_allowed(), 0);
    // Every page's results group is disabled and its list stays empty.
    with_sheet([&](HWND sheet) {
        for (int index : {0, 3, 7}) {
            PropSheet_SetCurSel(sheet, nullptr, index);
            HWND page = PropSheet_GetCurrentPageHwnd(sheet);
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, page_results_group))) << index;
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, page_results_list))) << index;
            EXPECT_EQ(SendMessage(GetDlgItem(page, page_results_list), CB_GETCOUNT, 0, 0), 0) << index;
        }
        SendMessage(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    });
}

// The toolbar's load list by load mode; a choice outside the list is reset to 0.
TEST_F(ResultsChoice, TheToolbarListsCombinationsCategoriesOrTheirAbsence)
{
    record->results_list_mode = 2;
    set_fnd_combinations(0, {});
    record->display_options.load_combination = 4;
    fill_lc_combo(record);
    EXPECT_EQ(list_texts(toolbar_list()), std::vector<std::string>{"No Load Combs"});
    EXPECT_EQ(record->display_options.load_combination, 0);
    EXPECT_EQ(SendMessage(toolbar_list(), CB_GETCURSEL, 0, 0), 0);

    set_fnd_combinations(2, {});
    record->display_options.load_combination = 1;
    fill_lc_combo(record);
    EXPECT_EQ(list_texts(toolbar_list()), (std::vector<std::string>{"LC 1:Comb A", "LC 2:Comb B"}));
    EXPECT_EQ(SendMessage(toolbar_list(), CB_GETCURSEL, 0, 0), 1);

    record->results_list_mode = 3;
    record->display_options.load_category_fnd = 1;  // LL
    fill_lc_combo(record);
    const auto categories = list_texts(toolbar_list());
    ASSERT_EQ(categories.size(), 65u);
    EXPECT_EQ(categories[0], "DL-Dead Load");
    EXPECT_EQ(SendMessage(toolbar_list(), CB_GETCURSEL, 0, 0), 1);

    // Basic load cases up to the last used one (ten past the last case with loads).
    {
        product_variant_guard frame(2);
        std::memset(blc_description[0], ' ', label_size - 1);
        std::memcpy(blc_description[0], "Dead", 4);
        record->results_list_mode = 1;
        record->display_options.load_case = 40;
        fill_lc_combo(record);
        const auto cases = list_texts(toolbar_list());
        ASSERT_EQ(static_cast<int32_t>(cases.size()), last_used_blc_row() + 1);
        EXPECT_EQ(cases[0].substr(0, 10), "BLC 1:Dead");
        EXPECT_EQ(record->display_options.load_case, 0);
    }

    // While the toolbar lists solved combinations for results it is left alone.
    const size_t listed = list_texts(toolbar_list()).size();
    record->display_options.load_page_state = 2;
    record->results_list_mode = 2;
    fill_lc_combo(record);
    EXPECT_EQ(list_texts(toolbar_list()).size(), listed);
}

// A page lists the solved combinations, its results group follows the solution, and leaving it
// stores the chosen combination; with "Same LC for Loads and Results" the toolbar's choice wins.
TEST_F(ResultsChoice, PagesListSolvedCombinationsAndStoreTheChoice)
{
    set_fnd_combinations(3, {0, 2});
    fnd_results_available = 1;
    record->results_combination = 1;  // not solved: moves to the first solved one
    with_sheet([&](HWND sheet) {
        HWND page = PropSheet_GetCurrentPageHwnd(sheet);
        HWND list = GetDlgItem(page, page_results_list);
        EXPECT_EQ(list_texts(list), (std::vector<std::string>{"1: Comb A", "3: Comb C"}));
        EXPECT_EQ(record->results_combination, 0);
        EXPECT_TRUE(IsWindowEnabled(list));
        SendMessage(list, CB_SETCURSEL, 1, 0);
        PropSheet_SetCurSel(sheet, nullptr, 1);  // leaving the page reads it back
        EXPECT_EQ(record->results_combination, 2);
        SendMessage(sheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    });
    EXPECT_EQ(record->results_combination, 2);

    record->display_options.same_lc_for_loads = 1;
    record->results_list_mode = 2;
    fill_lc_combo(record);
    SendMessage(toolbar_list(), CB_SETCURSEL, 0, 0);
    with_sheet([&](HWND sheet) {
        HWND page = PropSheet_GetCurrentPageHwnd(sheet);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, page_results_list)));
        SendMessage(sheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    });
    EXPECT_EQ(record->results_combination, 0);
}

TEST_F(ResultsChoice, WithoutResultsTheResultsGroupIsDisabled)
{
    set_fnd_combinations(2, {0, 1});
    with_sheet([&](HWND sheet) {
        HWND page = PropSheet_GetCurrentPageHwnd(sheet);
        for (int id : {page_results_list, page_results_group, page_results_label})
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, id))) << id;
        EXPECT_EQ(SendMessage(GetDlgItem(page, page_results_list), CB_GETCOUNT, 0, 0), 0);
        SendMessage(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    });
}

// Cancel puts the whole view record back; after an Apply it repaints the picture, without one the
// picture stays as Apply or the last paint left it. The sheet reopens on the page shown last.
TEST_F(ResultsChoice, CancelRestoresTheViewAndRepaintsOnlyAfterApply)
{
    auto background = [&] { return GetPixel(record->mem_dc, record->blit_x + 5, record->blit_y + 5); };
    redraw_view(GetDlgItem(view, view_client_control));
    ASSERT_EQ(background(), white);
    with_sheet([&](HWND sheet) {
        record->display_options.black_background = 1;  // as a page would read it back
        PropSheet_Changed(sheet, PropSheet_GetCurrentPageHwnd(sheet));
        PropSheet_SetCurSel(sheet, nullptr, 2);
        PropSheet_Changed(sheet, PropSheet_GetCurrentPageHwnd(sheet));
        SendMessage(sheet, PSM_PRESSBUTTON, PSBTN_APPLYNOW, 0);
        EXPECT_EQ(background(), 0x000000u);
        EXPECT_EQ(plot_options_applied, 1);
        SendMessage(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    });
    EXPECT_EQ(record->display_options.black_background, 0);
    EXPECT_EQ(background(), white);

    const int32_t joints_shown = record->display_options.show_joints;
    with_sheet([&](HWND sheet) {
        EXPECT_EQ(plot_options_last_page[1], 2);
        record->display_options.black_background = 1;
        redraw_view(GetDlgItem(view, view_client_control));  // a picture the Cancel must not touch
        record->display_options.black_background = 0;
        record->display_options.show_joints = joints_shown ? 0 : 1;
        SendMessage(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    });
    EXPECT_EQ(record->display_options.show_joints, joints_shown);
    EXPECT_EQ(background(), 0x000000u);
}

// A percentage slider has 11 positions for 0 to 100 %; dragging takes the position from the
// message, a line step from the slider, and the label follows as "<percent>%". Apply becomes
// available; the end of a scroll changes nothing.
TEST_F(ResultsChoice, PercentSlidersStepByTenPercent)
{
    with_sheet([&](HWND sheet) {
        HWND page = PropSheet_GetCurrentPageHwnd(sheet);
        HWND label = CreateWindowEx(0, "STATIC", "", WS_CHILD, 0, 0, 40, 12, page,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(3901)), GetModuleHandle(nullptr),
                                    nullptr);
        HWND slider = create_percent_slider(page, 3900, 10, 10, 40);
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(SendMessage(slider, TBM_GETPOS, 0, 0), 4);
        EXPECT_EQ(SendMessage(slider, TBM_GETRANGEMAX, 0, 0), 10);
        const LPARAM from = reinterpret_cast<LPARAM>(slider);
        EXPECT_EQ(percent_slider_scroll(page, MAKEWPARAM(TB_THUMBTRACK, 7), from, 3901), 7);
        char text[16] = {};
        GetWindowText(label, text, sizeof text);
        EXPECT_STREQ(text, "70%");
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(sheet, ID_APPLY_NOW)));
        SendMessage(slider, TBM_SETPOS, TRUE, 9);
        EXPECT_EQ(percent_slider_scroll(page, MAKEWPARAM(TB_LINEDOWN, 0), from, 3901), 9);
        EXPECT_EQ(percent_slider_scroll(page, MAKEWPARAM(TB_ENDTRACK, 0), from, 3901), -1);
        GetWindowText(label, text, sizeof text);
        EXPECT_STREQ(text, "90%");
        SendMessage(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    });
}

}  // namespace
