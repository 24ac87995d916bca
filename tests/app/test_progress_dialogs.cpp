// The modeless progress dialogs, driven headless: placement over the MDI client, the switching
// dialogs' own progress bar and their Cancel.
#include "app/main_frame.h"
#include "core/message_pump.h"
#include "app/progress_dialogs.h"
#include "platform/commctrl.h"
#include "platform/testing.h"
#include "resources/program_resources.h"

#include <gtest/gtest.h>

namespace {

class ProgressDialogs : public ::testing::Test {
protected:
    plat_test_session session;
    HWND saved_client = mdi_client_window;
    HWND client = nullptr;

    void SetUp() override
    {
        register_program_resources();
        // A plain window stands in for the MDI client: 600 x 400 at (100, 50).
        client = CreateWindowEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 100, 50, 600, 400, nullptr,
                                nullptr, GetModuleHandle(nullptr), nullptr);
        mdi_client_window = client;
    }
    void TearDown() override { mdi_client_window = saved_client; }
};

void expect_centred_over(HWND dialog, HWND area_window)
{
    RECT area = {}, frame = {};
    GetWindowRect(area_window, &area);
    GetWindowRect(dialog, &frame);
    EXPECT_NEAR((frame.left + frame.right) / 2.0, (area.left + area.right) / 2.0, 1.0);
    EXPECT_NEAR((frame.top + frame.bottom) / 2.0, (area.top + area.bottom) / 2.0, 1.0);
}

TEST_F(ProgressDialogs, PlainProgressDialogsSitOverTheClientInNavyOnGrey)
{
    for (const char* name : {"ANIMATEPBDLG", "ASSEMBLE3D", "NOTIONALLOADPB", "SEISMICLOADPB"}) {
        HWND dialog = CreateDialog(GetModuleHandle(nullptr), name, main_window, progress_dialog_proc);
        ASSERT_NE(dialog, nullptr) << name;
        expect_centred_over(dialog, client);

        HDC dc = GetDC(dialog);
        const INT_PTR brush = SendMessage(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                          reinterpret_cast<LPARAM>(dialog));
        EXPECT_NE(brush, 0) << name;
        EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 128)) << name;
        EXPECT_EQ(GetBkColor(dc), RGB(192, 192, 192)) << name;
        ReleaseDC(dialog, dc);
        DestroyWindow(dialog);
    }
}

TEST_F(ProgressDialogs, SwitchDialogMakesItsBarAndCancelSetsTheFlag)
{
    cancel_requested = 1; // left over from an earlier cancelled operation
    HWND dialog = CreateDialog(GetModuleHandle(nullptr), "SWITCH3D_TO_FND", main_window,
                               switch_progress_dialog_proc);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(switch_progress_dialog, dialog);
    EXPECT_EQ(cancel_requested, 0);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDCANCEL));

    ASSERT_NE(switch_progress_bar, nullptr);
    char class_name[64] = "";
    GetClassName(switch_progress_bar, class_name, sizeof class_name);
    EXPECT_STREQ(class_name, "msctls_progress32");
    RECT client_area = {}, bar = {};
    GetClientRect(dialog, &client_area);
    GetWindowRect(switch_progress_bar, &bar);
    POINT corner = {bar.left, bar.top};
    ScreenToClient(dialog, &corner);
    EXPECT_EQ(corner.x, 6);
    EXPECT_EQ(corner.y, client_area.bottom / 2 - 25);
    EXPECT_EQ(bar.right - bar.left, client_area.right - 20);
    EXPECT_EQ(bar.bottom - bar.top, 20);
    EXPECT_EQ(SendMessage(switch_progress_bar, PBM_GETRANGE, TRUE, 0), 0);
    EXPECT_EQ(SendMessage(switch_progress_bar, PBM_GETRANGE, FALSE, 0), 10);
    SendMessage(switch_progress_bar, PBM_STEPIT, 0, 0);
    SendMessage(switch_progress_bar, PBM_STEPIT, 0, 0);
    EXPECT_EQ(SendMessage(switch_progress_bar, PBM_GETPOS, 0, 0), 2) << "step 1";

    // The user presses Cancel while the long operation polls.
    RECT button = {};
    GetClientRect(GetDlgItem(dialog, IDCANCEL), &button);
    plat_click(GetDlgItem(dialog, IDCANCEL), button.right / 2, button.bottom / 2);
    EXPECT_EQ(pump_messages_check_cancel(), 1);
    EXPECT_EQ(cancel_requested, 1);
    EXPECT_TRUE(IsWindow(dialog)) << "the operation closes it";

    DestroyWindow(dialog);
    EXPECT_EQ(switch_progress_dialog, nullptr);
    EXPECT_EQ(switch_progress_bar, nullptr);
    cancel_requested = 0;
}

} // namespace
