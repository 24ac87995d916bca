// Deleting joints, members, plates and solids of the frame model with every reference renumbered,
// and emptying a basic load case.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "app/main_frame.h"
#include "tests/support/program/fnd_state.h"
#include "model/frame_row_deletes.h"
#include "model/wall_tables.h"
#include "platform/testing.h"
#include "view/view_record.h"
#include "walls/wall_panel_removal.h"

namespace {

class FrameRowDeletes : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        product_variant = 2;  // the 3D frame program
        attached_to_floor = 0;
        floor_created_case_count = 0;
        cur_node_load_case = cur_point_load_case = cur_dist_load_case = 1;
        cur_direct_dist_load_case = cur_surface_load_case = cur_area_load_case = 1;
    }
    void TearDown() override
    {
        attached_to_floor = 0;
        floor_created_case_count = 0;
        fnd_state_test::TearDown();
    }
};

void add_joint(double x)
{
    joint_record& joint = joint_data[joint_count];
    init_node(&joint);
    joint.x = x;
    char label[16];
    std::snprintf(label, sizeof label, "N%d", joint_count + 1);
    set_padded_text(node_label[joint_count], label, label_size - 1);
    ++joint_count;
}

void add_member(int32_t i, int32_t j, int32_t k = 0)
{
    member_record& member = bm_data[member_count];
    init_bm_data(&member);
    init_aisc_parms(&aisc_parms[member_count]);
    member.i_joint = i;
    member.j_joint = j;
    member.k_joint = k;
    aisc_parms[member_count].k_yy = member_count + 1;  // tells the rows apart after a move
    ++member_count;
}

void add_plate(int32_t a, int32_t b, int32_t c, int32_t d)
{
    plate_record& plate = plate_data[plate_count++];
    init_plate(&plate);
    const int32_t corners[4] = {a, b, c, d};
    std::memcpy(plate.corners, corners, sizeof corners);
}

void add_solid(int32_t first)
{
    solid_record& solid = solid_data[solid_count++];
    init_solid(&solid);
    for (int32_t i = 0; i < 8; ++i)
        solid.corners[i] = first + i % 2;
}

// Stores loads straight into case `load_case` of the store of all cases (cases added in order).
template <typename Load>
void store_load(Load* store, int32_t slot, int32_t load_case, const Load& load)
{
    int32_t end = 0;
    for (int32_t c = 1; c <= load_case; ++c)
        end += blc_load_counts[slot][c];
    store[end] = load;
    ++blc_load_counts[slot][load_case];
}

node_load_record joint_load(int32_t joint, int32_t mark = 0)
{
    node_load_record load;
    init_node_load(&load);
    load.joint = joint;
    load.companion_link = mark;
    return load;
}

point_load_record point_load(int32_t member, int32_t kind = 2)
{
    point_load_record load;
    init_point_load(&load);
    load.member = member;
    load.int_two = kind;
    return load;
}

// Joints 1-6 on a line; members 1 (1-2), 2 (3-4, K joint 2), 3 (4-5); plates over 2 and over
// 3-6; a solid on joints 2-3 and one on 5-6; supports, loads and rigid diaphragms on joints.
void build_model()
{
    for (int32_t j = 0; j < 6; ++j)
        add_joint(10.0 * j);
    add_member(1, 2);
    add_member(3, 4, 2);
    add_member(4, 5);
    add_plate(1, 2, 3, 4);
    add_plate(3, 4, 5, 6);
    add_solid(2);
    add_solid(5);

    const int32_t support_joints[3] = {2, 4, 6};
    for (int32_t joint : support_joints) {
        boundary_record& record = boundary_codes[boundary_record_count++];
        init_boundary_record(&record);
        record.joint = joint;
    }
    boundary_codes[1].codes[0] = -2;  // slaved to the deleted joint
    boundary_codes[1].codes[1] = -6;  // slaved to a later joint
    boundary_codes[1].codes[2] = -1;  // slaved to an earlier joint

    const int32_t diaphragm_joints[3] = {2, 3, 6};
    for (int32_t i = 1; i <= 3; ++i) {
        rigid_diaphragm_joint[i] = diaphragm_joints[i - 1];
        rigid_diaphragm_plane[i] = 'Y';
        rigid_diaphragm_kind[i] = 'M';
        rigid_diaphragm_active[i] = i;
    }
    rigid_diaphragm_count = 3;

    store_load(all_node_loads, blc_joint_loads, 1, joint_load(2));
    store_load(all_node_loads, blc_joint_loads, 1, joint_load(5));
    store_load(all_node_loads, blc_joint_loads, 2, joint_load(2));
    store_load(all_node_loads, blc_joint_loads, 2, joint_load(6));
    store_load(all_point_loads, blc_point_loads, 1, point_load(1));
    store_load(all_point_loads, blc_point_loads, 1, point_load(3));
    store_load(all_point_loads, blc_point_loads, 2, point_load(1, 7));  // a wall panel's load
    surface_load_record surface;
    init_surface_load(&surface);
    surface.element_kind = surface_on_plate;
    surface.element = 1;
    store_load(all_surface_loads, blc_surface_loads, 1, surface);
    surface.element = 2;
    store_load(all_surface_loads, blc_surface_loads, 1, surface);
    area_load_record area;
    init_area_load(&area);
    const int32_t on_deleted[4] = {1, 2, 3, 4};
    std::memcpy(area.joints, on_deleted, sizeof on_deleted);
    store_load(all_area_loads, blc_area_loads, 2, area);
    const int32_t later[4] = {3, 4, 5, 6};
    std::memcpy(area.joints, later, sizeof later);
    store_load(all_area_loads, blc_area_loads, 2, area);
    load_current_blc_loads(0);
}

TEST_F(FrameRowDeletes, DeletingAJointRenumbersEveryLaterReference)
{
    build_model();
    ASSERT_EQ(delete_joint(2), 1);

    ASSERT_EQ(joint_count, 5);
    EXPECT_DOUBLE_EQ(joint_data[1].x, 20.0);
    EXPECT_EQ(std::strncmp(node_label[1], "N3", 2), 0);

    // Supports: the joint's own record goes; codes -2 -> 0, -6 -> -5, -1 stays.
    ASSERT_EQ(boundary_record_count, 2);
    EXPECT_EQ(boundary_codes[0].joint, 3);
    EXPECT_EQ(boundary_codes[0].codes[0], 0);
    EXPECT_EQ(boundary_codes[0].codes[1], -5);
    EXPECT_EQ(boundary_codes[0].codes[2], -1);
    EXPECT_EQ(boundary_codes[1].joint, 5);

    // Rigid diaphragms: the entry of joint 2 goes, its neighbours' columns move with the joints.
    ASSERT_EQ(rigid_diaphragm_count, 2);
    EXPECT_EQ(rigid_diaphragm_joint[1], 2);
    EXPECT_EQ(rigid_diaphragm_active[1], 2);
    EXPECT_EQ(rigid_diaphragm_joint[2], 5);
    EXPECT_EQ(rigid_diaphragm_active[2], 3);

    // Member 1 (1-2) went with its point load; member 2 keeps its place with K joint 0.
    ASSERT_EQ(member_count, 2);
    EXPECT_EQ(bm_data[0].i_joint, 2);
    EXPECT_EQ(bm_data[0].j_joint, 3);
    EXPECT_EQ(bm_data[0].k_joint, 0);
    EXPECT_DOUBLE_EQ(aisc_parms[0].k_yy, 2.0);
    EXPECT_EQ(bm_data[1].i_joint, 3);
    EXPECT_EQ(bm_data[1].j_joint, 4);

    // Plate 1 used the joint; plate 2's corners drop by one, and its surface load is now plate 1.
    ASSERT_EQ(plate_count, 1);
    EXPECT_EQ(plate_data[0].corners[0], 2);
    EXPECT_EQ(plate_data[0].corners[3], 5);
    ASSERT_EQ(blc_load_counts[blc_surface_loads][1], 1);
    EXPECT_EQ(all_surface_loads[0].element, 1);

    ASSERT_EQ(solid_count, 1);
    EXPECT_EQ(solid_data[0].corners[0], 4);

    // Joint loads: case 1 keeps joint 5 -> 4; case 2 keeps joint 6 -> 5.
    ASSERT_EQ(blc_load_counts[blc_joint_loads][1], 1);
    ASSERT_EQ(blc_load_counts[blc_joint_loads][2], 1);
    EXPECT_EQ(all_node_loads[0].joint, 4);
    EXPECT_EQ(all_node_loads[1].joint, 5);
    ASSERT_EQ(cur_node_load_count, 1);
    EXPECT_EQ(cur_node_loads[0].joint, 4);

    // Point loads: member 1's goes, member 3 -> 2; the wall panel's load (kind 7) is not a member's.
    ASSERT_EQ(blc_load_counts[blc_point_loads][1], 1);
    EXPECT_EQ(all_point_loads[0].member, 2);
    ASSERT_EQ(blc_load_counts[blc_point_loads][2], 1);
    EXPECT_EQ(all_point_loads[1].member, 1);

    ASSERT_EQ(blc_load_counts[blc_area_loads][2], 1);
    EXPECT_EQ(all_area_loads[0].joints[0], 2);
    EXPECT_EQ(all_area_loads[0].joints[3], 5);
    EXPECT_EQ(model_prepared, 0);
}

// Direction codes that name a joint (-j) follow the deleted joint n: -n is released to 0, every
// code below -n rises by one and the rest stay, the support kinds 5 and 6 too (as large as n).
// The record's joint drops by one when above n.
TEST_F(FrameRowDeletes, BoundaryCodesNamingJointsFollowTheDeletedJoint)
{
    struct row {
        int32_t deleted;
        int32_t codes[6];
        int32_t joint;
    };
    const int32_t before[6] = {-7, -6, -5, -4, 5, 6};
    const row rows[] = {
        {5, {-6, -5, 0, -4, 5, 6}, 7},
        {7, {0, -6, -5, -4, 5, 6}, 7},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.deleted);
        restore_fnd_startup_state();
        product_variant = 2;
        for (int32_t j = 0; j < 9; ++j)
            add_joint(10.0 * j);
        boundary_record& record = boundary_codes[boundary_record_count++];
        init_boundary_record(&record);
        record.joint = 8;
        std::memcpy(record.codes, before, sizeof before);
        ASSERT_EQ(delete_joint(r.deleted), 1);
        ASSERT_EQ(boundary_record_count, 1);
        EXPECT_EQ(boundary_codes[0].joint, r.joint);
        for (int32_t k = 0; k < 6; ++k)
            EXPECT_EQ(boundary_codes[0].codes[k], r.codes[k]) << k;
    }
}

TEST_F(FrameRowDeletes, RigidDiaphragmsAreRenumberedWhileAttachedToo)
{
    build_model();
    attached_to_floor = 1;
    ASSERT_EQ(delete_joint(1), 1);
    ASSERT_EQ(rigid_diaphragm_count, 3);
    EXPECT_EQ(rigid_diaphragm_joint[1], 1);
    EXPECT_EQ(rigid_diaphragm_joint[3], 5);
}

TEST_F(FrameRowDeletes, RefusedJointDeletesChangeNothing)
{
    struct refusal {
        const char* what;
        int32_t attached;
        void (*mark)();
    };
    const refusal cases[] = {
        {"generated joint", 0, [] { joint_data[2].companion_mark = 1; }},
        // A generated member on the joint cannot go, so the joint must stay.
        {"generated member's end", 0, [] { bm_data[1].companion_link = 4; }},
        {"generated member's K joint while attached", 1,
         [] { bm_data[1].companion_link = 4; bm_data[1].i_joint = 1; bm_data[1].j_joint = 4; bm_data[1].k_joint = 3; }},
    };
    for (const refusal& c : cases) {
        SCOPED_TRACE(c.what);
        restore_fnd_startup_state();
        build_model();
        attached_to_floor = c.attached;
        c.mark();
        EXPECT_EQ(delete_joint(3), 0);
        EXPECT_EQ(joint_count, 6);
        EXPECT_EQ(member_count, 3);
        EXPECT_EQ(plate_count, 2);
        EXPECT_EQ(boundary_record_count, 3);
        EXPECT_EQ(rigid_diaphragm_count, 3);
        EXPECT_EQ(blc_load_counts[blc_joint_loads][1], 2);
        attached_to_floor = 0;
    }
}

TEST_F(FrameRowDeletes, MemberOffsetsThatNameMembersAreRenumbered)
{
    // An offset below -0.1 names member trunc(-value); -0.05 is a plain length.
    struct offset_case {
        int32_t deleted;
        double before;
        double after;
    };
    const offset_case cases[] = {{2, -3.0, -2.0}, {3, -3.0, 0.0}, {2, -0.05, -0.05}, {4, -3.0, -3.0}, {2, 6.0, 6.0}};
    for (const offset_case& c : cases) {
        SCOPED_TRACE(c.deleted);
        restore_fnd_startup_state();
        for (int32_t j = 0; j < 6; ++j)
            add_joint(j);
        add_member(1, 2);
        add_member(2, 3);
        add_member(3, 4);
        add_member(4, 5);
        add_member(5, 6);
        bm_data[0].i_offset = c.before;
        bm_data[0].j_offset = c.before;
        ASSERT_EQ(delete_member(c.deleted), 1);
        EXPECT_DOUBLE_EQ(bm_data[0].i_offset, c.after);
        EXPECT_DOUBLE_EQ(bm_data[0].j_offset, c.after);
    }
}

TEST_F(FrameRowDeletes, DeletingTheLastRowOnlyLowersTheCount)
{
    build_model();
    ASSERT_EQ(delete_member(3), 1);
    EXPECT_EQ(member_count, 2);
    EXPECT_EQ(bm_data[1].i_joint, 3);
    ASSERT_EQ(delete_solid(2), 1);
    EXPECT_EQ(solid_count, 1);
    EXPECT_EQ(solid_data[0].corners[0], 2);
    bm_data[0].companion_link = 1;
    EXPECT_EQ(delete_member(1), 0);
    EXPECT_EQ(member_count, 2);
}

TEST_F(FrameRowDeletes, ClearingACaseMovesLaterCasesDown)
{
    store_load(all_node_loads, blc_joint_loads, 1, joint_load(1));
    store_load(all_node_loads, blc_joint_loads, 2, joint_load(2));
    store_load(all_node_loads, blc_joint_loads, 2, joint_load(3));
    store_load(all_node_loads, blc_joint_loads, 3, joint_load(4));
    set_padded_text(blc_description[1], "Dead", label_size - 1);
    blc_gravity_y[1] = -1.0;
    blc_category[1] = 2;
    load_current_blc_loads(0);

    clear_basic_load_case(2);
    EXPECT_EQ(blc_load_counts[blc_joint_loads][1], 1);
    EXPECT_EQ(blc_load_counts[blc_joint_loads][2], 0);
    ASSERT_EQ(blc_load_counts[blc_joint_loads][3], 1);
    EXPECT_EQ(all_node_loads[0].joint, 1);
    EXPECT_EQ(all_node_loads[1].joint, 4);
    EXPECT_EQ(blc_description[1][0], ' ');
    EXPECT_DOUBLE_EQ(blc_gravity_y[1], 0.0);
    EXPECT_EQ(blc_category[1], -1);
}

TEST_F(FrameRowDeletes, FloorCreatedCaseIsRefusedWithAMessage)
{
    store_load(all_node_loads, blc_joint_loads, 1, joint_load(1));
    attached_to_floor = 1;
    floor_created_case_count = 1;
    plat_box_answer answer;
    answer.result = IDOK;
    answer.text_contains = "Can't do mass delete of a Kazmira created Basic Load Case!";
    plat_answer_message_box(answer);
    clear_basic_load_case(1);
    EXPECT_EQ(blc_load_counts[blc_joint_loads][1], 1);
}

TEST_F(FrameRowDeletes, MaterialReferencesFollowTheDeletedRow)
{
    for (int32_t j = 0; j < 3; ++j)
        add_joint(j);
    const int32_t before[4] = {0, 1, 2, 1};
    for (int32_t m = 0; m < 4; ++m) {
        add_member(1, 2);
        bm_data[m].material_type = m == 3 ? 1 : 3;  // the last one is steel
        bm_data[m].material = before[m];
    }
    renumber_material_refs(3, 0);
    EXPECT_EQ(bm_data[0].material, 0);
    EXPECT_EQ(bm_data[1].material, 0);
    EXPECT_EQ(bm_data[2].material, 1);
    EXPECT_EQ(bm_data[3].material, 1);
}

LRESULT CALLBACK plain_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}

// Every model view keeps one selection flag per row of each table: a delete moves the later flags
// down and leaves the flag freed at the end selected. Other windows and the current view are left
// alone.
TEST_F(FrameRowDeletes, ModelViewsKeepTheirFlagsInStepWithDeletedRows)
{
    plat_test_session session;
    WNDCLASS window_class = {};
    window_class.lpfnWndProc = plain_proc;
    window_class.lpszClassName = "DeletesClient";
    RegisterClass(&window_class);
    window_class.lpszClassName = "Model View";
    RegisterClass(&window_class);
    window_class.lpszClassName = "Other View";
    RegisterClass(&window_class);
    mdi_client_window = CreateWindowEx(0, "DeletesClient", "", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr,
                                       nullptr, nullptr, nullptr);

    // Joints 1-3 carry nothing; three of each item sit on joints 4 and 5.
    for (int32_t j = 0; j < 5; ++j)
        add_joint(10.0 * j);
    for (int32_t i = 0; i < 3; ++i) {
        add_member(4, 5);
        add_plate(4, 5, 5, 4);
        add_solid(4);
        init_wall_panel(&wallPanel[wall_panel_count++]);
    }
    const struct {
        const char* table;
        uint8_t* view_record::*flags;
        std::function<int32_t()> remove;
    } cases[] = {
        {"joints", &view_record::joint_selection, [] { return delete_joint(1); }},
        {"members", &view_record::member_selection, [] { return delete_member(1); }},
        {"plates", &view_record::plate_selection, [] { return delete_frame_plate(1); }},
        {"solids", &view_record::solid_selection, [] { return delete_solid(1); }},
        {"wall panels", &view_record::wall_panel_selection, [] { return wall_panel_remove(1); }},
    };
    const char* classes[2] = {"Model View", "Other View"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        view_record records[2] = {};
        std::vector<uint8_t> flags[2];
        for (int32_t v = 0; v < 2; ++v) {
            flags[v] = {0, 2, 0, 0, 0, 0};
            records[v].*c.flags = flags[v].data();
            HWND window = CreateWindowEx(0, classes[v], "", WS_CHILD, 0, 0, 300, 200, mdi_client_window, nullptr,
                                         nullptr, nullptr);
            SetWindowLong(window, GWL_USERDATA, reinterpret_cast<LONG_PTR>(&records[v]));
        }
        view_record other{};
        current_view = &other;

        ASSERT_EQ(c.remove(), 1);
        const uint8_t left = c.flags == &view_record::joint_selection ? 4 : 2;  // rows after the delete
        std::vector<uint8_t> expected = {2, 0, 0, 0, 0, 0};
        expected[left] = item_selected;
        EXPECT_EQ(flags[0], expected);
        EXPECT_EQ(flags[1], (std::vector<uint8_t>{0, 2, 0, 0, 0, 0}));
        EXPECT_EQ(current_view, &other);
        while (HWND child = GetWindow(mdi_client_window, GW_CHILD))
            DestroyWindow(child);
    }
    current_view = nullptr;
    DestroyWindow(mdi_client_window);
    mdi_client_window = nullptr;
}

}  // namespace
