// Projection of model points into view pixels, and the two checks on load combinations.
#include <gtest/gtest.h>

#include <cstring>

#include "connections/seismic_checks.h"
#include "tests/support/program/fnd_state.h"
#include "model/combination_checks.h"
#include "view/point_projection.h"

namespace {

class Projection : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        view = view_record{};
        view.extent_pixel_x = 100;
        view.extent_pixel_y = 200;
        view.scale = 2.0;
        view.extent_x_min = 10.0;
        view.extent_y_min = 20.0;
        // Looking along -Z with Y down the screen: u = x, w = y, depth = z.
        view.azim_cos = view.upright_cos = view.roll_cos = 1.0;
        view.elev_sin = -1.0;
        view.orthographic = 1;
        current_view = &view;
    }
    view_record view;
};

// out = origin + (u - ext_min) * scale, biased by 0.499999 away from zero for truncation.
TEST_F(Projection, ModelToViewScalesFromTheExtentAndRoundsForTruncation)
{
    double x, y, z;
    model_to_view(12.3, 17.0, 5.0, &x, &y, &z);
    EXPECT_DOUBLE_EQ(x, 100 + 4.6 + 0.499999);   // (12.3 - 10) * 2 = 4.6
    EXPECT_DOUBLE_EQ(y, 200 - 6.0 - 0.499999);   // (17 - 20) * 2 = -6
    EXPECT_EQ(z, 5.0);
    EXPECT_EQ(static_cast<int>(x), 105);
    EXPECT_EQ(static_cast<int>(y), 193);

    // An exact half goes toward zero: 2.25 * 2 = 4.5 -> 4.999999.
    model_to_view(12.25, 20.0, 0.0, &x, &y, &z);
    EXPECT_EQ(static_cast<int>(x), 104);
}

TEST_F(Projection, FoundationPointsProjectAtHeightZeroAndPointZeroAtTheOrigin)
{
    fnd_point& point = fnd_points[0];
    init_fnd_point(&point);
    point.x = 15.0;
    point.z = 7.0;
    fnd_point_count = 1;

    double x, y, z;
    project_joint(1, &x, &y, &z);
    EXPECT_DOUBLE_EQ(x, 100 + 10.0 + 0.499999);  // (15 - 10) * 2
    EXPECT_DOUBLE_EQ(y, 200 - 40.0 - 0.499999);  // (0 - 20) * 2
    EXPECT_EQ(z, 7.0);

    double ox, oy, oz;
    model_to_view(0.0, 0.0, 0.0, &ox, &oy, &oz);
    for (int32_t n : {0, -3}) {
        project_joint(n, &x, &y, &z);
        EXPECT_EQ(x, ox);
        EXPECT_EQ(y, oy);
        EXPECT_EQ(z, oz);
        project_point_n(n, &x, &y, &z);
        EXPECT_EQ(x, ox);
    }
}

TEST_F(Projection, FramePointsKeepTheirHeight)
{
    product_variant = 2;
    init_node(&joint_data[0]);
    joint_data[0].x = 10.0;
    joint_data[0].y = 25.0;
    joint_data[0].z = 3.0;
    double x, y, z;
    project_joint(1, &x, &y, &z);
    EXPECT_DOUBLE_EQ(y, 200 + 10.0 + 0.499999);  // (25 - 20) * 2
    EXPECT_EQ(z, 3.0);
}

TEST_F(Projection, FloorPointsProjectOnTheViewsFloor)
{
    product_variant = 0;
    floor_plan_table[0] = create_floor_plan(nullptr);
    floor_count = 1;
    floor_point& point = floor_plan_table[0]->points[0];
    point.x = 10.0;
    point.z = 4.0;
    point.elevation = 30.0;
    view.floor_index = 0;

    double x, y, z;
    project_joint(1, &x, &y, &z);
    EXPECT_DOUBLE_EQ(y, 200 + 20.0 + 0.499999);  // (30 - 20) * 2
    EXPECT_EQ(z, 4.0);
    project_point_n(1, &x, &y, &z);
    EXPECT_DOUBLE_EQ(y, 200 - 40.0 - 0.499999);  // elevation 0

    view.floor_index = 1;  // no such floor: the origin
    project_joint(1, &x, &y, &z);
    EXPECT_EQ(z, 0.0);
}

class CombinationChecks : public fnd_state_test {
protected:
    void add_combination(int32_t solve, int32_t solved, const char* first_entry)
    {
        load_combination_record& row = LC_data[LC_count++];
        init_load_combination(&row);
        row.solve = solve;
        row.solved = solved;
        set_padded_text(row.entry_labels[0], first_entry, 32);
    }
};

TEST_F(CombinationChecks, EveryCheckedCombinationNeedsAnOverstrengthEntry)
{
    EXPECT_EQ(combinations_have_om_factor(), 1);  // none at all

    add_combination(1, 0, "Om*EL");
    EXPECT_EQ(combinations_have_om_factor(), 1);

    add_combination(0, 1, "DL");  // neither solved for nor checked
    EXPECT_EQ(combinations_have_om_factor(), 1);

    lc_has_moving_loads = 1;  // now the solved one counts
    EXPECT_EQ(combinations_have_om_factor(), 0);

    lc_has_moving_loads = 0;
    add_combination(1, 0, "DL");
    EXPECT_EQ(combinations_have_om_factor(), 0);
}

TEST_F(CombinationChecks, GoverningValueIsTakenOnlyWhenItGainsAtLeastTheTolerance)
{
    struct {
        int32_t take_larger;
        int32_t held_lc;
        double held;
        int32_t cand_lc;
        double cand;
        int32_t taken;
    } cases[] = {
        {1, 0, 0.0, 3, -5.0, 1},         // nothing held yet: any valid candidate
        {1, 2, 10.0, 3, 10.0, 0},        // equal
        {1, 2, 10.0, 3, 10.0 + 5e-11, 0},  // better by less than 1e-10
        {1, 2, 10.0, 3, 10.0 + 1e-9, 1},
        {0, 2, 10.0, 3, 9.0, 1},         // smaller wanted
        {0, 2, 10.0, 3, 11.0, 0},
        {1, 2, 10.0, 0, 99.0, 0},        // no candidate combination
    };
    for (const auto& c : cases) {
        int32_t out_lc = -7;
        double out_value = -7.0;
        EXPECT_EQ(update_governing_value(0, c.take_larger, c.held_lc, c.held, c.cand_lc, c.cand,
                                         &out_lc, &out_value),
                  c.taken);
        EXPECT_EQ(out_lc, c.taken ? c.cand_lc : c.held_lc);
        EXPECT_EQ(out_value, c.taken ? c.cand : c.held);
    }
}

}  // namespace
