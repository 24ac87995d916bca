#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

#include "mesh/qmf3_driver.h"
#include "mesh/qmf3_output.h"
#include "mesh/quad_mesher_log.h"
#include "test_qmf3_fixtures.h"
#include "tests/mesh/test_qmf3_closure_fixture.h"

TEST(qmf3_output, a_rectangle_comes_out_as_checked_quadrilaterals)
{
    qmf3_mesh_run m(1.0);
    auto& g = m.geometry;
    g.polygon(g.loop({g.point(0, 0), g.point(4, 0), g.point(4, 3), g.point(0, 3)}));
    g.point(9, 9);  // used by no polygon
    ASSERT_EQ(m.run(), 0) << m.error.err_code;
    ASSERT_EQ(m.output.polygon_count, 1);
    EXPECT_GT(m.output.polygons[0].element_count, 0);
    EXPECT_EQ(m.output.points[4].index, 4);
    EXPECT_EQ(m.output.points[4].x, 9.0);
    EXPECT_EQ(m.output.points[4].kind, 4);
    EXPECT_EQ(qmf3_check_output(&m.param, g.record(), &m.output, &m.error), 0);
}

namespace {

double edge_length(const quadmesher_output& o, const quadmesher_output_edge& e)
{
    const quadmesher_point& a = o.points[e.first_point];
    const quadmesher_point& b = o.points[e.second_point];
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Signed area of a cell in the xy plane, from its sides taken in their directions.
double cell_area(const quadmesher_output& o, const quadmesher_element& cell)
{
    double area = 0.0;
    for (const quadmesher_element_side& side : cell.sides) {
        const quadmesher_output_edge& e = o.edges[side.edge];
        const quadmesher_point& a = o.points[side.direction == 1 ? e.first_point : e.second_point];
        const quadmesher_point& b = o.points[side.direction == 1 ? e.second_point : e.first_point];
        area += a.x * b.y - b.x * a.y;
    }
    return 0.5 * area;
}

void square_pair(qmf3_mesh_run& m)
{
    auto& g = m.geometry;
    int p0 = g.point(0, 0), p1 = g.point(2, 0), p2 = g.point(2, 2), p3 = g.point(0, 2);
    int p4 = g.point(4, 0), p5 = g.point(4, 2);
    int shared = g.edge(p1, p2);
    g.polygon({g.edge(p0, p1), shared, g.edge(p2, p3), g.edge(p3, p0)});
    g.polygon({g.edge(p1, p4), g.edge(p4, p5), g.edge(p5, p2), shared});
    g.entries[1][3].kind = entry_second_to_first;
}

}  // namespace

TEST(qmf3_output, two_slabs_share_the_stretches_of_their_common_edge)
{
    qmf3_mesh_run m(1.0);
    square_pair(m);
    ASSERT_EQ(m.run(), 0) << m.error.err_code;
    const quadmesher_output& o = m.output;
    ASSERT_EQ(o.polygon_count, 2);
    for (int i = 0; i < 2; ++i) {
        double area = 0.0;
        for (int j = 0; j < o.polygons[i].element_count; ++j)
            area += cell_area(o, o.polygons[i].elements[j]);
        EXPECT_NEAR(area, 4.0, 1e-9) << "polygon " << i;
    }
    // Each stretch of the shared edge is listed once, and one cell of each slab runs it, in
    // opposite directions, with the slab's own reference for the edge (1 in the first, 3 in the second).
    std::map<std::pair<int, int>, int> seen;
    double length = 0.0;
    for (int i = 0; i < o.edge_count; ++i) {
        const quadmesher_output_edge& e = o.edges[i];
        auto key = std::minmax(e.first_point, e.second_point);
        EXPECT_EQ(seen.count(key), 0u) << "edge listed twice";
        seen[key] = i;
        if (e.line != 0)
            continue;
        length += edge_length(o, e);
        int uses[2] = {0, 0}, direction[2] = {0, 0};
        for (int p = 0; p < 2; ++p)
            for (int j = 0; j < o.polygons[p].element_count; ++j)
                for (const quadmesher_element_side& side : o.polygons[p].elements[j].sides)
                    if (side.edge == i) {
                        ++uses[p];
                        direction[p] = side.direction;
                        EXPECT_EQ(side.value, p == 0 ? 1 : 3);
                    }
        EXPECT_EQ(uses[0], 1);
        EXPECT_EQ(uses[1], 1);
        EXPECT_EQ(direction[0], -direction[1]);
    }
    EXPECT_NEAR(length, 2.0, 1e-12);
}

TEST(qmf3_output, check_refuses_damaged_output)
{
    struct damage {
        const char* name;
        void (*apply)(quadmesher_output&);
        int32_t code;
    };
    const damage cases[] = {
        {"input point moved", [](quadmesher_output& o) { o.points[0].x += 1e-9; }, 12},
        {"made point misnumbered", [](quadmesher_output& o) { o.points[o.point_count - 1].index = 999; }, 13},
        {"made point claims input", [](quadmesher_output& o) { o.points[o.point_count - 1].kind = 0; }, 14},
        {"edge misnumbered", [](quadmesher_output& o) { o.edges[0].index = 5; }, 22},
        {"edge end out of range", [](quadmesher_output& o) { o.edges[0].second_point = o.point_count; }, 23},
        {"edge on no input edge", [](quadmesher_output& o) { o.edges[0].line = 99; }, 24},
        {"cell misnumbered", [](quadmesher_output& o) { o.polygons[0].elements[0].number = 7; }, 42},
        {"cell edge out of range", [](quadmesher_output& o) { o.polygons[0].elements[0].sides[2].edge = o.edge_count; },
         43},
        {"cell chain open", [](quadmesher_output& o) { o.polygons[0].elements[0].sides[0].direction *= -1; }, 44},
        {"cell clockwise",
         [](quadmesher_output& o) {
             quadmesher_element& c = o.polygons[0].elements[0];
             quadmesher_element_side s[4] = {c.sides[3], c.sides[2], c.sides[1], c.sides[0]};
             for (int i = 0; i < 4; ++i) {
                 c.sides[i] = s[i];
                 c.sides[i].direction = -s[i].direction;
             }
         },
         45},
    };
    for (const damage& d : cases) {
        SCOPED_TRACE(d.name);
        qmf3_mesh_run m(1.0);
        square_pair(m);
        ASSERT_EQ(m.run(), 0);
        d.apply(m.output);
        EXPECT_EQ(qmf3_check_output(&m.param, m.geometry.record(), &m.output, &m.error), d.code);
        EXPECT_EQ(m.error.err_code, d.code);
    }
}

TEST(qmf3_output, a_short_cover_of_an_input_edge_is_reported_without_an_output_edge)
{
    qmf3_mesh_run m(1.0);
    square_pair(m);
    ASSERT_EQ(m.run(), 0);
    // Taking one stretch off the shared edge leaves the others short of its far end.
    for (int i = 0; i < m.output.edge_count; ++i)
        if (m.output.edges[i].line == 0) {
            m.output.edges[i].line = -1;
            break;
        }
    EXPECT_EQ(qmf3_check_output(&m.param, m.geometry.record(), &m.output, &m.error), 24);
    EXPECT_EQ(m.error.out_err_edge_1, -1);
    EXPECT_EQ(m.error.out_err_edge_2, -1);
    EXPECT_EQ(m.error.out_err_edge_3, 0);
    EXPECT_EQ(m.error.out_err_polygon, -1);
}

TEST(qmf3_output, missing_arrays_are_reported_first)
{
    qmf3_mesh_run m(1.0);
    square_pair(m);
    ASSERT_EQ(m.run(), 0);
    quadmesher_input* input = m.geometry.record();
    quadmesher_point* points = m.output.points;
    m.output.points = nullptr;
    EXPECT_EQ(qmf3_check_output(&m.param, input, &m.output, &m.error), 11);
    m.output.points = points;
    quadmesher_output_edge* edges = m.output.edges;
    m.output.edges = nullptr;
    EXPECT_EQ(qmf3_check_output(&m.param, input, &m.output, &m.error), 21);
    m.output.edges = edges;
    m.output.polygon_count = 1;
    EXPECT_EQ(qmf3_check_output(&m.param, input, &m.output, &m.error), 32);
    m.output.polygon_count = 2;
    EXPECT_EQ(qmf3_check_output(&m.param, input, &m.output, &m.error), 0);
    EXPECT_EQ(m.error.err_code, 0);
}

namespace {

// Hands the fixture's polygon to the mesher as its one polygon.
void adopt_polygon(closure_fixture& f)
{
    f.mesher.polygons = &f.polygon;
    f.mesher.numberofpolygons = 1;
}

}  // namespace

TEST(qmf3_output, preparation_numbers_points_edges_and_cells)
{
    closure_fixture f;
    adopt_polygon(f);
    f.polygon.meshsize = 0.5;
    std::vector<std::pair<double, double>> hexagon;
    for (int i = 0; i < 6; ++i)
        hexagon.push_back({std::cos(i * 3.14159265358979323846 / 3), std::sin(i * 3.14159265358979323846 / 3)});
    qmf3_six_node_closure(f.mesher, f.loop(hexagon));
    quadmesher_output output;
    init_quadmesher_output(output);
    // A point array of the caller's own is filled in place.
    quadmesher_point* own = static_cast<quadmesher_point*>(std::malloc(7 * sizeof(quadmesher_point)));
    output.points = own;
    qmf3_prepare_output_data(f.mesher, &output);
    EXPECT_EQ(output.points, own);
    // three quadrilaterals around the centre: 6 + 1 points, 6 boundary and 3 inner edges
    EXPECT_EQ(output.point_count, 7);
    EXPECT_EQ(output.edge_count, 9);
    ASSERT_EQ(output.polygon_count, 1);
    EXPECT_EQ(output.polygons[0].element_count, 3);
    for (int i = 0; i < output.point_count; ++i) {
        EXPECT_EQ(output.points[i].index, i);
        EXPECT_EQ(output.points[i].kind, -1);
    }
    int boundary = 0;
    for (int i = 0; i < output.edge_count; ++i)
        boundary += output.edges[i].line >= 0;
    EXPECT_EQ(boundary, 6);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(output.polygons[0].elements[j].number, j);
        EXPECT_NEAR(cell_area(output, output.polygons[0].elements[j]), 3.0 * std::sqrt(3.0) / 2.0 / 3.0, 1e-12);
    }
    free_quadmesher_output(output);
    f.mesher.polygons = nullptr;
}

TEST(qmf3_output, preparation_refuses_a_loop_that_is_not_a_quadrilateral)
{
    closure_fixture f;
    adopt_polygon(f);
    f.loop({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}});
    quadmesher_output output;
    init_quadmesher_output(output);
    try {
        qmf3_prepare_output_data(f.mesher, &output);
        FAIL() << "no refusal";
    } catch (int status) {
        EXPECT_EQ(status, -10002);
    }
    free_quadmesher_output(output);
    f.mesher.polygons = nullptr;
}

TEST(qmf3_output, an_l_shaped_slab_meshes_and_passes_the_check_with_and_without_double_meshsize)
{
    for (int dm : {1, 0}) {
        SCOPED_TRACE(dm);
        qmf3_mesh_run m(0.5);
        m.param.double_meshsize = dm;
        auto& g = m.geometry;
        g.polygon(g.loop({g.point(0, 0), g.point(6, 0), g.point(6, 2), g.point(2, 2), g.point(2, 5), g.point(0, 5)}));
        ASSERT_EQ(m.run(), 0) << m.error.err_code;
        double area = 0.0;
        for (int j = 0; j < m.output.polygons[0].element_count; ++j)
            area += cell_area(m.output, m.output.polygons[0].elements[j]);
        EXPECT_NEAR(area, 6 * 2 + 2 * 3, 1e-9);  // 6 x 2 plus 2 x 3
    }
}
