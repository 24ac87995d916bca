// Restraint and spring symbols at a joint, checked by the segments they draw: construction
// points at fixed pixel offsets along the axis, turned into model lengths by the zoom and the
// print scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "core/number_format.h"
#include "platform/testing_record.h"
#include "tests/view/fnd_layer_fixture.h"
#include "tests/view/picture_canvas.h"
#include "units/unit_labels.h"
#include "view/support_symbols.h"
#include "view/view_orientation.h"

namespace {

using segment = std::tuple<int, int, int, int>;

std::vector<segment> segments(const plat_dc_record& r)
{
    std::vector<segment> out;
    for (const plat_line_run& l : r.lines)
        out.emplace_back(l.x1, l.y1, l.x2, l.y2);
    return out;
}

class SupportSymbols : public fnd_layer_test {
protected:
    void SetUp() override
    {
        fnd_layer_test::SetUp();
        reset_view_elevation(view);  // +X right, +Y up
        view->scale = 2.0;           // pixels per length unit
        place(0, 0, 0, 200, 200);
        rec = plat_create_recording_dc(400, 400);
    }
    void TearDown() override
    {
        plat_delete_recording_dc(rec);
        fnd_layer_test::TearDown();
    }
    // The bar between two elevations of the Y axis through the origin, as pixels.
    static segment bar(double y1, double y2)
    {
        return {pixel(0, y1, 0).first, pixel(0, y1, 0).second, pixel(0, y2, 0).first, pixel(0, y2, 0).second};
    }
    plat_recording_dc rec;
};

// Kind 2 at 2 pixels per unit: construction points at Y = -7.5, -2.5, 2.5, 7.5 (15 and 5 pixels
// either side); the bars join the outer pairs and leave the joint free.
TEST_F(SupportSymbols, ARestrainedTranslationIsTwoBarsAlongItsAxis)
{
    draw_support_symbol(rec.dc, 0, 0, 0, 0, 0, clr_support, 2, view);
    EXPECT_EQ(segments(*rec.record), (std::vector<segment>{bar(-7.5, -2.5), bar(2.5, 7.5)}));
    EXPECT_NEAR(pixel(0, -7.5, 0).second, 215, 1);
    EXPECT_EQ(GetPixel(rec.dc, 200, 210), clr_support);
    EXPECT_EQ(GetPixel(rec.dc, 200, 200), white);

    // Printed at scale 4: four times the model length, bars twelve pixels wide.
    report_to_printer = 1;
    print_line_scale = 4.0;
    plat_recording_dc printed = plat_create_recording_dc(400, 400);
    draw_support_symbol(printed.dc, 0, 0, 0, 0, 0, clr_support, 2, view);
    EXPECT_EQ(segments(*printed.record), (std::vector<segment>{bar(-30, -10), bar(10, 30)}));
    int lit = 0;
    for (int x = 180; x < 220; ++x)
        lit += GetPixel(printed.dc, x, 240) == clr_support;
    EXPECT_EQ(lit, 12);
    plat_delete_recording_dc(printed);
}

TEST_F(SupportSymbols, OtherKindsDrawNothing)
{
    for (int32_t kind : {0, 7, -1})
        draw_support_symbol(rec.dc, 0, 0, 0, 0, 0, clr_support, kind, view);
    EXPECT_TRUE(rec.record->lines.empty());
}

// A rotation ring is centred on the first construction point: 15 pixels from the joint, except
// in the plane frame program, which puts kind 6 on the joint; the 3D frame program adds a second
// ring and the line between them.
TEST_F(SupportSymbols, RotationRings)
{
    auto centre = [](const plat_dc_record& r) {
        int x0 = 1 << 20, x1 = -x0, y0 = x0, y1 = -x0;
        for (const plat_line_run& l : r.lines) {
            x0 = std::min({x0, l.x1, l.x2}), x1 = std::max({x1, l.x1, l.x2});
            y0 = std::min({y0, l.y1, l.y2}), y1 = std::max({y1, l.y1, l.y2});
        }
        return std::make_pair((x0 + x1) / 2, (y0 + y1) / 2);
    };
    draw_support_symbol(rec.dc, 0, 0, 0, 0, 0, clr_support, 4, view);  // about X
    ASSERT_FALSE(rec.record->lines.empty());
    EXPECT_NEAR(centre(*rec.record).first, 185, 1);
    EXPECT_NEAR(centre(*rec.record).second, 200, 1);

    product_variant_guard plane(1);
    plat_recording_dc on_joint = plat_create_recording_dc(400, 400);
    draw_support_symbol(on_joint.dc, 0, 0, 0, 0, 0, clr_support, 6, view);
    EXPECT_NEAR(centre(*on_joint.record).first, 200, 1);
    EXPECT_NEAR(centre(*on_joint.record).second, 200, 1);
    plat_delete_recording_dc(on_joint);

    product_variant_guard space(2);
    plat_recording_dc two = plat_create_recording_dc(400, 400);
    draw_support_symbol(two.dc, 0, 0, 0, 0, 0, clr_support, 5, view);  // about Y: rings at Y -7.5 and 7.5
    EXPECT_EQ(segments(*two.record).back(), bar(-7.5, 7.5));
    EXPECT_NEAR(centre(*two.record).second, 200, 1);
    plat_delete_recording_dc(two);
}

// A vertical spring of 20 pixels (10 units at this zoom) ends at the point: p0 (200, 220) to
// p5 (200, 200), the zigzag one 4-pixel step to either side, the base bar across p0.
TEST_F(SupportSymbols, ATranslationalSpringZigzagsIntoThePoint)
{
    draw_spring_support(rec.dc, 0, 0, 0, 0, 0, 5.0, clr_spring, 2, view);
    EXPECT_EQ(segments(*rec.record), (std::vector<segment>{{200, 220, 200, 216},
                                                          {200, 216, 204, 212},
                                                          {204, 212, 196, 208},
                                                          {196, 208, 200, 204},
                                                          {200, 204, 200, 200},
                                                          {204, 220, 196, 220}}));
    EXPECT_TRUE(rec.record->texts.empty());

    // With spring values shown, the stiffness and its unit beside p2, the point lying below p4.
    view->display_options.show_spring_values = 1;
    plat_recording_dc valued = plat_create_recording_dc(400, 400);
    draw_spring_support(valued.dc, 0, 0, 0, 0, 0, 5.0, clr_spring, 2, view);
    const std::string text = std::string(format_spread_number(5.0)) + units_labels[label_slot_trans_springs];
    const plat_text_run* run = valued.record->find(text);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(std::make_pair(run->x, run->y), std::make_pair(204, 212));
    EXPECT_EQ(run->colour, clr_spring);
    plat_delete_recording_dc(valued);

    // Printed at scale 2 the spring is twice as long.
    view->display_options.show_spring_values = 0;
    report_to_printer = 1;
    print_line_scale = 2.0;
    plat_recording_dc printed = plat_create_recording_dc(400, 400);
    draw_spring_support(printed.dc, 0, 0, 0, 0, 0, 5.0, clr_spring, 2, view);
    EXPECT_EQ(segments(*printed.record).front(), segment(200, 240, 200, 232));
    plat_delete_recording_dc(printed);
}

// Seen end-on (a vertical spring in a plan view) every point of the symbol is the point itself.
TEST_F(SupportSymbols, ASpringSeenEndOnCollapsesToThePoint)
{
    reset_view_plan(view);
    place(0, 0, 0, 200, 200);
    draw_spring_support(rec.dc, 0, 0, 0, 0, 0, 5.0, clr_spring, 2, view);
    ASSERT_FALSE(rec.record->lines.empty());
    for (const plat_line_run& l : rec.record->lines)
        EXPECT_EQ(std::make_tuple(l.x1, l.y1, l.x2, l.y2), std::make_tuple(200, 200, 200, 200));
}

}  // namespace
