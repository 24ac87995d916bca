// The footing and pedestal detail drawings: entity text, bar counts, the origin handed on, the
// guards against sets without a spacing, and ezdxf's reading of the files.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "design/bar_size_table.h"
#include "design/footing_report_values.h"
#include "exchange/dxf/detail_dxf.h"
#include "exchange/dxf/dxf_writer.h"
#include "exchange/dxf/footing_detail_dxf.h"
#include "tests/exchange/dxf_reading.h"
#include "units/unit_labels.h"
#include "units/unit_selection.h"
#include "tests/exchange/plan_dxf_fixture.h"

namespace {

class footing_detail_dxf : public plan_dxf_test {
protected:
    void SetUp() override
    {
        plan_dxf_test::SetUp();
        for (int32_t k : {3, 6, 8})
            saved_bars_[k] = rebar_data[k];
        rebar_data[3] = {"#3", 0.375, 0.11045};
        rebar_data[6] = {"#6", 0.75, 0.44179};
        rebar_data[8] = {"#8", 1.0, 0.78540};
        saved_units_ = units_selection;
        units_selection.lengths = 0;     // ft
        units_selection.dimensions = 0;  // in
        refresh_unit_labels();
        display_fractions = 1;
    }
    void TearDown() override
    {
        for (int32_t k : {3, 6, 8})
            rebar_data[k] = saved_bars_[k];
        units_selection = saved_units_;
        refresh_unit_labels();
        display_fractions = 0;
        plan_dxf_test::TearDown();
    }
    // Draws with `draw` into a framed file and reads it back (checked by ezdxf when present).
    template <typename Draw>
    std::vector<dxf_entity> drawn(Draw draw)
    {
        const std::string file = path("detail.dxf");
        std::FILE* f = std::fopen(file.c_str(), "wb");
        write_dxf_section_start(f, "ENTITIES");
        draw(f);
        write_dxf_section_end(f);
        write_dxf_eof(f);
        std::fclose(f);
        if (ezdxf_available()) {
            EXPECT_EQ(ezdxf_verdict(file), "");
        }
        return dxf_entities(file);
    }
    // V5's footing after its report values: 10 x 6 ft, 24 in, 14 #6 x bars, 10 #6 z bars.
    footing_solution& v5()
    {
        footing_definition(0);
        footing_solution& r = footing(point(0, 0), 0, 6.0, 10.0);
        std::snprintf(r.label, sizeof r.label, "F1 - 7");
        r.bottom_bar_area = rebar_data[6].area;
        r.bottom_bar_count_x = 14;
        r.bottom_bar_count_z = 10;
        r.pedestal_bar_count = 8;
        r.pedestal_tie_spacing = 16;
        return r;
    }
    footing_dxf_settings settings()
    {
        footing_dxf_settings s;
        s.bars.bottom_cover = s.bars.top_cover = 3;
        s.bars.pedestal_cover = 1.5;
        s.bars.bottom_bar_size = s.bars.top_bar_size = 6;
        s.bars.pedestal_bar_size = 8;
        s.bars.tie_size = 3;
        s.pedestal_px = s.pedestal_pz = 20;
        s.pedestal_height = 36;
        return s;
    }
    static size_t circles_near(const std::vector<dxf_entity>& all, double y)
    {
        size_t n = 0;
        for (const dxf_entity& e : dxf_of(all, "CIRCLE", "CIRCLES"))
            n += e.real(20) == y;
        return n;
    }
    rebar_size saved_bars_[9] = {};
    decltype(units_selection) saved_units_{};
};

TEST_F(footing_detail_dxf, a_line_is_written_group_by_group)
{
    const std::string file = path("line.dxf");
    std::FILE* f = std::fopen(file.c_str(), "wb");
    write_dxf_line(f, "LINES", 0, 0, 0, 10, 5, 0);
    std::fclose(f);
    EXPECT_EQ(dxf_file_text(file), "  0\r\nLINE\r\n  8\r\nLINES\r\n 10\r\n0\r\n 20\r\n0\r\n 30\r\n0\r\n"
                                   " 11\r\n10\r\n 21\r\n5\r\n 31\r\n0\r\n");
}

TEST_F(footing_detail_dxf, v5_detail_bars_notes_and_the_next_origin)
{
    footing_solution& r = v5();
    double y = 100;
    const auto all = drawn([&](std::FILE* f) { draw_footing_dxf(f, r, settings(), &y, 20); });
    // No top bars: no top plan; the bottom plan stands at Yb = 100 + 72 + 120 and the next
    // footing starts at Yb + W + 46 = 292 + 72 + 46.
    EXPECT_DOUBLE_EQ(y, 100 + 72 + 120 + 72 + 46);
    EXPECT_EQ(dxf_text_entity(all, "Top Rebar Plan"), nullptr);
    ASSERT_NE(dxf_text_entity(all, "Bottom Rebar Plan"), nullptr);
    EXPECT_NE(dxf_text_entity(all, "F1 - 7"), nullptr);
    // 14 x lines, 10 z lines and the ties at 16 in over 36 in: P - 2, P - 18, P - 34 and one at
    // the footing top; 14 x bars cut by the elevation at Yf + 3 = 100 + 72 + 120 + 3.
    EXPECT_EQ(dxf_of(all, "LINE", "REBARS").size(), 14u + 10u + 4u);
    EXPECT_EQ(circles_near(all, 295), 14u);
    // X: 14 x 0.4418 = 6.19 in^2; the spacing (120 - 6) / 13 = 8.77 in shows 8 3/4".
    EXPECT_NE(dxf_text_entity(all, "X Dir. Steel: 6.19 in2 (14 #6)"), nullptr);
    EXPECT_NE(dxf_text_entity(all, "#6 @ 8 3/4\""), nullptr);
    EXPECT_NE(dxf_text_entity(all, "#3 @ 16 in "), nullptr);
    // The 8-bar pedestal: b = 2, eight circles of the pedestal plan at 1.5 scale.
    EXPECT_EQ(dxf_of(all, "CIRCLE", "CIRCLES").size(), 14u + 8u);
}

TEST_F(footing_detail_dxf, a_top_set_over_the_limit_is_drawn_recounted)
{
    footing_solution& r = v5();
    r.status = 5.0;
    r.has_top_bars = r.top_bars_required = 1;
    r.top_bar_area = rebar_data[6].area;
    r.top_bar_count_x = 4;  // (120 - 6) / 3 = 38 in > 18 in
    r.top_bar_count_z = 1;  // one bar spans the whole width: 72 in > 18 in
    footing_report_inputs in;
    in.bottom_cover = 3;
    in.bottom_bar = 6;
    in.code = 16;
    settle_footing_bar_layout(&r, in, footing_bar_spacing_limit(&r, 16));
    EXPECT_EQ(r.top_bar_count_set_x, 8);  // ceil(114 / 18) + 1
    double y = 0;
    const auto all = drawn([&](std::FILE* f) { draw_footing_dxf(f, r, settings(), &y, 0); });
    EXPECT_NE(dxf_text_entity(all, "X Dir. Steel: 3.53 in2 (8 #6)"), nullptr);
    EXPECT_EQ(r.top_bar_count_set_z, 5);  // ceil(66 / 18) + 1
    EXPECT_NE(dxf_text_entity(all, "Z Dir. Steel: 2.21 in2 (5 #6)"), nullptr);
    // Top plan lines: 8 x; the elevation shows 8 top bars at T - 3 = 72 + 120 + 24 - 3.
    EXPECT_EQ(circles_near(all, 72 + 120 + 24 - 3), 8u);
}

TEST_F(footing_detail_dxf, sets_without_a_spacing_never_divide_by_zero)
{
    footing_solution& r = v5();
    r.pedestal_bar_count = 3;  // b = 0: the bars stand at the tie corners
    r.controlling_direction = 1;
    r.region_bar_count[0] = r.region_bar_count[2] = 2;
    r.region_bar_count[1] = 1;  // no middle-region spacing
    r.region_width[0] = r.region_width[2] = 24;
    r.region_width[1] = 72;
    footing_dxf_settings s = settings();
    s.no_banded_reinforcing = 1;
    double y = 0;
    const auto all = drawn([&](std::FILE* f) { draw_footing_dxf(f, r, s, &y, 0); });
    // x bars spread as 14 over the length; 3 pedestal bars.
    EXPECT_EQ(dxf_of(all, "CIRCLE", "CIRCLES").size(), 14u + 3u);
}

TEST_F(footing_detail_dxf, two_footings_in_one_file)
{
    footing_solution& a = v5();
    footing_solution& b = footing(point(20, 0), 0, 5.0, 5.0);
    std::snprintf(b.label, sizeof b.label, "F1 - 8");
    b.bottom_bar_count_x = b.bottom_bar_count_z = 6;
    // Drawn one after the other: the second starts where the first left the origin,
    // Y0 = 0 and then Yb + W + 46 = (72 + 120) + 72 + 46.
    double y = 0;
    const auto all = drawn([&](std::FILE* f) {
        draw_footing_dxf(f, a, settings(), &y, 0);
        draw_footing_dxf(f, b, settings(), &y, 0);
    });
    ASSERT_NE(dxf_text_entity(all, "F1 - 7"), nullptr);
    ASSERT_NE(dxf_text_entity(all, "F1 - 8"), nullptr);
    EXPECT_DOUBLE_EQ(dxf_text_entity(all, "F1 - 7")->real(20), 0);
    EXPECT_DOUBLE_EQ(dxf_text_entity(all, "F1 - 8")->real(20), 72 + 120 + 72 + 46);

    // The detail sheet writes both into cells of one file that ezdxf reads.
    const std::string file = path("two.dxf");
    ASSERT_EQ(export_footing_details_dxf(file.c_str()), 1);
    if (ezdxf_available()) {
        EXPECT_EQ(ezdxf_verdict(file), "");
    }
}

TEST_F(footing_detail_dxf, pedestal_plan_sizes_clamp_and_the_title_names_the_point)
{
    const int32_t p = point(0, 0);
    std::snprintf(fnd_points[p - 1].label, sizeof fnd_points[p - 1].label, "P12");
    pedestal(p, "CRECT2X24");
    fnd_pedestal_results.resize(1);
    fnd_pedestal_results[0].envelope.bar_count = 6;  // 4 drawn, the label keeps 6
    fnd_pedestal_results[0].envelope.tie_spacing = 0;  // no ties
    double y = 0;
    const auto all = drawn([&](std::FILE* f) { ASSERT_TRUE(draw_pedestal_dxf(f, 0, &y, 50)); });
    EXPECT_NE(dxf_text_entity(all, "Pedestal - P12"), nullptr);
    // The section outline: 2 in gives 20 units, 24 in gives 80 (5 units per inch, 20 ... 80).
    const auto outlines = dxf_of(all, "POLYLINE", "LINES");
    ASSERT_FALSE(outlines.empty());
    const auto& v = outlines.front().vertices;
    ASSERT_EQ(v.size(), 4u);
    EXPECT_DOUBLE_EQ(v[1].first - v[0].first, 20);
    EXPECT_DOUBLE_EQ(v[0].second - v[2].second, 80);
    EXPECT_EQ(dxf_of(all, "CIRCLE", "CIRCLES").size(), 4u);
    EXPECT_EQ(dxf_text_entity(all, "@"), nullptr);
    for (const dxf_entity& e : dxf_of(all, "TEXT"))
        EXPECT_EQ(e.text(1).find(" @ "), std::string::npos) << e.text(1);
}

}  // namespace
