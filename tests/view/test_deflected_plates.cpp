// Deflected plates of the frame programs in an elevation view (X right, Y up): the outline at
// the displaced corners, a released corner's own displacement, outlines of filled plates in the
// combination and mode-shape views, triangles, and contour values during an animation.
#include <gtest/gtest.h>

#include <algorithm>

#include "reports/animation_frames.h"
#include "tests/view/deflected_view_fixture.h"
#include "view/deflected_plates.h"
#include "view/plate_contours.h"

namespace {

class DeflectedPlates : public deflected_view_test {
protected:
    void SetUp() override
    {
        deflected_view_test::SetUp();
        // A 10 x 10 plate in the X-Y plane, corners A (0, 0), B (10, 0), C (10, 10), D (0, 10).
        joint(1, 0, 0, 0);
        joint(2, 10, 0, 0);
        joint(3, 10, 10, 0);
        joint(4, 0, 10, 0);
        init_plate(&plate_data[0]);
        plate_data[0].plate_flags = 3;
        for (int32_t k = 0; k < 4; ++k)
            plate_data[0].corners[k] = k + 1;
        plate_count = 1;
        tables = &solve_frame_combination();
        open_view(1);
        view->display_options.plate_draw = 1;
        view->display_options.deflected_kind = 1;
        view->display_options.same_lc_for_loads = 0;
        view->results_combination = 0;
        for (int32_t k = 0; k < contour_level_count; ++k)
            contour_level_bounds[k] = 90.0 - 10.0 * k;
    }
    bool lit_at(const picture_canvas& c, double x, double y)
    {
        int px, py;
        pixel(x, y, 0, &px, &py);
        return c.lit(px, py);
    }
    COLORREF colour_at(const picture_canvas& c, double x, double y)
    {
        int px, py;
        pixel(x, y, 0, &px, &py);
        return GetPixel(c.dc, px, py);
    }
    frame_combination_tables* tables = nullptr;
};

// Every joint moves 2 along X: the outline stands at X = 2 and X = 12. A corner released in
// translation takes the correction kept for it (X 5 at A) instead of its joint's displacement.
TEST_F(DeflectedPlates, TheOutlineFollowsTheDisplacedCorners)
{
    for (force_result& row : tables->deflections)
        row.values[0] = 2.0;
    picture_canvas c(picture_side, picture_side);
    draw_deflected_plates(c.dc, nullptr, -1);
    int x, y;
    pixel(2, 7, 0, &x, &y);
    EXPECT_TRUE(near(c, x, y, clr_plate_deflected));
    pixel(12, 7, 0, &x, &y);
    EXPECT_TRUE(near(c, x, y, clr_plate_deflected));
    EXPECT_FALSE(lit_at(c, 0.5, 7));
    // Centre marks run a third of the way from the centre (7, 5) towards each corner.
    pixel(6.2, 4.2, 0, &x, &y);
    EXPECT_TRUE(near(c, x, y, clr_plate_deflected));
    pixel(4.5, 2.5, 0, &x, &y);
    EXPECT_FALSE(near(c, x, y, clr_plate_deflected));

    plate_data[0].corner_releases[0] = 1;
    tables->deflection_corrections.push_back({0, 0, 0, 5.0});
    picture_canvas r(picture_side, picture_side);
    draw_deflected_plates(r.dc, nullptr, -1);
    // Edge D-A now runs from (2, 10) to (5, 0).
    pixel(3.5, 5, 0, &x, &y);
    EXPECT_TRUE(near(r, x, y, clr_plate_deflected));
    pixel(2, 3, 0, &x, &y);
    EXPECT_FALSE(near(r, x, y, clr_plate_deflected));

    // Nothing without a deflected shape, with the plates hidden, or for another plate row.
    for (auto off : {+[](view_record& v) { v.display_options.deflected_kind = 0; },
                     +[](view_record& v) { v.display_options.plate_draw = 0; },
                     +[](view_record& v) { v.plate_selection[0] = 0; }}) {
        const display_options_block saved_options = view->display_options;
        off(*view);
        picture_canvas none(picture_side, picture_side);
        draw_deflected_plates(none.dc, nullptr, -1);
        EXPECT_FALSE(lit_at(none, 12, 7));
        view->display_options = saved_options;
        view->plate_selection[0] = 1;
    }
}

// Result rows need not lie in joint order: each row names its joint.
TEST_F(DeflectedPlates, RowsAreFoundByTheJointTheyName)
{
    std::reverse(tables->deflections.begin(), tables->deflections.end());
    tables->deflections[3].values[0] = 4.0;  // the row of joint 1 (A)
    picture_canvas c(picture_side, picture_side);
    draw_deflected_plates(c.dc, nullptr, -1);
    int x, y;
    pixel(2, 5, 0, &x, &y);  // D-A from (0, 10) to (4, 0)
    EXPECT_TRUE(near(c, x, y, clr_plate_deflected));
    pixel(0, 3, 0, &x, &y);
    EXPECT_FALSE(near(c, x, y, clr_plate_deflected));
}

// "Outline Plates" off: a filled plate has no outline in the combination view but has one in
// the mode-shape view.
TEST_F(DeflectedPlates, FilledPlatesAreOutlinedInTheModeShapeView)
{
    view->display_options.plate_draw = 2;
    view->display_options.plate_color_basis = 0;
    view->display_options.plate_transparency = 0;
    view->display_options.plate_outline = 0;
    view->plate_color = RGB(0, 200, 0);
    picture_canvas c(picture_side, picture_side);
    draw_deflected_plates(c.dc, nullptr, -1);
    EXPECT_EQ(colour_at(c, 5, 5), RGB(0, 200, 0));
    EXPECT_FALSE(near(c, 0, 0, clr_solid_edge, 0));
    int x, y;
    pixel(0, 5, 0, &x, &y);
    EXPECT_NE(GetPixel(c.dc, x, y), clr_solid_edge);

    mode_shapes[0].resize(4);
    mode_shape_joint_rows = 4;
    view->display_options.deflected_kind = 2;
    view->mode_kind = 0;
    view->mode_number = 1;
    picture_canvas m(picture_side, picture_side);
    draw_deflected_plates(m.dc, nullptr, -1);
    EXPECT_TRUE(near(m, x, y, clr_solid_edge));
    EXPECT_EQ(colour_at(m, 5, 5), RGB(0, 200, 0));
}

// A plate whose fourth corner is 0, or repeats the first or the third, is the triangle A B C:
// its colour band fills the half below the diagonal A-C only.
TEST_F(DeflectedPlates, ATriangleFillsOnlyItsThreeCorners)
{
    view->display_options.plate_draw = 2;
    view->display_options.plate_color_basis = 3;
    view->display_options.contour_value = 2;  // "Mx"
    tables->node_stresses.resize(4);
    for (node_stress_result& s : tables->node_stresses)
        s.values[3] = 15.0;  // band 8
    for (int32_t d : {0, 1, 3}) {
        plate_data[0].corners[3] = d;
        picture_canvas c(picture_side, picture_side);
        draw_deflected_plates(c.dc, nullptr, -1);
        EXPECT_EQ(colour_at(c, 7, 3), plate_band_colours[9]) << d;
        EXPECT_FALSE(lit_at(c, 3, 7)) << d;
    }
    // While animation frames are built the values follow the frame's magnification: at half
    // the base scale 15 becomes 7.5, band 9.
    plate_data[0].corners[3] = 4;
    building_animation_frames = 1;
    animation_base_scale = 2.0;
    picture_canvas a(picture_side, picture_side);
    draw_deflected_plates(a.dc, nullptr, -1);
    building_animation_frames = 0;
    EXPECT_EQ(colour_at(a, 3, 7), plate_band_colours[10]);
}

}  // namespace
