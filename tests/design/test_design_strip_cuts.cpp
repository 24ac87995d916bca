// Design cuts laid across a design strip.
#include <gtest/gtest.h>

#include <cstring>

#include "design/design_strip_cuts.h"
#include "platform/testing.h"
#include "results/strip_design_cuts.h"
#include "settings/settings_values.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_factors.h"

namespace {

class design_strip_cuts : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        plat_answers_reset();
        std::strcpy(program_settings.fnd_designsecprefix, "X");
    }
    void TearDown() override
    {
        fnd_strip_cuts[0].clear();
        fnd_state_test::TearDown();
    }
    // Strip 0 over the polygon, in the model length unit.
    void strip(std::initializer_list<std::pair<double, double>> corners, double angle, int32_t cuts)
    {
        fnd_strip& s = *init_design_strip(&fnd_strips[0]);
        std::strcpy(s.label, "DS1");
        s.rebar_angle = angle;
        s.cut_count = cuts;
        s.design_rule = 3;
        int32_t i = 0;
        for (const auto& [x, z] : corners) {
            init_fnd_point(&fnd_points[i]);
            fnd_points[i].x = s.vertex_x[i] = x;
            fnd_points[i].z = s.vertex_z[i] = z;
            s.points[i] = i + 1;
            ++i;
        }
        s.point_count = i;
        fnd_point_count = i;
        fnd_strip_count = 1;
    }
    void expect_cut(size_t k, double x1, double z1, double x2, double z2, const char* label)
    {
        ASSERT_LT(k, fnd_strip_cuts[0].size());
        const design_cut& c = fnd_strip_cuts[0][k];
        EXPECT_NEAR(c.end_1[0], x1, 1e-9) << k;
        EXPECT_NEAR(c.end_1[2], z1, 1e-9) << k;
        EXPECT_NEAR(c.end_2[0], x2, 1e-9) << k;
        EXPECT_NEAR(c.end_2[2], z2, 1e-9) << k;
        EXPECT_EQ(std::string(c.label).substr(0, std::strlen(label) + 1), std::string(label) + " ");
        EXPECT_EQ(std::strlen(c.label), 32u);
        EXPECT_EQ(c.strip_cut, 1);
        EXPECT_EQ(c.design_rule, 3);
    }
};

TEST_F(design_strip_cuts, cuts_lie_evenly_across_the_strip_one_inch_inside_its_edges)
{
    // 100 x 20 in, alpha 0: cuts along x at z = 1, 5, 10, 15, 19 (spacing 20 / 4).
    strip({{0, 0}, {100, 0}, {100, 20}, {0, 20}}, 0.0, 5);
    build_design_cuts(0);
    ASSERT_EQ(fnd_strip_cuts[0].size(), 5u);
    const double z[5] = {1, 5, 10, 15, 19};
    for (size_t k = 0; k < 5; ++k) {
        char label[16];
        std::snprintf(label, sizeof label, "DS1-X%zu", k + 1);
        expect_cut(k, 0, z[k], 100, z[k], label);
    }
    // alpha 90: theta = pi, reference at x = 0; cuts across at x = 1, 25, 50, 75, 99, ends by z.
    strip({{0, 0}, {100, 0}, {100, 20}, {0, 20}}, 90.0, 5);
    build_design_cuts(0);
    ASSERT_EQ(fnd_strip_cuts[0].size(), 5u);
    const double x[5] = {1, 25, 50, 75, 99};
    for (size_t k = 0; k < 5; ++k) {
        char label[16];
        std::snprintf(label, sizeof label, "DS1-X%zu", k + 1);
        expect_cut(k, x[k], 0, x[k], 20, label);
        EXPECT_NEAR(fnd_strip_cuts[0][k].axis_1[2], 1.0, 1e-12);  // geometry reset
    }
    EXPECT_TRUE(plat_message_box_log().empty());
}

TEST_F(design_strip_cuts, ends_are_in_inches_and_a_vertex_on_the_line_counts_once)
{
    // The same strip in feet.
    const double L = 100.0 / 12.0, W = 20.0 / 12.0;
    length_unit_factor = 12.0;
    strip({{0, 0}, {L, 0}, {L, W}, {0, W}}, 0.0, 5);
    build_design_cuts(0);
    ASSERT_EQ(fnd_strip_cuts[0].size(), 5u);
    expect_cut(2, 0, 10, 100, 10, "DS1-X3");
    length_unit_factor = 1.0;
    // The middle cut (z = 10) passes through the vertex (100, 10) that two edges share.
    strip({{0, 0}, {100, 0}, {100, 10}, {100, 20}, {0, 20}}, 0.0, 3);
    build_design_cuts(0);
    ASSERT_EQ(fnd_strip_cuts[0].size(), 3u);
    expect_cut(1, 0, 10, 100, 10, "DS1-X2");
}

TEST_F(design_strip_cuts, short_cuts_are_dropped_with_one_warning)
{
    // 6 in wide along the cuts: every cut is too short.
    strip({{0, 0}, {6, 0}, {6, 40}, {0, 40}}, 0.0, 4);
    plat_answer_message_box(IDOK);
    build_design_cuts(0);
    EXPECT_TRUE(fnd_strip_cuts[0].empty());
    ASSERT_EQ(plat_message_box_log().size(), 1u);
    EXPECT_EQ(plat_message_box_log()[0].text,
              "Program does not design Design Cuts less than 0.5 ft in the design strip DS1");
    // 5 in across the cuts, long along them: still cut.
    plat_answers_reset();
    strip({{0, 0}, {40, 0}, {40, 5}, {0, 5}}, 0.0, 3);
    build_design_cuts(0);
    EXPECT_EQ(fnd_strip_cuts[0].size(), 3u);
}

TEST_F(design_strip_cuts, a_line_that_misses_the_boundary_makes_no_cut)
{
    // Degenerate boundary: every point on one line; no cut line crosses it twice.
    strip({{0, 0}, {50, 0}, {100, 0}}, 90.0, 3);
    plat_answer_message_box(IDOK);
    build_design_cuts(0);
    EXPECT_TRUE(fnd_strip_cuts[0].empty());
}

}  // namespace
