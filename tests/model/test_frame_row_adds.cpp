// Appending joints, members, plates, solids and wall panels to the frame tables: capacities,
// silent refusals, the activity states, labels, companion marks and the selection in the views.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "app/save_check.h"
#include "tests/support/program/fnd_state.h"
#include "model/frame_row_adds.h"
#include "model/frame_row_deletes.h"
#include "model/load_lists.h"
#include "model/point_finders.h"
#include "platform/testing.h"
#include "settings/global_params.h"
#include "walls/wall_panel_mesh_plates.h"

namespace {

std::string trimmed(const char* text)
{
    std::string s(text);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

class FrameRowAdds : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        product_variant = 2;
        attached_to_floor = 0;
        analysis_joint_count = 0;
        clear_wall_panel_plates();
        model_saved = 1;
        model_prepared = 1;
    }
    void TearDown() override
    {
        attached_to_floor = 0;
        analysis_joint_count = 0;
        clear_wall_panel_plates();
        fnd_state_test::TearDown();
    }
    int32_t joint(double x, double y, double z)
    {
        return add_joint(-1, x, y, z, "N", 0);
    }
    void member(int32_t i, int32_t j, int32_t activity = 0)
    {
        add_member(i, j, 0, -1, 1, 2, 0, 0, 0.0, 0, 0.0, 0.0, activity, "M", "Wide Flange");
    }
    void plate(double thickness, double d1, double d2, int32_t owner = -1, int32_t activity = 0)
    {
        const int32_t corners[4] = {1, 2, 3, 4};
        const int32_t releases[4] = {0, 1, 2, 3};
        add_plate(corners, 5, 1, thickness, d1, d2, activity, 2, releases, "P", owner, 9);
    }
};

TEST_F(FrameRowAdds, joints_fill_the_table_to_its_capacity_and_staged_joints_go_beyond_it)
{
    joint_count = joint_capacity - 1;
    EXPECT_EQ(joint(1.0, 2.0, 3.0), joint_capacity);
    EXPECT_EQ(joint_count, joint_capacity);
    EXPECT_EQ(joint_data[joint_capacity - 1].y, 2.0);
    EXPECT_EQ(trimmed(node_label[joint_capacity - 1]), "N100000");
    EXPECT_EQ(model_saved, 0);
    EXPECT_EQ(model_prepared, 0);

    model_saved = 1;
    EXPECT_EQ(joint(4.0, 5.0, 6.0), -1);
    EXPECT_EQ(joint_count, joint_capacity);
    EXPECT_EQ(model_saved, 1);

    const int32_t analysis_before = analysis_joint_count;
    EXPECT_EQ(add_joint(-1, 7.0, 8.0, 9.0, "N", 1), joint_capacity + 1);
    EXPECT_EQ(joint_count, joint_capacity);
    EXPECT_EQ(analysis_joint_count, analysis_before + 1);
    EXPECT_EQ(joint_data[joint_capacity].z, 9.0);
    // Start-up leaves the rows past the capacity zeroed and the New reset does not touch them.
    zero_memory(&joint_data[joint_capacity], sizeof(joint_record));
    zero_memory(node_label[joint_capacity], label_size);
}

TEST_F(FrameRowAdds, a_member_between_two_new_places_adds_both_joints_and_reuses_them_later)
{
    int32_t added = 0;
    const int32_t a = find_or_add_joint(0.0, 0.0, 0.0, &added, 0);
    EXPECT_EQ(added, 1);
    const int32_t b = find_or_add_joint(120.0, 0.0, 0.0, &added, 0);
    EXPECT_EQ(added, 1);
    member(a, b);
    ASSERT_EQ(joint_count, 2);
    ASSERT_EQ(member_count, 1);
    EXPECT_EQ(bm_data[0].i_joint, 1);
    EXPECT_EQ(bm_data[0].j_joint, 2);

    // Within the merge tolerance the existing joint is taken again.
    const double near = 120.0 + global_params.merge_tolerance / 2.0;
    EXPECT_EQ(find_or_add_joint(near, 0.0, 0.0, &added, 0), 2);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(joint_count, 2);
}

TEST_F(FrameRowAdds, a_new_member_takes_its_fields_and_the_state_of_its_activity)
{
    joint(0, 0, 0);
    joint(10, 0, 0);
    model_saved = 1;
    add_member(1, 2, 0, -1, 1, 4, 6, 7, 30.0, 8, 1.5, 2.5, 0, "M", "Wide Flange");
    ASSERT_EQ(member_count, 1);
    const member_record& m = bm_data[0];
    EXPECT_EQ(model_saved, 0);
    EXPECT_EQ(m.member_flags, 19);
    EXPECT_EQ(trimmed(m.label), "M1");
    EXPECT_EQ(trimmed(m.shape), "None");
    EXPECT_EQ(std::strlen(m.shape), 32u);
    EXPECT_EQ(trimmed(m.design_list), "Wide Flange");
    EXPECT_EQ(m.material, 4);
    EXPECT_EQ(m.design_rule, 0);
    EXPECT_EQ(m.int_after_tc_only, 1);
    EXPECT_EQ(m.rotate, 30.0);
    EXPECT_EQ(m.i_offset, 1.5);
    EXPECT_EQ(m.j_offset, 2.5);
    EXPECT_EQ(m.values_after_offsets[0], -1.0);
    EXPECT_EQ(m.values_after_offsets[1], -1.0);
    EXPECT_EQ(aisc_parms[0].int_first, 1);
    EXPECT_EQ(aisc_parms[0].k_yy, -1.0);
    EXPECT_EQ(aisc_parms[0].value_after_sway, -1.0);
    EXPECT_EQ(aisc_parms[0].values_block[2], 0.0);

    const struct { int32_t activity, flags; } cases[] = {{1, 3}, {2, 1}, {7, 19}};
    for (const auto& c : cases) {
        member(1, 2, c.activity);
        EXPECT_EQ(bm_data[member_count - 1].member_flags, c.flags) << c.activity;
    }
}

TEST_F(FrameRowAdds, equal_end_joints_and_a_full_member_table_add_nothing)
{
    joint(0, 0, 0);
    joint(10, 0, 0);
    model_saved = 1;
    member(1, 1);
    EXPECT_EQ(member_count, 0);
    EXPECT_EQ(model_saved, 1);
    member_count = member_capacity;
    member(1, 2);
    EXPECT_EQ(member_count, member_capacity);
    EXPECT_EQ(model_saved, 1);
}

TEST_F(FrameRowAdds, companion_marks_step_down_only_in_the_3d_program_when_not_attached)
{
    joint(0, 0, 0);
    joint(10, 0, 0);
    const struct { int32_t variant, attached, mark_i, mark_j; } cases[] = {
        {2, 0, 3, 1}, {1, 0, 4, 2}, {2, 1, 4, 2}};
    for (const auto& c : cases) {
        product_variant = c.variant;
        attached_to_floor = c.attached;
        joint_data[0].companion_mark = 4;
        joint_data[1].companion_mark = 2;
        member(1, 2);
        EXPECT_EQ(joint_data[0].companion_mark, c.mark_i) << c.variant << c.attached;
        EXPECT_EQ(joint_data[1].companion_mark, c.mark_j) << c.variant << c.attached;
    }
}

TEST_F(FrameRowAdds, plates_refuse_no_thickness_and_direction_values_outside_minus_one_to_one)
{
    for (int32_t j = 0; j < 4; ++j)
        joint(j, 0, 0);
    model_saved = 1;
    plate(0.0, 0.0, 0.0);
    plate(6.0, -1.0001, 0.0);
    plate(6.0, 0.0, 1.0001);
    EXPECT_EQ(plate_count, 0);
    EXPECT_EQ(model_saved, 1);

    plate(6.0, -1.0, 1.0, -1, 1);
    ASSERT_EQ(plate_count, 1);
    const plate_record& p = plate_data[0];
    EXPECT_EQ(trimmed(p.label), "P1");
    EXPECT_EQ(p.plate_flags, 7);
    EXPECT_EQ(p.thickness, 6.0);
    EXPECT_EQ(p.values_not_in_file[0], -1.0);
    EXPECT_EQ(p.values_not_in_file[1], 1.0);
    EXPECT_EQ(p.corners[3], 4);
    EXPECT_EQ(p.corner_releases[2], 2);
    EXPECT_EQ(p.plane_stress, 2);
    EXPECT_EQ(model_saved, 0);

    plate_count = plate_capacity;
    plate(6.0, 0.0, 0.0);
    EXPECT_EQ(plate_count, plate_capacity);
}

TEST_F(FrameRowAdds, a_wall_panel_plate_stays_out_of_the_model_plates_but_counts_in_its_label)
{
    for (int32_t j = 0; j < 4; ++j)
        joint(j, 0, 0);
    const int32_t corners[4] = {1, 2, 3, 4};
    add_wall_panel(corners, 5, 1, 0, "WP", 8.0, 0);
    plate(6.0, 0.0, 0.0);  // model plate P1
    plate(6.0, 0.0, 0.0, 0);
    plate(6.0, 0.0, 0.0, 0);
    EXPECT_EQ(plate_count, 1);
    EXPECT_EQ(wall_panel_plate_count, 2);
    EXPECT_EQ(wallPanel[0].mesh_plate_count, 2);
    ASSERT_NE(wall_panel_plate(0, 1), nullptr);
    EXPECT_EQ(trimmed(wall_panel_plate(0, 1)->label), "P3");  // 2 panel plates + 1 model plate
}

TEST_F(FrameRowAdds, a_wall_panel_takes_its_corner_places_and_a_thickness_only_when_it_can_use_one)
{
    joint(0, 0, 0);
    joint(120, 0, 0);
    joint(120, 96, 0);
    joint(0, 96, 0);
    const int32_t corners[4] = {1, 2, 3, 4};
    add_wall_panel(corners, 5, 1, 2, "WP", 8.0, 3);
    ASSERT_EQ(wall_panel_count, 1);
    const wall_panel_record& w = wallPanel[0];
    EXPECT_EQ(trimmed(w.label), "WP1");
    EXPECT_EQ(w.node_count, 4);
    EXPECT_EQ(w.nodes[2].x, 120.0);
    EXPECT_EQ(w.nodes[2].y, 96.0);
    EXPECT_EQ(w.activity_flags, 0);
    EXPECT_EQ(w.thickness, 8.0);
    EXPECT_EQ(w.design_rule, 3);
    EXPECT_EQ(w.is_3d_panel, 1);

    wall_panel_record fresh;
    init_wall_panel(&fresh);
    add_wall_panel(corners, 3, 1, 0, "WP", 8.0, 0);  // wood keeps its default
    EXPECT_EQ(wallPanel[1].thickness, fresh.thickness);
    EXPECT_NE(fresh.thickness, 8.0);

    wall_panel_count = wall_panel_capacity;
    add_wall_panel(corners, 5, 1, 0, "WP", 8.0, 0);
    EXPECT_EQ(wall_panel_count, wall_panel_capacity);
}

TEST_F(FrameRowAdds, a_solid_stores_its_eight_joints_and_refuses_past_the_capacity)
{
    const int32_t joints[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    add_solid(joints, 5, 2, 1, "S");
    ASSERT_EQ(solid_count, 1);
    EXPECT_EQ(solid_data[0].corners[7], 8);
    EXPECT_EQ(solid_data[0].solid_flags, 7);
    EXPECT_EQ(solid_data[0].material, 2);
    EXPECT_EQ(trimmed(solid_data[0].label), "S1");
    solid_count = solid_capacity;
    add_solid(joints, 5, 2, 0, "S");
    EXPECT_EQ(solid_count, solid_capacity);
}

TEST_F(FrameRowAdds, a_generated_joint_copies_the_support_with_story_codes_cleared)
{
    joint(0, 0, 0);
    joint_data[0].temperature = 70.0;
    init_boundary_record(&boundary_codes[0]);
    boundary_codes[0].joint = 1;
    boundary_codes[0].codes[0] = 1005;
    boundary_codes[0].codes[1] = 1;
    boundary_codes[0].codes[3] = 1005;  // a rotation code is kept
    boundary_record_count = 1;

    add_generated_joint(5.0, 0.0, 0.0, 1, 0, "N");
    ASSERT_EQ(joint_count, 2);
    EXPECT_EQ(joint_data[1].temperature, 70.0);
    ASSERT_EQ(boundary_record_count, 2);
    EXPECT_EQ(boundary_codes[1].joint, 2);
    EXPECT_EQ(boundary_codes[1].codes[0], 0);
    EXPECT_EQ(boundary_codes[1].codes[1], 1);
    EXPECT_EQ(boundary_codes[1].codes[3], 1005);
    EXPECT_EQ(boundary_codes[1].ints_after_springs[0], -1);
}

TEST_F(FrameRowAdds, generated_plates_and_solids_copy_their_source_with_new_corners)
{
    for (int32_t j = 0; j < 4; ++j)
        joint(j, 0, 0);
    plate(6.0, 0.5, 0.0);
    const int32_t corners[4] = {4, 3, 2, 1};
    add_generated_plate(corners, 1, 0, "P");
    ASSERT_EQ(plate_count, 2);
    EXPECT_EQ(plate_data[1].thickness, 6.0);
    EXPECT_EQ(plate_data[1].corners[0], 4);
    EXPECT_EQ(trimmed(plate_data[1].label), "P2");

    const int32_t joints[8] = {1, 2, 3, 4, 1, 2, 3, 4};
    add_solid(joints, 5, 2, 0, "S");
    const int32_t moved[8] = {4, 3, 2, 1, 4, 3, 2, 1};
    add_generated_solid(moved, 1, "S");
    ASSERT_EQ(solid_count, 2);
    EXPECT_EQ(solid_data[1].material, 2);
    EXPECT_EQ(solid_data[1].corners[0], 4);
    EXPECT_EQ(trimmed(solid_data[1].label), "S2");
}

// Joint loads of cases 1 and 2: the copies go to the end of each case, later rows move up.
TEST_F(FrameRowAdds, a_generated_joint_takes_copies_of_its_loads_while_the_lists_have_room)
{
    ASSERT_NE(all_node_loads, nullptr);
    joint(0, 0, 0);
    joint(5, 0, 0);
    const struct { int32_t joint; double magnitude; } rows[] = {{1, 1.0}, {2, 2.0}, {1, 3.0}};
    for (int32_t r = 0; r < 3; ++r) {
        init_node_load(&all_node_loads[r]);
        all_node_loads[r].joint = rows[r].joint;
        all_node_loads[r].magnitude = rows[r].magnitude;
        all_node_loads[r].link = 7;
    }
    blc_load_counts[blc_joint_loads][1] = 2;  // case 1: rows 0, 1
    blc_load_counts[blc_joint_loads][2] = 1;  // case 2: row 2

    add_generated_joint(10.0, 0.0, 0.0, 1, 1, "N");
    ASSERT_EQ(blc_load_counts[blc_joint_loads][1], 3);
    ASSERT_EQ(blc_load_counts[blc_joint_loads][2], 2);
    const struct { int32_t joint; double magnitude; int32_t link; } expected[] = {
        {1, 1.0, 7}, {2, 2.0, 7}, {3, 1.0, -1}, {1, 3.0, 7}, {3, 3.0, -1}};
    for (int32_t r = 0; r < 5; ++r) {
        EXPECT_EQ(all_node_loads[r].joint, expected[r].joint) << r;
        EXPECT_EQ(all_node_loads[r].magnitude, expected[r].magnitude) << r;
        EXPECT_EQ(all_node_loads[r].link, expected[r].link) << r;
    }

    // Room for one more row in all lists together: the joint comes with its first load only.
    blc_load_counts[blc_area_loads][1] = load_list_capacity - 5 - 1;
    add_generated_joint(20.0, 0.0, 0.0, 1, 1, "N");
    EXPECT_EQ(joint_count, 4);
    EXPECT_EQ(blc_load_counts[blc_joint_loads][1], 4);
    EXPECT_EQ(blc_load_counts[blc_joint_loads][2], 2);
    EXPECT_EQ(all_node_loads[3].joint, 4);
    blc_load_counts[blc_area_loads][1] = 0;
}

// Surface loads on the panel and the user's point and direct loads on it are copied; a load the
// floor program generated, and loads of the same number on a member, stay with their item.
TEST_F(FrameRowAdds, a_generated_wall_panel_stands_at_its_corners_with_the_users_panel_loads)
{
    joint(0, 0, 0);
    joint(120, 0, 0);
    joint(120, 96, 0);
    joint(0, 96, 0);
    joint(240, 0, 0);
    joint(240, 96, 0);
    const int32_t corners[4] = {1, 2, 3, 4};
    add_wall_panel(corners, 5, 1, 0, "WP", 8.0, 0);
    init_surface_load(&all_surface_loads[0]);
    all_surface_loads[0].element = 1;
    all_surface_loads[0].element_kind = surface_on_wall_panel;
    blc_load_counts[blc_surface_loads][1] = 1;
    const struct { int32_t kind, link; } point_loads[] = {{7, 0}, {7, 1}, {2, 0}};
    for (int32_t r = 0; r < 3; ++r) {
        init_point_load(&all_point_loads[r]);
        all_point_loads[r].member = 1;
        all_point_loads[r].int_two = point_loads[r].kind;
        all_point_loads[r].companion_link = point_loads[r].link;
    }
    blc_load_counts[blc_point_loads][1] = 3;

    const int32_t moved[4] = {2, 5, 6, 3};
    add_generated_wall_panel(moved, 1, 1, "WP");
    ASSERT_EQ(wall_panel_count, 2);
    EXPECT_EQ(wallPanel[1].thickness, 8.0);
    EXPECT_EQ(wallPanel[1].corner_joints[1], 5);
    EXPECT_EQ(wallPanel[1].nodes[1].x, 240.0);
    EXPECT_EQ(trimmed(wallPanel[1].label), "WP2");
    ASSERT_EQ(blc_load_counts[blc_surface_loads][1], 2);
    EXPECT_EQ(all_surface_loads[1].element, 2);
    EXPECT_EQ(all_surface_loads[1].element_kind, surface_on_wall_panel);
    ASSERT_EQ(blc_load_counts[blc_point_loads][1], 4);
    EXPECT_EQ(all_point_loads[3].member, 2);
    EXPECT_EQ(all_point_loads[3].companion_link, 0);
}

LRESULT CALLBACK plain_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}

TEST_F(FrameRowAdds, new_items_are_selected_in_every_model_view_and_the_current_view_kept)
{
    plat_test_session session;
    WNDCLASS window_class = {};
    window_class.lpfnWndProc = plain_proc;
    window_class.lpszClassName = "AddsClient";
    RegisterClass(&window_class);
    window_class.lpszClassName = "Model View";
    RegisterClass(&window_class);
    window_class.lpszClassName = "Other View";
    RegisterClass(&window_class);
    mdi_client_window = CreateWindowEx(0, "AddsClient", "", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600,
                                       nullptr, nullptr, nullptr, nullptr);
    HWND views[3] = {};
    const char* classes[3] = {"Model View", "Model View", "Other View"};
    view_record records[3] = {};
    std::vector<uint8_t> joints[3], members[3], plates[3];
    for (int32_t v = 0; v < 3; ++v) {
        joints[v].assign(4, 0);
        members[v].assign(4, 0);
        plates[v].assign(4, 0);
        records[v].plate_selection = plates[v].data();
        records[v].joint_selection = joints[v].data();
        records[v].member_selection = members[v].data();
        views[v] = CreateWindowEx(0, classes[v], "", WS_CHILD, 0, 0, 300, 200, mdi_client_window,
                                  nullptr, nullptr, nullptr);
        SetWindowLong(views[v], GWL_USERDATA, reinterpret_cast<LONG_PTR>(&records[v]));
    }
    view_record other{};
    current_view = &other;

    joint(0, 0, 0);
    joint(10, 0, 0);
    member(1, 2);
    for (int32_t v = 0; v < 2; ++v) {
        EXPECT_EQ(joints[v], (std::vector<uint8_t>{1, 1, 0, 0})) << v;
        EXPECT_EQ(members[v], (std::vector<uint8_t>{1, 0, 0, 0})) << v;
    }
    EXPECT_EQ(joints[2], (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(current_view, &other);

    // A staged joint is not shown, nor a plate of a wall panel's own mesh.
    add_joint(-1, 20.0, 0.0, 0.0, "N", 1);
    EXPECT_EQ(joints[0][2], 0);
    const int32_t corners[4] = {1, 2, 2, 1};
    add_wall_panel(corners, 5, 1, 0, "WP", 8.0, 0);
    plate(6.0, 0.0, 0.0, 0);
    EXPECT_EQ(plates[0], (std::vector<uint8_t>{0, 0, 0, 0}));
    plate(6.0, 0.0, 0.0);
    EXPECT_EQ(plates[1], (std::vector<uint8_t>{1, 0, 0, 0}));

    DestroyWindow(mdi_client_window);
    mdi_client_window = nullptr;
    current_view = nullptr;
}

}  // namespace
