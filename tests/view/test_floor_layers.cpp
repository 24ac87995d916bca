// Floor program plan layers: which floor is the other floor, its beams and wall segments in one
// colour, and the diaphragm regions cross-hatched with their outline and joined label by pass.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "floor/floor_plans.h"
#include "model/wall_tables.h"
#include "platform/testing_record.h"
#include "tests/view/deflected_view_fixture.h"
#include "view/floor_layers.h"
#include "walls/diaphragm_regions.h"
#include "walls/diaphragms.h"
#include "walls/wall_floor_joints.h"

namespace {

class FloorLayers : public deflected_view_test {
protected:
    void SetUp() override
    {
        deflected_view_test::SetUp();
        open_view(0);
        reset_view_plan(view);
        view->orthographic = 1;
        view->scale = 5.0;
        double u, w, depth;
        project_view_point(*view, 0, 0, 0, &u, &w, &depth);
        view->extent_x_min = u - 60.0;
        view->extent_y_min = w - 60.0;
        view->extent_pixel_x = view->extent_pixel_y = 0;
        view->draw_right = view->draw_bottom = 599;
    }
    void TearDown() override
    {
        clear_floor_plans();
        clear_wall_floor_joints();
        diaphragm_region_lists.clear();
        deflected_view_test::TearDown();
    }
    // Floors at the given elevations, each with points (0, 0) and (40, 0) and the beam between.
    static void floors(std::vector<double> elevations)
    {
        for (size_t f = 0; f < elevations.size(); ++f) {
            floor_plan* plan = create_floor_plan(nullptr);
            floor_plan_table[f] = plan;
            plan->elevation = elevations[f];
            for (double x : {0.0, 40.0}) {
                floor_point& p = plan->points[plan->point_count++];
                init_floor_point(&p);
                p.x = x;
                p.z = 0.0;
            }
            floor_beam& b = plan->beams[plan->beam_count++];
            init_floor_beam(&b);
            b.i_point = 1, b.j_point = 2;
        }
        floor_count = static_cast<int32_t>(elevations.size());
    }
    static std::vector<plat_line_run> beam_lines()
    {
        plat_recording_dc rec = plat_create_recording_dc(600, 600);
        draw_other_floor_beams(rec.dc);
        std::vector<plat_line_run> lines = rec.record->lines;
        plat_delete_recording_dc(rec);
        return lines;
    }
};

// The nearest floor below (or above); among equal distances the first; a floor at the shown
// elevation never; none for the whole building or at the end of the stack.
TEST_F(FloorLayers, TheOtherFloor)
{
    floors({0, 10, 0, 10, 20});
    struct row {
        int32_t shown, below, expected;
    } rows[] = {{1, 1, 0}, {1, 0, 4}, {4, 0, -1}, {0, 1, -1}, {0, 0, 1}, {5, 1, -1}, {-1, 1, -1}};
    for (const row& r : rows) {
        view->floor_index = r.shown;
        view->display_options.other_floor_below = r.below;
        EXPECT_EQ(other_floor_of_view(), r.expected) << r.shown << " " << r.below;
    }
    clear_floor_plans();
    floors({0});
    view->floor_index = 0;
    EXPECT_EQ(other_floor_of_view(), -1);
}

// The other floor's beams in its colour at the thickness chosen, a beam of kind 2 left out; the
// shown floor's own beams are not this layer's.
TEST_F(FloorLayers, OtherFloorBeamsAndWalls)
{
    floors({0, 10});
    floor_plan& below = *floor_plan_table[0];
    below.points[below.point_count++] = below.points[1];
    below.points[2].z = 30.0;
    floor_beam& hidden = below.beams[below.beam_count++];
    init_floor_beam(&hidden);
    hidden.i_point = 2, hidden.j_point = 3;
    hidden.mark = 2;
    view->floor_index = 1;
    view->display_options.other_floor_below = 1;
    view->display_options.other_floor_color = RGB(10, 200, 30);
    view->display_options.member_thickness = 4;
    const std::vector<plat_line_run> lines = beam_lines();
    ASSERT_FALSE(lines.empty());
    for (const plat_line_run& l : lines)
        EXPECT_EQ(l.colour, RGB(10, 200, 30));
    int x1, y1, x2, y2;
    pixel(0, 0, 0, &x1, &y1);
    pixel(40, 0, 0, &x2, &y2);
    // Three pixels wide: the line's neighbours across it are lit, those two beyond are not.
    const int mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    const int across_x = x1 == x2 ? 1 : 0, across_y = 1 - across_x;
    plat_recording_dc rec = plat_create_recording_dc(600, 600);
    draw_other_floor_beams(rec.dc);
    for (int k : {-1, 0, 1})
        EXPECT_EQ(GetPixel(rec.dc, mx + k * across_x, my + k * across_y), RGB(10, 200, 30)) << k;
    for (int k : {-3, 3})
        EXPECT_EQ(GetPixel(rec.dc, mx + k * across_x, my + k * across_y), white) << k;
    // Nothing along the hidden beam.
    int hx, hy;
    pixel(40, 0, 15, &hx, &hy);
    EXPECT_EQ(GetPixel(rec.dc, hx, hy), white);
    plat_delete_recording_dc(rec);

    // Walls: a panel with a segment on the other floor is drawn, one without is not.
    wall_panel_count = 2;
    for (int32_t p = 0; p < 2; ++p) {
        init_wall_panel(&wallPanel[p]);
        wallPanel[p].activity_flags = 3;
    }
    set_wall_panel_floor_joints(0, 0, 1, 3);
    set_wall_panel_floor_joints(1, 1, 1, 2);
    plat_recording_dc walls = plat_create_recording_dc(600, 600);
    draw_other_floor_walls(walls.dc);
    int wx, wy;
    pixel(20, 0, 15, &wx, &wy);
    EXPECT_EQ(GetPixel(walls.dc, wx, wy), RGB(10, 200, 30));
    EXPECT_EQ(GetPixel(walls.dc, mx, my), white);  // panel 1 lies on the shown floor only
    plat_delete_recording_dc(walls);
    // The whole building shows no other floor.
    view->floor_index = floor_count;
    EXPECT_TRUE(beam_lines().empty());
}

class DiaphragmRegions : public FloorLayers {
protected:
    void SetUp() override
    {
        FloorLayers::SetUp();
        floors({0});
        view->floor_index = 0;
        diaphragm_count = 1;
        diaphragms[0] = diaphragm_entry{};
        diaphragms[0].floor = 0;
        diaphragms[0].kind = 1;
        std::strcpy(diaphragms[0].label, "D1 ");
        diaphragm_region r;
        r.number = 4;
        std::strcpy(r.label, " R4");
        const double corners[4][2] = {{0, 0}, {40, 0}, {40, 30}, {0, 30}};
        for (int k = 0; k < 4; ++k)
            r.corners[k][0] = corners[k][0], r.corners[k][2] = corners[k][1];
        r.colour = 17;
        diaphragm_region_lists.assign(1, {r});
        view->display_options.floor_diaphragm_display = 7;
    }
    struct drawing {
        std::vector<plat_line_run> lines;
        std::vector<std::string> texts;
        bool palette_fill = false;
    };
    drawing drawn(int32_t pass)
    {
        plat_recording_dc rec = plat_create_recording_dc(600, 600);
        draw_floor_diaphragm_regions(rec.dc, -1, -1, pass);
        drawing d{rec.record->lines, rec.record->text_list(), false};
        int ax, ay, bx, by;
        pixel(0, 0, 0, &ax, &ay);
        pixel(40, 0, 30, &bx, &by);
        for (int y = std::min(ay, by) + 2; y < std::max(ay, by) - 2 && !d.palette_fill; ++y)
            for (int x = std::min(ax, bx) + 2; x < std::max(ax, bx) - 2; ++x)
                if (GetPixel(rec.dc, x, y) == legend_palette[2]) {
                    d.palette_fill = true;
                    break;
                }
        plat_delete_recording_dc(rec);
        return d;
    }
};

// A normal region of a diaphragm with its type flag: hatched in palette entry 17 - 15 = 2,
// outlined in the line-load colour, labelled "D1-R4" with the blanks trimmed; drawn by passes 0
// and 2, not by pass 1.
TEST_F(DiaphragmRegions, NormalRegionByPass)
{
    const drawing all = drawn(0);
    EXPECT_TRUE(all.palette_fill);
    ASSERT_EQ(all.lines.size(), 4u);
    for (const plat_line_run& l : all.lines)
        EXPECT_EQ(l.colour, clr_load);
    EXPECT_EQ(all.texts, std::vector<std::string>{"D1-R4"});
    EXPECT_EQ(drawn(2).lines.size(), 4u);
    EXPECT_TRUE(drawn(1).lines.empty());
}

// Greyed regions (byte 1) come in pass 1 only, all grey; hidden ones (2) never.
TEST_F(DiaphragmRegions, GreyedAndHiddenRegions)
{
    view->diaphragm_region_select[0 * 1000 + 4] = 1;
    const drawing grey = drawn(1);
    ASSERT_EQ(grey.lines.size(), 4u);
    for (const plat_line_run& l : grey.lines)
        EXPECT_EQ(l.colour, clr_unselected);
    EXPECT_FALSE(grey.palette_fill);
    EXPECT_TRUE(drawn(2).lines.empty());
    view->diaphragm_region_select[4] = 2;
    EXPECT_TRUE(drawn(0).lines.empty());
}

// Display values: 3 and 7 label, 9 draws without labels, 5 and the even values draw no region;
// a diaphragm without a floor draws nothing.
TEST_F(DiaphragmRegions, DisplayValues)
{
    struct row {
        int32_t value;
        size_t lines, texts;
    } rows[] = {{3, 4, 1}, {7, 4, 1}, {9, 4, 0}, {5, 0, 0}, {1, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {8, 0, 0}};
    for (const row& r : rows) {
        view->display_options.floor_diaphragm_display = r.value;
        const drawing d = drawn(0);
        EXPECT_EQ(d.lines.size(), r.lines) << r.value;
        EXPECT_EQ(d.texts.size(), r.texts) << r.value;
    }
    view->display_options.floor_diaphragm_display = 7;
    diaphragms[0].floor = -1;
    EXPECT_TRUE(drawn(0).lines.empty());
}

}  // namespace
