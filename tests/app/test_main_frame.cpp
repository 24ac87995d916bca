#include "app/child_windows.h"
#include "app/frame_title.h"
#include "app/main_frame.h"
#include "core/product_variant.h"
#include "app/win_main.h"
#include "connections/connection_link.h"
#include "model/frame_tables.h"
#include "platform/ipc.h"
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "view/view_classes.h"
#include "view/view_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(FormatDate, WritesTwelveHourTimeAndShortMonthNames)
{
    struct date_case {
        WORD year, month, day, hour, minute;
        const char* time;
        const char* date;
    } cases[] = {
        {2010, 9, 3, 0, 5, "12:05 AM", "Sept 3, 2010"},
        {2010, 9, 3, 13, 40, "1:40 PM", "Sept 3, 2010"},
        {2021, 6, 30, 12, 0, "12:00 PM", "June 30, 2021"},
        {1999, 13, 1, 11, 59, "11:59 AM", "Jan 1, 1999"},   // a month out of range reads as January
    };
    for (const date_case& c : cases) {
        SYSTEMTIME time = {};
        time.wYear = c.year;
        time.wMonth = c.month;
        time.wDay = c.day;
        time.wHour = c.hour;
        time.wMinute = c.minute;
        char time_text[16], date_text[32];
        format_date(time, time_text, sizeof time_text, date_text, sizeof date_text);
        EXPECT_STREQ(time_text, c.time);
        EXPECT_STREQ(date_text, c.date);
    }
}

LRESULT CALLBACK plain_child_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefMDIChildProc(window, message, wparam, lparam);
}

class MainFrame : public ::testing::Test {
protected:
    plat_test_session session;
    product_variant_guard variant{3};
    HWND frame = nullptr;

    void SetUp() override
    {
        register_program_resources();
        plat_set_screen_size(1280, 1024);
        screen_width = 1280;
        screen_height = 1024;
        ASSERT_NE(register_view_classes(0), 0);
        for (const char* name : {"Beam Detail", "Moving Load Animation", "Footing Detail", "Model View"}) {
            WNDCLASS child = {};
            child.lpfnWndProc = plain_child_proc;
            child.lpszClassName = name;
            RegisterClass(&child);
        }
        std::strcpy(product_title, "Grundo");
        std::strcpy(model_path, "C:\\models\\untitled.fnd");
        show_toolbars = show_status_bar = show_view_select = 1;
        frame = CreateWindowEx(0, "VexaMainWin", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1024, 768, nullptr,
                               nullptr, GetModuleHandle(nullptr), nullptr);
        ASSERT_NE(frame, nullptr);
        main_window = frame;
    }

    void TearDown() override
    {
        if (IsWindow(frame))
            DestroyWindow(frame);
        plat_run_pending();
    }

    HWND child(const char* class_name)
    {
        return CreateMDIWindow(class_name, class_name, 0, CW_USEDEFAULT, CW_USEDEFAULT, 200, 100, mdi_client_window,
                               GetModuleHandle(nullptr), 0);
    }

    RECT mdi_place()
    {
        RECT place;
        GetWindowRect(mdi_client_window, &place);
        MapWindowPoints(nullptr, frame, (POINT*)&place, 2);
        return place;
    }
};

TEST_F(MainFrame, CreationBuildsTheChildrenAndTheTitle)
{
    char title[200];
    GetWindowText(frame, title, sizeof title);
    EXPECT_STREQ(title, "Grundo - [C:\\models\\untitled.fnd]");
    EXPECT_NE(mdi_client_window, nullptr);
    EXPECT_NE(status_bar, nullptr);
    EXPECT_NE(status_light_cell, nullptr);
    EXPECT_NE(view_select_bar, nullptr);
    EXPECT_NE(GetDlgItem(status_light_cell, 872), nullptr);
    EXPECT_EQ(GetDlgItem(status_light_cell, 873), nullptr);   // the frame programs' lights only
    EXPECT_NE(frame_accelerators, nullptr);
    EXPECT_EQ(GetMenuState(GetMenu(frame), 139, MF_BYCOMMAND) & MF_GRAYED, (UINT)MF_GRAYED);
}

TEST_F(MainFrame, StatusBarPartsFollowTheClientWidth)
{
    int32_t parts[3];
    // w = 1124 - 100 = 1024: 51 + 512 = 563, then + 204.
    status_bar_parts(1124, parts);
    EXPECT_EQ(parts[0], 563);
    EXPECT_EQ(parts[1], 767);
    EXPECT_EQ(parts[2], -1);
    // Wider than the screen, w is capped at the screen width 1280: 64 + 640, then + 256.
    status_bar_parts(5000, parts);
    EXPECT_EQ(parts[0], 704);
    EXPECT_EQ(parts[1], 960);
}

TEST_F(MainFrame, HiddenBarsLetTheMdiClientReachTheEdges)
{
    RECT client;
    GetClientRect(frame, &client);
    RECT place = mdi_place();
    EXPECT_EQ(place.top, 2 * toolbar_height);
    EXPECT_EQ(place.left, toolbar_height);
    EXPECT_EQ(place.bottom, client.bottom - status_bar_height);

    show_status_bar = 0;
    show_view_select = 0;
    SendMessage(frame, WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
    place = mdi_place();
    EXPECT_EQ(place.bottom, client.bottom);
    EXPECT_EQ(place.left, 0);
    show_status_bar = show_view_select = 1;
}

TEST_F(MainFrame, AWrongFileTypeIsRefusedAfterTheChildrenClosed)
{
    HWND view = child("Beam Detail");
    ASSERT_NE(view, nullptr);
    std::strcpy(model_path, "C:\\models\\kept.fnd");
    model_saved = 0;
    plat_box_answer keep_changes;
    keep_changes.result = IDNO;
    keep_changes.text_contains = "Save changes to";
    plat_answer_message_box(keep_changes);
    plat_box_answer answer;
    answer.result = IDOK;
    answer.text_contains = "Please open Grundo to open this file.";
    answer.caption_contains = "Incompatible File Error";
    plat_answer_message_box(answer);
    // The quotes go first, so the extension read is that of the quoted path.
    char path[] = "\"C:\\other\\floors.kzl\" extra";
    SendMessage(frame, open_file_message, 0, (LPARAM)path);
    EXPECT_FALSE(IsWindow(view));
    EXPECT_STREQ(model_path, "C:\\models\\kept.fnd");
    EXPECT_EQ(model_saved, 0);
    ASSERT_EQ(plat_message_box_log().size(), 2u);
}

TEST_F(MainFrame, AShortPathIsReportedAsABadExtension)
{
    model_saved = 1;
    plat_box_answer answer;
    answer.result = IDOK;
    answer.text_contains = "File Name Extension is Incorrect";
    answer.caption_contains = "File Read Error";
    plat_answer_message_box(answer);
    char path[] = "ab";
    SendMessage(frame, open_file_message, 0, (LPARAM)path);
    EXPECT_EQ(plat_message_box_log().size(), 1u);
}

TEST_F(MainFrame, ConnectionBlocksAreTakenOnlyWhenExpected)
{
    char block[472] = {};
    std::strcpy(block, "error");
    COPYDATASTRUCT data = {4, sizeof block, block};
    connection_reply_code = 0;
    std::memset(connection_reply_buffer, 0, sizeof connection_reply_buffer);
    SendMessage(frame, WM_COPYDATA, 0, (LPARAM)&data);
    EXPECT_EQ(connection_reply_buffer[0], 0);   // no reply awaited: ignored
    EXPECT_EQ(connection_reply_code, 0);

    char ready[280] = {1};
    COPYDATASTRUCT ready_block = {6, sizeof ready, ready};
    SendMessage(frame, WM_COPYDATA, 0, (LPARAM)&ready_block);
    EXPECT_EQ(connection_reply_flag[0], 1);
    connection_reply_flag[0] = 0;

    COPYDATASTRUCT short_block = {3, 10, block};   // a block of the wrong length is not read
    SendMessage(frame, WM_COPYDATA, 0, (LPARAM)&short_block);
    EXPECT_EQ(connection_reply_code, 0);
}

TEST_F(MainFrame, ResettingChildrenClosesDetailsButKeepsMovingLoadAnimations)
{
    HWND detail = child("Beam Detail");
    HWND footing = child("Footing Detail");
    HWND moving = child("Moving Load Animation");
    EnumChildWindows(mdi_client_window, reset_child_windows_cb, 1);
    EXPECT_FALSE(IsWindow(detail));
    EXPECT_TRUE(IsWindow(footing));   // footing details go only with the results
    EXPECT_TRUE(IsWindow(moving));
    EnumChildWindows(mdi_client_window, reset_child_windows_cb, 0);
    EXPECT_FALSE(IsWindow(footing));
    EXPECT_TRUE(IsWindow(moving));
    close_all_child_windows();
    EXPECT_FALSE(IsWindow(moving));
}

TEST_F(MainFrame, AnInsertedJointIsSelectedInEveryModelView)
{
    HWND view = child("Model View");
    ASSERT_NE(view, nullptr);
    uint8_t marks[4] = {0, 1, 0, 1};
    view_record record = {};
    record.joint_selection = marks;
    SetWindowLongPtr(view, GWLP_USERDATA, (LONG_PTR)&record);
    const int32_t saved_count = joint_count;
    joint_count = 4;
    EnumChildWindows(mdi_client_window, insert_joint_select_slot_cb, 0);
    joint_count = saved_count;
    const uint8_t expected[4] = {1, 0, 1, 0};
    EXPECT_EQ(std::memcmp(marks, expected, sizeof marks), 0);
    SetWindowLongPtr(view, GWLP_USERDATA, 0);
}

TEST_F(MainFrame, ExitCommandClosesTheFrame)
{
    model_saved = 1;
    SendMessage(frame, WM_COMMAND, exit_command, 0);
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_EQ(program_exiting, 1);
    program_exiting = 0;
}

} // namespace

#include "app/frame_menus.h"
#include "model/fnd_tables.h"

namespace {

TEST_F(MainFrame, DetachingFromThe3dModelFreesTheLinkMarks)
{
    attached_to_3d = 1;
    std::strcpy(model_path, "C:\\models\\linked.tlr");
    const int32_t saved_points = fnd_point_count, saved_loads = fnd_point_load_count;
    fnd_point_count = 1;
    fnd_point_load_count = 1;
    fnd_points[0].point_attr = 7;
    fnd_point_loads[0].load_flag = 2;
    detach_from_3d_model();
    EXPECT_EQ(attached_to_3d, 0);
    EXPECT_STREQ(model_path, "C:\\models\\linked.FND");
    char title[200];
    GetWindowText(frame, title, sizeof title);
    EXPECT_STREQ(title, "Grundo - [C:\\models\\linked.FND]");
    EXPECT_EQ(fnd_points[0].point_attr, 0);
    EXPECT_EQ(fnd_point_loads[0].load_flag, 0);
    fnd_point_count = saved_points;
    fnd_point_load_count = saved_loads;
}

} // namespace
