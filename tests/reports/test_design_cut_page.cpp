// The design cut page and the slab code-check block in its cut form, checked by what they draw
// from fixed cut records.
#include "tests/reports/detail_page_fixture.h"
#include "tests/reports/detail_page_golden.h"

#include "design/design_cut_flexure.h"
#include "design/concrete_code_factors.h"
#include "model/material_tables.h"
#include "reports/detail_page/foundation/design_cut_page.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "units/unit_factors.h"

#include <cstdio>

namespace {

const char* const aci_notice = "Failed to satisfy ACI 318-08/11 Rebar Spacing Requirement";

class design_cut_page_test : public detail_page_test {
protected:
    void SetUp() override
    {
        detail_page_test::SetUp();
        init_concrete_material(&mat_conc_data[0]);
        std::snprintf(mat_conc_data[0].label, sizeof mat_conc_data[0].label, "Conc4000");
        mat_conc_count = 1;
        free_design_cuts.clear();
        free_design_cuts.push_back(make_cut("C1"));
        request_->kind = detail_kind_free_cut;
        request_->index = -1;
        std::snprintf(current_cut_label, sizeof current_cut_label, "C1");
    }
    void TearDown() override
    {
        free_design_cuts.clear();
        detail_page_test::TearDown();
    }

    static design_cut make_cut(const char* label)
    {
        design_cut cut{};
        std::snprintf(cut.label, sizeof cut.label, "%s", label);
        cut.thickness = 12.0;
        cut.width = 48.0;
        cut.material = 0;
        cut.design_rule = -1;
        cut.top = {4, 3, 30.0, 0.002, 0.44, 0.40, 0.5, 0.9, {0, 0}};
        cut.bottom = {4, 3, 32.0, 0.002, 0.44, 0.42, 0.6, 0.9, {0, 0}};
        cut.shear_ratio = 0.25;
        cut.vu = 10.0;
        cut.vc = 40.0;
        cut.top_spacing = 12.0;
        cut.bottom_spacing = 12.0;
        return cut;
    }
    design_cut& cut() { return free_design_cuts[0]; }
};

TEST_F(design_cut_page_test, MatchesItsGoldenPictureAndPrintout)
{
    expect_golden_page("design_cut");
}

TEST_F(design_cut_page_test, HeaderShowsTheCutAndItsPlanPointsZFirst)
{
    cut().end_1[0] = 120.0;  // x, inches
    cut().end_1[2] = 240.0;  // z
    draw();
    EXPECT_EQ(value_right_of("Cut:"), "C1");
    EXPECT_EQ(run("C1").colour, report_dark_red);
    EXPECT_EQ(value_right_of("Start:"), "(20 , 10) ft");
    EXPECT_EQ(value_right_of("Design Rule:"), "DEFAULT");
    EXPECT_TRUE(drawn("Cross Section Detailing(All Bars Equally Spaced, Units: in)"));
    EXPECT_GT(height_, 500);
}

struct notice_case {
    const char* name;
    double thickness, width;
    int32_t code;
    double top_spacing, bottom_spacing;
    int32_t state_bits;
    std::vector<std::string> expected;
};

TEST_F(design_cut_page_test, NoticesFollowTheCutAndTheCode)
{
    const notice_case cases[] = {
        {"thin and narrow: thickness only", 5.9, 4.0, 16, 12, 12, 0, {"No Design of Slabs with Thickness < 6 in"}},
        {"narrow", 12.0, 4.0, 16, 12, 12, 0, {"No Design of Design Cuts with Width < 6 in"}},
        {"ACI 318-11 bottom 18.5 in", 12.0, 48.0, 16, 12, 18.5, 0, {aci_notice}},
        {"ACI 318-08 top 18.01 in", 12.0, 48.0, 12, 18.01, 12, 0, {aci_notice}},
        {"exactly 18 in", 12.0, 48.0, 16, 18.0, 18.0, 0, {}},
        {"ACI 318-05 has no limit", 12.0, 48.0, 3, 12, 18.5, 0, {}},
        {"state bits", 12.0, 48.0, 3, 12, 12, 7,
         {"Failed to Satisfy Minimum Rebar (Temperature + Shrinkage) Requirement",
          "Failed to satisfy Top Minimum Rebar Spacing Requirement",
          "Failed to satisfy Bottom Minimum Rebar Spacing Requirement"}},
    };
    for (const notice_case& c : cases) {
        cut().thickness = c.thickness;
        cut().width = c.width;
        cut().top_spacing = c.top_spacing;
        cut().bottom_spacing = c.bottom_spacing;
        cut().state_bits = c.state_bits;
        global_params.fnd_concrete_code = c.code;
        draw();
        std::vector<std::string> notices;
        for (const plat_text_run& r : record_->texts)
            if (r.colour == report_dark_red && r.italic)
                notices.push_back(r.text);
        EXPECT_EQ(notices, c.expected) << c.name;
        for (size_t i = 1; i < notices.size(); ++i)
            EXPECT_GT(run(notices[i]).y, run(notices[i - 1]).y) << c.name;
    }
}

TEST_F(design_cut_page_test, RefusalsReplaceThePage)
{
    std::snprintf(current_cut_label, sizeof current_cut_label, "C9");
    draw(0, 40, 0);
    ASSERT_EQ(record_->texts.size(), 1u);
    EXPECT_EQ(record_->texts[0].text, "Error in generating report");
    EXPECT_EQ(record_->texts[0].y, 55);
    EXPECT_EQ(height_, 500);

    std::snprintf(current_cut_label, sizeof current_cut_label, "C1");
    cut().width = 0.0;
    draw();
    EXPECT_EQ(record_->text_list(), std::vector<std::string>{"The design cut does not have a valid geometry"});

    request_->index = fnd_strip_count;  // past the strips: no chain
    cut().width = 48.0;
    draw();
    EXPECT_EQ(record_->text_list(), std::vector<std::string>{"Error in generating report"});
}

TEST_F(design_cut_page_test, TheFirstCutOfAStripWithTheLabelIsReported)
{
    fnd_strip_count = 1;
    fnd_strip_cuts[0] = {make_cut("S1"), make_cut("S1")};
    fnd_strip_cuts[0][0].shear_ratio = 0.111;
    fnd_strip_cuts[0][1].shear_ratio = 0.222;
    request_->kind = detail_kind_strip_cut;
    request_->index = 0;
    std::snprintf(current_cut_label, sizeof current_cut_label, "S1");
    draw();
    EXPECT_EQ(value_right_of("1 Way Shear Check"), "0.111 ");
    fnd_strip_cuts[0].clear();
}

TEST_F(design_cut_page_test, GrossSteelRatioIgnoresFacesWithoutBars)
{
    cut().top.bar_count = 0;
    cut().top.as = 0.5;
    cut().bottom.as = 0.96;  // over 48 x 12 = 576
    draw();
    EXPECT_EQ(value_right_of("Rho Prvd(Gross)"), "0.00167");
    EXPECT_EQ(value_right_of("Top As Prvd"), ".5 in^2");  // browse numbers drop the leading zero
}

TEST_F(design_cut_page_test, CodeCheckBlockInItsCutForm)
{
    cut().top.ratio = 9.999;
    cut().bottom.ratio = 9.9991;
    cut().force_envelope[4][0] = 120.0;   // kip-in: 10 k-ft
    cut().force_envelope[4][1] = -60.0;
    mat_conc_data[0].weight_density = 0.115;  // k/ft^3 exactly: light weight
    phi_factors[4] = 0.75;
    draw();
    EXPECT_EQ(value_right_of("Top Bending Check"), "9.999 ");
    EXPECT_EQ(value_right_of("Bot Bending Check"), "9.999+");
    EXPECT_EQ(run("9.999+").colour, report_dark_red);
    EXPECT_EQ(value_right_of("Gov Mu Top"), "10 k-ft");
    EXPECT_EQ(value_right_of("Gov Mu Bot"), "-5 k-ft");
    EXPECT_EQ(value_right_of("phi*Vn"), "30 k");  // 40 x 0.75
    EXPECT_TRUE(drawn("l"));                      // lambda under ACI 318-11
    EXPECT_FALSE(drawn("Concrete Type"));
    EXPECT_FALSE(drawn("Governing Cut"));
    EXPECT_FALSE(drawn("Strain(ey)"));

    global_params.fnd_concrete_code = 14;  // CSA A23.3-04
    draw();
    EXPECT_TRUE(drawn("Mn Top"));
    EXPECT_FALSE(drawn("phi*Mn Top"));
    EXPECT_TRUE(drawn("Strain(ey)"));

    global_params.fnd_concrete_code = 3;
    draw();
    EXPECT_EQ(value_right_of("Concrete Type"), "Light WT");
}

}  // namespace
