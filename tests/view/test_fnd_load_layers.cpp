// Foundation point, line and area loads in a model view: a tiny model drawn in a front elevation
// (X right, Y up), the arrow ends checked at the pixels the projection gives for their lengths,
// the elevations against the supports and walls they stand on, and the values read back from a
// printed PDF page.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/product_variant.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "platform/print.h"
#include "platform/testing.h"
#include "settings/plot_options_file.h"
#include "tests/platform/test_print_support.h"
#include "tests/support/program/fnd_state.h"
#include "tests/view/layer_view_fixture.h"
#include "tests/view/picture_canvas.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"
#include "view/drawing_primitives.h"
#include "view/fnd_area_load_layer.h"
#include "view/fnd_load_layer.h"
#include "view/load_dispatch.h"
#include "view/view_colours.h"
#include "view/view_orientation.h"
#include "view/view_painting.h"
#include "view/view_projection.h"
#include "view/view_record.h"
#include "view/view_state.h"

namespace {

class FndLoadLayers : public layer_view_test {
protected:
    static void line_load(int32_t category, int32_t from, int32_t to, double start, double end)
    {
        fnd_line_load& l = fnd_line_loads[fnd_line_load_count++];
        init_fnd_line_load(&l);
        l.category = category, l.start_point = from, l.end_point = to;
        l.start_magnitude = start, l.end_magnitude = end;
    }
    static void area_load(int32_t category, double magnitude, std::initializer_list<int32_t> corners)
    {
        fnd_area_load& a = fnd_area_loads[fnd_area_load_count++];
        init_fnd_area_load(&a);
        a.category = category, a.magnitude = magnitude;
        a.point_count = 0;
        for (int32_t p : corners)
            a.points[a.point_count++] = p;
    }
    // Pixels from the arrow head at (x, y) to the tail in column x, up (-1) or down (+1); the shaft
    // stops one pixel short of the tail, as a GDI line leaves out its last pixel.
    static int shaft(const picture_canvas& c, int x, int y, int direction)
    {
        int n = 0;
        while (c.lit(x, y + direction * (n + 1)))
            ++n;
        return n + 1;
    }
    double factors[65] = {};
};

// The largest summed force is 80 pixels long and one a tenth of it is lengthened to 30; a factor
// of -1 turns the arrows over; loads that cancel draw nothing; on a printer every length scales.
TEST_F(FndLoadLayers, PointLoadArrowsKeepTheirPixelLengths)
{
    point(1, 0, 0), point(2, 20, 0), point(3, 40, 0);
    add_fnd_point_load(0, 1, 'Y', 6.0);
    add_fnd_point_load(0, 1, 'Y', 4.0);  // one arrow of 10
    add_fnd_point_load(0, 2, 'Y', 1.0);
    add_fnd_point_load(0, 3, 'Y', 5.0);
    add_fnd_point_load(1, 3, 'Y', -5.0);  // cancels in the sum of categories 0 and 1
    factors[0] = factors[1] = 1.0;
    const auto [x1, y1] = at(0, 0, 0);
    const auto [x2, y2] = at(20, 0, 0);
    const auto [x3, y3] = at(40, 0, 0);
    {
        picture_canvas c(side, side);
        fndplplot(c.dc, factors, -1);
        EXPECT_EQ(shaft(c, x1, y1, -1), 80);
        EXPECT_EQ(shaft(c, x2, y2, -1), 30);
        EXPECT_FALSE(c.lit(x3, y3 - 5));
        EXPECT_EQ(GetPixel(c.dc, x1, y1 - 40), clr_point_load);
    }
    {
        factors[0] = -1.0, factors[1] = 0.0;
        picture_canvas c(side, side);
        fndplplot(c.dc, factors, -1);
        EXPECT_FALSE(c.lit(x1, y1 - 5));
        EXPECT_EQ(shaft(c, x1, y1, +1), 80);
    }
    {
        // One point alone, at twice the pixel lengths of a printer page.
        factors[0] = 1.0;
        report_to_printer = 1, print_line_scale = 2.0;
        picture_canvas c(side, side);
        fndplplot(c.dc, factors, 1);
        EXPECT_EQ(shaft(c, x2, y2, -1), 60);
        EXPECT_FALSE(c.lit(x1, y1 - 5));
    }
}

// The dispatcher shows a combination by its category factors (here -1, turning the arrow over) and
// draws only the kinds asked for.
TEST_F(FndLoadLayers, TheDispatcherTakesTheShownCombination)
{
    point(1, 0, 0);
    add_fnd_point_load(2, 1, 'Y', 5.0);
    fnd_LC_count = 2;
    init_fnd_load_combination(&fnd_LC_data[1]);
    fnd_LC_data[1].categories[0] = 2, fnd_LC_data[1].factors[0] = -1.0;
    auto& o = view->display_options;
    o.fnd_load_kind = 2, o.load_combination = 1;
    o.show_point_loads = 1;
    const auto [x, y] = at(0, 0, 0);
    picture_canvas c(side, side);
    draw_loads(c.dc, nullptr, -1, 3);  // area loads only
    EXPECT_FALSE(c.lit(x, y + 5));
    draw_loads(c.dc, nullptr, -1, -1);
    EXPECT_EQ(shaft(c, x, y, +1), 80);
    EXPECT_FALSE(c.lit(x, y - 5));
}

// Moments are arcs about the point: the largest of radius 80/3 pixels, one a tenth of it lengthened
// to 10 pixels. A moment about Z lies in the picture plane of the front elevation.
TEST_F(FndLoadLayers, MomentArcsKeepTheirPixelRadii)
{
    point(1, 0, 0), point(2, 40, 0);
    add_fnd_point_load(0, 1, 'z', 9.0);
    add_fnd_point_load(0, 2, 'z', 0.9);
    factors[0] = 1.0;
    picture_canvas c(side, side);
    fndplplot(c.dc, factors, -1);
    const auto [x1, y1] = at(0, 0, 0);
    const auto [x2, y2] = at(40, 0, 0);
    EXPECT_EQ(c.runs(y1, x1 + 1, x1 + 40), (std::vector<std::pair<int, int>>{{x1 + 27, x1 + 28}}));
    EXPECT_EQ(c.runs(y2, x2 + 1, x2 + 40), (std::vector<std::pair<int, int>>{{x2 + 10, x2 + 11}}));
    EXPECT_EQ(GetPixel(c.dc, x1 + 27, y1), clr_point_load);
}

// A vertical load stands on what the point carries: the footing's thickness (the mean of its
// limits before design), else the pedestal's height, else the pile cap's thickness, else the
// tallest retaining wall through the point. Lengths in feet, dimensions in inches.
TEST_F(FndLoadLayers, PointLoadsStandOnFootingsPedestalsCapsAndWalls)
{
    units_factors[factor_slot_lengths] = 12.0;
    for (int32_t n = 1; n <= 6; ++n)
        point(n, 10.0 * n, 0);
    fnd_footing_def_count = 1;
    init_footing(&fnd_footing_defs[0]);
    fnd_footing_defs[0].max_thickness = 24.0, fnd_footing_defs[0].min_thickness = 12.0;
    define_pile_cap(2, 12.0, 3.0, 12.0).thickness = 36.0;
    auto support = [](int32_t p, int32_t definition) {
        fnd_point_support& s = *init_point_support(&fnd_point_supports[fnd_point_support_count++]);
        s.point = p, s.definition = definition;
    };
    support(1, 0);
    support(3, fnd_footing_def_count + fnd_pile_def_count);  // the pile cap
    for (int32_t p : {1, 2}) {
        fnd_pedestal& ped = fnd_pedestals[fnd_pedestal_count++];
        init_fnd_pedestal(&ped);
        ped.point = p, ped.height = 30.0;
    }
    // A wall 8 ft high from point 4 to point 6, passing through point 5.
    fnd_retainwall_def_count = 1;
    init_retaining_wall(&fnd_retainwall_defs[0]);
    fnd_retainwall_defs[0].wall_height = 8.0;
    fnd_retaining_wall_count = 1;
    init_fnd_retaining_wall(&fnd_retainingwall_values[0]);
    fnd_retainingwall_values[0].start_point = 4, fnd_retainingwall_values[0].end_point = 6;
    fnd_retainingwall_values[0].definition = 0;
    point(7, 5, 5);

    const struct {
        int32_t point;
        double elevation;
    } cases[] = {{1, 18.0 / 12.0}, {2, 30.0 / 12.0}, {3, 36.0 / 12.0}, {4, 8.0}, {5, 8.0}, {6, 8.0}, {7, 0.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(fnd_point_load_elevation(c.point), c.elevation, 1e-12) << "point " << c.point;

    // The arrow's head is drawn at that elevation.
    add_fnd_point_load(0, 2, 'Y', 1.0);
    factors[0] = 1.0;
    picture_canvas c(side, side);
    fndplplot(c.dc, factors, -1);
    const auto [x, y] = at(20, 2.5, 0);
    EXPECT_EQ(shaft(c, x, y, -1), 80);
    EXPECT_FALSE(c.lit(x, y + 3));
}

// A line load stands on a wall only where it runs along it.
TEST_F(FndLoadLayers, LineLoadsStandOnTheWallsTheyRunAlong)
{
    // Wall from A (40, 0) to B (60, 0), 8 high.
    const double plan[][2] = {{40, 0}, {60, 0}, {50, 0}, {55, 0}, {70, 0}, {30, 0}, {40, 10}, {45, 5}, {65, 5}};
    for (int32_t i = 0; i < 9; ++i)
        point(i + 1, plan[i][0], plan[i][1]);
    fnd_retainwall_def_count = 1;
    init_retaining_wall(&fnd_retainwall_defs[0]);
    fnd_retainwall_defs[0].wall_height = 8.0;
    fnd_retaining_wall_count = 1;
    init_fnd_retaining_wall(&fnd_retainingwall_values[0]);
    fnd_retainingwall_values[0].start_point = 1, fnd_retainingwall_values[0].end_point = 2;

    const struct {
        int32_t from, to;
        double elevation;
        const char* what;
    } cases[] = {
        {2, 1, 8.0, "the wall's own ends, reversed"},
        {3, 4, 8.0, "inside the wall"},
        {6, 5, 8.0, "over the whole wall"},
        {3, 5, 8.0, "from inside the wall to beyond it"},
        {1, 5, 8.0, "from a wall end on beyond the other end"},
        {1, 6, 0.0, "from a wall end away from the wall"},
        {1, 7, 0.0, "square off a wall end"},
        {8, 9, 0.0, "parallel beside the wall"},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(fnd_line_load_elevation(c.from, c.to), c.elevation, 1e-12) << c.what;
}

// Arrows every 10 pixels, the largest value 40 pixels, tails joined; a load from B to A is a
// separate row; one shorter than half the spacing still shows both end arrows.
TEST_F(FndLoadLayers, LineLoadArrowsAndTailLine)
{
    point(1, 0, 0), point(2, 20, 0), point(3, 40, 0), point(4, 41, 0);
    line_load(0, 1, 2, 2.0, 4.0);
    line_load(0, 4, 3, 1.0, 1.0);  // 1 unit long: less than half of 2.5 units (10 pixels)
    factors[0] = 1.0;
    picture_canvas c(side, side);
    fnd_line_load_plot(c.dc, factors);
    const auto [xa, ya] = at(0, 0, 0);
    const auto [xb, yb] = at(20, 0, 0);
    EXPECT_NEAR(shaft(c, xa, ya, -1), 20, 1);  // the tail line may light the tail pixel
    EXPECT_NEAR(shaft(c, xb, yb, -1), 40, 1);  // the tail line may light the tail pixel
    // The second arrow, 2.5 units along at 2.25: 22 or 23 pixels.
    EXPECT_NEAR(shaft(c, xa + 10, ya, -1), 22.5, 1.0);
    EXPECT_TRUE(c.lit((xa + xb) / 2, ya - 30));  // the tail line
    const auto [xc, yc] = at(40, 0, 0);
    const auto [xd, yd] = at(41, 0, 0);
    EXPECT_NEAR(shaft(c, xc, yc, -1), 10, 1);  // the tail line may light the tail pixel
    EXPECT_NEAR(shaft(c, xd, yd, -1), 10, 1);  // the tail line may light the tail pixel
    EXPECT_EQ(GetPixel(c.dc, xc + 2, yc - 10), clr_load);

    // On a printer page the lengths and the spacing double.
    {
        report_to_printer = 1, print_line_scale = 2.0;
        picture_canvas printed(side, side);
        fnd_line_load_plot(printed.dc, factors);
        EXPECT_NEAR(shaft(printed, xb, yb, -1), 80, 1);
        EXPECT_NEAR(shaft(printed, xa + 20, ya, -1), 50, 1);  // 5 units along: 2.5 of 4
        report_to_printer = 0, print_line_scale = 1.0;
    }

    // An unselected end point hides the load.
    view->joint_selection[1] = 0;
    picture_canvas hidden(side, side);
    fnd_line_load_plot(hidden.dc, factors);
    EXPECT_FALSE(hidden.lit(xb, yb - 20));
}

// Each area load on its own at its factored value: the largest 40 pixels, the others in
// proportion; a negative value hangs below the plan; a hidden corner or a factor of 0 hides it.
TEST_F(FndLoadLayers, AreaLoadsAreRaisedOutlines)
{
    point(1, 0, 0), point(2, 20, 0), point(3, 20, 20), point(4, 0, 20);
    area_load(0, 2.0, {1, 2, 3, 4});
    area_load(1, 1.0, {1, 2, 3, 4});
    factors[0] = factors[1] = 1.0;
    const auto [x1, y1] = at(0, 0, 0);
    const auto [x2, y2] = at(20, 0, 0);
    const int xm = (x1 + x2) / 2;
    {
        picture_canvas c(side, side);
        draw_fnd_sla(c.dc, factors, -1);
        EXPECT_NEAR(shaft(c, x1, y1, -1), 40, 1);  // the tail line may light the tail pixel
        EXPECT_EQ(GetPixel(c.dc, xm, y1 - 40), clr_slab_value);  // tails of the first load
        EXPECT_TRUE(c.lit(xm, y1 - 20));                          // and of the second
        EXPECT_FALSE(c.lit(xm, y1 - 30));
    }
    {
        factors[0] = -1.0, factors[1] = 0.0;
        picture_canvas c(side, side);
        draw_fnd_sla(c.dc, factors, -1);
        EXPECT_NEAR(shaft(c, x1, y1, +1), 40, 1);  // the tail line may light the tail pixel
        EXPECT_TRUE(c.lit(xm, y1 + 40));
        EXPECT_FALSE(c.lit(xm, y1 - 20));
    }
    {
        factors[0] = 1.0;
        view->joint_selection[2] = 0;
        picture_canvas c(side, side);
        draw_fnd_sla(c.dc, factors, -1);
        EXPECT_FALSE(c.lit(x1, y1 - 5));
    }
}

// The hatch fills the polygon through the tails: seen from above (plan) a raised load covers its
// area with crossing strokes.
TEST_F(FndLoadLayers, TheTailPolygonIsHatched)
{
    reset_view_plan(view);
    point(1, 0, 0), point(2, 40, 0), point(3, 40, 40), point(4, 0, 40);
    area_load(0, 1.0, {1, 2, 3, 4});
    factors[0] = 1.0;
    picture_canvas c(side, side);
    draw_fnd_sla(c.dc, factors, -1);
    const auto [xa, ya] = at(10, 0, 10);
    const auto [xb, yb] = at(30, 0, 30);
    int lit = 0, total = 0;
    for (int y = std::min(ya, yb); y <= std::max(ya, yb); ++y)
        for (int x = std::min(xa, xb); x <= std::max(xa, xb); ++x)
            lit += c.lit(x, y) ? 1 : 0, ++total;
    EXPECT_GT(lit, total / 20);
    EXPECT_LT(lit, total / 2);
}

// Printed through the view's painting onto a PDF page: the values a reader finds are the summed
// point load, the lengthened small load's own value, each line load row's value once (equal ends)
// and each area load's value once.
TEST_F(FndLoadLayers, PrintedLoadValuesReadBackFromThePdf)
{
    if (!poppler_available())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    point(1, 0, 0), point(2, 20, 0), point(3, 40, 0), point(4, 40, 20), point(5, 0, 20);
    add_fnd_point_load(0, 1, 'Y', 6.0);
    add_fnd_point_load(0, 1, 'Y', 7.0);
    add_fnd_point_load(0, 2, 'Y', 1.5);
    line_load(0, 2, 3, 2.0, 2.0);
    line_load(0, 3, 2, 3.0, 3.0);
    area_load(0, 0.25, {1, 3, 4, 5});
    auto& o = view->display_options;
    o.fnd_load_kind = 3, o.load_category_fnd = 0;
    o.show_point_loads = o.show_dist_loads = o.show_area_loads = 1;
    o.show_load_values = 1;

    const std::string text = printed_view_text();
    auto count = [&](const std::string& word) { return occurrences(text, word); };
    const std::string force = units_labels[label_slot_forces], line = units_labels[label_slot_linear_forces];
    const std::string area = units_labels[label_slot_area_loads];
    EXPECT_EQ(count("13" + force), 1) << text;
    EXPECT_EQ(count("1.5" + force), 1) << text;
    EXPECT_EQ(count("2" + line), 1) << text;
    EXPECT_EQ(count("3" + line), 1) << text;
    EXPECT_EQ(count("5" + line), 0) << text;
    EXPECT_EQ(count(".25" + area), 1) << text;
}

}  // namespace
