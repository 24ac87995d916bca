// The pile cap sketch: its texts, pile dimension chains, spacing and size notes, the rows of the
// elevation and the height it takes, for caps of two and four piles.
#include "reports/pile_cap_sketch.h"

#include "platform/testing_record.h"
#include "reports/report_blocks.h"
#include "tests/reports/pile_cap_report_fixture.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr COLORREF slate = RGB(112, 128, 144);

class pile_cap_sketch_test : public pile_cap_report_test {
protected:
    std::shared_ptr<const plat_dc_record> record_;
    static constexpr int32_t left = 0, right = 700, start = 100;

    int32_t draw()
    {
        record_ = plat_record_dc(dc_);
        int32_t y = start;
        draw_pile_cap_sketch(dc_, left, right, &y, 0, 0);
        return y;
    }
    int count_of(const std::string& text) const
    {
        const auto all = record_->text_list();
        return static_cast<int>(std::count(all.begin(), all.end(), text));
    }
    int vertical_40s(COLORREF colour) const
    {
        return static_cast<int>(std::count_if(record_->lines.begin(), record_->lines.end(), [&](const plat_line_run& l) {
            return l.colour == colour && l.x1 == l.x2 && std::abs(l.y2 - l.y1) == 40;
        }));
    }
    // Sketch frame by hand: y0 below the title and rule, s from the three limits.
    int32_t views_top() const { return start + font_line_height(dc_, report_value_font) + 2 + 60; }
    static double sketch_scale(double length, double width)
    {
        const pile_cap_def& cap = fnd_pilecap_defs[0];
        return std::min({406.0 / (2.3 * length), 330.0 / (cap.ped_height + cap.thickness + width),
                         370.0 / (1.3 * width)});
    }
};

}  // namespace

TEST_F(pile_cap_sketch_test, FourPilesWithTheirChainsAndNotes)
{
    // 12 in piles 48 in apart with 15 in edges: a 78 in square cap.
    const int32_t y = draw();
    EXPECT_TRUE(record_->find("Sketch"));
    for (const char* number : {"1", "2", "3", "4"})
        EXPECT_EQ(count_of(number), 1) << number;
    // Piles share their rows and columns: each chain is edge 15, 24 to the centre line, 24, 15.
    EXPECT_EQ(count_of("15"), 4);
    EXPECT_EQ(count_of("24"), 4);
    EXPECT_EQ(count_of("78 in"), 2);
    EXPECT_EQ(count_of("18 in"), 2);
    EXPECT_TRUE(record_->find("*Dimensions in: in"));
    EXPECT_TRUE(record_->find("48 in"));        // SF x D = 4 x 12
    EXPECT_TRUE(record_->find("12 in Side"));
    // More than two piles: the leader ends left of the enlarged plan.
    const double s = sketch_scale(78, 78), e = 1.3 * s;
    const double x2 = right - (e * 78 + 60);
    const plat_text_run* sf = record_->find("(SF*D)");
    ASSERT_NE(sf, nullptr);
    SIZE size{};
    SelectObject(dc_, report_label_font);
    GetTextExtentPoint32(dc_, "(SF*D)", 6, &size);
    EXPECT_NEAR(sf->x + size.cx / 2.0, x2 - 10, 1.0);
    // Elevation: the front row's two piles solid, the back row dashed; the enlarged plan's
    // corner, pile and centre-line extensions add seven slate lines; black are also both axis
    // arrows and the plan's pedestal dimension (18 in x s = 40.7).
    EXPECT_EQ(vertical_40s(RGB(0, 0, 0)), 2 * 2 + 2 + 1);
    EXPECT_EQ(vertical_40s(slate), 2 * 2 + 7);
    // The block ends 60 below the lower of the elevation and the enlarged plan.
    const double y0 = views_top();
    const double elevation = y0 + s * 78 + 80 + s * (24 + 30);
    const double enlarged = y0 + s * 78 / 2 + e * 78;
    EXPECT_EQ(y, static_cast<int32_t>(std::max(static_cast<int32_t>(elevation + 60),
                                               static_cast<int32_t>(enlarged + 60))));
}

TEST_F(pile_cap_sketch_test, TwoPilesPutTheSpacingLeaderRight)
{
    fnd_pilecap_defs[0].pile_count = 0;  // the two-pile pattern
    const pile_cap_plan plan = pile_cap_plan_of(0, 0);
    ASSERT_EQ(plan.pile_h.size(), 2u);
    draw();
    const double e = 1.3 * sketch_scale(plan.length, plan.width);
    const double x2 = right - (e * plan.length + 60);
    const plat_text_run* sf = record_->find("(SF*D)");
    ASSERT_NE(sf, nullptr);
    SIZE size{};
    SelectObject(dc_, report_label_font);
    GetTextExtentPoint32(dc_, "(SF*D)", 6, &size);
    EXPECT_NEAR(sf->x + size.cx / 2.0, x2 + 30, 1.0);
    // Extension lines of 30 units from both piles, perpendicular to the row (up the page).
    const int black_30 = static_cast<int>(std::count_if(record_->lines.begin(), record_->lines.end(),
        [](const plat_line_run& l) { return l.colour == RGB(0, 0, 0) && l.x1 == l.x2 && l.y1 - l.y2 == 30; }));
    EXPECT_EQ(black_30, 2);
}

TEST_F(pile_cap_sketch_test, RotatedSupportDrawsTheSamePlan)
{
    const pile_cap_plan straight = pile_cap_plan_of(0, 0);
    fnd_point_supports[0].angle = 30.0;
    const pile_cap_plan turned = pile_cap_plan_of(0, 0);
    ASSERT_EQ(straight.pile_h.size(), turned.pile_h.size());
    std::vector<std::pair<double, double>> a, b;
    for (size_t i = 0; i < straight.pile_h.size(); ++i) {
        a.emplace_back(straight.pile_h[i], straight.pile_v[i]);
        b.emplace_back(turned.pile_h[i], turned.pile_v[i]);
    }
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].first, b[i].first, 1e-9);
        EXPECT_NEAR(a[i].second, b[i].second, 1e-9);
    }
}
