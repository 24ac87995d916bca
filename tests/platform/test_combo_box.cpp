// The combo box: drop-down lists chosen by mouse and keyboard with their notifications in
// order, editable combos with their inner edit, sizes, colours of the dropped list and GetComboBoxInfo.
#include "test_window_support.h"

#include <string>

namespace {

class ComboBox : public WindowTest {
protected:
    HWND frame = nullptr;

    void SetUp() override
    {
        WindowTest::SetUp();
        frame = top_level("Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 600, 500});
    }

    HWND make_combo(DWORD style, int id = 20, std::initializer_list<const char*> items = {"Concrete", "Steel", "Timber"})
    {
        HWND combo = CreateWindow("COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | style, 20, 20, 150,
                                  200, frame, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        EXPECT_NE(combo, nullptr);
        for (const char* item : items)
            SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        return combo;
    }

    static HWND list_of(HWND combo)
    {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        EXPECT_TRUE(GetComboBoxInfo(combo, &info));
        return info.hwndList;
    }

    // Clicks the middle of a list item of a dropped combo.
    static void click_item(HWND combo, int index)
    {
        HWND list = list_of(combo);
        RECT r;
        ASSERT_NE(SendMessage(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r)), LB_ERR);
        plat_advance_clock(1000);
        plat_click(list, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        plat_run_pending();
    }

    std::vector<int> notifications(int id)
    {
        std::vector<int> codes;
        for (const logged_message& m : received(frame, WM_COMMAND))
            if (LOWORD(m.wparam) == id)
                codes.push_back(HIWORD(m.wparam));
        return codes;
    }

    static std::string text_of(HWND window)
    {
        char buffer[256];
        GetWindowText(window, buffer, sizeof buffer);
        return buffer;
    }
};

TEST_F(ComboBox, DropDownListChosenByMouse)
{
    HWND combo = make_combo(CBS_DROPDOWNLIST);
    HWND list = list_of(combo);
    char name[32];
    GetClassName(combo, name, sizeof name);
    EXPECT_STREQ(name, "ComboBox");
    GetClassName(list, name, sizeof name);
    EXPECT_STREQ(name, "ComboLBox");
    bool list_visible_at_dropdown = true;
    react([&](HWND, UINT m, WPARAM w, LPARAM, LRESULT&) {
        if (m == WM_COMMAND && HIWORD(w) == CBN_DROPDOWN)
            list_visible_at_dropdown = IsWindowVisible(list);
        return false;
    });
    message_log().clear();
    plat_click(combo, 60, 10);
    plat_run_pending();
    EXPECT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_TRUE(IsWindowVisible(list));
    EXPECT_FALSE(list_visible_at_dropdown);  // CBN_DROPDOWN comes before the list shows
    RECT combo_rect, list_rect;
    GetWindowRect(combo, &combo_rect);
    GetWindowRect(list, &list_rect);
    EXPECT_EQ(list_rect.top, combo_rect.bottom);
    EXPECT_EQ(list_rect.left, combo_rect.left);
    click_item(combo, 1);
    EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(text_of(combo), "Steel");
    EXPECT_EQ(notifications(20),
              (std::vector<int>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
    EXPECT_EQ(GetFocus(), combo);
    // Dropping again and clicking outside cancels: the selection stays.
    message_log().clear();
    plat_advance_clock(1000);
    plat_click(combo, 60, 10);
    plat_run_pending();
    plat_advance_clock(1000);
    plat_click(frame, 400, 300);
    plat_run_pending();
    EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(notifications(20), (std::vector<int>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
}

TEST_F(ComboBox, DropDownListChosenByKeyboard)
{
    HWND combo = make_combo(CBS_DROPDOWNLIST);
    SetFocus(combo);
    message_log().clear();
    struct key_case {
        int key;
        unsigned modifiers;
        const char* typed;
        int selection;
        bool dropped;
        std::vector<int> codes;
    } cases[] = {
        {VK_DOWN, 0, nullptr, 0, false, {CBN_SELCHANGE}},
        {VK_END, 0, nullptr, 2, false, {CBN_SELCHANGE}},
        {VK_END, 0, nullptr, 2, false, {}},
        {0, 0, "s", 1, false, {CBN_SELCHANGE}},
        {VK_HOME, 0, nullptr, 0, false, {CBN_SELCHANGE}},
        {VK_F4, 0, nullptr, 0, true, {CBN_DROPDOWN}},
        {VK_DOWN, 0, nullptr, 1, true, {CBN_SELCHANGE}},
        {VK_RETURN, 0, nullptr, 1, false, {CBN_SELENDOK, CBN_CLOSEUP}},
        {VK_DOWN, PLAT_ALT, nullptr, 1, true, {CBN_DROPDOWN}},
        {VK_ESCAPE, 0, nullptr, 1, false, {CBN_SELENDCANCEL, CBN_CLOSEUP}},
    };
    for (const key_case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : std::to_string(c.key));
        message_log().clear();
        if (c.typed)
            plat_type_text(c.typed);
        else
            plat_press_key(c.key, c.modifiers);
        plat_run_pending();
        EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), c.selection);
        EXPECT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0) != 0, c.dropped);
        EXPECT_EQ(notifications(20), c.codes);
    }
}

TEST_F(ComboBox, SimpleComboShowsItsListBelowTheEdit)
{
    HWND combo = make_combo(CBS_SIMPLE);
    HWND list = list_of(combo);
    HWND edit = GetDlgItem(combo, 1001);
    EXPECT_EQ(GetParent(list), combo);
    EXPECT_TRUE(IsWindowVisible(list));
    RECT combo_rect, list_rect, edit_rect;
    GetWindowRect(combo, &combo_rect);
    GetWindowRect(list, &list_rect);
    GetWindowRect(edit, &edit_rect);
    EXPECT_EQ(combo_rect.bottom - combo_rect.top, 200);  // a simple combo keeps its height
    EXPECT_GE(list_rect.top, edit_rect.bottom);
    message_log().clear();
    click_item(combo, 2);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(text_of(edit), "Timber");
    RECT r;
    SendMessage(list, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&r));
    plat_advance_clock(1000);
    plat_double_click(list, r.left + 5, r.top + 2);
    plat_run_pending();
    std::vector<int> codes = notifications(20);
    codes.erase(std::remove(codes.begin(), codes.end(), CBN_SETFOCUS), codes.end());
    EXPECT_EQ(codes, (std::vector<int>{CBN_SELCHANGE, CBN_DBLCLK}));
}

TEST_F(ComboBox, SelectionMessages)
{
    HWND combo = make_combo(CBS_DROPDOWNLIST | CBS_SORT, 20, {"beta", "Alpha", "gamma"});
    char text[32];
    SendMessage(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "Alpha");
    EXPECT_EQ(SendMessage(combo, CB_GETLBTEXTLEN, 2, 0), 5);
    EXPECT_EQ(SendMessage(combo, CB_GETLBTEXTLEN, 3, 0), CB_ERR);
    EXPECT_EQ(SendMessage(combo, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("GA")), 2);
    EXPECT_EQ(SendMessage(combo, CB_FINDSTRING, 1, reinterpret_cast<LPARAM>("a")), 0);  // wraps round
    EXPECT_EQ(SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("BETA")), 1);
    EXPECT_EQ(SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("bet")), CB_ERR);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, 2, 0), 2);
    EXPECT_EQ(text_of(combo), "gamma");
    EXPECT_EQ(SendMessage(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("b")), 1);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(SendMessage(combo, CB_SETITEMDATA, 1, 4711), TRUE);
    EXPECT_EQ(SendMessage(combo, CB_GETITEMDATA, 1, 0), 4711);
    EXPECT_EQ(SendMessage(combo, CB_GETITEMDATA, 7, 0), CB_ERR);
    // CB_SETCURSEL(-1) empties the field; it answers CB_ERR as Win32 does.
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0), CB_ERR);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(text_of(combo), "");
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, 9, 0), CB_ERR);
    // Deleting the selected item leaves no selection; the count comes back.
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    EXPECT_EQ(SendMessage(combo, CB_DELETESTRING, 0, 0), 2);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(SendMessage(combo, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("zeta")), 0);  // not sorted
    SendMessage(combo, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 0);
}

TEST_F(ComboBox, EditableComboAndItsSubclassedEdit)
{
    HWND combo = make_combo(CBS_DROPDOWN | CBS_AUTOHSCROLL);
    HWND edit = GetDlgItem(combo, 1001);
    ASSERT_NE(edit, nullptr);
    char name[32];
    GetClassName(edit, name, sizeof name);
    EXPECT_STREQ(name, "Edit");
    EXPECT_EQ(GetParent(edit), combo);
    // The program subclasses the edit and still gets the combo's behaviour through it.
    static WNDPROC original;
    static std::vector<UINT> seen;
    seen.clear();
    original = reinterpret_cast<WNDPROC>(SetWindowLongPtr(
        edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
            if (m == WM_KEYDOWN || m == WM_CHAR)
                seen.push_back(m);
            return CallWindowProc(original, w, m, wp, lp);
        })));
    plat_click(combo, 30, 10);
    plat_run_pending();
    EXPECT_EQ(GetFocus(), edit);
    message_log().clear();
    plat_type_text("ab");
    plat_run_pending();
    EXPECT_EQ(text_of(combo), "ab");
    EXPECT_EQ(notifications(20), (std::vector<int>{CBN_EDITUPDATE, CBN_EDITCHANGE, CBN_EDITUPDATE, CBN_EDITCHANGE}));
    message_log().clear();
    plat_press_key(VK_DOWN);
    plat_run_pending();
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(text_of(edit), "Concrete");
    EXPECT_EQ(notifications(20), (std::vector<int>{CBN_SELCHANGE}));
    EXPECT_FALSE(seen.empty());
    // The edit's selection through the combo.
    EXPECT_EQ(SendMessage(combo, CB_SETEDITSEL, 0, MAKELPARAM(2, 5)), TRUE);
    DWORD start = 0, end = 0;
    SendMessage(combo, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 2u);
    EXPECT_EQ(end, 5u);
    SendMessage(combo, CB_LIMITTEXT, 3, 0);
    EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT, 0, 0), 3);
    // CB_SETCURSEL(-1) empties the edit too.
    SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    EXPECT_EQ(text_of(edit), "");
    // The focus leaving the combo for another control gives CBN_KILLFOCUS.
    HWND other = CreateWindow("Edit", "", WS_CHILD | WS_VISIBLE, 200, 20, 80, 20, frame,
                              reinterpret_cast<HMENU>(30), nullptr, nullptr);
    message_log().clear();
    SetFocus(other);
    std::vector<int> codes = notifications(20);
    EXPECT_EQ(codes, (std::vector<int>{CBN_KILLFOCUS}));
    EXPECT_EQ(SendMessage(combo, CB_GETEDITSEL, 0, 0) , MAKELONG(0, 0));
}

TEST_F(ComboBox, HeightsAndWidths)
{
    HWND combo = make_combo(CBS_DROPDOWNLIST);
    RECT r;
    GetWindowRect(combo, &r);
    int field = static_cast<int>(SendMessage(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
    EXPECT_EQ(r.bottom - r.top, field + 6);  // the field, its padding and the 2-pixel edge
    RECT dropped;
    SendMessage(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    EXPECT_EQ(dropped.top, r.top);
    EXPECT_GT(dropped.bottom, r.bottom);
    EXPECT_EQ(SendMessage(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 20), 0);
    GetWindowRect(combo, &r);
    EXPECT_EQ(r.bottom - r.top, 26);
    EXPECT_EQ(SendMessage(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), 20);
    EXPECT_EQ(SendMessage(combo, CB_SETITEMHEIGHT, 0, 18), 0);
    EXPECT_EQ(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0), 18);
    // Moving the combo with a new height sets the dropped height, not the field's.
    MoveWindow(combo, 20, 20, 150, 300, TRUE);
    GetWindowRect(combo, &r);
    EXPECT_EQ(r.bottom - r.top, 26);
    EXPECT_EQ(SendMessage(combo, CB_GETDROPPEDWIDTH, 0, 0), 150);
    EXPECT_EQ(SendMessage(combo, CB_SETDROPPEDWIDTH, 240, 0), 240);
    SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
    RECT list;
    GetWindowRect(list_of(combo), &list);
    EXPECT_EQ(list.right - list.left, 240);
    EXPECT_EQ(list.bottom - list.top, 3 * 18 + 2);  // three items and the border
    SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_FALSE(IsWindowVisible(list_of(combo)));
}

TEST_F(ComboBox, DroppedListAsksTheParentForColours)
{
    HWND combo = make_combo(CBS_DROPDOWNLIST);
    HWND list = list_of(combo);
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    react([&](HWND w, UINT m, WPARAM wp, LPARAM lp, LRESULT& result) {
        if (w == frame && m == WM_CTLCOLORLISTBOX && reinterpret_cast<HWND>(lp) == list) {
            SetBkColor(reinterpret_cast<HDC>(wp), RGB(0, 255, 0));
            result = reinterpret_cast<LRESULT>(green);
            return true;
        }
        return false;
    });
    SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
    UpdateWindow(list);
    EXPECT_FALSE(received(frame, WM_CTLCOLORLISTBOX).empty());
    RECT client;
    GetClientRect(list, &client);
    EXPECT_EQ(plat_read_window_pixel(list, client.right - 2, client.bottom - 2), RGB(0, 255, 0));
    SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
    DestroyWindow(combo);
    EXPECT_FALSE(IsWindow(list));
    DeleteObject(green);
}

TEST_F(ComboBox, InfoAndStaleHandles)
{
    HWND combo = make_combo(CBS_DROPDOWN);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(combo, &info));
    EXPECT_EQ(info.hwndCombo, combo);
    EXPECT_EQ(info.hwndItem, GetDlgItem(combo, 1001));
    EXPECT_EQ(SendMessage(combo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info)), TRUE);
    EXPECT_GT(info.rcButton.right, info.rcButton.left);
    EXPECT_EQ(info.rcButton.left, info.rcItem.right);
    info.cbSize = 4;
    EXPECT_FALSE(GetComboBoxInfo(combo, &info));
    DestroyWindow(combo);
    info.cbSize = sizeof info;
    EXPECT_FALSE(GetComboBoxInfo(combo, &info));
    EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 0);
    EXPECT_FALSE(GetComboBoxInfo(frame, &info));
}

}  // namespace
