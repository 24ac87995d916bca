// Appending foundation beams, placed retaining walls, pedestals and polygon items: the limits
// of each table, the duplicate and definition checks, unique labels and the tool values taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_frame.h"
#include "model/fnd_item_tools.h"
#include "tests/support/program/fnd_state.h"
#include "model/fnd_item_adds.h"
#include "platform/testing.h"
#include "settings/settings_values.h"

namespace {

std::string trimmed(const char* text)
{
    std::string s(text);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

class FndItemAdds : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        set_builtin_settings();  // the label prefixes
        fnd_slab_tool = {2, 12.0};
        fnd_soil_region_tool = {1, 150.0, 3.0};
        fnd_area_load_tool = {4, 0.05};
        fnd_strip_tool = {90.0, 12, 1};
        model_saved = 1;
    }
    // Points at plan (x, z), numbered from 1.
    void points(const std::vector<std::pair<double, double>>& places)
    {
        for (const auto& [x, z] : places) {
            fnd_point& p = fnd_points[fnd_point_count++];
            init_fnd_point(&p);
            p.x = x;
            p.z = z;
        }
    }
    void square() { points({{0, 0}, {10, 0}, {10, 10}, {0, 10}}); }
    int32_t beam(int32_t p, int32_t q, int32_t check = 1)
    {
        fnd_beam model{};
        init_fnd_member(&model);
        return add_fnd_beam(p, q, model, check, fnd_beam_count);
    }
};

TEST_F(FndItemAdds, beams_joining_the_same_points_are_refused_only_with_the_check)
{
    points({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    EXPECT_EQ(beam(3, 5), 1);
    EXPECT_EQ(beam(5, 3), 0);
    EXPECT_EQ(fnd_beam_count, 1);
    EXPECT_EQ(beam(5, 3, 0), 1);
    EXPECT_EQ(fnd_beam_count, 2);
    const fnd_beam& b = fnd_beams[1];
    EXPECT_EQ(b.start_point, 5);
    EXPECT_EQ(b.end_point, 3);
    EXPECT_EQ(b.design_rule, 0);
    EXPECT_EQ(b.result_value, -1.0);
    EXPECT_EQ(trimmed(b.flexural_layout), "Optimize");
    EXPECT_EQ(trimmed(b.label), "B2");
    EXPECT_EQ(model_saved, 1);  // the drawing tool owns the saved state

    // A placed retaining wall on the same points blocks a checked beam too.
    fnd_retaining_wall wall{};
    init_fnd_retaining_wall(&wall);
    EXPECT_EQ(add_retaining_wall(1, 2, wall, 1, fnd_retaining_wall_count), 1);
    EXPECT_EQ(beam(2, 1), 0);

    fnd_beam_count = fnd_beam_capacity;
    EXPECT_EQ(beam(1, 4), 0);
    EXPECT_EQ(fnd_beam_count, fnd_beam_capacity);
}

TEST_F(FndItemAdds, a_beam_inserted_mid_table_moves_the_later_rows_up)
{
    points({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    beam(1, 2);
    beam(2, 3);
    fnd_beam model{};
    init_fnd_member(&model);
    EXPECT_EQ(add_fnd_beam(3, 4, model, 1, 1), 1);
    ASSERT_EQ(fnd_beam_count, 3);
    EXPECT_EQ(fnd_beams[1].start_point, 3);
    EXPECT_EQ(fnd_beams[2].start_point, 2);
    EXPECT_EQ(trimmed(fnd_beams[2].label), "B2");
    EXPECT_EQ(trimmed(fnd_beams[1].label), "B3");
}

TEST_F(FndItemAdds, a_retaining_wall_from_a_point_to_itself_is_refused_even_unchecked)
{
    points({{0, 0}, {1, 0}});
    fnd_retaining_wall wall{};
    init_fnd_retaining_wall(&wall);
    EXPECT_EQ(add_retaining_wall(1, 1, wall, 0, 0), 0);
    EXPECT_EQ(fnd_retaining_wall_count, 0);
    EXPECT_EQ(add_retaining_wall(1, 2, wall, 0, 0), 1);
    EXPECT_EQ(trimmed(fnd_retainingwall_values[0].label), "RW1");
    EXPECT_EQ(fnd_retainingwall_values[0].wall_attr[1], 3);
    EXPECT_EQ(add_retaining_wall(2, 1, wall, 1, 1), 0);  // a wall already joins them
    fnd_retaining_wall_count = fnd_retaining_wall_capacity;
    EXPECT_EQ(add_retaining_wall(1, 2, wall, 0, 0), 0);
}

TEST_F(FndItemAdds, pedestals_stand_on_pile_supports_but_not_on_footings_or_pile_caps)
{
    points({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    fnd_footing_def_count = 2;
    fnd_pile_def_count = 1;
    const struct { int32_t point, definition; } supports[] = {{1, 1}, {2, 2}, {3, 3}};
    for (const auto& s : supports) {
        fnd_point_support& row = fnd_point_supports[fnd_point_support_count++];
        init_point_support(&row);
        row.point = s.point;
        row.definition = s.definition;
    }
    init_fnd_pedestal(&fnd_pedestal_tool);
    fnd_pedestal_tool.height = 24.0;
    add_fnd_pedestal(1);  // footing
    add_fnd_pedestal(3);  // pile cap
    EXPECT_EQ(fnd_pedestal_count, 0);
    add_fnd_pedestal(2);  // pile
    add_fnd_pedestal(4);  // no support
    add_fnd_pedestal(4);  // one already stands there
    ASSERT_EQ(fnd_pedestal_count, 2);
    EXPECT_EQ(fnd_pedestals[0].point, 2);
    EXPECT_EQ(fnd_pedestals[0].height, 24.0);
    EXPECT_EQ(fnd_pedestals[1].point, 4);
}

TEST_F(FndItemAdds, slabs_stop_one_short_of_the_table_and_take_the_tool_values)
{
    square();
    const int32_t corners[4] = {1, 2, 3, 4};
    fnd_slab_count = 98;
    EXPECT_NE(add_fnd_slab(1, 4, corners), 0);
    ASSERT_EQ(fnd_slab_count, 99);
    const fnd_slab& s = fnd_slabs[98];
    EXPECT_EQ(s.point_count, 4);
    EXPECT_EQ(s.points[2], 3);
    EXPECT_EQ(s.material, 2);
    EXPECT_EQ(s.thickness, 12.0);
    EXPECT_EQ(s.slab_attr, 3);
    EXPECT_EQ(add_fnd_slab(1, 4, corners), 99);
    EXPECT_EQ(fnd_slab_count, 99);
}

TEST_F(FndItemAdds, slab_labels_skip_those_in_use_without_regard_to_case)
{
    square();
    const int32_t corners[4] = {1, 2, 3, 4};
    fnd_slab_count = 3;
    set_padded_text(fnd_slabs[1].label, "S3", label_size - 1);
    set_padded_text(fnd_slabs[2].label, "s4", label_size - 1);
    add_fnd_slab(1, 4, corners);
    EXPECT_EQ(trimmed(fnd_slabs[3].label), "S5");
}

TEST_F(FndItemAdds, a_slab_whose_boundary_crosses_itself_is_not_added)
{
    plat_test_session session;
    square();
    const int32_t bow_tie[4] = {1, 3, 2, 4};
    plat_answer_message_box(plat_box_answer{IDOK, plat_box_key::none,
                                            "Slab has one or more intersecting boundary", ""});
    EXPECT_NE(add_fnd_slab(1, 4, bow_tie), 0);
    EXPECT_EQ(fnd_slab_count, 0);
}

TEST_F(FndItemAdds, soil_regions_and_area_loads_take_their_tool_values_up_to_their_limits)
{
    square();
    const int32_t corners[4] = {1, 2, 3, 4};
    EXPECT_NE(add_soil_region(1, 4, corners), 0);
    ASSERT_EQ(fnd_soil_region_count, 1);
    EXPECT_EQ(trimmed(fnd_soil_regions[0].label), "SR1");
    EXPECT_EQ(fnd_soil_regions[0].subgrade_modulus, 150.0);
    EXPECT_EQ(fnd_soil_regions[0].allowable_bearing, 3.0);
    EXPECT_EQ(fnd_soil_regions[0].is_gross, 1);
    fnd_soil_region_count = 99;
    EXPECT_EQ(add_soil_region(1, 4, corners), 99);
    EXPECT_EQ(fnd_soil_region_count, 99);

    EXPECT_EQ(add_fnd_area_load(1, 4, corners), 4);  // the tool's category
    ASSERT_EQ(fnd_area_load_count, 1);
    EXPECT_EQ(trimmed(fnd_area_loads[0].label), "AL1");
    EXPECT_EQ(fnd_area_loads[0].magnitude, 0.05);
    EXPECT_EQ(fnd_area_loads[0].points[3], 4);
    fnd_area_load_count = 1999;
    EXPECT_EQ(add_fnd_area_load(1, 4, corners), 1999);
    EXPECT_EQ(fnd_area_load_count, 1999);
}

TEST_F(FndItemAdds, a_design_strip_takes_the_drawn_polygon_and_refuses_a_crossed_one)
{
    plat_test_session session;
    const double xs[4] = {0, 20, 20, 0}, zs[4] = {0, 0, 5, 5};
    for (int32_t i = 0; i < 4; ++i) {
        drawn_polygon_x[i] = xs[i];
        drawn_polygon_z[i] = zs[i];
    }
    add_fnd_design_strip(1, 4, nullptr);
    ASSERT_EQ(fnd_strip_count, 1);
    const fnd_strip& s = fnd_strips[0];
    EXPECT_EQ(trimmed(s.label), "DS1");
    EXPECT_EQ(s.points[3], 3);
    EXPECT_EQ(s.vertex_x[1], 20.0);
    EXPECT_EQ(s.vertex_z[2], 5.0);
    EXPECT_EQ(s.rebar_angle, 90.0);
    EXPECT_EQ(s.cut_count, 12);
    EXPECT_EQ(s.design_rule, 1);
    EXPECT_EQ(s.strip_flag, 1);

    drawn_polygon_x[1] = 20;  drawn_polygon_z[1] = 5;
    drawn_polygon_x[2] = 20;  drawn_polygon_z[2] = 0;
    drawn_polygon_x[3] = 0;   drawn_polygon_z[3] = 5;
    plat_answer_message_box(IDOK);
    add_fnd_design_strip(1, 4, nullptr);
    EXPECT_EQ(fnd_strip_count, 1);

    fnd_strip_count = 199;
    add_fnd_design_strip(1, 4, nullptr);
    EXPECT_EQ(fnd_strip_count, 199);
}

LRESULT CALLBACK plain_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}

// Inserting a beam opens a selected flag at its row in each view; later flags move up.
TEST_F(FndItemAdds, model_views_open_a_selected_flag_at_an_inserted_beam)
{
    plat_test_session session;
    WNDCLASS window_class = {};
    window_class.lpfnWndProc = plain_proc;
    window_class.lpszClassName = "FndAddsClient";
    RegisterClass(&window_class);
    window_class.lpszClassName = "Model View";
    RegisterClass(&window_class);
    mdi_client_window = CreateWindowEx(0, "FndAddsClient", "", WS_OVERLAPPEDWINDOW, 0, 0, 800,
                                       600, nullptr, nullptr, nullptr, nullptr);
    HWND view_window = CreateWindowEx(0, "Model View", "", WS_CHILD, 0, 0, 300, 200,
                                      mdi_client_window, nullptr, nullptr, nullptr);
    view_record view{};
    std::vector<uint8_t> flags = {0, 0, 0, 0};
    view.member_selection = flags.data();
    SetWindowLong(view_window, GWL_USERDATA, reinterpret_cast<LONG_PTR>(&view));

    points({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    beam(1, 2);
    beam(2, 3);
    flags = {0, 2, 0, 0};
    fnd_beam model{};
    init_fnd_member(&model);
    add_fnd_beam(3, 4, model, 1, 1);
    EXPECT_EQ(flags, (std::vector<uint8_t>{0, 1, 2, 0}));

    DestroyWindow(mdi_client_window);
    mdi_client_window = nullptr;
    current_view = nullptr;
}

}  // namespace
