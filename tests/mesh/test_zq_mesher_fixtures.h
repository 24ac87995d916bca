// The mesh of a 2 x 1 rectangle in the mesher's output tables, and look-ups in the zq mesher's
// lists, for the converter, refinement and progress tests.
#pragma once

#include <cstdint>

#include "mesh/quad_mesher_converters.h"
#include "mesh/quad_mesher_records.h"
#include "mesh/zq_mesher.h"
#include "test_quad_mesher_input_fixtures.h"

// The mesher's lists in order, for looking up what the conversion made.
inline zqMesherVertex* vertex_at(zqMesher& mesher, int32_t i)
{
    ListNodeBase* link = mesher.vertices.head->next;
    while (i-- > 0)
        link = link->next;
    return static_cast<zqMesherVertex*>(link);
}
inline zqMesherSegment* segment_at(zqMesher& mesher, int32_t i)
{
    ListNodeBase* link = mesher.segments.head->next;
    while (i-- > 0)
        link = link->next;
    return static_cast<zqMesherSegment*>(link);
}
inline int32_t vertex_count(const zqMesher& mesher) { return mesher.vertices.List<zqPoint_R3>::count; }

// A 2 x 1 rectangle (input edges 0 to 3) meshed as two unit squares:
//   3 --- 4 --- 5
//   |  0  |  1  |
//   0 --- 1 --- 2
// The right side may carry a local size.
struct two_square_mesh {
    mesher_geometry g;
    quadmesher_output mesh{};

    explicit two_square_mesh(double right_side_size = quadmesher_no_size)
    {
        add_rectangle(g, 0, 0, 2, 1);
        g.edges[1].size = right_side_size;
        g.record();
        int32_t counts[] = {2};
        allocate_geomdata_out(&mesh, 6, 7, 1, counts);
        double xy[6][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
        // Point 1 is generated along the bottom edge, point 4 inside.
        for (int i = 0; i < 6; ++i)
            mesh.points[i] = {i, xy[i][0], xy[i][1], 0.0, -1.0, i == 1 || i == 4 ? -1 : 0};
        // edge: ends, input edge it lies on
        int ends[7][3] = {{0, 1, 0}, {1, 2, 0}, {2, 5, 1}, {5, 4, 2}, {4, 3, 2}, {3, 0, 3}, {1, 4, -1}};
        for (int i = 0; i < 7; ++i)
            mesh.edges[i] = {i, ends[i][0], ends[i][1], ends[i][2]};
        mesh.polygons[0].polygon = 0;
        mesh.polygons[0].elements[0] = {10, {{0, 1, 0}, {6, 1, -1}, {4, 1, 2}, {5, 1, 3}}};
        mesh.polygons[0].elements[1] = {11, {{1, 1, 0}, {2, 1, 1}, {3, 1, 2}, {6, -1, -1}}};
    }
    ~two_square_mesh() { free_quadmesher_output(mesh); }
    two_square_mesh(const two_square_mesh&) = delete;
    two_square_mesh& operator=(const two_square_mesh&) = delete;
};
