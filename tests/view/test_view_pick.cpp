// Picking in a plan view whose pixels are worked out by hand: u = z, w = -x at scale 1 with the
// extent's corner at pixel (0, 0), so a point at plan (x, z) = (-py, px) sits at pixel (px, py).
#include <gtest/gtest.h>

#include <cstdio>

#include "analysis/fnd_plan_outlines.h"
#include "files/fnd_results_file.h"
#include "results/design_cut_list.h"
#include "results/solution_flags.h"
#include "results/strip_design_cuts.h"
#include "walls/wall_floor_joints.h"
#include "units/unit_factors.h"
#include "settings/global_params.h"
#include "tests/support/program/fnd_state.h"
#include "floor/floor_plans.h"
#include "model/floor_tables.h"
#include "model/frame_tables.h"
#include "model/wall_tables.h"
#include "view/plan_view_flags.h"
#include "view/view_orientation.h"
#include "view/view_pick.h"
#include "view/view_record.h"
#include "view/view_state.h"

namespace {

class ViewPick : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        global_params.vertical_axis = 2;
        view = new view_record();
        view_state_init(view, 0, 0, 499, 399);
        reset_view_plan(view);
        view->scale = 1.0;
        view->extent_x_min = view->extent_y_min = 0.0;
        view->extent_pixel_x = view->extent_pixel_y = 0;
        view->blit_x = view->blit_y = 0;
        view->orthographic = 1;
        current_view = view;
        current_plan_view = read_plan_view_flags;
    }
    void TearDown() override
    {
        current_view = nullptr;
        view_state_free(view);
        fnd_state_test::TearDown();
    }
    int32_t point_at(int32_t px, int32_t py)
    {
        fnd_point& p = fnd_points[fnd_point_count++];
        init_fnd_point(&p);
        p.x = -py;
        p.z = px;
        return fnd_point_count;
    }
    int32_t beam(int32_t from, int32_t to)
    {
        fnd_beam& b = fnd_beams[fnd_beam_count++];
        init_fnd_member(&b);
        b.start_point = from;
        b.end_point = to;
        b.member_flags |= 2;
        return fnd_beam_count - 1;
    }
    struct pick {
        int32_t number, kind, redraw, end;
    };
    pick click(int32_t x, int32_t y)
    {
        pick p{};
        view_pick(&p.number, &p.kind, &p.redraw, x, y, &p.end);
        return p;
    }
    view_record* view = nullptr;
};

TEST_F(ViewPick, PointsMembersEndsAndLocks)
{
    point_at(100, 100);             // point 0
    point_at(103, 100);             // point 1, 3 pixels right
    point_at(-2, 100);              // point 2, left of the drawing area
    const int32_t a = point_at(200, 300), b = point_at(300, 300);  // a 100-pixel beam
    const int32_t member = beam(a, b);

    struct pick_case {
        const char* what;
        int32_t x, y;
        int32_t connection, tool;
        uint8_t lock_point0;
        int32_t number, kind, end;
    } cases[] = {
        // Click 1 pixel from the second point: the first is also within 5 and comes first.
        {"points 3 px apart", 104, 100, 0, 0, 0, 0, pick_kind_joint, -1},
        {"locked point skipped", 101, 100, 0, 0, item_hidden | item_selected, 1, pick_kind_joint, -1},
        {"locked point, tool armed", 101, 100, 0, 12, item_hidden | item_selected, 1, pick_kind_joint, -1},
        {"point outside the area", 1, 100, 0, 0, 0, -1, 0, -1},
        {"connection: near the first end", 220, 300, 1, 0, 0, member, pick_kind_member, 0},
        {"connection: middle", 250, 301, 1, 0, 0, member, pick_kind_member, -1},
        {"connection: near the second end", 285, 299, 1, 0, 0, member, pick_kind_member, 1},
        {"nothing there", 400, 50, 0, 0, 0, -1, 0, -1},
    };
    for (const pick_case& c : cases) {
        for (int32_t i = 0; i < fnd_point_count; ++i)
            view->joint_selection[i] = item_selected;
        view->joint_selection[0] = c.lock_point0 ? c.lock_point0 : item_selected;
        view->member_selection[member] = item_selected;
        view->connection_click_mode = c.connection;
        view->edit_tool = c.tool;
        const pick p = click(c.x, c.y);
        EXPECT_EQ(p.number, c.number) << c.what;
        EXPECT_EQ(p.kind, c.kind) << c.what;
        EXPECT_EQ(p.end, c.end) << c.what;
        if (c.connection) {
            EXPECT_EQ(view->member_selection[member], item_selected) << c.what << ": no toggle";
        }
    }
}

TEST_F(ViewPick, PlainClickTogglesAndArmedToolsPickOnlySelected)
{
    const int32_t a = point_at(50, 50), b = point_at(250, 50);
    const int32_t member = beam(a, b);
    pick p = click(150, 52);
    EXPECT_EQ(p.number, member);
    EXPECT_EQ(p.kind, pick_kind_member);
    EXPECT_EQ(p.redraw, 1);
    EXPECT_EQ(view->member_selection[member], 0);
    p = click(150, 48);
    EXPECT_EQ(view->member_selection[member], item_selected);

    // A point toggles too; the lock bit survives the toggle of its neighbour bits.
    view->joint_selection[0] = item_selected;
    p = click(50, 50);
    EXPECT_EQ(p.kind, pick_kind_joint);
    EXPECT_EQ(p.redraw, 1);
    EXPECT_EQ(view->joint_selection[0], 0);

    // With a tool armed an unselected member is not picked and nothing toggles.
    view->member_selection[member] = 0;
    view->edit_tool = 12;
    p = click(150, 50);
    EXPECT_EQ(p.number, -1);
    EXPECT_EQ(view->member_selection[member], 0);
    view->member_selection[member] = item_selected;
    p = click(150, 50);
    EXPECT_EQ(p.number, member);
    EXPECT_EQ(p.redraw, 0);
    EXPECT_EQ(view->member_selection[member], item_selected);

    // Hidden points end a plain click with nothing picked.
    view->edit_tool = 0;
    view->display_options.show_joints = 0;
    p = click(50, 50);
    EXPECT_EQ(p.number, -1);
}

TEST_F(ViewPick, SlabsAndSoilRegionsReportTheirOwnKinds)
{
    // A slab over pixels (100..200, 100..200) on a soil region of the same outline.
    const int32_t corners[4] = {point_at(100, 100), point_at(200, 100), point_at(200, 200), point_at(100, 200)};
    fnd_slab& slab = fnd_slabs[fnd_slab_count++];
    init_fnd_slab_item(&slab);
    fnd_soil_region& region = fnd_soil_regions[fnd_soil_region_count++];
    init_soil_region(&region);
    for (int32_t k = 0; k < 4; ++k) {
        slab.points[k] = corners[k];
        region.points[k] = corners[k];
    }
    slab.point_count = region.point_count = 4;
    view->display_options.show_soil_regions = 0;
    pick p = click(150, 150);
    EXPECT_EQ(p.number, 0);
    EXPECT_EQ(p.kind, pick_kind_fnd_slab);
    EXPECT_EQ(view->slab_select[0], 0);  // a plain click toggles it
    view->display_options.show_soil_regions = 1;
    view->edit_tool = 12;
    view->soilregion_select[0] = item_selected;
    p = click(150, 150);
    EXPECT_EQ(p.kind, pick_kind_soil_region);
    EXPECT_EQ(p.redraw, 0);
    view->soilregion_select[0] = item_hidden;  // locked: the slab is found instead
    view->slab_select[0] = item_selected;
    p = click(150, 150);
    EXPECT_EQ(p.kind, pick_kind_fnd_slab);
}

TEST_F(ViewPick, FoundationCutsWallsAndDetailClicks)
{
    const int32_t a = point_at(100, 300), b = point_at(300, 300);
    // A retaining wall between the two points, toggled by a plain click.
    fnd_retaining_wall_count = 1;
    fnd_retaining_wall& wall = fnd_retainingwall_values[0];
    wall = fnd_retaining_wall{};
    wall.start_point = a;
    wall.end_point = b;
    pick p = click(200, 302);
    EXPECT_EQ(p.kind, pick_kind_retaining_wall);
    EXPECT_EQ(p.number, 0);
    EXPECT_EQ(view->fndretainwallselect[0], 0);
    fnd_retaining_wall_count = 0;

    // A free design cut from pixel (100, 50) to (300, 50), stored in inches: the kind and its
    // label come back, the number stays -1.
    design_cut cut = {};
    std::snprintf(cut.label, sizeof cut.label, "DC7");
    const double inches = length_unit_factor;
    cut.end_1[0] = -50 * inches;
    cut.end_1[2] = 100 * inches;
    cut.end_2[0] = -50 * inches;
    cut.end_2[2] = 300 * inches;
    free_design_cuts.push_back(cut);
    view->display_options.show_design_cuts = 1;
    p = click(150, 49);
    EXPECT_EQ(p.kind, pick_kind_design_cut);
    EXPECT_EQ(p.number, -1);
    EXPECT_STREQ(picked_cut_name, "DC7");
    EXPECT_EQ(view->designcut_select[0], 0);
    free_design_cuts.clear();

    // The same line as an automatic cut of a selected strip: kind 103 with the strip's number,
    // only while the strips show their cuts; a detail click skips an unselected cut.
    view->display_options.show_design_cuts = 0;
    fnd_strip_count = 1;
    std::snprintf(cut.label, sizeof cut.label, "S1-C2");
    fnd_strip_cuts[0].push_back(design_cut{});
    fnd_strip_cuts[0].push_back(cut);
    view->display_options.show_design_strips = 1;
    p = click(150, 49);
    EXPECT_NE(p.kind, pick_kind_strip_cut);
    view->display_options.strip_span_flags = 2;
    picked_cut_name[0] = 0;
    p = click(150, 49);
    EXPECT_EQ(p.kind, pick_kind_strip_cut);
    EXPECT_EQ(p.number, 0);
    EXPECT_EQ(p.redraw, 1);
    EXPECT_STREQ(picked_cut_name, "S1-C2");
    EXPECT_EQ(view->designstripcut_select_list[0].cuts[1].selected, 0);
    view->detail_click_mode = 1;
    p = click(150, 49);
    EXPECT_NE(p.kind, pick_kind_strip_cut);
    view->detail_click_mode = 0;
    view->designstrip_select[0] = 0;  // an unselected strip's cuts are not picked
    p = click(150, 49);
    EXPECT_NE(p.kind, pick_kind_strip_cut);
    fnd_strip_cuts[0].clear();
    fnd_strip_count = 0;
    view->display_options.show_design_strips = view->display_options.strip_span_flags = 0;

    // Detail click with results: a pedestal on the point is reported, nothing toggles.
    fnd_pedestal& ped = fnd_pedestals[fnd_pedestal_count++];
    ped = fnd_pedestal{};
    ped.point = b;
    fnd_results_available = 1;
    view->detail_click_mode = 1;
    p = click(300, 300);
    EXPECT_EQ(p.kind, pick_kind_pedestal);
    EXPECT_EQ(p.number, 0);
    EXPECT_EQ(view->joint_selection[b - 1], item_selected);
    fnd_results_available = 0;
}

TEST_F(ViewPick, FloorProgramPicksOnTheShownFloorOnly)
{
    product_variant = 0;
    floor_plan_table[0] = create_floor_plan(nullptr);
    floor_count = 1;
    floor_plan& floor = *floor_plan_table[0];
    auto floor_point_at = [&](int32_t px, int32_t py) {
        floor_point& p = floor.points[floor.point_count++];
        init_floor_point(&p);
        p.x = -py;
        p.z = px;
        return floor.point_count;
    };
    const int32_t a = floor_point_at(100, 100), b = floor_point_at(300, 100);
    floor_beam& beam = floor.beams[floor.beam_count++];
    init_floor_beam(&beam);
    beam.i_point = a;
    beam.j_point = b;
    view->floor_index = 0;
    pick p = click(200, 102);
    EXPECT_EQ(p.kind, pick_kind_member);
    EXPECT_EQ(p.number, 0);
    EXPECT_EQ(view->member_selection[0], 0);
    p = click(101, 100);
    EXPECT_EQ(p.kind, pick_kind_joint);
    EXPECT_EQ(p.number, 0);
    beam.mark = 2;  // ignored by searches
    p = click(200, 102);
    EXPECT_EQ(p.number, -1);

    // A column standing on point a is picked before the point.
    floor_column& column = floor.columns[floor.column_count++];
    init_floor_column(&column);
    column.point = a;
    p = click(101, 100);
    EXPECT_EQ(p.kind, pick_kind_column);
    EXPECT_EQ(p.number, 0);
    EXPECT_EQ(view->column_select[0], 0);

    // A slab outline over pixels (100..300, 200..300): its edges toggle; the edge tool takes only
    // selected edges.
    const int32_t c = floor_point_at(300, 300), d = floor_point_at(100, 300), e = floor_point_at(100, 200),
                  f = floor_point_at(300, 200);
    floor_slab_edge& slab = floor.slabs[floor.slab_count++];
    init_slab_edge(&slab);
    const int32_t outline[4] = {e, f, c, d};
    for (int32_t k = 0; k < 4; ++k) {
        slab.first_point[k] = outline[k];
        slab.second_point[k] = outline[(k + 1) % 4];
    }
    slab.vertex_count = 4;
    EXPECT_EQ(area_load_segments(floor, 0, 1).size(), 20u);
    p = click(200, 301);  // the edge from c to d
    EXPECT_EQ(p.kind, pick_kind_slab_edge);
    EXPECT_EQ(p.number, 2);
    EXPECT_EQ(view->slab_edge_select[2], 0);
    view->edit_tool = 41;
    p = click(200, 301);
    EXPECT_EQ(p.number, -1);
    p = click(300, 250);  // the selected edge from f to c
    EXPECT_EQ(p.number, 1);
    EXPECT_EQ(view->slab_edge_select[1], item_selected);
    view->edit_tool = 0;
    slab.vertex_count = floor_slab_edge_points + 1;  // a count past the table lists nothing
    EXPECT_TRUE(area_load_segments(floor, 0, 1).empty());
    slab.vertex_count = 0;

    // A column of 40 x 10 inches at pixel (400, 350) is hit within half its larger size (20 px).
    floor_column& wide = floor.columns[floor.column_count++];
    init_floor_column(&wide);
    wide.point = floor_point_at(400, 350);
    wide.heights[0] = 40.0 * length_unit_factor;
    wide.heights[1] = 10.0 * length_unit_factor;
    p = click(425, 350);
    EXPECT_EQ(p.number, -1);
    p = click(415, 350);
    EXPECT_EQ(p.kind, pick_kind_column);
    EXPECT_EQ(p.number, 1);
    EXPECT_EQ(p.redraw, 1);
    EXPECT_EQ(view->column_select[1], 0);

    // A wall panel standing on the floor between pixels (100, 380) and (300, 380).
    const int32_t g = floor_point_at(100, 380), h = floor_point_at(300, 380);
    wall_panel_record& panel = wallPanel[wall_panel_count++];
    init_wall_panel(&panel);
    panel.activity_flags = 3;
    set_wall_panel_floor_joints(0, 0, g, h);
    p = click(200, 381);
    EXPECT_EQ(p.kind, pick_kind_wall_panel);
    EXPECT_EQ(p.number, 0);
    EXPECT_EQ(view->wall_panel_selection[0], 0);
    view->edit_tool = 17;  // a panel tool takes only selected panels
    p = click(200, 381);
    EXPECT_EQ(p.number, -1);
    view->edit_tool = 0;
    // A point on the panel's line: the panel through it is picked before the point.
    floor_point_at(200, 380);
    view->wall_panel_selection[0] = item_selected;
    p = click(200, 380);
    EXPECT_EQ(p.kind, pick_kind_wall_panel);
    EXPECT_EQ(p.number, 0);
    EXPECT_EQ(view->wall_panel_selection[0], 0);

    // Detail click: a selected column at its point, without a toggle; on an inactive floor of a
    // solved model nothing.
    view->column_select[0] = item_selected;
    view->detail_click_mode = 1;
    p = click(101, 100);
    EXPECT_EQ(p.kind, pick_kind_column);
    EXPECT_EQ(p.number, 0);
    EXPECT_EQ(view->column_select[0], item_selected);
    floor.inactive = 1;
    floor_solution_state = 1;
    p = click(101, 100);
    EXPECT_EQ(p.number, -1);
    floor_solution_state = 0;
    floor.inactive = 0;
    view->detail_click_mode = 0;
    clear_wall_floor_joints();
    wall_panel_count = 0;
    view->floor_index = 1;  // no such floor: nothing is picked
    p = click(101, 100);
    EXPECT_EQ(p.number, -1);
}

// The 3D program in the XY view: u = x, w = -y, so joint (px, -py, z) sits at pixel (px, py).
class FramePick : public ViewPick {
protected:
    void SetUp() override
    {
        ViewPick::SetUp();
        product_variant = 2;
        reset_view_elevation(view);
    }
    int32_t joint_at(int32_t px, int32_t py, double z = 0.0)
    {
        joint_record& j = joint_data[joint_count++];
        init_node(&j);
        j.x = px;
        j.y = -py;
        j.z = z;
        return joint_count;
    }
    // Four joints round the pixel box (l, t)-(r, b).
    void box_joints(int32_t l, int32_t t, int32_t r, int32_t b, int32_t out[4], double z = 0.0)
    {
        out[0] = joint_at(l, t, z);
        out[1] = joint_at(r, t, z);
        out[2] = joint_at(r, b, z);
        out[3] = joint_at(l, b, z);
    }
};

TEST_F(FramePick, PlatesWallPanelsAndTheNearestSolid)
{
    int32_t square[4];
    box_joints(100, 100, 200, 200, square);
    plate_record& plate = plate_data[plate_count++];
    init_plate(&plate);
    plate.plate_flags = 3;
    for (int32_t k = 0; k < 4; ++k)
        plate.corners[k] = square[k];
    pick p = click(150, 160);
    EXPECT_EQ(p.kind, pick_kind_plate);
    EXPECT_EQ(p.redraw, 1);
    EXPECT_EQ(view->plate_selection[0], 0);
    plate_count = 0;

    // A wall panel over the same joints: the load tools take its edge, a plain click the panel.
    wall_panel_record& panel = wallPanel[wall_panel_count++];
    init_wall_panel(&panel);
    panel.activity_flags = 3;
    for (int32_t k = 0; k < 4; ++k)
        panel.corner_joints[k] = square[k];
    view->edit_tool = 9;
    p = click(200, 150);  // on the edge from corner 2 to corner 3
    EXPECT_EQ(p.kind, 1001);
    EXPECT_EQ(p.number, 0);
    view->edit_tool = 0;
    p = click(150, 160);
    EXPECT_EQ(p.kind, pick_kind_wall_panel);
    wall_panel_count = 0;

    // Two overlapping solids: the one whose centroid pixel is nearer to the click wins.
    int32_t a_front[4], a_back[4], b_front[4], b_back[4];
    box_joints(100, 100, 200, 200, a_front, 0.0);
    box_joints(100, 100, 200, 200, a_back, -10.0);
    box_joints(140, 100, 300, 200, b_front, 0.0);
    box_joints(140, 100, 300, 200, b_back, -10.0);
    for (const int32_t* corners : {a_front, b_front}) {
        solid_record& solid = solid_data[solid_count++];
        init_solid(&solid);
        solid.solid_flags = 3;
        const int32_t* back = corners == a_front ? a_back : b_back;
        for (int32_t k = 0; k < 4; ++k) {
            solid.corners[k] = corners[k];
            solid.corners[4 + k] = back[k];
        }
    }
    p = click(180, 150);  // centroids (150, 150) and (220, 150)
    EXPECT_EQ(p.kind, pick_kind_solid);
    EXPECT_EQ(p.number, 0);
    p = click(195, 150);
    EXPECT_EQ(p.number, 1);
    solid_count = 0;
}

TEST_F(FramePick, PerspectiveNeverPicksAPointBehindTheEye)
{
    view->orthographic = 0;
    view->eye_distance = 10.0;
    // Behind the eye (depth 10 - 50): held at the near plane it would land on pixel (100, 100).
    init_node(&joint_data[0]);
    joint_count = 1;
    joint_data[0].x = 1;
    joint_data[0].y = -1;
    joint_data[0].z = 50;
    pick p = click(100, 100);
    EXPECT_EQ(p.number, -1);
    // A joint just in front of the eye, magnified to the same pixel, is picked.
    init_node(&joint_data[1]);
    joint_data[1].x = 1;
    joint_data[1].y = -1;
    joint_data[1].z = 9.9;
    joint_count = 2;
    p = click(100, 100);
    EXPECT_EQ(p.number, 1);
}

TEST(PixelInTriangle, VerticesAreOutsideEdgesAndInsideAsMeasured)
{
    const int32_t vx[3] = {0, 100, 0}, vy[3] = {0, 0, 100};
    struct tri_case {
        int32_t x, y, inside;
    } cases[] = {
        {20, 20, 1}, {0, 0, 0}, {100, 0, 0}, {0, 100, 0},  // vertices are outside
        {60, 60, 0}, {-1, 50, 0}, {101, 50, 0}, {1, 1, 1}, {49, 49, 1},
    };
    for (const tri_case& c : cases) {
        int32_t inside = -1;
        pixel_in_triangle(c.x, c.y, vx, vy, &inside);
        EXPECT_EQ(inside, c.inside) << c.x << "," << c.y;
    }
}

TEST(PickDistance, WalksTheSegmentFromItsFirstEnd)
{
    EXPECT_TRUE(pick_distance(0, 0, 100, 0, 50, 5));
    EXPECT_FALSE(pick_distance(0, 0, 100, 0, 50, 6));
    EXPECT_TRUE(pick_distance(0, 0, 100, 0, -5, 0));
    EXPECT_TRUE(pick_distance(10, 10, 10, 10, 12, 12));
    EXPECT_TRUE(pick_distance(0, 0, 60, 80, 33, 40));
}

}  // namespace
