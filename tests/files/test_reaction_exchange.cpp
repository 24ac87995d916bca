// Loads carried over from the 3D program and taken away when the model goes back to it.
#include <gtest/gtest.h>

#include "tests/support/program/fnd_state.h"
#include "files/reaction_exchange.h"

namespace {

class reaction_exchange : public fnd_state_test {};

TEST_F(reaction_exchange, going_back_to_3d_removes_exactly_the_generated_loads)
{
    const int32_t point_flags[] = {1, 0, 1, 1, 0};
    for (int32_t i = 0; i < 5; ++i) {
        fnd_point_loads[i].category = i;  // any category
        fnd_point_loads[i].load_flag = point_flags[i];
        fnd_point_loads[i].magnitude = 10.0 * i;
    }
    fnd_point_load_count = 5;
    const int32_t line_flags[] = {0, 1};
    for (int32_t i = 0; i < 2; ++i) {
        fnd_line_loads[i].load_flag = line_flags[i];
        fnd_line_loads[i].start_magnitude = 1.0 + i;
    }
    fnd_line_load_count = 2;

    switch_fnd_to_3d();
    ASSERT_EQ(fnd_point_load_count, 2);
    EXPECT_DOUBLE_EQ(fnd_point_loads[0].magnitude, 10.0);
    EXPECT_DOUBLE_EQ(fnd_point_loads[1].magnitude, 40.0);
    ASSERT_EQ(fnd_line_load_count, 1);
    EXPECT_DOUBLE_EQ(fnd_line_loads[0].start_magnitude, 1.0);
}

TEST_F(reaction_exchange, without_a_3d_solution_no_reactions_and_no_loads_come_over)
{
    import_fnd_reactions();
    EXPECT_EQ(imported_reaction_nodes, nullptr);
    generate_point_loads(imported_reaction_nodes);
    generate_line_loads(floor_wall_reaction_nodes);
    EXPECT_EQ(fnd_point_load_count, 0);
    EXPECT_EQ(fnd_line_load_count, 0);
    EXPECT_EQ(fnd_point_count, 0);
    EXPECT_EQ(error_id, 0);
}

}  // namespace
