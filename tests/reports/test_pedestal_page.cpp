// The pedestal page and its punching shear block, from fixed result values.
#include "tests/reports/detail_page_fixture.h"
#include "tests/reports/detail_page_golden.h"

#include "core/number_format.h"
#include "design/bar_size_table.h"
#include "design/concrete_code_factors.h"
#include "design/design_cut_flexure.h"
#include "design/punching_records.h"
#include "model/fnd_tables.h"
#include "model/material_tables.h"
#include "reports/detail_page/foundation/pedestal_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace {

pedestal_report_values shown;
pedestal_report_values shown_values(int32_t) { return shown; }

class pedestal_page_test : public detail_page_test {
protected:
    pedestal_values_source saved_source_ = set_pedestal_values_source(shown_values);
    rebar_size saved_bar_ = rebar_data[3];

    void SetUp() override
    {
        detail_page_test::SetUp();
        init_concrete_material(&mat_conc_data[0]);
        mat_conc_count = 1;
        fnd_point_count = 1;
        std::snprintf(fnd_points[0].label, sizeof fnd_points[0].label, "P1");
        fnd_pedestal_count = 1;
        fnd_pedestals[0].point = 1;
        fnd_pedestals[0].material = 0;
        fnd_pedestals[0].design_rule = -1;
        std::snprintf(fnd_pedestals[0].shape, sizeof fnd_pedestals[0].shape, "CRND12");
        rebar_data[3] = {"#5       ", 0.625, 0.31};
        phi_factors[4] = 0.75;
        shown = {};
        shown.bar_count = 6;
        shown.bar_size = 3;
        shown.punch_location = 1;
        shown.punch_depth = 10.5;
        request_->kind = detail_kind_pedestal;
        request_->index = 0;
        // The section sketch draws the bars of the stored design.
        fnd_pedestal_results.assign(1, pedestal_result{});
        fnd_pedestal_results[0].envelope.bar_count = 6;
        fnd_pedestal_results[0].envelope.bar_size = 3;
        fnd_pedestal_results[0].envelope.tie_spacing = 8.0;
        shown.tie_size = slab_design_rule(-1).rebar_ints[6];
        shown.tie_spacing = 8;
    }
    static int32_t label_line_height()
    {
        plat_recording_dc rec = plat_create_recording_dc(10, 10);
        SelectObject(rec.dc, report_label_font);
        TEXTMETRIC tm{};
        GetTextMetrics(rec.dc, &tm);
        plat_delete_recording_dc(rec);
        return tm.tmHeight + tm.tmExternalLeading;
    }
    void TearDown() override
    {
        fnd_pedestal_results.clear();
        set_pedestal_values_source(saved_source_);
        rebar_data[3] = saved_bar_;
        detail_page_test::TearDown();
    }
};

TEST_F(pedestal_page_test, MatchesItsGoldenPictureAndPrintout)
{
    expect_golden_page("pedestal");
}

TEST_F(pedestal_page_test, SteelPercentageOfACircularPedestal)
{
    // 100 x 6 x 0.31 / (pi x 12^2 / 4) = 1.6446 %.
    const int32_t saved_decimals = spreaddecimal;
    spreaddecimal = 4;
    draw();
    spreaddecimal = saved_decimals;
    EXPECT_EQ(value_right_of("Pedestal:"), "P1");
    EXPECT_EQ(value_right_of("Shape:"), "CRND12");
    EXPECT_EQ(value_right_of("Long. Bars"), "6 #5 ");
    EXPECT_EQ(value_right_of("% Steel"), "1.6446");
    EXPECT_FALSE(drawn("(Min Requirement Failed)"));
    shown.as_min = 2.0;  // 1.86 in^2 provided
    draw();
    EXPECT_EQ(run("(Min Requirement Failed)").colour, report_dark_red);
}

// The section sketch lies in the box of 32 x 24 label lines ten lines below the header's first
// row; "Design Results" follows two lines below its callouts. The six bars of the circular
// section sit on one circle about the section's centre.
TEST_F(pedestal_page_test, SectionSketchWithItsBarsInItsBox)
{
    draw();
    const int32_t h = label_line_height();
    const int32_t y1 = run("Shape:").y;
    EXPECT_TRUE(drawn("6 #5 Vertical Bars"));
    const plat_text_run& ties = run("#3 Ties @ 8 in");
    EXPECT_GT(run("Design Results").y, ties.y + 2 * h);
    EXPECT_LE(run("Design Results").y, y1 + 10 * h + 24 * h + 2 * h);
    std::vector<plat_fill_run> bars, outline;
    for (const plat_fill_run& f : record_->fills) {
        if (f.colour == RGB(255, 0, 0))
            bars.push_back(f);
        else if (f.kind == plat_fill_kind::ellipse && f.colour == RGB(255, 255, 255))
            outline.push_back(f);
    }
    ASSERT_EQ(bars.size(), 6u);
    ASSERT_EQ(outline.size(), 1u);
    const RECT& o = outline[0].box;
    EXPECT_GE(o.left, 50);
    EXPECT_LE(o.right, 50 + 32 * h);
    EXPECT_GE(o.top, y1 + 10 * h);
    EXPECT_LE(o.bottom, y1 + 34 * h);
    const double cx = (o.left + o.right) / 2.0, cy = (o.top + o.bottom) / 2.0;
    const double r0 = std::hypot((bars[0].box.left + bars[0].box.right) / 2.0 - cx,
                                 (bars[0].box.top + bars[0].box.bottom) / 2.0 - cy);
    EXPECT_GT(r0, 0.0);
    EXPECT_LT(r0, (o.right - o.left) / 2.0);
    for (const plat_fill_run& f : bars)
        EXPECT_NEAR(std::hypot((f.box.left + f.box.right) / 2.0 - cx, (f.box.top + f.box.bottom) / 2.0 - cy), r0, 1.5);

    // A rectangle with 8 bars: 3 on each face, corners shared, all inside the outline.
    std::snprintf(fnd_pedestals[0].shape, sizeof fnd_pedestals[0].shape, "CRECT12X18");
    fnd_pedestal_results[0].envelope.bar_count = 8;
    draw();
    std::vector<plat_fill_run> dots;
    for (const plat_fill_run& f : record_->fills)
        if (f.colour == RGB(255, 0, 0))
            dots.push_back(f);
    ASSERT_EQ(dots.size(), 8u);
    auto count_at = [&](auto edge) {
        const LONG v = edge(*std::min_element(dots.begin(), dots.end(), [&](const auto& a, const auto& b) { return edge(a) < edge(b); }));
        return std::count_if(dots.begin(), dots.end(), [&](const plat_fill_run& f) { return edge(f) == v; });
    };
    EXPECT_EQ(count_at([](const plat_fill_run& f) { return f.box.top; }), 3);
    EXPECT_EQ(count_at([](const plat_fill_run& f) { return f.box.left; }), 3);
    EXPECT_EQ(count_at([](const plat_fill_run& f) { return -f.box.bottom; }), 3);
    EXPECT_EQ(count_at([](const plat_fill_run& f) { return -f.box.right; }), 3);

    // Without a stored design the section is drawn with no bars.
    fnd_pedestal_results.clear();
    draw();
    EXPECT_TRUE(drawn("0  Vertical Bars"));
    for (const plat_fill_run& f : record_->fills)
        EXPECT_NE(f.colour, RGB(255, 0, 0));
}

// The page reads the design record's values axis by axis: local x is the "xx" row, z the "zz" row.
TEST_F(pedestal_page_test, ValuesComeFromThePedestalDesignRecord)
{
    pedestal_design_envelope& e = fnd_pedestal_results[0].envelope;
    e.vc[0] = 1, e.vs[0] = 2, e.vn[0] = 3, e.vu[0] = 4;
    e.vc[1] = 5, e.vs[1] = 6, e.vn[1] = 7, e.vu[1] = 8;
    e.phi = 0.65, e.pu = 100, e.pn = 300, e.mux = 10, e.muz = 20, e.mnx = 30, e.mnz = 40, e.mnox = -1, e.mnoz = 60;
    const pedestal_report_values v = pedestal_report_values_of(0);
    const double got[] = {v.vcx, v.vsx, v.vnx, v.vux, v.vcz, v.vsz, v.vnz, v.vuz, v.bending_phi, v.pu, v.pn,
                          v.mux, v.muz, v.mnx, v.mnz, v.mnox, v.mnoz};
    const double want[] = {1, 2, 3, 4, 5, 6, 7, 8, 0.65, 100, 300, 10, 20, 30, 40, -1, 60};
    for (size_t i = 0; i < std::size(want); ++i)
        EXPECT_DOUBLE_EQ(got[i], want[i]) << i;
    EXPECT_EQ(v.tie_spacing, 8);
}

TEST_F(pedestal_page_test, ShearRatiosAndCapacities)
{
    shown.vux = 5.0;
    shown.vnx = 0.0;   // no nominal strength: ratio 0
    shown.vuz = 9.0;
    shown.vnz = 10.0;  // 9 / (10 x 0.75) = 1.2
    shown.mnx = -1.0;
    shown.mnz = 40.0;
    draw();
    EXPECT_EQ(value_right_of("Vux/    Vnx"), "0");
    EXPECT_EQ(run(value_right_of("Vux/    Vnx")).colour, report_dark_blue);
    EXPECT_EQ(value_right_of("Vuz/    Vnz"), "1.2");
    EXPECT_EQ(run("1.2").colour, report_dark_red);
    EXPECT_EQ(value_right_of("Mnx"), "NA");
    EXPECT_EQ(value_right_of("Mnz"), "40 k-ft");
}

TEST_F(pedestal_page_test, CodeDependentLabels)
{
    struct label_case {
        int32_t code;
        bool phi, afl, parme;
    } cases[] = {{16, true, false, true}, {7, false, true, true}, {14, false, false, false}, {10, true, false, false}};
    for (const label_case& c : cases) {
        global_params.fnd_concrete_code = c.code;
        draw();
        EXPECT_EQ(drawn("Phi"), c.phi) << c.code;
        EXPECT_EQ(drawn("afl"), c.afl) << c.code;
        EXPECT_EQ(drawn("Parme Beta"), c.parme) << c.code;
        EXPECT_EQ(drawn("Mnox"), c.parme) << c.code;
    }
}

TEST_F(pedestal_page_test, PunchingLocationZeroShowsNCButTheDepth)
{
    shown.punch_location = 0;
    shown.punch_stress = 1.0;
    shown.punch_capacity = 2.0;
    draw();
    for (const char* label : {"Unity Check", "Vuy", "Total Stress", "Location", "Gov LC", "L1 along zz",
                              "Polar Moment Izz", "Gamma zz"}) {
        // Unity Check and Gov LC appear twice (bending and punching): the punching ones are last.
        const plat_text_run* last = nullptr;
        for (const plat_text_run& r : record_->texts)
            if (r.text == label)
                last = &r;
        ASSERT_NE(last, nullptr) << label;
        std::string value;
        int32_t best = 100000;
        for (const plat_text_run& r : record_->texts)
            if (r.y == last->y && r.x > last->x && r.x < best) {
                best = r.x;
                value = r.text;
            }
        EXPECT_EQ(value, "NC") << label;
    }
    EXPECT_EQ(value_right_of("Effective depth"), "10.5 in");

    for (int32_t location : {2, 4}) {
        shown.punch_location = location;
        draw();
        EXPECT_TRUE(drawn("EDGE")) << location;
    }
}

TEST_F(pedestal_page_test, PunchingRatioAndNotices)
{
    shown.punch_stress = 10.5;
    shown.punch_capacity = 1.0;
    shown.punch_flags = 3;
    draw();
    EXPECT_EQ(run("9.999+").colour, report_dark_red);
    const plat_text_run& beam = run("No Punching Shear Check For Pedestals On Beams");
    const plat_text_run& perimeter = run("Couldn't Find Punching Shear Perimeter, No Punching Shear Check");
    EXPECT_GT(perimeter.y, beam.y);
    EXPECT_GT(height_, perimeter.y);
}

}  // namespace
