// The first quadrilateral mesh of whole polygons: element size, and lone points inside joined to
// the outline by slits.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "mesh/qmf3_driver.h"
#include "mesh/quad_mesher_log.h"
#include "test_qmf3_fixtures.h"

namespace {

struct first_mesh : qmf3_mesh_run {
    std::vector<int> outline;

    first_mesh(double width, double height, double size) : qmf3_mesh_run(size)
    {
        outline = geometry.loop({geometry.point(0, 0), geometry.point(width, 0), geometry.point(width, height),
                                 geometry.point(0, height)});
    }

    // A lone point is a one-point boundary: an edge from the point to itself.
    int lone_point(double x, double y)
    {
        int p = geometry.point(x, y);
        outline.push_back(geometry.edge(p, p));
        return p;
    }
    int32_t run()
    {
        geometry.polygon(outline);
        return qmf3_mesh_run::run();
    }
    double edge_length(int i) const
    {
        const quadmesher_point& a = output.points[output.edges[i].first_point];
        const quadmesher_point& b = output.points[output.edges[i].second_point];
        return std::hypot(a.x - b.x, a.y - b.y);
    }
    int32_t elements() const
    {
        int32_t n = 0;
        for (int i = 0; i < output.polygon_count; ++i)
            n += output.polygons[i].element_count;
        return n;
    }
    bool is_corner(double x, double y) const
    {
        for (int i = 0; i < output.edge_count; ++i)
            for (int32_t end : {output.edges[i].first_point, output.edges[i].second_point})
                if (std::hypot(output.points[end].x - x, output.points[end].y - y) < 1e-9)
                    return true;
        return false;
    }
};

// A 20 x 12 rectangle at mesh size 1 is a regular grid either way: mid-nodes on the boundary
// (double_meshsize) are turned into element corners, so every edge is 1 and there are
// 20 x 12 = 240 elements.
TEST(qmf3_first_mesh, rectangle_elements_have_the_mesh_size_with_and_without_mid_nodes)
{
    for (int32_t mid_nodes : {0, 1}) {
        SCOPED_TRACE(mid_nodes);
        first_mesh m(20, 12, 1.0);
        m.param.double_meshsize = mid_nodes;
        ASSERT_EQ(m.run(), 0);
        EXPECT_EQ(m.elements(), 240);
        for (int i = 0; i < m.output.edge_count; ++i)
            EXPECT_NEAR(m.edge_length(i), 1.0, 1e-9) << "edge " << i;
    }
}

// Each lone point ends as an element corner; before the slit's two sides shared their division
// nodes, the slit's tip looked like a spike and no splitting line could start there.
TEST(qmf3_first_mesh, lone_points_inside_become_element_corners)
{
    struct lone_case {
        const char* name;
        std::vector<std::pair<double, double>> points;
    };
    const lone_case cases[] = {
        {"one point", {{6, 4}}},
        {"two points", {{5, 6}, {14, 6}}},
        {"point near the outline", {{10, 0.75}}},
    };
    for (const lone_case& c : cases) {
        SCOPED_TRACE(c.name);
        first_mesh m(20, 12, 1.0);
        for (auto [x, y] : c.points)
            m.lone_point(x, y);
        ASSERT_EQ(m.run(), 0);
        EXPECT_GT(m.elements(), 0);
        for (auto [x, y] : c.points)
            EXPECT_TRUE(m.is_corner(x, y)) << x << ", " << y;
    }
}

}  // namespace
