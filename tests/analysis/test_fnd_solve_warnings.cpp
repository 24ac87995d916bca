// A Solve that ends with warnings tells the user: the warning log opens in the results browser.
#include "fnd_solve_fixture.h"

#include "app/frame_commands_solution.h"
#include "app/main_frame.h"
#include "app/save_check.h"
#include "sheets/results_browser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

LRESULT CALLBACK frame_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefFrameProc(window, mdi_client_window, message, wparam, lparam);
}

class SolveWarnings : public fnd_solve_test {
protected:
    HWND frame = nullptr;

    void SetUp() override
    {
        fnd_solve_test::SetUp();
        plat_set_screen_size(1280, 1024);
        ASSERT_TRUE(register_browser_window_class());
        WNDCLASS frame_class = {};
        frame_class.lpfnWndProc = frame_proc;
        frame_class.lpszClassName = "Solve Warnings Frame";
        RegisterClass(&frame_class);
        frame = CreateWindowEx(0, "Solve Warnings Frame", "Grundo", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1100,
                               800, nullptr, nullptr, nullptr, nullptr);
        CLIENTCREATESTRUCT create = {nullptr, 20000};
        mdi_client_window = CreateWindowEx(0, "MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 1000, 700, frame,
                                           nullptr, nullptr, &create);
        main_window = frame;
        model_saved = 1;
    }
    void TearDown() override
    {
        if (IsWindow(frame))
            DestroyWindow(frame);
        plat_run_pending();
        main_window = mdi_client_window = nullptr;
        fnd_solve_test::TearDown();
    }

    HWND browser_titled(const char* title) const
    {
        for (HWND child = GetWindow(mdi_client_window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char text[100] = {};
            GetWindowText(child, text, sizeof text);
            if (std::string(text) == title)
                return child;
        }
        return nullptr;
    }
};

// A load of 1e308 kips overflows the solution; the reactions cannot balance it. The Solve says so
// in the warning log, and the log opens.
TEST_F(SolveWarnings, AnOverflowingLoadIsReportedAndTheWarningLogOpens)
{
    mat_on_soil(120, 120, 12, 3000, 0.2, 0.1);
    load(point(60, 60), 1.0e308);
    live_combination();
    ASSERT_NE(mdi_client_window, nullptr);
    plat_when_dialog("SOLVEDLG", [](HWND) {});
    LRESULT result = 0;
    on_solution_command(frame, 197, 197, 0, &result);
    plat_run_pending();
    EXPECT_NE(warnings().find("does not balance the applied load"), std::string::npos) << warnings();
    EXPECT_NE(browser_titled(" Warning Log"), nullptr);
}

}  // namespace
