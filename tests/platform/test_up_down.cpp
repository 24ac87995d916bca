// Up-down: arrows step the buddy edit's number within the range (the range given with the
// maximum in the low word), UDN_DELTAPOS comes first and may refuse, the parent then gets
// WM_VSCROLL with SB_THUMBPOSITION and, when the arrow is let go, SB_ENDSCROLL.
#include "platform/commctrl.h"
#include "platform/edit_controls.h"
#include "test_window_support.h"

#include <string>
#include <vector>

namespace {

struct note {
    UINT message;
    int code;   // LOWORD(wParam) of WM_VSCROLL, or the notification code
    int value;  // HIWORD(wParam) of WM_VSCROLL, or NMUPDOWN's iPos
    int delta;  // NMUPDOWN's iDelta
    bool operator==(const note&) const = default;
};

// A buddy edit 60 wide and an up-down 16 wide aligned at its right: range 2 to 20, at 5.
class UpDown : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        InitCommonControls();
        parent = top_level();
        edit = CreateWindowEx(WS_EX_CLIENTEDGE, "Edit", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 60, 20,
                              parent, reinterpret_cast<HMENU>(100), nullptr, nullptr);
        react([this](HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
            if (window != parent)
                return false;
            if (message == WM_VSCROLL && reinterpret_cast<HWND>(lparam) == control)
                notes.push_back({message, LOWORD(wparam), HIWORD(wparam), 0});
            if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lparam)->code == UDN_DELTAPOS) {
                auto* info = reinterpret_cast<NMUPDOWN*>(lparam);
                notes.push_back({message, static_cast<int>(info->hdr.code), info->iPos, info->iDelta});
                result = refuse ? 1 : 0;
                return true;
            }
            return false;
        });
    }

    HWND make(DWORD style, int upper = 20, int lower = 2, int position = 5)
    {
        control = CreateUpDownControl(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | style, 0, 0, 16, 20,
                                      parent, 101, nullptr, edit, upper, lower, position);
        EXPECT_NE(control, nullptr);
        return control;
    }

    std::string buddy_text()
    {
        char text[32] = {};
        GetWindowText(edit, text, sizeof text);
        return text;
    }

    void click_arrow(bool up)
    {
        plat_click(control, 8, up ? 4 : 16);
        plat_run_pending();
    }

    LRESULT position() { return static_cast<SHORT>(LOWORD(SendMessage(control, UDM_GETPOS, 0, 0))); }

    HWND parent = nullptr;
    HWND edit = nullptr;
    HWND control = nullptr;
    std::vector<note> notes;
    bool refuse = false;
};

RECT in_parent(HWND window)
{
    RECT r;
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

TEST_F(UpDown, SitsAtTheRightOfItsBuddyAndShowsThePosition)
{
    make(0);
    RECT own = in_parent(control), buddy = in_parent(edit);
    EXPECT_EQ(buddy.right - buddy.left, 44);
    EXPECT_EQ(own.left, buddy.right);
    EXPECT_EQ(own.right - own.left, 16);
    EXPECT_EQ(own.top, buddy.top);
    EXPECT_EQ(own.bottom, buddy.bottom);
    EXPECT_EQ(buddy_text(), "5");
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessage(control, UDM_GETBUDDY, 0, 0)), edit);
    EXPECT_EQ(SendMessage(control, UDM_GETRANGE, 0, 0), MAKELONG(20, 2));  // maximum in the low word
    int low = 0, high = 0;
    SendMessage(control, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
    EXPECT_EQ(low, 2);
    EXPECT_EQ(high, 20);
}

TEST_F(UpDown, ArrowsStepTheBuddyWithinTheRange)
{
    make(0, 20, 2, 19);
    const struct {
        bool up;
        int before;
        int delta;
        int after;
    } clicks[] = {{true, 19, 1, 20}, {true, 20, 1, 20}, {false, 20, -1, 19}};
    for (const auto& c : clicks) {
        notes.clear();
        click_arrow(c.up);
        std::vector<note> expected = {{WM_NOTIFY, static_cast<int>(UDN_DELTAPOS), c.before, c.delta},
                                      {WM_VSCROLL, SB_THUMBPOSITION, c.after, 0},
                                      {WM_VSCROLL, SB_ENDSCROLL, c.after, 0}};
        EXPECT_EQ(notes, expected) << c.before;
        EXPECT_EQ(buddy_text(), std::to_string(c.after));
    }
    // What the user typed is where the next step starts.
    SetWindowText(edit, "7");
    click_arrow(false);
    EXPECT_EQ(buddy_text(), "6");
    SendMessage(control, UDM_SETPOS, 0, MAKELONG(1, 0));
    EXPECT_EQ(position(), 2);  // clamped to the minimum
    EXPECT_EQ(buddy_text(), "2");
}

TEST_F(UpDown, DeltaPosCanRefuseTheStep)
{
    make(0);
    refuse = true;
    click_arrow(true);
    EXPECT_EQ(buddy_text(), "5");
    EXPECT_EQ(position(), 5);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].code, static_cast<int>(UDN_DELTAPOS));
    EXPECT_EQ(notes[1], (note{WM_VSCROLL, SB_ENDSCROLL, 5, 0}));
}

TEST_F(UpDown, WrapsAndKnowsTheBackwardDefaultRange)
{
    make(UDS_WRAP, 5, 1, 5);
    click_arrow(true);
    EXPECT_EQ(buddy_text(), "1");
    click_arrow(false);
    EXPECT_EQ(buddy_text(), "5");

    // Without a range set it runs from 100 down to 0: up goes towards 0.
    HWND plain = CreateWindowEx(0, UPDOWN_CLASS, nullptr, WS_CHILD | WS_VISIBLE, 200, 10, 16, 20, parent, nullptr,
                                nullptr, nullptr);
    SendMessage(plain, UDM_SETPOS, 0, MAKELONG(50, 0));
    plat_click(plain, 8, 4);
    plat_run_pending();
    EXPECT_EQ(LOWORD(SendMessage(plain, UDM_GETPOS, 0, 0)), 49);
}

TEST_F(UpDown, ArrowKeysInTheBuddyStepToo)
{
    make(UDS_ARROWKEYS);
    SetFocus(edit);
    plat_press_key(VK_UP);
    plat_press_key(VK_UP);
    plat_press_key(VK_DOWN);
    plat_run_pending();
    EXPECT_EQ(buddy_text(), "6");
    EXPECT_EQ(notes.back(), (note{WM_VSCROLL, SB_ENDSCROLL, 6, 0}));
}

TEST_F(UpDown, LargeNumbersGetThousandsSeparatorsUnlessAskedNot)
{
    make(0, 5000, 0, 1234);
    EXPECT_EQ(buddy_text(), "1,234");
    click_arrow(true);
    EXPECT_EQ(buddy_text(), "1,235");
    DestroyWindow(control);
    make(UDS_NOTHOUSANDS, 5000, 0, 1234);
    EXPECT_EQ(buddy_text(), "1234");
}

// Held down, the arrow repeats: after 500 ms, then every 100 ms.
TEST_F(UpDown, HoldingAnArrowRepeats)
{
    make(0, 100, 0, 0);
    plat_mouse_down(control, 8, 4);
    plat_run_pending();
    plat_advance_clock(500);
    plat_run_pending();
    for (int i = 0; i < 3; ++i) {
        plat_advance_clock(100);
        plat_run_pending();
    }
    plat_mouse_up(control, 8, 4);
    plat_run_pending();
    EXPECT_EQ(buddy_text(), "5");
}

}  // namespace
