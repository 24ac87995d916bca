// Load adders of the graphic load tools, and the member section counts.
#include <gtest/gtest.h>

#include <algorithm>

#include "floor/floor_load_tool.h"
#include "tests/support/program/fnd_state.h"
#include "model/load_adders.h"
#include "model/member_sections.h"
#include "view/area_load_tool.h"
#include "settings/global_params.h"

namespace {

class LoadAdders : public fnd_state_test {};

TEST_F(LoadAdders, FoundationPointLoadTakesTheToolValues)
{
    cur_point_load_category = 4;
    fnd_load_tool.point_magnitude = -12.5;
    fnd_load_tool.direction = 'x';
    EXPECT_EQ(add_point_load(7), 1);
    ASSERT_EQ(fnd_point_load_count, 1);
    const fnd_point_load& load = fnd_point_loads[0];
    EXPECT_EQ(load.point, 7);
    EXPECT_EQ(load.category, 4);
    EXPECT_EQ(load.magnitude, -12.5);
    EXPECT_EQ(load.direction, 'x');
    EXPECT_EQ(load.load_flag, 0);
}

TEST_F(LoadAdders, FoundationPointLoadsFillTheWholeTableThenReportTheLimit)
{
    fnd_point_load_count = fnd_point_load_capacity - 1;
    EXPECT_EQ(add_point_load(3), 1);  // the 50,000th
    EXPECT_EQ(fnd_point_load_count, fnd_point_load_capacity);
    EXPECT_EQ(error_id, 0);

    EXPECT_EQ(add_point_load(4), 0);
    EXPECT_EQ(fnd_point_load_count, fnd_point_load_capacity);
    EXPECT_EQ(fnd_point_loads[fnd_point_load_capacity - 1].point, 3);
    EXPECT_EQ(error_id, 2176);
}

TEST_F(LoadAdders, FoundationLineLoadKeepsTheVerticalDirectionAndStopsAtTheLimit)
{
    cur_line_load_category = 2;
    fnd_load_tool.direction = 'x';  // line loads keep the initialiser's direction
    fnd_load_tool.line_start_magnitude = 1.5;
    fnd_load_tool.line_end_magnitude = 2.5;
    EXPECT_EQ(add_line_load(3, 8), 1);
    const fnd_line_load& load = fnd_line_loads[0];
    EXPECT_EQ(load.start_point, 3);
    EXPECT_EQ(load.end_point, 8);
    EXPECT_EQ(load.category, 2);
    EXPECT_EQ(load.start_magnitude, 1.5);
    EXPECT_EQ(load.end_magnitude, 2.5);
    EXPECT_EQ(load.direction, 'Y');

    fnd_line_load_count = fnd_line_load_capacity - 1;
    EXPECT_EQ(add_line_load(1, 2), 1);
    EXPECT_EQ(add_line_load(1, 2), 0);
    EXPECT_EQ(fnd_line_load_count, fnd_line_load_capacity);
    EXPECT_EQ(error_id, 2178);
}

class FrameAreaLoads : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        product_variant = 2;
        view = view_record{};
        view.area_load_tool_values = {'Y', 1, 2, -0.05};
        current_view = &view;
        // A 120 x 120 inch square in the XZ plane.
        const double corners[4][2] = {{0, 0}, {120, 0}, {120, 120}, {0, 120}};
        for (int i = 0; i < 4; ++i) {
            init_node(&joint_data[i]);
            joint_data[i].x = corners[i][0];
            joint_data[i].z = corners[i][1];
        }
        joint_count = 5;
        init_node(&joint_data[4]);
        joint_data[4].x = 120.1;  // within 0.12 inch of joint 2
    }
    view_record view;
};

TEST_F(FrameAreaLoads, LoadGoesToTheViewsCaseAndTheListComesBack)
{
    cur_area_load_case = 1;
    view.quad_corners[0] = 1;
    view.quad_corners[1] = 2;
    view.quad_corners[2] = 3;
    view.quad_corners[3] = 4;
    EXPECT_EQ(add_area_load(), 1);
    EXPECT_EQ(blc_load_counts[blc_area_loads][2], 1);
    EXPECT_EQ(blc_load_counts[blc_area_loads][1], 0);
    EXPECT_EQ(cur_area_load_case, 1);
    EXPECT_EQ(cur_area_load_count, 0);
    const area_load_record& load = all_area_loads[0];
    EXPECT_EQ(load.direction, 'Y');
    EXPECT_EQ(load.distribution, 1);
    EXPECT_EQ(load.magnitude, -0.05);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(load.joints[i], 0);
}

TEST_F(FrameAreaLoads, CornerWithinTheMergeToleranceMakesAThreeCornerLoad)
{
    cur_area_load_case = 2;
    view.quad_corners[0] = 1;
    view.quad_corners[1] = 2;
    view.quad_corners[2] = 5;  // 0.1 inch from joint 2
    view.quad_corners[3] = 3;
    EXPECT_EQ(add_area_load(), 1);
    ASSERT_EQ(cur_area_load_count, 1);
    const area_load_record& load = cur_area_loads[0];
    EXPECT_EQ(load.joints[3], 0);
    // One of the two coincident corners 2 and 5 is gone.
    int remaining[3] = {load.joints[0], load.joints[1], load.joints[2]};
    std::sort(remaining, remaining + 3);
    EXPECT_EQ(remaining[0], 1);
    EXPECT_TRUE(remaining[1] == 2 || remaining[1] == 3) << remaining[1];
    EXPECT_TRUE(remaining[2] == 3 || remaining[2] == 5) << remaining[2];
    EXPECT_FALSE(remaining[1] == 2 && remaining[2] == 5);
}

class FloorLoads : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        product_variant = 0;
        floor_plan_table[0] = create_floor_plan(nullptr);
        floor_plan_table[1] = create_floor_plan(nullptr);
        floor_count = 2;
        current_floor = 0;
        // Floor 1 copies floor 0; its point 3 copies master point 2.
        floor_plan& copy = *floor_plan_table[1];
        copy.linked_floor = 0;
        copy.point_count = 3;
        copy.points[2].parent_link = 1;
        floor_load_tool = floor_load_tool_values{};
        floor_load_tool.load_kind = 2;
        floor_load_tool.pre_dl[0] = 1.0;
        floor_load_tool.post_dl[0] = 2.0;
        floor_load_tool.live[0] = 3.0;
        floor_load_tool.live_type = 1;
        floor_load_tool.slot_20[0] = 4.0;
        floor_load_tool.other[0] = 5.0;
        floor_load_tool.other_index = 2;
        floor_load_tool.other_flag = 0;
    }
};

TEST_F(FloorLoads, PointLoadTakesTheToolCategoriesAndIsCopiedToTheLinkedFloor)
{
    EXPECT_EQ(add_point_load(2), 1);
    const floor_point_load& load = floor_plan_table[0]->point_loads[0];
    EXPECT_EQ(floor_plan_table[0]->point_load_count, 1);
    EXPECT_EQ(load.link, -1);
    EXPECT_EQ(load.point, 2);
    EXPECT_EQ(load.load_kind, 2);
    EXPECT_EQ(load.magnitudes[5], 1.0);
    EXPECT_EQ(load.magnitudes[6], 2.0);
    EXPECT_EQ(load.magnitudes[8], 3.0);   // live load in slot 7 + type 1
    EXPECT_EQ(load.magnitudes[20], 4.0);
    EXPECT_EQ(load.magnitudes[18], 5.0);  // OL3 in slot 16 + 2
    EXPECT_EQ(load.magnitudes[0], 0.0);
    EXPECT_EQ(load.category_flags[5], 0);
    EXPECT_EQ(load.category_flags[6], 0);
    EXPECT_EQ(load.category_flags[18], 0);
    EXPECT_EQ(load.category_flags[0], 1);
    EXPECT_EQ(load.category_flags[8], 1);

    ASSERT_EQ(floor_plan_table[1]->point_load_count, 1);
    const floor_point_load& copy = floor_plan_table[1]->point_loads[0];
    EXPECT_EQ(copy.point, 3);  // the copy of master point 2
    EXPECT_EQ(copy.link, 0);   // row of the master load
    EXPECT_EQ(copy.magnitudes[8], 3.0);
}

TEST_F(FloorLoads, FullLinkedFloorStopsTheCopyButKeepsTheLoad)
{
    floor_plan_table[1]->point_load_count = floor_point_load_capacity;
    EXPECT_EQ(add_point_load(2), 1);
    EXPECT_EQ(floor_plan_table[0]->point_load_count, 1);
    EXPECT_EQ(error_id, 2176);

    error_id = 0;
    floor_plan_table[0]->point_load_count = floor_point_load_capacity;
    EXPECT_EQ(add_point_load(2), 0);
    EXPECT_EQ(error_id, 2176);
}

TEST_F(FloorLoads, LoadsOnACopyFloorAreNotCopiedFurther)
{
    current_floor = 1;
    EXPECT_EQ(add_line_load(1, 3), 1);
    EXPECT_EQ(floor_plan_table[1]->line_load_count, 1);
    EXPECT_EQ(floor_plan_table[0]->line_load_count, 0);

    current_floor = -1;  // no floor: nothing, and no error
    EXPECT_EQ(add_point_load(1), 0);
    EXPECT_EQ(error_id, 0);
}

TEST_F(FloorLoads, AreaLoadStopsAtTwoHundredPerFloor)
{
    view_record view{};
    view.quad_corners[0] = 1;
    view.quad_corners[1] = 2;
    view.quad_corners[2] = 3;
    view.quad_corners[3] = 4;
    current_view = &view;
    floor_load_tool.area_load_kind = 5;
    floor_load_tool.area_magnitudes[0] = 0.04;
    floor_plan_table[0]->area_load_count = floor_area_load_capacity - 1;
    EXPECT_EQ(add_area_load(), 1);
    const floor_area_load& load = floor_plan_table[0]->area_loads[floor_area_load_capacity - 1];
    EXPECT_EQ(load.corners[2], 3);
    EXPECT_EQ(load.magnitudes[0], 0.04);
    EXPECT_EQ(floor_plan_table[1]->area_loads[0].corners[1], 3);  // master point 2 is point 3 there
    EXPECT_EQ(add_area_load(), 0);
    EXPECT_EQ(error_id, 2174);
}

class MemberSections : public fnd_state_test {};

TEST_F(MemberSections, SectionCountsFollowTheChoiceAndTheShownSections)
{
    struct {
        int32_t variant;
        int32_t choice;
        int32_t shown;
        int32_t choice_after;
        int32_t internal_count;
        int32_t k;
        int32_t width;
    } cases[] = {
        // 10 shown from choice 0: 5 and 10 are below 2 * 10 - 1 = 19, so 20; k = (20 - 10) / 9 = 1.
        {2, 0, 10, 2, 20, 1, 19},
        // 5 shown from choice 6 (100): k = (100 - 5) / 4 = 23, width 5 + 4 * 23 = 97.
        {3, 6, 5, 6, 100, 23, 97},
        // A foundation choice above the list is taken as its last entry, 200.
        {3, 12, 5, 8, 200, 48, 197},
        // More than 100 shown asks for over 200: the choice stays at 200.
        {2, 0, 120, 8, 200, 0, 120},
        // A damaged file's 500 is taken as 200, so the stations stay within the 210 of every
        // per-member design array.
        {3, 0, 500, 8, 200, 0, 200},
    };
    for (const auto& c : cases) {
        product_variant = c.variant;
        int32_t& choice = c.variant == 3 ? global_params.fnd_internal_sections_index
                                         : global_params.internal_sections_index;
        int32_t& shown = c.variant == 3 ? global_params.fnd_num_sections : global_params.num_sections;
        choice = c.choice;
        shown = c.shown;
        set_member_sections();
        EXPECT_EQ(choice, c.choice_after);
        EXPECT_EQ(internal_section_count, c.internal_count);
        EXPECT_EQ(internal_sections, c.k);
        EXPECT_EQ(member_stations, c.width);
        EXPECT_LE(shown, 200);
    }
}

TEST_F(MemberSections, OneShownSectionIsOneStationWide)
{
    for (int32_t variant : {2, 3}) {
        product_variant = variant;
        global_params.num_sections = 1;
        global_params.fnd_num_sections = 1;
        internal_sections = 7;  // kept as it is
        set_member_sections();
        EXPECT_EQ(member_stations, 1);
        EXPECT_EQ(internal_sections, 7);
    }
}

}  // namespace
