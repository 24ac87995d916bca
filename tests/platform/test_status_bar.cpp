// Status bar: parts from right edges, part texts read back with their drawing type, tabs that
// centre and right-align, and the bar's place at the bottom of its parent.
#include "platform/commctrl.h"
#include "test_window_support.h"

#include <string>
#include <vector>

namespace {

class StatusBar : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        InitCommonControls();
        parent = top_level("Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 608, 400});
        bar = CreateStatusWindow(WS_CHILD | WS_VISIBLE, "Ready", parent, 7);
        ASSERT_NE(bar, nullptr);
    }

    LRESULT send(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) { return SendMessage(bar, message, wparam, lparam); }

    RECT in_parent(HWND window)
    {
        RECT r;
        GetWindowRect(window, &r);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    // Columns of the darkest (text) pixels inside a part, or {-1, -1} when there are none.
    std::pair<int, int> ink_columns(const RECT& part)
    {
        std::pair<int, int> ink{-1, -1};
        for (int x = part.left + 2; x < part.right - 2; ++x)
            for (int y = part.top + 2; y < part.bottom - 2; ++y) {
                COLORREF c = plat_read_window_pixel(bar, x, y);
                if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 200) {
                    if (ink.first < 0)
                        ink.first = x;
                    ink.second = x;
                }
            }
        return ink;
    }

    HWND parent = nullptr;
    HWND bar = nullptr;
};

TEST_F(StatusBar, SitsAtTheBottomOfItsParentAndFollowsItsSize)
{
    RECT area;
    GetClientRect(parent, &area);
    RECT r = in_parent(bar);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, area.right);
    EXPECT_EQ(r.bottom, area.bottom);
    EXPECT_GT(r.bottom - r.top, 0);
    int height = r.bottom - r.top;

    MoveWindow(parent, 0, 0, 708, 500, TRUE);
    send(WM_SIZE, SIZE_RESTORED, 0);  // the parent passes its WM_SIZE on
    GetClientRect(parent, &area);
    r = in_parent(bar);
    EXPECT_EQ(r.right, area.right);
    EXPECT_EQ(r.bottom, area.bottom);
    EXPECT_EQ(r.bottom - r.top, height);
}

TEST_F(StatusBar, NoParentAlignKeepsItsPlace)
{
    HWND placed = CreateWindowEx(0, STATUSCLASSNAME, "", WS_CHILD | CCS_NOPARENTALIGN, 30, 40, 200, 10, parent, nullptr,
                                 nullptr, nullptr);
    send(WM_SIZE);
    SendMessage(placed, WM_SIZE, 0, 0);
    RECT r = in_parent(placed);
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(r.right, 230);
}

TEST_F(StatusBar, PartsEndAtTheirRightEdgesAndTheLastReachesTheEnd)
{
    // As the frame sets them: w/20 + w/2, then + w/5, then the end (w = 600).
    int w = 600;
    int edges[3] = {w / 20 + w / 2, w / 20 + w / 2 + w / 5, -1};
    EXPECT_TRUE(send(SB_SETPARTS, 3, reinterpret_cast<LPARAM>(edges)));
    int back[4] = {};
    EXPECT_EQ(send(SB_GETPARTS, 4, reinterpret_cast<LPARAM>(back)), 3);
    EXPECT_EQ(back[0], 330);
    EXPECT_EQ(back[1], 450);
    EXPECT_EQ(back[2], -1);

    RECT client;
    GetClientRect(bar, &client);
    const struct {
        int part;
        int left;
        int right;
    } expected[] = {{0, 0, 330}, {1, 332, 450}, {2, 452, static_cast<int>(client.right)}};
    for (const auto& e : expected) {
        RECT r = {};
        EXPECT_TRUE(send(SB_GETRECT, e.part, reinterpret_cast<LPARAM>(&r)));
        EXPECT_EQ(r.left, e.left) << e.part;
        EXPECT_EQ(r.right, e.right) << e.part;
        EXPECT_EQ(r.top, 2) << e.part;
        EXPECT_EQ(r.bottom, client.bottom) << e.part;
    }
    RECT none;
    EXPECT_FALSE(send(SB_GETRECT, 3, reinterpret_cast<LPARAM>(&none)));
}

TEST_F(StatusBar, TextsReadBackWithLengthAndDrawingType)
{
    int edges[3] = {100, 200, -1};
    send(SB_SETPARTS, 3, reinterpret_cast<LPARAM>(edges));
    char text[64] = {};
    EXPECT_EQ(send(SB_GETTEXT, 0, reinterpret_cast<LPARAM>(text)), MAKELONG(5, 0));
    EXPECT_STREQ(text, "Ready");  // from CreateStatusWindow

    // SB_SETTEXT by its number, part in the low byte, type in the high byte.
    EXPECT_TRUE(send(1025, 1 | SBT_POPOUT, reinterpret_cast<LPARAM>("\tMid")));
    EXPECT_EQ(send(SB_GETTEXTLENGTH, 1), MAKELONG(4, SBT_POPOUT));
    EXPECT_EQ(send(SB_GETTEXT, 1, reinterpret_cast<LPARAM>(text)), MAKELONG(4, SBT_POPOUT));
    EXPECT_STREQ(text, "\tMid");
    EXPECT_FALSE(send(SB_SETTEXT, 3, reinterpret_cast<LPARAM>("no such part")));

    // WM_SETTEXT is part 0.
    SetWindowText(bar, "Press Ctrl-N to start a New File");
    send(SB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "Press Ctrl-N to start a New File");
}

// "\t" centres what follows it in the part, "\t\t" puts it at the right, no tab at the left.
TEST_F(StatusBar, TabsCentreAndRightAlignTheText)
{
    int edges[3] = {200, 400, -1};
    send(SB_SETPARTS, 3, reinterpret_cast<LPARAM>(edges));
    send(SB_SETTEXT, 0, reinterpret_cast<LPARAM>("WWW"));
    send(SB_SETTEXT, 1, reinterpret_cast<LPARAM>("\tWWW"));
    send(SB_SETTEXT, 2, reinterpret_cast<LPARAM>("\t\tWWW"));
    UpdateWindow(bar);
    RECT part[3];
    for (int i = 0; i < 3; ++i)
        send(SB_GETRECT, i, reinterpret_cast<LPARAM>(&part[i]));

    auto left = ink_columns(part[0]);
    auto centre = ink_columns(part[1]);
    auto right = ink_columns(part[2]);
    ASSERT_GE(left.first, 0);
    ASSERT_GE(centre.first, 0);
    ASSERT_GE(right.first, 0);
    int width = left.second - left.first;
    EXPECT_NEAR(left.first, part[0].left + 4, 2);
    EXPECT_NEAR((centre.first + centre.second) / 2.0, (part[1].left + part[1].right) / 2.0, 2);
    EXPECT_NEAR(right.second, part[2].right - 4, 2);
    EXPECT_EQ(centre.second - centre.first, width);
    EXPECT_EQ(right.second - right.first, width);
}

TEST_F(StatusBar, SimpleModeShowsItsOwnText)
{
    std::vector<UINT> codes;
    react([&](HWND, UINT message, WPARAM, LPARAM lparam, LRESULT&) {
        if (message == WM_NOTIFY)
            codes.push_back(reinterpret_cast<NMHDR*>(lparam)->code);
        return false;
    });
    send(SB_SETTEXT, SB_SIMPLEID, reinterpret_cast<LPARAM>("Simple"));
    send(SB_SIMPLE, TRUE);
    EXPECT_TRUE(send(SB_ISSIMPLE));
    char text[32] = {};
    send(SB_GETTEXT, SB_SIMPLEID, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "Simple");
    send(SB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "Ready");  // the parts keep theirs
    EXPECT_EQ(codes, std::vector<UINT>{SBN_SIMPLEMODECHANGE});
}

}  // namespace
