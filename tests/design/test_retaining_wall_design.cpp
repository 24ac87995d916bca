// The retaining-wall step: records for every wall and the gating of the design.
#include <gtest/gtest.h>

#include "design/retaining_wall_design.h"
#include "tests/design/element_design_fixture.h"

namespace {

class retaining_wall_step : public element_design_test {
protected:
    void SetUp() override
    {
        element_design_test::SetUp();
        for (int32_t w = 0; w < 2; ++w) {
            fnd_retaining_wall& wall = fnd_retainingwall_values[fnd_retaining_wall_count++];
            init_fnd_retaining_wall(&wall);
            wall.start_point = point(0, 100.0 * w);
            wall.end_point = point(100, 100.0 * w);
        }
    }
    void TearDown() override
    {
        fnd_retwall_results.clear();
        retwall_LC_forces.clear();
        element_design_test::TearDown();
    }
    static void expect_initialised()
    {
        ASSERT_EQ(fnd_retwall_results.size(), 2u);
        for (const retwall_results& r : fnd_retwall_results) {
            EXPECT_DOUBLE_EQ(r.interior_uc, 0.0);
            EXPECT_EQ(r.interior_comb, -1);
            EXPECT_EQ(r.bearing_comb, -1);
            EXPECT_DOUBLE_EQ(r.shear_friction, 1.0);
            EXPECT_DOUBLE_EQ(r.in_plane_moment, -1.0);
            EXPECT_EQ(r.flags, 0);
        }
    }
};

TEST_F(retaining_wall_step, only_service_combinations_refuse_the_design)
{
    combination(1, {{0, 1.0}});
    combination(1, {{0, 1.0}});
    fnd_LC_data[1].solve = 0;
    solved(0);
    retaining_wall_design();
    EXPECT_EQ(warnings(), std::vector<std::string>{"Retaining wall design requires at least one service combination and "
                                                   "at least one design combination. No retaining wall design!"});
    expect_initialised();
    // A combination not marked for solution has no record but a zeroed force array.
    EXPECT_TRUE(fnd_retwall_results[0].lc[0]);
    EXPECT_FALSE(fnd_retwall_results[0].lc[1]);
    ASSERT_EQ(retwall_LC_forces.size(), 2u);
    EXPECT_EQ(retwall_LC_forces[1].size(), 2u * 21 + 5);
    EXPECT_DOUBLE_EQ(retwall_LC_forces[1][20].values[3], 0.0);
}

TEST_F(retaining_wall_step, codes_without_wall_design_refuse_it)
{
    combination(1, {{0, 1.0}});
    combination(0, {{0, 1.4}});
    solved(0), solved(1);
    global_params.fnd_concrete_code = 15;
    retaining_wall_design();
    EXPECT_EQ(warnings(),
              std::vector<std::string>{"Currently selected concrete design code is not supported for retaining wall design."});
    expect_initialised();
    clear_all_warning_logs();
    global_params.fnd_concrete_code = 16;
    retaining_wall_design();
    EXPECT_TRUE(warnings().empty());
}

}  // namespace
