// The foundation model drawing: the footprint reach of supports, the pullback layout of beam
// pieces and the colour groups by closed-form numbers; the beam, slab and depth-ordered model
// layers by the pixels a tiny model lights where the projection puts it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/plate_element_forces.h"
#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "design/design_all_footings.h"
#include "model/design_rules.h"
#include "model/footing_axes.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/material_tables.h"
#include "model/point_finders.h"
#include "platform/print.h"
#include "platform/testing.h"
#include "settings/plot_options_file.h"
#include "tests/platform/test_print_support.h"
#include "tests/support/program/fnd_state.h"
#include "tests/view/picture_canvas.h"
#include "units/unit_factors.h"
#include "view/symbol_primitives.h"
#include "view/drawing_primitives.h"
#include "view/fnd_beam_layer.h"
#include "view/fnd_model_drawing.h"
#include "view/member_solids.h"
#include "view/plate_contours.h"
#include "view/slab_layer.h"
#include "view/view_colours.h"
#include "view/view_orientation.h"
#include "view/view_painting.h"
#include "view/view_projection.h"
#include "view/view_record.h"
#include "view/view_state.h"

namespace {

constexpr double pi = 3.14159265358979323846;

class FndModelDrawing : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        saved_variant = product_variant;
        product_variant = 3;
        init_plot_options();
        set_view_colours(0);
        view = new view_record{};
        view_state_init(view, 0, 0, 400, 300);
        current_view = view;
        view->draw_left = view->draw_top = 0;
        view->draw_right = view->draw_bottom = picture_side - 1;
    }
    void TearDown() override
    {
        current_view = nullptr;
        view_state_free(view);
        report_to_printer = 0;
        print_line_scale = 1.0;
        product_variant = saved_variant;
        fnd_state_test::TearDown();
    }
    static int32_t add_point(double x, double z)
    {
        fnd_point& p = fnd_points[fnd_point_count];
        init_fnd_point(&p);
        p.x = x;
        p.z = z;
        return ++fnd_point_count;
    }
    static int32_t add_beam(int32_t a, int32_t b, const char* shape = "CRECT12X24")
    {
        fnd_beam& beam = fnd_beams[fnd_beam_count];
        init_fnd_member(&beam);
        beam.start_point = a;
        beam.end_point = b;
        std::memset(beam.shape, ' ', sizeof beam.shape);
        std::memcpy(beam.shape, shape, std::strlen(shape));
        return fnd_beam_count++;
    }
    // A footing whose mean width is `width` (local x) and mean length `length` (local z).
    static void add_footing_support(int32_t point, double width, double length, double angle = 0.0)
    {
        footing_def& d = fnd_footing_defs[fnd_footing_def_count];
        init_footing(&d);
        d.min_width = width - 2, d.max_width = width + 2;
        d.min_length = length - 2, d.max_length = length + 2;
        fnd_point_support& s = fnd_point_supports[fnd_point_support_count++];
        init_point_support(&s);
        s.point = point;
        s.definition = fnd_footing_def_count++;
        s.angle = angle;
    }
    static std::pair<int, int> pixel(double x, double z, double y = 0.0)
    {
        double fx, fy, depth;
        view_picture_pixel(*current_view, x, y, z, &fx, &fy, &depth);
        return {static_cast<int>(fx), static_cast<int>(fy)};
    }
    static COLORREF at(const picture_canvas& c, std::pair<int, int> p) { return GetPixel(c.dc, p.first, p.second); }
    void paint(picture_canvas& c) { paint_model_view(c.dc, nullptr, 0, 0, picture_side - 1, picture_side - 1); }
    // A new view of the model as it now stands, fitted to it; options set before are lost.
    void fit()
    {
        view_state_free(view);
        view = new view_record{};
        view_state_init(view, 0, 0, 400, 300);
        current_view = view;
        view->draw_left = view->draw_top = 0;
        view->draw_right = view->draw_bottom = picture_side - 1;
    }

    view_record* view = nullptr;
    int32_t saved_variant = 0;
};

// The ray from the centre leaves a 6 x 8 footing (half sizes A = 3 along x, B = 4 along z)
// through the side it meets first: A / cos u while A tan u <= B, else B / cos v.
TEST_F(FndModelDrawing, SupportFootprintReachIsTheDistanceToTheFootingEdge)
{
    length_unit_factor = 12.0;  // feet; the result is in inches
    const int32_t p = add_point(0, 0), bare = add_point(10, 0);
    add_footing_support(p, 6, 8);
    struct ray {
        double degrees, expected_feet;
    };
    const ray rays[] = {
        {0, 3.0},
        {90, 4.0},
        {45, 3.0 * std::sqrt(2.0)},                     // A tan 45 = 3 <= 4
        {60, 4.0 / std::cos(30 * pi / 180)},            // A tan 60 = 5.2 > 4: out through the z side
        {180, 3.0},
    };
    for (const ray& r : rays) {
        const double d[3] = {std::cos(r.degrees * pi / 180), 0.0, std::sin(r.degrees * pi / 180)};
        double distance = -1;
        support_edge_distance(p, d, &distance);
        EXPECT_NEAR(distance, 12.0 * r.expected_feet, 1e-9) << r.degrees;
    }
    // A designed footing reaches by its designed sizes; no support reaches nowhere.
    const double along_x[3] = {1, 0, 0};
    double distance = -1;
    support_edge_distance(bare, along_x, &distance);
    EXPECT_EQ(distance, 0.0);
    fnd_point_supports[fnd_point_support_count - 1].definition = -1;
    support_edge_distance(p, along_x, &distance);
    EXPECT_EQ(distance, 0.0);
}

// The bucketed search finds the same points in the same order as the model's own search, for
// beams along the grid, across it and between scattered points.
TEST_F(FndModelDrawing, PointIndexFindsThePointsTheModelSearchFinds)
{
    length_unit_factor = 1.0;
    for (int32_t i = 0; i <= 20; ++i)
        for (int32_t j = 0; j <= 10; ++j)
            add_point(2.0 * i, 2.0 * j);
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1 << 24);
    };
    for (int32_t k = 0; k < 200; ++k)
        add_point(40 * next(), 20 * next());
    const plan_point_index index;
    std::vector<int32_t> mine, model(fnd_point_count + 2);
    for (int32_t k = 0; k < 300; ++k) {
        const int32_t a = 1 + static_cast<int32_t>(next() * fnd_point_count);
        const int32_t b = k < 20 ? a + 11 * (1 + k % 5) : 1 + static_cast<int32_t>(next() * fnd_point_count);
        if (b > fnd_point_count)
            continue;
        index.points_on(a, b, mine);
        int32_t listed = 0;
        find_points_on_segment(3, a, b, fnd_point_count, model.data(), static_cast<int32_t>(model.size()), &listed, 0);
        EXPECT_EQ(mine, std::vector<int32_t>(model.begin(), model.begin() + listed)) << a << " " << b;
    }
}

// "10%" (kind 9) leaves 45 % of the clear length thin at each end; a pullback distance beyond
// 0.45 of the clear length is held there; "100%" draws the whole clear span solid.
TEST_F(FndModelDrawing, PullbackLeavesTheEndsOfTheClearSpanThin)
{
    length_unit_factor = 1.0;
    EXPECT_DOUBLE_EQ(beam_pullback_share(9, 0, 100), 0.45);
    EXPECT_DOUBLE_EQ(beam_pullback_share(0, 0, 100), 0.0);
    EXPECT_DOUBLE_EQ(beam_pullback_share(99, 20, 100), 0.2);
    EXPECT_DOUBLE_EQ(beam_pullback_share(99, 60, 100), 0.45);

    struct layout_case {
        std::vector<double> lengths;
        double e_start, e_far, share;
        std::vector<beam_piece_layout> expected;
    };
    const layout_case cases[] = {
        // One piece, 45 % thin at each end: solid from 45 to 55.
        {{100}, 0, 0, 0.45, {{3, 45, 45, 0}}},
        // Whole clear span solid between footprints of 5 and 10.
        {{100}, 5, 10, 0.0, {{3, 5, 10, 0}}},
        // Three pieces, 10 % pullback: thin start, solid middle joined both ways, thin end.
        {{30, 40, 30}, 0, 0, 0.1, {{2, 10, 0, 2}, {4, 0, 0, 3}, {5, 0, 10, 1}}},
        // A piece wholly inside the first footprint stays thin.
        {{4, 96}, 6, 0, 0.0, {{1, 4, 4, 0}, {3, 2, 0, 0}}},
    };
    for (const layout_case& c : cases) {
        const double L = [&] {
            double s = 0;
            for (double l : c.lengths)
                s += l;
            return s;
        }();
        const std::vector<beam_piece_layout> got = lay_out_beam_pieces(c.lengths, L, c.e_start, c.e_far, c.share);
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].state, c.expected[k].state) << k;
            EXPECT_NEAR(got[k].a, c.expected[k].a, 1e-12) << k;
            EXPECT_NEAR(got[k].b, c.expected[k].b, 1e-12) << k;
            EXPECT_EQ(got[k].joined, c.expected[k].joined) << k;
        }
    }
}

// Design-rule names differing only in case form one shape group; with 16 material sets the first
// and the sixteenth share palette entry 0.
TEST_F(FndModelDrawing, ColourGroupsFollowRuleNamesAndWrapThePalette)
{
    const int32_t a = add_point(0, 0), b = add_point(10, 0);
    member_design_rule_count = 3;
    std::snprintf(redesign_data[0].label, design_rule_label_size, "Grade Beams");
    std::snprintf(redesign_data[1].label, design_rule_label_size, "Other");
    std::snprintf(redesign_data[2].label, design_rule_label_size, "GRADE beams   ");
    const int32_t rules[] = {1, 0, 2, 1};
    for (int32_t rule : rules)
        fnd_beams[add_beam(a, b)].design_rule = rule;
    beam_colour_groups groups = build_beam_colour_groups(3);
    EXPECT_EQ(groups.keys, (std::vector<int32_t>{1, 2}));  // first beams of "Other" and "Grade Beams"
    EXPECT_EQ(groups.position, (std::vector<int32_t>{0, 1, 1, 0}));

    fnd_beam_count = 0;
    mat_conc_count = 16;
    for (int32_t m = 0; m < 16; ++m) {
        const int32_t row = add_beam(a, b);
        fnd_beams[row].material_type = material_concrete;
        fnd_beams[row].material = 15 - m;
    }
    groups = build_beam_colour_groups(2);
    ASSERT_EQ(groups.keys.size(), 16u);
    EXPECT_EQ(groups.position[0] % legend_palette_size, 0);   // material 15: the sixteenth key
    EXPECT_EQ(groups.position[15] % legend_palette_size, 0);  // material 0: the first key

    // Painting one beam still lists every group for the legend.
    view->display_options.member_color_basis_fnd = 2;
    picture_canvas c(picture_side, picture_side);
    draw_fnd_beam_lines(c.dc, 3);
    EXPECT_EQ(view->legend_count, 16);
    EXPECT_EQ(view->legend_keys[0], groups.keys[0]);
    EXPECT_EQ(view->legend_keys[15], groups.keys[15]);
}

// A beam line stops at the edge of the footing at its end; marked beams are dashed in their mark
// colour; the Start/End basis paints the quarter spans red and blue.
TEST_F(FndModelDrawing, BeamLinesStopAtFootingsAndShowTheirMarks)
{
    length_unit_factor = 1.0;
    const int32_t a = add_point(0, 0), b = add_point(40, 0);
    add_beam(a, b);
    add_footing_support(b, 10, 10);  // reaches 5 along the beam
    fit();
    picture_canvas c(picture_side, picture_side);
    paint(c);
    EXPECT_EQ(at(c, pixel(20, 0)), clr_member);
    EXPECT_EQ(at(c, pixel(34, 0)), clr_member);
    EXPECT_EQ(at(c, pixel(37, 0)), white);

    view->display_options.member_color_basis_fnd = 4;
    paint(c);
    EXPECT_EQ(at(c, pixel(5, 0)), RGB(255, 0, 0));
    EXPECT_EQ(at(c, pixel(20, 0)), clr_member);
    EXPECT_EQ(at(c, pixel(32, 0)), RGB(0, 0, 255));

    // Both marks: dashed in the second mark colour.
    fnd_beams[0].member_flags |= 0x40 | 0x80;
    paint(c);
    int blue = 0, gaps = 0;
    for (int k = 4; k <= 31; ++k)
        (at(c, pixel(k, 0)) == RGB(0, 0, 255) ? blue : gaps) += 1;
    EXPECT_GT(blue, 0);
    EXPECT_GT(gaps, 0);

    // With a deflected shape shown and no shadow, the beams give way to it.
    fnd_beams[0].member_flags &= ~(0x40 | 0x80);
    fnd_results_available = 1;
    view->display_options.deflected_kind = 1;
    view->display_options.undeflected_shadow = 0;
    picture_canvas d(picture_side, picture_side);
    draw_fnd_beam_lines(d.dc, -1);
    EXPECT_EQ(at(d, pixel(20, 0)), white);
    fnd_results_available = 0;
}

// A beam whose supports together reach beyond its length shrinks to a point.
TEST_F(FndModelDrawing, ABeamShorterThanItsFootprintsIsAPoint)
{
    length_unit_factor = 1.0;
    const int32_t a = add_point(0, 0), b = add_point(6, 0);
    add_beam(a, b);
    add_footing_support(a, 8, 8);
    add_footing_support(b, 8, 8);
    fit();
    picture_canvas c(picture_side, picture_side);
    draw_fnd_beam_lines(c.dc, -1);
    EXPECT_EQ(at(c, pixel(1, 0)), white);
    EXPECT_EQ(at(c, pixel(5, 0)), white);
}

// The beam lines keep the foreground of the page they are painted on: a view with a black screen
// background still prints black beams on the white page.
TEST_F(FndModelDrawing, PrintedBeamsOfABlackViewAreBlack)
{
    const int32_t a = add_point(0, 0), b = add_point(40, 0);
    add_beam(a, b);
    fit();
    view->display_options.black_background = 1;
    report_to_printer = 1;
    picture_canvas c(picture_side, picture_side);
    paint(c);
    EXPECT_EQ(at(c, pixel(20, 0)), RGB(0, 0, 0));
}

// Unity ratios lose the zero before the point; no check or a ratio above 89 shows "NC"; concrete
// ratios stop at 9.99; an unbraced length of -1 is the clear length.
TEST(DesignResultText, RatiosAndLengths)
{
    struct ratio_case {
        double ratio;
        int32_t status;
        const char* text;
    };
    for (const ratio_case& c : {ratio_case{0.5, 0, ".50"}, {1.234, 0, "1.23"}, {95, 0, "NC"}, {0.5, 2, "NC"}}) {
        char text[32];
        format_unity_ratio(c.ratio, c.status, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.ratio;
    }
    char text[32];
    format_concrete_ratio(12, text, sizeof text);
    EXPECT_STREQ(text, "9.99");
    format_unbraced_length(-1, 17.5, text, sizeof text);
    EXPECT_STREQ(text, "17.5");
    format_unbraced_length(-2, 17.5, text, sizeof text);
    EXPECT_STREQ(text, "Seg");
}

// A beam label is written beside the beam; with labels off nothing is.
TEST_F(FndModelDrawing, BeamLabelsAreWrittenBesideTheBeam)
{
    const int32_t a = add_point(0, 0), b = add_point(40, 0);
    add_beam(a, b);
    fit();
    auto lit_beside = [&](const picture_canvas& c) {
        const auto [mx, my] = pixel(20, 0);
        int lit = 0;
        for (int dy = -30; dy <= 30; ++dy)
            for (int dx = -30; dx <= 30; ++dx)
                if (std::abs(dy) > 2 && std::abs(dx) > 2 && c.lit(mx + dx, my + dy))
                    ++lit;
        return lit;
    };
    picture_canvas c(picture_side, picture_side);
    draw_fnd_beam_lines(c.dc, -1);
    EXPECT_EQ(lit_beside(c), 0);
    view->display_options.beam_labels = 2;
    draw_fnd_beam_lines(c.dc, -1);
    EXPECT_GT(lit_beside(c), 0);
}

TEST_F(FndModelDrawing, SlabFillOpacityFollowsTransparency)
{
    struct opacity_case {
        int32_t transparency;
        double opacity;
    };
    for (const opacity_case& c : {opacity_case{0, 1.0}, {4, 1.0}, {5, 0.95}, {50, 0.5}, {95, 0.05}, {96, 0.0}})
        EXPECT_NEAR(fill_opacity(c.transparency), c.opacity, 1e-12) << c.transparency;
}

class FndSlabs : public FndModelDrawing {
protected:
    void SetUp() override
    {
        FndModelDrawing::SetUp();
        const int32_t corners[4] = {add_point(0, 0), add_point(40, 0), add_point(40, 20), add_point(0, 20)};
        fnd_slab& s = fnd_slabs[fnd_slab_count++];
        init_fnd_slab_item(&s);
        s.point_count = 4;
        std::copy(corners, corners + 4, s.points);
        s.thickness = 12;
        fit();
    }
};

// Material index 15 wraps onto the 15 material colours; a hidden slab is drawn in neither pass;
// an unselected one is outlined muted in the first pass only.
TEST_F(FndSlabs, SlabPassesAndMaterialColours)
{
    picture_canvas c(picture_side, picture_side);
    view->display_options.plate_draw = 2;
    view->display_options.plate_transparency = 0;
    view->display_options.plate_color_basis = 1;
    fnd_slabs[0].material = 15;
    draw_fnd_slabs(c.dc, nullptr, -1, RGB(1, 2, 3), 1, 0, 1);
    EXPECT_EQ(at(c, pixel(20, 10)), legend_palette[0]);
    fnd_slabs[0].material = 17;
    draw_fnd_slabs(c.dc, nullptr, -1, RGB(1, 2, 3), 1, 0, 1);
    EXPECT_EQ(at(c, pixel(20, 10)), legend_palette[2]);

    picture_canvas d(picture_side, picture_side);
    view->slab_select[0] = item_selected | item_hidden;
    view->display_options.plate_draw = 1;
    for (int32_t pass = 0; pass < 2; ++pass)
        draw_fnd_slabs(d.dc, nullptr, -1, RGB(1, 2, 3), 1, 1, pass);
    EXPECT_EQ(at(d, pixel(20, 0)), white);

    view->slab_select[0] = 0;
    draw_fnd_slabs(d.dc, nullptr, -1, RGB(1, 2, 3), 1, 1, 1);
    EXPECT_EQ(at(d, pixel(20, 0)), white);
    draw_fnd_slabs(d.dc, nullptr, -1, RGB(1, 2, 3), 1, 1, 0);
    EXPECT_EQ(at(d, pixel(20, 0)), clr_unselected);
}

// Labels: trimmed, thickness with its unit, nothing for a blank label.
TEST_F(FndSlabs, SlabLabels)
{
    std::snprintf(fnd_slabs[0].label, label_size, "%-32s", "Mat A");
    char text[64];
    slab_label_text(0, 1, text, sizeof text);
    EXPECT_STREQ(text, "Mat A");
    slab_label_text(0, 2, text, sizeof text);
    EXPECT_STREQ(text, "1");
    std::memset(fnd_slabs[0].label, ' ', 32);
    slab_label_text(0, 1, text, sizeof text);
    EXPECT_STREQ(text, "");
    slab_label_text(0, 9, text, sizeof text);
    EXPECT_STREQ(text, "");
}

// Rendered slabs (no mesh) are drawn by the model pass: the top polygon filled in the rendered
// slab colour, not twice by the slab layer.
TEST_F(FndSlabs, RenderedSlabTopIsDrawnByTheModelPass)
{
    view->display_options.plate_draw = 3;
    view->display_options.plate_transparency = 0;
    picture_canvas c(picture_side, picture_side);
    paint(c);
    EXPECT_EQ(at(c, pixel(20, 10)), clr_plate_render_dark);

    // The slab layer's second pass leaves a rendered slab alone.
    picture_canvas d(picture_side, picture_side);
    draw_fnd_slabs(d.dc, nullptr, -1, RGB(1, 2, 3), 1, 1, 1);
    EXPECT_EQ(at(d, pixel(20, 10)), white);

    // Fully transparent: no fills, the top edges in the foreground colour.
    view->display_options.plate_transparency = 100;
    paint(c);
    EXPECT_EQ(at(c, pixel(20, 10)), white);
}

// Slabs with more side faces than the old fixed table held (1,000) are drawn whole.
TEST_F(FndSlabs, ManySlabEdgesAreAllDrawn)
{
    fnd_slab_count = 0;
    for (int32_t s = 0; s < 6; ++s) {
        fnd_slab& slab = fnd_slabs[fnd_slab_count++];
        init_fnd_slab_item(&slab);
        slab.thickness = 12;
        for (int32_t k = 0; k < fnd_polygon_size; ++k) {
            const double angle = 2 * pi * k / fnd_polygon_size;
            slab.points[k] = add_point(20 * s + 8 * std::cos(angle), 8 * std::sin(angle));
        }
        slab.point_count = fnd_polygon_size;
    }
    fit();
    view->display_options.plate_draw = 3;
    view->display_options.plate_transparency = 0;
    picture_canvas c(picture_side, picture_side);
    paint(c);
    EXPECT_EQ(at(c, pixel(100, 0)), clr_plate_render_dark);  // centre of the sixth slab
}

// A rendered grade beam: solid in the concrete colour between the pullback zones, a thin line
// in them; the points are drawn over it.
TEST_F(FndModelDrawing, RenderedBeamIsSolidBetweenItsPullbackZones)
{
    length_unit_factor = 12.0;  // feet; the beam is 24 in (2 ft) wide
    const int32_t a = add_point(0, 0), b = add_point(40, 0);
    add_beam(a, b);
    fit();
    view->display_options.member_draw = 3;
    view->display_options.member_transparency = 0;
    view->display_options.pullback_kind = 5;  // 25 % thin at each end
    picture_canvas c(picture_side, picture_side);
    paint(c);
    // Seen from above the top face spans the beam width about its line.
    EXPECT_EQ(at(c, pixel(20, 0.5)), clr_render_concrete);
    EXPECT_EQ(at(c, pixel(5, 0.5)), white);   // thin zone: only the line
    EXPECT_EQ(at(c, pixel(20, 1.5)), white);  // beyond the half width
}

// The section routine: the concrete colour, or the pile colour for a foundation element marked
// -99; shapes the foundation never draws (252, 253, unknown) draw nothing; a piece wholly beyond
// a depth limit is not drawn, and a piece crossing the near limit is cut there.
TEST_F(FndModelDrawing, MemberPiecesFollowShapeAndDepthLimits)
{
    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    const double s[3] = {0, 0, 0}, e[3] = {40, 0, 0};
    double section[member_section_size] = {2, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, -1};
    const double far_limit = 1e9, near_limit = -1e9;
    add_point(0, 0);
    add_point(40, 0);
    fit();
    view->display_options.member_draw = 3;
    struct shape_case {
        int32_t shape;
        double marker;
        COLORREF expected;
    };
    const shape_case cases[] = {
        {250, 0, clr_render_concrete},
        {250, -99, clr_fnd_pile_render},
        {251, 0, clr_render_concrete},
        {252, 0, white},
        {253, 0, white},
        {777, 0, white},
    };
    for (const shape_case& k : cases) {
        picture_canvas c(picture_side, picture_side);
        section[member_section_wood_kind] = k.marker;
        draw_member_3d(c.dc, nullptr, s, e, x, y, z, k.shape, section, far_limit, near_limit, 0, 0);
        EXPECT_EQ(at(c, pixel(20, 0.5, -0.1)), k.expected) << k.shape;
    }
    section[member_section_wood_kind] = 0;
    double u, w, depth;
    world_to_screen(20, 0, 0, &u, &w, &depth);
    {
        picture_canvas c(picture_side, picture_side);
        draw_member_3d(c.dc, nullptr, s, e, x, y, z, 250, section, depth - 10, depth - 20, 0, 0);
        EXPECT_EQ(at(c, pixel(20, 0.5, -0.1)), white);
    }
    // A piece rising out of the plan changes depth along its length; cut at its middle, only
    // its far half is drawn.
    reset_view_isometric(view);
    const double rising[3] = {40, 40, 0};
    double d0, d1;
    world_to_screen(0, 0, 0, &u, &w, &d0);
    world_to_screen(40, 40, 0, &u, &w, &d1);
    ASSERT_NE(d0, d1);
    const bool origin_far = d0 > d1;
    const double x2[3] = {(origin_far ? 1 : -1) / std::sqrt(2.0), (origin_far ? 1 : -1) / std::sqrt(2.0), 0};
    const double y2[3] = {-1 / std::sqrt(2.0), 1 / std::sqrt(2.0), 0};
    picture_canvas c(picture_side, picture_side);
    draw_member_3d(c.dc, nullptr, origin_far ? s : rising, origin_far ? rising : s, x2, y2, z, -1, section, 1e9,
                   (d0 + d1) / 2, RGB(255, 0, 0), 0);
    EXPECT_EQ(at(c, pixel(10, 0, 10)), origin_far ? RGB(255, 0, 0) : white);
    EXPECT_EQ(at(c, pixel(30, 0, 30)), origin_far ? white : RGB(255, 0, 0));
}

// Member transparency 0 to 4 % paints opaque faces in two colours, 5 to 95 % translucent faces
// all in the face colour, 96 to 100 % only the outline edges. A tube seen from the front shows
// its side face.
TEST_F(FndModelDrawing, MemberTransparencyDecidesFacesAndColours)
{
    add_point(0, 0);
    add_point(40, 0);
    fit();
    reset_view_elevation(view);
    view->display_options.member_draw = 3;
    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    const double s[3] = {0, 0, 0}, e[3] = {40, 0, 0};
    const double section[member_section_size] = {2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1};
    struct transparency_case {
        int32_t transparency;
        COLORREF front;
    };
    for (const transparency_case& k : {transparency_case{0, clr_solid_edge}, {4, clr_solid_edge},
                                       {5, clr_solid_unselected}, {95, clr_solid_unselected}, {96, white}}) {
        view->display_options.member_transparency = k.transparency;
        picture_canvas c(picture_side, picture_side);
        draw_member_3d(c.dc, nullptr, s, e, x, y, z, 2, section, 1e9, -1e9, 0, 0);
        EXPECT_EQ(at(c, pixel(20, 1, 0.5)), k.front) << k.transparency;
        EXPECT_EQ(at(c, pixel(20, 1, 1)), clr_solid_outline) << k.transparency;  // the top edge
    }
}

// Beam soil pressure: for a service combination every piece between the footprints is painted in
// the band of the mean of its two points' pressures; a strength combination shows nothing.
TEST_F(FndModelDrawing, BeamSoilPressureBandsByThePiecesMeanPressure)
{
    length_unit_factor = 12.0;
    const int32_t a = add_point(0, 0), m = add_point(20, 0), b = add_point(40, 0);
    add_beam(a, b);
    fit();
    fnd_LC_count = 1;
    init_fnd_load_combination(&fnd_LC_data[0]);
    fnd_LC_data[0].service = 1;
    fnd_LC_data[0].solved = 1;
    fnd_results_for_combination(0);
    auto& stresses = fnd_results.combinations[0].node_stresses;
    stresses[a - 1].values[fnd_ns_soil_pressure] = 1.0;
    stresses[m - 1].values[fnd_ns_soil_pressure] = 3.0;
    stresses[b - 1].values[fnd_ns_soil_pressure] = 9.0;
    for (int32_t k = 0; k < contour_level_count; ++k)
        contour_level_bounds[k] = 9.5 - k;  // 9.5, 8.5, ... 1.5
    view->results_combination = 0;
    picture_canvas c(picture_side, picture_side);
    draw_beam_soil_pressure(c.dc, nullptr);
    // Mean 2: below 9.5 ... 2.5, not below 1.5 -> band 8. Mean 6: below 9.5 ... 6.5 -> band 4.
    EXPECT_EQ(at(c, pixel(10, 0.5)), contour_level_color(8, contour_table_plate));
    EXPECT_EQ(at(c, pixel(30, 0.5)), contour_level_color(4, contour_table_plate));

    fnd_LC_data[0].service = 0;
    picture_canvas d(picture_side, picture_side);
    draw_beam_soil_pressure(d.dc, nullptr);
    EXPECT_EQ(at(d, pixel(10, 0.5)), white);
    clear_fnd_results_store();
}

// Soil pressure contours of a solved service combination: a designed footing is painted inside
// its designed outline, centred off the point by its eccentricity, in the band of its pressure,
// and its designed size sets how far the beam line stops short of it.
TEST_F(FndModelDrawing, FootingPressureFillsTheDesignedOutline)
{
    length_unit_factor = 1.0;
    section_dimension_factor = 1.0;
    const int32_t a = add_point(0, 0), b = add_point(40, 0);
    add_beam(a, b);
    add_footing_support(b, 4, 4);
    fit();
    fnd_LC_count = 1;
    init_fnd_load_combination(&fnd_LC_data[0]);
    fnd_LC_data[0].service = 1;
    fnd_LC_data[0].solved = 1;
    fnd_results_for_combination(0);
    auto* f = static_cast<footing_solution*>(std::calloc(1, sizeof(footing_solution)));
    ASSERT_NE(f, nullptr);
    f->support_index = b - 1;
    f->designed = 1;
    f->width = 10;  // along local x
    f->length = 6;  // along local z
    f->ecc_x = 2;   // the centre lies 2 back along local x
    f->q_a[0] = f->q_b[0] = f->q_c[0] = f->q_d[0] = 5.0;
    f->max_bearing[0] = 5.0;  // full contact: no zero-pressure line
    f->neutral_axis_x[0] = f->neutral_axis_z[0] = -1;
    fnd_footing_solutions[0] = f;
    fnd_footing_solution_count = 1;
    for (int32_t k = 0; k < contour_level_count; ++k)
        contour_level_bounds[k] = 9.5 - k;  // 5 is below 9.5 ... 5.5: band 5
    fnd_results_available = 1;
    view->display_options.plate_draw = 2;
    view->display_options.plate_color_basis = 3;
    view->display_options.contour_value = 16;
    view->display_options.member_draw = 1;
    view->results_combination = 0;
    double x[3], y[3], z[3];
    footing_local_axes(0, b - 1, 0, x, y, z);
    const double cx = 40 - 2 * x[0], cz = 0 - 2 * x[2];
    picture_canvas c(picture_side, picture_side);
    paint(c);
    // The painting sets the levels from the pressures shown; the fill takes the band of 5.
    const COLORREF band = contour_level_color(contour_band(5.0, contour_table_plate), contour_table_plate);
    EXPECT_EQ(at(c, pixel(cx + 4.3 * x[0] + 2.3 * z[0], cz + 4.3 * x[2] + 2.3 * z[2])), band);  // off the pedestal outline
    // The colour reaches 2 dimension units beyond the footing (here 2 length units), no further.
    EXPECT_EQ(at(c, pixel(cx + 6 * x[0] + 4 * z[0], cz + 6 * x[2] + 4 * z[2])), band);
    EXPECT_EQ(at(c, pixel(cx + 8 * x[0] + 6 * z[0], cz + 8 * x[2] + 6 * z[2])), white);
    // The beam stops at the designed half width, 5, not at the definition's 2.
    double reach = 0;
    const double along[3] = {1, 0, 0};
    support_edge_distance(b, along, &reach);
    EXPECT_NEAR(reach, std::fabs(x[0]) > 0.5 ? 5.0 : 3.0, 1e-9);
    free_footing_solutions(fnd_footing_solutions, &fnd_footing_solution_count);
    fnd_results_available = 0;
    clear_fnd_results_store();
}

// The rendered foundation plan prints to a PDF page that a reader opens.
TEST_F(FndSlabs, RenderedPlanPrintsToAPdfPage)
{
    if (!poppler_available())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    plat_test_session session;  // the printed files are this test's own
    add_beam(1, 3);
    view->display_options.member_draw = 3;
    view->display_options.plate_draw = 3;
    scratch_folder folder;
    plat_set_printer_folder(folder.path().c_str());
    HDC dc = CreateDC(nullptr, PLAT_PRINTER_NAME, nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    DOCINFO info{};
    info.cbSize = sizeof info;
    info.lpszDocName = "Foundation plan";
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
}

}  // namespace
