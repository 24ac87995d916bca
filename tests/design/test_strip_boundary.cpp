// A design strip whose boundary crosses itself is refused with the user's message.
#include <gtest/gtest.h>

#include "tests/support/program/fnd_state.h"
#include "design/strip_boundary.h"
#include "platform/testing.h"

namespace {

class strip_boundary : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        plat_answers_reset();
        // Unit square corners 1..4 and a point 5 inside it.
        const double corners[5][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}};
        for (int32_t i = 0; i < 5; ++i) {
            init_fnd_point(&fnd_points[i]);
            fnd_points[i].x = corners[i][0];
            fnd_points[i].z = corners[i][1];
        }
        fnd_point_count = 5;
        init_design_strip(&fnd_strips[0]);
        fnd_strip_count = 1;
    }
    // The strip's corners at the places of the given points; the strip keeps coordinates only.
    void set_corners(std::initializer_list<int32_t> points)
    {
        fnd_strip& strip = fnd_strips[0];
        strip.point_count = 0;
        for (int32_t p : points) {
            strip.points[strip.point_count] = strip.point_count;
            strip.vertex_x[strip.point_count] = fnd_points[p - 1].x;
            strip.vertex_z[strip.point_count++] = fnd_points[p - 1].z;
        }
    }
};

TEST_F(strip_boundary, simple_polygons_pass_and_crossed_ones_are_refused)
{
    set_corners({1, 2, 3, 4});
    EXPECT_EQ(check_strip_boundary(0, 1), 0);
    set_corners({1, 2, 5, 3, 4});  // concave, still simple
    EXPECT_EQ(check_strip_boundary(0, 1), 0);
    EXPECT_TRUE(plat_message_box_log().empty());

    set_corners({1, 3, 2, 4});  // a bow tie: 1-3 crosses 2-4
    EXPECT_NE(check_strip_boundary(0, 0), 0);
    EXPECT_TRUE(plat_message_box_log().empty());

    plat_answer_message_box(IDOK);
    EXPECT_NE(check_strip_boundary(0, 1), 0);
    ASSERT_EQ(plat_message_box_log().size(), 1u);
    EXPECT_EQ(plat_message_box_log()[0].text,
              "Design Strip has one or more intersecting boundary. Can not add it!");
}

TEST_F(strip_boundary, missing_strips_and_short_boundaries_are_refused)
{
    set_corners({1, 2, 3});
    EXPECT_EQ(check_strip_boundary(0, 0), 0);
    EXPECT_NE(check_strip_boundary(3, 0), 0);
    set_corners({1, 2});
    EXPECT_NE(check_strip_boundary(0, 0), 0);
}

}  // namespace
