// The drawing-grid tool: a click fills one cell of the current view's grid with a plate or a
// wall panel; the grid points themselves; the joint limit message.
#include <gtest/gtest.h>

#include <cmath>

#include "app/main_frame.h"
#include "app/save_check.h"
#include "tests/support/program/fnd_state.h"
#include "model/frame_row_adds.h"
#include "model/frame_row_deletes.h"
#include "view/grid_cell_fill.h"
#include "platform/testing.h"
#include "view/drawing_grid_points.h"

namespace {

// World and view coordinates coincide (x right, y down in pixels), 10 pixels per unit, origin at
// pixel (0, 0): model point (x, y) is drawn at pixel (10x, 10y).
class GridCellFill : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        product_variant = 2;
        attached_to_floor = 0;
        analysis_joint_count = 0;
        view = view_record{};
        init_view_grid_and_tools(&view);
        view.scale = 10.0;
        // Looking along -Z with Y down the screen: u = x, w = y, depth = z.
        view.azim_cos = view.upright_cos = view.roll_cos = 1.0;
        view.elev_sin = -1.0;
        view.orthographic = 1;
        view.grid_plane = 1;
        current_view = &view;
    }
    void TearDown() override
    {
        analysis_joint_count = 0;
        fnd_state_test::TearDown();
    }
    void rectangular(int32_t nx, int32_t ny)
    {
        view.grid_radial = 0;
        view.grid_x_count = nx;
        view.grid_y_count = ny;
        for (int32_t i = 0; i < 4; ++i)
            view.grid_a_increments[i] = view.grid_b_increments[i] = 1.0;
    }
    // Spokes at 0, 90 and 180 degrees; rings at radius 1 and 2.
    void radial()
    {
        view.grid_radial = 1;
        view.grid_angle_count = 3;
        view.grid_angles[0] = 0.0;
        view.grid_angles[1] = view.grid_angles[2] = 90.0;
        view.grid_radius_count = 2;
        view.grid_radii[0] = view.grid_radii[1] = 1.0;
    }
    void expect_corner(int32_t plate, int32_t corner, double x, double y)
    {
        const int32_t j = plate_data[plate].corners[corner];
        ASSERT_GE(j, 1);
        EXPECT_NEAR(joint_data[j - 1].x, x, 1e-12) << "corner " << corner;
        EXPECT_NEAR(joint_data[j - 1].y, y, 1e-12) << "corner " << corner;
    }
    view_record view;
};

TEST_F(GridCellFill, grid_points_follow_the_increments_skew_and_origin)
{
    rectangular(3, 2);
    view.grid_a_increments[1] = 2.0;  // a = 0, 1, 3, 4
    EXPECT_EQ(drawing_grid_point_count(view), 12);
    double p[3 * 12];
    drawing_grid_points(view, p);
    // Point i * (ny + 1) + j sits at (a_i, b_j, 0).
    EXPECT_DOUBLE_EQ(p[3 * 7 + 0], 3.0);   // i = 2, j = 1
    EXPECT_DOUBLE_EQ(p[3 * 7 + 1], 1.0);

    // 90 degrees about Z: (a, b) -> (-b, a); then the origin is added.
    view.grid_skew_angle = 90.0;
    view.grid_origin[0] = 5.0;
    view.grid_origin[2] = 7.0;
    drawing_grid_points(view, p);
    EXPECT_NEAR(p[3 * 7 + 0], 5.0 - 1.0, 1e-12);
    EXPECT_NEAR(p[3 * 7 + 1], 3.0, 1e-12);
    EXPECT_DOUBLE_EQ(p[3 * 7 + 2], 7.0);
    EXPECT_DOUBLE_EQ(p[0], 5.0);  // the first point has no rounding noise left

    radial();
    view.grid_origin[0] = view.grid_origin[2] = 0.0;
    EXPECT_EQ(drawing_grid_point_count(view), 7);
    drawing_grid_points(view, p);
    // Spoke k = 1 (90 degrees), ring m = 1 (radius 2): point 1 + 1 * 2 + 1 = 4 at (0, 2).
    EXPECT_DOUBLE_EQ(p[3 * 4 + 0], 0.0);
    EXPECT_DOUBLE_EQ(p[3 * 4 + 1], 2.0);
}

TEST_F(GridCellFill, a_click_in_a_rectangular_cell_adds_a_plate_on_its_four_corners)
{
    rectangular(2, 2);
    model_saved = 1;
    int32_t created = -1;
    fill_grid_cell(15, 5, &created, 3);  // model (1.5, 0.5): cell i = 1, j = 0
    EXPECT_EQ(created, 1);
    ASSERT_EQ(plate_count, 1);
    EXPECT_EQ(joint_count, 4);
    expect_corner(0, 0, 1.0, 0.0);
    expect_corner(0, 1, 1.0, 1.0);
    expect_corner(0, 2, 2.0, 1.0);
    expect_corner(0, 3, 2.0, 0.0);
    EXPECT_DOUBLE_EQ(plate_data[0].thickness, view.plate_tool.thickness);
    EXPECT_EQ(model_saved, 0);

    // The neighbouring cell shares two joints; a wall panel takes the wall panel tool.
    fill_grid_cell(5, 5, &created, 7);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(plate_count, 1);
    EXPECT_EQ(wall_panel_count, 1);
    EXPECT_EQ(joint_count, 6);

    // Outside the grid nothing happens.
    fill_grid_cell(35, 5, &created, 3);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(plate_count, 1);
}

TEST_F(GridCellFill, a_radial_grid_makes_quadrilateral_and_centre_triangle_plates_only)
{
    radial();
    int32_t created = 0;
    fill_grid_cell(3, 3, &created, 3);  // (0.3, 0.3): the triangle at the centre
    ASSERT_EQ(created, 1);
    ASSERT_EQ(plate_count, 1);
    expect_corner(0, 0, 0.0, 0.0);
    expect_corner(0, 1, 1.0, 0.0);
    expect_corner(0, 2, 0.0, 1.0);
    EXPECT_EQ(plate_data[0].corners[3], 0);

    fill_grid_cell(8, 8, &created, 3);  // (0.8, 0.8): between the rings, spokes 0 and 90
    ASSERT_EQ(plate_count, 2);
    expect_corner(1, 0, 1.0, 0.0);
    expect_corner(1, 1, 0.0, 1.0);
    expect_corner(1, 2, 0.0, 2.0);
    expect_corner(1, 3, 2.0, 0.0);

    // The last spoke (180) is not paired with the first (0): below the axis there is no cell.
    fill_grid_cell(-5, -5, &created, 3);
    EXPECT_EQ(created, 0);
    // Wall panels are never made on a radial grid.
    fill_grid_cell(8, 8, &created, 7);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(wall_panel_count, 0);
    EXPECT_EQ(plate_count, 2);
}

TEST_F(GridCellFill, too_few_grid_points_or_too_many_joints_add_nothing)
{
    rectangular(1, 0);  // two points
    int32_t created = -1;
    fill_grid_cell(5, 0, &created, 3);
    EXPECT_EQ(created, 0);

    rectangular(2, 2);
    joint_count = 99997;
    plat_answer_message_box(plat_box_answer{IDOK, plat_box_key::none, "Maximum number of joints exceeded!",
                                            "Error", false});
    fill_grid_cell(15, 5, &created, 3);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(plate_count, 0);
    EXPECT_EQ(joint_count, 99997);
}

}  // namespace
