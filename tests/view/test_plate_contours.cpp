// Plate contours: the band of a value, the level crossings along an edge, contour lines and
// colour bands of one polygon checked at pixels of a linear field, the rounded band boundaries,
// and the soil pressure contours of a solved foundation slab mesh painted through the view.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/plate_element_forces.h"
#include "design/design_all_footings.h"
#include "design/footing_solution.h"
#include "platform/print.h"
#include "platform/testing.h"
#include "tests/platform/test_print_support.h"
#include "tests/view/deflected_view_fixture.h"
#include "view/contour_ranges.h"
#include "view/deflected_plates.h"
#include "view/plate_contours.h"
#include "view/plate_layer.h"
#include "view/view_painting.h"

namespace {

// Levels 90, 80, ..., 10.
void tens()
{
    for (int32_t k = 0; k < contour_level_count; ++k)
        contour_level_bounds[k] = 90.0 - 10.0 * k;
}

COLORREF band_colour(int32_t b) { return plate_band_colours[b + 1]; }

class PlateContours : public deflected_view_test {};

// A value's band counts the levels above it; a value on a level belongs to the band above it.
TEST_F(PlateContours, BandsCountTheLevelsAboveAValue)
{
    tens();
    const struct {
        double value;
        int32_t band;
    } cases[] = {{95, 0}, {90, 0}, {89.9, 1}, {50, 4}, {49.99, 5}, {10, 8}, {5, 9}, {-1e9, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(contour_band(c.value, contour_table_plate), c.band) << c.value;
    EXPECT_EQ(contour_level_color(3, contour_table_plate), RGB(128, 0, 128));
    EXPECT_EQ(contour_level_color(0, contour_table_solid), RGB(160, 32, 240));
}

// Levels between two values are crossed at t = (level - v2) / (v1 - v2) from point 2 towards
// point 1; a second edge through the same levels fills the second crossings.
TEST_F(PlateContours, EdgeCrossingsLieWhereTheLevelsInterpolate)
{
    tens();
    contour_crossings r;
    r.clear();
    // 85 at x = 0, 55 at x = 30: levels 80, 70, 60 at x = 5, 15, 25.
    contour_edge_crossings(85, 0, 0, 55, 30, 0, r, 1, contour_table_plate);
    const int32_t xs[3] = {5, 15, 25};
    for (int32_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(r.edge1[k], 1) << k;
        EXPECT_EQ(r.x1[k], xs[k - 1]) << k;
        EXPECT_EQ(r.edge2[k], -1) << k;
    }
    EXPECT_EQ(r.edge1[0], -1);
    EXPECT_EQ(r.edge1[4], -1);
    // The other way along a vertical edge: 55 at y = 0, 85 at y = 60.
    contour_edge_crossings(55, 0, 0, 85, 0, 60, r, 3, contour_table_plate);
    EXPECT_EQ(r.edge2[1], 3);
    EXPECT_EQ(r.y2[1], 50);
    EXPECT_EQ(r.y2[3], 10);
    // One band: nothing.
    contour_crossings none;
    none.clear();
    contour_edge_crossings(61, 0, 0, 69, 10, 10, none, 2, contour_table_plate);
    for (int32_t k = 0; k < contour_band_count; ++k)
        EXPECT_EQ(none.edge1[k], -1);
}

// A square with v = 95 - 0.9 (x - 100) on pixels 100..200: the bands and lines fall where the
// linear field crosses the levels, in every one of the four triangles about the centre.
TEST_F(PlateContours, BandsAndLinesOfALinearField)
{
    open_view(3);
    tens();
    const int32_t xs[4] = {100, 200, 200, 100}, ys[4] = {100, 100, 200, 200};
    const double values[4] = {95, 5, 5, 95};
    picture_canvas bands(300, 300);
    draw_contoured_polygon(bands.dc, nullptr, xs, ys, values, 4, 150, 150, 2, contour_table_plate);
    for (int y : {107, 122, 139, 161, 178, 193})
        for (int x = 102; x < 200; x += 3) {
            const double v = 95 - 0.9 * (x - 100);
            const int32_t band = contour_band(v, contour_table_plate);
            // Away from the levels and the triangle sides.
            const double to_level = std::fmod(v + 1000.0, 10.0);
            if (to_level < 2.5 || to_level > 7.5 || std::abs((x - 100) - (y - 100)) < 3 ||
                std::abs((x - 100) - (200 - y)) < 3)
                continue;
            EXPECT_EQ(GetPixel(bands.dc, x, y), band_colour(band)) << x << "," << y;
        }
    picture_canvas lines(300, 300);
    draw_contoured_polygon(lines.dc, nullptr, xs, ys, values, 4, 150, 150, 1, contour_table_plate);
    // Level 4 (50) runs down x = 150, level 0 (90) near x = 105.6; between them nothing.
    for (int y : {110, 130, 170, 190}) {
        EXPECT_TRUE(near(lines, 150, y, band_colour(4))) << y;
        EXPECT_TRUE(near(lines, 105, y, band_colour(0), 2)) << y;
        EXPECT_EQ(GetPixel(lines.dc, 145, y), white) << y;
    }
    // One band: one colour and no line.
    const double flat[4] = {61, 62, 69, 65};
    picture_canvas one(300, 300);
    draw_contoured_polygon(one.dc, nullptr, xs, ys, flat, 4, 150, 150, 1, contour_table_plate);
    EXPECT_EQ(lit_in(one, 90, 90, 210, 210), 0);
    draw_contoured_polygon(one.dc, nullptr, xs, ys, flat, 4, 150, 150, 2, contour_table_plate);
    for (auto [x, y] : {std::pair{103, 103}, {150, 150}, {197, 197}, {110, 190}})
        EXPECT_EQ(GetPixel(one.dc, x, y), band_colour(3)) << x << "," << y;
}

// The band boundaries: the worked example, a user range narrower than the results, and a pinned
// soil pressure range.
TEST_F(PlateContours, BandBoundariesRoundTheRange)
{
    double out[11];
    // raw 1.72 -> step 1.8; mid 15.3 -> first 15.4.
    EXPECT_NEAR(contour_band_boundaries(14.9, -2.3, false, false, false, out), 1.8, 1e-12);
    EXPECT_NEAR(out[0], 15.4, 1e-9);
    EXPECT_NEAR(out[10], 15.4 - 18.0, 1e-9);
    // Both flags: eight bands between the markers; raw 10 / 8 = 1.25 -> step 1.3.
    EXPECT_NEAR(contour_band_boundaries(10, 0, true, true, false, out), 1.3, 1e-12);
    EXPECT_EQ(out[0], 999.99);
    EXPECT_EQ(out[10], -999.99);
    EXPECT_NEAR(out[1] - out[2], 1.3, 1e-9);
    // Pinned 20 down to 0: nine bands of 2.3 from 20.7, then 0.001 and 0.
    EXPECT_NEAR(contour_band_boundaries(20, 0, false, false, true, out), 2.3, 1e-12);
    EXPECT_NEAR(out[0], 20.7, 1e-9);
    EXPECT_NEAR(out[8], 2.3, 1e-9);
    EXPECT_EQ(out[9], 0.001);
    EXPECT_EQ(out[10], 0.0);
    // No spread: 1 down to -1, raw 0.2 -> step 0.21.
    EXPECT_NEAR(contour_band_boundaries(0, 0, false, false, false, out), 0.21, 1e-12);
}

// A slab mesh of two plates over plan X 0..20, Z 0..10, soil pressure equal to X: the painted
// view shows a contour line of each level at X = level, in the level's colour.
class SoilPressureContours : public PlateContours {
protected:
    void SetUp() override
    {
        PlateContours::SetUp();
        solved_slab_with_pressure_as_x();
        open_view(3);
        view->display_options.plate_draw = 1;
        view->display_options.plate_contours = 1;
        view->display_options.contour_value = 16;
        view->display_options.contour_user_range = 0;
        view->display_options.deflected_kind = 0;
    }
};

TEST_F(SoilPressureContours, ContourLinesStandAtTheirPressures)
{
    picture_canvas c(picture_side, picture_side);
    paint_model_view(c.dc, nullptr, 0, 0, picture_side - 1, picture_side - 1);
    // Pinned range 20..0: levels 18.4, 16.1, ..., 2.3, 0.001.
    EXPECT_NEAR(contour_level_bounds[0], 18.4, 1e-9);
    EXPECT_NEAR(contour_level_bounds[7], 2.3, 1e-9);
    EXPECT_EQ(plate_band_colours[10], RGB(255, 255, 255));
    for (int32_t k : {0, 3, 7}) {
        int x, y;
        pixel(contour_level_bounds[k], 0, 3, &x, &y);
        EXPECT_TRUE(near(c, x, y, band_colour(k), 2)) << k;
    }
    // Between two levels, clear of the plate edge at X = 10, nothing.
    int x, y;
    pixel(12.5, 0, 3, &x, &y);
    EXPECT_TRUE(c.lit(x, y) == false);

    // The same lines on the deflected plates (a vertical deflection keeps the plan in place).
    view->display_options.deflected_kind = 1;
    picture_canvas d(picture_side, picture_side);
    draw_deflected_plates(d.dc, nullptr, -1);
    pixel(contour_level_bounds[3], 0, 7, &x, &y);
    EXPECT_TRUE(near(d, x, y, band_colour(3), 2));
    // A hidden slab hides its plates.
    view->slab_select[0] = 0;
    picture_canvas hidden(picture_side, picture_side);
    draw_deflected_plates(hidden.dc, nullptr, -1);
    EXPECT_TRUE(hidden.lit(x, y) == false);
}

// Plates drawn where they stand carry their numbers when the view labels plates.
TEST_F(SoilPressureContours, PlateNumbersStandAtTheCentres)
{
    view->display_options.plate_contours = 0;
    for (int32_t labels : {0, 1}) {
        view->display_options.plate_labels = labels;
        picture_canvas c(picture_side, picture_side);
        draw_plate_layer(c.dc, nullptr, -1);
        int x, y;
        pixel(5, 0, 5, &x, &y);
        EXPECT_EQ(lit_in(c, x - 6, y - 12, x + 6, y + 2) > 0, labels == 1) << labels;
        pixel(10, 0, 5, &x, &y);  // the edge between the two plates
        EXPECT_TRUE(near(c, x, y, clr_plate_outline));
    }
}

// A user range typed as 5 to 10 runs from 10 down to 5 and leaves the pressures above and below
// it in the open end bands: eight bands of 0.63 (raw 5 / 8) from 10.1 (mid 10.02) to 5.06.
TEST_F(SoilPressureContours, AUserRangeMarksTheOpenBands)
{
    view->display_options.contour_user_range = 1;
    view->contour_max = 5;
    view->contour_min = 10;
    plate_contour_range();
    EXPECT_EQ(plate_band_values[0], 999.99);
    EXPECT_EQ(plate_band_values[10], -999.99);
    EXPECT_NEAR(contour_level_bounds[0], 10.1, 1e-9);
    EXPECT_NEAR(contour_level_bounds[8], 10.1 - 8 * 0.63, 1e-9);
    EXPECT_EQ(plate_band_colours[10], RGB(0, 0, 128));
}

// Without a slab mesh the soil pressure range comes from the beam's points and the footings'
// corner pressures, pinned at 0: beam points 2, 5, 3 give nine bands of 0.56 (raw 5 / 9) from
// 5.04; a footing pressing 12 widens them to 1.4 (raw 12 / 9) from 12.6.
TEST_F(SoilPressureContours, BeamsAndFootingsSetTheSoilPressureRange)
{
    fnd_plate_count = 0;
    init_fnd_member(&fnd_beams[0]);
    fnd_beams[0].start_point = 1;
    fnd_beams[0].end_point = 3;
    fnd_beam_count = 1;
    const double pressures[3] = {2, 5, 3};
    for (int32_t i = 0; i < 3; ++i)
        fnd_results.combinations[0].node_stresses[static_cast<size_t>(i)].values[fnd_ns_soil_pressure] = pressures[i];
    plate_contour_range();
    EXPECT_NEAR(plate_band_step, 0.56, 1e-12);
    EXPECT_NEAR(contour_level_bounds[0], 5.04 - 0.56, 1e-9);
    auto* footing = static_cast<footing_solution*>(std::calloc(1, sizeof(footing_solution)));
    footing->support_index = 1;
    footing->max_bearing[0] = 12.0;
    footing->bearing_2[0] = 1.0;
    fnd_footing_solutions[0] = footing;
    fnd_footing_solution_count = 1;
    plate_contour_range();
    EXPECT_NEAR(plate_band_step, 1.4, 1e-12);
    EXPECT_NEAR(contour_level_bounds[0], 12.6 - 1.4, 1e-9);
    free_footing_solutions(fnd_footing_solutions, &fnd_footing_solution_count);
}

// The rendered slab of a mesh plate seen from the side: 12 in thick below the plan, moved down
// with its point deflections when asked; nothing unless slabs are drawn rendered.
TEST_F(SoilPressureContours, ARenderedSlabHangsBelowItsPlane)
{
    reset_view_elevation(view);
    const int32_t corners[4] = {1, 2, 5, 4};
    const double coords[12] = {0, 0, 0, 10, 0, 0, 10, 0, 10, 0, 0, 10};
    const double deflected = 1.0;
    auto colour_at = [&](const picture_canvas& c, double x, double y) {
        int px, py;
        pixel(x, y, 5, &px, &py);
        return GetPixel(c.dc, px, py);
    };
    picture_canvas off(picture_side, picture_side);
    draw_rendered_shell_element(off.dc, nullptr, 12, corners, coords, nullptr, 0, -1);
    EXPECT_EQ(colour_at(off, 5, -6), white);
    view->display_options.plate_draw = 3;
    view->display_options.plate_transparency = 0;
    picture_canvas c(picture_side, picture_side);
    draw_rendered_shell_element(c.dc, nullptr, 12, corners, coords, nullptr, 0, -1);
    EXPECT_EQ(colour_at(c, 5, -6), clr_plate_render_dark);
    EXPECT_EQ(colour_at(c, 5, -13), white);
    for (force_result& row : fnd_results.combinations[0].deflections)
        row.values[1] = 2.0;  // downward
    view->display_options.deflected_kind = 1;
    picture_canvas d(picture_side, picture_side);
    draw_rendered_shell_element(d.dc, nullptr, 12, corners, coords, &deflected, 0, -1);
    EXPECT_EQ(colour_at(d, 5, -13), clr_plate_render_dark);
    EXPECT_EQ(colour_at(d, 5, -1), white);
}

// The contour view printed on the PDF printer: one page whose picture carries the red line of
// the top level (nothing else in this plan is red).
TEST_F(SoilPressureContours, TheContourViewPrintsToAPdfPage)
{
    if (!poppler_available())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    scratch_folder folder;
    plat_set_printer_folder(folder.path().c_str());
    HDC dc = CreateDC(nullptr, PLAT_PRINTER_NAME, nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    DOCINFO info{};
    info.cbSize = sizeof info;
    info.lpszDocName = "Soil pressure";
    ASSERT_GT(StartDoc(dc, &info), 0);
    ASSERT_GT(StartPage(dc), 0);
    const int width = GetDeviceCaps(dc, HORZRES), height = GetDeviceCaps(dc, VERTRES);
    report_to_printer = 1;
    print_line_scale = 2.0;
    paint_model_view(dc, nullptr, 0, 0, width - 1, height - 1);
    ASSERT_GT(EndPage(dc), 0);
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    const std::vector<std::string> files = plat_printed_files();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(pdf_info(files[0], "Pages:"), "Pages: 1");
    cairo_surface_t* page = render_pdf_page(files[0], 1, 30, folder.path());
    ASSERT_NE(page, nullptr);
    int red = 0;
    for (int y = 0; y < cairo_image_surface_get_height(page); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(page); ++x) {
            const unsigned p = rendered_pixel(page, x, y);
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            red += r > 150 && g < 100 && b < 100 ? 1 : 0;  // red: the line of level 0
        }
    cairo_surface_destroy(page);
    EXPECT_GT(red, 0);
}

}  // namespace
