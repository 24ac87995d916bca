// Box selection over tiny models: which items end selected or unselected, with the box taken
// from the projected pixels of the model's own points.

#include <algorithm>
#include <initializer_list>

#include "floor/floor_plans.h"
#include "model/floor_tables.h"
#include "model/fnd_definitions.h"
#include "model/frame_tables.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "tests/view/selection_fixture.h"
#include "units/unit_factors.h"
#include "view/box_selection.h"
#include "view/view_pick.h"

namespace {

// The first three flags as digits.
int32_t digits(const uint8_t* flags)
{
    return flags[0] * 100 + flags[1] * 10 + flags[2];
}

POINT offset_by(POINT p, int dx, int dy)
{
    return {p.x + dx, p.y + dy};
}

struct pixel_box {
    int32_t left, top, right, bottom;
};

class BoxSelection : public selection_view_test {
protected:
    void TearDown() override
    {
        free_design_cuts.clear();
        for (auto& cuts : fnd_strip_cuts)
            cuts.clear();
        selection_view_test::TearDown();
    }

    // The smallest box holding the client pixels of the given model points: they lie on its
    // edges.
    static pixel_box box_around(std::initializer_list<POINT> pixels)
    {
        pixel_box b = {1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
        for (const POINT& p : pixels) {
            b.left = std::min<int32_t>(b.left, p.x);
            b.right = std::max<int32_t>(b.right, p.x);
            b.top = std::min<int32_t>(b.top, p.y);
            b.bottom = std::max<int32_t>(b.bottom, p.y);
        }
        return b;
    }
    static POINT joint_pixel(int32_t n)
    {
        const joint_record& j = joint_data[n - 1];
        double px, py;
        world_to_client(j.x, j.y, j.z, &px, &py);
        return {static_cast<LONG>(px), static_cast<LONG>(py)};
    }
    static void run_box(view_record& v, int32_t gesture, const pixel_box& b)
    {
        v.gesture_command = gesture;
        box_select_items(b.right, b.bottom, b.left, b.top);
    }

    int32_t joint(double x, double y, double z)
    {
        init_node(&joint_data[joint_count]);
        joint_data[joint_count].x = x;
        joint_data[joint_count].y = y;
        joint_data[joint_count].z = z;
        return ++joint_count;
    }
    int32_t member(int32_t i, int32_t j)
    {
        init_bm_data(&bm_data[member_count]);
        bm_data[member_count].i_joint = i;
        bm_data[member_count].j_joint = j;
        return member_count++;
    }
    int32_t plate(int32_t a, int32_t b, int32_t c, int32_t d)
    {
        plate_record& p = plate_data[plate_count];
        p = plate_record{};
        p.corners[0] = a;
        p.corners[1] = b;
        p.corners[2] = c;
        p.corners[3] = d;
        return plate_count++;
    }
};

// A 3D frame in an isometric view: joints 1-3 along X, 4-6 above them. The box holds joints 1, 2,
// 4 and 5 exactly on its edges.
TEST_F(BoxSelection, NodesOnTheEdgeAreInsideAndItemsNeedAllTheirNodes)
{
    product_variant = 2;
    for (double y : {0.0, 10.0})
        for (double x : {0.0, 10.0, 20.0})
            joint(x, y, 0.0);
    const int32_t inside_member = member(1, 2), half_member = member(2, 3), locked_member = member(4, 5);
    const int32_t via_locked_joint = member(1, 4);
    const struct {
        int32_t a, b, c, d;
        bool inside;
    } plates[] = {
        {1, 2, 5, 4, true},
        {2, 3, 6, 5, false},  // two corners outside
        {1, 2, 5, 0, true},   // triangles: no fourth node,
        {1, 2, 5, 5, true},   // the third repeated,
        {1, 2, 5, 1, true},   // the first repeated
        {1, 2, 3, 0, false},
    };
    for (const auto& p : plates)
        plate(p.a, p.b, p.c, p.d);
    HWND view = open_active_view();
    view_record& v = *record_of(view);
    const pixel_box box = box_around({joint_pixel(1), joint_pixel(2), joint_pixel(4), joint_pixel(5)});
    ASSERT_GT(box.right - box.left, 2);
    ASSERT_GT(box.bottom - box.top, 2);

    for (int32_t gesture : {box_unselect_command, box_select_command}) {
        SCOPED_TRACE(gesture);
        const uint8_t before = gesture == box_select_command ? 0 : 1, after = 1 - before;
        std::fill(v.joint_selection, v.joint_selection + joint_count, before);
        std::fill(v.member_selection, v.member_selection + member_count, before);
        std::fill(v.plate_selection, v.plate_selection + plate_count, before);
        v.joint_selection[3] = 2;
        v.member_selection[locked_member] = 2;
        run_box(v, gesture, box);
        for (int32_t n : {1, 2, 5})
            EXPECT_EQ(v.joint_selection[n - 1], after) << n;
        for (int32_t n : {3, 6})
            EXPECT_EQ(v.joint_selection[n - 1], before) << n;
        EXPECT_EQ(v.joint_selection[3], 2);  // locked, and its node still counts for others
        EXPECT_EQ(v.member_selection[inside_member], after);
        EXPECT_EQ(v.member_selection[half_member], before);
        EXPECT_EQ(v.member_selection[locked_member], 2);
        EXPECT_EQ(v.member_selection[via_locked_joint], after);
        for (int32_t i = 0; i < plate_count; ++i)
            EXPECT_EQ(v.plate_selection[i], plates[i].inside ? after : before) << "plate " << i;
    }

    // Other gestures select nothing.
    std::fill(v.joint_selection, v.joint_selection + joint_count, 0);
    run_box(v, polygon_select_command, box);
    EXPECT_EQ(v.joint_selection[0], 0);
}

// A foundation plan: the box holds the square 0..40 of points 1-4; point 5 lies outside.
TEST_F(BoxSelection, FoundationOutlinesCutsAndWallsNeedEveryPointInside)
{
    add_point(0, 0);
    add_point(40, 0);
    add_point(40, 40);
    add_point(0, 40);
    add_point(80, 40);
    auto outline = [](int32_t* points, int32_t* count, std::initializer_list<int32_t> list) {
        *count = 0;
        for (int32_t p : list)
            points[(*count)++] = p;
    };
    fnd_slab_count = 2;
    outline(fnd_slabs[0].points, &fnd_slabs[0].point_count, {1, 2, 3, 4});
    outline(fnd_slabs[1].points, &fnd_slabs[1].point_count, {1, 2, 5, 4});
    fnd_soil_region_count = 1;
    outline(fnd_soil_regions[0].points, &fnd_soil_regions[0].point_count, {1, 2, 5});
    fnd_retaining_wall_count = 2;
    fnd_retainingwall_values[0] = fnd_retaining_wall{};
    fnd_retainingwall_values[0].start_point = 1;
    fnd_retainingwall_values[0].end_point = 4;
    fnd_retainingwall_values[1] = fnd_retainingwall_values[0];
    fnd_retainingwall_values[1].end_point = 5;
    fnd_retainingwall_values[0].definition = fnd_retainingwall_values[1].definition = -1;

    HWND view = open_active_view();
    view_record& v = *record_of(view);
    const pixel_box box = box_around({pixel_of(0, 0), pixel_of(40, 40)});

    // The box's plan rectangle, from its corner pixels as the selection converts them.
    double x1, z1, x2, z2;
    project_point_on_member(box.right, box.bottom, 1, &x1, &z1, 0.0);
    project_point_on_member(box.left, box.top, 1, &x2, &z2, 0.0);
    const double f = length_unit_factor;
    auto cut = [f](double ax, double az, double bx, double bz) {
        design_cut c = {};
        c.end_1[0] = ax * f;
        c.end_1[2] = az * f;
        c.end_2[0] = bx * f;
        c.end_2[2] = bz * f;
        return c;
    };
    free_design_cuts = {cut(x1, z1, x1, z2),            // along the rectangle's edge
                        cut(10, 10, 30, 30), cut(10, 10, 60, 10)};
    fnd_strip_count = 2;
    fnd_strips[0].point_count = fnd_strips[1].point_count = 4;
    const double square[4][2] = {{5, 5}, {35, 5}, {35, 35}, {5, 35}};
    for (int32_t k = 0; k < 4; ++k) {
        fnd_strips[0].vertex_x[k] = square[k][0];
        fnd_strips[0].vertex_z[k] = square[k][1];
        fnd_strips[1].vertex_x[k] = square[k][0] * (k == 1 ? 3 : 1);
        fnd_strips[1].vertex_z[k] = square[k][1];
    }
    fnd_strip_cuts[1] = {cut(10, 10, 20, 10), cut(10, 10, 90, 10)};

    for (uint8_t* flags : {v.slab_select, v.soilregion_select, v.fndretainwallselect, v.designcut_select,
                           v.designstrip_select})
        std::fill(flags, flags + 3, 0);
    v.designstripcut_select_list[1].cuts[0].selected = v.designstripcut_select_list[1].cuts[1].selected = 0;
    run_box(v, box_select_command, box);

    const struct {
        const char* what;
        int32_t flag, expected;
    } cases[] = {
        {"slab inside", v.slab_select[0], 1},
        {"slab with a point outside", v.slab_select[1], 0},
        {"soil region with a point outside", v.soilregion_select[0], 0},
        {"wall between inside points", v.fndretainwallselect[0], 1},
        {"wall to an outside point", v.fndretainwallselect[1], 0},
        {"cut on the plan edge", v.designcut_select[0], 1},
        {"cut inside", v.designcut_select[1], 1},
        {"cut leaving the box", v.designcut_select[2], 0},
        {"strip inside", v.designstrip_select[0], 1},
        {"strip with a vertex outside", v.designstrip_select[1], 0},
        {"strip cut inside", v.designstripcut_select_list[1].cuts[0].selected, 1},
        {"strip cut leaving the box", v.designstripcut_select_list[1].cuts[1].selected, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.flag, c.expected) << c.what;
}

// A floor of three points along X: beams 1-2 and 2-3, columns at points 1 and 3, a slab with the
// edges 1-2 and 2-3. The box holds points 1 and 2.
TEST_F(BoxSelection, FloorItemsOfTheShownFloorNeedTheirNodesInside)
{
    product_variant = 0;
    floor_plan_table[0] = create_floor_plan(nullptr);
    floor_count = 1;
    floor_plan& floor = *floor_plan_table[0];
    for (const double x : {0.0, 40.0, 80.0}) {
        floor_point& p = floor.points[floor.point_count++];
        init_floor_point(&p);
        p.x = x;
    }
    for (int32_t i = 1; i <= 2; ++i) {
        floor_beam& beam = floor.beams[floor.beam_count++];
        init_floor_beam(&beam);
        beam.i_point = i;
        beam.j_point = i + 1;
        floor_column& column = floor.columns[floor.column_count++];
        init_floor_column(&column);
        column.point = 2 * i - 1;
        floor.slabs[0].first_point[i - 1] = i;
        floor.slabs[0].second_point[i - 1] = i + 1;
    }
    floor.slabs[0].vertex_count = 2;
    floor.slab_count = 1;
    HWND view = open_active_view();
    view_record& v = *record_of(view);
    v.floor_index = 0;
    for (uint8_t* flags : {v.joint_selection, v.member_selection, v.column_select, v.slab_edge_select})
        std::fill(flags, flags + 3, 0);
    const POINT a = pixel_of(0, 0), b = pixel_of(40, 0);
    run_box(v, box_select_command, box_around({offset_by(a, -3, -3), offset_by(a, 3, 3), offset_by(b, -3, -3), offset_by(b, 3, 3)}));
    EXPECT_EQ(digits(v.joint_selection), 110);
    EXPECT_EQ(digits(v.member_selection), 100);
    EXPECT_EQ(digits(v.column_select), 100);
    EXPECT_EQ(digits(v.slab_edge_select), 100);

    // The full model view selects nothing, by box or by the bar.
    v.floor_index = floor_count;
    std::fill(v.joint_selection, v.joint_selection + 3, 0);
    run_box(v, box_select_command, {0, 0, 600, 400});
    command(select_all_command);
    EXPECT_EQ(digits(v.joint_selection), 0);
    free_floor_plan(floor_plan_table[0]);
    floor_plan_table[0] = nullptr;
    floor_count = 0;
}

}  // namespace
