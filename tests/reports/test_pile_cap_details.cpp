// The pile cap detail drawings: bar counts by hand, the views drawn or left out by the options
// and the pedestal design, single bars, and the top plan moving beside the bottom plan.
#include "reports/pile_cap_details.h"

#include "core/number_format.h"
#include "core/text_fields.h"
#include "design/bar_size_table.h"
#include "design/design_cut_flexure.h"
#include "platform/testing_record.h"
#include "reports/pile_cap_sketch.h"
#include "reports/report_blocks.h"
#include "tests/reports/pile_cap_report_fixture.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

class pile_cap_details_test : public pile_cap_report_test {
protected:
    std::shared_ptr<const plat_dc_record> record_;

    void SetUp() override
    {
        pile_cap_report_test::SetUp();
        init_rebar_data();
    }
    int32_t bar() const { return slab_design_rule(fnd_pilecap_defs[0].design_rule).rebar_ints[4]; }
    double bar_area() const { return rebar_data[bar()].area; }
    int32_t draw()
    {
        clear_page();
        record_ = plat_record_dc(dc_);
        int32_t y = 100, page = 1;
        draw_pilecap_details(dc_, 0, 0, 650, &y, 0, 0, 0, slab_design_rule(fnd_pilecap_defs[0].design_rule), &page);
        return y;
    }
    bool drew(const std::string& text) const { return record_->find(text) != nullptr; }
    bool any_prefix(const std::string& prefix) const { return record_->find_prefix(prefix) != nullptr; }
};

}  // namespace

TEST_F(pile_cap_details_test, BarCountsRoundHalfUp)
{
    init_rebar_data();
    const int32_t b = 5;
    const double a = rebar_data[b].area;
    struct count_case {
        double area, dimension_factor;
        int32_t count;
    } cases[] = {
        {3.49 * a, 1.0, 3},
        {3.5 * a, 1.0, 3},          // 3.999999 truncates: an exact half goes down
        {3.51 * a, 1.0, 4},
        {0.0, 1.0, 0},
        {2.0 * a / (0.3937 * 0.3937), 0.3937, 2},  // cm^2 against the bar's area in cm^2
    };
    for (const count_case& k : cases) {
        section_dimension_factor = k.dimension_factor;
        EXPECT_EQ(pile_cap_bar_count(k.area, b), k.count) << k.area;
    }
    reset_unit_factors();
    EXPECT_EQ(pile_cap_bar_count(10.0, -1), 0);
}

TEST_F(pile_cap_details_test, NothingToShowDrawsNothing)
{
    options().cap_elevation = options().pedestal_rebar = 0;
    results().design_steel[0] = results().design_steel[1] = 0.0;  // no bottom bars
    options().top_rebar = 0;
    EXPECT_EQ(draw(), 100);
    EXPECT_FALSE(drew("Details"));
    options() = pilecap_report_option_set{};
    options().bottom_rebar = options().top_rebar = options().cap_elevation = options().pedestal_rebar = 0;
    results().design_steel[0] = 3.0;
    EXPECT_EQ(draw(), 100);
    EXPECT_TRUE(record_->texts.empty());
}

TEST_F(pile_cap_details_test, PedestalNotDesignedLeavesOnlyTheCap)
{
    results().design_steel[0] = results().design_steel[1] = 4 * bar_area();
    results().pedestal_designed = 0;
    results().pedestal.tie_spacing = 12;
    const int32_t y = draw();
    EXPECT_TRUE(drew("Pile Cap Elevation"));
    EXPECT_TRUE(drew("Bottom Rebar Plan"));
    EXPECT_FALSE(drew("Pedestal Rebar Plan"));
    EXPECT_FALSE(any_prefix(trim_copy(rebar_data[slab_design_rule(0).rebar_ints[6]].name, 2) + std::string("@")));
    EXPECT_GT(y, 100);

    results().pedestal_designed = 1;
    results().pedestal.bar_count = 8;
    results().pedestal.bar_size = 3;
    draw();
    EXPECT_TRUE(drew("Pedestal Rebar Plan"));
    EXPECT_TRUE(drew("8" + std::string(trim_copy(rebar_data[3].name, 2))));
}

TEST_F(pile_cap_details_test, SingleBarsAndTheTopPlanBesideTheBottom)
{
    // One x bar, four z bars at the bottom: the x bar at mid-length, no x callout.
    results().design_steel[1] = bar_area();
    results().design_steel[0] = 4 * bar_area();
    results().design_steel[2] = results().design_steel[3] = 2 * bar_area();
    options().cap_elevation = options().pedestal_rebar = 0;
    draw();
    const double s = std::min({366.0 / (2 * 78), 330.0 / (2 * 78), 330.0 / (2.5 * 18 + 30 + 24)});
    const int x_mid = static_cast<int>(50 + s * 78 / 2);
    const auto dark_red = std::count_if(record_->lines.begin(), record_->lines.end(), [&](const plat_line_run& l) {
        return l.colour == RGB(128, 0, 0) && l.x1 == x_mid && l.x2 == x_mid;
    });
    EXPECT_EQ(dark_red, 1);
    // The x callout spacing would be (78 - 2 x 3) / 0; only the z callout of the bottom plan and
    // the two of the top plan show.
    int callouts = 0;
    for (const std::string& t : record_->text_list())
        callouts += t.find('@') != std::string::npos;
    EXPECT_EQ(callouts, 3);
    // Without elevation and pedestal plan the top plan stands beside the bottom plan.
    const plat_text_run* bottom_title = record_->find("Bottom Rebar Plan");
    const plat_text_run* top_title = record_->find("Top Rebar Plan");
    ASSERT_NE(bottom_title, nullptr);
    ASSERT_NE(top_title, nullptr);
    EXPECT_EQ(top_title->y, bottom_title->y);
    EXPECT_GT(top_title->x, bottom_title->x + 200);

    // With the elevation on, the top plan goes below the bottom plan.
    options().cap_elevation = 1;
    draw();
    EXPECT_GT(record_->find("Top Rebar Plan")->y, record_->find("Bottom Rebar Plan")->y + 80);
}

// A three-pile cap has cut corners: its bars stop at the cut edges (so the bars near a cut are
// shorter than the others) and both plans dimension the two extra sizes.
TEST_F(pile_cap_details_test, BarsOfACutCapStopAtTheCutEdges)
{
    fnd_pilecap_defs[0].pile_count = 1;  // the three-pile pattern
    const pile_cap_plan plan = pile_cap_plan_of(0, 0);
    ASSERT_GT(plan.corner_h.size(), 4u);
    results().design_steel[0] = results().design_steel[1] = 6 * bar_area();
    results().design_steel[2] = results().design_steel[3] = 0.0;
    options().cap_elevation = options().pedestal_rebar = 0;
    draw();
    std::vector<double> x_bar_lengths, z_bar_lengths;
    for (const plat_line_run& l : record_->lines) {
        if (l.colour == RGB(128, 0, 0) && l.x1 == l.x2)
            x_bar_lengths.push_back(std::abs(l.y2 - l.y1));
        if (l.colour == RGB(0, 0, 255) && l.y1 == l.y2)
            z_bar_lengths.push_back(std::abs(l.x2 - l.x1));
    }
    ASSERT_FALSE(x_bar_lengths.empty());
    ASSERT_FALSE(z_bar_lengths.empty());
    const auto [x_short, x_long] = std::minmax_element(x_bar_lengths.begin(), x_bar_lengths.end());
    const auto [z_short, z_long] = std::minmax_element(z_bar_lengths.begin(), z_bar_lengths.end());
    EXPECT_LT(*x_short + 2, *x_long);
    EXPECT_LT(*z_short + 2, *z_long);
    const std::string unit = units_labels[label_slot_lengths];
    EXPECT_TRUE(drew(std::string(format_fixed_number(plan.cut_1 / length_unit_factor, 1)) + " " + unit));
    EXPECT_TRUE(drew(std::string(format_fixed_number(plan.cut_2 / length_unit_factor, 1)) + " " + unit));
}
