// Piles, pedestals and pile caps in the model view: how far a pile reaches below what it hangs
// from, the colours it takes, pile numbers at the pile heads, and the order of a shaded cap's
// faces seen from above and from below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>

#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "platform/testing_record.h"
#include "tests/view/fnd_layer_fixture.h"
#include "units/unit_factors.h"
#include "view/pile_layer.h"
#include "view/view_orientation.h"

namespace {

using point = std::pair<int, int>;

// Top and foot of a pile, in feet: 36 in below what it hangs from, its top at the embedment
// above that underside but never above 0.
TEST(PileElevations, ThirtySixInchesBelowTheUnderside)
{
    const double saved = length_unit_factor, saved_dimension = section_dimension_factor;
    units_factors[factor_slot_lengths] = 12.0;
    section_dimension_factor = 1.0;
    struct row {
        double top, embedment, top_y, bottom_y;
    } rows[] = {{0, 0, 0, -3}, {24, 6, -1.5, -5}, {24, 30, 0, -5}, {12, 0, -1, -4}};
    for (const row& r : rows) {
        double top_y, bottom_y;
        pile_elevations(r.top, r.embedment, &top_y, &bottom_y);
        EXPECT_DOUBLE_EQ(top_y, r.top_y) << r.top << " " << r.embedment;
        EXPECT_DOUBLE_EQ(bottom_y, r.bottom_y) << r.top << " " << r.embedment;
    }
    units_factors[factor_slot_lengths] = saved;
    section_dimension_factor = saved_dimension;
}

class PileLayer : public fnd_layer_test {
protected:
    void SetUp() override
    {
        fnd_layer_test::SetUp();
        feet_and_inches();
        reset_view_elevation(view);                 // +X right, +Y up
        view->scale = 20.0;
        place(0, 0, 0, 200, 150);
        init_fnd_point(&fnd_points[0]);
        fnd_point_count = 1;
        // Nine pile definitions, 12 in round; the cap of define_four_pile_cap over definition 0.
        define_four_pile_cap();
        fnd_pile_def_count = 9;
        for (int32_t i = 0; i < 9; ++i) {
            init_pile(&fnd_pile_defs[i]);
            fnd_pile_defs[i].diameter = 12;
        }
        fnd_footing_def_count = 0;
    }
    // The support at point 1 with assignment index `definition`.
    static void support(int32_t definition) { fnd_point_supports[0] = {1, 0, 0.0, definition, 0.0}, fnd_point_support_count = 1; }
    // Lowest and highest picture rows reached by the drawn lines.
    static std::pair<int, int> rows(const plat_dc_record& r)
    {
        int top = 1 << 20, bottom = -(1 << 20);
        for (const plat_line_run& l : r.lines) {
            top = std::min({top, l.y1, l.y2});
            bottom = std::max({bottom, l.y1, l.y2});
        }
        return {top, bottom};
    }
    static bool any_line_in(const plat_dc_record& r, COLORREF colour)
    {
        return std::any_of(r.lines.begin(), r.lines.end(), [&](const plat_line_run& l) { return l.colour == colour; });
    }
};

// A single pile of definition 8 takes pile-set colour 8 mod 7 = 1 while drawn as an outline and
// hangs 36 in below the plan; the member colour and transparency are put back afterwards.
TEST_F(PileLayer, ASinglePileHangsBelowThePoint)
{
    support(8);
    view->display_options.show_piles = 1;
    const COLORREF edge = clr_solid_outline;
    view->display_options.member_transparency = 30;
    plat_recording_dc rec = plat_create_recording_dc(400, 400);
    draw_point_pile(rec.dc, nullptr, 0);
    EXPECT_TRUE(any_line_in(*rec.record, pile_colours[1]));
    EXPECT_EQ(pile_colours[1], RGB(0, 255, 255));
    const auto [top, bottom] = rows(*rec.record);
    EXPECT_NEAR(top, pixel(0, 0, 0).second, 1);
    EXPECT_NEAR(bottom, pixel(0, -3, 0).second, 1);
    EXPECT_EQ(clr_solid_outline, edge);
    EXPECT_EQ(view->display_options.member_transparency, 30);
    plat_delete_recording_dc(rec);

    // Rendered, the pile keeps the member edge colour.
    view->display_options.show_piles = 3;
    plat_recording_dc rendered = plat_create_recording_dc(400, 400);
    draw_point_pile(rendered.dc, nullptr, 0);
    EXPECT_FALSE(any_line_in(*rendered.record, pile_colours[1]));
    plat_delete_recording_dc(rendered);

    // A point whose support is a pile cap, or no pile at all, draws no single pile.
    support(9);
    plat_recording_dc none = plat_create_recording_dc(400, 400);
    draw_point_pile(none.dc, nullptr, 0);
    EXPECT_TRUE(none.record->lines.empty());
    plat_delete_recording_dc(none);
}

// Under a point inside a rendered slab the pile hangs from the slab's underside (12 in): from
// -1 ft to -4 ft; with the slabs not rendered it hangs from the plan.
TEST_F(PileLayer, APileUnderARenderedSlabHangsFromItsUnderside)
{
    const double at[4][2] = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};
    for (int32_t i = 0; i < 4; ++i) {
        init_fnd_point(&fnd_points[i + 1]);
        fnd_points[i + 1].x = at[i][0];
        fnd_points[i + 1].z = at[i][1];
    }
    fnd_point_count = 5;
    init_fnd_slab_item(&fnd_slabs[0]);
    fnd_slabs[0].thickness = 12;
    fnd_slabs[0].point_count = 4;
    for (int32_t k = 0; k < 4; ++k)
        fnd_slabs[0].points[k] = k + 2;
    fnd_slab_count = 1;
    support(0);
    view->display_options.show_piles = 1;
    for (auto [plate_draw, top_y] : {std::pair{3, -1.0}, std::pair{1, 0.0}}) {
        view->display_options.plate_draw = plate_draw;
        plat_recording_dc rec = plat_create_recording_dc(400, 400);
        draw_point_pile(rec.dc, nullptr, 0);
        const auto [top, bottom] = rows(*rec.record);
        EXPECT_NEAR(top, pixel(0, top_y, 0).second, 1) << plate_draw;
        EXPECT_NEAR(bottom, pixel(0, top_y - 3, 0).second, 1) << plate_draw;
        plat_delete_recording_dc(rec);
    }
}

// Under a rendered 30 in cap a pile with 6 in embedment runs from 24 in to 66 in below the cap
// top; an embedment deeper than the cap puts its top at the cap top.
TEST_F(PileLayer, EmbedmentIntoARenderedCap)
{
    view->display_options.show_pile_caps = 3;
    for (auto [embedment, top_y] : {std::pair{6.0, -2.0}, std::pair{40.0, 0.0}}) {
        fnd_pile_defs[0].embed = embedment;
        plat_recording_dc rec = plat_create_recording_dc(400, 400);
        draw_pile(rec.dc, nullptr, 30.0, 0.0, 0.0, 0, -1);
        const auto [top, bottom] = rows(*rec.record);
        EXPECT_NEAR(top, pixel(0, top_y, 0).second, 1) << embedment;
        EXPECT_NEAR(bottom, pixel(0, -5.5, 0).second, 1) << embedment;
        plat_delete_recording_dc(rec);
    }
}

// A cap in outline: its four piles numbered at their heads (18 in either side of the point), its
// 66 in outline in the member line colour, and its pedestal standing 24 in on it.
TEST_F(PileLayer, ACapInOutlineWithPileNumbers)
{
    reset_view_plan(view);
    place(0, 0, 0, 200, 200);
    support(9);  // cap definition 0
    view->display_options.show_pile_caps = 1 | 8;
    plat_recording_dc rec = plat_create_recording_dc(400, 400);
    draw_point_pile_cap(rec.dc, nullptr, 0);
    std::set<point> numbered, expected;
    for (const plat_text_run& t : rec.record->texts) {
        numbered.insert({t.x, t.y});
        EXPECT_TRUE(t.text == "1" || t.text == "2" || t.text == "3" || t.text == "4") << t.text;
        EXPECT_EQ(t.colour, clr_node_text);
    }
    for (double x : {-1.5, 1.5})
        for (double z : {-1.5, 1.5})
            expected.insert(pixel(x, 0, z));
    EXPECT_EQ(numbered, expected);
    // The outline: two pixels wide in the member line colour through the corners 2.75 ft out.
    const auto [cx, cy] = pixel(2.75, 0, 0);
    EXPECT_EQ(GetPixel(rec.dc, cx, cy), clr_member);
    EXPECT_TRUE(rec.record->fills.empty());
    plat_delete_recording_dc(rec);

    // Numbers only with their option.
    view->display_options.show_pile_caps = 1;
    plat_recording_dc plain = plat_create_recording_dc(400, 400);
    draw_point_pile_cap(plain.dc, nullptr, 0);
    EXPECT_TRUE(plain.record->texts.empty());
    plat_delete_recording_dc(plain);
}

// Shaded, from above the cap ends with its top face and pedestal; from below with its bottom
// face and then the piles, 66 in below its top. 96 % transparency fills nothing.
TEST_F(PileLayer, AShadedCapFromAboveAndBelow)
{
    reset_view_isometric(view);
    view->scale = 10.0;
    place(0, 0, 0, 200, 200);
    support(9);
    view->display_options.show_pile_caps = 3;
    view->display_options.member_transparency = 0;
    auto bounds = [](double y) {
        return pixel_box({pixel(-2.75, y, -2.75), pixel(-2.75, y, 2.75), pixel(2.75, y, -2.75), pixel(2.75, y, 2.75)});
    };
    plat_recording_dc above = plat_create_recording_dc(400, 400);
    draw_point_pile_cap(above.dc, nullptr, 0);
    // The cap's top face is shaded in the cap colour; piles and pedestal are solids of their own.
    auto has_face = [](const std::shared_ptr<const plat_dc_record>& r, const RECT& box, bool cap_colour) {
        return std::any_of(r->fills.begin(), r->fills.end(), [&](const plat_fill_run& f) {
            return boxes_agree(f.box, box) && (!cap_colour || f.colour == RGB(144, 238, 144));
        });
    };
    ASSERT_GE(above.record->fills.size(), 5u);
    EXPECT_TRUE(has_face(above.record, bounds(0.0), true));
    plat_delete_recording_dc(above);

    rotate_view_about_axis(1, 3.14159265358979);
    place(0, 0, 0, 200, 200);
    plat_recording_dc below = plat_create_recording_dc(400, 400);
    draw_point_pile_cap(below.dc, nullptr, 0);
    ASSERT_GE(below.record->fills.size(), 5u);
    EXPECT_TRUE(has_face(below.record, bounds(-2.5), false));
    plat_delete_recording_dc(below);

    view->display_options.member_transparency = 96;
    plat_recording_dc clear = plat_create_recording_dc(400, 400);
    draw_point_pile_cap(clear.dc, nullptr, 0);
    EXPECT_TRUE(clear.record->fills.empty());
    EXPECT_FALSE(clear.record->lines.empty());
    plat_delete_recording_dc(clear);
}

// A pedestal "CRECT16X12" 24 in high stands from the point up 2 ft; its axes are marked when
// asked for and it is drawn outline-only.
TEST_F(PileLayer, APedestalStandsOnItsPoint)
{
    init_fnd_pedestal(&fnd_pedestals[0]);
    fnd_pedestals[0].point = 1;
    std::strcpy(fnd_pedestals[0].shape, "CRECT16X12");
    fnd_pedestals[0].height = 24;
    fnd_pedestal_count = 1;
    view->display_options.show_pedestals = 1 | 4;
    plat_recording_dc rec = plat_create_recording_dc(400, 400);
    draw_pedestals(rec.dc, nullptr, 0);
    const auto [top, bottom] = rows(*rec.record);
    EXPECT_NEAR(top, pixel(0, 2, 0).second, 1);
    EXPECT_NEAR(bottom, pixel(0, 0, 0).second, 1);
    EXPECT_EQ(rec.record->text_list(), (std::vector<std::string>{"x", "y", "z"}));
    plat_delete_recording_dc(rec);

    plat_recording_dc other = plat_create_recording_dc(400, 400);
    draw_pedestals(other.dc, nullptr, 1);  // no pedestal at the second point
    EXPECT_TRUE(other.record->lines.empty());
    plat_delete_recording_dc(other);
}

}  // namespace
