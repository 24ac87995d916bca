#include <gtest/gtest.h>

#include <vector>

#include "mesh/quad_mesher_input_checks.h"
#include "mesh/quad_mesher_progress.h"
#include "test_quad_mesher_input_fixtures.h"

namespace {

struct check_outcome {
    int32_t status;
    int32_t returned;  // what the mesher's check entry gave back
    quadmesher_error error;
    int32_t word(int w) { return quadmesher_error_word(error, w); }
};

check_outcome run_check(mesher_geometry& g, double tolerance_zero = 1e-6, double tolerance_distance = 0.001)
{
    quadmesher_param param;
    init_quadmesher_param(param, 12.0);
    param.tolerance_zero = tolerance_zero;
    param.tolerance_distance = tolerance_distance;
    check_outcome outcome{};
    // The entry returns 0 once the check has run and reports through the error record; the
    // check's own status comes from the check itself.
    qms_check_input_data checks;
    outcome.status = check_input_data(g.record(), &param, checks);
    outcome.returned = mesher_check_input(g.record(), &param, &outcome.error);
    if (outcome.status != 1) {
        EXPECT_EQ(outcome.returned, 0);
    }
    return outcome;
}

TEST(quad_mesher_checks, sound_slabs_pass)
{
    struct {
        const char* name;
        std::initializer_list<std::pair<double, double>> outline;
    } slabs[] = {
        {"rectangle", {{0, 0}, {20, 0}, {20, 10}, {0, 10}}},
        {"L-shape", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}},
        {"notch", {{0, 0}, {20, 0}, {20, 10}, {12, 10}, {12, 6}, {8, 6}, {8, 10}, {0, 10}}},
    };
    for (const auto& slab : slabs) {
        mesher_geometry g;
        add_outline(g, slab.outline);
        check_outcome outcome = run_check(g);
        EXPECT_EQ(outcome.status, 0) << slab.name;
        EXPECT_EQ(outcome.word(0), 0) << slab.name;
        for (int w = 1; w <= 10; ++w)
            EXPECT_EQ(outcome.word(w), -1) << slab.name;
        EXPECT_EQ(outcome.error.x, -10000.0);
    }
}

TEST(quad_mesher_checks, tolerances)
{
    mesher_geometry g;
    add_outline(g, {{0, 0}, {20, 0}, {20, 10}, {0, 10}});
    EXPECT_EQ(run_check(g, 1e-6, 0.001).status, 0);   // ratio 0.001
    EXPECT_EQ(run_check(g, 1e-5, 0.001).status, -5);  // ratio 0.01
    EXPECT_EQ(run_check(g, 1e-6, 12.0).status, -6);   // not below the 12 in mesh size
}

TEST(quad_mesher_checks, refused_outlines_report_their_first_finding)
{
    struct refused_case {
        const char* name;
        std::initializer_list<std::pair<double, double>> outline;
        int32_t code;
        int32_t words[4];  // words 7 to 10: edge, second edge, point, second point
    } cases[] = {
        // A 100 x 0.0005 in sliver: point 2 lies within the 0.001 in distance tolerance of
        // edge 0, next to its second end, point 1.
        {"sliver", {{0, 0}, {100, 0}, {100, 0.0005}, {0, 0.0005}}, -38, {-1, -1, 2, 1}},
        // Bow tie: edge 0 (0,0)-(10,10) crosses edge 2 (10,0)-(0,10).
        {"self-intersecting", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, -42, {0, 2, -1, -1}},
        // Point 2 repeats point 1, the second end of edge 0.
        {"repeated point", {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}, -38, {-1, -1, 2, 1}},
        // Outer boundary given clockwise.
        {"clockwise", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, -46, {-1, -1, -1, -1}},
    };
    for (const refused_case& c : cases) {
        mesher_geometry g;
        add_outline(g, c.outline);
        check_outcome outcome = run_check(g);
        EXPECT_EQ(outcome.status, -30) << c.name;
        EXPECT_EQ(outcome.word(0), c.code) << c.name;
        EXPECT_EQ(outcome.word(5), 0) << c.name;
        for (int w = 0; w < 4; ++w)
            EXPECT_EQ(outcome.word(7 + w), c.words[w]) << c.name << " word " << 7 + w;
    }
}

TEST(quad_mesher_checks, point_and_edge_tables)
{
    {
        // A point used by no edge: -14 under status -10.
        mesher_geometry g;
        add_outline(g, {{0, 0}, {20, 0}, {20, 10}, {0, 10}});
        g.add_point(50, 50);
        check_outcome outcome = run_check(g);
        EXPECT_EQ(outcome.status, -10);
        EXPECT_EQ(outcome.word(0), -14);
        EXPECT_EQ(outcome.word(1), 4);
    }
    {
        // The same edge given again with its ends swapped: -25, and the edge error takes the status.
        mesher_geometry g;
        add_outline(g, {{0, 0}, {20, 0}, {20, 10}, {0, 10}});
        g.add_edge(1, 0);
        g.add_point(50, 50);
        check_outcome outcome = run_check(g);
        EXPECT_EQ(outcome.status, -20);
        EXPECT_EQ(outcome.word(0), -25);
        EXPECT_EQ(outcome.word(3), 0);
        EXPECT_EQ(outcome.word(4), 4);
    }
    {
        // An edge no polygon uses: -24.
        mesher_geometry g;
        add_outline(g, {{0, 0}, {20, 0}, {20, 10}, {0, 10}});
        g.add_edge(0, 2);
        check_outcome outcome = run_check(g);
        EXPECT_EQ(outcome.status, -20);
        EXPECT_EQ(outcome.word(0), -24);
        EXPECT_EQ(outcome.word(3), 4);
    }
    {
        mesher_geometry g;
        check_outcome outcome = run_check(g);
        EXPECT_EQ(outcome.status, -10);
        EXPECT_EQ(outcome.word(0), -11);
    }
}

// A 30 x 30 slab with a 10 x 10 hole in the middle; the hole is given by counter-clockwise edges
// run backwards (kind 2). A support point sits in the slab.
mesher_geometry slab_with_hole()
{
    mesher_geometry g;
    int a = g.add_point(0, 0), b = g.add_point(30, 0), c = g.add_point(30, 30), d = g.add_point(0, 30);
    int h0 = g.add_point(10, 10), h1 = g.add_point(20, 10), h2 = g.add_point(20, 20), h3 = g.add_point(10, 20);
    int s = g.add_point(5, 5);
    std::vector<std::pair<int, int>> list;
    g.outline(list, {a, b, c, d});
    for (auto [p, q] : {std::pair{h0, h1}, {h1, h2}, {h2, h3}, {h3, h0}})
        list.push_back({g.add_edge(p, q), 2});
    list.push_back({g.add_edge(s, s), 3});
    g.add_polygon_from(list);
    return g;
}

TEST(quad_mesher_checks, holes_and_slabs_in_one_plane)
{
    {
        mesher_geometry g = slab_with_hole();
        EXPECT_EQ(run_check(g).status, 0);
        // A slab inside the hole is accepted; one over the solid slab overlaps.
        add_outline(g, {{12, 12}, {18, 12}, {18, 18}, {12, 18}});
        EXPECT_EQ(run_check(g).status, 0);
    }
    {
        mesher_geometry g = slab_with_hole();
        add_outline(g, {{2, 12}, {8, 12}, {8, 18}, {2, 18}});
        check_outcome outcome = run_check(g);
        EXPECT_EQ(outcome.status, -80);
        EXPECT_EQ(outcome.word(0), -84);
        EXPECT_EQ(outcome.word(5), 0);
        EXPECT_EQ(outcome.word(6), 1);
    }
    {
        // Two slabs sharing the edge x = 10 (run in opposite directions) pass.
        mesher_geometry g;
        add_rectangle(g, 0, 0, 10, 10);
        int e = g.add_point(20, 0), f = g.add_point(20, 10);
        g.add_polygon({{g.add_edge(1, e), 1}, {g.add_edge(e, f), 1}, {g.add_edge(f, 2), 1}, {1, 2}});
        EXPECT_EQ(run_check(g).status, 0);
    }
    {
        // Overlapping rectangles, sharing nothing: an edge of one crosses an edge of the other.
        mesher_geometry g;
        add_rectangle(g, 0, 0, 10, 10);
        add_rectangle(g, 5, 5, 10, 10);
        check_outcome outcome = run_check(g);
        EXPECT_EQ(outcome.status, -80);
        EXPECT_EQ(outcome.word(0), -83);
    }
    {
        // A corner of one slab on the middle of the other's side: the sides must meet at points.
        mesher_geometry g;
        add_rectangle(g, 0, 0, 10, 10);
        add_rectangle(g, 10, 5, 10, 10);
        check_outcome outcome = run_check(g);
        EXPECT_EQ(outcome.status, -80);
        EXPECT_EQ(outcome.word(0), -81);
    }
    {
        // Side by side without touching, and touching at one corner: both pass.
        mesher_geometry g;
        add_rectangle(g, 0, 0, 10, 10);
        add_rectangle(g, 20, 0, 10, 10);
        EXPECT_EQ(run_check(g).status, 0);
        int c = g.add_point(20, 20), d = g.add_point(10, 20);
        g.add_polygon({{g.add_edge(2, 4 + 3), 1}, {g.add_edge(7, c), 1}, {g.add_edge(c, d), 1}, {g.add_edge(d, 2), 1}});
        EXPECT_EQ(run_check(g).status, 0);
    }
}

TEST(quad_mesher_checks, facets_in_crossing_planes)
{
    // Slab 0..10 x 0..10 at z = 0; a wall in the plane y = 0 standing on the slab's edge 0.
    mesher_geometry g;
    add_rectangle(g, 0, 0, 10, 10);
    int c = g.add_point(10, 0, 5), d = g.add_point(0, 0, 5);
    // Seen from +y the wall's plane coordinates are (x, -z): 0 -> d -> c -> 1 is counter-clockwise.
    g.add_polygon({{g.add_edge(0, d), 1}, {g.add_edge(d, c), 1}, {g.add_edge(c, 1), 1}, {0, 2}}, 0.0, 1.0, 0.0);
    EXPECT_EQ(run_check(g).status, 0);

    // The same wall on points and an edge of its own that only coincide with the slab's: the two
    // facets run along one stretch of the line without sharing it.
    mesher_geometry w;
    add_rectangle(w, 0, 0, 10, 10);
    int w0 = w.add_point(0, 0, 0), w1 = w.add_point(10, 0, 0), w2 = w.add_point(10, 0, 5), w3 = w.add_point(0, 0, 5);
    std::vector<std::pair<int, int>> wall;
    w.outline(wall, {w0, w3, w2, w1});
    w.add_polygon_from(wall, 0.0, 1.0, 0.0);
    check_outcome coincident = run_check(w);
    EXPECT_EQ(coincident.status, -80);
    EXPECT_EQ(coincident.word(0), -83);

    // A wall in the plane y = 5 passing through the slab's interior, sharing nothing.
    mesher_geometry h;
    add_rectangle(h, 0, 0, 10, 10);
    int p = h.add_point(2, 5, 5), q = h.add_point(2, 5, -5), r = h.add_point(8, 5, -5), s = h.add_point(8, 5, 5);
    std::vector<std::pair<int, int>> list;
    h.outline(list, {p, s, r, q});  // (x, -z) counter-clockwise
    h.add_polygon_from(list, 0.0, 1.0, 0.0, 0.0, 5.0, 0.0);
    check_outcome outcome = run_check(h);
    EXPECT_EQ(outcome.status, -80);
    EXPECT_EQ(outcome.word(0), -84);
    EXPECT_EQ(outcome.word(5), 0);
    EXPECT_EQ(outcome.word(6), 1);
    // The first overlap position lies on the line y = 5, z = 0.
    EXPECT_NEAR(outcome.error.y, 5.0, 1e-9);
    EXPECT_NEAR(outcome.error.z, 0.0, 1e-9);
}

TEST(quad_mesher_checks, polygon_faults)
{
    {
        // An entry naming an edge outside the table.
        mesher_geometry g;
        add_rectangle(g, 0, 0, 10, 10);
        g.entries[0][2].edge = 9;
        check_outcome outcome = run_check(g);
        EXPECT_EQ(outcome.status, -30);
        EXPECT_EQ(outcome.word(0), -35);
        EXPECT_EQ(outcome.word(7), 2);
    }
    {
        // A zero normal.
        mesher_geometry g;
        add_rectangle(g, 0, 0, 10, 10);
        g.polygons[0].normal.z = 0.0;
        check_outcome outcome = run_check(g);
        EXPECT_EQ(outcome.status, -30);
        EXPECT_EQ(outcome.word(0), -32);
        EXPECT_EQ(outcome.word(5), 0);
    }
    {
        // A corner off the plane by 0.01 in.
        mesher_geometry g;
        add_rectangle(g, 0, 0, 10, 10);
        g.points[2].z = 0.01;
        check_outcome outcome = run_check(g);
        EXPECT_EQ(outcome.word(0), -37);
        EXPECT_EQ(outcome.word(9), 2);
    }
    {
        // A corner 0.0005 in from the middle of another edge.
        mesher_geometry g;
        add_outline(g, {{0, 0}, {10, 0}, {5, 0.0005}, {5, 10}, {0, 10}});
        check_outcome outcome = run_check(g);
        EXPECT_EQ(outcome.word(0), -39);
        EXPECT_EQ(outcome.word(7), 0);
        EXPECT_EQ(outcome.word(9), 2);
    }
    {
        // An outline that does not close.
        mesher_geometry g;
        int a = g.add_point(0, 0), b = g.add_point(10, 0), c = g.add_point(10, 10);
        g.add_polygon({{g.add_edge(a, b), 1}, {g.add_edge(b, c), 1}});
        EXPECT_EQ(run_check(g).error.err_code, -40);
    }
    EXPECT_EQ([] {
        mesher_geometry g;
        return run_check(g).status;
    }(), -10);
}

int32_t always_cancel() { return 1; }

TEST(quad_mesher_checks, cancel_ends_the_check)
{
    mesher_geometry g = slab_with_hole();
    mesher_progress()->mesher_progress_stages(nullptr, 0, 100, nullptr, always_cancel);
    check_outcome outcome = run_check(g);
    mesher_progress()->finish();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.returned, 1);
    EXPECT_EQ(outcome.word(0), 0);  // a cancel leaves the error record as it was
}

}  // namespace

namespace {

TEST(quad_mesher_checks, loops_and_region)
{
    {
        // A hole given counter-clockwise with entries of kind 1.
        mesher_geometry g;
        std::vector<std::pair<int, int>> list;
        int a = g.add_point(0, 0), b = g.add_point(30, 0), c = g.add_point(30, 30), d = g.add_point(0, 30);
        int h0 = g.add_point(10, 10), h1 = g.add_point(20, 10), h2 = g.add_point(20, 20), h3 = g.add_point(10, 20);
        g.outline(list, {a, b, c, d});
        g.outline(list, {h0, h1, h2, h3});
        g.add_polygon_from(list);
        // Its corners balance, so the orientation test is the one that finds it.
        EXPECT_EQ(run_check(g).error.err_code, -47);
    }
    {
        // A support point outside the outline.
        mesher_geometry g = slab_with_hole();
        int outside = g.add_point(40, 5);
        g.entries[0].push_back({static_cast<int32_t>(g.entries[0].size()), g.add_edge(outside, outside), 3});
        check_outcome outcome = run_check(g);
        EXPECT_EQ(outcome.word(0), -48);
        EXPECT_EQ(outcome.word(9), outside);
    }
    {
        // A support point inside the hole.
        mesher_geometry g = slab_with_hole();
        int in_hole = g.add_point(15, 15);
        g.entries[0].push_back({static_cast<int32_t>(g.entries[0].size()), g.add_edge(in_hole, in_hole), 3});
        check_outcome outcome = run_check(g);
        EXPECT_EQ(outcome.word(0), -49);
        EXPECT_EQ(outcome.word(9), in_hole);
    }
    {
        // An inner edge (kind 3) across the hole: its middle lies in the hole.
        mesher_geometry g = slab_with_hole();
        int p = g.add_point(5, 15), q = g.add_point(25, 15);
        int inner = g.add_edge(p, q);
        g.entries[0].push_back({static_cast<int32_t>(g.entries[0].size()), inner, 3});
        check_outcome outcome = run_check(g);
        EXPECT_EQ(outcome.status, -30);
        EXPECT_EQ(outcome.word(0), -42);  // it crosses the hole's sides first
    }
    {
        // An inner edge from corner to corner of the hole: ends on the boundary, middle in the hole.
        mesher_geometry g = slab_with_hole();
        int inner = g.add_edge(4, 6);
        g.entries[0].push_back({static_cast<int32_t>(g.entries[0].size()), inner, 3});
        check_outcome outcome = run_check(g);
        EXPECT_EQ(outcome.word(0), -50);
        EXPECT_EQ(outcome.word(7), inner);
    }
    {
        // An inner edge within the solid slab passes.
        mesher_geometry g = slab_with_hole();
        int p = g.add_point(2, 15), q = g.add_point(8, 15);
        g.entries[0].push_back({static_cast<int32_t>(g.entries[0].size()), g.add_edge(p, q), 3});
        EXPECT_EQ(run_check(g).status, 0);
    }
}

}  // namespace
