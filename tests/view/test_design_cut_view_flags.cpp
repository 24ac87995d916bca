// Every open model view keeps one flag per free design cut: a new cut is shown in all of them,
// and deleting a cut moves the flags behind it down in all of them.
#include "results/design_cut_list.h"
#include "tests/view/view_window_fixture.h"
#include "view/item_selection_marks.h"

namespace {

class DesignCutViewFlags : public view_window_test {
protected:
    void SetUp() override
    {
        view_window_test::SetUp();
        add_point(0, 0);
        add_point(20, 0);
        add_beam(1, 2);
        free_design_cuts.clear();
        design_cut_deleted_hook = [](int32_t n) {
            mark_in_model_views(views_remove_design_cut_flag, n);
            return 1;
        };
    }
    void TearDown() override
    {
        design_cut_deleted_hook = nullptr;
        free_design_cuts.clear();
        view_window_test::TearDown();
    }
    // Appends a free cut and shows it in every view, as the free-cut tool does.
    void add_cut()
    {
        const int32_t index = static_cast<int32_t>(free_design_cuts.size());
        free_design_cuts.emplace_back();
        mark_in_model_views(views_flag_design_cut, index);
    }
};

TEST_F(DesignCutViewFlags, ANewCutIsShownInEveryViewAndDeletionsShiftTheFlags)
{
    HWND first = open_view(0, 0);
    HWND second = open_view(40, 40);
    view_record* const active = current_view;
    uint8_t* a = record_of(first)->designcut_select;
    uint8_t* b = record_of(second)->designcut_select;
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    for (int i = 0; i < 3; ++i)
        add_cut();
    EXPECT_EQ(current_view, active);
    for (uint8_t* flags : {a, b})
        EXPECT_EQ(std::vector<int>(flags, flags + 3), (std::vector<int>{1, 1, 1}));

    // The second view hides cut 2 and selects cut 1 (bit 1 with another bit set).
    b[1] = 3;
    b[2] = 2;
    EXPECT_EQ(delete_design_cut(0), 1);
    ASSERT_EQ(free_design_cuts.size(), 2u);
    EXPECT_EQ(std::vector<int>(b, b + 3), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(std::vector<int>(a, a + 3), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(current_view, active);

    // Deleting the last remaining cuts leaves slot 0 ready for the next cut.
    delete_design_cut(1);
    b[0] = 2;
    EXPECT_EQ(delete_design_cut(0), 1);
    EXPECT_TRUE(free_design_cuts.empty());
    EXPECT_EQ(b[0], 1);
    // Rows outside the list change nothing and tell no view.
    EXPECT_EQ(delete_design_cut(0), 0);
    EXPECT_EQ(delete_design_cut(-2), 0);
}

}  // namespace
