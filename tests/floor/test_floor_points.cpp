// Inserting floor points: labels, renumbered references, copies of the floor and view flags.
#include "test_floor_plans_windows.h"

#include <cstring>

#include "core/text_fields.h"
#include "model/floor_point_insert.h"
#include "model/fnd_tables.h"
#include "model/point_finders.h"
#include "view/view_notices.h"
#include "walls/wall_floor_joints.h"

namespace {

using floor_test::floor_windows_test;
using floor_test::test_view;

class floor_points : public floor_windows_test {};

std::string label_of(const floor_point& point)
{
    return trim_copy(point.label, 2);
}

TEST_F(floor_points, labels_start_after_the_count_and_skip_labels_in_use)
{
    floor_plan& plan = add_floor("Level 1", 0);
    EXPECT_EQ(add_floor_point(0, 0, "N", 0, 0, nullptr), 0);
    int32_t count = 0;
    EXPECT_EQ(add_floor_point(0, 5, "N", 0, 1, &count), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(label_of(plan.points[0]), "N1");
    EXPECT_EQ(label_of(plan.points[1]), "N2");

    // On a fresh floor whose first point holds "n2" (case does not matter) the second is N3.
    floor_plan& other = add_floor("Level 2", 0);
    add_floor_point(0, 0, "N", 1, 0, nullptr);
    set_padded_text(other.points[0].label, "n2", label_size - 1);
    add_floor_point(0, 5, "N", 1, 1, nullptr);
    EXPECT_EQ(label_of(other.points[1]), "N3");
    EXPECT_EQ(std::strlen(other.points[1].label), static_cast<size_t>(label_size - 1));  // blank-padded

    // A prefix as long as the label still leaves room for the number.
    add_floor_point(0, 9, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH", 1, 2, nullptr);
    EXPECT_EQ(label_of(other.points[2]), "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE3");
}

TEST_F(floor_points, an_inserted_point_moves_the_rows_and_every_reference_after_it)
{
    floor_plan& plan = add_floor("Level 1", 4);  // P1..P4 at x = 0, 10, 20, 30
    plan.beams[0].i_point = 1;
    plan.beams[0].j_point = 3;
    plan.beams[0].cantilever_points[0] = -1;
    plan.beams[0].cantilever_points[1] = 4;
    plan.beam_count = 1;
    plan.columns[0].point = 2;
    plan.columns[0].orientation_point = 1;
    plan.column_count = 1;
    plan.slabs[0].vertex_count = 3;
    const int32_t firsts[3] = {1, 2, 4}, seconds[3] = {2, 4, 1};
    std::memcpy(plan.slabs[0].first_point, firsts, sizeof firsts);
    std::memcpy(plan.slabs[0].second_point, seconds, sizeof seconds);
    plan.slab_count = 1;
    plan.openings[0].vertex_count = 1;
    plan.openings[0].first_point[0] = 3;
    plan.openings[0].second_point[0] = 1;
    plan.opening_count = 1;
    plan.point_loads[0].point = 2;
    plan.point_load_count = 1;
    plan.line_loads[0].start_point = 1;
    plan.line_loads[0].end_point = 4;
    plan.line_load_count = 1;
    const int32_t corners[4] = {1, 2, 3, 4};
    std::memcpy(plan.area_loads[0].corners, corners, sizeof corners);
    plan.area_load_count = 1;
    plan.point_deck_links[0] = {3, 1};      // chain 3 -> 1 -> end
    plan.point_deck_links[1] = {1, -2};
    plan.point_area_load_links[7] = {4, -2};
    plan.point_area_load_links[8] = {4, -1};  // free entry: left alone
    wall_panel_count = 2;
    set_wall_panel_floor_joints(0, 0, 1, 2);
    set_wall_panel_floor_joints(1, 3, 2, 2);  // another floor

    int32_t count = 0;
    ASSERT_EQ(insert_floor_point(15.0, 5.0, 2.5, "P", 0, 1, &count), 1);  // becomes point 2
    EXPECT_EQ(count, 5);
    EXPECT_EQ(model_saved, 0);
    EXPECT_DOUBLE_EQ(plan.points[1].z, 15.0);
    EXPECT_DOUBLE_EQ(plan.points[1].x, 5.0);
    EXPECT_DOUBLE_EQ(plan.points[1].elevation, 2.5);
    EXPECT_EQ(plan.points[1].parent_link, -1);
    EXPECT_EQ(plan.points[1].selection_mask, 0xffffu);
    EXPECT_EQ(plan.points[1].exchange_id, -1);
    EXPECT_EQ(label_of(plan.points[1]), "P5");
    EXPECT_EQ(label_of(plan.points[2]), "P2");  // the old second point moved up a row
    EXPECT_DOUBLE_EQ(plan.points[4].x, 30.0);

    EXPECT_EQ(plan.beams[0].i_point, 1);
    EXPECT_EQ(plan.beams[0].j_point, 4);
    EXPECT_EQ(plan.beams[0].cantilever_points[0], -1);
    EXPECT_EQ(plan.beams[0].cantilever_points[1], 5);
    EXPECT_EQ(plan.columns[0].point, 3);
    EXPECT_EQ(plan.columns[0].orientation_point, 1);
    EXPECT_EQ(plan.slabs[0].first_point[0], 1);
    EXPECT_EQ(plan.slabs[0].first_point[1], 3);
    EXPECT_EQ(plan.slabs[0].first_point[2], 5);
    EXPECT_EQ(plan.slabs[0].second_point[0], 3);
    EXPECT_EQ(plan.slabs[0].second_point[1], 5);
    EXPECT_EQ(plan.slabs[0].second_point[2], 1);
    EXPECT_EQ(plan.openings[0].first_point[0], 4);
    EXPECT_EQ(plan.openings[0].second_point[0], 1);
    EXPECT_EQ(plan.point_loads[0].point, 3);
    EXPECT_EQ(plan.line_loads[0].start_point, 1);
    EXPECT_EQ(plan.line_loads[0].end_point, 5);
    EXPECT_EQ(plan.area_loads[0].corners[0], 1);
    EXPECT_EQ(plan.area_loads[0].corners[3], 5);
    EXPECT_EQ(plan.point_deck_links[0].value, 4);
    EXPECT_EQ(plan.point_deck_links[1].value, 1);
    EXPECT_EQ(plan.point_area_load_links[7].value, 5);
    EXPECT_EQ(plan.point_area_load_links[8].value, 4);
    int32_t bottom = 0, top = 0;
    wall_panel_floor_joints(0, 0, &bottom, &top);
    EXPECT_EQ(bottom, 1);
    EXPECT_EQ(top, 3);
    wall_panel_floor_joints(1, 3, &bottom, &top);
    EXPECT_EQ(top, 2);
}

TEST_F(floor_points, a_source_floor_hands_the_point_to_each_copy)
{
    add_floor("Source", 3);
    floor_plan& copy = add_floor("Copy", 3, 0);  // links 0, 1, 2
    floor_plan& unrelated = add_floor("Other", 2);
    set_padded_text(copy.points[2].label, "Q4", label_size - 1);

    ASSERT_EQ(insert_floor_point(7.0, 8.0, 1.0, "Q", 0, 1, nullptr), 1);
    ASSERT_EQ(copy.point_count, 4);
    EXPECT_EQ(copy.points[0].parent_link, 0);
    EXPECT_EQ(copy.points[1].parent_link, 2);
    EXPECT_EQ(copy.points[2].parent_link, 3);
    const floor_point& added = copy.points[3];
    EXPECT_EQ(added.parent_link, 1);
    EXPECT_DOUBLE_EQ(added.z, 7.0);
    EXPECT_DOUBLE_EQ(added.x, 8.0);
    EXPECT_EQ(added.selection_mask, 0xffffu);
    EXPECT_EQ(label_of(added), "Q5");  // Q4 is taken on the copy
    EXPECT_EQ(unrelated.point_count, 2);

    // A copy's own points stay on the copy.
    ASSERT_EQ(insert_floor_point(0, 0, 0, "Q", 1, 4, nullptr), 4);
    EXPECT_EQ(floor_plan_table[0]->point_count, 4);
}

TEST_F(floor_points, refusals_change_nothing)
{
    floor_plan& plan = add_floor("Source", 2);
    floor_plan& copy = add_floor("Copy", 2, 0);
    model_saved = 1;
    EXPECT_EQ(insert_floor_point(0, 0, 0, "P", 0, 3, nullptr), -1);   // past the count
    EXPECT_EQ(insert_floor_point(0, 0, 0, "P", 0, -1, nullptr), -1);
    EXPECT_EQ(insert_floor_point(0, 0, 0, "P", 5, 0, nullptr), -1);   // no such floor
    copy.point_count = floor_point_capacity;                          // a full copy
    EXPECT_EQ(insert_floor_point(0, 0, 0, "P", 0, 0, nullptr), -1);
    copy.point_count = 2;
    plan.point_count = floor_point_capacity;
    EXPECT_EQ(add_floor_point(0, 0, "P", 0, floor_point_capacity, nullptr), -1);
    plan.point_count = 2;
    EXPECT_EQ(model_saved, 1);
    EXPECT_EQ(label_of(plan.points[0]), "P1");
}

TEST_F(floor_points, views_of_the_floor_open_a_selected_slot)
{
    add_floor("Source", 3);
    add_floor("Copy", 3, 0);
    add_floor("Other", 3);
    test_view& source = open_view(0);
    test_view& copy = open_view(1);
    test_view& other = open_view(2);
    test_view& full = open_view(-1);
    const uint8_t before[3] = {1, 0, 2};
    for (test_view* view : {&source, &copy, &other, &full})
        std::memcpy(view->flags.data(), before, sizeof before);
    view_record outside{};
    current_view = &outside;
    current_floor = 2;

    ASSERT_EQ(insert_floor_point(0, 5, 0, "P", 0, 1, nullptr), 1);
    EXPECT_EQ((std::vector<uint8_t>(source.flags.begin(), source.flags.begin() + 5)),
              (std::vector<uint8_t>{1, 1, 0, 2, 0}));
    EXPECT_EQ((std::vector<uint8_t>(copy.flags.begin(), copy.flags.begin() + 5)),
              (std::vector<uint8_t>{1, 0, 2, 1, 0}));  // appended on the copy
    for (test_view* view : {&other, &full})
        EXPECT_EQ((std::vector<uint8_t>(view->flags.begin(), view->flags.begin() + 4)),
                  (std::vector<uint8_t>{1, 0, 2, 0}));
    EXPECT_EQ(current_view, &outside);
    EXPECT_EQ(current_floor, 2);
}

TEST_F(floor_points, foundation_views_move_the_flags_of_the_foundation_points)
{
    product_variant = 3;
    fnd_point_count = 3;
    test_view& view = open_view(-1);
    const uint8_t before[3] = {0, 2, 0};
    std::memcpy(view.flags.data(), before, sizeof before);
    EnumChildWindows(main_window, shift_view_point_flags, 0);
    EXPECT_EQ((std::vector<uint8_t>(view.flags.begin(), view.flags.begin() + 4)),
              (std::vector<uint8_t>{1, 0, 2, 0}));
    fnd_point_count = 0;
}

}  // namespace
