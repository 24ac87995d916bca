// Menu objects: building, editing by command and by position, state queries and stale handles.
#include "platform/windows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A bar like the program's: File (New 100, Open 101, separator, Exit 108) and Edit (Undo 200,
// a nested Insert popup with Row 300 and Column 301).
class MenuBar : public testing::Test {
protected:
    void SetUp() override
    {
        bar = CreateMenu();
        file = CreatePopupMenu();
        edit = CreatePopupMenu();
        insert = CreatePopupMenu();
        AppendMenu(file, MF_STRING, 100, "&New\tCtrl-N");
        AppendMenu(file, MF_STRING, 101, "&Open...");
        AppendMenu(file, MF_SEPARATOR, 0, nullptr);
        AppendMenu(file, MF_STRING, 108, "E&xit");
        AppendMenu(insert, MF_STRING, 300, "&Row");
        AppendMenu(insert, MF_STRING | MF_GRAYED, 301, "&Column");
        AppendMenu(edit, MF_STRING, 200, "&Undo");
        AppendMenu(edit, MF_POPUP, reinterpret_cast<UINT_PTR>(insert), "&Insert");
        AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
        AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
    }
    void TearDown() override { DestroyMenu(bar); }

    std::string text(HMENU menu, UINT item, UINT flags)
    {
        char buffer[64];
        GetMenuString(menu, item, buffer, sizeof buffer, flags);
        return buffer;
    }

    HMENU bar, file, edit, insert;
};

TEST_F(MenuBar, StructureAndQueries)
{
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(GetSubMenu(bar, 1), edit);
    EXPECT_EQ(GetSubMenu(edit, 1), insert);
    EXPECT_EQ(GetSubMenu(file, 0), nullptr);
    EXPECT_EQ(GetMenuItemID(file, 1), 101u);
    EXPECT_EQ(GetMenuItemID(bar, 0), static_cast<UINT>(-1)) << "a popup item has no command";
    EXPECT_EQ(GetMenuItemID(file, 2), 0u) << "a separator's id is 0";
    // A popup item reports its item count in the high byte.
    EXPECT_EQ(GetMenuState(bar, 1, MF_BYPOSITION), (2u << 8) | MF_POPUP);
    EXPECT_EQ(GetMenuState(file, 2, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));
    EXPECT_EQ(GetMenuState(bar, 301, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED)) << "found through two levels";
    // Texts keep their mnemonic and tab as given.
    EXPECT_EQ(text(bar, 100, MF_BYCOMMAND), "&New\tCtrl-N");
    EXPECT_EQ(text(bar, 1, MF_BYPOSITION), "&Edit");
    EXPECT_EQ(GetMenuString(file, 100, nullptr, 0, MF_BYCOMMAND), 11) << "length without a buffer";
    char small[4];
    EXPECT_EQ(GetMenuString(file, 101, small, sizeof small, MF_BYCOMMAND), 3);
    EXPECT_STREQ(small, "&Op");
    EXPECT_EQ(GetMenuString(file, 2, small, sizeof small, MF_BYPOSITION), 0) << "separator";
}

// Every state call on an item that is not there gives the platform's failure value.
TEST_F(MenuBar, MissingItemsGiveFailureValues)
{
    struct probe {
        HMENU menu;
        UINT item;
        UINT flags;
    };
    for (probe missing : {probe{bar, 999, MF_BYCOMMAND}, probe{bar, 2, MF_BYPOSITION}, probe{file, 4, MF_BYPOSITION}}) {
        HMENU menu = missing.menu;
        SCOPED_TRACE(missing.item);
        EXPECT_EQ(EnableMenuItem(menu, missing.item, missing.flags | MF_GRAYED), -1);
        EXPECT_EQ(CheckMenuItem(menu, missing.item, missing.flags | MF_CHECKED), static_cast<DWORD>(-1));
        EXPECT_EQ(GetMenuState(menu, missing.item, missing.flags), static_cast<UINT>(-1));
        EXPECT_FALSE(DeleteMenu(menu, missing.item, missing.flags));
        EXPECT_FALSE(ModifyMenu(menu, missing.item, missing.flags, 5, "x"));
        EXPECT_EQ(GetMenuString(menu, missing.item, nullptr, 0, missing.flags), 0);
    }
    EXPECT_EQ(GetMenuItemID(file, 4), static_cast<UINT>(-1));
    EXPECT_EQ(GetMenuItemID(file, -1), static_cast<UINT>(-1));
    EXPECT_EQ(GetSubMenu(bar, 2), nullptr);
    EXPECT_FALSE(InsertMenu(bar, 999, MF_BYCOMMAND, 5, "x")) << "no item to insert before";
}

TEST_F(MenuBar, EnableAndCheckReturnThePreviousState)
{
    EXPECT_EQ(EnableMenuItem(bar, 300, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(EnableMenuItem(bar, 300, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(insert, 1, MF_BYPOSITION | MF_DISABLED), MF_GRAYED);
    EXPECT_EQ(GetMenuState(insert, 301, MF_BYCOMMAND), static_cast<UINT>(MF_DISABLED));
    // By position reaches popup items of the bar too (the program greys whole popups).
    EXPECT_EQ(EnableMenuItem(bar, 1, MF_BYPOSITION | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(GetMenuState(bar, 1, MF_BYPOSITION) & 0xff, static_cast<UINT>(MF_POPUP | MF_GRAYED));

    EXPECT_EQ(CheckMenuItem(bar, 200, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
    EXPECT_EQ(CheckMenuItem(bar, 200, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(MF_CHECKED));
    EXPECT_EQ(GetMenuState(edit, 0, MF_BYPOSITION), static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(CheckMenuItem(edit, 0, MF_BYPOSITION | MF_UNCHECKED), static_cast<DWORD>(MF_CHECKED));
}

// The recent-file list: items go in before "E&xit" and are rewritten in place.
TEST_F(MenuBar, InsertAndModify)
{
    EXPECT_TRUE(InsertMenu(bar, 108, MF_BYCOMMAND | MF_STRING, 110, "&1 a.fnd"));
    EXPECT_TRUE(InsertMenu(file, 0, MF_BYPOSITION | MF_STRING, 99, "first"));
    EXPECT_TRUE(InsertMenu(file, static_cast<UINT>(-1), MF_BYPOSITION | MF_STRING, 120, "last"));
    EXPECT_TRUE(InsertMenu(file, 50, MF_BYPOSITION | MF_STRING, 121, "past the end appends"));
    const UINT expected[] = {99, 100, 101, 0, 110, 108, 120, 121};
    ASSERT_EQ(GetMenuItemCount(file), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(GetMenuItemID(file, i), expected[i]) << i;

    EXPECT_TRUE(ModifyMenu(bar, 110, MF_BYCOMMAND | MF_STRING | MF_CHECKED, 111, "&1 b.fnd"));
    EXPECT_EQ(GetMenuItemID(file, 4), 111u);
    EXPECT_EQ(text(file, 4, MF_BYPOSITION), "&1 b.fnd");
    EXPECT_EQ(GetMenuState(file, 111, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
    EXPECT_TRUE(ModifyMenu(file, 4, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr));
    EXPECT_EQ(GetMenuState(file, 4, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));

    // A separator keeps its identifier: items go in before it by command.
    EXPECT_TRUE(InsertMenu(bar, 108, MF_BYCOMMAND | MF_SEPARATOR, 109, nullptr));
    EXPECT_TRUE(InsertMenu(bar, 109, MF_BYCOMMAND | MF_STRING, 112, "&2 c.fnd"));
    EXPECT_EQ(GetMenuItemID(file, 6), 109u);
    EXPECT_EQ(GetMenuItemID(file, 5), 112u);
    EXPECT_EQ(GetMenuState(file, 109, MF_BYCOMMAND), static_cast<UINT>(MF_SEPARATOR));
}

TEST_F(MenuBar, DeleteDestroysSubMenusRemoveKeepsThem)
{
    EXPECT_TRUE(RemoveMenu(edit, 1, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(insert)) << "RemoveMenu detaches";
    EXPECT_EQ(GetMenuItemCount(edit), 1);
    EXPECT_TRUE(AppendMenu(edit, MF_POPUP, reinterpret_cast<UINT_PTR>(insert), "&Insert"));

    EXPECT_TRUE(DeleteMenu(bar, 1, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(edit));
    EXPECT_FALSE(IsMenu(insert)) << "DeleteMenu destroys nested popups";
    EXPECT_EQ(GetMenuItemCount(bar), 1);

    EXPECT_TRUE(DeleteMenu(bar, 101, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuItemCount(file), 3);
    // ModifyMenu that turns a popup item into a command frees the popup.
    HMENU extra = CreatePopupMenu();
    AppendMenu(file, MF_POPUP, reinterpret_cast<UINT_PTR>(extra), "More");
    EXPECT_TRUE(ModifyMenu(file, 3, MF_BYPOSITION | MF_STRING, 130, "Plain"));
    EXPECT_FALSE(IsMenu(extra));
}

TEST_F(MenuBar, StaleHandlesFailSafely)
{
    HMENU stale = file;
    EXPECT_TRUE(DestroyMenu(bar));
    for (HMENU gone : {bar, file, edit, insert})
        EXPECT_FALSE(IsMenu(gone));
    SetLastError(0);
    EXPECT_EQ(GetMenuItemCount(stale), -1);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
    EXPECT_FALSE(AppendMenu(stale, MF_STRING, 1, "x"));
    EXPECT_FALSE(DestroyMenu(stale));
    EXPECT_EQ(GetSubMenu(stale, 0), nullptr);
    EXPECT_EQ(GetMenuState(stale, 0, MF_BYPOSITION), static_cast<UINT>(-1));
    EXPECT_FALSE(IsMenu(nullptr));
    EXPECT_FALSE(IsMenu(reinterpret_cast<HMENU>(0x1234)));
    HMENU fresh = CreatePopupMenu();
    EXPECT_FALSE(AppendMenu(fresh, MF_POPUP, reinterpret_cast<UINT_PTR>(stale), "x")) << "stale popup refused";
    EXPECT_NE(fresh, stale) << "handles are not reused";
    DestroyMenu(fresh);
    bar = CreateMenu(); // for TearDown
}

TEST_F(MenuBar, RadioGroup)
{
    AppendMenu(file, MF_STRING | MF_CHECKED, 140, "Metric");
    AppendMenu(file, MF_STRING, 141, "Imperial");
    AppendMenu(file, MF_STRING, 142, "Mixed");
    EXPECT_TRUE(CheckMenuRadioItem(bar, 140, 142, 141, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuState(file, 140, MF_BYCOMMAND), 0u);
    EXPECT_EQ(GetMenuState(file, 141, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
    EXPECT_TRUE(CheckMenuRadioItem(file, 4, 6, 6, MF_BYPOSITION));
    EXPECT_EQ(GetMenuState(file, 141, MF_BYCOMMAND), 0u);
    EXPECT_EQ(GetMenuState(file, 142, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
    EXPECT_FALSE(CheckMenuRadioItem(bar, 140, 142, 100, MF_BYCOMMAND)) << "outside the group";
    EXPECT_FALSE(CheckMenuRadioItem(bar, 100, 300, 100, MF_BYCOMMAND)) << "group spans two menus";
}

TEST_F(MenuBar, ItemInfo)
{
    char buffer[32] = {};
    MENUITEMINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_STATE | MIIM_SUBMENU | MIIM_TYPE;
    info.dwTypeData = buffer;
    info.cch = sizeof buffer;
    ASSERT_TRUE(GetMenuItemInfo(edit, 1, TRUE, &info));
    EXPECT_EQ(info.hSubMenu, insert);
    EXPECT_STREQ(buffer, "&Insert");
    EXPECT_EQ(info.cch, 7u);
    EXPECT_EQ(info.fType, static_cast<UINT>(MFT_STRING));

    info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    ASSERT_TRUE(GetMenuItemInfo(bar, 101, FALSE, &info));
    EXPECT_EQ(info.cch, 8u) << "length only without a buffer";

    MENUITEMINFO change = {};
    change.cbSize = sizeof change;
    change.fMask = MIIM_STATE | MIIM_STRING | MIIM_ID;
    change.fState = MFS_CHECKED | MFS_GRAYED;
    change.dwTypeData = const_cast<char*>("&Redo");
    change.wID = 201;
    ASSERT_TRUE(SetMenuItemInfo(bar, 200, FALSE, &change));
    EXPECT_EQ(GetMenuItemID(edit, 0), 201u);
    EXPECT_EQ(text(edit, 0, MF_BYPOSITION), "&Redo");
    EXPECT_EQ(GetMenuState(edit, 0, MF_BYPOSITION), static_cast<UINT>(MF_CHECKED | MF_GRAYED | MF_DISABLED));

    change.fMask = MIIM_ID | MIIM_STRING;
    change.wID = 202;
    change.dwTypeData = const_cast<char*>("&Paste\tCtrl-V");
    ASSERT_TRUE(InsertMenuItem(edit, 0, TRUE, &change));
    EXPECT_EQ(GetMenuItemID(edit, 0), 202u);
    EXPECT_EQ(GetMenuItemCount(edit), 3);

    change.cbSize = 0;
    EXPECT_FALSE(SetMenuItemInfo(bar, 202, FALSE, &change)) << "size not set";
    EXPECT_FALSE(GetMenuItemInfo(bar, 999, FALSE, &info));
}

} // namespace
