// Beam span bar drawings: end hooks by span and absent groups, the tie regions, where the block
// ends, and the bars, ties and flanges of the cross sections.
#include "reports/beam_span_drawings.h"

#include "design/bar_size_table.h"
#include "design/conc_design_records.h"
#include "model/design_rules.h"
#include "tests/reports/sketch_test_fixture.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr COLORREF navy = RGB(0, 0, 128);

cur_tenstl_term span_bars()
{
    cur_tenstl_term t;
    std::memset(&t, 0, sizeof t);
    for (auto& g : t.bars)
        g[0] = 2, g[1] = 3;
    t.span_start = 0.0, t.span_end = 120.0;  // kip-inch: inches
    t.top_left_end = 30, t.top_right_start = 90, t.bot_left_end = 20, t.bot_right_start = 100;
    for (int i = 0; i < 12; ++i)
        t.development[i] = 10 + i;
    return t;
}

}  // namespace

class BeamSpanDrawings : public sketch_test {
protected:
    void SetUp() override
    {
        sketch_test::SetUp();
        init_rebar_data();
    }
    int count_of(const std::string& text) const
    {
        const auto all = texts();
        return static_cast<int>(std::count(all.begin(), all.end(), text));
    }
    std::vector<const plat_text_run*> runs_of(const std::string& text) const
    {
        std::vector<const plat_text_run*> out;
        for (const plat_text_run& t : record().texts)
            if (t.text == text)
                out.push_back(&t);
        return out;
    }
    void fresh()
    {
        plat_delete_recording_dc(page_);
        page_ = plat_create_recording_dc(900, 900);
    }
    int32_t elevation(const cur_tenstl_term& t, const shrstl_term* ties, int32_t b, int32_t spans)
    {
        fresh();
        int32_t y = 100;
        draw_span_rebar_elevation(dc(), 60, &y, 510, 80, t, ties, 0.0, 120.0, 510.0 / 120.0, b, spans, RGB(0, 0, 255));
        return y;
    }
};

TEST_F(BeamSpanDrawings, EndHooksBySpanAndAbsentGroups)
{
    const int s = line_height(small_fonts[0]);
    cur_tenstl_term t = span_bars();
    // One span: hooks at both ends for the four end groups.
    EXPECT_EQ(elevation(t, nullptr, 0, 1), 100 + 80 + 3 * s + 50);
    EXPECT_EQ(count_of("Hook"), 4);
    EXPECT_TRUE(drew("[10]"));  // left top hook length
    EXPECT_TRUE(drew("[14]"));  // right top
    // First of two spans: the left hooks only; last of two: the right hooks only.
    elevation(t, nullptr, 0, 2);
    for (const plat_text_run* h : runs_of("Hook"))
        EXPECT_EQ(h->x, 60 - 30);
    elevation(t, nullptr, 1, 2);
    for (const plat_text_run* h : runs_of("Hook"))
        EXPECT_EQ(h->x, 60 + 510 + 10);
    // No left top group in the first span: the middle top hook at the start face instead.
    t.bars[0][0] = -1;
    elevation(t, nullptr, 0, 2);
    EXPECT_FALSE(drew("[10]"));
    ASSERT_TRUE(drew("[12]"));
    EXPECT_EQ(record().find("[12]")->x, 30);
    EXPECT_EQ(record().find("[12]")->y, static_cast<int>(100 + 12.0 + s));
    // Run lengths in dimension units: the middle top run from 30 to 90.
    EXPECT_TRUE(drew("(60)"));
}

TEST_F(BeamSpanDrawings, TieRegionsSkipBoundsWithoutSpacing)
{
    shrstl_term ties;
    std::memset(&ties, 0, sizeof ties);
    const double bounds[6] = {2, 30, 60, 60, 90, 118};
    for (int i = 0; i < 6; ++i)
        ties.bound_distance[i] = bounds[i];
    for (int r = 0; r < 4; ++r)
        ties.spaces[r] = 5, ties.bar[r] = 1, ties.spacing[r] = 6;
    elevation(span_bars(), &ties, 0, 1);
    int callouts = 0;
    for (const std::string& t : texts())
        callouts += t.find('@') != std::string::npos;
    EXPECT_EQ(callouts, 4);
    EXPECT_TRUE(record().find_prefix("Tie Start Distance 2"));
    // Region 1 without spacing: bound 2 and its callout are left out.
    ties.spacing[0] = 0;
    elevation(span_bars(), &ties, 0, 1);
    callouts = 0;
    for (const std::string& t : texts())
        callouts += t.find('@') != std::string::npos;
    EXPECT_EQ(callouts, 3);
}

TEST_F(BeamSpanDrawings, CrossSectionBarsSpanTheTie)
{
    design_rule_record rule{};
    rule.cover_top = rule.cover_bottom = rule.cover_side = 1.5;
    rule.shear_bar = 1;
    span_section section;
    section.web_width = 12, section.depth = 24;  // k = min(90 / 12, 90 / 24) = 3.75: 45 x 90
    cur_tenstl_term t = span_bars();
    t.bars[1][0] = 1;  // one left bottom bar
    t.bars[0][0] = 3;  // three left top bars
    int32_t y = 100;
    const int s = line_height(small_fonts[0]);
    draw_span_cross_sections(dc(), 0, &y, t, rule, section, 0.0, 120.0, 0);
    EXPECT_EQ(y, 100 + 10 + 90 + 3 * s + 20);
    // Start section: web 10..55, tie legs at 20 and 45.
    std::vector<plat_fill_run> start_dots;
    for (const plat_fill_run& f : record().fills)
        if (f.kind == plat_fill_kind::ellipse && f.colour == navy && f.box.right <= 60)
            start_dots.push_back(f);
    ASSERT_EQ(start_dots.size(), 1u + 3u);
    // The single bottom bar begins at the tie's middle, 32.5.
    EXPECT_EQ(start_dots[0].box.left, 32);
    // Three top bars: centres 22.5, 32.5, 42.5.
    EXPECT_EQ(start_dots[1].box.left, 20);
    EXPECT_EQ(start_dots[3].box.left, 40);
    for (const char* label : {"Start", "Middle", "End", "Span 1"})
        EXPECT_TRUE(drew(label)) << label;

    // A T-beam: a 20 unit flange band with overhangs at a quarter of the web scale.
    fresh();
    section.t_beam = 1;
    section.left_flange = section.right_flange = 24;
    y = 100;
    draw_span_cross_sections(dc(), 0, &y, t, rule, section, 0.0, 120.0, 0);
    bool flange = false;
    for (const plat_fill_run& f : record().fills)
        flange = flange || (f.kind == plat_fill_kind::polygon && f.box.left == static_cast<int>(10 - 24 * 3.75 / 4) &&
                            f.box.top == 100);
    EXPECT_TRUE(flange);
}
