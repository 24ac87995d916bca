// Small quad mesher geometries for the input model and input check tests.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "mesh/quad_mesher_records.h"

struct mesher_geometry {
    std::vector<quadmesher_point> points;
    std::vector<quadmesher_edge> edges;
    std::vector<quadmesher_polygon> polygons;
    std::vector<std::vector<quadmesher_polygon_entry>> entries;
    quadmesher_input input{};

    int add_point(double x, double y, double z = 0.0)
    {
        quadmesher_point p;
        init_quadmesher_point(p, static_cast<int32_t>(points.size()), x, y, z);
        points.push_back(p);
        return p.index;
    }

    int add_edge(int a, int b)
    {
        quadmesher_edge e;
        init_quadmesher_edge(e, static_cast<int32_t>(edges.size()), a, b);
        edges.push_back(e);
        return e.index;
    }

    // entries: (edge, kind) in order.
    int add_polygon(std::initializer_list<std::pair<int, int>> list, double nx = 0.0, double ny = 0.0,
                    double nz = 1.0, double ox = 0.0, double oy = 0.0, double oz = 0.0)
    {
        quadmesher_polygon polygon;
        init_quadmesher_polygon(polygon, static_cast<int32_t>(polygons.size()));
        polygon.normal.x = nx;
        polygon.normal.y = ny;
        polygon.normal.z = nz;
        polygon.origin.x = ox;
        polygon.origin.y = oy;
        polygon.origin.z = oz;
        std::vector<quadmesher_polygon_entry> row;
        for (auto [edge, kind] : list)
            row.push_back({static_cast<int32_t>(row.size()), edge, kind});
        entries.push_back(row);
        polygons.push_back(polygon);
        return polygon.index;
    }

    // A closed outline through existing points in the given order, as entries of kind 1, appended
    // to the list.
    void outline(std::vector<std::pair<int, int>>& list, std::initializer_list<int> loop)
    {
        std::vector<int> p(loop);
        for (size_t i = 0; i < p.size(); ++i)
            list.push_back({add_edge(p[i], p[(i + 1) % p.size()]), 1});
    }

    int add_polygon_from(const std::vector<std::pair<int, int>>& list, double nx = 0.0, double ny = 0.0,
                         double nz = 1.0, double ox = 0.0, double oy = 0.0, double oz = 0.0)
    {
        int index = add_polygon(std::initializer_list<std::pair<int, int>>{}, nx, ny, nz, ox, oy, oz);
        for (auto [edge, kind] : list)
            entries[index].push_back({static_cast<int32_t>(entries[index].size()), edge, kind});
        return index;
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

// A closed outline through new points of the z = 0 plane, counter-clockwise as listed.
inline int add_outline(mesher_geometry& g, std::initializer_list<std::pair<double, double>> corners)
{
    std::vector<int> points;
    for (auto [x, y] : corners)
        points.push_back(g.add_point(x, y));
    std::vector<std::pair<int, int>> list;
    for (size_t i = 0; i < points.size(); ++i)
        list.push_back({g.add_edge(points[i], points[(i + 1) % points.size()]), 1});
    return g.add_polygon_from(list);
}

// A w x h rectangle in the z = 0 plane with its lower left corner at (x, y), counter-clockwise.
inline int add_rectangle(mesher_geometry& g, double x, double y, double w, double h)
{
    int a = g.add_point(x, y), b = g.add_point(x + w, y), c = g.add_point(x + w, y + h), d = g.add_point(x, y + h);
    std::vector<std::pair<int, int>> list;
    g.outline(list, {a, b, c, d});
    return g.add_polygon_from(list);
}
