// The pedestal page and its punching shear block, from fixed result values.
#include "tests/reports/detail_page_fixture.h"
#include "tests/reports/detail_page_golden.h"

#include "core/number_format.h"
#include "design/bar_size_table.h"
#include "design/concrete_code_factors.h"
#include "model/fnd_tables.h"
#include "model/material_tables.h"
#include "reports/detail_page/foundation/pedestal_page.h"

#include <cstdio>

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
    }
    void TearDown() override
    {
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
