// The model extent of a view and its fit, against the placement arithmetic worked by hand.
#include <gtest/gtest.h>

#include "floor/floor_plans.h"
#include "model/drawing_grids.h"
#include "model/floor_tables.h"
#include "model/wall_tables.h"
#include "walls/wall_floor_joints.h"
#include "settings/global_params.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_factors.h"
#include "view/view_extent.h"
#include "view/view_orientation.h"
#include "view/view_projection.h"
#include "model/frame_tables.h"
#include "view/view_record.h"
#include "view/view_state.h"

namespace {

class ViewExtent : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        global_params.vertical_axis = 2;
        view = view_record{};
        view.orthographic = 1;
        view.eye_distance = 1000.0;
        view.draw_right = 799;
        view.draw_bottom = 399;
        current_view = &view;
        reset_view_plan(&view);
    }
    void add_point(double x, double z)
    {
        fnd_point& p = fnd_points[fnd_point_count++];
        init_fnd_point(&p);
        p.x = x;
        p.z = z;
    }
    view_record view;
};

TEST_F(ViewExtent, FitScalesToThreeQuartersOfTheTighterDirectionAndCentres)
{
    // Spans 100 x 20 in an 800 x 400 area: fx = 800 / 100 = 8, fy = 400 / 20 = 20, scale 8 * 0.75
    // = 6; hx = trunc(push((800 - 600) / 2)) = 100, hy = (400 - 120) / 2 = 140.
    view.extent_x_min = -30;
    view.extent_x_max = 70;
    view.extent_y_min = 5;
    view.extent_y_max = 25;
    place_view_extent(view, 1, 1.0);
    EXPECT_DOUBLE_EQ(view.scale, 6.0);
    EXPECT_DOUBLE_EQ(view.fit_scale, 6.0);
    EXPECT_EQ(view.extent_pixel_x, 100);
    EXPECT_EQ(view.extent_pixel_y, 140);

    // Pan and blit shift the placement by whole pixels after centring; fit 0 keeps the scale.
    view.pan_x = 2.1;   // 12.6 pixels -> 13
    view.blit_x = 850;
    place_view_extent(view, 0, 1.0);
    EXPECT_DOUBLE_EQ(view.scale, 6.0);
    EXPECT_EQ(view.extent_pixel_x, 100 + 13 + 850);
    // A zoom factor scales the fit.
    place_view_extent(view, 1, 0.5);
    EXPECT_DOUBLE_EQ(view.scale, 3.0);
}

TEST_F(ViewExtent, SinglePointAndEmptyModels)
{
    view_model_extent(1, 1.0);  // no points at all
    EXPECT_EQ(view.extent_x_min, 0.0);
    EXPECT_EQ(view.extent_x_max, 0.0);
    EXPECT_EQ(view.extent_y_min, 0.0);
    EXPECT_EQ(view.extent_y_max, 0.0);
    EXPECT_EQ(view.extent_depth_min, 0.0);
    EXPECT_EQ(view.extent_depth_max, 0.0);
    EXPECT_DOUBLE_EQ(view.scale, 0.75);

    add_point(12, 4);
    view_model_extent(1, 2.0);
    EXPECT_DOUBLE_EQ(view.scale, 1.5);  // both fit factors -1: 0.75 x the zoom factor
    EXPECT_DOUBLE_EQ(view.extent_x_min, 4.0);  // plan: u = z
    EXPECT_DOUBLE_EQ(view.extent_y_min, -12.0);  // w = -x

    // Points on one vertical line of the screen fit by their height alone.
    add_point(52, 4);
    view_model_extent(1, 1.0);
    EXPECT_DOUBLE_EQ(view.scale, 400.0 / 40.0 * 0.75);
}

TEST_F(ViewExtent, FoundationPointsPilesAndPedestalsWidenTheExtent)
{
    add_point(0, 0);
    add_point(24, 10);
    // A pile at point 2: a 36 in stub below; a pedestal on point 1, 30 dimension units high.
    fnd_footing_def_count = 0;
    fnd_pile_def_count = 1;
    fnd_point_support& support = fnd_point_supports[fnd_point_support_count++];
    support = fnd_point_support{};
    support.point = 2;
    support.definition = 0;
    fnd_pedestal& ped = fnd_pedestals[fnd_pedestal_count++];
    ped = fnd_pedestal{};
    ped.point = 1;
    ped.height = 30;
    // Front elevation (XY view, Y up): w = -y, depth = E - z.
    reset_view_elevation(&view);
    view_model_extent(1, 1.0);
    const double stub = 36.0 / length_unit_factor;
    const double top = 30.0 * section_dimension_factor / length_unit_factor;
    EXPECT_DOUBLE_EQ(view.extent_x_min, 0.0);
    EXPECT_DOUBLE_EQ(view.extent_x_max, 24.0);
    EXPECT_DOUBLE_EQ(view.extent_y_min, -top);
    EXPECT_DOUBLE_EQ(view.extent_y_max, stub);
    EXPECT_DOUBLE_EQ(view.extent_depth_max - view.extent_depth_min, 10.0);
    EXPECT_DOUBLE_EQ(view.eye_distance_max, 500.0);
    EXPECT_DOUBLE_EQ(view.eye_distance_min, 15.0);
    // The origin's pixel: u = 0 at the extent's left edge.
    EXPECT_EQ(view.origin_pixel_x, view.extent_pixel_x);
}

TEST_F(ViewExtent, AShownProjectGridWidensByItsCorners)
{
    // Lines at x = -10, 50 (vertical) and z = 5, 25 (horizontal); Y up puts a corner at (a, e, b).
    pg_v_count = 2;
    pg_v_location[0] = -10;
    pg_v_location[1] = 50;
    pg_h_count = 2;
    pg_h_location[0] = 5;
    pg_h_location[1] = 25;
    project_grid_elevation = 0;
    view_model_extent(1, 1.0);  // hidden: the empty model keeps its zero extents
    EXPECT_EQ(view.extent_x_max, 0.0);

    // Shown over an empty model: the first corner sets the extents (plan: u = z, w = -x).
    view.display_options.project_grid = 1;
    view_model_extent(1, 1.0);
    EXPECT_DOUBLE_EQ(view.extent_x_min, 5.0);
    EXPECT_DOUBLE_EQ(view.extent_x_max, 25.0);
    EXPECT_DOUBLE_EQ(view.extent_y_min, -50.0);
    EXPECT_DOUBLE_EQ(view.extent_y_max, 10.0);

    // With a point it only widens: the point at z = 40 sets the right edge.
    add_point(0, 40);
    view_model_extent(1, 1.0);
    EXPECT_DOUBLE_EQ(view.extent_x_min, 5.0);
    EXPECT_DOUBLE_EQ(view.extent_x_max, 40.0);

    // One line one way: no corners.
    pg_h_count = 1;
    view_model_extent(1, 1.0);
    EXPECT_DOUBLE_EQ(view.extent_x_min, 40.0);
    pg_v_count = pg_h_count = 0;
}

TEST_F(ViewExtent, FloorColumnsReachDownOneStory)
{
    product_variant = 0;
    reset_view_elevation(&view);  // w = -y
    floor_plan* lower = create_floor_plan(nullptr);
    floor_plan* upper = create_floor_plan(nullptr);
    lower->elevation = 0;
    upper->elevation = 10;
    for (floor_plan* plan : {lower, upper}) {
        init_floor_point(&plan->points[0]);
        plan->point_count = 1;
        floor_plan_table[floor_count++] = plan;
    }
    floor_column& column = upper->columns[upper->column_count++];
    init_floor_column(&column);
    column.point = 1;
    view.floor_index = 1;

    // One floor: a column reaches 48 in down, or the story height with full-length columns.
    view_model_extent(1, 1.0);
    EXPECT_DOUBLE_EQ(view.extent_y_max, 48.0 / length_unit_factor);
    view.display_options.floor_option_f = 4;
    view_model_extent(1, 1.0);
    EXPECT_DOUBLE_EQ(view.extent_y_max, 10.0);

    // All floors: points at their elevations, columns down to the floor below.
    view.floor_index = floor_count;
    view_model_extent(1, 1.0);
    EXPECT_DOUBLE_EQ(view.extent_y_min, -10.0);
    EXPECT_DOUBLE_EQ(view.extent_y_max, 0.0);
    // Without the column, a wall panel on the upper floor reaches down one story the same way
    // (from the floor's points at 0, not from the floor's elevation).
    upper->column_count = 0;
    wall_panel_record& panel = wallPanel[wall_panel_count++];
    init_wall_panel(&panel);
    panel.bottom_floor_index = 0;
    panel.top_floor_index = 1;
    init_floor_point(&upper->points[1]);
    upper->points[1].x = 30;
    upper->point_count = 2;
    view.floor_index = 1;
    view_model_extent(1, 1.0);
    EXPECT_DOUBLE_EQ(view.extent_y_max, 0.0);
    set_wall_panel_floor_joints(0, 1, 1, 2);
    view_model_extent(1, 1.0);
    EXPECT_DOUBLE_EQ(view.extent_y_min, 0.0);
    EXPECT_DOUBLE_EQ(view.extent_y_max, 10.0);
    clear_wall_floor_joints();
    wall_panel_count = 0;

    view.floor_index = floor_count;
    upper->inactive = 1;  // an inactive floor shows nothing
    view_model_extent(1, 1.0);
    EXPECT_DOUBLE_EQ(view.extent_y_min, 0.0);
    clear_floor_plans();
    product_variant = 3;
}

TEST_F(ViewExtent, NewViewsStartInTheirProgramsOrientationFitted)
{
    add_point(0, 0);
    add_point(10, 30);
    struct start_case {
        int32_t variant;
        double dir[3];
    } cases[] = {{3, {0, 1, 0}}, {1, {0, 0, 1}}, {2, {0.5773503, 0.5773503, 0.5773503}}};
    for (const start_case& c : cases) {
        product_variant = c.variant;
        if (c.variant != 3) {
            init_node(&joint_data[0]);
            init_node(&joint_data[1]);
            joint_data[1].x = 10;
            joint_data[1].z = 30;
            joint_count = 2;
        }
        view_record* fresh = new view_record();
        view_state_init(fresh, 0, 0, 799, 399);
        EXPECT_NEAR(fresh->view_dir_x, c.dir[0], 1e-7) << c.variant;
        EXPECT_NEAR(fresh->view_dir_y, c.dir[1], 1e-7) << c.variant;
        EXPECT_NEAR(fresh->view_dir_z, c.dir[2], 1e-7) << c.variant;
        EXPECT_EQ(fresh->orthographic, 1);
        EXPECT_DOUBLE_EQ(fresh->scale, fresh->fit_scale);
        EXPECT_GT(fresh->scale, 0.0);
        EXPECT_EQ(current_view, &view);  // set-up gives the current view back
        view_state_free(fresh);
    }
    product_variant = 3;
}

TEST_F(ViewExtent, PerspectiveLeavesOutPointsBehindTheEye)
{
    add_point(0, 0);
    add_point(10, 10);
    reset_view_elevation(&view);  // eye on +Z
    view.orthographic = 0;
    view.eye_distance = 50.0;
    add_point(5, 80);  // behind the eye (depth 50 - 80)
    view_model_extent(1, 1.0);
    EXPECT_DOUBLE_EQ(view.extent_depth_min, 40.0);
    EXPECT_DOUBLE_EQ(view.extent_depth_max, 50.0);
    EXPECT_GT(view.scale, 0.0);
}

}  // namespace
