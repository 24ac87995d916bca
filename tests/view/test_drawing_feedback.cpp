// Polygon drawing and rubber feedback of the drawing tools, driven by mouse sequences on a plan
// view of four points whose pixels come from the projection.
#include <cmath>
#include <string>
#include <vector>

#include "core/product_variant.h"
#include "floor/floor_plans.h"
#include "model/floor_tables.h"
#include "platform/testing.h"
#include "tests/view/view_window_fixture.h"
#include "view/drawing_feedback.h"
#include "view/drawing_grid_points.h"
#include "view/view_projection.h"

namespace {

class PolygonDrawing : public view_window_test {
protected:
    void SetUp() override
    {
        view_window_test::SetUp();
        add_point(0, 0);
        add_point(20, 0);
        add_point(20, 40);
        add_point(0, 40);
        view = open_view(0, 0, 600, 400);
        v = record_of(view);
        client = client_of(view);
    }
    // Pixel of foundation point n (from 1).
    POINT corner(int32_t n) const
    {
        double px, py;
        world_to_client(fnd_points[n - 1].x, 0.0, fnd_points[n - 1].z, &px, &py);
        return {static_cast<LONG>(std::lround(px)), static_cast<LONG>(std::lround(py))};
    }
    void click_at(POINT p)
    {
        plat_advance_clock(1000);
        plat_click(client, p.x, p.y);
        plat_run_pending();
    }
    void arm(int32_t kind)
    {
        v->poly_draw_count = 1;
        v->poly_draw_kind = kind;
    }

    HWND view = nullptr, client = nullptr;
    view_record* v = nullptr;
};

// A figure finishes on a click on its first vertex or a repeated click on its last one (from the
// third vertex on); the foundation commit makes a slab of three or more distinct points.
TEST_F(PolygonDrawing, ClosingClicksFinishThePolygonAndTheToolStaysArmed)
{
    const struct {
        const char* name;
        std::vector<int32_t> clicks;  // point numbers; 0 a click on empty space
        int32_t slabs;
        std::vector<int32_t> slab_points;
    } cases[] = {
        {"back to the first", {1, 2, 3, 1}, 1, {1, 2, 3}},
        {"last clicked twice", {1, 2, 3, 4, 4}, 1, {1, 2, 3, 4}},
        {"third click on the first: too few points", {1, 2, 1}, 0, {}},
        {"misses place nothing", {0, 1, 0, 2, 3, 1}, 1, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fnd_slab_count = 0;
        arm(4);
        for (int32_t n : c.clicks)
            click_at(n ? corner(n) : POINT{3, 3});
        EXPECT_EQ(v->poly_draw_count, 1);
        EXPECT_EQ(v->poly_draw_kind, 4);
        ASSERT_EQ(fnd_slab_count, c.slabs);
        if (c.slabs) {
            ASSERT_EQ(fnd_slabs[0].point_count, static_cast<int32_t>(c.slab_points.size()));
            for (size_t i = 0; i < c.slab_points.size(); ++i)
                EXPECT_EQ(fnd_slabs[0].points[i], c.slab_points[i]);
        }
    }
    EXPECT_EQ(fnd_point_count, 4);
}

TEST_F(PolygonDrawing, DoubleClickFinishesFromTheThirdVertex)
{
    arm(5);
    click_at(corner(1));
    click_at(corner(2));
    EXPECT_EQ(v->poly_draw_count, 3);
    plat_double_click(client, corner(3).x, corner(3).y);
    plat_run_pending();
    EXPECT_EQ(fnd_soil_region_count, 1);
    EXPECT_EQ(v->poly_draw_count, 1);
}

TEST_F(PolygonDrawing, CrossingEdgesAreRefusedAndTheCornersDropped)
{
    arm(4);
    plat_answer_message_box({IDOK, plat_box_key::none, "Invalid Polygon! Lines can't cross.", "Error"});
    for (int32_t n : {1, 3, 2, 4})
        click_at(corner(n));
    ASSERT_EQ(plat_message_box_log().size(), 1u);
    EXPECT_EQ(plat_message_box_log()[0].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(v->poly_draw_count, 1);
    EXPECT_EQ(fnd_slab_count, 0);
}

// The rubber lines are drawn over the presented picture and a cancel takes them off again.
TEST_F(PolygonDrawing, RubberLineFollowsTheCursorAndGoesWithTheCancel)
{
    arm(4);
    click_at(corner(1));
    const POINT a = corner(1);
    const POINT end = {a.x, 20};  // straight up to an empty strip above the model
    const POINT mid = {a.x, (a.y + end.y) / 2};
    ASSERT_LT(end.y + 5, mid.y);
    const COLORREF background = plat_read_window_pixel(client, mid.x, mid.y);
    plat_mouse_move(client, end.x, end.y);
    plat_run_pending();
    EXPECT_NE(plat_read_window_pixel(client, mid.x, mid.y), background);
    EXPECT_EQ(polygon_rubber_shown, 1);

    // Leaving the window keeps the vertex and the tool.
    plat_mouse_move(client, -10, 50);
    plat_run_pending();
    EXPECT_EQ(polygon_rubber_shown, 0);
    EXPECT_EQ(v->poly_draw_count, 2);

    plat_mouse_move(client, end.x, end.y);
    plat_run_pending();
    SendMessage(client, WM_RBUTTONDOWN, 0, MAKELPARAM(end.x, end.y));
    EXPECT_EQ(v->poly_draw_count, 1);
    EXPECT_EQ(plat_read_window_pixel(client, mid.x, mid.y), background);
}

// Moving out past the right edge while placing plate corners drops them; the tool stays armed.
TEST_F(PolygonDrawing, CornerToolOutOfTheWindowDropsItsCorners)
{
    RECT r;
    GetClientRect(client, &r);
    v->draw_plate_state = 3;
    plat_mouse_move(client, 100, 100);
    plat_run_pending();
    EXPECT_EQ(v->draw_plate_state, 3);
    plat_mouse_move(client, r.right + 5, 100);
    plat_run_pending();
    EXPECT_EQ(v->draw_plate_state, 1);

    // A two-point tool collapses its line onto the anchor instead.
    v->draw_member_state = 2;
    v->rubber_anchor_x = 50, v->rubber_anchor_y = 60;
    plat_mouse_move(client, 100, 100);
    plat_run_pending();
    EXPECT_EQ(v->rubber_end_x, 100);
    plat_mouse_move(client, 100, r.bottom + 5);
    plat_run_pending();
    EXPECT_EQ(v->draw_member_state, 2);
    EXPECT_EQ(v->rubber_end_x, 50);
    EXPECT_EQ(v->rubber_end_y, 60);
}

// With the drawing grid shown, a vertex on a grid intersection that is no point yet becomes a new
// point of the model, and the slab is made on the new points.
TEST_F(PolygonDrawing, GridIntersectionsBecomePointsOfTheDrawnSlab)
{
    v->grid_shown = 1;
    const int32_t count = drawing_grid_point_count(*v);
    std::vector<double> grid(static_cast<size_t>(count) * 3);
    drawing_grid_points(*v, grid.data());
    RECT r;
    GetClientRect(client, &r);
    // Grid points clear of the model's points and well inside the window.
    auto pixel = [&](int32_t i) {
        double px, py;
        world_to_client(grid[3 * i], 0.0, grid[3 * i + 2], &px, &py);
        return POINT{static_cast<LONG>(std::lround(px)), static_cast<LONG>(std::lround(py))};
    };
    std::vector<int32_t> free_points;
    for (int32_t i = 0; i < count; ++i) {
        const POINT p = pixel(i);
        bool on_point = false;
        for (int32_t n = 1; n <= 4; ++n)
            on_point |= std::hypot(corner(n).x - p.x, corner(n).y - p.y) < 20;
        if (!on_point && p.x > 20 && p.y > 20 && p.x < r.right - 20 && p.y < r.bottom - 20)
            free_points.push_back(i);
    }
    ASSERT_FALSE(free_points.empty());
    // A triangle: a second point along one axis from the first, a third off that line.
    const int32_t a = free_points[0];
    int32_t b = -1, c = -1;
    for (int32_t i : free_points) {
        const POINT p = pixel(i), q = pixel(a);
        const double dist = std::hypot(p.x - q.x, p.y - q.y);
        if (b < 0 && grid[3 * i] == grid[3 * a] && dist > 20)
            b = i;
        else if (c < 0 && grid[3 * i] != grid[3 * a] && grid[3 * i + 2] != grid[3 * a + 2] && dist > 20)
            c = i;
    }
    ASSERT_TRUE(b >= 0 && c >= 0) << "grid points in view: " << count;
    const int32_t picked[] = {a, b, c};
    arm(4);
    for (int32_t i : picked)
        click_at(pixel(i));
    EXPECT_EQ(fnd_point_count, 7);
    for (int32_t k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(fnd_points[4 + k].x, grid[3 * picked[k]]);
        EXPECT_DOUBLE_EQ(fnd_points[4 + k].z, grid[3 * picked[k] + 2]);
    }
    click_at(pixel(a));
    ASSERT_EQ(fnd_slab_count, 1);
    EXPECT_EQ(fnd_slabs[0].points[0], 5);
    EXPECT_EQ(fnd_slabs[0].points[1], 6);
    EXPECT_EQ(fnd_slabs[0].points[2], 7);
    EXPECT_EQ(v->poly_draw_count, 1);
    EXPECT_EQ(fnd_point_count, 7);
}

// The view's own polygon drawing hands an area load and a design strip to the foundation commit:
// the load on the clicked points, the strip on their coordinates alone.
TEST_F(PolygonDrawing, AreaLoadsAndDesignStripsAreCommittedByKind)
{
    arm(6);
    for (int32_t n : {1, 2, 3, 1})
        click_at(corner(n));
    ASSERT_EQ(fnd_area_load_count, 1);
    EXPECT_EQ(fnd_area_loads[0].point_count, 3);
    EXPECT_EQ(fnd_area_loads[0].points[2], 3);

    arm(7);
    for (int32_t n : {1, 2, 3, 4, 1})
        click_at(corner(n));
    ASSERT_EQ(fnd_strip_count, 1);
    EXPECT_EQ(fnd_strips[0].point_count, 4);
    EXPECT_DOUBLE_EQ(fnd_strips[0].vertex_x[2], 20.0);
    EXPECT_DOUBLE_EQ(fnd_strips[0].vertex_z[2], 40.0);
    EXPECT_EQ(fnd_point_count, 4);
}

// The floor program's edge tool: a click on a slab edge takes the end nearer the click for
// dragging, marks the edge; the right button lets the edge go and takes
// the mark off. An edge of a child slab is refused with its message and the tool stays armed.
class EdgeDrag : public PolygonDrawing {
protected:
    void SetUp() override
    {
        PolygonDrawing::SetUp();
        product_variant = 0;
        floor_plan_table[0] = create_floor_plan(nullptr);
        floor_count = 1;
        floor_plan& floor = *floor_plan_table[0];
        for (const auto& [x, z] : {std::pair{0.0, 0.0}, {20.0, 0.0}, {20.0, 40.0}, {0.0, 40.0}}) {
            floor_point& p = floor.points[floor.point_count++];
            init_floor_point(&p);
            p.x = x;
            p.z = z;
        }
        floor_slab_edge& slab = floor.slabs[floor.slab_count++];
        init_slab_edge(&slab);
        for (int32_t k = 0; k < 4; ++k) {
            slab.first_point[k] = k + 1;
            slab.second_point[k] = (k + 1) % 4 + 1;
        }
        slab.vertex_count = 4;
        v->floor_index = 0;
    }
    void TearDown() override
    {
        edge_modify_pick = 0;
        free_floor_plan(floor_plan_table[0]);
        floor_plan_table[0] = nullptr;
        floor_count = 0;
        PolygonDrawing::TearDown();
    }
    // Pixel of the plan place (x, z).
    static POINT at(double x, double z)
    {
        double px, py;
        world_to_client(x, 0.0, z, &px, &py);
        return {static_cast<LONG>(std::lround(px)), static_cast<LONG>(std::lround(py))};
    }
    product_variant_guard kept_variant{product_variant};
};

TEST_F(EdgeDrag, TheNearerEndOfTheClickedEdgeFollowsTheMouse)
{
    edge_modify_pick = 1;
    click_at(at(15, 0));  // on edge 1-2 (number 0), nearer point 2
    EXPECT_EQ(edge_modify_pick, 0);
    EXPECT_EQ(v->slab_edge_drag_state, 2);
    EXPECT_EQ(v->edge_moving_point, 2);
    const POINT end = at(20, 0);
    EXPECT_NEAR(v->rubber_anchor_x, end.x, 1);
    EXPECT_NEAR(v->rubber_anchor_y, end.y, 1);
    EXPECT_EQ(GetCapture(), client);
    EXPECT_GE(v->slab_edge_select[0], 8);

    plat_advance_clock(1000);
    plat_click(client, 300, 300, VK_RBUTTON);
    plat_run_pending();
    EXPECT_EQ(v->slab_edge_drag_state, 0);
    EXPECT_LT(v->slab_edge_select[0], 8);
}

TEST_F(EdgeDrag, AChildSlabEdgeIsRefused)
{
    floor_plan_table[0]->slabs[0].parent_link = 0;
    edge_modify_pick = 1;
    plat_answer_message_box({IDOK, plat_box_key::none, "Can't use this edge, it is part of a child slab!", "Error"});
    click_at(at(15, 0));
    EXPECT_EQ(edge_modify_pick, 1);
    EXPECT_EQ(v->slab_edge_drag_state, 0);
}

}  // namespace
