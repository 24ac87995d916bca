// The refresh broadcasts: every window below the MDI client hears the refresh message once, the
// active child is skipped by the refresh of the other windows, current_view is kept, and a sheet
// whose column count did not change keeps its window.
#include <gtest/gtest.h>

#include <map>

#include "sheets/grid_definitions.h"
#include "tests/view/view_window_fixture.h"
#include "view/grid_refresh.h"
#include "view/other_views_refresh.h"

namespace {

std::map<HWND, int> heard;
int heard_during_refresh = 0;

LRESULT CALLBACK counting_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == refresh_message) {
        ++heard[window];
        heard_during_refresh += refresh_in_progress;
        return 0;
    }
    return GetParent(window) == mdi_client_window ? DefMDIChildProc(window, message, wparam, lparam)
                                                  : DefWindowProc(window, message, wparam, lparam);
}

class RefreshBroadcasts : public view_window_test {
protected:
    void SetUp() override
    {
        view_window_test::SetUp();
        heard.clear();
        heard_during_refresh = 0;
        WNDCLASS c = {};
        c.lpfnWndProc = counting_proc;
        c.lpszClassName = "Counting Child";
        RegisterClass(&c);
    }
    HWND open_child(const char* title)
    {
        HWND child = CreateMDIWindow("Counting Child", title, 0, 0, 0, 200, 100, mdi_client_window,
                                     GetModuleHandle(nullptr), 0);
        CreateWindowEx(0, "Counting Child", "inner", WS_CHILD, 0, 0, 10, 10, child, nullptr, GetModuleHandle(nullptr),
                       nullptr);
        return child;
    }
    static HWND inner_of(HWND child) { return GetWindow(child, GW_CHILD); }
};

TEST_F(RefreshBroadcasts, WithNoChildOpenBothReturn)
{
    EXPECT_NE(refresh_all_grids(0), 0);
    EXPECT_NE(refresh_other_views(), 0);
    EXPECT_EQ(refresh_in_progress, 0);
}

TEST_F(RefreshBroadcasts, EveryWindowHearsTheFullRefreshAndTheActiveChildIsSkippedByTheOther)
{
    HWND first = open_child("first");
    HWND second = open_child("second");  // active
    refresh_all_grids(0);
    for (HWND w : {first, second, inner_of(first), inner_of(second)})
        EXPECT_EQ(heard[w], 1);
    EXPECT_EQ(heard_during_refresh, 4);
    EXPECT_EQ(refresh_in_progress, 0);

    heard.clear();
    refresh_other_views();
    EXPECT_EQ(heard[first], 1);
    EXPECT_EQ(heard[inner_of(first)], 1);
    EXPECT_EQ(heard[second], 0);
    EXPECT_EQ(heard[inner_of(second)], 1);  // inside the active child: heard and ignored
}

// Views answering the refresh make themselves current while they repaint; the view that started
// the refresh is current again afterwards.
TEST_F(RefreshBroadcasts, AFullRefreshFromAViewLeavesThatViewCurrent)
{
    HWND a = open_view();
    HWND b = open_view(50, 50);
    current_view = record_of(a);
    refresh_all_grids(0);
    EXPECT_EQ(current_view, record_of(a));
    current_view = record_of(b);
    refresh_other_views();
    EXPECT_EQ(current_view, record_of(b));
}

// A sheet with a variable column set is rebuilt; its column count did not change, so its window
// stays open where it was.
TEST_F(RefreshBroadcasts, ASheetWhoseColumnsDidNotChangeKeepsItsWindow)
{
    grid_def* def = grid_definition_of(530);
    ASSERT_NE(def, nullptr);
    def->variable_columns = 1;
    UnregisterClass("Grid Window", GetModuleHandle(nullptr));
    WNDCLASS c = {};
    c.lpfnWndProc = counting_proc;
    c.lpszClassName = "Grid Window";
    RegisterClass(&c);
    HWND sheet = CreateMDIWindow("Grid Window", def->sheet_title, 0, 30, 40, 200, 100, mdi_client_window,
                                 GetModuleHandle(nullptr), 0);
    ASSERT_NE(sheet, nullptr);
    refresh_input_sheet_def(530, def);
    EXPECT_TRUE(IsWindow(sheet));
    RECT r = {};
    GetWindowRect(sheet, &r);
    MapWindowPoints(nullptr, mdi_client_window, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, 30);
    def->variable_columns = 0;
}

}  // namespace
