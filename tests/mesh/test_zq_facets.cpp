#include <gtest/gtest.h>

#include <cmath>

#include "mesh/zq_facet.h"
#include "mesh/zq_memory_manager.h"
#include "mesh/zq_mesher.h"
#include "mesh/zq_refine_params.h"

namespace {

void expect_point(const zqPoint_R3& p, double x, double y, double z)
{
    EXPECT_NEAR(p.x, x, 1e-12);
    EXPECT_NEAR(p.y, y, 1e-12);
    EXPECT_NEAR(p.z, z, 1e-12);
}

}  // namespace

TEST(zq_facets, horizontal_plane_keeps_x_and_y)
{
    zqFacet facet(4, {0.0, 0.0, 5.0}, {0.0, 0.0, 2.0});
    EXPECT_EQ(facet.id, 4);
    EXPECT_EQ(facet.normal.z, 5.0);  // kept as given
    EXPECT_EQ(facet.get_mesher(), nullptr);
    EXPECT_DOUBLE_EQ(facet.plane_offset, 2.0);
    zqPoint_R2 q = facet.to_local({3.0, 4.0, 2.0});
    EXPECT_DOUBLE_EQ(q.x, 3.0);
    EXPECT_DOUBLE_EQ(q.y, 4.0);
    expect_point(facet.to_global({3.0, 4.0}), 3.0, 4.0, 2.0);
}

TEST(zq_facets, vertical_plane_rotation)
{
    // n = (2,0,0): second axis n x (0,0,1) = (0,-2,0), first axis v x n = (0,0,4); normalised.
    zqFacet facet(1, {2.0, 0.0, 0.0}, {7.0, 1.0, 1.0});
    expect_point(facet.rotation.row(0), 0.0, 0.0, 1.0);
    expect_point(facet.rotation.row(1), 0.0, -1.0, 0.0);
    expect_point(facet.rotation.row(2), 1.0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(facet.plane_offset, 7.0);
    zqPoint_R2 q = facet.to_local({7.0, 1.0, 1.0});
    EXPECT_DOUBLE_EQ(q.x, 1.0);
    EXPECT_DOUBLE_EQ(q.y, -1.0);
    // A point off the plane comes back as its orthogonal projection.
    expect_point(facet.to_global(facet.to_local({10.0, 3.0, -2.0})), 7.0, 3.0, -2.0);
}

TEST(zq_facets, oblique_plane_round_trip_and_projection)
{
    // Plane x + y + z = 3 through (1,1,1); its distance from the origin is 3 / sqrt(3).
    zqFacet facet(2, {1.0, 1.0, 1.0}, {1.0, 1.0, 1.0});
    EXPECT_NEAR(facet.plane_offset, std::sqrt(3.0), 1e-12);
    expect_point(facet.to_global(facet.to_local({3.0, 0.0, 0.0})), 3.0, 0.0, 0.0);
    // (3,3,3) projects along (1,1,1)/sqrt(3) onto (1,1,1).
    expect_point(facet.to_global(facet.to_local({3.0, 3.0, 3.0})), 1.0, 1.0, 1.0);
}

TEST(zq_facets, facet_mesher_owns_its_lists)
{
    zqMesher mesher;  // holds the memory manager
    auto* facet = new zqFacet(3, {0.0, 0.0, 1.0}, {0.0, 0.0, 0.5});
    zqFacetMesher& fm = facet->facet_mesher;
    EXPECT_EQ(fm.facet, facet);
    EXPECT_EQ(fm.vertices->owner, &fm);
    EXPECT_EQ(fm.edges->owner, &fm);
    EXPECT_EQ(fm.cells->owner, &fm);
    EXPECT_EQ(fm.statistics.facet_id, -1);
    EXPECT_EQ(fm.statistics.cell_count, 0);

    // Vertices made through the list stand for their mesher vertex in the facet's plane.
    zqMesherVertex mv[2];
    mv[0].set(1.0, 2.0, 9.0);
    mv[1].set(3.0, 4.0, 0.5);
    for (zqMesherVertex& m : mv) {
        zqVertex* v = static_cast<zqVertex*>(fm.vertices->create_node(&m));
        EXPECT_EQ(fm.vertices->last_created, v);
        EXPECT_EQ(v->facet, facet);
        EXPECT_EQ(v->mesher_vertex(), &m);
        fm.vertices->add(v);
    }
    EXPECT_EQ(fm.vertices->first()->as_point().x, 1.0);
    EXPECT_EQ(fm.vertices->first()->as_point().y, 2.0);
    zqPoint_R3 g;
    fm.vertices->first()->global_point(g);
    expect_point(g, 1.0, 2.0, 0.5);

    zqMesher_Param param;
    EXPECT_EQ(fm.cleanup_units(param.cleanup), 2 * 5);
    delete facet;  // returns both vertices
}

TEST(zq_facets, mesher_adds_facets_it_owns)
{
    zqMesher mesher;
    zqFacet* facet = mesher.new_facet(6, {0.0, 0.0, 2.0}, {0.0, 0.0, 1.0});
    EXPECT_EQ(facet->id, 6);
    EXPECT_EQ(facet->get_mesher(), &mesher);
    EXPECT_DOUBLE_EQ(facet->plane_offset, 1.0);
}

TEST(zq_facets, destroying_an_empty_facet_releases_idle_pools)
{
    zqMesher_Memory_Manager* memory = mesher_memory_init();
    memory->acquire();
    memory->reserve_vertices(10);
    memory->reserve_edges(10);
    memory->reserve_polylines(10);
    ASSERT_GT(memory->vertex_pool->memory->total_count, 0);
    delete new zqFacet(1, {0.0, 0.0, 1.0}, {0.0, 0.0, 0.0});
    EXPECT_EQ(memory->vertex_pool->memory->total_count, 0);
    EXPECT_EQ(memory->edge_pool->memory->total_count, 0);
    EXPECT_EQ(memory->polyline_pool->memory->total_count, 0);
    memory->release();
}
