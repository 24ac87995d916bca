// A view record's set-up from the defaults, its drawing grid lists and its rotation step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "core/product_variant.h"
#include "floor/current_floor.h"
#include "floor/floor_plans.h"
#include "settings/drawing_grid_settings.h"
#include "settings/plot_options_file.h"
#include "tests/support/program/fnd_state.h"
#include "view/view_orientation.h"
#include "view/view_record.h"
#include "view/view_state.h"

namespace {

constexpr double pi = std::numbers::pi;

class ViewRecord : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        saved_variant = product_variant;
        product_variant = 3;
        init_plot_options();
        set_drawing_grid_defaults();
    }
    void TearDown() override
    {
        product_variant = saved_variant;
        set_drawing_grid_defaults();
        init_plot_options();
        fnd_state_test::TearDown();
    }
    static view_record* made()
    {
        view_record* view = new view_record{};
        view_state_init(view, 0, 0, 300, 200);
        return view;
    }
    int32_t saved_variant = 0;
};

TEST_F(ViewRecord, AFoundationViewStartsInPlanWithEverythingSelected)
{
    view_record* view = made();
    EXPECT_EQ(view->grid_plane, 2);
    EXPECT_EQ(view->results_list_mode, 3);
    EXPECT_EQ(view->floor_index, 0);
    EXPECT_EQ(view->joint_selection[0], 1);
    EXPECT_EQ(view->slab_select[fnd_slab_capacity - 1], 1);
    EXPECT_EQ(view->designstripcut_select_list[0].cuts[209].selected, 1);
    // The drawing grid's defaults: 30 increments of one foot each way.
    EXPECT_EQ(view->grid_x_count, 30);
    EXPECT_EQ(view->grid_y_count, 30);
    EXPECT_EQ(view->grid_angle_count, 9);
    EXPECT_EQ(view->grid_radius_count, 11);
    // The diaphragm bytes start normal (0), and the joint and submesh tools with their defaults.
    EXPECT_EQ(view->diaphragm_select_3d[diaphragm_select_3d_size - 1], 0);
    EXPECT_EQ(view->diaphragm_region_select[diaphragm_region_select_size - 1], 0);
    EXPECT_EQ(view->joint_tool_values.values[0], 1.0);
    EXPECT_EQ(view->submesh_tool_values.divisions, 1);
    EXPECT_EQ(view->submesh_tool_values.direction[2], 1.0);
    view_state_free(view);
}

TEST_F(ViewRecord, TheProjectGridColourShowsAgainstTheBackground)
{
    struct {
        int32_t black;
        COLORREF setting, used;
    } cases[] = {{1, 0, 0xFFFFFF}, {0, 0xFFFFFF, 0}, {1, 0xC08000, 0xC08000}, {0, 0, 0}};
    for (const auto& c : cases) {
        default_plot_settings[11] = c.black;
        default_grid_line_color = c.setting;
        view_record* view = made();
        EXPECT_EQ(view->grid_line_color, c.used) << c.black << " " << c.setting;
        view_state_free(view);
    }
}

// The three texts of an axis fill one list, cut at 509 values.
TEST_F(ViewRecord, GridIncrementTextsShareOneListOf509)
{
    std::snprintf(drawing_grid_defaults.a_text[0], grid_text_size, "2@5");
    std::snprintf(drawing_grid_defaults.a_text[1], grid_text_size, "3");
    std::snprintf(drawing_grid_defaults.a_text[2], grid_text_size, "300@1");
    std::snprintf(drawing_grid_defaults.b_text[0], grid_text_size, "300@1");
    std::snprintf(drawing_grid_defaults.b_text[1], grid_text_size, "300@2");
    view_record* view = made();
    EXPECT_EQ(view->grid_x_count, 303);
    EXPECT_EQ(view->grid_a_increments[0], 5.0);
    EXPECT_EQ(view->grid_a_increments[2], 3.0);
    EXPECT_EQ(view->grid_a_increments[3], 1.0);
    EXPECT_EQ(view->grid_y_count, 509);
    EXPECT_EQ(view->grid_b_increments[508], 2.0);
    EXPECT_EQ(view->grid_b_increments[509], 0.0);
    view_state_free(view);
}

TEST_F(ViewRecord, AFloorProgramViewShowsTheCurrentFloorWhenThereIsOne)
{
    product_variant = 0;
    const int32_t saved_floors = floor_count, saved_current = current_floor;
    struct {
        int32_t floors, current, shown, current_after;
    } cases[] = {{0, 0, -1, 0}, {3, 2, 2, 2}, {3, 5, 0, 0}, {3, -1, 0, 0}};
    for (const auto& c : cases) {
        floor_count = c.floors;
        current_floor = c.current;
        view_record* view = made();
        EXPECT_EQ(view->floor_index, c.shown) << c.floors << " " << c.current;
        EXPECT_EQ(current_floor, c.current_after) << c.floors << " " << c.current;
        EXPECT_EQ(view->submesh_state, -1);
        EXPECT_STREQ(view->label_prefix_member, "M");
        view_state_free(view);
    }
    floor_count = saved_floors;
    current_floor = saved_current;
}

TEST_F(ViewRecord, TheRotationStepWrapsByAFullTurn)
{
    view_record view{};
    current_view = &view;
    view.roll_angle = 1.9 * pi;
    view_rotate_increment(0.2 * pi);
    EXPECT_NEAR(view.roll_angle, 0.1 * pi, 1e-12);
    EXPECT_NEAR(view.roll_cos, std::cos(0.1 * pi), 1e-12);
    // A step landing exactly on 0 stores 2 pi.
    view.roll_angle = 0.25;
    view_rotate_increment(-0.25);
    EXPECT_EQ(view.roll_angle, 2.0 * pi);
    view_rotate_increment(-0.5);
    EXPECT_NEAR(view.roll_angle, 2.0 * pi - 0.5, 1e-12);
    EXPECT_LE(view.roll_angle, 1.9999 * pi);
    current_view = nullptr;
}

TEST_F(ViewRecord, TheTurningToolStepsTheAzimuthOrTurnsThePictureSeenFromAbove)
{
    view_record view{};
    current_view = &view;
    // b = 0.6: the horizontal part is 0.8 long, at the new azimuth.
    struct {
        double start, step, azimuth, h1, h2;
    } cases[] = {
        {0.0, pi / 3, pi / 3, 0.4, 0.8 * std::sin(pi / 3)},
        {1.9 * pi, 0.2 * pi, 0.1 * pi, 0.8 * std::cos(0.1 * pi), 0.8 * std::sin(0.1 * pi)},
        {0.5 * pi, 0.5 * pi, pi, -0.8, 0.0},   // on the axis: exact signs
        {pi, 0.5 * pi, 1.5 * pi, 0.0, -0.8},
        {0.25, -0.25, 2.0 * pi, 0.8, 0.0},      // a step landing on 0 stores 2 pi
        {0.75 * pi, pi, 1.75 * pi, 0.8 * std::cos(1.75 * pi), 0.8 * std::sin(1.75 * pi)},
    };
    for (const auto& c : cases) {
        double azimuth = c.start, h1 = 9, h2 = 9;
        turn_view_azimuth(&azimuth, c.step, 0.6, &h1, &h2);
        EXPECT_NEAR(azimuth, c.azimuth, 1e-12) << c.start;
        EXPECT_NEAR(h1, c.h1, 1e-12) << c.start;
        EXPECT_NEAR(h2, c.h2, 1e-12) << c.start;
    }
    EXPECT_EQ(view.roll_angle, 0.0);
    // Looking straight down the picture turns instead.
    view.roll_angle = 1.0;
    double azimuth = 0.5, h1 = 9, h2 = 9;
    turn_view_azimuth(&azimuth, 0.25, 1.0, &h1, &h2);
    EXPECT_EQ(h1, 0.0);
    EXPECT_EQ(h2, 0.0);
    EXPECT_NEAR(view.roll_angle, 1.25, 1e-12);
    EXPECT_NEAR(view.roll_sin, std::sin(1.25), 1e-12);
    current_view = nullptr;
}

}  // namespace
