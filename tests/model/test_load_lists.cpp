// Working load lists of the current category (foundation) or basic load case (frame programs),
// and their write-back into the store of all cases.
#include <gtest/gtest.h>

#include "floor/load_case_store.h"
#include "tests/support/program/fnd_state.h"

namespace {

class LoadLists : public fnd_state_test {};

void add_stored_point_load(int32_t category, int32_t point)
{
    fnd_point_load& load = fnd_point_loads[fnd_point_load_count++];
    init_fnd_point_load(&load);
    load.category = category;
    load.point = point;
}

TEST_F(LoadLists, FoundationListHoldsTheCurrentCategoryInTableOrder)
{
    add_stored_point_load(0, 1);
    add_stored_point_load(2, 2);
    add_stored_point_load(0, 3);
    add_stored_point_load(2, 4);
    add_stored_point_load(2, 5);

    cur_point_load_category = 2;
    load_current_blc_loads(blc_point_loads);
    ASSERT_EQ(cur_FNDpoint_load_count, 3);
    EXPECT_EQ(cur_FNDpoint_loads[0].point, 2);
    EXPECT_EQ(cur_FNDpoint_loads[1].point, 4);
    EXPECT_EQ(cur_FNDpoint_loads[2].point, 5);

    // A category without loads empties the list, whatever it held.
    cur_point_load_category = 7;
    load_current_blc_loads(blc_point_loads);
    EXPECT_EQ(cur_FNDpoint_load_count, 0);
}

TEST_F(LoadLists, FoundationRefreshByKind)
{
    add_stored_point_load(0, 1);
    fnd_line_load& line = fnd_line_loads[fnd_line_load_count++];
    init_fnd_line_load(&line);
    fnd_area_load& area = fnd_area_loads[fnd_area_load_count++];
    init_fnd_area_load(&area);

    // Joint, surface and direct-distributed refreshes mean nothing to the foundation program.
    for (int32_t kind : {1, 4, 5})
        load_current_blc_loads(kind);
    EXPECT_EQ(cur_FNDpoint_load_count, 0);
    EXPECT_EQ(cur_FNDline_load_count, 0);
    EXPECT_EQ(cur_FNDarea_load_count, 0);

    load_current_blc_loads(blc_dist_loads);  // kind 3: line loads only
    EXPECT_EQ(cur_FNDpoint_load_count, 0);
    EXPECT_EQ(cur_FNDline_load_count, 1);

    load_current_blc_loads(0);
    EXPECT_EQ(cur_FNDpoint_load_count, 1);
    EXPECT_EQ(cur_FNDarea_load_count, 1);
}

// The store holds case 1's loads, then case 2's, and so on.
TEST_F(LoadLists, FrameListHoldsTheCurrentCaseOfTheStore)
{
    product_variant = 2;
    for (int32_t i = 0; i < 5; ++i) {
        init_point_load(&all_point_loads[i]);
        all_point_loads[i].member = 10 + i;
    }
    blc_load_counts[blc_point_loads][1] = 2;  // members 10, 11
    blc_load_counts[blc_point_loads][3] = 3;  // members 12, 13, 14

    cur_point_load_case = 3;
    load_current_blc_loads(blc_point_loads);
    ASSERT_EQ(cur_point_load_count, 3);
    EXPECT_EQ(cur_point_loads[0].member, 12);
    EXPECT_EQ(cur_point_loads[2].member, 14);

    cur_point_load_case = 2;
    load_current_blc_loads(0);
    EXPECT_EQ(cur_point_load_count, 0);

    // A case outside 1..1000 reads nothing.
    cur_point_load_case = 1001;
    load_current_blc_loads(blc_point_loads);
    EXPECT_EQ(cur_point_load_count, 0);
}

TEST_F(LoadLists, TwoDimensionalProgramSkipsSurfaceAndAreaLoads)
{
    init_area_load(&all_area_loads[0]);
    all_area_loads[0].joints[0] = 4;
    blc_load_counts[blc_area_loads][1] = 1;

    product_variant = 1;
    load_current_blc_loads(blc_area_loads);
    EXPECT_EQ(cur_area_load_count, 0);

    product_variant = 2;
    load_current_blc_loads(blc_area_loads);
    ASSERT_EQ(cur_area_load_count, 1);
    EXPECT_EQ(cur_area_loads[0].joints[0], 4);
}

// Writing case 2 back moves the loads of case 3 up behind it; reloading gives them back.
TEST_F(LoadLists, WriteBackMovesTheLaterCases)
{
    product_variant = 2;
    for (int32_t i = 0; i < 3; ++i) {
        init_node_load(&all_node_loads[i]);
        all_node_loads[i].joint = i + 1;
    }
    blc_load_counts[blc_joint_loads][1] = 1;  // joint 1
    blc_load_counts[blc_joint_loads][2] = 1;  // joint 2
    blc_load_counts[blc_joint_loads][3] = 1;  // joint 3

    cur_node_load_case = 2;
    load_current_blc_loads(blc_joint_loads);
    init_node_load(&cur_node_loads[cur_node_load_count]);
    cur_node_loads[cur_node_load_count++].joint = 9;
    store_current_blc_loads(blc_joint_loads);

    EXPECT_EQ(blc_load_counts[blc_joint_loads][2], 2);
    EXPECT_EQ(all_node_loads[0].joint, 1);
    EXPECT_EQ(all_node_loads[1].joint, 2);
    EXPECT_EQ(all_node_loads[2].joint, 9);
    EXPECT_EQ(all_node_loads[3].joint, 3);

    cur_node_load_case = 3;
    load_current_blc_loads(blc_joint_loads);
    ASSERT_EQ(cur_node_load_count, 1);
    EXPECT_EQ(cur_node_loads[0].joint, 3);
}

TEST_F(LoadLists, ListsHoldTheirFullCapacity)
{
    EXPECT_EQ(load_list_capacity, load_list_full_capacity);
    node_load_record* store = all_node_loads;
    init_node_load(&all_node_loads[load_list_capacity - 1]);
    init_fnd_point_load(&cur_FNDpoint_loads[cur_fnd_point_load_rows - 1]);
    allocate_load_lists();
    EXPECT_EQ(all_node_loads, store);  // allocated once
    EXPECT_EQ(all_node_loads[load_list_capacity - 1].link, -1);
}

}  // namespace
