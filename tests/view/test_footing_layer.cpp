// Spread footings in the model view: the size a footing is drawn at before and after design,
// where its corners land, its line colour, and the faces of the shaded box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "design/design_all_footings.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/result_records.h"
#include "platform/testing_record.h"
#include "tests/view/fnd_layer_fixture.h"
#include "units/unit_factors.h"
#include "view/symbol_primitives.h"
#include "view/box_faces.h"
#include "view/footing_layer.h"
#include "view/view_orientation.h"

namespace {

using point = std::pair<int, int>;

class FootingLayer : public fnd_layer_test {
protected:
    void SetUp() override
    {
        fnd_layer_test::SetUp();
        feet_and_inches();
        reset_view_isometric(view);
        view->scale = 20.0;
        place(0, 0, 0, 200, 200);
        init_fnd_point(&fnd_points[0]);
        fnd_point_count = 1;
        // Lengths 10 and 6 ft, widths 8 and 4 ft, thicknesses 24 and 12 in; a 16 in pedestal 12 in high.
        fnd_footing_def_count = 1;
        footing_def& d = fnd_footing_defs[0];
        init_footing(&d);
        d.max_length = 10, d.min_length = 6, d.max_width = 8, d.min_width = 4;
        d.max_thickness = 24, d.min_thickness = 12;
        d.ped_x = d.ped_z = 16, d.ped_height = 12, d.ecc_x = d.ecc_z = 0;
        fnd_point_supports[0] = {1, 0, 0.0, 0, 0.0};
        fnd_point_support_count = 1;
        view->display_options.show_footings = 1;
    }
    void TearDown() override
    {
        free_footing_solutions(fnd_footing_solutions, &fnd_footing_solution_count);
        fnd_footings_designed = 0;
        fnd_layer_test::TearDown();
    }
    std::shared_ptr<const plat_dc_record> draw(plat_recording_dc& rec)
    {
        rec = plat_create_recording_dc(400, 400);
        draw_footings(rec.dc, nullptr, -1);
        return rec.record;
    }
    // Segment k of the drawn lines as two pixels.
    static std::pair<point, point> segment(const plat_dc_record& r, size_t k)
    {
        const plat_line_run& l = r.lines.at(k);
        return {{l.x1, l.y1}, {l.x2, l.y2}};
    }
    footing_solution& add_solution(int32_t point, int32_t designed)
    {
        auto* r = static_cast<footing_solution*>(std::calloc(1, sizeof(footing_solution)));
        init_footing_result(r);
        r->support_index = point;
        r->designed = designed;
        fnd_footing_solutions[fnd_footing_solution_count++] = r;
        return *r;
    }
};

// Before design: 8 ft (the mean length) along local z, 6 ft along local x, 1.5 ft thick. At
// angle 0 local x is +X and local z is -Z: corner 8 is (3, 0, 4), corner 9 (-3, 0, 4), corner 10
// (-3, 0, -4); the bottom loop starts at (3, -1.5, 4).
TEST_F(FootingLayer, BeforeDesignTheMeanSizeOfTheDefinition)
{
    plat_recording_dc rec;
    auto r = draw(rec);
    ASSERT_EQ(r->lines.size(), 24u);  // four loops and eight edges
    EXPECT_EQ(segment(*r, 8), std::make_pair(pixel(3, 0, 4), pixel(-3, 0, 4)));
    EXPECT_EQ(segment(*r, 9), std::make_pair(pixel(-3, 0, 4), pixel(-3, 0, -4)));
    EXPECT_EQ(segment(*r, 12), std::make_pair(pixel(3, -1.5, 4), pixel(-3, -1.5, 4)));
    // The pedestal's top loop, 16 in square and 1 ft high.
    const double h = 8.0 / 12;
    EXPECT_EQ(segment(*r, 0), std::make_pair(pixel(h, 1, h), pixel(-h, 1, h)));
    EXPECT_EQ(r->lines[0].colour, legend_palette[0]);
    plat_delete_recording_dc(rec);
}

// A 16 in pedestal 30 in off centre in x on a footing of mean width 4 ft widens it to
// 2 x (2.5 + 0.667) = 6.33 ft, centred 2.5 ft the other way; an offset the other way widens it
// alike.
TEST_F(FootingLayer, TheFootingGrowsToHoldAnOffsetPedestal)
{
    footing_def& d = fnd_footing_defs[0];
    d.max_width = d.min_width = 4;
    const double half = 2.5 + 8.0 / 12;
    for (double ex : {30.0, -30.0}) {
        d.ecc_x = ex;
        const double centre = -ex / 12;
        plat_recording_dc rec;
        auto r = draw(rec);
        EXPECT_EQ(segment(*r, 8), std::make_pair(pixel(centre + half, 0, 4), pixel(centre - half, 0, 4))) << ex;
        plat_delete_recording_dc(rec);
    }
}

// After design: a designed footing takes the size of its solution; one not designed is one
// dimension unit thick at the mean plan size in the undesigned colour; one without a solution
// is not drawn.
TEST_F(FootingLayer, AfterDesignTheSolutionsSize)
{
    fnd_footings_designed = 1;
    plat_recording_dc none;
    EXPECT_TRUE(draw(none)->lines.empty());
    plat_delete_recording_dc(none);

    footing_solution& s = add_solution(0, 1);
    s.length = 5, s.width = 4, s.thickness = 18, s.ecc_x = s.ecc_z = 0;
    plat_recording_dc designed;
    auto r = draw(designed);
    EXPECT_EQ(segment(*r, 9), std::make_pair(pixel(-2, 0, 2.5), pixel(-2, 0, -2.5)));
    EXPECT_EQ(segment(*r, 12), std::make_pair(pixel(2, -1.5, 2.5), pixel(-2, -1.5, 2.5)));
    plat_delete_recording_dc(designed);

    s.designed = 0;
    view->display_options.show_footings = 3;
    plat_recording_dc undesigned;
    r = draw(undesigned);
    ASSERT_FALSE(r->fills.empty());
    EXPECT_EQ(r->fills[0].colour, RGB(250, 80, 150));
    view->display_options.show_footings = 1;
    plat_recording_dc thin;
    r = draw(thin);
    EXPECT_EQ(segment(*r, 12), std::make_pair(pixel(3, -1.0 / 12, 4), pixel(-3, -1.0 / 12, 4)));
    plat_delete_recording_dc(undesigned);
    plat_delete_recording_dc(thin);
}

TEST_F(FootingLayer, LineColoursRepeatPaletteEntriesOneToFourteen)
{
    const std::pair<int32_t, int32_t> entries[] = {{0, 0}, {14, 14}, {15, 1}, {28, 14}, {29, 1}, {43, 1}};
    for (auto [definition, entry] : entries)
        EXPECT_EQ(footing_line_colour(definition), legend_palette[entry]) << definition;
}

TEST(BoxFaceOpacity, HalvedBetweenTheLimits)
{
    const std::pair<int32_t, double> rows[] = {{0, 1.0}, {4, 1.0}, {5, 0.475}, {40, 0.3}, {95, 0.025}, {96, 0.0}, {100, 0.0}};
    for (auto [transparency, opacity] : rows)
        EXPECT_DOUBLE_EQ(box_face_opacity(transparency), opacity) << transparency;
}

// Shaded: from above six faces ending with the pedestal top; from below five ending with the
// footing bottom. At 96 % transparency nothing is filled, only outlined.
TEST_F(FootingLayer, ShadedFacesNearestLast)
{
    view->display_options.show_footings = 3;
    view->display_options.member_transparency = 0;
    const double h = 8.0 / 12;
    plat_recording_dc above;
    auto r = draw(above);
    ASSERT_EQ(r->fills.size(), 6u);
    EXPECT_EQ(r->fills.back().colour, RGB(50, 220, 200));
    EXPECT_TRUE(boxes_agree(r->fills.back().box, pixel_box({pixel(h, 1, -h), pixel(-h, 1, -h), pixel(-h, 1, h), pixel(h, 1, h)})));
    plat_delete_recording_dc(above);

    rotate_view_about_axis(1, 3.14159265358979);
    place(0, 0, 0, 200, 200);
    plat_recording_dc below;
    r = draw(below);
    ASSERT_EQ(r->fills.size(), 5u);
    EXPECT_TRUE(boxes_agree(r->fills.back().box,
                         pixel_box({pixel(3, -1.5, -4), pixel(-3, -1.5, -4), pixel(-3, -1.5, 4), pixel(3, -1.5, 4)})));
    plat_delete_recording_dc(below);

    view->display_options.member_transparency = 96;
    plat_recording_dc clear;
    r = draw(clear);
    EXPECT_TRUE(r->fills.empty());
    EXPECT_EQ(r->lines.size(), 20u);  // the five faces' edges
    plat_delete_recording_dc(clear);
}

// The local axes are marked on a footing drawn in lines when the view asks for them.
TEST_F(FootingLayer, LocalAxisMarks)
{
    view->display_options.footing_axes = 1;
    plat_recording_dc rec;
    auto r = draw(rec);
    EXPECT_EQ(r->text_list(), (std::vector<std::string>{"x", "y", "z"}));
    plat_delete_recording_dc(rec);
    view->display_options.show_footings = 3;
    plat_recording_dc rendered;
    EXPECT_TRUE(draw(rendered)->texts.empty());
    plat_delete_recording_dc(rendered);
}

}  // namespace
