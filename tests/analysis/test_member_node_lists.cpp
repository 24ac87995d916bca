// Member segments, framing spokes and member node lists on small frames.
#include "tests/support/program/model_state.h"

#include "analysis/member_node_lists.h"
#include "core/error_state.h"
#include "model/frame_tables.h"
#include "results/results_clearing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class MemberNodeLists : public model_state_test {
protected:
    void SetUp() override
    {
        model_state_test::SetUp();
        product_variant = 2;
        error_id = 0;
    }
    void TearDown() override
    {
        free_member_node_lists();
        member_own_joints.clear();
        seg_list_3D.clear();
        seg_count_3D = 0;
        model_state_test::TearDown();
    }
    int32_t joint(double x, double y, double z)
    {
        joint_record& j = joint_data[joint_count];
        j = joint_record{};
        j.x = x, j.y = y, j.z = z;
        return ++joint_count;
    }
    int32_t member(int32_t i, int32_t j, int32_t physical = 0)
    {
        member_record& m = bm_data[member_count];
        init_bm_data(&m);
        m.member_flags = 0x13;
        m.i_joint = i;
        m.j_joint = j;
        m.physical = physical;
        return member_count++;
    }
    std::vector<int32_t> spokes(int32_t joint)
    {
        std::vector<int32_t> values;
        for (framing_spoke* s = joint_framing_spokes[size_t(joint - 1)]; s; s = s->next)
            values.push_back(s->value);
        return values;
    }
    void build()
    {
        get_3D_segments();
        build_framing_spokes();
        rebuild_member_node_lists();
    }
};

}  // namespace

TEST_F(MemberNodeLists, PhysicalMemberSegmentsAndMembersMeetingEndToEnd)
{
    // A physical member 1-4 along X through joints 2 (x 10) and 3 (x 25), then member 4-5 on.
    int32_t a = joint(0, 0, 0), b = joint(10, 0, 0), c = joint(25, 0, 0), d = joint(30, 0, 0), e = joint(30, 10, 0);
    int32_t first = member(a, d, 1), second = member(d, e);
    build();
    ASSERT_EQ(error_id, 0);
    ASSERT_EQ(seg_count_3D, 4);
    const int32_t starts[4] = {a, b, c, d}, ends[4] = {b, c, d, e};
    const double distances[4] = {0, 10, 25, 0};
    const int32_t members[4] = {first, first, first, second};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(seg_list_3D[size_t(i)].start_joint, starts[i]);
        EXPECT_EQ(seg_list_3D[size_t(i)].end_joint, ends[i]);
        EXPECT_DOUBLE_EQ(seg_list_3D[size_t(i)].distance, distances[i]);
        EXPECT_EQ(seg_list_3D[size_t(i)].member, members[i]);
    }
    // Joint 4: segment 3 ends there, segment 4 starts there (pushed at the head).
    EXPECT_EQ(spokes(d), (std::vector<int32_t>{4, -3}));
    EXPECT_EQ(spokes(a), (std::vector<int32_t>{1}));

    // Each member names the other once, signed by the other's direction; never itself.
    member_node* n = member_node_lists[size_t(first)];
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->framing_member, +(second + 1));
    EXPECT_EQ(n->joint, d);
    EXPECT_DOUBLE_EQ(n->distance, 30.0);
    EXPECT_EQ(n->mark, 1);
    EXPECT_EQ(n->next, nullptr);
    n = member_node_lists[size_t(second)];
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->framing_member, -(first + 1));
    EXPECT_EQ(n->joint, d);
    EXPECT_DOUBLE_EQ(n->distance, 0.0);
    EXPECT_EQ(n->next, nullptr);
}

TEST_F(MemberNodeLists, InactiveAndOffsetSwallowedMembersTakeNoSegment)
{
    int32_t a = joint(0, 0, 0), b = joint(10, 0, 0), c = joint(10, 10, 0), d = joint(20, 10, 0);
    member(a, b);
    int32_t inactive = member(b, c);
    bm_data[inactive].member_flags = 0x11;
    int32_t short_one = member(c, d);
    bm_data[short_one].i_offset = 6.0;
    bm_data[short_one].j_offset = 4.0;
    build();
    ASSERT_EQ(seg_count_3D, 1);
    EXPECT_EQ(spokes(c), std::vector<int32_t>{});
    EXPECT_EQ(spokes(d), std::vector<int32_t>{});
    EXPECT_EQ(member_node_lists[size_t(short_one)], nullptr);
}

TEST_F(MemberNodeLists, MarksClearOnlyAtTheMembersOwnJoints)
{
    // A beam 1-3 through column tops: columns 4-2 and 5-3 end at joints 2 and 3 of the physical
    // beam; the beam's own list holds joint 3 only.
    int32_t a = joint(0, 10, 0), b = joint(10, 10, 0), c = joint(20, 10, 0);
    int32_t b_foot = joint(10, 0, 0), c_foot = joint(20, 0, 0);
    int32_t beam = member(a, c, 1);
    member(b_foot, b);
    member(c_foot, c);
    build();
    member_own_joints.assign(size_t(member_count), {});
    member_own_joints[size_t(beam)] = {c};
    clear_member_node_marks();
    std::vector<std::pair<int32_t, int32_t>> joint_marks;
    for (member_node* n = member_node_lists[size_t(beam)]; n; n = n->next)
        joint_marks.push_back({n->joint, n->mark});
    EXPECT_EQ(joint_marks, (std::vector<std::pair<int32_t, int32_t>>{{b, 1}, {c, 0}}));
}

// The node lists and spokes go with the results.
TEST_F(MemberNodeLists, ClearingTheResultsFreesTheListsAndSpokes)
{
    int32_t a = joint(0, 0, 0), b = joint(10, 0, 0), c = joint(10, 10, 0);
    member(a, b);
    member(b, c);
    build();
    ASSERT_FALSE(spokes(b).empty());
    clear_results();
    EXPECT_TRUE(spokes(b).empty());
    for (member_node* head : member_node_lists)
        EXPECT_EQ(head, nullptr);
}
