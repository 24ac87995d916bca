// Rendered member pieces: ply lines of a laminated bar, the outline placed by the fibre distances
// instead of fixed proportions, the arbitrary section's plates and built-up channels, checked by
// the pixels a short piece lights where the projection puts its section corners.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "tests/view/fnd_layer_fixture.h"
#include "tests/view/picture_canvas.h"
#include "view/member_solids.h"
#include "view/view_orientation.h"
#include "view/view_projection.h"

namespace {

class MemberSolids : public fnd_layer_test {
protected:
    // A view fitted to a 40 x 10 plan, seen as `orient` sets it, drawing members rendered.
    void fit(void (*orient)(view_record*))
    {
        for (const auto& [x, z] : {std::pair<double, double>{0, -5}, {40, 5}}) {
            fnd_point& p = fnd_points[fnd_point_count++];
            init_fnd_point(&p);
            p.x = x, p.z = z;
        }
        view_state_free(view);
        view = new view_record{};
        view_state_init(view, 0, 0, 400, 300);
        current_view = view;
        view->draw_left = view->draw_top = 0;
        view->draw_right = view->draw_bottom = picture_side - 1;
        orient(view);
        view->display_options.member_draw = 3;
        view->display_options.member_transparency = 0;
    }
    // A piece along x from 0 to 40 (or the reverse, so that the farther end comes first), local y
    // up and local z across the plan.
    void draw(picture_canvas& c, int32_t shape, const double* section)
    {
        const double a[3] = {0, 0, 0}, b[3] = {40, 0, 0};
        double u, w, da, db;
        world_to_screen(0, 0, 0, &u, &w, &da);
        world_to_screen(40, 0, 0, &u, &w, &db);
        const bool a_far = da >= db;
        const double x[3] = {a_far ? 1.0 : -1.0, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
        draw_member_3d(c.dc, nullptr, a_far ? a : b, a_far ? b : a, x, y, z, shape, section, 1e9, -1e9, 0, 0);
    }
    // Runs of pixels in the edge colour on the straight pixel path between two model points.
    static int edge_runs(const picture_canvas& c, const double p[3], const double q[3])
    {
        const auto [x0, y0] = pixel(p[0], p[1], p[2]);
        const auto [x1, y1] = pixel(q[0], q[1], q[2]);
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        int runs = 0;
        bool inside = false;
        for (int i = 0; i <= steps; ++i) {
            const int x = x0 + (x1 - x0) * i / std::max(steps, 1), y = y0 + (y1 - y0) * i / std::max(steps, 1);
            const bool edge = GetPixel(c.dc, x, y) == clr_solid_outline;
            runs += edge && !inside ? 1 : 0;
            inside = edge;
        }
        return runs;
    }
    static COLORREF at(const picture_canvas& c, double x, double y, double z)
    {
        const auto [px, py] = pixel(x, y, z);
        return GetPixel(c.dc, px, py);
    }
};

// n plies show n - 1 boundary lines on the face normal to local y and on the end face, besides
// the two outline edges; a single ply (or none given) shows only the outline. 3 x 3 bar: the
// boundaries of three plies lie at z = -0.5 and +0.5.
TEST_F(MemberSolids, LaminatedBarShowsItsPlyBoundaries)
{
    fit(reset_view_plan);
    for (const auto& [plies, runs] : {std::pair<double, int>{3, 4}, {1, 2}, {0, 2}, {4, 5}}) {
        double section[member_section_size] = {3, 3};
        section[member_section_plies] = plies;
        section[member_section_placement] = -1;
        picture_canvas c(picture_side, picture_side);
        draw(c, 8, section);
        const double p[3] = {20, 1.5, -2.5}, q[3] = {20, 1.5, 2.5};
        EXPECT_EQ(edge_runs(c, p, q), runs) << plies;
        if (plies == 3) {
            // The boundary is at a third of the width, give or take the pixel division.
            const auto [bx, by] = pixel(20, 1.5, -0.5);
            bool near_boundary = false;
            for (int d = -1; d <= 1; ++d)
                near_boundary |= GetPixel(c.dc, bx, by + d) == clr_solid_outline;
            EXPECT_TRUE(near_boundary);
            EXPECT_EQ(at(c, 20, 1.5, 0), clr_solid_unselected);
        }
    }
    // Looking along the bar its end face is crossed by the same boundaries.
    fit(reset_view_yz);
    double section[member_section_size] = {3, 3};
    section[member_section_plies] = 3;
    section[member_section_placement] = -1;
    picture_canvas c(picture_side, picture_side);
    draw(c, 8, section);
    double u, w, d0, d40;
    world_to_screen(0, 0, 0, &u, &w, &d0);
    world_to_screen(40, 0, 0, &u, &w, &d40);
    const double near_x = d0 < d40 ? 0 : 40;
    const double p[3] = {near_x, 0.7, -2.5}, q[3] = {near_x, 0.7, 2.5};
    EXPECT_EQ(edge_runs(c, p, q), 4);
}

// Seen from the side, each open or bar shape spans y from -f(-y) to d - f(-y) when placed by its
// fibre distances, and by its fixed shares of d otherwise: d = 4, f(-y) = 1 gives -1 to 3;
// the channel and bar sit at -2 to 2, the tee and double angle at -3.2 to 0.8, the angle at
// -0.8 to 3.2.
TEST_F(MemberSolids, FibreDistancesPlaceTheOutlineAboutTheCentroid)
{
    fit(reset_view_elevation);
    struct shape_case {
        int32_t shape;
        double low, high;  // y span by proportions
    };
    const shape_case cases[] = {{4, -2, 2}, {8, -2, 2}, {5, -3.2, 0.8}, {6, -3.2, 0.8}, {7, -0.8, 3.2}};
    for (const shape_case& k : cases)
        for (const bool by_fibres : {true, false}) {
            double section[member_section_size] = {4, 2};
            section[member_section_fibre_neg_y] = 1;
            section[member_section_fibre_neg_z] = 0.5;
            section[member_section_placement] = by_fibres ? 0 : -1;
            const double low = by_fibres ? -1 : k.low, high = by_fibres ? 3 : k.high;
            picture_canvas c(picture_side, picture_side);
            draw(c, k.shape, section);
            EXPECT_NE(at(c, 20, high - 0.3, 0), white) << k.shape << " " << by_fibres;
            EXPECT_NE(at(c, 20, low + 0.3, 0), white) << k.shape << " " << by_fibres;
            EXPECT_EQ(at(c, 20, high + 0.3, 0), white) << k.shape << " " << by_fibres;
            EXPECT_EQ(at(c, 20, low - 0.3, 0), white) << k.shape << " " << by_fibres;
        }
}

// From above, a bar placed by its fibre distances spans z from -f(-z) to b - f(-z): b = 2,
// f(-z) = 0.5 gives -0.5 to 1.5.
TEST_F(MemberSolids, FibreDistancesPlaceTheBarAcrossTheLine)
{
    fit(reset_view_plan);
    double section[member_section_size] = {4, 2};
    section[member_section_fibre_neg_y] = 1;
    section[member_section_fibre_neg_z] = 0.5;
    picture_canvas c(picture_side, picture_side);
    draw(c, 8, section);
    EXPECT_NE(at(c, 20, 3, 1.2), white);
    EXPECT_NE(at(c, 20, 3, -0.2), white);
    EXPECT_EQ(at(c, 20, 3, 1.8), white);
    EXPECT_EQ(at(c, 20, 3, -0.8), white);
}

// The arbitrary section's plate along y reaches its fibre distances, each at most 24 in: with
// lengths in feet, f(+y) = 1 ft and f(-y) = 3 ft draw the plate from -2 ft to 1 ft, in the pale
// green of its opaque side.
TEST_F(MemberSolids, ArbitrarySectionPlatesReachTheFibresUpTo24Inches)
{
    feet_and_inches();
    fit(reset_view_elevation);
    double section[member_section_size] = {};
    section[member_section_fibre_pos_y] = 1;
    section[member_section_fibre_neg_y] = 3;
    section[member_section_fibre_pos_z] = section[member_section_fibre_neg_z] = 1;
    section[member_section_placement] = -1;
    picture_canvas c(picture_side, picture_side);
    draw(c, 99, section);
    const COLORREF pale_green = RGB(0xD1, 0xEB, 0xAB);
    EXPECT_EQ(at(c, 20, 0.8, 0), pale_green);
    EXPECT_EQ(at(c, 20, -1.8, 0), pale_green);
    EXPECT_EQ(at(c, 20, 1.2, 0), white);
    EXPECT_EQ(at(c, 20, -2.2, 0), white);
    // Top-of-member code 1 puts the top tip on the member line: the plate runs from -3 ft to 0.
    section[member_section_top_code] = 1;
    picture_canvas top(picture_side, picture_side);
    draw(top, 99, section);
    EXPECT_EQ(at(top, 20, -2.8, 0), pale_green);
    EXPECT_EQ(at(top, 20, 0.3, 0), white);
}

// Channels with built-up code 1 or 2 leave the single-channel routine for the built-up drawing
// (for now their axis), whichever family they belong to.
TEST_F(MemberSolids, BuiltUpChannelsLeaveTheSingleChannelRoutine)
{
    fit(reset_view_elevation);
    for (const int32_t shape : {4, 200, 459})
        for (const double code : {0.0, 1.0, 2.0}) {
            double section[member_section_size] = {4, 2};
            section[member_section_built_up] = code;
            section[member_section_placement] = -1;
            picture_canvas c(picture_side, picture_side);
            draw(c, shape, section);
            EXPECT_EQ(at(c, 20, 1, 0) != white, code == 0.0) << shape << " " << code;
            if (code != 0.0) {
                EXPECT_EQ(at(c, 20, 0, 0), clr_solid_outline) << shape << " " << code;
            }
        }
}


// From above, the top of each family shows its face colour: wood brown, or copper for a wood
// whose material kind value is positive; gold wood products; the pale foundation pair for the
// aluminum shapes; green for the arbitrary section; the steel slot otherwise.
TEST_F(MemberSolids, FamiliesPaintTheirTopInTheirFaceColour)
{
    fit(reset_view_plan);
    struct colour_case {
        int32_t shape;
        double wood_kind;
        COLORREF top;
    };
    const colour_case cases[] = {
        {88, 0, clr_render_brown},     {88, 1, clr_render_copper},     {88, -99, clr_render_brown},
        {400, 0, clr_render_gold},     {454, 0, clr_render_pale_edge}, {450, 0, clr_render_pale_edge},
        {453, 0, clr_render_pale_edge}, {1, 0, clr_solid_unselected},  {8, 0, clr_solid_unselected},
        {99, 0, RGB(0x97, 0xD2, 0x3E)},
    };
    for (const colour_case& k : cases) {
        double section[member_section_size] = {4, 2};
        section[member_section_wood_kind] = k.wood_kind;
        section[member_section_placement] = -1;
        section[member_section_fibre_neg_z] = section[member_section_fibre_pos_z] = 1;
        section[member_section_fibre_neg_y] = section[member_section_fibre_pos_y] = 2;
        picture_canvas c(picture_side, picture_side);
        draw(c, k.shape, section);
        EXPECT_EQ(at(c, 20, 0, 0.5), k.top) << k.shape << " " << k.wood_kind;
    }
}

}  // namespace
