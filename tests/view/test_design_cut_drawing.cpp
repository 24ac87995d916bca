// The tick, tick scale and labels of drawn design cuts.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "design/bar_size_table.h"
#include "design/design_cut_flexure.h"
#include "model/design_rules.h"
#include "model/fnd_tables.h"
#include "view/design_cut_drawing.h"

namespace {

design_cut cut_between(double x1, double z1, double x2, double z2)
{
    design_cut cut{};
    init_design_cut(&cut);
    cut.end_1[0] = x1, cut.end_1[2] = z1;
    cut.end_2[0] = x2, cut.end_2[2] = z2;
    return cut;
}

}  // namespace

TEST(design_cut_drawing, strip_tick_scale_from_the_spacing_of_the_first_two_cuts)
{
    struct row {
        double spacing;  // inches between the first two cuts
        double scale;
    };
    // d = 0.8 x spacing: above 24 scale 1, from 6 to 24 d / 24, below 6 fixed at 6 / 24.
    const row rows[] = {{10.0, 8.0 / 24.0}, {40.0, 1.0}, {30.0, 1.0}, {5.0, 6.0 / 24.0}, {7.5, 6.0 / 24.0}};
    for (const row& r : rows) {
        const std::vector<design_cut> cuts = {cut_between(0, 0, 0, 100), cut_between(r.spacing, 0, r.spacing, 100)};
        EXPECT_NEAR(strip_tick_scale(cuts), r.scale, 1e-12) << r.spacing;
    }
    EXPECT_EQ(strip_tick_scale({cut_between(0, 0, 0, 100)}), 1.0);
}

TEST(design_cut_drawing, the_tick_crosses_the_middle_at_right_angles)
{
    // A cut along plan x: the tick runs along z, 12 in each way at scale 1.
    double p[4][3];
    design_cut_tick(cut_between(0, 0, 100, 0), 1.0, p);
    EXPECT_DOUBLE_EQ(p[0][0], 50.0);
    EXPECT_DOUBLE_EQ(p[0][2], -12.0);
    EXPECT_DOUBLE_EQ(p[1][2], 12.0);
    // Arrow strokes end 9 in from the middle across the cut and 3 in along it.
    EXPECT_DOUBLE_EQ(p[2][0], 53.0);
    EXPECT_DOUBLE_EQ(p[2][2], -9.0);
    EXPECT_DOUBLE_EQ(p[3][0], 47.0);
    EXPECT_DOUBLE_EQ(p[3][2], 9.0);
    // A cut of no plan length ticks along plan x.
    design_cut_tick(cut_between(20, 30, 20, 30), 0.5, p);
    EXPECT_DOUBLE_EQ(p[0][0], 26.0);
    EXPECT_DOUBLE_EQ(p[0][2], 30.0);
    EXPECT_DOUBLE_EQ(p[1][0], 14.0);
}

TEST(design_cut_drawing, labels_by_mode)
{
    init_rebar_data();
    design_cut cut = cut_between(0, 0, 10, 0);
    std::snprintf(cut.label, sizeof cut.label, "%-32s", "X7");
    EXPECT_EQ(design_cut_label(cut, 0, nullptr), "");
    EXPECT_EQ(design_cut_label(cut, 1, nullptr), "X7");
    EXPECT_EQ(design_cut_label(cut, 3, nullptr), "Default");
    EXPECT_EQ(design_cut_label(cut, 2, nullptr), "");  // no bar results
    cut.top.bar_count = 4;
    cut.top.bar_size = 1;
    const std::string top = format_rebar_text(4, 1, 0, 0);
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(design_cut_label(cut, 2, nullptr), top + "(T)");
    cut.bottom.bar_count = 3;
    cut.bottom.bar_size = 2;
    const std::string bottom = format_rebar_text(3, 2, 0, 0);
    EXPECT_EQ(design_cut_label(cut, 2, nullptr), top + "(T)  " + bottom + "(B)");
    cut.top.bar_count = -1;
    design_rule_record rule{};
    std::snprintf(rule.label, sizeof rule.label, "%-20s", "Mat Rule");
    EXPECT_EQ(design_cut_label(cut, 2, &rule), bottom + "(B)");
    rule.rebar_ints[2] = slab_rebar_mid_depth;
    EXPECT_EQ(design_cut_label(cut, 2, &rule), bottom + "(M)");
    EXPECT_EQ(design_cut_label(cut, 3, &rule), "Mat Rule");
}
