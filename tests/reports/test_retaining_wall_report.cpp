// The retaining wall detail report's driver: its refusals, the header and the messages of walls
// that cannot be designed.
#include <gtest/gtest.h>

#include <cmath>

#include "app/drawing_resources.h"
#include "design/retaining_wall_design.h"
#include "reports/report_blocks.h"
#include "reports/retaining_wall_detail_report.h"
#include "reports/retaining_wall_report_blocks.h"
#include "tests/reports/pile_cap_report_fixture.h"

namespace {

class retaining_wall_report : public pile_cap_report_test {
protected:
    void SetUp() override
    {
        pile_cap_report_test::SetUp();
        fnd_retaining_wall_count = 1;
        init_fnd_retaining_wall(&fnd_retainingwall_values[0]);
        std::snprintf(fnd_retainingwall_values[0].label, label_size, "%-32s", " RW1");
        fnd_retainingwall_values[0].definition = 0;
        combination(1, {{0, 1.0}});
        solved(1);  // row 0 (strength) is solved by the fixture
        fnd_retwall_results.clear();
        fnd_retwall_results.resize(1);
        request_.kind = detail_kind_retaining_wall;
        request_.index = 0;
    }
    void TearDown() override
    {
        fnd_retwall_results.clear();
        pile_cap_report_test::TearDown();
    }
    int32_t draw(int32_t* height)
    {
        int32_t h = -1;
        collect([&] { retaining_wall_detail_report(dc_, &h, 0, 0, 650); });
        *height = h;
        return h;
    }
};

TEST_F(retaining_wall_report, refusals_show_one_message_at_height_500)
{
    const char* code_message = "Currently selected concrete design code is not supported for retaining wall design.";
    const char* solved_message = "The model is not solved for service and strength combinations. No design";
    struct case_ {
        int32_t code;
        int32_t service_solved, strength_solved, status;
        const char* message;
    };
    const case_ cases[] = {
        {4, 1, 1, 0, code_message},
        {10, 1, 1, 0, code_message},
        {16, 0, 1, 0, solved_message},
        {12, 1, 0, 0, solved_message},
        {3, 1, 1, 1, "Intersecting walls. No design"},
        {3, 1, 1, 7, "Intersecting walls. No design"},
    };
    for (const case_& c : cases) {
        global_params.fnd_concrete_code = c.code;
        fnd_LC_data[1].solved = c.service_solved;
        fnd_LC_data[0].solved = c.strength_solved;
        fnd_retwall_results[0].flags = c.status;
        int32_t height = 0;
        draw(&height);
        EXPECT_EQ(height, 500) << c.code;
        ASSERT_EQ(texts_.size(), 1u) << c.code;
        EXPECT_EQ(texts_[0].text, c.message);
        EXPECT_EQ(texts_[0].x, 10);
        EXPECT_EQ(texts_[0].y, 15);
        EXPECT_EQ(texts_[0].colour, report_dark_red);
    }
}

TEST_F(retaining_wall_report, walls_that_cannot_be_designed_and_the_title_block_alone)
{
    const int32_t L = font_line_height(dc_, report_heading_font);
    int32_t rule_y = 15;
    detail_title_block(dc_, "", 1, 0, 650, &rule_y);
    int32_t header_end = 15;
    report_header_block(dc_, "", 1, 0, 650, &header_end);
    EXPECT_EQ(rule_y, header_end - font_line_height(dc_, report_value_font));

    // Both the bearing-failure and the unstable bits: the bearing message only.
    fnd_retwall_results[0].flags = 6;
    int32_t height = 0;
    draw(&height);
    EXPECT_NE(find("Retaining Wall : RW1"), nullptr);
    EXPECT_NE(find("Soil bearing failure. No design"), nullptr);
    EXPECT_EQ(find("The footing is unstable. No design"), nullptr);
    EXPECT_EQ(height, rule_y + L + 2 * L);

    // Unstable: the message, then the overturning check alone when it is switched on.
    fnd_retwall_results[0].flags = 2;
    draw(&height);
    EXPECT_NE(find("The footing is unstable. No design"), nullptr);
    EXPECT_NE(find("Overturning Check (Service)"), nullptr);
    EXPECT_EQ(find("Sliding Check (Service)"), nullptr);
    request_.fnd_report_options.retwall_report_options.foot_overturn_rslt = 0;
    draw(&height);
    EXPECT_EQ(find("Overturning Check (Service)"), nullptr);
    EXPECT_EQ(height, rule_y + L + 4 * L);

    // Every option off: the title block's end plus three line heights.
    fnd_retwall_results[0].flags = 0;
    request_.fnd_report_options.retwall_report_options = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    draw(&height);
    EXPECT_EQ(height, rule_y + 3 * L);

    // A wall without a definition draws nothing.
    fnd_retainingwall_values[0].definition = -1;
    height = 0;
    draw(&height);
    EXPECT_EQ(height, -1);
    EXPECT_TRUE(texts_.empty());
}

TEST_F(retaining_wall_report, combination_factor_texts)
{
    struct case_ {
        std::vector<std::pair<int32_t, double>> entries;
        const char* text;
    };
    const case_ cases[] = {
        {{{0, 1.4}, {1, 1.7}}, "1.4DL+1.7LL"},
        {{{0, -0.9}, {1, 1.6}}, "-.9DL+1.6LL"},
        {{{0, 1.0}, {1, 0.5}, {58, 2.0}, {15, 10.0}}, "1DL+.5LL+10OL1"},
        {{{0, 1.2}, {1, 1.6}, {4, 0.5}}, "1.2DL+1.6LL+.5SL"},        // 18 characters: kept whole
        {{{0, 1.2}, {1, 1.6}, {5, 0.5}}, "1.2DL+1.6LL+.5RL.."},      // 19: cut to 18 and ".."
        {{{57, 1.0}, {31, -1.0}}, "1NLZ-1WL+X"},
    };
    for (const case_& c : cases) {
        fnd_load_combination& lc = fnd_LC_data[0];
        for (int32_t k = 0; k < fnd_combination_entries; ++k)
            lc.categories[k] = -1, lc.factors[k] = 0.0;
        int32_t k = 0;
        for (const auto& [category, factor] : c.entries)
            lc.categories[k] = category, lc.factors[k++] = factor;
        char text[32];
        combination_factor_text(0, text, 18);
        EXPECT_STREQ(text, c.text);
    }
}

TEST_F(retaining_wall_report, overturning_and_sliding_tables)
{
    init_retaining_wall(&fnd_retainwall_defs[0]);
    fnd_retainwall_def_count = 1;
    combination(1, {{0, 1.0}});  // row 2, service
    fnd_LC_data[1].sf = 1.5, fnd_LC_data[2].sf = 2.0;
    retwall_results& r = fnd_retwall_results[0];
    r.lc.resize(3);
    for (auto& slot : r.lc)
        slot = std::make_unique<std::array<double, retwall_lc_value_count>>();
    (*r.lc[1])[retwall_lc_overturning_moment] = 0.0;  // no overturning: SF 0
    (*r.lc[1])[retwall_lc_resisting_moment] = 30.0;
    (*r.lc[2])[retwall_lc_overturning_moment] = 10.0;  // SF 2, SF Min / SF exactly 1
    (*r.lc[2])[retwall_lc_resisting_moment] = 20.0;
    (*r.lc[2])[retwall_lc_sliding_force] = 5.0;        // SF 1.5, 2 / 1.5 fails
    (*r.lc[2])[retwall_lc_resisting_force] = 7.5;
    int32_t y = 0, page = 1;
    collect([&] { detail_overturning(dc_, 0, 0, 650, &y, 0, 0, &page); });
    // The strength combination (row 0) is not listed.
    EXPECT_EQ(centred_on(500), (std::vector<std::string>{"SF", "0", "2"}));
    const std::vector<std::string> ratio = centred_on(618);
    EXPECT_EQ(ratio, (std::vector<std::string>{"SF Min/SF", "0", "1"}));
    EXPECT_EQ(texts_.back().colour, report_dark_blue);
    EXPECT_NE(find("(k-in/in)"), nullptr);
    const int32_t L = font_line_height(dc_, report_value_font);
    const int32_t rows_end = y - 2 * L;

    y = 0;
    collect([&] { detail_sliding(dc_, 0, 0, 650, &y, 0, 0, &page); });
    EXPECT_EQ(centred_on(500), (std::vector<std::string>{"SF", "0", "1.5"}));
    EXPECT_EQ(texts_.back().text, "1.333");
    EXPECT_EQ(texts_.back().colour, report_dark_red);
    EXPECT_EQ(y, rows_end);  // the sliding table ends right below its last row

    // A fixed base stops the sliding check only; a propped wall both.
    fnd_retainwall_defs[0].foot_restrained = 1;
    y = 0;
    collect([&] {
        detail_overturning(dc_, 0, 0, 650, &y, 0, 0, &page);
        detail_sliding(dc_, 0, 0, 650, &y, 0, 0, &page);
    });
    EXPECT_EQ(find("Retaining wall is propped. No overturning check done."), nullptr);
    const drawn_text* fixed = find("Retaining wall is propped or has a fixed base. No sliding check done.");
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(y, fixed->y);
    fnd_retainwall_defs[0].propped = 1;
    y = 0;
    collect([&] { detail_overturning(dc_, 0, 0, 650, &y, 0, 0, &page); });
    const drawn_text* propped = find("Retaining wall is propped. No overturning check done.");
    ASSERT_NE(propped, nullptr);
    EXPECT_EQ(propped->colour, report_dark_red);
    EXPECT_EQ(y, propped->y + 2 * L);
}

TEST_F(retaining_wall_report, geometry_columns_by_key_layers_water_and_props)
{
    init_retaining_wall(&fnd_retainwall_defs[0]);
    fnd_retainwall_def_count = 1;
    fnd_retainingwall_values[0].start_point = point(0, 0, "W1");
    fnd_retainingwall_values[0].end_point = point(90, 120, "W2");
    retaining_wall_def& d = fnd_retainwall_defs[0];
    d.wall_bar_layers = 2, d.foot_bar_layers = 2, d.outer_bars = 1;
    d.key_depth = 0.0, d.water_height = 0.0, d.propped = 0;
    d.int_bar = 2;
    fnd_retwall_results[0].int_spacing = 11.99996;
    const int32_t L = font_line_height(dc_, report_value_font);
    auto draw_block = [&] {
        int32_t y = 0, page = 1;
        collect([&] { detail_wall_geometry(dc_, 0, 0, 650, &y, 0, 0, &page); });
        return y;
    };
    const int32_t plain = draw_block();
    EXPECT_NE(find("150 in"), nullptr);  // the plan length between the points
    EXPECT_NE(find("#5@12 in"), nullptr);
    EXPECT_NE(find("Wall Ext Bar"), nullptr);
    EXPECT_NE(find("Horizontal"), nullptr);
    EXPECT_EQ(find("Key Width"), nullptr);
    EXPECT_EQ(find("Heel Sat"), nullptr);
    EXPECT_EQ(count("Heel"), 2);  // the gamma and phi' subscripts

    // A key adds three rows and three more lines at the end.
    d.key_depth = 12.0;
    EXPECT_EQ(draw_block(), plain + 3 * L);
    EXPECT_NE(find("Key Offset"), nullptr);

    // Single layers: no exterior or top bar rows, the outer bar vertical; the block ends where
    // it did, a line added for each row column 3 leaves out.
    d.key_depth = 0.0;
    d.wall_bar_layers = 1, d.foot_bar_layers = 1;
    EXPECT_EQ(draw_block(), plain);
    EXPECT_EQ(find("Wall Ext Bar"), nullptr);
    EXPECT_EQ(find("Foot Top Bar"), nullptr);
    EXPECT_NE(find("Vertical"), nullptr);
    EXPECT_EQ(find("Horizontal"), nullptr);

    // Water adds the saturated heel rows; a propped wall is at rest throughout.
    d.water_height = 2.0, d.propped = 1;
    clear_page();
    draw_block();
    EXPECT_TRUE(plat_snapshot_dc(dc_, png("retaining_wall_geometry.png").c_str()));
    EXPECT_EQ(count("Heel Sat"), 2);
    EXPECT_EQ(count("Lat Heel Sat"), 1);
    int32_t at_rest = 0;
    for (const drawn_text& t : texts_)
        at_rest += t.text.ends_with("(At Rest)");
    EXPECT_EQ(at_rest, 3);
    EXPECT_NE(find("YES"), nullptr);
}

TEST_F(retaining_wall_report, wall_design_rows_and_code_messages)
{
    rebar_data[2].area = 0.31;  // #5
    const struct {
        double area;
        int32_t bars;
    } counts[] = {{2.4, 8}, {2.48, 8}, {2.5, 8}, {2.63, 8}, {2.65, 9}, {0.0, 0}};
    for (const auto& c : counts)
        EXPECT_EQ(wall_bar_count(c.area, 2), c.bars) << c.area;
    EXPECT_EQ(wall_bar_count(1.0, -1), 0);
    EXPECT_DOUBLE_EQ(wall_max_bar_spacing(16, 5.0), 15.0);
    EXPECT_DOUBLE_EQ(wall_max_bar_spacing(16, 8.0), 18.0);

    init_retaining_wall(&fnd_retainwall_defs[0]);
    fnd_retainwall_def_count = 1;
    retaining_wall_def& d = fnd_retainwall_defs[0];
    d.hor_bar = 2, d.int_bar = 2, d.ext_bar = 2;
    d.wall_bar_layers = 1, d.wall_thick = 12.0, d.foot_thick = 24.0, d.continuity = 1;
    retwall_results& r = fnd_retwall_results[0];
    r.hor_steel = 2.4, r.hor_steel_min = 1.0;
    r.int_vert_steel = 2.48, r.vert_steel_min = 2.0;
    r.interior_uc = 1.2, r.exterior_uc = 12.0, r.interior_comb = 3;
    r.int_spacing = 12.0, r.hor_spacing = 12.0, r.top_spacing = r.bot_spacing = 12.0;
    const char* two_layers = "Code requires two layers of vertical reinforcement";
    auto draw_block = [&] {
        int32_t y = 0, page = 1;
        collect([&] { detail_wall_design(dc_, 0, 0, 650, &y, 0, 0, &page); });
        return y;
    };
    draw_block();
    EXPECT_NE(find("2.4 in^2 (8 #5)"), nullptr);
    EXPECT_NE(find("2.48 in^2 (8 #5)"), nullptr);
    EXPECT_NE(find(two_layers), nullptr);
    EXPECT_EQ(find("9.999+")->colour, report_dark_red);
    EXPECT_EQ(find("1.2")->colour, report_dark_red);
    EXPECT_EQ(find("UC Max Dowel"), nullptr);
    EXPECT_EQ(find("As provided(V) does not meet code required minimum"), nullptr);
    EXPECT_EQ(find("Wall internal rebar spacing violates (ACI 318 14.3)"), nullptr);
    const int32_t envelope_y = find("ENVELOPED WALL FORCES (NOT USED FOR DESIGN)")->y;

    // Ten inches on one layer is allowed; a wall poured apart from its footing shows its dowels,
    // and the enveloped forces stay where they were. Spacings beyond 3 t show their messages.
    d.wall_thick = 10.0, d.continuity = 0;
    d.foot_thick = 5.0;  // at most 15 in apart
    r.int_spacing = 31.0, r.bot_spacing = 16.0, r.vert_steel_min = 3.0;
    draw_block();
    EXPECT_EQ(find(two_layers), nullptr);
    EXPECT_NE(find("UC Max Dowel"), nullptr);
    EXPECT_NE(find("vf"), nullptr);
    EXPECT_EQ(find("ENVELOPED WALL FORCES (NOT USED FOR DESIGN)")->y, envelope_y);
    EXPECT_NE(find("As provided(V) does not meet code required minimum"), nullptr);
    EXPECT_NE(find("Wall internal rebar spacing violates (ACI 318 14.3)"), nullptr);
    EXPECT_NE(find("Footing bottom rebar spacing voilates (ACI 318 10.5.4)"), nullptr);
    EXPECT_NE(find("LC 1 DIAGRAMS"), nullptr);
}

TEST_F(retaining_wall_report, force_diagrams)
{
    double values[21] = {};
    double scale = 0.0;
    diagram_value_scale(values, 100, &scale);
    EXPECT_DOUBLE_EQ(scale, 1.0);
    // A run of equal maxima at stations 3 to 7 is one maximum at station 5.
    for (int32_t i = 3; i <= 7; ++i)
        values[i] = 4.0;
    values[10] = 4.0005;  // within 0.001 but after the run closed
    values[15] = -2.0;
    const diagram_extreme high = wall_diagram_extreme(values, 1), low = wall_diagram_extreme(values, -1);
    EXPECT_NEAR(high.value, 4.0, 1e-12);
    EXPECT_EQ(high.station, 5);
    EXPECT_DOUBLE_EQ(low.value, -2.0);
    EXPECT_EQ(low.station, 15);
    diagram_value_scale(values, 120, &scale);
    EXPECT_NEAR(scale, 120 / 6.0005, 1e-12);
    for (double& v : values)
        v = std::fabs(v);
    diagram_value_scale(values, 120, &scale);
    EXPECT_NEAR(scale, 120 / 4.0005, 1e-12);

    // All zero: the frame, the name and the unit on an axis centred in the box.
    const double zero[21] = {};
    const int32_t L = font_line_height(dc_, report_value_font);
    collect([&] { draw_wall_force_diagram(dc_, 10, 20, zero, 0, "P", "k/in", RGB(0, 0, 255), 1.0, 100, 405, 1, 10.0, 0); });
    ASSERT_EQ(texts_.size(), 2u);
    EXPECT_EQ(texts_[0].text, "P");
    EXPECT_EQ(texts_[0].x, 10 + 2 + 50 - L / 2);
    EXPECT_EQ(texts_[0].colour, report_dark_red);

    // All positive: the maximum at the height of station 5, the minimum's zero run at station 1.
    clear_page();
    collect([&] { draw_wall_force_diagram(dc_, 10, 20, values, 0, "V", "k/in", RGB(255, 255, 0), 10.0, 100, 405, 1, 20.0, 0); });
    EXPECT_NE(find("Max: 4 at 5 in"), nullptr);
    EXPECT_NE(find("Min: 0 at 1 in"), nullptr);
    EXPECT_TRUE(plat_snapshot_dc(dc_, png("retaining_wall_diagram.png").c_str()));
}

TEST(footing_long_bars, count_across_the_footing)
{
    const struct {
        double length, spacing;
        int32_t single, bars;
    } cases[] = {{120, 12, 1, 10}, {121, 12, 1, 11}, {120, 12, 0, 20}, {119.99999, 12, 1, 10}, {120, 0, 1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(footing_long_bar_count(c.length, c.spacing, c.single), c.bars) << c.length << " " << c.spacing;
}

TEST_F(retaining_wall_report, footing_design_tables_and_warnings)
{
    init_retaining_wall(&fnd_retainwall_defs[0]);
    fnd_retainwall_def_count = 1;
    fnd_retainingwall_values[0].start_point = point(0, 0, "W1");
    fnd_retainingwall_values[0].end_point = point(120, 0, "W2");
    retaining_wall_def& d = fnd_retainwall_defs[0];
    d.long_bar = 2;  // #5
    d.foot_bar_layers = 2;
    retwall_results& r = fnd_retwall_results[0];
    r.long_spacing = 12.0;  // 10 bars a layer, 20 in all: 6.136 in^2
    r.long_ts_min = 6.0;
    r.toe_flexure_uc = 1.0, r.toe_flexure_comb = -1;
    r.heel_flexure_uc = 1.001, r.heel_flexure_comb = 2;
    r.toe_phi = 0.9, r.toe_Mn = 20.0;
    r.heel_Vc = 10.0;
    const char* long_warning = "Footing longitudinal rebar spacing does not meet T & S minimum";
    const char* bottom_warning = "Bottom rebar spacing does not meet the flexure As minimum or T & S minimum";
    const char* top_warning = "Top rebar spacing does not meet the flexure As minimum or T & S minimum";
    int32_t y = 0, page = 1;
    collect([&] { detail_footing_design(dc_, 0, 0, 650, &y, 0, 0, &page); });
    EXPECT_EQ(find(long_warning), nullptr);
    EXPECT_EQ(find(bottom_warning), nullptr);
    EXPECT_EQ(centred_on(40), (std::vector<std::string>{"Mu UC", "Max", "1", "Mu UC", "Max", "1.001"}));
    EXPECT_EQ(find("1")->colour, report_dark_blue);
    EXPECT_EQ(find("1.001")->colour, report_dark_red);
    EXPECT_EQ(centred_on(98), (std::vector<std::string>{"Gov Mu", "LC", "NC", "Gov Mu", "LC", "2"}));
    EXPECT_EQ(centred_on(224)[2], "18");  // phi Mn of the toe
    EXPECT_EQ(centred_on(612).back(), "7.5");  // phi Vn of the heel: 10 x 0.75
    EXPECT_NE(find("(k-in/in)"), nullptr);
    EXPECT_NE(find("6 in^2"), nullptr);

    // One layer of 10 bars, or more steel required than 20 bars give: the warning.
    r.long_ts_min = 6.2;
    r.flags = retwall_flag_bottom_spacing | retwall_flag_top_spacing;
    collect([&] { detail_footing_design(dc_, 0, 0, 650, &y, 0, 0, &page); });
    EXPECT_NE(find(long_warning), nullptr);
    EXPECT_EQ(find(bottom_warning)->colour, report_dark_red);
    EXPECT_GT(find("Heel Design")->y, find(bottom_warning)->y);
    EXPECT_NE(find(top_warning), nullptr);
    r.long_ts_min = 3.1, r.flags = 0;
    d.foot_bar_layers = 1;
    collect([&] { detail_footing_design(dc_, 0, 0, 650, &y, 0, 0, &page); });
    EXPECT_NE(find(long_warning), nullptr);
}

}  // namespace
