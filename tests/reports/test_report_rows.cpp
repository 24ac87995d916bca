// Report rows, text fitting and the interaction chart records: the fitting rule by measured
// widths, empty value columns, the three curves of one interaction curve and the load line's
// crossing against a curve of known shape.
#include "reports/report_rows.h"

#include "design/interaction_curve.h"
#include "tests/reports/sketch_test_fixture.h"

#include <cmath>
#include <cstring>

class ReportRows : public sketch_test {};

TEST_F(ReportRows, TextFittingCutsToEightPixelsUnderTheWidth)
{
    SelectObject(dc(), report_value_font);
    auto width_of = [&](const std::string& s) {
        SIZE size{};
        GetTextExtentPoint32(dc(), s.c_str(), static_cast<int>(s.size()), &size);
        return static_cast<int32_t>(size.cx);
    };
    const std::string text = "Interaction Diagram";
    const int32_t full = width_of(text);
    char buffer[1000];

    // Fits: trimmed only.
    std::snprintf(buffer, sizeof buffer, "  %s  ", text.c_str());
    draw_report_text(dc(), full, buffer);
    EXPECT_EQ(std::string(buffer), text);

    // Three pixels too wide: characters go until the rest is at least 8 narrower.
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    draw_report_text(dc(), full - 3, buffer);
    const std::string fitted(buffer);
    ASSERT_GE(fitted.size(), 3u);
    EXPECT_EQ(fitted.substr(fitted.size() - 3), "...");
    const std::string kept = fitted.substr(0, fitted.size() - 3);
    EXPECT_EQ(text.compare(0, kept.size(), kept), 0);
    EXPECT_LE(width_of(kept), full - 3 - 8);
    EXPECT_GT(width_of(text.substr(0, kept.size() + 1)), full - 3 - 8);

    // Below 8 pixels nothing is left but the dots; an empty text stays empty.
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    draw_report_text(dc(), 5, buffer);
    EXPECT_STREQ(buffer, "...");
    buffer[0] = '\0';
    draw_report_text(dc(), 5, buffer);
    EXPECT_STREQ(buffer, "");
    EXPECT_TRUE(record().texts.empty());  // nothing is drawn
}

TEST_F(ReportRows, ValueColumnsBelowMinusOneStayEmpty)
{
    draw_report_value_line(dc(), "Pu", "Comb 3", 12.5, -2.0, -1.0, "OK", 0, 100, 200, 300, 400, 500, 10, 0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Pu", "Comb 3", format_browse_number(12.5), "-1", "OK"}));
    for (const plat_text_run& t : record().texts)
        EXPECT_NE(t.x, 300);
    EXPECT_EQ(record().find("Pu")->x, 2);
    EXPECT_EQ(record().find("Comb 3")->colour, RGB(0, 0, 128));

    // Heading rows keep the label style.
    plat_delete_recording_dc(page_);
    page_ = plat_create_recording_dc(800, 900);
    draw_report_caption(dc(), "Check", "Value", nullptr, "Ratio", nullptr, nullptr, 0, 100, 200, 300, 400, 500, 0, 1);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Check", "Value", "Ratio"}));
    EXPECT_EQ(record().find("Value")->colour, RGB(0, 0, 0));
}

TEST_F(ReportRows, ChartFrameAndTheCurvesOfOneInteractionCurve)
{
    report_chart chart;
    init_report_block(chart, 10, 20, 30, 55, 30);
    EXPECT_EQ(chart.right, 305);
    EXPECT_EQ(chart.bottom, 280);
    EXPECT_EQ(chart.plot_left, 40);
    EXPECT_EQ(chart.plot_right, 250);
    EXPECT_EQ(chart.plot_top, 50);
    EXPECT_EQ(chart.plot_bottom, 250);
    EXPECT_EQ(chart.legend_position, 3);
    EXPECT_EQ(chart.x_divisions, 5);

    double xs[61], ys[61];
    for (int i = 0; i < 61; ++i)
        xs[i] = 10.0 + i, ys[i] = 500.0 - 10 * i;
    interaction_axial_cap = 400.0;
    chart_curve curves[3];
    double cap_y[2], cap_x[2];
    init_report_column(curves, 0, ys, xs, 0, 61, cap_y, cap_x, RGB(0, 0, 255), "Mnz");
    EXPECT_EQ(curves[0].count, 1);
    EXPECT_EQ(curves[0].pen_style, 1);
    EXPECT_STREQ(curves[0].name, "");
    EXPECT_EQ(curves[1].count, 61);
    EXPECT_EQ(curves[1].x, xs);
    EXPECT_EQ(curves[1].pen_width, 2);
    EXPECT_STREQ(curves[1].name, "Mnz");
    EXPECT_EQ(curves[2].count, 2);
    EXPECT_EQ(cap_x[0], 0.0);
    EXPECT_EQ(cap_x[1], 10.0);
    EXPECT_EQ(cap_y[0], 400.0);
    EXPECT_EQ(cap_y[1], 400.0);
    interaction_axial_cap = 0.0;
}

TEST_F(ReportRows, LoadLineCrossesTheCurveAtTheCapacity)
{
    // A curve of P = 600 - 20 i kips and M = 300 - |P| / 2 kip-inches: at P = 110 k the
    // capacity is 300 - 55 = 245 k-in, 245,000 lb-in.
    for (int i = 0; i < interaction_curve_points; ++i) {
        interaction_curve_y[i] = 600.0 - 20.0 * i;
        interaction_curve_x[i] = 300.0 - std::fabs(interaction_curve_y[i]) / 2.0;
    }
    EXPECT_NEAR(curve_intersection(0.0, 110000.0, 300000.0 + 1e8, 110000.0), 245000.0, 1e-6);
    // A load beyond the curve crosses nothing.
    EXPECT_EQ(curve_intersection(0.0, 700000.0, 300000.0 + 1e8, 700000.0), 0.0);
    for (int i = 0; i < interaction_curve_points; ++i)
        interaction_curve_x[i] = interaction_curve_y[i] = 0.0;
}
