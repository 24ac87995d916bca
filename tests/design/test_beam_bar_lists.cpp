// Bar lists of beam sections: layout bars at a station, uniform layers, effective depths and the
// layer bar choice. ASTM A615 bars: #4 d 0.5 in, #5 0.625 in, #6 0.75 in, #8 1.0 in; area pi d^2/4.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/product_variant.h"
#include "design/bar_size_table.h"
#include "design/beam_bar_lists.h"
#include "design/concrete_code.h"
#include "settings/settings_values.h"
#include "units/unit_factors.h"

namespace {

constexpr int32_t bar4 = 1, bar5 = 2, bar6 = 3, bar8 = 5;
const double pi = std::acos(-1.0);
double area_of(double d) { return pi * d * d / 4.0; }

struct bar_row {
    double x, y, area, diameter;
};

std::vector<bar_row> rows_of(const bar_layout* bars)
{
    std::vector<bar_row> rows;
    for (; bars; bars = bars->next)
        rows.push_back({bars->x, bars->y, bars->area, bars->diameter});
    return rows;
}

class BeamBarLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = {length_unit_factor, section_dimension_factor, beam_top_cover, beam_bottom_cover,
                  beam_side_cover};
        saved_ints_ = {conc_rebar_set, dynamic_rebar_set, slab_strip_design, min_one_bar_spacing,
                       concrete_code};
        length_unit_factor = 1.0;
        section_dimension_factor = 1.0;
        conc_rebar_set = 0;
        init_rebar_data();
        dynamic_rebar_set = 0;
        init_dynamic_rebar_data();
        beam_top_cover = 1.5;
        beam_bottom_cover = 2.0;
        beam_side_cover = 1.5;
        slab_strip_design = 0;
        min_one_bar_spacing = 0;
        concrete_code = 16;
        clear_rebar_layouts();
        rule_.min_flexural_bar = bar8;
        rule_.max_flexural_bar = bar8;
        rule_.shear_bar = bar4;
        rule_.rebar_ints[0] = bar6;   // slab top bar
        rule_.rebar_ints[1] = bar5;   // slab bottom bar
        rule_.spacings[1] = 4.0;      // slab top minimum spacing
        rule_.spacings[3] = 6.0;      // slab bottom minimum spacing
    }
    void TearDown() override
    {
        clear_rebar_layouts();
        length_unit_factor = saved_[0];
        section_dimension_factor = saved_[1];
        beam_top_cover = saved_[2];
        beam_bottom_cover = saved_[3];
        beam_side_cover = saved_[4];
        conc_rebar_set = saved_ints_[0];
        dynamic_rebar_set = saved_ints_[1];
        slab_strip_design = saved_ints_[2];
        min_one_bar_spacing = saved_ints_[3];
        concrete_code = saved_ints_[4];
        init_rebar_data();
        init_dynamic_rebar_data();
    }

    // A layout of the given layers (bar, count, face bit, distance, start, end).
    const bm_flex_layout* layout(const std::vector<bm_flex_layer>& layers)
    {
        // Room for every layout of a test, so that the pointers handed out stay valid.
        db_bm_flex_layouts.reserve(64);
        bm_flex_layout l{};
        std::strcpy(l.name, "TEST");
        l.first_layer = l.last_layer = -1;
        const int32_t row = append_bm_flex_layout(l);
        for (const bm_flex_layer& layer : layers)
            append_bm_flex_layer(row, layer);
        return &db_bm_flex_layouts[static_cast<std::size_t>(row)];
    }

    struct station_result {
        int32_t outside;
        double area, d;
        std::vector<bar_row> bars;
    };
    static station_result at(const bm_flex_layout* l, double x, double h, double L, int32_t side)
    {
        station_result r{-1, 0.0, 0.0, {}};
        bar_layout* bars = nullptr;
        max_capacity_bars_beam(l, x, h, L, side, &r.outside, &r.area, &r.d, &bars, 1);
        r.bars = rows_of(bars);
        free_bar_layout_list(bars);
        return r;
    }

    product_variant_guard frame_{2};
    design_rule_record rule_{};

private:
    std::vector<double> saved_;
    std::vector<int32_t> saved_ints_;
};

TEST_F(BeamBarLists, LayerAppliesBetweenItsStations)
{
    // -25 to -75 percent of 240 in: 60 to 180 in. The second layer ends 1e-9 in short of L.
    const bm_flex_layout* percent = layout({{bar8, 2, 0, 2.5, -25.0, -75.0, -1}});
    const bm_flex_layout* near_end = layout({{bar8, 2, 0, 2.5, 0.0, 240.0 - 1e-9, -1}});
    struct row {
        const bm_flex_layout* l;
        double x;
        bool active;
    };
    const row rows[] = {{percent, 59.9, false}, {percent, 60.0, true}, {percent, 180.0, true},
                        {percent, 180.1, false}, {near_end, 240.0, true}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.x);
        EXPECT_NEAR(at(r.l, r.x, 24.0, 240.0, -1).area, r.active ? 2 * area_of(1.0) : 0.0, 1e-12);
    }
}

TEST_F(BeamBarLists, SpanEndUsesTheModelTolerance)
{
    // An end 5e-4 in short of L reaches L only when the settings widen the tolerance to 1e-3.
    const bm_flex_layout* l = layout({{bar8, 2, 0, 2.5, 0.0, 240.0 - 5e-4, -1}});
    const double saved = geometry_epsilon;
    EXPECT_EQ(at(l, 240.0, 24.0, 240.0, -1).area, 0.0);
    geometry_epsilon = 1e-3;
    const double area = at(l, 240.0, 24.0, 240.0, -1).area;
    geometry_epsilon = saved;
    EXPECT_NEAR(area, 2 * area_of(1.0), 1e-12);
}

TEST_F(BeamBarLists, PercentagesDoNotScaleWithTheLengthUnit)
{
    // Feet: the start 5 ft is 60 in; the end -50 is half the 240 in span whatever the unit.
    length_unit_factor = 12.0;
    const bm_flex_layout* l = layout({{bar8, 1, 0, 2.5, 5.0, -50.0, -1}});
    EXPECT_EQ(at(l, 59.0, 24.0, 240.0, -1).area, 0.0);
    EXPECT_NEAR(at(l, 120.0, 24.0, 240.0, -1).area, area_of(1.0), 1e-12);
    EXPECT_EQ(at(l, 121.0, 24.0, 240.0, -1).area, 0.0);
}

TEST_F(BeamBarLists, BarAtTheFaceIsInsideAndBeyondItIsOutside)
{
    // #8 from the top face 0.5 in: its edge is the top face. 0.49 in: 0.01 in beyond.
    station_result r = at(layout({{bar8, 3, 1, 0.5, 0.0, 240.0, -1}}), 100.0, 24.0, 240.0, 1);
    EXPECT_EQ(r.outside, 0);
    EXPECT_NEAR(r.area, 3 * area_of(1.0), 1e-12);
    r = at(layout({{bar8, 3, 1, 0.49, 0.0, 240.0, -1}, {bar8, 1, 0, 0.5, 0.0, 240.0, -1}}), 100.0,
           24.0, 240.0, 1);
    EXPECT_EQ(r.outside, 1);
    EXPECT_NEAR(r.area, area_of(1.0), 1e-12);  // only the bottom bar, which touches the bottom face
    ASSERT_EQ(r.bars.size(), 1u);
    EXPECT_DOUBLE_EQ(r.bars[0].y, 0.5);
}

TEST_F(BeamBarLists, EffectiveDepthFromTheActiveLayers)
{
    // 3 #8 at 2.5 in above the bottom, 2 #6 at 2.5 in below the top of a 24 in section.
    const bm_flex_layout* l =
        layout({{bar8, 3, 0, 2.5, 0.0, 240.0, -1}, {bar6, 2, 1, 2.5, 0.0, 240.0, -1}});
    const double total = 3 * area_of(1.0) + 2 * area_of(0.75);
    station_result top = at(l, 100.0, 24.0, 240.0, 1);
    EXPECT_DOUBLE_EQ(top.d, 21.5);  // height of the highest bars
    EXPECT_NEAR(top.area, total, 1e-12);
    ASSERT_EQ(top.bars.size(), 2u);
    EXPECT_EQ(top.bars[0].x, 0.0);
    EXPECT_DOUBLE_EQ(top.bars[0].y, 2.5);
    EXPECT_NEAR(top.bars[0].area, 3 * area_of(1.0), 1e-12);
    EXPECT_DOUBLE_EQ(top.bars[0].diameter, 1.0);
    EXPECT_DOUBLE_EQ(top.bars[1].y, 21.5);
    EXPECT_DOUBLE_EQ(at(l, 100.0, 24.0, 240.0, -1).d, 21.5);  // 24 - 2.5
    EXPECT_DOUBLE_EQ(at(l, 100.0, 24.0, 240.0, 0).d, 24.0);

    // Nothing active: no bars, extremes 0.
    const bm_flex_layout* later = layout({{bar8, 3, 0, 2.5, 200.0, 240.0, -1}});
    station_result none = at(later, 100.0, 24.0, 240.0, 1);
    EXPECT_TRUE(none.bars.empty());
    EXPECT_EQ(none.area, 0.0);
    EXPECT_EQ(none.d, 0.0);
    EXPECT_EQ(at(later, 100.0, 24.0, 240.0, -1).d, 24.0);
}

TEST_F(BeamBarLists, UniformLayerSpacesBarsAcrossTheWidth)
{
    // Two #8 in 10 in: spacing (10 - 1)/1 = 9 in; first x = side 1.5 + stirrup 0.5 + 0.5 = 2.5;
    // bottom y = 2.0 + 0.5 + 0.5 = 3.0, top y = 24 - (1.5 + 0.5 + 0.5) = 21.5.
    bar_layout* bars = new bar_layout{7.0, 7.0, 1.0, 1.0, 0.0, nullptr};  // kept at the head
    uniform_bar_layer(bar8, 2, 10.0, 24.0, &rule_, -1, &bars);
    uniform_bar_layer(bar8, 1, 10.0, 24.0, &rule_, 1, &bars);
    const std::vector<bar_row> rows = rows_of(bars);
    free_bar_layout_list(bars);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].x, 7.0);
    EXPECT_DOUBLE_EQ(rows[1].x, 2.5);
    EXPECT_DOUBLE_EQ(rows[2].x, 11.5);
    EXPECT_DOUBLE_EQ(rows[1].y, 3.0);
    EXPECT_NEAR(rows[2].area, area_of(1.0), 1e-12);
    EXPECT_DOUBLE_EQ(rows[3].x, 2.5);
    EXPECT_DOUBLE_EQ(rows[3].y, 21.5);
}

TEST_F(BeamBarLists, SlabStripLayerHasNoStirrup)
{
    // Foundation design strip, top face: slab top #6; y = 24 - (1.5 + 0.375), first x = 0.375.
    product_variant_guard foundation(3);
    slab_strip_design = 1;
    bar_layout* bars = nullptr;
    uniform_bar_layer(bar5, 2, 12.0, 24.0, &rule_, 1, &bars);
    const std::vector<bar_row> rows = rows_of(bars);
    free_bar_layout_list(bars);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[0].y, 22.125);
    EXPECT_DOUBLE_EQ(rows[0].x, 0.375);
    EXPECT_DOUBLE_EQ(rows[1].x, 0.375 + (12.0 - 0.625));

    // Bottom face: the slab bottom #5 places it, y = 2.0 + 0.3125, first x 0.3125; the bar is #8.
    bars = nullptr;
    uniform_bar_layer(bar8, 1, 12.0, 24.0, &rule_, -1, &bars);
    const std::vector<bar_row> bottom = rows_of(bars);
    free_bar_layout_list(bars);
    ASSERT_EQ(bottom.size(), 1u);
    EXPECT_DOUBLE_EQ(bottom[0].y, 2.3125);
    EXPECT_DOUBLE_EQ(bottom[0].x, 0.3125);
    EXPECT_DOUBLE_EQ(bottom[0].diameter, 1.0);
}

TEST_F(BeamBarLists, EffectiveDepthOfABarLayer)
{
    struct row {
        const char* what;
        int32_t variant, strip, index, side;
        double d;
    };
    const row rows[] = {
        {"bottom, rule's max bar #8", 2, 0, -1, -1, 24.0 - (0.5 + 2.0 + 0.5)},
        {"top, rule's max bar #8", 2, 0, -1, 1, 24.0 - (0.5 + 1.5 + 0.5)},
        {"top, #6 given", 2, 0, bar6, 1, 24.0 - (0.5 + 1.5 + 0.375)},
        {"no side", 2, 0, bar6, 0, 24.0},
        {"strip bottom, slab #5", 3, 1, bar8, -1, 24.0 - (2.0 + 0.3125)},
        {"strip top, slab #6", 3, 1, bar8, 1, 24.0 - (1.5 + 0.375)},
        {"flag outside the foundation", 2, 1, -1, -1, 21.0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        product_variant_guard variant(r.variant);
        slab_strip_design = r.strip;
        double d = 0.0;
        bar_layer_effective_depth(&rule_, 24.0, &d, r.index, r.side);
        EXPECT_DOUBLE_EQ(d, r.d);
    }
}

TEST_F(BeamBarLists, LayerBarChoiceForAWidth)
{
    struct row {
        const char* what;
        int32_t code, one_bar, floor_flag, min_bar, max_bar;
        double max_area;
        int32_t index, count;
    };
    const row rows[] = {
        // ACI, s = 2 db = 2 in: n = trunc((10 + 2)/(1 + 2)) = 4.
        {"ACI #8", 16, 0, 0, bar8, bar8, 100.0, bar8, 4},
        // s = db, at least 1 in: trunc(11/2) = 5.
        {"ACI one-bar option", 16, 1, 0, bar8, bar8, 100.0, bar8, 5},
        // CSA s = max(1.4, 1.181) = 1.4: trunc(11.4/2.4) = 4.
        {"CSA", 14, 0, 0, bar8, bar8, 100.0, bar8, 4},
        // #4: CSA s = 30 mm = 1.181 in over 1.4 (0.5): trunc(11.181/1.681) = 6.
        {"CSA small bar", 14, 0, 0, bar4, bar4, 100.0, bar4, 6},
        // #4 with the one-bar option: s = 1.0 in, not 0.5: trunc(11/1.5) = 7.
        {"ACI one-bar option, small bar", 16, 1, 0, bar4, bar4, 100.0, bar4, 7},
        // Other codes s = db: trunc(11/2) = 5.
        {"BS 8110", 4, 0, 0, bar8, bar8, 100.0, bar8, 5},
        // Limit 2.0 in^2: 4 #8 down to 2 (1.571).
        {"area limit", 16, 0, 0, bar8, bar8, 2.0, bar8, 2},
        // Limit 1.0: one #8 only, not admissible in a beam ...
        {"single bar", 16, 0, 0, bar8, bar8, 1.0, 0, 0},
        // ... but admissible in the floor program.
        {"single bar, floor", 16, 0, 1, bar8, bar8, 1.0, bar8, 1},
        // #5 to #8, no limit: 6 #5 = 1.841, 5 #6 = 2.209, 4 #7 = 2.405, 4 #8 = 3.142.
        {"range", 16, 0, 0, bar5, bar8, 100.0, bar8, 4},
        // limit 2.3: #7 drops to 3 (1.804), #8 to 2 (1.571): 5 #6 wins.
        {"range with limit", 16, 0, 0, bar5, bar8, 2.3, bar6, 5},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        concrete_code = r.code;
        min_one_bar_spacing = r.one_bar;
        rule_.min_flexural_bar = r.min_bar;
        rule_.max_flexural_bar = r.max_bar;
        int32_t index = -1, count = -1;
        double area = -1.0;
        layer_bar_choice(r.max_area, 10.0, &rule_, r.floor_flag, &index, &count, &area, -1);
        EXPECT_EQ(index, r.index);
        EXPECT_EQ(count, r.count);
        EXPECT_NEAR(area, r.count * rebar_data[r.index].area * (r.count > 0), 1e-12);
    }
}

TEST_F(BeamBarLists, SlabStripChoiceUsesTheSlabSpacing)
{
    // Bottom: slab #5 at 6 in minimum: trunc((30 + 6)/6) = 6 bars; top: #6 at 4 in: trunc(34/4) = 8.
    product_variant_guard foundation(3);
    slab_strip_design = 1;
    int32_t index = 0, count = 0;
    double area = 0.0;
    layer_bar_choice(100.0, 30.0, &rule_, 0, &index, &count, &area, -1);
    EXPECT_EQ(index, bar5);
    EXPECT_EQ(count, 6);
    EXPECT_NEAR(area, 6 * area_of(0.625), 1e-12);
    layer_bar_choice(100.0, 30.0, &rule_, 0, &index, &count, &area, 1);
    EXPECT_EQ(index, bar6);
    EXPECT_EQ(count, 8);
    // A limit that leaves one bar still gives it.
    layer_bar_choice(0.5, 30.0, &rule_, 0, &index, &count, &area, -1);
    EXPECT_EQ(count, 1);
}

}  // namespace
