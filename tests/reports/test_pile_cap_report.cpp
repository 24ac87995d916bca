// The pile cap detail report: its driver, header and ratio texts, and each block drawn from a
// fixed results record.
#include <gtest/gtest.h>

#include <cmath>

#include "app/drawing_resources.h"
#include "core/number_format.h"
#include "design/concrete_code_factors.h"
#include "reports/pile_cap_detail_report.h"
#include "reports/pile_cap_report_blocks.h"
#include "reports/report_blocks.h"
#include "settings/fnd_mesh_settings.h"
#include "settings/global_params.h"
#include "tests/reports/pile_cap_report_fixture.h"

namespace {

using pile_cap_report = pile_cap_report_test;

int32_t heading_line_height(HDC dc) { return font_line_height(dc, report_heading_font); }

TEST(report_date, the_day_loses_a_leading_zero)
{
    const struct {
        int32_t year, month, day;
        const char* text;
    } cases[] = {{2026, 7, 4, "July 4, 2026"}, {2026, 12, 10, "December 10, 2026"}, {2027, 1, 1, "January 1, 2027"},
                 {2026, 9, 30, "September 30, 2026"}};
    for (const auto& c : cases)
        EXPECT_EQ(report_date_text(c.year, c.month, c.day), c.text);
}

TEST(unity_checks, capacity_below_the_threshold_gives_ten_or_zero)
{
    const struct {
        double demand, capacity, check;
    } cases[] = {{3.0, 2.0, 1.5}, {5.0, 0.0, 10.0}, {5.0, 1e-9, 10.0}, {1e-9, 0.0, 0.0}, {0.0, 0.0, 0.0}, {-2.0, 0.0, 10.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(unity_check(c.demand, c.capacity), c.check) << c.demand << " / " << c.capacity;
    EXPECT_EQ(table_unity_text(10.0), "9.999+");
    EXPECT_EQ(table_unity_text(9.999), "9.999");
    char text[16];
    const struct {
        int32_t code;
        const char* name;
    } locations[] = {{1, "INTERIOR"}, {2, "EDGE"}, {3, "CORNER"}, {4, "EDGE"}, {0, "NC"}, {5, "NC"}, {-1, "NC"}};
    for (const auto& l : locations) {
        punching_location_text(l.code, text);
        EXPECT_STREQ(text, l.name);
    }
}

TEST_F(pile_cap_report, ratio_text_fails_strictly_above_the_limit)
{
    collect([&] {
        draw_ratio_text(dc_, 100, 10, "10", 10.0, 1.0, 1, report_dark_blue, report_dark_red);
        draw_ratio_text(dc_, 100, 30, "1", 1.0, 1.0, 2, report_dark_blue, report_dark_red);
    });
    ASSERT_EQ(texts_.size(), 2u);
    EXPECT_EQ(texts_[0].text, "9.999+");
    EXPECT_EQ(texts_[0].colour, report_dark_red);
    EXPECT_EQ(texts_[0].x, 100);
    EXPECT_EQ(texts_[1].text, "1");
    EXPECT_EQ(texts_[1].colour, report_dark_blue);
    EXPECT_EQ(texts_[1].x, 100 - texts_[1].width / 2);
    EXPECT_EQ(GetTextColor(dc_), report_dark_blue);
}

TEST_F(pile_cap_report, header_forms)
{
    std::snprintf(global_params.fnd_company_name, global_text_size, "Stone and Steel");
    std::snprintf(global_params.fnd_checker_name, global_text_size, "     ");
    int32_t y = 15;
    collect([&] { report_header_block(dc_, "Title", 1, 0, 650, &y); });
    EXPECT_NE(find("Checked By:_____"), nullptr);
    EXPECT_NE(find("Designer"), nullptr);
    EXPECT_EQ(find("Title")->y, find("Job Number")->y);
    const int32_t L = font_line_height(dc_, report_value_font);
    EXPECT_EQ(y, 15 + 2 * L + L + L / 2 + L);

    std::snprintf(global_params.fnd_checker_name, global_text_size, "  Ann Lee ");
    y = 15;
    collect([&] { report_header_block(dc_, "Title", 1, 0, 650, &y); });
    EXPECT_NE(find("Checked By: Ann Lee"), nullptr);
    // One line, no title: the company and the date alone.
    y = 15;
    collect([&] { report_header_block(dc_, "", 2, 0, 650, &y); });
    ASSERT_EQ(texts_.size(), 2u);
    EXPECT_EQ(texts_[0].text, "Stone and Steel");
    EXPECT_EQ(texts_[1].x + texts_[1].width, 630);
    EXPECT_EQ(y, 15 + L + L / 2 + L);
}

TEST_F(pile_cap_report, driver_draws_the_header_alone_with_every_block_off_and_nothing_for_other_supports)
{
    request_.fnd_report_options.pilecap_report_options = pilecap_report_option_set{};
    pilecap_report_option_set& o = options();
    o.sketch = o.details = o.geometry = o.pilecap_check = o.pilecap_flexure = o.pedestal_punch_shear = 0;
    o.pile_punch_shear = o.punch_shear_geom = o.one_way_shear = o.pedestal_design = 0;
    int32_t height = -1;
    collect([&] { pile_cap_detail_report(dc_, &height, 0, 0, 650); });
    int32_t header_end = 15;
    report_header_block(dc_, "", 1, 0, 650, &header_end);
    EXPECT_EQ(height, header_end + 4 * heading_line_height(dc_));
    EXPECT_NE(find("Pile Cap C1 Detail Report"), nullptr);

    // A support carrying a pile (no pile cap), and a cap without results: nothing at all.
    fnd_point_supports[0].definition = fnd_footing_def_count;
    height = -1;
    collect([&] { EXPECT_EQ(pile_cap_detail_report(dc_, &height, 0, 0, 650), 0); });
    EXPECT_EQ(height, -1);
    EXPECT_TRUE(texts_.empty());
    fnd_point_supports[0].definition = fnd_footing_def_count + fnd_pile_def_count;
    results().point = 99;
    collect([&] { pile_cap_detail_report(dc_, &height, 0, 0, 650); });
    EXPECT_EQ(height, -1);
    EXPECT_TRUE(texts_.empty());
}

TEST_F(pile_cap_report, geometry_block_and_the_code_without_resistance_factors)
{
    int32_t y = 100, page = 1;
    collect([&] { draw_pilecap_geometry_block(dc_, 0, 0, 650, &y, 0, 0, 0, rule(), &page); });
    EXPECT_NE(find("Geometry, Materials and Criteria"), nullptr);
    EXPECT_NE(find("C1"), nullptr);
    EXPECT_NE(find("48 in"), nullptr);       // pile min spacing: 12 in x 4
    EXPECT_NE(find("ACI 318-11"), nullptr);
    EXPECT_NE(find("0.001800"), nullptr);    // "%lf"
    EXPECT_NE(find("Phi for Flexure"), nullptr);
    EXPECT_EQ(find("P12")->colour, report_dark_blue);
    const int32_t L = font_line_height(dc_, report_value_font);
    // Title L + 2 + L / 2, the first group to two lines below "Ped. Z", ten lines for the second.
    const int32_t second = find("Cap Top Bar Cover")->y;
    EXPECT_EQ(second, find("Ped. Z")->y + 2 * L);
    EXPECT_EQ(y, second + 10 * L);

    global_params.fnd_concrete_code = 14;
    y = 100;
    collect([&] { draw_pilecap_geometry_block(dc_, 0, 0, 650, &y, 0, 0, 0, rule(), &page); });
    EXPECT_EQ(find("Phi for Flexure"), nullptr);
    EXPECT_EQ(find("Phi for Shear"), nullptr);
    EXPECT_NE(find("Allow Axial Tens"), nullptr);
}

TEST_F(pile_cap_report, pile_capacity_checks_summary_and_expanded)
{
    pile_cap_record& r = results();
    r.shear_uc = 10.0, r.shear_pile = 2, r.shear_comb = 1;
    r.compression_uc = 0.5, r.compression_pile = -1, r.compression_comb = -1;
    int32_t y = 0, page = 1;
    collect([&] { draw_pile_capacity_block(dc_, 0, 0, 0, 650, &y, 0, 0, 0, rule(), &page); });
    EXPECT_EQ(find("9.999+")->colour, report_dark_red);
    EXPECT_EQ(find(".5")->colour, report_dark_blue);
    EXPECT_EQ(count("NC"), 4);  // compression pile and combination, tension pile and combination
    EXPECT_NE(find("Pile capacity checks are only given for Service LC's"), nullptr);

    // Combinations: 1 strength (set up by the fixture), 2 and 3 service; piles of combination 2
    // load the tension capacity, and a zero allowable shear turns any shear into 10.
    combination(1, {{0, 1.0}});
    combination(1, {{0, 1.0}});
    r.lc.resize(3);
    for (int32_t j = 0; j < 3; ++j) {
        r.lc[static_cast<size_t>(j)] = std::make_unique<pilecap_pile_LC_result>();
        for (int32_t i = 0; i < 4; ++i)
            r.lc[static_cast<size_t>(j)]->values[pile_lc_shear][i] = i == 0 ? 1e-9 : 2.0;
    }
    r.lc[1]->values[pile_lc_tension][0] = 20.0;
    fnd_pile_defs[0].shear_capacity = 0.0;
    collect([&] { draw_pile_capacity_block(dc_, 1, 0, 0, 650, &y, 0, 0, 0, rule(), &page); });
    EXPECT_EQ(centred_on(40), (std::vector<std::string>{"LC", "2", "3"}));
    EXPECT_EQ(centred_on(120), (std::vector<std::string>{"Pile", "1", "2", "3", "4", "1", "2", "3", "4"}));
    const std::vector<std::string> shear_uc = centred_on(280);
    EXPECT_EQ(shear_uc, (std::vector<std::string>{"Shear UC", "0", "9.999+", "9.999+", "9.999+", "0", "9.999+",
                                                  "9.999+", "9.999+"}));
    const std::vector<std::string> tension_uc = centred_on(600);
    EXPECT_EQ(tension_uc[2], ".5");  // 20 / 40
    EXPECT_NE(find("Force (k)"), nullptr);
    EXPECT_NE(find("Note: Pile capacity checks are only given for service LCs"), nullptr);
}

TEST_F(pile_cap_report, maximum_steel_ratio)
{
    // (10 + 6) / (96 x 36) = 0.0046296.
    const pile_cap_steel_ratios ratio = pile_cap_max_steel_ratios(10, 6, 8, 0, 96, 48, 36);
    EXPECT_NEAR(ratio.x, 0.004630, 5e-7);
    EXPECT_NEAR(ratio.z, 8.0 / (48 * 36), 1e-12);

    pile_cap_record& r = results();
    r.design_steel[1] = 10.0, r.design_steel[3] = 6.0;  // x bottom and top
    r.plan[0] = 96.0, r.plan[1] = 120.0;  // width along z, length along x
    fnd_pilecap_defs[0].thickness = 36.0;
    const char* warning = "As provided exceeds input Max Steel Ratio.  Revise ratio definition or thicken the pile cap.";
    for (const auto& [max_ratio, warned] : {std::pair{16.0 / (96 * 36), false}, std::pair{16.0 / (96 * 36) - 1e-9, true}}) {
        fnd_pilecap_defs[0].max_steel_ratio = max_ratio;
        int32_t y = 0, page = 1;
        collect([&] { draw_pilecap_flexure_block(dc_, 0, 0, 650, &y, 0, 0, 0, rule(), &page); });
        const drawn_text* text = find(warning);
        EXPECT_EQ(text != nullptr, warned) << max_ratio;
        if (text) {
            EXPECT_EQ(text->colour, report_dark_red);
        }
    }
}

TEST_F(pile_cap_report, flexure_tables)
{
    pile_cap_record& r = results();
    r.face_moment[0] = 300.0, r.face_moment_comb[0] = 1, r.phi_mn[2] = 200.0;  // bottom Mu-xx
    r.face_moment[3] = -50.0, r.face_moment_comb[3] = -1, r.phi_mn[1] = 0.0;   // top Mu-zz
    r.required_steel[0] = 2.5, r.design_steel[0] = 3.1;
    r.min_steel[4] = 1.25;
    int32_t y = 0, page = 1;
    collect([&] { draw_pilecap_flexure_block(dc_, 0, 0, 650, &y, 0, 0, 0, rule(), &page); });
    EXPECT_NE(find("1.25 in^2"), nullptr);  // z-direction temperature and shrinkage
    EXPECT_EQ(centred_on(40), (std::vector<std::string>{"Mu-xx", "UC Max", "1.5", "Mu-xx", "UC Max", "0"}));
    EXPECT_EQ(centred_on(350), (std::vector<std::string>{"Mu-zz", "UC Max", "0", "Mu-zz", "UC Max", "9.999+"}));
    EXPECT_EQ(centred_on(102)[2], "1");
    EXPECT_EQ(centred_on(412)[2], "NC");
    EXPECT_EQ(centred_on(474).back(), "-50");
    EXPECT_EQ(centred_on(288)[3], "3.1");
    EXPECT_EQ(count("(k-in)"), 4);
}

TEST_F(pile_cap_report, one_way_shear_by_code)
{
    pile_cap_record& r = results();
    r.section_shear[1] = 60.0, r.section_shear_comb[1] = 1, r.shear_capacity[1] = 100.0;
    r.section_shear[0] = 0.0, r.shear_capacity[0] = 0.0;
    // Piles at +-24 in about the point, an 18 in pedestal: w = 24 - 9 = 15 in each way.
    const pile_cap_spans spans = pile_cap_shear_spans(0, 0);
    EXPECT_DOUBLE_EQ(spans.x, 15.0);
    EXPECT_DOUBLE_EQ(spans.z, 15.0);
    fnd_pilecap_defs[0].location_tolerance = 2.0;
    EXPECT_DOUBLE_EQ(pile_cap_shear_spans(0, 0).x, 17.0);
    // A pedestal wider than the pile spread floors the span at 0.
    fnd_pilecap_defs[0].ped_x = 60.0;
    EXPECT_DOUBLE_EQ(pile_cap_shear_spans(0, 0).x, 0.0);
    fnd_pilecap_defs[0].ped_x = 18.0;

    int32_t y = 0, page = 1;
    collect([&] { draw_one_way_shear_block(dc_, 0, 0, 650, &y, 0, 0, 0, rule(), &page); });
    EXPECT_EQ(count("w"), 2);
    EXPECT_NE(find("17 in"), nullptr);
    EXPECT_NE(find("Phi"), nullptr);
    EXPECT_NE(find("NC"), nullptr);  // the z cut's capacity
    // UC = 60 / (100 x 0.75).
    EXPECT_EQ(centred_on(40).back(), ".8");
    EXPECT_EQ(find("ACI 318-05 code provisions used here"), nullptr);

    const struct {
        int32_t code;
        bool rows, phi, note;
    } cases[] = {{10, false, true, false}, {14, false, false, false}, {15, true, true, true}};
    for (const auto& c : cases) {
        global_params.fnd_concrete_code = c.code;
        y = 0;
        collect([&] { draw_one_way_shear_block(dc_, 0, 0, 650, &y, 0, 0, 0, rule(), &page); });
        EXPECT_EQ(find("w") != nullptr, c.rows) << c.code;
        EXPECT_EQ(find("Phi") != nullptr, c.phi) << c.code;
        EXPECT_EQ(find("ACI 318-05 code provisions used here") != nullptr, c.note) << c.code;
        const int32_t L = font_line_height(dc_, report_value_font);
        if (!c.rows) {
            EXPECT_EQ(find("Vc(x-Dir Cut)")->y, find("One Way (Deep Beam) Shear Check")->y + L + 2 + L / 2);
        }
    }
}

TEST_F(pile_cap_report, pedestal_design_block)
{
    int32_t y = 40, page = 1;
    collect([&] { draw_pedestal_design_block(dc_, 0, 0, 650, &y, 0, 0, 0, rule(), &page); });
    EXPECT_TRUE(texts_.empty());
    EXPECT_EQ(y, 40);

    pile_cap_record& r = results();
    r.pedestal_designed = 1;
    r.pedestal.unity = 1.2, r.pedestal.governing = -1;
    r.pedestal.bar_count = 8, r.pedestal.bar_size = 2;  // 8 #5
    r.pedestal.tie_spacing = 11.99996;
    rule().rebar_ints[6] = 0;  // #3 ties
    collect([&] { draw_pedestal_design_block(dc_, 0, 0, 650, &y, 0, 0, 0, rule(), &page); });
    EXPECT_NE(find("#3@12 in"), nullptr);
    EXPECT_NE(find("8 #5"), nullptr);
    EXPECT_EQ(find("1.2")->colour, report_dark_red);
    EXPECT_NE(find("Bending Check Results (Envelope): PCA Load Contour Method (for biaxial)"), nullptr);
    // % steel: 8 x 0.3068 / (18 x 18) x 100.
    EXPECT_NE(find(format_spread_number(8 * rebar_data[2].area / 324.0 * 100.0)), nullptr);
}

TEST_F(pile_cap_report, pedestal_punching_without_a_perimeter)
{
    pile_cap_record& r = results();
    r.ped_stress = -999.0, r.ped_comb = 1, r.ped_Vu = 120.0;
    int32_t y = 0, page = 1;
    collect([&] { draw_pedestal_punching_block(dc_, 0, 0, 650, &y, 0, 0, 0, rule(), &page); });
    EXPECT_EQ(count("NA"), 4);
    const drawn_text* message = find("The pedestal has no punching shear perimeter. No punching shear check done");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->colour, report_dark_red);
    EXPECT_EQ(message->font, report_heading_font);

    r.ped_stress = 0.1, r.ped_capacity = 0.2;
    collect([&] { draw_pedestal_punching_block(dc_, 0, 0, 650, &y, 0, 0, 0, rule(), &page); });
    EXPECT_EQ(count("NA"), 0);
    EXPECT_NE(find("INTERIOR"), nullptr);
    EXPECT_EQ(centred_on(120).back(), ".5");
}

TEST_F(pile_cap_report, pile_punching_and_geometry)
{
    pile_cap_record& r = results();
    combination(1, {{0, 1.0}});  // a service combination never shows
    r.lc.resize(2);
    r.lc[1] = std::make_unique<pilecap_pile_LC_result>();
    const int32_t codes[4] = {5, 2, 3, 4};
    for (int32_t i = 0; i < 4; ++i) {
        r.piles[i].block.perimeter_kind = codes[i];
        r.piles[i].punching_capacity = 100.0;
        r.piles[i].punching_load = 40.0;
        r.lc[0]->values[pile_lc_punching][i] = 10.0 * (i + 1);
    }
    r.punching_pile = -1;
    int32_t y = 0, page = 1;
    // No governing pile: no row and no overlap message; no top steel: phi 0.55.
    r.piles[3].block.flags = punching_flag_group_overlap;
    collect([&] {
        draw_pile_punching_block(dc_, 0, 0, 0, 650, &y, 0, 0, 0, rule(), &page);
        draw_punching_geometry_block(dc_, 0, 0, 0, 650, &y, 0, 0, 0, rule(), &page);
    });
    EXPECT_NE(find(".55"), nullptr);
    EXPECT_EQ(find("EDGE"), nullptr);
    EXPECT_EQ(find("Piles with overlapping punching shear perimeters.  No group punching shear check done."), nullptr);
    EXPECT_NE(find("Punching shear checks are only given for Strength LC's"), nullptr);
    EXPECT_NE(find("CRECT18X18"), nullptr);
    EXPECT_NE(find("Square/12"), nullptr);

    r.design_steel[3] = 1.0;  // top steel: the code's factor
    r.punching_pile = 4, r.punching_comb = 1;
    collect([&] {
        draw_pile_punching_block(dc_, 1, 0, 0, 650, &y, 0, 0, 0, rule(), &page);
        draw_punching_geometry_block(dc_, 0, 0, 0, 650, &y, 0, 0, 0, rule(), &page);
    });
    EXPECT_NE(find(format_spread_number(phi_factors[4])), nullptr);
    EXPECT_EQ(centred_on(40), (std::vector<std::string>{"LC", "1", "Gov Pile/", "Pedestal", "Pedestal", "4"}));
    EXPECT_EQ(centred_on(280)[2], "NC");  // location code 5
    EXPECT_EQ(centred_on(200), (std::vector<std::string>{"Punching", "Shear UC", ".1", ".2", ".3", ".4"}));
    EXPECT_NE(find("Piles with overlapping punching shear perimeters.  No group punching shear check done."), nullptr);
}

TEST_F(pile_cap_report, the_whole_report)
{
    pile_cap_record& r = results();
    r.shear_uc = 0.4, r.compression_uc = 1.3, r.tension_uc = 0.0;
    r.face_moment[0] = 300.0, r.phi_mn[2] = 400.0, r.design_steel[0] = r.design_steel[1] = 3.1;
    r.ped_stress = 0.1, r.ped_capacity = 0.2, r.ped_comb = 1;
    r.pedestal_designed = 1, r.pedestal.bar_count = 4, r.pedestal.bar_size = 2;
    options().pilecap_check_exp = options().pile_punch_shear_exp = options().punch_shear_geom_exp = 1;
    int32_t height = 0;
    collect([&] { pile_cap_detail_report(dc_, &height, 0, 0, 650); });
    EXPECT_GT(height, 800);
    EXPECT_LT(height, page_height);
    std::vector<std::string> titles;
    for (const drawn_text& t : texts_)
        if (t.font == report_heading_font)
            titles.push_back(t.text);
    EXPECT_EQ(titles, (std::vector<std::string>{"Geometry, Materials and Criteria", "Pile Capacity Checks",
                                                "Pile Cap Flexural Design", "Pedestal Punching Shear Check",
                                                "Pile Punching Shear Check", "Punching Shear Geometry",
                                                "One Way (Deep Beam) Shear Check", "Pedestal Design"}));
    EXPECT_TRUE(plat_snapshot_dc(dc_, png("pile_cap_detail_report.png").c_str()));
    // Something was drawn in dark blue (the values).
    EXPECT_EQ(find("C1")->colour, report_dark_blue);
}

}  // namespace
