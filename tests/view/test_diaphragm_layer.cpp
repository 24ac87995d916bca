// Rigid diaphragms of the frame programs: a frame of two nested rectangles in the diaphragm's
// plane through its master joint, 15 % and 5 % beyond the model's extent, split into a back half
// (hung from the farthest outer corner) and a front half; and the floor-link regions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "floor/floor_link_regions.h"
#include "model/frame_load_state.h"
#include "platform/testing_record.h"
#include "tests/view/deflected_view_fixture.h"
#include "view/diaphragm_layer.h"

namespace {

constexpr COLORREF band = RGB(128, 0, 128);
constexpr COLORREF line = RGB(255, 0, 255);

using segment = std::array<int, 4>;

segment normalised(int x1, int y1, int x2, int y2)
{
    return std::make_pair(x1, y1) < std::make_pair(x2, y2) ? segment{x1, y1, x2, y2} : segment{x2, y2, x1, y1};
}

class DiaphragmLayer : public deflected_view_test {
protected:
    void SetUp() override
    {
        deflected_view_test::SetUp();
        // Extent x 0..20, y 0..10, z 0..40; the master joint 2 at y = 10.
        joint(1, 0, 0, 0);
        joint(2, 20, 10, 40);
        rigid_diaphragm_count = 1;
        rigid_diaphragm_joint[1] = 2;
        rigid_diaphragm_plane[1] = 'Z';  // the plane of constant y
        rigid_diaphragm_kind[1] = 'P';
        rigid_diaphragm_active[1] = 1;
        open_view(2);
        reset_view_isometric(view);
        view->orthographic = 1;
        view->scale = 5.0;
        double u, w, depth;
        project_view_point(*view, 10, 5, 20, &u, &w, &depth);
        view->extent_x_min = u - 300 / view->scale;
        view->extent_y_min = w - 300 / view->scale;
        view->extent_pixel_x = view->extent_pixel_y = 0;
        view->draw_right = view->draw_bottom = 599;
        view->display_options.show_diaphragms = 1;
    }
    void TearDown() override
    {
        floor_link_mode = 0;
        KZ_diaph_list.clear();
        KZ_open_list.clear();
        deflected_view_test::TearDown();
    }
    // Outer corners 0-3 then inner corners 4-7 in the plane y = 10, as (x, z).
    static std::array<std::pair<double, double>, 8> corners()
    {
        return {{{-3, -6}, {23, -6}, {23, 46}, {-3, 46}, {-1, -2}, {21, -2}, {21, 42}, {-1, 42}}};
    }
    static segment expected(int a, int b)
    {
        const auto c = corners();
        double x1, y1, x2, y2, depth;
        view_picture_pixel(*current_view, c[a].first, 10, c[a].second, &x1, &y1, &depth);
        view_picture_pixel(*current_view, c[b].first, 10, c[b].second, &x2, &y2, &depth);
        int32_t e[4], hidden = 0;
        clip_view_segment(x1, y1, x2, y2, &e[0], &e[1], &e[2], &e[3], &hidden);
        return normalised(e[0], e[1], e[2], e[3]);
    }
    static int far_corner()
    {
        const auto c = corners();
        int far = 0;
        double best = -1e300;
        for (int k = 0; k < 4; ++k) {
            double x, y, depth;
            view_picture_pixel(*current_view, c[k].first, 10, c[k].second, &x, &y, &depth);
            if (depth > best)
                best = depth, far = k;
        }
        return far;
    }
    // The thin lines of one pass, by colour.
    static std::vector<segment> lines_of(int32_t pass, COLORREF colour, std::vector<COLORREF>* all = nullptr)
    {
        plat_recording_dc rec = plat_create_recording_dc(600, 600);
        draw_diaphragms(rec.dc, pass);
        std::vector<segment> out;
        for (const plat_line_run& l : rec.record->lines) {
            if (all)
                all->push_back(l.colour);
            if (l.colour == colour)
                out.push_back(normalised(l.x1, l.y1, l.x2, l.y2));
        }
        plat_delete_recording_dc(rec);
        return out;
    }
};

// Over both passes every outer edge, inner edge and corner connection is drawn once, over its
// purple band; the back half holds the two outer edges at the farthest corner.
TEST_F(DiaphragmLayer, BothHalvesDrawEveryEdgeOnce)
{
    for (double turn : {0.0, M_PI / 2}) {
        rotate_view_about_axis(2, turn);
        const std::vector<segment> back = lines_of(0, line), front = lines_of(1, line);
        EXPECT_EQ(lines_of(0, band).size(), back.size());
        std::map<segment, int> drawn;
        for (const auto* pass : {&back, &front})
            for (const segment& s : *pass)
                ++drawn[s];
        std::map<segment, int> wanted;
        for (int k = 0; k < 4; ++k) {
            ++wanted[expected(k, (k + 1) % 4)];
            ++wanted[expected(4 + k, 4 + (k + 1) % 4)];
            ++wanted[expected(k, k + 4)];
        }
        EXPECT_EQ(drawn, wanted) << turn;
        EXPECT_EQ(back.size(), 7u);
        EXPECT_EQ(front.size(), 5u);
        const int f = far_corner();
        for (int n : {(f + 1) % 4, (f + 3) % 4})
            EXPECT_NE(std::find(back.begin(), back.end(), expected(f, n)), back.end()) << turn << " corner " << f;
    }
}

// The display value, the entry's selection byte, activity and type decide what is drawn.
TEST_F(DiaphragmLayer, WhatIsDrawnAndInWhichColour)
{
    for (int32_t value : {0, 2, 4, 6, 8}) {
        view->display_options.show_diaphragms = value;
        EXPECT_TRUE(lines_of(0, line).empty() && lines_of(1, line).empty()) << value;
    }
    for (int32_t value : {3, 5, 7, 9}) {
        view->display_options.show_diaphragms = value;
        EXPECT_EQ(lines_of(0, line).size(), 7u) << value;
    }
    view->display_options.show_diaphragms = 1;
    // Greyed: every line grey; hidden: nothing.
    view->diaphragm_select_3d[0] = 1;
    std::vector<COLORREF> colours;
    lines_of(0, clr_unselected, &colours);
    lines_of(1, clr_unselected, &colours);
    ASSERT_EQ(colours.size(), 24u);
    EXPECT_TRUE(std::all_of(colours.begin(), colours.end(), [](COLORREF c) { return c == clr_unselected; }));
    view->diaphragm_select_3d[0] = 2;
    colours.clear();
    lines_of(0, line, &colours);
    EXPECT_TRUE(colours.empty());
    view->diaphragm_select_3d[0] = 0;
    // An inactive entry draws nothing.
    rigid_diaphragm_active[1] = 0;
    EXPECT_TRUE(lines_of(0, line).empty());
    rigid_diaphragm_active[1] = 1;
    // A membrane draws only its outer rectangle, half in each pass.
    rigid_diaphragm_kind[1] = 'M';
    const std::vector<segment> back = lines_of(0, line), front = lines_of(1, line);
    EXPECT_EQ(back.size(), 2u);
    EXPECT_EQ(front.size(), 2u);
    std::vector<segment> outer = back;
    outer.insert(outer.end(), front.begin(), front.end());
    std::sort(outer.begin(), outer.end());
    std::vector<segment> wanted;
    for (int k = 0; k < 4; ++k)
        wanted.push_back(expected(k, (k + 1) % 4));
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(outer, wanted);
}

// Linked to a floor model: the regions' outlines and openings, three pixels wide, in the back
// pass only; a removed region and its openings are left out.
TEST_F(DiaphragmLayer, FloorLinkRegionsInTheBackPassOnly)
{
    floor_link_mode = 1;
    view->display_options.show_diaphragms = 5;
    floor_link_region region;
    region.elevation = 10;
    region.x = {0, 20, 20, 0};
    region.z = {0, 0, 40, 40};
    KZ_diaph_list = {region, region};
    KZ_diaph_list[1].removed = 1;
    floor_link_opening hole;
    hole.region = 0;
    hole.elevation = 10;
    hole.x = {5, 10, 10};
    hole.z = {5, 5, 10};
    KZ_open_list = {hole, hole};
    KZ_open_list[1].region = 1;
    std::vector<COLORREF> colours;
    lines_of(0, 0, &colours);
    ASSERT_FALSE(colours.empty());
    EXPECT_EQ(std::count(colours.begin(), colours.end(), RGB(160, 32, 240)), 4);
    EXPECT_EQ(std::count(colours.begin(), colours.end(), clr_opening), 3);
    colours.clear();
    lines_of(1, 0, &colours);
    EXPECT_TRUE(colours.empty());
}

}  // namespace
