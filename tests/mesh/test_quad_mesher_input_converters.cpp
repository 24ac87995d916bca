#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "mesh/quad_mesher_converters.h"
#include "mesh/quad_mesher_progress.h"
#include "mesh/quad_mesher_refine.h"
#include "mesh/zq_mesher_status.h"
#include "platform/commctrl.h"
#include "platform/windows.h"
#include "test_zq_mesher_fixtures.h"

namespace {

TEST(quad_mesher_converters, round_trip_keeps_points_edges_and_elements)
{
    two_square_mesh m(0.5);
    zqMesher mesher;
    convert_qms3_to_zq(m.g.record(), &m.mesh, mesher, false);
    ASSERT_EQ(vertex_count(mesher), 6);
    ASSERT_EQ(mesher.segments.count, 7);
    ASSERT_EQ(mesher.facets.count(), 1);
    const zqFacet& facet = *mesher.facets.at(0);
    EXPECT_EQ(facet.facet_mesher.cells->count(), 2);
    EXPECT_EQ(facet.facet_mesher.edges->count(), 7);
    EXPECT_EQ(facet.facet_mesher.vertices->count(), 6);
    // Source kinds: kind < 0 gives 0, lifted to 1 by an edge on an input edge; other kinds 2.
    EXPECT_EQ(vertex_at(mesher, 1)->source_kind, 1);
    EXPECT_EQ(vertex_at(mesher, 4)->source_kind, 1);
    EXPECT_EQ(vertex_at(mesher, 0)->source_kind, 2);
    EXPECT_EQ(segment_at(mesher, 2)->size, 0.5);
    EXPECT_EQ(segment_at(mesher, 6)->size, 0.0);
    // Side classes: the shared inner edge has cells on both sides and lies on no input edge.
    zqListEdge& edges = *facet.facet_mesher.edges;
    for (const zqEdge* edge = edges.first_edge(); edge; edge = edges.next_edge()) {
        if (edge->mesher_segment == segment_at(mesher, 6)) {
            EXPECT_EQ(edge->boundary_kind, 3);
            EXPECT_TRUE(edge->left_cell && edge->right_cell);
        } else {
            EXPECT_EQ(edge->boundary_kind, 0);
        }
    }

    quadmesher_output back{};
    convert_zq_to_qms3(mesher, &back, false);
    ASSERT_EQ(back.point_count, 6);
    ASSERT_EQ(back.edge_count, 7);
    ASSERT_EQ(back.polygon_count, 1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(back.points[i].x, m.mesh.points[i].x);
        EXPECT_EQ(back.points[i].y, m.mesh.points[i].y);
        EXPECT_EQ(back.points[i].kind, m.mesh.points[i].kind);
    }
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(back.edges[i].first_point, m.mesh.edges[i].first_point);
        EXPECT_EQ(back.edges[i].second_point, m.mesh.edges[i].second_point);
        EXPECT_EQ(back.edges[i].line, m.mesh.edges[i].line);
    }
    ASSERT_EQ(back.polygons[0].element_count, 2);
    for (int e = 0; e < 2; ++e)
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(back.polygons[0].elements[e].sides[s].edge, m.mesh.polygons[0].elements[e].sides[s].edge);
            EXPECT_EQ(back.polygons[0].elements[e].sides[s].direction,
                      m.mesh.polygons[0].elements[e].sides[s].direction);
            EXPECT_EQ(back.polygons[0].elements[e].sides[s].value, m.mesh.polygons[0].elements[e].sides[s].value);
        }
    free_quadmesher_output(back);
}

TEST(quad_mesher_converters, edge_off_the_input_leaves_vertex_states)
{
    two_square_mesh m(0.5);
    m.mesh.edges[0].line = -1;  // 0-1 now lies on no input edge; 1 is still on 1-2
    m.mesh.edges[1].line = -1;
    zqMesher mesher;
    convert_qms3_to_zq(m.g.record(), &m.mesh, mesher, false);
    EXPECT_EQ(vertex_at(mesher, 1)->source_kind, 0);
}

TEST(quad_mesher_converters, pool_sizes)
{
    // Reserved blocks min(count, 744), later chunks max(reserved / 2, 20).
    for (auto [points, size, growth] : {std::array<int32_t, 3>{10000, 744, 372}, {30, 30, 20}}) {
        quadmesher_output mesh{};
        allocate_geomdata_out(&mesh, points, 0, 0, nullptr);
        for (int32_t i = 0; i < points; ++i)
            mesh.points[i].index = i;
        mesher_geometry g;
        zqMesher mesher;
        convert_qms3_to_zq(g.record(), &mesh, mesher, false);
        const zq_PoolMemory& spatial = *mesher_memory->mesher_vertex_pool->memory;
        EXPECT_EQ(spatial.chunk_count, growth);
        EXPECT_EQ(spatial.total_count - spatial.free_count, points);
        const zq_PoolMemory& facet = *mesher_memory->vertex_pool->memory;
        EXPECT_EQ(facet.total_count, size);
        EXPECT_EQ(facet.chunk_count, growth);
        free_quadmesher_output(mesh);
    }
}

TEST(quad_mesher_converters, bad_references_are_refused)
{
    two_square_mesh m(0.5);
    m.mesh.edges[3].second_point = 9;
    zqMesher mesher;
    EXPECT_THROW(convert_qms3_to_zq(m.g.record(), &m.mesh, mesher, false), std::out_of_range);
    m.mesh.edges[3].second_point = 4;
    m.mesh.edges[3].line = 7;
    EXPECT_THROW(convert_qms3_to_zq(m.g.record(), &m.mesh, mesher, false), std::out_of_range);
}

TEST(quad_mesher_converters, action_lists)
{
    struct {
        int32_t clean_up, subdivision_mode;
        std::vector<int32_t> actions;
    } cases[] = {
        {1, 1, {action_clean_up, action_smooth, action_subdivision_if}},
        {0, 0, {action_smooth, action_subdivision, action_smooth}},
        {1, 2, {action_clean_up, action_smooth}},
    };
    for (const auto& c : cases) {
        quadmesher_param param;
        init_quadmesher_param(param, 12.0);
        param.clean_up = c.clean_up;
        param.subdivision_mode = c.subdivision_mode;
        zq_dynamic_array<int32_t> actions;
        actions.append(action_exit);
        build_action_list(&param, actions);
        EXPECT_EQ(actions.elements, c.actions);
    }
    EXPECT_EQ(action_name(action_subdivision_if), "Subdivision IF");
    EXPECT_EQ(action_name(9), "");
}

}  // namespace
