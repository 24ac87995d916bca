// Placed retaining walls: the 27 outline points against the wall's dimensions, the wire frame
// with and without a key, the shaded faces from above and below, and the colour, hiding and
// labelling of a wall in the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "model/element_geometry.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "platform/testing_record.h"
#include "tests/view/fnd_layer_fixture.h"
#include "units/unit_factors.h"
#include "view/retaining_wall_drawing.h"
#include "view/view_orientation.h"

namespace {

class RetainingWalls : public fnd_layer_test {
protected:
    void SetUp() override
    {
        fnd_layer_test::SetUp();
        feet_and_inches();
        reset_view_isometric(view);
        view->scale = 10.0;
        place(5, 0, 0, 200, 200);
        // A wall 10 ft long along +X: stem 8 ft high and 12 in thick, footing 18 in thick with a
        // 2 ft toe and a 4 ft heel, a 12 in key 12 in deep offset 6 in, soil 6 ft high.
        const double at[2][2] = {{0, 0}, {10, 0}};
        for (int32_t i = 0; i < 2; ++i) {
            init_fnd_point(&fnd_points[i]);
            fnd_points[i].x = at[i][0];
            fnd_points[i].z = at[i][1];
        }
        fnd_point_count = 2;
        for (int32_t d = 0; d < 8; ++d) {
            retaining_wall_def& w = fnd_retainwall_defs[d];
            init_retaining_wall(&w);
            w.wall_height = 8, w.soil_height = 6, w.wall_thick = 12, w.foot_thick = 18;
            w.toe_length = 2, w.heel_length = 4, w.key_width = 12, w.key_depth = 12, w.key_offset = 6;
        }
        fnd_retainwall_def_count = 8;
        init_fnd_retaining_wall(&fnd_retainingwall_values[0]);
        fnd_retainingwall_values[0].start_point = 1;
        fnd_retainingwall_values[0].end_point = 2;
        fnd_retainingwall_values[0].definition = 0;
        std::strcpy(fnd_retainingwall_values[0].label, "RW-1   ");
        fnd_retaining_wall_count = 1;
        view->display_options.show_retaining_walls = 1;
        view->fndretainwallselect[0] = item_selected;
    }
    std::shared_ptr<const plat_dc_record> draw(plat_recording_dc& rec)
    {
        rec = plat_create_recording_dc(400, 400);
        draw_retaining_wall(rec.dc, *view, 0);
        return rec.record;
    }
};

// With x = +X and z = +Z (the heel side): stem corners at +-5 ft along and +-0.5 ft across, the
// footing from -2.5 (toe) to +4.5 (heel), the key centred at c = 6 + 6 - 6 in = 0.5 ft with
// 0.5 ft either side, elevations 8, 0, -1.5 and -2.5 ft, the soil points at 6 ft over stem
// corners 1 and 0.
TEST_F(RetainingWalls, OutlinePointsFromTheWallsDimensions)
{
    double X[27] = {}, Y[27] = {}, Z[27] = {};
    retaining_wall_outline(0, X, Y, Z);
    struct row {
        int i;
        double x, y, z;
    } rows[] = {{0, 10, 8, 0.5},    {1, 0, 8, 0.5},     {2, 0, 8, -0.5},   {3, 10, 8, -0.5},  {4, 10, 0, 0.5},
                {7, 10, 0, -0.5},   {8, 10, 0, 4.5},    {9, 0, 0, 4.5},    {10, 0, 0, -2.5},  {11, 10, 0, -2.5},
                {12, 10, -1.5, 4.5}, {15, 10, -1.5, -2.5}, {16, 10, -1.5, 1}, {18, 0, -1.5, 0}, {20, 10, -2.5, 1},
                {23, 10, -2.5, 0},  {25, 0, 6, 0.5},    {26, 10, 6, 0.5}};
    for (const row& r : rows) {
        EXPECT_NEAR(X[r.i], r.x, 1e-12) << r.i;
        EXPECT_NEAR(Y[r.i], r.y, 1e-12) << r.i;
        EXPECT_NEAR(Z[r.i], r.z, 1e-12) << r.i;
    }
    // A wall of no length, or a definition outside the table, writes nothing.
    double untouched[27];
    std::fill(std::begin(untouched), std::end(untouched), 7.0);
    fnd_retainingwall_values[0].definition = 8;
    retaining_wall_outline(0, untouched, untouched, untouched);
    fnd_retainingwall_values[0].definition = 0;
    fnd_retainingwall_values[0].end_point = 1;
    retaining_wall_outline(0, untouched, untouched, untouched);
    EXPECT_TRUE(std::all_of(std::begin(untouched), std::end(untouched), [](double v) { return v == 7.0; }));
}

// The wire frame: stem and footing boxes, the key's box, the two soil lines and the stem's base
// line; a key of no depth is left out.
TEST_F(RetainingWalls, WireFrameWithAndWithoutItsKey)
{
    plat_recording_dc keyed;
    auto r = draw(keyed);
    EXPECT_EQ(r->lines.size(), 39u);
    EXPECT_EQ(r->lines[0].colour, wall_colours[0]);
    const plat_line_run& soil = r->lines[36];  // footing corner 9 to the soil point 25
    EXPECT_EQ(std::make_pair(soil.x1, soil.y1), pixel(0, 0, 4.5));
    EXPECT_EQ(std::make_pair(soil.x2, soil.y2), pixel(0, 6, 0.5));
    plat_delete_recording_dc(keyed);

    fnd_retainwall_defs[0].key_depth = 0;
    plat_recording_dc plain;
    EXPECT_EQ(draw(plain)->lines.size(), 27u);
    plat_delete_recording_dc(plain);
}

// Shaded: nine faces from above ending with the stem top, from below ending with the key bottom;
// without a key six; 96 % transparency outlines without filling.
TEST_F(RetainingWalls, ShadedFaces)
{
    view->display_options.show_retaining_walls = 3;
    view->display_options.member_transparency = 0;
    plat_recording_dc above;
    auto r = draw(above);
    ASSERT_EQ(r->fills.size(), 9u);
    EXPECT_EQ(r->fills.back().colour, wall_colours[0]);
    EXPECT_TRUE(boxes_agree(r->fills.back().box, pixel_box({pixel(10, 8, 0.5), pixel(0, 8, 0.5), pixel(0, 8, -0.5), pixel(10, 8, -0.5)})));
    EXPECT_TRUE(r->texts.empty());  // no labels while rendered
    plat_delete_recording_dc(above);

    fnd_retainwall_defs[0].key_depth = 0;
    plat_recording_dc no_key;
    EXPECT_EQ(draw(no_key)->fills.size(), 6u);
    plat_delete_recording_dc(no_key);
    fnd_retainwall_defs[0].key_depth = 12;

    rotate_view_about_axis(1, 3.14159265358979);
    place(5, 0, 0, 200, 200);
    plat_recording_dc below;
    r = draw(below);
    ASSERT_EQ(r->fills.size(), 9u);
    EXPECT_TRUE(boxes_agree(r->fills.back().box,
                     pixel_box({pixel(10, -2.5, 1), pixel(0, -2.5, 1), pixel(0, -2.5, 0), pixel(10, -2.5, 0)})));
    plat_delete_recording_dc(below);

    view->display_options.member_transparency = 96;
    plat_recording_dc clear;
    r = draw(clear);
    EXPECT_TRUE(r->fills.empty());
    EXPECT_EQ(r->lines.size(), 36u);  // nine faces outlined
    plat_delete_recording_dc(clear);
}

// Hidden walls draw nothing, not even their label; unselected walls are grey and unlabelled;
// definitions 0 and 7 share a colour; the label is written without its trailing blanks, or the
// local axes instead.
TEST_F(RetainingWalls, ColourHidingAndLabels)
{
    view->display_options.retaining_wall_labels = 1;
    plat_recording_dc labelled;
    auto r = draw(labelled);
    EXPECT_EQ(r->text_list(), (std::vector<std::string>{"RW-1"}));
    plat_delete_recording_dc(labelled);

    view->display_options.retaining_wall_labels = 2;
    plat_recording_dc axes;
    EXPECT_EQ(draw(axes)->text_list(), (std::vector<std::string>{"x", "y", "z"}));
    plat_delete_recording_dc(axes);

    view->display_options.retaining_wall_labels = 1;
    view->fndretainwallselect[0] = item_selected | item_hidden;
    plat_recording_dc hidden;
    r = draw(hidden);
    EXPECT_TRUE(r->lines.empty());
    EXPECT_TRUE(r->texts.empty());
    plat_delete_recording_dc(hidden);

    view->fndretainwallselect[0] = 0;
    plat_recording_dc unselected;
    r = draw(unselected);
    ASSERT_FALSE(r->lines.empty());
    EXPECT_EQ(r->lines[0].colour, clr_unselected);
    EXPECT_TRUE(r->texts.empty());
    plat_delete_recording_dc(unselected);

    view->fndretainwallselect[0] = item_selected;
    fnd_retainingwall_values[0].definition = 7;
    plat_recording_dc seventh;
    EXPECT_EQ(draw(seventh)->lines[0].colour, wall_colours[0]);
    plat_delete_recording_dc(seventh);
}

}  // namespace
