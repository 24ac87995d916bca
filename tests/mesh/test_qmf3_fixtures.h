// Small inputs and hand-built rings for the qmf3 tests.
#pragma once

#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

#include "mesh/qmf3_model.h"
#include "mesh/quad_mesher_records.h"

struct qmf3_test_input {
    std::vector<quadmesher_point> points;
    std::vector<quadmesher_edge> edges;
    std::vector<quadmesher_polygon> polygons;
    std::vector<std::vector<quadmesher_polygon_entry>> entries;
    quadmesher_input input{};

    int point(double x, double y, double z = 0.0)
    {
        quadmesher_point p;
        init_quadmesher_point(p, static_cast<int32_t>(points.size()), x, y, z);
        points.push_back(p);
        return p.index;
    }

    int edge(int a, int b, double size = -1.0)
    {
        quadmesher_edge e;
        init_quadmesher_edge(e, static_cast<int32_t>(edges.size()), a, b);
        e.size = size;
        edges.push_back(e);
        return e.index;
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
        quadmesher_polygon polygon;
        init_quadmesher_polygon(polygon, static_cast<int32_t>(polygons.size()));
        polygon.normal.x = nx;
        polygon.normal.y = ny;
        polygon.normal.z = nz;
        std::vector<quadmesher_polygon_entry> row;
        for (int e : edge_list)
            row.push_back({static_cast<int32_t>(row.size()), e, entry_first_to_second});
        entries.push_back(row);
        polygons.push_back(polygon);
        return polygon.index;
    }

    quadmesher_input* record()
    {
        for (size_t i = 0; i < polygons.size(); ++i) {
            polygons[i].entry_count = static_cast<int32_t>(entries[i].size());
            polygons[i].entries = entries[i].data();
        }
        input.point_count = static_cast<int32_t>(points.size());
        input.points = points.data();
        input.edge_count = static_cast<int32_t>(edges.size());
        input.edges = edges.data();
        input.polygon_count = static_cast<int32_t>(polygons.size());
        input.polygons = polygons.data();
        return &input;
    }
};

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
