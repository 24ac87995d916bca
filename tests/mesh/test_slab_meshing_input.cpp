// The foundation slabs described to the quad mesher: points in inches with y vertical, edges
// shared between slabs, counter-clockwise entries and the used points inside slabs.
#include <cmath>
#include <map>
#include <set>

#include "mesh/slab_checks.h"
#include "mesh/slab_mesher_input.h"
#include "test_slab_meshing_fixtures.h"

namespace {

class slab_mesher_input : public slab_meshing_test {
protected:
    quadmesher_input geometry{};
    void TearDown() override
    {
        free_slab_mesher_input(geometry);
        slab_meshing_test::TearDown();
    }
    void build()
    {
        mark_point_usage();
        ASSERT_EQ(build_slab_mesher_input(geometry), 1);
    }
    // The points of polygon s's boundary entries in walking order, in feet as (Z, X).
    std::vector<std::pair<double, double>> walk(int32_t s) const
    {
        std::vector<std::pair<double, double>> corners;
        const quadmesher_polygon& p = geometry.polygons[s];
        for (int32_t k = 0; k < p.entry_count; ++k) {
            const quadmesher_polygon_entry& e = p.entries[k];
            if (e.kind == entry_isolated_point)
                continue;
            const quadmesher_edge& edge = geometry.edges[e.edge];
            const quadmesher_point& start =
                geometry.points[e.kind == entry_first_to_second ? edge.first_point : edge.second_point];
            corners.push_back({start.z / 12.0, start.x / 12.0});
        }
        return corners;
    }
    // Twice the signed area of the walk in the (Z, X) plan, square feet.
    static double twice_area(const std::vector<std::pair<double, double>>& w)
    {
        double sum = 0.0;
        for (size_t i = 0; i < w.size(); ++i) {
            const auto& a = w[i];
            const auto& b = w[(i + 1) % w.size()];
            sum += a.first * b.second - a.second * b.first;
        }
        return sum;
    }
    // Invariants of every polygon: a closed walk, entries numbered in order, and no two mesher
    // points at one place.
    void expect_sound() const
    {
        std::set<std::tuple<double, double, double>> places;
        for (int32_t i = 0; i < geometry.point_count; ++i) {
            const quadmesher_point& p = geometry.points[i];
            EXPECT_EQ(p.index, i);
            EXPECT_EQ(p.y, 0.0);
            places.insert({p.x, p.y, p.z});
        }
        EXPECT_EQ(places.size(), static_cast<size_t>(geometry.point_count));
        for (int32_t s = 0; s < geometry.polygon_count; ++s) {
            const quadmesher_polygon& p = geometry.polygons[s];
            EXPECT_EQ(p.index, s);
            EXPECT_EQ(p.normal.y, 1.0);
            int32_t previous_end = -1, first_start = -1;
            for (int32_t k = 0; k < p.entry_count; ++k) {
                EXPECT_EQ(p.entries[k].position, k);
                if (p.entries[k].kind == entry_isolated_point)
                    continue;
                const quadmesher_edge& e = geometry.edges[p.entries[k].edge];
                const bool forward = p.entries[k].kind == entry_first_to_second;
                const int32_t start = forward ? e.first_point : e.second_point;
                const int32_t end = forward ? e.second_point : e.first_point;
                if (previous_end >= 0)
                    EXPECT_EQ(start, previous_end);
                else
                    first_start = start;
                previous_end = end;
            }
            EXPECT_EQ(previous_end, first_start) << "polygon " << s << " closes";
        }
    }
};

TEST_F(slab_mesher_input, rectangle_is_walked_counter_clockwise_whatever_its_stored_order)
{
    // Counter-clockwise in (Z, X) and the same square stored clockwise, side by side.
    slab({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    slab({{20, 0}, {20, 10}, {30, 10}, {30, 0}});
    build();
    expect_sound();
    ASSERT_EQ(geometry.polygon_count, 2);
    EXPECT_EQ(geometry.point_count, 8);
    for (int32_t s = 0; s < 2; ++s) {
        const auto w = walk(s);
        ASSERT_EQ(w.size(), 4u);
        EXPECT_DOUBLE_EQ(twice_area(w), 200.0);  // 2 x 10 ft x 10 ft, positive: counter-clockwise
    }
    // Points in inches: corner (Z, X) = (10, 10) ft is (x, y, z) = (120, 0, 120) in.
    const quadmesher_point& origin = geometry.polygons[0].origin;
    EXPECT_DOUBLE_EQ(origin.x, 0.0);
    EXPECT_DOUBLE_EQ(origin.z, 0.0);
    EXPECT_DOUBLE_EQ(geometry.polygons[1].origin.z, 240.0) << "nearest to the first stored point (20, 0) ft";
}

TEST_F(slab_mesher_input, l_shape_and_notched_slab_keep_every_corner)
{
    struct outline_case {
        const char* name;
        std::vector<std::pair<double, double>> corners;
        double area;  // square feet
    };
    const outline_case cases[] = {
        {"L-shape", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, 300.0},
        {"notch", {{0, 0}, {30, 0}, {30, 10}, {20, 10}, {20, 5}, {10, 5}, {10, 10}, {0, 10}}, 250.0},
    };
    for (const outline_case& c : cases) {
        SCOPED_TRACE(c.name);
        restore_fnd_startup_state();
        units_selection.lengths = 0;
        refresh_unit_labels();
        slab(c.corners);
        build();
        expect_sound();
        EXPECT_EQ(geometry.point_count, static_cast<int32_t>(c.corners.size()));
        EXPECT_DOUBLE_EQ(twice_area(walk(0)) / 2.0, c.area);
        free_slab_mesher_input(geometry);
    }
}

TEST_F(slab_mesher_input, slabs_sharing_an_edge_share_its_points_and_edge)
{
    // Two slabs side by side along Z = 10 ft; the second runs the shared edge the other way.
    const int32_t a = point(0, 0, 1), b = point(10, 0, 1), c = point(10, 10, 1), d = point(0, 10, 1);
    const int32_t e = point(20, 0, 1), f = point(20, 10, 1);
    slab_of({a, b, c, d});
    slab_of({b, e, f, c});
    build();
    expect_sound();
    EXPECT_EQ(geometry.point_count, 6);
    EXPECT_EQ(geometry.edge_count, 7);
    std::map<int32_t, int32_t> kind_in_second;
    for (int32_t k = 0; k < geometry.polygons[1].entry_count; ++k)
        kind_in_second[geometry.polygons[1].entries[k].edge] = geometry.polygons[1].entries[k].kind;
    int32_t shared = 0;
    for (int32_t k = 0; k < geometry.polygons[0].entry_count; ++k) {
        const quadmesher_polygon_entry& entry = geometry.polygons[0].entries[k];
        if (kind_in_second.count(entry.edge)) {
            ++shared;
            EXPECT_EQ(entry.kind, entry_first_to_second);
            EXPECT_EQ(kind_in_second[entry.edge], entry_second_to_first);
        }
    }
    EXPECT_EQ(shared, 1);
}

TEST_F(slab_mesher_input, used_points_on_edges_and_inside_become_nodes)
{
    slab({{0, 0}, {20, 0}, {20, 10}, {0, 10}});
    const int32_t beam_on_edge = point(5, 0);    // on the edge X = 0
    const int32_t far_end = point(50, 50);
    const int32_t unused_on_edge = point(20, 5);  // on the edge Z = 20, never used
    const int32_t restrained = point(10, 5);      // inside
    beam(beam_on_edge, far_end);
    support(restrained, 1);
    build();
    expect_sound();
    (void)unused_on_edge;

    const auto w = walk(0);
    ASSERT_EQ(w.size(), 5u) << "the beam end splits its edge, the unused point does not";
    EXPECT_NE(std::find(w.begin(), w.end(), std::make_pair(5.0, 0.0)), w.end());
    EXPECT_EQ(std::find(w.begin(), w.end(), std::make_pair(20.0, 5.0)), w.end());

    int32_t isolated = 0;
    for (int32_t k = 0; k < geometry.polygons[0].entry_count; ++k) {
        const quadmesher_polygon_entry& e = geometry.polygons[0].entries[k];
        if (e.kind != entry_isolated_point)
            continue;
        ++isolated;
        const quadmesher_edge& edge = geometry.edges[e.edge];
        EXPECT_EQ(edge.first_point, edge.second_point);
        EXPECT_DOUBLE_EQ(geometry.points[edge.first_point].z, 120.0);
        EXPECT_DOUBLE_EQ(geometry.points[edge.first_point].x, 60.0);
    }
    EXPECT_EQ(isolated, 1);
}

TEST_F(slab_mesher_input, restrained_point_on_a_neighbouring_boundary_is_no_inner_node)
{
    // A restrained support on the shared edge of two slabs lies on both boundaries.
    const int32_t a = point(0, 0, 1), b = point(10, 0, 1), c = point(10, 10, 1), d = point(0, 10, 1);
    const int32_t e = point(20, 0, 1), f = point(20, 10, 1);
    slab_of({a, b, c, d});
    slab_of({b, e, f, c});
    support(point(10, 5), 1);
    build();
    expect_sound();
    for (int32_t s = 0; s < 2; ++s)
        for (int32_t k = 0; k < geometry.polygons[s].entry_count; ++k)
            EXPECT_NE(geometry.polygons[s].entries[k].kind, entry_isolated_point);
    EXPECT_EQ(walk(0).size(), 5u);
    EXPECT_EQ(walk(1).size(), 5u);
}

TEST_F(slab_mesher_input, points_on_segment_orders_by_distance)
{
    const int32_t a = point(0, 0, 1), b = point(10, 0, 1);
    const int32_t far = point(7, 0, 2), near = point(3, 0, 2), off = point(5, 1, 2);
    const int32_t close_to_b = point(10.0 - 0.0005 / 12.0, 0, 2);  // within 0.001 in of b
    (void)off;
    (void)close_to_b;
    std::vector<int32_t> list;
    int32_t count = 0;
    points_on_segment(3, a, b, fnd_point_count, list, &count);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(list, (std::vector<int32_t>{a, near, far, b}));

    // An edge shorter than a millionth of an inch lists its ends only.
    const int32_t twin = point(10.0 + 0.5e-6 / 12.0, 0, 1);
    points_on_segment(3, b, twin, fnd_point_count, list, &count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(list, (std::vector<int32_t>{b, twin}));
}

TEST_F(slab_mesher_input, edges_and_entries_are_found_again)
{
    clear_mesher_lists();
    int32_t points = 0, edges = 0, entries = 0, same = -1;
    EXPECT_EQ(mesher_add_point(1, 0, 2, &points), 0);
    EXPECT_EQ(mesher_add_point(3, 0, 4, &points), 1);
    EXPECT_EQ(mesher_add_point(1 + 1e-9, 0, 2, &points), 0);
    EXPECT_EQ(points, 2);
    EXPECT_EQ(mesher_add_edge(0, 1, &edges, &same, -1.0), 0);
    EXPECT_EQ(same, 1);
    EXPECT_EQ(mesher_add_edge(1, 0, &edges, &same, -1.0), 0);
    EXPECT_EQ(same, 0);
    EXPECT_EQ(mesher_add_edge(1, 1, &edges, &same, -1.0), -1) << "a point already on an edge";
    EXPECT_EQ(edges, 1);
    mesher_add_edge_ref(0, entry_first_to_second, &entries);
    mesher_add_edge_ref(0, entry_second_to_first, &entries);
    mesher_add_edge_ref(0, entry_isolated_point, &entries);
    ASSERT_EQ(entries, 1);
    EXPECT_EQ(mesher_lists.entries[0].kind, entry_second_to_first);
    clear_mesher_lists();
}

}  // namespace
