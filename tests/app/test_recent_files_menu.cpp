// The recent-file entries of the File menu: numbered above a separator over "E&xit", none
// without a list.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/recent_files_menu.h"
#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "platform/windows.h"
#include "settings/recent_files.h"
#include "tests/support/files.h"
#include "tests/support/program/exit_folders.h"

namespace {

class recent_files_menu_test : public testing::Test {
protected:
    HWND saved_main = main_window;
    int32_t saved_variant = product_variant;
    HMENU file_menu = nullptr;
    void SetUp() override
    {
        product_variant = 3;
        HMENU bar = CreateMenu();
        file_menu = CreatePopupMenu();
        AppendMenu(file_menu, MF_STRING, 101, "&New");
        AppendMenu(file_menu, MF_STRING, 108, "E&xit");
        AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file_menu), "&File");
        main_window = CreateWindow("STATIC", "frame", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, bar, nullptr,
                                   nullptr);
    }
    void TearDown() override
    {
        DestroyWindow(main_window);
        main_window = saved_main;
        product_variant = saved_variant;
        recent_file_count = 0;
    }
    std::string item_text(int position) const
    {
        char text[700] = {};
        GetMenuString(file_menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
        return text;
    }
};

TEST_F(recent_files_menu_test, three_files_give_three_numbered_items_above_the_separator)
{
    const exit_folders folders;
    write_file(folders / "_files_fnd.def",
               "[VERSION]\n3.0;\n[END_VERSION]\n\n[RECENT_FILE_NAMES] <3>\n/a.fnd\n/b.fnd\n/c.fnd\n[END_RECENT_FILE_NAMES]");
    write_file(folders / "files3d.def", "older list");
    update_recent_files_menu();
    ASSERT_EQ(GetMenuItemCount(file_menu), 6);
    EXPECT_EQ(GetMenuItemID(file_menu, 1), 110u);
    EXPECT_EQ(item_text(1), "&1 /a.fnd");
    EXPECT_EQ(GetMenuItemID(file_menu, 3), 112u);
    EXPECT_EQ(item_text(3), "&3 /c.fnd");
    EXPECT_EQ(GetMenuItemID(file_menu, 4), 109u);
    EXPECT_EQ(GetMenuItemID(file_menu, 5), 108u);
    EXPECT_FALSE(std::ifstream(folders / "files3d.def").good());
}

TEST_F(recent_files_menu_test, an_empty_list_adds_nothing)
{
    const exit_folders folders;
    write_file(folders / "_files_fnd.def", "[VERSION]\n3.0;\n[END_VERSION]\n\n[RECENT_FILE_NAMES] <0>\n[END_RECENT_FILE_NAMES]");
    update_recent_files_menu();
    EXPECT_EQ(GetMenuItemCount(file_menu), 2);
}

}  // namespace
