// Small inputs and hand-built rings for the qmf3 tests.
#pragma once

#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

#include "mesh/qmf3_model.h"
#include "mesh/quad_mesher_records.h"
#include "test_quad_mesher_input_fixtures.h"

// The mesher geometry under the names the qmf3 tests build with.
struct qmf3_test_input : mesher_geometry {
    int point(double x, double y, double z = 0.0) { return add_point(x, y, z); }

    int edge(int a, int b, double size = quadmesher_no_size)
    {
        int e = add_edge(a, b);
        edges[static_cast<size_t>(e)].size = size;
        return e;
    }

    // Edges closing the loop through the points, in order.
    std::vector<int> loop(std::initializer_list<int> corners)
    {
        std::vector<int> p(corners), made;
        for (size_t i = 0; i < p.size(); ++i)
            made.push_back(edge(p[i], p[(i + 1) % p.size()]));
        return made;
    }

    int polygon(const std::vector<int>& edge_list, double nx = 0.0, double ny = 0.0, double nz = 1.0)
    {
        std::vector<std::pair<int, int>> list;
        for (int e : edge_list)
            list.push_back({e, entry_first_to_second});
        return add_polygon_from(list, nx, ny, nz);
    }
};

// One outline of two triangles that meet at the joint (5, 5): (0, 0), (10, 0), the joint, then
// (10, 10), (0, 10); returns the polygon.
inline int two_triangles_at_a_joint(qmf3_test_input& in)
{
    int a = in.point(0, 0), b = in.point(10, 0), joint = in.point(5, 5), c = in.point(10, 10), d = in.point(0, 10);
    std::vector<int> edges = in.loop({a, b, joint});
    for (int e : in.loop({joint, c, d}))
        edges.push_back(e);
    return in.polygon(edges);
}

// How far a test carries its input through the mesher before it looks: parsed; rings made
// single-connected with their common edges listed; subregions merged; edge sizes and angles
// assigned; mesh size spread; split.
enum class qmf3_stage { parsed, rings, merged, angles, meshsize, split };

// A mesher context with the tests' parameters (no log), freed at the end of the test;
// run_until carries an input through the stages and keeps the status of the stage that stopped it.
struct qmf3_staged_run {
    qmf3_mesher mesher{};
    quadmesher_param param{};
    quadmesher_output output{};
    int32_t status = 0;

    qmf3_staged_run(double meshsize, double gradient);
    qmf3_staged_run(qmf3_test_input& in, double meshsize, double gradient, qmf3_stage last);
    ~qmf3_staged_run();
    qmf3_staged_run(const qmf3_staged_run&) = delete;
    qmf3_staged_run& operator=(const qmf3_staged_run&) = delete;

    int32_t run_until(const quadmesher_input* input, qmf3_stage last);
    qmf3_subregion* ring(int polygon) { return mesher.polygons[polygon].subregion; }
    // The subregions of `pool` that the polygon owns, in pool order.
    std::vector<qmf3_subregion*> owned(qmf3_pool_index pool, int polygon);
};

// The whole mesher run on a geometry the test builds; the output is freed at the end of the test.
struct qmf3_mesh_run {
    qmf3_test_input geometry;
    quadmesher_param param{};
    quadmesher_output output{};
    quadmesher_error error{};

    explicit qmf3_mesh_run(double meshsize);
    ~qmf3_mesh_run();
    qmf3_mesh_run(const qmf3_mesh_run&) = delete;
    qmf3_mesh_run& operator=(const qmf3_mesh_run&) = delete;

    int32_t run();
};

// A ring's vertices from its first, once round.
std::vector<qmf3_vertex*> ring_of(const qmf3_subregion* s);
// The ring's vertex at global (x, y), or null.
qmf3_vertex* vertex_at(const qmf3_subregion* s, double x, double y);

// A closed counter-clockwise ring of vertices on plane points, built by hand.
struct qmf3_test_ring {
    std::deque<qmf3_plane_point> points;
    std::deque<qmf3_vertex> vertices;
    qmf3_subregion subregion{};

    explicit qmf3_test_ring(std::initializer_list<std::pair<double, double>> corners)
    {
        for (auto [u, v] : corners) {
            qmf3_plane_point p{};
            p.id = static_cast<int32_t>(points.size());
            p.u = u;
            p.v = v;
            points.push_back(p);
            qmf3_vertex vertex{};
            vertex.id = p.id;
            vertex.type = qmf3_vertex_on_input_point;
            vertex.ownerid = -1;
            vertex.point = &points.back();
            vertex.owner = &subregion;
            vertices.push_back(vertex);
        }
        size_t n = vertices.size();
        for (size_t i = 0; i < n; ++i) {
            vertices[i].next = &vertices[(i + 1) % n];
            vertices[i].prev = &vertices[(i + n - 1) % n];
        }
        subregion.first = &vertices[0];
        subregion.numberofvertices = static_cast<int32_t>(n);
    }

    qmf3_vertex* at(int i) { return &vertices[static_cast<size_t>(i)]; }
};
