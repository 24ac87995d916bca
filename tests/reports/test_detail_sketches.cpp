// The report drawing helpers and the fixed-layout sketches of the detail pages: dimension texts
// by the fraction rules, and the strip section, pedestal and live-load key through the recording
// DC.
#include "reports/detail_sketches.h"
#include "reports/report_drawing.h"

#include "design/bar_size_table.h"
#include "results/design_cut.h"
#include "tests/reports/sketch_test_fixture.h"
#include "units/unit_selection.h"

#include <cmath>

namespace {

constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF green = RGB(0, 128, 0);
constexpr COLORREF navy = RGB(0, 0, 128);

}  // namespace

class ReportDrawing : public sketch_test {};

TEST_F(ReportDrawing, LengthsWithFractionsOfAnInch)
{
    struct fraction_case {
        int32_t lengths, dimensions, fractions, kind;
        double value;
        const char* text;
    } cases[] = {
        {0, 0, 1, 1, 5.2917, "5'-3 1/2\""},
        {0, 0, 1, 1, 5.0, "5'"},
        {0, 0, 1, 1, 0.0365, "7/16\""},
        {0, 0, 1, 1, 0.8333, "10\""},
        {0, 0, 1, 1, 4.999, "5'"},  // within 1/32 in of a foot: carried into the feet
        {0, 0, 1, 1, 5.999, "6'"},  // n = 192 sixteenths, not 5'-12"
        {0, 0, 1, 1, 0.5, "6\""},
        {0, 0, 1, 1, 0.0, "0'"},
        {1, 0, 1, 1, 3.5, "3 8/16\""},   // lengths in inches keep sixteenths
        {1, 0, 1, 2, 3.5, "3 1/2\""},    // dimensions reduce them
        {1, 0, 1, 2, 0.75, "3/4\""},
        {1, 0, 1, 2, 0.0, "0\""},
        {2, 0, 1, 1, 1.5, "1.5 m"},      // metric: the number and its label
        {0, 0, 0, 1, 1.5, "1.5 ft"},     // fractions off
        {0, 1, 1, 2, 2.5, "2.5 cm"},
        {0, 0, 1, 3, 1.0, ""},
    };
    for (const fraction_case& k : cases) {
        SCOPED_TRACE(k.text);
        units_selection.lengths = k.lengths;
        units_selection.dimensions = k.dimensions;
        refresh_unit_labels();
        display_fractions = k.fractions;
        EXPECT_EQ(format_length_fraction(k.value, k.kind), k.text);
    }
}

TEST_F(ReportDrawing, DimensionLinesPlaceTheirCaptions)
{
    // Below 2 units nothing at all.
    draw_dimension_line(dc(), 10, 10, 1, 10, 1, 1, "x");
    EXPECT_TRUE(record().lines.empty());
    EXPECT_TRUE(record().texts.empty());

    // Horizontal: centred by the width in the caller's font, above the line with side 1.
    SelectObject(dc(), report_large_font);
    SIZE wide{};
    GetTextExtentPoint32(dc(), "12.50", 5, &wide);
    draw_dimension_line(dc(), 100, 50, 200, 10, 1, 1, "12.50");
    const plat_text_run* caption = record().find("12.50");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->x, 100 + (200 - wide.cx) / 2);
    EXPECT_EQ(caption->y, 50 - wide.cy - 1);
    EXPECT_EQ(caption->colour, navy);
    EXPECT_EQ(record().lines.size(), 3u);  // two ticks and the line

    // Vertical, caption left: it starts one text height left of the line.
    SelectObject(dc(), report_note_vertical_font);
    SIZE turned{};
    GetTextExtentPoint32(dc(), "36", 2, &turned);
    draw_dimension_line(dc(), 100, 100, 36, 10, 0, 1, "36");
    EXPECT_EQ(record().find("36")->x, 100 - turned.cy);
}

class DetailSketches : public sketch_test {
protected:
    void SetUp() override
    {
        sketch_test::SetUp();
        init_rebar_data();
    }
    std::vector<plat_fill_run> dots_in(COLORREF colour) const
    {
        std::vector<plat_fill_run> out;
        for (const plat_fill_run& f : fills_in(colour))
            if (f.kind == plat_fill_kind::ellipse)
                out.push_back(f);
        return out;
    }
    static design_cut cut_of(int32_t top, int32_t bottom)
    {
        design_cut cut{};
        cut.width = 48.0;
        cut.thickness = 12.0;
        cut.top.bar_count = top;
        cut.bottom.bar_count = bottom;
        cut.top.bar_size = cut.bottom.bar_size = 2;
        cut.top_spacing = cut.bottom_spacing = 12.0;
        return cut;
    }
};

TEST_F(DetailSketches, StripSectionBarsAndDimensions)
{
    const int L = line_height(small_fonts[0]);
    strip_section_parms parms;
    parms.top_cover = 2.0;
    parms.bottom_cover = 3.0;

    // One top bar at mid-width; five bottom bars across 195 pixels from x0 + 2.5.
    int32_t y = 100;
    draw_strip_section(dc(), 0, &y, cut_of(1, 5), parms, RGB(0, 0, 255));
    EXPECT_EQ(y, 100 + 3 * L + 36);
    const auto dots = dots_in(navy);
    ASSERT_EQ(dots.size(), 6u);
    EXPECT_EQ(dots[0].box.left, static_cast<int>(10 + 102.5 - 2.5));
    EXPECT_EQ(dots[0].box.top, static_cast<int>(100 + 5.5 - 2.5));
    EXPECT_EQ(dots[1].box.top, static_cast<int>(100 + 31.5 - 2.5));
    EXPECT_EQ(dots[5].box.left, static_cast<int>(10 + 2.5 + 195 - 2.5));
    // Covers to the bar centres: d / 2 + cover.
    const double d = rebar_data[2].diameter;
    EXPECT_TRUE(drew(format_fixed_number(d / 2 + 2.0, 1)));
    EXPECT_TRUE(drew(format_fixed_number(d / 2 + 3.0, 1)));
    EXPECT_TRUE(drew("48"));
    EXPECT_TRUE(drew("12"));

    // One layer at mid-thickness: the bottom dimension is half the thickness.
    plat_delete_recording_dc(page_);
    page_ = plat_create_recording_dc(800, 900);
    parms.single_layer = 1;
    y = 100;
    draw_strip_section(dc(), 0, &y, cut_of(-1, 3), parms, RGB(0, 0, 255));
    const auto single = dots_in(navy);
    ASSERT_EQ(single.size(), 3u);
    EXPECT_EQ(single[0].box.top, 100 + 18);
    EXPECT_TRUE(drew("6"));
    EXPECT_FALSE(drew(format_fixed_number(d / 2 + 2.0, 1)));  // no top bars, no top cover

    // An empty cut still advances the page by the same height.
    y = 0;
    draw_strip_section(dc(), 0, &y, cut_of(-1, -1), parms, RGB(0, 0, 255));
    EXPECT_EQ(y, 3 * L + 36);
}

TEST_F(DetailSketches, RectangularPedestalBarsTiesAndSlab)
{
    pedestal_sketch_data p;
    p.b = p.h = 18.0;
    p.height = 24.0;
    p.slab_thickness = 12.0;
    p.bar_count = 8;
    p.bar_size = 3;
    p.tie_size = 1;
    p.tie_spacing = 6;
    int32_t y_out = 0;
    draw_pedestal_sketch(dc(), 0, 0, &y_out, p);
    // k = min(406 / 36, 120 / 18, 120 / 36) = 10 / 3: the plan 60 x 60 from (50, 30).
    EXPECT_EQ(y_out, 30 + 60);
    const auto bars = dots_in(red);
    ASSERT_EQ(bars.size(), 8u);
    // 8 bars: 3 on each side, corners shared.
    auto on = [&](auto edge) { return std::count_if(bars.begin(), bars.end(), edge); };
    EXPECT_EQ(on([](const plat_fill_run& f) { return f.box.top == 35; }), 3);
    EXPECT_EQ(on([](const plat_fill_run& f) { return f.box.top == 80; }), 3);
    EXPECT_EQ(on([](const plat_fill_run& f) { return f.box.left == 55; }), 3);
    EXPECT_EQ(on([](const plat_fill_run& f) { return f.box.left == 100; }), 3);
    // ceil(24 / 6) = 4 ties, with their callout.
    EXPECT_EQ(lines_in(green).size(), 4u);
    EXPECT_TRUE(drew("@6 in"));
    EXPECT_TRUE(drew("24 in"));
    EXPECT_TRUE(drew("12 in"));

    // No ties, no slab: no tie lines or callout, no slab dimension.
    plat_delete_recording_dc(page_);
    page_ = plat_create_recording_dc(800, 900);
    p.tie_spacing = 0;
    p.slab_thickness = 0.0;
    draw_pedestal_sketch(dc(), 0, 0, &y_out, p);
    EXPECT_TRUE(lines_in(green).empty());
    for (const std::string& t : texts())
        EXPECT_EQ(t.find('@'), std::string::npos) << t;
    EXPECT_FALSE(drew("0 in"));
    // 120 / 24 governs: k = 5, the plan 90 deep.
    EXPECT_EQ(y_out, 30 + 90);
}

TEST_F(DetailSketches, CircularPedestalBarsOnACircle)
{
    pedestal_sketch_data p;
    p.b = p.h = 20.0;
    p.height = 20.0;
    p.bar_count = 6;
    p.corner_count = 16;
    for (int i = 0; i < 16; ++i) {
        p.xs[i] = 10.0 * std::cos(2 * M_PI * i / 16);
        p.zs[i] = 10.0 * std::sin(2 * M_PI * i / 16);
    }
    int32_t y_out = 0;
    draw_pedestal_sketch(dc(), 0, 0, &y_out, p);
    const auto bars = dots_in(red);
    ASSERT_EQ(bars.size(), 6u);
    // k = 6: the circle 120 across about (110, 90), bars on radius 0.4 x 120 = 48.
    for (const plat_fill_run& f : bars) {
        const double cx = (f.box.left + f.box.right) / 2.0, cy = (f.box.top + f.box.bottom) / 2.0;
        EXPECT_NEAR(std::hypot(cx - 110, cy - 90), 48.0, 1.5);
    }
}

TEST_F(DetailSketches, LiveLoadPatternKey)
{
    int32_t y = 200;
    draw_live_load_pattern_key(dc(), 50, &y);
    EXPECT_EQ(y, 300);
    EXPECT_EQ(texts(), (std::vector<std::string>{"LL3", "LL2", "LL4", "LL1", "z", "y"}));
    EXPECT_EQ(record().find("LL1")->y, 300 - text_height(small_fonts[0]));
    EXPECT_EQ(record().find("LL3")->x, 105);
    EXPECT_EQ(lines_in(navy).size(), 7u);
    EXPECT_EQ(lines_in(green).size(), 2u);
}
