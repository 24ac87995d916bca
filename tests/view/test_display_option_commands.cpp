// The quick display commands of a model view: the toggles' cycles by program, the render cycle's
// flags, the loads toggles, a sample of the drop-down menu choices, and the window side (the
// Loads button's pressed state, the axes corner and the project grid colour).
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "app/main_frame.h"
#include "app/toolbar_buttons.h"
#include "core/product_variant.h"
#include "floor/floor_plans.h"
#include "platform/commctrl.h"
#include "tests/view/toolbar_view_fixture.h"
#include "view/display_option_commands.h"
#include "view/results_choice.h"

namespace {

class DisplayOptions : public toolbar_view_test {
protected:
    void command(int id) { SendMessage(frame, WM_COMMAND, id, 0); }
    display_options_block& o() { return record->display_options; }
};

// Joints in the frame programs: off, with labels, without labels, off; a negative value shows
// them without labels. Points of the floor program: 0, 1, 3, 0; any other value goes to 3.
TEST_F(DisplayOptions, JointLabelTogglesCycle)
{
    {
        product_variant_guard frame3d(2);
        view_record v = {};
        const int32_t walk[][2] = {{1, 2}, {1, 0}, {0, 0}};
        for (const auto& step : walk) {
            toggle_display_option(v, 5620);
            EXPECT_EQ(v.display_options.show_joints, step[0]);
            EXPECT_EQ(v.display_options.joint_labels, step[1]);
        }
        v.display_options.show_joints = -1;
        v.display_options.joint_labels = 2;
        toggle_display_option(v, 5620);
        EXPECT_EQ(v.display_options.show_joints, 1);
        EXPECT_EQ(v.display_options.joint_labels, 0);
    }
    product_variant_guard floor(0);
    view_record v = {};
    for (int32_t expected : {1, 3, 0}) {
        toggle_display_option(v, 5648);
        EXPECT_EQ(v.display_options.point_display, expected);
    }
    v.display_options.point_display = 2;
    toggle_display_option(v, 5648);
    EXPECT_EQ(v.display_options.point_display, 3);
}

// The render cycle by program and current style: flags gain the rendered flag on the way up and
// return to their wireframe values, keeping axes and labels, on the way down. Footings keep their
// flags from wireframe to colour fill outside the floor program.
TEST_F(DisplayOptions, RenderCycleSetsStylesAndFlags)
{
    struct {
        int variant, member_draw;
        int footings, pedestals, piles, caps;
        int style, footings_after, pedestals_after, piles_after, caps_after;
    } cases[] = {
        {3, 1, 1, 5, 1, 9, 2, 1, 7, 3, 11},
        {0, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3},
        {2, 1, 1, 1, 1, 1, 2, 1, 1, 3, 3},
        {3, 2, 1, 1, 5, 1, 3, 3, 3, 7, 3},
        {3, 3, 3, 7, 7, 15, 1, 1, 5, 5, 13},
        {2, 3, 3, 7, 3, 11, 1, 1, 5, 1, 9},
    };
    for (const auto& c : cases) {
        product_variant_guard program(c.variant);
        view_record v = {};
        v.floor_index = 0;
        floor_count = 1;  // the floor program renders on a real floor only
        display_options_block& d = v.display_options;
        d.member_draw = c.member_draw;
        d.show_footings = c.footings, d.show_pedestals = c.pedestals, d.show_piles = c.piles;
        d.show_pile_caps = c.caps;
        toggle_display_option(v, 5622);
        const int row = static_cast<int>(&c - cases);
        EXPECT_EQ(d.member_draw, c.style) << row;
        EXPECT_EQ(d.plate_draw, c.style) << row;
        EXPECT_EQ(d.wall_draw, c.style) << row;
        EXPECT_EQ(d.solid_draw, c.style) << row;
        EXPECT_EQ(d.show_footings, c.footings_after) << row;
        EXPECT_EQ(d.show_pedestals, c.pedestals_after) << row;
        EXPECT_EQ(d.show_piles, c.piles_after) << row;
        EXPECT_EQ(d.show_pile_caps, c.caps_after) << row;
        floor_count = 0;
    }
}

// Member labels: rendered members become wireframe with labels; colour-filled ones toggle their
// own label kind; the foundation program toggles its beam labels.
TEST_F(DisplayOptions, MemberLabelToggleByDrawStyle)
{
    {
        product_variant_guard frame3d(2);
        view_record v = {};
        v.display_options.member_draw = 3;
        toggle_display_option(v, 5626);
        EXPECT_EQ(v.display_options.member_draw, 1);
        EXPECT_EQ(v.display_options.member_labels, 6);
        toggle_display_option(v, 5626);
        EXPECT_EQ(v.display_options.member_labels, 0);
        v.display_options.member_draw = 2;
        toggle_display_option(v, 5626);
        EXPECT_EQ(v.display_options.member_labels_rendered, 6);
        EXPECT_EQ(v.display_options.member_labels, 0);
    }
    view_record v = {};
    toggle_display_option(v, 5646);
    EXPECT_EQ(v.display_options.beam_labels, 1);
    toggle_display_option(v, 5646);
    EXPECT_EQ(v.display_options.beam_labels, 0);
}

// Small cycles: footings 0 1 3 0 (outline only at 1), pedestals 0 5 3 0, foundation plate and
// slab labels, solid labels, background with the grid line colour.
TEST_F(DisplayOptions, SmallCycles)
{
    view_record v = {};
    display_options_block& d = v.display_options;
    for (int32_t expected : {1, 3, 0}) {
        toggle_display_option(v, 38001);
        EXPECT_EQ(d.show_footings, expected);
        EXPECT_EQ(d.footing_axes, expected == 1 ? 1 : 0);
    }
    d.show_footings = 6;
    toggle_display_option(v, 38001);
    EXPECT_EQ(d.show_footings, 0);
    for (int32_t expected : {5, 3, 0}) {
        toggle_display_option(v, 38025);
        EXPECT_EQ(d.show_pedestals, expected);
    }
    const int32_t pairs[][2] = {{0, 2}, {2, 2}, {0, 0}};
    for (const auto& p : pairs) {
        toggle_display_option(v, 5630);
        EXPECT_EQ(d.plate_labels, p[0]);
        EXPECT_EQ(d.plate_outline, p[1]);
    }
    d.plate_labels = 4;
    toggle_display_option(v, 5630);  // another pair stays
    EXPECT_EQ(d.plate_labels, 4);
    for (int32_t expected : {1, 2, 0}) {
        toggle_display_option(v, 5647);
        EXPECT_EQ(d.solid_labels, expected);
    }
    EXPECT_EQ(d.solid_draw, 1);
    v.grid_line_color = 0;
    toggle_display_option(v, 5632);
    EXPECT_EQ(d.black_background, 1);
    EXPECT_EQ(v.grid_line_color, 0xFFFFFFu);
    toggle_display_option(v, 5632);
    EXPECT_EQ(v.grid_line_color, 0u);
}

// Menu choices set their slots; the member results kind follows the program, the deflection
// menu waits while the list names no combination for loads and results, and the floor wall
// "Length" leaves the area load types alone.
TEST_F(DisplayOptions, MenuChoicesSetTheirSlots)
{
    view_record v = {};
    display_options_block& d = v.display_options;
    EXPECT_TRUE(apply_display_choice(v, 50120));  // soil pressure contours
    EXPECT_EQ(d.plate_draw, 2);
    EXPECT_EQ(d.plate_contours, 1);
    EXPECT_EQ(d.plate_color_basis, 3);
    EXPECT_EQ(d.contour_value, 16);
    EXPECT_TRUE(apply_display_choice(v, 50204));
    EXPECT_EQ(d.show_pile_caps, 9);
    EXPECT_TRUE(apply_display_choice(v, 50185));
    EXPECT_EQ(d.show_design_strips, 1);
    EXPECT_EQ(d.strip_span_flags, 2);
    EXPECT_EQ(d.auto_cut_labels, 1);
    d.member_display_bits = 4;
    EXPECT_TRUE(apply_display_choice(v, 50086));
    EXPECT_EQ(d.member_display_bits, 5);
    EXPECT_EQ(d.beam_labels, 3);
    EXPECT_FALSE(apply_display_choice(v, 50217));

    for (int variant : {1, 2, 3}) {
        product_variant_guard program(variant);
        d.member_diagram = 9;
        apply_display_choice(v, 50035);
        EXPECT_EQ(d.member_diagram, variant == 1 ? 6 : variant == 2 ? 3 : 9) << variant;
        EXPECT_EQ(d.diagram_values, 1);
    }

    d.same_lc_for_loads = 1;
    v.results_list_mode = 3;
    apply_display_choice(v, 50140);
    EXPECT_EQ(d.deflected_kind, 0);
    v.results_list_mode = 2;
    apply_display_choice(v, 50140);
    EXPECT_EQ(d.deflected_kind, 1);
    EXPECT_EQ(d.undeflected_shadow, 1);

    d.area_load_display = 5;
    apply_display_choice(v, 50213);
    EXPECT_EQ(d.soil_region_labels, 6);
    EXPECT_EQ(d.area_load_display, 5);
    bool loads_wanted = false;
    apply_display_choice(v, 50110, &loads_wanted);
    EXPECT_EQ(d.area_load_display, 5);
    EXPECT_TRUE(loads_wanted);
}

// Switching combinations and categories with the loads hidden shows them in the foundation
// program, not in the floor program.
TEST_F(DisplayOptions, SwitchingLoadKindsShowsFoundationLoads)
{
    view_record v = {};
    v.results_list_mode = 2;
    switch_combinations_and_categories(v);
    EXPECT_EQ(v.results_list_mode, 3);
    EXPECT_EQ(v.display_options.fnd_load_kind, 3);
    switch_combinations_and_categories(v);
    EXPECT_EQ(v.display_options.fnd_load_kind, 2);
    EXPECT_EQ(v.results_list_mode, 2);
    {
        product_variant_guard floor(0);
        view_record f = {};
        f.results_list_mode = 2;
        switch_combinations_and_categories(f);
        EXPECT_EQ(f.results_list_mode, 3);
        EXPECT_EQ(f.display_options.floor_load_kind, 0);
    }
    product_variant_guard frame2d(1);
    view_record w = {};
    w.results_list_mode = 3;
    switch_combinations_and_categories(w);
    EXPECT_EQ(w.results_list_mode, 1);
    EXPECT_EQ(w.display_options.load_kind, 1);
}

// Through the view: the Loads button follows the loads, the axes corner hides and shows its
// child, and the project grid flag flips.
TEST_F(DisplayOptions, ViewCommandsUpdateTheViewAndItsButtons)
{
    ASSERT_NE(view_toolbar, nullptr);
    record->results_list_mode = 3;
    o().loads_shown = 0;
    command(5623);
    EXPECT_EQ(o().loads_shown, 1);
    EXPECT_EQ(o().fnd_load_kind, 3);
    EXPECT_NE(SendMessage(view_toolbar, TB_ISBUTTONPRESSED, 5623, 0), 0);
    command(5623);
    EXPECT_EQ(o().loads_shown, 0);
    EXPECT_EQ(o().fnd_load_kind, 0);
    EXPECT_EQ(record->results_list_mode, 3);
    EXPECT_EQ(SendMessage(view_toolbar, TB_ISBUTTONPRESSED, 5623, 0), 0);

    HWND axes = GetDlgItem(GetDlgItem(view, view_client_control), 360);
    ASSERT_NE(axes, nullptr);
    o().show_axes = 1;
    command(5619);
    EXPECT_EQ(o().show_axes, 0);
    EXPECT_FALSE(IsWindowVisible(axes));
    command(5619);
    EXPECT_EQ(o().show_axes, 1);
    EXPECT_TRUE(IsWindowVisible(axes));

    // A click on a drop-down button's face steps to the next choice of its menu.
    const int32_t caps[] = {0, 1, 5, 9, 3};
    command(38037);
    const int32_t first = o().show_pile_caps;
    command(38037);
    const auto at = std::find(std::begin(caps), std::end(caps), first);
    ASSERT_NE(at, std::end(caps));
    EXPECT_EQ(o().show_pile_caps, at + 1 == std::end(caps) ? caps[0] : at[1]);

    const int32_t grid = o().project_grid;
    command(5638);
    EXPECT_EQ(o().project_grid, grid ^ 1);

    // An area load type choice with the loads hidden shows them through the Loads button.
    product_variant_guard floor(0);
    floor_plan_table[0] = create_floor_plan(nullptr);
    floor_count = 1;
    record->floor_index = 0;
    record->results_list_mode = 2;
    command(50109);
    EXPECT_EQ(o().area_load_display, 1);
    EXPECT_EQ(o().loads_shown, 1);
    EXPECT_EQ(o().floor_load_kind, 2);
    EXPECT_EQ(current_view, record);
}

// The Loads button draws the loads of the listed category and hides them again: a point load
// of 10 in DL hangs its 80-pixel arrow at its point only while the loads are shown.
TEST_F(DisplayOptions, LoadsToggleDrawsAndHidesTheLoads)
{
    const auto [x, y] = loaded_point_in_elevation();
    record->results_list_mode = 3;
    o().load_category_fnd = 0;
    o().loads_shown = 0;
    fill_lc_combo(record);

    command(5623);
    EXPECT_EQ(o().fnd_load_kind, 3);
    EXPECT_EQ(arrow_rows_below(x, y), 41);
    command(5623);
    EXPECT_EQ(arrow_rows_below(x, y), 0);
    EXPECT_EQ(current_view, record);
}

}  // namespace
