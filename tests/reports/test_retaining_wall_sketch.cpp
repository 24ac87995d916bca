// The retaining wall sketch and loading diagram: where their blocks end, which dimensions, bars,
// callouts and pressure texts they draw for walls with and without a key, water, toe soil or a
// second bar layer.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "app/drawing_resources.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "design/bar_size_table.h"
#include "design/retaining_wall_design.h"
#include "platform/testing_record.h"
#include "reports/report_blocks.h"
#include "reports/retaining_wall_detail_report.h"
#include "reports/retaining_wall_sketch.h"
#include "tests/reports/pile_cap_report_fixture.h"
#include "units/unit_factors.h"

namespace {

retwall_lc_loads test_loads;
retwall_lc_loads loads_for_test(int32_t, int32_t)
{
    return test_loads;
}

class retaining_wall_sketch : public pile_cap_report_test {
protected:
    std::shared_ptr<const plat_dc_record> record_;
    retwall_loads_source saved_source_ = nullptr;
    int32_t L = 0;

    void SetUp() override
    {
        pile_cap_report_test::SetUp();
        init_rebar_data();
        fnd_retaining_wall_count = 1;
        init_fnd_retaining_wall(&fnd_retainingwall_values[0]);
        fnd_retainingwall_values[0].definition = 0;
        fnd_retainwall_def_count = 1;
        init_retaining_wall(&fnd_retainwall_defs[0]);
        retaining_wall_def& d = def();
        d.wall_height = 120, d.soil_height = 96, d.water_height = 0;
        d.wall_thick = 12, d.foot_thick = 18, d.toe_length = 36, d.heel_length = 48;
        d.key_width = 10, d.key_depth = 0, d.key_offset = 0, d.backfill_angle = 0, d.toe_depth = 24;
        d.wall_bar_layers = 2, d.foot_bar_layers = 2, d.outer_bars = 0;
        fnd_retwall_results.clear();
        fnd_retwall_results.resize(1);
        retwall_results& r = fnd_retwall_results[0];
        r.int_spacing = r.ext_spacing = 12, r.hor_spacing = 18, r.top_spacing = r.bot_spacing = 10;
        r.long_spacing = 12;
        request_.kind = detail_kind_retaining_wall;
        request_.index = 0;
        test_loads = retwall_lc_loads{};
        saved_source_ = set_retwall_loads_source(loads_for_test);
        L = font_line_height(dc_, report_value_font);
    }
    void TearDown() override
    {
        set_retwall_loads_source(saved_source_);
        fnd_retwall_results.clear();
        fnd_retainwall_def_count = 0;
        pile_cap_report_test::TearDown();
    }
    static retaining_wall_def& def() { return fnd_retainwall_defs[0]; }
    int32_t sketch(int32_t y = 100)
    {
        clear_page();
        record_ = plat_record_dc(dc_);
        int32_t page = 1;
        detail_sketch(dc_, 0, 0, 650, &y, 0, 0, &page);
        return y;
    }
    int32_t loading(int32_t y = 100)
    {
        clear_page();
        record_ = plat_record_dc(dc_);
        int32_t page = 1;
        detail_loading_diagram(dc_, 0, 0, 650, &y, 0, 0, &page);
        return y;
    }
    // The section of the sketch drawn from y = 100: the rule 1.5 L + L + 2 below, the top line
    // half a line under it.
    retwall_section sketch_section() const
    {
        const int32_t rule = static_cast<int32_t>(100 + 1.5 * L + L + 2);
        return retwall_section_of(def(), 0, rule + L / 2, 40);
    }
    int count_of(const std::string& text) const
    {
        const auto all = record_->text_list();
        return static_cast<int>(std::count(all.begin(), all.end(), text));
    }
    bool starts(const std::string& prefix) const { return record_->find_prefix(prefix) != nullptr; }
    static std::string ksi(double value) { return std::string(format_fixed_number(value, 2)) + " ksi"; }
};

}  // namespace

TEST_F(retaining_wall_sketch, ScaleAndEndWithoutAKey)
{
    // B = 36 + 12 + 48 = 96, D = 120 + 18 = 138: s = min(520 / 96, 410 / 138).
    const retwall_section g = sketch_section();
    EXPECT_NEAR(g.s, 410.0 / 138, 1e-12);
    EXPECT_FALSE(g.key);
    const int32_t rule = static_cast<int32_t>(100 + 1.5 * L + L + 2);
    EXPECT_EQ(g.yT, rule + L / 2 + 40);  // a level backfill adds no rise
    EXPECT_EQ(sketch(), static_cast<int32_t>(g.yK) + 5 * L);
    EXPECT_FALSE(starts("0 deg"));
    EXPECT_EQ(count_of("10 in"), 0);  // no key width
    for (const char* text : {"12 in", "18 in", "24 in", "120 in", "36 in", "48 in", "96 in"})
        EXPECT_TRUE(record_->find(text)) << text;
}

TEST_F(retaining_wall_sketch, KeyDimensionsByOffset)
{
    def().key_depth = 14;
    const retwall_section g = sketch_section();
    sketch();
    // Zero offset: the width one line below the key, no offset dimension.
    const plat_text_run* width = record_->find("10 in");
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->y, static_cast<int>(g.yK + L) + 10 + 1);
    EXPECT_TRUE(record_->find("14 in"));

    def().key_offset = 6;
    const retwall_section moved = sketch_section();
    sketch();
    ASSERT_NE(record_->find("10 in"), nullptr);
    EXPECT_EQ(record_->find("10 in")->y, static_cast<int>(moved.yK + 2 * L) + 10 + 1);
    EXPECT_TRUE(record_->find("6 in"));
}

TEST_F(retaining_wall_sketch, WaterSoilAndToeGround)
{
    // Water at the soil height: its symbol and dimension, no heel soil dimension.
    def().water_height = 96;
    sketch();
    EXPECT_EQ(count_of("96 in"), 1);
    def().water_height = 48;
    sketch();
    EXPECT_EQ(count_of("96 in"), 1);
    EXPECT_EQ(count_of("48 in"), 2);  // the heel length and the water

    // No toe soil: no ground line 150 long and no toe soil dimension.
    def().water_height = 0;
    def().toe_depth = 0;
    sketch();
    for (const plat_line_run& l : record_->lines)
        EXPECT_FALSE(l.y1 == l.y2 && l.x1 - l.x2 == 150);
    EXPECT_EQ(count_of("24 in"), 0);
}

TEST_F(retaining_wall_sketch, BarsCoversAndCalloutsByLayers)
{
    const std::string ext = trim_copy(rebar_data[def().ext_bar].name, 1);
    const std::string intr = trim_copy(rebar_data[def().int_bar].name, 1);
    sketch();
    EXPECT_TRUE(record_->find(ext + " @ 12in oc"));
    EXPECT_TRUE(record_->find(intr + " @ 12in oc"));
    EXPECT_TRUE(record_->find("1.5 in"));  // exterior cover
    EXPECT_TRUE(record_->find("3 in"));
    // ceil(120 / 18) = 7 horizontal bars a face, ceil(96 / 12) = 8 longitudinal bars a layer.
    auto red_dots = [&] {
        int n = 0;
        for (const plat_fill_run& f : record_->fills)
            n += f.kind == plat_fill_kind::ellipse && f.colour == RGB(255, 0, 0);
        return n;
    };
    EXPECT_EQ(red_dots(), 2 * 7 + 2 * 8);

    def().wall_bar_layers = 1;
    sketch();
    EXPECT_FALSE(record_->find(ext + " @ 12in oc"));
    EXPECT_FALSE(record_->find("1.5 in"));
    EXPECT_EQ(red_dots(), 7 + 2 * 8);

    // A wall no higher than the spacing has one bar a face, at mid-height.
    def().wall_bar_layers = 2;
    fnd_retwall_results[0].hor_spacing = 200;
    sketch();
    EXPECT_EQ(red_dots(), 2 + 2 * 8);
}

TEST_F(retaining_wall_sketch, LoadingDiagramTexts)
{
    // Equal heel pressures: one text centred over the heel.
    test_loads.heel_pressure_wall = test_loads.heel_pressure_end = 0.01;
    loading();
    EXPECT_EQ(count_of(ksi(0.01)), 1);
    test_loads.heel_pressure_wall = 0.02;
    loading();
    EXPECT_TRUE(record_->find(ksi(0.02)));
    EXPECT_TRUE(record_->find(ksi(0.01)));

    // A negative axial load at the top: an upward arrow, its text at the wall top level.
    test_loads = retwall_lc_loads{};
    test_loads.top_axial = -2.5;
    const int32_t end = loading();
    const plat_text_run* axial = record_->find("2.5 k/in");
    ASSERT_NE(axial, nullptr);
    const int32_t top_line = 100 + L + L + 2 + L / 2;
    const retwall_section g = retwall_section_of(def(), 0, top_line, 50);
    EXPECT_EQ(axial->y, static_cast<int>(g.yT - L));
    bool up = false;
    for (const plat_line_run& l : record_->lines)
        up = up || (l.x1 == l.x2 && l.y1 == static_cast<int>(g.yT) && l.y2 == static_cast<int>(g.yT - 30));
    EXPECT_TRUE(up);
    // No pressures: the block ends two lines below the footing.
    EXPECT_EQ(end, static_cast<int32_t>(g.yK) + 2 * L);
}

TEST_F(retaining_wall_sketch, BearingContactAndPassive)
{
    test_loads.bearing_toe = 0.03, test_loads.bearing_heel = 0.01;
    const int32_t top_line = 100 + L + L + 2 + L / 2;
    const retwall_section g = retwall_section_of(def(), 0, top_line, 50);
    // Full contact: no contact dimension; the arrows span the footing from its heel end.
    int32_t end = loading();
    EXPECT_FALSE(starts("24 in"));
    EXPECT_EQ(end, static_cast<int32_t>(g.yK + 100) + 2 * L);
    const plat_text_run* heel = record_->find(ksi(0.01));
    ASSERT_NE(heel, nullptr);
    EXPECT_EQ(heel->x, static_cast<int>(g.xT + g.s * g.B));

    // Partial contact of 60 in: the dimension, the diagram 30 lower.
    test_loads.bearing_length = 60;
    end = loading();
    EXPECT_TRUE(record_->find("60 in"));
    EXPECT_EQ(end, static_cast<int32_t>(g.yK + 100 + 30) + 2 * L);
    EXPECT_EQ(record_->find(ksi(0.01))->x, static_cast<int>(g.xT + g.s * 60));

    // Passive pressure without toe soil and without a key: nothing to draw it over.
    test_loads = retwall_lc_loads{};
    test_loads.passive_bottom = 0.02;
    def().toe_depth = 0;
    loading();
    EXPECT_FALSE(record_->find(ksi(0.02)));
    // With a key it runs over the key depth, below the footing.
    def().key_depth = 12;
    loading();
    EXPECT_TRUE(record_->find(ksi(0.02)));
}

TEST_F(retaining_wall_sketch, LateralPressureWithWaterShowsTheFootingTopValue)
{
    def().water_height = 48;
    test_loads.lateral_top = 0.001, test_loads.lateral_mid = 0.004, test_loads.lateral_water_top = 0.005;
    test_loads.lateral_water_footing = 0.007, test_loads.lateral_footing_bottom = 0.009;
    loading();
    // Two decimals of ksi: the values by their rounded texts.
    EXPECT_TRUE(record_->find(ksi(0.007)));
    int pressures = 0;
    for (const std::string& t : record_->text_list())
        pressures += t.size() > 4 && t.compare(t.size() - 4, 4, " ksi") == 0;
    // Top, mid, water top, footing top and the footing bottom.
    EXPECT_EQ(pressures, 5);
}

namespace {

// The diagram reads the wall design's per-combination record in its stored order: heel and toe
// loads at 6-8, base pressures at 9-10 (display units), lateral pressures at 11-19, the loads
// at the wall top at 20-22, the backfill's vertical thrust at 29 and the loss of contact at 30.
TEST_F(retaining_wall_sketch, LoadsComeFromTheDesignRecordInItsOrder)
{
    retwall_results& r = fnd_retwall_results[0];
    r.lc.resize(1);
    r.lc[0] = std::make_unique<std::array<double, retwall_lc_value_count>>();
    auto& v = *r.lc[0];
    for (int32_t k = 0; k < retwall_lc_value_count; ++k)
        v[static_cast<size_t>(k)] = k;
    v[30] = 20.0;  // 20 of the 36 + 1 + 48 long footing lifted off
    const double pressure = units_factors[factor_slot_area_loads] > 0 ? units_factors[factor_slot_area_loads] : 1.0;
    const retwall_lc_loads l = retwall_lc_loads_of(0, 0);
    EXPECT_EQ(l.heel_pressure_wall, 6);
    EXPECT_EQ(l.heel_pressure_end, 7);
    EXPECT_EQ(l.toe_pressure, 8);
    EXPECT_DOUBLE_EQ(l.bearing_toe, 9 * pressure);
    EXPECT_DOUBLE_EQ(l.bearing_heel, 10 * pressure);
    const double B = 36 + 48 + 12 * section_dimension_factor / length_unit_factor;
    EXPECT_DOUBLE_EQ(l.bearing_length, B - 20);
    EXPECT_EQ(l.lateral_top, 11);
    EXPECT_EQ(l.lateral_mid, 12);
    EXPECT_EQ(l.lateral_water_top, 13);
    EXPECT_EQ(l.lateral_water_footing, 14);
    EXPECT_EQ(l.lateral_footing_bottom, 15);
    EXPECT_EQ(l.lateral_key_bottom, 16);
    EXPECT_EQ(l.toe_lateral, 17);
    EXPECT_EQ(l.passive_bottom, 18);  // no key: the footing bottom
    EXPECT_EQ(l.top_axial, 20);
    EXPECT_EQ(l.top_shear, 21);
    EXPECT_EQ(l.top_moment, 22);
    EXPECT_EQ(l.heel_thrust_vertical, 29);
    def().key_depth = 12;
    v[30] = 0.0;
    const retwall_lc_loads keyed = retwall_lc_loads_of(0, 0);
    EXPECT_EQ(keyed.passive_bottom, 19);
    EXPECT_EQ(keyed.bearing_length, 0.0);  // full contact
}

}  // namespace
