// Labels of new free design cuts and the cleaning of picked polygon chains.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "model/fnd_tables.h"
#include "results/design_cut_list.h"
#include "core/text_fields.h"
#include "platform/testing_answers.h"
#include "settings/settings_values.h"
#include "tests/view/view_window_fixture.h"
#include "units/unit_factors.h"
#include "view/cut_picks.h"
#include "view/view_projection.h"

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

namespace {

// A plan view of three points on a line: 0, 5 and 100 inches from the first.
class free_cut_picks : public view_window_test {
protected:
    void SetUp() override
    {
        view_window_test::SetUp();
        for (double inches : {0.0, 5.0, 100.0})
            add_point(inches / length_unit_factor, 0.0);
        view = open_view(0, 0, 600, 400);
        current_view = record_of(view);
        std::snprintf(program_settings.fnd_designsecprefix, sizeof program_settings.fnd_designsecprefix, "X");
        free_design_cuts.clear();
    }
    void TearDown() override
    {
        free_design_cuts.clear();
        view_window_test::TearDown();
    }
    POINT pixel(int32_t n) const
    {
        double px, py;
        world_to_client(fnd_points[n - 1].x, 0.0, fnd_points[n - 1].z, &px, &py);
        return {static_cast<LONG>(std::lround(px)), static_cast<LONG>(std::lround(py))};
    }
    void pick(int32_t from, int32_t to)
    {
        const POINT a = pixel(from), b = pixel(to);
        design_cut_results(a.x, a.y, b.x, b.y, b.x, b.y);
    }
    HWND view = nullptr;
};

}  // namespace

TEST_F(free_cut_picks, a_cut_shorter_than_six_inches_is_refused_with_the_message)
{
    ASSERT_GT(std::hypot(pixel(2).x - pixel(1).x, pixel(2).y - pixel(1).y), 12.0);  // the two points pick apart
    plat_answer_message_box({IDOK, plat_box_key::none, "Program does not design Design Cuts < 6.00", "Design Warning"});
    pick(1, 2);
    EXPECT_TRUE(free_design_cuts.empty());
    EXPECT_EQ(plat_message_box_log().size(), 1u);
}

TEST_F(free_cut_picks, two_points_make_a_labelled_cut_in_plan_order_and_one_point_makes_nothing)
{
    pick(3, 1);
    ASSERT_EQ(free_design_cuts.size(), 1u);
    const design_cut& cut = free_design_cuts[0];
    EXPECT_NEAR(cut.end_1[0], 0.0, 1e-9);  // ordered by x
    EXPECT_NEAR(cut.end_2[0], 100.0, 1e-9);
    EXPECT_TRUE(labels_equal(cut.label, "X1"));
    pick(1, 1);
    EXPECT_EQ(free_design_cuts.size(), 1u);
    EXPECT_TRUE(plat_message_box_log().empty());
}
