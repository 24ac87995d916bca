// Design strips in a model view: the span chord by closed-form geometry, the strip outlines,
// span arrow and reinforcement lines at the pixels the plan projection gives, the reinforcement
// and label texts read back from a printed PDF, and the moment and shear bands of the strip
// diagrams. Lengths are inches (the test state's units).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "design/bar_size_table.h"
#include "files/fnd_results_file.h"
#include "model/design_rules.h"
#include "model/fnd_tables.h"
#include "results/strip_design_cuts.h"
#include "tests/view/layer_view_fixture.h"
#include "tests/view/picture_canvas.h"
#include "units/unit_labels.h"
#include "view/strip_diagrams.h"
#include "view/strip_layer.h"

namespace {

class StripLayers : public layer_view_test {
protected:
    void SetUp() override
    {
        layer_view_test::SetUp();
        reset_view_plan(view);
        view->scale = 2.0;
        centre_on(110.0, 0.0, 20.0);
        init_rebar_data();
    }
    void TearDown() override
    {
        for (auto& cuts : fnd_strip_cuts)
            cuts.clear();
        for (auto& design : fnd_strip_designs)
            design = {};
        fnd_results_available = 0;
        layer_view_test::TearDown();
    }
    // Strip `row`: the rectangle x0..x1 by 0..40 spanning along X, with cuts across it at `cuts`.
    static fnd_strip& strip(int32_t row, double x0, double x1, std::initializer_list<double> cuts)
    {
        fnd_strip& s = *init_design_strip(&fnd_strips[row]);
        const double corners[4][2] = {{x0, 0}, {x1, 0}, {x1, 40}, {x0, 40}};
        for (int32_t k = 0; k < 4; ++k)
            s.vertex_x[k] = corners[k][0], s.vertex_z[k] = corners[k][1];
        s.point_count = 4;
        s.rebar_angle = -90.0;  // span direction (cos 0, sin 0): along X
        s.design_rule = -1;
        std::snprintf(s.label, sizeof s.label, "Strip %d", row + 1);
        for (double x : cuts) {
            design_cut c{};
            c.end_1[0] = x, c.end_2[0] = x, c.end_2[2] = 40.0;
            fnd_strip_cuts[row].push_back(c);
        }
        fnd_strip_count = std::max(fnd_strip_count, row + 1);
        return s;
    }
    static void design(int32_t row, int32_t top_bar, double top_spacing, int32_t bottom_bar, double bottom_spacing)
    {
        strip_design_result& d = fnd_strip_designs[row];
        d.designed = 1;
        d.top.bar_size = top_bar, d.top.spacing = top_spacing;
        d.bottom.bar_size = bottom_bar, d.bottom.spacing = bottom_spacing;
    }
    static COLORREF pixel(const picture_canvas& c, double x, double z)
    {
        const auto [px, py] = at(x, 0.0, z);
        return GetPixel(c.dc, px, py);
    }
};

// The chord keeps the middle 90 % of the polygon's crossing; one shorter than 24 / 0.9 inches is
// drawn 24 inches long about the same middle. A line that misses the polygon, or a span segment
// of no length (a strip without cuts), gives no chord.
TEST(StripChord, TrimmedAndLengthenedByClosedForm)
{
    const struct {
        double width, through_z;
        bool found;
        double from, to;
    } cases[] = {
        {100.0, 20.0, true, 5.0, 95.0},
        {20.0, 20.0, true, 10.0 - 12.0, 10.0 + 12.0},
        {26.0, 20.0, true, 13.0 - 12.0, 13.0 + 12.0},   // 0.9 c = 23.4 < 24
        {30.0, 20.0, true, 1.5, 28.5},                  // 0.9 c = 27
        {100.0, 60.0, false, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        const double x[4] = {0, c.width, c.width, 0}, z[4] = {0, 0, 40, 40};
        cut_plane plane;
        ASSERT_TRUE(span_plane(c.width / 2, c.through_z, 1.0, 0.0, 10.0, &plane));
        double a[3], b[3];
        ASSERT_EQ(strip_chord(x, z, 4, plane, a, b), c.found) << c.width;
        if (!c.found)
            continue;
        EXPECT_NEAR(std::min(a[0], b[0]), c.from, 1e-9) << c.width;
        EXPECT_NEAR(std::max(a[0], b[0]), c.to, 1e-9) << c.width;
        EXPECT_NEAR(a[2], c.through_z, 1e-9);
        EXPECT_NEAR(b[2], c.through_z, 1e-9);
    }
    cut_plane plane;
    EXPECT_FALSE(span_plane(50.0, 20.0, 1.0, 0.0, 0.0, &plane));
}

// Pass 0 outlines the unselected strips in the muted colour, pass 1 the selected ones in the
// strip colour; a locked-out strip is in neither. Before a solution a selected strip shows a
// double-headed span arrow a quarter of its chord long (here 90 / 4); a strip without cuts shows
// only its outline.
TEST_F(StripLayers, PassesOutlinesAndTheSpanArrow)
{
    strip(0, 0, 100, {10, 50, 90});
    strip(1, 120, 220, {});
    auto& o = view->display_options;
    o.show_design_strips = 1;
    o.strip_span_flags = 1;
    view->designstrip_select[0] = 0;
    {
        picture_canvas before(side, side), after(side, side);
        draw_design_strips(before.dc, 0);
        draw_design_strips(after.dc, 1);
        EXPECT_EQ(pixel(before, 50, 0), clr_unselected);
        EXPECT_EQ(pixel(after, 50, 0), white);
        EXPECT_EQ(pixel(after, 170, 0), clr_lateral);
        EXPECT_EQ(pixel(before, 170, 0), white);
    }
    view->designstrip_select[0] = item_selected;
    {
        picture_canvas c(side, side);
        draw_design_strips(c.dc, 1);
        EXPECT_EQ(pixel(c, 50, 0), clr_lateral);
        EXPECT_EQ(pixel(c, 50 + 10.0, 20), clr_lateral);  // the shaft runs 10.8 each way
        EXPECT_EQ(pixel(c, 50 + 13.0, 20), white);
        EXPECT_EQ(pixel(c, 50 - 10.0, 20), clr_lateral);
        EXPECT_EQ(pixel(c, 170, 20), white);  // no cuts: no arrow
    }
    view->designstrip_select[0] = item_selected | item_hidden;
    {
        picture_canvas c(side, side);
        draw_design_strips(c.dc, 0);
        draw_design_strips(c.dc, 1);
        EXPECT_EQ(pixel(c, 50, 0), white);
    }
}

// After a solution: with both faces designed the bottom and top texts get their own lines a
// quarter of the size (here 20 / 4 inches) to either side of the centroid; with one face only its
// line runs through the centroid. The text sits at one third, the middle or two thirds of it.
TEST_F(StripLayers, ReinforcementLinesAndTextPlacement)
{
    strip(0, 0, 100, {10, 50, 90});
    design(0, 1, 10.0, 2, 12.0);
    fnd_results_available = 1;
    auto& o = view->display_options;
    o.show_design_strips = 1;
    o.strip_span_flags = 1;
    {
        picture_canvas c(side, side);
        draw_design_strips(c.dc, 1);
        EXPECT_EQ(pixel(c, 8, 15), clr_lateral);
        EXPECT_EQ(pixel(c, 8, 25), clr_lateral);
        EXPECT_EQ(pixel(c, 8, 20), white);
    }
    design(0, 1, 10.0, 2, 0.0);  // no bottom spacing: no bottom text
    // The chord through the centroid, from its first end to its second.
    const double corner_x[4] = {0, 100, 100, 0}, corner_z[4] = {0, 0, 40, 40};
    cut_plane plane;
    double a[3], b[3];
    ASSERT_TRUE(span_plane(50, 20, 1, 0, 1, &plane) && strip_chord(corner_x, corner_z, 4, plane, a, b));
    const auto [x0, y0] = at(a[0], 0, a[2]);
    const auto [x1, y1] = at(b[0], 0, b[2]);
    const double dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
    const struct {
        int32_t flags;
        double share;
    } cases[] = {{0, 1.0 / 3}, {2, 0.5}, {4, 2.0 / 3}, {6, 2.0 / 3}};
    for (const auto& k : cases) {
        o.span_label_points = k.flags;
        picture_canvas c(side, side);
        draw_design_strips(c.dc, 1);
        EXPECT_EQ(pixel(c, 8, 20), clr_lateral);
        // The middle, along the line, of the text's lit pixels beside it.
        double sum = 0.0;
        int n = 0;
        for (int y = std::min(y0, y1) - 20; y <= std::max(y0, y1) + 20; ++y)
            for (int x = std::min(x0, x1) - 20; x <= std::max(x0, x1) + 20; ++x) {
                const double along = ((x - x0) * dx + (y - y0) * dy) / (length * length);
                const double across = std::fabs((x - x0) * dy - (y - y0) * dx) / length;
                if (along > 0.02 && along < 0.98 && across > 2.5 && across < 20 && c.lit(x, y))
                    sum += along, ++n;
            }
        ASSERT_GT(n, 0);
        EXPECT_NEAR(sum / n, k.share, 6.0 / length) << k.flags;
    }
}

// The texts a PDF reader finds: "(M)" bottom bars under a rule that places them at mid depth, "(B)"
// otherwise, "(T)" without a blank, none for a spacing of 0; labels by design rule, "Default"
// without one.
TEST_F(StripLayers, PrintedReinforcementAndLabels)
{
    if (!poppler_available())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    ASSERT_GT(rebar_data_count, 3);
    // Only the sixth default rule, the one of strips without a rule, places its bottom bars at
    // mid depth; the model's rule does not.
    struct rules_kept {
        design_rule_record defaults[default_rule_count], first;
        int32_t count;
        rules_kept() : first(redesign_data[0]), count(member_design_rule_count)
        {
            std::copy(default_rules, default_rules + default_rule_count, defaults);
        }
        ~rules_kept()
        {
            std::copy(defaults, defaults + default_rule_count, default_rules);
            redesign_data[0] = first, member_design_rule_count = count;
        }
    } kept;
    member_design_rule_count = 1;
    std::snprintf(redesign_data[0].label, sizeof redesign_data[0].label, "Mat rule");
    redesign_data[0].rebar_ints[2] = 0;
    for (design_rule_record& rule : default_rules)
        rule.rebar_ints[2] = 0;
    default_rules[5].rebar_ints[2] = 1;
    strip(0, 0, 100, {10, 50, 90});
    strip(1, 120, 220, {130, 170, 210}).design_rule = 0;
    design(0, 1, 10.0, 2, 12.0);
    design(1, 3, 0.0, 2, 8.0);
    fnd_results_available = 1;
    auto& o = view->display_options;
    o.show_design_strips = 1;
    o.strip_span_flags = 1;
    o.design_strip_labels = 2;
    const auto name = [](int32_t bar) {
        std::string s = rebar_data[bar].name;
        return s.substr(0, s.find_last_not_of(' ') + 1);
    };
    const std::string text = printed_view_text();
    const std::string unit = dimension_unit_label;
    EXPECT_EQ(occurrences(text, name(2) + "@12" + unit + " (M)"), 1) << text;
    EXPECT_EQ(occurrences(text, name(1) + "@10" + unit + "(T)"), 1) << text;
    EXPECT_EQ(occurrences(text, name(2) + "@8" + unit + " (B)"), 1) << text;
    EXPECT_EQ(occurrences(text, name(3) + "@"), 0) << text;
    EXPECT_EQ(occurrences(text, "Default"), 1) << text;
    EXPECT_EQ(occurrences(text, "Mat rule"), 1) << text;
}

// Bands by the signs of the end values, and the fills by transparency: on screen with GDI+ 0-9
// opaque, 10-90 translucent, 91-100 invisible (outlined from 10); on paper or without GDI+ 0-9
// solid, 10-94 cross-hatched, 95-100 unfilled (outlined from 10).
TEST(StripDiagramBands, EndPointsAndFillsByTheTables)
{
    const POINT base{0, 0}, top{0, -10}, bottom{0, 5};
    const struct {
        double largest, smallest;
        POINT lower, upper;
    } ends[] = {{3, 1, base, top}, {3, -1, bottom, top}, {-1, -3, bottom, base}};
    for (const auto& e : ends) {
        const band_end_points p = band_end(base, top, bottom, e.largest, e.smallest);
        EXPECT_EQ(p.lower.y, e.lower.y) << e.largest << " " << e.smallest;
        EXPECT_EQ(p.upper.y, e.upper.y) << e.largest << " " << e.smallest;
    }
    const struct {
        int32_t transparency;
        double opacity;
        bool filled, hatched, outlined;
    } fills[] = {{0, 1.0, true, false, false},  {9, 1.0, true, false, false},  {10, 0.9, true, true, true},
                 {50, 0.5, true, true, true},   {90, 0.1, true, true, true},   {91, 0.0, true, true, true},
                 {94, 0.0, true, true, true},   {95, 0.0, false, true, true},  {100, 0.0, false, true, true}};
    for (const auto& f : fills) {
        const band_fill b = band_fill_for(f.transparency);
        EXPECT_NEAR(b.opacity, f.opacity, 1e-12) << f.transparency;
        EXPECT_EQ(b.gdi_filled, f.filled) << f.transparency;
        EXPECT_EQ(b.gdi_hatched, f.hatched) << f.transparency;
        EXPECT_EQ(b.outlined, f.outlined) << f.transparency;
    }
}

// A band between two cuts spans the envelope across the strip's axis: the largest ordinate of all
// shown strips is diagram_scale pixels at any zoom. Nothing for a hidden, undesigned or single-cut
// strip, or with no diagram chosen.
TEST_F(StripLayers, DiagramBandsSpanTheEnvelope)
{
    // Cuts across the strip at x 10 and 90, centres on z = 20; positive values toward -z.
    strip(0, 0, 100, {10, 90});
    for (design_cut& c : fnd_strip_cuts[0])
        c.force_envelope[4][0] = 20.0, c.force_envelope[4][1] = -10.0;
    design(0, 1, 10.0, 2, 12.0);
    auto& o = view->display_options;
    o.show_design_strips = 1;
    o.results_drawable = 1;
    o.strip_diagram = 1;
    o.diagram_transparency = 0;  // a solid fill
    view->diagram_scale = 40;
    for (double zoom : {4.0, 8.0}) {
        view->scale = zoom;
        centre_on(50.0, 0.0, 20.0);
        picture_canvas c(side, side);
        draw_strip_diagrams(c.dc, -1);
        const auto [x, y] = at(50, 0, 20);
        const auto [xt, yt] = at(50, 0, 19);  // one unit toward -z, in pixels
        const int dx = xt - x, dy = yt - y;
        const int step = std::abs(dx) + std::abs(dy);
        ASSERT_EQ(step, static_cast<int>(zoom));
        auto lit_at = [&](double pixels) {
            return c.lit(x + static_cast<int>(std::lround(pixels * dx / step)),
                         y + static_cast<int>(std::lround(pixels * dy / step)));
        };
        EXPECT_TRUE(lit_at(38)) << zoom;   // 20 -> 40 pixels
        EXPECT_FALSE(lit_at(42)) << zoom;
        EXPECT_TRUE(lit_at(-18)) << zoom;  // -10 -> 20 pixels the other way
        EXPECT_FALSE(lit_at(-22)) << zoom;
        EXPECT_EQ(GetPixel(c.dc, x, y), clr_result_value);
    }
    // Both ends positive: from the axis out only.
    for (design_cut& c : fnd_strip_cuts[0])
        c.force_envelope[4][1] = 5.0;
    {
        picture_canvas c(side, side);
        draw_strip_diagrams(c.dc, -1);
        const auto [x, y] = at(50, 0, 22);
        const auto [xi, yi] = at(50, 0, 15);
        EXPECT_FALSE(c.lit(x, y));
        EXPECT_TRUE(c.lit(xi, yi));
    }
    const auto nothing_drawn = [&]() {
        picture_canvas c(side, side);
        draw_strip_diagrams(c.dc, -1);
        const auto [x, y] = at(50, 0, 15);
        return !c.lit(x, y);
    };
    o.strip_diagram = 0;
    EXPECT_TRUE(nothing_drawn());
    o.strip_diagram = 1;
    view->designstrip_select[0] = item_selected | item_hidden;
    EXPECT_TRUE(nothing_drawn());
    view->designstrip_select[0] = item_selected;
    fnd_strip_designs[0].designed = 0;
    EXPECT_TRUE(nothing_drawn());
    fnd_strip_designs[0].designed = 1;
    fnd_strip_cuts[0].pop_back();
    EXPECT_TRUE(nothing_drawn());
}

// With values shown, the governing largest value is written up and right of its band corner and
// the smallest below it, in the positive and the negative colour; not beside the right edge.
TEST_F(StripLayers, DiagramValuesBesideTheirCorner)
{
    strip(0, 0, 100, {10, 90});
    fnd_strip_cuts[0][0].force_envelope[4][0] = 20.0, fnd_strip_cuts[0][0].force_envelope[4][1] = -10.0;
    fnd_strip_cuts[0][1].force_envelope[4][0] = 10.0, fnd_strip_cuts[0][1].force_envelope[4][1] = -10.0;
    design(0, 1, 10.0, 2, 12.0);
    auto& o = view->display_options;
    o.show_design_strips = o.results_drawable = o.strip_diagram = o.diagram_values = 1;
    o.diagram_transparency = 100;  // outline only
    view->diagram_scale = 40;
    view->scale = 4.0;
    centre_on(50.0, 0.0, 20.0);
    // The governing end is the first cut's; its upper corner is the top of 20, 40 pixels out.
    const auto [xc, yc] = at(10, 0, 20);
    const auto [xu, yu] = at(10, 0, 19);
    const int x = xc + (xu - xc) * 10, y = yc + (yu - yc) * 10;
    // Text pixels (smoothed) whose strongest part is that of the colour: green for the positive
    // value, blue for the negative one.
    const auto count = [](const picture_canvas& c, int x0, int y0, int x1, int y1, COLORREF colour) {
        const bool green = GetGValue(colour) > GetBValue(colour);
        int n = 0;
        for (int py = y0; py <= y1; ++py)
            for (int px = x0; px <= x1; ++px) {
                const COLORREF p = GetPixel(c.dc, px, py);
                if (p == white)
                    continue;
                n += (green ? GetGValue(p) > GetBValue(p) && GetGValue(p) > GetRValue(p)
                            : GetBValue(p) > GetGValue(p) && GetBValue(p) > GetRValue(p))
                         ? 1
                         : 0;
            }
        return n;
    };
    {
        picture_canvas c(side, side);
        draw_strip_diagrams(c.dc, -1);
        ASSERT_TRUE(c.lit(x, y));
        EXPECT_GT(count(c, x + 5, y - 18, x + 30, y - 3, clr_result_value), 5);
        EXPECT_GT(count(c, x + 5, y + 3, x + 40, y + 18, clr_diagram), 5);
    }
    view->draw_right = x + 20;
    {
        picture_canvas c(side, side);
        draw_strip_diagrams(c.dc, -1);
        EXPECT_EQ(count(c, x + 5, y - 18, x + 30, y - 3, clr_result_value), 0);
        EXPECT_EQ(count(c, x + 5, y + 3, x + 40, y + 18, clr_diagram), 0);
    }
}

}  // namespace
