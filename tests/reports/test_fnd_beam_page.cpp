// The foundation beam page from fixed design records: the governing unity text of the header,
// the code-check table, the warnings, the span tables and the soil bearing block.
#include "analysis/fnd_soil_pressure.h"
#include "analysis/plate_element_forces.h"
#include "files/fnd_results_file_store.h"
#include "tests/reports/detail_page_fixture.h"
#include "tests/reports/detail_page_golden.h"

#include "analysis/frame_station_results.h"
#include "design/conc_design_records.h"
#include "model/fnd_tables.h"
#include "model/material_tables.h"
#include "reports/detail_page/foundation/fnd_beam_page.h"
#include "reports/detail_page/page_state.h"
#include "settings/rebar_layouts.h"
#include "app/frame_dialogs.h"
#include "platform/print.h"
#include "platform/testing.h"
#include "reports/print_driver.h"
#include "tests/support/scratch_folder.h"
#include "view/drawing_primitives.h"

#include <filesystem>

#include <cstdio>
#include <cstdlib>

namespace {

class fnd_beam_page_test : public detail_page_test {
protected:
    int32_t saved_stations_ = member_result_stations;

    void SetUp() override
    {
        detail_page_test::SetUp();
        member_result_stations = 11;
        init_concrete_material(&mat_conc_data[0]);
        std::snprintf(mat_conc_data[0].label, sizeof mat_conc_data[0].label, "Conc4000");
        mat_conc_count = 1;
        fnd_point_count = 2;
        std::snprintf(fnd_points[0].label, sizeof fnd_points[0].label, "P1");
        std::snprintf(fnd_points[1].label, sizeof fnd_points[1].label, "P2");
        fnd_points[0].x = 0.0;
        fnd_points[1].x = 20.0;  // ft
        fnd_beam_count = 1;
        fnd_beam& b = fnd_beams[0];
        b.start_point = 1;
        b.end_point = 2;
        b.material_type = 5;
        b.material = 0;
        b.design_rule = -1;
        std::snprintf(b.label, sizeof b.label, "GB1");
        std::snprintf(b.shape, sizeof b.shape, "CRECT24X12");
        std::snprintf(b.flexural_layout, sizeof b.flexural_layout, "%-32s", "Optimize");
        std::snprintf(b.shear_layout, sizeof b.shear_layout, "%-32s", "Optimize");
        alloc_conc_term_tables();
        fnd_bm_term& t = fnd_bm_terms[0];
        t.unity = static_cast<conc_unity_row*>(std::calloc(1, sizeof(conc_unity_row)));
        t.unity->state = conc_state_designed;
        t.unity->uc = static_cast<uc_term*>(std::calloc(1, sizeof(uc_term)));
        t.tenstl = static_cast<conc_result_row*>(std::calloc(1, sizeof(conc_result_row)));
        t.shrstl = static_cast<conc_result_row*>(std::calloc(1, sizeof(conc_result_row)));
        cur_tenstl_term* bending = nullptr;
        init_tenstl_results(&bending, 1, 1);
        bending->span = 1;
        bending->span_start = 0.0;
        bending->span_end = 20.0;
        t.tenstl->head = bending;
        shrstl_term* shear = nullptr;
        init_shrstl_results(&shear, 1);
        const int32_t bounds[6] = {0, 2, 4, 6, 8, 10};
        std::copy(bounds, bounds + 6, shear->bounds);
        t.shrstl->head = shear;
        request_->kind = detail_kind_fnd_beam;
        request_->index = 0;
        request_->fnd_report_options.fnd_detail_options.rebar_detailing = 0;
    }
    void TearDown() override
    {
        fnd_bm_term& t = fnd_bm_terms[0];
        free_conc_result_list_a(static_cast<cur_tenstl_term*>(t.tenstl->head));
        free_conc_result_list_c(static_cast<shrstl_term*>(t.shrstl->head));
        std::free(t.unity->uc);
        std::free(t.unity);
        std::free(t.tenstl);
        std::free(t.shrstl);
        t.unity = nullptr;
        t.tenstl = t.shrstl = nullptr;
        member_result_stations = saved_stations_;
        detail_page_test::TearDown();
    }
    uc_term& uc() { return *fnd_bm_terms[0].unity->uc; }
};

struct governing_case {
    double top, bottom, shear;
    const char* header;
    const char* table_top;
};

TEST_F(fnd_beam_page_test, HeaderAndTableShowTheGoverningUnityTexts)
{
    const governing_case cases[] = {
        {95.0, 0.2, 0.1, "No Calc", "9.999+"},  // a note code: the table shows its stored value
        {50.0, 0.2, 0.1, "9.999+ (bending)", "9.999+"},
        {120.0, 0.2, 0.1, "9.999  (bending)", "9.999+"},
        {0.5, 0.2, 12.0, "9.999  (shear)", "0.500 "},
        {0.3, 0.4, 0.4, "0.400  (bending)", "0.300 "},  // equal values: the bending text
    };
    for (const governing_case& c : cases) {
        uc().top.ratio = c.top;
        uc().bottom.ratio = c.bottom;
        uc().shear.ratio = c.shear;
        draw();
        EXPECT_EQ(value_right_of("Code Check:"), c.header) << c.top << " " << c.shear;
        EXPECT_EQ(run(c.header).colour, report_dark_red);
        EXPECT_EQ(value_right_of("Top Bending Check"), c.table_top) << c.top;
    }
}

TEST_F(fnd_beam_page_test, MatchesItsGoldenPictureAndPrintout)
{
    expect_golden_page("fnd_beam");
}

TEST_F(fnd_beam_page_test, HeaderAndTableValues)
{
    uc().top.station = 6;  // 5 x 20 / 10 = 10 ft
    uc().shear.ratio = 0.25;
    draw();
    EXPECT_EQ(value_right_of("Beam:"), "GB1");
    EXPECT_EQ(value_right_of("Length:"), "20 ft");
    EXPECT_EQ(value_right_of("Start:"), "P1");
    EXPECT_EQ(value_right_of("End:"), "P2");
    EXPECT_EQ(value_right_of("Shear Check"), "0.250 (y)");
    EXPECT_EQ(run("Location").y, run("10 ft").y);
    EXPECT_TRUE(drawn("ACI 318-11 Code Check"));
    EXPECT_TRUE(drawn("Top Cover"));
    EXPECT_FALSE(drawn("Flex. Bars"));
    // Screen drawing writes the diagram grid with general information on.
    EXPECT_EQ(request_->diagram_x[1], 195);
    EXPECT_EQ(request_->diagram_y[2], 300);
}

TEST_F(fnd_beam_page_test, WarningsAndNoResults)
{
    fnd_bm_terms[0].unity->flags = 0x10000;  // spans below 1 ft, one span: no table
    draw();
    EXPECT_TRUE(drawn("Warning: No design for spans less than 1 ft."));
    EXPECT_TRUE(drawn("No Results to Display"));
    EXPECT_FALSE(drawn("Top Bending Check"));
    EXPECT_EQ(height_, run("No Results to Display").y + 50);  // below the diagrams: more than 500
    EXPECT_FALSE(drawn("Span Information"));

    fnd_bm_terms[0].unity->flags = 0x4;  // rebar missing: the results part still ends
    draw();
    EXPECT_TRUE(drawn("Rebar does not exist at some sections.  No Code Check."));
    EXPECT_TRUE(drawn("No Results to Display"));
    EXPECT_FALSE(drawn("Span Information"));

    fnd_bm_terms[0].unity->flags = 0x40;
    draw();
    EXPECT_TRUE(drawn("Unable to provide min steel (As,min) per ACI requirements"));
    EXPECT_TRUE(drawn("Top Bending Check"));
}

// The block takes the beam's governing soil point of each service combination marked for
// solution (the strength combination 2 is passed over): P2 bears 2 of an allowable 4.
TEST_F(fnd_beam_page_test, SoilBearingComesFromTheBeamsGoverningPoints)
{
    fnd_combination_results& lc = fnd_results_for_combination(0);
    lc.node_stresses[1].values[fnd_ns_soil_pressure] = 2.0;
    lc.node_stresses[1].values[fnd_ns_allowable] = 4.0;
    fnd_results_for_combination(1);
    fnd_max_soil_prs_points.beams = {{1, 0}};
    beam_soil_entry entries[2];
    ASSERT_EQ(fnd_beam_soil_entries(0, entries, 2), 1);
    EXPECT_EQ(entries[0].combination, 0);
    EXPECT_EQ(entries[0].pressure, 2.0);
    EXPECT_EQ(entries[0].allowable, 4.0);
    EXPECT_STREQ(entries[0].point_label, fnd_points[1].label);
    const plat_dc_record& record = draw();
    EXPECT_NE(record.find("Soil Bearing"), nullptr);
    EXPECT_NE(record.find("0.500"), nullptr);
    // Before the search ran (or for a beam it did not reach) there is no block.
    fnd_max_soil_prs_points = {};
    EXPECT_EQ(fnd_beam_soil_entries(0, entries, 2), 0);
    clear_fnd_results_store();
}

TEST_F(fnd_beam_page_test, ZeroLengthBeamShowsItsNotice)
{
    fnd_points[1].x = 0.0;
    draw();
    EXPECT_EQ(record_->text_list(), std::vector<std::string>{"Zero Length beam"});
    EXPECT_EQ(height_, 500);
}

TEST_F(fnd_beam_page_test, ShearRegionsPerSpanFollowTheRegionCount)
{
    global_params.fnd_shear_region_count = 2;
    draw();
    ASSERT_TRUE(drawn("Shear Span Results"));
    const int32_t title_y = run("Shear Steel").y;
    int32_t rows = 0, numbered = 0;
    for (const plat_text_run& r : record_->texts)
        if (r.y > title_y && r.y < run("Shear Span Results").y && r.x < 70 && r.colour == report_dark_blue) {
            ++rows;
            numbered += r.text == "1";
        }
    EXPECT_EQ(rows, 2);  // span column cells of regions 1 and 4
    EXPECT_EQ(numbered, 1);
    EXPECT_TRUE(drawn("0 - 4"));    // region 1: stations 0 to 2 at 2 ft
    EXPECT_TRUE(drawn("16 - 20"));  // region 4: stations 8 to 10
    EXPECT_FALSE(drawn("4 - 8"));

    global_params.fnd_shear_region_count = 4;
    draw();
    EXPECT_TRUE(drawn("4 - 8"));
    EXPECT_GT(height_, run("Shear Span Results").y);
}

TEST_F(fnd_beam_page_test, DetailingWithEveryDrawingOffEndsTwoLinesBelowTheResults)
{
    fnd_detail_option_set& options = request_->fnd_report_options.fnd_detail_options;
    options.rebar_detailing = 0;
    draw();
    const int32_t results_end = height_;  // y + 50
    options.rebar_detailing = 1;
    options.flex_steel = options.req_steel = options.cross_sections = 0;
    draw();
    create_fonts();
    HDC screen = CreateCompatibleDC(nullptr);
    SelectObject(screen, report_label_font);
    TEXTMETRIC metrics{};
    GetTextMetrics(screen, &metrics);
    DeleteDC(screen);
    delete_fonts();
    EXPECT_EQ(height_, results_end + 2 * (metrics.tmHeight + metrics.tmExternalLeading));
    EXPECT_FALSE(drawn("Graphical Plot of Required Area of Steel(Units: in^2)"));

    options.flex_steel = options.req_steel = options.cross_sections = 1;
    draw();
    EXPECT_TRUE(drawn("Rebar Detailing, Face of Support to Face of Support of Each Span(Units: in)"));
    EXPECT_TRUE(drawn("Graphical Plot of Required Area of Steel(Units: in^2)"));
    EXPECT_TRUE(drawn("Cross Section Detailing(All Bars Equally Spaced, Units: in)"));
}

TEST_F(fnd_beam_page_test, CustomFlexuralLayoutSkipsTheDesignedBarsAndSections)
{
    const std::vector<bm_flex_layout> saved_layouts = db_bm_flex_layouts;
    const std::vector<bm_flex_layer> saved_layers = db_bm_flex_layers;
    bm_flex_layout layout{};
    std::snprintf(layout.name, sizeof layout.name, "%-32s", "L1");
    layout.fy = 60.0;
    layout.in_use = 1;
    layout.first_layer = 0;
    layout.last_layer = 0;
    layout.layer_count = 1;
    db_bm_flex_layouts = {layout};
    db_bm_flex_layers = {bm_flex_layer{3, 4, 1, 2.0, 0.0, -100.0, -1}};
    std::snprintf(fnd_beams[0].flexural_layout, sizeof fnd_beams[0].flexural_layout, "%-32s", "l1");
    request_->fnd_report_options.fnd_detail_options.rebar_detailing = 1;
    draw();
    EXPECT_TRUE(drawn("Flex. Bars"));
    EXPECT_FALSE(drawn("Top Cover"));
    EXPECT_FALSE(drawn("Bending Steel"));
    EXPECT_TRUE(drawn("Shear Steel"));
    EXPECT_FALSE(drawn("Rebar Detailing, Face of Support to Face of Support of Each Span(Units: in)"));
    EXPECT_TRUE(drawn("Rebar Detailing, center to center of each span(Units: in)"));
    EXPECT_FALSE(drawn("Cross Section Detailing(All Bars Equally Spaced, Units: in)"));
    EXPECT_EQ(value_right_of("Tension Bar Fy"), "60 ksi");
    db_bm_flex_layouts = saved_layouts;
    db_bm_flex_layers = saved_layers;
}

// Printing: the page breaks before its blocks; a failure to end a page at a break stops the page
// at once, and the caller's AbortDoc leaves no document behind.
class fnd_beam_printing_test : public fnd_beam_page_test {
protected:
    scratch_folder folder_;

    // Prints the page, the end of page `fail_at` failing (0: none), as the detail window's print
    // command does: AbortDoc after a stop, else the last page and the end of the document.
    // Returns the texts drawn; *footers counts the page footers.
    std::vector<std::string> print(int32_t fail_at, int32_t* footers)
    {
        plat_set_printer_folder(folder_.path().c_str());
        HDC dc = CreateDC(nullptr, PLAT_PRINTER_NAME, nullptr, nullptr);
        std::shared_ptr<const plat_dc_record> record = plat_record_dc(dc);
        DOCINFO info{};
        info.cbSize = sizeof info;
        info.lpszDocName = "Beam Detail";
        EXPECT_GT(StartDoc(dc, &info), 0);
        StartPage(dc);
        page_logical_size = 650;
        print_area_width = print_area_height = 650;
        SetMapMode(dc, MM_ISOTROPIC);
        SetWindowExtEx(dc, 650, 650, nullptr);
        SetViewportExtEx(dc, 650, 650, nullptr);
        print_cancelled = print_error = 0;
        report_to_printer = 1;
        if (fail_at > 0)
            plat_fail_print_step(plat_print_step::end_page, ERROR_GEN_FAILURE, fail_at - 1);
        height_ = -1;
        detail_report_page(dc, &height_, 0, 0, 650);
        report_to_printer = 0;
        if (print_cancelled || print_error) {
            AbortDoc(dc);
        } else {
            EndPage(dc);
            EndDoc(dc);
        }
        DeleteDC(dc);
        *footers = 0;
        for (const plat_text_run& r : record->texts)
            *footers += r.text.rfind("Page ", 0) == 0;
        print_cancelled = print_error = 0;
        return record->text_list();
    }

    int32_t documents() const
    {
        int32_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
            count += entry.path().extension() == ".pdf";
        return count;
    }
};

TEST_F(fnd_beam_printing_test, AFailedPageEndAtAnyBreakStopsThePageAndTheDocumentIsRemoved)
{
    request_->fnd_report_options.fnd_detail_options.rebar_detailing = 1;
    int32_t footers = 0;
    const std::vector<std::string> whole = print(0, &footers);
    const int32_t breaks = footers - 1;  // one footer per break, one at the end of the results
    ASSERT_GE(breaks, 1) << "the page should need a page break";
    EXPECT_NE(std::find(whole.begin(), whole.end(), "Shear Span Results"), whole.end());
    ASSERT_EQ(documents(), 1);
    size_t drawn_before = 0;
    for (int32_t n = 1; n <= breaks; ++n) {
        const std::vector<std::string> stopped = print(n, &footers);
        // What was drawn up to the failed break and its footer, and nothing after it.
        ASSERT_LT(stopped.size(), whole.size()) << n;
        EXPECT_TRUE(std::equal(stopped.begin(), stopped.end(), whole.begin())) << n;
        EXPECT_GT(stopped.size(), drawn_before) << n;
        drawn_before = stopped.size();
        EXPECT_EQ(height_, 500) << n;
        EXPECT_EQ(documents(), 1) << n;  // the aborted document was removed
    }
}

TEST(FndBeamSoilBearing, GoverningCombinationAndItsBlock)
{
    const beam_soil_entry sole_marker[] = {{0, -0.99, 4.0, "P7   "}};
    beam_soil_bearing b = governing_soil_bearing(sole_marker, 1);
    ASSERT_TRUE(b.found);
    EXPECT_EQ(b.governing.pressure, -0.99);
    EXPECT_EQ(b.ratio, 0.0);

    const beam_soil_entry several[] = {{0, 2.0, 4.0, "A"}, {1, -0.99, 4.0, "B"}, {2, 3.0, 4.0, "C"}, {3, 3.0, 4.0, "D"}};
    b = governing_soil_bearing(several, 4);
    EXPECT_EQ(b.governing.point_label, std::string("C"));  // the first of equal ratios
    EXPECT_DOUBLE_EQ(b.ratio, 0.75);
    EXPECT_FALSE(governing_soil_bearing(several, 0).found);

    create_fonts();
    plat_recording_dc rec = plat_create_recording_dc(700, 300);
    int32_t height = 0;
    detail_page page(rec.dc, &height, 0, 0, 0);
    page.use_font(report_label_font);
    draw_soil_bearing(page, governing_soil_bearing(sole_marker, 1));
    const plat_dc_record& record = *rec.record;
    EXPECT_NE(record.find("Soil Bearing"), nullptr);
    EXPECT_NE(record.find("1"), nullptr);        // the span is always 1
    EXPECT_NE(record.find("0.000"), nullptr);    // ratio
    EXPECT_NE(record.find("P7"), nullptr);       // trailing blanks cut
    EXPECT_NE(record.find_prefix("-"), nullptr);  // the marker pressure is shown
    plat_delete_recording_dc(rec);
    delete_fonts();
}

}  // namespace
