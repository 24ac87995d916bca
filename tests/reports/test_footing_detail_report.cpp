// The footing detail report: the worked cases V1, V5 and V6 drawn on a screen bitmap and printed
// to PDF, the halt messages, the bearing failure and the page frame.
// Units: ft, in, kips, k-ft, ksf; ACI 318-11.
#include <algorithm>
#include <cstring>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "design/footing_report_values.h"
#include "files/model_paths.h"
#include "platform/print.h"
#include "platform/testing_gdi.h"
#include "platform/testing_print.h"
#include "reports/footing_detail_report.h"
#include "reports/footing_detail_window.h"
#include "reports/footing_report_frame.h"
#include "reports/report_text.h"
#include "tests/design/footing_test_fixture.h"
#include "tests/reports/report_print_fixture.h"

namespace {

constexpr int32_t dead = 0;
constexpr int32_t live = 1;

class footing_detail_report : public footing_test {
protected:
    plat_test_session session_;
    scratch_folder folder_;
    std::unique_ptr<print_environment> environment_;
    foot_detail_parms parms_;
    std::vector<drawn_text> log_;

    void SetUp() override
    {
        footing_test::SetUp();
        environment_ = std::make_unique<print_environment>();
        rebar_data[6] = {"#6", 0.75, pi * 0.75 * 0.75 / 4.0};
        fresh_record();
        std::fill(parms_.settings, parms_.settings + fr_setting_count, 1);
        parms_.settings[fr_further] = parms_.settings[fr_spare] = 0;
        parms_.width = 701;
        parms_.footing = record_.get();
        drawn_text_log = &log_;
    }
    void TearDown() override
    {
        drawn_text_log = nullptr;
        environment_.reset();
        footing_test::TearDown();
    }
    int32_t add_row(int32_t service, double d, double l, const char* label = nullptr)
    {
        footing_LC_record& row = footing_LC_data[footing_LC_count];
        init_footing_LC_record(&row);
        std::snprintf(row.label, footing_LC_label_size, "%s", label ? label : service ? "Service D+L" : "Design 1.2D+1.6L");
        row.service = service;
        row.abif = 1.0;
        row.sf = 1.5;
        row.combination = footing_LC_count + 1;
        row.categories[0] = dead;
        row.factors[0] = d;
        row.categories[1] = live;
        row.factors[1] = l;
        combination_load sum{};
        sum.p = d * record_->category_loads[dead].p + l * record_->category_loads[live].p;
        record_->combination_loads[footing_LC_count] = sum;
        return footing_LC_count++;
    }
    void design_v1()
    {
        define_v1_footing();
        record_->category_loads[dead].p = 200.0;
        record_->category_loads[live].p = 150.0;
        add_row(1, 1.0, 1.0);
        add_row(0, 1.2, 1.6);
        design();
        std::snprintf(record_->label, sizeof record_->label, "F1 - P1");
    }
    footing_report_call call(int32_t printing = 0) const
    {
        footing_report_call c;
        c.printing = printing;
        c.concrete_bearing_check = 1;
        c.fc = 4.0;
        c.fy = 60.0;
        c.concrete_unit_weight = 0.150;
        c.min_steel_ratio = 0.0018;
        c.max_steel_ratio = 0.0075;
        c.bottom_cover = c.top_cover = 3.0;
        c.pedestal_cover = 1.5;
        c.bottom_bar_size = c.top_bar_size = 7;
        c.pedestal_bar_size = 8;
        c.tie_size = 3;
        c.safety_factor = 1.5;
        c.concrete_code = aci_318_11;
        return c;
    }
    // Draws on a white bitmap as the window does; returns the report height.
    int32_t screen(const std::string& png = "")
    {
        HDC desktop = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(desktop);
        HBITMAP bitmap = CreateCompatibleBitmap(desktop, parms_.width, 2600);
        ReleaseDC(nullptr, desktop);
        HGDIOBJ old = SelectObject(dc, bitmap);
        RECT all{0, 0, parms_.width, 2600};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        int32_t bottom = 0;
        footing_solution_report(dc, parms_, 2, 2, parms_.width - 2, &bottom, call());
        if (!png.empty()) {
            EXPECT_TRUE(plat_snapshot_dc(dc, png.c_str()));
        }
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        return bottom;
    }
    // Prints to a PDF of that name; returns the report height on the last page.
    int32_t paper(const std::string& pdf)
    {
        plat_set_printer_folder(folder_.path().c_str());
        HDC printer = CreateDC(nullptr, PLAT_PRINTER_NAME, nullptr, nullptr);
        // The printed report keeps the window's width: W - 4 units across the page.
        foot_detail_parms printed = parms_;
        const int32_t across = printed.width - 4;
        print_area_width = GetDeviceCaps(printer, HORZRES);
        print_area_height = GetDeviceCaps(printer, VERTRES);
        DOCINFO info{};
        info.cbSize = sizeof info;
        info.lpszDocName = "footing";
        info.lpszOutput = pdf.c_str();
        EXPECT_GT(StartDoc(printer, &info), 0);
        StartPage(printer);
        SetMapMode(printer, MM_ISOTROPIC);
        SetWindowExtEx(printer, across, across, nullptr);
        SetViewportExtEx(printer, print_area_width, print_area_height, nullptr);
        print_cancelled = print_error = 0;
        int32_t bottom = 0;
        footing_solution_report(printer, printed, 2, 2, parms_.width - 2, &bottom, call(1));
        EndPage(printer);
        EndDoc(printer);
        DeleteDC(printer);
        return bottom;
    }
    bool drew(const std::string& text) const
    {
        return std::any_of(log_.begin(), log_.end(), [&](const drawn_text& t) { return t.text == text; });
    }
    const drawn_text* find(const std::string& text) const
    {
        for (const drawn_text& t : log_)
            if (t.text == text)
                return &t;
        return nullptr;
    }
    bool drew_starting(const std::string& prefix) const
    {
        return std::any_of(log_.begin(), log_.end(), [&](const drawn_text& t) { return t.text.rfind(prefix, 0) == 0; });
    }
};

TEST_F(footing_detail_report, v1_on_screen_and_paper)
{
    design_v1();
    ASSERT_EQ(record_->designed, 1);
    screen(folder_.path() + "/v1.png");
    for (const char* title : {"Sketch", "Details", "Geometry, Materials and Criteria", "Loads", "Soil Bearing",
                              "Footing Flexure Design (Bottom Bars)", "Footing Shear Check",
                              "Concrete Bearing Check (Vertical Loads Only)", "Overturning Check (Service)",
                              "Sliding Check (Service)", "F1 - P1"})
        EXPECT_TRUE(drew(title)) << title;
    // Mu-xx 375.0 k-ft against phi Mn 531.3 k-ft (10 #7 = 6.013 in^2, d = 20.125 in, a = 0.983 in):
    // UC 375 / 531.3 = 0.706; q = 374.3 / 81 = 4.621 ksf, ratio 0.924.
    EXPECT_TRUE(drew(".70585")) << "UC of Mu-xx";
    EXPECT_TRUE(drew("375"));
    EXPECT_TRUE(drew("6.013"));
    EXPECT_TRUE(drew("4.621 (A)"));
    EXPECT_TRUE(drew(".924"));
    // Punching 420.18 / 582.31 = 0.722, one-way 110.56 / 206.20 = 0.536.
    EXPECT_TRUE(drew(".722"));
    EXPECT_TRUE(drew(".536"));
    // Bearing 480 / (2203.2 x 0.65) = 0.335: Bu undivided, phi applied once (0.516 if twice).
    EXPECT_TRUE(drew("480"));
    EXPECT_TRUE(drew(".335"));
    EXPECT_TRUE(drew("x Dir. Steel: 6.01 in"));

    // A one-page report measures the same on paper as on screen.
    for (int32_t off : {fr_sketch, fr_details, fr_loads, fr_bearing_contours, fr_overturning, fr_sliding})
        parms_.settings[off] = 0;
    log_.clear();
    const int32_t on_screen = screen();
    if (!poppler_tools_present())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    const std::string pdf = folder_.path() + "/v1.pdf";
    const int32_t on_paper = paper(pdf);
    EXPECT_EQ(on_paper, on_screen);
    EXPECT_EQ(pdf_page_count(pdf), 1);
    const std::string text = pdf_text(pdf);
    for (const char* expected : {"Footing Shear Check", "Plinto Version 4.00", "Page 1", ".335"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

// V5 after its design: x bars banded 2 / 9 / 2 #6 over 24, 72 and 24 in are redistributed by
// the spacing limit; V6: a net allowable with overburden and a pedestal of 8 #8.
TEST_F(footing_detail_report, v5_and_v6_hand_numbers)
{
    footing_solution& r = *record_;
    r.status = 5.6125;
    r.length = 10;
    r.width = 6;
    r.thickness = 24;
    r.allowable_bearing = 6.0;
    r.bottom_bar_area = rebar_data[6].area;
    r.controlling_direction = 1;
    r.region_width[0] = r.region_width[2] = 24;
    r.region_width[1] = 72;
    r.region_bar_count[0] = r.region_bar_count[2] = 2;
    r.region_bar_count[1] = 9;
    r.bottom_bar_count_x = 13;
    r.bottom_bar_count_z = 10;
    const int32_t service = add_row(1, 1, 1), strength = add_row(0, 1.2, 1.6);
    r.max_bearing[service] = 5.6125;  // N = 243 k, e = 0.643 ft: 4.05 (1 + 0.386)
    r.max_bearing_corner[service] = 1;
    r.mu_xx[strength] = 368.02;
    r.mu_zz[strength] = 126.56;
    r.vc_punching = -999;
    r.vu_punching[strength] = -999;
    footing_report_call c = call();
    c.bottom_bar_size = 6;
    std::snprintf(r.label, sizeof r.label, "V5");
    int32_t bottom = 0;
    {
        HDC dc = CreateCompatibleDC(nullptr);
        footing_solution_report(dc, parms_, 2, 2, 699, &bottom, c);
        DeleteDC(dc);
    }
    // q 5.6125 / 6.0 = 0.935.
    EXPECT_TRUE(drew("5.613 (A)") || drew("5.612 (A)"));
    EXPECT_TRUE(drew(".935"));
    // z bars 10 #6 = 4.418 in^2 over 72 in, d = 20.25: a = 1.0828 in, phi Mn = 391.81 k-ft,
    // UC 368.02 / 391.81 = 0.93927.
    EXPECT_TRUE(drew(".93927")) << "UC of Mu-xx";
    // x bars: (24 - 3) / 1 = 21 in > 18 in, so ceil(114 / 9) + 1 = 14 #6 (6.185 in^2), no bands;
    // phi Mn 550.95 k-ft, UC 126.56 / 550.95 = 0.230.
    EXPECT_EQ(r.bottom_bar_count_x, 14);
    EXPECT_EQ(r.controlling_direction, 0);
    EXPECT_TRUE(drew(".22971")) << "UC of Mu-zz";
    EXPECT_TRUE(drew("6.185"));
    // Punching -999 shows "NA" in both cells; one-way strengths never computed have no ratio.
    for (const drawn_text& t : log_)
        EXPECT_EQ(t.text.find("nan"), std::string::npos);

    // V6: net 6.5 ksf + 73.75 k / 100 ft^2 = 7.2375 ksf gross; q 7.05, ratio 0.974.
    log_.clear();
    fresh_record();
    footing_LC_count = 0;
    parms_.footing = record_.get();
    definition_ = {};
    init_footing(&definition_);
    definition_.ped_x = definition_.ped_z = 20;
    definition_.ped_height = 36;
    fnd_footing_defs[0] = definition_;
    fnd_footing_def_count = 1;
    footing_solution& v6 = *record_;
    v6.footing_def_index = 0;
    v6.status = 7.05;
    v6.length = v6.width = 10;
    v6.thickness = 30;
    v6.allowable_bearing = 6.5;
    v6.allowable_is_gross = 0;
    v6.sw_ob_weight = 73.75;
    v6.has_pedestal = 1;
    v6.pedestal_bar_count = 8;
    v6.bearing_capacity = 2720;  // 0.85 x 4 x 400 x 2
    const int32_t s6 = add_row(1, 1, 1), d6 = add_row(0, 1.2, 1.6);
    v6.max_bearing[s6] = 7.05;
    v6.max_bearing_corner[s6] = 1;
    v6.bu_bearing[d6] = 851.5;
    v6.vc_punching = -999;
    v6.vu_punching[d6] = -999;
    {
        HDC dc = CreateCompatibleDC(nullptr);
        footing_solution_report(dc, parms_, 2, 2, 699, &bottom, call());
        DeleteDC(dc);
    }
    EXPECT_TRUE(drew("7.238") || drew("7.237")) << "gross allowable";
    EXPECT_TRUE(drew(".974"));
    EXPECT_TRUE(drew("6.5 ksf (net)"));
    // 8 #8 on 20 x 20 in: 8 x 0.7854 / 400 = 1.5708 %.
    EXPECT_TRUE(drew("1.5708"));
    // Bearing 851.5 / (2720 x 0.65) = 0.4816.
    EXPECT_TRUE(drew(".482"));
}

TEST_F(footing_detail_report, drawing_again_changes_no_result)
{
    design_v1();
    screen();
    const footing_solution first = *record_;
    log_.clear();
    screen();
    EXPECT_EQ(record_->phi_mn_z, first.phi_mn_z);
    EXPECT_EQ(record_->max_bearing_value, first.max_bearing_value);
    EXPECT_EQ(record_->max_mu_xx_comb, first.max_mu_xx_comb);
    EXPECT_EQ(record_->bottom_bar_count_x, first.bottom_bar_count_x);
}

TEST_F(footing_detail_report, halts_draw_only_their_lines)
{
    add_row(1, 1, 1, "Service A");
    add_row(1, 1, 1, "Service B");
    add_row(0, 1.2, 1.6, "Design C");
    add_row(0, 1.2, 1.6, "Design D");
    struct halt {
        double status;
        int32_t combination;
        const char* first;
        size_t lines;
    } halts[] = {
        {-1, 1, "Load resultant for Service B combination is off the footing.", 2},
        {-2, 0, "Pedastal overhangs the edge of the footing.", 2},
        {-3, 0, "The footing is unstable in Service A combination.", 1},
        {-4, 10003, "Net uplift for Design D combination, solution halted.", 5},
        {-5, 0, "Service combination Service A has moments with no vertical load.", 2},
        {-6, 0, "Neutral axis location X1,Z1 and X2,Z2 are likely to be inaccurate.", 1},
        {-7, 0, "Please make sure that at least one of the solve and service check box is selected in load "
                "combination spreadsheet.", 1},
        {-9, 0, "The solution is not possible for the geometry you have specified. Change the geometry and re-run.", 1},
        {0, 0, "No loads applied; no calculations are available.", 1},
    };
    for (const halt& h : halts) {
        record_->status = h.status;
        record_->status_combination = h.combination;
        log_.clear();
        const int32_t bottom = screen();
        const drawn_text* first = find(h.first);
        ASSERT_NE(first, nullptr) << h.first;
        EXPECT_EQ(first->colour, RGB(128, 0, 0));
        std::vector<int32_t> red;
        for (const drawn_text& t : log_)
            if (t.colour == RGB(128, 0, 0))
                red.push_back(t.y);
        EXPECT_EQ(red.size(), h.lines) << h.first;
        EXPECT_FALSE(drew("Sketch"));
        // The height is one line below the last message line, plus 10.
        const int32_t line = red.size() > 1 ? red[1] - red[0] : bottom - red.back() - 10;
        EXPECT_EQ(bottom, red.back() + line + 10) << h.first;
        // Only the uplift naming a design combination, without self weight, adds the hints.
        EXPECT_EQ(drew("You might want to include self wt and overburden"), h.status == -4)
            << h.first;
    }
}

TEST_F(footing_detail_report, a_bearing_at_the_allowable_is_a_failure)
{
    record_->status = 5.0;
    record_->length = record_->width = 6.0;
    record_->thickness = 24.0;
    const int32_t s = add_row(1, 1, 1);
    add_row(0, 1.2, 1.6);
    record_->max_bearing[s] = 5.0;  // the allowable exactly
    record_->max_bearing_corner[s] = 1;
    screen();
    EXPECT_EQ(record_->status, footing_status_bearing_failure);
    ASSERT_NE(find("5 (A)"), nullptr);
    EXPECT_EQ(find("5 (A)")->colour, RGB(128, 0, 0));
    EXPECT_TRUE(drew("- No Design Calculations Due to Soil Bearing Failure -"));
    EXPECT_TRUE(drew("Soil Bearing"));
    EXPECT_FALSE(drew("Details"));
    EXPECT_FALSE(drew("Overturning Check (Service)"));
    EXPECT_FALSE(drew("Footing Shear Check"));
}

TEST(footing_report_frame, dates_paths_and_the_strict_page_test)
{
    EXPECT_EQ(footing_report_date(2026, 1, 5), "January 5, 2026");
    EXPECT_EQ(footing_report_date(2026, 12, 10), "December 10, 2026");
    auto never = [](const std::string&) { return false; };
    EXPECT_EQ(footing_footer_line("C:\\a\\b\\model.fnd", never), "Plinto Version 4.00       [C:\\...\\...\\model.fnd]");
    EXPECT_EQ(footing_footer_line("model.fnd", never), "Plinto Version 4.00       [model.fnd]");
    // The shortening stops once the line fits: 51 characters, one pass gives 49.
    auto fits = [](const std::string& t) { return t.size() <= 49; };
    EXPECT_EQ(footing_footer_line("C:\\alpha\\beta\\model.fnd", fits),
              "Plinto Version 4.00       [C:\\...\\beta\\model.fnd]");
}

TEST_F(footing_detail_report, a_block_ending_on_the_page_bottom_breaks)
{
    if (!poppler_tools_present())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    plat_set_printer_folder(folder_.path().c_str());
    HDC printer = CreateDC(nullptr, PLAT_PRINTER_NAME, nullptr, nullptr);
    const std::string pdf = folder_.path() + "/breaks.pdf";
    DOCINFO info{};
    info.cbSize = sizeof info;
    info.lpszDocName = "breaks";
    info.lpszOutput = pdf.c_str();
    ASSERT_GT(StartDoc(printer, &info), 0);
    StartPage(printer);
    // 1 logical unit = 2 pixels; a page 1000 pixels high.
    parms_.width = 104;
    print_area_width = 200;
    print_area_height = 1000;
    int32_t y = 100, page = 1;
    // (y + h) x 2 - 0 + 20 x 2 = 1000 exactly: no room.
    footing_report_page_break(printer, parms_, &y, 380, &page, 0, 0, 100, 20);
    EXPECT_EQ(page, 2);
    y = 100;
    footing_report_page_break(printer, parms_, &y, 379, &page, 0, 0, 100, 20);
    EXPECT_EQ(page, 2);
    EXPECT_EQ(y, 100);
    // A cancel during the page loop ends the page and starts no other.
    print_cancelled = 1;
    footing_report_page_break(printer, parms_, &y, 1000, &page, 0, 0, 100, 20);
    EXPECT_EQ(page, 2);
    print_cancelled = 0;
    EndPage(printer);
    EndDoc(printer);
    DeleteDC(printer);
    EXPECT_EQ(pdf_page_count(pdf), 2);
}

}  // namespace
