// Labels of new free design cuts and the cleaning of picked polygon chains.

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "model/fnd_tables.h"
#include "results/design_cut_list.h"
#include "view/cut_picks.h"

namespace {

void set_free_cuts(std::vector<const char*> labels)
{
    free_design_cuts.clear();
    for (const char* label : labels) {
        design_cut cut{};
        init_design_cut(&cut);
        std::snprintf(cut.label, sizeof cut.label, "%-32s", label);
        free_design_cuts.push_back(cut);
    }
}

}  // namespace

TEST(cut_picks, a_new_free_cut_takes_the_next_number_no_cut_carries)
{
    struct row {
        std::vector<const char*> labels;
        const char* next;
    };
    const row rows[] = {{{}, "X1"}, {{"X1", "X2"}, "X3"}, {{"X1", "X3"}, "X4"}, {{"x3", "X4"}, "X5"}, {{"A", "B"}, "X3"}};
    for (const row& r : rows) {
        set_free_cuts(r.labels);
        EXPECT_EQ(next_free_cut_label("X"), r.next);
    }
    free_design_cuts.clear();
}

TEST(cut_picks, a_polygon_chain_drops_its_closing_and_repeated_points)
{
    const plan_pick a{1, 0, 0}, b{2, 10, 0}, c{3, 10, 10};
    std::vector<plan_pick> cleaned = clean_polygon_picks({a, b, b, c, a});
    ASSERT_EQ(cleaned.size(), 3u);
    EXPECT_EQ(cleaned[0].point, 1);
    EXPECT_EQ(cleaned[1].point, 2);
    EXPECT_EQ(cleaned[2].point, 3);
    // Too few points left: nothing.
    EXPECT_TRUE(clean_polygon_picks({a, b, b, a}).empty());
    EXPECT_TRUE(clean_polygon_picks({a, b}).empty());
}
