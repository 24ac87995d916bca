// The frame member page from hand-filled check records: the refusals, the governing code-check
// text of the header, the general information, the diagram grid, the deflection ratio, the
// concrete beam's on-demand capacity arrays and the steel code-check summary.
#include "tests/reports/detail_page_fixture.h"
#include "tests/reports/detail_page_golden.h"

#include "analysis/frame_solution_state.h"
#include "analysis/frame_station_results.h"
#include "analysis/member_deflection_ratios.h"
#include "core/number_format.h"
#include "design/code_factors.h"
#include "design/conc_design_records.h"
#include "design/concrete_code.h"
#include "design/member_check_results.h"
#include "model/frame_tables.h"
#include "model/member_sections.h"
#include "reports/detail_page/page_state.h"
#include "reports/frame_member_page.h"
#include "settings/rebar_layouts.h"

#include <cstdio>

namespace {

void set_text(char* field, size_t size, const char* text)
{
    std::snprintf(field, size, "%s", text);
}

member_check_record check(double bending, double shear, int32_t equation = 2)
{
    member_check_record r;
    r.member = 0;
    r.bending_unity = bending;
    r.bending_station = 6;  // 5 spacings of 2 ft: 10 ft
    r.shear_unity = shear;
    r.shear_station = 1;
    r.shear_axis = 'z';
    r.equation_index = equation;
    return r;
}

class frame_member_page_test : public detail_page_test {
protected:
    int32_t saved_stations_ = member_result_stations;
    int32_t saved_sections_ = internal_section_count;
    int32_t saved_concrete_code_ = concrete_code;

    void SetUp() override
    {
        detail_page_test::SetUp();
        product_variant = 2;
        member_result_stations = 11;
        internal_section_count = 11;
        joint_count = 2;
        joint_data[0] = joint_record{};
        joint_data[1] = joint_record{};
        joint_data[1].x = 20.0;  // ft
        set_text(node_label[0], label_size, "J1");
        set_text(node_label[1], label_size, "J2");
        member_count = 1;
        init_bm_data(&bm_data[0]);
        bm_data[0].i_joint = 1;
        bm_data[0].j_joint = 2;
        bm_data[0].material_type = 1;
        bm_data[0].material = 0;
        bm_data[0].design_rule = -1;
        set_text(bm_data[0].label, sizeof bm_data[0].label, "B1");
        set_text(bm_data[0].shape, sizeof bm_data[0].shape, "W12X26");
        init_aisc_parms(&aisc_parms[0]);
        aisc_parms[0].int_first = kind_beam;
        mat_hrstl_count = 1;
        set_text(mat_hrstl_data[0].label, sizeof mat_hrstl_data[0].label, "A36");
        mat_hrstl_data[0].fy = 36.0;
        LC_count = 1;
        init_load_combination(&LC_data[0]);
        set_text(LC_data[0].label, sizeof LC_data[0].label, " Dead+Live ");
        LC_data[0].solved = 1;
        LC_data[0].design_hot_rolled = 1;
        LC_data[0].design_concrete = 1;
        LC_data[0].asif = 1.0;
        global_params.steel_code = 9;
        global_params.direct_analysis = 0;
        unity_results = {{check(0.5, 0.3)}};
        request_->index = 0;
        request_->lc = 0;
        code_clause_table(1);
    }
    void TearDown() override
    {
        unity_results.clear();
        cf_unity_results.clear();
        disp_results.clear();
        lc_member_section_forces[0] = nullptr;
        lc_member_section_deflections[0] = nullptr;
        envelope_solution_done = 0;
        current_asif = 1.0;
        member_result_stations = saved_stations_;
        internal_section_count = saved_sections_;
        concrete_code = saved_concrete_code_;
        detail_page_test::TearDown();
    }

    std::vector<member_station_forces> forces_;
    std::vector<member_station_deflections> deflections_;

    // A 20 ft simple beam under 2 k/ft in combination 0: V = 20 - 2x, M = 20x - x^2 (largest
    // 100 k-ft at midspan), deflections of the moment's shape.
    void set_simple_beam_results()
    {
        forces_.assign(static_cast<size_t>(member_result_stations), member_station_forces{});
        deflections_.assign(forces_.size(), member_station_deflections{});
        for (int32_t k = 0; k < member_result_stations; ++k) {
            const double x = 2.0 * k;
            member_station_forces& f = forces_[static_cast<size_t>(k)];
            f.member = 1;
            f.axial = -5.0;
            f.shear_y = 20.0 - 2.0 * x;
            f.moment_zz = 20.0 * x - x * x;
            deflections_[static_cast<size_t>(k)] = {1, -0.002 * f.moment_zz, 0.0};
        }
        lc_member_section_forces[0] = forces_.data();
        lc_member_section_deflections[0] = deflections_.data();
    }

    // The height of the tallest area filled in `colour`.
    int32_t tallest_fill(COLORREF colour) const
    {
        int32_t tallest = 0;
        for (const plat_fill_run& f : record_->fills)
            if (f.colour == colour)
                tallest = std::max<int32_t>(tallest, f.box.bottom - f.box.top);
        return tallest;
    }

    // The member's ratios in combination 0, every station at 10000 but `station` at (y, z).
    void set_ratio(int32_t station, double ratio_y, double ratio_z)
    {
        std::vector<member_deflection_ratio> rows(static_cast<size_t>(member_result_stations));
        rows[static_cast<size_t>(station)].ratio_y = ratio_y;
        rows[static_cast<size_t>(station)].ratio_z = ratio_z;
        disp_results = {rows};
    }
};

TEST_F(frame_member_page_test, HeaderAndSummaryFollowTheGoverningValues)
{
    const struct {
        double bending, shear;
        const char* header;
        const char* bending_text;
        const char* shear_text;
    } cases[] = {
        {0.5, 0.3, "0.500  (bending)", "0.500 ", "0.300 (z)"},
        {3.25, 0.1, "3.250  (bending)", "3.250 ", "0.100 (z)"},  // no clamp in the summary
        {12.5, 0.3, "9.999+ (bending)", "12.500", "0.300 (z)"},  // above 9.999, kept
        {150.0, 0.3, "9.999  (bending)", "9.999 ", "0.300 (z)"}, // above 89 but no status code
        {0.5, 25.0, "9.999  (shear)", "0.500 ", "9.999 (z)"},     // shear clamped, then governs
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        unity_results = {{check(c.bending, c.shear)}};
        draw();
        EXPECT_EQ(value_right_of("Code Check:"), c.header);
        EXPECT_EQ(run("Code Check:").colour, report_black);
        EXPECT_EQ(value_right_of("Max Bending Check"), c.bending_text);
        EXPECT_EQ(value_right_of("Max Shear Check"), c.shear_text);
    }
}

TEST_F(frame_member_page_test, MatchesItsGoldenPictureAndPrintout)
{
    set_simple_beam_results();
    set_ratio(5, 620.3, 10000.0);
    expect_golden_page("frame_member");
}

// The moment curve of a steel member fills 0.7 of the box's half height of 89: 62.3 pixels for
// the largest moment.
TEST_F(frame_member_page_test, MomentCurveUsesSevenTenthsOfTheHalfHeight)
{
    set_simple_beam_results();
    draw();
    EXPECT_NEAR(tallest_fill(RGB(0, 255, 0)), 0.7 * 89.0, 1.0);
}

TEST_F(frame_member_page_test, AStatusCodeShowsNoCalcAndItsNotice)
{
    unity_results = {{check(95.0, 0.3)}};
    draw();
    EXPECT_EQ(value_right_of("Code Check:"), "No Calc");
    const plat_text_run& notice = run("  - Tee or Channel fails on Table A-B5.1 (Appendix B) -");
    EXPECT_EQ(notice.colour, report_dark_red);
    EXPECT_FALSE(drawn("Max Bending Check"));
    EXPECT_EQ(value_right_of("Max Defl Ratio"), "L/10000");
}

TEST_F(frame_member_page_test, GeneralInformation)
{
    draw();
    EXPECT_EQ(value_right_of("Beam:"), "B1");
    EXPECT_EQ(run("B1").colour, report_dark_red);
    EXPECT_EQ(value_right_of("Shape:"), "W12X26");
    EXPECT_EQ(value_right_of("Material:"), "A36");
    EXPECT_EQ(value_right_of("Length:"), std::string(format_browse_number(20.0)) + " ft");
    EXPECT_EQ(value_right_of("I Joint:"), "J1");
    EXPECT_EQ(value_right_of("J Joint:"), "J2");
    const plat_text_run& lc = run("LC 1: Dead+Live");
    EXPECT_EQ(lc.colour, RGB(0, 128, 128));
    EXPECT_EQ(lc.y, run("J Joint:").y + (run("J Joint:").y - run("I Joint:").y));
    EXPECT_TRUE(drawn("Report Based On 11 Sections"));
    EXPECT_FALSE(drawn("(W)"));
    EXPECT_FALSE(drawn("WARNING: Detail Report Based On Less Than 10 Sections!"));
    // The bending location: station 6 of 11 over 20 ft.
    EXPECT_EQ(value_right_of("Location"), std::string(format_browse_number(10.0)) + " ft");
    EXPECT_EQ(value_right_of("Equation"), "H1-2");
    EXPECT_EQ(value_right_of("Fy"), std::string(format_browse_number(36.0)) + " " + page_unit_label(11));

    // An overstrength combination: "(W)" in the Symbol face, read as a capital omega.
    set_text(LC_data[0].entry_labels[0], label_size, "Om*EL");
    LC_data[0].factors[0] = 1.0;
    internal_section_count = 9;
    draw();
    EXPECT_EQ(run("(W)").face, "Symbol");
    EXPECT_EQ(run("(W)").y, run("LC 1: Dead+Live").y);
    EXPECT_TRUE(drawn("WARNING: Detail Report Based On Less Than 10 Sections!"));
}

TEST_F(frame_member_page_test, RefusalsEndThePageAt500)
{
    envelope_solution_done = 1;
    draw();
    EXPECT_TRUE(drawn("Detail Report Not Available for Envelope Solution..."));
    EXPECT_EQ(height_, 500);
    envelope_solution_done = 0;

    joint_data[1].x = 0.0;
    draw();
    EXPECT_TRUE(drawn("Zero Length Member"));
    EXPECT_FALSE(drawn("Beam:"));
    EXPECT_EQ(height_, 500);
}

TEST_F(frame_member_page_test, NoQualifyingCombinationEndsAfterTheHeader)
{
    LC_data[0].design_hot_rolled = 0;
    draw();
    EXPECT_EQ(value_right_of("Code Check:"), "No Calc");
    const plat_text_run& notice = run("No Load Combinations have been solved for this material type");
    const int32_t y = run("Code Check:").y;
    EXPECT_GT(notice.y, y);
    EXPECT_EQ(height_, y > 150 ? y + 50 : 200);
    EXPECT_FALSE(drawn("Max Bending Check"));
}

TEST_F(frame_member_page_test, DiagramGridOfBothPrograms)
{
    draw();
    EXPECT_EQ(std::vector<int32_t>(request_->diagram_x, request_->diagram_x + 4),
              (std::vector<int32_t>{10, 195, 380, 565}));
    EXPECT_EQ(std::vector<int32_t>(request_->diagram_y, request_->diagram_y + 5),
              (std::vector<int32_t>{20, 160, 300, 440, 580}));
    EXPECT_TRUE(drawn("Dy"));
    EXPECT_TRUE(drawn("Vz"));

    product_variant = 1;
    draw();
    EXPECT_EQ(std::vector<int32_t>(request_->diagram_x, request_->diagram_x + 4),
              (std::vector<int32_t>{10, 285, 285, 560}));
    EXPECT_TRUE(drawn("V"));
    EXPECT_FALSE(drawn("Vy"));
    // The 2D shear value carries no axis letter.
    EXPECT_EQ(value_right_of("Max Shear Check"), "0.300 ");
}

TEST_F(frame_member_page_test, DeflectionRatioRoundsHalfUpAndFollowsTheProgram)
{
    const struct {
        int32_t variant;
        double rotation;
        double ratio_y, ratio_z;
        int32_t diagrams;
        const char* expected;
    } cases[] = {
        {2, 0.0, 359.5, 9000.0, 1, "L/360  "},
        {2, 0.0, 359.4, 9000.0, 1, "L/359  "},
        {2, 0.0, 9000.0, 359.4, 1, "L/359  "},   // 3D: the smaller of both
        {2, 0.0, 500.0, 9000.0, 0, "L/500  "},   // diagrams off: still computed
        {1, 0.0, 500.0, 300.0, 1, "L/500  "},    // 2D unrotated: local y only
        {1, 90.0, 500.0, 300.0, 1, "L/300  "},   // 2D at 90 degrees: local z
        {1, 45.0, 500.0, 300.0, 1, "L/10000"},   // 2D at 45 degrees: no station counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        product_variant = c.variant;
        bm_data[0].rotate = c.rotation;
        request_->tlr_detail_options.diagrams = c.diagrams;
        set_ratio(3, c.ratio_y, c.ratio_z);
        draw();
        const plat_text_run& label = run("Max Defl Ratio");
        const plat_text_run* value = nullptr;
        for (const plat_text_run& r : record_->texts)
            if (r.y == label.y && r.x > label.x)
                value = &r;
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->text, c.expected);
    }
}

TEST_F(frame_member_page_test, SteelProductsAndWoodProductsUseTheirOwnDesignFlags)
{
    bm_data[0].material_type = 7;
    LC_data[0].switch_152 = 0;
    draw();
    EXPECT_TRUE(drawn("No Load Combinations have been solved for this material type"));
    LC_data[0].switch_152 = 1;
    draw();
    EXPECT_FALSE(drawn("No Load Combinations have been solved for this material type"));
}

class frame_concrete_page_test : public frame_member_page_test {
protected:
    std::vector<bm_flex_layout> saved_flex_ = db_bm_flex_layouts;
    std::vector<shear_layout> saved_shear_ = db_shear_layouts;

    void SetUp() override
    {
        frame_member_page_test::SetUp();
        concrete_code = 16;
        init_concrete_material(&mat_conc_data[0]);
        set_text(mat_conc_data[0].label, sizeof mat_conc_data[0].label, "Conc4000");
        mat_conc_count = 1;
        bm_data[0].material_type = 5;
        set_text(bm_data[0].shape, sizeof bm_data[0].shape, "CRECT24X12");
        set_text(aisc_parms[0].layout_texts[0], label_size, "Optimize");
        set_text(aisc_parms[0].layout_texts[1], label_size, "optimize");
        global_params.stress_block = 1;
        alloc_conc_term_tables();
    }
    void TearDown() override
    {
        bm_term& t = bm_terms[0];
        for (double** row : {&t.pmoment_top_capacity, &t.pmoment_bot_capacity, &t.pshear_capacity}) {
            std::free(*row);
            *row = nullptr;
        }
        db_bm_flex_layouts = saved_flex_;
        db_shear_layouts = saved_shear_;
        frame_member_page_test::TearDown();
    }
    void name_layouts()
    {
        bm_flex_layout flex{};
        std::snprintf(flex.name, sizeof flex.name, "%-32s", "L1");
        flex.in_use = 1;
        db_bm_flex_layouts = {flex};
        shear_layout shear{};
        std::snprintf(shear.name, sizeof shear.name, "%-32s", "S1");
        shear.in_use = 1;
        db_shear_layouts = {shear};
        set_text(aisc_parms[0].layout_texts[0], label_size, "L1");
        set_text(aisc_parms[0].layout_texts[1], label_size, "S1");
    }
};

TEST_F(frame_concrete_page_test, OptimizedLayoutsGetNoCapacityArrays)
{
    draw();
    EXPECT_EQ(bm_terms[0].pmoment_top_capacity, nullptr);
    EXPECT_EQ(bm_terms[0].pmoment_bot_capacity, nullptr);
    EXPECT_EQ(bm_terms[0].pshear_capacity, nullptr);
    // The envelope arrays the page allocated are released with it.
    EXPECT_EQ(bm_terms[0].paxial_max, nullptr);
    EXPECT_EQ(bm_terms[0].pshear_y_max, nullptr);
    EXPECT_EQ(value_right_of("Concrete Stress Block:"), "Rectangular");
    EXPECT_EQ(value_right_of("Cracked 'I' Factor:"), ".35");
    // Effective I of 12 x 24 in: 12 x 24^3 / 12 = 13824 in^4.
    EXPECT_EQ(value_right_of("Effective 'I':"), std::string(format_browse_number(13824.0)) + " in^4");
    EXPECT_FALSE(drawn("LC 1: Dead+Live"));  // concrete pages show envelopes
}

TEST_F(frame_concrete_page_test, NamedLayoutsAreDesignedOnceAndKept)
{
    name_layouts();
    draw();
    bm_term& t = bm_terms[0];
    ASSERT_NE(t.pmoment_top_capacity, nullptr);
    ASSERT_NE(t.pmoment_bot_capacity, nullptr);
    ASSERT_NE(t.pshear_capacity, nullptr);
    double* const top = t.pmoment_top_capacity;
    double* const shear = t.pshear_capacity;
    top[3] = 123.0;
    shear[4] = 45.0;
    draw();
    EXPECT_EQ(t.pmoment_top_capacity, top);
    EXPECT_EQ(t.pshear_capacity, shear);
    EXPECT_EQ(top[3], 123.0);
    EXPECT_EQ(shear[4], 45.0);
}

// A concrete member's moment envelope fills 0.49 of the half height (0.7 twice): 43.6 pixels.
TEST_F(frame_concrete_page_test, MomentEnvelopeUsesHalfTheHalfHeight)
{
    set_simple_beam_results();
    draw();
    EXPECT_NEAR(tallest_fill(RGB(0, 255, 0)), 0.49 * 89.0, 1.0);
}

// A named shear layout's capacity of 60 k sets the shear box's scale, the largest range of the
// box's arrays (60, against 40 of the +-20 k shear envelope): the capacity line reaches 0.7 of
// the half height and the 20 k shear fill 20/60 of that. With the forces' scale the capacity
// line would leave the box.
TEST_F(frame_concrete_page_test, ShearCapacityStaysInsideItsBox)
{
    name_layouts();
    set_simple_beam_results();
    bm_term& t = bm_terms[0];
    t.pshear_capacity = static_cast<double*>(std::calloc(conc_capacity_stations, sizeof(double)));
    for (int32_t k = 0; k < member_result_stations; ++k)
        t.pshear_capacity[k] = 60.0;
    draw();
    EXPECT_NEAR(tallest_fill(RGB(255, 255, 0)), 20.0 / 60.0 * 0.7 * 89.0, 1.0);
}

TEST_F(frame_concrete_page_test, NoConcreteCodeShowsNoCalc)
{
    concrete_code = 0;
    draw();
    EXPECT_EQ(value_right_of("Code Check:"), "No Calc");
}

TEST_F(frame_concrete_page_test, BracesEndWithTheMemberTypeNotice)
{
    aisc_parms[0].int_first = kind_hbrace;
    draw();
    EXPECT_EQ(value_right_of("HBrace:"), "B1");
    const plat_text_run& notice = run("No Results to Display for Member Type 'None', 'HBrace', or 'VBrace'.");
    EXPECT_EQ(height_, notice.y > 450 ? notice.y + 50 : 500);
    EXPECT_GE(height_, 500);
}

TEST_F(frame_concrete_page_test, HiddenGeneralInformationLiftsTheDiagramRows)
{
    request_->tlr_detail_options.general_info = 0;
    draw();
    EXPECT_EQ(std::vector<int32_t>(request_->diagram_y, request_->diagram_y + 5),
              (std::vector<int32_t>{20, 12, 152, 292, 432}));
    EXPECT_FALSE(drawn("Beam:"));
}

// The steel summary drawn alone from a hand-filled page state.
class steel_summary_test : public frame_member_page_test {
protected:
    frame_member_state state_;

    void SetUp() override
    {
        frame_member_page_test::SetUp();
        state_.member = 0;
        state_.combination = 0;
        state_.material_type = 1;
        state_.shape_type = 1;
        state_.bending_value = 0.5;
        state_.shear_value = 0.3;
        state_.station_spacing = 2.0;
        state_.max_deflection_ratio = 360.2;
        state_.hot_rolled_entry = 0;
        state_.cold_formed_entry = 0;
        section_class = 2;
    }
    void TearDown() override
    {
        section_class = 0;
        flange_bending_class = web_bending_class = 0;
        flange_compression_class = web_compression_class = 0;
        qs_factor = qa_factor = 1.0;
        frame_member_page_test::TearDown();
    }
    const plat_dc_record& block()
    {
        plat_recording_dc rec = plat_create_recording_dc(700, 600);
        int32_t height = 0;
        detail_page page(rec.dc, &height, 0, 0, 0);
        page.y = 100;
        frame_member_state s = state_;
        frame_steel_code_check(page, s);
        record_ = rec.record;
        plat_delete_recording_dc(rec);
        return *record_;
    }
};

TEST_F(steel_summary_test, HeadingNotes)
{
    state_.shape_type = 7;  // single angle
    block();
    EXPECT_TRUE(drawn("AISC 9th: ASD Code Check"));
    EXPECT_EQ(run("-- Code Check based on Axial Only --").y, run("AISC 9th: ASD Code Check").y);
    EXPECT_FALSE(drawn("Direct Analysis Method"));

    global_params.steel_code = 403;
    global_params.direct_analysis = 1;
    block();
    EXPECT_TRUE(drawn("AISC 14th(360-10): LRFD Code Check"));
    EXPECT_FALSE(drawn("-- Code Check based on Axial Only --"));
    EXPECT_TRUE(drawn("Direct Analysis Method"));

    global_params.steel_code = 9;
    block();
    EXPECT_FALSE(drawn("Direct Analysis Method"));
}

TEST_F(steel_summary_test, EquationNames)
{
    const struct {
        int32_t code, shape, k;
        const char* name;
    } cases[] = {
        {2, 1, 2, "H1-1b"},      {2, 1, 5, "H1-1"},        {2, 2, 2, "HSS 7.1-2"}, {9, 1, 5, "AppB"},
        {9, 1, 9, ""},           {303, 1, 3, "H3-6"},      {71, 1, 1, "13_3"},     {7, 1, 1, "13_3_1"},
        {7, 91, 1, "H1-1a"},     {8, 91, 3, "H1-3"},       {8, 1, 2, "IN4.1"},     {305, 1, 7, "EN6_5"},
        {5, 1, 16, "4.2.5.3"},   {302, 1, 12, "AS4_5_2"},  {81, 1, 99, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.k));
        global_params.steel_code = c.code;
        code_clause_table(1);
        state_.shape_type = c.shape;
        unity_results = {{check(0.5, 0.3, c.k)}};
        block();
        std::string name;
        for (const plat_text_run& r : record_->texts)
            if (r.y == run("Equation").y && r.x == 80 + 120)
                name = r.text;
        EXPECT_EQ(name, c.name);
    }
}

TEST_F(steel_summary_test, SectionClassLines)
{
    const struct {
        int32_t code, shape, cls;
        const char* text;
    } cases[] = {
        {9, 1, 3, "NonCompact"},
        {9, 2, 4, "Slender (Qs= 0.8 , Qa= 0.9) (fc and ft stresses adjusted per App. B) "},
        {2, 2, 4, "Slender (Qs= 0.8 , Qa= 0.9)"},
        {72, 1, 1, "Plastic"},
        {5, 1, 3, "SemiCompact (Effective Plastic Modulus computed per 3.5.6) "},
        {5, 4, 3, "SemiCompact"},
        {5, 4, 4, "Slender (B3/B)^2= 0.8) (Effective Yeild Stress computed per 3.6.5) "},
        {81, 1, 3, "Class 3 (Semi-compact)"},
        {305, 1, 4, "Class 4 (Effective Properties computed per 5.3.5) "},
        {301, 1, 3, "Non Compact"},
    };
    qs_factor = 0.8;
    qa_factor = 0.9;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        global_params.steel_code = c.code;
        state_.shape_type = c.shape;
        section_class = c.cls;
        block();
        EXPECT_EQ(run(c.text).colour, report_dark_blue);
    }
}

TEST_F(steel_summary_test, Aisc360ElementTable)
{
    global_params.steel_code = 303;
    flange_bending_class = 3;
    web_bending_class = 2;
    flange_compression_class = 4;
    web_compression_class = 1;
    qs_factor = 0.8534;
    qa_factor = 0.9;
    block();
    EXPECT_EQ(value_right_of("Bending Flange"), "Non-Compact");
    EXPECT_EQ(value_right_of("Compression Flange"), "Slender");
    EXPECT_EQ(value_right_of("Bending Web"), "Compact");
    EXPECT_EQ(value_right_of("Compression Web"), "Non-Slender");
    EXPECT_EQ(run("Qs=.853").x, 80 + 440);
    EXPECT_EQ(run("Qs=.853").y, run("Bending Flange").y);
    EXPECT_EQ(run("Qa=.9").y, run("Bending Web").y);

    // A seismic combination of a member with a seismic rule: no element table.
    set_text(LC_data[0].entry_labels[0], label_size, "Om*ELX");
    LC_data[0].factors[0] = 1.0;
    bm_data[0].seismic_rule = 0;
    block();
    EXPECT_FALSE(drawn("Bending Flange"));
    bm_data[0].seismic_rule = -1;
    block();
    EXPECT_TRUE(drawn("Bending Flange"));
}

TEST_F(steel_summary_test, AllowableIncreaseAndSeismicProvisions)
{
    current_asif = 1.33;
    block();
    EXPECT_EQ(value_right_of("Allowables Increase:"), format_browse_number(1.33));
    EXPECT_FALSE(drawn("Seismic Provisions"));
    global_params.steel_code = 303;
    block();
    EXPECT_FALSE(drawn("Allowables Increase:"));
    EXPECT_TRUE(drawn("Seismic Provisions"));
    current_asif = 1.0;
    block();
    EXPECT_FALSE(drawn("Seismic Provisions"));
}

TEST_F(steel_summary_test, ColdFormedHeadingAndRFactor)
{
    state_.material_type = 2;
    state_.shape_type = 201;
    global_params.cold_formed_code = 17;
    cf_unity_results = {{check(0.5, 0.3, 2)}};
    state_.cf_r_factor = 0.6;
    block();
    EXPECT_TRUE(drawn("AISI NAS-07: ASD Code Check"));
    EXPECT_EQ(value_right_of("R (D6.1.1)"), format_browse_number(0.6));
    EXPECT_EQ(value_right_of("Equation"), "C5.1.1-1");
    state_.cf_r_factor = 1.5;
    global_params.cold_formed_code = 2;
    block();
    EXPECT_EQ(value_right_of("R (c3.1.3)"), "Not Used");
    // Status codes of a cold-formed check read their own notices.
    state_.bending_value = 96;
    block();
    EXPECT_TRUE(drawn("  - Euler Buckling Exceeded (Sect C5.2)"));
}

TEST(steel_status_notices, EveryCodeHasItsText)
{
    const struct {
        int32_t code, steel;
        const char* text;
    } cases[] = {
        {91, 9, "  - Steel code check not calculated -"},
        {92, 9, "  - Web is slender per Table B5.1, handle as a plate girder -"},
        {93, 9, "  - Compressive stress fa exceeds F'e (Euler buckling) -"},
        {94, 9, "  - Tube depth>6*width (Sec F3-1). Width=bf-3*tw , Sec B5-1 -"},
        {95, 9, "  - Tee or Channel fails on Table A-B5.1 (Appendix B) -"},
        {96, 9, "  - KL/r > 200 for compression member (LRFD) -"},
        {97, 9, "  - Pipe diameter/thickness ratio > 13,000/Fy (App. B) -"},
        {98, 9, "  - Tension member with L/r ratio > 300 (Sect. B7) -"},
        {99, 9, "  - Can't do single angle code check, eccentricity unknown -"},
        {100, 9, "  - Slender tube, currently don't do LRFD App. B5-3b calcs -"},
        {101, 9, "  - Taper Flange area is not constant per App. A-F7-1(b) -"},
        {102, 9, "  - Taper rate exceeds gamma limit per App. A-F7-1(c) -"},
        {103, 9, "  - Flanges not equal, currently don't do LRFD App.F1 calcs -"},
        {104, 9, "  - Taper Comp. flange < Tension flange, per App. A-F7-1(b) -"},
        {105, 9, "  - Tension member with L/r ratio > 300 (CAN Sect. 10) -"},
        {106, 9, "  - KL/r > 200 for compression member (CAN Sect. 10) -"},
        {107, 9, "  - Can't do code check for slender compression member. -"},
        {108, 9, "  - Can't do code check for slender web flexural member -"},
        {109, 9, " - Currently can't do code checks for slender flange member -"},
        {110, 9, "  - Can't do code check for single angles in compression. -"},
        {111, 9, " - Can't do code check for Tube with slender web  -"},
        {112, 9, " - Can't do code check for Non Compact/Slender Channel -"},
        {113, 9, " - Pipe diameter/thickness ratio > 0.45*E/Fy -"},
        {114, 9, " - KL/r > 200 for compression member -"},
        {115, 9, " - L/r > 300 for tension member -"},
        {116, 9, " - Tapered Member Design not done for AISC13 -"},
        {117, 9, " - Chapter H - Iyc/Iy provision not satisfied -"},
        {118, 9, " - This load combination was not selected for steel design -"},
        {119, 9, " - Rho >= 1.0 (Eqn 6.29), No code check calculated -"},
        {120, 9, " - Rho >= 1.0 (Eqn 5.22), No code check calculated -"},
        {900, 304, " - P-Delta analysis required for all AISC 360-05 Load Combinations -"},
        {900, 403, " - P-Delta analysis required for all AISC 360-10 Load Combinations -"},
        {900, 2, "  - P-Delta analysis required for all LRFD combinations -"},
        {910, 71, "  - P-Delta analysis required for all CSA S16-01 combinations -"},
        {910, 72, "  - P-Delta analysis required for all CSA S16-05 combinations -"},
        {910, 7, "  - P-Delta analysis required for all CAN/CSA S16.1-94 combinations -"},
        {121, 9, ""},
        {90, 9, ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(steel_status_notice(c.code, false, c.steel), c.text) << c.code;
    EXPECT_STREQ(steel_status_notice(91, true, 9), "  - AISI code check not calculated -");
    EXPECT_STREQ(steel_status_notice(97, true, 9), "  - This load combination was not selected for steel design -");
    EXPECT_STREQ(steel_status_notice(98, true, 9), "");
}

}  // namespace
