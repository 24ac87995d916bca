// Deleting foundation points with every reference renumbered, removing the mesher's points, and
// copying and clearing the loads of a load category.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/support/program/fnd_state.h"
#include "files/fnd_point_insert.h"
#include "files/fnd_row_deletes.h"
#include "app/main_frame.h"
#include "mesh/fnd_mesh_state.h"
#include "model/frame_tables.h"
#include "platform/testing.h"
#include "results/strip_design_cuts.h"

namespace {

class fnd_row_deletes : public fnd_state_test {
protected:
    void TearDown() override
    {
        for (auto& cuts : fnd_strip_cuts)
            cuts.clear();
        fnd_state_test::TearDown();
    }
    void add_points(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i) {
            init_fnd_point(&fnd_points[i]);
            fnd_points[i].x = 10.0 * i;
        }
        fnd_point_count = count;
    }
    template <typename Row>
    static void set_polygon(Row& row, std::vector<int32_t> points)
    {
        row.point_count = static_cast<int32_t>(points.size());
        for (size_t i = 0; i < points.size(); ++i)
            row.points[i] = points[i];
    }
    template <typename Row>
    static std::vector<int32_t> polygon(const Row& row)
    {
        return std::vector<int32_t>(row.points, row.points + row.point_count);
    }
    void add_beam(int32_t a, int32_t b)
    {
        fnd_beam& beam = fnd_beams[fnd_beam_count++];
        init_fnd_member(&beam);
        beam.start_point = a;
        beam.end_point = b;
    }
    void add_slab(std::vector<int32_t> points)
    {
        init_fnd_slab_item(&fnd_slabs[fnd_slab_count]);
        set_polygon(fnd_slabs[fnd_slab_count++], points);
    }
    void add_point_load(int32_t point, int32_t category, double magnitude, int32_t flag = 0)
    {
        fnd_point_load& load = add_fnd_point_load(category, point, new_load_direction(), magnitude);
        load.load_flag = flag;
    }
    void add_line_load(int32_t a, int32_t b, int32_t category, int32_t flag = 0)
    {
        fnd_line_load& load = fnd_line_loads[fnd_line_load_count++];
        init_fnd_line_load(&load);
        load.start_point = a;
        load.end_point = b;
        load.category = category;
        load.load_flag = flag;
    }
    void add_area_load(std::vector<int32_t> points, int32_t category)
    {
        init_fnd_area_load(&fnd_area_loads[fnd_area_load_count]);
        fnd_area_loads[fnd_area_load_count].category = category;
        set_polygon(fnd_area_loads[fnd_area_load_count++], points);
    }
    void add_plate(int32_t a, int32_t b, int32_t c, int32_t d)
    {
        plate_record& plate = fnd_plate_data[fnd_plate_count++];
        std::memset(&plate, 0, sizeof plate);
        const int32_t corners[4] = {a, b, c, d};
        std::memcpy(plate.corners, corners, sizeof corners);
    }
};

using points = std::vector<int32_t>;

// Points 1..6; point 2 is deleted. Every item naming it goes (a slab or soil region only when
// 2 corners or fewer remain) and every number above 2 drops by one.
TEST_F(fnd_row_deletes, deleting_a_point_removes_what_hangs_on_it_and_renumbers_every_table)
{
    add_points(6);
    add_beam(1, 2);
    add_beam(3, 6);
    add_slab({1, 2, 3, 4});  // keeps three corners
    add_slab({2, 3, 4});     // left with two: deleted
    add_slab({4, 5, 6});
    init_soil_region(&fnd_soil_regions[0]);
    set_polygon(fnd_soil_regions[0], {2, 5, 6, 4});
    init_soil_region(&fnd_soil_regions[1]);
    set_polygon(fnd_soil_regions[1], {1, 2, 3});
    fnd_soil_region_count = 2;
    add_area_load({2, 3, 4, 5}, 0);  // deleted although three corners would remain
    add_area_load({3, 4, 5}, 0);
    add_point_load(2, 0, 1.0);
    add_point_load(6, 0, 2.0);
    add_line_load(1, 2, 0);
    add_line_load(5, 6, 0);
    init_point_support(&fnd_point_supports[0]);
    fnd_point_supports[0].point = 2;
    init_point_support(&fnd_point_supports[1]);
    fnd_point_supports[1].point = 5;
    fnd_point_support_count = 2;
    init_fnd_pedestal(&fnd_pedestals[0]);
    fnd_pedestals[0].point = 4;
    fnd_pedestal_count = 1;
    fnd_retainingwall_values[0].start_point = 2;
    fnd_retainingwall_values[0].end_point = 3;
    fnd_retainingwall_values[1].start_point = 5;
    fnd_retainingwall_values[1].end_point = 6;
    fnd_retaining_wall_count = 2;
    add_plate(1, 2, 3, 4);
    add_plate(2, 2, 5, 6);
    add_plate(3, 4, 5, 6);
    model_saved = 1;

    delete_point_row(1);

    EXPECT_EQ(fnd_point_count, 5);
    EXPECT_DOUBLE_EQ(fnd_points[1].x, 20.0);
    EXPECT_EQ(model_saved, 0);
    ASSERT_EQ(fnd_beam_count, 1);
    EXPECT_EQ(fnd_beams[0].start_point, 2);
    EXPECT_EQ(fnd_beams[0].end_point, 5);
    ASSERT_EQ(fnd_slab_count, 2);
    EXPECT_EQ(polygon(fnd_slabs[0]), (points{1, 2, 3}));
    EXPECT_EQ(polygon(fnd_slabs[1]), (points{3, 4, 5}));
    ASSERT_EQ(fnd_soil_region_count, 1);
    EXPECT_EQ(polygon(fnd_soil_regions[0]), (points{4, 5, 3}));
    ASSERT_EQ(fnd_area_load_count, 1);
    EXPECT_EQ(polygon(fnd_area_loads[0]), (points{2, 3, 4}));
    ASSERT_EQ(fnd_point_load_count, 1);
    EXPECT_EQ(fnd_point_loads[0].point, 5);
    ASSERT_EQ(fnd_line_load_count, 1);
    EXPECT_EQ(fnd_line_loads[0].start_point, 4);
    EXPECT_EQ(fnd_line_loads[0].end_point, 5);
    ASSERT_EQ(fnd_point_support_count, 1);
    EXPECT_EQ(fnd_point_supports[0].point, 4);
    EXPECT_EQ(fnd_pedestals[0].point, 3);
    ASSERT_EQ(fnd_retaining_wall_count, 1);
    EXPECT_EQ(fnd_retainingwall_values[0].start_point, 4);
    EXPECT_EQ(fnd_retainingwall_values[0].end_point, 5);
    // Two neighbouring plates at the point both go: the row is looked at again after a delete.
    ASSERT_EQ(fnd_plate_count, 1);
    EXPECT_EQ(std::vector<int32_t>(fnd_plate_data[0].corners, fnd_plate_data[0].corners + 4),
              (points{2, 3, 4, 5}));
}

TEST_F(fnd_row_deletes, point_loads_at_a_point_go_only_in_the_shown_category)
{
    add_points(3);
    add_point_load(2, 0, 1.0);
    add_point_load(2, 1, 2.0);
    add_point_load(3, 1, 3.0);
    add_point_load(2, 1, 4.0);
    cur_point_load_category = 1;
    delete_point_load_row(1, 0);  // point 2, category 1
    ASSERT_EQ(fnd_point_load_count, 2);
    EXPECT_DOUBLE_EQ(fnd_point_loads[0].magnitude, 1.0);
    EXPECT_DOUBLE_EQ(fnd_point_loads[1].magnitude, 3.0);
    EXPECT_EQ(cur_FNDpoint_load_count, 1);
}

// With a model view current its shown category wins over the sheet's (through the view hook
// start-up installs).
TEST_F(fnd_row_deletes, point_loads_at_a_point_go_in_the_current_views_category)
{
    add_points(3);
    add_point_load(2, 0, 1.0);
    add_point_load(2, 1, 2.0);
    cur_point_load_category = 1;
    view_record view{};
    view.shown_category = 0;
    current_view = &view;
    delete_point_load_row(1, 0);  // point 2, the view's category 0
    current_view = nullptr;
    ASSERT_EQ(fnd_point_load_count, 1);
    EXPECT_DOUBLE_EQ(fnd_point_loads[0].magnitude, 2.0);
}

TEST_F(fnd_row_deletes, a_deleted_strip_takes_its_design_cuts_and_the_later_cuts_follow)
{
    fnd_strip_count = 3;
    for (int32_t i = 0; i < 3; ++i) {
        init_design_strip(&fnd_strips[i]);
        fnd_strip_cuts[i].resize(static_cast<size_t>(i + 1));
    }
    delete_design_strip_row(0);
    EXPECT_EQ(fnd_strip_count, 2);
    EXPECT_EQ(fnd_strip_cuts[0].size(), 2u);
    EXPECT_EQ(fnd_strip_cuts[1].size(), 3u);
    EXPECT_TRUE(fnd_strip_cuts[2].empty());
}

// A strip's slots index its own corner coordinates: deleting, inserting or clearing points
// leaves the strip and its outline as they were.
TEST_F(fnd_row_deletes, a_design_strip_keeps_its_corners_through_point_deletes_and_inserts)
{
    add_points(6);
    fnd_points[4].point_kind = fnd_point_kind_generated;
    init_design_strip(&fnd_strips[0]);
    set_polygon(fnd_strips[0], {0, 1, 2, 3});
    fnd_strip_count = 1;
    const points slots{0, 1, 2, 3};

    delete_point_row(1);  // point 2: a slot value, not a corner of the strip
    ASSERT_EQ(fnd_strip_count, 1);
    EXPECT_EQ(polygon(fnd_strips[0]), slots);

    ASSERT_EQ(insert_fnd_point(0.0, 5.0, "N", 0, &fnd_point_count), 0);
    EXPECT_EQ(polygon(fnd_strips[0]), slots);

    clear_generated_points();
    EXPECT_EQ(polygon(fnd_strips[0]), slots);
}

TEST_F(fnd_row_deletes, removing_mesh_points_renumbers_every_reference)
{
    add_points(6);
    fnd_points[1].point_kind = fnd_point_kind_generated;
    fnd_points[2].point_kind = fnd_point_kind_generated;
    fnd_points[4].point_kind = fnd_point_kind_generated;
    add_beam(1, 4);
    add_slab({1, 4, 6});
    add_point_load(6, 0, 1.0);
    add_plate(2, 3, 5, 2);
    fnd_mesh_built = 1;
    model_saved = 1;

    clear_generated_points();

    EXPECT_EQ(fnd_point_count, 3);
    EXPECT_DOUBLE_EQ(fnd_points[1].x, 30.0);
    EXPECT_DOUBLE_EQ(fnd_points[2].x, 50.0);
    EXPECT_EQ(fnd_plate_count, 0);
    EXPECT_EQ(fnd_mesh_built, 0);
    EXPECT_EQ(model_saved, 0);
    EXPECT_EQ(fnd_beams[0].end_point, 2);
    EXPECT_EQ(polygon(fnd_slabs[0]), (points{1, 2, 3}));
    EXPECT_EQ(fnd_point_loads[0].point, 3);
}

TEST_F(fnd_row_deletes, a_mesh_point_named_by_a_layout_item_takes_the_item_with_it)
{
    add_points(3);
    fnd_points[1].point_kind = fnd_point_kind_generated;
    add_beam(1, 2);
    add_beam(1, 3);
    clear_generated_points();
    EXPECT_EQ(fnd_point_count, 2);
    ASSERT_EQ(fnd_beam_count, 1);
    EXPECT_EQ(fnd_beams[0].end_point, 2);
}

// Sheet rows list the categories that carry loads, in ascending order.
TEST_F(fnd_row_deletes, copying_a_category_onto_itself_doubles_it_without_generated_marks)
{
    add_points(3);
    add_point_load(1, 5, 1.0, 1);
    add_point_load(2, 2, 2.0);
    add_line_load(1, 2, 5, 1);
    add_area_load({1, 2, 3}, 5);
    EXPECT_EQ(used_category_at(0), 2);
    EXPECT_EQ(used_category_at(1), 5);
    EXPECT_EQ(used_category_at(2), -1);
    cur_point_load_category = 5;
    model_saved = 1;

    copy_load_category_loads(1, 5);

    ASSERT_EQ(fnd_point_load_count, 3);
    EXPECT_EQ(fnd_point_loads[2].category, 5);
    EXPECT_EQ(fnd_point_loads[2].point, 1);
    EXPECT_EQ(fnd_point_loads[2].load_flag, 0);
    EXPECT_EQ(fnd_point_loads[0].load_flag, 1);  // the original keeps its mark
    ASSERT_EQ(fnd_line_load_count, 2);
    EXPECT_EQ(fnd_line_loads[1].load_flag, 0);
    EXPECT_EQ(fnd_area_load_count, 2);
    EXPECT_EQ(cur_FNDpoint_load_count, 2);
    EXPECT_EQ(model_saved, 0);

    category_copy_line_loads = 0;
    category_copy_area_loads = 0;
    copy_load_category_loads(0, 7);  // category 2, point loads only
    category_copy_line_loads = 1;
    category_copy_area_loads = 1;
    ASSERT_EQ(fnd_point_load_count, 4);
    EXPECT_EQ(fnd_point_loads[3].category, 7);
    EXPECT_EQ(fnd_line_load_count, 2);
    EXPECT_EQ(fnd_area_load_count, 2);
}

TEST_F(fnd_row_deletes, a_copy_past_the_limit_copies_what_fits_and_says_so)
{
    // 49,990 loads of category 0 and 20 of category 1: 7 copies fit under 49,997.
    for (int32_t i = 0; i < 49990; ++i)
        add_point_load(1, i < 20 ? 1 : 0, i);
    plat_box_answer answer;
    answer.result = IDOK;
    answer.text_contains = "Not all loads copied";
    answer.caption_contains = "Error";
    plat_answer_message_box(answer);
    const size_t boxes = plat_message_box_log().size();
    copy_load_category_loads(1, 3);
    ASSERT_EQ(plat_message_box_log().size(), boxes + 1);
    EXPECT_EQ(plat_message_box_log().back().flags & MB_ICONERROR, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(fnd_point_load_count, fnd_point_load_copy_limit);
    EXPECT_DOUBLE_EQ(fnd_point_loads[49996].magnitude, 6.0);
    EXPECT_EQ(fnd_point_loads[49996].category, 3);
}

TEST_F(fnd_row_deletes, clearing_a_category_removes_its_loads_of_every_kind)
{
    add_points(3);
    add_point_load(1, 4, 1.0);
    add_point_load(2, 1, 2.0);
    add_point_load(3, 4, 3.0);
    add_line_load(1, 2, 4);
    add_line_load(2, 3, 1);
    add_area_load({1, 2, 3}, 4);
    cur_line_load_category = 4;
    model_saved = 1;
    clear_load_category_loads(1);  // category 4
    ASSERT_EQ(fnd_point_load_count, 1);
    EXPECT_EQ(fnd_point_loads[0].category, 1);
    ASSERT_EQ(fnd_line_load_count, 1);
    EXPECT_EQ(fnd_line_loads[0].category, 1);
    EXPECT_EQ(fnd_area_load_count, 0);
    EXPECT_EQ(cur_FNDline_load_count, 0);
    EXPECT_EQ(model_saved, 0);
}

LRESULT CALLBACK plain_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}

// An open model view keeps one selection flag per row: a delete moves the later flags down and
// leaves the freed last flag selected.
TEST_F(fnd_row_deletes, model_views_keep_their_flags_in_step_with_deleted_rows)
{
    plat_test_session session;
    WNDCLASS window_class = {};
    window_class.lpfnWndProc = plain_proc;
    window_class.lpszClassName = "VexaMainWin";
    RegisterClass(&window_class);
    window_class.lpszClassName = "Model View";
    RegisterClass(&window_class);
    main_window = CreateWindowEx(0, "VexaMainWin", "Grundo", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr,
                                 nullptr, nullptr, nullptr);
    HWND view_window = CreateWindowEx(0, "Model View", "view", WS_CHILD, 0, 0, 300, 200, main_window, nullptr,
                                      nullptr, nullptr);
    view_record view{};
    std::vector<uint8_t> point_flags = {1, 0, 2, 0};
    std::vector<uint8_t> beam_flags = {0, 2, 0};
    view.joint_selection = point_flags.data();
    view.member_selection = beam_flags.data();
    SetWindowLong(view_window, GWL_USERDATA, reinterpret_cast<LONG_PTR>(&view));
    view_record other{};
    current_view = &other;

    add_points(4);
    add_beam(1, 2);  // goes with point 2
    add_beam(3, 4);
    add_beam(4, 1);
    delete_point_row(1);

    EXPECT_EQ(point_flags, (std::vector<uint8_t>{1, 2, 0, 1}));
    EXPECT_EQ(beam_flags, (std::vector<uint8_t>{2, 0, 1}));
    EXPECT_EQ(current_view, &other);
    DestroyWindow(main_window);
    main_window = nullptr;
    current_view = nullptr;
}

}  // namespace
