// The list box: sorting and searching, single, multiple and extended selection by messages,
// mouse and keyboard with LBN_* notifications, the scroll bar on overflow, integral height and
// owner draw.
#include "test_window_support.h"

#include <string>

namespace {

class ListBox : public WindowTest {
protected:
    HWND frame = nullptr;

    void SetUp() override
    {
        WindowTest::SetUp();
        frame = top_level("Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 600, 500});
    }

    HWND make_list(DWORD style, int height = 100, int id = 40)
    {
        int x = 10 + (id - 40) * 160;  // side by side, never overlapping
        HWND list = CreateWindowEx(0, "listbox", "", WS_CHILD | WS_VISIBLE | style, x, 10, 150, height, frame,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        EXPECT_NE(list, nullptr);
        return list;
    }

    static void add(HWND list, std::initializer_list<const char*> items)
    {
        for (const char* item : items)
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }

    static std::string text_at(HWND list, int index)
    {
        char buffer[64] = {};
        SendMessage(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }

    static POINT centre_of(HWND list, int index)
    {
        RECT r{};
        EXPECT_NE(SendMessage(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r)), LB_ERR);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    static void click(HWND list, int index, unsigned modifiers = 0)
    {
        POINT p = centre_of(list, index);
        plat_advance_clock(1000);
        plat_click(list, p.x, p.y, VK_LBUTTON, modifiers);
        plat_run_pending();
    }

    std::vector<int> notifications(int id)
    {
        std::vector<int> codes;
        for (const logged_message& m : received(frame, WM_COMMAND))
            if (LOWORD(m.wparam) == id)
                codes.push_back(static_cast<short>(HIWORD(m.wparam)));
        return codes;
    }
};

TEST_F(ListBox, SortedItemsAndSearches)
{
    HWND list = make_list(LBS_SORT | LBS_NOTIFY | WS_BORDER);
    add(list, {"pile", "Beam", "column", "beam2", "_rebar"});
    const char* order[] = {"_rebar", "Beam", "beam2", "column", "pile"};
    ASSERT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(text_at(list, i), order[i]) << i;
    struct find_case {
        UINT message;
        int start;
        const char* text;
        LRESULT found;
    } cases[] = {
        {LB_FINDSTRING, -1, "be", 1},       {LB_FINDSTRING, 1, "be", 2},
        {LB_FINDSTRING, 2, "BE", 1},        // wraps round to the first match
        {LB_FINDSTRING, -1, "x", LB_ERR},   {LB_FINDSTRING, -1, "", 0},
        {LB_FINDSTRINGEXACT, -1, "BEAM", 1}, {LB_FINDSTRINGEXACT, -1, "bea", LB_ERR},
        {LB_FINDSTRINGEXACT, 1, "beam", 1},  // the start item itself is searched last
    };
    for (const find_case& c : cases)
        EXPECT_EQ(SendMessage(list, c.message, static_cast<WPARAM>(c.start), reinterpret_cast<LPARAM>(c.text)), c.found)
            << c.text << " from " << c.start;
    EXPECT_EQ(SendMessage(list, LB_GETTEXTLEN, 3, 0), 6);
    EXPECT_EQ(SendMessage(list, LB_GETTEXTLEN, 5, 0), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_GETTEXT, 9, 0), LB_ERR);
    // Inserting does not sort; deleting answers the count left.
    EXPECT_EQ(SendMessage(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("zz")), 0);
    EXPECT_EQ(SendMessage(list, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("aa")), 6);
    EXPECT_EQ(SendMessage(list, LB_INSERTSTRING, 99, reinterpret_cast<LPARAM>("no")), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 0, 0), 6);
    EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 6, 0), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_SETITEMDATA, 2, 77), TRUE);
    EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 2, 0), 77);
    EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 20, 0), LB_ERR);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);
}

TEST_F(ListBox, SingleSelectionByMessagesMouseAndKeys)
{
    HWND list = make_list(LBS_NOTIFY | WS_BORDER);
    add(list, {"one", "two", "three", "four"});
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 2, 0), 2);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
    EXPECT_GT(SendMessage(list, LB_GETSEL, 2, 0), 0);
    EXPECT_EQ(SendMessage(list, LB_GETSEL, 1, 0), 0);
    EXPECT_EQ(SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("T")), 1);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1);
    // A click selects and notifies; a double click adds LBN_DBLCLK.
    message_log().clear();
    click(list, 2);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(notifications(40), (std::vector<int>{LBN_SETFOCUS, LBN_SELCHANGE}));
    message_log().clear();
    POINT p = centre_of(list, 3);
    plat_advance_clock(1000);
    plat_double_click(list, p.x, p.y);
    plat_run_pending();
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(notifications(40), (std::vector<int>{LBN_SELCHANGE, LBN_DBLCLK}));
    // Keys move the selection.
    struct key_case {
        int key;
        int selection;
    } keys[] = {{VK_UP, 2}, {VK_HOME, 0}, {VK_UP, 0}, {VK_END, 3}, {VK_DOWN, 3}};
    for (const key_case& k : keys) {
        message_log().clear();
        int before = static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0));
        plat_press_key(k.key);
        plat_run_pending();
        EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), k.selection) << k.key;
        EXPECT_EQ(notifications(40).size(), before == k.selection ? 0u : 1u) << k.key;
    }
    // Typing selects by prefix.
    plat_type_text("t");
    plat_run_pending();
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1);
    plat_type_text("h");
    plat_run_pending();
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
    message_log().clear();
    SetFocus(frame);
    EXPECT_EQ(notifications(40), (std::vector<int>{LBN_KILLFOCUS}));
}

TEST_F(ListBox, MultipleAndExtendedSelection)
{
    HWND multi = make_list(LBS_MULTIPLESEL | LBS_NOTIFY, 100, 40);
    add(multi, {"a", "b", "c", "d", "e"});
    EXPECT_EQ(SendMessage(multi, LB_SETCURSEL, 1, 0), LB_ERR);
    click(multi, 1);
    click(multi, 3);
    click(multi, 1);
    EXPECT_EQ(SendMessage(multi, LB_GETSELCOUNT, 0, 0), 1);
    EXPECT_GT(SendMessage(multi, LB_GETSEL, 3, 0), 0);
    EXPECT_EQ(SendMessage(multi, LB_SETSEL, TRUE, static_cast<LPARAM>(-1)), 0);
    EXPECT_EQ(SendMessage(multi, LB_GETSELCOUNT, 0, 0), 5);
    HWND extended = make_list(LBS_EXTENDEDSEL | LBS_NOTIFY, 100, 41);
    add(extended, {"a", "b", "c", "d", "e"});
    click(extended, 1);
    click(extended, 3, PLAT_SHIFT);
    int items[8] = {};
    ASSERT_EQ(SendMessage(extended, LB_GETSELITEMS, 8, reinterpret_cast<LPARAM>(items)), 3);
    EXPECT_EQ(items[0], 1);
    EXPECT_EQ(items[2], 3);
    click(extended, 4, PLAT_CONTROL);
    click(extended, 2, PLAT_CONTROL);
    ASSERT_EQ(SendMessage(extended, LB_GETSELITEMS, 8, reinterpret_cast<LPARAM>(items)), 3);
    EXPECT_EQ(std::vector<int>(items, items + 3), (std::vector<int>{1, 3, 4}));
    click(extended, 0);
    EXPECT_EQ(SendMessage(extended, LB_GETSELCOUNT, 0, 0), 1);
    plat_press_key(VK_DOWN, PLAT_SHIFT);
    plat_press_key(VK_DOWN, PLAT_SHIFT);
    plat_run_pending();
    EXPECT_EQ(SendMessage(extended, LB_GETSELCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessage(extended, LB_GETCARETINDEX, 0, 0), 2);
}

TEST_F(ListBox, ScrollBarWhenItemsOverflowAndIntegralHeight)
{
    HWND list = make_list(WS_VSCROLL | LBS_NOTIFY, 100);
    int item = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    RECT client;
    GetClientRect(list, &client);
    EXPECT_EQ(client.bottom % item, 0);  // shrunk to whole items
    EXPECT_EQ(client.bottom, 100 / item * item);
    int visible = client.bottom / item;
    for (int i = 0; i < visible; ++i)
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("item"));
    EXPECT_FALSE(GetWindowLong(list, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(client.right, 150);
    for (int i = 0; i < 10; ++i)
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("more"));
    EXPECT_TRUE(GetWindowLong(list, GWL_STYLE) & WS_VSCROLL);
    GetClientRect(list, &client);
    EXPECT_EQ(client.right, 150 - GetSystemMetrics(SM_CXVSCROLL));
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(list, SB_VERT, &info));
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, visible + 9);
    EXPECT_EQ(info.nPage, static_cast<UINT>(visible));
    EXPECT_EQ(SendMessage(list, LB_SETTOPINDEX, 4, 0), 0);
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 4);
    EXPECT_EQ(GetScrollPos(list, SB_VERT), 4);
    EXPECT_EQ(SendMessage(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, item + 1)), MAKELONG(5, 0));
    // A click on the bar's down arrow scrolls by one.
    plat_click(list, client.right + 8, client.bottom - 4);
    plat_run_pending();
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 5);
    // Keyboard selection scrolls the selected item into view.
    SendMessage(list, LB_SETCURSEL, 0, 0);
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 0);
    HWND loose = make_list(LBS_NOINTEGRALHEIGHT, 100, 41);
    GetClientRect(loose, &client);
    EXPECT_EQ(client.bottom, 100);
}

TEST_F(ListBox, OwnerDrawnItems)
{
    static std::vector<DRAWITEMSTRUCT> drawn;
    drawn.clear();
    react([](HWND, UINT m, WPARAM, LPARAM lp, LRESULT& result) {
        if (m == WM_MEASUREITEM) {
            auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
            EXPECT_EQ(measure->CtlType, static_cast<UINT>(ODT_LISTBOX));
            EXPECT_EQ(measure->CtlID, 42u);
            measure->itemHeight = 24;
            result = TRUE;
            return true;
        }
        if (m == WM_DRAWITEM) {
            drawn.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(lp));
            result = TRUE;
            return true;
        }
        return false;
    });
    HWND list = make_list(LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT, 100, 42);
    EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, 0), 24);
    // Without LBS_HASSTRINGS the value given is the item's data.
    SendMessage(list, LB_ADDSTRING, 0, 1001);
    SendMessage(list, LB_ADDSTRING, 0, 1002);
    EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 1, 0), 1002);
    SendMessage(list, LB_SETCURSEL, 1, 0);
    drawn.clear();
    UpdateWindow(list);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].CtlType, static_cast<UINT>(ODT_LISTBOX));
    EXPECT_EQ(drawn[1].itemID, 1u);
    EXPECT_EQ(drawn[1].itemData, 1002u);
    EXPECT_EQ(drawn[1].hwndItem, list);
    EXPECT_TRUE(drawn[1].itemState & ODS_SELECTED);
    EXPECT_FALSE(drawn[0].itemState & ODS_SELECTED);
    EXPECT_EQ(drawn[1].rcItem.top, 24);
    EXPECT_EQ(drawn[1].rcItem.bottom, 48);
}

TEST_F(ListBox, ParentMayTakeKeysFirst)
{
    HWND list = make_list(LBS_WANTKEYBOARDINPUT | LBS_NOTIFY);
    add(list, {"a", "b", "c", "d"});
    SendMessage(list, LB_SETCURSEL, 0, 0);
    react([](HWND, UINT m, WPARAM wp, LPARAM, LRESULT& result) {
        if (m != WM_VKEYTOITEM)
            return false;
        result = LOWORD(wp) == VK_DOWN ? 3 : LOWORD(wp) == VK_UP ? -2 : -1;
        return true;
    });
    SetFocus(list);
    plat_press_key(VK_DOWN);
    plat_run_pending();
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 3);
    plat_press_key(VK_UP);
    plat_run_pending();
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 3);
    plat_press_key(VK_HOME);
    plat_run_pending();
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 0);
}

}  // namespace
