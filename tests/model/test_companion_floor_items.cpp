// Purging the items of the 3D model that the floor program generated.
#include <gtest/gtest.h>

#include <cstring>

#include "app/main_frame.h"
#include "tests/support/program/fnd_state.h"
#include "model/companion_floor_items.h"
#include "model/frame_row_deletes.h"

namespace {

class CompanionFloorItems : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        product_variant = 2;  // the 3D frame program
        attached_to_floor = 1;
        cur_node_load_case = cur_point_load_case = cur_dist_load_case = 1;
        cur_direct_dist_load_case = cur_surface_load_case = cur_area_load_case = 1;
    }
    void TearDown() override
    {
        attached_to_floor = 0;
        fnd_state_test::TearDown();
    }
};

void add_joint(double x, int32_t mark)
{
    joint_record& joint = joint_data[joint_count++];
    init_node(&joint);
    joint.x = x;
    joint.companion_mark = mark;
}

void add_member(int32_t i, int32_t j, int32_t link)
{
    init_bm_data(&bm_data[member_count]);
    init_aisc_parms(&aisc_parms[member_count]);
    bm_data[member_count].i_joint = i;
    bm_data[member_count].j_joint = j;
    bm_data[member_count].companion_link = link;
    bm_data[member_count].physical = 0;
    ++member_count;
}

template <typename Load>
void store_load(Load* store, int32_t slot, int32_t load_case, const Load& load)
{
    int32_t end = 0;
    for (int32_t c = 1; c <= load_case; ++c)
        end += blc_load_counts[slot][c];
    store[end] = load;
    ++blc_load_counts[slot][load_case];
}

TEST_F(CompanionFloorItems, GeneratedLoadsLeaveTheOthersInOrder)
{
    // Case 1 holds only generated joint loads; case 2 mixes them with the user's.
    const int32_t marks[2][3] = {{1, 4, 0}, {0, 1, 0}};
    const int32_t counts[2] = {2, 3};
    int32_t joint = 1;
    for (int32_t c = 0; c < 2; ++c)
        for (int32_t k = 0; k < counts[c]; ++k) {
            node_load_record load;
            init_node_load(&load);
            load.joint = joint++;
            load.companion_link = marks[c][k];
            store_load(all_node_loads, blc_joint_loads, c + 1, load);
        }
    area_load_record area;
    init_area_load(&area);
    area.int_after_joints = 1;
    store_load(all_area_loads, blc_area_loads, 2, area);
    area.int_after_joints = 0;
    area.joints[0] = 9;
    store_load(all_area_loads, blc_area_loads, 2, area);
    load_current_blc_loads(0);

    purge_companion_loads();
    EXPECT_EQ(blc_load_counts[blc_joint_loads][1], 0);
    ASSERT_EQ(blc_load_counts[blc_joint_loads][2], 2);
    EXPECT_EQ(all_node_loads[0].joint, 3);
    EXPECT_EQ(all_node_loads[1].joint, 5);
    EXPECT_EQ(cur_node_load_count, 0);  // case 1 is current
    ASSERT_EQ(blc_load_counts[blc_area_loads][2], 1);
    EXPECT_EQ(all_area_loads[0].joints[0], 9);
}

TEST_F(CompanionFloorItems, PurgeKeepsOnlyTheJointsTheModelStillUses)
{
    add_joint(0.0, 1);    // 1: only the generated member uses it -> deleted
    add_joint(10.0, 1);   // 2: the user's member uses it -> kept
    add_joint(20.0, 0);   // 3: the user's joint, rigid diaphragm entry in the X = 20 plane
    add_joint(20.0, 1);   // 4: in that plane -> kept
    add_joint(30.0, 1);   // 5: nothing -> deleted
    add_member(1, 2, 7);
    add_member(2, 3, 0);
    rigid_diaphragm_joint[1] = 3;
    rigid_diaphragm_plane[1] = 'Y';
    rigid_diaphragm_count = 1;
    plate_data[0] = plate_record{};
    init_plate(&plate_data[0]);
    plate_data[0].ints_after_flags[0] = 2;  // generated from a floor wall
    plate_count = 1;

    purge_companion_items();
    delete_companion_plates();

    ASSERT_EQ(member_count, 1);
    EXPECT_EQ(bm_data[0].i_joint, 1);
    EXPECT_EQ(bm_data[0].j_joint, 2);
    ASSERT_EQ(joint_count, 3);
    EXPECT_DOUBLE_EQ(joint_data[0].x, 10.0);
    EXPECT_DOUBLE_EQ(joint_data[2].x, 20.0);
    for (int32_t j = 0; j < joint_count; ++j)
        EXPECT_EQ(joint_data[j].companion_mark, 0);
    EXPECT_EQ(rigid_diaphragm_joint[1], 2);
    EXPECT_EQ(plate_count, 0);
}

TEST_F(CompanionFloorItems, RefreshEmptiesTheRigidDiaphragmsAndGeneratedLoads)
{
    add_joint(0.0, 1);
    rigid_diaphragm_joint[1] = 1;
    rigid_diaphragm_count = 1;
    node_load_record load;
    init_node_load(&load);
    load.joint = 1;
    load.companion_link = 1;
    cur_node_loads[0] = load;
    cur_node_load_count = 1;  // still only in the working list
    refresh_companion_model();
    EXPECT_EQ(rigid_diaphragm_count, 0);
    EXPECT_EQ(blc_load_counts[blc_joint_loads][1], 0);
    EXPECT_EQ(cur_node_load_count, 0);
}

}  // namespace
