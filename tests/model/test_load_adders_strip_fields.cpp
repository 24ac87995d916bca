// The control strip of the project grid sheets stores its fields when they lose the focus.
#include <gtest/gtest.h>

#include <string>

#include "floor/project_grid_settings.h"
#include "tests/support/program/fnd_state.h"
#include "sheets/grid_strip_fields.h"
#include "platform/controls.h"
#include "platform/testing.h"

namespace {

class StripFields : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        reset_project_grid_settings();
        plat_testing_begin();
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "GridStripTest";
        RegisterClass(&wc);
        strip = CreateWindow("GridStripTest", "", WS_OVERLAPPEDWINDOW, 0, 0, 600, 100, nullptr,
                             nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        plat_testing_end();
        reset_project_grid_settings();
        fnd_state_test::TearDown();
    }
    HWND field(int id, const char* text, const char* class_name = "EDIT", DWORD style = 0)
    {
        return CreateWindow(class_name, text, WS_CHILD | style, 0, 0, 50, 20, strip,
                            reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
    }
    HWND strip = nullptr;
};

TEST_F(StripFields, EachFieldIsStoredByItsIdentifier)
{
    commit_grid_strip_field(field(343, "12.5"));
    commit_grid_strip_field(field(368, " -4"));
    commit_grid_strip_field(field(342, "A"));
    commit_grid_strip_field(field(369, "3@12,2@6"));
    EXPECT_EQ(grid_start_locations[0], 12.5);
    EXPECT_EQ(grid_start_locations[1], -4.0);
    EXPECT_EQ(std::string(grid_start_labels[0]), "A" + std::string(31, ' '));
    EXPECT_STREQ(grid_generation_increments[1], "3@12,2@6");
    EXPECT_STREQ(grid_generation_increments[0], "10@10");

    commit_grid_strip_field(field(343, "abc"));  // not a number
    EXPECT_EQ(grid_start_locations[0], 0.0);
}

TEST_F(StripFields, DetachBoxAndElevation)
{
    HWND box = field(338, "Detach Model", "BUTTON", BS_AUTOCHECKBOX);
    SendMessage(box, BM_SETCHECK, BST_CHECKED, 0);
    commit_grid_strip_field(box);
    EXPECT_EQ(grid_detach_model, 1);
    SendMessage(box, BM_SETCHECK, BST_UNCHECKED, 0);
    commit_grid_strip_field(box);
    EXPECT_EQ(grid_detach_model, 0);

    product_variant = 2;
    commit_grid_strip_field(field(339, "120"));
    EXPECT_EQ(grid_elevation, 120.0);
    product_variant = 0;  // the floor program has no elevation field
    commit_grid_strip_field(field(339, "240"));
    EXPECT_EQ(grid_elevation, 120.0);
}

}  // namespace
