// Tab control: a click asks TCN_SELCHANGING (a refusal keeps the tab) then tells TCN_SELCHANGE,
// TCM_SETCURSEL changes silently, keys move between tabs, items keep their texts and values,
// and the display area is the window less the tabs and the frame.
#include "platform/commctrl.h"
#include "test_window_support.h"

#include <string>
#include <vector>

namespace {

class TabControl : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        InitCommonControls();
        parent = top_level();
        tabs = CreateWindowEx(0, "SYSTABCONTROL32", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 300, 200, parent,
                              reinterpret_cast<HMENU>(12), nullptr, nullptr);
        ASSERT_NE(tabs, nullptr);
        const char* names[] = {"Loads", "Members", "Plates"};
        for (int i = 0; i < 3; ++i) {
            TCITEM item = {};
            item.mask = TCIF_TEXT | TCIF_PARAM;
            item.pszText = const_cast<char*>(names[i]);
            item.lParam = 100 + i;
            EXPECT_EQ(send(TCM_INSERTITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item)), i);
        }
        react([this](HWND window, UINT message, WPARAM, LPARAM lparam, LRESULT& result) {
            if (window != parent || message != WM_NOTIFY)
                return false;
            auto* header = reinterpret_cast<NMHDR*>(lparam);
            if (header->hwndFrom != tabs)
                return false;
            codes.push_back(header->code);
            selection_seen.push_back(static_cast<int>(send(TCM_GETCURSEL)));
            result = header->code == TCN_SELCHANGING && refuse ? TRUE : FALSE;
            return true;
        });
    }

    LRESULT send(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) { return SendMessage(tabs, message, wparam, lparam); }

    void click_tab(int index)
    {
        RECT r = {};
        ASSERT_TRUE(send(TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)));
        plat_click(tabs, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        plat_run_pending();
    }

    HWND parent = nullptr;
    HWND tabs = nullptr;
    std::vector<UINT> codes;
    std::vector<int> selection_seen;  // TCM_GETCURSEL while each notification was handled
    bool refuse = false;
};

TEST_F(TabControl, ClickAsksThenTellsAndARefusalKeepsTheTab)
{
    EXPECT_EQ(send(TCM_GETCURSEL), 0);  // the first tab inserted is selected
    click_tab(2);
    EXPECT_EQ(codes, (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE}));
    EXPECT_EQ(selection_seen, (std::vector<int>{0, 2}));
    EXPECT_EQ(send(TCM_GETCURSEL), 2);
    EXPECT_EQ(GetFocus(), tabs);

    codes.clear();
    refuse = true;
    click_tab(1);
    EXPECT_EQ(codes, std::vector<UINT>{TCN_SELCHANGING});
    EXPECT_EQ(send(TCM_GETCURSEL), 2);

    // Clicking the selected tab changes nothing.
    codes.clear();
    refuse = false;
    click_tab(2);
    EXPECT_TRUE(codes.empty());
}

TEST_F(TabControl, SetCurSelIsSilentAndAnswersThePrevious)
{
    EXPECT_EQ(send(TCM_SETCURSEL, 1), 0);
    EXPECT_EQ(send(TCM_SETCURSEL, 2), 1);
    EXPECT_EQ(send(TCM_SETCURSEL, 5), -1);
    EXPECT_EQ(send(TCM_GETCURSEL), 2);
    EXPECT_EQ(send(TCM_GETCURFOCUS), 2);
    EXPECT_TRUE(codes.empty());
}

TEST_F(TabControl, KeysMoveBetweenTabsWhenFocused)
{
    SetFocus(tabs);
    const struct {
        int key;
        unsigned modifiers;
        int selected;
    } presses[] = {
        {VK_RIGHT, 0, 1}, {VK_RIGHT, 0, 2}, {VK_RIGHT, 0, 2}, {VK_LEFT, 0, 1},
        {VK_TAB, PLAT_CONTROL, 2}, {VK_TAB, PLAT_CONTROL, 0}, {VK_TAB, PLAT_CONTROL | PLAT_SHIFT, 2}, {VK_HOME, 0, 0},
    };
    for (const auto& press : presses) {
        plat_press_key(press.key, press.modifiers);
        plat_run_pending();
        EXPECT_EQ(send(TCM_GETCURSEL), press.selected) << press.key;
    }
    EXPECT_EQ(codes.size(), 2u * 7);  // every change but the one at the end of the row
}

TEST_F(TabControl, ItemsKeepTextsAndValuesAcrossInsertAndDelete)
{
    send(TCM_SETCURSEL, 1);
    TCITEM item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>("Footings");
    EXPECT_EQ(send(TCM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item)), 0);
    EXPECT_EQ(send(TCM_GETCURSEL), 2);  // the selection moved with its tab
    EXPECT_TRUE(send(TCM_DELETEITEM, 1));
    EXPECT_EQ(send(TCM_GETCURSEL), 1);
    EXPECT_FALSE(send(TCM_DELETEITEM, 7));
    EXPECT_EQ(send(TCM_GETITEMCOUNT), 3);

    const struct {
        int index;
        const char* text;
        LPARAM value;
    } expected[] = {{0, "Footings", 0}, {1, "Members", 101}, {2, "Plates", 102}};
    for (const auto& e : expected) {
        char text[32] = {};
        TCITEM out = {};
        out.mask = TCIF_TEXT | TCIF_PARAM;
        out.pszText = text;
        out.cchTextMax = sizeof text;
        EXPECT_TRUE(send(TCM_GETITEM, static_cast<WPARAM>(e.index), reinterpret_cast<LPARAM>(&out)));
        EXPECT_STREQ(text, e.text);
        EXPECT_EQ(out.lParam, e.value);
    }
    EXPECT_TRUE(send(TCM_DELETEALLITEMS));
    EXPECT_EQ(send(TCM_GETCURSEL), -1);
}

TEST_F(TabControl, HitTestAndDisplayArea)
{
    RECT first = {}, second = {};
    send(TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    send(TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    EXPECT_EQ(second.left, first.right);
    EXPECT_EQ(second.top, first.top);

    TCHITTESTINFO at = {{second.left + 2, second.top + 2}, 0};
    EXPECT_EQ(send(TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&at)), 1);
    EXPECT_EQ(at.flags, static_cast<UINT>(TCHT_ONITEM));
    at.pt = POINT{290, 150};
    EXPECT_EQ(send(TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&at)), -1);
    EXPECT_EQ(at.flags, static_cast<UINT>(TCHT_NOWHERE));

    // The display area lies below the tabs inside the frame; adjusting back gives the window.
    RECT area = {0, 0, 300, 200};
    send(TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    EXPECT_GT(area.top, first.bottom);
    EXPECT_GT(area.left, 0);
    EXPECT_LT(area.right, 300);
    EXPECT_LT(area.bottom, 200);
    send(TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&area));
    EXPECT_EQ(area.left, 0);
    EXPECT_EQ(area.top, 0);
    EXPECT_EQ(area.right, 300);
    EXPECT_EQ(area.bottom, 200);
}

}  // namespace
