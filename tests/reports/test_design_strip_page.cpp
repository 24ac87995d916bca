// The design strip page from fixed cut records: the governing cuts, the strip's width and material
// when they vary, the spacing warning of ACI 318-08/11 and the steel table.
#include "tests/reports/detail_page_fixture.h"
#include "tests/reports/detail_page_golden.h"

#include "model/fnd_tables.h"
#include "model/material_tables.h"
#include "results/strip_design_cuts.h"

#include <cstdio>

namespace {

const char* const spacing_warning = "Rebar Spacing Exceeds Maximum Allowable (ACI 318, 15.10.4)";

class design_strip_page_test : public detail_page_test {
protected:
    void SetUp() override
    {
        detail_page_test::SetUp();
        init_concrete_material(&mat_conc_data[0]);
        init_concrete_material(&mat_conc_data[1]);
        mat_conc_count = 2;
        fnd_strip_count = 1;
        std::snprintf(fnd_strips[0].label, sizeof fnd_strips[0].label, "ST1");
        fnd_strips[0].design_rule = -1;
        fnd_strips[0].cut_count = 2;
        fnd_strip_cuts[0] = {make_cut("A", 0.5, 12.0), make_cut("B", 0.3, 12.4)};
        fnd_strip_designs[0] = {};
        fnd_strip_designs[0].top = {0, 12.0, ""};
        fnd_strip_designs[0].bottom = {0, 12.0, ""};
        request_->kind = detail_kind_strip;
        request_->index = 0;
    }
    void TearDown() override
    {
        fnd_strip_cuts[0].clear();
        detail_page_test::TearDown();
    }
    static design_cut make_cut(const char* label, double top_ratio, double width)
    {
        design_cut cut{};
        std::snprintf(cut.label, sizeof cut.label, "%s", label);
        cut.designed = 1;
        cut.thickness = 12.0;
        cut.width = width;
        cut.top = {3, 3, 20.0, 0.002, 0.44, 0.40, top_ratio, 0.9, {0, 0}};
        cut.bottom = {3, 3, 20.0, 0.002, 0.44, 0.40, 0.1, 0.9, {0, 0}};
        cut.shear_ratio = 0.2;
        return cut;
    }
};

TEST_F(design_strip_page_test, MatchesItsGoldenPictureAndPrintout)
{
    expect_golden_page("design_strip");
}

TEST_F(design_strip_page_test, WidthWithinHalfAnInchShowsTheFirstWidth)
{
    draw();
    EXPECT_EQ(value_right_of("Strip Width:"), "12 in");
    EXPECT_FALSE(drawn("Cut Width"));
    EXPECT_EQ(value_right_of("Strip:"), "ST1");

    fnd_strip_cuts[0][1].width = 12.6;
    draw();
    EXPECT_EQ(value_right_of("Strip Width:"), "VARIES");
    EXPECT_TRUE(drawn("Cut Width"));
}

TEST_F(design_strip_page_test, GoverningCutsAndTheSteelTable)
{
    fnd_strip_cuts[0][1].top.ratio = 0.5;  // equal ratios: the later cut governs
    fnd_strip_cuts[0][0].bottom.ratio = 0.4;
    draw();
    std::vector<std::string> governing;
    const int32_t y = run("Governing Cut").y;
    for (const plat_text_run& r : record_->texts)
        if (r.y == y && r.colour == report_dark_blue)
            governing.push_back(r.text);
    EXPECT_EQ(governing, (std::vector<std::string>{"B", "A", "B"}));  // shear ties too: 0.2 and 0.2
    // Table rows: B (top), A (bottom); the shear row has the top's label and is skipped.
    int32_t label_rows = 0;
    for (const plat_text_run& r : record_->texts)
        if (r.y > run("Cut Label").y && r.x < run("Cut Label").x + 40 && r.colour == report_dark_blue)
            ++label_rows;
    EXPECT_EQ(label_rows, 2);
}

TEST_F(design_strip_page_test, AllRatiosZeroReadNA)
{
    for (design_cut& c : fnd_strip_cuts[0])
        c.top.ratio = c.bottom.ratio = c.shear_ratio = 0.0;
    draw();
    EXPECT_EQ(value_right_of("Governing Cut"), "NA");
}

TEST_F(design_strip_page_test, MaterialThatVariesShowsNAForTheConcreteRows)
{
    fnd_strip_cuts[0][1].material = 1;
    draw();
    EXPECT_EQ(value_right_of("Material:"), "VARIES");
    EXPECT_EQ(value_right_of("Tension Bar Fy"), "NA");
    EXPECT_EQ(value_right_of("E_Concrete"), "NA");
}

TEST_F(design_strip_page_test, SpacingWarningOfAci318_08And11)
{
    struct spacing_case {
        int32_t code;
        double top;
        bool warned;
    } cases[] = {{16, 18.0, false}, {16, 18.01, true}, {12, 18.01, true}, {3, 24.0, false}};
    for (const spacing_case& c : cases) {
        global_params.fnd_concrete_code = c.code;
        fnd_strip_designs[0].top.spacing = c.top;
        draw();
        EXPECT_EQ(drawn(spacing_warning), c.warned) << c.code << " " << c.top;
    }
}

TEST_F(design_strip_page_test, NoDesignedCutRefusesThePage)
{
    for (design_cut& c : fnd_strip_cuts[0])
        c.designed = 0;
    draw();
    EXPECT_EQ(record_->text_list(), std::vector<std::string>{"Error in generating report"});
    EXPECT_EQ(height_, 500);

    request_->index = 5;  // past the strips: clamped to the last
    for (design_cut& c : fnd_strip_cuts[0])
        c.designed = 1;
    draw();
    EXPECT_EQ(request_->index, 0);
    EXPECT_TRUE(drawn("ST1"));
}

}  // namespace
