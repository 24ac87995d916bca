// ComboBoxEx: the inner combo and edit, items through COMBOBOXEXITEM, CB_* forwarding and the
// inner combo's notifications coming out as the ComboBoxEx's own.
#include "test_window_support.h"

#include <string>

namespace {

using ComboBoxEx = WindowTest;

COMBOBOXEXITEM text_item(INT_PTR index, const char* text, LPARAM data = 0)
{
    COMBOBOXEXITEM item{};
    item.mask = CBEIF_TEXT | CBEIF_LPARAM | CBEIF_IMAGE;
    item.iItem = index;
    item.pszText = const_cast<char*>(text);
    item.lParam = data;
    item.iImage = static_cast<int>(index + 10);
    return item;
}

TEST_F(ComboBoxEx, InnerWindowsItemsAndNotifications)
{
    HWND frame = top_level("Frame");
    HWND ex = CreateWindowEx(0, WC_COMBOBOXEX, "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, 10, 10, 160, 200, frame,
                             reinterpret_cast<HMENU>(60), nullptr, nullptr);
    ASSERT_NE(ex, nullptr);
    HWND combo = reinterpret_cast<HWND>(SendMessage(ex, CBEM_GETCOMBOCONTROL, 0, 0));
    HWND edit = reinterpret_cast<HWND>(SendMessage(ex, CBEM_GETEDITCONTROL, 0, 0));
    char name[32];
    GetClassName(combo, name, sizeof name);
    EXPECT_STREQ(name, "ComboBox");
    GetClassName(edit, name, sizeof name);
    EXPECT_STREQ(name, "Edit");
    EXPECT_EQ(GetParent(combo), ex);
    EXPECT_EQ(GetParent(edit), combo);
    RECT outer, inner;
    GetWindowRect(ex, &outer);
    GetWindowRect(combo, &inner);
    EXPECT_EQ(outer.bottom - outer.top, inner.bottom - inner.top);
    // Items go in by COMBOBOXEXITEM and come back field by field.
    COMBOBOXEXITEM first = text_item(0, "Footing", 11);
    COMBOBOXEXITEM second = text_item(-1, "Mat", 22);
    COMBOBOXEXITEM between = text_item(1, "Pile cap", 33);
    EXPECT_EQ(SendMessage(ex, CBEM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&first)), 0);
    EXPECT_EQ(SendMessage(ex, CBEM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&second)), 1);
    EXPECT_EQ(SendMessage(ex, CBEM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&between)), 1);
    EXPECT_EQ(SendMessage(ex, CB_GETCOUNT, 0, 0), 3);
    char text[32] = {};
    COMBOBOXEXITEM got{};
    got.mask = CBEIF_TEXT | CBEIF_LPARAM | CBEIF_IMAGE;
    got.iItem = 2;
    got.pszText = text;
    got.cchTextMax = sizeof text;
    ASSERT_TRUE(SendMessage(ex, CBEM_GETITEM, 0, reinterpret_cast<LPARAM>(&got)));
    EXPECT_STREQ(text, "Mat");
    EXPECT_EQ(got.lParam, 22);
    EXPECT_EQ(got.iImage, 9);
    EXPECT_EQ(SendMessage(ex, CB_GETITEMDATA, 1, 0), 33);
    COMBOBOXEXITEM rename = text_item(1, "Pile cap 2", 44);
    rename.mask = CBEIF_TEXT;
    EXPECT_TRUE(SendMessage(ex, CBEM_SETITEM, 0, reinterpret_cast<LPARAM>(&rename)));
    got.iItem = 1;
    SendMessage(ex, CBEM_GETITEM, 0, reinterpret_cast<LPARAM>(&got));
    EXPECT_STREQ(text, "Pile cap 2");
    EXPECT_EQ(got.lParam, 33);
    got.iItem = 7;
    EXPECT_FALSE(SendMessage(ex, CBEM_GETITEM, 0, reinterpret_cast<LPARAM>(&got)));
    // CB_* pass through; selection shows in the edit, and the notification is the ComboBoxEx's.
    message_log().clear();
    SetFocus(ex);
    EXPECT_EQ(GetFocus(), edit);
    plat_press_key(VK_DOWN);
    plat_run_pending();
    EXPECT_EQ(SendMessage(ex, CB_GETCURSEL, 0, 0), 0);
    GetWindowText(edit, text, sizeof text);
    EXPECT_STREQ(text, "Footing");
    std::vector<int> codes;
    for (const logged_message& m : received(frame, WM_COMMAND)) {
        EXPECT_EQ(LOWORD(m.wparam), 60);
        EXPECT_EQ(reinterpret_cast<HWND>(m.lparam), ex);
        codes.push_back(HIWORD(m.wparam));
    }
    EXPECT_EQ(codes, (std::vector<int>{CBN_SETFOCUS, CBN_SELCHANGE}));
    // Deleting keeps the other items' data in step.
    EXPECT_EQ(SendMessage(ex, CB_DELETESTRING, 0, 0), 2);
    got.iItem = 0;
    got.mask = CBEIF_TEXT | CBEIF_LPARAM;
    SendMessage(ex, CBEM_GETITEM, 0, reinterpret_cast<LPARAM>(&got));
    EXPECT_EQ(got.lParam, 33);
}

TEST_F(ComboBoxEx, EndEditCarriesTheText)
{
    HWND frame = top_level("Frame");
    static std::string ended;
    static int why = 0;
    react([](HWND, UINT m, WPARAM, LPARAM lp, LRESULT&) {
        if (m == WM_NOTIFY && reinterpret_cast<NMHDR*>(lp)->code == CBEN_ENDEDIT) {
            auto* end = reinterpret_cast<NMCBEENDEDIT*>(lp);
            ended = end->szText;
            why = end->iWhy;
            EXPECT_TRUE(end->fChanged);
        }
        return false;
    });
    HWND ex = CreateWindowEx(0, "comboboxex32", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, 10, 10, 160, 200, frame,
                             reinterpret_cast<HMENU>(61), nullptr, nullptr);
    SetFocus(ex);
    plat_type_text("2.5");
    plat_run_pending();
    SetFocus(frame);
    EXPECT_EQ(ended, "2.5");
    EXPECT_EQ(why, CBENF_KILLFOCUS);
    EXPECT_FALSE(SendMessage(ex, CBEM_HASEDITCHANGED, 0, 0));
}

}  // namespace
