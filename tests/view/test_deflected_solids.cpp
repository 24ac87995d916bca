// Deflected solids of the 3D program: Von Mises contour bands painted nearest face last, the
// transparency and outline options, and the edge chain that keeps a solid partly out of the
// printed area out of the combination view but not out of the mode-shape view.
#include <gtest/gtest.h>

#include <memory>

#include "tests/view/deflected_view_fixture.h"
#include "view/deflected_solids.h"
#include "view/plate_contours.h"

namespace {

class DeflectedSolids : public deflected_view_test {
protected:
    void SetUp() override
    {
        deflected_view_test::SetUp();
        // A 10-unit cube: A B C D at Z = 0, E F G H at Z = 10.
        const double at[8][3] = {{0, 0, 0},  {10, 0, 0},  {10, 10, 0},  {0, 10, 0},
                                 {0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {0, 10, 10}};
        for (int32_t k = 0; k < 8; ++k)
            joint(k + 1, at[k][0], at[k][1], at[k][2]);
        init_solid(&solid_data[0]);
        solid_data[0].solid_flags = 3;
        for (int32_t k = 0; k < 8; ++k)
            solid_data[0].corners[k] = k + 1;
        solid_count = 1;
        tables = &solve_frame_combination();
        tables->solid_stresses.resize(8);
        open_view(2);
        view->display_options.solid_draw = 2;
        view->display_options.deflected_kind = 1;
        view->display_options.results_drawable = 1;
        view->display_options.solid_transparency = 0;
        view->results_combination = 0;
        for (int32_t k = 0; k < contour_level_count; ++k)
            solid_contour_level_bounds[k] = 90.0 - 10.0 * k;
    }
    picture_canvas& paint()
    {
        canvas = std::make_unique<picture_canvas>(picture_side, picture_side);
        draw_deflected_solids(canvas->dc, nullptr, -1);
        return *canvas;
    }
    int lit(const picture_canvas& c) { return lit_over(c, 0, 0, 0, 10, 10, 10); }
    frame_combination_tables* tables = nullptr;
    std::unique_ptr<picture_canvas> canvas;
};

// "Von Mises" reads the tenth value of each joint; the face nearer the eye is painted last.
TEST_F(DeflectedSolids, VonMisesBandsPaintTheNearestFaceLast)
{
    view->display_options.solid_color_basis = 2;
    view->display_options.solid_value = 9;
    for (int32_t k = 0; k < 8; ++k) {
        tables->solid_stresses[static_cast<size_t>(k)].values[9] = k < 4 ? 95.0 : 15.0;
        tables->solid_stresses[static_cast<size_t>(k)].values[8] = 50.0;
    }
    double fx, fy, near_depth, far_depth;
    view_picture_pixel(*view, 5, 5, 0, &fx, &fy, &near_depth);
    view_picture_pixel(*view, 5, 5, 10, &fx, &fy, &far_depth);
    const bool front_is_abcd = near_depth < far_depth;
    int x, y;
    pixel(5, 5, 0, &x, &y);
    EXPECT_EQ(GetPixel(paint().dc, x, y), front_is_abcd ? solid_band_colours[1] : solid_band_colours[9]);
}

// 100 % transparency paints no faces: nothing at all unless the solid's outline is asked for.
TEST_F(DeflectedSolids, FullTransparencyLeavesOnlyTheOutline)
{
    view->display_options.solid_transparency = 100;
    view->display_options.solid_outline = 0;
    EXPECT_EQ(lit(paint()), 0);
    view->display_options.solid_outline = 1;
    picture_canvas& c = paint();
    int x, y;
    pixel(5, 5, 0, &x, &y);
    EXPECT_EQ(GetPixel(c.dc, x, y), white);
    pixel(5, 0, 0, &x, &y);
    EXPECT_TRUE(near(c, x, y, clr_solid_edge));
}

// Printed on an area that ends at X = 8, the edges joining the faces at X = 10 lie outside:
// the combination view drops the solid, the mode-shape view draws its edges in view.
TEST_F(DeflectedSolids, ASolidBrokenOutOfTheAreaIsDrawnOnlyInTheModeView)
{
    view->display_options.solid_draw = 1;
    report_to_printer = 1;
    int x8, y8;
    pixel(8, 0, 0, &x8, &y8);
    view->draw_right = x8;
    EXPECT_EQ(lit(paint()), 0);
    mode_shapes[0].resize(8);
    mode_shape_joint_rows = 8;
    view->display_options.deflected_kind = 2;
    view->mode_number = 1;
    int x, y;
    pixel(4, 0, 0, &x, &y);
    EXPECT_TRUE(near(paint(), x, y, clr_deflected));
}

}  // namespace
